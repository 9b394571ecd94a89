// The act 2 boss: its rhythm pattern, the cycles of its two phases, the one
// heal of the shift change and the order of events at a killing blow.
#include <gtest/gtest.h>

#include <set>

#include "auralith/wyrand.hpp"
#include "content/support.hpp"
#include "enemy_helpers.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
using content::support::move;
namespace ev = combat_event;

// Steps through a boss of 190 hp that has one cycle of moves above half its hp and another below
// it. In its state, vars[0] is the position in the cycle, vars[1] marks the heal as spent, vars[2]
// holds the pattern of the next irregular hammer and the flag tells the second phase. Random
// patterns are checked with a second Wyrand generator set to the fight's state, which must make
// the same draws in the same order.
Intent martillo() { return move("martillo", IntentKind::Ataque).damage(3, 5).with("golpes", 5).rhythm(150); }
// The pattern is a parameter because the boss draws a new one after each of these hammers.
Intent irregular(std::int32_t pattern) {
    return move("martillo-irregular", IntentKind::Ataque).damage(3, 5).with("golpes", 5).with("patron", pattern).rhythm(150);
}

TEST(JefeObra, SpawnDrawsAPatternFrom1To31) {
    std::set<std::int32_t> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Combat c = make_fight({.enemies = {"jefe-obra"}, .seed = seed});
        // This matches only while the pattern is the first number the fight draws from its seed. A
        // draw added before it at creation would break the check.
        auralith::Wyrand g{seed};
        // below_u32(31) gives 0 to 30, and adding 1 shifts that to 1 to 31.
        const std::int32_t pattern = 1 + static_cast<std::int32_t>(g.below_u32(31));
        EXPECT_EQ(c.enemies[0].vars[2], pattern);
        seen.insert(pattern);
    }
    // The set is sorted, so its two ends are the lowest and highest patterns seen over the 300
    // seeds.
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 31);
}

TEST(JefeObra, FirstPhaseCycle) {
    Combat c = make_fight({.enemies = {"jefe-obra"}});
    const std::vector<Intent> cycle = {martillo(), move("valla", IntentKind::Bloqueo).with("bloqueo", 12), martillo(),
                                       move("zanja", IntentKind::Debilita).with("n", 1), martillo()};
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        EXPECT_EQ(c.enemies[0].intent, cycle[k]) << k;
        act(c, 0);
    }
    EXPECT_EQ(c.enemies[0].vars[0], 5);
    EXPECT_EQ(c.enemies[0].block, 12);
    EXPECT_EQ(c.enemies[0].status(Status::Espinas), 1);
    EXPECT_EQ(count_in(c.draw_pile, "zanja"), 1u);
    // Each hit of 3 is halved and rounded down to 1, so a hammer of five hits costs 5 and the
    // player ends at 55.
    EXPECT_EQ(c.hp, 70 - 3 * 5) << "three hammers, each hit halved without a rhythm answer";
}

TEST(JefeObra, BelowHalfItEntersTheSecondPhaseForGood) {
    struct Case {
        std::int32_t hit;
        bool phase2;
    };
    // Of 190 hp, 95 is exactly half and stays in the first phase; 94 does not.
    for (const Case k : {Case{95, false}, Case{96, true}}) {
        SCOPED_TRACE(k.hit);
        Combat c = make_fight({.enemies = {"jefe-obra"}});
        // It moves vars[0] off 0, so the reset checked below can be seen. The move is a hammer and
        // gives no block that would soften the hit.
        act(c, 0);  // one action into the first cycle
        c.events.clear();
        c.deal_damage(FighterRef::enemy(0), k.hit, FighterRef::player());
        EXPECT_EQ(c.enemies[0].flag, k.phase2 ? 1 : 0);
        if (!k.phase2) {
            EXPECT_EQ(count_of<ev::EnemyPhase>(c), 0u);
            continue;
        }
        EXPECT_EQ(events_of<ev::EnemyPhase>(c), (std::vector<ev::EnemyPhase>{{2, 0}}));
        EXPECT_EQ(c.enemies[0].vars[0], 0);
        EXPECT_EQ(c.enemies[0].intent, Intent(move("cruje", IntentKind::Aviso).with("base", 30))) << "replanned at once";
        EXPECT_EQ(count_of<ev::IntentChanged>(c), 1u);
        // Healed above half, it stays in the second phase.
        c.enemies[0].hp = 190;
        // A further hit makes the boss look at its hp again, now at 189. The log was not cleared,
        // so the count of 1 also covers this hit.
        c.deal_damage(FighterRef::enemy(0), 1, FighterRef::player());
        EXPECT_EQ(c.enemies[0].flag, 1);
        EXPECT_EQ(count_of<ev::EnemyPhase>(c), 1u);
    }
}

