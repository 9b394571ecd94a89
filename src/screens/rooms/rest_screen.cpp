/*
 * Runs a rest stop as one menu whose items depend on two flags: the main choice, the card choice
 * while `choosing` is set, and a lone exit once `done` is set. `update` hands input to the menu
 * and maps the id of the activated item to a step, which changes the run or a flag, rebuilds the
 * menu and speaks. Card items carry their deck index inside the id, and it is parsed back and
 * checked before use. Resting and a successful upgrade both end in `finish`, so only one of them
 * can happen per visit.
 */
#include "screens/rooms/rest_screen.hpp"

#include <auralith/app.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/defs.hpp"
#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/menus/help_screen.hpp"
#include "screens/rooms/room_support.hpp"
#include "sounds/sound_names.hpp"
#include "text/cards.hpp"
#include "text/names.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::MenuEvent;
using auralith::MenuItem;
using auralith::Transition;

namespace {

// A deck index named by an item "u<index>", when it is inside the deck.
std::optional<std::size_t> deck_item(const Run& run, std::string_view id) {
    const auto index = item_number<std::size_t>(id, "u");
    // The bound check lets callers index `run.deck` directly: with 5 cards, "u4" gives 4 and "u5"
    // gives nothing.
    if (!index || *index >= run.deck.size()) return std::nullopt;
    return index;
}

// The menu shows this amount and `rest` applies it, so both agree. With a rest amount of 24 and a
// maximum of 80, 50 hit points give 24, while 70 give only the missing 10.
std::int32_t heal_shown(const Run& run) {
    // Widened to 64 bits so the subtraction cannot overflow; hit points above the maximum count as
    // nothing missing.
    const std::int64_t missing = std::max<std::int64_t>(std::int64_t{run.max_hp} - run.hp, 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(missing, std::max(run.rest_heal_amount(), 0)));
}

}  // namespace

RestScreen::RestScreen() : menu(game_menu_untitled({})) {}

void RestScreen::on_enter(App& app) {
    // Kept in the member so the result texts spoken later use the same variant as the entry text.
    variant = naipora::run::text_region_variant(app);
    start_room_music(app, sounds::musica::DESCANSO);
    (void)app.audio.play(sounds::eventos::DESCANSO_SENTARSE, {});
    rebuild_menu(app);
    const Run& run = app.state<Run>();
    std::vector<std::string> parts = {app.i18n.tr("descanso-titulo")};
    for (std::string& line : text_lines(app, "descanso-texto", variant)) parts.push_back(std::move(line));
    parts.push_back(text::tr(app.i18n, "descanso-estado", {{"vida", run.hp}, {"max", run.max_hp}}));
    app.speech.speak(spoken_join(parts), true);
    menu.speak_current(app, false);
}

void RestScreen::rebuild_menu(App& app) {
    const text::I18n& i18n = app.i18n;
    const Run& run = app.state<Run>();
    std::vector<MenuItem> items;
    std::string title;
    // Tested before `choosing`, so a finished visit shows the exit whatever the other flag says.
    if (done) {
        title = i18n.tr("descanso-titulo");
        items.emplace_back("salir", i18n.tr("evento-continuar"));
    } else if (choosing) {
        title = i18n.tr("descanso-actualizar-elegir");
        // The id holds the deck index, not the place in this list: if only cards 0 and 3 can be
        // upgraded, the ids are "u0" and "u3".
        for (const std::size_t i : run.upgradable_cards(naipora::run::ANY))
            items.emplace_back(item_id("u", i), text::card_description(i18n, run.deck[i].id, false));
        items.emplace_back("volver", i18n.tr("menu-volver"));
    } else {
        title = i18n.tr("descanso-titulo");
        items.emplace_back("descansar", text::tr(i18n, "descanso-opcion-descansar", {{"vida", heal_shown(run)}}));
        MenuItem improve("actualizar", i18n.tr("descanso-opcion-actualizar"));
        // With nothing to upgrade the item stays in the menu but disabled.
        improve.enabled = !run.upgradable_cards(naipora::run::ANY).empty();
        items.push_back(std::move(improve));
    }
    menu = game_menu(std::move(title), std::move(items));
}

