// The second card set played in a fight.
#include <gtest/gtest.h>

#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;

TEST(SegundaCards, AttacksDamageAndStatuses) {
    // Names for the holder of a status: e0 for those put on the enemy, me for those the player
    // keeps, such as ProximoAtaque.
    const FighterRef e0 = FighterRef::enemy(0), me = FighterRef::player();
    // A row gives the id, the upgraded flag and then the hp lost; for tres-dedos that is 6 on the
    // target and 3 on the others. Values left off the end take their defaults, so a plain attack
    // stops early. The last three fields name a status, its holder and its amount: queja-formal
    // goes from 5 to 7 burocracia when upgraded while its damage stays at 2.
    check_plays({
        {"doble-toque", 0, 8, 0},
        {"doble-toque", 1, 10, 0},
        {"tres-dedos", 0, 6, 3},
        {"tres-dedos", 1, 8, 4},
        {"queja-formal", 0, 2, 0, 0, 0, Status::Burocracia, e0, 5},
        {"queja-formal", 1, 2, 0, 0, 0, Status::Burocracia, e0, 7},
        {"toque-firme", 0, 8, 0},
        {"toque-firme", 1, 11, 0},
        {"chasquido-doble", 0, 2, 2, 0, 0, Status::ProximoAtaque, me, 3},
        {"chasquido-doble", 1, 3, 3, 0, 0, Status::ProximoAtaque, me, 3},
        {"bastonazo-espinilla", 0, 9, 0, 0, 0, Status::Vulnerable, e0, 2},
        {"bastonazo-espinilla", 1, 12, 0, 0, 0, Status::Vulnerable, e0, 3},
        {"cruzar-sin-ayuda", 0, 14, 0},
        {"cruzar-sin-ayuda", 1, 18, 0},
        {"que-te-describan", 0, 0, 0, 0, 0, Status::Debil, e0, 1},
        {"que-te-describan", 1, 0, 0, 0, 0, Status::Debil, e0, 2},
        {"contestar-audio", 0, 0, 0, 0, 2},
    });
}

TEST(SegundaCards, HitsStopAtADeadTarget) {
    // doble-toque: the first hit kills, the second is skipped.
    Combat c = make_fight({.enemies = {"prueba", "prueba"}});
    // One hit of the base card, half of its 8, is exactly enough to kill. A single damage event
    // for two enemies also means the second hit does not move on to the survivor.
    c.enemies[0].hp = 4;
    play(c, play_of("doble-toque", 0));
    EXPECT_EQ(count_of<ev::Damage>(c), 1u);
    // tres-dedos: the rest still reach the others; a surviving target is not hit twice.
    Combat t = make_fight({.enemies = {"prueba", "prueba", "prueba"}});
    // Equal to the base card's hit on its target, so enemy 1 dies from it. The second argument of
    // play_of is the target, not the upgrade, which is why the others lose 3 and not 4.
    t.enemies[1].hp = 6;
    play(t, play_of("tres-dedos", 1));
    EXPECT_EQ(t.enemies[1].alive, 0);
    EXPECT_EQ(hp_lost(t, 0), 3);
    EXPECT_EQ(hp_lost(t, 2), 3);
    // queja-formal: a dead target gets no burocracia.
    Combat q = make_fight({.enemies = {"prueba"}});
    // The card deals 2, so the target is already dead when the burocracia would be added.
    q.enemies[0].hp = 2;
    play(q, play_of("queja-formal", 0));
    EXPECT_EQ(q.enemies[0].status(Status::Burocracia), 0);
}

