// No allocation inside render_block in steady state. This file replaces the
// global operator new of the whole test program; it counts only while a test
// switches the counter on, so every other test is unaffected.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "audio/mixer_harness.hpp"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace auralith::audio {
namespace {

using namespace testing;

struct CountAllocations {
    CountAllocations() {
        g_allocations = 0;
        g_counting = true;
    }
    ~CountAllocations() { g_counting = false; }
    std::size_t count() const { return g_allocations.load(); }
};

TEST(MixerAlloc, SteadyStateRenderingAllocatesNothing) {
    Harness h(48000, false);
    // The game's kind of mix: looping stems on "music" under a low-pass, panned effects,
    // a muffled noise, a tone with tremolo, a filtered voice gliding.
    for (int i = 0; i < 5; ++i) {
        PlayCommand stem = sample_play(sine_sound(110.0f * static_cast<float>(i + 1), 0.1f, 44100, 44100));
        stem.looping = true;
        stem.bus = "music";
        h.play(std::move(stem));
    }
    h.send(cmd::SetBusFilter{FilterSpec{2000.0f, 0.707f, 0.0f, FilterKind::LowPass}, "music"});
    for (int i = 0; i < 8; ++i) {
        PlayCommand fx = sample_play(sine_sound(700.0f, 0.1f, 4800, 48000));
        fx.pan = -1.0f + 0.25f * static_cast<float>(i);
        fx.looping = true;
        h.play(std::move(fx));
    }
    PlayCommand noise;
    noise.source = NoiseSource{NoiseColor::Pink};
    noise.muffle = 0.6f;
    h.play(std::move(noise));
    PlayCommand tone = tone_play(300.0f);
    tone.tremolo = Tremolo{4.0f, 0.5f};
    tone.filter = FilterSpec{900.0f, 1.0f, 0.0f, FilterKind::BandPass};
    auto tone_id = h.play(std::move(tone)).id;
    h.send(cmd::GlideFilter{2.0f, tone_id, FilterSpec{3000.0f, 1.0f, 0.0f, FilterKind::BandPass}});
    h.send(cmd::SetMasterVolume{0.9f, 1.0f});
    h.send(cmd::SetEars{1});
    h.blocks(4);

    // Ordinary commands, queued now and applied while counting: changing
    // known voices and known buses allocates nothing on the mixer's side.
    for (int i = 0; i < 20; ++i) {
        const float x = static_cast<float>(i) / 20.0f;
        h.send(cmd::SetBusFilter{FilterSpec{1000.0f + 500.0f * x, 0.707f, 0.0f, FilterKind::LowPass}, "music"});
        h.send(cmd::SetVolume{0.5f + x, 0.05f, tone_id});
        h.send(cmd::SetPitch{x, 0.1f, tone_id});
        h.send(cmd::SetBusVolume{1.0f - x / 2.0f, 0.05f, "sfx"});
        h.send(cmd::SetFrequency{300.0f + 100.0f * x, 0.02f, tone_id});
    }

    std::vector<float> device(441 * 2);
    CountAllocations counter;
    for (int i = 0; i < 200; ++i) h.mixer.render_block();
    for (int i = 0; i < 50; ++i) h.mixer.render(device, 2);
    EXPECT_EQ(counter.count(), 0u);
}

TEST(MixerAlloc, CountingSeesAllocations) {
    CountAllocations counter;
    auto p = std::make_unique<int>(3);
    EXPECT_GE(counter.count(), 1u);
}

}  // namespace
}  // namespace auralith::audio
