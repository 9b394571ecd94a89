#include "flow/run_flow.hpp"

#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>
#include <auralith/log.hpp>
#include <auralith/numeric.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "content/relics/relics.hpp"
#include "core/combat.hpp"
#include "game_config/game_config.hpp"
#include "run/rewards.hpp"
#include "screens/menus/end_screen.hpp"
#include "screens/rooms/event_screen.hpp"
#include "screens/rooms/rest_screen.hpp"
#include "screens/rooms/rewards_screen.hpp"
#include "screens/rooms/shop_screen.hpp"
#include "screens/rooms/treasure_screen.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::run {

namespace {

using auralith::App;
using auralith::Storage;
using auralith::json::Value;
using Changes = std::vector<Storage::Change>;

auto logger() { return auralith::log::get("naipora::run"); }

// A saved run the game can use: a JSON string holding a readable record that
// passes the load checks. The reason for a refusal is logged as a warning.
std::optional<Run> usable_run(const Value& stored) {
    const auto text = auralith::json::as_string(stored);
    if (!text) {
        logger()->warn("saved run: the stored value is not a text");
        return std::nullopt;
    }
    std::optional<Run> run = Run::from_json(*text);
    if (!run) {
        logger()->warn("saved run: the stored text is not a readable run");
        return std::nullopt;
    }
    if (!validate_loaded_run(*run)) {
        logger()->warn("saved run: the stored run fails its checks");
        return std::nullopt;
    }
    return run;
}

std::optional<Meta> usable_meta(const Value& stored) {
    const auto text = auralith::json::as_string(stored);
    return text ? Meta::parse(*text) : std::nullopt;
}

bool touches(const Changes& changes, std::string_view key) {
    return std::any_of(changes.begin(), changes.end(), [&](const Storage::Change& c) { return c.key == key; });
}

// One step's writes as one document write. A stored run or progress record
// that the step replaces or removes, and that cannot be used, goes to its
// backup key in the same write, so no step destroys it unseen. A write that
// fails is told to the player (once until one succeeds again).
bool write_step(App& app, Changes changes) {
    if (touches(changes, KEY_RUN)) {
        if (const Value* stored = app.storage.find(KEY_RUN); stored && !usable_run(*stored)) {
            logger()->warn("saved run: kept aside under \"{}\" before it is replaced", KEY_RUN_DAMAGED);
            changes.insert(changes.begin(), {std::string(KEY_RUN_DAMAGED), *stored});
        }
    }
    if (touches(changes, KEY_META)) {
        if (const Value* stored = app.storage.find(KEY_META); stored && !usable_meta(*stored)) {
            logger()->warn("progress record: unreadable, kept aside under \"{}\" before it is replaced",
                           KEY_META_DAMAGED);
            changes.insert(changes.begin(), {std::string(KEY_META_DAMAGED), *stored});
        }
    }
    return app.report_write(app.storage.apply(changes));
}

Storage::Change set_run(const Run& run) { return {std::string(KEY_RUN), Value(run.to_json())}; }
Storage::Change set_meta(const Meta& meta) { return {std::string(KEY_META), Value(meta.to_json())}; }
Storage::Change remove(std::string_view key) { return {std::string(key), std::nullopt}; }

// A step that saves the run, after the step's other changes. Only a run on
// the map reads back: saving one inside a room or after its end would
// replace the last good save with one no load accepts, so that is refused.
bool write_run_step(App& app, const Run& run, Changes changes) {
    if (run.state != RunState::Map) {
        logger()->error("saved run: not saved in state {}", RUN_STATE_NAMES[static_cast<std::size_t>(run.state)]);
        return false;
    }
    changes.push_back(set_run(run));
    return write_step(app, std::move(changes));
}

// The progress record with the run's enemies added, when that adds any.
std::optional<Storage::Change> seen_enemies_change(const App& app, const Run& run) {
    Meta meta = read_meta(app);
    const std::size_t before = meta.seen.size();
    for (const std::string& id : run.seen_enemies) meta.add_seen(id);
    if (meta.seen.size() == before) return std::nullopt;
    return set_meta(meta);
}

}  // namespace

void start_new_run(App& app, std::uint64_t seed, std::uint8_t desesperacion) {
    app.insert_state(Run::create(seed, GameOptions::read(app).region, desesperacion));
    write_run_step(app, app.state<Run>(), {remove(KEY_OPEN_NODE)});
}

bool save_run(App& app) {
    const Run* run = app.try_state<Run>();
    return run && write_run_step(app, *run, {});
}

bool has_saved_run(App& app) {
    const Value* stored = app.storage.find(KEY_RUN);
    return stored && usable_run(*stored);
}

bool has_refused_run(App& app) {
    const Value* stored = app.storage.find(KEY_RUN);
    return stored && !usable_run(*stored);
}

ContinueResult continue_run(App& app) {
    const Value* stored = app.storage.find(KEY_RUN);
    std::optional<Run> run = stored ? usable_run(*stored) : std::nullopt;
    if (!run) return {};
    run->region = GameOptions::read(app).region;
    ContinueResult result{ContinueStatus::Map, 0};
    if (const auto node = app.storage.get_u64(KEY_OPEN_NODE)) result = {ContinueStatus::OpenRoom, *node};
    app.insert_state(std::move(*run));
    return result;
}

