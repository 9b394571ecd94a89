// The lines of the buffers: the player's (never fewer than five), statuses
// (zero left out, negative kept and told as "menos"), powers of any amount,
// a card's page with the energy warning, its history and the hidden card's
// three lines, an enemy's lines (its name said once) with the unlabelled
// button's recent moves and its description, and the target row's one-line
// texts.
#include <auralith/fatal_error.hpp>

#include "buffers/buffer_catalogue.hpp"
#include "buffers/buffer_contents.hpp"
#include "content/fight_helpers.hpp"
#include "text/catalogue_fixture.hpp"

namespace naipora::buffers {
namespace {

using testing::make_fight;
using Lines = std::vector<std::string>;

// The tests share a fight with two enemies and a small catalogue, and compare whole lists of
// lines, so a missing, extra or reordered line fails. Spam has a description in that catalogue and
// Preguntón has none, which lets one fight cover both cases.
class BufferContentTest : public testing::CatalogueTest {
protected:
    auralith::I18n i18n = load(testing::kBufferCatalogue);
    Combat combat = make_fight({.enemies = {"spam", "pregunton"}});

    void SetUp() override {
        // The three values differ, so a line that reads the wrong field shows up in the expected
        // text.
        combat.energy = 3;
        combat.saturation = 2;
        combat.block = 4;
        // Clearing the intents makes both enemies read "intención nada", whatever make_fight gave
        // them.
        for (Enemy& e : combat.enemies) e.intent = {};
    }

