// The run's life cycle on a headless App: what each step leaves in save.json,
// continuing into the room that was open, refusals that must write nothing,
// the fight's end, acts, the end of a run and the progress it records, and
// the damaged records kept aside.
#include <auralith/screens/menu_screen.hpp>
#include <auralith/storage.hpp>

#include <gmock/gmock.h>

#include <algorithm>
#include <variant>

#include "core/combat.hpp"
#include "support/document_writes.hpp"
#include "flow/run_flow.hpp"
#include "flow_fixture.hpp"
#include "run/meta.hpp"
#include "run/node_room.hpp"

namespace naipora {
namespace {

using auralith::Transition;
using auralith::json::Value;
using testing::FlowTest;

// Drives a run through the run:: functions and compares two places after a step: the run held in
// the App's state store and the records in save.json, which the helpers read back through
// reloaded(). While a room is open the two differ: the file keeps the run as it was before the
// node plus the open node's id, and the held run is already in the room. Closing the room makes
// them equal again. Several tests set the held run's state, act or map by hand to reach a late
// step, then call the step itself.
class RunFlow : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start();
    }

    // The held run as save.json holds it now, or nothing.
    std::optional<naipora::Run> saved_run() const {
        // The run is stored as JSON text inside the document, not as a nested object. Comparing
        // saved_run() with a run therefore checks three things at once: the record is there, it
        // parses, and it is equal.
        const auto text = reloaded().get_string(run::KEY_RUN);
        return text ? naipora::Run::from_json(*text) : std::nullopt;
    }
    // A missing record is read as empty text, so the result does not show whether the record
    // exists; tests that need to know ask stored().
    Meta saved_meta() const { return Meta::from_json(reloaded().get_string(run::KEY_META).value_or("")); }
    bool stored(std::string_view key) const { return reloaded().find(key) != nullptr; }

    // Steps onto `node`; the room's screen is built, never entered.
    std::unique_ptr<auralith::Screen> travel(std::uint64_t node) { return run::travel_to(*app, node); }

    // A started fight of the held run, as the combat screen would end it.
    screens::CombatResult finished_fight(Outcome outcome, std::int32_t hp, CombatKind kind = CombatKind::Normal) {
        // The encounter and the fight are set up on a copy, so whatever those calls change in a
        // run stays out of the held one.
        naipora::Run scratch = app->state<naipora::Run>();
        const std::vector<std::string_view> enemies = scratch.pick_encounter(kind);
        Combat combat = scratch.start_combat(enemies, kind, false);
        // No turn is played: the ending is written straight into the combat, which allows pairs
        // such as a victory with 0 hit points.
        combat.outcome = outcome;
        combat.hp = hp;
        return {std::move(combat), outcome == Outcome::Victory, false};
    }

    naipora::Run& held() { return app->state_mut<naipora::Run>(); }
};

TEST_F(RunFlow, ContinuingRebuildsTheSameRoomForEveryKindAndWritesNothing) {
    for (const NodeKind kind : {NodeKind::Combate, NodeKind::Elite, NodeKind::Jefe, NodeKind::Evento,
                                NodeKind::Tienda, NodeKind::Descanso, NodeKind::Tesoro}) {
        SCOPED_TRACE(static_cast<int>(kind));
        naipora::Run run = naipora::Run::create(9001, Region::Ambas, 0);
        const std::uint64_t node = testing::place_for_kind(run, kind);
        app->insert_state(run);
        ASSERT_TRUE(run::save_run(*app));

        // The expected room comes from a copy that enters the node itself. `run` must stay as it
        // was before the node, because the file is compared with it below.
        naipora::Run first = run;
        const std::optional<NodeRoom> room = first.enter_node(node);
        ASSERT_TRUE(room);
        travel(node);
        const std::string bytes = save_bytes();
        EXPECT_EQ(saved_run(), run) << "the run before the node is what was saved";

        // Without the held run, continue_run has only the stored records to work from.
        app->take_state<naipora::Run>();
        const run::ContinueResult result = run::continue_run(*app);
        EXPECT_EQ(result.status, run::ContinueStatus::OpenRoom);
        EXPECT_EQ(result.node, node);
        EXPECT_EQ(save_bytes(), bytes);
        naipora::Run& again = held();
        // continue_run hands back the run as it was before the node, so the caller enters the node
        // again. The room comes out equal only if what it is drawn from was saved with the run.
        EXPECT_EQ(again.enter_node(result.node), room);
        // The seed of a fight comes from combat_setup and not from the room, so it is compared
        // apart, on two runs that have both entered the node.
        if (const auto* fight = std::get_if<NodeRoom::Combat>(&room->value)) {
            EXPECT_EQ(again.combat_setup(fight->enemies, fight->kind, false).seed,
                      first.combat_setup(fight->enemies, fight->kind, false).seed);
        }
    }
}

