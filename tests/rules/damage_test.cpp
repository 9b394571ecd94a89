// Damage arithmetic, attacks, hp loss and death.
#include <gtest/gtest.h>

#include "auralith/fatal_error.hpp"
#include "rows.hpp"

namespace {

using namespace rules_test;
// These tests build small fights from table rows and check how a hit turns into lost hp.
// compute_damage only works out the amount; attack adds dodging, thorns and other refusals;
// deal_damage takes block off before hp; and enemy_attack plays an enemy's whole intent, rhythm
// hits included. The fight's event list is the shared record that most tests read, next to the hp,
// block and statuses that the calls change. The sums start from 50 hp for the player and 40 for
// the dummy enemy.
const FighterRef P = FighterRef::player();
const FighterRef E0 = FighterRef::enemy(0);

struct DamageCase {
    const char* name;
    // True makes the player hit enemy 0, false makes enemy 0 hit the player; the two status lists
    // follow the same roles.
    bool player_source;
    std::int32_t base;
    std::vector<std::pair<Status, std::int32_t>> source_statuses;
    std::vector<std::pair<Status, std::int32_t>> target_statuses;
    std::string enemy = "dummy";
    std::uint8_t desesperacion = 0;
    bool pedestal = false;
    std::int32_t attack_bonus = 0;
    std::int32_t expect = 0;
};

// Additions come first, then the factors, then one rounding down at the end. In the last row 10 *
// 0.75 * 1.5 = 11.25 gives 11, while rounding after the first factor would give 7 * 1.5 = 10.5 and
// so 10. That row also has two of Debil and still gets a single 0.75, so the count does not deepen
// the cut.
TEST(ComputeDamage, ModifiersInOrderWithOneFloor) {
    TestRows rows;
    const std::vector<DamageCase> cases = {
        {"strength and vulnerable", true, 6, {{Status::Fuerza, 2}}, {{Status::Vulnerable, 1}}, "dummy", 0, false, 0, 12},
        {"weak and vulnerable", true, 6, {{Status::Fuerza, 2}, {Status::Debil, 1}}, {{Status::Vulnerable, 1}}, "dummy", 0, false, 0, 9},
        {"never negative", true, 5, {{Status::Fuerza, -9}}, {}, "dummy", 0, false, 0, 0},
        {"temporary strength adds", true, 5, {{Status::Fuerza, 1}, {Status::FuerzaTemporal, -3}}, {}, "dummy", 0, false, 0, 3},
        {"double after vulnerable", true, 4, {{Status::DobleDano, 1}}, {{Status::Vulnerable, 1}}, "dummy", 0, false, 0, 12},
        {"attack bonus", true, 4, {}, {}, "dummy", 0, false, 3, 7},
        {"elite with pedestal at 2", false, 7, {}, {}, "elite", 2, true, 0, 10},
        {"elite with pedestal at 1", false, 7, {}, {}, "elite", 1, true, 0, 8},
        {"normal enemy at 2 gets no bonus", false, 7, {}, {}, "dummy", 2, false, 0, 7},
        {"enemy pressure and insistence", false, 2, {{Status::Presion, 1}, {Status::Insistencia, 2}}, {}, "dummy", 0, false, 0, 9},
        {"weak floors", false, 5, {{Status::Debil, 1}}, {}, "dummy", 0, false, 0, 3},
        {"weak on player target vulnerable", false, 10, {{Status::Debil, 2}}, {{Status::Vulnerable, 1}}, "dummy", 0, false, 0, 11},
    };
    for (const auto& k : cases) {
        // A new fight for each row keeps statuses and bonuses from leaking into the next one.
        Combat c = make_fight({k.enemy});
        c.desesperacion = k.desesperacion;
        c.attack_bonus = k.attack_bonus;
        if (k.pedestal) put(c, "pedestal", Pile::Hand);
        const FighterRef src = k.player_source ? P : E0;
        const FighterRef dst = k.player_source ? E0 : P;
        for (auto [s, v] : k.source_statuses) c.set_status(src, s, v);
        for (auto [s, v] : k.target_statuses) c.set_status(dst, s, v);
        // Working out an amount must log nothing, so that it can also serve as a forecast.
        const auto before_events = c.events.size();
        EXPECT_EQ(c.compute_damage(src, dst, k.base), k.expect) << k.name;
        EXPECT_EQ(c.events.size(), before_events) << k.name;
    }
}

TEST(ComputeDamage, LectorAndSemaforoBonuses) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    give_relic(c, "lector-gratuito");
    c.lector_damage_armed = 1;
    EXPECT_EQ(c.compute_damage(P, E0, 6), 8);
    EXPECT_EQ(c.lector_damage_armed, 1);  // every attack of the armed card gets it
}

