#pragma once
// One enemy's hooks driven the way the turn machine drives them, for tests
// that follow an enemy move by move without a whole turn around it.
#include <string>
#include <vector>

#include "core/combat.hpp"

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

// The moves of the next n actions, acting after each.
inline std::vector<std::string> planned_moves(Combat& c, std::size_t i, int n) {
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) {
        out.emplace_back(c.enemies[i].intent.name);
        act(c, i);
    }
    return out;
}

}  // namespace naipora::testing
