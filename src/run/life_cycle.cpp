// The run's own part of its life cycle: stepping onto a node and building
// its room, taking a fight's result back, and moving to the next act. The
// saving around these steps is the run flow's (src/flow).
#include <auralith/numeric.hpp>

#include <algorithm>

#include "core/combat.hpp"
#include "core/defs.hpp"
#include "run/node_room.hpp"
#include "run/rewards.hpp"
#include "run/run.hpp"
#include "run/shop.hpp"

namespace naipora {

namespace {

// The relics that charge a fee at each new act, in the order they are paid.
constexpr std::string_view ACT_FEE_RELICS[] = {"licencia-jaws", "suscripcion-premium"};

// Counters read from a save may stand at their limit.
std::uint32_t plus_one(std::uint32_t n) { return auralith::saturate_int<std::uint32_t>(std::uint64_t{n} + 1); }

}  // namespace

// Before the first step the start nodes are open; after it, just the direct links of the current
// node.
bool Run::can_step_to(std::uint64_t id) const {
    if (!pos) {
        const auto starts = map.start_nodes();
        return std::find(starts.begin(), starts.end(), id) != starts.end();
    }
    // A position past the node list allows no step, and testing it here keeps the lookup below in
    // range.
    if (*pos >= map.nodes.size()) return false;
    const auto& next = map.nodes[*pos].next;
    return std::find(next.begin(), next.end(), id) != next.end();
}

std::optional<NodeRoom> Run::enter_node(std::uint64_t id) {
    // All refusals happen before the first change, so a null from here leaves the run untouched.
    // Requiring the Map state stops a second step while a room is open.
    if (state != RunState::Map || !can_step_to(id) || id >= map.nodes.size()) return std::nullopt;
    pos = id;
    path.push_back(id);
    stats.floors = plus_one(stats.floors);
    state = RunState::InRoom;

    switch (map.nodes[id].kind) {
    case NodeKind::Combate: return NodeRoom{NodeRoom::Combat{pick_encounter(CombatKind::Normal), CombatKind::Normal}};
    case NodeKind::Elite: return NodeRoom{NodeRoom::Combat{pick_encounter(CombatKind::Elite), CombatKind::Elite}};
    case NodeKind::Jefe: return NodeRoom{NodeRoom::Combat{pick_encounter(CombatKind::Boss), CombatKind::Boss}};
    case NodeKind::Evento: return NodeRoom{NodeRoom::Event{pick_event()}};
    case NodeKind::Tienda: return NodeRoom{NodeRoom::Shop{ShopStock::generate(*this)}};
    case NodeKind::Descanso: return NodeRoom{NodeRoom::Rest{}};
    case NodeKind::Tesoro: return NodeRoom{NodeRoom::Treasure{random_relic(run::COMMON_TO_RARE)}};
    }
    return std::nullopt;
}

std::optional<Rewards> Run::apply_combat_result(const Combat& combat) {
    // The maximum is settled first and kept at 1 or more, because the clamp below needs an upper
    // bound that is not under 0. With 69 of 70 and a change of -3, the run ends at 67 of 67.
    max_hp = std::max(saturate_add(max_hp, combat.max_hp_delta), 1);
    hp = std::clamp(combat.hp, 0, max_hp);
    gold = std::max(combat.gold, 0);
    for (const DeckGain& gain : combat.deck_gains) deck.push_back({std::string(gain.id), gain.upgraded != 0});
    potions.assign(combat.potions.begin(), combat.potions.end());
    // Just the counters come back. A relic combat_setup held back, such as a used repair kit, is
    // absent from the fight and keeps its counter.
    for (const CombatRelic& fought_with : combat.relics) {
        const auto held = std::find_if(relics.begin(), relics.end(),
                                       [&](const RelicState& r) { return r.id == fought_with.id; });
        if (held != relics.end()) held->counter = fought_with.counter;
    }

    // Having no hit points loses the run whatever the outcome says. The fight's gold, cards and
    // potions have been copied by now, but no combat is counted.
    if (combat.outcome == Outcome::Defeat || hp < 1) {
        state = RunState::Lost;
        return std::nullopt;
    }
    stats.combats = plus_one(stats.combats);
    // encounter_pool reads this count to decide when normal fights may hold more than one enemy.
    act_combats = plus_one(act_combats);
    if (combat.kind == CombatKind::Elite) stats.elites = plus_one(stats.elites);
    if (combat.kind == CombatKind::Boss) stats.bosses = plus_one(stats.bosses);
    // Called once the run holds the fight's results and the raised counters, so the rewards are
    // worked out from the state after the fight.
    Rewards rewards = combat_rewards(combat);
    if (combat.kind == CombatKind::Boss) state = RunState::BossReward;
    return rewards;
}

bool Run::advance_act() {
    if (act >= 3) {
        state = RunState::Won;
        return false;
    }
    // Must come before the assignments below, since it reads the old act, gold and hit points.
    const ActChange change = act_change();
    act = change.act;
    map = Map::generate(run::map_seed(seed, act));
    // Position, path and marks hold node ids of the old map. With no position, can_step_to offers
    // the new map's start nodes.
    pos.reset();
    path.clear();
    marks.clear();
    act_combats = 0;
    hp = saturate_add(hp, change.healed);
    // Fees are paid one after another, so the balance after the last one is the final gold.
    gold = change.fees.empty() ? std::max(gold, 0) : change.fees.back().gold_left;
    state = RunState::Map;
    return true;
}

// Changes nothing, so the result can be looked at before advance_act applies it.
ActChange Run::act_change() const {
    ActChange change;
    change.act = static_cast<std::uint8_t>(act + 1);
    // Three quarters of the missing hit points, the fraction dropped.
    const std::int64_t missing = std::max<std::int64_t>(std::int64_t{max_hp} - hp, 0);
    // With 50 hit points missing, 150 / 4 gives 37.
    change.healed = saturate_i32(std::min(missing, missing * 3 / 4));
    std::int32_t left = std::max(gold, 0);
    for (const std::string_view id : ACT_FEE_RELICS) {
        if (!has_relic(id)) continue;
        const std::int32_t fee = std::max(content::relics::relic_def_or_panic(id).value("oro"), 0);
        // A fee takes no more than is left: 30 gold against fees of 20 and 25 pays 20, then 10. A
        // held relic is listed even when it pays 0.
        const std::int32_t paid = std::min(left, fee);
        left -= paid;
        change.fees.push_back({id, paid, left});
    }
    return change;
}

}  // namespace naipora
