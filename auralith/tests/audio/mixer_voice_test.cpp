// Mixer voices and block rendering, driven through commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "audio/mixer_harness.hpp"

namespace auralith::audio {
namespace {

using namespace testing;

// Counts a frame as sounding if either channel is non-zero. Silence returns the total frame count,
// so a voice that never starts yields 51200 for 200 blocks and cannot pass for a start at 48000.
std::size_t first_nonzero_frame(std::span<const float> interleaved) {
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        if (interleaved[i] != 0.0f) return i / 2;
    }
    return interleaved.size() / 2;
}

// Frame 48000 is 187 blocks of 256 plus 128 frames, so the start falls in the middle of a block
// and one rounded to a block edge would fail.
TEST(MixerVoice, StartAtOneSecondFirstSoundsAtFrame48000) {
    Harness h;
    PlayCommand p = sample_play(constant_sound(0.5f, 48000));
    p.start_at = 1.0;
    h.play(std::move(p));
    const auto out = h.blocks(200);
    EXPECT_EQ(first_nonzero_frame(out), 48000u);
}

TEST(MixerVoice, StartInsideABlockAndSameStartLandOnOneSample) {
    Harness h;
    h.blocks(1);
    // 100 frames into the second block.
    PlayCommand a = sample_play(constant_sound(0.25f, 4800));
    a.start_at = (256.0 + 100.0) / 48000.0;
    // The copy is taken after start_at is set and before the pans, so both voices share one start
    // time. With hard opposite pans each ear hears a single voice, and a voice off by one sample
    // shows in its own channel.
    PlayCommand b = a;
    b.pan = -1.0f;  // left only
    a.pan = 1.0f;   // right only
    h.play(std::move(a));
    h.play(std::move(b));
    const auto out = h.blocks(1);
    for (std::size_t k = 0; k < 256; ++k) {
        const float expect = k < 100 ? 0.0f : 0.25f;
        ASSERT_NEAR(out[2 * k], expect, 1e-6f) << k;
        ASSERT_NEAR(out[2 * k + 1], expect, 1e-6f) << k;
    }
}

TEST(MixerVoice, StartInThePastStartsAtTheBlockThatTakesTheCommand) {
    Harness h;
    h.blocks(10);
    PlayCommand p = sample_play(constant_sound(0.5f, 4800));
    p.start_at = 0.0;
    p.delay = 5.0f;  // ignored when start_at is present
    h.play(std::move(p));
    // Ten blocks, or 2560 frames, have gone by, so frame 0 is already past. Sound on the very
    // first sample shows the start was neither dropped nor held back by the 5 s delay.
    const auto out = h.blocks(1);
    EXPECT_EQ(out[0], 0.5f);
}

// A scene with a bit of everything that changes within blocks.
void scene(Harness& h) {
    PlayCommand music = sample_play(sine_sound(220.0f, 0.3f, 44100, 44100));
    music.looping = true;
    music.bus = "music";
    music.fade_in = 0.1f;
    h.play(std::move(music));
    PlayCommand ping = tone_play(880.0f, ToneWave::Triangle);
    // 0.013 s is 624 frames, two blocks and 112 frames, so the ping begins inside a block. The
    // filter glide and pan below are sent before it is heard.
    ping.delay = 0.013f;
    ping.duration = 0.2f;
    ping.pan = -0.3f;
    ping.filter = FilterSpec{3000.0f, 0.7f, 0.0f, FilterKind::LowPass};
    auto id = h.play(std::move(ping)).id;
    h.send(cmd::GlideFilter{0.1f, id, FilterSpec{500.0f, 0.7f, 0.0f, FilterKind::LowPass}});
    h.send(cmd::SetPan{0.8f, 0.05f, id});
    PlayCommand noise;
    noise.source = NoiseSource{NoiseColor::Pink};
    noise.volume = 0.3f;
    noise.muffle = 0.5f;
    noise.tremolo = Tremolo{5.0f, 0.7f};
    h.play(std::move(noise));
    h.send(cmd::SetBusVolume{0.5f, 0.2f, "music"});
    h.send(cmd::SetMasterVolume{0.8f, 0.03f});
}

TEST(MixerVoice, DeviceBuffersOfAnySizeAreBitIdenticalToBlocks) {
    constexpr std::size_t kFrames = 256 * 40;
    Harness reference(48000, false);
    scene(reference);
    const auto expect = reference.blocks(kFrames / 256);
    // One frame splits each block as finely as possible, 441 never lines up with 256 within a few
    // buffers, and 512 takes two blocks at a time. Frames left over from a block must carry over
    // to the next call for all three to match.
    for (std::size_t buffer : {1u, 441u, 512u}) {
        Harness h(48000, false);
        scene(h);
        std::vector<float> out(kFrames * 2);
        std::vector<float> dev(buffer * 2);
        for (std::size_t done = 0; done < kFrames; done += buffer) {
            h.mixer.render(dev, 2);
            // The last buffer may reach past the reference. With 441 frames, 23 buffers cover
            // 10143 of the 10240, and only 97 frames of the 24th are kept.
            const std::size_t take = std::min(buffer, kFrames - done);
            std::copy_n(dev.begin(), take * 2, out.begin() + static_cast<std::ptrdiff_t>(done * 2));
        }
        EXPECT_EQ(out, expect) << "device buffer of " << buffer << " frames";
    }
}

TEST(MixerVoice, RenderToOneAndSixChannels) {
    Harness h;
    // Three frames with left at 1 and right at 0, so a swapped or unmixed channel shows. Looping
    // is needed because the three renders below draw 12 frames in all from the same voice.
    PlayCommand p = sample_play(make_sound({1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}, 2, 48000));
    p.looping = true;
    p.volume = 0.5f;
    h.play(std::move(p));
    // The value -9 cannot come from this mix, so any sample that render leaves untouched stays
    // recognisable.
    std::vector<float> mono(7, -9.0f);
    h.mixer.render(mono, 1);
    EXPECT_EQ(mono[0], 0.25f);  // (0.5 + 0) / 2
    std::vector<float> six(14, -9.0f);
    h.mixer.render(six, 6);  // two whole frames, two samples untouched
    EXPECT_EQ(six[0], 0.5f);
    EXPECT_EQ(six[1], 0.0f);
    for (std::size_t c = 2; c < 6; ++c) EXPECT_EQ(six[c], 0.0f);
    EXPECT_EQ(six[12], -9.0f);
    EXPECT_EQ(six[13], -9.0f);
    // Counting 0 channels as 1 makes these three samples three mono frames, so the last one is
    // filled too and holds the same average of left and right as above.
    std::vector<float> zero(3, -9.0f);
    h.mixer.render(zero, 0);  // 0 channels counts as 1
    EXPECT_EQ(zero[2], 0.25f);
}

// Least-squares fit of a sinusoid at `freq` plus offset; returns the residual RMS.
double residual_after_fit(std::span<const float> x, double freq, double rate) {
    double ss = 0, sc = 0, cc = 0, xs = 0, xc = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double w = 2.0 * std::numbers::pi * freq * static_cast<double>(i) / rate;
        const double s = std::sin(w), c = std::cos(w);
        ss += s * s;
        sc += s * c;
        cc += c * c;
        xs += x[i] * s;
        xc += x[i] * c;
    }
    // The sine and cosine amplitudes come from the 2x2 normal equations, and the pair together
    // fits any phase. Whatever is not at `freq`, a constant included, stays in the residual. An
    // empty span makes this determinant zero and the result NaN.
    const double det = ss * cc - sc * sc;
    const double a = (xs * cc - xc * sc) / det;
    const double b = (xc * ss - xs * sc) / det;
    double sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double w = 2.0 * std::numbers::pi * freq * static_cast<double>(i) / rate;
        const double r = x[i] - (a * std::sin(w) + b * std::cos(w));
        sum += r * r;
    }
    return std::sqrt(sum / static_cast<double>(x.size()));
}

