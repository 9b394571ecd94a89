// The spatial stage: per-block update of positioned voices and the three
// renderers (HRTF effect, built-in binaural, stereo pan).
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <thread>

#include "audio/spatial/spatial.hpp"
#include "auralith/fatal_error.hpp"
#include "auralith/log.hpp"

namespace auralith::audio {

namespace {

// Renders each positioned mono voice into a stereo bus, one 256-frame block at a time. Voices live
// in 128 preallocated slots; each block recomputes geometry, eases gain and direction towards it,
// and then uses an HRTF effect, the built-in binaural model or a plain pan. The HRTF may be set up
// on its own thread, with voices using the built-in model until the rendering side collects the
// result. Effects move between voices and a pool, and must be destroyed before the library that
// made them.
constexpr std::size_t kFrames = 256;
constexpr float kEar = 0.0762f;          // metres from the head's centre
constexpr float kSpeedOfSound = 343.0f;  // m/s
constexpr float kSmoothing = 0.02f;      // seconds

auto& logger() {
    static auto l = log::get("auralith::audio::engine");
    return l;
}

FilterSpec spec(FilterKind kind, float freq, float q, float gain_db) { return FilterSpec{freq, q, gain_db, kind}; }

// Skips the filter design for moves of 0.01 Hz or less. A NaN frequency fails the comparison as
// well, so the last good design stays.
void redesign_if_moved(Biquad& b, float freq, float rate) {
    if (std::fabs(b.spec.freq_hz - freq) > 0.01f) {
        b.spec.freq_hz = freq;
        b.design(rate);
    }
}

void smooth(float& current, float target, float coef) {
    if (!std::isfinite(target)) return;  // geometry that overflowed: keep the last finite value
    // Snaps to the target once the gap is negligible, so the value settles instead of creeping
    // towards it.
    if (std::fabs(current - target) < 1e-7f) {
        current = target;
    } else {
        // Closes a fixed share of the gap per call. At 48 kHz the share is (256 / 48000) / 0.02,
        // about 0.267, so a step from 0 to 1 goes 0.267, 0.462 and so on.
        current += (target - current) * coef;
    }
}

// Two milliseconds plus a margin: 96 + 8 = 104 samples at 48 kHz. The largest delay between the
// ears is about 21 samples there, so the line has ample room.
std::size_t line_length(std::uint32_t rate) { return static_cast<std::size_t>(0.002 * rate) + 8; }

// The HRTF's context and HRTF, then the first effects; each failure is
// logged with the renderer that replaces it. True when the HRTF is ready.
bool set_up_hrtf(HrtfLibrary& library, std::uint32_t rate, std::vector<std::unique_ptr<HrtfEffect>>& effects,
                 const std::atomic<bool>& stop) {
    if (const HrtfStatus s = library.create_context(); s != HrtfStatus::Success) {
        logger()->warn("audio: HRTF context failed: {}; using built-in binaural", hrtf_status_name(s));
        return false;
    }
    if (const HrtfStatus s = library.create_hrtf(rate, static_cast<std::uint32_t>(kFrames)); s != HrtfStatus::Success) {
        logger()->warn("audio: HRTF failed: {}; using built-in binaural", hrtf_status_name(s));
        return false;  // the context goes with the library
    }
    // `stop` is looked at between effects, so a destructor waiting for this thread need not wait
    // for the whole pool.
    for (std::size_t i = 0; i < SpatialRenderer::kPoolAtStart && !stop.load(std::memory_order_relaxed); ++i) {
        std::unique_ptr<HrtfEffect> effect;
        // Running out of effects is not a failure: the HRTF is still ready, with a smaller pool,
        // and take_effect() can try to make more.
        if (library.create_effect(effect) != HrtfStatus::Success || !effect) break;
        effects.push_back(std::move(effect));
    }
    logger()->info("audio: HRTF ready ({} effects pooled)", effects.size());
    return true;
}

}  // namespace

// A set-up on the "hrtf-load" thread. The thread owns the library and the
// effects until it sets `done`; after that the rendering context takes them.
struct SpatialRenderer::Background {
    std::unique_ptr<HrtfLibrary> library;  // null after a failed set-up
    // Declared after `library` so that, if nobody collects them, they are destroyed before it.
    std::vector<std::unique_ptr<HrtfEffect>> effects;
    std::atomic<bool> done{false};
    std::atomic<bool> stop{false};
    mutable std::mutex lock;  // for wait_for_hrtf only
    mutable std::condition_variable finished;
    std::thread worker;

