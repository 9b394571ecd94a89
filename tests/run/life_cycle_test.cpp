// The run's own steps of its life cycle: which nodes it may step onto and
// the room each kind builds, what a fight's end takes back into the run, and
// the move to the next act with its healing and fees.
#include <gtest/gtest.h>

#include <variant>

#include "core/combat.hpp"
#include "run/node_room.hpp"
#include "run/rewards.hpp"
#include "run/run.hpp"

namespace naipora {
namespace {

// Drives a run through entering a node, ending a fight and moving on to the next act, and checks
// the state left behind. Stepping onto a node needs the run on the map and moves it into a room; a
// fight's result leads to rewards or to a lost run, and a beaten boss opens the way to the next
// act. Tests write `state`, `pos` and `path` by hand to reach a step without playing up to it.
naipora::Run fresh(std::uint64_t seed = 11) { return naipora::Run::create(seed, Region::Ambas, 0); }

// A fight of the run, ended as asked.
Combat ended_fight(naipora::Run run, CombatKind kind, Outcome outcome, std::int32_t hp) {
    Combat combat = run.start_combat(run.pick_encounter(kind), kind, false);
    combat.outcome = outcome;
    combat.hp = hp;
    return combat;
}

TEST(LifeCycle, EnteringANodeBuildsItsKindsRoom) {
    struct Case {
        NodeKind kind;
        std::size_t room;
    };
    const Case cases[] = {{NodeKind::Combate, 0}, {NodeKind::Elite, 0}, {NodeKind::Evento, 1},
                          {NodeKind::Tienda, 2},  {NodeKind::Descanso, 3}, {NodeKind::Tesoro, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        naipora::Run run = fresh();
        const std::uint64_t node = run.map.start_nodes().back();
        // One start node serves for each case once its kind is overwritten, so no seed has to be
        // found that offers all six.
        run.map.nodes[node].kind = c.kind;
        const std::optional<NodeRoom> room = run.enter_node(node);
        ASSERT_TRUE(room);
        // This is the index in the variant: Combate and Elite share 0 and differ in the fight's
        // kind, checked below.
        EXPECT_EQ(room->value.index(), c.room);
        EXPECT_EQ(run.state, RunState::InRoom);
        EXPECT_EQ(run.pos, node);
        EXPECT_EQ(run.path, std::vector<std::uint64_t>{node});
        EXPECT_EQ(run.stats.floors, 1u);
        if (c.kind == NodeKind::Elite) EXPECT_EQ(std::get<NodeRoom::Combat>(room->value).kind, CombatKind::Elite);
        if (c.kind == NodeKind::Tesoro) EXPECT_TRUE(std::get<NodeRoom::Treasure>(room->value).relic);
    }

    naipora::Run run = fresh();
    const std::uint64_t below = run.map.nodes[run.map.boss].prev.front();
    // Standing on a node that leads to the boss makes the boss the next step.
    run.pos = below;
    run.path = {below};
    const auto boss = run.enter_node(run.map.boss);
    ASSERT_TRUE(boss);
    EXPECT_EQ(std::get<NodeRoom::Combat>(boss->value).kind, CombatKind::Boss);
}

TEST(LifeCycle, OnlyTheNextStepFromTheMapIsEntered) {
    naipora::Run run = fresh();
    const std::uint64_t start = run.map.start_nodes().front();
    const std::uint64_t up = run.map.nodes[start].next.front();
    const naipora::Run before = run;
    EXPECT_FALSE(run.enter_node(up)) << "a floor too far";
    EXPECT_FALSE(run.enter_node(run.map.nodes.size()));
    run.state = RunState::InRoom;
    EXPECT_FALSE(run.enter_node(start));
    run.state = RunState::Map;
    // The state is put back first; equality of the whole run then shows that the refused steps
    // changed nothing.
    EXPECT_EQ(run, before);

    ASSERT_TRUE(run.enter_node(start));
    run.state = RunState::Map;
    EXPECT_FALSE(run.can_step_to(start));
    EXPECT_TRUE(run.can_step_to(up));
}

TEST(LifeCycle, AFightsEndIsTakenIntoTheRun) {
    naipora::Run run = fresh();
    run.relics.push_back({"kit-reparacion", 0});
    Combat won = ended_fight(run, CombatKind::Normal, Outcome::Victory, 50);
    won.max_hp_delta = 5;
    won.gold = 120;
    won.deck_gains = {{"paciencia", 1}};
    won.potions = {"curar"};
    for (CombatRelic& r : won.relics) r.counter = 3;
    const auto rewards = run.apply_combat_result(won);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(run.max_hp, 75);
    EXPECT_EQ(run.hp, 50);
    // The fight's gold replaces the run's 99, and the reward comes on top.
    EXPECT_EQ(run.gold, 120 + rewards->gold);
    EXPECT_EQ(run.deck.back(), (DeckCard{"paciencia", true}));
    EXPECT_EQ(run.potions, std::vector<std::string>{"curar"});
    EXPECT_EQ(run.relics.front().counter, 3);
    EXPECT_EQ(run.stats.combats, 1u);
    EXPECT_EQ(run.act_combats, 1u);
    EXPECT_EQ(run.stats.elites, 0u);

    naipora::Run boss_run = fresh();
    ASSERT_TRUE(boss_run.apply_combat_result(ended_fight(boss_run, CombatKind::Boss, Outcome::Victory, 30)));
    EXPECT_EQ(boss_run.state, RunState::BossReward);
    EXPECT_EQ(boss_run.stats.bosses, 1u);

    // Lost: a defeat, or a victory that leaves no hit points; never counted.
    for (const auto& [outcome, hp] : {std::pair{Outcome::Defeat, 20}, std::pair{Outcome::Victory, 0}}) {
        naipora::Run lost = fresh();
        Combat c = ended_fight(lost, CombatKind::Elite, outcome, hp);
        c.max_hp_delta = -500;
        EXPECT_FALSE(lost.apply_combat_result(c));
        EXPECT_EQ(lost.state, RunState::Lost);
        // 70 - 500 would be negative, so the maximum stops at 1; the change is applied even though
        // the fight was lost.
        EXPECT_EQ(lost.max_hp, 1);
        EXPECT_EQ(lost.stats.combats, 0u);
        EXPECT_EQ(lost.stats.elites, 0u);
    }
}

TEST(LifeCycle, TheNextActHealsAndChargesItsFees) {
    struct Case {
        std::int32_t hp, max_hp, gold;
        std::vector<std::string> relics;
        std::int32_t hp_after, gold_after;
    };
    // Three quarters of the missing hit points come back, rounded down: 10 of 70 lacks 60 and
    // gains 45, while 69 lacks 1 and gains 0. The two relics together cost 60, and gold stops at
    // 0.
    const Case cases[] = {
        {10, 70, 99, {}, 55, 99},
        {69, 70, 99, {}, 69, 99},
        {70, 70, 99, {}, 70, 99},
        {40, 70, 30, {"licencia-jaws"}, 62, 0},
        {40, 70, 100, {"licencia-jaws", "suscripcion-premium"}, 62, 40},
        {40, 70, 5, {"suscripcion-premium"}, 62, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        naipora::Run run = fresh(5);
        run.hp = c.hp;
        run.max_hp = c.max_hp;
        run.gold = c.gold;
        for (const std::string& id : c.relics) run.relics.push_back({id, 0});
        // Leftovers of the act just ended, set so that the resets below have something to clear.
        run.pos = run.map.boss;
        run.path = {run.map.boss};
        run.marks = {1};
        run.act_combats = 6;
        run.state = RunState::BossReward;
        ASSERT_TRUE(run.advance_act());
        EXPECT_EQ(run.hp, c.hp_after);
        EXPECT_EQ(run.gold, c.gold_after);
        EXPECT_EQ(run.act, 2);
        EXPECT_EQ(run.map, Map::generate(run::map_seed(run.seed, 2)));
        EXPECT_FALSE(run.pos);
        EXPECT_TRUE(run.path.empty());
        EXPECT_TRUE(run.marks.empty());
        EXPECT_EQ(run.act_combats, 0u);
        EXPECT_EQ(run.state, RunState::Map);
    }

    naipora::Run last = fresh();
    last.act = 3;
    const Map map = last.map;
    // False means there is no further act, yet the call still changes the run: it is now won, on
    // the same map.
    EXPECT_FALSE(last.advance_act());
    EXPECT_EQ(last.state, RunState::Won);
    EXPECT_EQ(last.act, 3);
    EXPECT_EQ(last.map, map);
}

}  // namespace
}  // namespace naipora
