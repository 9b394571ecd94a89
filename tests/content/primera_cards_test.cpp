// The first card set played in a fight.
#include <gtest/gtest.h>

#include "content/cards/cards.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;

// Plays cards in small prepared fights and checks the damage, block, statuses, pile contents and
// events that come out. The usual path is make_fight, then direct changes to enemies, piles or
// counters, then play, then expectations on the same Combat. Two tests go through
// play_through_rules instead, where the returned error, the energy left and the final pile of the
// card matter too. State carries over within one Combat, so the order of plays in a test counts,
// while table rows each start from a new fight.
TEST(PrimeraCards, AttacksDamageAndStatuses) {
    const FighterRef e0 = FighterRef::enemy(0), me = FighterRef::player();
    // In a row, the number after the id is 0 for the plain card and 1 for the upgraded one. The
    // next two numbers are the damage to enemy 0 and enemy 1, which is why barrido-baston fills
    // both. A status at the end is followed by who holds it and how much.
    check_plays({
        {"barrido-baston", 0, 4, 4},
        {"barrido-baston", 1, 6, 6},
        {"eco-chasquido", 0, 5, 0, 0, 0, Status::ProximoAtaque, me, 5},
        {"eco-chasquido", 1, 5, 0, 0, 0, Status::ProximoAtaque, me, 8},
        {"comentario-sarcastico", 0, 5, 0, 0, 0, Status::Debil, e0, 1},
        {"comentario-sarcastico", 1, 7, 0, 0, 0, Status::Debil, e0, 2},
        {"audio-un-segundo", 0, 4, 0},
        {"audio-un-segundo", 1, 6, 0},
        {"pasale-enlace", 0, 6, 0},
        {"choque-bastones", 0, 16, 0},
        {"choque-bastones", 1, 20, 0},
        {"velocidad-cien", 0, 8, 0, 0, 1},
        {"velocidad-cien", 1, 12, 0, 0, 1},
        {"sarcasmo-experto", 0, 18, 0, 0, 2},
        {"sarcasmo-experto", 1, 24, 0, 0, 2},
        {"bloquear-reportar", 0, 30, 0},
        {"bloquear-reportar", 1, 40, 0},
        {"etiquetar-boton", 0, 0, 0, 0, 0, Status::Vulnerable, e0, 2},
        {"etiquetar-boton", 1, 0, 0, 0, 0, Status::Vulnerable, e0, 3},
    });
    // The label also reveals the intent and says so.
    Combat c = make_fight({.enemies = {"prueba"}});
    play(c, play_of("etiquetar-boton", 0));
    EXPECT_EQ(c.enemies[0].intent_revealed, 1);
    EXPECT_EQ(events_of<ev::IntentChanged>(c), (std::vector<ev::IntentChanged>{{0}}));
}

// Sets the turn's card count by hand, so the card's condition is tested without playing other
// cards first. A count of 1 stands for this card being the first one.
TEST(PrimeraCards, AtajoTecladoDrawsOnlyAsTheFirstCardOfTheTurn) {
    // The third row repeats the first with the enemy at 3 hp and still expects one card, so an
    // enemy close to death must not cost the player the draw.
    for (const auto& [cards_played, enemy_hp, drawn] :
         {std::tuple{1u, 999, 1u}, std::tuple{2u, 999, 0u}, std::tuple{1u, 3, 1u}}) {
        // The deck needs at least one card, or a draw that was granted would look the same as one
        // that was refused.
        Combat c = make_fight({.enemies = {"prueba"}, .deck = {"paciencia", "paciencia"}});
        c.enemies[0].hp = enemy_hp;
        c.cards_this_turn = cards_played;
        play(c, play_of("atajo-teclado", 0));
        EXPECT_EQ(c.hand.size(), drawn) << cards_played << " " << enemy_hp;
    }
}

