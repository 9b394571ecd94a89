#pragma once
// One-shot and repeating callbacks on the play clock (the sum of the clamped
// frame times, so a stall never moves them by more than a quarter second).
// Ids increase and are never reused, so `last_id` read before adding timers
// is a mark: `cancel_after(mark)` removes exactly the timers added since.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace auralith {

class App;

struct Timer {
    std::optional<double> repeat;  // interval of a repeating timer
    std::function<void(App&)> callback;
    std::uint64_t id = 0;
    double due = 0.0;  // on Timers::clock
};

class Timers {
public:
    std::vector<Timer> list;
    std::uint64_t last_id = 0;
    double clock = 0.0;

    // Due at clock + delay.
    void after(double delay, std::function<void(App&)> callback);
    // First due at clock + interval, then every interval.
    void every(double interval, std::function<void(App&)> callback);
    // Removes every timer whose id is greater than the mark, without running it.
    void cancel_after(std::uint64_t mark);

    // The tick's timer step: advances the clock by app.dt, collects what is
    // due and runs it. Timers added meanwhile are first looked at next tick.
    static void run_due(App& app);
};

}  // namespace auralith
