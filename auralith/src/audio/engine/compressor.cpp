#include "audio/engine/compressor.hpp"

#include <algorithm>
#include <cmath>

namespace auralith::audio {

void Compressor::configure(const CompressorParams& p) noexcept {
    // std::max with the floor first keeps a NaN parameter at the floor.
    threshold_db = p.threshold_db;
    attack_s = std::max(0.0001f, p.attack_s);
    release_s = std::max(0.001f, p.release_s);
    knee_db = std::max(0.0f, p.knee_db);
    ratio = std::max(1.0f, p.ratio);
    envelope = 0.0f;
    const float red0 = reduction_db(-threshold_db);
    const float g0 = std::pow(10.0f, -red0 / 20.0f);
    makeup = std::pow(1.0f / g0, 0.6f);
}

float Compressor::reduction_db(float over) const noexcept {
    if (!(over > 0.0f)) return 0.0f;
    const float slope = 1.0f - 1.0f / ratio;
    if (knee_db > 0.0f && over < knee_db) return slope * over * over / (2.0f * knee_db);
    return slope * (over - knee_db / 2.0f);
}

float soft_clip(float y) noexcept {
    const float a = std::fabs(y);
    if (!(a > 0.95f)) return y;  // NaN stays NaN
    const float c = 0.95f + 0.05f * (1.0f - std::exp(-(a - 0.95f) / 0.05f));
    return y < 0.0f ? -c : c;
}

void Compressor::process(std::span<float> samples, float rate) noexcept {
    // The two coefficients are the same for every frame of a block.
    const float attack = std::exp(-1.0f / (attack_s * rate));
    const float release = std::exp(-1.0f / (release_s * rate));
    // An envelope a decibel or more under the threshold cannot be reduced:
    // its gain is exactly the make-up gain, with no log or power to compute.
    // (Not for thresholds near the -120 dB floor of the level, nor a NaN one.)
    const float quiet = threshold_db > -100.0f ? std::pow(10.0f, (threshold_db - 1.0f) / 20.0f) : -1.0f;
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; i += 2) {
        const bool pair = i + 1 < n;
        float peak = 0.0f;
        const float l = std::fabs(samples[i]);
        if (l > peak) peak = l;
        if (pair) {
            const float r = std::fabs(samples[i + 1]);
            if (r > peak) peak = r;
        }
        const float coef = peak > envelope ? attack : release;
        envelope = peak * (1.0f - coef) + envelope * coef;
        float gain = makeup;
        if (!(envelope <= quiet)) {
            const float level = 20.0f * std::log10(std::max(envelope, 1e-6f));
            const float reduction = reduction_db(level - threshold_db);
            if (reduction != 0.0f) gain = std::pow(10.0f, -reduction / 20.0f) * makeup;
        }
        samples[i] = soft_clip(samples[i] * gain);
        if (pair) samples[i + 1] = soft_clip(samples[i + 1] * gain);
    }
}

}  // namespace auralith::audio
