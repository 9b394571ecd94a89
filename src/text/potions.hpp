#pragma once
// Potion texts: the effect with the potion's named values, the label of the
// potion row and lists, and the detail lines of the potion belt. Ids found in
// no row read their id as name, get no values and no rarity line.
#include <string>
#include <string_view>
#include <vector>

#include "text/lookup.hpp"

namespace naipora::text {

// The effect, or "" when it has no message.
std::string potion_effect(const I18n& i18n, std::string_view id);
std::string potion_label(const I18n& i18n, std::string_view id);
// Name, effect (kept even when empty), rarity and use, then the flavour when
// there is one.
std::vector<std::string> potion_detail_lines(const I18n& i18n, std::string_view id);

}  // namespace naipora::text
