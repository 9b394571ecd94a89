#include <auralith/fatal_error.hpp>

#include "core/combat.hpp"
#include "run/node_room.hpp"
#include "run/rewards.hpp"
#include "run/run.hpp"

namespace naipora {

std::optional<NodeRoom> Run::enter_node(std::uint64_t) { auralith::fatal("unimplemented enter_node"); }
std::optional<Rewards> Run::apply_combat_result(const Combat&) { auralith::fatal("unimplemented apply_combat_result"); }
bool Run::advance_act() { auralith::fatal("unimplemented advance_act"); }

}  // namespace naipora
