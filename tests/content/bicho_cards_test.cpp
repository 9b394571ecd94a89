// The bicho and leyenda cards played in a fight.
#include <gtest/gtest.h>

#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "content/potions/potions.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;

TEST(BichoCards, DamageBlockAndStatuses) {
    const FighterRef e0 = FighterRef::enemy(0), e1 = FighterRef::enemy(1), me = FighterRef::player();
    // Each row gives the card id, the upgraded flag and the damage expected on enemy 0, then
    // further numbers for block (fifth) and saturation (sixth), and last a status, who holds it
    // and how much. Fields left off a row keep their defaults. bicho-experto and bicho-ponente
    // look at one enemy in the base row and at the other in the upgraded row, so between them both
    // enemies are covered.
    check_plays({
        {"bicho-spam", 0, 6, 0},
        {"bicho-administrador", 0, 0, 0, 10, 0, Status::Silenciado, e0, 2},
        {"bicho-administrador", 1, 0, 0, 14, 0, Status::Silenciado, e0, 2},
        {"bicho-captcha", 0, 0, 0, 0, 0, Status::Esquiva, me, 2},
        {"bicho-captcha", 1, 0, 0, 0, 0, Status::Esquiva, me, 3},
        {"bicho-no-va", 0, 7, 0, 0, 0, Status::Debil, e0, 1},
        {"bicho-no-va", 1, 10, 0, 0, 0, Status::Debil, e0, 1},
        {"bicho-agarrabrazos", 0, 0, 0, 5, 0, Status::Arrastrado, e0, 1},
        {"bicho-agarrabrazos", 1, 0, 0, 8, 0, Status::Arrastrado, e0, 1},
        {"bicho-admirador", 0, 0, 0, 0, 0, Status::Vulnerable, e1, 2},
        {"bicho-admirador", 1, 0, 0, 0, 0, Status::Vulnerable, e1, 3},
        {"bicho-patinete", 1, 0, 0, 0, 0, Status::Espinas, me, 5},
        {"bicho-tocaperros", 0, 0, 0, 0, 0, Status::Debil, e0, 2},
        {"bicho-tocaperros", 1, 0, 0, 0, 0, Status::Debil, e0, 3},
        {"bicho-terraza", 0, 0, 0, 12, 0, Status::Espinas, me, 2},
        {"bicho-terraza", 1, 0, 0, 15, 0, Status::Espinas, me, 2},
        {"bicho-captador", 0, 0, 0, 0, 0, Status::EnergiaSiguiente, me, 2},
        {"bicho-conductor", 0, 0, 0, 0, 0, Status::PasaDeLargo, me, 1},
        {"bicho-experto", 0, 0, 0, 0, 2, Status::FuerzaTemporal, e1, -2},
        {"bicho-experto", 1, 0, 0, 0, 2, Status::FuerzaTemporal, e0, -3},
        {"bicho-velocista", 0, 8, 0},
        {"bicho-velocista", 1, 10, 0},
        {"bicho-ponente", 0, 0, 0, 0, 1, Status::Burocracia, e1, 3},
        {"bicho-ponente", 1, 0, 0, 0, 1, Status::Burocracia, e0, 5},
        {"bicho-aplaudidor", 0, 0, 0, 0, 0, Status::FuerzaTemporal, me, 2},
        {"bicho-aplaudidor", 1, 0, 0, 0, 0, Status::FuerzaTemporal, me, 3},
        {"bicho-overlay", 1, 0, 0, 0, 0, Status::OverlayTurnos, me, 3},
    });
}

