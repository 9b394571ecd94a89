// Saturation, enemy raises and forecasts.
#include <gtest/gtest.h>

#include "auralith/fatal_error.hpp"
#include "rows.hpp"

namespace {

using namespace rules_test;
const FighterRef P = FighterRef::player();

TEST(AddSaturation, ClampedReportsTheRealChange) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    // expect is the value add_saturation returns, the new saturation held between 0 and 10: 9 + 3
    // stops at 10, 2 - 3 at 0. A call that changes nothing logs nothing, except that Calma answers
    // a raise with a Note. Calma lets a fall through.
    struct Case {
        std::int32_t start, delta, expect;
        bool calma;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {9, 3, 10, false, {"SaturationChanged"}},
        {10, 3, 10, false, {}},
        {2, -3, 0, false, {"SaturationChanged"}},
        {0, -1, 0, false, {}},
        {4, 2, 4, true, {"Note"}},
        {4, -2, 2, true, {"SaturationChanged"}},
    };
    // One fight serves all the cases, so the events, the saturation and Calma are set afresh for
    // each.
    for (const auto& k : cases) {
        c.events.clear();
        c.saturation = k.start;
        c.set_status(P, Status::Calma, k.calma ? 1 : 0);
        EXPECT_EQ(c.add_saturation(k.delta), k.expect);
        EXPECT_EQ(event_names(c), k.events) << k.start << " " << k.delta;
    }
    c.saturation = 9;
    c.set_status(P, Status::Calma, 0);
    c.events.clear();
    c.add_saturation(3);
    // The event carries the change that took place, 10 - 9 = 1, and not the 3 that was asked for.
    EXPECT_EQ(std::get<combat_event::SaturationChanged>(c.events[0]), (combat_event::SaturationChanged{1, 10}));
}

TEST(EnemyRaise, Steps) {
    TestRows rows;
    {
        Combat c = make_fight({"dummy"});
        // verbosidad-minima takes 1 off the raise, while desesperacion 4 and the relic together
        // add 2: 2 + 2 - 1 = 3.
        c.desesperacion = 4;
        give_relic(c, "gafas-inteligentes");
        c.add_power("verbosidad-minima", 1);
        c.enemy_raise_saturation(0, 2);
        EXPECT_EQ(c.saturation, 3);
    }
    {
        Combat c = make_fight({"dummy"});
        c.add_power("verbosidad-minima", 1);
        c.add_power("sarcasmo-cronico", 2);
        give_relic(c, "grabadora");
        // Drops the PowerGained events. The raise then shrinks to 1 - 1 = 0 and logs no
        // SaturationChanged, yet sarcasmo-cronico still deals its damage and the relic hook still
        // hears of it.
        c.events.clear();
        c.enemy_raise_saturation(0, 1);
        EXPECT_EQ(c.saturation, 0);
        EXPECT_EQ(event_names(c), (std::vector<std::string>{"Damage"}));
        EXPECT_EQ(hook_log().back(), "relic 0 event 6");
    }
    {
        Combat c = make_fight({"dummy"});
        // The relic swallows the first raise whole and is then spent, so the second one counts in
        // full.
        give_relic(c, "auriculares-cinta");
        c.enemy_raise_saturation(0, 2);
        EXPECT_EQ(event_names(c), (std::vector<std::string>{"RelicActivated"}));
        c.enemy_raise_saturation(0, 2);
        EXPECT_EQ(c.saturation, 2);
    }
    {
        Combat c = make_fight({"dummy"});
        c.add_power("sarcasmo-cronico", 2);
        give_relic(c, "grabadora");
        // Silence stops the raise before the power and the relic hook get their turn. The
        // PowerGained expected below is left over from the setup; the hook log is cleared because
        // the earlier blocks wrote to it.
        c.set_status(FighterRef::enemy(0), Status::Silenciado, 1);
        hook_log().clear();
        c.enemy_raise_saturation(0, 2);
        EXPECT_EQ(event_names(c), (std::vector<std::string>{"PowerGained", "EnemyNote"}));
        EXPECT_TRUE(hook_log().empty());
        EXPECT_THROW(c.enemy_raise_saturation(3, 1), auralith::FatalError);
    }
}

TEST(Replan, StoresAndLogs) {
    TestRows rows;
    Combat c = make_fight({"azar"});
    c.replan_intent(0);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"IntentChanged"}));
    // Building the fight planned once and replan_intent planned again, so the counter in vars
    // stands at 2.
    EXPECT_EQ(c.enemies[0].vars[0], 2);
    EXPECT_THROW(c.replan_intent(1), auralith::FatalError);
}

TEST(Forecast, WorksOnACopy) {
    TestRows rows;
    Combat c = make_fight({"azar"});
    put(c, "golpe", Pile::Hand);
    // Gives the log an entry, so a forecast that cleared the events would show up in the size
    // check as well as one that added to them.
    c.events.push_back(combat_event::EnemyTurn{});
    const Combat before = c;
    const auto f = c.forecast_intents(0, 2);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].amount, 4);  // turns raised by 1 before each plan
    EXPECT_EQ(f[1].amount, 5);
    EXPECT_EQ(c.rng, before.rng);
    EXPECT_EQ(c.events.size(), before.events.size());
    EXPECT_EQ(c.hand, before.hand);
    EXPECT_EQ(c.hp, before.hp);
    EXPECT_EQ(c.enemies[0].vars, before.enemies[0].vars);
    EXPECT_EQ(c.enemies[0].moves_used.size(), 0u);
    // The same forecast twice gives the same intents.
    EXPECT_EQ(c.forecast_intents(0, 2), f);
}

TEST(Forecast, EndsWhenTheActEndsTheFight) {
    TestRows rows;
    Combat c = make_fight({"gigante"});
    // The enemy acts on the copy before it plans again. Its 500 damage ends the copied fight
    // there, so no intent is left to report, while the real fight keeps its 50 hp and goes on.
    EXPECT_TRUE(c.forecast_intents(0, 1).empty());
    EXPECT_EQ(c.hp, 50);
    EXPECT_EQ(c.outcome, Outcome::Running);
    // A missing enemy gives an empty forecast here, where replan_intent is fatal.
    EXPECT_TRUE(c.forecast_intents(5, 2).empty());
}

}  // namespace