TEST(MixerVoice, ResamplingA44kSineTo48kLeavesOnlyAFaintResidual) {
    Harness h;
    h.play(sample_play(sine_sound(1000.0f, 0.5f, 44100, 44100)));
    const auto out = h.blocks(100);
    const auto left = channel_of(out, 0);
    // 0.25 s from the middle of the sound.
    const std::span<const float> window(left.data() + 4800, 12000);
    // At 48 kHz one period is 48 frames, so the 12000-frame window holds 250 whole periods and the
    // measured amplitude is not skewed by a cut one.
    EXPECT_NEAR(goertzel(window, 1000.0, 48000.0), 0.5, 1e-3);
    // Below -80 dB relative to the signal itself (about -98 dBFS here).
    EXPECT_LT(db(residual_after_fit(window, 1000.0, 48000.0) / rms(window)), -80.0);
}

TEST(MixerVoice, RatesFromSpeedPitchCentsAndSourceRate) {
    // A ramp 0, 1, 2, ... read back shows how far the position moved per frame.
    std::vector<float> ramp(20000);
    // Dividing by a power of two is exact for these values, so a difference between two outputs
    // converts back to source frames without rounding from the table itself.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 65536.0f;
    struct Case {
        std::uint32_t sound_rate;
        float speed, pitch, cents;
        double step;
    };
    // The step is in source frames per output frame. Twelve semitones double it, -1200 cents halve
    // it, and 44100 Hz gives 0.91875. A speed of zero, below zero or NaN gives the floor of 0.01.
    const Case cases[] = {
        {48000, 1.0f, 0.0f, 0.0f, 1.0},   {44100, 1.0f, 0.0f, 0.0f, 0.91875}, {48000, 1.0f, 12.0f, 0.0f, 2.0},
        {48000, 1.0f, 0.0f, -1200.0f, 0.5}, {48000, 0.0f, 0.0f, 0.0f, 0.01},  {48000, -3.0f, 0.0f, 0.0f, 0.01},
        {48000, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.01},
    };
    for (const Case& c : cases) {
        Harness h;
        PlayCommand p = sample_play(make_sound(ramp, 1, c.sound_rate));
        p.speed = c.speed;
        p.pitch = c.pitch;
        p.cents = c.cents;
        h.play(std::move(p));
        const auto left = channel_of(h.blocks(2), 0);
        // Frames 200 and 300 lie in different blocks, so a position that jumps at a block edge
        // would spoil the slope. The interpolation keeps a straight line straight, so fractional
        // steps read true.
        const double step = (static_cast<double>(left[300]) - left[200]) * 65536.0 / 100.0;
        EXPECT_NEAR(step, c.step, 1e-4) << "speed " << c.speed << " pitch " << c.pitch << " cents " << c.cents;
    }
}

