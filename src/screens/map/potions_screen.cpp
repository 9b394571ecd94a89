/*
 * Runs a two-level menu over the run's potions inside one screen: an empty `chosen` means the
 * list, a set one means the action menu of that belt index. update() serves F1 and the Ctrl+arrow
 * reading before the menu gets the input, and hands activations to on_activated(). A change of
 * level sets or resets `chosen` first and then calls rebuild(), which derives title and items from
 * `chosen` and the run. A drink or a throw changes the run, saves it and returns through
 * back_to_list_after().
 */
#include "screens/map/potions_screen.hpp"

#include <auralith/app.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <charconv>
#include <utility>
#include <vector>

#include "content/potions/potions.hpp"
#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/map/keys.hpp"
#include "screens/menus/help_screen.hpp"
#include "screens/menus/press_again.hpp"
#include "sounds/sound_names.hpp"
#include "text/names.hpp"
#include "text/potions.hpp"

namespace naipora::screens {

namespace {

using auralith::App;
using auralith::Key;
using auralith::Transition;

constexpr std::string_view SALIR = "salir";
constexpr std::string_view USAR = "usar";
constexpr std::string_view TIRAR = "tirar";
constexpr std::string_view VOLVER = "volver";

std::string potion_item_id(std::size_t index) {
    std::string id = "p";
    id += std::to_string(index);
    return id;
}

// The belt index of a "p<i>" item id.
std::optional<std::size_t> potion_index(std::string_view id) {
    // The whole rest of the id must be a number that fits: "p12" gives 12, while "p", "p1x" and
    // "salir" give nullopt. update() and on_activated() rely on this to tell potions from the
    // other items.
    if (id.size() < 2 || id.front() != 'p') return std::nullopt;
    std::size_t index = 0;
    const char* last = id.data() + id.size();
    const auto [end, error] = std::from_chars(id.data() + 1, last, index);
    if (error != std::errc{} || end != last) return std::nullopt;
    return index;
}

// An id without a definition counts as not drinkable, so its action menu offers no "usar".
bool drinkable_outside_combat(std::string_view id) {
    const PotionDef* def = content::potions::potion_def(id);
    return def != nullptr && def->outside_combat;
}

}  // namespace

// Starts with no items because the run is reached through App, which the constructor does not get;
// on_enter() fills the menu.
PotionsScreen::PotionsScreen() : menu(game_menu_untitled({})) {}

void PotionsScreen::rebuild(App& app, bool announce) {
    const Run& run = app.state<Run>();
    const auto& i18n = app.i18n;
    std::vector<auralith::MenuItem> items;
    std::string title;
    if (!chosen) {
        // The ids hold belt positions, so they go stale as soon as a potion is erased and the list
        // must be rebuilt then.
        for (std::size_t i = 0; i < run.potions.size(); ++i)
            items.emplace_back(potion_item_id(i), text::potion_label(i18n, run.potions[i]));
        const std::uint32_t slots = run.potion_slots();
        title = run.potions.empty()
                    ? text::tr(i18n, map_key::consumibles_vacio.key, {{"huecos", slots}})
                    : text::tr(i18n, map_key::consumibles_titulo.key, {{"n", run.potions.size()}, {"huecos", slots}});
        items.emplace_back(std::string(SALIR), i18n.tr(map_key::menu_volver.key));
    } else {
        // An index past the end of the belt gives an empty id here instead of an out-of-range
        // read.
        const std::string id = *chosen < run.potions.size() ? run.potions[*chosen] : std::string();
        const std::string name = text::potion_name(i18n, id);
        title = text::potion_label(i18n, id);
        if (drinkable_outside_combat(id))
            items.emplace_back(std::string(USAR), text::tr(i18n, map_key::accion_usar.key, {{"consumible", name}}));
        items.emplace_back(std::string(TIRAR), text::tr(i18n, map_key::accion_tirar.key, {{"consumible", name}}));
        items.emplace_back(std::string(VOLVER), i18n.tr(map_key::accion_volver.key));
    }
    menu = game_menu(std::move(title), std::move(items));
    if (announce) menu.announce(app);
}

// On "salir" the cursor's id does not parse as a potion, so there is nothing to read. The bounds
// check covers a `chosen` or an item id that the belt no longer reaches.
std::optional<std::string> PotionsScreen::browsed_potion(const App& app) const {
    const Run& run = app.state<Run>();
    std::optional<std::size_t> index = chosen;
    if (!index && menu.cursor < menu.items.size()) index = potion_index(menu.items[menu.cursor].id);
    if (!index || *index >= run.potions.size()) return std::nullopt;
    return run.potions[*index];
}

Transition PotionsScreen::update(App& app) {
    const auralith::Input& in = app.input;
    if (in.just_pressed(Key::F1))
        return Transition::push(std::make_unique<auralith::TextReaderScreen>(menu::help_screen(app, "mapa")));
    // Handled ahead of menu.handle_input() and ended with a return, so the same arrow press does
    // not reach the menu as well. With Alt also held, the keys go on to the menu.
    if (in.ctrl_held() && !in.alt_held()) {
        const bool down = in.pressed_or_repeated(Key::ArrowDown);
        if (down || in.pressed_or_repeated(Key::ArrowUp)) {
            const std::string key = menu.cursor < menu.items.size() ? menu.items[menu.cursor].id : std::string();
            std::vector<std::string> detail;
            if (const auto potion = browsed_potion(app)) detail = text::potion_detail_lines(app.i18n, *potion);
            browse_lines(lines, app, key, down ? 1 : -1, detail);
            return {};
        }
    }
    const auralith::MenuEvent event = menu.handle_input(app);
    switch (event.kind) {
    case auralith::MenuEvent::Kind::Back:
        // Leaving drops a throw that was asked once but not confirmed. Back climbs one level at a
        // time: from the action menu to the list, from the list off the screen.
        throw_request.reset();
        if (!chosen) return Transition::Pop{};
        chosen.reset();
        rebuild(app, true);
        return {};
    case auralith::MenuEvent::Kind::Activated: return on_activated(app, event.id);
    default: return {};
    }
}

Transition PotionsScreen::on_activated(App& app, const std::string& id) {
    // Any other activation cancels the pending throw, so "tirar", "volver" and a later "tirar" ask
    // the question again.
    if (id != TIRAR) throw_request.reset();
    if (!chosen) {
        if (id == SALIR) {
            app.audio.play_ui(sounds::ui::ATRAS);
            return Transition::Pop{};
        }
        if (const auto index = potion_index(id)) {
            chosen = *index;
            rebuild(app, true);
        }
        return {};
    }
    const std::size_t index = *chosen;
    if (id == USAR) {
        // An empty result means the potion was refused: the player hears why and stays in the
        // action menu, and nothing is saved.
        const std::optional<std::int32_t> healed = app.state_mut<Run>().use_potion_on_map(index);
        if (!healed) {
            app.audio.play_ui(sounds::ui::ERROR);
            app.speech.speak(app.i18n.tr(map_key::solo_combate.key), true);
            return {};
        }
        (void)app.audio.play(sounds::combate::CURAR, {});
        run::save_run(app);
        // Read after the drink, so the health spoken next to the healed amount is the new one.
        const Run& run = app.state<Run>();
        back_to_list_after(app, text::tr(app.i18n, map_key::curado.key, {{"vida", *healed}}) + " " +
                                    text::tr(app.i18n, map_key::info_vida.key, {{"vida", run.hp}, {"max", run.max_hp}}));
        return {};
    }
    if (id == TIRAR) {
        Run& run = app.state_mut<Run>();
        if (index >= run.potions.size()) return {};
        const std::string thrown = run.potions[index];
        // A potion is gone for good once thrown: asked twice.
        const std::string name = text::potion_name(app.i18n, thrown);
        const std::string question = menu::press_again_question(
            app, text::tr(app.i18n, map_key::confirmar_tirar.key, {{"consumible", name}}),
            text::tr(app.i18n, map_key::accion_tirar.key, {{"consumible", name}}));
        // The first activation ends here with the belt untouched; only a confirmed one goes on to
        // the erase and the save.
        if (!menu::confirmed_by_second_press(app, throw_request, TIRAR, question)) return {};
        // Later potions move down one place: throwing index 1 of three turns index 2 into 1.
        // `name` was built beforehand, so the message can still use it.
        run.potions.erase(run.potions.begin() + static_cast<std::ptrdiff_t>(index));
        run::save_run(app);
        app.audio.play_ui(sounds::ui::ATRAS);
        back_to_list_after(app, text::tr(app.i18n, map_key::tirado.key, {{"consumible", name}}));
        return {};
    }
    // "volver"
    chosen.reset();
    rebuild(app, true);
    return {};
}

// The rebuild is silent so that the result is spoken first and the focused item after it. `chosen`
// is reset before it, or the action menu would be built again for an index that may now belong to
// another potion.
void PotionsScreen::back_to_list_after(App& app, const std::string& text) {
    chosen.reset();
    rebuild(app, false);
    app.speech.speak(text, true);
    menu.speak_current(app, false);
}

}  // namespace naipora::screens
