// Shop stock, prices and purchases. The draws of `ShopStock::generate` are
// behaviour: a run continued inside a shop must meet the same offers.
#include "run/shop.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "auralith/numeric.hpp"
#include "content/potions/potions.hpp"
#include "core/combat.hpp"
#include "run/rewards.hpp"

namespace naipora {

namespace {

// Stocks a shop from the run's random streams, prices the offers and carries out purchases. Prices
// are made in two stages: `Run::shop_price` applies the run's percentage, and `price_to_pay`
// halves the result at payment when the first-purchase discount still stands. Card, potion and
// relic purchases all go through `pay_for`, which checks, charges and marks the item, and only
// then does the caller hand it over. Card removal keeps the same order by itself. The flags in
// `ShopStock` carry what was sold or used up from one call to the next.
constexpr std::array<CardType, 5> CARD_SLOTS = {CardType::Ataque, CardType::Ataque, CardType::Habilidad,
                                                CardType::Habilidad, CardType::Poder};
constexpr std::array<RelicTier, 1> SHOP_TIER = {RelicTier::Shop};
constexpr std::size_t kPotionOffers = 3;
// Repeats count as attempts, so the potion loop ends even when fewer than three different potions
// can be drawn.
constexpr int kPotionAttempts = 30;
constexpr std::uint32_t kSpreads = 11;  // a card or potion price is 95 % to 105 % of its base
constexpr std::int64_t kRemovalBase = 75;
constexpr std::int64_t kRemovalStep = 25;
constexpr std::uint8_t kDearShopLevel = 9;

std::int32_t card_base_price(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Starter: return 100;
        case CardRarity::Common: return 50;
        case CardRarity::Uncommon: return 75;
        case CardRarity::Rare: return 150;
        default: return 100;
    }
}

std::int32_t relic_price(RelicTier tier) {
    switch (tier) {
        case RelicTier::Common: return 150;
        case RelicTier::Uncommon: return 250;
        case RelicTier::Rare: return 300;
        case RelicTier::Boss: return 300;
        case RelicTier::Shop: return 200;
        default: return 300;
    }
}

// Linear in the enum's numeric value: 0 gives 50, 1 gives 75, 2 gives 100. Renumbering the
// rarities would change prices.
std::int64_t potion_base_price(PotionRarity rarity) { return 50 + 25 * static_cast<std::int64_t>(rarity); }

// A draw of 0 means 95 % and 10 means 105 %. The division drops the fraction: base 75 with draw 3
// is 75 * 98 / 100 = 73.
std::int64_t spread(std::int64_t base, std::uint32_t spread_draw) { return base * (95 + spread_draw) / 100; }

bool offered(const std::vector<ShopItem>& items, std::string_view id) {
    return std::any_of(items.begin(), items.end(), [&](const ShopItem& i) { return i.id == id; });
}

std::int32_t relic_value(std::string_view relic, std::string_view name) {
    return content::relics::relic_def_or_panic(relic).value(name);
}

// The common checks of a purchase, then the payment. The item is marked sold
// and the visit's first-purchase half used up.
template <class Check>
std::optional<ShopError> pay_for(Run& run, ShopStock& stock, std::vector<ShopItem>& items, std::size_t index,
                                 Check&& extra_check) {
    // The index is tested first because the later checks read the item. Nothing is changed until
    // every check has passed, so a refusal costs nothing.
    if (index >= items.size()) return ShopError::NoSuchItem;
    if (items[index].sold) return ShopError::Sold;
    if (const std::optional<ShopError> refused = extra_check(items[index])) return refused;
    // Worked out before `discount_used` is set below; the other way round the first purchase would
    // lose its half.
    const std::int32_t price = run::price_to_pay(run, stock, items[index].price);
    if (run.gold < price) return ShopError::NotEnoughGold;
    // The price is widened before the minus sign, so negating it cannot overflow.
    run.gold = saturate_add(run.gold, -static_cast<std::int64_t>(price));
    items[index].sold = true;
    // Set with or without the halving relic, so gaining that relic later in the visit does not
    // halve a second purchase.
    stock.discount_used = true;
    return std::nullopt;
}

constexpr auto kNoExtraCheck = [](const ShopItem&) -> std::optional<ShopError> { return std::nullopt; };

}  // namespace

