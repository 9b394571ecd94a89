// Enemy names, lines and phrases, statuses with their side forms, and the
// glossary's whole-word search.
#include "content/fight_helpers.hpp"
#include "text/catalogue_fixture.hpp"
#include "text/enemies.hpp"
#include "text/glossary.hpp"
#include "text/statuses.hpp"

namespace naipora::text {
namespace {

using testing::make_fight;

// Inside naipora, the name testing finds naipora::testing before GoogleTest's global namespace,
// which is why the fixture needs no longer qualification.
class EnemyTextTest : public testing::CatalogueTest {};

// The presidency has its own "aparece", which wins over the committee's, but no "muerte", so that
// line comes from the shared key base. The secretary has no texts under its name base and gets the
// committee's "aparece".
TEST_F(EnemyTextTest, NamesAndLinesReadTheNameBaseBeforeTheKeyBase) {
    const auto i18n = load(
        "enemigo-spam-nombre = Spam\n"
        "enemigo-spam-nombre-es-419 = Spam de América\n"
        "enemigo-spam-desc = Reenvía cadenas.\n"
        "enemigo-comite-presidencia-nombre = La presidencia\n"
        "enemigo-comite-presidencia-aparece = La presidencia toma asiento.\n"
        "enemigo-comite-aparece = Alguien del comité toma asiento.\n"
        "enemigo-comite-muerte = El comité levanta la sesión.\n"
        "enemigo-comite-nombre = El comité\n");
    // The enemy keeps a plain pointer to its row, so the row needs static storage to outlive the
    // fight that points at it.
    static constexpr EnemyDef kPresidencia{
        .id = "comite-presidencia", .key = "enemigo-comite", .name_key = "enemigo-comite-presidencia"};
    static constexpr EnemyDef kSecretaria{
        .id = "comite-secretaria", .key = "enemigo-comite", .name_key = "enemigo-comite-secretaria"};
    // The two "prueba" enemies only fill places in the fight; their rows are replaced just below.
    Combat c = make_fight({.enemies = {"spam", "prueba", "prueba"}});
    c.enemies[1].def = &kPresidencia;
    c.enemies[2].def = &kSecretaria;
    // Held by reference so that the change of variant below is seen through it.
    const Enemy& spam = c.enemies[0];
    EXPECT_EQ(enemy_name(i18n, spam), "Spam");
    // Variant 2 picks the "-es-419" name. The description has no such form, so it still reads the
    // plain message.
    c.enemies[0].variant = 2;
    EXPECT_EQ(enemy_name(i18n, spam), "Spam de América");
    EXPECT_EQ(enemy_description(i18n, spam), "Reenvía cadenas.");
    EXPECT_EQ(enemy_text(i18n, spam, "aparece"), std::nullopt);

    EXPECT_EQ(enemy_name(i18n, c.enemies[1]), "La presidencia");
    EXPECT_EQ(enemy_text(i18n, c.enemies[1], "aparece"), "La presidencia toma asiento.");
    EXPECT_EQ(enemy_text(i18n, c.enemies[2], "aparece"), "Alguien del comité toma asiento.");
    EXPECT_EQ(enemy_text(i18n, c.enemies[1], "muerte"), "El comité levanta la sesión.");
    // Unlike the lines, a name does not fall back to the key base: "enemigo-comite-nombre" exists
    // here, and using it would make the secretary read "El comité".
    EXPECT_EQ(enemy_name(i18n, c.enemies[2]), "comite-secretaria");  // no name: the row's id
    EXPECT_EQ(enemy_description(i18n, c.enemies[2]), "");

    EXPECT_EQ(enemy_name_by_id(i18n, "spam", 1), "Spam");
    EXPECT_EQ(enemy_name_by_id(i18n, "comite", 1), "El comité");  // no row: "enemigo-" + id
    EXPECT_EQ(enemy_name_by_id(i18n, "rar", 1), "rar");
}

// The catalogue names just the second boss, so the other acts show the boss id, without its
// "jefe-" prefix. Act 0 gives the same boss as act 1.
TEST_F(EnemyTextTest, BossNamesByAct) {
    const auto i18n = load("jefe-obra-nombre = La Obra\n");
    EXPECT_EQ(boss_name(i18n, 2), "La Obra");
    EXPECT_EQ(boss_name(i18n, 3), "actualizacion");
    EXPECT_EQ(boss_name(i18n, 1), "cadena");
    EXPECT_EQ(boss_name(i18n, 0), "cadena");
}

// The search goes down from the requested number to the nearest phrase that exists: 3 finds phrase
// 2, and 0 is treated as 1. It does not go up, so "buenos-dias", whose first phrase is number 2,
// has nothing to say at 1.
TEST_F(EnemyTextTest, TheLastPhraseOfAMoveRepeats) {
    const auto i18n = load(
        "enemigo-spam-accion-reenviar-frase-1 = Mira esto.\n"
        "enemigo-spam-accion-reenviar-frase-2 = Y esto.\n"
        "enemigo-spam-accion-buenos-dias-frase-2 = Buenos días otra vez.\n");
    const Combat c = make_fight({.enemies = {"spam"}});
    const Enemy& spam = c.enemies[0];
    EXPECT_EQ(enemy_action_phrase(i18n, spam, "reenviar", 1), "Mira esto.");
    EXPECT_EQ(enemy_action_phrase(i18n, spam, "reenviar", 3), "Y esto.");
    EXPECT_EQ(enemy_action_phrase(i18n, spam, "reenviar", 0), "Mira esto.");
    EXPECT_EQ(enemy_action_phrase(i18n, spam, "buenos-dias", 1), std::nullopt);
    EXPECT_EQ(enemy_action_phrase(i18n, spam, "buenos-dias", 2), "Buenos días otra vez.");
}

// For a side, the order is the side's own text, then the general one, then the id for a name or an
// empty string for a description. Espinas has a player form but no enemy form, so the enemy side
// reads the general text; Calma has no text at all and ends at its id.
TEST_F(EnemyTextTest, StatusesFallBackToTheirIdsAndToTheGeneralSide) {
    const auto i18n = load(
        "estado-espinas-nombre = Espinas\n"
        "estado-espinas-desc = Devuelve daño.\n"
        "estado-espinas-jugador-nombre = Pinchos\n"
        "estado-espinas-jugador-desc = Devuelves daño.\n");
    EXPECT_EQ(status_name(i18n, Status::Espinas), "Espinas");
    EXPECT_EQ(status_name(i18n, Status::PasaDeLargo), "pasa-de-largo");
    EXPECT_EQ(status_desc(i18n, Status::PasaDeLargo), "");
    EXPECT_EQ(status_name_for_side(i18n, Status::Espinas, true), "Pinchos");
    EXPECT_EQ(status_desc_for_side(i18n, Status::Espinas, true), "Devuelves daño.");
    EXPECT_EQ(status_name_for_side(i18n, Status::Espinas, false), "Espinas");
    EXPECT_EQ(status_desc_for_side(i18n, Status::Espinas, false), "Devuelve daño.");
    EXPECT_EQ(status_name_for_side(i18n, Status::Calma, false), "calma");
}

// Two statuses share the name "Fuerza", and the expected result keeps one entry with the first
// one's description. "FRÁGIL" must match "Frágil", so ignoring case has to cover accented letters,
// not just ASCII.
TEST_F(EnemyTextTest, GlossaryFindsWholeWordsInAnyCase) {
    const auto i18n = load(
        "glosario-entrada = { $nombre }: { $desc }\n"
        "clave-agotar-nombre = Agotar\n"
        "clave-agotar-desc = se va.\n"
        "clave-retener-nombre = Retener\n"  // no description: never an entry
        "estado-fragil-nombre = Frágil\n"
        "estado-fragil-desc = menos bloqueo.\n"
        "estado-fuerza-nombre = Fuerza\n"
        "estado-fuerza-desc = más daño.\n"
        "estado-fuerza-temporal-nombre = Fuerza\n"
        "estado-fuerza-temporal-desc = más daño por un turno.\n"
        "estado-eco-nombre = Eco\n"
        "estado-eco-desc = se repite.\n");
    struct Case {
        const char* text;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"Daño 6. Agotar.", {"Agotar: se va."}},
        {"agotar", {"Agotar: se va."}},
        {"Ganas 2 de FRÁGIL y fuerza", {"Fuerza: más daño.", "Frágil: menos bloqueo."}},  // table order, one Fuerza
        {"Fuerza, luego eco", {"Fuerza: más daño.", "Eco: se repite."}},
        {"Agotarse, ecos y fuerzas", {}},              // only inside longer words
        {"Ecos y eco al final", {"Eco: se repite."}},  // a later occurrence counts
        {"(Eco)", {"Eco: se repite."}},
        {"Retener la carta", {}},
        {"eco2 y 2eco", {}},  // digits join the word too
    };
    // Comparing whole vectors fixes the order and the number of entries, so a duplicate or an
    // extra entry fails too.
    for (const Case& k : cases) EXPECT_EQ(glossary_entries(i18n, k.text), k.entries) << k.text;
}

}  // namespace
}  // namespace naipora::text
