// Card texts: one-line readings (hidden, detailed, trimmed), cost layers,
// region variants by instance, detail and upgrade pages, descriptions, name
// lists in byte order, and the arguments a card's texts receive.
#include <algorithm>

#include "auralith/fatal_error.hpp"
#include "content/fight_helpers.hpp"
#include "text/cards.hpp"
#include "text/catalogue_fixture.hpp"

namespace naipora::text {
namespace {

using testing::make_fight;

constexpr const char* kCardCatalogue =
    "carta-capa-nombre = Carta: { $carta }\n"
    "carta-capa-nombre-mejorada = { $carta } mejorada\n"
    "carta-minimalista = carta minimalista\n"
    "carta-tipo-ataque = ataque\n"
    "carta-tipo-habilidad = habilidad\n"
    "carta-tipo-estado = estado\n"
    "carta-capa-coste = coste { $coste }\n"
    "carta-capa-coste-cero = gratis\n"
    "carta-capa-injugable = injugable\n"
    "carta-capa-comparar = antes { $antes }; después { $despues }\n"
    "carta-foco = { $carta }, { $coste }: { $resumen }\n"
    "carta-foco-sin-resumen = { $carta }, { $coste }\n"
    "carta-foco-detallado = { $carta }, { $coste }: { $resumen } / { $efecto }\n"
    "glosario-entrada = { $nombre }: { $desc }\n"
    "clave-agotar-nombre = Agotar\n"
    "clave-agotar-desc = se va al agotarse.\n"
    "carta-toque-baston-nombre = Toque de bastón\n"
    "carta-toque-baston-resumen = Daño { $dano }.\n"
    "carta-toque-baston-efecto = Haces { $dano } de daño.\n"
    "carta-toque-baston-sabor = Tac.\n"
    "carta-paciencia-nombre = Paciencia\n"
    "carta-paciencia-resumen = Bloqueo { $bloqueo }\n"
    "carta-paciencia-resumen-es-ES = Bloqueo de España { $bloqueo }\n"
    "carta-paciencia-resumen-es-419 = Bloqueo de América { $bloqueo }\n"
    "carta-paciencia-efecto = Ganas { $bloqueo } de bloqueo. Agotar.\n"
    "carta-zanja-nombre = Zanja\n"
    "carta-zanja-resumen = Pierdes { $vida }.\n"
    "carta-control-nombre = Control\n"
    "carta-decir-todo-nombre = Decir todo\n"
    "carta-decir-todo-resumen = { \" \" }Roba { $n }...{ \" \" }\n"
    "carta-tipo-bicho = bicho\n"
    "carta-explicar-nombre = Explicar\n"
    "carta-explicar-resumen = Calma a { $enemigo }, coste { $coste }, contador { $contador }.\n"
    "carta-bicho-audionotero-resumen = Total { $total }.\n"
    "carta-leyenda-actualizacion-resumen = Progreso { $progreso }.\n"
    "enemigo-pregunton-nombre = Preguntón\n"
    "enemigo-spam-nombre = Spam\n";

// GoogleTest builds a new fixture for each test, so every test starts from its own load of the
// catalogue; the tests that need other texts call load again with their own rows.
class CardTextTest : public testing::CatalogueTest {
protected:
    auralith::I18n i18n = load(kCardCatalogue);
};

// Takes the id from the card's table row, so a mistyped id stops the test here instead of giving a
// card that no row backs. Cost changes, counter and flags keep their defaults until a test sets
// them.
CombatCard card(std::string_view id, std::uint32_t instance = 0, bool upgraded = false) {
    CombatCard c;
    c.id = content::cards::card_def_or_panic(id).id;
    c.instance = instance;
    c.upgraded = upgraded ? 1 : 0;
    return c;
}

// Each case runs without a fight, so names and numbers come from the card and its row alone.
TEST_F(CardTextTest, OneLineReadings) {
    CombatCard hidden = card("toque-baston");
    hidden.minimalist = 1;
    CombatCard upgraded = card("toque-baston", 0, true);
    struct Case {
        const char* what;
        CombatCard c;
        bool detailed;
        const char* line;
    };
    const Case cases[] = {
        {"summary without its full stop", card("toque-baston"), false, "Toque de bastón, coste 1: Daño 6"},
        {"summary trimmed of blanks, then of its full stops", card("decir-todo"), false, "Decir todo, coste 1: Roba 2"},
        {"detailed adds the effect", card("toque-baston"), true, "Toque de bastón, coste 1: Daño 6 / Haces 6 de daño."},
        {"upgraded name and numbers", upgraded, false, "Toque de bastón mejorada, coste 1: Daño 9"},
        {"hidden: no name and no summary, also detailed", hidden, true, "carta minimalista, coste 1"},
        {"no summary message", card("control"), false, "Control, gratis"},
        {"no summary even when detailed", card("control"), true, "Control, gratis:  / "},
        {"unplayable", card("zanja"), false, "Zanja, injugable: Pierdes 3"},
    };
    for (const Case& k : cases) EXPECT_EQ(card_line(i18n, nullptr, k.c, Region::Espana, k.detailed), k.line) << k.what;
}

// The layer adds both deltas to the row's cost of 1, stops at 0 and reads "gratis" there; the free
// flag gives "gratis" whatever the sum.
TEST_F(CardTextTest, CostLayerInAFightAndOnAPage) {
    Combat fight = make_fight({.enemies = {"prueba"}, .deck = {"toque-baston"}});
    // This is a copy, so the changes below reach the layer only through the card passed in; the
    // one in the draw pile stays as it was.
    CombatCard baston = fight.draw_pile.front();
    EXPECT_EQ(card_cost_layer(i18n, &fight, baston), "coste 1");
    baston.free = 1;
    EXPECT_EQ(card_cost_layer(i18n, &fight, baston), "gratis");
    EXPECT_EQ(card_cost_layer(i18n, nullptr, baston), "gratis");
    // The flag has to go first, or it would hide what the deltas do.
    baston.free = 0;
    // 1 - 3 is -2, which is held at 0.
    baston.cost_delta = -3;
    EXPECT_EQ(card_cost_layer(i18n, nullptr, baston), "gratis");  // never below 0
    // 1 + 1 + 1 gives 3: the lasting and the turn's delta both count.
    baston.cost_delta = 1;
    baston.turn_cost_delta = 1;
    EXPECT_EQ(card_cost_layer(i18n, nullptr, baston), "coste 3");
    // A page prints the row's cost, also for a card that is free in a fight.
    EXPECT_EQ(card_detail_lines(i18n, "control", false, Region::Espana)[1], "coste 0. habilidad");
}

// With Ambas, instance 4 reads the es-ES message and instance 5 the es-419 one. A fixed region
// overrides the instance, which the last two summaries show by asking for the opposite variant.
TEST_F(CardTextTest, AmbasReadsEachCopyInTheVariantOfItsInstance) {
    EXPECT_EQ(card_summary(i18n, nullptr, card("paciencia", 4), Region::Ambas), "Bloqueo de España 5");
    EXPECT_EQ(card_summary(i18n, nullptr, card("paciencia", 5), Region::Ambas), "Bloqueo de América 5");
    EXPECT_EQ(card_summary(i18n, nullptr, card("paciencia", 5), Region::Espana), "Bloqueo de España 5");
    EXPECT_EQ(card_summary(i18n, nullptr, card("paciencia", 4), Region::Latam), "Bloqueo de América 5");
    // A missing effect or flavour gives an empty string, not the message's key; the pages rely on
    // this to leave such lines out.
    EXPECT_EQ(card_effect(i18n, nullptr, card("control"), Region::Espana), "");
    EXPECT_EQ(card_flavour(i18n, card("paciencia"), Region::Espana), "");
}

TEST_F(CardTextTest, DetailAndUpgradePages) {
    // Page order is name, cost with type, summary, effect, flavour. Unlike the one-line reading, a
    // page keeps the summary's full stop.
    EXPECT_EQ(
        card_detail_lines(i18n, "toque-baston", false, Region::Espana),
        (std::vector<std::string>{"Carta: Toque de bastón", "coste 1. ataque", "Daño 6.", "Haces 6 de daño.", "Tac."}));
    // An upgraded name drops the "Carta:" prefix and the block rises from 5 to 8. The glossary
    // line, built from glosario-entrada and the clave-agotar messages, follows the effect.
    EXPECT_EQ(card_detail_lines(i18n, "paciencia", true, Region::Latam),
              (std::vector<std::string>{"Paciencia mejorada", "coste 1. habilidad", "Bloqueo de América 8",
                                        "Ganas 8 de bloqueo. Agotar.", "Agotar: se va al agotarse."}));
    // No summary, effect, glossary word or flavour: no blank lines remain.
    EXPECT_EQ(card_detail_lines(i18n, "zanja", false, Region::Espana),
              (std::vector<std::string>{"Carta: Zanja", "injugable. estado", "Pierdes 3."}));
    // The comparison sits right after the name and sets the plain summary (6) against the upgraded
    // one (9); the rest matches the upgraded card's detail page.
    EXPECT_EQ(card_upgrade_lines(i18n, "toque-baston", Region::Espana),
              (std::vector<std::string>{"Toque de bastón mejorada", "antes Daño 6.; después Daño 9.", "coste 1. ataque",
                                        "Daño 9.", "Haces 9 de daño.", "Tac."}));
    // For a page an unknown id is an ordinary empty result, not a fatal error.
    EXPECT_TRUE(card_detail_lines(i18n, "no-existe", false, Region::Espana).empty());
    EXPECT_TRUE(card_upgrade_lines(i18n, "no-existe", Region::Espana).empty());
}

// A description takes no region, so paciencia reads its plain summary message and neither of the
// two variants.
TEST_F(CardTextTest, DescriptionOutsideAFight) {
    EXPECT_EQ(card_description(i18n, "toque-baston", false), "Toque de bastón, ataque, coste 1. Daño 6.");
    EXPECT_EQ(card_description(i18n, "paciencia", true), "Paciencia mejorada, habilidad, coste 1. Bloqueo 8");
    // With no summary the separator and its blank stay at the end; nothing is trimmed here.
    EXPECT_EQ(card_description(i18n, "control", false), "Control, habilidad, coste 0. ");
    // With no fight there is no enemy to name and no counter to read, so the name is empty and the
    // counter 0.
    EXPECT_EQ(card_description(i18n, "explicar", false), "Explicar, estado, coste 1. Calma a , coste 1, contador 0.");
    // A card without a name message is called by its id, and so is an id without a row, which gets
    // nothing else.
    EXPECT_EQ(card_description(i18n, "bicho-audionotero", false), "bicho-audionotero, bicho, coste 2. Total 5.");
    EXPECT_EQ(card_description(i18n, "no-existe", false), "no-existe");
}

TEST_F(CardTextTest, ArgumentsReadTheCardAndTheFight) {
    // The order is part of the test: spam comes first, so naming pregunton shows that the asking
    // enemy is preferred over the first living one.
    Combat fight = make_fight({.enemies = {"spam", "pregunton"}});
    CombatCard explicar = card("explicar");
    explicar.counter = 4;
    // The asking enemy is named, else the first living one; nobody outside a fight.
    EXPECT_EQ(card_summary(i18n, &fight, explicar, Region::Espana), "Calma a Preguntón, coste 1, contador 4.");
    // With pregunton dead, the choice falls back to spam.
    fight.enemies[1].alive = 0;
    EXPECT_EQ(card_summary(i18n, &fight, explicar, Region::Espana), "Calma a Spam, coste 1, contador 4.");
    EXPECT_EQ(card_summary(i18n, nullptr, explicar, Region::Espana), "Calma a , coste 1, contador 4.");

    // The total is computed from the card's state: a plain copy with counter 0 reads 5 in the
    // description test, this upgraded one with counter 2 reads 19.
    CombatCard audio = card("bicho-audionotero", 0, true);
    audio.counter = 2;
    EXPECT_EQ(card_summary(i18n, nullptr, audio, Region::Espana), "Total 19.");
    // Progress is worked out from the counter, not printed raw: 3 reads as 75.
    CombatCard leyenda = card("leyenda-actualizacion");
    leyenda.counter = 3;
    EXPECT_EQ(card_summary(i18n, nullptr, leyenda, Region::Espana), "Progreso 75.");
}

// The row has values called coste and contador, the names under which the card's cost and counter
// are also passed. A summary takes the row's plain values, 7 and 5, over the cost of 2 and the
// counter of 1. The description does the reverse and prints cost 2 and counter 0.
TEST_F(CardTextTest, AValueNamedLikeAComputedArgumentKeepsItsOwnValue) {
    static constexpr CardDef kRows[] = {
        {.id = "contadora",
         .cost = 2,
         .card_type = CardType::Habilidad,
         .values = {{"coste", 7, 8}, {"contador", 5, 6}}},
    };
    // Both arrays are static because a constexpr span can only hold the address of an object with
    // static storage.
    static constexpr std::span<const CardDef> kGroups[] = {kRows};
    // Has to stay alive until the last lookup below, since contadora exists only in these rows.
    const content::ScopedTables scoped({.card_groups = kGroups});
    const auto texts = load(
        "carta-contadora-nombre = Contadora\n"
        "carta-contadora-resumen = { $coste } y { $contador }\n"
        "carta-tipo-habilidad = habilidad\n"
        "carta-capa-coste = coste { $coste }\n");
    CombatCard c;
    c.id = "contadora";
    c.counter = 1;
    EXPECT_EQ(card_summary(texts, nullptr, c, Region::Espana), "7 y 5");
    EXPECT_EQ(card_description(texts, "contadora", false), "Contadora, habilidad, coste 2. 2 y 0");
}

// In bytes, capitals come before small letters and the accented Á, which starts with 0xC3 in
// UTF-8, after both. Hence Ala, Ala doble, Zeta, minimalista, Árbol.
TEST_F(CardTextTest, NameListsAndDisplayOrderFollowTheBytesOfTheNames) {
    const auto texts = load(
        "carta-minimalista = minimalista\n"
        "carta-toque-baston-nombre = Árbol\n"
        "carta-paciencia-nombre = Zeta\n"
        "carta-control-nombre = Ala\n"
        "carta-decir-todo-nombre = Ala doble\n");
    // Same row as the visible paciencia, yet it must be listed and sorted as "minimalista";
    // sorting it under Zeta would betray what it is.
    CombatCard hidden = card("paciencia", 9);
    hidden.minimalist = 1;
    const std::vector<CombatCard> cards = {card("toque-baston", 1), card("paciencia", 2), card("decir-todo", 3),
                                           card("control", 4), hidden};
    // Unsorted, the list keeps the order of the cards, so Ala doble stays ahead of Ala.
    EXPECT_EQ(card_list(texts, cards, Region::Espana, false), "Árbol, Zeta, Ala doble, Ala, minimalista");
    EXPECT_EQ(card_list(texts, cards, Region::Espana, true), "Ala, Ala doble, Zeta, minimalista, Árbol");
    std::vector<CombatCard> sorted = cards;
    std::stable_sort(sorted.begin(), sorted.end(), card_display_order(texts, Region::Espana));
    std::vector<std::uint32_t> order;
    for (const CombatCard& c : sorted) order.push_back(c.instance);
    // Instances stand in for the cards, so the comparator is checked against the same order as the
    // sorted list: 9 is the hidden card, between Zeta and Árbol.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{4, 3, 2, 9, 1}));
    EXPECT_EQ(card_lines(texts, nullptr, std::span(cards).first(1), Region::Espana).size(), 1u);
}

TEST_F(CardTextTest, ACardWithoutARowIsFatalWhereTheFightHoldsIt) {
    // Built by hand, as the card helper would already stop at the lookup. Unlike the pages and the
    // description, which accept an unknown id, these three functions receive a card that is in
    // play and must not carry on without its row.
    CombatCard ghost;
    ghost.id = "fantasma";
    EXPECT_THROW(card_line(i18n, nullptr, ghost, Region::Espana, false), auralith::FatalError);
    EXPECT_THROW(card_args(i18n, nullptr, ghost), auralith::FatalError);
    EXPECT_THROW(card_list(i18n, std::span(&ghost, 1), Region::Espana, false), auralith::FatalError);
}

}  // namespace
}  // namespace naipora::text
