// Positioned voices through the whole chain: service, mixer and the spatial
// stage, in frame-clock mode.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "audio/backend/backend.hpp"
#include "audio/engine/command_channel.hpp"
#include "audio/service/audio_options.hpp"
#include "audio/service_sounds.hpp"
#include "auralith/audio/audio.hpp"
#include "auralith/wyrand.hpp"

using namespace auralith::audio;

namespace {

struct Levels {
    double left = 0.0;
    double right = 0.0;
};

// RMS of each channel over `blocks` blocks rendered now.
Levels render(Audio& audio, int blocks) {
    Levels l;
    for (int b = 0; b < blocks; ++b) {
        audio.advance(256.0 / 48000.0);
        const auto out = audio.backend().paced()->mixer.output_block();
        for (std::size_t k = 0; k < 256; ++k) {
            l.left += static_cast<double>(out[2 * k]) * out[2 * k];
            l.right += static_cast<double>(out[2 * k + 1]) * out[2 * k + 1];
        }
    }
    l.left = std::sqrt(l.left / (256.0 * blocks));
    l.right = std::sqrt(l.right / (256.0 * blocks));
    return l;
}

double db(double a, double b) { return 20.0 * std::log10(a / b); }

std::unique_ptr<Audio> make_audio(const auralith::audio::testing::SoundFolder& sounds, bool hrtf) {
    AudioOptions options;
    // The measured HRTF set up before the first block, so the test hears it
    // and not the stand-in that renders while it loads.
    options.spatial = [hrtf](std::uint32_t rate) -> std::unique_ptr<SpatialStage> {
        return std::make_unique<SpatialRenderer>(rate, hrtf ? make_sofa_hrtf_library(default_sofa_paths()) : nullptr);
    };
    auto audio = std::make_unique<Audio>(OutputMode::FrameClock, 48000, std::nullopt, sounds.library(), options);
    audio->set_compressor(CompressorParams{1.0f, -12.0f, 0.003f, 0.125f, 12.0f, 1.0f});
    return audio;
}

}  // namespace

TEST(SpatialMixer, PannedVoiceFollowsTheListenerTurn) {
    auralith::audio::testing::SoundFolder sounds;
    sounds.write_sine("hum", 300.0f, 0.2f, 2.0);
    auto audio = make_audio(sounds, false);
    PlayParams p;
    p.position = std::array<float, 3>{0.0f, 3.0f, 0.0f};  // to the right
    p.spatial_mode = SpatialMode::Pan;
    p.rear_filter = RearFilter{0, 700.0f};
    ASSERT_TRUE(audio->play("hum", p));
    Levels l = render(*audio, 20);
    EXPECT_LT(l.left, 1e-4);
    EXPECT_GT(l.right, 0.05);

    audio->set_listener(0.0f, 0.0f, 0.0f, std::numbers::pi_v<float>);  // turned around: now on the left
    render(*audio, 20);
    l = render(*audio, 10);
    EXPECT_GT(l.left, 0.05);
    EXPECT_LT(l.right, 1e-3);
}

TEST(SpatialMixer, HrtfVoiceAtTheLeftIsLouderInTheLeftEar) {
    auralith::audio::testing::SoundFolder sounds;
    std::vector<float> noise(48000);
    auralith::Wyrand rng(3);
    for (float& x : noise) x = (static_cast<float>(rng.next_u32()) / 4294967296.0f - 0.5f) * 0.4f;
    sounds.write("noise", noise);
    auto audio = make_audio(sounds, true);
    PlayParams p;
    p.position = std::array<float, 3>{0.0f, -2.0f, 0.0f};  // to the left
    ASSERT_TRUE(audio->play("noise", p));
    render(*audio, 4);
    const Levels l = render(*audio, 40);
    EXPECT_GE(db(l.left, l.right), 8.0);

    // Switching the engine's mode moves the voice (it follows the default) to the pan.
    SpatialConfig pan;
    pan.mode = SpatialMode::Pan;
    audio->set_spatial(pan);
    render(*audio, 4);
    const Levels after = render(*audio, 20);
    EXPECT_LT(after.right, 1e-3);
    EXPECT_GT(after.left, 0.01);
}
