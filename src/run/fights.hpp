#pragma once
// Which group of enemies a run fights, and the pool it is drawn from.
//
// The pool of an act and kind is never empty: when the encounter lists hold
// nothing usable it falls back to the act's normal groups, then to every
// enemy of the act alone, then to the test enemy. Among the pool, the groups
// fought least in this run are preferred (`Run::pick_encounter`, in run.hpp,
// with the set-up and start of a run's fight).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat_setup.hpp"

namespace naipora::run {

using EncounterGroup = std::vector<std::string_view>;

// The groups a fight of this act and kind is drawn from, in table order.
// While fewer than two fights were won in the act, normal fights are against
// single enemies only.
std::vector<EncounterGroup> encounter_pool(std::uint8_t act, CombatKind kind, std::uint32_t act_combats);

// How often the run fought a group: the largest count in `fought` of any of
// its distinct ids (0 for an empty group).
std::uint64_t times_fought(std::span<const std::string> fought, std::span<const std::string_view> group);

}  // namespace naipora::run