TEST(SegundaCards, DamageFromTheFightsCounts) {
    struct Case {
        const char* name;
        const char* id;
        std::uint8_t upgraded;
        std::uint32_t cards_this_turn;
        std::int32_t block, hand, fuerza, arrastrado;
        bool spoke;
        std::int32_t lost;
    };
    // The cases pin one formula for each card. Pulsacion deals 3 for each card played before it,
    // so a fourth card deals 3 * 3 = 9. Contestar upgraded deals 4 for each card in the hand, and
    // strength counts even with none. Captura deals the player's block, plus 5 when upgraded.
    // Eso-ya-lo-sabia doubles against an enemy that spoke, and cruzar doubles its base first: 14 *
    // 2 + 2 = 30.
    const Case cases[] = {
        {"pulsacion first card", "pulsacion-rapida", 0, 1, 0, 0, 0, 0, false, 0},
        {"pulsacion fourth card", "pulsacion-rapida", 0, 4, 0, 0, 0, 0, false, 9},
        {"pulsacion uncounted", "pulsacion-rapida", 1, 0, 0, 0, 0, 0, false, 0},
        {"contestar empty hand", "contestar-audio", 0, 1, 0, 0, 2, 0, false, 2},
        {"contestar three cards", "contestar-audio", 1, 1, 0, 3, 0, 0, false, 12},
        {"captura", "captura-pantalla", 0, 1, 7, 0, 0, 0, false, 7},
        {"captura upgraded", "captura-pantalla", 1, 1, 7, 0, 0, 0, false, 12},
        {"eso-ya-lo-sabia, spoke", "eso-ya-lo-sabia", 0, 1, 0, 0, 0, 0, true, 14},
        {"eso-ya-lo-sabia, silent", "eso-ya-lo-sabia", 1, 1, 0, 0, 0, 0, false, 9},
        {"cruzar dragged: the base doubles, not the strength", "cruzar-sin-ayuda", 0, 1, 0, 0, 2, 3, false, 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Combat c = make_fight({.enemies = {"prueba"}});
        // The count includes the card being played, so 1 means the first of the turn and deals
        // nothing. With 0 the result must still be 0: the count is unsigned, and a plain 0 - 1
        // would wrap round to a huge number.
        c.cards_this_turn = k.cards_this_turn;
        c.block = k.block;
        for (int i = 0; i < k.hand; ++i) put(c, "paciencia", Pile::Hand);
        c.set_status(FighterRef::player(), Status::Fuerza, k.fuerza);
        c.set_status(FighterRef::player(), Status::Arrastrado, k.arrastrado);
        // One entry for each enemy, at the same index as in the enemies list.
        c.enemy_spoke[0] = k.spoke ? 1 : 0;
        play(c, play_of(k.id, 0, k.upgraded));
        EXPECT_EQ(hp_lost(c, 0), k.lost);
        // Only the dragged case gets here. Being dragged is used up whole, 3 to 0 in one play, and
        // the note must be the only one.
        if (k.arrastrado > 0) {
            EXPECT_EQ(c.player_status(Status::Arrastrado), 0);
            EXPECT_EQ(note_keys(c), (std::vector<std::string>{"combate-cruzas-solo"}));
        }
    }
    // An index past the spoken list counts as silent.
    Combat c = make_fight({.enemies = {"prueba"}});
    // Index 0 now lies past the end, so the card must check the size before reading. The damage is
    // the base 7, not the doubled 14.
    c.enemy_spoke.clear();
    play(c, play_of("eso-ya-lo-sabia", 0));
    EXPECT_EQ(hp_lost(c, 0), 7);
}

TEST(SegundaCards, Burocracia) {
    struct Case {
        std::uint8_t upgraded;
        std::int32_t held, after;
    };
    // The card first doubles what the enemy holds and the upgraded version then adds 3: 4 becomes
    // 4 * 2 + 3 = 11. Adding before doubling would give 14. With nothing held, the base card
    // leaves 0.
    for (const Case k : {Case{0, 4, 8}, Case{0, 0, 0}, Case{1, 0, 3}, Case{1, 4, 11}}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        c.set_status(FighterRef::enemy(0), Status::Burocracia, k.held);
        play(c, play_of("hoja-reclamaciones", 0, k.upgraded));
        EXPECT_EQ(c.enemies[0].status(Status::Burocracia), k.after) << k.held;
    }
    // hilo-viral spreads to every living enemy and starts its power once.
    Combat c = make_fight({.enemies = {"prueba", "prueba"}});
    play(c, play_of("hilo-viral", std::nullopt));
    play(c, play_of("hilo-viral", std::nullopt, 1));
    // The sum of a base and an upgraded play, the same on both enemies although no target was
    // given.
    EXPECT_EQ(c.enemies[0].status(Status::Burocracia), 10);
    EXPECT_EQ(c.enemies[1].status(Status::Burocracia), 10);
    EXPECT_EQ(c.power("hilo-viral"), 3);
    // The second play raises the power already held, to 3 in total, and must not announce it as
    // new again.
    EXPECT_EQ(count_of<ev::PowerGained>(c), 1u);
}

TEST(SegundaCards, ToqueFirmeIsFreeAfterAPerfectBlock) {
    struct Case {
        CardTrigger trigger;
        std::uint32_t perfect_blocks;
        std::uint8_t enemy_phase;
        bool free;
    };
    // Three things must hold together: the card was drawn or is in the hand at the start of a
    // turn, at least one perfect block was counted, and it is not the enemies' phase. Each of the
    // last three cases breaks just one of them.
    const Case cases[] = {
        {CardTrigger::Drawn, 1, 0, true},           {CardTrigger::TurnStartInHand, 2, 0, true},
        {CardTrigger::TurnEndInHand, 1, 0, false},  {CardTrigger::Drawn, 0, 0, false},
        {CardTrigger::Drawn, 1, 1, false},
    };
    for (const Case& k : cases) {
        Combat c = make_fight({.enemies = {"prueba"}});
        const std::uint32_t inst = put(c, "toque-firme", Pile::Hand);
        c.perfect_blocks_turn = k.perfect_blocks;
        c.enemy_phase = k.enemy_phase;
        // Calls the trigger directly, so the counters set above are the only things that decide
        // the outcome. The card has to be in the hand already, since the trigger marks it by its
        // instance.
        content::cards::card_def_or_panic("toque-firme").on_trigger(c, inst, k.trigger);
        EXPECT_EQ(c.find_card(inst)->free, k.free ? 1 : 0) << static_cast<int>(k.trigger);
    }
}

TEST(SegundaCards, DictadoVozHitsEnemiesDrawnFromTheFightsGenerator) {
    Combat c = make_fight({.enemies = {"prueba", "prueba", "prueba"}, .seed = 5});
    // Taken before the play, while it still equals the state the card will draw from.
    auralith::Wyrand expected{c.rng};
    std::array<std::int32_t, 3> hits{};
    // Replays one draw for each of the three hits, 5 damage each when upgraded. Draws of 0, 2, 0
    // would give losses of 10, 0 and 5, so the same enemy can be hit more than once.
    for (int k = 0; k < 3; ++k) hits[expected.below_u64(3)] += 5;
    play(c, play_of("dictado-voz", std::nullopt, 1));
    EXPECT_EQ(c.rng, expected.state);
    for (std::size_t e = 0; e < 3; ++e) EXPECT_EQ(hp_lost(c, e), hits[e]) << e;

    // One enemy dying on the first hit: the other repetitions find nobody.
    Combat one = make_fight({.enemies = {"prueba"}});
    one.enemies[0].hp = 4;
    auralith::Wyrand once{one.rng};
    // A draw below 1 can only give 0, but it still moves the generator on. The card makes that
    // draw even with a single enemy left, so the replay has to make it too.
    once.below_u64(1);
    play(one, play_of("dictado-voz", std::nullopt));
    EXPECT_EQ(one.enemies[0].alive, 0);
    EXPECT_EQ(count_of<ev::Damage>(one), 1u);
    EXPECT_EQ(one.rng, once.state) << "no draw without a living enemy";
}

TEST(SegundaCards, BlockSkills) {
    struct Case {
        const char* id;
        std::uint8_t upgraded;
        std::int32_t block;
        Status status;
        std::int32_t value;
    };
    // Fuerza with 0 marks a card that gives no status; the loop then skips the status check and
    // compares only the block.
    const Case cases[] = {
        {"respirar-hondo", 0, 4, Status::Fuerza, 0},           {"respirar-hondo", 1, 6, Status::Fuerza, 0},
        {"contar-pasos", 0, 6, Status::VentanaDoble, 1},       {"contar-pasos", 1, 9, Status::VentanaDoble, 1},
        {"asistencia-aeropuerto", 0, 14, Status::Arrastrado, 1}, {"asistencia-aeropuerto", 1, 18, Status::Arrastrado, 1},
        {"silenciar-notificaciones", 1, 8, Status::Fuerza, 0}, {"no-molestar", 0, 9, Status::NoMolestar, 1},
        {"no-molestar", 1, 12, Status::NoMolestar, 1},         {"paciencia-santo", 1, 26, Status::Fuerza, 0},
        {"apagar-pantalla", 0, 0, Status::EnergiaSiguiente, 1}, {"apagar-pantalla", 1, 0, Status::EnergiaSiguiente, 2},
        {"eco-pasillo", 0, 0, Status::Eco, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.id) + (k.upgraded ? "+" : ""));
        Combat c = make_fight({.enemies = {"prueba"}});
        c.saturation = 9;
        play(c, play_of(k.id, std::nullopt, k.upgraded));
        EXPECT_EQ(c.block, k.block);
        if (k.status != Status::Fuerza) EXPECT_EQ(c.player_status(k.status), k.value);
    }
    // respirar-hondo lowers the saturation directly, even under verbosidad-minima.
    Combat c = make_fight({.enemies = {"prueba"}});
    c.powers["verbosidad-minima"] = 1;
    // Enough for the full drop to show: the upgraded card takes off 5, and 9 goes to 4. A lower
    // start could end at 0 and hide the amount.
    c.saturation = 9;
    play(c, play_of("respirar-hondo", std::nullopt, 1));
    EXPECT_EQ(c.saturation, 4);
}

