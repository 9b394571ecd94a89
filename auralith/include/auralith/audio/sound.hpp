#pragma once
// Sound: one decoded sound, as the library caches it and voices play it.
#include <cstdint>
#include <memory>
#include <vector>

namespace auralith::audio {

// A decoded sound: interleaved 32-bit float at the file's own rate.
// Immutable once made and shared by the cache and every voice playing it.
struct Sound {
    std::vector<float> samples;
    std::uint64_t channels = 1;
    std::uint32_t rate = 44100;

    std::uint64_t frames() const noexcept { return channels == 0 ? 0 : samples.size() / channels; }
};

using SoundRef = std::shared_ptr<const Sound>;

}  // namespace auralith::audio