Meta read_meta(const App& app) {
    const Value* stored = app.storage.find(KEY_META);
    return stored ? usable_meta(*stored).value_or(Meta{}) : Meta{};
}

bool save_meta(App& app, const Meta& meta) { return write_step(app, {set_meta(meta)}); }

void record_seen_enemies(App& app) {
    if (auto change = seen_enemies_change(app, app.state<Run>())) write_step(app, {std::move(*change)});
}

std::unique_ptr<auralith::Screen> travel_to(App& app, std::uint64_t node) {
    Run& run = app.state_mut<Run>();
    if (run.state != RunState::Map || !run.can_step_to(node)) return nullptr;
    // The run before the node: entering it again from this save builds the
    // same room from the same streams.
    Changes changes{{std::string(KEY_OPEN_NODE), Value(node)}};
    if (auto seen = seen_enemies_change(app, run)) changes.push_back(std::move(*seen));
    write_run_step(app, run, std::move(changes));
    std::optional<NodeRoom> room = run.enter_node(node);
    if (!room) return nullptr;
    return room_screen(app, std::move(*room));
}

std::unique_ptr<auralith::Screen> room_screen(App& app, NodeRoom room) {
    struct Build {
        App& app;
        std::unique_ptr<auralith::Screen> operator()(NodeRoom::Combat& fight) const {
            const bool auto_rhythm = GameOptions::read(app).auto_rhythm;
            Combat combat = app.state_mut<Run>().start_combat(fight.enemies, fight.kind, auto_rhythm);
            record_seen_enemies(app);
            return std::make_unique<screens::CombatScreen>(std::move(combat), &after_combat_callback);
        }
        std::unique_ptr<auralith::Screen> operator()(NodeRoom::Event& event) const {
            return std::make_unique<screens::EventScreen>(std::move(event.state));
        }
        std::unique_ptr<auralith::Screen> operator()(NodeRoom::Shop& shop) const {
            return std::make_unique<screens::ShopScreen>(std::move(shop.stock));
        }
        std::unique_ptr<auralith::Screen> operator()(NodeRoom::Rest&) const {
            return std::make_unique<screens::RestScreen>();
        }
        std::unique_ptr<auralith::Screen> operator()(NodeRoom::Treasure& treasure) const {
            return std::make_unique<screens::TreasureScreen>(treasure.relic);
        }
    };
    return std::visit(Build{app}, room.value);
}

bool node_done(App& app) {
    Run& run = app.state_mut<Run>();
    if (run.state == RunState::InRoom) run.state = RunState::Map;
    return write_run_step(app, run, {remove(KEY_OPEN_NODE)});
}

auralith::Transition after_combat_callback(App& app, screens::CombatResult result) {
    return after_combat(app, std::move(result));
}

auralith::Transition after_combat(App& app, screens::CombatResult result) {
    // An abandoned fight leaves nothing in the run and is not counted.
    if (result.abandoned) return finish_run(app, false);
    std::optional<Rewards> rewards = app.state_mut<Run>().apply_combat_result(result.combat);
    record_seen_enemies(app);
    if (!rewards) return finish_run(app, false);
    return auralith::Transition::replace(std::make_unique<screens::RewardsScreen>(std::move(*rewards), result.combat.kind));
}

auralith::Transition act_completed(App& app) {
    Run& run = app.state_mut<Run>();
    // The map tells the heal and the fees with the new act.
    const ActChange change = run.act_change();
    // After the last act the end of the run makes the act change's write too.
    if (!run.advance_act()) return finish_run(app, true);
    write_run_step(app, run, {remove(KEY_OPEN_NODE)});
    app.insert_state(change);
    app.audio.play(sounds::stingers::ACTO_COMPLETADO, {});
    return auralith::Transition::Pop{};
}

auralith::Transition finish_run(App& app, bool won) {
    Run& run = app.state_mut<Run>();
    run.state = won ? RunState::Won : RunState::Lost;
    const Run copy = run;

    Meta meta = read_meta(app);
    meta.runs = auralith::saturate_int<std::uint32_t>(std::uint64_t{meta.runs} + 1);
    for (const std::string& id : copy.seen_enemies) meta.add_seen(id);
    meta.best_act = std::max(meta.best_act, copy.act);
    if (won) {
        meta.wins = auralith::saturate_int<std::uint32_t>(std::uint64_t{meta.wins} + 1);
        // The next level of the ladder opens; the ladder ends at 10.
        if (meta.desesperacion_max < DESESPERACION_MAX && copy.desesperacion >= meta.desesperacion_max)
            meta.desesperacion_max = static_cast<std::uint8_t>(std::min(copy.desesperacion + 1, int{DESESPERACION_MAX}));
    }
    write_step(app, {set_meta(meta), remove(KEY_RUN), remove(KEY_OPEN_NODE)});
    return auralith::Transition::replace(end_screen(app, copy, won));
}

CombatSetup quick_combat_setup(const App& app, std::span<const std::string_view> enemies, std::uint64_t seed) {
    const GameOptions options = GameOptions::read(app);
    CombatSetup setup = CombatSetup::for_enemies(std::vector<std::string>(enemies.begin(), enemies.end()));
    setup.relics = {{std::string(content::relics::STARTING_RELIC), 0}};
    setup.seed = seed;
    setup.auto_rhythm = options.auto_rhythm ? 1 : 0;
    setup.region = options.region;
    return setup;
}

}  // namespace naipora::run
