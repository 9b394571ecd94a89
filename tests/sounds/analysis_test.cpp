// The measurements every level check of the set rests on, against signals
// whose answers are known.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "analysis.hpp"

namespace {

namespace an = naipora::soundgen::analysis;

// `seconds` of a sine, interleaved on `channels` channels.
std::vector<float> sine(double hz, double amplitude, double seconds, unsigned channels, double phase = 0.0) {
    const auto frames = static_cast<std::size_t>(seconds * 48000.0);
    std::vector<float> out(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
        for (unsigned c = 0; c < channels; ++c)
            out[i * channels + c] = static_cast<float>(
                amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / 48000.0 + phase));
    return out;
}

an::View view(const std::vector<float>& s, unsigned channels) { return {s.data(), s.size() / channels, channels, 48000.0}; }

TEST(Analysis, LoudnessReadsTheReferenceToneAndGatesSilenceOut) {
    // A 997 Hz tone at -20 dBFS on both channels reads -20 LUFS; on one, 3 dB less.
    const std::vector<float> stereo = sine(997.0, 0.1, 4.0, 2), mono = sine(997.0, 0.1, 4.0, 1);
    EXPECT_NEAR(an::integrated_lufs(view(stereo, 2)), -20.0, 0.1);
    EXPECT_NEAR(an::momentary_lufs(view(stereo, 2)), -20.0, 0.1);
    EXPECT_NEAR(an::integrated_lufs(view(mono, 1)), -23.0, 0.1);

    // Silence after the tone does not count in the integrated loudness (the
    // few blocks that straddle the tone's end do).
    std::vector<float> with_silence = stereo;
    with_silence.resize(stereo.size() * 3, 0.0f);
    EXPECT_NEAR(an::integrated_lufs(view(with_silence, 2)), -20.0, 0.25);

    // A cue shorter than the momentary window is heard over the whole window.
    const std::vector<float> click = sine(997.0, 0.1, 0.1, 2);
    EXPECT_NEAR(an::momentary_lufs(view(click, 2)), -20.0 + 10.0 * std::log10(0.1 / 0.4), 0.2);
    EXPECT_NEAR(an::loudest_window_lufs(view(click, 2), 0.4), -20.0, 0.1);
}

TEST(Analysis, TruePeakFindsThePeakBetweenTheSamples) {
    // A quarter of the rate, sampled 45 degrees off its crests: every sample
    // is at 0.707, the wave itself reaches 1.
    const std::vector<float> s = sine(12000.0, 1.0, 0.1, 1, std::numbers::pi / 4.0);
    EXPECT_NEAR(an::peak_db(view(s, 1)), -3.01, 0.01);
    EXPECT_NEAR(an::true_peak_db(view(s, 1)), 0.0, 0.3);
}

TEST(Analysis, SmallSpeakerDropsTheLowsAndKeepsTheMids) {
    for (const auto [hz, kept_db] : {std::pair{50.0, -24.1}, std::pair{1000.0, 0.0}}) {
        const std::vector<float> s = sine(hz, 0.1, 2.0, 1);
        const std::vector<float> small = an::small_speaker(view(s, 1));
        EXPECT_NEAR(an::peak_db(view(std::vector<float>(small.begin() + 48000, small.end()), 1)) - an::peak_db(view(s, 1)),
                    kept_db, 1.0)
            << hz << " Hz";
    }
}

TEST(Analysis, TimbreDistanceIgnoresLevelAndHearsRegisterAndContour) {
    const std::vector<float> a = sine(440.0, 0.5, 0.5, 1);
    EXPECT_NEAR(an::timbre_distance(a, sine(440.0, 0.05, 0.5, 1), 48000.0), 0.0, 1.0);
    EXPECT_GT(an::timbre_distance(a, sine(1760.0, 0.5, 0.5, 1), 48000.0), 50.0);
    // The same two notes in the other order.
    std::vector<float> up = sine(440.0, 0.5, 0.25, 1), down = sine(1760.0, 0.5, 0.25, 1);
    const std::vector<float> high = down, low = up;
    up.insert(up.end(), high.begin(), high.end());
    down.insert(down.end(), low.begin(), low.end());
    EXPECT_GT(an::timbre_distance(up, down, 48000.0), 50.0);
}

}  // namespace
