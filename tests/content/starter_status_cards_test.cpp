// The starter, noise, status and curse cards played or triggered in a fight.
#include <gtest/gtest.h>

#include "content/cards/cards.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;

// A card of this id on top of the draw pile, then drawn.
std::uint32_t draw_new(Combat& c, std::string_view id, std::uint8_t upgraded = 0) {
    const std::uint32_t inst = put(c, id, Pile::Draw, upgraded);
    // A real draw, so the card's Drawn trigger fires just as in a fight. The tests for zanja and
    // the passwords rely on that.
    c.draw(1);
    return inst;
}

TEST(StarterCards, ToqueBastonStrikesOnlyWithATarget) {
    for (const std::uint8_t upgraded : {0, 1}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        play(c, play_of("toque-baston", 0, upgraded));
        EXPECT_EQ(c.enemies[0].hp, 999 - (upgraded ? 9 : 6));
        // Played in the same fight, so the expected hp is still the value left by the first hit;
        // any further damage would show.
        play(c, play_of("toque-baston", std::nullopt, upgraded));
        EXPECT_EQ(c.enemies[0].hp, 999 - (upgraded ? 9 : 6)) << "no target, no hit and no error";
    }
}

TEST(StarterCards, PacienciaControlDecirTodo) {
    struct Case {
        std::uint8_t upgraded;
        bool verbosidad;
        std::int32_t block, saturation_after_control, drawn, saturation_after_decir;
    };
    for (const Case k : {Case{0, false, 5, 3, 2, 5}, Case{1, false, 8, 1, 3, 3}, Case{0, true, 5, 3, 2, 4},
                         Case{1, true, 8, 1, 3, 2}}) {
        Combat c = make_fight({.enemies = {"prueba"}, .deck = {"ruido", "ruido", "ruido", "ruido"}});
        if (k.verbosidad) c.powers["verbosidad-minima"] = 1;
        play(c, play_of("paciencia", std::nullopt, k.upgraded));
        EXPECT_EQ(c.block, k.block);
        // High enough for the upgraded control to take off its full 5 without reaching 0.
        c.saturation = 6;
        play(c, play_of("control", std::nullopt, k.upgraded));
        EXPECT_EQ(c.saturation, k.saturation_after_control);
        play(c, play_of("decir-todo", std::nullopt, k.upgraded));
        // The fight was never started, so the hand was empty and its size is the number of cards
        // drawn.
        EXPECT_EQ(static_cast<std::int32_t>(c.hand.size()), k.drawn);
        EXPECT_EQ(c.saturation, k.saturation_after_decir);
    }
}

