#pragma once
// One act's map: 12 floors of up to 6 lanes, and the boss above them.
//
// `Map::generate` lays 2 to 4 paths up the floors that never cross, turns the
// lanes they pass through into nodes, links them floor to floor and gives
// each node a kind. The draw order is binding: a map seed always gives the
// same map, and saved runs and tests rely on it.
//
// The queries never fail on a generated map. An id that is not a node of the
// map is a broken invariant (callers take ids from the same map); a map read
// from a save is checked by `run::validate_loaded_run` before it is used.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace naipora {

enum class NodeKind : std::uint8_t { Combate = 0, Elite = 1, Evento = 2, Tienda = 3, Descanso = 4, Tesoro = 5, Jefe = 6 };
inline constexpr std::array<std::string_view, 7> NODE_KIND_NAMES = {"Combate", "Elite",  "Evento", "Tienda",
                                                                    "Descanso", "Tesoro", "Jefe"};

struct Node {
    std::uint64_t id = 0;  // its position in `Map.nodes`
    std::uint8_t floor = 0;  // 1..12; 13 for the boss
    std::uint8_t lane = 0;   // 0..5; 3 for the boss
    NodeKind kind = NodeKind::Combate;
    std::vector<std::uint64_t> next;  // one floor up, by lane
    std::vector<std::uint64_t> prev;  // one floor down, by lane
    bool operator==(const Node&) const = default;
};

// The fewest and most nodes of one kind on the ways from a node to the boss.
struct KindCount {
    std::int32_t min = 0;
    std::int32_t max = 0;
    bool operator==(const KindCount&) const = default;
};

// One line of the summary the map screen reads.
struct KindRange {
    std::int32_t min = 0;
    NodeKind kind = NodeKind::Combate;
    std::int32_t max = 0;
    bool operator==(const KindRange&) const = default;
};

// The summary's kinds, in the order it lists them; the boss is never counted.
inline constexpr std::array<NodeKind, 6> SUMMARY_KINDS = {NodeKind::Elite,  NodeKind::Tienda,  NodeKind::Descanso,
                                                          NodeKind::Evento, NodeKind::Combate, NodeKind::Tesoro};
using KindRanges = std::array<KindCount, SUMMARY_KINDS.size()>;  // in SUMMARY_KINDS order
using KindMemo = std::vector<std::optional<KindRanges>>;          // by node id

inline constexpr std::uint8_t MAP_FLOORS = 12;
inline constexpr std::uint8_t MAP_LANES = 6;
inline constexpr std::uint8_t BOSS_FLOOR = 13;
inline constexpr std::uint8_t BOSS_LANE = 3;
inline constexpr std::size_t MAP_MAX_NODES = 4 * MAP_FLOORS + 1;

struct Map {
    std::vector<Node> nodes;
    std::uint64_t boss = 0;  // the last node
    bool operator==(const Map&) const = default;

    static Map generate(std::uint64_t map_seed);

    // The node with this id; fatal when the map has none.
    const Node& node(std::uint64_t id) const;
    // Floor 1's nodes, by lane.
    std::vector<std::uint64_t> start_nodes() const;
    std::vector<std::uint64_t> floor_nodes(std::uint8_t floor) const;
    // Every node reachable by one or more `next` links, by floor then lane.
    std::vector<std::uint64_t> descendants(std::uint64_t id) const;
    // Kind counts from the node (itself included) to the boss (excluded);
    // `memo` is grown to one entry per node and shared between calls.
    KindRanges kind_ranges(std::uint64_t id, KindMemo& memo) const;
    // The summary from a node, kinds that never occur left out.
    std::vector<KindRange> kind_ranges_from(std::uint64_t id) const;
    // The summary before the first node: the widest range over the start nodes.
    std::vector<KindRange> kind_ranges_from_start() const;

    // Ids put in floor-then-lane order (ids of this map only).
    void sort_by_floor_and_lane(std::vector<std::uint64_t>& ids) const;
};

}  // namespace naipora