TEST(SegundaCards, DrawsAndEnergy) {
    // mapa-mental: the attacks it draws are free, the rest keep their cost.
    Combat m = make_fight({.enemies = {"prueba"}});
    // One skill and one attack, both drawn by the upgraded card, so the free mark can be seen to
    // depend on the kind of card and not on having been drawn.
    const std::uint32_t paciencia = put(m, "paciencia", Pile::Draw);
    const std::uint32_t toque = put(m, "toque-baston", Pile::Draw);
    play(m, play_of("mapa-mental", std::nullopt, 1));
    EXPECT_EQ(m.find_card(toque)->free, 1);
    EXPECT_EQ(m.find_card(paciencia)->free, 0);
    Combat empty = make_fight({.enemies = {"prueba"}});
    play(empty, play_of("mapa-mental", std::nullopt));
    // With no cards left to draw, the play leaves no trace at all, not even an event.
    EXPECT_TRUE(empty.events.empty());

    // lectura-diagonal: draws, and costs 1 saturation unless verbosidad-minima is held.
    for (const bool verbosidad : {false, true}) {
        Combat l = make_fight({.enemies = {"prueba"}, .deck = {"paciencia", "paciencia", "paciencia"}});
        if (verbosidad) l.powers["verbosidad-minima"] = 1;
        play(l, play_of("lectura-diagonal", std::nullopt, 1));
        // The deck holds one card more than is drawn, so 2 is the card's own limit and not the end
        // of the deck.
        EXPECT_EQ(l.hand.size(), 2u);
        EXPECT_EQ(l.saturation, verbosidad ? 0 : 1);
    }

    // cola-preferente: energy now, written directly.
    Combat e = make_fight({.enemies = {"prueba"}});
    // Not 0, so that adding and setting differ: the upgraded card adds 3 to reach 4.
    e.energy = 1;
    play(e, play_of("cola-preferente", std::nullopt, 1));
    EXPECT_EQ(e.energy, 4);
    // Exactly one event, carrying the new total of 4. The 0 says that no saturation penalty was
    // taken.
    EXPECT_EQ(events_of<ev::Energy>(e), (std::vector<ev::Energy>{{4, 0}}));
}