TEST(MixerVoice, CommandsWithoutFadeChangeTheWholeNextBlock) {
    Harness h;
    std::vector<float> ramp(48000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 65536.0f;
    auto v = h.play(sample_play(make_sound(ramp, 1, 48000)));
    h.blocks(1);
    h.send(cmd::SetVolume{0.5f, 0.0f, v.id});
    h.send(cmd::SetSpeed{std::numeric_limits<float>::quiet_NaN(), 0.0f, v.id});  // floored to 0.01
    // Both speeds reach the mixer before the same block and the later one holds. A NaN that got
    // into the rate would still be heard in the samples checked below.
    h.send(cmd::SetSpeed{2.0f, 0.0f, v.id});
    const auto left = channel_of(h.blocks(1), 0);
    // The first block used source frames 0 to 255, so this one starts at 256. At speed 2, ten
    // frames later it reads 256 + 20 = 276. The new volume and speed both count from frame 0, with
    // no ramp across the block.
    EXPECT_FLOAT_EQ(left[0], 0.5f * 256.0f / 65536.0f);
    EXPECT_FLOAT_EQ(left[10], 0.5f * (256.0f + 20.0f) / 65536.0f);
}

TEST(MixerVoice, VolumeFadeGlidesLinearlyOverFourBlocks) {
    Harness h;
    auto v = h.play(sample_play(constant_sound(0.5f, 48000)));
    h.blocks(1);
    h.send(cmd::SetVolume{0.0f, 0.02f, v.id});
    const auto left = channel_of(h.blocks(5), 0);
    // 0.02 s is 960 frames, or 3.75 blocks, so each block lowers the gain by 256 / 960 = 0.26667.
    // The fourth would go below zero and stops at 0, gliding from 0.2 across the whole block.
    const float ends[] = {0.73333f, 0.46667f, 0.2f, 0.0f};
    float prev = 1.0f;
    for (std::size_t b = 0; b < 4; ++b) {
        for (std::size_t k : {0u, 64u, 255u}) {
            const float gain = prev + (ends[b] - prev) * static_cast<float>(k) / 256.0f;
            EXPECT_NEAR(left[b * 256 + k], 0.5f * gain, 1e-5f) << "block " << b << " frame " << k;
        }
        prev = ends[b];
    }
    EXPECT_EQ(left[4 * 256 + 10], 0.0f);
}

// left and right are the expected gains on the sound's own level, not output samples.
struct PanCase {
    std::uint64_t channels;
    std::optional<float> pan;
    bool balance;
    float left, right;
};

TEST(MixerVoice, PanLawTable) {
    const float h2 = 0.70710677f;
    // A mono sound with a pan follows an equal-power law, 0.7071 in each ear at the centre, while
    // no pan at all leaves both at 1. Balance, and any panned stereo sound, only lowers the far
    // side: -0.5 gives 1 and 0.5. A pan of 5 acts as 1.
    const PanCase cases[] = {
        {1, std::nullopt, false, 1.0f, 1.0f}, {1, 0.0f, false, h2, h2},     {1, -1.0f, false, 1.0f, 0.0f},
        {1, 1.0f, false, 0.0f, 1.0f},         {1, 5.0f, false, 0.0f, 1.0f}, {1, 0.0f, true, 1.0f, 1.0f},
        {1, -0.5f, true, 1.0f, 0.5f},         {1, 0.5f, true, 0.5f, 1.0f},  {2, std::nullopt, false, 1.0f, 1.0f},
        {2, 0.5f, false, 0.5f, 1.0f},         {2, -1.0f, false, 1.0f, 0.0f},
    };
    for (const PanCase& c : cases) {
        Harness h;
        PlayCommand p = sample_play(constant_sound(0.5f, 4800, c.channels));
        p.pan = c.pan;
        p.balance_pan = c.balance;
        h.play(std::move(p));
        const auto out = h.blocks(1);
        // Indices 200 and 201 are the left and right samples of frame 100.
        EXPECT_NEAR(out[200], 0.5f * c.left, 1e-6f) << c.channels << " ch, pan " << c.pan.value_or(-9.0f);
        EXPECT_NEAR(out[201], 0.5f * c.right, 1e-6f) << c.channels << " ch, pan " << c.pan.value_or(-9.0f);
    }
}

TEST(MixerVoice, StopOfUnstartedPausedAndFadingVoices) {
    Harness h;
    // Not started: an immediate stop, whatever the fade; removed unheard at its start frame.
    PlayCommand later = sample_play(constant_sound(0.5f, 48000));
    later.start_at = 2.0;
    auto unstarted = h.play(std::move(later));
    h.send(cmd::Stop{0.5f, unstarted.id});
    // Paused after starting: immediate too.
    auto paused = h.play(sample_play(constant_sound(0.25f, 480000)));
    // Fading: a second Stop changes nothing.
    PlayCommand third = sample_play(constant_sound(0.125f, 480000));
    third.bus = "third";
    auto fading = h.play(std::move(third));
    h.blocks(1);
    h.send(cmd::SetPaused{true, paused.id});
    h.send(cmd::Stop{0.5f, paused.id});
    h.send(cmd::Stop{0.02f, fading.id});
    h.blocks(1);
    // If this restarted the fade, the voice would last 1 s more and the finished check after three
    // blocks would fail.
    h.send(cmd::Stop{1.0f, fading.id});
    EXPECT_EQ(paused.shared->finished.load(), 1);
    EXPECT_EQ(paused.shared->playing.load(), 0);
    // A stopped voice that has not started is not yet finished. It keeps its place until its start
    // frame, which is why one voice is still counted further down.
    EXPECT_EQ(unstarted.shared->finished.load(), 0);
    EXPECT_EQ(fading.shared->finished.load(), 0);
    h.blocks(3);  // the 0.02 s fade ends on its fourth block
    EXPECT_EQ(fading.shared->finished.load(), 1);
    EXPECT_EQ(h.mixer.voice_count(), 1u);
    // The start at 2 s is frame 96000, the edge of block 375. Five blocks have gone by, so these
    // 400 pass it, and a silent peak shows the stopped voice never sounded.
    const auto out = h.blocks(400);
    EXPECT_EQ(peak(out), 0.0f);
    EXPECT_EQ(unstarted.shared->finished.load(), 1);
    EXPECT_EQ(h.mixer.voice_count(), 0u);
}

TEST(MixerVoice, PausedVoiceResumesWhereItStopped) {
    Harness h;
    std::vector<float> ramp(48000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 65536.0f;
    auto v = h.play(sample_play(make_sound(ramp, 1, 48000)));
    h.blocks(2);
    h.send(cmd::SetPaused{true, v.id});
    // Three paused blocks cover 768 frames. Had the position kept moving, the first sample after
    // resuming would read source frame 1280 instead of 512.
    EXPECT_EQ(peak(h.blocks(3)), 0.0f);
    h.send(cmd::SetPaused{false, v.id});
    const auto left = channel_of(h.blocks(1), 0);
    EXPECT_FLOAT_EQ(left[0], 512.0f / 65536.0f);
}

TEST(MixerVoice, EvictionOfThe129thVoice) {
    Harness h;
    std::vector<Harness::Played> voices;
    for (int i = 0; i < 128; ++i) {
        PlayCommand p = sample_play(constant_sound(0.001f, 48000));
        p.looping = i != 4 && i != 9;  // voices 5 and 10 are the only non-looping ones
        voices.push_back(h.play(std::move(p)));
    }
    // The 128 plays must be taken before the extra one arrives. The sounds last 48000 frames and
    // the test renders five blocks, so a voice that finishes here was evicted and did not run out.
    h.blocks(1);
    auto extra = h.play(sample_play(constant_sound(0.001f, 48000)));
    h.blocks(1);
    EXPECT_EQ(voices[4].shared->finished.load(), 1);  // the first non-looping voice goes
    EXPECT_EQ(voices[9].shared->finished.load(), 0);
    EXPECT_EQ(extra.shared->finished.load(), 0);
    EXPECT_EQ(h.mixer.voice_count(), 128u);
    // The last voice took the evicted one's place: a 130th play now evicts voice 10, then the 129th.
    auto extra2 = h.play(sample_play(constant_sound(0.001f, 48000)));
    h.blocks(1);
    EXPECT_EQ(voices[9].shared->finished.load(), 1);
    EXPECT_EQ(extra2.shared->finished.load(), 0);
    // The voices without a loop are now `extra` and `extra2`, and the one played earlier has to
    // go.
    auto extra3 = h.play(sample_play(constant_sound(0.001f, 48000)));
    h.blocks(1);
    EXPECT_EQ(extra.shared->finished.load(), 1);
    EXPECT_EQ(extra3.shared->finished.load(), 0);
}

TEST(MixerVoice, PlayIsDroppedWhenEveryVoiceLoops) {
    Harness h;
    for (int i = 0; i < 128; ++i) {
        PlayCommand p = sample_play(constant_sound(0.001f, 480));
        p.looping = true;
        h.play(std::move(p));
    }
    auto dropped = h.play(sample_play(constant_sound(0.5f, 480)));
    h.blocks(1);
    // A dropped play still reports itself finished, so whoever holds its shared state does not
    // wait for a voice that never existed.
    EXPECT_EQ(dropped.shared->finished.load(), 1);
    EXPECT_EQ(dropped.shared->playing.load(), 0);
    EXPECT_EQ(h.mixer.voice_count(), 128u);
    // With no fade and no bus named, all the voices are gone after one block, looping ones too.
    h.send(cmd::StopAll{0.0f, std::nullopt});
    h.blocks(1);
    EXPECT_EQ(h.mixer.voice_count(), 0u);
}

TEST(MixerVoice, ToneOfTenMillisecondsSoundsForTwoBlocks) {
    // The limit (480 frames) is checked after each whole block: 256 + 256 >= 480.
    Harness h;
    // A square wave has no zero samples, so the last non-zero sample marks the end of the voice
    // exactly. A sine could cross zero on its final frame.
    PlayCommand p = tone_play(1000.0f, ToneWave::Square);
    p.duration = 0.01f;
    auto v = h.play(std::move(p));
    const auto left = channel_of(h.blocks(4), 0);
    std::size_t last = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i] != 0.0f) last = i;
    }
    EXPECT_EQ(last, 511u);
    EXPECT_EQ(left[0], 0.5f);
    EXPECT_EQ(v.shared->finished.load(), 1);
}

