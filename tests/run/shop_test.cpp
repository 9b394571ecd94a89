// Shop stock, prices and purchases: the modifiers of every price, the
// first-purchase half, the refusals in their order, the entry fee, and the
// same offers again from the same saved run.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <string>

#include "content/potions/potions.hpp"
#include "core/defs.hpp"
#include "run/rewards.hpp"
#include "run/shop.hpp"

namespace naipora {
namespace {

// The defaults give a level 0 run, where prices carry no surcharge. Removal tests also lean on its
// deck of eleven cards, whose last index is 10.
naipora::Run fresh(std::uint64_t seed = 12, Region region = Region::Ambas, std::uint8_t level = 0) {
    return naipora::Run::create(seed, region, level);
}

// Flattens a stock into one line so that a single string comparison pins the fee, the order of the
// offers and their prices. Sold flags and the two used flags are left out, so equality of whole
// stocks has to be checked separately.
std::string describe(const ShopStock& s) {
    std::string out = "fee " + std::to_string(s.entry_fee);
    // The pairs hold pointers to the vectors of s, so nothing is copied. They stay valid because s
    // outlives the loop.
    for (const auto& [name, items] : {std::pair{"cards", &s.cards}, std::pair{"relics", &s.relics},
                                      std::pair{"potions", &s.potions}}) {
        out += std::string(" ") + name + ":";
        for (const ShopItem& i : *items) out += " " + std::string(i.id) + "=" + std::to_string(i.price);
    }
    return out;
}

// Turns a purchase result into its error, or nullopt when the purchase went through. It works for
// each result type, whether success carries an id or a removed card, because only the error
// alternative is looked for.
template <class T>
std::optional<ShopError> refusal(const ShopResult<T>& r) {
    if (const ShopError* e = std::get_if<ShopError>(&r)) return *e;
    return std::nullopt;
}

// Level 9 adds 25 percent and the coupon 10. The percentages are summed before one truncating
// division: 250 x 135 / 100 = 337, while applying them in turn would give 312 and then 343.
TEST(Shop, PriceModifiers) {
    struct Case {
        std::uint8_t level;
        bool coupon;
        std::int64_t base;
        std::int32_t price;
    };
    // Levels 8 and 9 sit on either side of the surcharge. The INT32_MAX row must clamp instead of
    // wrapping, and a negative base passes through unchanged when no modifier applies.
    for (const Case& c : {Case{0, false, 47, 47}, Case{8, false, 47, 47}, Case{9, false, 47, 58},
                          Case{9, true, 47, 63}, Case{0, true, 47, 51}, Case{10, true, 250, 337},
                          Case{9, true, INT32_MAX, INT32_MAX}, Case{0, false, -7, -7}}) {
        naipora::Run r = fresh(1, Region::Espana, c.level);
        if (c.coupon) r.relics.push_back({"cupon-premiado", 0});
        // Braces widen the level to int, since a uint8_t would be streamed as a character.
        EXPECT_EQ(r.shop_price(c.base), c.price) << int{c.level} << " " << c.base;
    }
    // A common card of spread 0 at level 9 with the coupon: 50 x 95 / 100 = 47, then 63.
    bool met = false;
    // Searches seeds until the lowest common price turns up. Nothing else gives 63: a common base
    // of 48 already costs 64, and the cheapest uncommon, 71, costs 95.
    for (std::uint64_t seed = 0; seed < 400 && !met; ++seed) {
        naipora::Run r = fresh(seed, Region::Espana, 9);
        r.relics.push_back({"cupon-premiado", 0});
        for (const ShopItem& card : ShopStock::generate(r).cards) {
            const CardRarity rarity = content::cards::card_def_or_panic(card.id).rarity;
            const std::int32_t base = rarity == CardRarity::Common ? 50 : rarity == CardRarity::Uncommon ? 75 : 150;
            // The spread of 5 percent either way is applied and truncated before the shop
            // modifiers, so the bounds go through shop_price in that same order.
            EXPECT_GE(card.price, r.shop_price(base * 95 / 100));
            EXPECT_LE(card.price, r.shop_price(base * 105 / 100));
            met = met || card.price == 63;
        }
    }
    EXPECT_TRUE(met);
}

// Both orders of purchase are played, to show that the half belongs to whichever item is bought
// first and not to a kind of item. An odd price rounds down: 71 / 2 = 35 leaves 965, and the relic
// at its full 250 then leaves 715.
TEST(Shop, NeighboursWifiHalvesTheFirstPurchaseOnly) {
    for (const bool relic_first : {true, false}) {
        naipora::Run r = fresh();
        r.relics.push_back({"wifi-vecino", 0});
        r.gold = 1000;
        ShopStock stock;
        stock.relics = {{"app-ocr", 250, false}};
        stock.potions = {{"curar", 71, false}};
        // std::get throws if the purchase was refused, so a refusal fails the test here instead of
        // being compared as an id.
        ASSERT_EQ(std::get<std::string_view>(relic_first ? r.buy_relic(stock, 0) : r.buy_potion(stock, 0)),
                  relic_first ? "app-ocr" : "curar");
        EXPECT_EQ(r.gold, relic_first ? 875 : 965);
        EXPECT_TRUE(stock.discount_used);
        ASSERT_FALSE(refusal(relic_first ? r.buy_potion(stock, 0) : r.buy_relic(stock, 0)));
        EXPECT_EQ(r.gold, relic_first ? 804 : 715);
        EXPECT_TRUE(r.has_relic("app-ocr"));
        EXPECT_EQ(r.potions, (std::vector<std::string>{"curar"}));
    }
    // A purchase without the relic uses the half up as well.
    naipora::Run r = fresh();
    r.gold = 1000;
    ShopStock stock;
    stock.cards = {{"explicar", 50, false}};
    ASSERT_EQ(std::get<std::string_view>(r.buy_card(stock, 0)), "explicar");
    EXPECT_EQ(r.deck.back(), (DeckCard{"explicar", false}));
    EXPECT_TRUE(stock.cards[0].sold);
    EXPECT_TRUE(stock.discount_used);
    EXPECT_EQ(r.gold, 950);
}

// Each removal raises the next price by 25 from a start of 75. The count lives in the run and
// lasts across visits, while the limit of one removal per visit lives in the stock, hence a new
// stock in each round.
TEST(Shop, RemovalsGrowDearer) {
    naipora::Run r = fresh();
    r.gold = 1000;
    for (const std::int32_t price : {75, 100, 125}) {
        ShopStock stock;
        EXPECT_EQ(run::removal_price(r), price);
        // Copied before the removal, which takes this element out of the deck.
        const DeckCard last = r.deck[10];
        EXPECT_EQ(std::get<DeckCard>(r.shop_remove_card(stock, 10)), last);
        EXPECT_EQ(r.deck.size(), 10u);
        EXPECT_TRUE(stock.removal_used && stock.discount_used);
        EXPECT_EQ(refusal(r.shop_remove_card(stock, 0)), ShopError::RemovalUsed);
        r.add_card("paciencia", false);  // back to eleven cards for the next visit
        // Paying back exactly the quoted price must restore 1000, which also shows that the
        // refused second removal took no gold.
        r.gold += price;
        EXPECT_EQ(r.gold, 1000);
    }
    EXPECT_EQ(r.shop_removals, 3u);
    // The ladder and the coupon apply; so does the first-purchase half.
    r.desesperacion = 9;
    r.relics.push_back({"cupon-premiado", 0});
    // Three removals make the base 75 + 3 x 25 = 150. With the surcharges it is 202 after
    // truncation, and half of that is the 101 expected below.
    EXPECT_EQ(run::removal_price(r), 150 * 135 / 100);
    r.relics.push_back({"wifi-vecino", 0});
    ShopStock stock;
    EXPECT_EQ(run::price_to_pay(r, stock, run::removal_price(r)), 101);
    // A count read from a save cannot overflow the price.
    r.shop_removals = UINT32_MAX;
    // The price saturates at INT32_MAX. Even its half is far above the 1000 gold held, so the
    // purchase is refused.
    EXPECT_EQ(run::removal_price(r), INT32_MAX);
    EXPECT_EQ(refusal(r.shop_remove_card(stock, 0)), ShopError::NotEnoughGold);
    r.gold = INT32_MAX;
    // The refusal just before must not have spent the half: this removal still pays only INT32_MAX
    // / 2. The count stays at its maximum, as a wrap to 0 would make the next removal cheap again.
    ASSERT_FALSE(refusal(r.shop_remove_card(stock, 0)));
    EXPECT_EQ(r.shop_removals, UINT32_MAX);
    EXPECT_EQ(r.gold, INT32_MAX - INT32_MAX / 2);
}

// Most offers break more than one condition at once, so the error returned shows which check runs
// first. The sold items at price 5 are affordable with 10 gold, which rules out a gold refusal
// there.
TEST(Shop, RefusalsInTheirOrderChangeNothing) {
    naipora::Run r = fresh();
    r.gold = 10;
    r.relics.push_back({"app-ocr", 0});
    ShopStock stock;
    stock.cards = {{"explicar", 50, false}, {"reenvio", 5, true}};
    stock.relics = {{"app-ocr", 250, false}, {"tupper", 150, true}, {"perro-jubilado", 5, true}};
    stock.potions = {{"curar", 71, false}, {"bloqueo", 5, true}};
    // Three potions fill the belt. Taking one out later lets the same purchase reach the gold
    // check.
    r.potions = {"curar", "curar", "curar"};
    const naipora::Run before = r;
    const ShopStock untouched = stock;

    EXPECT_EQ(refusal(r.buy_card(stock, 2)), ShopError::NoSuchItem);
    EXPECT_EQ(refusal(r.buy_card(stock, 1)), ShopError::Sold);
    EXPECT_EQ(refusal(r.buy_card(stock, 0)), ShopError::NotEnoughGold);
    EXPECT_EQ(refusal(r.buy_relic(stock, 3)), ShopError::NoSuchItem);
    // Owned only for the next check and taken off again, because the run is compared with its
    // earlier copy at the end.
    r.relics.push_back({"tupper", 0});
    EXPECT_EQ(refusal(r.buy_relic(stock, 1)), ShopError::Sold);  // sold before owned
    r.relics.pop_back();
    EXPECT_EQ(refusal(r.buy_relic(stock, 0)), ShopError::AlreadyOwned);  // owned before gold
    EXPECT_EQ(refusal(r.buy_potion(stock, 2)), ShopError::NoSuchItem);
    EXPECT_EQ(refusal(r.buy_potion(stock, 1)), ShopError::Sold);
    EXPECT_EQ(refusal(r.buy_potion(stock, 0)), ShopError::NoPotionSlot);  // a full belt before gold
    r.potions.pop_back();
    EXPECT_EQ(refusal(r.buy_potion(stock, 0)), ShopError::NotEnoughGold);
    r.potions.push_back("curar");
    // The deck has eleven cards, so 11 is the first index past its end.
    EXPECT_EQ(refusal(r.shop_remove_card(stock, 11)), ShopError::NoSuchItem);
    EXPECT_EQ(refusal(r.shop_remove_card(stock, 0)), ShopError::NotEnoughGold);
    EXPECT_EQ(r, before);
    EXPECT_EQ(stock, untouched);
}

// The fee is 5 or all the gold there is, whichever is less, so gold never goes below zero.
// Generating the stock is what charges it, which makes generate a call that changes the run.
TEST(Shop, EntryFeeOfTheTransportCard) {
    for (const auto& [gold, fee] : {std::pair{100, 5}, std::pair{3, 3}, std::pair{0, 0}}) {
        naipora::Run r = fresh(7, Region::Latam);
        r.relics.push_back({"tarjeta-transporte", 0});
        r.gold = gold;
        const ShopStock stock = ShopStock::generate(r);
        EXPECT_EQ(stock.entry_fee, fee);
        EXPECT_EQ(r.gold, gold - fee);
    }
    naipora::Run r = fresh(7, Region::Latam);
    EXPECT_EQ(ShopStock::generate(r).entry_fee, 0);
    EXPECT_EQ(r.gold, 99);
}

// Checks rules that must hold for any seed: fixed card types by slot, no repeated card or potion,
// and relics that fit the region and are not yet owned. Even and odd seeds alternate between two
// regions.
TEST(Shop, StockOverManyRuns) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        naipora::Run r = fresh(seed, seed % 2 == 0 ? Region::Espana : Region::Latam);
        const ShopStock s = ShopStock::generate(r);
        ASSERT_EQ(s.cards.size(), 5u);
        constexpr std::array<CardType, 5> slots = {CardType::Ataque, CardType::Ataque, CardType::Habilidad,
                                                   CardType::Habilidad, CardType::Poder};
        std::set<std::string_view> cards, potions;
        for (std::size_t i = 0; i < s.cards.size(); ++i) {
            EXPECT_EQ(content::cards::card_def_or_panic(s.cards[i].id).card_type, slots[i]);
            cards.insert(s.cards[i].id);
        }
        EXPECT_EQ(cards.size(), 5u);
        ASSERT_EQ(s.relics.size(), 2u);
        // The first relic comes from the ordinary tiers and the second from the shop tier, so
        // their order matters.
        EXPECT_NE(content::relics::relic_def_or_panic(s.relics[0].id).tier, RelicTier::Shop);
        EXPECT_EQ(content::relics::relic_def_or_panic(s.relics[1].id).tier, RelicTier::Shop);
        for (const ShopItem& relic : s.relics) {
            EXPECT_TRUE(run::region_admits(r.region, content::relics::relic_def_or_panic(relic.id).region));
            EXPECT_FALSE(r.has_relic(relic.id));
        }
        EXPECT_EQ(s.potions.size(), 3u);
        for (const ShopItem& p : s.potions) {
            potions.insert(p.id);
            // Relies on the numeric values of the rarity enumerators, each step adding 25. The run
            // has no surcharge, so only the 5 percent spread separates price and base.
            const std::int64_t base = 50 + 25 * static_cast<int>(content::potions::potion_def_or_panic(p.id).rarity);
            EXPECT_GE(p.price, base * 95 / 100);
            EXPECT_LE(p.price, base * 105 / 100);
        }
        EXPECT_EQ(potions.size(), 3u);
        EXPECT_FALSE(s.removal_used || s.discount_used);
        // 5 cards, 2 relics, then two streams per potion and one per repeated draw.
        EXPECT_GE(r.rng_calls, 13u);
    }
}

