/*
 * Computes a bus's gain target and the ear routing matrices. Ducks do not multiply: volume 0.8
 * with ducks 0.5 and 0.25 gives 0.2.
 */
#include "audio/engine/bus.hpp"

#include <algorithm>

namespace auralith::audio {

void Bus::retarget(float fade) noexcept {
    float m = 1.0f;
    for (const DuckEntry& d : ducks) {
        if (d.level < m) m = d.level;  // a NaN level never compares lower
    }
    gain.set(std::max(0.0f, volume * m), fade, 0.001f);
}

std::array<float, 4> ear_matrix(EarMode mode) noexcept {
    // One over the square root of two, for summing both channels into one ear.
    constexpr float h = 0.70710677f;
    switch (mode) {
        case EarMode::LeftOnly: return {h, h, 0.0f, 0.0f};
        case EarMode::RightOnly: return {0.0f, 0.0f, h, h};
        default: return {1.0f, 0.0f, 0.0f, 1.0f};
    }
}

}  // namespace auralith::audio
