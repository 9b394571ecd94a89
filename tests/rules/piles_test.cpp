// Piles and card movement.
#include <gtest/gtest.h>

#include "auralith/fatal_error.hpp"
#include "auralith/wyrand.hpp"
#include "rows.hpp"

namespace {

using namespace rules_test;
const FighterRef P = FighterRef::player();

TEST(Draw, ReshufflePointsAndLimits) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    for (int i = 0; i < 2; ++i) put(c, "golpe", Pile::Draw);
    for (int i = 0; i < 6; ++i) put(c, "escudo", Pile::Discard);
    // Two cards come off the draw pile, then the 6 discards are shuffled in and three more are
    // drawn, which leaves 6 - 3 = 3. Reshuffled sits between the second and third CardDrawn, at
    // the point where the pile ran out.
    auto drawn = c.draw(5);
    EXPECT_EQ(drawn.size(), 5u);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"CardDrawn", "CardDrawn", "Reshuffled", "CardDrawn",
                                                        "CardDrawn", "CardDrawn"}));
    EXPECT_EQ(drawn[0], 2u);  // the top card is the last element
    EXPECT_EQ(c.draw_pile.size(), 3u);

    // Hand limit: 8 in hand, draw 3 gives 2.
    for (int i = 0; i < 3; ++i) put(c, "gratis", Pile::Hand);
    EXPECT_EQ(c.draw(3).size(), 2u);
    EXPECT_EQ(c.hand.size(), HAND_LIMIT);
    // The hand is now full and the draw pile still holds one card, so the empty result below comes
    // from the hand limit and not from a lack of cards.
    c.events.clear();
    EXPECT_TRUE(c.draw(1).empty());
    EXPECT_TRUE(c.events.empty());
}

TEST(Draw, OneCardDiscardAndBothEmpty) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    EXPECT_TRUE(c.draw(2).empty());
    EXPECT_TRUE(c.events.empty());
    put(c, "golpe", Pile::Discard);
    // Reshuffling a single card takes no step of the generator, so rng must still equal this copy.
    // The draw asks for 2 and gets 1, because both piles are empty after it.
    const auto before = c.rng;
    EXPECT_EQ(c.draw(2).size(), 1u);
    EXPECT_EQ(c.rng, before);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Reshuffled", "CardDrawn"}));
}

TEST(Draw, TriggerRunsBeforeTheNextCardAndUnknownIsFatal) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    put(c, "golpe", Pile::Draw);
    // Put last, so it lies on top and is drawn before golpe. golpe has no on_trigger hook, which
    // is why one log line is expected; the 0 in it is the number of the CardTrigger passed on a
    // draw.
    const auto v = put(c, "vigia", Pile::Draw);
    c.draw(2);
    EXPECT_EQ(hook_log(), (std::vector<std::string>{"trigger " + std::to_string(v) + " 0"}));
    // An id with no row becomes fatal when the card is drawn, and the message names the id.
    c.draw_pile.push_back({"no-existe", 99});
    try {
        c.draw(1);
        FAIL();
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "unknown card no-existe");
    }
}

TEST(Moves, DiscardExhaustReturnSearchOrders) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    const auto a = put(c, "golpe", Pile::Hand);
    const auto b = put(c, "escudo", Pile::Draw);
    // A card in play is left alone by discard_card, without an event, while exhaust_card does take
    // it from there.
    c.in_play.push_back({"caro", 50});
    c.discard_card(50);
    EXPECT_TRUE(c.events.empty());
    c.exhaust_card(50);
    EXPECT_EQ(c.exhaust_pile.back().instance, 50u);
    c.discard_card(a);
    c.discard_card(a);  // already there: nothing
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"CardExhausted", "CardDiscarded"}));
    EXPECT_EQ(std::get<combat_event::CardDiscarded>(c.events.back()).card.instance, a);
    // The first call moves the card from the draw pile to the hand; the second finds it already
    // there and still reports true. An instance that exists nowhere gives false, not a fatal
    // error.
    EXPECT_TRUE(c.return_to_hand(b));
    EXPECT_TRUE(c.return_to_hand(b));
    EXPECT_FALSE(c.return_to_hand(12345));
    while (c.hand.size() < HAND_LIMIT) put(c, "gratis", Pile::Hand);
    EXPECT_FALSE(c.return_to_hand(b));  // the full-hand test comes first
    EXPECT_EQ(c.find_card(b)->id, "escudo");
    EXPECT_EQ(c.find_card(50)->id, "caro");
}