TEST(SegundaCards, SilenciarNotificacionesExhaustsOneNoiseCard) {
    Combat c = make_fight({.enemies = {"prueba"}});
    put(c, "paciencia", Pile::Hand);
    // The first noise card in the hand is the one to go. The paciencia before it is passed over,
    // and the later noise cards, in the hand and in the discard pile, must stay.
    const std::uint32_t first = put(c, "ruido-audio", Pile::Hand);
    put(c, "ruido", Pile::Hand);
    put(c, "ruido", Pile::Discard);
    play(c, play_of("silenciar-notificaciones", std::nullopt));
    EXPECT_EQ(instances(c.exhaust_pile), (std::vector<std::uint32_t>{first}));
    EXPECT_EQ(c.block, 5);
    // None in the hand: the first of the discard pile.
    Combat d = make_fight({.enemies = {"prueba"}});
    put(d, "paciencia", Pile::Discard);
    // The same rule in the discard pile: the paciencia put in before it is no noise card, so this
    // is the first match.
    const std::uint32_t discarded = put(d, "ruido-boton", Pile::Discard);
    put(d, "ruido", Pile::Discard);
    play(d, play_of("silenciar-notificaciones", std::nullopt));
    EXPECT_EQ(instances(d.exhaust_pile), (std::vector<std::uint32_t>{discarded}));
}

