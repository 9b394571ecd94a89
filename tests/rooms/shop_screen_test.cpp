// The shop: what it says on entry, the two-press purchase and what disarms
// it, refusals without a question, the first-purchase half price, sold
// offers, and the card removal.
#include "rooms/room_fixture.hpp"
#include "screens/rooms/shop_screen.hpp"

namespace naipora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using screens::ShopScreen;

// These tests open a shop over a held run, press through its menu, and compare speech, sounds,
// labels and the run's gold, deck and potions. Most use stock(), whose fixed prices let the
// expected gold be worked out by hand from the 99 a new run holds; stock() needs open() first,
// because its cards come from the held run. Purchases and removals take two presses on the same
// item: the first asks, the second pays. A purchase that cannot go through is refused on the first
// press, with no question.
class ShopTest : public RoomTest {
protected:
    // Two cards, a relic and a potion at the given prices.
    ShopStock stock(std::int32_t card_price = 60) {
        const std::vector<std::string_view> cards = held().offer_candidates(1, run::ANY);
        ShopStock s;
        s.cards = {{cards[0], card_price, false}, {cards[1], 80, false}};
        s.relics = {{"manta-sofa", 150, false}};
        s.potions = {{"curar", 50, false}};
        return s;
    }
    // Discards what the entry said and played, so a test reads only the results of its own
    // presses.
    ShopScreen& shop(ShopStock s) {
        ShopScreen& screen = enter(std::make_unique<ShopScreen>(std::move(s)));
        said();
        sounds();
        return screen;
    }
    std::string label(const ShopScreen& s, std::string_view id) {
        for (const auralith::MenuItem& item : s.menu.items)
            if (item.id == id) return item.label;
        // A missing id gives a readable text, so the comparison that follows fails with a clear
        // message.
        return "(no item)";
    }
};

// The gold is said once: by the gold line the menu opens on, after the fee.
TEST_F(ShopTest, EntrySaysTheFeeBetweenTheGreetingAndTheGold) {
    naipora::Run run = naipora::Run::create(2, Region::Latam, 0);
    run.relics.push_back({"tarjeta-transporte", 0});
    // Raises the removal price from the 75 of a run with no earlier removals to the 100 checked
    // below.
    run.shop_removals = 1;
    open(run);
    const ShopStock generated = ShopStock::generate(held());
    ASSERT_EQ(generated.entry_fee, 5);
    // Pushes the screen directly, because shop() would throw away the entry speech and sounds this
    // test reads. The gold line must already have the fee taken off: 99 - 5 = 94.
    ShopScreen& s = enter(std::make_unique<ShopScreen>(generated));
    EXPECT_THAT(said(), ElementsAre("tienda-titulo. tienda-saludo-1. evento-pierdes-oro oro=5",
                                    StartsWith("tienda-tu-oro oro=94")));
    EXPECT_THAT(sounds(), Contains(std::string(sounds::eventos::TIENDA_ENTRAR)));
    EXPECT_EQ(label(s, "eliminar"), "tienda-eliminar oro=100") << "one removal made earlier";
    EXPECT_EQ(s.menu.items.front().role, auralith::ItemRole::None);
}

TEST_F(ShopTest, APurchaseIsMadeBySecondPressOnTheSameItemAndAskedAgainAfterAMove) {
    open(naipora::Run::create(2, Region::Espana, 0));
    ShopScreen& s = shop(stock());
    activate(s.menu, "c0");
    EXPECT_THAT(sounds(), Contains("ui/confirmar-pendiente"));
    EXPECT_THAT(last_said(), StartsWith("confirmar-comprar objeto="));
    press({Key::ArrowDown});
    press({Key::ArrowUp});
    press({Key::Enter});
    EXPECT_THAT(last_said(), StartsWith("confirmar-comprar")) << "asked again";
    // Two questions have been asked by now and nothing has been paid.
    EXPECT_EQ(held().gold, 99);

    const std::size_t cursor = s.menu.cursor;
    press({Key::Enter});
    // The second press in a row pays the card's price: 99 - 60 = 39.
    EXPECT_EQ(held().gold, 39);
    EXPECT_EQ(held().deck.back().id, s.stock.cards[0].id);
    EXPECT_THAT(sounds(), Contains(std::string(sounds::eventos::TIENDA_COMPRAR)));
    EXPECT_EQ(last_said(), "tienda-comprado-1. tienda-tu-oro oro=39");
    EXPECT_THAT(label(s, "c0"), StartsWith(std::string(s.stock.cards[0].id) + ": tienda-agotado"));
    // A sold offer stays in the menu, disabled, so the positions of the other items do not shift
    // under the cursor.
    EXPECT_FALSE(s.menu.items[cursor].enabled);
    EXPECT_EQ(s.menu.cursor, cursor) << "the cursor stays on the sold item";
}

