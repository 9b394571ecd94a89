#pragma once
// Ramp: the mixer's gliding value. Every fade, glide and gain of the mixer is
// one. It moves once per 256-frame block; inside a block, frame k of n uses
// prev + (next - prev) * k / n, so a change is heard as a straight line across
// the block and never as a step in the middle of one.
#include <cmath>

namespace auralith::audio {

struct RampStep {
    float prev;
    float next;

    // Value at frame k of n.
    float at(float k, float n) const noexcept { return prev + (next - prev) * k / n; }
};

struct Ramp {
    float current = 0.0f;
    float target = 0.0f;
    float seconds_left = 0.0f;

    static Ramp at_value(float value) noexcept { return Ramp{value, value, 0.0f}; }

    // Target becomes `value`; the glide takes max(fade, floor) seconds. A glide
    // of no time (or a NaN one) jumps at once.
    void set(float value, float fade, float floor) noexcept {
        target = value;
        seconds_left = fade > floor ? fade : floor;
        if (!(seconds_left > 0.0f)) {
            seconds_left = 0.0f;
            current = target;
        }
    }

    // One block of dt seconds. Linear in time: lands exactly on the target in
    // the block that uses up the time.
    RampStep advance(float dt) noexcept {
        const float prev = current;
        if (seconds_left > 0.0f && std::fabs(target - current) >= 1e-7f) {
            const float share = dt / seconds_left;
            current += (target - current) * (share < 1.0f ? share : 1.0f);
            seconds_left -= dt;
            if (seconds_left <= 0.0f) {
                current = target;
                seconds_left = 0.0f;
            }
        } else {
            current = target;
            seconds_left = 0.0f;
        }
        return RampStep{prev, current};
    }
};

}  // namespace auralith::audio