TEST(BichoCards, SideEffects) {
    Combat c = make_fight({.enemies = {"prueba"}, .deck = {"paciencia", "paciencia", "paciencia", "paciencia"}});
    // bicho-spam: the hand's noise goes, each adding "extra".
    put(c, "ruido", Pile::Hand);
    put(c, "ruido-cadena", Pile::Hand);
    // This noise card is not in the hand, so it must neither add damage nor be removed.
    put(c, "ruido", Pile::Discard);
    play(c, play_of("bicho-spam", 0, 1));
    // The upgraded card hits for 6 plus 6 for each of the two noise cards in hand: 18. Counting
    // the discard pile as well would give 24.
    EXPECT_EQ(hp_lost(c, 0), 6 + 2 * 6);
    EXPECT_TRUE(c.hand.empty());
    // Still just the card put there at the start: the noise removed from the hand does not land in
    // the discard pile.
    EXPECT_EQ(c.discard_pile.size(), 1u);
    // Draws.
    play(c, play_of("bicho-tocaperros", 0));
    play(c, play_of("bicho-velocista", 0));
    play(c, play_of("bicho-aplaudidor", std::nullopt));
    // The hand was emptied by bicho-spam, so these three cards come from the three plays above,
    // out of a deck of four.
    EXPECT_EQ(c.hand.size(), 3u);
    // bicho-admirador adds one plain noise card to the hand.
    play(c, play_of("bicho-admirador", std::nullopt, 1));
    EXPECT_EQ(count_in(c.hand, "ruido"), 1u);
    // bicho-overlay replaces its block value.
    c.set_status(FighterRef::player(), Status::Overlay, 9);
    play(c, play_of("bicho-overlay", std::nullopt));
    // The status is set, not added to: 9 becomes 5 and not 14.
    EXPECT_EQ(c.player_status(Status::Overlay), 5);
    // bicho-experto costs saturation.
    play(c, play_of("bicho-experto", std::nullopt));
    // Saturation carries over between plays in this fight: 2 from bicho-experto, then 1 more from
    // bicho-ponente makes 3.
    EXPECT_EQ(c.saturation, 2);
    play(c, play_of("bicho-ponente", std::nullopt));
    EXPECT_EQ(c.saturation, 3);
    // bicho-rar: energy now, then draws.
    c.energy = 0;
    play(c, play_of("bicho-rar", std::nullopt, 1));
    EXPECT_EQ(c.energy, 1);
    // Six is each card left in the fight: four paciencia, the noise from bicho-admirador and the
    // noise that sat in the discard pile. The draw therefore has to go on through the discard pile
    // once the draw pile runs out.
    EXPECT_EQ(c.hand.size(), 6u);
}

TEST(BichoCards, ConfirmoGrowsWithTheCardsPlayedBeforeIt) {
    struct Case {
        std::uint8_t upgraded;
        // Counts the card being played as well, so 1 means that nothing was played before it.
        std::uint32_t cards_this_turn;
        std::int32_t lost;
    };
    // With a count of 3, two cards came before, and the base damage of 4 grows by 2 for each: 8.
    // The count is unsigned, so the case with 0 makes sure that leaving out the card itself does
    // not wrap round to a huge number; it gives 4, the same as a count of 1.
    for (const Case k : {Case{0, 0, 4}, Case{0, 1, 4}, Case{0, 3, 8}, Case{1, 3, 10}}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        c.cards_this_turn = k.cards_this_turn;
        play(c, play_of("bicho-confirmo", 0, k.upgraded));
        EXPECT_EQ(hp_lost(c, 0), k.lost) << k.cards_this_turn;
    }
}

// The heal is the card's drawback, so the upgrade makes it smaller: 6 for the base card, 3
// upgraded.
TEST(BichoCards, PreguntonStunsThenHealsItsTarget) {
    struct Case {
        std::uint8_t upgraded;
        std::int32_t hp, healed;
    };
    // The target's maximum is 999. From 990 the full 6 or 3 fits, from 995 only 4 of the 6 do, and
    // at 999 nothing does.
    for (const Case k : {Case{0, 990, 6}, Case{1, 990, 3}, Case{0, 999, 0}, Case{0, 995, 4}}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        c.enemies[0].hp = k.hp;
        play(c, play_of("bicho-pregunton", 0, k.upgraded));
        EXPECT_EQ(c.enemies[0].status(Status::Aturdido), 1);
        const auto healed = events_of<ev::Healed>(c);
        // The event is sent even when nothing was healed, and its amount is what was really
        // gained, not what the card offers. The assert stops the test before healed[0] is read
        // from an empty list.
        ASSERT_EQ(healed.size(), 1u) << "also for 0";
        EXPECT_EQ(healed[0].amount, k.healed);
        EXPECT_EQ(c.enemies[0].hp, k.hp + k.healed);
    }
}

