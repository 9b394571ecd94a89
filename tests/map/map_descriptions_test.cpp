// The spoken description of map nodes, the status line and the summary of
// what lies ahead, on a small map built by hand.
#include <gmock/gmock.h>

#include "map/map_fixture.hpp"

namespace naipora {
namespace {

using testing::MapAppTest;
using screens::MapScreen;

// Turns a table of rows into a linked map, puts it into a held run and compares the texts
// MapScreen makes of it. The fixture's catalogue reads each key as itself followed by its
// arguments, so the expected strings spell out message keys and values, not real wording. Floors
// are told as they are stored, lanes one higher: lane 3 is columna=4. What a text says depends on
// the run's path, so each case holds a fresh run first.
struct Row {
    std::uint8_t floor;
    std::uint8_t lane;
    NodeKind kind;
    std::vector<std::uint64_t> next;
};

// Floor 1: 0 (lane 3) forks to 2 (lane 2) and 3 (lane 4); 1 (lane 5) goes
// up to 4. Everything meets at 5 on floor 3, and one road climbs lane 3 to
// 14 on floor 12 and the boss, 15. Descanso stands twice on every road.
Map small_map() {
    using K = NodeKind;
    // A row's position is its node id, from 0 to 15. Inserting or moving a row shifts the ids used
    // in `next`, in the boss id and in the cases below.
    const std::vector<Row> rows = {
        {1, 3, K::Combate, {2, 3}},  {1, 5, K::Combate, {4}},   {2, 2, K::Evento, {5}},    {2, 4, K::Tienda, {5}},
        {2, 5, K::Combate, {5}},     {3, 3, K::Combate, {6}},   {4, 3, K::Evento, {7}},    {5, 3, K::Combate, {8}},
        {6, 3, K::Tesoro, {9}},      {7, 3, K::Elite, {10}},    {8, 3, K::Combate, {11}},  {9, 3, K::Descanso, {12}},
        {10, 3, K::Combate, {13}},   {11, 3, K::Descanso, {14}}, {12, 3, K::Combate, {15}}, {13, 3, K::Jefe, {}},
    };
    Map map;
    for (std::uint64_t id = 0; id < rows.size(); ++id)
        map.nodes.push_back({id, rows[id].floor, rows[id].lane, rows[id].kind, rows[id].next, {}});
    // A second pass, because roads lead to later rows: the node above must exist before its `prev`
    // can be filled.
    for (const Node& node : map.nodes)
        for (const std::uint64_t up : node.next) map.nodes[up].prev.push_back(node.id);
    map.boss = 15;
    return map;
}

class MapDescriptions : public MapAppTest {
protected:
    // Holds a run on the small map that has entered `path` (its last node
    // is the current one) and marked `marks`.
    void hold(std::vector<std::uint64_t> path, std::vector<std::uint64_t> marks = {}) {
        naipora::Run run = naipora::Run::create(1, Region::Ambas, 0);
        run.map = small_map();
        // Catches a slip in the hand-written table here, before it shows up as a puzzling text.
        ASSERT_TRUE(run::map_is_sound(run.map));
        // Must come before `path` is moved from. An empty path leaves the position unset, which
        // means the act's first node is still to be chosen.
        if (!path.empty()) run.pos = path.back();
        run.path = std::move(path);
        run.marks = std::move(marks);
        app->insert_state(std::move(run));
    }
    std::string describe(std::uint64_t node) { return MapScreen::node_description(*app, node); }
};

TEST_F(MapDescriptions, EachNodeIsToldInItsPieces) {
    struct Case {
        const char* name;
        std::vector<std::uint64_t> path;
        std::vector<std::uint64_t> marks;
        std::uint64_t node;
        std::string text;
    };
    // Branches are named by comparing lanes: from lane 3, lane 2 is left and lane 4 right; from
    // lane 5, lane 5 is centre. The steps count from the current node, so with no position a start
    // node is 1 and a floor-2 node 2, while an unreachable node gets 0. Other nodes of the floor
    // are listed only if they can still be reached.
    const std::vector<Case> cases = {
        {"the current node, marked, forking to lanes 2 and 4 from lane 3",
         {0},
         {7, 0},
         0,
         "mapa-nodo-actual tipo=mapa-nodo-combate piso=1 columna=4 mapa-nodo-marcado mapa-bifurca n=2 "
         "ramas=mapa-rama-izquierda tipo=mapa-nodo-evento columna=3, mapa-rama-derecha tipo=mapa-nodo-tienda "
         "columna=5"},
        {"a start node before the act's first node, with its floor-1 neighbour",
         {},
         {},
         1,
         "mapa-nodo tipo=mapa-nodo-combate piso=1 columna=6 pasos=1 mapa-sin-bifurcacion rama=mapa-rama-centro "
         "tipo=mapa-nodo-combate columna=6 mapa-caminos lista=mapa-camino tipo=mapa-nodo-combate columna=4"},
        {"a node two floors up, with the nodes of its floor still ahead",
         {},
         {},
         3,
         "mapa-nodo tipo=mapa-nodo-tienda piso=2 columna=5 pasos=2 mapa-sin-bifurcacion rama=mapa-rama-izquierda "
         "tipo=mapa-nodo-combate columna=4 mapa-caminos lista=mapa-camino tipo=mapa-nodo-evento columna=3, "
         "mapa-camino tipo=mapa-nodo-combate columna=6"},
        {"the boss seen from floor 12", {0, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {}, 15,
         "mapa-nodo-jefe-final tipo=mapa-nodo-jefe piso=13 columna=4 pasos=1"},
        {"a floor-12 node: after it only the boss", {0, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, 14,
         "mapa-nodo tipo=mapa-nodo-combate piso=12 columna=4 pasos=1 mapa-final-rama"},
        {"a node passed earlier: visited, out of reach, nothing else on its floor", {0, 2, 5}, {}, 2,
         "mapa-nodo tipo=mapa-nodo-evento piso=2 columna=3 pasos=0 mapa-nodo-visitado mapa-nodo-no-alcanzable "
         "mapa-sin-bifurcacion rama=mapa-rama-derecha tipo=mapa-nodo-combate columna=4"},
        {"a node never reached, beside the path", {0, 2, 5}, {}, 4,
         "mapa-nodo tipo=mapa-nodo-combate piso=2 columna=6 pasos=0 mapa-nodo-no-alcanzable mapa-sin-bifurcacion "
         "rama=mapa-rama-izquierda tipo=mapa-nodo-combate columna=4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.path, c.marks);
        EXPECT_EQ(describe(c.node), c.text);
    }
    EXPECT_EQ(MapScreen::status_line(*app), "mapa-titulo acto=1 info-vida vida=70 max=70");
}

TEST_F(MapDescriptions, TheSummaryCountsTheKindsAhead) {
    // Each kind gets its lowest and highest count over the roads to the boss, in the fixed form
    // when both agree. Fights: 0, 5, 7, 10, 12 and 14 make 6, while the road by 1 and 4 makes 7.
    // The shop is only on the road through 3, hence 0 to 1. The boss is not counted.
    const std::string whole_map =
        "mapa-resumen resumen=mapa-resumen-tipo-fijo tipo=mapa-nodo-elite n=1, mapa-resumen-tipo "
        "tipo=mapa-nodo-tienda min=0 max=1, mapa-resumen-tipo-fijo tipo=mapa-nodo-descanso n=2, mapa-resumen-tipo "
        "tipo=mapa-nodo-evento min=1 max=2, mapa-resumen-tipo tipo=mapa-nodo-combate min=6 max=7, "
        "mapa-resumen-tipo-fijo tipo=mapa-nodo-tesoro n=1";
    struct Case {
        const char* name;
        std::vector<std::uint64_t> path;
        std::optional<std::uint64_t> focus;
        std::string text;
    };
    // The focus itself is counted: from 11 the rests are 11 and 13, the fights 12 and 14. Kinds
    // that no longer occur are left out, so the boss gives an empty list.
    const std::vector<Case> cases = {
        {"from a focus out of reach: the whole map", {0, 2, 5}, 4, whole_map},
        {"without a focus: the whole map", {}, std::nullopt, whole_map},
        {"from the focus ahead", {0, 2, 5, 6, 7, 8, 9, 10}, 11,
         "mapa-resumen resumen=mapa-resumen-tipo-fijo tipo=mapa-nodo-descanso n=2, mapa-resumen-tipo-fijo "
         "tipo=mapa-nodo-combate n=2"},
        {"from the boss: nothing left to count", {0, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 15, "mapa-resumen resumen="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.path);
        MapScreen screen;
        // The screen is never pushed; summary() needs only the focus and the held run.
        screen.focus = c.focus;
        screen.summary(*app);
        EXPECT_EQ(screen.last_text, c.text);
        EXPECT_EQ(said().back(), c.text);
    }
}

}  // namespace
}  // namespace naipora
