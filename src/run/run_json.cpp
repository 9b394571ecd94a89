// The saved text of a run: written compact with every field in declared
// order; read back strictly (record_json.hpp), in object or array form.
#include <array>

#include "auralith/json_text.hpp"
#include "run/record_json.hpp"
#include "run/run.hpp"

namespace naipora {

using auralith::json::Value;
using auralith::json::Writer;
using run::record_json::Fields;
using run::record_json::read;
using run::record_json::read_enum;

namespace {

// Declared field orders: the keys of the object form and the positions of
// the array form.
constexpr std::array<std::string_view, 26> RUN_FIELDS = {
    "version",       "seed",         "rng_calls",   "hp",          "max_hp",        "gold",        "deck",
    "relics",        "act",          "map",         "pos",         "path",          "marks",       "region",
    "desesperacion", "shop_removals", "next_combat", "boss_block", "act_combats",   "seen_events", "state",
    "stats",         "seen_enemies", "fought",      "potions",     "potion_chance",
};
// The array form may stop after `seen_enemies`; the fields after it have defaults.
constexpr std::size_t RUN_MIN_VALUES = 23;
constexpr std::array<std::string_view, 2> DECK_CARD_FIELDS = {"id", "up"};
constexpr std::array<std::string_view, 2> RELIC_FIELDS = {"id", "counter"};
constexpr std::array<std::string_view, 3> NEXT_COMBAT_FIELDS = {"saturation", "energy", "vulnerable"};
constexpr std::array<std::string_view, 6> STATS_FIELDS = {"combats", "elites", "bosses",
                                                          "events",  "floors", "gold_earned"};
constexpr std::array<std::string_view, 2> MAP_FIELDS = {"nodes", "boss"};
constexpr std::array<std::string_view, 6> NODE_FIELDS = {"id", "floor", "lane", "kind", "next", "prev"};

// Every nested record needs all its values.
template <std::size_t N>
std::optional<Fields> all_fields(const Value& v, const std::array<std::string_view, N>& names) {
    return Fields::of(v, names, N);
}

void write(Writer& w, bool v) { w.value(v); }
void write(Writer& w, std::uint8_t v) { w.value(static_cast<unsigned>(v)); }
void write(Writer& w, std::uint32_t v) { w.value(v); }
void write(Writer& w, std::uint64_t v) { w.value(v); }
void write(Writer& w, std::int32_t v) { w.value(v); }
void write(Writer& w, const std::string& v) { w.value(std::string_view(v)); }
void write(Writer& w, NodeKind v) { w.value(NODE_KIND_NAMES[static_cast<std::size_t>(v)]); }
void write(Writer& w, RunState v) { w.value(RUN_STATE_NAMES[static_cast<std::size_t>(v)]); }
void write(Writer& w, Region v) { w.value(REGION_NAMES[static_cast<std::size_t>(v)]); }
void write(Writer& w, const std::optional<std::uint64_t>& v) {
    if (v) write(w, *v);
    else w.null();
}

void write(Writer& w, const DeckCard& c);
void write(Writer& w, const RelicState& r);
void write(Writer& w, const Node& n);
void write(Writer& w, const Map& m);
void write(Writer& w, const NextCombat& n);
void write(Writer& w, const Stats& s);

template <class T>
void write(Writer& w, const std::vector<T>& items) {
    w.begin_array();
    for (const T& item : items) write(w, item);
    w.end_array();
}

template <class T>
void put(Writer& w, std::string_view key, const T& v) {
    w.key(key);
    write(w, v);
}

void write(Writer& w, const DeckCard& c) {
    w.begin_object();
    put(w, "id", c.id);
    put(w, "up", c.upgraded);
    w.end_object();
}

void write(Writer& w, const RelicState& r) {
    w.begin_object();
    put(w, "id", r.id);
    put(w, "counter", r.counter);
    w.end_object();
}

void write(Writer& w, const Node& n) {
    w.begin_object();
    put(w, "id", n.id);
    put(w, "floor", n.floor);
    put(w, "lane", n.lane);
    put(w, "kind", n.kind);
    put(w, "next", n.next);
    put(w, "prev", n.prev);
    w.end_object();
}

void write(Writer& w, const Map& m) {
    w.begin_object();
    put(w, "nodes", m.nodes);
    put(w, "boss", m.boss);
    w.end_object();
}

void write(Writer& w, const NextCombat& n) {
    w.begin_object();
    put(w, "saturation", n.saturation);
    put(w, "energy", n.energy);
    put(w, "vulnerable", n.vulnerable);
    w.end_object();
}

void write(Writer& w, const Stats& s) {
    w.begin_object();
    put(w, "combats", s.combats);
    put(w, "elites", s.elites);
    put(w, "bosses", s.bosses);
    put(w, "events", s.events);
    put(w, "floors", s.floors);
    put(w, "gold_earned", s.gold_earned);
    w.end_object();
}

}  // namespace

// Readers of the nested records. They stand in this namespace, beside the
// records, so the list reads of record_json find them.
static bool read(const Value& v, DeckCard& out) {
    const auto f = all_fields(v, DECK_CARD_FIELDS);
    return f && f->required("id", out.id) && f->required("up", out.upgraded);
}

static bool read(const Value& v, RelicState& out) {
    const auto f = all_fields(v, RELIC_FIELDS);
    return f && f->required("id", out.id) && f->required("counter", out.counter);
}

static bool read(const Value& v, NextCombat& out) {
    const auto f = all_fields(v, NEXT_COMBAT_FIELDS);
    return f && f->required("saturation", out.saturation) && f->required("energy", out.energy) &&
           f->required("vulnerable", out.vulnerable);
}

static bool read(const Value& v, Stats& out) {
    const auto f = all_fields(v, STATS_FIELDS);
    return f && f->required("combats", out.combats) && f->required("elites", out.elites) &&
           f->required("bosses", out.bosses) && f->required("events", out.events) &&
           f->required("floors", out.floors) && f->required("gold_earned", out.gold_earned);
}

static bool read(const Value& v, NodeKind& out) { return read_enum(v, NODE_KIND_NAMES, out); }
static bool read(const Value& v, RunState& out) { return read_enum(v, RUN_STATE_NAMES, out); }
static bool read(const Value& v, Region& out) { return read_enum(v, REGION_NAMES, out); }

static bool read(const Value& v, Node& out) {
    const auto f = all_fields(v, NODE_FIELDS);
    return f && f->required("id", out.id) && f->required("floor", out.floor) && f->required("lane", out.lane) &&
           f->required("kind", out.kind) && f->required("next", out.next) && f->required("prev", out.prev);
}

static bool read(const Value& v, Map& out) {
    const auto f = all_fields(v, MAP_FIELDS);
    return f && f->required("nodes", out.nodes) && f->required("boss", out.boss);
}

std::string Run::to_json() const {
    Writer w;
    w.begin_object();
    put(w, "version", version);
    put(w, "seed", seed);
    put(w, "rng_calls", rng_calls);
    put(w, "hp", hp);
    put(w, "max_hp", max_hp);
    put(w, "gold", gold);
    put(w, "deck", deck);
    put(w, "relics", relics);
    put(w, "act", act);
    put(w, "map", map);
    put(w, "pos", pos);
    put(w, "path", path);
    put(w, "marks", marks);
    put(w, "region", region);
    put(w, "desesperacion", desesperacion);
    put(w, "shop_removals", shop_removals);
    put(w, "next_combat", next_combat);
    put(w, "boss_block", boss_block);
    put(w, "act_combats", act_combats);
    put(w, "seen_events", seen_events);
    put(w, "state", state);
    put(w, "stats", stats);
    put(w, "seen_enemies", seen_enemies);
    put(w, "fought", fought);
    put(w, "potions", potions);
    put(w, "potion_chance", potion_chance);
    w.end_object();
    return w.take();
}

std::optional<Run> Run::from_json(std::string_view text) {
    const auto value = run::record_json::parse(text);
    if (!value) return std::nullopt;
    const auto f = Fields::of(*value, RUN_FIELDS, RUN_MIN_VALUES);
    if (!f) return std::nullopt;

    Run r;
    r.fought.clear();
    r.potions.clear();
    r.potion_chance = 40;
    // `pos` alone may be null (absent) or missing.
    const Value* pos = f->find("pos");
    if (pos != nullptr && !pos->is_null()) {
        std::uint64_t id = 0;
        if (!read(*pos, id)) return std::nullopt;
        r.pos = id;
    }
    const bool ok =
        f->required("version", r.version) && f->required("seed", r.seed) && f->required("rng_calls", r.rng_calls) &&
        f->required("hp", r.hp) && f->required("max_hp", r.max_hp) && f->required("gold", r.gold) &&
        f->required("deck", r.deck) && f->required("relics", r.relics) && f->required("act", r.act) &&
        f->required("map", r.map) && f->required("path", r.path) && f->required("marks", r.marks) &&
        f->required("region", r.region) && f->required("desesperacion", r.desesperacion) &&
        f->required("shop_removals", r.shop_removals) && f->required("next_combat", r.next_combat) &&
        f->required("boss_block", r.boss_block) && f->required("act_combats", r.act_combats) &&
        f->required("seen_events", r.seen_events) && f->required("state", r.state) &&
        f->required("stats", r.stats) && f->required("seen_enemies", r.seen_enemies) &&
        f->optional("fought", r.fought) && f->optional("potions", r.potions) &&
        f->optional("potion_chance", r.potion_chance);
    if (!ok || r.version != RUN_VERSION) return std::nullopt;
    return r;
}

}  // namespace naipora
