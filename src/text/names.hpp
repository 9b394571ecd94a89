#pragma once
// The spoken names of cards, relics and potions. A thing without a name
// message is called by its content id, so it is always announced by something.
#include <string>
#include <string_view>

#include "core/defs.hpp"
#include "text/lookup.hpp"

namespace naipora::text {

// "carta-<id>-nombre" in the variant (card names carry no regional form in
// the shipped catalogue, but the lookup allows one), else the id.
std::string card_name(const I18n& i18n, const CardDef& card, Variant variant);
// "accesorio-<id>-nombre", else the id; no regional variant.
std::string relic_name(const I18n& i18n, std::string_view id);
// "consumible-<id>-nombre", else the id; no regional variant.
std::string potion_name(const I18n& i18n, std::string_view id);

}  // namespace naipora::text
