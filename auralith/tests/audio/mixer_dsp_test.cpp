// The mixer's building blocks: ramps, biquad design and the compressor.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "audio/engine/biquad.hpp"
#include "audio/engine/compressor.hpp"
#include "audio/engine/ramp.hpp"

#include "audio/mixer_harness.hpp"

namespace auralith::audio {
namespace {

constexpr float kDt = 256.0f / 48000.0f;

TEST(MixerRamp, FadeOfTwentyMillisecondsEndsItsFourBlocksOnTheLine) {
    Ramp r = Ramp::at_value(1.0f);
    r.set(0.0f, 0.02f, 0.0f);
    const float ends[] = {0.73333f, 0.46667f, 0.2f, 0.0f};
    for (float end : ends) {
        const RampStep step = r.advance(kDt);
        EXPECT_NEAR(step.next, end, 1e-5f);
        // Inside the block the value moves on a straight line from the block before.
        EXPECT_NEAR(step.at(128.0f, 256.0f), (step.prev + step.next) / 2.0f, 1e-6f);
    }
    EXPECT_EQ(r.current, 0.0f);
    EXPECT_EQ(r.seconds_left, 0.0f);
}

TEST(MixerRamp, SetWithoutTimeJumpsAndFloorStretchesIt) {
    Ramp r = Ramp::at_value(1.0f);
    r.set(0.5f, 0.0f, 0.0f);
    EXPECT_EQ(r.current, 0.5f);
    r.set(0.25f, std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_EQ(r.current, 0.25f);
    // A floor of 0.001 s still glides over one block.
    r.set(1.0f, 0.0f, 0.001f);
    EXPECT_EQ(r.current, 0.25f);
    EXPECT_EQ(r.advance(kDt).next, 1.0f);
    // A glide of 0.05 s reaches its target at the end of the tenth block.
    r.set(0.0f, 0.05f, 0.0f);
    for (int i = 0; i < 9; ++i) EXPECT_GT(r.advance(kDt).next, 0.0f) << i;
    EXPECT_EQ(r.advance(kDt).next, 0.0f);
}

std::complex<double> response(const Biquad& b, double freq, double rate) {
    const std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * freq / rate);
    const std::complex<double> z2 = z1 * z1;
    return (double(b.b0) + double(b.b1) * z1 + double(b.b2) * z2) / (1.0 + double(b.a1) * z1 + double(b.a2) * z2);
}

struct MagnitudeCase {
    FilterKind kind;
    float gain_db;
    double at_hz;
    double expect;  // |H|
};

TEST(MixerBiquad, MagnitudeTableOfTheEightKinds) {
    const float g6 = 6.0f;
    const double a6 = std::pow(10.0, 6.0 / 20.0);
    const MagnitudeCase cases[] = {
        {FilterKind::LowPass, 0, 1, 1.0},          {FilterKind::LowPass, 0, 1000, 0.70710678},
        {FilterKind::LowPass, 0, 20000, 0.0025},   {FilterKind::HighPass, 0, 1, 0.0},
        {FilterKind::HighPass, 0, 1000, 0.70710678}, {FilterKind::HighPass, 0, 23000, 1.0},
        {FilterKind::BandPass, 0, 1000, 1.0},      {FilterKind::BandPass, 0, 1, 0.0},
        {FilterKind::Notch, 0, 1000, 0.0},         {FilterKind::Notch, 0, 1, 1.0},
        {FilterKind::Peaking, g6, 1000, a6},       {FilterKind::Peaking, g6, 1, 1.0},
        {FilterKind::LowShelf, g6, 1, a6},         {FilterKind::LowShelf, g6, 23000, 1.0},
        {FilterKind::HighShelf, g6, 1, 1.0},       {FilterKind::HighShelf, g6, 23999, a6},
        {FilterKind::AllPass, 0, 1, 1.0},          {FilterKind::AllPass, 0, 1000, 1.0},
        {FilterKind::AllPass, 0, 15000, 1.0},
    };
    for (const MagnitudeCase& c : cases) {
        const Biquad b = Biquad::make(FilterSpec{1000.0f, 0.70710678f, c.gain_db, c.kind}, 48000.0f);
        const double mag = std::abs(response(b, c.at_hz, 48000.0));
        EXPECT_NEAR(mag, c.expect, 0.01 * std::max(1.0, c.expect))
            << "kind " << int(c.kind) << " at " << c.at_hz << " Hz";
    }
}

TEST(MixerBiquad, DesignClampsFrequencyAndQ) {
    auto coeffs = [](const Biquad& b) { return std::array<float, 5>{b.b0, b.b1, b.b2, b.a1, b.a2}; };
    // 30000 Hz at 48 kHz is designed at 0.49 x 48000 = 23520 Hz; 1 Hz at 10 Hz.
    EXPECT_EQ(coeffs(Biquad::make({30000.0f, 0.7f, 0.0f, FilterKind::LowPass}, 48000.0f)),
              coeffs(Biquad::make({23520.0f, 0.7f, 0.0f, FilterKind::LowPass}, 48000.0f)));
    EXPECT_EQ(coeffs(Biquad::make({1.0f, 0.7f, 0.0f, FilterKind::HighPass}, 48000.0f)),
              coeffs(Biquad::make({10.0f, 0.7f, 0.0f, FilterKind::HighPass}, 48000.0f)));
    // Q 0 (and below) uses 0.01.
    EXPECT_EQ(coeffs(Biquad::make({1000.0f, 0.0f, 0.0f, FilterKind::BandPass}, 48000.0f)),
              coeffs(Biquad::make({1000.0f, 0.01f, 0.0f, FilterKind::BandPass}, 48000.0f)));
    EXPECT_EQ(coeffs(Biquad::make({1000.0f, -3.0f, 0.0f, FilterKind::BandPass}, 48000.0f)),
              coeffs(Biquad::make({1000.0f, 0.01f, 0.0f, FilterKind::BandPass}, 48000.0f)));
    // An unknown kind designs as low-pass.
    EXPECT_EQ(coeffs(Biquad::make({800.0f, 1.0f, 0.0f, static_cast<FilterKind>(9)}, 48000.0f)),
              coeffs(Biquad::make({800.0f, 1.0f, 0.0f, FilterKind::LowPass}, 48000.0f)));
    // Peaking at 0 dB passes the signal through: b equals a.
    const Biquad flat = Biquad::make({2000.0f, 2.0f, 0.0f, FilterKind::Peaking}, 48000.0f);
    EXPECT_FLOAT_EQ(flat.b0, 1.0f);
    EXPECT_FLOAT_EQ(flat.b1, flat.a1);
    EXPECT_FLOAT_EQ(flat.b2, flat.a2);
}

TEST(MixerBiquad, RedesignKeepsStateAndNonFiniteOutputBecomesZero) {
    Biquad b = Biquad::make({500.0f, 0.7f, 0.0f, FilterKind::LowPass}, 48000.0f);
    for (int i = 0; i < 100; ++i) b.process(1.0f);
    const float y1 = b.y1;
    b.spec.freq_hz = 2000.0f;
    b.design(48000.0f);
    EXPECT_EQ(b.y1, y1);
    EXPECT_EQ(b.process(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(b.y1, 0.0f);
    EXPECT_EQ(b.process(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(MixerCompressor, MakeupAndRatioFloor) {
    Compressor c;
    EXPECT_FLOAT_EQ(c.makeup, 1.4621772f);
    EXPECT_FLOAT_EQ(c.reduction_db(12.0f), 5.5f);
    EXPECT_FLOAT_EQ(c.reduction_db(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(c.reduction_db(24.0f), (1.0f - 1.0f / 12.0f) * 18.0f);
    // Ratio 0.5 is floored to 1: no compression and make-up 1.
    c.configure(CompressorParams{1.0f, -12.0f, 0.003f, 0.125f, 12.0f, 0.5f});
    EXPECT_EQ(c.ratio, 1.0f);
    EXPECT_EQ(c.makeup, 1.0f);
    // Floors of attack, release and knee; the envelope restarts.
    c.envelope = 0.5f;
    c.configure(CompressorParams{1.0f, -12.0f, 0.0f, 0.0f, -5.0f, 4.0f});
    EXPECT_EQ(c.attack_s, 0.0001f);
    EXPECT_EQ(c.release_s, 0.001f);
    EXPECT_EQ(c.knee_db, 0.0f);
    EXPECT_EQ(c.envelope, 0.0f);
}

// The level the default compressor settles a signal to, measured over the last 0.1 s of 1 s.
float settled_peak(float (*signal)(std::size_t)) {
    Compressor c;
    std::vector<float> block(512);
    float p = 0.0f;
    for (std::size_t b = 0; b < 188; ++b) {
        for (std::size_t k = 0; k < 256; ++k) block[2 * k] = block[2 * k + 1] = signal(b * 256 + k);
        c.process(block, 48000.0f);
        if (b >= 170) p = std::fmax(p, testing::peak(block));
    }
    return p;
}

TEST(MixerCompressor, DefaultLevelsOfAConstantAndOfAFullScaleSine) {
    // Constant 1.0: envelope 1 (0 dBFS), reduction 5.5 dB, 10^(-5.5/20) x 1.4621772.
    EXPECT_NEAR(settled_peak([](std::size_t) { return 1.0f; }), 0.7763f, 1e-3f);
    // A full-scale 1 kHz sine: its envelope sags between peaks, so less reduction.
    const float sine = settled_peak([](std::size_t i) {
        return static_cast<float>(std::sin(2.0 * std::numbers::pi * 1000.0 * static_cast<double>(i) / 48000.0));
    });
    EXPECT_NEAR(sine, 0.816f, 5e-3f);
}

TEST(MixerCompressor, QuietSignalsGetTheMakeupGainAtAnyThreshold) {
    // Silence sits at the level floor of -120 dB: a threshold under it still compresses.
    for (float threshold : {-12.0f, -60.0f, -119.5f, -130.0f}) {
        Compressor c;
        c.configure(CompressorParams{1.0f, threshold, 0.003f, 0.125f, 0.0f, 4.0f});
        std::vector<float> block(512, 1e-7f);
        c.process(block, 48000.0f);
        const float over = -120.0f - threshold;
        const float expect = over > 0.0f ? std::pow(10.0f, -c.reduction_db(over) / 20.0f) * c.makeup : c.makeup;
        EXPECT_FLOAT_EQ(block[511] / 1e-7f, expect) << threshold;
    }
}

TEST(MixerCompressor, SoftClipStaysWithinOneAndKeepsNaN) {
    EXPECT_EQ(soft_clip(0.5f), 0.5f);
    EXPECT_EQ(soft_clip(-0.95f), -0.95f);
    // 0.95 + 0.05 x (1 - e^-21) rounds to exactly 1 in single precision.
    EXPECT_EQ(soft_clip(2.0f), 1.0f);
    EXPECT_EQ(soft_clip(-1000.0f), -1.0f);
    EXPECT_GT(soft_clip(0.96f), 0.95f);
    EXPECT_LT(soft_clip(0.96f), 0.96f);
    EXPECT_TRUE(std::isnan(soft_clip(std::numeric_limits<float>::quiet_NaN())));
    // A NaN sample is ignored by the envelope and passes through as NaN.
    Compressor c;
    std::vector<float> block{std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.25f};
    c.process(block, 48000.0f);
    EXPECT_TRUE(std::isnan(block[0]));
    EXPECT_GT(c.envelope, 0.0f);
    EXPECT_TRUE(std::isfinite(block[1]));
    EXPECT_TRUE(std::isfinite(block[2]));
}

}  // namespace
}  // namespace auralith::audio