// A card slot's rarity bands end exactly at 55 and 90 of 100.
TEST(Shop, CardRarityBandsEndExactly) {
    struct Case {
        std::uint32_t roll;
        CardRarity rarity;
    };
    for (const Case k : {Case{54, CardRarity::Common}, Case{55, CardRarity::Uncommon}, Case{89, CardRarity::Uncommon},
                         Case{90, CardRarity::Rare}}) {
        // Looks for a seed whose first stream opens with the wanted roll. A new run has taken no
        // stream, so the first card slot uses stream 1; taking another stream before it in
        // generate would break this search.
        std::uint64_t seed = 0;
        while (auralith::Wyrand(run::stream_seed(seed, 1)).below_u32(100) != k.roll) ++seed;
        naipora::Run r = fresh(seed);
        const ShopStock s = ShopStock::generate(r);
        ASSERT_FALSE(s.cards.empty());
        EXPECT_EQ(content::cards::card_def_or_panic(s.cards[0].id).rarity, k.rarity) << "roll " << k.roll;
    }
}

// Skipping the relics must also skip their streams, so what follows shifts forward by two.
TEST(Shop, CharityDonationLeavesOutTheRelicsAndTheirStreams) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        naipora::Run plain = fresh(seed);
        naipora::Run donor = plain;
        donor.relics.push_back({"donativo-nvda", 0});
        naipora::Run later_donor = donor;
        // The plain run uses streams 1 to 5 for cards, 6 and 7 for relics, and 8 onwards for
        // potions. Starting at 2, the donor draws cards from 3 to 7 and potions from 8 as well.
        // Its cards therefore differ in origin and are not compared.
        later_donor.rng_calls = 2;
        const ShopStock a = ShopStock::generate(plain);
        const ShopStock b = ShopStock::generate(donor);
        EXPECT_TRUE(b.relics.empty());
        EXPECT_EQ(b.cards, a.cards);
        // Two streams later, the donor meets the plain stock's potions: the
        // relics took exactly two streams.
        const ShopStock c = ShopStock::generate(later_donor);
        EXPECT_EQ(c.potions, a.potions);
        EXPECT_EQ(later_donor.rng_calls, plain.rng_calls);
    }
}

