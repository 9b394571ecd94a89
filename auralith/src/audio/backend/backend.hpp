#pragma once
// The output back end: who drives the mixer and where its output goes. A
// device's stream callback pulls blocks from the mixer; without a device the
// mixer sits behind a lock and is advanced either by the "audio-paced"
// thread, which keeps about 50 ms of audio rendered ahead of real time and
// throws it away, or by the application's tick (frame-clock mode). Either way
// fades, start times and the audio clock behave as with a device.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <auralith/audio/output_mode.hpp>

#include "audio/backend/output.hpp"
#include "audio/engine/mixer.hpp"

namespace auralith::audio {

// A monotonic clock and a sleep, injectable so pacing can be tested without
// the machine's scheduler.
struct MonotonicSource {
    std::function<std::chrono::nanoseconds()> now;
    std::function<void(std::chrono::nanoseconds)> sleep;
    static MonotonicSource system();
};

namespace backend {

// Counts data callbacks; logs the output latency at the 200th and 2000th.
// `playback_minus_callback` is absent when the platform gives no timestamps.
struct LatencyProbe {
    std::uint32_t count = 0;
    void tick(std::optional<std::chrono::nanoseconds> playback_minus_callback);
};

// Device choice by score: format first, then channel count, then the
// distance of the nearest supported rate from 48000 Hz.
std::optional<StreamConfig> choose_config(const std::vector<ConfigRange>& ranges, std::uint32_t buffer_frames,
                                          SampleFormat* format_out);

// The device to open and its configuration; absent when there is no
// default device or its default configuration is unreadable.
struct OpenedDevice {
    std::unique_ptr<OutputDevice> device;
    DeviceConfig config;
};
std::optional<OpenedDevice> open_device(OutputService& service, const std::optional<std::string>& wanted);

// Conversions of the mixer's float output for 16-bit devices. Saturating;
// NaN gives 0 (signed) and 0 (unsigned).
std::int16_t to_i16(float s) noexcept;
std::uint16_t to_u16(float s) noexcept;

// The mixer behind the paced back end's lock.
struct PacedShared {
    std::mutex lock;
    Mixer mixer;
    std::atomic<bool> stop{false};
    explicit PacedShared(Mixer&& m) : mixer(std::move(m)) {}
};

// The body of the "audio-paced" thread: after each burst the mixer has
// rendered at least 50 ms and less than 50 ms plus one block beyond the time
// since the loop started; then it sleeps 5 ms.
void paced_loop(PacedShared& shared, const MonotonicSource& clock);

}  // namespace backend

class AudioBackend {
public:
    // Device-less: the clock at `rate`, the mixer, and the paced thread when
    // `spawn` is true.
    static AudioBackend deviceless(std::uint32_t rate, std::shared_ptr<CommandChannel> commands, bool spawn,
                                   std::unique_ptr<SpatialStage> spatial, MonotonicSource clock);
    // Device-less around a mixer already made (one a failed device stream
    // did not keep), with its own clock.
    static AudioBackend start_paced(Mixer&& mixer, bool spawn, MonotonicSource clock);
    // A running device stream; the mixer lives in its callback.
    static AudioBackend device(std::unique_ptr<OutputStream> stream, std::shared_ptr<AudioClock> clock);

    AudioBackend(AudioBackend&&) noexcept;
    AudioBackend& operator=(AudioBackend&&) noexcept;
    ~AudioBackend();  // close()

    // Stops and joins the paced thread, stops the device, drops the mixer.
    void close() noexcept;

    // Frame-clock mode: renders round(seconds x rate) frames (negative or NaN:
    // none) and discards them. Each call rounds on its own. Does nothing
    // with a device or with the paced thread.
    void advance(double seconds);

    bool is_deviceless() const noexcept { return paced_ != nullptr; }
    bool has_thread() const noexcept { return thread_.joinable(); }
    const std::shared_ptr<AudioClock>& clock() const noexcept { return clock_; }
    // The device-less mixer, for tests and tools (null with a device).
    const std::shared_ptr<backend::PacedShared>& paced() const noexcept { return paced_; }

    // Frames that advance(seconds) renders at `rate`.
    static std::uint64_t advance_frames(double seconds, std::uint32_t rate) noexcept;

private:
    AudioBackend() = default;

    std::shared_ptr<AudioClock> clock_;
    std::shared_ptr<backend::PacedShared> paced_;
    std::thread thread_;
    std::unique_ptr<OutputStream> stream_;
};

// Builds the data callback for a stream: fills the device buffer from the
// mixer, converting for 16-bit formats, and counts the call.
DataCallback make_data_callback(std::shared_ptr<Mixer> mixer, std::uint16_t channels, SampleFormat format);

}  // namespace auralith::audio
