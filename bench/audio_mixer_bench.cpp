// Mixer speed as a multiple of real time on one core ("x_realtime": seconds
// of audio rendered per second), and decoding speed per file format.
#include <benchmark/benchmark.h>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <variant>
#include <vector>

#include "audio/decode/decode.hpp"
#include "audio/engine/mixer.hpp"

namespace {

using namespace auralith::audio;

constexpr std::uint32_t kRate = 48000;

SoundRef sine_sound(float freq, std::size_t frames, std::uint64_t channels, std::uint32_t rate) {
    auto s = std::make_shared<Sound>();
    s->channels = channels;
    s->rate = rate;
    s->samples.resize(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < channels; ++c) {
            s->samples[i * channels + c] = 0.2f * static_cast<float>(std::sin(
                2.0 * std::numbers::pi * freq * static_cast<double>(c + 1) * static_cast<double>(i) / rate));
        }
    }
    return s;
}

struct Rig {
    std::shared_ptr<CommandChannel> channel = make_channel();
    Mixer mixer{kRate, channel, std::make_shared<AudioClock>(kRate)};
    std::uint64_t next_id = 1;

    std::shared_ptr<VoiceShared> play(PlayCommand p) {
        p.id = next_id++;
        p.shared = std::make_shared<VoiceShared>();
        auto shared = p.shared;
        channel->send(cmd::Play{std::make_unique<PlayCommand>(std::move(p))});
        return shared;
    }
};

void report(benchmark::State& state, std::size_t blocks_per_iteration) {
    const double seconds = static_cast<double>(state.iterations() * blocks_per_iteration * kBlockFrames) / kRate;
    state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

void BM_IdleChain(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.mixer.render_block();
        benchmark::DoNotOptimize(rig.mixer.output_block().data());
    }
    report(state, 1);
}
BENCHMARK(BM_IdleChain);

// N mono voices of a 44.1 kHz sound (so every voice resamples), each panned.
void BM_PannedMonoVoices(benchmark::State& state) {
    Rig rig;
    const auto voices = static_cast<int>(state.range(0));
    const SoundRef sound = sine_sound(330.0f, 44100, 1, 44100);
    for (int i = 0; i < voices; ++i) {
        PlayCommand p;
        p.source = SampleSource{sound};
        p.looping = true;
        p.volume = 0.05f;
        p.pan = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(std::max(voices - 1, 1));
        p.start_offset = 0.01f * static_cast<float>(i);
        rig.play(std::move(p));
    }
    rig.mixer.render_block();
    for (auto _ : state) {
        rig.mixer.render_block();
        benchmark::DoNotOptimize(rig.mixer.output_block().data());
    }
    report(state, 1);
}
BENCHMARK(BM_PannedMonoVoices)->Arg(1)->Arg(8)->Arg(32)->Arg(128);

// The mixer against the ideal it cannot beat: the same decoded buffers summed
// into a stereo block with one gain per voice. Each iteration times, one after
// the other, a block of the empty mixer, a block of the mixer with N panned
// mono voices, and the ideal block, so machine load falls on all three alike.
// ratio = (mixer - empty) / ideal, from the medians. The sounds run at
// state.range(1) Hz into a 48 kHz mixer: 44100 resamples, 48000 does not.
void BM_MixerVersusIdeal(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto voices = static_cast<std::size_t>(state.range(0));
    const auto source_rate = static_cast<std::uint32_t>(state.range(1));
    constexpr std::size_t kSoundFrames = 48000;
    std::vector<SoundRef> sounds;
    for (std::size_t i = 0; i < voices; ++i) {
        sounds.push_back(sine_sound(200.0f + 10.0f * static_cast<float>(i), kSoundFrames, 1, source_rate));
    }
    auto gain_of = [](std::size_t i) { return 0.02f + 0.0001f * static_cast<float>(i); };

    Rig empty;
    Rig full;
    for (std::size_t i = 0; i < voices; ++i) {
        PlayCommand p;
        p.source = SampleSource{sounds[i]};
        p.looping = true;
        p.volume = gain_of(i);
        p.pan = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(voices - 1, 1));
        // Whole frames at either rate (multiples of 1/64 s), so that at the
        // mixer's own rate no voice needs interpolating, as a sound played
        // from its start does not.
        p.start_offset = static_cast<float>(i % 64) / 64.0f;
        full.play(std::move(p));
    }
    empty.mixer.render_block();
    full.mixer.render_block();

    std::vector<float> ideal(kBlockSamples);
    // Half a sound away from the mixer's voices and moving through the sound
    // as fast as they do: each reads memory the other did not just bring into
    // the cache, as a real block does.
    std::vector<double> ideal_pos(voices);
    const double ideal_step = static_cast<double>(kBlockFrames) * source_rate / kRate;
    for (std::size_t i = 0; i < voices; ++i) {
        ideal_pos[i] = std::fmod(static_cast<double>(i % 64) / 64.0 * source_rate + kSoundFrames / 2.0, kSoundFrames);
    }
    auto ideal_block = [&] {
        std::fill(ideal.begin(), ideal.end(), 0.0f);
        float* out = ideal.data();
        for (std::size_t i = 0; i < voices; ++i) {
            const float* in = sounds[i]->samples.data();
            const float g = gain_of(i);
            auto pos = static_cast<std::size_t>(ideal_pos[i]);
            std::size_t k = 0;
            while (k < kBlockFrames) {
                const std::size_t run = std::min(kBlockFrames - k, kSoundFrames - pos);
                const float* src = in + pos;
                float* dst = out + 2 * k;
                for (std::size_t j = 0; j < run; ++j) {
                    const float x = g * src[j];
                    dst[2 * j] += x;
                    dst[2 * j + 1] += x;
                }
                k += run;
                pos = (pos + run) % kSoundFrames;
            }
            ideal_pos[i] = std::fmod(ideal_pos[i] + ideal_step, kSoundFrames);
        }
    };

    std::vector<double> t_empty, t_full, t_ideal;
    for (auto _ : state) {
        const auto a = Clock::now();
        empty.mixer.render_block();
        benchmark::DoNotOptimize(empty.mixer.output_block().data());
        const auto b = Clock::now();
        full.mixer.render_block();
        benchmark::DoNotOptimize(full.mixer.output_block().data());
        const auto c = Clock::now();
        ideal_block();
        benchmark::DoNotOptimize(ideal.data());
        benchmark::ClobberMemory();
        const auto d = Clock::now();
        t_empty.push_back(std::chrono::duration<double, std::micro>(b - a).count());
        t_full.push_back(std::chrono::duration<double, std::micro>(c - b).count());
        t_ideal.push_back(std::chrono::duration<double, std::micro>(d - c).count());
    }
    auto median = [](std::vector<double>& v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double m_empty = median(t_empty), m_full = median(t_full), m_ideal = median(t_ideal);
    state.counters["empty_us"] = m_empty;
    state.counters["mixer_us"] = m_full;
    state.counters["ideal_us"] = m_ideal;
    state.counters["ratio"] = m_ideal > 0.0 ? (m_full - m_empty) / m_ideal : 0.0;
}
BENCHMARK(BM_MixerVersusIdeal)
    ->ArgNames({"voices", "source_hz"})
    ->Args({32, 44100})
    ->Args({128, 44100})
    ->Args({32, 48000})
    ->Args({128, 48000});

