// Statuses, powers and block.
#include <gtest/gtest.h>

#include "auralith/fatal_error.hpp"
#include "rows.hpp"

namespace {

using namespace rules_test;
const FighterRef P = FighterRef::player();
const FighterRef E0 = FighterRef::enemy(0);

TEST(ApplyStatus, ZeroRuleAndNegativeStrength) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    // The event repeats the amount asked for, -5, next to the stored result, which stops at 0. A
    // status that reaches 0 is erased from the map and not kept as a zero entry.
    c.apply_status(E0, Status::Debil, 2);
    c.apply_status(E0, Status::Debil, -5);
    auto ev = events_of<combat_event::StatusChanged>(c);
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0], (combat_event::StatusChanged{Status::Debil, 2, 2, E0}));
    EXPECT_EQ(ev[1], (combat_event::StatusChanged{Status::Debil, -5, 0, E0}));
    EXPECT_EQ(c.enemies[0].statuses.count(Status::Debil), 0u);

    // Fuerza may go below zero: 1 - 3 = -2. Adding 2 brings it to exactly 0, and the entry goes
    // away as for any other status.
    c.set_status(E0, Status::Fuerza, 1);
    c.apply_status(E0, Status::Fuerza, -3);
    EXPECT_EQ(c.enemies[0].status(Status::Fuerza), -2);
    c.apply_status(E0, Status::Fuerza, 2);
    EXPECT_EQ(c.enemies[0].statuses.count(Status::Fuerza), 0u);
    // FuerzaTemporal may be negative as well, but Espinas may not: -2 from nothing leaves no
    // entry.
    c.add_status(P, Status::FuerzaTemporal, -2);
    EXPECT_EQ(c.player_status(Status::FuerzaTemporal), -2);
    c.add_status(P, Status::Espinas, -2);
    EXPECT_EQ(c.statuses.count(Status::Espinas), 0u);
    // An amount of 0 does nothing, a dead or missing enemy is ignored.
    const auto n = c.events.size();
    c.apply_status(E0, Status::Vulnerable, 0);
    c.apply_status(FighterRef::enemy(7), Status::Vulnerable, 1);
    EXPECT_EQ(c.events.size(), n);
    // set_status is strict where apply_status is lenient: the same missing enemy is fatal here.
    EXPECT_THROW(c.set_status(FighterRef::enemy(7), Status::Vulnerable, 1), auralith::FatalError);
}

TEST(ApplyStatus, CortinaLeyMemoriaAndFreshDebuffs) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.add_power("cortina-pantalla", 0);  // held at 0 still counts as held
    c.add_power("ley-memoria", 2);
    c.events.clear();
    // The power keeps Vulnerable off the player and logs a Note instead. Enemies are not covered,
    // and the player can still get Debil and Fragil further down.
    c.apply_status(P, Status::Vulnerable, 2);
    EXPECT_EQ(c.player_status(Status::Vulnerable), 0);
    EXPECT_EQ(std::get<combat_event::Note>(c.events.back()).key, "combate-cortina-inmune");
    c.apply_status(E0, Status::Vulnerable, 2);
    EXPECT_EQ(c.enemies[0].status(Status::Vulnerable), 2);
    // ley-memoria 2 raises the Burocracia from 4 to 6, and the event reports the raised amount.
    // The Vulnerable before it stayed at 2, so the power does not add to that status.
    c.apply_status(E0, Status::Burocracia, 4);
    EXPECT_EQ(std::get<combat_event::StatusChanged>(c.events.back()),
              (combat_event::StatusChanged{Status::Burocracia, 6, 6, E0}));

    // Player turn: fresh, skipped by the decay; enemy turn: decays.
    c.apply_status(P, Status::Debil, 2);
    // A nonzero enemy_phase makes the statuses below count as applied in the enemy's turn, so
    // Fragil is not marked fresh and drops from 2 to 1. Destreza is no debuff: it is neither
    // marked nor decayed.
    c.enemy_phase = 1;
    c.apply_status(P, Status::Fragil, 2);
    c.apply_status(P, Status::Destreza, 2);
    EXPECT_EQ(c.fresh_debuffs, (std::set<Status>{Status::Debil}));
    c.decay_statuses(P);
    EXPECT_EQ(c.player_status(Status::Debil), 2);
    EXPECT_EQ(c.player_status(Status::Fragil), 1);
    EXPECT_EQ(c.player_status(Status::Destreza), 2);
}