TEST(MixerVoice, ToneWaveforms) {
    struct Case {
        ToneWave wave;
        std::size_t frame;  // at 1200 Hz one period is 40 frames
        float value;
    };
    // The saw rises from its lowest point: at frame 30 the phase is 0.75, so 2 x 0.75 - 1 = 0.5,
    // and at the tone's level of 0.5 that gives 0.25. The triangle starts at its peak, crosses
    // zero after a quarter period and is lowest at half.
    const Case cases[] = {
        {ToneWave::Sine, 10, 0.5f},      {ToneWave::Sine, 30, -0.5f},    {ToneWave::Square, 5, 0.5f},
        {ToneWave::Square, 25, -0.5f},   {ToneWave::Saw, 0, -0.5f},      {ToneWave::Saw, 30, 0.25f},
        {ToneWave::Triangle, 0, 0.5f},   {ToneWave::Triangle, 20, -0.5f}, {ToneWave::Triangle, 10, 0.0f},
    };
    for (const Case& c : cases) {
        Harness h;
        h.play(tone_play(1200.0f, c.wave));
        const auto left = channel_of(h.blocks(1), 0);
        EXPECT_NEAR(left[c.frame], c.value, 1e-4f) << int(c.wave) << " at " << c.frame;
    }
}

TEST(MixerVoice, NoiseIsTheSameInEveryNoiseVoiceAndBounded) {
    for (NoiseColor color : {NoiseColor::White, NoiseColor::Pink, NoiseColor::Brown}) {
        // Two separate mixers must agree sample for sample, so noise has to start from a fixed
        // state and not from one that differs between runs or is shared between mixers.
        Harness a, b;
        PlayCommand p;
        p.source = NoiseSource{color};
        a.play(p);
        b.play(p);
        const auto x = a.blocks(20), y = b.blocks(20);
        EXPECT_EQ(x, y);
        // Without this, two silent outputs would count as the same noise.
        EXPECT_GT(peak(x), 0.0f);
        EXPECT_LE(peak(x), 1.0f);
    }
}