// The game's profile: five looping stereo stems on "music" under a low-pass
// that moves every few blocks, and eight short panned effects started again
// as they end.
void BM_GameProfile(benchmark::State& state) {
    Rig rig;
    for (int i = 0; i < 5; ++i) {
        PlayCommand stem;
        stem.source = SampleSource{sine_sound(110.0f * static_cast<float>(i + 1), 44100 * 4, 2, 44100)};
        stem.bus = "music";
        stem.looping = true;
        stem.volume = 0.2f;
        rig.play(std::move(stem));
    }
    const SoundRef effect = sine_sound(880.0f, 4800, 1, 44100);
    std::vector<std::shared_ptr<VoiceShared>> effects(8);
    std::uint64_t block = 0;
    for (auto _ : state) {
        if (block % 4 == 0) {
            const float cutoff = 800.0f + 600.0f * static_cast<float>(std::sin(static_cast<double>(block) * 0.01));
            rig.channel->send(cmd::SetBusFilter{FilterSpec{cutoff, 0.707f, 0.0f, FilterKind::LowPass}, "music"});
        }
        for (std::size_t e = 0; e < effects.size(); ++e) {
            if (!effects[e] || effects[e]->finished.load(std::memory_order_relaxed) == 1) {
                PlayCommand p;
                p.source = SampleSource{effect};
                p.pan = -0.9f + 0.25f * static_cast<float>(e);
                p.volume = 0.3f;
                effects[e] = rig.play(std::move(p));
            }
        }
        rig.mixer.render_block();
        benchmark::DoNotOptimize(rig.mixer.output_block().data());
        ++block;
    }
    report(state, 1);
}
BENCHMARK(BM_GameProfile);

struct DecodeFormat {
    const char* name;
    int format;
};
const DecodeFormat kFormats[] = {
    {"s16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},      {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
    {"ima.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM},   {"ms.wav", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM},
    {"s16.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},    {"vorbis.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    {"layer3.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
};

// Ten seconds of stereo 44.1 kHz, decoded whole per iteration.
void BM_Decode(benchmark::State& state) {
    const DecodeFormat& f = kFormats[state.range(0)];
    state.SetLabel(f.name);
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("auralith-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    const auto path = dir / f.name;
    constexpr int kFrames = 441000;
    std::vector<float> samples(kFrames * 2);
    for (std::size_t i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i);
        samples[2 * i] = static_cast<float>(0.3 * std::sin(t * 0.05) + 0.2 * std::sin(t * t * 1e-6));
        samples[2 * i + 1] = -samples[2 * i];
    }
    SF_INFO info{};
    info.channels = 2;
    info.samplerate = 44100;
    info.format = f.format;
    if (SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info)) {
        sf_writef_float(out, samples.data(), kFrames);
        sf_close(out);
    }
    double seconds = 0.0;
    for (auto _ : state) {
        auto result = decode::decode_file(path);
        if (const auto* sound = std::get_if<Sound>(&result)) seconds += static_cast<double>(sound->frames()) / 44100.0;
        benchmark::DoNotOptimize(result);
    }
    state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Decode)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