// A catalogue with one attack and nothing else to offer: one card on sale.
constexpr CardDef kOneCard[] = {{.id = "solo", .card_type = CardType::Ataque, .rarity = CardRarity::Rare}};
// Spans do not own their elements, so both arrays are kept at namespace scope, where they outlive
// the tables that refer to them.
constexpr std::array<std::span<const CardDef>, 1> kOneCardGroups = {std::span<const CardDef>(kOneCard)};

// One attack can fill just one of the five slots: the second attack slot may not repeat it, and
// the other types have no candidate. Missing cards must not stop the relics and potions from being
// stocked.
TEST(Shop, CardSlotsStayEmptyWhenCandidatesRunOut) {
    content::Tables t = content::builtin_tables();
    t.card_groups = kOneCardGroups;
    content::ScopedTables scoped(t);
    naipora::Run r = fresh();
    const ShopStock s = ShopStock::generate(r);
    ASSERT_EQ(s.cards.size(), 1u);
    EXPECT_EQ(s.cards[0].id, "solo");
    // The rare base of 150 with its spread truncates to 142 at the low end and 157 at the high
    // end.
    EXPECT_GE(s.cards[0].price, 142);
    EXPECT_LE(s.cards[0].price, 157);
    EXPECT_EQ(s.relics.size(), 2u);
    EXPECT_EQ(s.potions.size(), 3u);
}

