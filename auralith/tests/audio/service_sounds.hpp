#pragma once
// Sound fixtures for the service and back-end tests: WAV files written with
// libsndfile into a fresh temporary folder, loaded into a SoundLibrary.
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <auralith/audio/library.hpp>

namespace auralith::audio::testing {

struct SoundFolder {
    std::filesystem::path dir;

    SoundFolder() {
        dir = std::filesystem::temp_directory_path() /
              ("auralith-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(dir);
    }
    ~SoundFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A mono 32-bit float WAV at `rate`.
    void write(const std::string& name, const std::vector<float>& samples, int rate = 48000) const {
        const auto path = dir / (name + ".wav");
        std::filesystem::create_directories(path.parent_path());
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        if (!f) return;
        sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
        sf_close(f);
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

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};

}  // namespace auralith::audio::testing