TEST(ComputeDamage, IndexPastTheEndIsFatal) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    // Caught by hand instead of with EXPECT_THROW because the text is checked too. FAIL() covers
    // the case where nothing is thrown.
    try {
        c.compute_damage(FighterRef::enemy(3), P, 5);
        FAIL();
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "index out of bounds: the len is 1 but the index is 3");
    }
    // attack gives 0 for the same bad index that deal_damage and compute_damage treat as fatal, so
    // the calls are not interchangeable here.
    EXPECT_EQ(c.attack(P, FighterRef::enemy(3), 5, true), 0);
    EXPECT_THROW(c.deal_damage(FighterRef::enemy(3), 5, P), auralith::FatalError);
    EXPECT_THROW(c.enemy_dies(1), auralith::FatalError);
}

TEST(Attack, BlockFirstThenHpAndEventAlways) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.enemies[0].block = 4;
    // The block of 4 takes all 3 points and keeps 1. The hit of 6 below then loses 1 to block and
    // 5 to hp, 40 to 35.
    EXPECT_EQ(c.deal_damage(E0, 3, P), 0);
    EXPECT_EQ(c.enemies[0].block, 1);
    EXPECT_EQ(c.deal_damage(E0, 6, P), 5);
    EXPECT_EQ(c.enemies[0].hp, 35);
    // Counts lost hp only; the 4 points stopped by block are left out.
    EXPECT_EQ(c.enemies[0].damage_this_turn, 5);
    auto dmg = events_of<combat_event::Damage>(c);
    ASSERT_EQ(dmg.size(), 2u);
    // The values are hp lost, amount blocked, hp afterwards, source, target and block left.
    EXPECT_EQ(dmg[0], (combat_event::Damage{0, 3, 40, P, E0, 1}));
    EXPECT_EQ(dmg[1], (combat_event::Damage{5, 1, 35, P, E0, 0}));
    EXPECT_EQ(c.deal_damage(E0, 0, P), 0);
    EXPECT_EQ(c.events.size(), 2u);  // an amount below 1 logs nothing
}

TEST(Attack, PasaLargoInaccesibleAndDodge) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.enemies[0].intent.name = "pasa-largo";
    // The intent makes a true attack miss without any event; the same call with false lands.
    EXPECT_EQ(c.attack(P, E0, 5, true), 0);
    EXPECT_TRUE(c.events.empty());
    EXPECT_EQ(c.attack(P, E0, 5, false), 5);  // a plain hit lands
    c.set_status(E0, Status::Inaccesible, 1);
    EXPECT_EQ(c.attack(P, E0, 5, true), 0);
    // The intent is still pasa-largo, which logs nothing, so this note shows that Inaccesible is
    // noticed even then.
    EXPECT_EQ(event_names(c).back(), "EnemyNote");
    c.set_status(P, Status::Esquiva, 2);
    EXPECT_EQ(c.attack(E0, P, 5, true), 0);
    // One dodged attack uses up one Esquiva, 2 to 1.
    EXPECT_EQ(c.player_status(Status::Esquiva), 1);
    EXPECT_EQ(std::get<combat_event::Note>(c.events.back()).key, "combate-esquiva");
}

TEST(Attack, ThornsStrikeBackEvenWhenBlocked) {
    TestRows rows;
    Combat c = make_fight({"terraza"});
    c.enemies[0].block = 10;
    c.set_status(E0, Status::Espinas, 3);
    c.block = 1;
    // Block takes the whole hit, so no hp is lost, and the thorns answer all the same.
    EXPECT_EQ(c.attack(P, E0, 5, true), 0);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Damage", "EnemyNote", "Damage"}));
    const auto back = std::get<combat_event::Damage>(c.events.back());
    // The 3 thorns meet the player's 1 block, so 2 hp are lost, 50 to 48. The damage names nobody
    // as its source, not the enemy.
    EXPECT_EQ(back, (combat_event::Damage{2, 1, 48, FighterRef::nobody(), P}));
    // The player's own thorns do not strike on self-damage, nor with no attacker.
    c.events.clear();
    c.set_status(P, Status::Espinas, 2);
    c.attack(P, P, 1, true);
    c.attack(FighterRef::nobody(), P, 1, true);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Damage", "Damage"}));
}