// Starts from a stream count other than zero, so a reload that lost the count would show up as
// different offers.
TEST(Shop, SameStockFromTheSameSavedRun) {
    naipora::Run r = fresh(99, Region::Latam, 9);
    r.relics.push_back({"tarjeta-transporte", 0});
    r.rng_calls = 17;
    // Saved before the stock is generated, since generating it advances the stream count and takes
    // the entry fee.
    const std::optional<naipora::Run> saved = naipora::Run::from_json(r.to_json());
    ASSERT_TRUE(saved);
    naipora::Run again = *saved;
    const ShopStock first = ShopStock::generate(r);
    EXPECT_EQ(ShopStock::generate(again), first);
    EXPECT_EQ(again.rng_calls, r.rng_calls);
    EXPECT_EQ(again.gold, r.gold);
    // Pins the exact offers, so a change to the order of draws or to the catalogue shows here even
    // if both runs still agree. Prices include the level 9 surcharge: the last card's 181 is 145 x
    // 125 / 100, truncated.
    EXPECT_EQ(describe(first),
              "fee 5 cards: eco-chasquido=63 comentario-sarcastico=65 estado-presumir=62 videollamada-auxilio=90 "
              "tiflotecnologia-punta=181 relics: lector-gratuito=375 kit-reparacion=250 potions: llamada=61 "
              "energia=63 vulnerable=60");
}

}  // namespace
}  // namespace naipora
