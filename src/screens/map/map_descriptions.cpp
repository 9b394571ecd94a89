// What the map says about a node, a branch, the run's state and the road
// ahead. Every text is a catalogue message; this file chooses the messages,
// their arguments and the order of the pieces.
#include <auralith/app.hpp>

#include <algorithm>
#include <utility>

#include "run/run.hpp"
#include "screens/map/keys.hpp"
#include "screens/map/map_screen.hpp"
#include "text/lookup.hpp"

namespace naipora::screens {

namespace {

using auralith::App;

// Linear search, so the path and the marks need no particular order.
bool contains(const std::vector<std::uint64_t>& ids, std::uint64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Columns are counted from 1 by ear.
int column(const Node& node) { return node.lane + 1; }

}  // namespace

std::string MapScreen::node_kind_name(const App& app, NodeKind kind) { return app.i18n.tr(map_key::node_kind_key(kind)); }

// The pieces come in a fixed order: place and distance, visited, marked, out of reach, the road
// after the node, and last the other nodes of its floor. Each is a whole message, so one that
// doesn't apply is simply not added.
std::string MapScreen::node_description(const App& app, std::uint64_t id) {
    const auto& i18n = app.i18n;
    const Run& run = app.state<Run>();
    const Map& map = run.map;
    const Node& node = map.node(id);
    // Before the first step `pos` is empty and equals no id, so no node counts as current.
    const bool current = run.pos == id;
    const bool reachable = !current && run.can_reach(id);
    const std::string tipo = node_kind_name(app, node.kind);

    std::vector<std::string> pieces;
    if (current) {
        pieces.push_back(text::tr(i18n, map_key::nodo_actual.key,
                                  {{"tipo", tipo}, {"piso", node.floor}, {"columna", column(node)}}));
    } else {
        // Moves still needed to get there; 0 for a node out of reach.
        const int from = run.pos ? map.node(*run.pos).floor : 0;
        // Distance is the difference in floors: from floor 3 a reachable node on floor 7 is 4
        // moves away. With no position yet the count starts at 0, so a node on floor 1 is 1 move
        // away.
        const int pasos = reachable ? node.floor - from : 0;
        const MessageKey& key = node.kind == NodeKind::Jefe ? map_key::nodo_jefe_final : map_key::nodo;
        pieces.push_back(text::tr(i18n, key.key,
                                  {{"tipo", tipo}, {"piso", node.floor}, {"columna", column(node)}, {"pasos", pasos}}));
        // Inside the else branch because the current node already has its own message and
        // shouldn't also be called visited.
        if (contains(run.path, id)) pieces.push_back(i18n.tr(map_key::nodo_visitado.key));
    }
    if (contains(run.marks, id)) pieces.push_back(i18n.tr(map_key::nodo_marcado.key));
    // `reachable` is false for the current node as well, so both flags are tested, or the hero's
    // own node would be called out of reach.
    if (!current && !reachable) pieces.push_back(i18n.tr(map_key::nodo_no_alcanzable.key));

    if (node.kind != NodeKind::Jefe) {
        const std::vector<std::uint64_t> next = sorted_by_lane(map, node.next);
        // The empty test must come first, since `front()` on an empty vector is undefined. A
        // single road into the boss counts as the end of the branch, not as one more step to
        // describe.
        if (next.empty() || (next.size() == 1 && next.front() == map.boss)) {
            pieces.push_back(i18n.tr(map_key::final_rama.key));
        } else if (next.size() == 1) {
            pieces.push_back(text::tr(i18n, map_key::sin_bifurcacion.key, {{"rama", branch_text(app, id, next.front())}}));
        } else {
            // `next` is already sorted by lane, so the branches are heard from left to right: for
            // lanes 1, 2 and 4, `n` is 3 and the columns spoken are 2, 3 and 5.
            std::vector<std::string> branches;
            for (const std::uint64_t to : next) branches.push_back(branch_text(app, id, to));
            pieces.push_back(text::tr(i18n, map_key::bifurca.key,
                                      {{"n", next.size()}, {"ramas", text::joined(branches, ", ")}}));
        }
    }

    if (!current) {
        // The node itself is skipped, so a node alone on its floor leaves `others` empty and adds
        // no piece.
        const std::vector<std::string> others = path_text(app, run.reachable_floor_nodes(id), id);
        if (!others.empty()) pieces.push_back(text::tr(i18n, map_key::caminos.key, {{"lista", text::joined(others, ", ")}}));
    }

    // A message that comes out empty would leave two spaces in a row in the joined text.
    std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
    return text::joined(pieces, " ");
}

std::string MapScreen::branch_text(const App& app, std::uint64_t from, std::uint64_t to) {
    const Map& map = app.state<Run>().map;
    const Node& a = map.node(from);
    const Node& b = map.node(to);
    // Lanes decide the side and columns are what is spoken: from lane 2 to lane 1 is the left
    // branch, announced as column 2.
    const MessageKey& key = b.lane < a.lane   ? map_key::rama_izquierda
                            : b.lane == a.lane ? map_key::rama_centro
                                               : map_key::rama_derecha;
    return text::tr(app.i18n, key.key, {{"tipo", node_kind_name(app, b.kind)}, {"columna", column(b)}});
}

std::vector<std::string> MapScreen::path_text(const App& app, std::span<const std::uint64_t> nodes,
                                              std::uint64_t skip) {
    const Map& map = app.state<Run>().map;
    std::vector<std::string> texts;
    for (const std::uint64_t id : nodes) {
        if (id == skip) continue;
        const Node& node = map.node(id);
        texts.push_back(text::tr(app.i18n, map_key::camino.key,
                                 {{"tipo", node_kind_name(app, node.kind)}, {"columna", column(node)}}));
    }
    return texts;
}

std::string MapScreen::status_line(const App& app) {
    const Run& run = app.state<Run>();
    return text::tr(app.i18n, map_key::titulo.key, {{"acto", run.act}}) + " " +
           text::tr(app.i18n, map_key::info_vida.key, {{"vida", run.hp}, {"max", run.max_hp}});
}

void MapScreen::summary(App& app) {
    const Run& run = app.state<Run>();
    // `focus` is tested before it is dereferenced. The fallback counts from the start of the act,
    // not from where the hero stands.
    const std::vector<KindRange> ranges = focus && run.can_reach(*focus) ? run.map.kind_ranges_from(*focus)
                                                                         : run.map.kind_ranges_from_start();
    std::vector<std::string> entries;
    for (const KindRange& range : ranges) {
        const std::string tipo = node_kind_name(app, range.kind);
        // A range of 2 to 2 is told as the single number 2, one of 1 to 3 with both ends.
        if (range.min == range.max)
            entries.push_back(text::tr(app.i18n, map_key::resumen_tipo_fijo.key, {{"tipo", tipo}, {"n", range.min}}));
        else
            entries.push_back(text::tr(app.i18n, map_key::resumen_tipo.key,
                                       {{"tipo", tipo}, {"min", range.min}, {"max", range.max}}));
    }
    speak(app, text::tr(app.i18n, map_key::resumen.key, {{"resumen", text::joined(entries, ", ")}}));
}

}  // namespace naipora::screens