namespace run {

std::int32_t removal_price(const Run& run) {
    // Two earlier removals give 75 + 50 = 125, which becomes 156 with the 125 % ladder alone. The
    // count is widened before the multiplication, so a huge one cannot wrap.
    return run.shop_price(kRemovalBase + kRemovalStep * static_cast<std::int64_t>(run.shop_removals));
}

std::int32_t price_to_pay(const Run& run, const ShopStock& stock, std::int32_t price) {
    // An odd price is rounded down: 75 becomes 37. The flag is only read here, so asking for a
    // price does not use up the half.
    if (!stock.discount_used && run.has_relic("wifi-vecino")) return price / 2;
    return price;
}

}  // namespace run

std::int32_t Run::shop_price(std::int64_t base) const {
    std::int64_t percent = desesperacion >= kDearShopLevel ? 125 : 100;
    // Added to the ladder's percentage, not multiplied with it: a table value of -20 on top of 125
    // would give 105, not 100.
    if (has_relic("cupon-premiado")) percent += relic_value("cupon-premiado", "porcentaje");
    // Within 64 bits for any 32-bit base and any table percentage.
    const std::int64_t clamped = std::clamp<std::int64_t>(base, INT32_MIN, INT32_MAX);
    return auralith::saturate_int<std::int32_t>(clamped * percent / 100);
}

ShopStock ShopStock::generate(Run& run) {
    ShopStock stock;
    if (run.has_relic("tarjeta-transporte")) {
        // The fee is cut to the gold at hand: 50 asked of 30 gold takes 30. The upper bound is
        // held at zero or more because `std::clamp` needs ordered bounds, so negative gold pays
        // nothing.
        const std::int64_t fee = std::clamp<std::int64_t>(relic_value("tarjeta-transporte", "oro"), 0,
                                                          std::max(run.gold, 0));
        run.gold = saturate_add(run.gold, -fee);
        stock.entry_fee = static_cast<std::int32_t>(fee);
    }

    for (const CardType slot : CARD_SLOTS) {
        const auto type = static_cast<std::uint8_t>(slot);
        // Each slot takes its own stream before looking at candidates, so a slot that ends up
        // empty has still taken one. The roll, the pick and the price spread come from it in that
        // order.
        auralith::Wyrand g = run.stream();
        const std::uint32_t roll = g.below_u32(100);
        // Rolls 0 to 54 give rarity 1 (55 %), 55 to 89 give 2 (35 %), and 90 to 99 give 3 (10 %).
        const std::uint8_t rarity = roll < 55 ? 1 : roll < 90 ? 2 : 3;
        std::vector<std::string_view> candidates = run.offer_candidates(rarity, type);
        // The search widens to any rarity of the type, then to any card. Both steps come before
        // the duplicates are removed, so a rarity whose candidates are all on sale does not widen.
        if (candidates.empty()) candidates = run.offer_candidates(run::ANY, type);
        if (candidates.empty()) candidates = run.offer_candidates(run::ANY, run::ANY);
        std::erase_if(candidates, [&](std::string_view id) { return offered(stock.cards, id); });
        // Every candidate is on sale already: the slot stays empty.
        if (candidates.empty()) continue;
        const CardDef& card = content::cards::card_def_or_panic(candidates[g.below_u64(candidates.size())]);
        // Priced by the card's own rarity, since a widened search can bring a card of another
        // rarity than the one rolled.
        const std::int64_t base = spread(card_base_price(card.rarity), g.below_u32(kSpreads));
        stock.cards.push_back({card.id, run.shop_price(base), false});
    }

    // With this relic the shop has no relics, and the two `random_relic` calls are not made
    // either.
    if (!run.has_relic("donativo-nvda")) {
        for (const std::span<const RelicTier> tiers :
             {std::span<const RelicTier>(run::COMMON_TO_RARE), std::span<const RelicTier>(SHOP_TIER)}) {
            const std::optional<std::string_view> id = run.random_relic(tiers);
            // No second try is made, so a missing or repeated relic leaves its place empty.
            if (!id || offered(stock.relics, *id)) continue;
            const RelicDef& relic = content::relics::relic_def_or_panic(*id);
            stock.relics.push_back({relic.id, run.shop_price(relic_price(relic.tier)), false});
        }
    }

    for (int attempt = 0; attempt < kPotionAttempts && stock.potions.size() < kPotionOffers; ++attempt) {
        auralith::Wyrand g = run.stream();
        const std::string_view id = content::potions::random_potion(g);
        if (offered(stock.potions, id)) continue;
        const PotionDef& potion = content::potions::potion_def_or_panic(id);
        // Taken from a second stream, after the duplicate check: a repeat uses one stream, an
        // accepted potion two. Moving this line up would change the later draws.
        const std::uint32_t spread_draw = run.stream().below_u32(kSpreads);
        stock.potions.push_back({potion.id, run.shop_price(spread(potion_base_price(potion.rarity), spread_draw)), false});
    }
    return stock;
}