TEST(RuinEnemyGain, HalvesDamagesAndStopsWhenTheEnemyDies) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    // The amount is the damage an enemy takes when it gains something. Of the 4 points, the 1
    // block absorbs one and 3 reach the hp, 40 to 37. The gain of 5 is halved down to 2, and the
    // Note's n is the 3 that was lost.
    c.add_power("superpoder-arruinado", 4);
    c.enemies[0].block = 1;
    c.events.clear();
    EXPECT_EQ(c.gain_block(E0, 5), 2);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Note", "Damage", "BlockGained"}));
    EXPECT_EQ(std::get<combat_event::Note>(c.events[0]).args, (std::vector<NamedValue>{{"n", 3}}));
    EXPECT_EQ(std::get<combat_event::Damage>(c.events[1]), (combat_event::Damage{3, 1, 37, P, E0}));
    c.events.clear();
    // Half of 1 rounds down to 0, so the damage is dealt but no BlockGained follows. The Fuerza
    // gain of 1 below ends the same way.
    EXPECT_EQ(c.gain_block(E0, 1), 0);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Note", "Damage"}));
    c.events.clear();
    c.apply_status(E0, Status::Fuerza, 1);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Note", "Damage"}));
    // An enemy killed by its own penalty gains nothing and logs no gain.
    c.enemies[0].hp = 3;
    c.enemies[0].block = 0;
    c.events.clear();
    EXPECT_EQ(c.gain_block(E0, 6), 0);
    c.apply_status(E0, Status::Fuerza, 6);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Note", "Damage", "Died", "Victory"}));
    EXPECT_EQ(c.enemies[0].block, 0);
}

TEST(Block, PlayerGainWithDexterityFrailAndLector) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.set_status(P, Status::Destreza, 2);
    c.set_status(P, Status::Fragil, 1);
    // Destreza 2 and Fragil together bring 5 back to 5. With Fragil alone, a gain of 1 rounds down
    // to 0 and logs nothing.
    EXPECT_EQ(c.player_gain_block(5), 5);
    c.set_status(P, Status::Destreza, 0);
    c.events.clear();
    EXPECT_EQ(c.player_gain_block(1), 0);
    EXPECT_TRUE(c.events.empty());
    c.set_status(P, Status::Fragil, 0);
    give_relic(c, "lector-gratuito");
    // The armed relic adds its bloqueo of 2 to one gain, 3 + 2 = 5, and that use disarms it, so
    // the next 3 stays 3. The block totals 5 + 5 + 3 = 13.
    c.lector_block_armed = 1;
    EXPECT_EQ(c.player_gain_block(3), 5);
    EXPECT_EQ(c.player_gain_block(3), 3);
    EXPECT_EQ(c.block, 13);
    // Plain gain: no modifier.
    c.set_status(P, Status::Fragil, 1);
    // Fragil is set but does not touch this path, so 13 + 4 = 17. The gain of 0 logs nothing,
    // which leaves the gain of 4 as the last event.
    EXPECT_EQ(c.gain_block(P, 4), 4);
    EXPECT_EQ(c.gain_block(P, 0), 0);
    EXPECT_EQ(std::get<combat_event::BlockGained>(c.events.back()), (combat_event::BlockGained{4, 17, P}));
}

TEST(Powers, AddReportsTheStoredAmount) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    // new_amount is the total after the gain, 2 and then 4, not the 2 that was added.
    c.add_power("ley-memoria", 2);
    c.add_power("ley-memoria", 2);
    auto ev = events_of<combat_event::PowerGained>(c);
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].new_amount, 2);
    EXPECT_EQ(ev[1].new_amount, 4);
}

TEST(Statuses, NamesRoundTrip) {
    // The loop would also accept wrong names as long as they convert back, so two ids are pinned
    // as literal text first.
    EXPECT_EQ(status_id(Status::PasaDeLargo), "pasa-de-largo");
    EXPECT_EQ(status_id(Status::Calma), "calma");
    for (std::uint8_t i = 0; i < STATUS_COUNT; ++i)
        EXPECT_EQ(status_from_id(status_id(static_cast<Status>(i))), static_cast<Status>(i));
}

}  // namespace
