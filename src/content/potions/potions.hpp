#pragma once
// The potion catalogue (36 constant rows in catalogue order) and the random
// potion pick of the run. The lookup by id (`potion_def`) is the registry's,
// declared with the records in content/defs.hpp.
#include <span>
#include <string_view>

#include "auralith/wyrand.hpp"
#include "content/defs.hpp"

namespace naipora::content::potions {

extern const PotionDef POTION_ROWS[36];
inline constexpr std::span<const PotionDef> POTIONS{POTION_ROWS};

// A rarity roll below 100 (65 % common, 25 % uncommon, 10 % rare), then a
// uniform pick among that rarity's rows in table order. Advances `rng`.
std::string_view random_potion(auralith::Wyrand& rng);

}  // namespace naipora::content::potions