// Damage grows by 1 for each discarded card, or by 2 when upgraded, and fuerza is added once on
// top. Three discarded cards give 3, or 2 x 3 = 6 upgraded.
TEST(PrimeraCards, LeeteManualCountsTheDiscardPile) {
    struct Case {
        std::uint8_t upgraded;
        int discarded;
        std::int32_t fuerza, lost;
    };
    // The first row expects 0 lost, so the played card must not count itself. The second has an
    // empty pile and fuerza 2, and still loses 2, so fuerza does not depend on the pile.
    for (const Case k : {Case{0, 0, 0, 0}, Case{0, 0, 2, 2}, Case{0, 3, 0, 3}, Case{1, 3, 0, 6}}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        for (int i = 0; i < k.discarded; ++i) put(c, "paciencia", Pile::Discard);
        // Fuerza has to be in place before the play, because the hit is worked out from the
        // statuses held at that moment.
        c.set_status(FighterRef::player(), Status::Fuerza, k.fuerza);
        play(c, play_of("leete-manual", 0, k.upgraded));
        EXPECT_EQ(hp_lost(c, 0), k.lost) << k.discarded << " discarded, fuerza " << k.fuerza;
    }
}

// The stun depends on two things: the enemy's current move is a question, and the enemy is still
// alive after the hit of 6.
TEST(PrimeraCards, PasaleEnlaceStunsAnAskerThatSurvives) {
    struct Case {
        const char* name;
        const char* enemy;
        const char* move;
        std::int32_t hp;
        std::int32_t stunned;
        // Whether an enemy note with the key "enlace" is expected. It goes with the enemy being a
        // pregunton, not with the stun alone: prueba is stunned without it.
        bool note;
    };
    // The last row uses 6 hp against 6 damage, so the hit kills exactly. The enemy was asking, yet
    // neither the stun nor the note may follow.
    const Case cases[] = {
        {"asking", "prueba", "pregunta-dificil", 50, 1, false},
        {"the asker himself", "pregunton", "pregunta", 50, 1, true},
        {"not asking", "pregunton", "nada", 50, 0, false},
        {"asking, killed by the hit", "pregunton", "pregunta", 6, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Combat c = make_fight({.enemies = {k.enemy}});
        c.enemies[0].hp = k.hp;
        // Overwrites the move the fight began with. The card looks at this name, so it must be set
        // before the play.
        c.enemies[0].intent.name = k.move;
        // Drops whatever building the fight pushed, so the note check below sees the events of
        // this play alone.
        c.events.clear();
        play(c, play_of("pasale-enlace", 0));
        EXPECT_EQ(c.enemies[0].status(Status::Aturdido), k.stunned);
        EXPECT_EQ(has_enemy_note(c, "enlace"), k.note);
    }
}

// Damage per enemy scales with how many enemies there are, and a group of committee parts adds a
// flat bonus and a single note.
TEST(PrimeraCards, NadaSinNosotrosHitsHarderTheMoreThereAre) {
    // Three committee parts: 5 x 3 + 5 each, one note naming the first.
    for (const auto& [upgraded, each] : {std::pair<std::uint8_t, std::int32_t>{0, 20}, {1, 26}}) {
        Combat c = make_fight({.enemies = {"comite-presidencia", "comite-secretaria", "comite-consultoria"}});
        c.events.clear();
        play(c, play_of("nada-sin-nosotros", std::nullopt, upgraded));
        // Every part takes the full amount. The damage is not shared out between them, so three
        // enemies lose 20 each and not 20 in total.
        for (std::size_t e = 0; e < 3; ++e) EXPECT_EQ(hp_lost(c, e), each);
        const auto notes = events_of<ev::EnemyNote>(c);
        // This must be an ASSERT, since notes[0] is read right after and would be out of range on
        // an empty list.
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].enemy, 0u);
        EXPECT_EQ(notes[0].key, "nada-sin-nosotros");
    }
    // Two ordinary enemies: 5 x 2, and no note.
    Combat c = make_fight({.enemies = {"prueba", "prueba"}});
    play(c, play_of("nada-sin-nosotros", std::nullopt));
    EXPECT_EQ(hp_lost(c, 0), 10);
    EXPECT_EQ(hp_lost(c, 1), 10);
    EXPECT_TRUE(enemy_note_keys(c).empty());
}

