/*
 * Builds the map's pause menu and carries out the item the player activates. The callback
 * installed here holds the press-again request and lends it to map_pause_on_item, which handles
 * giving up, continuing and leaving itself and passes the remaining ids to the help and options
 * links shared with the fight's pause menu. Every path ends in a Transition, and an empty one
 * keeps the menu open.
 */
#include "screens/menus/map_pause_menu.hpp"

#include <auralith/app.hpp>

#include <utility>
#include <vector>

#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/map/keys.hpp"
#include "screens/menus/pause_menu.hpp"
#include "screens/menus/press_again.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::menu {

namespace {

using auralith::App;
using auralith::Transition;
namespace key = screens::map_key;

constexpr std::string_view ABANDONAR = "abandonar";

}  // namespace

std::unique_ptr<auralith::MenuScreen> map_pause_menu(App& app) {
    // One list serves twice: its keys are translated into the items first, and the list is then
    // moved into the screen's keys, so the move has to come last.
    std::vector<std::pair<std::string, std::string>> keys = {
        {"continuar", std::string(key::pausa_continuar.key)}, {"opciones", std::string(key::pausa_opciones.key)},
        {"ayuda", std::string(key::pausa_ayuda.key)},         {"salir", std::string(key::pausa_salir_menu.key)},
        {std::string(ABANDONAR), std::string(key::pausa_abandonar.key)},
    };
    std::vector<auralith::MenuItem> items;
    for (const auto& [id, label] : keys) items.emplace_back(id, app.i18n.tr(label));
    auto screen = std::make_unique<auralith::MenuScreen>(
        auralith::Menu(app.i18n.tr(key::pausa_titulo.key), std::move(items)), "pausa");
    screen->keys = auralith::MenuKeys{std::string(key::pausa_titulo.key), std::move(keys)};
    // The request lives and dies with this menu: the next pause starts clear.
    screen->on_activate = [abandon_request = std::optional<std::string>()](App& a, const std::string& id) mutable {
        return map_pause_on_item(a, abandon_request, id);
    };
    return screen;
}

Transition map_pause_on_item(App& app, std::optional<std::string>& abandon_request, const std::string& id) {
    if (id == ABANDONAR) {
        if (!confirmed_by_second_press(app, abandon_request, id, app.i18n.tr(key::confirmar_abandonar.key))) return {};
        return run::finish_run(app, false);
    }
    // Any item other than "abandonar" gets here, so "abandonar", "opciones", "abandonar" asks a
    // second time instead of ending the run.
    abandon_request.reset();
    if (id == "continuar") return Transition::Pop{};
    if (id == "salir") {
        // Leaving with an unsaved run would lose every step since the last
        // save: stay, and say so.
        if (!run::save_run(app)) {
            app.write_failure_worded();
            app.audio.play_ui(sounds::ui::ERROR);
            app.speech.speak(app.i18n.tr(key::pausa_guardado_error.key), true);
            return {};
        }
        app.speech.speak(app.i18n.tr(key::pausa_guardado.key), true);
        // The run is let go only after the save succeeded; the two pops then take away this menu
        // and the map under it.
        app.take_state<Run>();
        return Transition::pop_n(2);
    }
    // The null link ends the chain: an id that neither link knows yields an empty Transition.
    return help_item("ayuda", "mapa", options_item("opciones", nullptr))(app, id);
}

}  // namespace naipora::menu
