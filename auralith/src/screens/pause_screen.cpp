#include <auralith/app.hpp>
#include <auralith/screens/menu_screen.hpp>

namespace auralith {

Transition PauseScreen::update(App& app) {
    // Pause and back in one frame (Escape is both) is back, for the menu.
    const NavInput& nav = app.input.nav;
    if (nav.pause && !nav.back) return Transition::Pop{};
    return MenuScreen::update(app);
}

}  // namespace auralith