TEST(StarterCards, NoiseCardsDoNothingAndExhaustWhenPlayed) {
    Combat c = make_fight({.enemies = {"prueba"}, .deck = {"ruido-cadena"}});
    c.start();
    ASSERT_EQ(c.hand.size(), 1u);
    const std::uint32_t inst = c.hand[0].instance;
    // Starting the fight leaves events of its own; clearing them makes the damage count below
    // cover only this play.
    c.events.clear();
    ASSERT_EQ(c.play_card(inst, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.energy, 2);
    EXPECT_EQ(count_in(c.exhaust_pile, "ruido-cadena"), 1u);
    EXPECT_EQ(c.enemies[0].hp, 999);
    EXPECT_EQ(count_of<ev::Damage>(c), 0u);
    for (const std::string_view id : {"ruido", "ruido-cadena", "ruido-audio", "ruido-reenviado", "ruido-boton",
                                      "ruido-pregunta"}) {
        const CardDef& d = content::cards::card_def_or_panic(id);
        // Compares with the shared function that does nothing, so a noise card with an effect of
        // its own would fail here even if the play above looked harmless.
        EXPECT_EQ(d.play, &empty_play) << id;
        // Equality, not a bit test: exhausting must be the card's only keyword.
        EXPECT_EQ(d.keywords, keyword::Agotar) << id;
        EXPECT_TRUE(is_noise_card(d.id));
    }
}

TEST(StatusCards, ExplicarFindsItsEnemy) {
    // Enemy 0 asks (a fresh pregunton plans "pregunta"); enemy 1 is a dummy.
    struct Case {
        const char* name;
        std::int32_t counter;       // index + 1 of the giver, 0 for none
        bool giver_dead;
        bool asker_present;         // enemy 0 is a pregunton, else a dummy
        std::optional<std::size_t> target;
        std::optional<std::size_t> expected;  // the enemy stunned, none for no effect
    };
    // The cases walk down an order of preference: the giver if alive, then a living enemy that
    // asks, then the chosen target, then nobody. In the second to last case the target is dead,
    // and the effect must not slide over to enemy 0 although it is alive.
    const Case cases[] = {
        {"giver alive", 2, false, true, std::nullopt, 1},
        {"giver dead, asker", 2, true, true, std::nullopt, 0},
        {"no giver, asker", 0, false, true, 1, 0},
        {"no asker, target", 0, false, false, 1, 1},
        {"giver dead, no asker, target dead", 2, true, false, 1, std::nullopt},
        {"nothing at all", 0, false, false, std::nullopt, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Combat c = make_fight({.enemies = {k.asker_present ? "pregunton" : "prueba", "prueba"}});
        // Both start wounded so that the heal of 8 shows. Enemy 0 has room for all of it, while
        // enemy 1 at 995 can gain only 4 before its maximum of 999.
        c.enemies[0].hp = 10;
        c.enemies[1].hp = 995;
        if (k.giver_dead) {
            c.enemies[1].alive = 0;
            c.enemies[1].hp = 0;
        }
        // The effect reads the giver from the counter of this card, so it must be in play
        // beforehand. A counter of 2 means enemy 1; the offset leaves 0 free to mean no giver.
        c.in_play.push_back(CombatCard{.id = "explicar", .instance = 900, .counter = k.counter});
        play(c, play_of("explicar", k.target));
        const auto healed = events_of<ev::Healed>(c);
        if (!k.expected) {
            EXPECT_TRUE(healed.empty());
            EXPECT_EQ(c.enemies[0].status(Status::Aturdido) + c.enemies[1].status(Status::Aturdido), 0);
            // Nothing was healed, so there is no first event for the checks below to read.
            continue;
        }
        const std::size_t e = *k.expected;
        ASSERT_EQ(healed.size(), 1u);
        EXPECT_EQ(healed[0].who, FighterRef::enemy(e));
        EXPECT_EQ(healed[0].amount, e == 0 ? 8 : 4);  // capped at max hp
        EXPECT_EQ(c.enemies[e].status(Status::Aturdido), 1);
        if (e == 0) EXPECT_TRUE(has_enemy_note(c, "explicado")) << "the asker hears the explanation";
    }
}

TEST(StatusCards, ExplicarAtFullHpStillReportsAHealOfZero) {
    Combat c = make_fight({.enemies = {"prueba"}});
    // No giver is recorded here and a dummy does not ask, so the card falls through to its chosen
    // target.
    play(c, play_of("explicar", 0));
    const auto healed = events_of<ev::Healed>(c);
    ASSERT_EQ(healed.size(), 1u);
    EXPECT_EQ(healed[0].amount, 0);
    // The event is sent even when nothing changes, so whoever listens still learns which enemy was
    // explained to.
    EXPECT_EQ(healed[0].new_hp, 999);
}

TEST(StatusCards, ZanjaHurtsWhenDrawn) {
    struct Case {
        std::int32_t hp;
        bool funda;
        std::int32_t hp_after;
        Outcome outcome;
    };
    // The loss is 3, and 3 hp is just enough to end the fight in defeat. With funda-antigolpes the
    // loss shrinks to 1, so 10 goes to 9.
    for (const Case k : {Case{10, false, 7, Outcome::Running}, Case{3, false, 0, Outcome::Defeat},
                         Case{10, true, 9, Outcome::Running}}) {
        Combat c = make_fight({.enemies = {"prueba"}, .relics = k.funda ? std::vector<std::string>{"funda-antigolpes"}
                                                                        : std::vector<std::string>{},
                               .hp = k.hp});
        draw_new(c, "zanja");
        EXPECT_EQ(c.hp, k.hp_after);
        EXPECT_EQ(c.outcome, k.outcome);
        const auto notes = events_of<ev::Note>(c);
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(notes[0].key, "combate-zanja");
        // The note quotes the card's full 3 even when the relic lowers the loss. The damage event
        // below carries what was really lost.
        EXPECT_EQ(notes[0].args, (std::vector<NamedValue>{{"vida", 3}}));
        const auto damage = events_of<ev::Damage>(c);
        ASSERT_EQ(damage.size(), 1u);
        EXPECT_EQ(damage[0].hp_lost, k.hp - k.hp_after);
        // The harm belongs to no fighter, so nothing that looks at the source can take it for an
        // enemy's attack.
        EXPECT_EQ(damage[0].source, FighterRef::nobody());
        EXPECT_EQ(damage[0].target, FighterRef::player());
    }
    // Any other trigger does nothing.
    Combat c = make_fight({.enemies = {"prueba"}});
    content::cards::card_def_or_panic("zanja").on_trigger(c, 5, CardTrigger::TurnEndInHand);
    EXPECT_TRUE(c.events.empty());
}

TEST(StatusCards, SuscripcionChargesGoldElseHpAtTheStart) {
    struct Case {
        std::int32_t gold;
        std::int32_t gold_after, hp_after;
        const char* note;
    };
    // The price is 5 gold. With only 3, the card takes those and asks no hp for the rest; hp is
    // charged, 3 of it, only when there is no gold at all, so 70 goes to 67.
    for (const Case k : {Case{3, 0, 70, "combate-suscripcion-oro"}, Case{20, 15, 70, "combate-suscripcion-oro"},
                         Case{0, 0, 67, "combate-suscripcion-vida"}}) {
        Combat c = make_fight({.enemies = {"prueba"}, .deck = {"suscripcion"}, .gold = k.gold});
        // The charge falls while the fight starts, with no card played.
        c.start();
        EXPECT_EQ(c.gold, k.gold_after);
        EXPECT_EQ(c.hp, k.hp_after);
        const auto notes = note_keys(c);
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(notes[0], k.note);
        if (k.gold > 0) {
            const auto gold = events_of<ev::Gold>(c);
            ASSERT_EQ(gold.size(), 1u);
            // The change is negative and limited by what the player had: -5 from 20 gold, but -3
            // from 3.
            EXPECT_EQ(gold[0].change, k.gold_after - k.gold);
            EXPECT_EQ(gold[0].new_gold, k.gold_after);
        }
    }
}

TEST(StatusCards, PasswordsTakeEnergyWhenDrawn) {
    struct Case {
        const char* id;
        std::int32_t energy, energy_after;
        bool events;
    };
    // Both passwords take 1 energy. At 0 there is nothing to take, so the card stays silent, with
    // neither event nor note, and the energy does not go below 0.
    for (const Case k : {Case{"contrasena-olvidada", 3, 2, true}, Case{"contrasena-olvidada", 0, 0, false},
                         Case{"contrasena-rar", 3, 2, true}, Case{"contrasena-rar", 0, 0, false}}) {
        SCOPED_TRACE(k.id);
        Combat c = make_fight({.enemies = {"prueba"}});
        c.energy = k.energy;
        draw_new(c, k.id);
        EXPECT_EQ(c.energy, k.energy_after);
        const auto energy = events_of<ev::Energy>(c);
        // Stops the test when the count is wrong, since the last check reads the first event.
        ASSERT_EQ(energy.size(), k.events ? 1u : 0u);
        EXPECT_EQ(note_keys(c).size(), k.events ? 1u : 0u);
        // The note tells the loss; the energy event is not saturation's penalty.
        if (k.events) EXPECT_EQ(energy[0], (ev::Energy{k.energy_after, 0}));
    }
}

TEST(StatusCards, ConsejoGrupoAndReenvio) {
    Combat c = make_fight({.enemies = {"prueba", "prueba"}, .deck = {"ruido"}});
    play(c, play_of("consejo-grupo", std::nullopt));
    EXPECT_EQ(c.hand.size(), 1u);
    EXPECT_EQ(c.block, 3);

    play(c, play_of("reenvio", std::nullopt));
    // The struck enemy is drawn at random, so only the sum is fixed: one hit of 3 on either of
    // them.
    EXPECT_EQ(c.enemies[0].hp + c.enemies[1].hp, 2 * 999 - 3);
    // Only the alive flags are cleared, so the card has to go by them and not by the hp, which is
    // still high.
    c.enemies[0].alive = c.enemies[1].alive = 0;
    const std::uint64_t before = c.rng;
    play(c, play_of("reenvio", std::nullopt));
    EXPECT_EQ(c.rng, before) << "no living enemy: no draw and no hit";
}

}  // namespace
}  // namespace naipora
