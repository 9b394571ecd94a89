#pragma once
// The potion catalogue (36 constant rows in catalogue order) and the random
// potion pick of the run. The lookup by id (`potion_def`) is the registry's,
// declared with the records in core/defs.hpp.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "auralith/wyrand.hpp"
#include "core/combat_setup.hpp"
#include "core/defs.hpp"

namespace naipora::content::potions {

extern const PotionDef POTION_ROWS[36];
inline constexpr std::span<const PotionDef> POTIONS{POTION_ROWS};

// The cards a random pick may hand out: the ids of the rows offered in runs
// (rarity common, uncommon or rare) of `type`, of `rarity` when one is asked,
// whose region fits the fight's `region`, walking the card groups in order.
// The potion "cartas-ataque" asks for attacks of any rarity.
std::vector<std::string_view> attack_card_filter(CardType type, std::optional<CardRarity> rarity, Region region);

// A rarity roll below 100 (65 % common, 25 % uncommon, 10 % rare), then a
// uniform pick among that rarity's rows in table order. Advances `rng`.
std::string_view random_potion(auralith::Wyrand& rng);

}  // namespace naipora::content::potions
