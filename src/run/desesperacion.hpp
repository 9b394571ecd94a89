#pragma once
// The ladder of extra difficulty ("desesperacion", levels 0 to 10). Each level
// keeps the effects of those below it:
//   1  normal enemies enter with 110 % hit points          (fight rules)
//   2  elite attacks deal 1.2 times their damage           (fight rules)
//   3  maximum hit points 5 lower for the whole run        (on_run_start)
//   4  every saturation rise an enemy causes is 1 higher   (fight rules)
//   5  nothing of its own
//   6  resting heals 20 % instead of 30 %                  (rest site)
//   7  the curse "suscripcion" joins the starting deck     (on_run_start)
//   8  elites start every fight with 2 more fuerza         (on_combat_start)
//   9  shop prices at 125 %                                (shop)
//   10 bosses enter with 115 % hit points and 1 more fuerza (fight rules, on_combat_start)
#include <cstdint>

namespace naipora {
struct Run;
struct Combat;
}  // namespace naipora

namespace naipora::run::desesperacion {

// Levels 3 and 7, on a fresh record; the last step of `Run::create`.
void on_run_start(Run& run);

// Levels 8 and 10, on a new fight after it is built and before it starts.
// Sets the statuses without any event in the fight's log.
void on_combat_start(std::uint8_t level, Combat& combat);

}  // namespace naipora::run::desesperacion