TEST(PlayerLoseHp, FundaCapsTheFirstLossOnly) {
    TestRows rows;
    {
        Combat c = make_fight({"dummy"});
        give_relic(c, "funda-antigolpes");
        EXPECT_EQ(c.player_lose_hp(12), 1);
        EXPECT_EQ(event_names(c), (std::vector<std::string>{"RelicActivated"}));
        // The relic is spent, so the second loss counts in full: 50 - 1 - 12 = 37.
        EXPECT_EQ(c.player_lose_hp(12), 12);
        EXPECT_EQ(c.hp, 37);
    }
    {
        Combat c = make_fight({"dummy"});
        give_relic(c, "funda-antigolpes");
        // A loss of 1 is already at the cap, so nothing is announced, yet it still uses the relic
        // up.
        EXPECT_EQ(c.player_lose_hp(1), 1);
        EXPECT_TRUE(c.events.empty());
        EXPECT_EQ(c.relics[0].used, 1);
        // The return value is the hp really lost: 49 were left, so a loss of 60 gives 49 and hp
        // stops at 0.
        EXPECT_EQ(c.player_lose_hp(60), 49);
        EXPECT_EQ(c.hp, 0);
    }
}

TEST(LoseHp, InaccesibleBeforeAmountAndDesaparecido) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.set_status(E0, Status::Inaccesible, 1);
    // Even an amount of 0 brings the note, which shows that the status is checked before the
    // amount.
    EXPECT_EQ(c.lose_hp(E0, 0), 0);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"EnemyNote"}));
    c.set_status(E0, Status::Inaccesible, 0);
    c.set_status(E0, Status::Desaparecido, 1);
    EXPECT_EQ(c.lose_hp(E0, 5), 0);
    c.set_status(E0, Status::Desaparecido, 0);
    EXPECT_EQ(c.lose_hp(E0, 5), 5);
    EXPECT_EQ(std::get<combat_event::Damage>(c.events.back()), (combat_event::Damage{5, 0, 35, FighterRef::nobody(), E0}));
}

TEST(Death, OrderOfHooksAndEvents) {
    TestRows rows;
    Combat c = make_fight({"dummy", "parte", "elite"});
    c.set_status(E0, Status::Burocracia, 2);
    c.add_power("hilo-viral", 1);
    c.add_power("ley-memoria", 2);
    // Adding the powers may log events of its own, so the list is emptied to leave only those of
    // the death.
    c.events.clear();
    c.attack(P, E0, 45, true);
    // The 45 is cut to the 40 hp the enemy had. The dying enemy reacts to the loss before its
    // death, and only then do the survivors hear of it, in index order.
    EXPECT_EQ(hook_log(), (std::vector<std::string>{"react 0 LostHp 40", "react 0 Died", "react 1 OtherDied 0",
                                                    "react 2 OtherDied 0"}));
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Damage", "Died", "StatusChanged", "StatusChanged"}));
    EXPECT_EQ(c.enemies[1].status(Status::Burocracia), 3);
    EXPECT_EQ(std::get<combat_event::StatusChanged>(c.events[2]),
              (combat_event::StatusChanged{Status::Burocracia, 3, 3, FighterRef::enemy(1)}));
    ASSERT_EQ(c.defeated.size(), 1u);
    EXPECT_EQ(c.defeated[0].id, "dummy");
    // A part is not recorded as defeated; the last death ends the fight.
    c.events.clear();
    // Enemy 1 is the part. It dies without entering defeated, so the second entry comes from the
    // elite killed next.
    c.deal_damage(FighterRef::enemy(1), 50, P);
    c.deal_damage(FighterRef::enemy(2), 50, P);
    EXPECT_EQ(c.defeated.size(), 2u);
    EXPECT_EQ(c.defeated[1].id, "elite");
    EXPECT_EQ(c.outcome, Outcome::Victory);
    EXPECT_EQ(event_names(c).back(), "Victory");
    EXPECT_EQ(c.enemies[2].hp, 0);
    EXPECT_EQ(c.enemies[2].block, 0);
}

