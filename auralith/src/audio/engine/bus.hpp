#pragma once
// Bus: a named mix bus. Voices add into its block buffer; each block the bus
// is filtered, scaled by its gain and summed into the master mix. Its gain is
// a Ramp whose target is always max(0, volume x lowest duck level), so
// volume, mute and duck changes all glide (over at least one block).
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "audio/engine/biquad.hpp"
#include "audio/engine/ramp.hpp"

namespace auralith::audio {

struct DuckEntry {
    std::uint64_t duck_id = 0;
    float level = 1.0f;
};

struct Bus {
    std::vector<DuckEntry> ducks;          // in arrival order
    std::array<float, 512> buffer{};       // one block, interleaved stereo
    std::optional<float> saved_volume;     // present while muted
    std::optional<StereoBiquad> filter;  // left, right
    float volume = 1.0f;                   // 0..4
    Ramp gain = Ramp::at_value(1.0f);
    bool active = false;                   // some voice rendered into it this block

    // Recomputes the gain target from the volume and the ducks; the glide
    // takes max(fade, 0.001) seconds.
    void retarget(float fade) noexcept;
};

enum class EarMode : std::uint8_t { Both = 0, LeftOnly = 1, RightOnly = 2 };

// The ear matrix row (m0, m1, m2, m3): left' = m0 L + m1 R, right' = m2 L + m3 R.
// A mode outside 0..2 gives both ears.
std::array<float, 4> ear_matrix(EarMode mode) noexcept;

}  // namespace auralith::audio
