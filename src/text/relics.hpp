#pragma once
// The one-sentence relic description of the shop, rewards, treasure and relic
// lists: the name, then the effect with the relic's named values.
#include <string>
#include <string_view>

#include "text/lookup.hpp"

namespace naipora::text {

// name + ". " + effect; an id without a row reads its id and no values.
std::string relic_description(const I18n& i18n, std::string_view id);

}  // namespace naipora::text
