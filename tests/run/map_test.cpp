// Act maps: the map of a seed (a contract of saved runs), the shop rule, and
// the queries the map screen and the run flow ask.
#include <gtest/gtest.h>

#include <string>

#include "auralith/fatal_error.hpp"
#include "run/run.hpp"

namespace naipora {
namespace {

std::string ids(const std::vector<std::uint64_t>& list) {
    std::string s = "[";
    for (std::size_t i = 0; i < list.size(); ++i) s += (i == 0 ? "" : ",") + std::to_string(list[i]);
    return s + "]";
}

// One line per node: floor, lane, the kind's first two letters, next, prev.
std::string describe(const Map& m) {
    std::string s;
    for (const Node& n : m.nodes) {
        s += std::to_string(n.floor) + " " + std::to_string(n.lane) + " ";
        s += std::string(NODE_KIND_NAMES[static_cast<std::size_t>(n.kind)].substr(0, 2)) + " ";
        s += ids(n.next) + " " + ids(n.prev) + "\n";
    }
    return s;
}

TEST(Map, ActOneMapOfSeedZero) {
    const Map m = Map::generate(run::map_seed(0, 1));
    EXPECT_EQ(describe(m),
              "1 0 Co [1] []\n"
              "2 0 Co [2] [0]\n"
              "3 1 Ti [3] [1]\n"
              "4 0 El [4] [2]\n"
              "5 1 Co [5] [3]\n"
              "6 0 Te [6] [4]\n"
              "7 0 Co [7] [5]\n"
              "8 1 Co [8] [6]\n"
              "9 2 Co [9] [7]\n"
              "10 2 Co [10] [8]\n"
              "11 3 De [11] [9]\n"
              "12 2 El [31] [10]\n"
              "1 4 Co [24,13] []\n"
              "2 4 Co [14] [12]\n"
              "3 5 Co [15] [13]\n"
              "4 4 Ev [16] [14]\n"
              "5 4 Co [17] [15]\n"
              "6 5 Te [18] [16]\n"
              "7 4 Co [19] [17]\n"
              "8 3 Co [20] [29,18]\n"
              "9 3 Co [21] [19]\n"
              "10 4 Ev [30,22] [20]\n"
              "11 5 De [23] [21]\n"
              "12 4 Ev [31] [30,22]\n"
              "2 3 Ev [25] [12]\n"
              "3 4 Ev [26] [24]\n"
              "4 3 El [27] [25]\n"
              "5 3 Co [28] [26]\n"
              "6 3 Te [29] [27]\n"
              "7 2 De [19] [28]\n"
              "11 4 De [23] [21]\n"
              "13 3 Je [] [11,23]\n");
    EXPECT_EQ(m.boss, 31u);
    EXPECT_EQ(Map::generate(run::map_seed(0, 1)), m);
    EXPECT_NE(Map::generate(run::map_seed(0, 2)), m);
}

TEST(Map, NoShopWhenNoFightCanHoldOne) {
    // Map seed 25867 draws no shop and has no plain fight on floors 3 to 10
    // outside the treasure floor, so it stays without a shop.
    const Map m = Map::generate(25867);
    for (const Node& n : m.nodes) {
        EXPECT_NE(n.kind, NodeKind::Tienda);
        if (n.floor >= 3 && n.floor <= 10 && n.floor != 6) EXPECT_NE(n.kind, NodeKind::Combate);
    }
    EXPECT_TRUE(run::map_is_sound(m));
}

// A small map by hand (floor 3 stands in for the boss's floor):
//   floor 2:  2 Elite (lane 0)   3 Evento (lane 1)
//   floor 1:  1 Combate (lane 0) 0 Combate (lane 2)
// 1 leads to 2 and 3, 0 only to 3; both of floor 2 lead to the boss 4.
naipora::Run small_run() {
    naipora::Run r;
    const auto node = [](std::uint64_t id, std::uint8_t floor, std::uint8_t lane, NodeKind kind,
                         std::vector<std::uint64_t> next, std::vector<std::uint64_t> prev) {
        Node n;
        n.id = id;
        n.floor = floor;
        n.lane = lane;
        n.kind = kind;
        n.next = std::move(next);
        n.prev = std::move(prev);
        return n;
    };
    r.map.nodes = {node(0, 1, 2, NodeKind::Combate, {3}, {}), node(1, 1, 0, NodeKind::Combate, {2, 3}, {}),
                   node(2, 2, 0, NodeKind::Elite, {4}, {1}), node(3, 2, 1, NodeKind::Evento, {4}, {1, 0}),
                   node(4, 3, 3, NodeKind::Jefe, {}, {2, 3})};
    r.map.boss = 4;
    return r;
}

TEST(Map, QueriesOnASmallMap) {
    naipora::Run r = small_run();
    const Map& m = r.map;
    EXPECT_EQ(m.start_nodes(), (std::vector<std::uint64_t>{1, 0}));
    EXPECT_EQ(m.floor_nodes(2), (std::vector<std::uint64_t>{2, 3}));
    EXPECT_EQ(m.descendants(1), (std::vector<std::uint64_t>{2, 3, 4}));
    EXPECT_EQ(r.reachable_nodes(), (std::vector<std::uint64_t>{1, 0, 2, 3, 4}));
    EXPECT_EQ(r.points_of_interest(false), (std::vector<std::uint64_t>{2, 4}));

    using K = NodeKind;
    EXPECT_EQ(m.kind_ranges_from(1), (std::vector<KindRange>{{0, K::Elite, 1}, {0, K::Evento, 1}, {1, K::Combate, 1}}));
    EXPECT_EQ(m.kind_ranges_from(0), (std::vector<KindRange>{{1, K::Evento, 1}, {1, K::Combate, 1}}));
    // Start node 0 has no Elite line: it counts as min 0.
    EXPECT_EQ(m.kind_ranges_from_start(),
              (std::vector<KindRange>{{0, K::Elite, 1}, {0, K::Evento, 1}, {1, K::Combate, 1}}));

    r.pos = 0;
    r.path = {0};
    EXPECT_EQ(r.reachable_nodes(), (std::vector<std::uint64_t>{3, 4}));
    EXPECT_FALSE(r.can_reach(2));
    EXPECT_TRUE(r.can_reach(4));
    EXPECT_EQ(r.reachable_floor_nodes(2), (std::vector<std::uint64_t>{2, 3}));
    EXPECT_EQ(r.reachable_floor_nodes(3), (std::vector<std::uint64_t>{3}));
    EXPECT_EQ(r.points_of_interest(true), (std::vector<std::uint64_t>{4}));
}

TEST(Map, ReachableNodesAlongAnAct) {
    naipora::Run r = naipora::Run::create(2024, Region::Ambas, 0);
    std::vector<std::uint64_t> all(r.map.nodes.size());
    for (std::uint64_t i = 0; i < all.size(); ++i) all[i] = i;
    r.map.sort_by_floor_and_lane(all);
    EXPECT_EQ(r.reachable_nodes(), all);

    r.pos = r.map.floor_nodes(12).back();
    EXPECT_EQ(r.reachable_nodes(), (std::vector<std::uint64_t>{r.map.boss}));
    EXPECT_EQ(r.reachable_floor_nodes(*r.pos), (std::vector<std::uint64_t>{*r.pos}));
    r.pos = r.map.boss;
    EXPECT_TRUE(r.reachable_nodes().empty());
}

TEST(Map, KindRangesNearTheBoss) {
    const Map m = Map::generate(run::map_seed(99, 2));
    for (const std::uint64_t id : m.floor_nodes(12)) {
        const std::vector<KindRange> lines = m.kind_ranges_from(id);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], (KindRange{1, m.nodes[id].kind, 1}));
    }
    EXPECT_TRUE(m.kind_ranges_from(m.boss).empty());
    // From a start node every way climbs 12 floors below the boss.
    KindMemo memo;
    const KindRanges r = m.kind_ranges(m.start_nodes()[0], memo);
    std::int32_t fewest = 0, most = 0;
    for (const KindCount& c : r) fewest += c.min, most += c.max;
    EXPECT_LE(fewest, 12);
    EXPECT_GE(most, 12);
    EXPECT_EQ(r[5], (KindCount{1, 1}));  // one treasure on every way
}

TEST(Map, ToggleMarkTwice) {
    naipora::Run r;
    r.marks = {4, 7, 9};
    EXPECT_TRUE(r.toggle_mark(5));
    EXPECT_FALSE(r.toggle_mark(5));
    EXPECT_EQ(r.marks, (std::vector<std::uint64_t>{4, 7, 9}));
    EXPECT_FALSE(r.toggle_mark(7));
    EXPECT_TRUE(r.toggle_mark(7));
    EXPECT_EQ(r.marks, (std::vector<std::uint64_t>{4, 9, 7}));
}

TEST(Map, IdOffTheMapIsABrokenInvariant) {
    const Map m = Map::generate(1);
    EXPECT_THROW(m.descendants(m.nodes.size()), auralith::FatalError);
    EXPECT_THROW(m.kind_ranges_from(1000), auralith::FatalError);
}

}  // namespace
}  // namespace naipora
