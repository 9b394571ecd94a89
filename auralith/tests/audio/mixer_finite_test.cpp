// Numbers that are not finite never reach the mix: a position, the listener
// or the spatial configuration that is not finite keeps the last finite
// numbers, and a voice played at such a position starts at the listener.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio/mixer_harness.hpp"
#include "audio/spatial/spatial.hpp"

namespace auralith::audio {
namespace {

using namespace testing;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool all_finite(const std::vector<float>& x) {
    for (float v : x) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// A mixer whose positioned voices go through the engine's spatial stage.
struct SpatialHarness : Harness {
    explicit SpatialHarness(std::unique_ptr<SpatialStage> stage) : Harness(48000, true, std::move(stage)) {}
    Played play_at(std::array<float, 3> position, SpatialMode mode) {
        PlayCommand p = sample_play(sine_sound(500.0f, 0.2f, 48000, 48000));
        p.looping = true;
        p.position = position;
        p.spatial_mode = mode;
        return play(std::move(p));
    }
};

constexpr SpatialMode kModes[] = {SpatialMode::Hrtf, SpatialMode::Builtin, SpatialMode::Pan};

TEST(MixerFinite, NonFiniteNumbersNeverReachTheMixInAnySpatialMode) {
    // The measured HRTF when the system has one, set up before the first
    // voice so its renderer is the one fed; the built-in model stands in otherwise.
    std::unique_ptr<SpatialStage> stage = make_spatial_stage(48000);
    auto* renderer = dynamic_cast<SpatialRenderer*>(stage.get());
    ASSERT_NE(renderer, nullptr);
    renderer->wait_for_hrtf();
    SpatialHarness h(std::move(stage));
    std::vector<Harness::Played> voices;
    for (SpatialMode mode : kModes) voices.push_back(h.play_at({1.0f, 0.5f, 0.0f}, mode));
    EXPECT_TRUE(all_finite(h.blocks(4)));

    // A position that is not finite, then a finite one.
    for (const auto& v : voices) h.send(cmd::SetPosition{kNaN, 0.0f, 0.0f, v.id});
    EXPECT_TRUE(all_finite(h.blocks(1)));
    for (const auto& v : voices) h.send(cmd::SetPosition{2.0f, 0.0f, 0.0f, v.id});
    EXPECT_TRUE(all_finite(h.blocks(10)));
    for (const auto& v : voices) h.send(cmd::SetPosition{0.0f, kInf, -kInf, v.id});
    EXPECT_TRUE(all_finite(h.blocks(10)));

    // A spatial configuration with numbers that are not finite.
    SpatialConfig config;
    config.near_radius = kNaN;
    config.head_scale = kInf;
    config.rear_cutoff_hz = kNaN;
    h.send(cmd::SetSpatial{config});
    EXPECT_TRUE(all_finite(h.blocks(10)));
    EXPECT_EQ(h.mixer.spatial_config().near_radius, 1.0f);
    EXPECT_EQ(h.mixer.spatial_config().head_scale, 1.0f);
    EXPECT_EQ(h.mixer.spatial_config().rear_cutoff_hz, 700.0f);

    // A listener that is not finite.
    h.send(cmd::SetListener{kNaN, 1.0f, 0.0f, kInf});
    EXPECT_TRUE(all_finite(h.blocks(10)));

    // Voices played where no position is.
    for (SpatialMode mode : kModes) h.play_at({kNaN, 1.0f, 0.0f}, mode);
    const auto out = h.blocks(10);
    EXPECT_TRUE(all_finite(out));
    EXPECT_GT(peak(out), 0.05f);
}

TEST(MixerFinite, TheLastFiniteNumbersStayInForce) {
    for (SpatialMode mode : {SpatialMode::Builtin, SpatialMode::Pan}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto run = [&](bool disturbed) {
            SpatialHarness h(std::make_unique<SpatialRenderer>(48000, nullptr));
            h.send(cmd::SetListener{0.5f, -1.0f, 0.0f, 0.3f});
            auto v = h.play_at({2.0f, 1.0f, 0.0f}, mode);
            h.blocks(2);
            if (disturbed) {
                h.send(cmd::SetPosition{kNaN, 5.0f, 5.0f, v.id});
                h.send(cmd::SetListener{kInf, 0.0f, 0.0f, kNaN});
                SpatialConfig config;
                config.near_radius = kNaN;
                h.send(cmd::SetSpatial{config});
            }
            return h.blocks(10);
        };
        EXPECT_EQ(run(true), run(false));
    }
}

TEST(MixerFinite, AVoicePlayedAtAPositionThatIsNotFiniteStartsAtTheListener) {
    for (SpatialMode mode : {SpatialMode::Builtin, SpatialMode::Pan}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto run = [&](std::array<float, 3> position) {
            SpatialHarness h(std::make_unique<SpatialRenderer>(48000, nullptr));
            h.send(cmd::SetListener{3.0f, 4.0f, 0.5f, 1.0f});
            h.play_at(position, mode);
            return h.blocks(6);
        };
        const auto at_listener = run({3.0f, 4.0f, 0.5f});
        EXPECT_EQ(run({kNaN, 4.0f, 0.5f}), at_listener);
        EXPECT_EQ(run({3.0f, 4.0f, -kInf}), at_listener);
    }
}

}  // namespace
}  // namespace auralith::audio
