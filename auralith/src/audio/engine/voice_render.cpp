// One voice's block: its source into the voice scratch (from the voice's
// start frame on), then gain with tremolo, the voice filter and the muffle,
// and finally the bus, through the spatial stage for a positioned voice or
// through the pan laws for any other.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "audio/engine/mixer_state.hpp"
#include "audio/engine/oscillators.hpp"
#include "audio/engine/panning.hpp"
#include "audio/engine/sample_reader.hpp"

namespace auralith::audio {

using engine::kBlockF;
using engine::MixerVoice;
using engine::NoiseVoice;
using engine::SampleVoice;
using engine::ToneVoice;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Fade x volume for the rendered frames [offset, offset + n), with tremolo
// when it is on; `channels` samples per frame. A gain that holds still over
// the block is returned instead of applied when `defer` allows it, for the
// bus stage to apply in the same pass (the same product, so the same result);
// otherwise it is applied here and 1 is returned.
float apply_gain(MixerVoice& v, float* block, std::size_t channels, std::size_t offset, std::size_t n, float dt,
                 float rate, bool defer) {
    const RampStep fade = v.fade.advance(dt);
    const RampStep vol = v.volume.advance(dt);
    const RampStep depth = v.tremolo_depth.advance(dt);
    const bool tremolo = v.tremolo_rate > 0.0f && (depth.prev > 0.0f || depth.next > 0.0f);
    float* x = block + offset * channels;
    if (!tremolo && fade.prev == fade.next && vol.prev == vol.next) {
        const float g = fade.next * vol.next;
        if (defer) return g;
        for (std::size_t i = 0; i < n * channels; ++i) x[i] *= g;
        return 1.0f;
    }
    const float nf = static_cast<float>(n);
    const float phase_step = 2.0f * kPi * v.tremolo_rate / rate;
    for (std::size_t k = 0; k < n; ++k) {
        const float kf = static_cast<float>(k);
        float g = fade.at(kf, nf) * vol.at(kf, nf);
        if (tremolo) {
            g *= 1.0f - depth.at(kf, nf) * (0.5f - 0.5f * std::cos(v.tremolo_phase));
            v.tremolo_phase = std::fmod(v.tremolo_phase + phase_step, 2.0f * kPi);
        }
        for (std::size_t c = 0; c < channels; ++c) x[k * channels + c] *= g;
    }
    return 1.0f;
}

// The voice filter over the whole block, its frequency gliding block by block.
void apply_filter(MixerVoice& v, float* block, bool stereo, float dt, float rate) {
    auto& [left, right] = *v.filter;
    const float f = v.filter_freq.advance(dt).next;
    if (std::fabs(left.spec.freq_hz - f) > 0.5f) {
        left.spec.freq_hz = f;
        left.design(rate);
        if (std::fabs(right.spec.freq_hz - f) > 0.01f) {
            right.spec.freq_hz = f;
            right.design(rate);
        }
    }
    if (stereo) {
        for (std::size_t j = 0; j < kBlockFrames; ++j) {
            block[2 * j] = left.process(block[2 * j]);
            block[2 * j + 1] = right.process(block[2 * j + 1]);
        }
    } else {
        for (std::size_t j = 0; j < kBlockFrames; ++j) block[j] = left.process(block[j]);
    }
}

bool muffled(RampStep m) noexcept { return m.prev > 1e-4f || m.next > 1e-4f; }

// Muffle: a low-pass cross-faded in with a smoothstep, and a level drop.
void apply_muffle(MixerVoice& v, float* block, bool stereo, RampStep m, float rate) {
    const float cutoff = 20000.0f * std::pow(0.0225f, std::clamp(m.next, 0.0f, 1.0f));
    if (!v.muffle_filters) {
        const Biquad lp = Biquad::make(FilterSpec{cutoff, 0.707f, 0.0f, FilterKind::LowPass}, rate);
        v.muffle_filters = StereoBiquad{lp, lp};
        // Primed to a steady state so that a constant input passes without a transient.
        for (std::size_t c = 0; c < 2; ++c) {
            const float first = stereo ? block[c] : block[0];
            Biquad& b = (*v.muffle_filters)[c];
            b.x1 = b.x2 = first;
            b.y1 = b.y2 = first * b.dc_gain();
        }
    }
    for (Biquad& b : *v.muffle_filters) {
        if (std::fabs(b.spec.freq_hz - cutoff) > 0.01f) {
            b.spec.freq_hz = cutoff;
            b.design(rate);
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
        if (stereo) {
            const float dl = block[2 * k], dr = block[2 * k + 1];
            block[2 * k] = level * (dl + mix * (ml.process(dl) - dl));
            block[2 * k + 1] = level * (dr + mix * (mr.process(dr) - dr));
        } else {
            const float d = block[k];
            block[k] = level * (d + mix * (ml.process(d) - d));
        }
    }
}

}  // namespace

bool Mixer::State::render_voice(MixerVoice& v, std::uint64_t now) {
    const std::size_t offset =
        (v.started || v.start_frame < now) ? 0 : static_cast<std::size_t>(v.start_frame - now);
    v.started = true;
    const std::size_t n = kBlockFrames - offset;
    const bool st = v.stereo;
    const std::size_t channels = st ? 2 : 1;
    float* block = st ? stereo.data() : mono.data();

    // Source, from the start frame on; what it leaves unwritten is silence.
    const RampStep rate_step = v.rate.advance(dt);
    float* src = block + offset * channels;
    std::size_t written = n;
    bool finished = false;
    if (auto* s = std::get_if<SampleVoice>(&v.source)) {
        const engine::SampleRead read = engine::read_sample(v, *s, src, n, rate_step);
        written = read.frames;
        finished = read.finished;
    } else if (auto* t = std::get_if<ToneVoice>(&v.source)) {
        engine::render_tone(*t, src, n, rate_step, dt, rate_f);
    } else if (auto* nz = std::get_if<NoiseVoice>(&v.source)) {
        engine::render_noise(*nz, src, n);
    }
    std::fill(block, src, 0.0f);
    std::fill(src + written * channels, block + kBlockFrames * channels, 0.0f);
    if (v.limit && !std::holds_alternative<SampleVoice>(v.source)) {
        // Generated voices always play whole blocks.
        if (static_cast<double>(v.frames_played + n) >= *v.limit) finished = true;
    }
    v.frames_played += n;

    const bool filtered = v.filter && (*v.filter)[0].spec.kind != FilterKind::None;
    const RampStep muffle = v.muffle.advance(dt);
    // Nothing between the gain and the pan: the bus stage applies a steady gain.
    const bool direct = !v.positioned && !filtered && !muffled(muffle);
    const float gain = apply_gain(v, block, channels, offset, n, dt, rate_f, direct);
    if (filtered) apply_filter(v, block, st, dt, rate_f);
    if (muffled(muffle)) {
        apply_muffle(v, block, st, muffle, rate_f);
    } else {
        v.muffle_filters.reset();
    }

    Bus& bus = buses[v.bus];
    bus.active = true;
    if (v.positioned && spatial && v.spatial) {
        spatial->render_voice(*v.spatial, mono, bus.buffer, config, listener);
        // The pitch drop behind the listener follows the rear factor of this block.
        if (v.behind_cents != 0.0f) recompute_rate(v, 0.05f);
    } else if (v.positioned) {
        engine::add_to_bus(block, false, 1.0f, std::nullopt, false, v.pan_memo, bus.buffer.data());
    } else {
        std::optional<RampStep> pan;
        if (v.pan) pan = v.pan->advance(dt);
        engine::add_to_bus(block, st, gain, pan, v.balance_pan, v.pan_memo, bus.buffer.data());
    }

    if (finished) return true;
    return v.stopping && v.fade.seconds_left <= 0.0f && v.fade.current <= 1e-4f &&
           std::fabs(v.fade.current - v.fade.target) < 1e-7f;
}

}  // namespace auralith::audio
