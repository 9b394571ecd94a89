// The audio service in frame-clock mode: refusals (cooldown against an
// injected clock, instance limits, unknown names), jitter draws, the music
// slot, bus volumes and the commands each operation sends.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "audio/backend/backend.hpp"
#include "audio/engine/command_channel.hpp"
#include "audio/service/audio_options.hpp"
#include "audio/service_sounds.hpp"
#include "auralith/audio/audio.hpp"
#include "auralith/log.hpp"
#include "auralith/wyrand.hpp"

using namespace auralith::audio;
using namespace std::chrono_literals;

namespace {

// Runs the audio service without a device, on a clock that moves when a test assigns it, and
// checks what each call returns and which commands it queues. Every test starts from fresh sine
// files and a new service built over them. Queued commands wait in the channel until sent() or
// advance() takes them, so commands read by sent() never reach the mixer. Time has two sources: t
// decides cooldowns, while advance() moves the voices.
struct ServiceTest : ::testing::Test {
    // Declared before audio, so the folder is destroyed after the service that was loaded from it.
    auralith::audio::testing::SoundFolder sounds;
    std::chrono::nanoseconds t = 1000s;
    std::unique_ptr<Audio> audio;

    void SetUp() override {
        // At 48 kHz this is 48000 samples, long enough to outlive the short advances below;
        // "short" has 480 samples and ends within 10 ms.
        sounds.write_sine("long", 440.0f, 0.1f, 1.0);
        sounds.write_sine("short", 440.0f, 0.1f, 0.01);
        sounds.write_sine("ui/move", 880.0f, 0.1f, 0.05);
        AudioOptions options;
        // Captures the fixture and not a copy of the time, so a later assignment to t is seen by
        // the service.
        options.clock.now = [this] { return t; };
        options.clock.sleep = [](std::chrono::nanoseconds) {};
        options.spatial = nullptr;
        audio = std::make_unique<Audio>(OutputMode::FrameClock, 48000, std::nullopt, sounds.library(), options);
    }

    // What the service sent since the last call (the mixer drains only on advance).
    std::vector<AudioCommand> sent() {
        std::vector<AudioCommand> out;
        // Moved from on each pass and filled again by the next receive.
        AudioCommand c;
        while (audio->channel()->receive(c)) out.push_back(std::move(c));
        return out;
    }

    // The reference points into what the command holds, so the caller must keep the vector in a
    // named variable while using it. EXPECT_EQ does not stop the test; on an empty vector at()
    // throws instead of reading past the end.
    const PlayCommand& only_play(const std::vector<AudioCommand>& cmds) {
        EXPECT_EQ(cmds.size(), 1u);
        return *std::get<cmd::Play>(cmds.at(0)).play;
    }
};

PlayParams with_cooldown(std::uint32_t ms) {
    PlayParams p;
    p.cooldown_ms = ms;
    return p;
}

}  // namespace

TEST_F(ServiceTest, FrameClockModeHasNoThreadAndNoDevice) {
    EXPECT_TRUE(audio->is_deviceless());
    EXPECT_FALSE(audio->backend().has_thread());
    EXPECT_FALSE(audio->device_name());
    // 1 ms is 48 frames, but the mixer works in whole blocks of 256, so the clock moves 5.33 ms.
    audio->advance(0.001);
    EXPECT_NEAR(audio->now(), 256.0 / 48000.0, 1e-12);
}

