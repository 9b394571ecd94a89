/*
 * Renders notes and noise bursts sample by sample into a `Buffer`, then treats the finished
 * buffer. `add_tone` and `add_noise` build each sample from a source, an optional filter and an
 * envelope and hand it to `Buffer::add`, which pans it. A buffer's `wrap` flag decides how its end
 * is treated: a wrapping buffer is a loop of fixed length whose overruns fold back to the start,
 * while a plain one grows to fit. Reverb, trimming and fitting come after the sources, since they
 * work on what is already there.
 */
#include "synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <auralith/numeric.hpp>
#include <auralith/wyrand.hpp>

namespace naipora::soundgen {

using auralith::audio::Biquad;
using auralith::audio::FilterKind;
using auralith::audio::FilterSpec;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t frames_of(double seconds) { return auralith::saturate_cast<std::size_t>(std::ceil(seconds * kRate)); }

// Band-limited step correction for the saw and square.
double poly_blep(double t, double dt) {
    // `t` is the phase and `dt` its step. The correction runs from -1 at the jump to 0 one step
    // after it, and from 0 up to 1 in the step before, which rounds the jump off. With dt = 0
    // neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Wave w, double phase, double dt) {
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: {
            // Three odd harmonics: soft and free of aliasing at any pitch used here.
            const double x = kTwoPi * phase;
            return 0.8106 * (std::sin(x) - std::sin(3 * x) / 9.0 + std::sin(5 * x) / 25.0);
        }
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            v += poly_blep(phase, dt);
            // The square also falls at phase 0.5, so the same correction is taken half a cycle on
            // and subtracted.
            double p2 = phase + 0.5;
            if (p2 >= 1.0) p2 -= 1.0;
            v -= poly_blep(p2, dt);
            return 0.7 * v;
        }
        case Wave::Saw: return 0.7 * ((2.0 * phase - 1.0) - poly_blep(phase, dt));
    }
    return 0.0;
}

// Attack ramp, exponential decay, linear release: no step anywhere.
double envelope(double t, double length, double attack, double decay, double release) {
    if (t < 0.0 || t >= length) return 0.0;
    double a = attack > 0.0 && t < attack ? t / attack : 1.0;
    // `decay` is a time constant: that many seconds after the attack the level is at 37%. Zero
    // holds the level until the release.
    if (decay > 0.0 && t > attack) a *= std::exp(-(t - attack) / decay);
    const double left = length - t;
    if (release > 0.0 && left < release) a *= left / release;
    return a;
}

// A target or span of 0 means no movement. Otherwise the path is geometric, so equal times cover
// equal intervals: from 120 to 45 Hz the halfway point is about 73 Hz. Past the span the value
// holds.
double glide_value(double from, double to, double t, double span) {
    if (to <= 0.0 || span <= 0.0) return from;
    const double x = std::clamp(t / span, 0.0, 1.0);
    return from * std::pow(to / from, x);
}

}  // namespace

Buffer::Buffer(unsigned channels, double seconds, bool wraps) : ch(channels, std::vector<float>(frames_of(seconds), 0.0f)), wrap(wraps) {}

Buffer Buffer::of_frames(unsigned channels, std::size_t frames, bool wraps) {
    Buffer b(channels, 0.0, wraps);
    // Sets the exact count, which a trip through seconds and `frames_of` could round up by one
    // frame.
    for (auto& c : b.ch) c.assign(frames, 0.0f);
    return b;
}

Buffer::Pan Buffer::pan_gains(double pan) {
    // Constant-power panning, scaled so that the centre has gain 1 on both sides; hard left gives
    // 1.41 and 0.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::cos(angle) * std::numbers::sqrt2), static_cast<float>(std::sin(angle) * std::numbers::sqrt2)};
}

void Buffer::add(std::size_t i, float v, float pan) { add(i, v, pan_gains(pan)); }

void Buffer::add(std::size_t i, float v, Pan p) {
    const std::size_t n = frames();
    if (n == 0) return;
    if (i >= n) {
        if (!wrap) return;
        i %= n;
    }
    if (ch.size() == 1) {
        ch[0][i] += v;
        return;
    }
    ch[0][i] += v * p.left;
    ch[1][i] += v * p.right;
}

// Adds only where both buffers have frames, and neither grows nor wraps. A source with fewer
// channels lends its last one to the rest, so it needs at least one.
void Buffer::mix(const Buffer& other, float gain) {
    for (std::size_t c = 0; c < ch.size(); ++c) {
        const auto& src = other.ch[std::min(c, other.ch.size() - 1)];
        const std::size_t n = std::min(src.size(), ch[c].size());
        for (std::size_t i = 0; i < n; ++i) ch[c][i] += gain * src[i];
    }
}

void Buffer::scale(float gain) {
    for (auto& c : ch)
        for (float& v : c) v *= gain;
}

void Buffer::extend(double seconds) {
    const std::size_t n = frames_of(seconds);
    if (wrap || n <= frames()) return;
    for (auto& c : ch) c.resize(n, 0.0f);
}

