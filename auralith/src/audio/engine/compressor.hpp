#pragma once
// The master compressor with its soft clip. One gain per stereo frame from a
// peak envelope (attack when rising, release when falling), a static curve
// with a quadratic knee, and a make-up gain that brings a 0 dBFS level back
// towards full scale: (1/g0)^0.6, deliberately not all the way.
#include <cstddef>
#include <span>

#include <auralith/audio/compressor_params.hpp>

namespace auralith::audio {

struct Compressor {
    float threshold_db = -12.0f;
    float knee_db = 12.0f;
    float ratio = 12.0f;
    float attack_s = 0.003f;
    float release_s = 0.125f;
    float envelope = 0.0f;
    float makeup = 1.0f;

    Compressor() { configure(CompressorParams{}); }

    // Takes the parameters with their floors (attack 0.0001 s, release
    // 0.001 s, knee 0 dB, ratio 1), resets the envelope and recomputes the
    // make-up gain. The pre-gain is not the compressor's: the mixer keeps it.
    void configure(const CompressorParams& p) noexcept;

    // Gain reduction in dB for a level `over` dB above the threshold.
    float reduction_db(float over) const noexcept;

    // Compresses interleaved stereo in place (an odd last sample is a frame).
    void process(std::span<float> samples, float rate) noexcept;
};

// The soft clip: identity up to 0.95, then approaching 1 and never passing it.
float soft_clip(float y) noexcept;

}  // namespace auralith::audio
