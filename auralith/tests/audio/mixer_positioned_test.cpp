// The mixer's side of the spatial seam, with a recording stand-in for the renderers.
#include <gtest/gtest.h>

#include <vector>

#include "audio/mixer_harness.hpp"

namespace auralith::audio {
namespace {

using namespace testing;

struct Calls {
    std::vector<std::string> log;
    std::vector<SpatialVoiceSetup> setups;
    std::vector<float> first_mono;  // frame 0 of each rendered block
    float rear = 0.0f;
};

// Adds the mono block to the left channel only and reports a fixed rear factor.
class RecordingStage final : public SpatialStage {
public:
    explicit RecordingStage(Calls& calls) : calls_(calls) {}
    Handle start_voice(const SpatialVoiceSetup& setup, const SpatialConfig&, const Listener&) override {
        calls_.setups.push_back(setup);
        calls_.log.push_back("start " + std::to_string(next_));
        return next_++;
    }
    void set_position(Handle voice, const std::array<float, 3>& p) override {
        calls_.log.push_back("position " + std::to_string(voice) + " " + std::to_string(int(p[0])));
    }
    float render_voice(Handle, std::span<float> mono, std::span<float> bus, const SpatialConfig&,
                       const Listener&) override {
        calls_.first_mono.push_back(mono[0]);
        for (std::size_t k = 0; k < 256; ++k) bus[2 * k] += mono[k];
        return calls_.rear;
    }
    float rear(Handle) const override { return calls_.rear; }
    void config_changed(Handle voice, const SpatialConfig&, const SpatialConfig& now) override {
        calls_.log.push_back("config " + std::to_string(voice) + " mode " + std::to_string(int(now.mode)));
    }
    void release_voice(Handle voice) override { calls_.log.push_back("release " + std::to_string(voice)); }

private:
    Calls& calls_;
    Handle next_ = 10;
};

struct PositionedHarness : Harness {
    explicit PositionedHarness(Calls& calls) : Harness(48000, true, std::make_unique<RecordingStage>(calls)) {}
};

TEST(MixerPositioned, StageSeesSetUpBlocksPositionsConfigAndRelease) {
    Calls calls;
    PositionedHarness h(calls);
    // A stereo sound on a positioned voice is averaged to mono.
    std::vector<float> stereo(2 * 600, 0.0f);
    stereo[0] = 0.4f;
    stereo[1] = 0.2f;
    PlayCommand p = sample_play(make_sound(std::move(stereo), 2, 48000));
    p.position = std::array<float, 3>{1.0f, 2.0f, 3.0f};
    p.spatial_mode = SpatialMode::Builtin;
    p.attenuation = Attenuation{AttenuationConstant{0.5f}};
    auto v = h.play(std::move(p));
    PlayCommand q = sample_play(constant_sound(0.1f, 48000));
    q.position = std::array<float, 3>{0.0f, 0.0f, 0.0f};
    auto w = h.play(std::move(q));
    h.send(cmd::SetPosition{7.0f, 0.0f, 0.0f, w.id});
    SpatialConfig config;
    config.mode = SpatialMode::Pan;
    h.send(cmd::SetSpatial{config});
    const auto out = h.blocks(4);
    ASSERT_EQ(calls.setups.size(), 2u);
    EXPECT_EQ(calls.setups[0].position, (std::array<float, 3>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(calls.setups[0].mode, SpatialMode::Builtin);
    EXPECT_EQ(calls.setups[1].mode, SpatialMode::EngineDefault);
    EXPECT_FALSE(calls.setups[1].attenuation.has_value());
    EXPECT_NEAR(calls.first_mono.at(0), 0.3f, 1e-6f);
    EXPECT_NEAR(out[0], 0.3f + 0.1f, 1e-6f);  // what the stage added, left only
    EXPECT_EQ(out[1], 0.0f);
    EXPECT_EQ(v.shared->finished.load(), 1);  // 600 frames end in the third block
    EXPECT_EQ(calls.log, (std::vector<std::string>{"start 10", "start 11", "position 11 7", "config 10 mode 2",
                                                   "config 11 mode 2", "release 10"}));
    EXPECT_EQ(h.mixer.spatial_config().mode, SpatialMode::Pan);
    h.send(cmd::SetListener{1.0f, 2.0f, 3.0f, 0.5f});
    h.blocks(1);
    EXPECT_EQ(h.mixer.listener().yaw, 0.5f);
}

TEST(MixerPositioned, BehindTheListenerThePitchDropsOverFiftyMilliseconds) {
    Calls calls;
    calls.rear = 1.0f;
    PositionedHarness h(calls);
    std::vector<float> ramp(48000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 65536.0f;
    PlayCommand p = sample_play(make_sound(ramp, 1, 48000));
    p.position = std::array<float, 3>{-3.0f, 0.0f, 0.0f};
    p.behind_cents = -1200.0f;  // the size counts, not the sign
    h.play(std::move(p));
    const auto left = channel_of(h.blocks(80), 0);
    auto step_at = [&](std::size_t frame) { return (left[frame + 1] - left[frame]) * 65536.0f; };
    EXPECT_NEAR(step_at(100), 1.0f, 1e-3f);  // the first block ignores the rear factor
    // The glide restarts at 0.05 s every block: each block covers dt / 0.05 of what is left.
    const float share = (256.0f / 48000.0f) / 0.05f;
    EXPECT_NEAR(step_at(256 + 100), 1.0f - 0.5f * share * 100.0f / 256.0f, 1e-3f);
    EXPECT_LT(step_at(10 * 256), step_at(5 * 256));
    EXPECT_NEAR(step_at(79 * 256 + 100), 0.5f, 1e-3f);
}

TEST(MixerPositioned, WithoutAStageAPositionedVoiceSoundsInBothChannels) {
    Harness h;
    PlayCommand p = sample_play(constant_sound(0.25f, 4800));
    p.position = std::array<float, 3>{5.0f, 0.0f, 0.0f};
    p.pan = -1.0f;  // pan applies only to voices without a position
    h.play(std::move(p));
    const auto out = h.blocks(1);
    EXPECT_EQ(out[0], 0.25f);
    EXPECT_EQ(out[1], 0.25f);
}

}  // namespace
}  // namespace auralith::audio
