/*
 * Builds the fight's pause menu and the item links that the map's pause menu reuses. An activated
 * id first passes the screen's own callback, which clears a pending request unless the id is
 * "quit", then runs through help, options and the fight's own items until one link claims it.
 * Whether a Run is held in the App's state decides both the wording of "quit" and the loss it
 * warns of. Giving up changes nothing in the fight here: it leaves a marker in the App's state and
 * closes the menu.
 */
#include "screens/menus/pause_menu.hpp"

#include <auralith/app.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <utility>

#include "run/run.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/menus/help_screen.hpp"
#include "screens/menus/options_screen.hpp"
#include "screens/menus/press_again.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::menu {

using auralith::App;
using auralith::Transition;

namespace {

constexpr std::string_view QUIT = "quit";

// A fight with no run held is a practice fight: giving it up loses nothing.
bool practice(const App& app) { return app.try_state<Run>() == nullptr; }

std::string quit_label_key(const App& app) {
    return practice(app) ? "pausa-abandonar-practica" : "pausa-abandonar";
}

}  // namespace

std::unique_ptr<auralith::PauseScreen> combat_pause_menu(App& app) {
    // Built with "resume" and "quit"; each further item goes in front of the
    // last, so "quit" stays last.
    std::vector<std::pair<std::string, std::string>> keys = {{"resume", "pausa-continuar"},
                                                             {std::string(QUIT), quit_label_key(app)}};
    // Inserting before the last element gives resume, opciones, quit, and after the next line
    // resume, opciones, ayuda, quit.
    keys.insert(keys.end() - 1, {"opciones", "pausa-opciones"});
    keys.insert(keys.end() - 1, {"ayuda", "pausa-ayuda"});
    std::vector<auralith::MenuItem> items;
    for (const auto& [id, label] : keys) items.emplace_back(id, app.i18n.tr(label));
    // This relies on "quit" being the last item; an item added after it would take the back sound
    // instead.
    items.back().sound = std::string(sounds::ui::BACK);

    auto screen = std::make_unique<auralith::PauseScreen>(auralith::Menu(app.i18n.tr("pausa-titulo"), std::move(items)));
    screen->keys = auralith::MenuKeys{"pausa-titulo", std::move(keys)};
    // The request to give up lives and dies with this menu: the next pause
    // asks again.
    auto request = std::make_shared<std::optional<std::string>>();
    // The request is held by shared pointer because two callbacks use it: the last link records it
    // and the outer one clears it. Separate copies would leave a stale request behind.
    ItemCallback chain = help_item("ayuda", "combate", options_item("opciones", [request](App& a, const std::string& id) {
                                       return combat_pause_on_item(a, *request, id);
                                   }));
    screen->on_activate = [request, chain = std::move(chain)](App& a, const std::string& id) {
        // Clearing has to happen before the chain runs: "ayuda" and "opciones" are claimed by
        // earlier links and never reach combat_pause_on_item.
        if (id != QUIT) request->reset();
        return chain(a, id);
    };
    screen->on_back = pause_on_back;
    return screen;
}

ItemCallback help_item(std::string id, std::string topic, ItemCallback next) {
    return [id = std::move(id), topic = std::move(topic), next = std::move(next)](App& app,
                                                                                  const std::string& item) {
        if (item == id) return Transition::push(std::make_unique<auralith::TextReaderScreen>(help_screen(app, topic)));
        // An empty `next` ends the chain, and the unclaimed id leaves the menu as it is.
        return next ? next(app, item) : Transition{};
    };
}

ItemCallback options_item(std::string id, ItemCallback next) {
    return [id = std::move(id), next = std::move(next)](App& app, const std::string& item) {
        if (item == id) return Transition::push(options_screen(app));
        return next ? next(app, item) : Transition{};
    };
}

Transition combat_pause_on_item(App& app, std::optional<std::string>& quit_request, const std::string& id) {
    if (id == QUIT) {
        const std::string loss =
            app.i18n.tr(practice(app) ? "confirmar-abandonar-practica" : "confirmar-abandonar-combate");
        // The question names the item by the same label key the menu shows, so the player hears
        // the words of the item to press again.
        const std::string question = press_again_question(app, loss, app.i18n.tr(quit_label_key(app)));
        if (!confirmed_by_second_press(app, quit_request, id, question)) return {};
        // The marker goes in before the menu closes, so it is already there when the combat screen
        // is on top again.
        app.insert_state(screens::CombatAbandonMarker{});
        return Transition::Pop{};
    }
    if (id == "resume") return Transition::Pop{};
    return {};
}

Transition pause_on_back(App&, const std::string&) { return Transition::Pop{}; }

}  // namespace naipora::menu
