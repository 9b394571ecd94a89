/*
 * Lets the player choose a level and turns that choice into a started run. The constructor reads
 * the highest unlocked level, on_enter builds the selector from it, and update routes activations
 * until "empezar" reaches start, which reads the selector back, seeds the run and replaces this
 * screen with the map. The option's index is the level itself, which ties on_enter and start
 * together.
 */
#include "screens/menus/new_run_screen.hpp"

#include <auralith/app.hpp>

#include <algorithm>
#include <chrono>

#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/map/map_screen.hpp"
#include "screens/menus/press_again.hpp"
#include "screens/menus/start_keys.hpp"
#include "screens/rooms/room_menu.hpp"
#include "sounds/sound_names.hpp"
#include "text/lookup.hpp"

namespace naipora::screens {

namespace {

using auralith::App;
using auralith::Transition;
namespace key = menu::start_key;

constexpr std::uint64_t FRAME_MIX = 0x9e3779b9;
constexpr std::uint64_t CLOCK_BEFORE_1970 = 7;
constexpr std::string_view LEVEL = "nivel";
constexpr std::string_view EMPEZAR = "empezar";

}  // namespace

// With no clock value at frame 1 the seed is 7 ^ 0x9e3779b9 = 0x9e3779be; at frame 0 the product
// is zero and the clock value is used as it is.
std::uint64_t new_run_seed(std::optional<std::uint64_t> clock_ns, std::uint64_t frame) {
    return clock_ns.value_or(CLOCK_BEFORE_1970) ^ (frame * FRAME_MIX);
}

std::optional<std::uint64_t> NewRunScreen::system_clock_ns() {
    const auto since_1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    // Cast to unsigned, a negative count would turn into a huge number; returning none lets
    // new_run_seed use its fixed value instead.
    if (since_1970 < 0) return std::nullopt;
    return static_cast<std::uint64_t>(since_1970);
}

// The menu has a title but no items until on_enter fills it. The level is capped at
// DESESPERACION_MAX, the last level that start_keys lists texts for.
NewRunScreen::NewRunScreen(const App& app)
    : menu(game_menu(app.i18n.tr(key::nueva_partida.key), {})),
      highest(std::min(run::read_meta(app).desesperacion_max, DESESPERACION_MAX)) {}

void NewRunScreen::on_enter(App& app) {
    auralith::MenuItem level(std::string(LEVEL), app.i18n.tr(key::elegir_desesperacion.key));
    level.role = auralith::ItemRole::Selector;
    // Level 0 is always offered: a highest of 3 gives four options, 0 to 3, with index 3 selected
    // at first. Skipping or reordering a level here would make start read the wrong one.
    for (std::uint8_t n = 0; n <= highest; ++n) menu::desesperacion_choice(app, level.options, n);
    level.selected = highest;
    std::vector<auralith::MenuItem> items;
    items.push_back(std::move(level));
    items.emplace_back(std::string(EMPEZAR), app.i18n.tr(key::empezar.key));
    items.emplace_back("volver", app.i18n.tr(key::volver.key));
    menu = game_menu(app.i18n.tr(key::nueva_partida.key), std::move(items));
    menu.announce(app);
    // Spoken without interrupt, so it does not cut off the menu's announcement just made.
    app.speech.speak(app.i18n.tr(key::desesperacion_explica.key), false);
}

void NewRunScreen::on_resume(App& app) { resume_menu(menu, app); }

Transition NewRunScreen::update(App& app) {
    const auralith::MenuEvent event = menu.handle_input(app);
    using Kind = auralith::MenuEvent::Kind;
    if (event.kind == Kind::Back) return Transition::Pop{};
    if (event.kind != Kind::Activated) return {};
    // Activating the selector or "volver" forgets a pending question, so "empezar" must be pressed
    // twice in a row.
    if (event.id != EMPEZAR) start_request.reset();
    if (event.id == "volver") return Transition::Pop{};
    if (event.id == EMPEZAR) {
        // A new run replaces the saved one: asked twice, saying so.
        if (run::has_saved_run(app)) {
            const std::string question = menu::press_again_question(
                app, app.i18n.tr(key::confirmar_nueva.key), app.i18n.tr(key::empezar.key));
            // The first press stays here with the request recorded; with no saved run the question
            // is skipped and one press starts.
            if (!menu::confirmed_by_second_press(app, start_request, EMPEZAR, question)) return {};
        }
        return start(app);
    }
    return {};
}

Transition NewRunScreen::start(App& app) {
    std::uint8_t level = 0;
    // The selector is found by id, not by position. If it is missing or has no options the level
    // stays 0, and the index is capped at `highest` before it is narrowed to eight bits.
    for (const auralith::MenuItem& item : menu.items)
        if (item.id == LEVEL && !item.options.empty())
            level = static_cast<std::uint8_t>(std::min<std::size_t>(item.selected, highest));
    run::start_new_run(app, new_run_seed(clock(), app.frame), level);
    if (level > 0) app.audio.play(sounds::stingers::DESESPERACION, {});
    // Replacing rather than pushing takes this screen off the stack, so leaving the map does not
    // come back to it.
    return Transition::replace(MapScreen::for_new_run());
}

}  // namespace naipora::screens

namespace naipora::menu {

void desesperacion_choice(const auralith::App& app, std::vector<std::string>& labels, std::uint8_t level) {
    // The spoken form is "<value>: <name>. <effect>", with the level number filled into the first
    // part as "n".
    labels.push_back(text::tr(app.i18n, start_key::desesperacion_valor.key, {{"n", level}}) + ": " +
                     app.i18n.tr(start_key::level_name_key(level)) + ". " +
                     app.i18n.tr(start_key::level_effect_key(level)));
}

}  // namespace naipora::menu