TEST_F(ServiceTest, CooldownCountsFromTheLastAcceptedPlay) {
    struct Step {
        std::chrono::milliseconds at;
        bool accepted;
    };
    // With a 40 ms cooldown, 40 passes because exactly 40 ms have gone by since 0. 79 is 39 ms
    // after that and fails, 85 is 45 ms after and passes. Had the refusal at 30 restarted the
    // wait, 40 would fail.
    const Step steps[] = {{0ms, true}, {10ms, false}, {30ms, false}, {40ms, true},
                          {79ms, false}, {85ms, true}, {86ms, false}};
    const auto base = t;
    for (const Step& s : steps) {
        t = base + s.at;
        EXPECT_EQ(audio->play("long", with_cooldown(40)).has_value(), s.accepted) << s.at.count() << " ms";
    }
    // A clock that went backwards counts as no time at all.
    t = base;
    // The last accepted play was at base + 85 ms, so the difference is negative; taken as zero, it
    // is still below 40 ms.
    EXPECT_FALSE(audio->play("long", with_cooldown(40)));
    // Other names and requests without a cooldown are not affected.
    EXPECT_TRUE(audio->play("short", with_cooldown(40)));
    EXPECT_TRUE(audio->play("long", PlayParams{}));
}

TEST_F(ServiceTest, InstanceLimitCountsLiveVoicesOfTheName) {
    PlayParams p;
    p.max_instances = 2;
    auto a = audio->play("long", p);
    auto b = audio->play("long", p);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(audio->play("long", p));  // requested but not started still count
    EXPECT_TRUE(audio->play("short", p));
    // Starts both voices; they last a second, so two are still alive afterwards.
    audio->advance(0.05);
    EXPECT_FALSE(audio->play("long", p));
    // Queues a command and nothing more: the voice ends, and its place becomes free, once the
    // mixer has run in the next advance.
    a->stop(0.0f);
    audio->advance(0.02);
    EXPECT_TRUE(a->finished());
    EXPECT_FALSE(a->playing());
    EXPECT_TRUE(audio->play("long", p));
}

TEST_F(ServiceTest, UnknownNamesWarnButPlayUiStaysSilent) {
    auralith::log::Capture logs;
    EXPECT_FALSE(audio->play("nope", PlayParams{}));
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "audio: no sample named nope"));
    audio->play_ui("also-nope");
    EXPECT_FALSE(logs.contains("also-nope"));
    // Neither refused call queued anything, so the single play read below comes from "ui/move".
    EXPECT_TRUE(sent().empty());

    audio->play_ui("ui/move");
    const auto cmds = sent();
    const PlayCommand& p = only_play(cmds);
    EXPECT_EQ(p.bus, "ui");
    EXPECT_EQ(p.volume, 1.0f);
    EXPECT_FALSE(p.position);
}

TEST_F(ServiceTest, IdsCountFromOneAndThePlayCarriesTheRequest) {
    PlayParams params;
    params.bus = "music";
    params.position = std::array<float, 3>{1.0f, 2.0f, 3.0f};
    params.spatial_mode = SpatialMode::Builtin;
    params.looping = true;
    params.start_at = 2.5;
    auto h = audio->play("long", params);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->id(), 1u);
    // The handle counts as playing from the request on, before the mixer has seen the command.
    EXPECT_TRUE(h->playing());
    EXPECT_FALSE(h->finished());
    const auto cmds = sent();
    const PlayCommand& p = only_play(cmds);
    EXPECT_EQ(p.id, 1u);
    EXPECT_EQ(p.bus, "music");
    EXPECT_EQ(p.position, params.position);
    EXPECT_EQ(p.spatial_mode, SpatialMode::Builtin);
    EXPECT_TRUE(p.looping);
    EXPECT_EQ(p.start_at, 2.5);
    ASSERT_TRUE(std::holds_alternative<SampleSource>(p.source));
    EXPECT_EQ(std::get<SampleSource>(p.source).sound->rate, 48000u);
    EXPECT_EQ(audio->play("short", PlayParams{})->id(), 2u);

    h->set_volume(0.5f, 0.1f);
    h->set_speed(2.0f, 0.2f);
    h->stop(0.3f);
    const auto more = sent();
    // The first of the four is the play of "short" above; the three handle calls follow in call
    // order.
    ASSERT_EQ(more.size(), 4u);
    EXPECT_EQ(std::get<cmd::SetVolume>(more[1]).id, 1u);
    EXPECT_EQ(std::get<cmd::SetVolume>(more[1]).volume, 0.5f);
    EXPECT_EQ(std::get<cmd::SetSpeed>(more[2]).speed, 2.0f);
    EXPECT_EQ(std::get<cmd::Stop>(more[3]).fade, 0.3f);
}