TEST(SegundaCards, SegundaOpinionDiscardsTwoThenDraws) {
    struct Case {
        int hand;
        std::uint64_t picks;
    };
    // The number to discard is 2 or the size of the hand, whichever is smaller. Asking for 2 from
    // a hand of one could never be answered.
    for (const Case k : {Case{3, 2}, Case{1, 1}}) {
        Combat c = make_fight({.enemies = {"prueba"}, .deck = {"toque-baston", "toque-baston", "toque-baston"}});
        for (int i = 0; i < k.hand; ++i) put(c, "paciencia", Pile::Hand);
        // Copied before the play, because playing and choosing both change the hand.
        const std::vector<std::uint32_t> hand = instances(c.hand);
        ASSERT_EQ(play_through_rules(c, "segunda-opinion", std::nullopt), PlayError::Ok);
        const auto* choice = pending_as<pending::Cards>(c);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->candidates, hand);
        EXPECT_EQ(choice->prompt, "combate-elige-descartar");
        EXPECT_EQ(choice->min, k.picks);
        EXPECT_EQ(choice->max, k.picks);
        // Picks from the back of the hand, so the choice differs from the first candidates and
        // arrives in reverse order. The cast is there because iterator offsets are signed while
        // picks is not.
        std::vector<std::uint32_t> picks(hand.rbegin(), hand.rbegin() + static_cast<std::ptrdiff_t>(k.picks));
        c.resolve_card_choice(picks);
        EXPECT_EQ(count_in(c.discard_pile, "paciencia"), k.picks);
        // The three cards come after the discards, and the count by id ignores any paciencia that
        // was kept.
        EXPECT_EQ(count_in(c.hand, "toque-baston"), 3u);
    }
    // With an empty hand it draws at once.
    Combat c = make_fight({.enemies = {"prueba"}, .deck = {"toque-baston", "toque-baston", "toque-baston", "control"}});
    // The upgraded version draws 4, the whole deck, and needs no answer first because there is
    // nothing to discard.
    play(c, play_of("segunda-opinion", std::nullopt, 1));
    EXPECT_FALSE(c.pending.has_value());
    EXPECT_EQ(c.hand.size(), 4u);
}

