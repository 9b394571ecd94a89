#include <auralith/audio/mixer.hpp>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include <auralith/numeric.hpp>

#include "audio/engine/voice.hpp"

namespace auralith::audio {

using engine::MixerVoice;
using engine::NoiseVoice;
using engine::SampleVoice;
using engine::ToneVoice;

namespace {

constexpr float kBlockF = 256.0f;
constexpr float kPi = std::numbers::pi_v<float>;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// max(v, lo) that ignores a NaN v, as the engine's clamps and floors do.
float floor_at(float v, float lo) noexcept { return std::fmax(v, lo); }
// Clamp that keeps a NaN (the caller's NaN is the caller's).
float clamp_keep_nan(float v, float lo, float hi) noexcept { return v < lo ? lo : (hi < v ? hi : v); }

float semitone_factor(float semitones, float cents) noexcept {
    return std::exp2(semitones / 12.0f) * std::exp2(cents / 1200.0f);
}

}  // namespace

struct Mixer::State {
    std::uint32_t rate = 48000;
    float rate_f = 48000.0f;
    float dt = 256.0f / 48000.0f;
    std::shared_ptr<CommandChannel> commands;
    std::shared_ptr<AudioClock> clock;
    std::unique_ptr<SpatialStage> spatial;
    std::uint64_t frames = 0;

    std::vector<Bus> buses;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> bus_names;
    std::vector<MixerVoice> voices;

    std::array<float, kBlockFrames> mono{};
    std::array<float, kBlockSamples> stereo{};
    std::array<float, kBlockSamples> master{};
    std::array<float, kBlockSamples> output{};
    std::size_t read_pos = kBlockSamples;

    Ramp master_volume = Ramp::at_value(1.0f);
    float pre_gain = 1.0f;
    Compressor compressor;
    std::array<float, 4> ear_current{1.0f, 0.0f, 0.0f, 1.0f};
    std::array<float, 4> ear_target{1.0f, 0.0f, 0.0f, 1.0f};
    SpatialConfig config;
    Listener listener;