// Each row gets its own fight, so c.block is the gain of that single play. Only ya-lo-se is tried
// with several moves, as its block depends on the intent.
TEST(PrimeraCards, BlockSkills) {
    struct Case {
        const char* id;
        std::uint8_t upgraded;
        const char* move;  // enemy 0's intent
        std::int32_t block;
    };
    // ya-lo-se doubles from 6 to 12 when the enemy asks. The move "pide-ayuda" counts as asking as
    // well, so the check is wider than names that begin with "pregunta".
    const Case cases[] = {
        {"modo-avion", 0, "nada", 7},      {"modo-avion", 1, "nada", 10},
        {"dejar-visto", 0, "nada", 3},     {"dejar-visto", 1, "nada", 5},
        {"ya-lo-se", 0, "nada", 6},        {"ya-lo-se", 0, "pregunta", 12},
        {"ya-lo-se", 0, "pide-ayuda", 12}, {"ya-lo-se", 1, "pregunta", 14},
        {"perro-guia", 0, "nada", 12},     {"perro-guia", 1, "nada", 16},
        {"baston-plegable", 1, "nada", 9}, {"hacerte-ocupado", 1, "nada", 13},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.id) + (k.upgraded ? "+ " : " ") + k.move);
        Combat c = make_fight({.enemies = {"prueba"}});
        // The intent goes in before the play, since ya-lo-se reads it while it resolves.
        c.enemies[0].intent.name = k.move;
        play(c, play_of(k.id, std::nullopt, k.upgraded));
        EXPECT_EQ(c.block, k.block);
    }
}

// One fight is used for three plays in a row, so each later step starts from the piles and
// statuses left by the one before.
TEST(PrimeraCards, SkillSideEffects) {
    Combat c = make_fight({.enemies = {"prueba"}});
    put(c, "ruido", Pile::Hand);
    put(c, "paciencia", Pile::Hand);
    // A second kind of noise, so that removal has to cover the noise cards as a group and not just
    // the id "ruido".
    put(c, "ruido-audio", Pile::Hand);
    put(c, "ruido", Pile::Discard);
    play(c, play_of("modo-avion", std::nullopt));
    EXPECT_EQ(ids(c.hand), (std::vector<std::string>{"paciencia"})) << "the hand's noise goes";
    // A size of 1 also shows that the two noise cards taken from the hand were not simply moved to
    // the discard pile.
    EXPECT_EQ(c.discard_pile.size(), 1u) << "the discard pile's stays";

    play(c, play_of("dejar-visto", std::nullopt));
    EXPECT_EQ(c.player_status(Status::DejarVisto), 1);

    // Starts at 2 so the check for 0 tells a full removal from a reduction by one.
    c.set_status(FighterRef::player(), Status::Arrastrado, 2);
    play(c, play_of("perro-guia", std::nullopt));
    EXPECT_EQ(c.player_status(Status::Arrastrado), 0);
}

