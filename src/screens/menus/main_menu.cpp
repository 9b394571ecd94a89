/*
 * Builds the main menu and supplies its callbacks. Showing it clears the current run, restarts the
 * music and sets the first item according to the saved run; activating an item maps its id to a
 * transition. F9 skips the items and starts a practice fight, whose one seed, taken from the app's
 * clock, serves both the choice of enemy and the fight's setup.
 */
#include "screens/menus/main_menu.hpp"

#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>
#include <auralith/numeric.hpp>
#include <auralith/screens/text_reader_screen.hpp>
#include <auralith/wyrand.hpp>


#include "content/enemies/enemies.hpp"
#include "flow/run_flow.hpp"
#include "music/music_start.hpp"
#include "run/run.hpp"
#include "screens/map/map_screen.hpp"
#include "screens/menus/bestiary_screen.hpp"
#include "screens/menus/help_all_screen.hpp"
#include "screens/menus/main_menu_notices.hpp"
#include "screens/menus/options_screen.hpp"
#include "screens/menus/sounds_screen.hpp"
#include "screens/menus/new_run_screen.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::menu {

namespace {

using auralith::App;
using auralith::Transition;

// Mixed into the practice fight's seed so it differs from the clock's own digits.
constexpr std::uint64_t PRACTICE_SEED_MIX = 0x7f4a7c15;

std::unique_ptr<auralith::Screen> text_screen(auralith::TextReader reader) {
    return std::make_unique<auralith::TextReaderScreen>(std::move(reader));
}

Transition continue_saved_run(App& app) {
    const run::ContinueResult loaded = run::continue_run(app);
    if (loaded.status == run::ContinueStatus::NoRun) {
        app.speech.speak(app.i18n.tr(start_key::sin_partida.key), true);
        return {};
    }
    // A room left open is entered again from the map.
    std::optional<std::uint64_t> open_room;
    // With any other status the node stays empty and the map opens without entering a room.
    if (loaded.status == run::ContinueStatus::OpenRoom) open_room = loaded.node;
    return Transition::push(screens::MapScreen::for_continued_run(open_room));
}

}  // namespace

std::unique_ptr<auralith::MenuScreen> main_menu(App& app) {
    std::vector<std::pair<std::string, std::string>> items;
    // The ids come from MAIN_MENU_ITEMS and must match the strings tested in main_menu_on_item(),
    // where an unknown id does nothing.
    for (const auto& [id, label] : MAIN_MENU_ITEMS) items.emplace_back(id, label);
    auto screen =
        std::make_unique<auralith::MenuScreen>(auralith::menu::menu_screen_from_keys(app, start_key::titulo.key, items));
    screen->on_show = [](App& a, auralith::MenuScreen& s) { main_menu_on_show(a, s.menu); };
    screen->hotkeys.emplace_back(auralith::Key::F9, quick_combat);
    screen->on_activate = main_menu_on_item;
    return screen;
}

void main_menu_on_show(App& app, auralith::Menu& menu) {
    // No run is under way while the menu shows; its saved copy stays.
    app.take_state<Run>();
    // Every voice fades out and the music is forgotten, so the menu's starts
    // again from its beginning.
    app.audio.stop_all(0.2f);
    if (app.audio.library.contains(sounds::musica::MENU))
        music::start_music(app, sounds::musica::MENU, auralith::audio::MusicParams{1.0f, 1.0f, 0.0f, 0.0f, true});
    const bool saved = run::has_saved_run(app);
    // The first item is the one tied to the saved run, so this depends on the order of
    // MAIN_MENU_ITEMS.
    if (!menu.items.empty()) menu.items.front().enabled = saved;
    // Silent: the menu is announced right after this.
    if (saved) {
        // With a saved run the cursor returns to the first item at every showing. Without one it
        // only steps off that disabled item, and any other position is kept.
        menu.cursor = 0;
    } else if (menu.cursor == 0 && menu.items.size() > 1) {
        menu.cursor = 1;
    }
    main_menu_notices(app);
}

Transition main_menu_on_item(App& app, const std::string& id) {
    if (id == "nueva") return Transition::push(std::make_unique<screens::NewRunScreen>(app));
    if (id == "continuar") return continue_saved_run(app);
    if (id == "zumbillopedia") return Transition::push(text_screen(bestiary_screen(app)));
    if (id == "opciones") return Transition::push(options_screen(app));
    if (id == "ayuda") return Transition::push(text_screen(help_all_screen(app)));
    if (id == "sonidos") return Transition::push(sounds_screen(app));
    if (id == "salir") return Transition::Quit{};
    return {};
}

Transition quick_combat(App& app) {
    // The clock is scaled by 1000 before the fraction is dropped, so a time of 2.5 gives 2500
    // ahead of the XOR; starts at different moments can then get different seeds.
    const std::uint64_t seed = auralith::saturate_cast<std::uint64_t>(app.time * 1000.0) ^ PRACTICE_SEED_MIX;
    const std::vector<std::string_view> enemies = random_act1_enemy(seed);
    return Transition::push(
        screens::CombatScreen::from_setup(run::quick_combat_setup(app, enemies, seed), practice_combat_done));
}

// The result is ignored: won or lost, the fight is popped and the screen below it shows again.
Transition practice_combat_done(App&, screens::CombatResult) { return Transition::Pop{}; }

std::vector<std::string_view> random_act1_enemy(std::uint64_t seed) {
    std::vector<std::string_view> candidates;
    for (const auto& table : content::enemies::ENEMY_TABLES)
        for (const EnemyDef& def : table)
            if (def.act_number == 1 && def.kind == EnemyKind::Normal) candidates.push_back(def.id);
    // Stops here because the draw below needs at least one candidate to index.
    if (candidates.empty()) throw auralith::FatalError("no normal first-act enemy");
    auralith::Wyrand rng(seed);
    // The draw is below the size, so five candidates give an index from 0 to 4. The same seed over
    // the same tables picks the same enemy, returned as a list of one.
    return {candidates[rng.below_u64(candidates.size())]};
}

}  // namespace naipora::menu
