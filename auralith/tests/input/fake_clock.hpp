/*
 * Hands out InputClock functions that share one stored Instant with the clock object, so advance
 * also moves the time seen by an Input built earlier.
 */
#pragma once
// A monotonic clock the test moves by hand.
#include "auralith/input.hpp"

#include <chrono>
#include <memory>

namespace auralith::testing {

class FakeClock {
public:
    FakeClock() : now_(std::make_shared<Instant>(std::chrono::steady_clock::time_point{} + std::chrono::hours(1))) {}
    InputClock fn() const {
        auto now = now_;
        return [now] { return *now; };
    }
    void advance(std::chrono::nanoseconds d) { *now_ += d; }
    Instant now() const { return *now_; }

private:
    std::shared_ptr<Instant> now_;
};

}  // namespace auralith::testing
