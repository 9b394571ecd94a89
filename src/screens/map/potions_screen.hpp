#pragma once
// The potion belt outside a fight, opened from the map. A list of the
// potions carried; choosing one opens its action menu in the same screen:
// drink it (only the potions that work outside a fight), throw it away (on
// a second activation, press_again.hpp), or go back to the list. The run is
// saved after every change. Ctrl+ArrowUp and Ctrl+ArrowDown read the focused
// potion's detail lines.
//
// Item ids: "p<i>" for the potion at index i of the belt and "salir" in the
// list; "usar", "tirar" and "volver" in the action menu. Main thread only;
// the run is looked up on every use.
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstddef>
#include <optional>
#include <string>

#include "screens/rooms/room_menu.hpp"

namespace auralith {
class App;
}

namespace naipora::screens {

class PotionsScreen : public auralith::Screen {
public:
    PotionsScreen();

    std::string_view name() const override { return "consumibles"; }
    void on_enter(auralith::App& app) override { rebuild(app, true); }
    void on_resume(auralith::App& app) override { resume_menu(menu, app); }
    auralith::Transition update(auralith::App& app) override;

    // The list or the chosen potion's action menu, built anew with the cursor
    // on its first item, announced when asked.
    void rebuild(auralith::App& app, bool announce);

    std::optional<std::size_t> chosen;  // the action menu of this belt index
    auralith::Menu menu;
    LineCursor lines;
    std::optional<std::string> throw_request;  // "tirar" asked once

private:
    // The potion whose details Ctrl+ArrowUp/Down read: the chosen one, or
    // the one under the list's cursor.
    std::optional<std::string> browsed_potion(const auralith::App& app) const;
    auralith::Transition on_activated(auralith::App& app, const std::string& id);
    // Back to the list after a drink or a throw: the result, then the item.
    void back_to_list_after(auralith::App& app, const std::string& text);
};

}  // namespace naipora::screens
