/*
 * Plays out one chest as a two-step menu. Entering picks the text variant, builds the menu and
 * speaks title, text and current item. The first activation gains the relic, if there is one, and
 * flips `opened`; the rebuilt menu then offers the exit, whose activation finishes the node and
 * pops the screen.
 */
#include "screens/rooms/treasure_screen.hpp"

#include <auralith/app.hpp>

#include <string>
#include <vector>

#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/rooms/room_support.hpp"
#include "sounds/sound_names.hpp"
#include "text/relics.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::MenuEvent;
using auralith::Transition;

// The relic is held as a view, so the characters behind it must outlive the screen. The menu stays
// empty until `on_enter` builds it.
TreasureScreen::TreasureScreen(std::optional<std::string_view> chest_relic)
    : menu(game_menu_untitled({})), relic(chest_relic) {}

void TreasureScreen::on_enter(App& app) {
    variant = run::text_region_variant(app);
    rebuild_menu(app);
    std::vector<std::string> parts = {app.i18n.tr("tesoro-titulo")};
    for (std::string& line : text_lines(app, "tesoro-texto", variant)) parts.push_back(std::move(line));
    app.speech.speak(spoken_join(parts), true);
    menu.speak_current(app, false);
}

void TreasureScreen::rebuild_menu(App& app) {
    std::vector<auralith::MenuItem> items;
    if (opened)
        items.emplace_back("salir", app.i18n.tr("evento-continuar"));
    else
        items.emplace_back("abrir", app.i18n.tr("tesoro-opcion-abrir"));
    menu = game_menu(app.i18n.tr("tesoro-titulo"), std::move(items));
}

Transition TreasureScreen::update(App& app) {
    const MenuEvent e = menu.handle_input(app);
    if (e.kind != MenuEvent::Kind::Activated) return {};
    // "salir" is in the menu only once `opened` is set, so the node cannot finish with the chest
    // closed.
    if (e.id == "salir") {
        run::node_done(app);
        return Transition::Pop{};
    }
    (void)app.audio.play(sounds::eventos::TESORO_ABRIR, {});
    std::string description;
    if (relic) {
        app.state_mut<Run>().gain_relic(*relic);
        description = text::relic_description(app.i18n, *relic);
    } else {
        description = app.i18n.tr("info-sin-accesorios");
    }
    const text::TrArg arg("accesorio", description);
    const std::vector<std::string> lines = text_lines(app, "tesoro-resultado", variant, {&arg, 1});
    // Must precede `rebuild_menu`, which chooses the item from this flag.
    opened = true;
    rebuild_menu(app);
    app.speech.speak(spoken_join(lines), true);
    menu.speak_current(app, false);
    return {};
}

}  // namespace naipora::screens