TEST_F(RunFlow, AStoredRunThatCannotBeUsedIsNoSavedRun) {
    // An open room is recorded by KEY_OPEN_NODE beside the run from before the node, so a stored
    // run that says InRoom is refused although its text parses.
    naipora::Run in_room = naipora::Run::create(5, Region::Ambas, 0);
    in_room.state = RunState::InRoom;
    const Value cases[] = {
        Value::parse(naipora::Run::create(5, Region::Ambas, 0).to_json()),  // the record as an object, not its text
        Value("{\"version\":1"),
        Value(in_room.to_json()),  // reads, fails the load checks
        Value(42),
    };
    // The two functions must agree on each record, or a caller told that a run exists would then
    // get NoRun. A refusal also leaves no run in the state store.
    for (const Value& value : cases) {
        SCOPED_TRACE(value.dump());
        app->storage.set_value(run::KEY_RUN, value);
        EXPECT_FALSE(run::has_saved_run(*app));
        EXPECT_EQ(run::continue_run(*app).status, run::ContinueStatus::NoRun);
        EXPECT_EQ(app->try_state<naipora::Run>(), nullptr);
    }
    app->storage.remove(run::KEY_RUN);
    EXPECT_FALSE(run::has_saved_run(*app));
}

TEST_F(RunFlow, TheOpenNodeCountsOnlyAsAWholeNumber) {
    // Saved with Espana while the option says latam, so the region check in the loop shows which
    // of the two wins.
    const naipora::Run run = naipora::Run::create(5, Region::Espana, 0);
    app->storage.set(run::KEY_RUN, run.to_json());
    option("region", "latam");
    // The value's type and sign are judged, not whether the map has such a node: 3 and the largest
    // 64-bit number are taken, while the text "3", -1 and 3.0 are not. A bad value costs the open
    // room but not the run, which continues on the map.
    const std::pair<Value, run::ContinueResult> cases[] = {
        {Value(3), {run::ContinueStatus::OpenRoom, 3}},
        {Value(18446744073709551615ull), {run::ContinueStatus::OpenRoom, 18446744073709551615ull}},
        {Value("3"), {run::ContinueStatus::Map, 0}},
        {Value(-1), {run::ContinueStatus::Map, 0}},
        {Value(3.0), {run::ContinueStatus::Map, 0}},
        {Value(nullptr), {run::ContinueStatus::Map, 0}},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value.dump());
        app->storage.set_value(run::KEY_OPEN_NODE, value);
        EXPECT_TRUE(run::has_saved_run(*app));
        const auto result = run::continue_run(*app);
        EXPECT_EQ(result.status, expected.status);
        // The node has a meaning only with OpenRoom, so the 0 in the Map rows is never compared.
        if (expected.status == run::ContinueStatus::OpenRoom) EXPECT_EQ(result.node, expected.node);
        EXPECT_EQ(app->state<naipora::Run>().region, Region::Latam) << "the region follows the options";
    }
}

