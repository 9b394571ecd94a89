#pragma once
// A fixed, deterministic way to play a fight without a player: used by the
// fight simulator and the benchmarks so they all play the same fights.
#include <cstdint>

#include "core/combat.hpp"

namespace naipora {

// What one step of the simple policy did.
enum class PolicyMove : std::uint8_t {
    Choice = 0,    // resolved a card choice with its first candidates, up to its minimum
    Rhythm = 1,    // answered a rhythm request with every hit blocked
    Answer = 2,    // answered a question with 0
    Played = 3,    // played the first playable card, on the first living enemy if it needs a target
    EndedTurn = 4, // nothing playable, or 200 plays this turn: ended the turn
};

// Makes one call on the fight; its events are left for the caller.
PolicyMove simple_policy_step(Combat& c);

// Steps a started fight until it ends or its turn passes `max_turn`,
// dropping the events after every call.
void play_simple_fight(Combat& c, std::uint32_t max_turn);

}  // namespace naipora