    void run(std::uint32_t rate) {
        // An exception leaving a thread's function would end the program, so a failed set-up is
        // turned into a null library instead.
        try {
            if (!set_up_hrtf(*library, rate, effects, stop)) library.reset();
        } catch (const std::exception& e) {
            logger()->error("audio: HRTF set-up stopped: {}; using built-in binaural", e.what());
            // Effects already made must go before their library.
            effects.clear();
            library.reset();
        }
        {
            std::lock_guard guard(lock);
            // Set under the lock, so a waiter cannot test `done`, miss the notification and then
            // sleep for good. The release store pairs with the acquire loads, making the library
            // and effects visible to whoever sees `done`.
            done.store(true, std::memory_order_release);
        }
        finished.notify_all();
    }
};

// ---------------------------------------------------------------------------

BuiltinBinaural::BuiltinBinaural(std::uint32_t rate) { reset(rate); }

// Returns the model to silence for a new voice. At an unchanged rate the lines keep their length,
// so assign() reuses their storage and does not allocate.
void BuiltinBinaural::reset(std::uint32_t rate) {
    const float r = static_cast<float>(rate);
    for (std::size_t e = 0; e < 2; ++e) {
        lines[e].assign(line_length(rate), 0.0f);
        delay[e] = Ramp{};
        shadow[e] = Biquad::make(spec(FilterKind::LowPass, 20000.0f, 0.5f, 0.0f), r);
        peak[e] = Biquad::make(spec(FilterKind::Peaking, 8000.0f, 2.0f, 0.0f), r);
        shelf[e] = Biquad::make(spec(FilterKind::HighShelf, 4000.0f, 0.707f, 0.0f), r);
        ear_gain[e] = Ramp::at_value(1.0f);
    }
    write = 0;
    // Tells the next block to place the delay and gain ramps at their targets instead of gliding
    // from the reset values.
    initialised = false;
}

// ---------------------------------------------------------------------------

SpatialRenderer::SpatialRenderer(std::uint32_t rate, std::unique_ptr<HrtfLibrary> library, HrtfSetUp when)
    : rate_(rate), dt_(static_cast<float>(kFrames) / static_cast<float>(rate)) {
    // Scratch blocks shared by all voices, which means voices must be rendered one after another.
    hrtf_left_.assign(kFrames, 0.0f);
    hrtf_right_.assign(kFrames, 0.0f);
    fade_from_.assign(2 * kFrames, 0.0f);
    fade_to_.assign(2 * kFrames, 0.0f);
    slots_.reserve(128);
    free_.reserve(128);
    for (std::size_t i = 0; i < 128; ++i) {
        slots_.push_back(std::make_unique<Slot>(rate));
        // Filled from 127 down to 0 because handles are taken from the back, so the first voice
        // gets handle 0.
        free_.push_back(static_cast<Handle>(127 - i));
    }
    // Reserved in full so that returning an effect to the pool does not allocate.
    pool_.reserve(kPoolMax);
    if (!library) return;
    if (rate != 48000 && rate != 44100) {
        logger()->warn("audio: HRTF needs 44.1/48 kHz output, device is {} Hz; using built-in binaural", rate);
        return;
    }
    if (when == HrtfSetUp::InBackground) {
        auto background = std::make_shared<Background>();
        background->library = std::move(library);
        try {
            // The thread's lambda holds its own share of the state, so it does not depend on
            // background_ being assigned yet.
            background->worker = std::thread([background, rate] {
                pthread_setname_np(pthread_self(), "hrtf-load");
                background->run(rate);
            });
            logger()->info("audio: HRTF loading; positioned voices use the built-in binaural model until it is ready");
            // Assigned only once the thread has started; if that failed, background_ stays null
            // and the code below sets up the HRTF on the caller's thread.
            background_ = std::move(background);
            hrtf_pending_ = true;
            return;
        } catch (const std::system_error&) {
            library = std::move(background->library);  // no thread to spare: set it up here
        }
    }
    const std::atomic<bool> never{false};
    // No other thread is involved here, so the effects go straight into the pool. After a failure
    // library_ stays null and HRTF voices use the built-in model.
    if (set_up_hrtf(*library, rate, pool_, never)) library_ = std::move(library);
}

SpatialRenderer::~SpatialRenderer() {
    if (background_) {
        background_->stop.store(true, std::memory_order_relaxed);
        // Joined before any member goes, since the worker may still be using its library.
        if (background_->worker.joinable()) background_->worker.join();
    }
    // Effects go before the library that made them.
    for (auto& s : slots_) s->state.effect.reset();
    pool_.clear();
}

void SpatialRenderer::wait_for_hrtf() const {
    if (!background_) return;
    std::unique_lock guard(background_->lock);
    // Waits for the set-up to finish but collects nothing; that happens at the next voice start or
    // render through take_background_hrtf().
    background_->finished.wait(guard, [this] { return background_->done.load(std::memory_order_acquire); });
}

void SpatialRenderer::take_background_hrtf() {
    // hrtf_pending_ is tested first because it is true only when background_ exists. The acquire
    // load makes the worker's results readable, and nothing here blocks.
    if (!hrtf_pending_ || !background_->done.load(std::memory_order_acquire)) return;
    // Cleared even when the set-up failed, so waiting voices stop waiting and keep the built-in
    // model.
    hrtf_pending_ = false;
    if (!background_->library) return;
    // The pool has room for every effect made at start, so nothing here
    // allocates on the rendering context.
    for (auto& effect : background_->effects) pool_.push_back(std::move(effect));
    library_ = std::move(background_->library);
}

SpatialRenderer::Slot& SpatialRenderer::slot(Handle handle) {
    // A handle that is out of range or already released is a caller's error and ends in fatal().
    if (handle >= slots_.size() || !slots_[handle]->used) fatal("spatial voice " + std::to_string(handle) + " is not live");
    return *slots_[handle];
}

std::unique_ptr<HrtfEffect> SpatialRenderer::take_effect() {
    if (!library_) return nullptr;
    if (!pool_.empty()) {
        auto e = std::move(pool_.back());
        pool_.pop_back();
        return e;
    }
    std::unique_ptr<HrtfEffect> effect;
    // The pool is empty at this point, so an effect is made on the spot. Null tells the caller to
    // use the built-in model.
    if (library_->create_effect(effect) != HrtfStatus::Success) return nullptr;
    return effect;
}

void SpatialRenderer::return_effect(std::unique_ptr<HrtfEffect> effect) {
    if (!effect) return;
    if (library_ && pool_.size() < kPoolMax) {
        // Clears the history, so the next voice does not begin with the tail of this one.
        effect->reset();
        pool_.push_back(std::move(effect));
    }
    // Otherwise it is released here.
}

void SpatialRenderer::set_renderer(VoiceSpatial& v, SpatialMode mode) {
    // Given back first, so a voice that stays on the HRTF can take the same effect again even when
    // the pool was empty.
    return_effect(std::move(v.effect));
    v.has_builtin = false;
    v.awaiting_hrtf = false;
    v.renderer = mode;
    if (mode == SpatialMode::Hrtf) {
        // Collects a finished set-up before choosing, so the voice can start on the HRTF at once.
        take_background_hrtf();
        v.effect = take_effect();
        if (!v.effect) {
            v.builtin.reset(rate_);
            v.has_builtin = true;
            // Waits only while the set-up is still running. If the HRTF is ready but gave no
            // effect, the voice stays on the built-in model.
            v.awaiting_hrtf = hrtf_pending_;
        }
    } else if (mode == SpatialMode::Builtin) {
        v.builtin.reset(rate_);
        v.has_builtin = true;
    }
}

void SpatialRenderer::update_targets(VoiceSpatial& v, const SourceGeometry& g, const SpatialConfig& config,
                                     bool jump) {
    const float d = g.distance;
    const float gain = attenuation_gain(v.attenuation, d);
    // Fades the directional cues out close to the head: with near_radius 1, a source at 0.25 gets
    // a quarter of them. The lower bound on the radius avoids a division by zero.
    const float near = std::clamp(d / std::max(config.near_radius, 1e-6f), 0.0f, 1.0f);
    // At almost no distance the direction is undefined, so the source is treated as straight
    // ahead, where `back` is -1.
    const bool tiny = d < 1e-4f;
    const float side = tiny ? 0.0f : g.side / d;
    const float up = tiny ? 0.0f : g.up / d;
    const float back = tiny ? -1.0f : -g.forward / d;
    // A source straight ahead or straight behind is centred, and one directly to the right gives
    // 1, scaled by `near`.
    const float pan = near * std::sin(g.azimuth);
    // The block ramps from the previous value to the new one, so each block starts where the last
    // one ended.
    v.gain_prev = v.gain;
    v.pan_prev = v.pan;
    // A new voice takes its targets at once; easing from whatever the slot held before would be
    // heard as a sweep.
    if (jump) {
        v.gain = gain, v.side = side, v.up = up, v.back = back, v.near = near, v.pan = pan;
        v.gain_prev = gain;
        v.pan_prev = pan;
        return;
    }
    const float coef = std::min(dt_ / kSmoothing, 1.0f);
    smooth(v.gain, gain, coef);
    smooth(v.side, side, coef);
    smooth(v.up, up, coef);
    smooth(v.back, back, coef);
    smooth(v.near, near, coef);
    smooth(v.pan, pan, coef);
}

SpatialStage::Handle SpatialRenderer::start_voice(const SpatialVoiceSetup& setup, const SpatialConfig& config,
                                                  const Listener& listener) {
    if (free_.empty()) fatal("spatial stage: more than 128 positioned voices");
    const Handle h = free_.back();
    free_.pop_back();
    Slot& s = *slots_[h];
    s.used = true;
    VoiceSpatial& v = s.state;
    v.position = setup.position;
    // Remembered so that config_changed() moves only the voices that left the choice to the
    // engine.
    v.follows_default = setup.mode == SpatialMode::EngineDefault;
    v.effect.reset();
    v.has_builtin = false;
    set_renderer(v, v.follows_default ? config.mode : setup.mode);
    // Settled once, at the start: the voice's own rear filter if it has one, otherwise the
    // configuration of that moment.
    if (setup.rear_filter) {
        v.rear_filter = setup.rear_filter->on;
        v.rear_cutoff_hz = setup.rear_filter->cutoff_hz;
    } else {
        v.rear_filter = config.rear_filter;
        v.rear_cutoff_hz = config.rear_cutoff_hz;
    }
    v.attenuation = setup.attenuation.value_or(Attenuation{});
    // Starts at 20 kHz, the value rear_cutoff() gives for a source in front.
    v.rear_lowpass = Biquad::make(spec(FilterKind::LowPass, 20000.0f, 0.5f, 0.0f), static_cast<float>(rate_));
    const SourceGeometry g = source_geometry(listener, config.right_handed != 0, v.position);
    v.rear = rear_factor(g);
    update_targets(v, g, config, true);
    return h;
}

void SpatialRenderer::set_position(Handle voice, const std::array<float, 3>& position) {
    // Only stored; the next render_voice() computes the geometry and eases towards it.
    slot(voice).state.position = position;
}

float SpatialRenderer::rear(Handle voice) const {
    // Answers 0 for a dead handle, where slot() would be fatal.
    if (voice >= slots_.size() || !slots_[voice]->used) return 0.0f;
    return slots_[voice]->state.rear;
}

void SpatialRenderer::config_changed(Handle voice, const SpatialConfig& previous, const SpatialConfig& now) {
    VoiceSpatial& v = slot(voice).state;
    // Only voices that follow the default and are not already in the new mode change. Switching
    // needlessly would reset the renderer's history in the middle of a sound.
    if (previous.mode == now.mode || !v.follows_default || v.renderer == now.mode) return;
    set_renderer(v, now.mode);
}

void SpatialRenderer::release_voice(Handle voice) {
    Slot& s = slot(voice);
    return_effect(std::move(s.state.effect));
    s.state.has_builtin = false;
    s.state.awaiting_hrtf = false;
    s.used = false;
    // The most recently released slot is the next to be used. A second release of the same handle
    // is stopped by slot() above, so a handle cannot enter the list twice.
    free_.push_back(voice);
}

float SpatialRenderer::render_voice(Handle voice, std::span<float> mono, std::span<float> bus,
                                    const SpatialConfig& config, const Listener& listener) {
    VoiceSpatial& v = slot(voice).state;
    // Blocks that are too short leave the bus untouched and return the factor from the last full
    // block.
    if (mono.size() < kFrames || bus.size() < 2 * kFrames) return v.rear;
    // Called before the awaiting_hrtf test below, so a voice can switch in the very block in which
    // the set-up is collected.
    take_background_hrtf();
    const SourceGeometry g = source_geometry(listener, config.right_handed != 0, v.position);
    v.rear = rear_factor(g);
    update_targets(v, g, config, false);

    if (v.rear_filter == 1) {
        redesign_if_moved(v.rear_lowpass, rear_cutoff(v.rear_cutoff_hz, v.rear), static_cast<float>(rate_));
        // A local copy keeps the section's state in registers (the block could alias it).
        Biquad lp = v.rear_lowpass;
        // Filters the caller's mono block in place, so whichever renderer follows hears the
        // darkened signal.
        for (std::size_t k = 0; k < kFrames; ++k) mono[k] = lp.process(mono[k]);
        v.rear_lowpass = lp;
    }

    const std::span<const float> in(mono.data(), kFrames);
    if (v.awaiting_hrtf) {
        // The wait ends once, whatever the outcome. Without an effect the code falls through and
        // the voice stays on the built-in model.
        if (!hrtf_pending_) {
            v.awaiting_hrtf = false;
            v.effect = take_effect();
            if (v.effect) {
                render_moving_to_hrtf(v, g, config, in, bus);
                return v.rear;
            }
        }
    }
    if (v.effect && library_) {
        render_hrtf(v, in, bus, v.gain_prev, v.gain);
    } else if (v.has_builtin) {
        render_builtin(v, g, config, in, bus, v.gain_prev, v.gain);
    } else {
        render_pan(v, in, bus, v.gain_prev, v.gain);
    }
    return v.rear;
}

void SpatialRenderer::render_hrtf(VoiceSpatial& v, std::span<const float> mono, std::span<float> bus, float g0,
                                  float g1) {
    HrtfApplyParams params;
    // The three parts were eased separately, so the vector is rarely of unit length. When a source
    // jumps from one side to the other it can pass through zero, and then straight ahead is used.
    const float len = std::sqrt(v.side * v.side + v.up * v.up + v.back * v.back);
    if (len > 1e-4f && std::isfinite(len)) {
        params.direction = {v.side / len, v.up / len, v.back / len};
    } else {
        params.direction = {0.0f, 0.0f, -1.0f};
    }
    params.spatial_blend = v.near;
    v.effect->apply(params, mono.data(), hrtf_left_.data(), hrtf_right_.data());
    const float* __restrict left = hrtf_left_.data();
    const float* __restrict right = hrtf_right_.data();
    float* __restrict out = bus.data();
    // A 32-bit index keeps the loop in vector registers.
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(kFrames); ++k) {
        // The ramp stops one step short of g1, at 255/256 of the way, and the next block begins
        // exactly there. Samples are added, since the bus carries other voices too.
        const float g = g0 + (g1 - g0) * static_cast<float>(k) / static_cast<float>(kFrames);
        out[2 * k] += g * left[k];
        out[2 * k + 1] += g * right[k];
    }
}

