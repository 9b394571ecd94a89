#include "screens/menus/already_open_screen.hpp"

#include <auralith/app.hpp>

#include "screens/menus/start_keys.hpp"

namespace naipora::menu {

void AlreadyOpenScreen::on_enter(auralith::App& app) {
    // Nothing else is said at this start, so nothing cuts it or is cut.
    app.speech.speak(app.i18n.tr(start_key::ya_abierta.key), false);
    ends_at_ = app.time + HEARD_AFTER;
}

auralith::Transition AlreadyOpenScreen::update(auralith::App& app) {
    if (app.time >= ends_at_) return auralith::Transition::Quit{};
    return {};
}

}  // namespace naipora::menu
