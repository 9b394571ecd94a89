#pragma once
// Enemy routines shared by the enemies of every act.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/combat.hpp"

namespace naipora::content::enemies::util {

// Whether the enemy's current intent has exactly this key.
inline bool intent_is(const Combat& c, std::size_t i, std::string_view key) { return c.enemy_at(i).intent.name == key; }

// Heals the living enemy other than i with the most hp missing (the later
// index on a tie; i itself when it stands alone) by `amount`.
void heal_most_wounded(Combat& c, std::size_t i, std::int32_t amount);

// Indices of the living enemies with this id, in index order.
std::vector<std::size_t> living_with_id(const Combat& c, std::string_view id);

}  // namespace naipora::content::enemies::util
