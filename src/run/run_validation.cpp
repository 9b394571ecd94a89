// What a saved run must hold before the game uses it. The reader checks the
// form only; a record that parses may still name nodes that do not exist or
// links that would send the map's queries astray. Those are refused. Values
// the game never writes but can live with are brought back into range.
#include <algorithm>

#include "run/run.hpp"

namespace naipora::run {

namespace {

bool lists(const std::vector<std::uint64_t>& ids, std::uint64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool links_sound(const Map& map, const Node& n) {
    const bool is_boss = n.id == map.boss;
    if (n.next.empty() && !is_boss) return false;
    for (const std::uint64_t to : n.next) {
        if (to >= map.nodes.size()) return false;
        const Node& up = map.nodes[to];
        if (up.floor != n.floor + 1 || !lists(up.prev, n.id)) return false;
    }
    for (const std::uint64_t from : n.prev) {
        if (from >= map.nodes.size() || !lists(map.nodes[from].next, n.id)) return false;
    }
    return true;
}

bool on_map(const Map& map, std::uint64_t id) { return id < map.nodes.size(); }

}  // namespace

bool map_is_sound(const Map& map) {
    const std::size_t count = map.nodes.size();
    if (count < 2 || count > MAP_MAX_NODES || map.boss != count - 1) return false;
    const Node& boss = map.nodes[map.boss];
    if (boss.floor != BOSS_FLOOR || boss.lane != BOSS_LANE || boss.kind != NodeKind::Jefe) return false;
    bool has_start = false;
    for (std::uint64_t i = 0; i < count; ++i) {
        const Node& n = map.nodes[i];
        if (n.id != i) return false;
        if (i != map.boss && (n.floor < 1 || n.floor > MAP_FLOORS || n.lane >= MAP_LANES)) return false;
        if (!links_sound(map, n)) return false;
        has_start = has_start || n.floor == 1;
    }
    return has_start;
}

bool validate_loaded_run(Run& run) {
    if (run.state != RunState::Map) return false;
    if (run.act < 1 || run.act > 3) return false;
    if (!map_is_sound(run.map)) return false;
    const auto off_map = [&](std::uint64_t id) { return !on_map(run.map, id); };
    if (run.pos && off_map(*run.pos)) return false;
    if (std::any_of(run.path.begin(), run.path.end(), off_map)) return false;
    if (std::any_of(run.marks.begin(), run.marks.end(), off_map)) return false;
    // `path` ends at `pos`: both empty before the act's first node.
    if (run.path.empty() != !run.pos.has_value()) return false;
    if (run.pos && run.path.back() != *run.pos) return false;

    run.max_hp = std::max(run.max_hp, 1);
    run.hp = std::clamp(run.hp, 1, run.max_hp);
    run.gold = std::max(run.gold, 0);
    run.desesperacion = std::min(run.desesperacion, DESESPERACION_MAX);
    run.potion_chance = std::min(run.potion_chance, 100u);
    return true;
}

}  // namespace naipora::run