TEST(BichoCards, BlockFromTheHand) {
    for (const std::uint8_t upgraded : {0, 1}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        for (int i = 0; i < 4; ++i) put(c, "paciencia", Pile::Hand);
        play(c, play_of("bicho-firma", std::nullopt, upgraded));
        // bicho-firma gives 2 block for each card in hand, or 3 upgraded: four cards make 8 or 12.
        // It leaves the hand alone, which is why it is played first.
        EXPECT_EQ(c.block, upgraded ? 12 : 8);
        EXPECT_EQ(c.hand.size(), 4u);
        play(c, play_of("bicho-comite", std::nullopt, upgraded));
        // bicho-comite adds 3 for each card, or 4 upgraded, on top of the block already there: 8 +
        // 12 = 20, or 12 + 16 = 28. It then discards the cards it counted.
        EXPECT_EQ(c.block, upgraded ? 28 : 20);
        EXPECT_TRUE(c.hand.empty());
        EXPECT_EQ(c.discard_pile.size(), 4u);
        // Drops the events of the first two plays, so that the count below covers only the plays
        // with an empty hand.
        c.events.clear();
        play(c, play_of("bicho-firma", std::nullopt));
        play(c, play_of("bicho-comite", std::nullopt));
        EXPECT_EQ(count_of<ev::BlockGained>(c), 0u) << "an empty hand gives nothing";
    }
}

TEST(BichoCards, GoldAndHealing) {
    Combat c = make_fight({.enemies = {"prueba"}, .hp = 60, .gold = 5});
    play(c, play_of("bicho-startup", std::nullopt, 1));
    EXPECT_EQ(c.player_status(Status::Fuerza), 3);
    // The event holds the change and the gold left. The player owns 5 and loses those 5, so the
    // purse ends at 0 and never below it.
    EXPECT_EQ(events_of<ev::Gold>(c), (std::vector<ev::Gold>{{-5, 0}}));
    c.events.clear();
    play(c, play_of("bicho-startup", std::nullopt));
    // The base card adds 2 to the 3 from before, even though there is no gold left to take.
    EXPECT_EQ(c.player_status(Status::Fuerza), 5);
    EXPECT_EQ(count_of<ev::Gold>(c), 0u) << "no gold: strength only";
    play(c, play_of("bicho-vendedor", std::nullopt, 1));
    EXPECT_EQ(c.gold, 25);

    play(c, play_of("bicho-curandero", std::nullopt, 1));
    // The upgraded card heals 9, from 60 to 69. The maximum is 70, so the base card played next
    // has room for just 1.
    EXPECT_EQ(c.hp, 69);
    play(c, play_of("bicho-curandero", std::nullopt));
    EXPECT_EQ(c.hp, 70);
    const auto healed = events_of<ev::Healed>(c);
    ASSERT_EQ(healed.size(), 2u);
    // As with enemies, the event reports the hp gained after the cap.
    EXPECT_EQ(healed[1].amount, 1);
}

TEST(BichoCards, AudionoteroGrowsWhileKept) {
    Combat c = make_fight({.enemies = {"prueba"}});
    c.start();
    // The card is added after the fight has started, and its instance number is kept because that
    // is how it is found again whichever pile it is in.
    const std::uint32_t inst = put(c, "bicho-audionotero", Pile::Hand);
    for (int turn = 0; turn < 3; ++turn) ASSERT_EQ(c.end_turn(), PlayError::Ok);
    EXPECT_EQ(c.find_card(inst)->counter, 3);
    // The total shown is the base 5 plus 5 for each turn kept: 5 + 3 * 5 = 20.
    EXPECT_EQ(content::cards::card_counter_param(*c.find_card(inst), "total"), 20);
    // Under eco the second resolution finds the counter spent.
    c.set_status(FighterRef::player(), Status::Eco, 1);
    // Sets the energy by hand, so that play_card, which checks the rules, does not refuse the card
    // over its cost.
    c.energy = 5;
    ASSERT_EQ(c.play_card(inst, 0), PlayError::Ok);
    // The first resolution deals the full 20 and resets the counter, so the second one deals only
    // the base 5: 25 in total. Resetting the counter after both resolutions would give 40.
    EXPECT_EQ(hp_lost(c, 0), (5 + 3 * 5) + 5);
    EXPECT_EQ(c.find_card(inst)->counter, 0);
}

