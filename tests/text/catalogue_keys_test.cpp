// The lists the catalogue check and the simulator read: one key entry per
// enemy row, the arguments each text is promised, and the key check itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/enemies/enemies.hpp"
#include "content/fight_helpers.hpp"
#include "text/catalogue_keys.hpp"
#include "text/keys.hpp"

namespace naipora::text {
namespace {

// A single index runs across all the tables, so ENEMY_KEYS has to be the rows of ENEMY_TABLES laid
// end to end in the same order. A row added to one table without its key entry shifts each later
// pair, and the id comparison fails from that point on.
TEST(EnemyKeysTest, EveryEnemyRowHasItsKeysInTableOrder) {
    std::size_t at = 0;
    for (const auto& table : content::enemies::ENEMY_TABLES) {
        for (const EnemyDef& row : table) {
            // Stops the test before ENEMY_KEYS is read past its end when the tables hold more rows
            // than ENEMY_COUNT.
            ASSERT_LT(at, content::enemies::ENEMY_COUNT);
            EXPECT_EQ(content::enemies::ENEMY_KEYS[at].id, row.id);
            EXPECT_FALSE(content::enemies::ENEMY_KEYS[at].moves.empty()) << row.id;
            ++at;
        }
    }
    // Catches the opposite mismatch: with more entries counted than rows, the loop ends early and
    // the index stays below ENEMY_COUNT.
    EXPECT_EQ(at, content::enemies::ENEMY_COUNT);
}

// The pointer refers to an element inside the given vector, so that vector must stay alive and
// unchanged while the result is in use. A key that is not listed gives nullptr.
const KeyUse* find(const std::vector<KeyUse>& uses, std::string_view key) {
    const auto it = std::find_if(uses.begin(), uses.end(), [&](const KeyUse& u) { return u.key == key; });
    return it == uses.end() ? nullptr : &*it;
}

TEST(CatalogueKeysTest, EachTextIsPromisedTheArgumentsItsCallersPass) {
    const std::span<const MessageKey> lists[] = {text_keys()};
    const std::vector<KeyUse> uses = catalogue_keys(lists);
    struct Case {
        const char* key;
        std::vector<std::string> args;
        KeyNeed need;
    };
    const Case cases[] = {
        {"carta-bicho-audionotero-efecto",
         {"dano", "extra", "total", "contador", "enemigo", "coste"},
         KeyNeed::Required},
        {"carta-toque-baston-sabor", {"dano", "contador", "enemigo", "coste"}, KeyNeed::Optional},
        {"enemigo-captcha-modo-audio", {"turnos", "enemigo", "accion"}, KeyNeed::Required},
        {"combate-enemigo-espinas", {"dano", "enemigo", "accion"}, KeyNeed::Required},
        {"enemigo-gps-accion-trescientos", {"saturacion", "turnos", "dano", "golpes", "n"}, KeyNeed::Required},
        {"jefe-cadena-accion-audio-tia-aviso", {"dano", "golpes", "n"}, KeyNeed::Required},  // "base" becomes dano
        {"jefe-actualizacion-fase-4-entrada", {}, KeyNeed::Required},
        {"enemigo-comite-aparece", {}, KeyNeed::Required},
        {"enemigo-comite-presidencia-aparece", {}, KeyNeed::Optional},
        {"enemigo-comite-nombre", {}, KeyNeed::Required},  // the committee card's source
        {"enemigo-experto-examen-3-respuesta-c", {}, KeyNeed::Required},
        {"enemigo-ponente-intencion-oculta", {}, KeyNeed::Required},
        {"estado-espinas-jugador-nombre", {}, KeyNeed::Required},  // a glossary base
        {"estado-espinas-enemigo-nombre", {}, KeyNeed::Optional},
        {"combate-superpoder-arruinado", {"n"}, KeyNeed::Required},
        {"consumible-elige-robo", {}, KeyNeed::Required},
        {"carta-foco-detallado", {"carta", "coste", "resumen", "efecto"}, KeyNeed::Required},
        {"enemigo-spam-accion-reenviar-frase", {}, KeyNeed::Numbered},
    };
    for (const Case& k : cases) {
        const KeyUse* use = find(uses, k.key);
        // Ends the test on a missing key, because the next two checks dereference the pointer.
        ASSERT_NE(use, nullptr) << k.key;
        // Both sides are vectors, so the argument names must match in order as well as in content.
        EXPECT_EQ(use->args, k.args) << k.key;
        EXPECT_EQ(use->need, k.need) << k.key;
    }
    EXPECT_EQ(find(uses, "carta-toque-baston-nombre")->regional, Regional::Forbidden);
    EXPECT_EQ(find(uses, "enemigo-comite-presidencia-nombre")->regional, Regional::Read);
    EXPECT_EQ(find(uses, "enemigo-comite-secretaria-accion-acta"), nullptr);  // moves use the key base
}

// An empty result means the event's key and values are all listed; a result with a value is the
// report. The checks look at whether there is a report, not at its wording.
TEST(KeyCheckTest, AKeyOrValueMissingFromTheListsIsReported) {
    Combat c = testing::make_fight({.enemies = {"captcha"}});
    using content::enemies::unlisted_key;
    EXPECT_EQ(unlisted_key(c, combat_event::Note{note::calma.key, {}}), std::nullopt);
    EXPECT_NE(unlisted_key(c, combat_event::Note{"combate-inventada", {}}), std::nullopt);
    // The key comes from the note list, yet the event is still reported because of the value it
    // carries: being listed covers the key together with its argument names.
    EXPECT_NE(unlisted_key(c, combat_event::Note{note::zanja.key, {{"oro", 1}}}), std::nullopt);
    EXPECT_EQ(unlisted_key(c, combat_event::EnemyNote{0, "modo-audio", {{"turnos", 2}}}), std::nullopt);
    EXPECT_EQ(unlisted_key(c, combat_event::EnemyNote{0, "arrastrado", {}}), std::nullopt);  // generic
    EXPECT_NE(unlisted_key(c, combat_event::EnemyNote{0, "reaparece", {{"vida", 5}}}), std::nullopt);
    EXPECT_NE(unlisted_key(c, combat_event::EnemyMove{0, "ding"}), std::nullopt);
    EXPECT_EQ(unlisted_key(c, combat_event::EnemyMove{0, "audio"}), std::nullopt);
    EXPECT_NE(unlisted_key(c, combat_event::EnemyPhase{2, 0}), std::nullopt);
    EXPECT_EQ(content::enemies::unlisted_intent(c, 0), std::nullopt);
    // The same intent passed one line earlier, so the added parameter alone causes the report.
    // This shows that parameter names are checked, and not just the move's name.
    c.enemies[0].intent.params.push_back({"sorpresa", 1});
    EXPECT_NE(content::enemies::unlisted_intent(c, 0), std::nullopt);
}

}  // namespace
}  // namespace naipora::text