TEST_F(ShopTest, WithoutTheGoldTheRefusalComesAtOnce) {
    naipora::Run run = naipora::Run::create(2, Region::Espana, 0);
    run.gold = 40;
    open(run);
    ShopScreen& s = shop(stock(63));
    activate(s.menu, "c0");
    // Kept in a variable because reading the sounds empties them and two checks need the same
    // list.
    const Lines heard = sounds();
    EXPECT_THAT(heard, Contains("ui/error"));
    EXPECT_THAT(heard, Not(Contains("ui/confirmar-pendiente")));
    // The amount named is what is missing, not the price: 63 - 40 = 23.
    EXPECT_EQ(last_said(), "tienda-sin-oro-1 falta=23");
    EXPECT_EQ(held().gold, 40);
}

TEST_F(ShopTest, AFullBeltIsRefusedBeforeTheQuestion) {
    naipora::Run run = naipora::Run::create(2, Region::Espana, 0);
    run.potions = {"bloqueo", "dano", "energia"};
    open(run);
    ShopScreen& s = shop(stock());
    // The potion costs 50 and the run holds 99, so only the full belt can cause this refusal.
    activate(s.menu, "p0");
    EXPECT_THAT(sounds(), Contains("ui/error"));
    EXPECT_THAT(last_said(), StartsWith("consumible-sin-hueco"));
    EXPECT_EQ(s.pending, std::nullopt);
}

TEST_F(ShopTest, TheNeighboursWifiHalvesEveryPriceUntilTheFirstPurchase) {
    naipora::Run run = naipora::Run::create(2, Region::Espana, 0);
    run.relics.push_back({"wifi-vecino", 0});
    open(run);
    ShopScreen& s = shop(stock());
    EXPECT_THAT(label(s, "c1"), HasSubstr("oro=40"));
    EXPECT_THAT(label(s, "a0"), HasSubstr("oro=75"));
    // Half prices drop the fraction: 75 / 2 gives 37. The removal is halved along with the offers.
    EXPECT_EQ(label(s, "eliminar"), "tienda-eliminar oro=37");
    activate(s.menu, "p0");
    press({Key::Enter});
    EXPECT_EQ(held().gold, 99 - 25);
    // The potion was bought at half of 50, which uses up the discount, and the labels of the
    // remaining items return to full price at once.
    EXPECT_THAT(label(s, "c1"), HasSubstr("oro=80"));
    EXPECT_THAT(label(s, "a0"), HasSubstr("oro=150"));
    EXPECT_EQ(label(s, "eliminar"), "tienda-eliminar oro=75");
}

TEST_F(ShopTest, ARemovalAsksThenTakesTheCardOnceAndEscapeNeverLeaves) {
    open(naipora::Run::create(2, Region::Espana, 0));
    ShopScreen& s = shop(stock());
    // Escape on the main menu must do nothing; the shop is left through its salir item.
    press({Key::Escape});
    EXPECT_EQ(top_as<ShopScreen>(), &s);
    activate(s.menu, "eliminar");
    EXPECT_EQ(s.menu.title, "tienda-eliminar-elegir");
    press({Key::Escape});
    EXPECT_EQ(s.menu.title, "tienda-titulo") << "Back closes the removal list";
    activate(s.menu, "eliminar");
    const std::size_t deck = held().deck.size();
    // Copied before the removal, since the d ids are deck positions and another card stands at
    // position 2 afterwards.
    const std::string removed = held().deck[2].id;
    activate(s.menu, "d2");
    EXPECT_THAT(last_said(), StartsWith("confirmar-eliminar-carta carta=" + removed));
    press({Key::Enter});
    EXPECT_EQ(held().deck.size(), deck - 1);
    EXPECT_EQ(held().gold, 99 - 75);
    // Exactly two lines since the question: the result, then one whose text does not matter here.
    EXPECT_THAT(said(), ElementsAre("tienda-eliminado carta=" + removed, ::testing::_));
    EXPECT_EQ(s.menu.title, "tienda-titulo");
    // Relies on the removal being the last item but one, just before the exit.
    EXPECT_FALSE(s.menu.items[s.menu.items.size() - 2].enabled) << "one removal per visit";

    press({Key::ControlLeft, Key::KeyG});
    EXPECT_EQ(last_said(), "info-oro oro=24");
    activate(s.menu, "salir");
    EXPECT_EQ(top_as<ShopScreen>(), nullptr);
    EXPECT_EQ(held().state, RunState::Map);
}

TEST_F(ShopTest, ADeckCardTheTablesDoNotKnowIsNamedByItsIdAndCanBeRemoved) {
    naipora::Run run = naipora::Run::create(2, Region::Espana, 0);
    run.add_card("carta-perdida", false);
    open(run);
    ShopScreen& s = shop(stock());
    activate(s.menu, "eliminar");
    // add_card appends, so the unknown card has the last deck position and its d id is the size
    // minus one.
    const std::string id = "d" + std::to_string(held().deck.size() - 1);
    EXPECT_EQ(label(s, id), "carta-perdida");
    activate(s.menu, id);
    EXPECT_EQ(last_said(), "confirmar-eliminar-carta carta=carta-perdida");
    press({Key::Enter});
    EXPECT_TRUE(std::none_of(held().deck.begin(), held().deck.end(),
                             [](const DeckCard& c) { return c.id == "carta-perdida"; }));
    EXPECT_THAT(said(), ElementsAre("tienda-eliminado carta=carta-perdida", ::testing::_));
}

}  // namespace
}  // namespace naipora::testing
