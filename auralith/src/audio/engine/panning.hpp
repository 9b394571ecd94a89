#pragma once
// Panning: how a voice without position is added into its bus. A stereo
// voice is balanced (each side at most 1); a mono voice takes the
// equal-power law, or the balance law when the request asks for it; without
// a pan both channels take the signal as it is. A gliding pan moves frame by
// frame across the block.
#include <cmath>
#include <limits>
#include <optional>

#include "audio/engine/ramp.hpp"

namespace auralith::audio::engine {

struct PanGains {
    float left;
    float right;
};

// The gains of the last steady pan a voice had, so a pan that holds still
// costs no cosine and sine per block.
struct PanMemo {
    float pan = std::numeric_limits<float>::quiet_NaN();  // none yet
    PanGains gains{1.0f, 1.0f};
};

// angle = (clamp(pan, -1, 1) + 1) x pi/4: cos to the left, sin to the right.
PanGains equal_power(float pan) noexcept;
// min(1 - pan, 1) to the left, min(1 + pan, 1) to the right.
PanGains balance(float pan) noexcept;

// Adds one block (256 mono frames, or 256 interleaved stereo frames) into
// `bus` (256 interleaved stereo frames), each sample times `gain` and then
// times its pan gain. `pan` is the block's step of the voice's pan ramp;
// absent, the voice has no pan.
void add_to_bus(const float* block, bool stereo, float gain, const std::optional<RampStep>& pan, bool balance_pan,
                PanMemo& memo, float* bus);

}  // namespace auralith::audio::engine