TEST(BichoCards, LeyendaActualizacionProgressesAtTurnStarts) {
    Combat c = make_fight({.enemies = {"prueba", "prueba"}});
    c.start();
    const std::uint32_t inst = put(c, "leyenda-actualizacion", Pile::Hand);
    c.energy = 3;
    ASSERT_EQ(c.play_card(inst, std::nullopt), PlayError::Ok);
    EXPECT_EQ(hp_lost(c, 0), 0) << "played at once: no progress, no hit";

    // Brings the same instance back to the hand, so its progress can be followed from zero under
    // the same number.
    ASSERT_TRUE(c.return_to_hand(inst));
    // One turn more than the four that are needed, to show that the counter stops at its cap.
    for (int turn = 0; turn < 5; ++turn) ASSERT_EQ(c.end_turn(), PlayError::Ok);
    EXPECT_EQ(c.find_card(inst)->counter, 4) << "at most four quarters";
    // The counter holds quarters and the parameter a percentage: 4 * 25 = 100.
    EXPECT_EQ(content::cards::card_counter_param(*c.find_card(inst), "progreso"), 100);
    // Calls the card's hook directly with the turn-end trigger; a finished card stays at four.
    content::cards::card_def_or_panic("leyenda-actualizacion").on_trigger(c, inst, CardTrigger::TurnEndInHand);
    EXPECT_EQ(c.find_card(inst)->counter, 4);
    c.energy = 3;
    ASSERT_EQ(c.play_card(inst, std::nullopt), PlayError::Ok);
    // At full progress the card hits both enemies for 40, although it is played without a target.
    EXPECT_EQ(hp_lost(c, 0), 40);
    EXPECT_EQ(hp_lost(c, 1), 40);
}

TEST(BichoCards, BotonPicksItsOutcomeFromTheFightsGenerator) {
    // Seeds whose first index draw in [0, 3) gives each outcome.
    std::array<std::uint64_t, 3> seeds{};
    std::array<bool, 3> found{};
    // Tries seeds from 1 upwards and keeps the first one found for each outcome. Searching for
    // them here avoids fixed seeds, which would break if the generator changed.
    for (std::uint64_t seed = 1; !(found[0] && found[1] && found[2]); ++seed) {
        auralith::Wyrand g{seed};
        const auto outcome = g.below_u64(3);
        if (!found[outcome]) seeds[outcome] = seed, found[outcome] = true;
    }
    const char* notes[] = {"combate-boton-ataca", "combate-boton-bloquea", "combate-boton-roba"};
    for (std::size_t outcome = 0; outcome < 3; ++outcome) {
        Combat c = make_fight({.enemies = {"prueba"}, .deck = {"paciencia", "paciencia", "paciencia"}});
        // Set after the fight is built, so that the card's choice is the first number drawn from
        // this seed, as it was in the search above.
        c.rng = seeds[outcome];
        play(c, play_of("bicho-boton", 0, 1));
        EXPECT_EQ(note_keys(c), (std::vector<std::string>{notes[outcome]}));
        EXPECT_TRUE(std::holds_alternative<ev::Note>(c.events[0])) << "the note comes before the effect";
        // Each outcome must leave the other two effects untouched: 11 damage, 11 block or three
        // cards, never a mix.
        EXPECT_EQ(hp_lost(c, 0), outcome == 0 ? 11 : 0);
        EXPECT_EQ(c.block, outcome == 1 ? 11 : 0);
        EXPECT_EQ(c.hand.size(), outcome == 2 ? 3u : 0u);
    }
}

