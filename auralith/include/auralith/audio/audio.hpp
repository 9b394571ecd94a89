#pragma once
// Audio: the engine's audio service, the one object through which the
// application, the engine's screens and the game ask for sound. Used from the
// main thread, but every operation is const-safe to share: each request
// becomes one AudioCommand on the mixer's unbounded channel and nothing ever
// waits for the mixer. The service resolves names in the SoundLibrary,
// applies the per-name refusals (cooldown, instance limit) and the jitter,
// hands out VoiceHandles, and keeps the mirrors callers read back: the
// current music, the spatial configuration, the listener and the last
// volume of each bus.
//
// The mixer, the output back end and the mirrors live behind a pointer to
// the implementation, so a game that includes this sees only the service.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <auralith/audio/clock.hpp>
#include <auralith/audio/commands.hpp>
#include <auralith/audio/compressor_params.hpp>
#include <auralith/audio/filter.hpp>
#include <auralith/audio/library.hpp>
#include <auralith/audio/output_mode.hpp>
#include <auralith/audio/spatial_config.hpp>

namespace auralith::audio {

class AudioBackend;
class CommandChannel;
// What tests and tools may replace (the engine's own header
// audio/service/audio_options.hpp); the defaults are the real ones.
struct AudioOptions;

// Every option of one play request; callers start from the defaults and
// change what they need.
struct PlayParams {
    std::optional<double> start_at;  // engine seconds; when present, delay is ignored
    float delay = 0.0f;
    std::string bus = "sfx";
    float volume = 1.0f;
    float pitch = 0.0f;  // semitones
    float cents = 0.0f;
    float speed = 1.0f;
    std::optional<float> pan;
    bool balance_pan = false;
    std::optional<std::array<float, 3>> position;
    SpatialMode spatial_mode = SpatialMode::EngineDefault;
    std::optional<Attenuation> attenuation;  // absent: the engine default curve
    std::optional<RearFilter> rear_filter;   // absent: the engine's SpatialConfig
    float behind_cents = 0.0f;
    FilterSpec filter{};  // kind None
    std::optional<Tremolo> tremolo;
    float muffle = 0.0f;
    std::optional<float> duration;
    float start_offset = 0.0f;
    bool looping = false;
    float loop_start = 0.0f;
    float loop_end = 0.0f;
    float fade_in = 0.0f;
    std::uint32_t cooldown_ms = 0;
    std::uint32_t max_instances = 0;
    float pitch_jitter = 0.0f;   // semitones
    float volume_jitter = 0.0f;  // fraction
};

struct MusicParams {
    float fade = 1.0f;  // fade-in of the new music, fade-out of the one it replaces
    float volume = 1.0f;
    float start_offset = 0.0f;
    float pitch = 0.0f;
    bool looping = true;
};

// The caller's handle of one requested voice. Cheap to copy; every copy
// addresses the same voice; dropping handles never stops the voice.
class VoiceHandle {
public:
    VoiceHandle(std::shared_ptr<CommandChannel> sender, std::shared_ptr<const std::string> name,
                std::shared_ptr<VoiceShared> shared, std::uint64_t id)
        : sender_(std::move(sender)), name_(std::move(name)), shared_(std::move(shared)), id_(id) {}

    std::uint64_t id() const noexcept { return id_; }
    const std::string& name() const noexcept { return *name_; }
    bool playing() const noexcept { return shared_->playing.load(std::memory_order_acquire) == 1; }
    bool finished() const noexcept { return shared_->finished.load(std::memory_order_acquire) == 1; }

    void set_volume(float volume, float fade) const;
    void stop(float fade) const;
    void set_speed(float speed, float fade) const;

private:
    std::shared_ptr<CommandChannel> sender_;
    std::shared_ptr<const std::string> name_;
    std::shared_ptr<VoiceShared> shared_;
    std::uint64_t id_;
};

// The last volume set per bus ("master" included), 0 to 4, under its own lock.
struct BusVolumes {
    mutable std::mutex lock;
    std::map<std::string, float> values;

    void set(const std::string& bus, float volume);
    std::optional<float> get(const std::string& bus) const;
};

class Audio {
public:
    // Never fails: without a usable device it runs device-less, with a warning.
    Audio(OutputMode mode, std::uint32_t sample_rate, std::optional<std::string> device_name, SoundLibrary library);
    Audio(OutputMode mode, std::uint32_t sample_rate, std::optional<std::string> device_name, SoundLibrary library,
          AudioOptions options);
    // Sends Shutdown first and closes the output last.
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    std::optional<VoiceHandle> play(std::string_view name, PlayParams params) const;
    void play_ui(std::string_view name) const;
    std::optional<VoiceHandle> play_music(std::string_view name, const MusicParams& params) const;
    void stop_music(float fade) const;
    std::optional<std::string> current_music() const;
    void stop_all(float fade) const;
    std::size_t load_sounds(const std::filesystem::path& folder);

    void set_spatial(const SpatialConfig& config) const;
    SpatialConfig spatial() const;
    void set_listener(float x, float y, float z, float yaw) const;
    Listener listener() const;
    // Clamped to 0..4; "master" sets the master volume, any other name its bus.
    void set_bus_volume(std::string_view bus, float volume, float fade) const;
    void set_bus_filter(std::string_view bus, const FilterSpec& filter) const;
    void set_compressor(const CompressorParams& params) const;

    // Engine seconds on the audio clock.
    double now() const noexcept { return clock_->seconds(); }
    // Engine seconds of what the player hears now: with a device, the clock
    // less the device buffer still to play; without one, now().
    double heard_now() const noexcept {
        if (is_deviceless()) return now();
        return clock_->heard_seconds(std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch()));
    }
    const std::shared_ptr<AudioClock>& clock() const noexcept { return clock_; }
    // Any command; false when the mixer has gone (the command is dropped).
    bool send(AudioCommand command) const;

    // The back end is the device-less one (paced thread or frame clock).
    bool is_deviceless() const noexcept;
    // Frame-clock mode: render `seconds` of audio now.
    void advance(double seconds);
    // The open device's name; absent without a device, empty when the device
    // does not tell it.
    const std::optional<std::string>& device_name() const noexcept;
    // SDL reports a removed device as an event; the main loop passes it here.
    void on_device_removed() const;

    // The engine's own views, for tools and tests (audio/backend/backend.hpp
    // and audio/engine/command_channel.hpp): the back end, and the command
    // channel to read what the service sent.
    const AudioBackend& backend() const noexcept;
    const std::shared_ptr<CommandChannel>& channel() const noexcept;

    SoundLibrary library;
    mutable BusVolumes bus_volumes;

    struct State;

private:
    std::shared_ptr<AudioClock> clock_;
    std::unique_ptr<State> state_;
};

}  // namespace auralith::audio