TEST(MixerVoice, SampleEndsDurationsAndOffsets) {
    std::vector<float> ramp(48000);
    // The ramp starts at 1 and not 0, so a zero in the output can only mean that the voice has
    // ended.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 1.0f + static_cast<float>(i) / 65536.0f;
    // Duration 0.5 s from offset 0.25 s stops at 0.75 s of the source.
    Harness h;
    PlayCommand p = sample_play(make_sound(ramp, 1, 48000));
    p.start_offset = 0.25f;
    p.duration = 0.5f;
    p.volume = 0.5f;
    auto v = h.play(std::move(p));
    const auto left = channel_of(h.blocks(100), 0);
    EXPECT_FLOAT_EQ(left[0], 0.5f * ramp[12000]);
    EXPECT_NE(left[23999], 0.0f);
    // 0.5 s is 24000 frames, or 93.75 blocks, so the sample voice is cut on the exact frame inside
    // a block. A tone, by contrast, plays its last block to the end.
    EXPECT_EQ(left[24000], 0.0f);
    EXPECT_EQ(v.shared->finished.load(), 1);

    // Nothing to play: an empty sound, an offset past the end, a read position
    // that is not finite; an empty looping sound finishes at once too.
    struct Odd {
        SoundRef sound;
        float offset;
        bool looping;
        float speed;
    };
    // The offset of 10 s is far beyond a 100-frame sound. The NaN offset and infinite speed rows
    // loop, so no end of the sound would stop them: the voice must end because its position is not
    // finite.
    const Odd odd[] = {
        {make_sound({}, 1, 48000), 0.0f, false, 1.0f},
        {make_sound({}, 1, 48000), 0.0f, true, 1.0f},
        {make_sound({}, 0, 48000), 0.0f, true, 1.0f},
        {constant_sound(0.5f, 100), 10.0f, false, 1.0f},
        {constant_sound(0.5f, 100), std::numeric_limits<float>::quiet_NaN(), true, 1.0f},
        {constant_sound(0.5f, 100), 0.0f, true, std::numeric_limits<float>::infinity()},
    };
    for (const Odd& o : odd) {
        Harness g;
        PlayCommand q = sample_play(o.sound);
        q.start_offset = o.offset;
        q.looping = o.looping;
        q.speed = o.speed;
        auto played = g.play(std::move(q));
        g.blocks(2);
        EXPECT_EQ(played.shared->finished.load(), 1);
        EXPECT_EQ(g.mixer.voice_count(), 0u);
    }
}