TEST_F(ServiceTest, JitterDrawsPitchFirstAndOnlyWhenAsked) {
    // Repeats the service's draw. Dropping one bit leaves 63, which scale to a double below 1, but
    // rounding to float can still give 1.0f; such a value is thrown away and another drawn.
    auto draw = [](auralith::Wyrand& r) {
        for (;;) {
            const float u = static_cast<float>(static_cast<double>(r.next_u64() >> 1) * 0x1p-63);
            if (u < 1.0f) return u;
        }
    };
    struct Case {
        float pitch_jitter;
        float volume_jitter;
        std::uint64_t draws;
    };
    // A negative jitter behaves like zero: no draw and no change.
    const Case cases[] = {{0.0f, 0.0f, 0}, {0.0f, 0.5f, 1}, {2.0f, 0.0f, 1}, {2.0f, 0.5f, 2}, {-1.0f, -1.0f, 0}};
    for (const Case& c : cases) {
        constexpr std::uint64_t seed = 0x1234567u;
        // The service draws from this thread's generator, so the same seed lets expect produce the
        // same numbers.
        auralith::thread_rng().state = seed;
        auralith::Wyrand expect(seed);
        PlayParams params;
        params.pitch = 1.0f;
        params.volume = 0.8f;
        params.pitch_jitter = c.pitch_jitter;
        params.volume_jitter = c.volume_jitter;
        ASSERT_TRUE(audio->play("long", params));
        EXPECT_EQ(auralith::Wyrand::steps_between(seed, auralith::thread_rng().state), c.draws);
        const auto cmds = sent();
        const PlayCommand& p = only_play(cmds);
        float pitch = 1.0f, volume = 0.8f;
        // Pitch jitter adds and volume jitter scales: a draw of 0.75 with jitters 2 and 0.5 gives
        // pitch 2.0 or volume 1.0. Pitch must draw first here, or the two would swap numbers when
        // both are on.
        if (c.pitch_jitter > 0.0f) pitch += c.pitch_jitter * (2.0f * draw(expect) - 1.0f);
        if (c.volume_jitter > 0.0f) volume *= 1.0f + c.volume_jitter * (2.0f * draw(expect) - 1.0f);
        EXPECT_EQ(p.pitch, pitch);
        EXPECT_EQ(p.volume, volume);
    }
}

TEST_F(ServiceTest, MusicSlotKeepsReplacesAndForgets) {
    MusicParams params;  // fade 1, volume 1, looping
    auto first = audio->play_music("long", params);
    ASSERT_TRUE(first);
    {
        const auto cmds = sent();
        const PlayCommand& p = only_play(cmds);
        EXPECT_EQ(p.bus, "music");
        EXPECT_EQ(p.fade_in, 1.0f);
        EXPECT_TRUE(p.looping);
    }
    EXPECT_EQ(audio->current_music(), "long");
    // Same name while it plays: the same voice, nothing sent.
    EXPECT_EQ(audio->play_music("long", params)->id(), first->id());
    EXPECT_TRUE(sent().empty());

    // A name the library lacks stops the current music anyway.
    EXPECT_FALSE(audio->play_music("missing", params));
    {
        const auto cmds = sent();
        ASSERT_EQ(cmds.size(), 1u);
        // The old music fades out over the fade given with the failed request.
        EXPECT_EQ(std::get<cmd::Stop>(cmds[0]).id, first->id());
        EXPECT_EQ(std::get<cmd::Stop>(cmds[0]).fade, 1.0f);
    }
    EXPECT_FALSE(audio->current_music());

    auto second = audio->play_music("long", params);
    ASSERT_TRUE(second);
    EXPECT_NE(second->id(), first->id());
    audio->stop_all(0.5f);
    EXPECT_FALSE(audio->current_music());
    // Empties the queue; the result is not needed.
    sent();
    auto third = audio->play_music("long", params);
    ASSERT_TRUE(third);
    EXPECT_NE(third->id(), second->id());

    audio->stop_music(0.25f);
    EXPECT_FALSE(audio->current_music());

    // Music that ended on its own starts anew.
    MusicParams once = params;
    once.looping = false;
    once.fade = 0.0f;
    auto short_music = audio->play_music("short", once);
    ASSERT_TRUE(short_music);
    // Ten times the length of "short", so the voice runs out without a stop.
    audio->advance(0.1);
    EXPECT_TRUE(short_music->finished());
    auto again = audio->play_music("short", once);
    ASSERT_TRUE(again);
    EXPECT_NE(again->id(), short_music->id());
}