// The block a voice moves from its stand-in to the HRTF: both renderings,
// cross-faded, so the change is neither a gap nor a click.
void SpatialRenderer::render_moving_to_hrtf(VoiceSpatial& v, const SourceGeometry& geo, const SpatialConfig& config,
                                           std::span<const float> mono, std::span<float> bus) {
    // Both renderers add to their output, so the scratch blocks must start at zero.
    std::fill(fade_from_.begin(), fade_from_.end(), 0.0f);
    std::fill(fade_to_.begin(), fade_to_.end(), 0.0f);
    render_builtin(v, geo, config, mono, fade_from_, v.gain_prev, v.gain);
    render_hrtf(v, mono, fade_to_, v.gain_prev, v.gain);
    v.has_builtin = false;
    for (std::size_t k = 0; k < kFrames; ++k) {
        // Runs from 1/256 to exactly 1, so the last frame is pure HRTF and the next block carries
        // on without a step.
        const float t = static_cast<float>(k + 1) / static_cast<float>(kFrames);
        for (std::size_t c = 0; c < 2; ++c) {
            const float from = fade_from_[2 * k + c];
            bus[2 * k + c] += from + (fade_to_[2 * k + c] - from) * t;
        }
    }
}

void SpatialRenderer::render_builtin(VoiceSpatial& v, const SourceGeometry& geo, const SpatialConfig& config,
                                     std::span<const float> mono, std::span<float> bus, float g0, float g1) {
    BuiltinBinaural& b = v.builtin;
    const float rate = static_cast<float>(rate_);
    // Beyond distance 1 the position is pulled in to a fixed length, so the cues depend on
    // direction alone: at distance 4 with head_scale 1, s is 0.25. Closer sources keep their true
    // offset, which makes the ear differences depend on distance.
    const float s = config.head_scale * (geo.distance <= 1.0f ? 1.0f : 1.0f / geo.distance);
    const float fs = s * geo.forward, ls = s * geo.side, us = s * geo.up;
    const float L = std::max(std::sqrt(fs * fs + ls * ls + us * us), 1e-6f);
    const float n = v.near;

    // Elevation cue.
    const float e = std::clamp(us / L, -1.0f, 1.0f) * n;
    const float c = (e + 1.0f) / 2.0f;
    for (std::size_t ear = 0; ear < 2; ++ear) {
        // Height moves an 8 dB notch: 5500 Hz below, 8000 Hz at ear level, 10500 Hz overhead. The
        // shelf goes from -8 to +8 dB along with it.
        b.peak[ear].spec = spec(FilterKind::Peaking, (1.0f - c) * 5500.0f + c * 10500.0f, 2.0f, -8.0f);
        b.peak[ear].design(rate);
        b.shelf[ear].spec = spec(FilterKind::HighShelf, 3000.0f, 0.707f, 8.0f * e);
        b.shelf[ear].design(rate);
    }

    // Interaural delay: only the farther ear is delayed.
    const float base = us * us + fs * fs;
    // The ears sit kEar to either side of the centre. For a source at 1 m on the right the paths
    // are 1.0762 and 0.9238 m; the extra 0.1524 m delays the left ear by about 21.3 samples at 48
    // kHz.
    const float dist_l = std::sqrt(base + (ls + kEar) * (ls + kEar));
    const float dist_r = std::sqrt(base + (ls - kEar) * (ls - kEar));
    const float m = std::min(dist_l, dist_r);
    // Keeps both interpolation points on samples already written, within a single turn of the
    // line.
    const float max_delay = static_cast<float>(b.lines[0].size()) - 2.0f;
    // A position that is not finite gives no delay rather than a NaN read index.
    const auto delay_for = [&](float extra) {
        const float samples = extra / kSpeedOfSound * rate;
        return samples == samples ? std::clamp(samples, 0.0f, max_delay) : 0.0f;
    };
    const std::array<float, 2> delay_target{delay_for(dist_l - m), delay_for(dist_r - m)};

    // Head shadow.
    const std::array<float, 2> h{0.70710677f * (fs - ls) / L, 0.70710677f * (fs + ls) / L};
    for (std::size_t ear = 0; ear < 2; ++ear) {
        // An ear facing the source gets w = 1 and 20 kHz. For a source directly to the right, h
        // for the left ear is -0.707, w is about 0.17 and the cutoff about 5300 Hz. With n at 0
        // both ears are fully open.
        const float w = std::clamp(((1.0f - n) + n * h[ear] + 1.0f) / 1.7071068f, 0.0f, 1.0f);
        redesign_if_moved(b.shadow[ear], (1.0f - w) * 2250.65625f + w * 20000.0f, rate);
    }

    // Far-ear gain.
    const std::array<float, 2> gain_target{1.0f - 0.55f * n * std::max(ls / L, 0.0f),
                                           1.0f - 0.55f * n * std::max(-ls / L, 0.0f)};

    std::array<RampStep, 2> delay{}, ear_gain{};
    for (std::size_t ear = 0; ear < 2; ++ear) {
        if (!b.initialised) {
            b.delay[ear] = Ramp::at_value(delay_target[ear]);
            // The far ear's gain falls to 0.45 for a source fully to one side, while the near ear
            // stays at 1.
            b.ear_gain[ear] = Ramp::at_value(gain_target[ear]);
        } else {
            // Glides over 20 ms; a sudden change of delay would make the read position jump and
            // click.
            b.delay[ear].set(delay_target[ear], kSmoothing, 0.0f);
            b.ear_gain[ear].set(gain_target[ear], kSmoothing, 0.0f);
        }
        delay[ear] = b.delay[ear].advance(dt_);
        ear_gain[ear] = b.ear_gain[ear].advance(dt_);
    }
    b.initialised = true;

    const std::size_t len = b.lines[0].size();
    const float flen = static_cast<float>(len);
    // Local copies keep the sections' state in registers (the bus could alias it).
    Biquad shadow_l = b.shadow[0], peak_l = b.peak[0], shelf_l = b.shelf[0];
    Biquad shadow_r = b.shadow[1], peak_r = b.peak[1], shelf_r = b.shelf[1];
    float* const left_line = b.lines[0].data();
    float* const right_line = b.lines[1].data();
    std::size_t write = b.write;
    // Linear interpolation at write - delay; the delay never exceeds the line
    // length - 2, so one wrap suffices.
    const auto tap = [&](const float* line, const RampStep& d, float u) {
        // With write 3, delay 5.5 and 104 samples, pos is -2.5, wraps to 101.5 and reads halfway
        // between samples 101 and 102.
        float pos = static_cast<float>(write) - (d.prev + (d.next - d.prev) * u);
        if (pos < 0.0f) pos += flen;
        const float fl = std::floor(pos);
        const float frac = pos - fl;
        std::size_t i0 = static_cast<std::size_t>(fl);
        // Adding the length to a tiny negative position can round to the length itself, one past
        // the last index.
        if (i0 >= len) i0 -= len;
        const std::size_t i1 = i0 + 1 == len ? 0 : i0 + 1;
        return line[i0] + (line[i1] - line[i0]) * frac;
    };
    for (std::size_t k = 0; k < kFrames; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(kFrames);
        const float g = g0 + (g1 - g0) * u;
        // Written before the taps are read, so a delay of 0 returns the current sample.
        left_line[write] = mono[k];
        right_line[write] = mono[k];
        const float xl = shelf_l.process(peak_l.process(shadow_l.process(tap(left_line, delay[0], u))));
        const float xr = shelf_r.process(peak_r.process(shadow_r.process(tap(right_line, delay[1], u))));
        bus[2 * k] += xl * g * (ear_gain[0].prev + (ear_gain[0].next - ear_gain[0].prev) * u);
        bus[2 * k + 1] += xr * g * (ear_gain[1].prev + (ear_gain[1].next - ear_gain[1].prev) * u);
        write = write + 1 == len ? 0 : write + 1;
    }
    // The position and filter states go back to the voice, or the next block would begin with a
    // break.
    b.write = write;
    b.shadow = {shadow_l, shadow_r};
    b.peak = {peak_l, peak_r};
    b.shelf = {shelf_l, shelf_r};
}

