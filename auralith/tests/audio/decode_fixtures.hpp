#pragma once
// Sound files written with libsndfile at test time, in a temporary folder
// that goes away with the fixture.
#include <support/test_support.hpp>

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace auralith::audio::testing {

using auralith::testing::read_file;
using auralith::testing::TempDir;
using auralith::testing::write_file;
using auralith::testing::write_sound;

// Interleaved sine frames, a different frequency per channel.
inline std::vector<float> sine_frames(std::size_t frames, int channels, int rate, float amplitude = 0.5f) {
    std::vector<float> s(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double f = 440.0 * (c + 1);
            s[i * channels + c] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * f * i / rate));
        }
    }
    return s;
}

// A sweep over a tone: rich enough that lossy codecs spread it over many pages.
inline std::vector<float> sweep_frames(std::size_t frames, int channels) {
    std::vector<float> s(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i);
        const float v = static_cast<float>(0.3 * std::sin(t * 0.05) + 0.2 * std::sin(t * t * 1e-4));
        for (int c = 0; c < channels; ++c) s[i * channels + c] = c == 0 ? v : -v;
    }
    return s;
}

// Keeps the first `share` of the file's bytes.
inline void cut_file(const std::filesystem::path& path, double share) {
    const auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(static_cast<double>(size) * share));
}

}  // namespace auralith::audio::testing
