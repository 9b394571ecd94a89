#pragma once
// What the player earned is never thrown away by one key. Giving up a run,
// replacing a saved run or throwing a potion away asks first: the first
// activation of the item plays "ui/confirmar-pendiente" and says what would
// be lost and that a second activation confirms; only the next activation
// of the same item carries it out. The caller keeps the request (the id of
// the item that asked) for as long as its menu lives, and clears it when
// another item is activated or the menu is left; moving the cursor keeps it.
#include <optional>
#include <string>
#include <string_view>

namespace auralith {
class App;
}

namespace naipora::menu {

// True on the second activation of `id`, clearing the request; otherwise
// records `id` as the request, asks `question` with interrupt and returns
// false.
bool confirmed_by_second_press(auralith::App& app, std::optional<std::string>& request, std::string_view id,
                               const std::string& question);

// The shared question: `loss` (what the item's action would cost the
// player), then "confirmar-otra-vez" naming the item by its `label`.
std::string press_again_question(const auralith::App& app, const std::string& loss, const std::string& label);

}  // namespace naipora::menu