    // The card is looked up again by its instance number to get a reference that can be changed.
    // It refers to the combat's own card, so edits reach the code under test, and it must not be
    // used once the hand is cleared.
    CombatCard& add(std::string_view id) {
        const std::uint32_t instance = combat.add_card(id, 0, Pile::Hand).instance;
        return *combat.find_card_mut(instance);
    }
};

TEST_F(BufferContentTest, APlayerWithNothingHasFiveLines) {
    // The fifth line is the placeholder "ninguno", which statuses or powers replace when there are
    // any.
    EXPECT_EQ(player_items(i18n, combat, Region::Espana),
              (Lines{"vida 70/70", "bloqueo 4", "energía 3/3", "saturación 2", "ninguno"}));
    EXPECT_EQ(player_target_text(i18n, combat), "tú 70/70 b4 e3 s2");
    EXPECT_EQ(player_status_summary(i18n, combat), "ninguno");
    // The status list has no placeholder for the player, but it still ends with the enemies'
    // descriptions. Preguntón's is blank and adds no line.
    EXPECT_EQ(status_items(i18n, combat, Region::Espana), Lines{"Spam es Reenvía cadenas."});
}

TEST_F(BufferContentTest, ZeroStatusesAreLeftOutNegativeOnesAndEmptyPowersAreKept) {
    combat.energy = 5;  // "info-energia" carries 3 whatever the turn's energy
    // Destreza at 0 disappears, while the power at 0 stays, because a power counts by being
    // present and not by its amount. Statuses come before powers.
    combat.statuses = {{Status::Fuerza, -2}, {Status::Destreza, 0}, {Status::Vulnerable, 1}};
    combat.powers = {{"paciencia-infinita", 0}};
    EXPECT_EQ(player_items(i18n, combat, Region::Espana),
              (Lines{"vida 70/70", "bloqueo 4", "energía 5/3", "saturación 2", "fuerza menos 2: pega más",
                     "vulnerable 1: recibes más", "Paciencia infinita 0: Bloqueo 3 cada turno."}));
    EXPECT_EQ(player_status_summary(i18n, combat), "fuerza menos 2, vulnerable 1, Paciencia infinita 0");
    EXPECT_EQ(player_target_text(i18n, combat),
              "tú 70/70 b4 e5 s2 estados fuerza menos 2, vulnerable 1, Paciencia infinita 0");

    combat.enemies[0].statuses = {{Status::Vulnerable, 2}, {Status::Fuerza, 0}};
    EXPECT_EQ(status_summary(i18n, combat.enemies[0].statuses), "vulnerable 2");
    // An empty list gives an empty string here; the word "ninguno" is added only by the player's
    // summary.
    EXPECT_EQ(status_summary(i18n, {}), "");
    // This list mixes fighters, so each line starts with its owner: the player first, then the
    // enemies' statuses, then the descriptions. The explanation also follows the owner, "recibes
    // más" for the player and "recibe más" for Spam.
    EXPECT_EQ(status_items(i18n, combat, Region::Espana),
              (Lines{"tú, fuerza menos 2: pega más", "tú, vulnerable 1: recibes más",
                     "tú, Paciencia infinita 0: Bloqueo 3 cada turno.", "Spam, vulnerable 2: recibe más",
                     "Spam es Reenvía cadenas."}));
    EXPECT_EQ(enemy_target_text(i18n, combat, 0), "Spam 24/24 b0 intención nada estados vulnerable 2");
    // The "estados" part is left out entirely when the enemy has no statuses.
    EXPECT_EQ(enemy_target_text(i18n, combat, 1), "Preguntón 30/30 b0 intención nada");
}

TEST_F(BufferContentTest, EnemyLinesNameItOnceAndSkipABlankDescription) {
    combat.enemies[1].statuses = {{Status::Fuerza, 1}};
    EXPECT_EQ(enemy_items(i18n, combat, 1), (Lines{"Preguntón 30/30 b0", "intención nada", "fuerza 1: pega más"}));
    EXPECT_EQ(enemy_description_line(i18n, combat.enemies[1]), std::nullopt);
    // Read all at once on the target row, the name comes once.
    EXPECT_EQ(enemy_items(i18n, combat, 0), (Lines{"Spam 24/24 b0", "intención nada", "Reenvía cadenas."}));
    // Index 2 is one past the last enemy, and both functions must stop there instead of reading
    // outside the list.
    EXPECT_THROW(enemy_items(i18n, combat, 2), auralith::FatalError);
    EXPECT_THROW(enemy_target_text(i18n, combat, 2), auralith::FatalError);
}

TEST_F(BufferContentTest, TheUnlabelledButtonListsItsLastFourMovesNewestFirst) {
    Combat fight = make_fight({.enemies = {"boton-sin-etiqueta"}});
    Enemy& boton = fight.enemies[0];
    // The current intent is set to known values so that a 7 in a past move would give away a
    // mix-up.
    boton.intent = {};
    boton.intent.name = "ataque";
    boton.intent.kind = IntentKind::Ataque;
    boton.intent.amount = 7;
    boton.intent.hits = 1;
    // With no moves used there is no history line, so only the hp and intent lines remain.
    EXPECT_EQ(recent_actions_line(i18n, fight, 0), std::nullopt);
    EXPECT_EQ(enemy_items(i18n, fight, 0).size(), 2u);

    // Each past move is worded from the intent it carried out: the current
    // intent (7 damage, no block value) must not leak into them.
    auto move = [](std::string_view name, IntentKind kind, std::int32_t amount, std::vector<NamedValue> params) {
        Intent i;
        i.name = name;
        i.kind = kind;
        i.amount = amount;
        i.hits = kind == IntentKind::Ataque ? 1 : 0;
        i.params = std::move(params);
        return i;
    };
    for (const Intent& i :
         {move("ataque", IntentKind::Ataque, 4, {}), move("bloqueo", IntentKind::Bloqueo, 0, {{"bloqueo", 5}}),
          move("ataque-doble", IntentKind::Ataque, 3, {}), move("ataque", IntentKind::Ataque, 9, {}),
          move("bloqueo", IntentKind::Bloqueo, 0, {{"bloqueo", 6}}), move("ataque-doble", IntentKind::Ataque, 3, {})}) {
        // Names and intents are two parallel lists, so each move is added to both.
        boton.moves_used.push_back(i.name);
        boton.intents_used.push_back(i);
    }
    // Of the six moves, the oldest two (attack 4 and block 5) fall outside the limit of four. The
    // rest are read backwards, giving block 6 before attack 9.
    EXPECT_EQ(recent_actions_line(i18n, fight, 0), "ataque-doble. bloquea 6. pulsa 9. ataque-doble");
    EXPECT_EQ(enemy_items(i18n, fight, 0).back(), "ataque-doble. bloquea 6. pulsa 9. ataque-doble");
    // Nobody else gets the line.
    combat.enemies[0].moves_used = {"ataque"};
    // Spam gets a history too, so the missing line can only come from which enemy it is.
    combat.enemies[0].intents_used = {boton.intents_used.front()};
    EXPECT_EQ(recent_actions_line(i18n, combat, 0), std::nullopt);
}

TEST_F(BufferContentTest, TheEnergyWarningOnlyForAPlayableCardCostingMore) {
    struct Case {
        const char* id;
        std::int32_t cost_delta;
        std::int32_t energy;
        const char* cost_line;
    };
    // The cost compared is the card's base cost plus cost_delta: 1 + 1 = 2 against 1 energy gives
    // the warning. An unplayable card shows neither cost nor warning, even with a delta of 2 and
    // no energy.
    const Case cases[] = {
        {"toque-baston", 0, 0, "coste 1. no pagas. Ataque"},
        {"toque-baston", 0, 1, "coste 1. Ataque"},  // exactly the energy
        {"toque-baston", 1, 1, "coste 2. no pagas. Ataque"},
        {"zanja", 2, 0, "injugable. Estado"},
    };
    for (const Case& c : cases) {
        combat.hand.clear();
        CombatCard& card = add(c.id);
        card.cost_delta = c.cost_delta;
        combat.energy = c.energy;
        EXPECT_EQ(card_detail_items(i18n, combat, card, Region::Espana).at(1), c.cost_line) << c.id << c.energy;
    }
}

TEST_F(BufferContentTest, ACardPageWithItsHistoryInThisFight) {
    const CombatCard& card = add("paciencia");
    const Lines never = {"nombre zorro", "coste 1. Habilidad", "Ganas 5. Agotar.", "Agotar= se va", "nunca jugada"};
    EXPECT_EQ(card_detail_items(i18n, combat, card, Region::Espana), never);

    // The pair holds the number of plays and the index of the last target. Without a target, or
    // with an index that matches no enemy, the line names the card's type instead of failing.
    combat.plays_by_instance[card.instance] = {2, 1};
    EXPECT_EQ(card_detail_items(i18n, combat, card, Region::Espana).back(), "jugada 2: Preguntón");
    combat.plays_by_instance[card.instance] = {1, std::nullopt};
    EXPECT_EQ(card_detail_items(i18n, combat, card, Region::Espana).back(), "jugada 1: Habilidad");
    combat.plays_by_instance[card.instance] = {3, 7};  // no such enemy
    EXPECT_EQ(card_detail_items(i18n, combat, card, Region::Espana).back(), "jugada 3: Habilidad");

    CombatCard& upgraded = add("toque-baston");
    upgraded.upgraded = 1;
    // The upgrade changes both the name and the damage. This card also has a line after its
    // history, so the history is not the last line of every page.
    EXPECT_EQ(card_detail_items(i18n, combat, upgraded, Region::Espana),
              (Lines{"nombre Toque+", "coste 1. Ataque", "Daño 9.", "Haces 9.", "nunca jugada", "Tac."}));
}

TEST_F(BufferContentTest, AHiddenCardHasExactlyThreeLines) {
    CombatCard& card = add("toque-baston");
    // Hiding the card removes its name, type, text and history, but the cost and the energy
    // warning stay: cost 1 against 0 energy.
    card.minimalist = 1;
    combat.energy = 0;
    EXPECT_EQ(card_detail_items(i18n, combat, card, Region::Espana),
              (Lines{"nombre minimalista", "coste 1. no pagas", "oculta"}));
}

TEST_F(BufferContentTest, AnUnknownPowerIsFatal) {
    // A power id that content does not know stops the program instead of being skipped, unlike the
    // unknown target index in a card's history.
    combat.powers = {{"no-existe", 1}};
    EXPECT_THROW(player_items(i18n, combat, Region::Espana), auralith::FatalError);
}

}  // namespace
}  // namespace naipora::buffers
