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
#include <atomic>
#include <chrono>
#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <auralith/audio/backend.hpp>
#include <auralith/audio/biquad.hpp>
#include <auralith/audio/clock.hpp>
#include <auralith/audio/commands.hpp>
#include <auralith/audio/compressor.hpp>
#include <auralith/audio/library.hpp>
#include <auralith/audio/spatial.hpp>

namespace auralith::audio {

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

// What tests and tools may replace; the defaults are the real ones.
struct AudioOptions {
    MonotonicSource clock = MonotonicSource::system();  // cooldowns and the paced thread
    std::function<std::unique_ptr<OutputService>()> output = make_sdl_output;
    std::function<std::unique_ptr<SpatialStage>(std::uint32_t rate)> spatial = make_spatial_stage;
};

class Audio {
    // The output service and the back end are declared first so that,
    // whatever the destructor's body leaves, the output is the last to go.
    std::unique_ptr<OutputService> output_;
    AudioBackend backend_;

public:
    // Never fails: without a usable device it runs device-less, with a warning.
    Audio(OutputMode mode, std::uint32_t sample_rate, std::optional<std::string> device_name, SoundLibrary library,
          AudioOptions options = {});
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
    bool is_deviceless() const noexcept { return backend_.is_deviceless(); }
    // Frame-clock mode: render `seconds` of audio now.
    void advance(double seconds) { backend_.advance(seconds); }
    // The open device's name; absent without a device, empty when the device
    // does not tell it.
    const std::optional<std::string>& device_name() const noexcept { return device_name_; }
    // SDL reports a removed device as an event; the main loop passes it here.
    void on_device_removed() const;

    const AudioBackend& backend() const noexcept { return backend_; }
    // The command channel (tools and tests read what the service sent).
    const std::shared_ptr<CommandChannel>& channel() const noexcept { return sender_; }

    SoundLibrary library;
    mutable BusVolumes bus_volumes;

private:
    struct Music {
        std::optional<VoiceHandle> handle;
        std::optional<std::string> name;
    };

    struct Built;
    Audio(Built built, SoundLibrary library);
    static Built build(OutputMode mode, std::uint32_t sample_rate, const std::optional<std::string>& device_name,
                       AudioOptions options);

    AudioOptions options_;
    std::shared_ptr<CommandChannel> sender_;
    std::shared_ptr<AudioClock> clock_;
    std::optional<std::string> device_name_;
    mutable std::atomic<std::uint64_t> next_id_{1};
    mutable std::mutex voices_lock_;
    mutable std::vector<VoiceHandle> voices_;
    mutable std::mutex last_plays_lock_;
    mutable std::unordered_map<std::string, std::chrono::nanoseconds> last_plays_;
    mutable std::mutex music_lock_;
    mutable Music music_;
    mutable std::mutex spatial_lock_;
    mutable SpatialConfig spatial_;
    mutable std::mutex listener_lock_;
    mutable Listener listener_;
};

}  // namespace auralith::audio