TEST_F(RunFlow, ATravelThatCannotBeMadeWritesNothing) {
    run::start_new_run(*app, 31, 0);
    const std::string bytes = save_bytes();
    const naipora::Run before = held();
    const std::uint64_t start = before.map.start_nodes().front();
    // Follows the first road up twice from a start node. can_reach is true for the result because
    // it accepts nodes further along the roads, so the refusal below comes from travel_to asking
    // for a single step.
    const std::uint64_t two_up = before.map.nodes[before.map.nodes[start].next.front()].next.front();
    ASSERT_TRUE(before.can_reach(two_up));

    EXPECT_EQ(run::travel_to(*app, two_up), nullptr);
    // Ids run from 0 to size - 1, so this is the first one past the end.
    EXPECT_EQ(run::travel_to(*app, before.map.nodes.size()), nullptr);
    // From the map this start node would be a valid step; only the state stands in the way. The
    // state is set back afterwards so that the whole held run can be compared with `before`.
    held().state = RunState::BossReward;
    EXPECT_EQ(run::travel_to(*app, start), nullptr);
    held().state = RunState::Map;
    EXPECT_EQ(save_bytes(), bytes);
    EXPECT_EQ(held(), before);
}

TEST_F(RunFlow, EachStepIsOneWriteAndLeavesItsDocument) {
    // Set before the counter exists, so it is not counted as a write of the new run.
    app->storage.set(run::KEY_OPEN_NODE, std::uint64_t{4});
    testing::DocumentWrites writes(save_file());
    run::start_new_run(*app, 77, 2);
    EXPECT_EQ(writes.take(), 1u);
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE)) << "a room of an earlier run is forgotten";
    EXPECT_EQ(saved_run(), held());
    EXPECT_FALSE(stored(run::KEY_META));

    // Into a fight: the run before the node, the node open, the enemies met.
    const std::uint64_t node = held().map.start_nodes().front();
    held().map.nodes[node].kind = NodeKind::Combate;
    // Copied after the kind is changed, since travel_to saves the held run as it stands at that
    // moment.
    const naipora::Run before = held();
    auto screen = run::travel_to(*app, node);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), "combate");
    EXPECT_EQ(writes.take(), 2u) << "the travel, then the enemies met when the fight is set up";
    EXPECT_EQ(saved_run(), before);
    EXPECT_EQ(reloaded().get_u64(run::KEY_OPEN_NODE), node);
    EXPECT_EQ(held().state, RunState::InRoom);
    ASSERT_FALSE(held().seen_enemies.empty());
    // The enemies met reach the progress record while the fight is still open, although the saved
    // run stays as it was before the node.
    EXPECT_EQ(saved_meta().seen, held().seen_enemies);

    // The room closes.
    EXPECT_TRUE(run::node_done(*app));
    EXPECT_EQ(writes.take(), 1u);
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE));
    EXPECT_EQ(held().state, RunState::Map);
    EXPECT_EQ(saved_run(), held());
    EXPECT_EQ(saved_run()->pos, node);

    // The act's boss is beaten and its rewards left.
    held().state = RunState::BossReward;
    app->storage.set(run::KEY_OPEN_NODE, held().map.boss);
    // take() returns the writes since its last call and starts again from zero; calling it here
    // drops whatever the preparation above caused.
    writes.take();
    const auto next_act = run::act_completed(*app);
    EXPECT_EQ(writes.take(), 1u);
    EXPECT_TRUE(std::holds_alternative<Transition::Pop>(next_act.value));
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE));
    EXPECT_EQ(held().act, 2);
    EXPECT_EQ(saved_run(), held());

    // Abandoned from the map.
    const auto end = run::finish_run(*app, false);
    EXPECT_EQ(writes.take(), 1u);
    EXPECT_TRUE(std::holds_alternative<Transition::Replace>(end.value));
    EXPECT_FALSE(stored(run::KEY_RUN));
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE));
    EXPECT_EQ(saved_meta().runs, 1u);
    EXPECT_EQ(held().state, RunState::Lost) << "held for the end screen";
    // The ended run is still in the state store, so save_run has to refuse it by its state;
    // otherwise the record just removed would come back.
    EXPECT_FALSE(run::save_run(*app)) << "an ended run is never saved again";
    EXPECT_EQ(writes.take(), 0u);
}

TEST_F(RunFlow, SavingWithoutARunWritesNothing) {
    // False here means that no run is held, not that a write failed; the file must not even be
    // created.
    EXPECT_FALSE(run::save_run(*app));
    EXPECT_FALSE(std::filesystem::exists(save_file()));
}