void SpatialRenderer::render_pan(const VoiceSpatial& v, std::span<const float> mono, std::span<float> bus, float g0,
                                 float g1) {
    constexpr float quarter_pi = std::numbers::pi_v<float> / 4.0f;
    const float p0 = v.pan_prev, p1 = v.pan;
    // A NaN pan fails these comparisons too and goes to the loop below.
    if (p0 >= -1.0f && p0 <= 1.0f && p1 >= -1.0f && p1 <= 1.0f) {
        // Unclamped, the angle moves linearly across the block: step the
        // cosine and sine by a rotation (in double, so they stay within
        // rounding of the direct values) instead of two calls per frame.
        const double a0 = (static_cast<double>(p0) + 1.0) * (std::numbers::pi / 4.0);
        const double da = (static_cast<double>(p1) - p0) / static_cast<double>(kFrames) * (std::numbers::pi / 4.0);
        double c = std::cos(a0), s = std::sin(a0);
        const double cd = std::cos(da), sd = std::sin(da);
        for (std::size_t k = 0; k < kFrames; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(kFrames);
            const float g = (g0 + (g1 - g0) * u) * mono[k];
            bus[2 * k] += g * static_cast<float>(c);
            bus[2 * k + 1] += g * static_cast<float>(s);
            // Held in a temporary because the sine on the next line still needs the old cosine.
            const double cn = c * cd - s * sd;
            s = s * cd + c * sd;
            c = cn;
        }
        return;
    }
    for (std::size_t k = 0; k < kFrames; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(kFrames);
        const float g = g0 + (g1 - g0) * u;
        // Clamped frame by frame, so the angle may stop moving partway through the block, which a
        // fixed rotation could not follow.
        const float p = std::clamp(p0 + (p1 - p0) * u, -1.0f, 1.0f);
        const float angle = (p + 1.0f) * quarter_pi;
        bus[2 * k] += g * mono[k] * std::cos(angle);
        bus[2 * k + 1] += g * mono[k] * std::sin(angle);
    }
}

std::unique_ptr<SpatialStage> make_spatial_stage(std::uint32_t rate) {
    // Returns without waiting for the HRTF to load; at rates other than 44.1 and 48 kHz the stage
    // keeps to the built-in model.
    return std::make_unique<SpatialRenderer>(rate, make_sofa_hrtf_library(default_sofa_paths()),
                                             HrtfSetUp::InBackground);
}

}  // namespace auralith::audio