TEST(SegundaCards, EtiquetaBrailleCheapensTheChosenCardForTheFight) {
    Combat c = make_fight({.enemies = {"prueba"}});
    const std::uint32_t free_card = put(c, "control", Pile::Hand);
    const std::uint32_t paid = put(c, "paciencia", Pile::Hand);
    ASSERT_EQ(play_through_rules(c, "etiqueta-braille", std::nullopt), PlayError::Ok);
    const auto* choice = pending_as<pending::Cards>(c);
    ASSERT_NE(choice, nullptr);
    // A card that already costs 0 is still offered; cost does not filter the candidates.
    EXPECT_EQ(choice->candidates, (std::vector<std::uint32_t>{free_card, paid}));
    EXPECT_EQ(choice->prompt, "combate-elige-abaratar");
    EXPECT_EQ(choice->min, 1u);
    EXPECT_EQ(choice->max, 1u);
    c.resolve_card_choice({paid});
    // The discount goes into cost_delta, which lasts for the fight, and not into turn_cost_delta.
    // That brings paciencia from 1 to 0.
    EXPECT_EQ(c.find_card(paid)->cost_delta, -1);
    EXPECT_EQ(c.card_cost(*c.find_card(paid)), 0);

    // A card at 0 goes to -1 and still costs 0; a later rise is offset.
    c.set_pending(pending::Cards{std::nullopt, "etiqueta-braille", 1, 0, {free_card}, "combate-elige-abaratar", 1, 1});
    // The choice was built by hand, so its answer can be tested on the other card without playing
    // etiqueta-braille a second time.
    c.resolve_card_choice({free_card});
    CombatCard& zero = *c.find_card_mut(free_card);
    // The stored change is not limited; only card_cost stops at 0.
    EXPECT_EQ(zero.cost_delta, -1);
    EXPECT_EQ(c.card_cost(zero), 0);
    zero.turn_cost_delta = 1;
    // 0 - 1 + 1 is 0. If the discount had been cut off at 0 when it was given, this rise would
    // make the card cost 1.
    EXPECT_EQ(c.card_cost(zero), 0);

    Combat empty = make_fight({.enemies = {"prueba"}});
    play(empty, play_of("etiqueta-braille", std::nullopt));
    EXPECT_FALSE(empty.pending.has_value());
}

TEST(SegundaCards, QueTeDescribanSetsForesightToThree) {
    // One start below 3 and one above it: the card sets the value, so 5 comes down to 3, where
    // adding or taking the larger would not.
    for (const std::uint8_t before : {0, 5}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        c.enemies[0].foresight = before;
        play(c, play_of("que-te-describan", 0));
        EXPECT_EQ(c.enemies[0].foresight, 3);
        // Exactly one event, for enemy 0, whether the foresight went up or down.
        EXPECT_EQ(events_of<ev::IntentChanged>(c), (std::vector<ev::IntentChanged>{{0}}));
    }
}

TEST(SegundaCards, EcoPasilloMakesTheNextCardResolveTwice) {
    Combat c = make_fight({.enemies = {"prueba"}});
    // Both cards go through the rules, because the echo left by the first has to be picked up by
    // the play of the next.
    ASSERT_EQ(play_through_rules(c, "eco-pasillo", std::nullopt), PlayError::Ok);
    EXPECT_EQ(count_in(c.exhaust_pile, "eco-pasillo"), 1u);
    ASSERT_EQ(play_through_rules(c, "toque-baston", 0), PlayError::Ok);
    // Toque-baston's 6 twice, from a single play.
    EXPECT_EQ(hp_lost(c, 0), 12);
}

}  // namespace
}  // namespace naipora