// Ignoring a question cancels it on the enemy, exhausts the "explicar" cards in hand and leaves
// one note. None of that happens when nobody asks.
TEST(PrimeraCards, HacerteSuecoIgnoresTheQuestionsBeingAsked) {
    // Enemy 0 asks, enemy 1 asks but was already cancelled, enemy 2 attacks.
    Combat c = make_fight({.enemies = {"prueba", "prueba", "prueba"}});
    c.enemies[0].intent.name = "pregunta";
    c.enemies[1].intent.name = "pregunta-trampa";
    // The value 2 differs from the 1 a new cancellation gives, so both overwriting it and adding
    // to it would show.
    c.set_status(FighterRef::enemy(1), Status::PreguntaAnulada, 2);
    c.enemies[2].intent.name = "golpe";
    // Two copies with another card between them, so a removal that stops at the first match or
    // skips an element while erasing would be caught.
    put(c, "explicar", Pile::Hand);
    put(c, "paciencia", Pile::Hand);
    put(c, "explicar", Pile::Hand);
    play(c, play_of("hacerte-sueco", std::nullopt));
    EXPECT_EQ(c.block, 8);
    EXPECT_EQ(c.enemies[0].status(Status::PreguntaAnulada), 1);
    EXPECT_EQ(c.enemies[1].status(Status::PreguntaAnulada), 2) << "left as it was";
    EXPECT_EQ(c.enemies[2].status(Status::PreguntaAnulada), 0);
    EXPECT_EQ(ids(c.hand), (std::vector<std::string>{"paciencia"}));
    EXPECT_EQ(count_in(c.exhaust_pile, "explicar"), 2u);
    // One note for the whole play, even though two enemies have a question as their move.
    EXPECT_EQ(note_keys(c), (std::vector<std::string>{"combate-pregunta-ignorada"}));
    EXPECT_EQ(c.player_status(Status::Desentendido), 1);

    // Nobody asking: block and desentendido only.
    Combat quiet = make_fight({.enemies = {"prueba"}});
    put(quiet, "explicar", Pile::Hand);
    play(quiet, play_of("hacerte-sueco", std::nullopt, 1));
    EXPECT_EQ(quiet.block, 11);
    // "explicar" stays in hand here: without a question to ignore, the card has no reason to
    // exhaust it.
    EXPECT_EQ(quiet.hand.size(), 1u);
    EXPECT_TRUE(note_keys(quiet).empty());
    EXPECT_EQ(quiet.player_status(Status::Desentendido), 1);
}

// silenciar-grupo clears noise from the hand and the discard pile, where modo-avion clears the
// hand only. The upgraded copy also takes 4 off the saturation, from 7 to 3.
TEST(PrimeraCards, SilenciarGrupoAndReiniciarLector) {
    Combat c = make_fight({.enemies = {"prueba", "notificaciones"}});
    put(c, "ruido", Pile::Hand);
    put(c, "ruido-boton", Pile::Discard);
    put(c, "ruido", Pile::Draw);
    c.saturation = 7;
    play(c, play_of("silenciar-grupo", std::nullopt, 1));
    EXPECT_TRUE(c.hand.empty());
    EXPECT_TRUE(c.discard_pile.empty());
    EXPECT_EQ(c.draw_pile.size(), 1u) << "the draw pile is not searched";
    EXPECT_EQ(c.saturation, 3);
    EXPECT_EQ(c.enemies[0].status(Status::Aturdido), 0);
    EXPECT_EQ(c.enemies[1].status(Status::Aturdido), 1) << "the notifications fall silent";

    // reiniciar-lector: a new hand of as many cards, and the saturation at 0.
    for (const int held : {3, 0}) {
        // The deck holds a different card from the hand, so counting by id separates new cards
        // from old ones. Its three cards are just enough for the larger hand.
        Combat r = make_fight({.enemies = {"prueba"}, .deck = {"toque-baston", "toque-baston", "toque-baston"}});
        for (int i = 0; i < held; ++i) put(r, "paciencia", Pile::Hand);
        r.saturation = 6;
        play(r, play_of("reiniciar-lector", std::nullopt));
        EXPECT_EQ(count_in(r.discard_pile, "paciencia"), static_cast<std::size_t>(held));
        EXPECT_EQ(count_in(r.hand, "toque-baston"), static_cast<std::size_t>(held));
        EXPECT_EQ(r.saturation, 0);
    }
}

