#pragma once
// AudioClock: the mixer's count of rendered frames and its rate. Engine
// seconds are frames / rate; the mixer stores the count after every block and
// the service only reads it, so it needs no lock.
#include <atomic>
#include <cstdint>

namespace auralith::audio {

struct AudioClock {
    std::atomic<std::uint64_t> frames{0};
    std::uint32_t rate = 48000;  // never changes after construction

    explicit AudioClock(std::uint32_t sample_rate) : rate(sample_rate) {}

    double seconds() const noexcept {
        return static_cast<double>(frames.load(std::memory_order_acquire)) / static_cast<double>(rate);
    }
};

}  // namespace auralith::audio
