#pragma once
// A shop visit: what it offers (`ShopStock::generate`), how every price is
// made (`Run::shop_price`), and the purchases with their refusals. The stock
// is never saved; the run is saved before the shop node is entered, so a run
// continued inside a shop generates the same offers and takes the same entry
// fee again (purchases made before the interruption are not kept).
//
// Every price and gold change is worked out in 64 bits and saturated to 32:
// a removal count or gold read from a save can be anything.
#include <cstdint>
#include <string_view>
#include <vector>

#include "run/run.hpp"

namespace naipora {

// Why a shop action was refused; the shop screen words each.
enum class ShopError : std::uint8_t {
    Sold = 0,
    NotEnoughGold = 1,
    NoSuchItem = 2,
    RemovalUsed = 3,
    AlreadyOwned = 4,
    NoPotionSlot = 5,
};

struct ShopItem {
    std::string_view id;
    std::int32_t price = 0;  // with the ladder and the coupon; never the first-purchase half
    bool sold = false;
    bool operator==(const ShopItem&) const = default;
};

struct ShopStock {
    std::vector<ShopItem> cards;    // up to 5, in slot order
    std::vector<ShopItem> relics;   // 0 to 2
    std::vector<ShopItem> potions;  // up to 3, all different
    std::int32_t entry_fee = 0;     // taken when the stock was made
    bool removal_used = false;
    bool discount_used = false;  // a purchase was made: "wifi-vecino" no longer halves

    // Takes the entry fee and draws the offers from the run's streams.
    static ShopStock generate(Run& run);
    bool operator==(const ShopStock&) const = default;
};

namespace run {
// The price of the next card removal, before the first-purchase half.
std::int32_t removal_price(const Run& run);
// What a purchase of that price costs now: "wifi-vecino" halves the first.
std::int32_t price_to_pay(const Run& run, const ShopStock& stock, std::int32_t price);
}  // namespace run

}  // namespace naipora