TEST(JefeObra, SecondPhaseCycleHealsOnce) {
    // With 500 hp the player outlives two blows of 30 and the hammers.
    Combat c = make_fight({.enemies = {"jefe-obra"}, .hp = 500, .max_hp = 500});
    c.deal_damage(FighterRef::enemy(0), 100, FighterRef::player());
    ASSERT_EQ(c.enemies[0].hp, 90);
    std::vector<Intent> seen;
    std::vector<std::int32_t> patterns;
    for (int k = 0; k < 10; ++k) {
        seen.push_back(c.enemies[0].intent);
        // Read before the action, which replaces the intent.
        const bool hammer = c.enemies[0].intent.name == "martillo-irregular";
        // A copy of the generator as it stands before the action, so the draw can be repeated
        // outside the fight.
        auralith::Wyrand g{c.rng};
        act(c, 0);
        if (hammer) {
            // A fresh pattern after every irregular hammer.
            const std::int32_t next = 1 + static_cast<std::int32_t>(g.below_u32(31));
            EXPECT_EQ(c.enemies[0].vars[2], next);
            patterns.push_back(next);
        }
    }
    std::vector<std::string_view> names;
    for (const Intent& i : seen) names.push_back(i.name);
    // In the second round a hammer takes the place of the spent shift change, so two hammers
    // follow each other.
    EXPECT_EQ(names, (std::vector<std::string_view>{"cruje", "andamio", "cambio-turno", "martillo-irregular", "zanja",
                                                    "cruje", "andamio", "martillo-irregular", "martillo-irregular",
                                                    "zanja"}));
    EXPECT_EQ(seen[1], Intent(move("andamio", IntentKind::Ataque).damage(30, 1)));
    EXPECT_EQ(seen[2], Intent(move("cambio-turno", IntentKind::Mejora).with("vida", 15)));
    EXPECT_EQ(seen[7], irregular(patterns[0])) << "the pattern shown is the one drawn after the last hammer";
    const auto healed = events_of<ev::Healed>(c);
    ASSERT_EQ(healed.size(), 1u) << "one shift change per fight";
    // The amount healed, then the resulting hp: 90 + 15 = 105. That is above half of 190, and the
    // cycle still goes on in the second phase.
    EXPECT_EQ(healed[0], (ev::Healed{15, 105, FighterRef::enemy(0)}));
    EXPECT_EQ(c.enemies[0].vars[1], 1);
    EXPECT_EQ(count_in(c.draw_pile, "zanja"), 2u);
}

TEST(JefeObra, ShiftChangeNeverHealsPastTheMax) {
    Combat c = make_fight({.enemies = {"jefe-obra"}});
    c.enemies[0].flag = 1;
    // Position 2 with the flag set is the shift change, so the plan below yields it without
    // playing the moves before it.
    c.enemies[0].vars[0] = 2;
    c.enemies[0].intent = plan(c, 0);
    c.enemies[0].hp = 185;
    act(c, 0);
    EXPECT_EQ(c.enemies[0].hp, 190);
    // The event carries the 5 really gained, not the 15 of the move.
    EXPECT_EQ(events_of<ev::Healed>(c), (std::vector<ev::Healed>{{5, 190, FighterRef::enemy(0)}}));
}

TEST(JefeObra, KillingBlowAcrossThePhaseReportsThePhaseBeforeTheDeath) {
    Combat c = make_fight({.enemies = {"jefe-obra"}});
    c.start();
    c.events.clear();
    c.deal_damage(FighterRef::enemy(0), 500, FighterRef::player());
    // The blow also kills, yet the boss still enters its phase and replans first, so a listener
    // hears the phase before the death.
    EXPECT_EQ(event_names(c),
              (std::vector<std::string_view>{"Damage", "EnemyPhase", "IntentChanged", "Died", "Victory"}));
    EXPECT_EQ(c.enemies[0].flag, 1);
    ASSERT_EQ(c.defeated.size(), 1u);
    EXPECT_EQ(c.defeated[0].id, "jefe-obra");
}

}  // namespace
}  // namespace naipora