// The card returns only if it killed something, the fight goes on and the hand has room. Each case
// but the first breaks one of these conditions.
TEST(BichoCards, NotificacionesComesBackAfterAKill) {
    struct Case {
        const char* name;
        std::int32_t hp0, hp1;
        int hand;
        bool back;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a kill among two", 1, 999, 0, true, Outcome::Running},
        {"the last enemy dies", 2, 0, 0, false, Outcome::Victory},
        {"no kill", 999, 999, 0, false, Outcome::Running},
        {"a kill, full hand", 1, 999, 10, false, Outcome::Running},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Combat c = make_fight({.enemies = {"prueba", "prueba"}});
        c.enemies[0].hp = k.hp0;
        c.enemies[1].hp = k.hp1;
        // The alive flag is separate from hp, so an enemy that starts at 0 hp has to be marked
        // dead by hand. Otherwise the fight would not end with the other enemy's death.
        c.enemies[1].alive = k.hp1 > 0 ? 1 : 0;
        for (int i = 0; i < k.hand; ++i) put(c, "paciencia", Pile::Hand);
        ASSERT_EQ(play_through_rules(c, "bicho-notificaciones", std::nullopt), PlayError::Ok);
        EXPECT_EQ(c.outcome, k.outcome);
        EXPECT_EQ(count_in(c.hand, "bicho-notificaciones"), k.back ? 1u : 0u);
        // When it does not return, the card goes to the discard pile like a normal one, so it is
        // always in exactly one of the two piles.
        EXPECT_EQ(count_in(c.discard_pile, "bicho-notificaciones"), k.back ? 0u : 1u);
        const auto notes = note_keys(c);
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "combate-carta-vuelve"), k.back ? 1 : 0);
    }
    // Under eco both resolutions kill (seven enemies of 1 hp, three hits each),
    // but the second finds the card already back: one return, told once.
    Combat eco = make_fight({.enemies = std::vector<std::string>(7, "prueba")});
    for (Enemy& e : eco.enemies) e.hp = 1;
    eco.set_status(FighterRef::player(), Status::Eco, 1);
    ASSERT_EQ(play_through_rules(eco, "bicho-notificaciones", std::nullopt), PlayError::Ok);
    // Two resolutions of three hits kill six of the seven. The survivor matters: with six enemies
    // the fight would be won, and a won fight does not return the card.
    EXPECT_EQ(eco.living_enemies().size(), 1u);
    EXPECT_EQ(count_in(eco.hand, "bicho-notificaciones"), 1u);
    const auto notes = note_keys(eco);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "combate-carta-vuelve"), 1);
}

TEST(BichoCards, ShufflesDrawFromTheFightsGenerator) {
    // bicho-bot-atencion: the hand goes under the draw pile, all is shuffled, k + 1 are drawn.
    Combat c = make_fight({.enemies = {"prueba"}, .seed = 9});
    for (const char* id : {"toque-baston", "paciencia", "control"}) put(c, id, Pile::Draw);
    for (const char* id : {"decir-todo", "barrido-baston"}) put(c, id, Pile::Hand);
    // Repeats the card's own steps on a copy: draw pile first, then the hand, in that order. The
    // same shuffle of another starting order would give other cards.
    std::vector<CombatCard> expected = c.draw_pile;
    expected.insert(expected.end(), c.hand.begin(), c.hand.end());
    // Copies the generator's state before the play, because playing the card moves c.rng on.
    auralith::Wyrand g{c.rng};
    g.shuffle(expected);
    play(c, play_of("bicho-bot-atencion", std::nullopt));
    EXPECT_EQ(count_of<ev::Reshuffled>(c), 0u) << "the hand, not the discard pile, goes back";
    // Equal states show that the card took just as many numbers from the generator as one shuffle
    // of five cards does.
    EXPECT_EQ(c.rng, g.state);
    // The top of the draw pile is the back of the vector, so the cards drawn are read from the
    // end. Two cards in hand give 2 + 1 = 3 draws, which leaves two of the five.
    const std::vector<CombatCard> drawn(expected.rbegin(), expected.rbegin() + 3);
    EXPECT_EQ(ids(c.hand), ids(drawn));
    EXPECT_EQ(c.draw_pile.size(), 2u);
    // With an empty hand: one card.
    Combat e = make_fight({.enemies = {"prueba"}, .deck = {"paciencia", "paciencia"}});
    play(e, play_of("bicho-bot-atencion", std::nullopt));
    EXPECT_EQ(e.hand.size(), 1u);

    // bicho-gps: the discard pile joins the draw pile and all is shuffled.
    Combat gps = make_fight({.enemies = {"prueba"}, .seed = 4});
    put(gps, "toque-baston", Pile::Draw);
    for (const char* id : {"paciencia", "control", "decir-todo"}) put(gps, id, Pile::Discard);
    std::vector<CombatCard> pile = gps.draw_pile;
    pile.insert(pile.end(), gps.discard_pile.begin(), gps.discard_pile.end());
    auralith::Wyrand h{gps.rng};
    h.shuffle(pile);
    play(gps, play_of("bicho-gps", std::nullopt));
    EXPECT_EQ(count_of<ev::Reshuffled>(gps), 1u);
    EXPECT_EQ(gps.rng, h.state);
    // The base card draws two, again from the back of the shuffled pile.
    EXPECT_EQ(ids(gps.hand), ids(std::vector<CombatCard>(pile.rbegin(), pile.rbegin() + 2)));
    EXPECT_TRUE(gps.discard_pile.empty());
    // An empty discard pile: no reshuffle, the draw still happens.
    Combat quiet = make_fight({.enemies = {"prueba"}, .deck = {"paciencia", "paciencia", "paciencia"}});
    play(quiet, play_of("bicho-gps", std::nullopt, 1));
    EXPECT_EQ(count_of<ev::Reshuffled>(quiet), 0u);
    // The upgraded card draws three, here the whole deck.
    EXPECT_EQ(quiet.hand.size(), 3u);
}

