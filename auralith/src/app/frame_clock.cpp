/*
 * Decides when the next tick is due and how much time it covers, measuring from the last grid
 * point in `deadline`.
 */
#include <auralith/fatal_error.hpp>
#include <auralith/frame_clock.hpp>

namespace auralith {

namespace {

std::chrono::nanoseconds period_of(std::uint32_t tick_rate) {
    if (tick_rate == 0) fatal("tick_rate must be at least 1");
    constexpr std::int64_t second = 1'000'000'000;
    // Adding half the divisor rounds to the nearest nanosecond: a rate of 60 gives 16666667, not
    // 16666666.
    return std::chrono::nanoseconds((second + tick_rate / 2) / tick_rate);
}

}  // namespace

FrameClock::FrameClock(std::uint32_t tick_rate) : period(period_of(tick_rate)) {}

void FrameClock::start(Instant now) {
    if (!deadline) {
        deadline = now;
        last_tick = now;
    }
}

// With a 10 ms period and a deadline of 100, a call at 113 is 3 late: the deadline becomes 110 and
// the wake time 120. A call at 125 is 15 late, so the deadline becomes 125 and the wake time 135.
FrameClock::Step FrameClock::pace(Instant now) {
    const Instant base = deadline.value_or(now);
    const Instant next = base + period;
    if (now < next) return {std::nullopt, next};

    const Instant previous = last_tick.value_or(base);
    float dt = 0.0f;
    // A `now` earlier than the last tick gives 0 rather than a negative step.
    if (previous <= now) dt = static_cast<float>(std::chrono::duration<double>(now - previous).count());
    last_tick = now;
    // Small lateness keeps the grid; more than a period restarts it from now.
    deadline = (now - next > period) ? now : next;
    return {dt, *deadline + period};
}

}  // namespace auralith
