#pragma once
// Everything a card says: its arguments, effect, summary and flavour, its
// cost, the one-line reading of the hand and the piles, the detail page and
// upgrade comparison of the shop and rewards, the one-sentence description of
// the room screens, lists of names and the order of cards by spoken name.
//
// A card in a fight reads its state there (cost changes, counter, the hidden
// flag set by the last boss); outside a fight the texts use a fresh card of
// the id (instance 0, no adjustments). Texts made from a `CombatCard` stop
// with "unknown card <id>" for an id without a row; texts made from a bare id
// are empty (or the id) instead.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat.hpp"
#include "text/lookup.hpp"

namespace naipora::text {

// The variant a card's texts read: Spain for espana, Latin America for latam,
// and for ambas the instance's parity (even instances, fresh cards included,
// read Spain).
Variant card_variant(Region region, const CombatCard& card);

// `combat` is the fight under way, or null outside a fight.
std::vector<TrArg> card_args(const I18n& i18n, const Combat* combat, const CombatCard& card);
std::string card_effect(const I18n& i18n, const Combat* combat, const CombatCard& card, Region region);
std::string card_summary(const I18n& i18n, const Combat* combat, const CombatCard& card, Region region);
std::string card_flavour(const I18n& i18n, const CombatCard& card, Region region);
std::string card_cost_layer(const I18n& i18n, const Combat* combat, const CombatCard& card);
std::string card_line(const I18n& i18n, const Combat* combat, const CombatCard& card, Region region, bool detailed);
std::vector<std::string> card_lines(const I18n& i18n, const Combat* combat, std::span<const CombatCard> cards,
                                    Region region);
// The spoken names joined by ", "; sorted by their bytes (stable) when asked.
std::string card_list(const I18n& i18n, std::span<const CombatCard> cards, Region region, bool sorted);
std::vector<std::string> card_detail_lines(const I18n& i18n, std::string_view id, bool upgraded, Region region);
std::vector<std::string> card_upgrade_lines(const I18n& i18n, std::string_view id, Region region);
// Name, type, cost and summary in one sentence, without regional variant.
std::string card_description(const I18n& i18n, std::string_view id, bool upgraded);

// Orders cards by spoken name, bytewise (a prefix first).
class CardDisplayOrder {
public:
    CardDisplayOrder(const I18n& i18n, Region region) : i18n_(&i18n), region_(region) {}
    bool operator()(const CombatCard& a, const CombatCard& b) const;

private:
    const I18n* i18n_;
    Region region_;
};
inline CardDisplayOrder card_display_order(const I18n& i18n, Region region) { return {i18n, region}; }

}  // namespace naipora::text