TEST(BichoCards, NetworkingAddsAFreeCommonAttack) {
    const std::vector<std::string_view> golden = {
        "barrido-baston", "eco-chasquido", "atajo-teclado", "comentario-sarcastico", "audio-un-segundo", "pasale-enlace",
        "doble-toque",    "tres-dedos",    "eso-ya-lo-sabia", "queja-formal",        "toque-firme",      "chasquido-doble",
        "dictado-voz",    "doble-post",    "mayusculas",    "responder-xd",          "usa-buscador",
    };
    // The order of this list is part of the contract: the card picks by index, so reordering or
    // adding an entry changes which card a given seed produces.
    EXPECT_EQ(content::potions::attack_card_filter(CardType::Ataque, CardRarity::Common, Region::Ambas), golden);
    for (const std::uint8_t upgraded : {0, 1}) {
        Combat c = make_fight({.enemies = {"prueba"}, .seed = 31u + upgraded});
        auralith::Wyrand g{c.rng};
        const std::string_view expected = golden[g.below_u64(golden.size())];
        play(c, play_of("bicho-networking", std::nullopt, upgraded));
        ASSERT_EQ(c.hand.size(), 1u);
        EXPECT_EQ(c.hand[0].id, expected);
        // An upgraded bicho-networking hands out an upgraded attack, and either version makes it
        // free.
        EXPECT_EQ(c.hand[0].upgraded, upgraded);
        EXPECT_EQ(c.hand[0].free, 1);
    }
    // Under eco with nine cards left, the second card finds the hand full: it
    // waits in the discard pile at its price.
    Combat full = make_fight({.enemies = {"prueba"}});
    for (int i = 0; i < 9; ++i) put(full, "paciencia", Pile::Hand);
    full.set_status(FighterRef::player(), Status::Eco, 1);
    ASSERT_EQ(play_through_rules(full, "bicho-networking", std::nullopt), PlayError::Ok);
    ASSERT_EQ(full.hand.size(), 10u);
    EXPECT_EQ(full.hand.back().free, 1);
    // One is the attack that did not fit and the other is bicho-networking itself, which is
    // discarded after it has resolved and so comes second.
    ASSERT_EQ(full.discard_pile.size(), 2u);
    EXPECT_NE(full.discard_pile[0].id, "bicho-networking");
    EXPECT_EQ(full.discard_pile[0].free, 0);
}

TEST(BichoCards, DescriptorRaisesForesightAndDraws) {
    Combat c = make_fight({.enemies = {"prueba", "prueba"}, .deck = {"paciencia", "paciencia"}});
    c.enemies[1].foresight = 4;
    play(c, play_of("bicho-descriptor", std::nullopt, 1));
    // Foresight is raised to at least 2, not increased by 2: enemy 0 goes from 0 to 2, while enemy
    // 1 keeps its 4. Both still send an IntentChanged event.
    EXPECT_EQ(c.enemies[0].foresight, 2);
    EXPECT_EQ(c.enemies[1].foresight, 4) << "never lowered";
    EXPECT_EQ(count_of<ev::IntentChanged>(c), 2u);
    EXPECT_EQ(c.hand.size(), 2u);
}

