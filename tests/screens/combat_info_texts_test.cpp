// The texts of the combat screen's information keys and pile lists: piles
// empty, in pile order and sorted by bytes, the potion belt, the whole deck
// of the fight, the enemies' intents and the relic lines.
#include "buffers/buffer_catalogue.hpp"
#include "content/fight_helpers.hpp"
#include "screens/combat/combat_screen.hpp"
#include "text/catalogue_fixture.hpp"

namespace naipora::screens {
namespace {

using testing::make_fight;
using Lines = std::vector<std::string>;

// Each test gets a new fixture object, so cards, potions and intents changed in one test do not
// reach another.
class CombatInfoTest : public testing::CatalogueTest {
protected:
    auralith::I18n i18n = load(testing::kBufferCatalogue);
    Combat combat = make_fight({.enemies = {"spam", "pregunton"}});

    // Returns the instance number, which tells this copy of the card apart whichever pile it is
    // in.
    std::uint32_t add(std::string_view id, Pile pile) { return combat.add_card(id, 0, pile).instance; }
};

TEST_F(CombatInfoTest, PilesEmptyInPileOrderAndSorted) {
    EXPECT_EQ(CombatScreen::pile_info(i18n, combat, Pile::Discard, false, Region::Espana), "Descarte 0");
    add("control", Pile::Discard);
    add("paciencia", Pile::Discard);
    add("toque-baston", Pile::Discard);
    EXPECT_EQ(CombatScreen::pile_info(i18n, combat, Pile::Discard, false, Region::Espana),
              "Descarte 3: Ábaco, zorro, Toque");
    // Byte order puts capitals before small letters and accented letters last: T is 0x54, z is
    // 0x7A, and Á starts with 0xC3 in UTF-8.
    EXPECT_EQ(CombatScreen::pile_info(i18n, combat, Pile::Discard, true, Region::Espana),
              "Descarte 3: Toque, zorro, Ábaco");
    EXPECT_EQ(CombatScreen::pile_info(i18n, combat, Pile::Hand, false, Region::Espana), "Mano 0");
}

// An empty belt has its own wording, and a potion without a description keeps its empty brackets.
TEST_F(CombatInfoTest, ThePotionBelt) {
    combat.potion_slots = 3;
    EXPECT_EQ(CombatScreen::potion_belt_info(i18n, combat), "ninguno de 3");
    combat.potions = {"bloqueo", "dano"};
    EXPECT_EQ(CombatScreen::potion_belt_info(i18n, combat), "2/3: Escudo (Bloqueas 12.) Bomba ()");
}

// Cards are added in the reverse of the expected order, so the result can only follow the piles
// and not the order of creation.
TEST_F(CombatInfoTest, AllCardsAreTheHandThenTheDrawDiscardAndExhaustPiles) {
    const std::uint32_t exhausted = add("zanja", Pile::Exhaust);
    const std::uint32_t discarded = add("control", Pile::Discard);
    const std::uint32_t drawn = add("paciencia", Pile::Draw);
    const std::uint32_t held = add("toque-baston", Pile::Hand);
    // The held card is now in two lists, yet it must be reported once.
    combat.in_play.push_back(combat.hand.front());
    std::vector<std::uint32_t> instances;
    for (const CombatCard& card : CombatScreen::all_cards(combat)) instances.push_back(card.instance);
    EXPECT_EQ(instances, (std::vector<std::uint32_t>{held, drawn, discarded, exhausted}));
}

// Intents are cleared first so that the texts depend only on what is set here. The name "x" does
// not appear in the line; the wording comes from the kind.
TEST_F(CombatInfoTest, IntentsOfTheGivenEnemies) {
    for (Enemy& e : combat.enemies) e.intent = {};
    combat.enemies[1].intent.name = "x";
    combat.enemies[1].intent.kind = IntentKind::Bloqueo;
    // Holds indexes into the enemies, and the lines follow this order.
    const std::size_t order[] = {1, 0};
    EXPECT_EQ(CombatScreen::intent_announcement(i18n, combat, order),
              (Lines{"Preguntón hará se protege", "Spam hará nada"}));
    EXPECT_TRUE(CombatScreen::intent_announcement(i18n, combat, {}).empty());
}

// A counter of 0 is still spoken, and a relic without an effect text keeps its name, full stop and
// space.
TEST_F(CombatInfoTest, RelicLinesWithAndWithoutAnEffectText) {
    const CombatRelic relics[] = {{"termo-cafe", 2}, {"baston-carbono", 0}};
    EXPECT_EQ(CombatScreen::relic_info_lines(i18n, relics), (Lines{"Termo 2", "Bastón 0"}));
    EXPECT_EQ(CombatScreen::relic_effect_lines(i18n, relics), (Lines{"Termo. Curas 6.", "Bastón. "}));
}

}  // namespace
}  // namespace naipora::screens
