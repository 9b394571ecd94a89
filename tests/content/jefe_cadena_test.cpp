// The first boss: its move cycle, the split into two minions, their anger and
// the boss's defeat when the second minion dies.
#include <gtest/gtest.h>

#include "enemy_helpers.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;

// Follows a boss of 150 hp from its cycle of four moves to its replacement by two minions and the
// end of the fight. Damage that leaves it below half takes it out of play with its flag at 1, and
// the minions join behind it at indices 1 and 2. It counts as defeated only when both have died,
// and that also decides the victory. The last test plays the same path through real turns and
// cards.
TEST(JefeCadena, MoveCycle) {
    Combat c = make_fight({.enemies = {"jefe-cadena"}});
    std::vector<std::string> moves;
    // Five actions for a cycle of four, so the last entry shows the return to the first move.
    for (int k = 0; k < 5; ++k) {
        moves.emplace_back(c.enemies[0].intent.name);
        act(c, 0);
    }
    EXPECT_EQ(moves, (std::vector<std::string>{"reenviar-masivo", "buenos-dias-flores", "audio-tia-aviso", "audio-tia",
                                               "reenviar-masivo"}));
    EXPECT_EQ(c.enemies[0].vars[0], 5);
    EXPECT_EQ(count_in(c.draw_pile, "ruido-cadena"), 4u);
    EXPECT_EQ(c.enemies[0].status(Status::Presion), 2);
    EXPECT_EQ(c.saturation, 2);
    // The two terms come to 9 and 14, which leaves 47 hp.
    EXPECT_EQ(c.hp, 70 - (8 + 1) - (13 + 1));
}

TEST(JefeCadena, SplitsBelowHalf) {
    struct Case {
        std::int32_t hit;
        bool splits;
    };
    // Exactly half, 75 of 150, does not split. A hit of 200, more than the boss has, splits it too
    // instead of killing it.
    for (const Case k : {Case{75, false}, Case{76, true}, Case{200, true}}) {
        Combat c = make_fight({.enemies = {"jefe-cadena"}, .region = Region::Latam});
        c.enemies[0].variant = 1;  // the minions speak as their boss, not as the region would have them
        c.start();
        // Start logs events of its own, and the counts below must see only those of the hit.
        c.events.clear();
        c.deal_damage(FighterRef::enemy(0), k.hit, FighterRef::player());
        if (!k.splits) {
            EXPECT_EQ(c.enemies.size(), 1u);
            EXPECT_EQ(c.enemies[0].hp, 75);
            continue;
        }
        EXPECT_EQ(c.enemies[0].alive, 0);
        EXPECT_EQ(c.enemies[0].hp, 0);
        EXPECT_EQ(c.enemies[0].flag, 1);
        EXPECT_EQ(count_of<ev::Died>(c), 0u) << "the boss leaves without dying";
        EXPECT_TRUE(c.defeated.empty());
        // The boss is at 0 hp, yet the fight goes on because the minions are alive.
        EXPECT_EQ(c.outcome, Outcome::Running);
        const auto phases = events_of<ev::EnemyPhase>(c);
        ASSERT_EQ(phases.size(), 1u);
        EXPECT_EQ(phases[0].phase, 2);
        // The boss keeps index 0, so indices held by callers still point at the same enemy.
        ASSERT_EQ(c.enemies.size(), 3u);
        EXPECT_EQ(c.enemies[1].def->id, "jefe-cadena-nvda");
        EXPECT_EQ(c.enemies[2].def->id, "jefe-cadena-jaws");
        for (std::size_t m : {1u, 2u}) {
            EXPECT_EQ(c.enemies[m].variant, 1);
            EXPECT_EQ(c.enemies[m].hp, 40);
            EXPECT_EQ(c.enemies[m].intent.name, "argumento");
            EXPECT_EQ(c.enemies[m].intent.amount, 6);
        }
        EXPECT_EQ(count_of<ev::EnemyAppears>(c), 2u);
    }
}

TEST(JefeCadena, MinionsAngerThenTheBossFalls) {
    Combat c = make_fight({.enemies = {"jefe-cadena"}});
    c.start();
    // This leaves 50 of 150, below half, so the minions are in the fight from here.
    c.deal_damage(FighterRef::enemy(0), 100, FighterRef::player());
    ASSERT_EQ(c.enemies.size(), 3u);
    c.events.clear();
    // 40 is a minion's whole hp, so this single hit kills the first one.
    c.deal_damage(FighterRef::enemy(1), 40, FighterRef::player());
    EXPECT_EQ(c.enemies[2].status(Status::Fuerza), 3);
    const auto notes = events_of<ev::EnemyNote>(c);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].key, "enfado");
    EXPECT_EQ(notes[0].enemy, 2u);
    EXPECT_TRUE(c.defeated.empty()) << "parts are never listed";

    c.events.clear();
    const std::int32_t before = c.hp;
    act(c, 2);
    // The survivor's blow of 6 grows by the 3 Fuerza it gained from the other's death.
    EXPECT_EQ(before - c.hp, 6 + 3);
    EXPECT_EQ(c.saturation, 1);
    c.deal_damage(FighterRef::enemy(2), 40, FighterRef::player());
    ASSERT_EQ(c.defeated.size(), 1u);
    EXPECT_EQ(c.defeated[0].id, "jefe-cadena");
    // The entry takes its variant from the boss, which stayed in the list at 0 hp.
    EXPECT_EQ(c.defeated[0].variant, c.enemies[0].variant);
    const auto muerte = events_of<ev::EnemyNote>(c);
    ASSERT_EQ(muerte.size(), 1u);
    EXPECT_EQ(muerte[0].key, "muerte");
    EXPECT_EQ(muerte[0].enemy, 0u);
    EXPECT_EQ(c.outcome, Outcome::Victory);
}

TEST(JefeCadena, FightPlaysToTheEnd) {
    // The whole fight through the turn machine with the starting deck.
    Combat c = make_fight({.enemies = {"jefe-cadena"},
                           .deck = {"toque-baston", "toque-baston", "toque-baston", "toque-baston", "toque-baston",
                                    "paciencia", "paciencia", "paciencia", "paciencia", "control", "decir-todo"},
                           .hp = 999, .max_hp = 999});
    c.start();
    // The cap makes a fight that stalls fail instead of running forever. The comparison relies on
    // the unfinished outcomes standing before Victory in the enum.
    for (int turn = 0; turn < 200 && c.outcome < Outcome::Victory; ++turn) {
        for (bool played = true; played && c.outcome == Outcome::Running;) {
            played = false;
            for (const CombatCard& card : c.hand) {
                const auto living = c.living_enemies();
                // The first living enemy moves from index 0 to 1 once the boss has split.
                const std::optional<std::size_t> target =
                    living.empty() ? std::nullopt : std::optional<std::size_t>(living.front());
                if (c.can_play(card.instance, target) == PlayError::Ok) {
                    c.play_card(card.instance, target);
                    played = true;
                    // The play has changed the hand being walked, so the loop stops here and
                    // starts again on the new one.
                    break;
                }
            }
        }
        // A fight left waiting on a choice would neither play nor end its turn, and the check for
        // victory would then fail.
        if (c.outcome == Outcome::Running) c.end_turn();
    }
    EXPECT_EQ(c.outcome, Outcome::Victory);
    // Three enemies fell, but only the boss is listed.
    EXPECT_EQ(c.defeated.size(), 1u);
}

}  // namespace
}  // namespace naipora
