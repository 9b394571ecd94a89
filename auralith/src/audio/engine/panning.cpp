#include "audio/engine/panning.hpp"

#include <cmath>
#include <numbers>

#include <auralith/audio/mixer.hpp>

#include "audio/engine/mixer_state.hpp"
#include "audio/engine/simd.hpp"

namespace auralith::audio::engine {

namespace {

void add_constant(const float* block, bool stereo, float gain, PanGains g, float* bus) {
    const F4 gain4 = splat(gain);
    if (stereo) {
        const F4 gains{g.left, g.right, g.left, g.right};
        for (std::size_t i = 0; i < kBlockSamples; i += 4) {
            store4(bus + i, load4(bus + i) + (load4(block + i) * gain4) * gains);
        }
        return;
    }
    const F4 gl = splat(g.left), gr = splat(g.right);
    for (std::size_t k = 0; k < kBlockFrames; k += 4) {
        const F4 m = load4(block + k) * gain4;
        const F4 l = m * gl, r = m * gr;
        float* out = bus + 2 * k;
        store4(out, load4(out) + __builtin_shufflevector(l, r, 0, 4, 1, 5));
        store4(out + 4, load4(out + 4) + __builtin_shufflevector(l, r, 2, 6, 3, 7));
    }
}

template <class Law>
void add_gliding(const float* block, bool stereo, float gain, RampStep pan, Law law, float* bus) {
    for (std::size_t k = 0; k < kBlockFrames; ++k) {
        const PanGains g = law(pan.at(static_cast<float>(k), kBlockF));
        bus[2 * k] += ((stereo ? block[2 * k] : block[k]) * gain) * g.left;
        bus[2 * k + 1] += ((stereo ? block[2 * k + 1] : block[k]) * gain) * g.right;
    }
}

}  // namespace

PanGains equal_power(float pan) noexcept {
    const float angle = (clamp_keep_nan(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return PanGains{std::cos(angle), std::sin(angle)};
}

PanGains balance(float pan) noexcept { return PanGains{std::fmin(1.0f - pan, 1.0f), std::fmin(1.0f + pan, 1.0f)}; }

void add_to_bus(const float* block, bool stereo, float gain, const std::optional<RampStep>& pan, bool balance_pan,
                float* bus) {
    if (!pan) {
        add_constant(block, stereo, gain, PanGains{1.0f, 1.0f}, bus);
        return;
    }
    const auto law = (stereo || balance_pan) ? balance : equal_power;
    if (pan->prev == pan->next) {
        add_constant(block, stereo, gain, law(pan->next), bus);
    } else {
        add_gliding(block, stereo, gain, *pan, law, bus);
    }
}

}  // namespace auralith::audio::engine
