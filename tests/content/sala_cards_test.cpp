// The room cards played in a fight.
#include <gtest/gtest.h>

#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;

// Each play should send the played copy to the exhaust pile and put one new copy in the discard
// pile, so the card comes round again without multiplying. It goes through play_through_rules
// because the test is about where the card ends up, not just about its damage.
TEST(SalaCards, DoblePostKeepsOneCopyInCirculation) {
    for (const std::uint8_t upgraded : {0, 1}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        ASSERT_EQ(play_through_rules(c, "doble-post", 0, upgraded), PlayError::Ok);
        EXPECT_EQ(hp_lost(c, 0), upgraded ? 7 : 5);
        ASSERT_EQ(c.exhaust_pile.size(), 1u) << "the played copy";
        ASSERT_EQ(c.discard_pile.size(), 1u) << "a fresh copy";
        EXPECT_EQ(c.discard_pile[0].id, "doble-post");
        // The fresh copy keeps the upgrade of the played one: an upgraded play that left a base
        // copy behind would fail on the second pass of the loop.
        EXPECT_EQ(c.discard_pile[0].upgraded, upgraded);
        // Both copies share id and upgrade, so the instance number is all that tells them apart.
        // Lookups such as find_card go by it, so a repeated number would make them ambiguous.
        EXPECT_NE(c.discard_pile[0].instance, c.exhaust_pile[0].instance);
    }
}

TEST(SalaCards, AttacksDamageAndStatuses) {
    struct Case {
        const char* id;
        std::uint8_t upgraded;
        std::int32_t lost, saturation, vulnerable;
    };
    // Columns are id, upgraded flag, hp lost by the enemy, saturation and the player's Vulnerable.
    // Upgrading raises only the damage, 10 to 14 and 15 to 20; the side effects stay the same.
    const Case cases[] = {
        {"mayusculas", 0, 10, 0, 1},      {"mayusculas", 1, 14, 0, 1},
        {"manual-ridiculo", 0, 15, 3, 0}, {"manual-ridiculo", 1, 20, 3, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.id) + (k.upgraded ? "+" : ""));
        Combat c = make_fight({.enemies = {"prueba"}});
        play(c, play_of(k.id, 0, k.upgraded));
        EXPECT_EQ(hp_lost(c, 0), k.lost);
        EXPECT_EQ(c.saturation, k.saturation);
        EXPECT_EQ(c.player_status(Status::Vulnerable), k.vulnerable) << "capital letters expose the writer";
    }
}

// The damage climbs by a fixed step with each play in the same fight, 2 for the base card and 3
// for the upgraded one. A new Combat for each version makes the count begin again.
TEST(SalaCards, ResponderXdGrowsWithEachReplyOfTheFight) {
    for (const auto& [upgraded, hits] :
         {std::pair<std::uint8_t, std::vector<std::int32_t>>{0, {2, 4, 6}}, {1, {3, 6, 9}}}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        for (const std::int32_t expected : hits) {
            // Taking the hp just before each play isolates that one blow. The running total for
            // the base card would read 2, 6, 12 instead of 2, 4, 6.
            const std::int32_t before = c.enemies[0].hp;
            ASSERT_EQ(play_through_rules(c, "responder-xd", 0, upgraded), PlayError::Ok);
            EXPECT_EQ(before - c.enemies[0].hp, expected);
        }
    }
}

TEST(SalaCards, UsaBuscadorHitsTheAskersTwice) {
    for (const auto& [upgraded, asker, other] : {std::tuple<std::uint8_t, int, int>{0, 8, 4}, {1, 12, 6}}) {
        Combat c = make_fight({.enemies = {"prueba", "prueba", "prueba"}});
        // The intent name is what marks an enemy as asking. Enemy 1 therefore takes twice what
        // enemy 0 takes: 8 against 4, or 12 against 6 when upgraded.
        c.enemies[1].intent.name = "pregunta";
        // The flag and the hp are set together so that the enemy is dead by either measure. Its hp
        // must then stay at exactly 0, neither hit nor pushed below.
        c.enemies[2].alive = 0;
        c.enemies[2].hp = 0;
        play(c, play_of("usa-buscador", std::nullopt, upgraded));
        EXPECT_EQ(hp_lost(c, 0), other);
        EXPECT_EQ(hp_lost(c, 1), asker);
        EXPECT_EQ(c.enemies[2].hp, 0) << "the dead are left alone";
    }
}