TEST_F(RunFlow, EndingARunRecordsProgressUpToTheLaddersTop) {
    struct Case {
        bool won;
        std::uint8_t level;
        std::uint8_t max_before;
        std::uint8_t max_after;
        bool unlock_line;
    };
    // A win at level L raises the maximum to L + 1, capped at 10, and never lowers it: level 5
    // with 2 gives 6, level 10 with 9 gives 10, level 0 with 200 stays 200. The unlock line
    // follows the level won, not a change of the maximum: level 2 with 3 leaves 3 and still shows
    // it, level 10 does not. A loss leaves the maximum alone and shows no line.
    const Case cases[] = {
        {true, 3, 3, 4, true},   {true, 2, 3, 3, true},    {true, 2, 7, 7, true},   {true, 10, 10, 10, false},
        {true, 10, 9, 10, false}, {true, 0, 200, 200, true}, {false, 3, 3, 3, false}, {true, 5, 2, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.won << " level " << int{c.level} << " max " << int{c.max_before});
        Meta meta;
        meta.desesperacion_max = c.max_before;
        meta.runs = 4;
        meta.wins = 1;
        meta.best_act = 2;
        meta.seen = {"spam"};
        app->storage.set(run::KEY_META, meta.to_json());
        run::start_new_run(*app, 12, c.level);
        held().act = 3;
        // "spam" is already in the progress record and must not be added twice: known enemies keep
        // their place and the new one goes after them.
        held().seen_enemies = {"spam", "pregunton"};

        auto t = run::finish_run(*app, c.won);
        const Meta after = saved_meta();
        EXPECT_EQ(after.runs, 5u);
        EXPECT_EQ(after.wins, c.won ? 2u : 1u);
        EXPECT_EQ(after.best_act, 3);
        EXPECT_EQ(after.seen, (std::vector<std::string>{"spam", "pregunton"}));
        EXPECT_EQ(after.desesperacion_max, c.max_after);

        auto* replace = std::get_if<Transition::Replace>(&t.value);
        ASSERT_NE(replace, nullptr);
        // The unlock line is an item of the end screen's menu and is found by its id, so its
        // wording can change without breaking this test.
        auto* end = dynamic_cast<auralith::MenuScreen*>(replace->screen.get());
        ASSERT_NE(end, nullptr);
        const bool has_line = std::any_of(end->menu.items.begin(), end->menu.items.end(),
                                          [](const auralith::MenuItem& i) { return i.id == "desbloqueo"; });
        EXPECT_EQ(has_line, c.unlock_line);
    }
}

TEST_F(RunFlow, AFightsEndDecidesTheRun) {
    // Abandoned: nothing of the fight is kept, and it is not counted.
    run::start_new_run(*app, 8, 0);
    held().state = RunState::InRoom;
    const naipora::Run before = held();
    // The 12 hit points here and the 500 gold below would show up in the held run if anything of
    // the fight were copied back.
    screens::CombatResult abandoned = finished_fight(Outcome::Running, 12);
    abandoned.combat.gold = 500;
    abandoned.abandoned = true;
    EXPECT_TRUE(std::holds_alternative<Transition::Replace>(run::after_combat_callback(*app, abandoned).value));
    EXPECT_EQ(held().state, RunState::Lost);
    EXPECT_EQ(held().hp, before.hp);
    EXPECT_EQ(held().gold, before.gold);
    EXPECT_EQ(held().stats, before.stats);
    EXPECT_FALSE(stored(run::KEY_RUN));
    // The fight is not counted, but the run it ends is.
    EXPECT_EQ(saved_meta().runs, 1u);

    // A victory that leaves no hit points loses the run.
    run::start_new_run(*app, 8, 0);
    held().state = RunState::InRoom;
    EXPECT_TRUE(std::holds_alternative<Transition::Replace>(
        run::after_combat(*app, finished_fight(Outcome::Victory, 0)).value));
    EXPECT_EQ(held().state, RunState::Lost);
    EXPECT_EQ(held().stats.combats, 0u);
    EXPECT_EQ(saved_meta().runs, 2u);
    EXPECT_EQ(saved_meta().wins, 0u);
}

