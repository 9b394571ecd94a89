// The saved text of a run: every record's fields listed once, in declared
// order; the writer and the strict reader of record_json.hpp follow them.
#include <tuple>

#include "run/record_json.hpp"
#include "run/run.hpp"

namespace naipora {

using run::record_json::Field;

// Found by argument-dependent lookup from record_json, so they stand in this
// namespace, beside the records.
[[maybe_unused]] static constexpr const auto& variant_names(const NodeKind*) { return NODE_KIND_NAMES; }
// The pointer is unnamed and unread: its type alone picks the overload, so no record is needed.
// The names stand in the order of the enum's values, so `BossReward` (2) is at index 2; keep both
// lists in step.
[[maybe_unused]] static constexpr const auto& variant_names(const RunState*) { return RUN_STATE_NAMES; }
[[maybe_unused]] static constexpr const auto& variant_names(const Region*) { return REGION_NAMES; }

// The key is a text of its own: `upgraded` is saved as "up", so renaming the member leaves the
// saved form alone, while changing the string does not.
[[maybe_unused]] static constexpr auto record_fields(const DeckCard*) {
    return std::tuple{Field{"id", &DeckCard::id}, Field{"up", &DeckCard::upgraded}};
}

[[maybe_unused]] static constexpr auto record_fields(const RelicState*) {
    return std::tuple{Field{"id", &RelicState::id}, Field{"counter", &RelicState::counter}};
}

// Links are saved in both directions, though one could be derived from the other;
// `run::map_is_sound` later refuses a map where `next` and `prev` disagree.
[[maybe_unused]] static constexpr auto record_fields(const Node*) {
    return std::tuple{Field{"id", &Node::id},     Field{"floor", &Node::floor}, Field{"lane", &Node::lane},
                      Field{"kind", &Node::kind}, Field{"next", &Node::next},   Field{"prev", &Node::prev}};
}

// A node's place in the list must equal its id, and `boss` must be the last index, or
// `run::validate_loaded_run` refuses the record.
[[maybe_unused]] static constexpr auto record_fields(const Map*) {
    return std::tuple{Field{"nodes", &Map::nodes}, Field{"boss", &Map::boss}};
}

[[maybe_unused]] static constexpr auto record_fields(const NextCombat*) {
    return std::tuple{Field{"saturation", &NextCombat::saturation}, Field{"energy", &NextCombat::energy},
                      Field{"vulnerable", &NextCombat::vulnerable}};
}

// `gold_earned` is signed, the other counts are not; the member's type sets the width its number
// must fit.
[[maybe_unused]] static constexpr auto record_fields(const Stats*) {
    return std::tuple{Field{"combats", &Stats::combats}, Field{"elites", &Stats::elites},
                      Field{"bosses", &Stats::bosses},   Field{"events", &Stats::events},
                      Field{"floors", &Stats::floors},   Field{"gold_earned", &Stats::gold_earned}};
}

// `pos`, `fought`, `potions` and `potion_chance` may be left out (`pos` may
// also be null); the array form may stop after `seen_enemies`.
[[maybe_unused]] static constexpr auto record_fields(const Run*) {
    constexpr bool may_be_missing = true;
    // Order matters here, since the array form names no fields. The three optional fields at the
    // end can be cut off together, but `pos` stands in the middle, so an array has to hold null in
    // its place to leave it empty.
    return std::tuple{Field{"version", &Run::version},
                      Field{"seed", &Run::seed},
                      Field{"rng_calls", &Run::rng_calls},
                      Field{"hp", &Run::hp},
                      Field{"max_hp", &Run::max_hp},
                      Field{"gold", &Run::gold},
                      Field{"deck", &Run::deck},
                      Field{"relics", &Run::relics},
                      Field{"act", &Run::act},
                      Field{"map", &Run::map},
                      Field{"pos", &Run::pos, may_be_missing},
                      Field{"path", &Run::path},
                      Field{"marks", &Run::marks},
                      Field{"region", &Run::region},
                      Field{"desesperacion", &Run::desesperacion},
                      Field{"shop_removals", &Run::shop_removals},
                      Field{"next_combat", &Run::next_combat},
                      Field{"boss_block", &Run::boss_block},
                      Field{"act_combats", &Run::act_combats},
                      Field{"seen_events", &Run::seen_events},
                      Field{"state", &Run::state},
                      Field{"stats", &Run::stats},
                      Field{"seen_enemies", &Run::seen_enemies},
                      Field{"fought", &Run::fought, may_be_missing},
                      Field{"potions", &Run::potions, may_be_missing},
                      Field{"potion_chance", &Run::potion_chance, may_be_missing}};
}

// Nested records, such as the map and its nodes, are written through their own `record_fields`.
std::string Run::to_json() const {
    auralith::json::Writer w;
    run::record_json::write(w, *this);
    return w.take();
}

std::optional<Run> Run::from_json(std::string_view text) {
    const auto value = run::record_json::parse(text);
    Run r;  // the fields that may be missing keep their fresh values
    // The order of the tests counts: `value` must hold something before it is dereferenced, and
    // `version` means something only once the read has filled it. A failed read may leave `r` half
    // filled, which is harmless as `r` is dropped. A text without `potion_chance` gives 40, one
    // without `pos` gives no position.
    if (!value || !run::record_json::read(*value, r) || r.version != RUN_VERSION) return std::nullopt;
    return r;
}

}  // namespace naipora
