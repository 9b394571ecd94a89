/*
 * Fills a mono block with a periodic wave or with pseudo-random noise. The public functions pick a
 * template instance once per call, and that instance runs the whole frame loop. The phase, the
 * generator state and the filter memories live in the voice and are updated in place, so a voice's
 * blocks have to be rendered in order and once each, or the signal jumps at the seam.
 */
#include "audio/engine/oscillators.hpp"

#include <cmath>
#include <numbers>

namespace auralith::audio::engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

template <ToneWave Wave>
float wave_at(float phase) noexcept {
    if constexpr (Wave == ToneWave::Square) {
        return phase < 0.5f ? 1.0f : -1.0f;
    } else if constexpr (Wave == ToneWave::Saw) {
        return 2.0f * phase - 1.0f;
    } else if constexpr (Wave == ToneWave::Triangle) {
        // Starts at 1, falls to -1 at phase 0.5 and climbs back; phase 0.25 gives 0.25 x 4 - 1 =
        // 0.
        return std::fabs(phase - 0.5f) * 4.0f - 1.0f;
    } else {
        return std::sin(2.0f * kPi * phase);
    }
}

template <ToneWave Wave>
void tone_frames(float& phase_io, float* out, std::size_t n, RampStep freq, RampStep rate, float mixer_rate) {
    const float inv_n = 1.0f / static_cast<float>(n);
    float phase = phase_io;
    for (std::size_t k = 0; k < n; ++k) {
        out[k] = wave_at<Wave>(phase) * 0.5f;
        const float kf = static_cast<float>(k) * inv_n;
        const float f = freq.prev + (freq.next - freq.prev) * kf;
        const float r = rate.prev + (rate.next - rate.prev) * kf;
        phase += f * r / mixer_rate;
        phase -= std::floor(phase);
        // An infinite or NaN phase leaves the line above as NaN and would stay NaN in later
        // blocks, so the wave restarts from 0.
        if (!std::isfinite(phase)) phase = 0.0f;
    }
    phase_io = phase;
}

// Zero maps to zero, so the state must start nonzero, or white noise would stick at one constant
// value.
std::uint32_t xorshift(std::uint32_t& state) noexcept {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

template <NoiseColor C>
void noise_frames(NoiseVoice& nz, float* out, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        const float w = static_cast<float>(xorshift(nz.state)) * 0x1p-32f * 2.0f - 1.0f;
        float value = w;
        if constexpr (C == NoiseColor::Pink) {
            // Paul Kellet's refined pink filter.
            auto& b = nz.pink;
            b[0] = 0.99886f * b[0] + 0.0555179f * w;
            b[1] = 0.99332f * b[1] + 0.0750759f * w;
            b[2] = 0.969f * b[2] + 0.153852f * w;
            b[3] = 0.8665f * b[3] + 0.3104856f * w;
            b[4] = 0.55f * b[4] + 0.5329522f * w;
            b[5] = -0.7616f * b[5] - 0.016898f * w;
            const float pink = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + 0.5362f * w;
            // Stored after the sum, so b[6] contributes the previous frame's white sample.
            b[6] = 0.115926f * w;
            value = pink * 0.11f;
        } else if constexpr (C == NoiseColor::Brown) {
            // A leaky sum: dividing by 1.02 keeps it from drifting without bound. A steady w of 1
            // settles where (1 + 0.02) / 1.02 = 1.
            nz.brown = (nz.brown + 0.02f * w) / 1.02f;
            value = 3.5f * nz.brown;
        }
        out[k] = value * 0.5f;
    }
}

}  // namespace

void render_tone(ToneVoice& tone, float* out, std::size_t n, RampStep rate, float dt, float mixer_rate) {
    const RampStep freq = tone.freq.advance(dt);
    switch (tone.wave) {
        case ToneWave::Square: tone_frames<ToneWave::Square>(tone.phase, out, n, freq, rate, mixer_rate); break;
        case ToneWave::Saw: tone_frames<ToneWave::Saw>(tone.phase, out, n, freq, rate, mixer_rate); break;
        case ToneWave::Triangle: tone_frames<ToneWave::Triangle>(tone.phase, out, n, freq, rate, mixer_rate); break;
        default: tone_frames<ToneWave::Sine>(tone.phase, out, n, freq, rate, mixer_rate); break;
    }
}

void render_noise(NoiseVoice& noise, float* out, std::size_t n) {
    switch (noise.color) {
        case NoiseColor::Pink: noise_frames<NoiseColor::Pink>(noise, out, n); break;
        case NoiseColor::Brown: noise_frames<NoiseColor::Brown>(noise, out, n); break;
        default: noise_frames<NoiseColor::White>(noise, out, n); break;
    }
}

}  // namespace auralith::audio::engine