TEST_F(RunFlow, TheThirdActsBossEndsTheRunWonInOneWrite) {
    run::start_new_run(*app, 21, 0);
    // Act 3 is the last, so the call that popped back to the map after act 1 replaces the screen
    // here.
    held().act = 3;
    held().state = RunState::BossReward;
    app->storage.set(run::KEY_OPEN_NODE, held().map.boss);

    testing::DocumentWrites writes(save_file());
    const auto t = run::act_completed(*app);
    // Removing the run and its open node and counting the win share one write. Split up, a stop in
    // between could leave a won run that can still be continued, or lose the win.
    EXPECT_EQ(writes.take(), 1u);
    EXPECT_TRUE(std::holds_alternative<Transition::Replace>(t.value));
    EXPECT_EQ(held().state, RunState::Won);
    EXPECT_FALSE(stored(run::KEY_RUN));
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE));
    EXPECT_FALSE(run::has_saved_run(*app));
    EXPECT_EQ(saved_meta().wins, 1u);
    // The run was won at level 0, which opens level 1.
    EXPECT_EQ(saved_meta().desesperacion_max, 1);
}

TEST_F(RunFlow, DamagedRecordsAreKeptAsideByTheWriteThatReplacesThem) {
    app->storage.set(run::KEY_RUN, "{\"version\":1,");
    app->storage.set(run::KEY_RUN_DAMAGED, "an older copy");
    // This record is an object where text is expected, so it counts as damaged although its JSON
    // is valid.
    app->storage.set_value(run::KEY_META, Value::parse("{\"runs\":3}"));

    run::start_new_run(*app, 3, 0);
    // The newly damaged text takes the place of the older copy; the key holds one copy, not a
    // history.
    EXPECT_EQ(reloaded().get_string(run::KEY_RUN_DAMAGED), "{\"version\":1,");
    EXPECT_TRUE(run::has_saved_run(*app));
    EXPECT_FALSE(stored(run::KEY_META_DAMAGED)) << "the new run does not touch the record";

    run::finish_run(*app, false);
    // The copy keeps its type, an object, and the new record starts from nothing: 1 run, not 3 +
    // 1.
    EXPECT_EQ(*reloaded().find(run::KEY_META_DAMAGED), Value::parse("{\"runs\":3}"));
    EXPECT_EQ(saved_meta().runs, 1u);

    // A usable record is never copied.
    run::start_new_run(*app, 4, 0);
    run::finish_run(*app, false);
    EXPECT_EQ(*reloaded().find(run::KEY_META_DAMAGED), Value::parse("{\"runs\":3}"));
    EXPECT_EQ(reloaded().get_string(run::KEY_RUN_DAMAGED), "{\"version\":1,");
}

TEST_F(RunFlow, TheQuickFightTakesTheOptions) {
    const std::string_view enemies[] = {"spam", "pregunton"};
    // Both options change between the two rows, so a setup that ignored either of them would fail
    // one row.
    for (const auto& [rhythm, region, expected] :
         {std::tuple{true, "latam", Region::Latam}, std::tuple{false, "espana", Region::Espana}}) {
        option("ritmo-automatico", rhythm);
        option("region", region);
        const CombatSetup s = run::quick_combat_setup(*app, enemies, 99);
        EXPECT_EQ(s.auto_rhythm, rhythm ? 1 : 0);
        EXPECT_EQ(s.region, expected);
        EXPECT_EQ(s.seed, 99u);
        EXPECT_EQ(s.enemies, (std::vector<std::string>{"spam", "pregunton"}));
        EXPECT_EQ(s.relics, (std::vector<RelicState>{{"termo-cafe", 0}}));
        EXPECT_EQ(s.deck.size(), run::starter_deck().size());
        EXPECT_EQ(s.hp, 70);
        EXPECT_EQ(s.gold, 99);
        EXPECT_EQ(s.potion_slots, 3u);
    }
    // The setup comes from the options and the arguments alone and leaves no run behind that a
    // later save could write.
    EXPECT_EQ(app->try_state<naipora::Run>(), nullptr);
}

}  // namespace
}  // namespace naipora
