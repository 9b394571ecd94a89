#include "screens/menus/pause_menu.hpp"

#include <auralith/app.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <utility>

#include "screens/combat/combat_screen.hpp"
#include "screens/menus/help_screen.hpp"
#include "screens/menus/options_screen.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::menu {

using auralith::App;
using auralith::Transition;

std::unique_ptr<auralith::PauseScreen> combat_pause_menu(App& app) {
    // Built with "resume" and "quit"; each further item goes in front of the
    // last, so "quit" stays last.
    std::vector<std::pair<std::string, std::string>> keys = {{"resume", "pausa-continuar"},
                                                             {"quit", "pausa-abandonar"}};
    keys.insert(keys.end() - 1, {"opciones", "pausa-opciones"});
    keys.insert(keys.end() - 1, {"ayuda", "pausa-ayuda"});
    std::vector<auralith::MenuItem> items;
    for (const auto& [id, label] : keys) items.emplace_back(id, app.i18n.tr(label));
    items.back().sound = std::string(sounds::ui::BACK);

    auto screen = std::make_unique<auralith::PauseScreen>(auralith::Menu(app.i18n.tr("pausa-titulo"), std::move(items)));
    screen->keys = auralith::MenuKeys{"pausa-titulo", std::move(keys)};
    screen->on_activate = help_item("ayuda", "combate", options_item("opciones", combat_pause_on_item));
    screen->on_back = pause_on_back;
    return screen;
}

ItemCallback help_item(std::string id, std::string topic, ItemCallback next) {
    return [id = std::move(id), topic = std::move(topic), next = std::move(next)](App& app,
                                                                                  const std::string& item) {
        if (item == id) return Transition::push(std::make_unique<auralith::TextReaderScreen>(help_screen(app, topic)));
        return next ? next(app, item) : Transition{};
    };
}

ItemCallback options_item(std::string id, ItemCallback next) {
    return [id = std::move(id), next = std::move(next)](App& app, const std::string& item) {
        if (item == id) return Transition::push(options_screen(app));
        return next ? next(app, item) : Transition{};
    };
}

Transition combat_pause_on_item(App& app, const std::string& id) {
    if (id == "quit") {
        app.insert_state(screens::CombatAbandonMarker{});
        return Transition::Pop{};
    }
    if (id == "resume") return Transition::Pop{};
    return {};
}

Transition pause_on_back(App&, const std::string&) { return Transition::Pop{}; }

}  // namespace naipora::menu