void add_tone(Buffer& b, const Tone& t) {
    if (!b.wrap) b.extend(t.at + t.length);
    const std::size_t start = frames_of(t.at);
    const std::size_t n = frames_of(t.length);
    const double span = t.glide > 0.0 ? t.glide : t.length;
    double phase = 0.0, phase2 = 0.0, mod_phase = 0.0;
    Biquad lp;
    const bool filtered = t.cutoff > 0.0;
    const double detune = std::pow(2.0, t.detune_cents / 1200.0);
    const Buffer::Pan pan = Buffer::pan_gains(t.pan);
    for (std::size_t i = 0; i < n; ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double env = envelope(time, t.length, t.attack, t.decay, t.release);
        double f = glide_value(t.freq, t.freq_end, time, span);
        if (t.vibrato_st > 0.0) f *= std::pow(2.0, t.vibrato_st / 12.0 * std::sin(kTwoPi * t.vibrato_hz * time));
        if (t.fm_index > 0.0) {
            double index = t.fm_index;
            if (t.fm_decay > 0.0) index *= std::exp(-time / t.fm_decay);
            mod_phase += f * t.fm_ratio / kRate;
            mod_phase -= std::floor(mod_phase);
            // The swing is index / ratio of the pitch: a bell's 1.6 / 2 moves it between 0.2 and
            // 1.8 times f at the strike. A ping's 2.2 / 1.414 would take it below zero, where the
            // clamp on `dt` holds it at 0.
            f *= 1.0 + index * std::sin(kTwoPi * mod_phase) / std::max(1.0, t.fm_ratio);
        }
        const double dt = std::clamp(f / kRate, 0.0, 0.5);
        double v = oscillator(t.wave, phase, dt);
        phase += dt;
        phase -= std::floor(phase);
        if (t.detune_cents != 0.0) {
            const double dt2 = std::clamp(dt * detune, 0.0, 0.5);
            v = 0.5 * (v + oscillator(t.wave, phase2, dt2));
            phase2 += dt2;
            phase2 -= std::floor(phase2);
        }
        if (t.tremolo > 0.0) v *= 1.0 - t.tremolo * 0.5 * (1.0 - std::cos(kTwoPi * t.tremolo_hz * time));
        if (filtered) {
            // Redesigned every 16 frames to save work. Frame 0 is one of them, so the filter is
            // set before its first sample.
            if (i % 16 == 0) {
                lp.spec = FilterSpec{static_cast<float>(glide_value(t.cutoff, t.cutoff_end, time, t.length)),
                                     static_cast<float>(t.q), 0.0f, FilterKind::LowPass};
                lp.design(static_cast<float>(kRate));
            }
            v = lp.process(static_cast<float>(v));
        }
        // The envelope is applied after the filter, so the filter's ringing cannot outlast the
        // note.
        b.add(start + i, static_cast<float>(v * env * t.gain), pan);
    }
}

void add_noise(Buffer& b, const Noise& n) {
    if (!b.wrap) b.extend(n.at + n.length);
    const std::size_t start = frames_of(n.at);
    const std::size_t count = frames_of(n.length);
    // Equal seeds give equal noise; the multiplication spreads neighbouring seeds, such as those
    // `ritmo_stem` counts up, far apart.
    auralith::Wyrand rng(n.seed * 0x9E3779B97F4A7C15ull + 1);
    Biquad f1, f2;
    const double chance = n.density / kRate;
    const Buffer::Pan pan = Buffer::pan_gains(n.pan);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double env = envelope(time, n.length, n.attack, n.decay, n.release);
        const double u = static_cast<double>(rng.next_u64() >> 11) * 0x1.0p-53;
        double x;
        if (n.colour == NoiseColour::Crackle) {
            const double w = static_cast<double>(rng.next_u64() >> 11) * 0x1.0p-53;
            // About `density` impulses a second, each with a random height from -4 to 4; the rest
            // is silence.
            x = u < chance ? (w * 2.0 - 1.0) * 4.0 : 0.0;
        } else {
            x = u * 2.0 - 1.0;
        }
        if (i % 16 == 0) {
            const FilterSpec spec{static_cast<float>(glide_value(n.freq, n.freq_end, time, n.length)),
                                  static_cast<float>(n.q), 0.0f, n.filter};
            f1.spec = spec;
            f2.spec = spec;
            f1.design(static_cast<float>(kRate));
            f2.design(static_cast<float>(kRate));
        }
        double v = n.filter == FilterKind::None ? x : f2.process(f1.process(static_cast<float>(x)));
        if (n.tremolo > 0.0) v *= 1.0 - n.tremolo * 0.5 * (1.0 - std::cos(kTwoPi * n.tremolo_hz * time));
        b.add(start + i, static_cast<float>(v * env * n.gain), pan);
    }
}