TEST(AddCard, DestinationsAndNoiseRules) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    // Empty draw pile: position 0, one draw.
    const auto before = c.rng;
    auto r = c.add_card("golpe", 1, Pile::Draw);
    EXPECT_TRUE(r.added);
    EXPECT_EQ(auralith::Wyrand::steps_between(before, c.rng), 1u);
    EXPECT_EQ(c.draw_pile.back().upgraded, 1);

    // DejarVisto turns a noise card away from the hand into the discard pile and loses one for it,
    // 2 to 1.
    c.set_status(P, Status::DejarVisto, 2);
    c.add_card("ruido-audio", 0, Pile::Hand);
    EXPECT_EQ(std::get<combat_event::CardAdded>(c.events.back()), (combat_event::CardAdded{Pile::Discard, "ruido-audio"}));
    EXPECT_EQ(c.player_status(Status::DejarVisto), 1);
    c.add_card("golpe", 0, Pile::Exhaust);
    EXPECT_EQ(c.exhaust_pile.size(), 1u);

    while (c.hand.size() < HAND_LIMIT) put(c, "gratis", Pile::Hand);
    c.add_card("golpe", 0, Pile::Hand);
    EXPECT_EQ(std::get<combat_event::CardAdded>(c.events.back()).pile, Pile::Discard);

    // NoMolestar makes add_card refuse a noise card and log a Note in its place; golpe is no noise
    // and still goes in.
    c.set_status(P, Status::NoMolestar, 1);
    EXPECT_FALSE(c.add_card("ruido", 0, Pile::Draw).added);
    EXPECT_EQ(std::get<combat_event::Note>(c.events.back()).key, "combate-no-molestar");
    EXPECT_TRUE(c.add_card("golpe", 0, Pile::Discard).added);
}

TEST(AddCard, SuscripcionRefusesTheFirstNoiseOnly) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    give_relic(c, "suscripcion-premium");
    // The relic refuses the first of the three cards, so two arrive. It stays spent across calls:
    // the single card added below is accepted.
    auto added = c.enemy_give_cards(0, "ruido", 3, Pile::Discard);
    EXPECT_EQ(added.size(), 2u);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"RelicActivated", "CardAdded", "CardAdded"}));
    EXPECT_TRUE(c.add_card("ruido", 0, Pile::Discard).added);
}

TEST(EnemyGiveCards, SilencedAndNoMolestar) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.set_status(P, Status::NoMolestar, 1);
    // Here golpe is stopped too, unlike in add_card: a gift from an enemy is refused as a whole,
    // with one Note for both cards.
    EXPECT_TRUE(c.enemy_give_cards(0, "golpe", 2, Pile::Hand).empty());
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Note"}));
    c.set_status(FighterRef::enemy(0), Status::Silenciado, 1);
    c.enemy_give_cards(0, "golpe", 2, Pile::Hand);
    EXPECT_EQ(std::get<combat_event::EnemyNote>(c.events.back()).key, "silenciado");
    // The fight has one enemy, at index 0, so a giver at index 4 is fatal and not ignored.
    EXPECT_THROW(c.enemy_give_cards(4, "golpe", 1, Pile::Hand), auralith::FatalError);
}

TEST(ExhaustNoise, ListsEachPileInOrder) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    put(c, "ruido", Pile::Hand);
    put(c, "golpe", Pile::Hand);
    put(c, "ruido-audio", Pile::Draw);
    put(c, "ruido", Pile::Discard);
    // Counts the noise in the listed piles: ruido in the hand and ruido-audio in the draw pile.
    // golpe stays, and so does the ruido in the discard pile, which was not listed.
    EXPECT_EQ(c.exhaust_noise({Pile::Hand, Pile::Draw}), 2u);
    EXPECT_EQ(c.exhaust_pile.size(), 2u);
    EXPECT_EQ(c.discard_pile.size(), 1u);
}

}  // namespace