TEST(BichoCards, UpgradesThatChangeMoreThanANumber) {
    // bicho-semaforo: both double the damage; only the base card defers a fragil.
    for (const std::uint8_t upgraded : {0, 1}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        c.set_status(FighterRef::player(), Status::DobleDano, 1);
        play(c, play_of("bicho-semaforo", std::nullopt, upgraded));
        EXPECT_EQ(c.player_status(Status::DobleDano), 3);
        // The single event, with a change of 2 and a new value of 3, also shows that no fragil has
        // been applied yet.
        EXPECT_EQ(events_of<ev::StatusChanged>(c),
                  (std::vector<ev::StatusChanged>{{Status::DobleDano, 2, 3, FighterRef::player()}}));
        EXPECT_EQ(c.counter("fragil-diferido"), upgraded ? 0 : 1);
    }
    // bicho-aeropuerto: the base card drags the player too.
    for (const std::uint8_t upgraded : {0, 1}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        play(c, play_of("bicho-aeropuerto", 0, upgraded));
        EXPECT_EQ(c.enemies[0].status(Status::Aturdido), 1);
        EXPECT_EQ(c.player_status(Status::Arrastrado), upgraded ? 0 : 1);
    }
    // bicho-influencer: half the target's block, or all of it upgraded.
    struct Case {
        std::uint8_t upgraded;
        std::int32_t block, stolen;
    };
    // Half is rounded down: 7 gives 3 and 1 gives 0. The two cases that steal nothing come from
    // rounding and from a target without block.
    for (const Case k : {Case{0, 7, 3}, Case{0, 1, 0}, Case{1, 7, 7}, Case{1, 0, 0}}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        c.enemies[0].block = k.block;
        c.block = 2;
        // Stolen as it stands: dexterity and frailty play no part.
        c.set_status(FighterRef::player(), Status::Destreza, 2);
        c.set_status(FighterRef::player(), Status::Fragil, 1);
        play(c, play_of("bicho-influencer", 0, k.upgraded));
        EXPECT_EQ(c.enemies[0].block, k.block - k.stolen);
        EXPECT_EQ(c.block, 2 + k.stolen);
        if (k.stolen == 0) {
            // A theft of zero is silent, with neither a note nor a block event. It also shows that
            // set_status leaves no event behind, so the lists checked below hold only what the
            // card did.
            EXPECT_TRUE(c.events.empty());
            continue;
        }
        const auto notes = events_of<ev::Note>(c);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0], (ev::Note{"combate-bloqueo-robado", {{"bloqueo", k.stolen}}}));
        EXPECT_EQ(events_of<ev::BlockGained>(c), (std::vector<ev::BlockGained>{{k.stolen, 2 + k.stolen, FighterRef::player()}}));
    }
}

TEST(BichoCards, SemaforoDefersItsFragilUntilTheDoubleDamageIsOver) {
    Combat c = make_fight({.enemies = {"prueba"}});
    c.start();
    ASSERT_EQ(play_through_rules(c, "bicho-semaforo", std::nullopt), PlayError::Ok);
    // The card gives two turns of double damage and each turn end takes one away: 2, then 1, then
    // 0. The fragil arrives with the 0.
    ASSERT_EQ(c.end_turn(), PlayError::Ok);
    EXPECT_EQ(c.player_status(Status::DobleDano), 1) << "still doubled in the next turn";
    EXPECT_EQ(c.player_status(Status::Fragil), 0);
    ASSERT_EQ(c.end_turn(), PlayError::Ok);
    EXPECT_EQ(c.player_status(Status::DobleDano), 0);
    EXPECT_EQ(c.player_status(Status::Fragil), 1);
    // The key is erased and not left at zero, so the fragil cannot be applied again on a later
    // turn.
    EXPECT_EQ(c.counters.count("fragil-diferido"), 0u);
}

TEST(BichoCards, LeyendaCadenaFillsTheHandWithForwards) {
    Combat c = make_fight({.enemies = {"prueba"}});
    for (int i = 0; i < 8; ++i) put(c, "paciencia", Pile::Hand);
    play(c, play_of("leyenda-cadena", std::nullopt, 1));
    // The upgraded card makes three. Eight cards are in hand and the limit is ten, so two fit and
    // the third goes to the discard pile.
    EXPECT_EQ(count_in(c.hand, "reenvio"), 2u);
    EXPECT_EQ(count_in(c.discard_pile, "reenvio"), 1u) << "beyond a full hand";
    for (const std::vector<CombatCard>* pile : {&c.hand, &c.discard_pile})
        for (const CombatCard& card : *pile) EXPECT_EQ(card.upgraded, 0) << "the upgrade is the legend's own";
}

