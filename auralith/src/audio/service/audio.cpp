// The audio service: play requests, refusals, jitter, music slot, mirrors.
#include "auralith/audio/audio.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "audio/engine/command_channel.hpp"
#include "audio/service/audio_options.hpp"
#include "auralith/log.hpp"
#include "auralith/wyrand.hpp"

namespace auralith::audio {

namespace {

// Turns requests from the rest of the program into commands for the mixer. Construction builds a
// back end, with or without a device, together with the channel and clock that belong to it. A
// play looks up the sound, applies the cooldown and instance limit, draws the jitter, then sends
// one command and returns a handle tied to the same voice state. Later calls go down the same
// channel, addressed by voice id or bus. The music slot, listener, spatial settings and bus
// volumes are also mirrored here, each under its own mutex, so getters answer without asking the
// mixer.
auto& logger() {
    static auto l = log::get("auralith::audio");
    return l;
}

// Uniform in [0, 1) from the thread's generator: 63 bits scaled by 2^-63 to
// a float, drawn again in the rare case the rounding reaches 1.
float draw_unit() {
    for (;;) {
        const float u = static_cast<float>(static_cast<double>(thread_rng().next_u64() >> 1) * 0x1p-63);
        // The jitter code maps this to 2u - 1, which stays in [-1, 1) only because 1 itself is
        // turned away here.
        if (u < 1.0f) return u;
    }
}

// std::clamp would hand a NaN straight through, so NaN is tested first and becomes silence.
// Otherwise 5 gives 4 and -1 gives 0.
float clamp_volume(float v) { return v != v ? 0.0f : std::clamp(v, 0.0f, 4.0f); }

}  // namespace

// ---------------------------------------------------------------------------

void VoiceHandle::set_volume(float volume, float fade) const { sender_->send(cmd::SetVolume{volume, fade, id_}); }
// The handle changes nothing itself: it sends the voice's id down the channel, and the change
// takes effect when the command is carried out.
void VoiceHandle::stop(float fade) const { sender_->send(cmd::Stop{fade, id_}); }
void VoiceHandle::set_speed(float speed, float fade) const { sender_->send(cmd::SetSpeed{speed, fade, id_}); }

void BusVolumes::set(const std::string& bus, float volume) {
    std::lock_guard guard(lock);
    values[bus] = volume;
}

std::optional<float> BusVolumes::get(const std::string& bus) const {
    std::lock_guard guard(lock);
    const auto it = values.find(bus);
    // A bus whose volume was never set gives nullopt rather than a default, so the caller can tell
    // the two apart.
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// ---------------------------------------------------------------------------

namespace {

// What building the output gives: the back end and its channel and clock.
struct Built {
    AudioBackend backend;
    std::shared_ptr<CommandChannel> sender;
    std::shared_ptr<AudioClock> clock;
    std::optional<std::string> device_name;
    AudioOptions options;
    std::unique_ptr<OutputService> output;
};

std::unique_ptr<SpatialStage> stage_for(const AudioOptions& options, std::uint32_t rate) {
    // An empty factory gives a null stage, so the mixer is then built without one.
    return options.spatial ? options.spatial(rate) : nullptr;
}

Built build(OutputMode mode, std::uint32_t sample_rate, const std::optional<std::string>& device_name,
            AudioOptions options) {
    // Moves `options` into its result, so it can run only once in a call to build(), and nothing
    // may read `options` afterwards. It leaves `output` null; callers that hold an output service
    // put it in themselves.
    auto deviceless = [&](bool spawn) {
        auto sender = make_channel();
        auto backend = AudioBackend::deviceless(sample_rate, sender, spawn, stage_for(options, sample_rate), options.clock);
        // The clock is fetched before the back end is moved into the result on the next line.
        auto clock = backend.clock();
        return Built{std::move(backend), std::move(sender), std::move(clock), std::nullopt, std::move(options), nullptr};
    };
    if (mode == OutputMode::Paced) return deviceless(true);
    if (mode == OutputMode::FrameClock) return deviceless(false);

    // The output service lives as long as the Audio, even when no device
    // opened: closing SDL's audio waits up to 100 ms for its ALSA hot-plug
    // thread, which start-up need not wait for.
    std::unique_ptr<OutputService> service = options.output ? options.output() : nullptr;
    std::optional<backend::OpenedDevice> opened;
    // An empty service factory leaves `opened` empty too, so it takes the same fallback as a
    // device that would not open.
    if (service) opened = backend::open_device(*service, device_name);
    if (!opened) {
        logger()->warn("audio: no output device; running without one");
        Built built = deviceless(true);
        built.output = std::move(service);
        return built;
    }
    const StreamConfig& config = opened->config.config;
    auto sender = make_channel();
    auto clock = std::make_shared<AudioClock>(config.rate);
    // The mixer runs at the device's own rate, not the requested sample_rate, and so do its clock
    // and spatial stage.
    auto mixer = std::make_shared<Mixer>(config.rate, sender, clock, stage_for(options, config.rate));
    std::optional<std::string> error;
    std::unique_ptr<OutputStream> stream;
    // Checked before any stream is built, because the data callback is made for one specific
    // sample format.
    if (opened->config.format == SampleFormat::Other) {
        error = "unsupported sample format " + opened->config.format_name;
    } else {
        auto built = service->build_stream(
            *opened->device, opened->config, make_data_callback(mixer, config.channels, opened->config.format),
            [](const std::string& text) { log::get("auralith::audio::backend")->error("audio: stream error: {}", text); });
        if (auto* text = std::get_if<std::string>(&built)) {
            error = "build_output_stream: " + *text;
        } else {
            stream = std::move(std::get<std::unique_ptr<OutputStream>>(built));
            if (auto failed = stream->play()) {
                // Destroying the stream also drops its callback's share of the mixer, which the
                // use_count() test below depends on.
                stream.reset();
                error = "play: " + *failed;
            }
        }
    }
    if (error) {
        logger()->warn("audio: {}; running without a device", *error);
        // The failed stream has let go of the mixer; at the rate the fallback
        // runs at, it (and its HRTF stage) serves as it is.
        if (config.rate == sample_rate && mixer.use_count() == 1) {
            auto backend = AudioBackend::start_paced(std::move(*mixer), true, options.clock);
            mixer.reset();
            // The same sender and clock must be returned here, because the reused mixer was
            // constructed with them.
            return Built{std::move(backend), std::move(sender), std::move(clock), std::nullopt, std::move(options),
                         std::move(service)};
        }
        mixer.reset();
        // This path makes a fresh channel and clock; the ones created for the device are dropped
        // with its mixer.
        Built built = deviceless(true);
        built.output = std::move(service);
        return built;
    }
    mixer.reset();  // the stream's callback owns it now
    // A device that gives no name is reported as an empty string, while running without a device
    // is reported as nullopt.
    const std::string name = opened->device->name().value_or(std::string());
    logger()->info("audio: device {} at {} Hz, {} ch", name, config.rate, config.channels);
    // Braced initialisers are evaluated left to right, so the back end receives `clock` before the
    // later element moves it away.
    return Built{AudioBackend::device(std::move(stream), clock), std::move(sender), std::move(clock), name,
                 std::move(options), std::move(service)};
}

}  // namespace

// The output service and the back end are declared first so that, whatever
// the destructor's body leaves, the output is the last to go.
struct Audio::State {
    struct Music {
        std::optional<VoiceHandle> handle;
        std::optional<std::string> name;
    };

    std::unique_ptr<OutputService> output;
    AudioBackend backend;
    AudioOptions options;
    std::shared_ptr<CommandChannel> sender;
    std::optional<std::string> device_name;
    std::atomic<std::uint64_t> next_id{1};
    std::mutex voices_lock;
    // Handles of started voices, used to count instances by name. Finished ones linger until
    // play() prunes them.
    std::vector<VoiceHandle> voices;
    std::mutex last_plays_lock;
    // Time of the last accepted play of each sound name, whichever bus it used.
    std::unordered_map<std::string, std::chrono::nanoseconds> last_plays;
    std::mutex music_lock;
    Music music;
    std::mutex spatial_lock;
    SpatialConfig spatial;
    std::mutex listener_lock;
    Listener listener;

    explicit State(Built built)
        : output(std::move(built.output)),
          backend(std::move(built.backend)),
          options(std::move(built.options)),
          sender(std::move(built.sender)),
          device_name(std::move(built.device_name)) {}
};

Audio::Audio(OutputMode mode, std::uint32_t sample_rate, std::optional<std::string> device_name, SoundLibrary lib)
    : Audio(mode, sample_rate, std::move(device_name), std::move(lib), AudioOptions{}) {}

Audio::Audio(OutputMode mode, std::uint32_t sample_rate, std::optional<std::string> device_name, SoundLibrary lib,
             AudioOptions options)
    : library(std::move(lib)) {
    Built built = build(mode, sample_rate, device_name, std::move(options));
    // The clock is taken out first, because State's constructor consumes the rest of `built` and
    // does not keep the clock.
    clock_ = std::move(built.clock);
    state_ = std::make_unique<State>(std::move(built));
}

Audio::~Audio() {
    // The mixer hears Shutdown first; then the sender, the clock, the library
    // and the lists go; the output closes last.
    State& s = *state_;
    // Must precede the reset on the next line, after which this object has no channel to send on.
    s.sender->send(cmd::Shutdown{});
    s.sender.reset();
    clock_.reset();
    library = SoundLibrary();
    s.voices.clear();
    s.last_plays.clear();
    s.music = State::Music{};
    s.backend.close();
    // Closed after the back end, which may hold a stream that this service built.
    s.output.reset();
}

bool Audio::is_deviceless() const noexcept { return state_->backend.is_deviceless(); }
void Audio::advance(double seconds) { state_->backend.advance(seconds); }
const std::optional<std::string>& Audio::device_name() const noexcept { return state_->device_name; }
const AudioBackend& Audio::backend() const noexcept { return state_->backend; }
const std::shared_ptr<CommandChannel>& Audio::channel() const noexcept { return state_->sender; }

bool Audio::send(AudioCommand command) const { return state_->sender->send(std::move(command)); }

void Audio::on_device_removed() const {
    if (state_->backend.is_deviceless()) return;
    // Only logs, in the same form as the stream's error callback; the back end stays as it is.
    log::get("auralith::audio::backend")->error("audio: stream error: {}", "the output device was removed");
}

// ---------------------------------------------------------------------------

std::optional<VoiceHandle> Audio::play(std::string_view name, PlayParams params) const {
    State& s = *state_;
    // Looked up before anything else, so an unknown name uses no id, draws no random number and
    // leaves the cooldown untouched.
    SoundRef sound = library.get(name);
    if (!sound) {
        logger()->warn("audio: no sample named {}", name);
        return std::nullopt;
    }
    const std::string key(name);
    if (params.cooldown_ms != 0) {
        std::lock_guard guard(s.last_plays_lock);
        const auto it = s.last_plays.find(key);
        if (it != s.last_plays.end()) {
            const auto now = s.options.clock.now();
            // A clock reading earlier than the stored time counts as no time passed, so the play
            // is refused rather than compared with a negative span.
            const auto since = now < it->second ? std::chrono::nanoseconds(0) : now - it->second;
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
            // Whole milliseconds are compared, rounded down: with a cooldown of 100, 99.9 ms
            // counts as 99 and is refused, and 100 ms passes. A refusal does not renew the stored
            // time, so repeated requests cannot extend the wait.
            if (ms < static_cast<std::int64_t>(params.cooldown_ms)) return std::nullopt;
        }
    }
    if (params.max_instances != 0) {
        std::lock_guard guard(s.voices_lock);
        // Finished voices are removed first, so they do not count towards the limit. The count
        // goes by sound name across all buses.
        std::erase_if(s.voices, [](const VoiceHandle& h) { return h.finished(); });
        const auto live = std::count_if(s.voices.begin(), s.voices.end(),
                                        [&](const VoiceHandle& h) { return h.name() == key; });
        if (static_cast<std::uint64_t>(live) >= params.max_instances) return std::nullopt;
    }

    // Relaxed order is enough: the id only has to be unique, and no other data is published
    // through it.
    const std::uint64_t id = s.next_id.fetch_add(1, std::memory_order_relaxed);
    auto shared = std::make_shared<VoiceShared>();
    auto shared_name = std::make_shared<const std::string>(key);

    // Pitch jitter is added, while volume jitter multiplies. With volume_jitter 0.1, a draw of
    // 0.25 gives 2 * 0.25 - 1 = -0.5 and a factor of 0.95. A jitter of zero draws nothing from the
    // generator.
    if (params.pitch_jitter > 0.0f) params.pitch += params.pitch_jitter * (2.0f * draw_unit() - 1.0f);
    if (params.volume_jitter > 0.0f) params.volume *= 1.0f + params.volume_jitter * (2.0f * draw_unit() - 1.0f);

    auto play = std::make_unique<PlayCommand>();
    play->start_at = params.start_at;
    play->delay = params.delay;
    play->bus = std::move(params.bus);
    play->duration = params.duration;
    play->pan = params.pan;
    play->position = params.position;
    play->source = SampleSource{std::move(sound)};
    play->filter = params.filter;
    // The command and the returned handle hold the same VoiceShared, which links the handle to
    // this voice.
    play->shared = shared;
    play->id = id;
    play->tremolo = params.tremolo;
    play->rear_filter = params.rear_filter;
    play->attenuation = params.attenuation;
    play->spatial_mode = params.spatial_mode;
    play->volume = params.volume;
    play->pitch = params.pitch;
    play->cents = params.cents;
    play->speed = params.speed;
    play->loop_start = params.loop_start;
    play->loop_end = params.loop_end;
    play->start_offset = params.start_offset;
    play->fade_in = params.fade_in;
    play->behind_cents = params.behind_cents;
    play->muffle = params.muffle;
    play->looping = params.looping;
    play->balance_pan = params.balance_pan;
    s.sender->send(cmd::Play{std::move(play)});

    {
        std::lock_guard guard(s.last_plays_lock);
        // Recorded for plays without a cooldown as well, so they hold back a later request for the
        // same name that has one.
        s.last_plays[key] = s.options.clock.now();
    }
    VoiceHandle handle(s.sender, std::move(shared_name), std::move(shared), id);
    {
        std::lock_guard guard(s.voices_lock);
        // Callers that set no instance limit never reach the pruning above, so the list is swept
        // here once it passes 256. More than 256 unfinished voices are still kept.
        if (s.voices.size() > 256) std::erase_if(s.voices, [](const VoiceHandle& h) { return h.finished(); });
        s.voices.push_back(handle);
    }
    return handle;
}

void Audio::play_ui(std::string_view name) const {
    // Tested here so that a missing interface sound is skipped silently; play() would log a
    // warning.
    if (!library.contains(name)) return;
    PlayParams params;
    params.bus = "ui";
    (void)play(name, std::move(params));
}

std::optional<VoiceHandle> Audio::play_music(std::string_view name, const MusicParams& params) const {
    State& s = *state_;
    // Held across the whole change, including play(), which takes the cooldown and voice locks in
    // turn. Code that holds either of those must therefore not ask for music_lock.
    std::lock_guard guard(s.music_lock);
    // Asking for the track already playing returns its handle and ignores the new volume, pitch
    // and fade.
    if (s.music.name && *s.music.name == name && s.music.handle && s.music.handle->playing()) return s.music.handle;
    if (s.music.handle) s.sender->send(cmd::Stop{params.fade, s.music.handle->id()});
    // The slot is emptied before the new track starts, so if the name is unknown the old track
    // still fades out and no music is recorded.
    s.music = State::Music{};
    PlayParams p;
    p.bus = "music";
    // The old track fades out over the same time, which makes the change a cross-fade.
    p.fade_in = params.fade;
    p.volume = params.volume;
    p.start_offset = params.start_offset;
    p.pitch = params.pitch;
    p.looping = params.looping;
    auto handle = play(name, std::move(p));
    if (handle) {
        s.music.handle = handle;
        s.music.name = std::string(name);
    }
    return handle;
}

void Audio::stop_music(float fade) const {
    std::lock_guard guard(state_->music_lock);
    if (state_->music.handle) state_->sender->send(cmd::Stop{fade, state_->music.handle->id()});
    state_->music = State::Music{};
}

std::optional<std::string> Audio::current_music() const {
    std::lock_guard guard(state_->music_lock);
    // A track that ends by itself keeps its name here until the music is stopped or replaced.
    return state_->music.name;
}

void Audio::stop_all(float fade) const {
    state_->sender->send(cmd::StopAll{fade, std::nullopt});
    std::lock_guard guard(state_->music_lock);
    // Forgetting the track matters: otherwise play_music() could find it still playing during its
    // fade and return the old handle.
    state_->music = State::Music{};
}

std::size_t Audio::load_sounds(const std::filesystem::path& folder) {
    const std::size_t n = library.preload_dir(folder);
    logger()->info("audio: loaded {} sounds from {}", n, folder.string());
    return n;
}

void Audio::set_spatial(const SpatialConfig& config) const {
    {
        std::lock_guard guard(state_->spatial_lock);
        // Updates the copy that spatial() returns; the mixer learns of the change from the command
        // below.
        state_->spatial = config;
    }
    state_->sender->send(cmd::SetSpatial{config});
}

SpatialConfig Audio::spatial() const {
    std::lock_guard guard(state_->spatial_lock);
    return state_->spatial;
}

void Audio::set_listener(float x, float y, float z, float yaw) const {
    {
        std::lock_guard guard(state_->listener_lock);
        state_->listener = Listener{x, y, z, yaw};
    }
    state_->sender->send(cmd::SetListener{x, y, z, yaw});
}

Listener Audio::listener() const {
    std::lock_guard guard(state_->listener_lock);
    return state_->listener;
}

void Audio::set_bus_volume(std::string_view bus, float volume, float fade) const {
    const float v = clamp_volume(volume);
    const std::string name(bus);
    bus_volumes.set(name, v);
    // "master" is mirrored in the same map as the other buses but has its own command. The clamped
    // volume is both stored and sent, so get() agrees with what the mixer was told.
    if (name == "master") {
        state_->sender->send(cmd::SetMasterVolume{v, fade});
    } else {
        state_->sender->send(cmd::SetBusVolume{v, fade, name});
    }
}

void Audio::set_bus_filter(std::string_view bus, const FilterSpec& filter) const {
    state_->sender->send(cmd::SetBusFilter{filter, std::string(bus)});
}

void Audio::set_compressor(const CompressorParams& params) const { state_->sender->send(cmd::SetCompressor{params}); }

}  // namespace auralith::audio
