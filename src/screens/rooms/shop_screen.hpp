#pragma once
// The shop: the offers of one visit (cards, relics, potions and the removal
// of one card of the deck) in a list, and the deck's cards in a second list
// for the removal. A purchase asks first and is made by activating the same
// item again with no cursor move between; an offer the gold does not cover
// is refused at once without a question. The shop is left only through
// "salir", which saves the run (`run::node_done`).
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "run/shop.hpp"
#include "screens/rooms/room_menu.hpp"

namespace auralith {
class App;
}

namespace naipora::screens {

class ShopScreen : public auralith::Screen {
public:
    explicit ShopScreen(ShopStock visit_stock);

    std::string_view name() const override { return "tienda"; }
    void on_enter(auralith::App& app) override;
    void on_resume(auralith::App& app) override { resume_menu(menu, app); }
    auralith::Transition update(auralith::App& app) override;

    // The list of the current mode. Announced: on its first item. Otherwise
    // silent, the cursor kept where it was (at most on the last item).
    void rebuild_menu(auralith::App& app, bool announce);
    // The two-press confirmation: true on the second activation of `id`;
    // the first asks `question` and returns false.
    bool confirm(auralith::App& app, const std::string& id, const std::string& question);
    // A purchase made (no error) or refused, worded.
    void complete_purchase(auralith::App& app, std::optional<ShopError> error, std::int32_t price_shown);
    std::string refusal_text(auralith::App& app, ShopError error, std::int32_t price_shown) const;

    auralith::Menu menu;
    ShopStock stock;
    LineCursor cursor;
    std::optional<std::string> pending;
    bool removal_mode = false;
    std::uint8_t variant = 0;

private:
    // What the focused item's price is now, "wifi-vecino" included.
    std::int32_t shown(const auralith::App& app, std::int32_t price) const;
    std::int32_t removal_shown(const auralith::App& app) const;
    std::optional<std::pair<std::string_view, bool>> focused_card(const auralith::App& app) const;
    std::optional<auralith::Transition> activate_shop(auralith::App& app, const std::string& id);
    void activate_removal(auralith::App& app, const std::string& id);
    // Asks (when the gold covers the price) and, confirmed or refused at
    // once, buys with `buy`.
    template <class Buy>
    void purchase(auralith::App& app, const std::string& id, const ShopItem& item, const std::string& name, Buy buy);
};

}  // namespace naipora::screens