Transition RestScreen::update(App& app) {
    if (app.input.just_pressed(auralith::Key::F1))
        return Transition::push(std::make_unique<auralith::TextReaderScreen>(menu::help_screen(app, "descanso")));
    if (choosing) {
        std::optional<std::string_view> key;
        std::optional<std::string_view> card;
        if (menu.cursor < menu.items.size()) {
            key = menu.items[menu.cursor].id;
            const Run& run = app.state<Run>();
            if (const auto i = deck_item(run, *key); i && content::cards::card_def(run.deck[*i].id) != nullptr)
                card = run.deck[*i].id;
        }
        // The preview gets the input first; when it reports the key as handled, the menu does not
        // see it in this update. On "volver" `card` stays empty.
        if (browse_upgrade_preview(cursor, app, key, card)) return {};
    }
    const MenuEvent e = menu.handle_input(app);
    if (e.kind == MenuEvent::Kind::Back) {
        if (choosing) back_to_main(app);
        return {};
    }
    if (e.kind != MenuEvent::Kind::Activated) return {};
    if (e.id == "salir") {
        naipora::run::node_done(app);
        return Transition::Pop{};
    }
    if (e.id == "descansar") {
        rest(app);
    } else if (e.id == "actualizar") {
        choosing = true;
        rebuild_menu(app);
        menu.announce(app);
    } else if (e.id == "volver") {
        back_to_main(app);
    } else if (const auto index = deck_item(app.state<Run>(), e.id)) {
        upgrade(app, *index);
    }
    return {};
}

void RestScreen::back_to_main(App& app) {
    choosing = false;
    rebuild_menu(app);
    menu.announce(app);
}

void RestScreen::rest(App& app) {
    Run& run = app.state_mut<Run>();
    // Must be read before the hit points change: at 70 of 80 it is 10, but after the healing it
    // would be 0.
    const std::int32_t gain = heal_shown(run);
    run.hp += gain;
    (void)app.audio.play(sounds::eventos::DESCANSO_CURAR, {});
    std::vector<std::string> lines = text_lines(app, "descanso-descansar-resultado", variant);
    lines.push_back(text::tr(app.i18n, "evento-curas", {{"vida", gain}}));
    finish(app, spoken_join(lines));
}

void RestScreen::upgrade(App& app, std::size_t index) {
    Run& run = app.state_mut<Run>();
    const std::string card = run.deck[index].id;
    // A refused upgrade leaves `choosing` and the menu as they were, so another card can be
    // picked.
    if (!run.upgrade_card(index)) return;
    (void)app.audio.play(sounds::eventos::CARTA_MEJORAR, {});
    const std::string name = text::card_name(app.i18n, content::cards::card_def_or_panic(card), 0);
    const text::TrArg arg("carta", name);
    std::vector<std::string> lines = text_lines(app, "descanso-actualizar-resultado", variant, {&arg, 1});
    // Say which card it was when the result's own lines do not.
    const bool named = std::any_of(lines.begin(), lines.end(),
                                   [&](const std::string& line) { return line.find(name) != std::string::npos; });
    if (!named) lines.push_back(text::tr(app.i18n, "descanso-mejorada", {{"carta", name}}));
    // Otherwise `update` would go on treating the closing menu as the card choice, and Back would
    // call `back_to_main`.
    choosing = false;
    finish(app, spoken_join(lines));
}

void RestScreen::finish(App& app, const std::string& result) {
    // Set before the rebuild, which reads it to offer only "salir".
    done = true;
    rebuild_menu(app);
    app.speech.speak(result, true);
    menu.speak_current(app, false);
}

}  // namespace naipora::screens