TEST_F(ServiceTest, BusVolumesAreClampedRecordedAndRouted) {
    struct Case {
        const char* bus;
        float volume;
        float sent;
    };
    // Volumes are held between 0 and 4, and NaN becomes 0. A bus name not used before is accepted
    // like the others.
    const Case cases[] = {{"master", 9.0f, 4.0f}, {"sfx", -1.0f, 0.0f}, {"music", 0.7f, 0.7f},
                          {"voice", std::nanf(""), 0.0f}, {"new-bus", 2.0f, 2.0f}};
    for (const Case& c : cases) {
        audio->set_bus_volume(c.bus, c.volume, 0.05f);
        const auto cmds = sent();
        ASSERT_EQ(cmds.size(), 1u);
        if (std::string(c.bus) == "master") {
            const auto& m = std::get<cmd::SetMasterVolume>(cmds[0]);
            EXPECT_EQ(m.volume, c.sent);
            EXPECT_EQ(m.fade, 0.05f);
        } else {
            const auto& b = std::get<cmd::SetBusVolume>(cmds[0]);
            EXPECT_EQ(b.bus, c.bus);
            EXPECT_EQ(b.volume, c.sent);
            EXPECT_EQ(b.fade, 0.05f);
        }
        // The record keeps the clamped value, not the requested one.
        EXPECT_EQ(audio->bus_volumes.get(c.bus), c.sent) << c.bus;
    }
}

TEST_F(ServiceTest, MirrorsAndSettingsAreSentAsCommands) {
    EXPECT_EQ(audio->spatial(), SpatialConfig{});
    SpatialConfig config;
    config.mode = SpatialMode::Pan;
    config.right_handed = 0;
    audio->set_spatial(config);
    // Answered from the service's own copy, since no advance has let the mixer take the command.
    EXPECT_EQ(audio->spatial(), config);
    audio->set_listener(1.0f, 2.0f, 3.0f, 0.5f);
    EXPECT_EQ(audio->listener().yaw, 0.5f);
    audio->set_bus_filter("music", FilterSpec{800.0f, 0.7f, 0.0f, FilterKind::LowPass});
    audio->set_compressor(CompressorParams{});
    const auto cmds = sent();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(std::get<cmd::SetSpatial>(cmds[0]).config, config);
    EXPECT_EQ(std::get<cmd::SetListener>(cmds[1]).y, 2.0f);
    EXPECT_EQ(std::get<cmd::SetBusFilter>(cmds[2]).bus, "music");
    // Compares the position of the alternative in the variant, so adding or moving command types
    // ahead of it changes this number.
    EXPECT_EQ(cmds[3].index(), 23u);
}

TEST_F(ServiceTest, DroppingTheServiceSendsShutdownLast) {
    // Holds the channel beyond the service, so what was queued can still be read after the reset.
    auto channel = audio->channel();
    audio->set_listener(0.0f, 0.0f, 0.0f, 1.0f);
    audio.reset();
    std::vector<AudioCommand> cmds;
    AudioCommand c;
    while (channel->receive(c)) cmds.push_back(std::move(c));
    // Without an advance the listener command is still waiting, and the one sent on destruction
    // comes behind it.
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[1].index(), 26u);
    EXPECT_TRUE(channel->closed());  // the mixer went with the back end
}
