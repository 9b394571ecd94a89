// Positioned voices through the spatial stage, one 256-frame block per
// iteration, with the listener turning 90 degrees a second: the stereo pan,
// the built-in binaural model and the measured HRTF (FFTW3 and kissfft
// convolution). Target: 48 HRTF voices under 0.4 ms per block on one core,
// through the whole mixer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio/engine/mixer.hpp"
#include "audio/spatial/spatial.hpp"
#include "auralith/log.hpp"
#include "auralith/wyrand.hpp"

using namespace auralith::audio;

namespace {

// The values are the benchmarks' first argument and are cast back from it. Their order matters:
// mixer_block loads HRTF data for everything from kHrtfFftw upwards, so a renderer that needs none
// belongs before it.
enum Renderer : int { kPan = 0, kBuiltin = 1, kHrtfFftw = 2, kHrtfKiss = 3 };

// Times the spatial stage alone. Voices, noise and HRTF data are prepared before the loop, so an
// iteration covers only the listener's turn, clearing the bus, and one copy and one render per
// voice.
void spatial_block(benchmark::State& state) {
    const auto renderer = static_cast<Renderer>(state.range(0));
    const auto voices = static_cast<std::size_t>(state.range(1));
    // Stays null for the pan and built-in renderers; the stage takes ownership either way.
    std::unique_ptr<HrtfLibrary> lib;
    if (renderer == kHrtfFftw) lib = make_sofa_hrtf_library(default_sofa_paths(), FftKind::Fftw);
    if (renderer == kHrtfKiss) lib = make_sofa_hrtf_library(default_sofa_paths(), FftKind::Kiss);
    SpatialRenderer stage(48000, std::move(lib));
    // Without this check a machine lacking the HRTF data would report a figure that does not
    // measure HRTF convolution.
    if ((renderer == kHrtfFftw || renderer == kHrtfKiss) && !stage.hrtf_ready()) {
        state.SkipWithError("no HRTF data");
        return;
    }
    // Both HRTF renderers share one mode; they differ only in the FFT chosen when the library was
    // made.
    const SpatialMode mode = renderer == kPan ? SpatialMode::Pan
                             : renderer == kBuiltin ? SpatialMode::Builtin
                                                    : SpatialMode::Hrtf;
    SpatialConfig config;
    Listener listener;
    std::vector<SpatialStage::Handle> handles;
    for (std::size_t i = 0; i < voices; ++i) {
        // Spreads the voices evenly on a circle of radius 3, so 8 voices stand 45 degrees apart.
        // The third coordinate swings between -0.5 and 0.5 three times around the circle.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(voices);
        SpatialVoiceSetup setup;
        setup.position = {3.0f * std::cos(a), 3.0f * std::sin(a), 0.5f * std::sin(3.0f * a)};
        setup.mode = mode;
        handles.push_back(stage.start_voice(setup, config, listener));
    }
    // The fixed seed gives the same noise on every run. Dividing by 2^32 and subtracting 0.5 puts
    // the samples between -0.5 and 0.5.
    auralith::Wyrand rng(1);
    std::vector<std::vector<float>> mono(voices, std::vector<float>(256));
    for (auto& m : mono) {
        for (float& x : m) x = static_cast<float>(rng.next_u32()) / 4294967296.0f - 0.5f;
    }
    // The bus holds two floats for each of the 256 frames.
    std::vector<float> work(256), bus(512);
    // A quarter turn per second times the block's length: about 0.0084 radians, or 0.48 degrees,
    // so a full circle takes 750 blocks.
    const float turn = std::numbers::pi_v<float> / 2.0f * 256.0f / 48000.0f;
    for (auto _ : state) {
        listener.yaw += turn;
        std::fill(bus.begin(), bus.end(), 0.0f);
        for (std::size_t i = 0; i < voices; ++i) {
            // Each voice renders from a fresh copy, so the source noise stays the same across
            // iterations whatever happens to the work buffer.
            std::copy(mono[i].begin(), mono[i].end(), work.begin());
            stage.render_voice(handles[i], work, bus, config, listener);
        }
        benchmark::DoNotOptimize(bus.data());
    }
    // Real time covered per second of work, as a multiple.
    state.counters["x_realtime"] = benchmark::Counter(256.0 / 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}

// The same through the whole mixer: 48 looping positioned voices (sample
// source, gain, rear low-pass, renderer, bus and output stage) per block.
void mixer_block(benchmark::State& state) {
    const auto renderer = static_cast<Renderer>(state.range(0));
    const auto voices = static_cast<std::size_t>(state.range(1));
    auto lib = renderer >= kHrtfFftw
                   ? make_sofa_hrtf_library(default_sofa_paths(), renderer == kHrtfKiss ? FftKind::Kiss : FftKind::Fftw)
                   : nullptr;
    auto channel = make_channel();
    auto clock = std::make_shared<AudioClock>(48000);
    // The mixer owns the stage, and the stage owns the library, which is null for the pan and
    // built-in renderers.
    Mixer mixer(48000, channel, clock, std::make_unique<SpatialRenderer>(48000, std::move(lib)));
    auto sound = std::make_shared<Sound>();
    auralith::Wyrand rng(2);
    // One second of noise at the mixer's own rate, shared by all the voices, so no sample-rate
    // conversion is needed.
    sound->samples.resize(48000);
    for (float& x : sound->samples) x = static_cast<float>(rng.next_u32()) / 4294967296.0f - 0.5f;
    sound->rate = 48000;
    const SpatialMode mode = renderer == kPan ? SpatialMode::Pan
                             : renderer == kBuiltin ? SpatialMode::Builtin
                                                    : SpatialMode::Hrtf;
    for (std::size_t i = 0; i < voices; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(voices);
        auto play = std::make_unique<PlayCommand>();
        play->source = SampleSource{sound};
        play->shared = std::make_shared<VoiceShared>();
        // Ids start at 1 and differ for each voice.
        play->id = i + 1;
        play->looping = true;
        play->volume = 0.1f;
        play->position = std::array<float, 3>{3.0f * std::cos(a), 3.0f * std::sin(a), 0.0f};
        play->spatial_mode = mode;
        channel->send(cmd::Play{std::move(play)});
    }
    // Renders one block before timing so that the queued Play commands are not left for the first
    // measured iteration.
    mixer.render_block();
    float yaw = 0.0f;
    const float turn = std::numbers::pi_v<float> / 2.0f * 256.0f / 48000.0f;
    for (auto _ : state) {
        yaw += turn;
        // The listener turns through the command channel, so the cost of sending and handling this
        // command is part of each measured block.
        channel->send(cmd::SetListener{0.0f, 0.0f, 0.0f, yaw});
        mixer.render_block();
        benchmark::DoNotOptimize(mixer.output_block().data());
    }
    // A block lasts 256 / 48000 s, about 5.33 ms, so one rendered in 0.4 ms shows as roughly 13.3
    // times real time.
    state.counters["x_realtime"] = benchmark::Counter(256.0 / 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

// Registers six runs, three renderers by two voice counts.
BENCHMARK(mixer_block)
    ->ArgNames({"renderer", "voices"})
    ->ArgsProduct({{kPan, kBuiltin, kHrtfFftw}, {8, 48}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(spatial_block)
    ->ArgNames({"renderer", "voices"})
    ->ArgsProduct({{kPan, kBuiltin, kHrtfFftw, kHrtfKiss}, {8, 48}})
    ->Unit(benchmark::kMicrosecond);
