#pragma once
// The relic catalogue: 45 constant rows in catalogue order. The lookup by id
// (`relic_def`) is the registry's, declared with the records in
// core/defs.hpp.
#include <span>

#include "core/defs.hpp"

namespace naipora::content::relics {

extern const RelicDef RELIC_ROWS[45];
inline constexpr std::span<const RelicDef> RELICS{RELIC_ROWS};

// The run's starting relic.
inline constexpr std::string_view STARTING_RELIC = "termo-cafe";

}  // namespace naipora::content::relics
