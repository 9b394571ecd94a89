// Command application: the effect of each AudioCommand on the mixer's state,
// applied at the start of a block in the order sent, and the making of a
// voice from a Play.
//
// Numbers that reach the spatial renderers (positions, the listener, the
// spatial configuration) are kept finite here: a renderer's smoothing holds
// whatever it is given, so one NaN would otherwise be heard as NaN in every
// sample of the mix for as long as the voice plays.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include <auralith/numeric.hpp>

#include "audio/engine/mixer_state.hpp"

namespace auralith::audio {

using engine::clamp_keep_nan;
using engine::floor_at;
using engine::MixerVoice;
using engine::NoiseVoice;
using engine::SampleVoice;
using engine::semitone_factor;
using engine::ToneVoice;

namespace {

// A position counts only as a whole: one bad coordinate refuses all three, so a new x is never
// paired with an old y.
bool all_finite(float x, float y, float z) noexcept { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

// `next`, except that a number that is not finite keeps the last finite one.
float keep_finite(float next, float last) noexcept { return std::isfinite(next) ? next : last; }

// The loop region in source frames. A region that starts at or past the
// effective end (the sound's end, or the duration cap), or that ends (0
// meaning the sound's end) at or before its start, loops the whole sound up
// to the effective end instead: reading outside it would hold one frame for
// as long as the voice loops.
void set_loop_region(MixerVoice& v, const Sound& sound, float start_s, float end_s) {
    const double total = static_cast<double>(sound.frames());
    const double rate = static_cast<double>(sound.rate);
    // For a sample, `limit` is an absolute frame in the source and not a length, which is why it
    // can be compared with the sound's end directly.
    const double effective_end = v.limit ? std::fmin(total, *v.limit) : total;
    double start = std::fmax(static_cast<double>(start_s) * rate, 0.0);  // a NaN start is 0
    // An end of 0, a negative one and a NaN all fail `> 0` and mean the sound's end; an end past
    // the sound is cut back to it.
    double end = end_s > 0.0f ? std::fmin(static_cast<double>(end_s) * rate, total) : total;
    // With 48000 frames at 48 kHz and a cap at frame 24000, a start of 0.75 s is frame 36000, past
    // the cap, so the region becomes 0 to 48000. An empty sound also lands here and gets 0 to 0.
    if (!(start < effective_end) || !(end > start)) {
        start = 0.0;
        end = total;
    }
    v.loop_start = start;
    v.loop_end = end;
}

}  // namespace

// Scans the live voices and returns null for an id whose voice has already ended, which callers
// treat as nothing to do. The pointer refers into `voices`, so it must not be kept across a
// removal, which moves another voice into the freed slot.
MixerVoice* Mixer::State::find_voice(std::uint64_t id) {
    for (MixerVoice& v : voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

// Only marks the voice; the removal is left to render_block, so this can be called while looping
// over `voices`.
void Mixer::State::stop_voice(MixerVoice& v, float fade) {
    // The first stop wins: a second one neither restarts nor shortens a fade already under way.
    if (v.stopping) return;
    v.stopping = true;
    // These voices have no fade to play out: nothing has been heard yet, no positive length was
    // given (NaN included), or the voice is paused and render_block would skip it, leaving the
    // fade frozen. An end frame of 0 satisfies the `now >= end_frame` test there at any time.
    if (!v.started || !(fade > 0.0f) || v.paused) {
        v.fade = Ramp::at_value(0.0f);
        v.end_frame = 0;
    } else {
        // The ramp's current value is left alone, so a voice stopped halfway through its fade-in
        // falls from the level it has reached instead of jumping to full first.
        v.fade.target = 0.0f;
        v.fade.seconds_left = fade;
    }
}

// Source frames consumed per output frame at normal speed: a 44100 Hz sound in a 48000 Hz mixer
// gives 0.91875. Tones and noise have no recorded rate to convert, so they use 1.
float Mixer::State::base_rate(const MixerVoice& v) const {
    if (const auto* s = std::get_if<SampleVoice>(&v.source)) {
        return static_cast<float>(s->sound->rate) / rate_f;
    }
    return 1.0f;
}

// Rebuilds the rate from all its factors rather than scaling the old one, so repeated changes
// cannot accumulate error. Callers store the changed field in the voice first, since it is read
// from there.
void Mixer::State::recompute_rate(MixerVoice& v, float fade) {
    float behind = 1.0f;
    if (v.positioned) {
        const float rear = (spatial && v.spatial) ? spatial->rear(*v.spatial) : 0.0f;
        // 1200 cents make an octave, and the absolute value makes the sign of `behind_cents`
        // irrelevant: with a rear amount of 1, both 100 and -100 give 2^(-1/12), about 0.944, a
        // semitone down.
        behind = std::exp2(-rear * std::fabs(v.behind_cents) / 1200.0f);
    }
    const float r = base_rate(v) * v.speed * semitone_factor(v.semitones, v.cents) * behind;
    v.rate.set(r, fade, 0.0f);
}

void Mixer::State::play(PlayCommand& p) {
    // When full, the first non-looping voice in slot order gives way. That is not necessarily the
    // oldest, because remove_voice fills gaps with the last voice. If every voice loops, the new
    // sound is dropped instead.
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
                // No voice will exist to report the end of this sound, so its shared state is
                // marked finished here, with the same two stores as release_voice.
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
    // The command's pointer is empty after this move, so the rest of the method must go through
    // `v.shared`.
    v.shared = std::move(p.shared);

    // Times are in seconds on the mixer's own frame count, and `start_at` takes precedence over
    // `delay`. At 48000 Hz with 96000 frames done, now is 2.0 s, and a delay of 0.5 s starts the
    // voice at frame 120000.
    const double now_s = static_cast<double>(frames) / static_cast<double>(rate);
    double start = p.start_at ? *p.start_at : now_s + static_cast<double>(p.delay);
    if (!(start > now_s)) start = now_s;  // never in the past; a NaN start is now
    // Rounding keeps a product that falls just short of a whole frame from starting one frame
    // early. A plain cast of a double too large for the integer would be undefined behaviour,
    // hence the saturating one.
    v.start_frame = saturate_cast<std::uint64_t>(std::round(static_cast<double>(rate) * start));
    if (v.shared) v.shared->playing.store(1, std::memory_order_release);

    v.positioned = p.position.has_value();
    if (auto* sample = std::get_if<SampleSource>(&p.source)) {
        SampleVoice sv;
        // A missing sound becomes an empty one, so base_rate and SetLoop can dereference the
        // pointer without a null check.
        sv.sound = sample->sound ? std::move(sample->sound) : std::make_shared<const Sound>();
        const Sound& snd = *sv.sound;
        const double total = static_cast<double>(snd.frames());
        const double srate = static_cast<double>(snd.rate);
        sv.position = std::clamp(static_cast<double>(p.start_offset) * srate, 0.0, total);
        // The cap includes the starting position: at 48000 Hz, an offset of 1 s and a duration of
        // 2 s give frame 144000, or the sound's end if that comes first. It must be set before
        // set_loop_region, which reads it.
        if (p.duration) v.limit = std::fmin(sv.position + static_cast<double>(*p.duration) * srate, total);
        set_loop_region(v, snd, p.loop_start, p.loop_end);
        // A positioned voice is not played as stereo even when its sound has two channels, so
        // `positioned` has to be set before this point.
        v.stereo = snd.channels >= 2 && !v.positioned;
        v.source = std::move(sv);
    } else if (auto* tone = std::get_if<ToneSource>(&p.source)) {
        ToneVoice tv;
        tv.wave = tone->wave;
        tv.freq = Ramp::at_value(tone->freq_hz);
        v.source = tv;
        // Here the cap is a plain count of frames at the mixer's rate, as a generated tone has
        // neither a starting offset nor an end of its own.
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
    // `pan` stays empty when none was asked for, which SetPan later tells apart from a pan of 0.
    if (p.pan) v.pan = Ramp::at_value(clamp_keep_nan(*p.pan, -1.0f, 1.0f));
    v.balance_pan = p.balance_pan;
    v.looping = p.looping;
    v.semitones = p.pitch;
    v.cents = p.cents;
    // The floor keeps speed from bringing the rate to zero or turning it negative; SetSpeed
    // applies the same one.
    v.speed = floor_at(p.speed, 0.01f);
    v.behind_cents = p.behind_cents;
    // The behind-the-listener factor starts at 1; the first block applies it.
    v.rate = Ramp::at_value(base_rate(v) * v.speed * semitone_factor(v.semitones, v.cents));

    if (p.filter.kind != FilterKind::None) {
        configure(v.filter, p.filter, rate_f);
        v.filter_freq = Ramp::at_value(p.filter.freq_hz);
    }

    if (v.positioned && spatial) {
        SpatialVoiceSetup setup;
        setup.position = *p.position;
        // A position that is not finite starts the voice at the listener.
        if (!all_finite(setup.position[0], setup.position[1], setup.position[2])) {
            setup.position = {listener.x, listener.y, listener.z};
        }
        setup.mode = p.spatial_mode;
        setup.attenuation = p.attenuation;
        setup.rear_filter = p.rear_filter;
        // What the renderer returns identifies this voice in later calls to it, and release_voice
        // hands it back when the voice goes.
        v.spatial = spatial->start_voice(setup, config, listener);
    }
    // The constructor reserves room for kMaxVoices and the check at the top keeps the count below
    // that, so this does not reallocate.
    voices.push_back(std::move(v));
}

// Picks the branch for the command's type at compile time. Commands that name a voice do nothing
// if it has already ended, so a sender need not know whether its sound is still playing.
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
                // Takes effect in render_block, which stops rendering a started voice while this
                // is set.
                if (MixerVoice* v = find_voice(c.id)) v->paused = c.paused;
            } else if constexpr (std::is_same_v<T, cmd::SetDetune>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    v->cents = c.cents;
                    recompute_rate(*v, c.fade);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetPan>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    const float pan = clamp_keep_nan(c.pan, -1.0f, 1.0f);
                    // An existing pan glides to the new value. Without one there is no value to
                    // glide from, so the pan applies at once and the fade is ignored.
                    if (v->pan) {
                        v->pan->set(pan, c.fade, 0.0f);
                    } else {
                        v->pan = Ramp::at_value(pan);
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::SetPosition>) {
                // Only a voice the renderer already holds can be moved; one started without a
                // position stays unpositioned.
                if (MixerVoice* v = find_voice(c.id); v && v->spatial && spatial && all_finite(c.x, c.y, c.z)) {
                    spatial->set_position(*v->spatial, {c.x, c.y, c.z});
                }
            } else if constexpr (std::is_same_v<T, cmd::SetFilter>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    // Resetting the ramp along with the design ends any glide in progress, which
                    // would otherwise carry on towards its old target.
                    v->filter_freq = Ramp::at_value(c.filter.freq_hz);
                    configure(v->filter, c.filter, rate_f);
                }
            } else if constexpr (std::is_same_v<T, cmd::GlideFilter>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    if (v->filter) {
                        // The new kind at the current frequency at once; the frequency then glides.
                        const float from = (*v->filter)[0].spec.freq_hz;
                        // For a filter at 800 Hz sent to 2000 Hz, the section is redesigned at 800
                        // with the new kind, Q and gain, then the ramp runs from 800 to 2000.
                        // Designing at 2000 straight away would make the cutoff jump.
                        configure(v->filter, FilterSpec{from, c.filter.q, c.filter.gain_db, c.filter.kind}, rate_f);
                        v->filter_freq = Ramp::at_value(from);
                        v->filter_freq.set(c.filter.freq_hz, c.fade, 0.0f);
                    } else {
                        configure(v->filter, c.filter, rate_f);
                        v->filter_freq = Ramp::at_value(c.filter.freq_hz);
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::SetTremolo>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    // The rate changes at once while the depth glides.
                    v->tremolo_rate = floor_at(c.rate_hz, 0.0f);
                    v->tremolo_depth.set(clamp_keep_nan(c.depth, 0.0f, 1.0f), c.fade, 0.0f);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetMuffle>) {
                if (MixerVoice* v = find_voice(c.id)) v->muffle.set(clamp_keep_nan(c.amount, 0.0f, 1.0f), c.fade, 0.0f);
            } else if constexpr (std::is_same_v<T, cmd::SetBusFilter>) {
                Bus& bus = buses[bus_index(c.bus)];
                if (c.filter.kind == FilterKind::None) {
                    // Dropping the pair discards its state as well, so a filter set later starts
                    // from silence.
                    bus.filter.reset();
                } else {
                    configure(bus.filter, c.filter, rate_f);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetLoop>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    v->looping = c.looping;
                    if (const auto* s = std::get_if<SampleVoice>(&v->source)) {
                        // The region is worked out again against the duration cap stored at play
                        // time. Tones and noise have no region and take only the looping flag.
                        set_loop_region(*v, *s->sound, c.loop_start, c.loop_end);
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::SetFrequency>) {
                if (MixerVoice* v = find_voice(c.id)) {
                    if (auto* t = std::get_if<ToneVoice>(&v->source)) t->freq.set(floor_at(c.freq_hz, 0.0f), c.fade, 0.0f);
                }
            } else if constexpr (std::is_same_v<T, cmd::SetListener>) {
                if (all_finite(c.x, c.y, c.z)) {
                    listener.x = c.x;
                    listener.y = c.y;
                    listener.z = c.z;
                }
                // Checked apart from the position, so a bad position does not hold back a good
                // yaw.
                listener.yaw = keep_finite(c.yaw, listener.yaw);
            } else if constexpr (std::is_same_v<T, cmd::SetSpatial>) {
                // The old configuration supplies replacements for numbers that are not finite, and
                // lets the renderer compare before and after. The repairs come before
                // config_changed so that it sees only the repaired values.
                const SpatialConfig previous = config;
                config = c.config;
                config.rear_cutoff_hz = keep_finite(config.rear_cutoff_hz, previous.rear_cutoff_hz);
                config.near_radius = keep_finite(config.near_radius, previous.near_radius);
                config.head_scale = keep_finite(config.head_scale, previous.head_scale);
                if (spatial) {
                    for (MixerVoice& v : voices) {
                        if (v.spatial) spatial->config_changed(*v.spatial, previous, config);
                    }
                }
            } else if constexpr (std::is_same_v<T, cmd::SetBusVolume>) {
                Bus& bus = buses[bus_index(c.bus)];
                bus.volume = clamp_keep_nan(c.volume, 0.0f, 4.0f);
                // Setting a volume also ends a mute: after muting at 0.8, a volume of 0.5 is heard
                // at 0.5, and a later unmute finds nothing saved and leaves it there.
                bus.saved_volume.reset();
                bus.retarget(c.fade);
            } else if constexpr (std::is_same_v<T, cmd::SetBusMuted>) {
                Bus& bus = buses[bus_index(c.bus)];
                if (c.muted) {
                    // A second mute must not save again, or it would store the 0 left by the first
                    // and unmuting would restore silence.
                    if (!bus.saved_volume) bus.saved_volume = bus.volume;
                    bus.volume = 0.0f;
                } else if (bus.saved_volume) {
                    bus.volume = *bus.saved_volume;
                    bus.saved_volume.reset();
                }
                bus.retarget(c.fade);
            } else if constexpr (std::is_same_v<T, cmd::DuckBus>) {
                Bus& bus = buses[bus_index(c.bus)];
                // The same id may be present more than once; UnduckBus removes all its entries
                // together.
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
                // The last argument is the shortest glide allowed, so even a fade of 0 takes a
                // millisecond.
                master_volume.set(clamp_keep_nan(c.volume, 0.0f, 4.0f), c.fade, 0.001f);
            } else if constexpr (std::is_same_v<T, cmd::SetEars>) {
                // Only the target changes here; output_chain moves the current matrix to it across
                // the next block.
                ear_target = ear_matrix(static_cast<EarMode>(c.mode));
            } else {
                // A command type added without a branch of its own fails to compile here instead
                // of being ignored.
                static_assert(std::is_same_v<T, cmd::Shutdown>);
            }
        },
        command);
}

}  // namespace auralith::audio