    std::size_t bus_index(std::string_view name);
    void apply(AudioCommand& command);
    void play(PlayCommand& p);
    MixerVoice* find_voice(std::uint64_t id);
    void stop_voice(MixerVoice& v, float fade);
    void recompute_rate(MixerVoice& v, float fade);
    float base_rate(const MixerVoice& v) const;
    void release_voice(MixerVoice& v);
    void remove_voice(std::size_t index);
    void render_block();
    // Returns true when the voice should be removed at the end of its block.
    bool render_voice(MixerVoice& v, std::uint64_t now);
    bool render_sample(MixerVoice& v, SampleVoice& s, std::size_t offset, std::size_t n, RampStep rate);
    void render_tone(MixerVoice& v, ToneVoice& t, std::size_t offset, std::size_t n, RampStep rate);
    void render_noise(NoiseVoice& nz, std::size_t offset, std::size_t n, bool stereo);
    void mix_buses();
    void output_chain();
};

// ---------------------------------------------------------------------------
// Construction and the driving API.

Mixer::Mixer(std::uint32_t rate, std::shared_ptr<CommandChannel> commands, std::shared_ptr<AudioClock> clock,
             std::unique_ptr<SpatialStage> spatial)
    : s_(std::make_unique<State>()) {
    s_->rate = rate;
    s_->rate_f = static_cast<float>(rate);
    s_->dt = kBlockF / s_->rate_f;
    s_->commands = std::move(commands);
    s_->clock = std::move(clock);
    s_->frames = s_->clock ? s_->clock->frames.load(std::memory_order_acquire) : 0;
    s_->spatial = std::move(spatial);
    s_->voices.reserve(kMaxVoices);
    s_->buses.reserve(16);
    for (const char* name : {"sfx", "music", "ui", "voice"}) s_->bus_index(name);
}

Mixer::~Mixer() {
    if (!s_) return;
    if (s_->commands) s_->commands->close();
    for (MixerVoice& v : s_->voices) s_->release_voice(v);
}

Mixer::Mixer(Mixer&&) noexcept = default;
Mixer& Mixer::operator=(Mixer&&) noexcept = default;

void Mixer::render(std::span<float> dest, std::size_t channels) {
    if (channels == 0) channels = 1;
    State& s = *s_;
    const std::size_t frames = dest.size() / channels;
    float* out = dest.data();
    for (std::size_t f = 0; f < frames; ++f, out += channels) {
        if (s.read_pos >= kBlockSamples) {
            s.render_block();
            s.read_pos = 0;
        }
        const float l = s.output[s.read_pos];
        const float r = s.output[s.read_pos + 1];
        s.read_pos += 2;
        if (channels == 1) {
            out[0] = (l + r) * 0.5f;
        } else {
            out[0] = l;
            out[1] = r;
            for (std::size_t c = 2; c < channels; ++c) out[c] = 0.0f;
        }
    }
}

void Mixer::render_block() { s_->render_block(); }

std::span<const float> Mixer::output_block() const { return s_->output; }
std::uint32_t Mixer::rate() const { return s_->rate; }
const std::shared_ptr<AudioClock>& Mixer::clock() const { return s_->clock; }
std::size_t Mixer::bus_index(std::string_view name) { return s_->bus_index(name); }
std::size_t Mixer::voice_count() const { return s_->voices.size(); }
std::size_t Mixer::bus_count() const { return s_->buses.size(); }
std::optional<std::size_t> Mixer::find_bus(std::string_view name) const {
    if (auto it = s_->bus_names.find(name); it != s_->bus_names.end()) return it->second;
    return std::nullopt;
}
const Bus& Mixer::bus(std::size_t index) const { return s_->buses.at(index); }
float Mixer::master_volume() const { return s_->master_volume.current; }
float Mixer::pre_gain() const { return s_->pre_gain; }
const Compressor& Mixer::compressor() const { return s_->compressor; }
std::array<float, 4> Mixer::ear_matrix_current() const { return s_->ear_current; }
const SpatialConfig& Mixer::spatial_config() const { return s_->config; }
const Listener& Mixer::listener() const { return s_->listener; }

std::size_t Mixer::State::bus_index(std::string_view name) {
    if (auto it = bus_names.find(name); it != bus_names.end()) return it->second;
    buses.emplace_back();
    bus_names.emplace(std::string(name), buses.size() - 1);
    return buses.size() - 1;
}

// ---------------------------------------------------------------------------
// Commands.

MixerVoice* Mixer::State::find_voice(std::uint64_t id) {
    for (MixerVoice& v : voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

void Mixer::State::stop_voice(MixerVoice& v, float fade) {
    if (v.stopping) return;
    v.stopping = true;
    if (!v.started || !(fade > 0.0f) || v.paused) {
        v.fade = Ramp::at_value(0.0f);
        v.end_frame = 0;
    } else {
        v.fade.target = 0.0f;
        v.fade.seconds_left = fade;
    }
}

float Mixer::State::base_rate(const MixerVoice& v) const {
    if (const auto* s = std::get_if<SampleVoice>(&v.source)) {
        return static_cast<float>(s->sound->rate) / rate_f;
    }
    return 1.0f;
}

void Mixer::State::recompute_rate(MixerVoice& v, float fade) {
    float behind = 1.0f;
    if (v.positioned) {
        const float rear = (spatial && v.spatial) ? spatial->rear(*v.spatial) : 0.0f;
        behind = std::exp2(-rear * std::fabs(v.behind_cents) / 1200.0f);
    }
    const float r = base_rate(v) * v.speed * semitone_factor(v.semitones, v.cents) * behind;
    v.rate.set(r, fade, 0.0f);
}

void Mixer::State::play(PlayCommand& p) {
    if (voices.size() >= kMaxVoices) {
        std::size_t victim = voices.size();
        for (std::size_t i = 0; i < voices.size(); ++i) {
            if (!voices[i].looping) {
                victim = i;
                break;
            }
        }
        if (victim == voices.size()) {
            if (p.shared) {
                p.shared->playing.store(0, std::memory_order_release);
                p.shared->finished.store(1, std::memory_order_release);
            }
            return;
        }
        remove_voice(victim);
    }

    MixerVoice v;
    v.id = p.id;
    v.bus = bus_index(p.bus);
    v.shared = std::move(p.shared);

    const double now_s = static_cast<double>(frames) / static_cast<double>(rate);
    double start = p.start_at ? *p.start_at : now_s + static_cast<double>(p.delay);
    if (!(start > now_s)) start = now_s;  // never in the past; a NaN start is now
    v.start_frame = saturate_cast<std::uint64_t>(std::round(static_cast<double>(rate) * start));
    if (v.shared) v.shared->playing.store(1, std::memory_order_release);

    v.positioned = p.position.has_value();
    if (auto* sample = std::get_if<SampleSource>(&p.source)) {
        SampleVoice sv;
        sv.sound = sample->sound ? std::move(sample->sound) : std::make_shared<const Sound>();
        const Sound& snd = *sv.sound;
        const double total = static_cast<double>(snd.frames());
        const double srate = static_cast<double>(snd.rate);
        sv.position = std::clamp(static_cast<double>(p.start_offset) * srate, 0.0, total);
        v.loop_start = std::clamp(static_cast<double>(p.loop_start) * srate, 0.0, total);
        v.loop_end = p.loop_end > 0.0f ? std::fmin(static_cast<double>(p.loop_end) * srate, total) : total;
        if (p.duration) v.limit = std::fmin(sv.position + static_cast<double>(*p.duration) * srate, total);
        v.stereo = snd.channels >= 2 && !v.positioned;
        v.source = std::move(sv);
    } else if (auto* tone = std::get_if<ToneSource>(&p.source)) {
        ToneVoice tv;
        tv.wave = tone->wave;
        tv.freq = Ramp::at_value(tone->freq_hz);
        v.source = tv;
        if (p.duration) v.limit = static_cast<double>(*p.duration) * static_cast<double>(rate);
    } else if (auto* noise = std::get_if<NoiseSource>(&p.source)) {
        NoiseVoice nv;
        nv.color = noise->color;
        v.source = nv;
        if (p.duration) v.limit = static_cast<double>(*p.duration) * static_cast<double>(rate);
    }

    if (p.fade_in > 0.0f) {
        v.fade = Ramp{0.0f, 1.0f, p.fade_in};
    } else {
        v.fade = Ramp::at_value(1.0f);
    }
    v.volume = Ramp::at_value(floor_at(p.volume, 0.0f));
    v.muffle = Ramp::at_value(clamp_keep_nan(p.muffle, 0.0f, 1.0f));
    if (p.tremolo) {
        v.tremolo_rate = p.tremolo->rate_hz;
        v.tremolo_depth = Ramp::at_value(clamp_keep_nan(p.tremolo->depth, 0.0f, 1.0f));
    }
    if (p.pan) v.pan = Ramp::at_value(clamp_keep_nan(*p.pan, -1.0f, 1.0f));
    v.balance_pan = p.balance_pan;
    v.looping = p.looping;
    v.semitones = p.pitch;
    v.cents = p.cents;
    v.speed = floor_at(p.speed, 0.01f);
    v.behind_cents = p.behind_cents;
    // The behind-the-listener factor starts at 1; the first block applies it.
    v.rate = Ramp::at_value(base_rate(v) * v.speed * semitone_factor(v.semitones, v.cents));

    if (p.filter.kind != FilterKind::None) {
        const Biquad b = Biquad::make(p.filter, rate_f);
        v.filter = std::array<Biquad, 2>{b, b};
        v.filter_freq = Ramp::at_value(p.filter.freq_hz);
    }

    if (v.positioned && spatial) {
        SpatialVoiceSetup setup;
        setup.position = *p.position;
        setup.mode = p.spatial_mode;
        setup.attenuation = p.attenuation;
        setup.rear_filter = p.rear_filter;
        v.spatial = spatial->start_voice(setup, config, listener);
    }
    voices.push_back(std::move(v));
}

void Mixer::State::apply(AudioCommand& command) {
    std::visit(
        [this](auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, cmd::Play>) {
                if (c.play) play(*c.play);
            } else if constexpr (std::is_same_v<T, cmd::Stop>) {
                if (MixerVoice* v = find_voice(c.id)) stop_voice(*v, c.fade);
            } else if constexpr (std::is_same_v<T, cmd::SetVolume>) {
                if (MixerVoice* v = find_voice(c.id)) v->volume.set(floor_at(c.volume, 0.0f), c.fade, 0.0f);
            } else if constexpr (std::is_same_v<T, cmd::SetPitch>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    v->semitones = c.semitones;
                    recompute_rate(*v, c.fade);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetSpeed>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    v->speed = floor_at(c.speed, 0.01f);
                    recompute_rate(*v, c.fade);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetPaused>) {
                if (MixerVoice* v = find_voice(c.id)) v->paused = c.paused;
            } else if constexpr (std::is_same_v<T, cmd::SetDetune>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    v->cents = c.cents;
                    recompute_rate(*v, c.fade);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetPan>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    const float pan = clamp_keep_nan(c.pan, -1.0f, 1.0f);
                    if (v->pan) {
                        v->pan->set(pan, c.fade, 0.0f);
                    } else {
                        v->pan = Ramp::at_value(pan);
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::SetPosition>) {
                if (MixerVoice* v = find_voice(c.id); v && v->spatial && spatial) {
                    spatial->set_position(*v->spatial, {c.x, c.y, c.z});
                }
            } else if constexpr (std::is_same_v<T, cmd::SetFilter>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    v->filter_freq = Ramp::at_value(c.filter.freq_hz);
                    if (!v->filter) {
                        const Biquad b = Biquad::make(c.filter, rate_f);
                        v->filter = std::array<Biquad, 2>{b, b};
                    } else {
                        for (Biquad& b : *v->filter) {
                            b.spec = c.filter;
                            b.design(rate_f);
                        }
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::GlideFilter>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    if (v->filter) {
                        const float from = (*v->filter)[0].spec.freq_hz;
                        for (Biquad& b : *v->filter) {
                            b.spec = FilterSpec{from, c.filter.q, c.filter.gain_db, c.filter.kind};
                            b.design(rate_f);
                        }
                        v->filter_freq = Ramp::at_value(from);
                        v->filter_freq.set(c.filter.freq_hz, c.fade, 0.0f);
                    } else {
                        const Biquad b = Biquad::make(c.filter, rate_f);
                        v->filter = std::array<Biquad, 2>{b, b};
                        v->filter_freq = Ramp::at_value(c.filter.freq_hz);
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::SetTremolo>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    v->tremolo_rate = floor_at(c.rate_hz, 0.0f);
                    v->tremolo_depth.set(clamp_keep_nan(c.depth, 0.0f, 1.0f), c.fade, 0.0f);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetMuffle>) {
                if (MixerVoice* v = find_voice(c.id)) v->muffle.set(clamp_keep_nan(c.amount, 0.0f, 1.0f), c.fade, 0.0f);
            } else if constexpr (std::is_same_v<T, cmd::SetBusFilter>) {
                Bus& bus = buses[bus_index(c.bus)];
                if (c.filter.kind == FilterKind::None) {
                    bus.filter.reset();
                } else if (!bus.filter) {
                    const Biquad b = Biquad::make(c.filter, rate_f);
                    bus.filter = std::array<Biquad, 2>{b, b};
                } else {
                    for (Biquad& b : *bus.filter) {
                        b.spec = c.filter;
                        b.design(rate_f);
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::SetLoop>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    v->looping = c.looping;
                    if (const auto* s = std::get_if<SampleVoice>(&v->source)) {
                        const double srate = static_cast<double>(s->sound->rate);
                        const double total = static_cast<double>(s->sound->frames());
                        v->loop_start = std::fmax(static_cast<double>(c.loop_start) * srate, 0.0);
                        v->loop_end =
                            c.loop_end > 0.0f ? std::fmin(static_cast<double>(c.loop_end) * srate, total) : total;
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::SetFrequency>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    if (auto* t = std::get_if<ToneVoice>(&v->source)) t->freq.set(floor_at(c.freq_hz, 0.0f), c.fade, 0.0f);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetListener>) {
                listener = Listener{c.x, c.y, c.z, c.yaw};
            } else if constexpr (std::is_same_v<T, cmd::SetSpatial>) {
                const SpatialConfig previous = config;
                config = c.config;
                if (spatial) {
                    for (MixerVoice& v : voices) {
                        if (v.spatial) spatial->config_changed(*v.spatial, previous, config);
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::SetBusVolume>) {
                Bus& bus = buses[bus_index(c.bus)];
                bus.volume = clamp_keep_nan(c.volume, 0.0f, 4.0f);
                bus.saved_volume.reset();
                bus.retarget(c.fade);
            } else if constexpr (std::is_same_v<T, cmd::SetBusMuted>) {
                Bus& bus = buses[bus_index(c.bus)];
                if (c.muted) {
                    if (!bus.saved_volume) bus.saved_volume = bus.volume;
                    bus.volume = 0.0f;
                } else if (bus.saved_volume) {
                    bus.volume = *bus.saved_volume;
                    bus.saved_volume.reset();
                }
                bus.retarget(c.fade);
            } else if constexpr (std::is_same_v<T, cmd::DuckBus>) {
                Bus& bus = buses[bus_index(c.bus)];
                bus.ducks.push_back(DuckEntry{c.duck_id, clamp_keep_nan(c.level, 0.0f, 1.0f)});
                bus.retarget(c.fade);
            } else if constexpr (std::is_same_v<T, cmd::UnduckBus>) {
                Bus& bus = buses[bus_index(c.bus)];
                std::erase_if(bus.ducks, [&](const DuckEntry& d) { return d.duck_id == c.duck_id; });
                bus.retarget(c.fade);
            } else if constexpr (std::is_same_v<T, cmd::StopAll>) {
                std::optional<std::size_t> only;
                if (c.bus) only = bus_index(*c.bus);
                for (MixerVoice& v : voices) {
                    if (!only || v.bus == *only) stop_voice(v, c.fade);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetCompressor>) {
                pre_gain = c.params.pre_gain;
                compressor.configure(c.params);
            } else if constexpr (std::is_same_v<T, cmd::SetMasterVolume>) {
                master_volume.set(clamp_keep_nan(c.volume, 0.0f, 4.0f), c.fade, 0.001f);
            } else if constexpr (std::is_same_v<T, cmd::SetEars>) {
                ear_target = ear_matrix(static_cast<EarMode>(c.mode));
            } else {
                static_assert(std::is_same_v<T, cmd::Shutdown>);
            }
        },
        command);
}

// ---------------------------------------------------------------------------
// Voices.

void Mixer::State::release_voice(MixerVoice& v) {
    if (v.shared) {
        v.shared->playing.store(0, std::memory_order_release);
        v.shared->finished.store(1, std::memory_order_release);
    }
    if (v.spatial && spatial) spatial->release_voice(*v.spatial);
    v.spatial.reset();
}

void Mixer::State::remove_voice(std::size_t index) {
    release_voice(voices[index]);
    if (index + 1 != voices.size()) voices[index] = std::move(voices.back());
    voices.pop_back();
}

namespace {

float catmull_rom(float p0, float p1, float p2, float p3, float t) noexcept {
    return p1 + t * (0.5f * (p2 - p0) +
                     t * ((p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3) + t * (1.5f * (p1 - p2) + 0.5f * (p3 - p0))));
}

}  // namespace

namespace {

enum class ReadMode { Mono, Stereo, Average };

// Four lanes of single precision (a GNU vector type: SSE on x86-64, NEON on ARM).
typedef float F4 __attribute__((vector_size(16)));

F4 catmull_rom4(F4 p0, F4 p1, F4 p2, F4 p3, F4 t) noexcept {
    const F4 half{0.5f, 0.5f, 0.5f, 0.5f}, two_half{2.5f, 2.5f, 2.5f, 2.5f}, two{2.0f, 2.0f, 2.0f, 2.0f},
        one_half{1.5f, 1.5f, 1.5f, 1.5f};
    return p1 + t * (half * (p2 - p0) +
                     t * ((p0 - two_half * p1 + two * p2 - half * p3) + t * (one_half * (p1 - p2) + half * (p3 - p0))));
}

// The inner loop of a sample voice, specialised per read mode so that the
// per-frame work is the interpolation alone. Returns true when the voice ends.
template <ReadMode Mode>
bool read_sample(const MixerVoice& v, const Sound& snd, double& position, float* mono, float* stereo,
                 std::size_t offset, std::size_t n, RampStep rate_step) {
    const std::uint64_t frames_u = snd.frames();
    const double frames_d = static_cast<double>(frames_u);
    const double end = v.limit ? std::fmin(frames_d, *v.limit) : frames_d;
    const bool looping = v.looping;
    const double loop_end = std::fmax(v.loop_start + 1.0, std::fmin(end, v.loop_end));
    const double loop_len = loop_end - v.loop_start;
    const std::int64_t last = static_cast<std::int64_t>(frames_u) - 1;
    const std::int64_t loop_end_i = saturate_cast<std::int64_t>(loop_end);
    const std::int64_t loop_start_i = saturate_cast<std::int64_t>(v.loop_start);
    const std::int64_t loop_len_i = loop_end_i - loop_start_i;
    // Indices below this need neither wrapping nor clamping.
    const std::int64_t direct_end = looping ? std::min(loop_end_i, last + 1) : last + 1;
    const std::size_t ch = snd.channels;
    const float* data = snd.samples.data();
    const float inv_n = 1.0f / static_cast<float>(n);
    const float rate_delta = rate_step.next - rate_step.prev;

    auto index_of = [&](std::int64_t idx) -> std::size_t {
        if (looping && idx >= loop_end_i && loop_len_i > 0) idx = loop_start_i + (idx - loop_start_i) % loop_len_i;
        return static_cast<std::size_t>(std::clamp<std::int64_t>(idx, 0, last)) * ch;
    };

    // Below this read position (and from 1 up) a frame needs no end check,
    // no loop wrap and no index clamp; NaN and infinity never pass it.
    const double fast_end = std::fmin(looping ? loop_end : end, static_cast<double>(direct_end - 2));

    auto write = [&](std::size_t j, std::size_t i0, std::size_t i1, std::size_t i2, std::size_t i3, float t) {
        if constexpr (Mode == ReadMode::Stereo) {
            stereo[2 * j] = catmull_rom(data[i0], data[i1], data[i2], data[i3], t);
            stereo[2 * j + 1] = catmull_rom(data[i0 + 1], data[i1 + 1], data[i2 + 1], data[i3 + 1], t);
        } else if constexpr (Mode == ReadMode::Mono) {
            mono[j] = catmull_rom(data[i0], data[i1], data[i2], data[i3], t);
        } else {
            float sum = 0.0f;
            for (std::size_t c = 0; c < ch; ++c) {
                sum += catmull_rom(data[i0 + c], data[i1 + c], data[i2 + c], data[i3 + c], t);
            }
            mono[j] = sum / static_cast<float>(ch);
        }
    };

    // A rate that does not glide this block adds the same step every frame
    // (prev + 0 x k / n is prev exactly).
    const bool steady = rate_delta == 0.0f;
    const double steady_step = static_cast<double>(rate_step.prev);
    double pos = position;
    bool finished = false;
    std::array<std::size_t, kBlockFrames> first;
    std::array<float, kBlockFrames> frac;
    std::size_t k = 0;
    while (k < n) {
        // A run of frames that need no checks: positions first, then the
        // interpolation, which no longer waits on the position chain.
        const std::size_t run_start = k;
        while (k < n && pos >= 1.0 && pos < fast_end) {
            const auto i = static_cast<std::size_t>(pos);
            first[k] = (i - 1) * ch;
            frac[k] = static_cast<float>(pos - static_cast<double>(i));
            pos += steady ? steady_step : static_cast<double>(rate_step.prev + rate_delta * static_cast<float>(k) * inv_n);
            ++k;
        }
        if constexpr (Mode == ReadMode::Mono) {
            float* out = mono + offset;
            std::size_t r = run_start;
            // Four frames at a time in vector lanes: the same operations in the
            // same order as the scalar formula, so the same results.
            for (; r + 4 <= k; r += 4) {
                const float* a = data + first[r];
                const float* b = data + first[r + 1];
                const float* c = data + first[r + 2];
                const float* d = data + first[r + 3];
                const F4 p0{a[0], b[0], c[0], d[0]};
                const F4 p1{a[1], b[1], c[1], d[1]};
                const F4 p2{a[2], b[2], c[2], d[2]};
                const F4 p3{a[3], b[3], c[3], d[3]};
                const F4 t{frac[r], frac[r + 1], frac[r + 2], frac[r + 3]};
                const F4 y = catmull_rom4(p0, p1, p2, p3, t);
                out[r] = y[0];
                out[r + 1] = y[1];
                out[r + 2] = y[2];
                out[r + 3] = y[3];
            }
            for (; r < k; ++r) {
                const float* p = data + first[r];
                out[r] = catmull_rom(p[0], p[1], p[2], p[3], frac[r]);
            }
        } else {
            for (std::size_t r = run_start; r < k; ++r) {
                const std::size_t i0 = first[r];
                write(offset + r, i0, i0 + ch, i0 + 2 * ch, i0 + 3 * ch, frac[r]);
            }
        }
        if (k == n) break;
        if (!std::isfinite(pos)) {
            finished = true;
            break;
        }
        if (looping && pos >= loop_end) pos = v.loop_start + std::fmod(pos - v.loop_start, loop_len);
        if (!looping && pos >= end) {
            finished = true;
            break;
        }
        // pos is finite and not negative here: a cheap saturating floor.
        const std::int64_t i = pos < 9.0e18 ? static_cast<std::int64_t>(pos) : INT64_MAX;
        const float t = static_cast<float>(pos - static_cast<double>(i));
        write(offset + k, index_of(i - 1), index_of(i), index_of(i + 1), index_of(i + 2), t);
        pos += static_cast<double>(rate_step.prev + rate_delta * static_cast<float>(k) * inv_n);
        ++k;
    }
    position = pos;
    return finished;
}

}  // namespace

bool Mixer::State::render_sample(MixerVoice& v, SampleVoice& s, std::size_t offset, std::size_t n, RampStep rate_step) {
    const Sound& snd = *s.sound;
    // Nothing to read: a looping voice of an empty sound finishes like any other.
    if (snd.frames() == 0) return true;
    if (v.stereo) return read_sample<ReadMode::Stereo>(v, snd, s.position, mono.data(), stereo.data(), offset, n, rate_step);
    if (snd.channels == 1) return read_sample<ReadMode::Mono>(v, snd, s.position, mono.data(), stereo.data(), offset, n, rate_step);
    return read_sample<ReadMode::Average>(v, snd, s.position, mono.data(), stereo.data(), offset, n, rate_step);
}

void Mixer::State::render_tone(MixerVoice& v, ToneVoice& t, std::size_t offset, std::size_t n, RampStep rate_step) {
    const RampStep freq = t.freq.advance(dt);
    const float inv_n = 1.0f / static_cast<float>(n);
    float phase = t.phase;
    for (std::size_t k = 0; k < n; ++k) {
        float value;
        switch (t.wave) {
            case ToneWave::Square: value = phase < 0.5f ? 1.0f : -1.0f; break;
            case ToneWave::Saw: value = 2.0f * phase - 1.0f; break;
            case ToneWave::Triangle: value = std::fabs(phase - 0.5f) * 4.0f - 1.0f; break;
            default: value = std::sin(2.0f * kPi * phase); break;
        }
        const std::size_t j = offset + k;
        if (v.stereo) {
            stereo[2 * j] = value * 0.5f;
            stereo[2 * j + 1] = value * 0.5f;
        } else {
            mono[j] = value * 0.5f;
        }
        const float kf = static_cast<float>(k) * inv_n;
        const float f = freq.prev + (freq.next - freq.prev) * kf;
        const float r = rate_step.prev + (rate_step.next - rate_step.prev) * kf;
        phase += f * r / rate_f;
        phase -= std::floor(phase);
        if (!std::isfinite(phase)) phase = 0.0f;
    }
    t.phase = phase;
}

void Mixer::State::render_noise(NoiseVoice& nz, std::size_t offset, std::size_t n, bool to_stereo) {
    for (std::size_t k = 0; k < n; ++k) {
        nz.state ^= nz.state << 13;
        nz.state ^= nz.state >> 17;
        nz.state ^= nz.state << 5;
        const float w = static_cast<float>(nz.state) * 0x1p-32f * 2.0f - 1.0f;
        float value = w;
        if (nz.color == NoiseColor::Pink) {
            auto& b = nz.pink;
            b[0] = 0.99886f * b[0] + 0.0555179f * w;
            b[1] = 0.99332f * b[1] + 0.0750759f * w;
            b[2] = 0.969f * b[2] + 0.153852f * w;
            b[3] = 0.8665f * b[3] + 0.3104856f * w;
            b[4] = 0.55f * b[4] + 0.5329522f * w;
            b[5] = -0.7616f * b[5] - 0.016898f * w;
            const float out = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + 0.5362f * w;
            b[6] = 0.115926f * w;
            value = out * 0.11f;
        } else if (nz.color == NoiseColor::Brown) {
            nz.brown = (nz.brown + 0.02f * w) / 1.02f;
            value = 3.5f * nz.brown;
        }
        const std::size_t j = offset + k;
        if (to_stereo) {
            stereo[2 * j] = value * 0.5f;
            stereo[2 * j + 1] = value * 0.5f;
        } else {
            mono[j] = value * 0.5f;
        }
    }
}

bool Mixer::State::render_voice(MixerVoice& v, std::uint64_t now) {
    const std::size_t offset =
        (v.started || v.start_frame < now) ? 0 : static_cast<std::size_t>(v.start_frame - now);
    v.started = true;
    const std::size_t n = kBlockFrames - offset;
    const bool st = v.stereo;
    if (st) {
        stereo.fill(0.0f);
    } else {
        mono.fill(0.0f);
    }

    // Source.
    const RampStep rate_step = v.rate.advance(dt);
    bool finished = false;
    if (auto* s = std::get_if<SampleVoice>(&v.source)) {
        finished = render_sample(v, *s, offset, n, rate_step);
    } else if (auto* t = std::get_if<ToneVoice>(&v.source)) {
        render_tone(v, *t, offset, n, rate_step);
    } else if (auto* nz = std::get_if<NoiseVoice>(&v.source)) {
        render_noise(*nz, offset, n, st);
    }
    if (v.limit && !std::holds_alternative<SampleVoice>(v.source)) {
        // Generated voices always play whole blocks.
        if (static_cast<double>(v.frames_played + n) >= *v.limit) finished = true;
    }
    v.frames_played += n;

    // Gain: fade x volume, with tremolo.
    {
        const RampStep fade = v.fade.advance(dt);
        const RampStep vol = v.volume.advance(dt);
        const RampStep depth = v.tremolo_depth.advance(dt);
        const bool tremolo = v.tremolo_rate > 0.0f && (depth.prev > 0.0f || depth.next > 0.0f);
        const float nf = static_cast<float>(n);
        const float phase_step = 2.0f * kPi * v.tremolo_rate / rate_f;
        const bool flat = fade.prev == fade.next && vol.prev == vol.next && !tremolo;
        const float flat_gain = fade.next * vol.next;
        for (std::size_t k = 0; k < n; ++k) {
            float g = flat_gain;
            if (!flat) {
                const float kf = static_cast<float>(k);
                g = fade.at(kf, nf) * vol.at(kf, nf);
                if (tremolo) {
                    g *= 1.0f - depth.at(kf, nf) * (0.5f - 0.5f * std::cos(v.tremolo_phase));
                    v.tremolo_phase = std::fmod(v.tremolo_phase + phase_step, 2.0f * kPi);
                }
            }
            const std::size_t j = offset + k;
            if (st) {
                stereo[2 * j] *= g;
                stereo[2 * j + 1] *= g;
            } else {
                mono[j] *= g;
            }
        }
    }

    // Voice filter.
    if (v.filter && (*v.filter)[0].spec.kind != FilterKind::None) {
        auto& [left, right] = *v.filter;
        const float f = v.filter_freq.advance(dt).next;
        if (std::fabs(left.spec.freq_hz - f) > 0.5f) {
            left.spec.freq_hz = f;
            left.design(rate_f);
            if (std::fabs(right.spec.freq_hz - f) > 0.01f) {
                right.spec.freq_hz = f;
                right.design(rate_f);
            }
        }
        if (st) {
            for (std::size_t j = 0; j < kBlockFrames; ++j) {
                stereo[2 * j] = left.process(stereo[2 * j]);
                stereo[2 * j + 1] = right.process(stereo[2 * j + 1]);
            }
        } else {
            for (std::size_t j = 0; j < kBlockFrames; ++j) mono[j] = left.process(mono[j]);
        }
    }

    // Muffle: a low-pass cross-faded in with a smoothstep, and a level drop.
    {
        const RampStep m = v.muffle.advance(dt);
        if (m.prev > 1e-4f || m.next > 1e-4f) {
            const float cutoff = 20000.0f * std::pow(0.0225f, std::clamp(m.next, 0.0f, 1.0f));
            if (!v.muffle_filters) {
                std::array<Biquad, 2> pair{Biquad::make(FilterSpec{cutoff, 0.707f, 0.0f, FilterKind::LowPass}, rate_f),
                                           Biquad::make(FilterSpec{cutoff, 0.707f, 0.0f, FilterKind::LowPass}, rate_f)};
                // Primed to a steady state so that a constant input passes without a transient.
                for (std::size_t c = 0; c < 2; ++c) {
                    const float first = st ? stereo[c] : mono[0];
                    Biquad& b = pair[c];
                    b.x1 = b.x2 = first;
                    b.y1 = b.y2 = first * b.dc_gain();
                }
                v.muffle_filters = pair;
            }
            for (Biquad& b : *v.muffle_filters) {
                if (std::fabs(b.spec.freq_hz - cutoff) > 0.01f) {
                    b.spec.freq_hz = cutoff;
                    b.design(rate_f);
                }
            }
            auto smooth = [](float a) {
                const float c = std::clamp(3.0f * a, 0.0f, 1.0f);
                return c * c * (3.0f - 2.0f * c);
            };
            const float s0 = smooth(m.prev), s1 = smooth(m.next);
            auto& [ml, mr] = *v.muffle_filters;
            for (std::size_t k = 0; k < kBlockFrames; ++k) {
                const float u = static_cast<float>(k) / kBlockF;
                const float amount = m.prev + (m.next - m.prev) * u;
                const float level = 1.0f - 0.8f * amount;
                const float mix = s0 + (s1 - s0) * u;
                if (st) {
                    const float dl = stereo[2 * k], dr = stereo[2 * k + 1];
                    stereo[2 * k] = level * (dl + mix * (ml.process(dl) - dl));
                    stereo[2 * k + 1] = level * (dr + mix * (mr.process(dr) - dr));
                } else {
                    const float d = mono[k];
                    mono[k] = level * (d + mix * (ml.process(d) - d));
                }
            }
        } else {
            v.muffle_filters.reset();
        }
    }

    Bus& bus = buses[v.bus];
    bus.active = true;
    float* out = bus.buffer.data();

    if (v.positioned) {
        if (spatial && v.spatial) {
            const float rear = spatial->render_voice(*v.spatial, mono, bus.buffer, config, listener);
            if (v.behind_cents != 0.0f) {
                const float behind = std::exp2(-rear * std::fabs(v.behind_cents) / 1200.0f);
                const float r = base_rate(v) * v.speed * semitone_factor(v.semitones, v.cents) * behind;
                v.rate.set(r, 0.05f, 0.0f);
            }
        } else {
            for (std::size_t k = 0; k < kBlockFrames; ++k) {
                out[2 * k] += mono[k];
                out[2 * k + 1] += mono[k];
            }
        }
    } else if (v.pan) {
        const RampStep p = v.pan->advance(dt);
        const bool constant = p.prev == p.next;
        if (st || v.balance_pan) {
            auto add = [&](std::size_t k, float pk) {
                const float gl = std::fmin(1.0f - pk, 1.0f), gr = std::fmin(1.0f + pk, 1.0f);
                if (st) {
                    out[2 * k] += stereo[2 * k] * gl;
                    out[2 * k + 1] += stereo[2 * k + 1] * gr;
                } else {
                    out[2 * k] += mono[k] * gl;
                    out[2 * k + 1] += mono[k] * gr;
                }
            };
            for (std::size_t k = 0; k < kBlockFrames; ++k) add(k, constant ? p.next : p.at(static_cast<float>(k), kBlockF));
        } else {
            auto gains = [](float pk) {
                const float angle = (clamp_keep_nan(pk, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
                return std::array<float, 2>{std::cos(angle), std::sin(angle)};
            };
            if (constant) {
                const auto [gl, gr] = gains(p.next);
                for (std::size_t k = 0; k < kBlockFrames; ++k) {
                    out[2 * k] += mono[k] * gl;
                    out[2 * k + 1] += mono[k] * gr;
                }
            } else {
                for (std::size_t k = 0; k < kBlockFrames; ++k) {
                    const auto [gl, gr] = gains(p.at(static_cast<float>(k), kBlockF));
                    out[2 * k] += mono[k] * gl;
                    out[2 * k + 1] += mono[k] * gr;
                }
            }
        }
    } else if (st) {
        for (std::size_t i = 0; i < kBlockSamples; ++i) out[i] += stereo[i];
    } else {
        for (std::size_t k = 0; k < kBlockFrames; ++k) {
            out[2 * k] += mono[k];
            out[2 * k + 1] += mono[k];
        }
    }

    if (finished) return true;
    return v.stopping && v.fade.seconds_left <= 0.0f && v.fade.current <= 1e-4f &&
           std::fabs(v.fade.current - v.fade.target) < 1e-7f;
}

// ---------------------------------------------------------------------------
// Blocks.

void Mixer::State::mix_buses() {
    master.fill(0.0f);
    for (Bus& bus : buses) {
        const RampStep g = bus.gain.advance(dt);
        if (!bus.active) continue;  // its filter state waits for the next voice
        if (bus.filter) {
            auto& [left, right] = *bus.filter;
            for (std::size_t k = 0; k < kBlockFrames; ++k) {
                bus.buffer[2 * k] = left.process(bus.buffer[2 * k]);
                bus.buffer[2 * k + 1] = right.process(bus.buffer[2 * k + 1]);
            }
        }
        if (g.prev == g.next) {
            for (std::size_t i = 0; i < kBlockSamples; ++i) master[i] += g.next * bus.buffer[i];
        } else {
            for (std::size_t k = 0; k < kBlockFrames; ++k) {
                const float gk = g.at(static_cast<float>(k), kBlockF);
                master[2 * k] += gk * bus.buffer[2 * k];
                master[2 * k + 1] += gk * bus.buffer[2 * k + 1];
            }
        }
    }
}

void Mixer::State::output_chain() {
    const RampStep mv = master_volume.advance(dt);
    for (float& x : master) x *= pre_gain;
    compressor.process(master, rate_f);
    for (std::size_t k = 0; k < kBlockFrames; ++k) {
        const float g = mv.at(static_cast<float>(k), kBlockF);
        master[2 * k] *= g;
        master[2 * k + 1] *= g;
    }
    constexpr std::array<float, 4> identity{1.0f, 0.0f, 0.0f, 1.0f};
    if (!(ear_current == identity && ear_target == identity)) {
        const bool same = ear_current == ear_target;
        for (std::size_t k = 0; k < kBlockFrames; ++k) {
            const float t = same ? 1.0f : static_cast<float>(k + 1) / kBlockF;
            std::array<float, 4> m;
            for (std::size_t i = 0; i < 4; ++i) m[i] = ear_current[i] + (ear_target[i] - ear_current[i]) * t;
            const float l = master[2 * k], r = master[2 * k + 1];
            master[2 * k] = m[0] * l + m[1] * r;
            master[2 * k + 1] = m[2] * l + m[3] * r;
        }
        ear_current = ear_target;
    }
    output = master;
}

void Mixer::State::render_block() {
    if (commands) {
        AudioCommand command;
        while (commands->receive(command)) apply(command);
        // The last command's payload (a PlayCommand, a bus name) is freed here
        // rather than lingering until the next drain.
        command = cmd::Shutdown{};
    }
    const std::uint64_t now = frames;
    for (Bus& bus : buses) {
        bus.buffer.fill(0.0f);
        bus.active = false;
    }
    std::size_t i = 0;
    while (i < voices.size()) {
        MixerVoice& v = voices[i];
        if (v.start_frame >= now + kBlockFrames) {
            ++i;
            continue;
        }
        if (v.end_frame && now >= *v.end_frame) {
            remove_voice(i);  // the last voice moves here and is visited next
            continue;
        }
        if (v.started && v.paused) {
            ++i;
            continue;
        }
        if (render_voice(v, now)) {
            remove_voice(i);
        } else {
            ++i;
        }
    }
    mix_buses();
    output_chain();
    frames = now + kBlockFrames;
    if (clock) clock->frames.store(frames, std::memory_order_release);
}

}  // namespace auralith::audio
