/*
 * Mixes a voice's block into its bus by one of two routes: fixed gains for the whole block, done
 * in vector lanes, or gains worked out again for each frame while the pan glides. add_to_bus
 * chooses the route and the pan law, and keeps the last steady pan's gains in the caller's memo.
 * Both routes apply the voice gain first and the pan gain second, which keeps their rounding
 * alike.
 */
#include "audio/engine/panning.hpp"

#include <cmath>
#include <cstring>
#include <numbers>

#include "audio/engine/mixer.hpp"

#include "audio/engine/mixer_state.hpp"
#include "audio/engine/simd.hpp"

namespace auralith::audio::engine {

namespace {

#if defined(__x86_64__)
// add_constant eight frames at a time with AVX2 (the same operations per lane).
__attribute__((target("avx2"))) void add_constant_avx2(const float* block, bool stereo, float gain, PanGains g,
                                                       float* bus) {
    const F8 gain8{gain, gain, gain, gain, gain, gain, gain, gain};
    if (stereo) {
        const F8 gains{g.left, g.right, g.left, g.right, g.left, g.right, g.left, g.right};
        for (std::size_t i = 0; i < kBlockSamples; i += 8) {
            F8 x, out;
            std::memcpy(&x, block + i, sizeof x);
            std::memcpy(&out, bus + i, sizeof out);
            out += (x * gain8) * gains;
            std::memcpy(bus + i, &out, sizeof out);
        }
        return;
    }
    const F8 gl{g.left, g.left, g.left, g.left, g.left, g.left, g.left, g.left};
    const F8 gr{g.right, g.right, g.right, g.right, g.right, g.right, g.right, g.right};
    for (std::size_t k = 0; k < kBlockFrames; k += 8) {
        F8 m;
        std::memcpy(&m, block + k, sizeof m);
        m *= gain8;
        const F8 l = m * gl, r = m * gr;
        // Interleaved within each half, then the halves put in frame order.
        const F8 lo = __builtin_shufflevector(l, r, 0, 8, 1, 9, 4, 12, 5, 13);
        const F8 hi = __builtin_shufflevector(l, r, 2, 10, 3, 11, 6, 14, 7, 15);
        // lo holds l0 r0 l1 r1 l4 r4 l5 r5 and hi holds l2 r2 l3 r3 l6 r6 l7 r7, so their lower
        // halves joined give frames 0 to 3 and their upper halves frames 4 to 7.
        const F8 first = __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 8, 9, 10, 11);
        const F8 second = __builtin_shufflevector(lo, hi, 4, 5, 6, 7, 12, 13, 14, 15);
        float* out = bus + 2 * k;
        F8 a, b;
        std::memcpy(&a, out, sizeof a);
        std::memcpy(&b, out + 8, sizeof b);
        a += first;
        b += second;
        std::memcpy(out, &a, sizeof a);
        std::memcpy(out + 8, &b, sizeof b);
    }
}
#endif

void add_constant(const float* block, bool stereo, float gain, PanGains g, float* bus) {
#if defined(__x86_64__)
    // AVX2 instructions fault on a processor without them, so the wide version may be entered only
    // behind this check.
    if (use_wide_lanes()) {
        add_constant_avx2(block, stereo, gain, g, bus);
        return;
    }
#endif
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
        // Frame 128 of a glide from 0 to 1 gets pan 0.5; the last frame stays 1/256 of the way
        // short of the target.
        const PanGains g = law(pan.at(static_cast<float>(k), kBlockF));
        bus[2 * k] += ((stereo ? block[2 * k] : block[k]) * gain) * g.left;
        bus[2 * k + 1] += ((stereo ? block[2 * k + 1] : block[k]) * gain) * g.right;
    }
}

}  // namespace

PanGains equal_power(float pan) noexcept {
    // Centre gives pi/4, so about 0.707 on each side and squares that sum to 1. A NaN pan passes
    // the clamp and makes both gains NaN.
    const float angle = (clamp_keep_nan(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return PanGains{std::cos(angle), std::sin(angle)};
}

// Pan 0.5 gives 0.5 left and 1 right. fmin ignores a NaN, so a NaN pan leaves both sides at 1.
PanGains balance(float pan) noexcept { return PanGains{std::fmin(1.0f - pan, 1.0f), std::fmin(1.0f + pan, 1.0f)}; }

void add_to_bus(const float* block, bool stereo, float gain, const std::optional<RampStep>& pan, bool balance_pan,
                PanMemo& memo, float* bus) {
    if (!pan) {
        add_constant(block, stereo, gain, PanGains{1.0f, 1.0f}, bus);
        return;
    }
    const auto law = (stereo || balance_pan) ? balance : equal_power;
    if (pan->prev == pan->next) {
        // Written as a negated equality so that the memo's initial NaN counts as a miss. The memo
        // does not record which law filled it, so it must stay with one voice whose stereo and
        // balance_pan choice does not change.
        if (!(memo.pan == pan->next)) memo = PanMemo{pan->next, law(pan->next)};
        add_constant(block, stereo, gain, memo.gains, bus);
    } else {
        add_gliding(block, stereo, gain, *pan, law, bus);
    }
}

}  // namespace auralith::audio::engine