// The choice lists attacks sorted by card id, which keeps the order of the draw pile from being
// given away. The two toque-baston copies stay in the order they were created.
TEST(PrimeraCards, NavegarEncabezadosOffersTheDrawPilesAttacksById) {
    Combat c = make_fight({.enemies = {"prueba"}});
    const std::uint32_t toque_a = put(c, "toque-baston", Pile::Draw);
    put(c, "paciencia", Pile::Draw);
    const std::uint32_t barrido = put(c, "barrido-baston", Pile::Draw);
    const std::uint32_t toque_b = put(c, "toque-baston", Pile::Draw);
    put(c, "bicho-spam", Pile::Draw);  // a bicho card is no attack card
    // Goes through the rules because the cost, the waiting outcome and the final pile of the card
    // are all checked here.
    ASSERT_EQ(play_through_rules(c, "navegar-encabezados", std::nullopt, 1), PlayError::Ok);
    EXPECT_EQ(c.energy, 10) << "upgraded it costs 0";
    const auto* choice = pending_as<pending::Cards>(c);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->card_id, "navegar-encabezados");
    EXPECT_EQ(choice->candidates, (std::vector<std::uint32_t>{barrido, toque_a, toque_b}));
    EXPECT_EQ(choice->prompt, "combate-elige-ataque");
    // Equal min and max mean exactly one card has to be picked.
    EXPECT_EQ(choice->min, 1u);
    EXPECT_EQ(choice->max, 1u);
    EXPECT_EQ(c.outcome, Outcome::Waiting);
    // Answers the pending question and lets the play finish. Read all that is needed from choice
    // before this call.
    c.resolve_card_choice({toque_b});
    EXPECT_EQ(instances(c.hand), (std::vector<std::uint32_t>{toque_b}));
    // Five cards were put in and only the chosen one left, so the attacks not picked remain in the
    // pile.
    EXPECT_EQ(c.draw_pile.size(), 4u);
    EXPECT_EQ(count_in(c.discard_pile, "navegar-encabezados"), 1u);

    // No attack to find: a note and no question.
    Combat none = make_fight({.enemies = {"prueba"}});
    put(none, "paciencia", Pile::Draw);
    play(none, play_of("navegar-encabezados", std::nullopt));
    EXPECT_FALSE(none.pending.has_value());
    EXPECT_EQ(note_keys(none), (std::vector<std::string>{"combate-sin-ataques-en-robo"}));
}

// Cards are put bottom first, so the last one added is the top of the draw pile. The candidates
// run the other way, from the top down.
TEST(PrimeraCards, VideollamadaAuxilioOffersTheTopCards) {
    Combat c = make_fight({.enemies = {"prueba"}});
    const std::uint32_t bottom = put(c, "paciencia", Pile::Draw);
    const std::uint32_t top = put(c, "control", Pile::Draw);
    ASSERT_EQ(play_through_rules(c, "videollamada-auxilio", std::nullopt), PlayError::Ok);
    const auto* choice = pending_as<pending::Cards>(c);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->candidates, (std::vector<std::uint32_t>{top, bottom})) << "fewer than n, the top first";
    EXPECT_EQ(choice->prompt, "combate-elige-carta-mano");
    EXPECT_EQ(choice->min, 1u);
    EXPECT_EQ(choice->max, 1u);
    c.resolve_card_choice({bottom});
    EXPECT_EQ(instances(c.hand), (std::vector<std::uint32_t>{bottom}));
    // The card that was offered but not chosen goes back to being the draw pile, not to the
    // discard pile.
    EXPECT_EQ(instances(c.draw_pile), (std::vector<std::uint32_t>{top}));

    Combat upgraded = make_fight({.enemies = {"prueba"}});
    // Six cards are more than the upgraded limit of 4, so the count below shows the limit and not
    // the size of the pile.
    for (int i = 0; i < 6; ++i) put(upgraded, "paciencia", Pile::Draw);
    play(upgraded, play_of("videollamada-auxilio", std::nullopt, 1));
    ASSERT_NE(pending_as<pending::Cards>(upgraded), nullptr);
    EXPECT_EQ(pending_as<pending::Cards>(upgraded)->candidates.size(), 4u);

    Combat empty = make_fight({.enemies = {"prueba"}});
    play(empty, play_of("videollamada-auxilio", std::nullopt));
    EXPECT_FALSE(empty.pending.has_value());
    // An empty draw pile is passed over without any event, unlike navegar-encabezados, which
    // leaves a note when it finds nothing.
    EXPECT_TRUE(empty.events.empty());
}

}  // namespace
}  // namespace naipora
