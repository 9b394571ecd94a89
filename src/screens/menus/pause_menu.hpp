#pragma once
// The fight's pause menu, pushed by the combat screen on Escape: "resume",
// "opciones", "ayuda" and "quit", in that order. "quit" gives the fight up
// on its second activation (press_again.hpp): the first says what is lost,
// the whole run (nothing in a practice fight, which has no run held). The
// second leaves a `CombatAbandonMarker` in the App's state store and closes
// the menu; the combat screen finds it when it is on top again and ends the
// fight as abandoned. Back, like the pause key, closes the menu as "resume"
// does.
//
// Its item callback is a chain: each link handles its own item id and hands
// any other to the next link.
#include <auralith/screens/menu_screen.hpp>
#include <auralith/transition.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace auralith {
class App;
}

namespace naipora::menu {

using ItemCallback = std::function<auralith::Transition(auralith::App&, const std::string&)>;

std::unique_ptr<auralith::PauseScreen> combat_pause_menu(auralith::App& app);

// "ayuda": pushes the help of `topic`; any other id goes to `next`.
ItemCallback help_item(std::string id, std::string topic, ItemCallback next);
// "opciones": pushes the options screen; any other id goes to `next`.
ItemCallback options_item(std::string id, ItemCallback next);
// The fight's own items: "quit" (asked twice; `quit_request` is the menu's
// own request) and "resume"; others do nothing.
auralith::Transition combat_pause_on_item(auralith::App& app, std::optional<std::string>& quit_request,
                                          const std::string& id);
// Back closes the menu.
auralith::Transition pause_on_back(auralith::App& app, const std::string& id);

}  // namespace naipora::menu
