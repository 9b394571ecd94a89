#pragma once
// AudioClock: the mixer's count of rendered frames and its rate. Engine
// seconds are frames / rate; the mixer stores the count after every block and
// the service only reads it, so it needs no lock.
//
// With a device the count runs a whole device buffer ahead of what the
// player hears, and jumps by a buffer at each callback. The device's data
// callback therefore also publishes when it ran, the count after it and its
// buffer's length; the heard clock interpolates from there. The three values
// go through a sequence counter (one writer, the callback thread), so a
// reader never mixes two callbacks.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace auralith::audio {

struct AudioClock {
    std::atomic<std::uint64_t> frames{0};
    std::uint32_t rate = 48000;  // never changes after construction

    explicit AudioClock(std::uint32_t sample_rate) : rate(sample_rate) {}

    double seconds() const noexcept {
        return static_cast<double>(frames.load(std::memory_order_acquire)) / static_cast<double>(rate);
    }

    // The data callback, after rendering: its start on the monotonic clock,
    // the frames handed to the device so far and the frames its buffer held.
    void publish_callback(std::chrono::nanoseconds at, std::uint64_t frames_after, std::uint64_t buffer_frames) noexcept {
        const std::uint64_t seq = callback_seq_.load(std::memory_order_relaxed);
        callback_seq_.store(seq + 1, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_release);
        callback_at_.store(at.count(), std::memory_order_relaxed);
        callback_frames_.store(frames_after, std::memory_order_relaxed);
        callback_buffer_.store(buffer_frames, std::memory_order_relaxed);
        callback_seq_.store(seq + 2, std::memory_order_release);
    }

    // Engine seconds of the sample sounding at `now` (same monotonic clock):
    // the frames handed over by the last callback, less its buffer, plus the
    // time since, at most one buffer on. Before any callback: `seconds()`.
    double heard_seconds(std::chrono::nanoseconds now) const noexcept {
        std::int64_t at = 0;
        std::uint64_t after = 0, buffer = 0, seq = 0;
        do {
            seq = callback_seq_.load(std::memory_order_acquire);
            at = callback_at_.load(std::memory_order_relaxed);
            after = callback_frames_.load(std::memory_order_relaxed);
            buffer = callback_buffer_.load(std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_acquire);
        } while ((seq & 1) != 0 || seq != callback_seq_.load(std::memory_order_relaxed));
        if (seq == 0) return seconds();
        const double r = static_cast<double>(rate);
        const double held = static_cast<double>(buffer) / r;
        const double since = std::clamp(static_cast<double>(now.count() - at) / 1e9, 0.0, held);
        return static_cast<double>(after) / r - held + since;
    }

private:
    std::atomic<std::uint64_t> callback_seq_{0};  // odd while a callback writes
    std::atomic<std::int64_t> callback_at_{0};    // nanoseconds
    std::atomic<std::uint64_t> callback_frames_{0};
    std::atomic<std::uint64_t> callback_buffer_{0};
};

}  // namespace auralith::audio
