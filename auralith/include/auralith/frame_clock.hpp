#pragma once
// Frame pacing of the main loop. Ticks stay on a fixed grid of `period`
// while lateness is under one period; later than that the grid restarts from
// now, so a stalled program never runs a burst of ticks to catch up.
#include <chrono>
#include <cstdint>
#include <optional>

namespace auralith {

using Instant = std::chrono::steady_clock::time_point;

class FrameClock {
public:
    std::optional<Instant> deadline;   // scheduled time of the last tick
    std::optional<Instant> last_tick;  // when the last tick actually ran
    std::chrono::nanoseconds period;   // 1 / tick_rate, nearest nanosecond

    // tick_rate 0 has no period: fatal.
    explicit FrameClock(std::uint32_t tick_rate);

    // The loop has started: both instants become now unless already set.
    void start(Instant now);

    struct Step {
        std::optional<float> dt;  // a tick is due, with this frame time
        Instant wake;             // when to look again
    };
    // One pacing step: at most one tick.
    Step pace(Instant now);
};

}  // namespace auralith
