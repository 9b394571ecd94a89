#pragma once
// Sound fixtures for the service and back-end tests: WAV files written with
// libsndfile into a fresh temporary folder, loaded into a SoundLibrary.
#include <support/test_support.hpp>

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <auralith/audio/library.hpp>

namespace auralith::audio::testing {

struct SoundFolder {
    auralith::testing::TempDir temp{"auralith-sounds"};
    std::filesystem::path dir = temp.path();

    // A mono 32-bit float WAV at `rate`.
    void write(const std::string& name, const std::vector<float>& samples, int rate = 48000) const {
        auralith::testing::write_sound(dir / (name + ".wav"), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, rate, samples);
    }

    void write_sine(const std::string& name, float freq, float amplitude, double seconds, int rate = 48000) const {
        std::vector<float> s(static_cast<std::size_t>(seconds * rate));
        for (std::size_t i = 0; i < s.size(); ++i) {
            s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * freq * static_cast<double>(i) / rate));
        }
        write(name, s, rate);
    }

    SoundLibrary library() const {
        SoundLibrary lib;
        lib.preload_dir(dir);
        return lib;
    }
};

}  // namespace auralith::audio::testing
