#include "screens/menus/main_menu_notices.hpp"

#include <auralith/app.hpp>

#include "flow/run_flow.hpp"
#include "screens/menus/start_keys.hpp"

namespace naipora::menu {

namespace {

// In the App's state store once the unreadable data has been told.
struct UnreadableDataTold {};

}  // namespace

void main_menu_notices(auralith::App& app) {
    if (app.storage.dirty) app.report_write(app.storage.save());
    if (app.try_state<UnreadableDataTold>()) return;
    app.insert_state(UnreadableDataTold{});
    if (app.storage.found_unreadable) {
        app.speak_after_frame(app.i18n.tr(start_key::guardado_no_legible.key));
    } else if (run::has_refused_run(app)) {
        app.speak_after_frame(app.i18n.tr(start_key::partida_no_legible.key));
    }
}

}  // namespace naipora::menu
