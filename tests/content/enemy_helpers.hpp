#pragma once
// One enemy's hooks driven the way the turn machine drives them, for tests
// that follow an enemy move by move without a whole turn around it.
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/combat.hpp"

namespace naipora {

// Intents read in a failed expectation: name, kind, damage, flags, values.
inline void PrintTo(const Intent& i, std::ostream* os) {
    *os << i.name << " kind " << static_cast<int>(i.kind) << " " << i.amount << "x" << i.hits;
    if (i.spoken) *os << " spoken";
    if (i.hidden) *os << " hidden";
    if (i.rhythm) *os << " rhythm " << *i.rhythm;
    for (const NamedValue& v : i.params) *os << " " << v.name << "=" << v.value;
}

}  // namespace naipora

namespace naipora::testing {

inline Intent plan(Combat& c, std::size_t i) { return c.enemies[i].def->plan(c, i); }

// Counts the current move, performs it, then plans anew.
inline void act(Combat& c, std::size_t i) {
    c.enemies[i].move_counts[c.enemies[i].intent.name] += 1;
    c.enemies[i].def->act(c, i);
    c.enemies[i].turns += 1;
    c.enemies[i].intent = plan(c, i);
}

inline void react(Combat& c, std::size_t i, const EnemyEvent& e) { c.enemies[i].def->react(c, i, e); }

// Puts the enemy at that many actions and plans its intent from there.
inline void replan_at_turn(Combat& c, std::size_t i, std::int32_t turns) {
    c.enemies[i].turns = turns;
    c.enemies[i].intent = plan(c, i);
}

// The intents of the next n actions, acting after each.
inline std::vector<Intent> planned_intents(Combat& c, std::size_t i, std::size_t n) {
    std::vector<Intent> out;
    for (std::size_t k = 0; k < n; ++k) {
        out.push_back(c.enemies[i].intent);
        act(c, i);
    }
    return out;
}

// The moves of the next n actions, acting after each.
inline std::vector<std::string> planned_moves(Combat& c, std::size_t i, int n) {
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) {
        out.emplace_back(c.enemies[i].intent.name);
        act(c, i);
    }
    return out;
}

// The enemy notes of the log, key and arguments, in order.
using Notes = std::vector<std::pair<std::string, std::vector<NamedValue>>>;
inline Notes notes_of(const Combat& c) {
    Notes out;
    for (const CombatEvent& e : c.events)
        if (const auto* n = std::get_if<combat_event::EnemyNote>(&e)) out.emplace_back(n->key, n->args);
    return out;
}

// The names of the log's events, in order.
inline std::vector<std::string_view> event_names(const Combat& c) {
    std::vector<std::string_view> out;
    for (const CombatEvent& e : c.events) out.push_back(event_name(e));
    return out;
}

}  // namespace naipora::testing
