// Marks that cards and potions set for one turn (free, retained, a raised
// cost) end with that turn, also on cards that left the hand during it.
#include <gtest/gtest.h>

#include "content/potions/potions.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;

// The potion is added at the back and used from there, so the index is right whatever the fight
// already holds. A failed ASSERT leaves just this helper: the test is marked as failed, but its
// caller runs on.
void use(Combat& c, std::string_view potion) {
    c.potions.push_back(content::potions::potion_def_or_panic(potion).id);
    ASSERT_EQ(c.use_potion(c.potions.size() - 1, std::nullopt), PotionError::Ok);
}

// Every card of the fight that still carries a mark, with what it is.
std::vector<std::string> marked(const Combat& c) {
    std::vector<std::string> out;
    for (const std::vector<CombatCard>* pile : {&c.hand, &c.draw_pile, &c.discard_pile, &c.exhaust_pile}) {
        for (const CombatCard& card : *pile) {
            // A card with several marks gives one entry for each, so a failed comparison names
            // whatever was left over and on which card.
            if (card.free != 0) out.push_back(std::string(card.id) + " free");
            if (card.retained != 0) out.push_back(std::string(card.id) + " retained");
            if (card.turn_cost_delta != 0) out.push_back(std::string(card.id) + " raised");
        }
    }
    return out;
}

std::vector<std::string> deck_of(const char* id, std::size_t n) { return std::vector<std::string>(n, id); }

TEST(TurnMarks, FreeHandSentBackByReiniciarLectorPaysAgainNextTurn) {
    Combat c = make_fight({.enemies = {"prueba"}, .deck = deck_of("paciencia-santo", 10)});
    c.start();
    use(c, "coste-cero");
    ASSERT_EQ(play_through_rules(c, "reiniciar-lector", std::nullopt), PlayError::Ok);
    // Five is the whole opening hand, so the free cards now lie outside the hand when the turn
    // ends.
    ASSERT_EQ(count_in(c.discard_pile, "paciencia-santo"), 5u);
    EXPECT_EQ(c.discard_pile[0].free, 1) << "free for the rest of this turn";
    ASSERT_EQ(c.end_turn(), PlayError::Ok);
    ASSERT_EQ(c.turn, 2u);
    EXPECT_EQ(marked(c), std::vector<std::string>{});
    for (const CombatCard& card : c.hand) EXPECT_EQ(c.card_cost(card), 2);
}

TEST(TurnMarks, FreeAttacksOfMapaMentalDiscardedBySegundaOpinion) {
    Combat c = make_fight({.enemies = {"prueba"}, .deck = deck_of("toque-baston", 12)});
    c.start();
    ASSERT_EQ(play_through_rules(c, "mapa-mental", std::nullopt, 1), PlayError::Ok);
    // The instance numbers are noted while the cards are in hand: they answer the choice below and
    // still find the cards in another pile, where a hand index would not.
    std::vector<std::uint32_t> free;
    for (const CombatCard& card : c.hand)
        if (card.free != 0) free.push_back(card.instance);
    ASSERT_EQ(free.size(), 2u);
    ASSERT_EQ(play_through_rules(c, "segunda-opinion", std::nullopt), PlayError::Ok);
    c.resolve_card_choice(free);
    // Shows that the mark went along with the discarded card. Without this, the empty list at the
    // end could pass with nothing to clear.
    ASSERT_EQ(c.find_card(free[0])->free, 1);
    ASSERT_EQ(c.end_turn(), PlayError::Ok);
    EXPECT_EQ(marked(c), std::vector<std::string>{});
}

TEST(TurnMarks, RetainedCardsPlayedOrDiscardedAreNotKeptLater) {
    Combat c = make_fight({.enemies = {"prueba"}, .deck = deck_of("toque-baston", 12)});
    c.start();
    use(c, "retener");
    // Both numbers are read before the play, which takes a card out of the hand and so shifts the
    // indices.
    const std::uint32_t played = c.hand[0].instance;
    const std::uint32_t discarded = c.hand[1].instance;
    ASSERT_EQ(c.play_card(played, std::nullopt), PlayError::Ok);
    c.discard_card(discarded);
    ASSERT_EQ(c.find_card(played)->retained, 1);
    ASSERT_EQ(c.end_turn(), PlayError::Ok);
    // Five cards less the one played and the one discarded leave three, and the new turn draws
    // five: eight. A retained card put back twice would give more.
    EXPECT_EQ(c.hand.size(), 3u + 5u) << "the three still held stay, once";
    EXPECT_EQ(marked(c), std::vector<std::string>{});
}

TEST(TurnMarks, BetaCerradaRaisesForThatTurnOnly) {
    Combat c = make_fight({.enemies = {"prueba"}, .deck = deck_of("paciencia-santo", 12)});
    c.add_power("beta-cerrada", 1);
    c.start();
    const auto raised = std::find_if(c.hand.begin(), c.hand.end(),
                                     [](const CombatCard& card) { return card.turn_cost_delta == 1; });
    ASSERT_NE(raised, c.hand.end());
    // The number is copied because playing the card changes the hand, after which the iterator
    // must not be used.
    const std::uint32_t inst = raised->instance;
    EXPECT_EQ(c.card_cost(*raised), 3);
    // Enough to pay the raised cost of 3, which is the usual 2 plus 1.
    c.energy = 10;
    ASSERT_EQ(c.play_card(inst, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.find_card(inst)->turn_cost_delta, 1) << "kept while the turn lasts";
    // Without the power the next turn raises nothing of its own.
    c.powers.erase("beta-cerrada");
    ASSERT_EQ(c.end_turn(), PlayError::Ok);
    EXPECT_EQ(c.card_cost(*c.find_card(inst)), 2);
    EXPECT_EQ(marked(c), std::vector<std::string>{});
}

}  // namespace
}  // namespace naipora
