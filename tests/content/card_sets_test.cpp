// What the card sets share: the powers and the rules that read them, the
// fatal error of a missing target, and cards played from outside the normal
// play by the relics "macro-casera" and "grabadora".
#include <gtest/gtest.h>

#include "auralith/fatal_error.hpp"
#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "core/simple_policy.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;
namespace re = relic_event;

TEST(CardPowers, EachCopyAddsItsAmount) {
    struct Case {
        const char* id;
        std::int32_t base, upgraded;
    };
    const Case cases[] = {
        {"paciencia-infinita", 3, 4}, {"oido-absoluto", 3, 5},       {"cortina-pantalla", 2, 3},
        {"sarcasmo-cronico", 4, 6},   {"verbosidad-minima", 1, 1},   {"tiflotecnologia-punta", 1, 1},
        {"oido-selectivo", 3, 3},     {"ley-memoria", 2, 3},         {"orientacion-movilidad", 3, 5},
        {"coraza-sarcasmo", 2, 3},    {"rutina-siempre", 1, 1},      {"modo-exploracion", 1, 1},
        {"comunidad", 1, 1},          {"superpoder-arruinado", 0, 2}, {"beta-cerrada", 1, 2},
        {"radio-sala", 1, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        Combat c = make_fight({.enemies = {"prueba"}});
        ASSERT_EQ(play_through_rules(c, k.id, std::nullopt), PlayError::Ok);
        ASSERT_EQ(play_through_rules(c, k.id, std::nullopt, 1), PlayError::Ok);
        EXPECT_TRUE(c.has_power(k.id));
        EXPECT_EQ(c.power(k.id), k.base + k.upgraded);
        const auto gained = events_of<ev::PowerGained>(c);
        ASSERT_EQ(gained.size(), 2u);
        EXPECT_EQ(gained[1], (ev::PowerGained{k.base + k.upgraded, k.id}));
        EXPECT_EQ(count_in(c.discard_pile, k.id) + count_in(c.exhaust_pile, k.id), 0u) << "a power leaves the fight";
    }
    // Only the upgraded energy cards grow their counters.
    for (const auto& [id, counter] : {std::pair{"tiflotecnologia-punta", "tiflotecnologia-energia"},
                                      std::pair{"rutina-siempre", "rutina-siempre-energia"}}) {
        Combat c = make_fight({.enemies = {"prueba"}});
        play(c, play_of(id, std::nullopt));
        EXPECT_EQ(c.counters.count(counter), 0u) << id;
        play(c, play_of(id, std::nullopt, 1));
        play(c, play_of(id, std::nullopt, 1));
        EXPECT_EQ(c.counter(counter), 2) << id;
    }
}

TEST(CardPowers, TheRulesActOnThem) {
    // verbosidad-minima: the player's own saturation costs are 1 lower.
    Combat v = make_fight({.enemies = {"prueba"}});
    play(v, play_of("verbosidad-minima", std::nullopt));
    play(v, play_of("sarcasmo-experto", 0));
    EXPECT_EQ(v.saturation, 1);
    // cortina-pantalla: no vulnerable for the player.
    Combat cortina = make_fight({.enemies = {"prueba"}});
    play(cortina, play_of("cortina-pantalla", std::nullopt));
    play(cortina, play_of("mayusculas", 0));
    EXPECT_EQ(cortina.player_status(Status::Vulnerable), 0);
    EXPECT_EQ(note_keys(cortina), (std::vector<std::string>{"combate-cortina-inmune"}));
    // coraza-sarcasmo: block after each attack card.
    Combat coraza = make_fight({.enemies = {"prueba"}});
    ASSERT_EQ(play_through_rules(coraza, "coraza-sarcasmo", std::nullopt, 1), PlayError::Ok);
    ASSERT_EQ(play_through_rules(coraza, "toque-baston", 0), PlayError::Ok);
    EXPECT_EQ(coraza.block, 3);
    // ley-memoria: every burocracia given grows.
    Combat ley = make_fight({.enemies = {"prueba"}});
    play(ley, play_of("ley-memoria", std::nullopt));
    play(ley, play_of("queja-formal", 0));
    EXPECT_EQ(ley.enemies[0].status(Status::Burocracia), 7);
    // hilo-viral: a dead enemy's burocracia spreads.
    Combat hilo = make_fight({.enemies = {"prueba", "prueba"}});
    hilo.enemies[0].hp = 1;
    play(hilo, play_of("hilo-viral", std::nullopt));
    content::cards::strike(hilo, 0, 5);
    EXPECT_EQ(hilo.enemies[1].status(Status::Burocracia), 4 + 3);
    // tiflotecnologia-punta and comunidad act at the next turn start.
    Combat next = make_fight({.enemies = {"prueba"}, .deck = std::vector<std::string>(12, "paciencia")});
    next.start();
    ASSERT_EQ(play_through_rules(next, "tiflotecnologia-punta", std::nullopt, 1), PlayError::Ok);
    ASSERT_EQ(play_through_rules(next, "comunidad", std::nullopt), PlayError::Ok);
    ASSERT_EQ(next.end_turn(), PlayError::Ok);
    EXPECT_EQ(next.energy, 3 + 1);
    EXPECT_EQ(count_in(next.hand, "paciencia"), 6u);
    EXPECT_EQ(count_in(next.hand, "consejo-grupo"), 1u);
}

TEST(CardTargets, EachSetWordsAMissingTarget) {
    // bicho-boton reads its target only when its draw makes it attack.
    std::uint64_t attacking_seed = 1;
    while (auralith::Wyrand{attacking_seed}.below_u64(3) != 0) ++attacking_seed;
    struct Set {
        std::span<const CardDef> rows;
        const char* message;
    };
    namespace cc = content::cards;
    const Set sets[] = {
        {cc::PRIMERA_CARDS, "attack without target"},
        {cc::SEGUNDA_CARDS, "attack without target"},
        {cc::SALA_CARDS, "card without target"},
        {cc::BICHO_CARDS, "card without target"},
    };
    int checked = 0;
    for (const Set& set : sets) {
        for (const CardDef& row : set.rows) {
            if (!row.needs_target) continue;
            SCOPED_TRACE(row.id);
            Combat c = make_fight({.enemies = {"prueba"}});
            c.rng = attacking_seed;
            c.in_play.push_back(CombatCard{.id = row.id, .instance = 900});
            try {
                play(c, play_of(row.id, std::nullopt));
                ADD_FAILURE() << "no fatal error";
            } catch (const auralith::FatalError& e) {
                EXPECT_STREQ(e.what(), set.message);
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 11 + 12 + 6 + 14);
}

TEST(CardReplays, MacroCaseraReplaysACounterCardWithoutItsCounter) {
    // The replay runs the play function after the card left in_play: a
    // stored counter is not found again.
    Combat c = make_fight({.enemies = {"prueba"}, .relics = {"macro-casera"}});
    c.turn = 1;
    const std::uint32_t inst = put(c, "sugerencia-ignorada", Pile::Hand);
    c.find_card_mut(inst)->counter = 8;
    c.energy = 1;
    ASSERT_EQ(c.play_card(inst, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.block, 8);
    EXPECT_EQ(count_of<ev::BlockGained>(c), 1u);
    ASSERT_EQ(events_of<ev::RelicActivated>(c).size(), 1u);
    EXPECT_EQ(c.relics[0].counter, 1);

    // bicho-notificaciones replayed after a resolution that killed nobody:
    // a kill in the replay brings back the copy found in the discard pile.
    Combat n = make_fight({.enemies = {"prueba", "prueba", "prueba", "prueba"}, .relics = {"macro-casera"}});
    n.turn = 1;
    n.enemies[0].hp = n.enemies[1].hp = n.enemies[2].hp = 1;  // enemy 3 outlives the replay
    const std::uint32_t copy = put(n, "bicho-notificaciones", Pile::Discard);
    n.relic_event(re::CardPlayed{CardType::Bicho, 0, "bicho-notificaciones"});
    EXPECT_EQ(instances(n.hand), (std::vector<std::uint32_t>{copy}));
    EXPECT_TRUE(n.discard_pile.empty());
    EXPECT_EQ(note_keys(n), (std::vector<std::string>{"combate-carta-vuelve"}));
}

TEST(CardReplays, GrabadoraHandsOverAnAudioThatPlays) {
    Combat c = make_fight({.enemies = {"prueba"}, .relics = {"grabadora"}});
    c.start();
    c.enemy_raise_saturation(0, 1);
    ASSERT_EQ(count_in(c.hand, "audio-un-segundo"), 1u);
    const std::uint32_t audio = c.hand.back().instance;
    const std::int32_t energy = c.energy;
    ASSERT_EQ(c.play_card(audio, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.energy, energy) << "it costs nothing";
    EXPECT_EQ(hp_lost(c, 0), 4);
    EXPECT_EQ(instances(c.exhaust_pile), (std::vector<std::uint32_t>{audio}));
}

}  // namespace
}  // namespace naipora

// Two "reflotar-hilo" bring each other back from the discard pile for ever;
// the simple policy must still end its turns so the simulator and the
// benchmarks finish.
TEST(SimplePolicy, EndsATurnThatCouldPlayForever) {
    naipora::Combat c = naipora::testing::make_fight(
        {.enemies = {"boton-sin-etiqueta"}, .deck = {"reflotar-hilo", "reflotar-hilo"}});
    c.start();
    naipora::play_simple_fight(c, 3);
    EXPECT_TRUE(c.outcome >= naipora::Outcome::Victory || c.turn > 3);
}