ShopResult<std::string_view> Run::buy_card(ShopStock& stock, std::size_t index) {
    if (const std::optional<ShopError> refused = pay_for(*this, stock, stock.cards, index, kNoExtraCheck))
        return *refused;
    // The sold item stays in its list, so the indices of the other offers keep their meaning.
    add_card(stock.cards[index].id, false);
    return stock.cards[index].id;
}

ShopResult<std::string_view> Run::buy_potion(ShopStock& stock, std::size_t index) {
    const auto belt_full = [&](const ShopItem&) -> std::optional<ShopError> {
        // Checked before the payment, so a full belt costs no gold.
        if (potions.size() >= potion_slots()) return ShopError::NoPotionSlot;
        return std::nullopt;
    };
    if (const std::optional<ShopError> refused = pay_for(*this, stock, stock.potions, index, belt_full))
        return *refused;
    add_potion(stock.potions[index].id);
    return stock.potions[index].id;
}

ShopResult<std::string_view> Run::buy_relic(ShopStock& stock, std::size_t index) {
    const auto owned = [&](const ShopItem& item) -> std::optional<ShopError> {
        // Checked at the purchase because the relic may have been gained after the stock was made.
        if (has_relic(item.id)) return ShopError::AlreadyOwned;
        return std::nullopt;
    };
    if (const std::optional<ShopError> refused = pay_for(*this, stock, stock.relics, index, owned)) return *refused;
    // The offers keep the prices fixed in `generate`. A relic that changes `shop_price` still acts
    // on the removal price, which is worked out anew each time.
    gain_relic(stock.relics[index].id);
    return stock.relics[index].id;
}

ShopResult<DeckCard> Run::shop_remove_card(ShopStock& stock, std::size_t deck_index) {
    if (stock.removal_used) return ShopError::RemovalUsed;
    if (deck_index >= deck.size()) return ShopError::NoSuchItem;
    // Must come before `shop_removals` and `discount_used` change, as both go into the price.
    const std::int32_t price = run::price_to_pay(*this, stock, run::removal_price(*this));
    if (gold < price) return ShopError::NotEnoughGold;
    gold = saturate_add(gold, -static_cast<std::int64_t>(price));
    // Moved out first, since `erase` overwrites or destroys this element.
    DeckCard removed = std::move(deck[deck_index]);
    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(deck_index));
    // Stops at the largest count instead of wrapping to 0, which would bring the price back to its
    // base.
    shop_removals = auralith::saturate_int<std::uint32_t>(std::uint64_t{shop_removals} + 1);
    stock.removal_used = true;
    // A removal counts as the visit's first purchase too.
    stock.discount_used = true;
    return removed;
}

}  // namespace naipora