TEST(MixerVoice, LoopRepeatsFromLoopStartAcrossTheSeam) {
    // 1 s of ramp at 1000 Hz; loop from 0.5 s to the end.
    std::vector<float> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 2000.0f;
    Harness h(1000);
    PlayCommand p = sample_play(make_sound(ramp, 1, 1000));
    p.looping = true;
    p.loop_start = 0.5f;
    h.play(std::move(p));
    // Eight blocks are 2048 frames. The loop covers source frames 500 to 999, so output frame 1499
    // reads 999 (0.4995), the second seam falls at 1500, and frame 1501 reads 501 (0.2505).
    const auto left = channel_of(h.blocks(8), 0);
    EXPECT_FLOAT_EQ(left[998], 0.499f);
    EXPECT_FLOAT_EQ(left[1000], 0.25f);
    EXPECT_FLOAT_EQ(left[1501], 0.2505f);
    EXPECT_FLOAT_EQ(left[1499], 0.4995f);
}

TEST(MixerVoice, SetLoopTurnsLoopingOnAndOff) {
    Harness h;
    auto v = h.play(sample_play(constant_sound(0.5f, 1000)));
    h.send(cmd::SetLoop{true, 0.0f, 0.0f, v.id});
    // 5120 frames run over the 1000-frame sound about five times, so a SetLoop that was ignored
    // would have let the voice finish.
    h.blocks(20);
    EXPECT_EQ(v.shared->finished.load(), 0);
    h.send(cmd::SetLoop{false, 0.0f, 0.0f, v.id});
    // 1280 frames exceed the length of the sound, so the voice reaches its end from wherever in
    // the loop it was.
    h.blocks(5);
    EXPECT_EQ(v.shared->finished.load(), 1);
}