TEST(EnemyAttack, RhythmHitsWithPerfectMissedAutomatic) {
    TestRows rows;
    Combat c = make_fight({"ritmico"});
    c.rhythm_results = std::vector<RhythmHit>{RhythmHit::Perfect, RhythmHit::Missed, RhythmHit::Automatic};
    // Three hits of 8: the perfect one costs 0, the missed one 8 and the automatic one 4, 12 in
    // all. The perfect hit logs a PerfectBlock in place of a Damage.
    EXPECT_EQ(c.enemy_attack(0), 12);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"RhythmSummary", "PerfectBlock", "Damage", "Damage"}));
    EXPECT_EQ(std::get<combat_event::Damage>(c.events[2]).hp_lost, 8);
    EXPECT_EQ(std::get<combat_event::Damage>(c.events[3]).hp_lost, 4);
    EXPECT_EQ(c.perfect_blocks, 1u);
}

TEST(EnemyAttack, ReliefRelicsOnRhythmHits) {
    TestRows rows;
    Combat c = make_fight({"ritmico"});
    give_relic(c, "reloj-vibra");
    give_relic(c, "chaleco-reflectante");
    c.rhythm_results = std::vector<RhythmHit>{RhythmHit::Missed, RhythmHit::Missed, RhythmHit::Missed};
    // Three missed hits would cost 24 without relics. The first counts as perfect although its
    // result was Missed, and the other two each lose 1.
    EXPECT_EQ(c.enemy_attack(0), 14);  // first perfect, then 7 and 7
    EXPECT_EQ(c.perfect_blocks, 1u);
}

TEST(EnemyAttack, PerroOncePerTurnAndNotOnPerfectBlock) {
    TestRows rows;
    Combat c = make_fight({"dummy", "ritmico"});
    give_relic(c, "perro-en-formacion");
    c.turn = 1;
    c.relics[0].counter = 0;
    c.rhythm_results = std::vector<RhythmHit>{RhythmHit::Perfect, RhythmHit::Missed, RhythmHit::Missed};
    // The rhythm enemy goes first on purpose. Its two missed hits cost 8 each, unreduced, so the
    // relic is still unspent when the dummy attacks.
    EXPECT_EQ(c.enemy_attack(1), 16);  // hit 0 perfect: the dog waits
    EXPECT_EQ(c.enemy_attack(0), 0);   // 5 - 5
    EXPECT_EQ(c.enemy_attack(0), 5);
}

TEST(EnemyAttack, ArrastradoAloneHitsItselfAndPasaDeLargoFirst) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.set_status(E0, Status::Arrastrado, 1);
    c.set_status(P, Status::PasaDeLargo, 1);
    // PasaDeLargo cancels the first attack and is used up, while Arrastrado stays for the next
    // one.
    EXPECT_EQ(c.enemy_attack(0), 0);
    EXPECT_EQ(c.enemies[0].status(Status::Arrastrado), 1);
    EXPECT_EQ(c.player_status(Status::PasaDeLargo), 0);
    // With no other enemy to hit, the attack of 5 lands on the attacker itself, 40 to 35. It
    // returns 0 because the player lost nothing.
    EXPECT_EQ(c.enemy_attack(0), 0);
    EXPECT_EQ(c.enemies[0].hp, 35);
    EXPECT_EQ(c.hp, 50);
    EXPECT_EQ(c.enemies[0].status(Status::Arrastrado), 0);
}

TEST(EnemyAttack, SilencedSpokenMoveDoesNothing) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    // Both halves are needed: the move is marked as spoken and the enemy is silenced. The attack
    // then ends before any event is logged.
    c.enemies[0].intent.spoken = 1;
    c.set_status(E0, Status::Silenciado, 1);
    EXPECT_EQ(c.enemy_attack(0), 0);
    EXPECT_TRUE(c.events.empty());
}

TEST(IncomingAndRandom, ForecastSumAndEmptyPick) {
    TestRows rows;
    Combat c = make_fight({"dummy", "ritmico"});
    // The dummy's single 5 plus the rhythm enemy's three hits of 8.
    EXPECT_EQ(c.incoming_damage(), 5 + 24);
    c.enemies[0].alive = 0;
    c.enemies[1].alive = 0;
    const auto before = c.rng;
    EXPECT_FALSE(c.random_living_enemy());
    // With nobody to pick, no random number may be drawn, or every later draw of the fight would
    // change.
    EXPECT_EQ(c.rng, before);
}

}  // namespace
