/*
 * Builds an act's map from a seed and answers questions about the routes on it. Map::generate lays
 * paths lane by lane, merges the places they share into nodes, joins their ends to one boss node
 * and then draws the node kinds. A single generator feeds all these draws, so adding, dropping or
 * moving one changes what later draws give for the same seed. A node's id is its index in `nodes`,
 * which the queries rely on, and links lead one floor up, so walks along them end. The Run methods
 * at the end apply these queries to the run's position and marks.
 */
#include "run/map.hpp"

#include <algorithm>
#include <string>

#include "auralith/fatal_error.hpp"
#include "auralith/wyrand.hpp"
#include "run/run.hpp"

namespace naipora {

namespace {

using Lanes = std::array<std::uint8_t, MAP_FLOORS>;  // a path's lane on floors 1..12
// Both ends are lanes; the floor is the index of the list that holds the link.
struct Link {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    bool operator==(const Link&) const = default;
};
using FloorLinks = std::array<std::vector<Link>, MAP_FLOORS>;  // [f - 1]: links from floor f

// A step c -> o crosses an earlier link a -> b when the two swap sides.
bool crosses(const std::vector<Link>& links, std::uint8_t c, std::uint8_t o) {
    // Both comparisons are strict, so links that share an end do not cross. With 2 -> 3 laid, 3 ->
    // 2 crosses it but 3 -> 3 does not.
    return std::any_of(links.begin(), links.end(), [&](const Link& l) {
        return (l.from < c && l.to > o) || (l.from > c && l.to < o);
    });
}

std::uint8_t start_lane(auralith::Wyrand& g, const std::vector<Lanes>& paths) {
    auto lane = static_cast<std::uint8_t>(g.below_u32(MAP_LANES));
    if (paths.size() != 1) return lane;
    // The second path starts at least two lanes from the first, when 20 more
    // tries allow it.
    const std::uint8_t first = paths[0][0];
    // The redraw covers the first path's lane and its neighbours: with that path on lane 3, lanes
    // 2 to 4 are drawn again. Once the tries run out the last lane stands, however near it is.
    for (int retry = 0; retry < 20 && (lane + 1 >= first && lane <= first + 1); ++retry)
        lane = static_cast<std::uint8_t>(g.below_u32(MAP_LANES));
    return lane;
}

std::vector<Lanes> lay_paths(auralith::Wyrand& g) {
    // Gives 2 to 4 paths. They share `links`, so a later path is kept from crossing the earlier
    // ones.
    const std::uint64_t count = 2 + g.below_u64(3);
    std::vector<Lanes> paths;
    FloorLinks links;
    for (std::uint64_t p = 0; p < count; ++p) {
        Lanes lanes{};
        lanes[0] = start_lane(g, paths);
        for (std::size_t f = 0; f + 1 < MAP_FLOORS; ++f) {
            const std::uint8_t c = lanes[f];
            std::uint8_t candidates[3];
            std::size_t n = 0;
            for (int step = -1; step <= 1; ++step) {
                const int o = c + step;
                if (o < 0 || o >= MAP_LANES) continue;
                // Going straight up always passes this test: links move one lane at most, so one
                // from a lower lane ends no higher than c and one from a higher lane no lower than
                // c. At least one candidate therefore remains for the draw below.
                if (crosses(links[f], c, static_cast<std::uint8_t>(o))) continue;
                candidates[n++] = static_cast<std::uint8_t>(o);
            }
            lanes[f + 1] = candidates[g.below_u64(n)];
            const Link link{c, lanes[f + 1]};
            if (std::find(links[f].begin(), links[f].end(), link) == links[f].end()) links[f].push_back(link);
        }
        paths.push_back(lanes);
    }
    return paths;
}

// Shares out of 100: 45 fights, 22 events, 16 elites, 8 shops and 9 rests. The bounds are
// exclusive, so a roll of 66 is an event and 67 an elite.
NodeKind kind_of_roll(std::uint32_t r) {
    if (r < 45) return NodeKind::Combate;
    if (r < 67) return NodeKind::Evento;
    if (r < 83) return NodeKind::Elite;
    if (r < 91) return NodeKind::Tienda;
    return NodeKind::Descanso;
}

bool refused_on_floor(NodeKind kind, std::uint8_t floor) {
    switch (kind) {
        case NodeKind::Elite: return floor <= 3;
        case NodeKind::Tienda: return floor <= 2;
        // Floors 10 and 12 lie on either side of floor 11, which Map::generate always makes a
        // rest, so no rest lands next to it.
        case NodeKind::Descanso: return floor <= 4 || floor == 10 || floor == 12;
        default: return false;
    }
}

// Fights and events may follow themselves; other kinds may not. The answer is right only when the
// parents already have their final kinds, so nodes must be handled floor by floor.
bool repeats_parent(const Map& map, const Node& node, NodeKind kind) {
    if (kind == NodeKind::Combate || kind == NodeKind::Evento) return false;
    return std::any_of(node.prev.begin(), node.prev.end(),
                       [&](std::uint64_t p) { return map.nodes[p].kind == kind; });
}

// Draws again until a kind passes both rules. The number of draws spent varies from node to node,
// and with it the point where the next node starts in the sequence.
NodeKind draw_kind(auralith::Wyrand& g, const Map& map, const Node& node) {
    for (int k = 1;; ++k) {
        const NodeKind kind = kind_of_roll(g.below_u32(100));
        // The 31st draw is spent but never decides: the node is a fight.
        if (k == 31) return NodeKind::Combate;
        if (!refused_on_floor(kind, node.floor) && !repeats_parent(map, node, kind)) return kind;
    }
}

// A kind without a summary line gives the size of the table, which callers must test before
// indexing.
std::size_t summary_index(NodeKind kind) {
    for (std::size_t i = 0; i < SUMMARY_KINDS.size(); ++i)
        if (SUMMARY_KINDS[i] == kind) return i;
    return SUMMARY_KINDS.size();
}

std::vector<KindRange> summary_lines(const KindRanges& ranges) {
    std::vector<KindRange> lines;
    // A maximum of 0 means no route meets the kind, so it gets no line.
    for (std::size_t i = 0; i < SUMMARY_KINDS.size(); ++i)
        if (ranges[i].max != 0) lines.push_back({ranges[i].min, SUMMARY_KINDS[i], ranges[i].max});
    return lines;
}

}  // namespace

Map Map::generate(std::uint64_t map_seed) {
    auralith::Wyrand g(map_seed);
    const std::vector<Lanes> paths = lay_paths(g);

    Map map;
    // Zero is a real node id, so an empty place needs a value no index will reach.
    constexpr std::uint64_t kNone = ~0ull;
    std::array<std::array<std::uint64_t, MAP_LANES>, MAP_FLOORS> at{};
    for (auto& floor : at) floor.fill(kNone);
    for (const Lanes& lanes : paths) {
        for (std::size_t f = 0; f < MAP_FLOORS; ++f) {
            // A reference, so the id set below is stored in the grid. Paths meeting on the same
            // floor and lane find it there and share the node.
            std::uint64_t& id = at[f][lanes[f]];
            if (id != kNone) continue;
            id = map.nodes.size();
            Node& n = map.nodes.emplace_back();
            n.id = id;
            n.floor = static_cast<std::uint8_t>(f + 1);
            n.lane = lanes[f];
        }
    }
    // Added after all path nodes, so the boss has the highest id and its index is known before the
    // links are made.
    map.boss = map.nodes.size();
    Node& boss = map.nodes.emplace_back();
    boss.id = map.boss;
    boss.floor = BOSS_FLOOR;
    boss.lane = BOSS_LANE;
    boss.kind = NodeKind::Jefe;

    for (const Lanes& lanes : paths) {
        for (std::size_t f = 0; f < MAP_FLOORS; ++f) {
            const std::uint64_t from = at[f][lanes[f]];
            const std::uint64_t to = f + 1 < MAP_FLOORS ? at[f + 1][lanes[f + 1]] : map.boss;
            auto& next = map.nodes[from].next;
            // Paths that share a stretch would repeat its link. `next` and `prev` are filled
            // together, so each link appears once on both sides.
            if (std::find(next.begin(), next.end(), to) != next.end()) continue;
            next.push_back(to);
            map.nodes[to].prev.push_back(from);
        }
    }
    // Lane alone is enough here, since the nodes in one list all stand on the same floor.
    const auto by_lane = [&](std::uint64_t a, std::uint64_t b) { return map.nodes[a].lane < map.nodes[b].lane; };
    for (Node& node : map.nodes) {
        std::sort(node.next.begin(), node.next.end(), by_lane);
        std::sort(node.prev.begin(), node.prev.end(), by_lane);
    }

    std::vector<std::uint64_t> order(map.nodes.size());
    for (std::uint64_t i = 0; i < order.size(); ++i) order[i] = i;
    // Ids follow the paths, not the floors: the second path's new nodes come after the whole first
    // path. Sorting makes sure a node's parents have their kinds before repeats_parent looks at
    // them.
    map.sort_by_floor_and_lane(order);
    bool has_shop = false;
    for (const std::uint64_t id : order) {
        Node& node = map.nodes[id];
        // Floors with a fixed kind spend no draw.
        switch (node.floor) {
            case 1: node.kind = NodeKind::Combate; break;
            case 6: node.kind = NodeKind::Tesoro; break;
            case 11: node.kind = NodeKind::Descanso; break;
            case BOSS_FLOOR: node.kind = NodeKind::Jefe; break;
            default: node.kind = draw_kind(g, map, node);
        }
        has_shop = has_shop || node.kind == NodeKind::Tienda;
    }
    // A map the draws left without a shop gets one on its first plain fight
    // of floors 3 to 10 (not the treasure floor); with none, it has no shop.
    if (!has_shop) {
        for (const std::uint64_t id : order) {
            Node& node = map.nodes[id];
            const bool floor_ok = node.floor >= 3 && node.floor <= 10 && node.floor != 6;
            if (floor_ok && node.kind == NodeKind::Combate) {
                // With no other shop on the map, this one cannot follow or precede another, so the
                // rule against repeats still holds.
                node.kind = NodeKind::Tienda;
                break;
            }
        }
    }
    return map;
}

const Node& Map::node(std::uint64_t id) const {
    if (id >= nodes.size()) auralith::fatal("node " + std::to_string(id) + " is not on the map");
    return nodes[id];
}

void Map::sort_by_floor_and_lane(std::vector<std::uint64_t>& ids) const {
    std::sort(ids.begin(), ids.end(), [&](std::uint64_t a, std::uint64_t b) {
        const Node& x = node(a);
        const Node& y = node(b);
        if (x.floor != y.floor) return x.floor < y.floor;
        if (x.lane != y.lane) return x.lane < y.lane;
        // The id settles ties, so the order is fully determined although std::sort is not stable.
        return a < b;
    });
}

std::vector<std::uint64_t> Map::floor_nodes(std::uint8_t floor) const {
    std::vector<std::uint64_t> ids;
    for (const Node& n : nodes)
        if (n.floor == floor) ids.push_back(n.id);
    sort_by_floor_and_lane(ids);
    return ids;
}

std::vector<std::uint64_t> Map::start_nodes() const { return floor_nodes(1); }

// The start node is not part of the result. A node reached by two routes can be stacked twice, but
// `seen` lets it be found once.
std::vector<std::uint64_t> Map::descendants(std::uint64_t id) const {
    const Node& from = node(id);
    std::vector<bool> seen(nodes.size(), false);
    std::vector<std::uint64_t> stack(from.next.begin(), from.next.end());
    std::vector<std::uint64_t> found;
    while (!stack.empty()) {
        const std::uint64_t n = stack.back();
        stack.pop_back();
        (void)node(n);  // an id off the map is a broken invariant
        if (seen[n]) continue;
        seen[n] = true;
        found.push_back(n);
        stack.insert(stack.end(), nodes[n].next.begin(), nodes[n].next.end());
    }
    sort_by_floor_and_lane(found);
    return found;
}

// For each summary kind, gives the fewest and the most nodes of it on a route from this node to
// the boss, this node included. The memo keeps shared stretches from being worked out again; it
// fits one map and goes stale if a kind or link changes.
KindRanges Map::kind_ranges(std::uint64_t id, KindMemo& memo) const {
    const Node& n = node(id);
    if (memo.size() < nodes.size()) memo.resize(nodes.size());
    if (memo[id]) return *memo[id];
    KindRanges result{};
    // The boss ends the recursion with all counts at zero and does not count itself.
    if (id != boss) {
        bool first = true;
        for (const std::uint64_t child : n.next) {
            const KindRanges c = kind_ranges(child, memo);
            for (std::size_t k = 0; k < result.size(); ++k) {
                // The first child sets the range and the others widen it. Children with 1 to 1 and
                // 0 to 2 shops give 0 to 2, and a node that is itself a shop makes that 1 to 3.
                result[k].min = first ? c[k].min : std::min(result[k].min, c[k].min);
                result[k].max = first ? c[k].max : std::max(result[k].max, c[k].max);
            }
            first = false;
        }
        const std::size_t own = summary_index(n.kind);
        if (own < result.size()) {
            result[own].min += 1;
            result[own].max += 1;
        }
    }
    memo[id] = result;
    return result;
}

std::vector<KindRange> Map::kind_ranges_from(std::uint64_t id) const {
    KindMemo memo;
    return summary_lines(kind_ranges(id, memo));
}

std::vector<KindRange> Map::kind_ranges_from_start() const {
    KindMemo memo;
    KindRanges widest{};
    bool first = true;
    for (const std::uint64_t start : start_nodes()) {
        // One memo serves all start nodes, so the floors their routes share are computed once.
        const KindRanges r = kind_ranges(start, memo);
        for (std::size_t k = 0; k < widest.size(); ++k) {
            // A start node without a line for the kind counts as min 0.
            const std::int32_t min = r[k].max == 0 ? 0 : r[k].min;
            widest[k].min = first ? min : std::min(widest[k].min, min);
            widest[k].max = first ? r[k].max : std::max(widest[k].max, r[k].max);
        }
        first = false;
    }
    return summary_lines(widest);
}

// ---- the run's place on the map ----

std::vector<std::uint64_t> Run::reachable_nodes() const {
    // With a position set, the current node is left out; before the first step, the start nodes
    // themselves are included.
    if (pos) return map.descendants(*pos);
    std::vector<bool> seen(map.nodes.size(), false);
    for (const std::uint64_t start : map.start_nodes()) {
        seen[start] = true;
        for (const std::uint64_t d : map.descendants(start)) seen[d] = true;
    }
    std::vector<std::uint64_t> ids;
    for (std::uint64_t i = 0; i < seen.size(); ++i)
        if (seen[i]) ids.push_back(i);
    map.sort_by_floor_and_lane(ids);
    return ids;
}

bool Run::can_reach(std::uint64_t id) const {
    const auto ids = reachable_nodes();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::uint64_t> Run::reachable_floor_nodes(std::uint64_t id) const {
    const std::uint8_t floor = map.node(id).floor;
    // The asked node is listed even when the run can no longer reach it; the others on its floor
    // must be reachable. An id off the map is fatal in the lookup above.
    std::vector<std::uint64_t> ids{id};
    for (const std::uint64_t r : reachable_nodes())
        if (r != id && map.nodes[r].floor == floor) ids.push_back(r);
    map.sort_by_floor_and_lane(ids);
    return ids;
}

std::vector<std::uint64_t> Run::points_of_interest(bool reachable_only) const {
    std::vector<std::uint64_t> ids;
    if (reachable_only) {
        ids = reachable_nodes();
    } else {
        for (const Node& n : map.nodes) ids.push_back(n.id);
        map.sort_by_floor_and_lane(ids);
    }
    // Drops the two kinds that are not of interest; shops, rests, elites, treasures and the boss
    // stay, in floor and lane order.
    std::erase_if(ids, [&](std::uint64_t id) {
        const NodeKind k = map.nodes[id].kind;
        return k == NodeKind::Combate || k == NodeKind::Evento;
    });
    return ids;
}

// Returns whether the node is marked afterwards. Marks keep the order in which they were set.
bool Run::toggle_mark(std::uint64_t id) {
    const auto it = std::find(marks.begin(), marks.end(), id);
    if (it != marks.end()) {
        marks.erase(it);
        return false;
    }
    marks.push_back(id);
    return true;
}

}  // namespace naipora