namespace {

// A Schroeder-style room: four damped combs into two all-passes per channel,
// the right channel's delays slightly longer for width.
class Room {
public:
    Room(double size, double damp, unsigned spread) : damp_(static_cast<float>(damp)) {
        static constexpr std::array<unsigned, 4> kCombs = {1557, 1617, 1491, 1422};
        static constexpr std::array<unsigned, 2> kAllpass = {556, 441};
        // Must stay under 1 or the combs could grow without end: size 0.5 gives 0.84, size 1 gives
        // 0.98.
        feedback_ = static_cast<float>(0.7 + 0.28 * size);
        for (std::size_t i = 0; i < kCombs.size(); ++i) combs_[i].assign(kCombs[i] + spread, 0.0f);
        for (std::size_t i = 0; i < kAllpass.size(); ++i) allpass_[i].assign(kAllpass[i] + spread / 2, 0.0f);
    }

    float process(float x) {
        float out = 0.0f;
        for (std::size_t i = 0; i < combs_.size(); ++i) {
            auto& line = combs_[i];
            std::size_t& pos = comb_pos_[i];
            const float y = line[pos];
            // A low-pass inside the feedback loop, so with damping each repeat is duller than the
            // last.
            store_[i] = y * (1.0f - damp_) + store_[i] * damp_;
            line[pos] = x + store_[i] * feedback_;
            pos = pos + 1 == line.size() ? 0 : pos + 1;
            out += y;
        }
        out *= 0.25f;
        for (std::size_t i = 0; i < allpass_.size(); ++i) {
            auto& line = allpass_[i];
            std::size_t& pos = ap_pos_[i];
            const float buffered = line[pos];
            line[pos] = out + buffered * 0.5f;
            out = buffered - out;
            pos = pos + 1 == line.size() ? 0 : pos + 1;
        }
        return out;
    }

private:
    std::array<std::vector<float>, 4> combs_;
    std::array<std::vector<float>, 2> allpass_;
    std::array<std::size_t, 4> comb_pos_{};
    std::array<std::size_t, 2> ap_pos_{};
    std::array<float, 4> store_{};
    float feedback_;
    float damp_;
};

}  // namespace

void reverb(Buffer& b, double wet, double size, double damp) {
    // Makes space for the tail: size 0.5 adds 1.2 s.
    if (!b.wrap) b.extend(static_cast<double>(b.frames()) / kRate + 0.4 + 1.6 * size);
    const std::size_t n = b.frames();
    const unsigned channels = b.channels();
    std::vector<Room> rooms;
    for (unsigned c = 0; c < channels; ++c) rooms.emplace_back(size, damp, 23u * c);
    // Both channels feed both rooms, so a panned source still fills the room.
    std::vector<std::vector<float>> out(channels, std::vector<float>(n, 0.0f));
    // The rooms keep their state between passes, so the second starts with the tail of the loop's
    // end already sounding. It overwrites the first pass's output, and `b` is changed only
    // afterwards, so both passes hear the dry signal.
    const int passes = b.wrap ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            float in = 0.0f;
            for (unsigned c = 0; c < channels; ++c) in += b.ch[c][i];
            in /= static_cast<float>(channels);
            for (unsigned c = 0; c < channels; ++c) out[c][i] = rooms[c].process(in);
        }
    }
    for (unsigned c = 0; c < channels; ++c)
        for (std::size_t i = 0; i < n; ++i) b.ch[c][i] += static_cast<float>(wet) * out[c][i];
}

void filter(Buffer& b, const FilterSpec& spec) {
    for (auto& c : b.ch) {
        Biquad q = Biquad::make(spec, static_cast<float>(kRate));
        const int passes = b.wrap ? 2 : 1;
        // Written apart from `c`, so the second pass over a loop also reads the unfiltered input,
        // with the filter already settled.
        std::vector<float> out(c.size());
        for (int pass = 0; pass < passes; ++pass)
            for (std::size_t i = 0; i < c.size(); ++i) out[i] = q.process(c[i]);
        c = std::move(out);
    }
}

void trim_tail(Buffer& b) {
    if (b.wrap) return;
    const float floor = 0.000316f;  // -70 dBFS
    std::size_t last = 0;
    for (const auto& c : b.ch)
        for (std::size_t i = c.size(); i-- > 0;)
            if (std::fabs(c[i]) > floor) {
                last = std::max(last, i + 1);
                break;
            }
    const std::size_t fade = std::min<std::size_t>(last, 240);
    for (auto& c : b.ch) {
        // Silence leaves one frame, not an empty buffer; `fade` is then 0 and the loop below is
        // skipped.
        c.resize(std::max<std::size_t>(last, 1));
        for (std::size_t k = 0; k < fade; ++k) c[last - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
    }
}

void fit_length(Buffer& b, double seconds, double fade) {
    // Only shortens. The fade is capped at the length, and the last frame is multiplied by 0.
    const std::size_t n = std::min(b.frames(), frames_of(seconds));
    const std::size_t f = std::min(n, frames_of(fade));
    for (auto& c : b.ch) {
        c.resize(n);
        for (std::size_t k = 0; k < f; ++k) c[n - 1 - k] *= static_cast<float>(k) / static_cast<float>(f);
    }
}

// Note 69 is 440 Hz and 12 notes double it, so 57 is 220; fractions are allowed.
double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace naipora::soundgen
