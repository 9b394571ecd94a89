// Buses, ducks, mutes, bus filters and the master stage, driven through commands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "audio/mixer_harness.hpp"

namespace auralith::audio {
namespace {

using namespace testing;

float gain_of(Harness& h, const char* bus) { return h.mixer.bus(*h.mixer.find_bus(bus)).gain.current; }

TEST(MixerBus, DefaultBusesAndBusesMadeByName) {
    Harness h;
    ASSERT_EQ(h.mixer.bus_count(), 4u);
    EXPECT_EQ(h.mixer.find_bus("sfx"), 0u);
    EXPECT_EQ(h.mixer.find_bus("music"), 1u);
    EXPECT_EQ(h.mixer.find_bus("ui"), 2u);
    EXPECT_EQ(h.mixer.find_bus("voice"), 3u);
    // A new name in a Play makes the bus, audible at once at volume 1.
    PlayCommand p = sample_play(constant_sound(0.5f, 4800));
    p.bus = "ambience";
    h.play(std::move(p));
    EXPECT_EQ(h.blocks(1)[0], 0.5f);
    EXPECT_EQ(h.mixer.find_bus("ambience"), 4u);
    // A bus command for an unknown name makes it too, and later plays use its volume.
    h.send(cmd::SetBusVolume{0.5f, 0.0f, "later"});
    h.blocks(1);
    EXPECT_EQ(h.mixer.bus_count(), 6u);
    PlayCommand q = sample_play(constant_sound(0.5f, 4800));
    q.bus = "later";
    h.play(std::move(q));
    EXPECT_NEAR(h.blocks(1)[200], 0.5f + 0.25f, 1e-6f);
}

TEST(MixerBus, VolumeDucksAndUnducks) {
    Harness h;
    h.send(cmd::SetBusVolume{0.2f, 0.05f, "music"});
    h.blocks(10);
    EXPECT_FLOAT_EQ(gain_of(h, "music"), 0.2f);
    h.send(cmd::DuckBus{0.5f, 0.0f, 7, "music"});
    h.blocks(1);  // a fade of 0 still takes one block
    EXPECT_FLOAT_EQ(gain_of(h, "music"), 0.1f);
    // The same duck id twice: the lowest level counts, one unduck removes both.
    h.send(cmd::DuckBus{0.2f, 0.0f, 7, "music"});
    h.send(cmd::DuckBus{0.8f, 0.0f, 8, "music"});
    h.blocks(1);
    EXPECT_FLOAT_EQ(gain_of(h, "music"), 0.2f * 0.2f);
    h.send(cmd::UnduckBus{0.02f, 7, "music"});
    h.blocks(1);
    EXPECT_GT(gain_of(h, "music"), 0.04f);
    EXPECT_LT(gain_of(h, "music"), 0.16f);
    h.blocks(3);
    EXPECT_FLOAT_EQ(gain_of(h, "music"), 0.2f * 0.8f);
    h.send(cmd::UnduckBus{0.0f, 8, "music"});
    h.send(cmd::UnduckBus{0.0f, 99, "music"});  // no such duck: fine
    h.blocks(1);
    EXPECT_FLOAT_EQ(gain_of(h, "music"), 0.2f);
    // Levels are clamped to 0..1 and volumes to 0..4.
    h.send(cmd::DuckBus{-1.0f, 0.0f, 9, "music"});
    h.blocks(1);
    EXPECT_EQ(gain_of(h, "music"), 0.0f);
    h.send(cmd::SetBusVolume{9.0f, 0.0f, "sfx"});
    h.blocks(1);
    EXPECT_EQ(gain_of(h, "sfx"), 4.0f);
}

TEST(MixerBus, MuteSavesAndRestoresTheVolume) {
    Harness h;
    h.send(cmd::SetBusVolume{0.6f, 0.0f, "ui"});
    h.send(cmd::SetBusMuted{true, 0.0f, "ui"});
    h.send(cmd::SetBusMuted{true, 0.0f, "ui"});  // muting again keeps the saved 0.6
    h.blocks(1);
    EXPECT_EQ(gain_of(h, "ui"), 0.0f);
    h.send(cmd::SetBusMuted{false, 0.0f, "ui"});
    h.blocks(1);
    EXPECT_FLOAT_EQ(gain_of(h, "ui"), 0.6f);
    // A volume while muted unmutes; a later unmute changes nothing.
    h.send(cmd::SetBusMuted{true, 0.0f, "ui"});
    h.send(cmd::SetBusVolume{0.7f, 0.0f, "ui"});
    h.blocks(1);
    EXPECT_FLOAT_EQ(gain_of(h, "ui"), 0.7f);
    h.send(cmd::SetBusMuted{false, 0.0f, "ui"});
    h.blocks(1);
    EXPECT_FLOAT_EQ(gain_of(h, "ui"), 0.7f);
    EXPECT_FALSE(h.mixer.bus(*h.mixer.find_bus("ui")).saved_volume.has_value());
}

TEST(MixerBus, StopAllOnOneBus) {
    Harness h;
    auto sfx = h.play(sample_play(constant_sound(0.1f, 48000)));
    PlayCommand m = sample_play(constant_sound(0.1f, 48000));
    m.bus = "music";
    auto music = h.play(std::move(m));
    h.blocks(1);
    h.send(cmd::StopAll{0.0f, std::string("music")});
    h.blocks(1);
    EXPECT_EQ(music.shared->finished.load(), 1);
    EXPECT_EQ(sfx.shared->finished.load(), 0);
}

TEST(MixerBus, IdleBusFilterKeepsItsStateUntilAVoiceReturns) {
    Harness h;
    h.send(cmd::SetBusFilter{FilterSpec{300.0f, 0.707f, 0.0f, FilterKind::LowPass}, "music"});
    PlayCommand p = sample_play(constant_sound(0.5f, 2560));
    p.bus = "music";
    h.play(std::move(p));
    h.blocks(11);  // the voice finds its end in the eleventh block
    const float y1 = h.mixer.bus(1).filter->at(0).y1;
    EXPECT_NE(y1, 0.0f);
    h.blocks(5);
    EXPECT_EQ(h.mixer.bus(1).filter->at(0).y1, y1);
    // Redesigning keeps the state; kind None removes the filter.
    h.send(cmd::SetBusFilter{FilterSpec{900.0f, 0.707f, 0.0f, FilterKind::LowPass}, "music"});
    h.blocks(1);
    EXPECT_EQ(h.mixer.bus(1).filter->at(0).y1, y1);
    EXPECT_EQ(h.mixer.bus(1).filter->at(0).spec.freq_hz, 900.0f);
    h.send(cmd::SetBusFilter{FilterSpec{900.0f, 0.707f, 0.0f, FilterKind::None}, "music"});
    h.blocks(1);
    EXPECT_FALSE(h.mixer.bus(1).filter.has_value());
}

TEST(MixerBus, MasterVolumeIsClampedAndAlwaysGlides) {
    Harness h;
    PlayCommand p = sample_play(constant_sound(0.1f, 48000));
    h.play(std::move(p));
    h.send(cmd::SetMasterVolume{9.0f, 0.0f});
    const auto out = h.blocks(2);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    EXPECT_NEAR(out[2 * 128], 0.1f * 2.5f, 1e-6f);  // halfway from 1 to 4
    EXPECT_FLOAT_EQ(out[512], 0.4f);
    EXPECT_EQ(h.mixer.master_volume(), 4.0f);
}

TEST(MixerBus, EarModesGlideOverOneBlock) {
    Harness h;
    PlayCommand p = sample_play(make_sound({0.4f, 0.2f}, 2, 48000));
    p.looping = true;
    h.play(std::move(p));
    h.send(cmd::SetEars{1});
    auto out = h.blocks(2);
    const float h2 = 0.70710677f;
    // Frame k of the first block uses t = (k + 1) / 256.
    const float t0 = 1.0f / 256.0f;
    EXPECT_NEAR(out[0], (1.0f + (h2 - 1.0f) * t0) * 0.4f + h2 * t0 * 0.2f, 1e-6f);
    EXPECT_NEAR(out[510], h2 * 0.6f, 1e-6f);
    EXPECT_NEAR(out[511], 0.0f, 1e-6f);
    EXPECT_NEAR(out[512], h2 * 0.6f, 1e-6f);
    // Two changes in one drain leave only the last one's target.
    h.send(cmd::SetEars{2});
    h.send(cmd::SetEars{0});
    out = h.blocks(2);
    EXPECT_NEAR(out[510], 0.4f, 1e-6f);
    EXPECT_NEAR(out[511], 0.2f, 1e-6f);
    EXPECT_EQ(h.mixer.ear_matrix_current(), (std::array<float, 4>{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(MixerBus, DefaultCompressorOnTheMixOutput) {
    Harness h(48000, false);
    PlayCommand p = sample_play(constant_sound(1.0f, 48000));
    h.play(std::move(p));
    const auto out = h.blocks(100);
    EXPECT_NEAR(out[out.size() - 1], 0.7763f, 1e-3f);
    EXPECT_FLOAT_EQ(h.mixer.compressor().makeup, 1.4621772f);
    // The pre-gain comes before the compressor.
    h.send(cmd::SetCompressor{CompressorParams{0.5f, -12.0f, 0.003f, 0.125f, 12.0f, 1.0f}});
    const auto half = h.blocks(1);
    EXPECT_FLOAT_EQ(half[100], 0.5f);
    EXPECT_EQ(h.mixer.pre_gain(), 0.5f);
}

TEST(MixerBus, CommandsFromManyThreadsAllArriveInEachSendersOrder) {
    Harness h;
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t) {
        senders.emplace_back([&h, t] {
            for (int i = 1; i <= 500; ++i) {
                h.send(cmd::SetBusVolume{static_cast<float>(i) / 500.0f, 0.0f, "thread" + std::to_string(t)});
            }
        });
    }
    for (int b = 0; b < 50; ++b) h.mixer.render_block();  // draining while they send
    for (auto& s : senders) s.join();
    h.blocks(2);
    for (int t = 0; t < 4; ++t) {
        const auto bus = h.mixer.find_bus("thread" + std::to_string(t));
        ASSERT_TRUE(bus.has_value());
        EXPECT_EQ(h.mixer.bus(*bus).volume, 1.0f);  // the last one sent
    }
    EXPECT_EQ(h.mixer.bus_count(), 8u);
}

TEST(MixerBus, SendingAfterTheMixerIsGoneFails) {
    auto channel = make_channel();
    {
        Mixer mixer(48000, channel, std::make_shared<AudioClock>(48000));
        EXPECT_TRUE(channel->send(cmd::Shutdown{}));
    }
    EXPECT_FALSE(channel->send(cmd::SetMasterVolume{0.5f, 0.0f}));
}

}  // namespace
}  // namespace auralith::audio