TEST(MixerVoice, LoopRegionOutsideTheSoundLoopsTheWholeSound) {
    // A region that starts at or past the effective end (the sound's end or
    // the duration cap), or ends at or before its start, loops from 0 to the
    // effective end: never one frame held for as long as the voice loops.
    const SoundRef sound = sine_sound(440.0f, 0.4f, 4800, 48000);  // 0.1 s
    struct Case {
        const char* name;
        float loop_start, loop_end;
        std::optional<float> duration;
        bool by_set_loop;
    };
    auto tail = [&](const Case& c) {
        Harness h;
        PlayCommand p = sample_play(sound);
        p.duration = c.duration;
        p.looping = !c.by_set_loop;
        if (!c.by_set_loop) {
            p.loop_start = c.loop_start;
            p.loop_end = c.loop_end;
        }
        auto v = h.play(std::move(p));
        // Sent before the first block, so the voice is looping well before its 0.1 s are up.
        if (c.by_set_loop) h.send(cmd::SetLoop{true, c.loop_start, c.loop_end, v.id});
        h.blocks(376);  // 2 s
        return h.blocks(4);
    };
    const auto whole = tail({"whole", 0.0f, 0.0f, std::nullopt, false});
    const auto whole_capped = tail({"whole, capped", 0.0f, 0.0f, 0.06f, false});
    EXPECT_GT(peak(whole), 0.35f);
    // The capped loop is 0.06 s, or 26.4 cycles of 440 Hz, so it jumps at its seam while the whole
    // sound joins after 44 cycles. If the two tails were equal, the second table could not tell a
    // respected cap from an ignored one.
    EXPECT_NE(whole, whole_capped);
    const Case cases[] = {
        {"starts past the end", 5.0f, 0.0f, std::nullopt, false},
        {"starts at the end", 0.1f, 0.0f, std::nullopt, false},
        {"ends before its start", 0.05f, 0.02f, std::nullopt, false},
        {"ends at its start", 0.05f, 0.05f, std::nullopt, false},
        {"SetLoop past the end", 9.0f, 0.0f, std::nullopt, true},
        {"SetLoop ending before its start", 0.07f, 0.01f, std::nullopt, true},
    };
    for (const Case& c : cases) EXPECT_EQ(tail(c), whole) << c.name;
    const Case capped[] = {
        {"starts past the duration cap", 0.07f, 0.0f, 0.06f, false},
        {"starts at the duration cap", 0.06f, 0.0f, 0.06f, false},
        {"SetLoop past the duration cap", 0.08f, 0.09f, 0.06f, true},
    };
    for (const Case& c : capped) EXPECT_EQ(tail(c), whole_capped) << c.name;
}

