#pragma once
// A mixer driven by hand for the tests: commands in, blocks out, and the
// measurements the tests compare (peak, RMS, one Goertzel bin).
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "audio/engine/mixer.hpp"

namespace auralith::audio::testing {

inline SoundRef make_sound(std::vector<float> samples, std::uint64_t channels, std::uint32_t rate) {
    auto s = std::make_shared<Sound>();
    s->samples = std::move(samples);
    s->channels = channels;
    s->rate = rate;
    return s;
}

// `frames` frames of a constant on every channel.
inline SoundRef constant_sound(float value, std::size_t frames, std::uint64_t channels = 1, std::uint32_t rate = 48000) {
    return make_sound(std::vector<float>(frames * channels, value), channels, rate);
}

inline SoundRef sine_sound(float freq, float amplitude, std::size_t frames, std::uint32_t rate) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * freq * static_cast<double>(i) / rate));
    }
    return make_sound(std::move(s), 1, rate);
}

inline PlayCommand sample_play(SoundRef sound) {
    PlayCommand p;
    p.source = SampleSource{std::move(sound)};
    return p;
}

inline PlayCommand tone_play(float freq, ToneWave wave = ToneWave::Sine) {
    PlayCommand p;
    p.source = ToneSource{wave, freq};
    return p;
}

struct Harness {
    std::uint32_t rate;
    std::shared_ptr<CommandChannel> channel = make_channel();
    std::shared_ptr<AudioClock> clock;
    Mixer mixer;
    std::uint64_t next_id = 1;

    // `stage` renders positioned voices (none: mono to both channels).
    explicit Harness(std::uint32_t sample_rate = 48000, bool neutral = true,
                     std::unique_ptr<SpatialStage> stage = nullptr)
        : rate(sample_rate),
          clock(std::make_shared<AudioClock>(sample_rate)),
          mixer(sample_rate, channel, clock, std::move(stage)) {
        // Ratio 1 leaves the level alone (make-up 1): only the soft clip above 0.95 acts.
        if (neutral) send(cmd::SetCompressor{CompressorParams{1.0f, -12.0f, 0.003f, 0.125f, 12.0f, 1.0f}});
    }

    void send(AudioCommand c) { channel->send(std::move(c)); }

    // Sends the play with a fresh id; returns its status flags and id.
    struct Played {
        std::shared_ptr<VoiceShared> shared;
        std::uint64_t id;
    };
    Played play(PlayCommand p) {
        p.id = next_id++;
        p.shared = std::make_shared<VoiceShared>();
        Played out{p.shared, p.id};
        send(cmd::Play{std::make_unique<PlayCommand>(std::move(p))});
        return out;
    }

    // Renders `blocks` blocks and returns them interleaved.
    std::vector<float> blocks(std::size_t count) {
        std::vector<float> out;
        out.reserve(count * kBlockSamples);
        for (std::size_t b = 0; b < count; ++b) {
            mixer.render_block();
            auto block = mixer.output_block();
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }
};

inline std::vector<float> channel_of(std::span<const float> interleaved, std::size_t ch) {
    std::vector<float> out;
    out.reserve(interleaved.size() / 2);
    for (std::size_t i = ch; i < interleaved.size(); i += 2) out.push_back(interleaved[i]);
    return out;
}

inline float peak(std::span<const float> x) {
    float p = 0.0f;
    for (float v : x) p = std::fmax(p, std::fabs(v));
    return p;
}

inline double rms(std::span<const float> x) {
    double sum = 0.0;
    for (float v : x) sum += static_cast<double>(v) * v;
    return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

// Amplitude of the component at `freq` (a sine of amplitude A gives about A).
inline double goertzel(std::span<const float> x, double freq, double rate) {
    const double w = 2.0 * std::numbers::pi * freq / rate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (float v : x) {
        const double s0 = v + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return 2.0 * std::sqrt(std::fmax(power, 0.0)) / static_cast<double>(x.size());
}

inline double db(double x) { return 20.0 * std::log10(x); }

}  // namespace auralith::audio::testing