TEST(BichoCards, RhythmCardsScoreEachHit) {
    struct Case {
        const char* name;
        const char* id;
        std::uint8_t upgraded;
        // With 1 the card resolves at once and no hit counts as perfect. With 0 it stops at a
        // pending request until resolve_rhythm brings the answer.
        std::uint8_t auto_rhythm;
        std::vector<std::uint8_t> answer;  // 1: on the beat
        std::uint32_t hits, tempo, perfect;
        std::int32_t lost0, lost1;
    };
    // The automatic rows show the plain damage: bastonero deals 3 * 5 = 15 to both enemies,
    // perro-suelto 4 * 3 = 12 and obra 5 * 6 = 30 to the target alone. In the short answer the two
    // missing entries count as off the beat, so there are still three hits with one perfect.
    const Case cases[] = {
        {"bastonero automatic", "bicho-bastonero", 0, 1, {}, 3, 120, 0, 15, 15},
        {"bastonero answered", "bicho-bastonero", 0, 0, {1, 0, 1}, 3, 120, 2, 16, 16},
        {"bastonero answered short", "bicho-bastonero", 1, 0, {1}, 3, 120, 1, 17, 17},
        {"perro-suelto automatic", "bicho-perro-suelto", 0, 1, {}, 4, 140, 0, 12, 0},
        {"perro-suelto answered", "bicho-perro-suelto", 1, 0, {1, 1, 0, 0}, 4, 140, 2, 16, 0},
        {"obra automatic", "leyenda-obra", 0, 1, {}, 5, 150, 0, 30, 0},
        {"obra all perfect", "leyenda-obra", 1, 0, {1, 1, 1, 1, 1}, 5, 150, 5, 45, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Combat c = make_fight({.enemies = {"prueba", "prueba"}, .auto_rhythm = k.auto_rhythm});
        ASSERT_EQ(play_through_rules(c, k.id, 0, k.upgraded), PlayError::Ok);
        if (k.auto_rhythm == 0) {
            const auto* request = pending_as<pending::Rhythm>(c);
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->hits, k.hits);
            EXPECT_EQ(request->tempo, k.tempo);
            EXPECT_EQ(hp_lost(c, 0), 0) << "nothing before the answer";
            c.resolve_rhythm(k.answer);
        }
        EXPECT_EQ(events_of<ev::RhythmSummary>(c), (std::vector<ev::RhythmSummary>{{k.hits, k.perfect}}));
        EXPECT_EQ(hp_lost(c, 0), k.lost0);
        EXPECT_EQ(hp_lost(c, 1), k.lost1);
    }
}

TEST(BichoCards, RhythmHitsStopWithTheTargetOrTheFight) {
    // perro-suelto: the target dies on the second hit; no more hits.
    Combat p = make_fight({.enemies = {"prueba", "prueba"}});
    // At 3 damage a hit, 5 hp last for two of the four hits. The remaining two are dropped and do
    // not move on to the other enemy.
    p.enemies[0].hp = 5;
    ASSERT_EQ(play_through_rules(p, "bicho-perro-suelto", 0), PlayError::Ok);
    EXPECT_EQ(count_of<ev::Damage>(p), 2u);
    EXPECT_EQ(hp_lost(p, 1), 0);
    // bastonero keeps sweeping the others after one falls, and stops with the fight.
    Combat b = make_fight({.enemies = {"prueba", "prueba"}});
    b.enemies[0].hp = 5;
    ASSERT_EQ(play_through_rules(b, "bicho-bastonero", std::nullopt), PlayError::Ok);
    // The first sweep already kills enemy 0, yet the other one still takes the full 3 * 5.
    EXPECT_EQ(hp_lost(b, 1), 15);
    Combat end = make_fight({.enemies = {"prueba"}});
    end.enemies[0].hp = 5;
    ASSERT_EQ(play_through_rules(end, "bicho-bastonero", std::nullopt), PlayError::Ok);
    EXPECT_EQ(end.outcome, Outcome::Victory);
    // The first hit of 5 wins the fight, so the two sweeps left over must not send any more
    // damage.
    EXPECT_EQ(count_of<ev::Damage>(end), 1u);
}

}  // namespace
}  // namespace naipora