TEST(MixerVoice, CommandsForUnknownIdsAndWrongSourcesDoNothing) {
    Harness h;
    auto v = h.play(sample_play(constant_sound(0.5f, 48000)));
    h.send(cmd::SetFrequency{100.0f, 0.0f, v.id});
    h.send(cmd::SetPosition{1.0f, 2.0f, 3.0f, v.id});
    // A volume of 0 or a stop that hit the playing voice would silence it, so the unchanged 0.5
    // below shows that both ids matched nothing.
    h.send(cmd::SetVolume{0.0f, 0.0f, 0});
    h.send(cmd::Stop{0.0f, 999});
    const auto out = h.blocks(1);
    EXPECT_EQ(out[0], 0.5f);
    EXPECT_EQ(out[1], 0.5f);
}

TEST(MixerVoice, MuffleAtFullLowersLevelAndFiltersAt450Hz) {
    for (float freq : {200.0f, 4000.0f}) {
        Harness h;
        PlayCommand p = tone_play(freq);
        p.muffle = 1.0f;
        h.play(std::move(p));
        const auto left = channel_of(h.blocks(40), 0);
        const std::span<const float> tail(left.data() + 4800, 4800);
        // Dividing by the tone's own amplitude of 0.5 makes 1 mean unmuffled. The window begins
        // after 4800 frames, once the filter has settled, and holds whole periods of both tones.
        const double level = goertzel(tail, freq, 48000.0) / 0.5;
        if (freq < 450.0f) {
            EXPECT_NEAR(level, 0.2, 0.02);  // level 1 - 0.8 x 1, the low-pass nearly flat
        } else {
            EXPECT_LT(level, 0.2 * 0.05);  // two octaves and more above 450 Hz
        }
    }
}

TEST(MixerVoice, TremoloOfDepthOneDipsToSilenceFiveTimesASecond) {
    Harness h;
    PlayCommand p = sample_play(constant_sound(0.5f, 48000));
    p.tremolo = Tremolo{5.0f, 1.0f};
    h.play(std::move(p));
    // 188 blocks are 48128 frames, just enough to cover the 48000 examined.
    const auto left = channel_of(h.blocks(188), 0);
    EXPECT_FLOAT_EQ(left[0], 0.5f);
    std::size_t dips = 0;
    bool armed = true;
    for (std::size_t i = 0; i < 48000; ++i) {
        // The two thresholds keep one dip from counting twice: after falling below 0.01 the level
        // must climb above 0.1 before another counts. One cycle is 9600 frames starting at full
        // level, so the dips fall at 4800, 14400 and on to 43200.
        if (armed && left[i] < 0.01f) {
            ++dips;
            armed = false;
        }
        if (left[i] > 0.1f) armed = true;
    }
    EXPECT_EQ(dips, 5u);
    EXPECT_NEAR(left[4800], 0.0f, 1e-4f);  // the first dip at 0.1 s
}

TEST(MixerVoice, FilterGlideMovesTheCutoff) {
    Harness h;
    PlayCommand p = tone_play(2000.0f);
    p.filter = FilterSpec{20000.0f, 0.707f, 0.0f, FilterKind::LowPass};
    auto v = h.play(std::move(p));
    auto before = channel_of(h.blocks(20), 0);
    // The first ten blocks are skipped so that the filter's start does not colour the reading.
    // With the cutoff at 20 kHz the 2 kHz tone passes almost untouched.
    EXPECT_NEAR(goertzel(std::span<const float>(before).subspan(2560), 2000.0, 48000.0), 0.5, 0.01);
    h.send(cmd::GlideFilter{0.05f, v.id, FilterSpec{200.0f, 0.707f, 0.0f, FilterKind::LowPass}});
    // The glide lasts 2400 frames, under ten blocks. Twenty blocks let it finish and the filter
    // settle before the level is measured.
    h.blocks(20);
    auto after = channel_of(h.blocks(10), 0);
    EXPECT_LT(goertzel(after, 2000.0, 48000.0), 0.01);
    // Kind None turns the filter off again.
    h.send(cmd::SetFilter{v.id, FilterSpec{200.0f, 0.707f, 0.0f, FilterKind::None}});
    auto off = channel_of(h.blocks(10), 0);
    // The first block after the switch is left out, so the change itself does not count against
    // the level.
    EXPECT_NEAR(goertzel(std::span<const float>(off).subspan(256), 2000.0, 48000.0), 0.5, 0.01);
}

}  // namespace
}  // namespace auralith::audio
