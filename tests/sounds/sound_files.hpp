#pragma once
// The generated sound set as the engine reads it from the build's asset
// folder, decoded with the engine's own decoder, and the views the
// measurements take of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <auralith/audio/sound.hpp>

#include "audio/decode/decode.hpp"

#include "analysis.hpp"

namespace naipora::testing {

inline std::filesystem::path sounds_dir() { return std::filesystem::path(NAIPORA_BUILD_DIR) / "assets" / "sounds"; }

// The sound of a name, decoded from its .ogg file; a failure is the error text.
inline std::variant<auralith::audio::Sound, std::string> load_sound(const std::string& name) {
    return auralith::audio::decode::decode_file(sounds_dir() / (name + ".ogg"));
}

// The same, shared as the mixer plays it; a failure fails the test and gives silence.
inline auralith::audio::SoundRef sound_ref(const std::string& name) {
    auto r = load_sound(name);
    if (r.index() != 0) {
        ADD_FAILURE() << std::get<1>(r);
        auto silence = std::make_shared<auralith::audio::Sound>();
        silence->rate = 48000;
        return silence;
    }
    return std::make_shared<auralith::audio::Sound>(std::get<0>(std::move(r)));
}

inline soundgen::analysis::View view(const auralith::audio::Sound& s) {
    return {s.samples.data(), s.frames(), static_cast<unsigned>(s.channels), static_cast<double>(s.rate)};
}
// Interleaved stereo at 48 kHz, as the mixer renders it.
inline soundgen::analysis::View stereo_view(const std::vector<float>& samples) {
    return {samples.data(), samples.size() / 2, 2, 48000.0};
}

// Runs `fn(i)` for i in [0, count) on several threads: the set is decoded
// a piece at a time and let go, the music alone being hundreds of megabytes.
template <class Fn>
void parallel_for(std::size_t count, Fn fn) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) fn(i);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
}

}  // namespace naipora::testing