TEST(SalaCards, MejorLectorEnemiesStrikeEachOther) {
    // Alone, an enemy strikes itself after the sweep.
    Combat one = make_fight({.enemies = {"prueba"}});
    play(one, play_of("mejor-lector", std::nullopt));
    // 6 from the player's sweep, then 3 from the blow the enemy deals. With nobody else alive, the
    // striker falls back to the enemy itself.
    EXPECT_EQ(hp_lost(one, 0), 6 + 3);
    const auto self = events_of<ev::Damage>(one);
    ASSERT_EQ(self.size(), 2u);
    // Events keep the order of the hits: index 0 is the sweep and index 1 the blow, which names
    // the enemy and not the player as its source.
    EXPECT_EQ(self[1].source, FighterRef::enemy(0));

    // Three enemies: each blow comes from one of the others, drawn in order
    // from the fight's generator. The blow is no attack: strength and
    // weakness leave it alone, block takes it.
    Combat c = make_fight({.enemies = {"prueba", "prueba", "prueba"}, .seed = 77});
    // Both statuses change the sweep, which makes it visible if either leaks into the blow.
    c.set_status(FighterRef::player(), Status::Fuerza, 5);
    c.set_status(FighterRef::player(), Status::Debil, 1);
    // A second generator started from the fight's current state, so the draws can be replayed
    // without disturbing the fight. It has to be copied before the play, because the play moves
    // c.rng on.
    auralith::Wyrand expected{c.rng};
    play(c, play_of("mejor-lector", std::nullopt, 1));
    std::vector<FighterRef> sources;
    // Replays the expected choice for each struck enemy in index order. The candidates are the
    // other enemies in ascending order: for enemy 1 they are 0 and 2, so a draw of 1 picks enemy
    // 2. Changing the order of the list or of the enemies changes the result for a given seed.
    for (const std::size_t e : {0u, 1u, 2u}) {
        std::vector<std::size_t> others;
        for (const std::size_t o : {0u, 1u, 2u})
            if (o != e) others.push_back(o);
        sources.push_back(FighterRef::enemy(others[expected.below_u64(others.size())]));
    }
    // Matching end states show that the card used the same number of draws as the replay. An extra
    // draw would shift every later random result in the fight.
    EXPECT_EQ(c.rng, expected.state);
    std::vector<FighterRef> blows;
    // The sweep's damage has the player as its source, so dropping those events leaves just the
    // blows, in the order they landed.
    for (const auto& d : events_of<ev::Damage>(c))
        if (!d.source.is_player()) blows.push_back(d.source);
    EXPECT_EQ(blows, sources);
    // Strength is added before weakness scales the hit, and the cast drops the fraction: 13 * 0.75
    // is 9.75, so 9. Each enemy then loses 9 + 3 = 12.
    const std::int32_t swept = static_cast<std::int32_t>((8 + 5) * 0.75f);
    for (std::size_t e = 0; e < 3; ++e) EXPECT_EQ(hp_lost(c, e), swept + 3);

    // Nor do the striking enemy's strength and the struck one's vulnerability.
    Combat pair = make_fight({.enemies = {"prueba", "prueba"}});
    // Every enemy is both a striker with strength and a struck one with vulnerability. The sweep
    // becomes 6 * 3 / 2 = 9 and the blow stays 3, for 12; counting strength would make the blow 8.
    for (const std::size_t e : {0u, 1u}) {
        pair.set_status(FighterRef::enemy(e), Status::Fuerza, 5);
        pair.set_status(FighterRef::enemy(e), Status::Vulnerable, 2);
    }
    play(pair, play_of("mejor-lector", std::nullopt));
    for (const std::size_t e : {0u, 1u})
        EXPECT_EQ(hp_lost(pair, e), 6 * 3 / 2 + 3) << "the sweep is an attack, the blow is not";
}

