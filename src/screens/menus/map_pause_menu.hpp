#pragma once
// The map's pause menu, pushed by the map screen on Escape: "continuar",
// "opciones", "ayuda", "salir" and "abandonar", in that order.
//
// "salir" saves the run and goes back to the main menu, but only once the
// save has reached the disk: when it has not, the player hears so and stays,
// with the run still held, so nothing is lost by leaving. "abandonar" gives
// up the run on its second activation; activating any other item in between
// asks again, while moving the cursor does not. Back closes the menu.
#include <auralith/screens/menu_screen.hpp>
#include <auralith/transition.hpp>

#include <memory>
#include <optional>
#include <string>

namespace auralith {
class App;
}

namespace naipora::menu {

std::unique_ptr<auralith::MenuScreen> map_pause_menu(auralith::App& app);
// The menu's item callback; `abandon_request` is the menu's own press-again
// request (screens/menus/press_again.hpp): "abandonar" ends the run only when
// activated twice in a row.
auralith::Transition map_pause_on_item(auralith::App& app, std::optional<std::string>& abandon_request,
                                       const std::string& id);

}  // namespace naipora::menu
