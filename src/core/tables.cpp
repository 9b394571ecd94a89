// The content-table registry: every lookup of a row by id goes through here,
// so tests can install a few rows of their own in place of the catalogue.
#include <string>
#include <unordered_map>

#include "auralith/fatal_error.hpp"
#include "core/combat.hpp"
#include "core/defs.hpp"

namespace naipora {

// Hooks with no effect, for rows that need a callable but no behaviour.
void empty_play(Combat&, const CardPlay&) {}
void empty_spawn(Combat&, std::size_t) {}
void empty_act(Combat&, std::size_t) {}
void empty_react(Combat&, std::size_t, const EnemyEvent&) {}
void empty_relic(Combat&, std::size_t, const RelicEvent&) {}

// Any nonzero upgraded selects the upgraded number. A name the card lacks is fatal, so ask
// has_value first when it may be missing.
std::int32_t CardDef::value(std::string_view name, std::uint8_t upgraded) const {
    for (const CardValue& v : values)
        if (v.name == name) return upgraded != 0 ? v.upgraded : v.base;
    auralith::fatal("card " + std::string(id) + " has no value " + std::string(name));
}

bool CardDef::has_value(std::string_view name) const {
    for (const CardValue& v : values)
        if (v.name == name) return true;
    return false;
}

// A missing name is fatal rather than 0, so a misspelled value in a relic's code shows up at its
// first use.
std::int32_t RelicDef::value(std::string_view name) const {
    for (const NamedValue& v : values)
        if (v.name == name) return v.value;
    auralith::fatal("relic " + std::string(id) + " has no value " + std::string(name));
}

std::int32_t PotionDef::value(std::string_view name) const {
    for (const NamedValue& v : values)
        if (v.name == name) return v.value;
    auralith::fatal("consumable " + std::string(id) + " has no value " + std::string(name));
}

namespace content {

namespace {

// The maps hold views of ids and pointers to rows, not copies, so the rows behind the indexed
// tables must stay alive and in place until another set is indexed.
struct Registry {
    Tables tables;
    std::unordered_map<std::string_view, const CardDef*> cards;
    std::unordered_map<std::string_view, const EnemyDef*> enemies;
    std::unordered_map<std::string_view, const RelicDef*> relics;
    std::unordered_map<std::string_view, const PotionDef*> potions;

    void index(const Tables& t) {
        tables = t;
        // The old entries must go first: emplace keeps an existing key, so a replaced row would
        // otherwise stay in use under its id.
        cards.clear();
        enemies.clear();
        relics.clear();
        potions.clear();
        // First row wins, as a scan in table order would find it.
        for (const auto& group : t.card_groups)
            for (const CardDef& c : group) cards.emplace(c.id, &c);
        for (const auto& table : t.enemy_tables)
            for (const EnemyDef& e : table) enemies.emplace(e.id, &e);
        for (const RelicDef& r : t.relics) relics.emplace(r.id, &r);
        for (const PotionDef& p : t.potions) potions.emplace(p.id, &p);
    }

    Registry() { index(builtin_tables()); }
};

// Built once, by whichever thread asks first; the language guarantees that the
// others wait for it, so lookups from any thread see a whole index.
Registry& registry() {
    static Registry r;
    return r;
}

template <class Map>
auto find_in(const Map& m, std::string_view id) -> typename Map::mapped_type {
    // Gives null for an unknown id, so the mapped type has to be a pointer.
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second;
}

}  // namespace

const Tables& tables() { return registry().tables; }

// Returns the set that was in use, so a test can install it again when done. Call it while no
// other thread looks up rows, because the maps are cleared and refilled in place.
Tables install_tables(const Tables& t) {
    Registry& r = registry();
    // Copied before index overwrites r.tables. If this is the first use of the registry, it holds
    // the built-in set.
    Tables previous = r.tables;
    r.index(t);
    return previous;
}

// Goes back to the built-in set whatever was installed before, unlike reinstalling the result of
// install_tables, which goes back one step.
void reset_tables() { registry().index(builtin_tables()); }

namespace cards {
// For ids that may be unknown: the caller must handle null. card_def_or_panic is for ids that have
// to exist, and it ends in fatal otherwise.
const CardDef* card_def(std::string_view id) { return find_in(registry().cards, id); }
const CardDef& card_def_or_panic(std::string_view id) {
    const CardDef* d = card_def(id);
    if (d == nullptr) auralith::fatal("unknown card " + std::string(id));
    return *d;
}

void strike(Combat& fight, std::size_t enemy, std::int32_t base) {
    // A missing or dead target is passed over quietly, so a card that hits several times can go on
    // calling this after its target dies.
    if (enemy >= fight.enemies.size() || fight.enemies[enemy].alive == 0) return;
    const FighterRef target = FighterRef::enemy(enemy);
    fight.attack(FighterRef::player(), target, fight.compute_damage(FighterRef::player(), target, base), true);
}

void raise_saturation(Combat& fight, std::int32_t s) {
    if (s < 1) return;
    // Takes off 1 however many stacks the power has: 3 becomes 2, and 1 becomes 0, which adds
    // nothing.
    if (fight.has_power("verbosidad-minima")) s -= 1;
    if (s >= 1) fight.add_saturation(s);
}
}  // namespace cards

namespace enemies {
const EnemyDef* enemy_def(std::string_view id) { return find_in(registry().enemies, id); }
const EnemyDef& enemy_def_or_panic(std::string_view id) {
    const EnemyDef* d = enemy_def(id);
    if (d == nullptr) auralith::fatal("unknown enemy " + std::string(id));
    return *d;
}
}  // namespace enemies

namespace relics {
// Null for an unknown id; Combat::relic_event relies on this to skip relics that have no row.
const RelicDef* relic_def(std::string_view id) { return find_in(registry().relics, id); }
const RelicDef& relic_def_or_panic(std::string_view id) {
    const RelicDef* d = relic_def(id);
    if (d == nullptr) auralith::fatal("unknown relic " + std::string(id));
    return *d;
}
}  // namespace relics

namespace potions {
const PotionDef* potion_def(std::string_view id) { return find_in(registry().potions, id); }
const PotionDef& potion_def_or_panic(std::string_view id) {
    const PotionDef* d = potion_def(id);
    if (d == nullptr) auralith::fatal("unknown consumable " + std::string(id));
    return *d;
}
}  // namespace potions

}  // namespace content
}  // namespace naipora