TEST(SalaCards, ReflotarHiloBringsBackTheTopOfTheDiscardPile) {
    struct Case {
        const char* name;
        std::uint8_t upgraded;
        int discarded, hand;
        bool back, free, note;
    };
    // An empty discard pile and a full hand both bring nothing back, but only the empty pile gives
    // a note. The upgrade sets the card free only when it really returns.
    const Case cases[] = {
        {"base", 0, 2, 0, true, false, false},
        {"upgraded: free", 1, 2, 0, true, true, false},
        {"empty discard pile", 1, 0, 0, false, false, true},
        {"full hand", 1, 2, 10, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Combat c = make_fight({.enemies = {"prueba"}});
        for (int i = 0; i < k.hand; ++i) put(c, "paciencia", Pile::Hand);
        std::uint32_t top = 0;
        // top ends up as the instance put in last, which is the top of the pile. With nothing
        // discarded it stays 0, so the checks below allow for the card not being found.
        for (int i = 0; i < k.discarded; ++i) top = put(c, "toque-baston", Pile::Discard);
        play(c, play_of("reflotar-hilo", std::nullopt, k.upgraded));
        const CombatCard* card = c.find_card(top);
        // The returned card must be the last one in the hand. The empty check comes first because
        // back() on an empty vector is undefined.
        const bool in_hand = card != nullptr && !c.hand.empty() && c.hand.back().instance == top;
        EXPECT_EQ(in_hand, k.back);
        // Also covers the full hand: the card is found in the discard pile and must not have
        // become free there, even though the upgraded version was played.
        if (card != nullptr) EXPECT_EQ(card->free, k.free ? 1 : 0);
        EXPECT_EQ(note_keys(c), k.note ? std::vector<std::string>{"combate-descarte-vacio"} : std::vector<std::string>{});
    }
}

TEST(SalaCards, TargetedSkills) {
    for (const std::uint8_t upgraded : {0, 1}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        play(c, play_of("hilo-cerrado", 0, upgraded));
        EXPECT_EQ(c.enemies[0].status(Status::Aturdido), 1);
        EXPECT_EQ(c.enemies[0].status(Status::Debil), upgraded ? 2 : 0) << "the base card only stuns";
        play(c, play_of("ban-temporal", 0, upgraded));
        // Lasts 2 for both versions, unlike the weakness above, which depends on the upgrade.
        EXPECT_EQ(c.enemies[0].status(Status::Desaparecido), 2);
    }
}

TEST(SalaCards, MovidoSeccionExhaustsTheChosenCardThenDraws) {
    // The deck holds exactly the three cards the upgraded version draws. Their id differs from the
    // two put in the hand, so counting toque-baston later counts only drawn cards.
    Combat c = make_fight({.enemies = {"prueba"}, .deck = {"toque-baston", "toque-baston", "toque-baston"}});
    const std::uint32_t a = put(c, "paciencia", Pile::Hand);
    const std::uint32_t b = put(c, "control", Pile::Hand);
    ASSERT_EQ(play_through_rules(c, "movido-seccion", std::nullopt, 1), PlayError::Ok);
    const auto* choice = pending_as<pending::Cards>(c);
    ASSERT_NE(choice, nullptr);
    // The candidates follow the order of the hand and leave out the card being played, which could
    // otherwise exhaust itself.
    EXPECT_EQ(choice->candidates, (std::vector<std::uint32_t>{a, b}));
    EXPECT_EQ(choice->prompt, "combate-elige-agotar");
    EXPECT_EQ(choice->min, 1u);
    EXPECT_EQ(choice->max, 1u);
    // The draw waits for this answer. Choosing b, the second candidate, shows that the pick is
    // honoured and not simply the first card taken.
    c.resolve_card_choice({b});
    EXPECT_EQ(instances(c.exhaust_pile), (std::vector<std::uint32_t>{b}));
    EXPECT_EQ(count_in(c.hand, "toque-baston"), 3u) << "upgraded it draws 3";

    // The last card in the hand: nothing to choose, it draws at once.
    Combat last = make_fight({.enemies = {"prueba"}, .deck = {"toque-baston", "toque-baston", "toque-baston"}});
    ASSERT_EQ(play_through_rules(last, "movido-seccion", std::nullopt), PlayError::Ok);
    EXPECT_FALSE(last.pending.has_value());
    // The base version draws 2, leaving one of the three cards in the deck.
    EXPECT_EQ(last.hand.size(), 2u);
}

TEST(SalaCards, SugerenciaIgnoradaStoresBlockWhileKept) {
    Combat c = make_fight({.enemies = {"prueba"}});
    c.start();
    const std::uint32_t inst = put(c, "sugerencia-ignorada", Pile::Hand, 1);
    // Each turn end adds to the card's counter; 12 after three works out at 4 a turn for the
    // upgraded card. It is still in the hand to be played afterwards, so it was not discarded in
    // between.
    for (int turn = 0; turn < 3; ++turn) ASSERT_EQ(c.end_turn(), PlayError::Ok);
    ASSERT_EQ(c.find_card(inst)->counter, 12) << "kept in the hand for three turn ends";
    EXPECT_EQ(c.block, 0);
    // Set only after the storing is done, so any change in the block could come only from the play
    // itself.
    c.set_status(FighterRef::player(), Status::Destreza, 2);
    c.set_status(FighterRef::player(), Status::Fragil, 1);
    ASSERT_EQ(c.play_card(inst, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.block, 12) << "no dexterity, frailty or relic changes the stored block";
    EXPECT_EQ(c.find_card(inst)->counter, 0);
    // Played again at once: nothing stored, nothing gained.
    ASSERT_TRUE(c.return_to_hand(inst));
    // Drops the first play's BlockGained event, which would otherwise be counted below. The block
    // itself stays at 12 from that play.
    c.events.clear();
    ASSERT_EQ(c.play_card(inst, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.block, 12);
    EXPECT_EQ(count_of<ev::BlockGained>(c), 0u);
    // Other triggers store nothing.
    content::cards::card_def_or_panic("sugerencia-ignorada").on_trigger(c, inst, CardTrigger::Drawn);
    EXPECT_EQ(c.find_card(inst)->counter, 0);
}

TEST(SalaCards, EchaChisteAndEstadoPresumir) {
    Combat c = make_fight({.enemies = {"prueba", "prueba"}});
    // Above zero, so the card has something to lower: 5 goes to 4. The second part starts from 0
    // and expects no event at all rather than a change of nothing.
    c.saturation = 5;
    play(c, play_of("echa-chiste", std::nullopt, 1));
    EXPECT_EQ(c.enemies[0].status(Status::Debil), 2);
    EXPECT_EQ(c.enemies[1].status(Status::Debil), 2);
    EXPECT_EQ(c.saturation, 4);
    c.saturation = 0;
    c.events.clear();
    play(c, play_of("echa-chiste", std::nullopt));
    EXPECT_EQ(count_of<ev::SaturationChanged>(c), 0u) << "already at 0";

    struct Case {
        std::uint8_t upgraded;
        std::int32_t enemy_hp;  // 0: the enemy is dead
        std::int32_t energy_gained;
        std::size_t drawn;
    };
    // The player has 30 hp.
    for (const Case k : {Case{0, 30, 0, 0}, Case{0, 29, 1, 0}, Case{0, 0, 1, 0}, Case{1, 30, 0, 1}, Case{1, 29, 1, 1}}) {
        // The player's hp is the threshold and the comparison is strict: an enemy at 30 gives no
        // energy, one at 29 gives 1. A dead enemy at 0 hp counts as lower too.
        Combat f = make_fight({.enemies = {"prueba"}, .deck = {"paciencia"}, .hp = 30});
        f.enemies[0].hp = k.enemy_hp;
        f.enemies[0].alive = k.enemy_hp > 0 ? 1 : 0;
        f.energy = 2;
        play(f, play_of("estado-presumir", std::nullopt, k.upgraded));
        EXPECT_EQ(f.energy, 2 + k.energy_gained) << k.enemy_hp;
        // The gain is 0 or 1, so it doubles as the expected number of events: one when energy is
        // gained, none otherwise.
        EXPECT_EQ(count_of<ev::Energy>(f), static_cast<std::size_t>(k.energy_gained));
        EXPECT_EQ(f.hand.size(), k.drawn) << "the upgraded card draws in any case";
    }
}

TEST(SalaCards, InscribirteTorneoStrengthAndPrize) {
    Combat c = make_fight({.enemies = {"prueba"}});
    play(c, play_of("inscribirte-torneo", std::nullopt));
    play(c, play_of("inscribirte-torneo", std::nullopt, 1));
    // Both versions are played into the same fight, so this is the strength left by the two
    // together.
    EXPECT_EQ(c.player_status(Status::Fuerza), 5);
    EXPECT_EQ(c.counter("torneo-oro"), 60);
}

}  // namespace
}  // namespace naipora
