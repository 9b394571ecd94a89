// Rhythm moves: the beat and the hits' offsets, the window and what widens
// it, which hit a press blocks, and a whole move played on the audio clock.
#include <gmock/gmock.h>

#include "combat/combat_fixture.hpp"

namespace naipora::testing {
namespace {

using ::testing::ElementsAre;
using screens::RhythmHitInput;
namespace mode = screens::combat_mode;

TEST(RhythmTiming, BeatsAndOffsets) {
    EXPECT_DOUBLE_EQ(screens::rhythm_beat(120), 0.5);
    EXPECT_DOUBLE_EQ(screens::rhythm_beat(0), 2.0);  // as 30 beats per minute
    EXPECT_DOUBLE_EQ(screens::rhythm_beat(29), 2.0);
    EXPECT_THAT(screens::rhythm_hit_offsets(std::nullopt, 3), ElementsAre(2.0, 3.0, 4.0));
    // Bit 0 clear, bit 1 set, bit 2 clear: half, whole, half beats after 1.
    EXPECT_THAT(screens::rhythm_hit_offsets(2, 3), ElementsAre(1.5, 2.5, 3.0));
    EXPECT_THAT(screens::rhythm_hit_offsets(-1, 2), ElementsAre(2.0, 3.0));
    EXPECT_TRUE(screens::rhythm_hit_offsets(std::nullopt, 0).empty());
}

TEST(RhythmTiming, TheWindowAndWhatWidensIt) {
    Combat plain = make_fight({.enemies = {"spam"}});
    EXPECT_DOUBLE_EQ(screens::take_rhythm_window(0.12, plain), 0.12);
    Combat carbon = make_fight({.enemies = {"spam"}, .relics = {"baston-carbono"}});
    EXPECT_NEAR(screens::take_rhythm_window(0.12, carbon), 0.16, 1e-12);
    carbon.set_status(FighterRef::player(), Status::VentanaDoble, 2);
    EXPECT_NEAR(screens::take_rhythm_window(0.12, carbon), 0.32, 1e-12);
    EXPECT_EQ(carbon.player_status(Status::VentanaDoble), 1);
    carbon.relics[0].disabled = 1;  // switched off for this fight
    EXPECT_NEAR(screens::take_rhythm_window(0.12, carbon), 0.24, 1e-12);
    EXPECT_EQ(carbon.player_status(Status::VentanaDoble), 0);
}

TEST(RhythmTiming, APressBlocksTheNearestPendingHitWithinTheWindow) {
    const std::vector<double> times = {1.0, 2.0, 3.0};
    using R = RhythmHitInput;
    struct Case {
        std::vector<R> results;
        double press, window;
        std::optional<std::size_t> blocked;
    };
    const Case cases[] = {
        {{R::Pending, R::Pending, R::Pending}, 1.5, 0.5, 0},           // halfway: the earlier one
        {{R::Pending, R::Pending, R::Pending}, 1.5, 0.25, std::nullopt},  // between, out of reach
        {{R::Blocked, R::Pending, R::Pending}, 1.0, 0.5, std::nullopt},   // decided hits are skipped
        {{R::Blocked, R::Pending, R::Pending}, 1.75, 0.25, 1},
        {{R::Pending, R::Pending, R::Pending}, 3.125, 0.125, 2},          // on the window's edge
    };
    for (const Case& k : cases)
        EXPECT_EQ(screens::rhythm_hit_for_press(times, k.results, k.press, k.window), k.blocked) << k.press;
}

class RhythmScreenTest : public ListedCombatTest {
protected:
    // The mixer's clock moves a block of 256 frames at a time: these move it
    // to the last block boundary at or before `seconds`, or the first after.
    void audio_at_most(double seconds) { audio_to(static_cast<std::uint64_t>(std::floor(seconds * 48000.0 / 256.0))); }
    void audio_after(double seconds) { audio_to(static_cast<std::uint64_t>(std::floor(seconds * 48000.0 / 256.0)) + 1); }
    void audio_to(std::uint64_t blocks) {
        const std::uint64_t target = blocks * 256, now = app->audio.clock()->frames.load();
        if (target > now) app->audio.advance(static_cast<double>(target - now) / 48000.0);
    }
};

TEST_F(RhythmScreenTest, ACardsRhythmIsScheduledJudgedAndResolved) {
    Combat c = make_fight({.enemies = {"spam"}, .deck = {"bicho-bastonero"}, .auto_rhythm = 0});
    c.start();
    CombatScreen& screen = enter(std::move(c));
    said();
    plays();
    const double now = app->audio.now();
    press({Key::Enter});
    ASSERT_TRUE(std::holds_alternative<mode::Rhythm>(screen.mode));
    EXPECT_EQ(screen.last_text, "ritmo-aviso-carta golpes=3");

    // Count-in at t0 and t0 + one beat, then one tick per hit, all at pan 0.
    const double t0 = now + 1.6;
    std::vector<std::pair<std::string, double>> scheduled;
    for (const Played& p : plays()) {
        if (!p.command.start_at) continue;
        scheduled.emplace_back(p.name, *p.command.start_at - t0);
        EXPECT_EQ(p.command.pan, 0.0f);
        EXPECT_EQ(p.command.bus, "sfx");
    }
    ASSERT_EQ(scheduled.size(), 5u);
    const std::string cuenta(sounds::combate::BASTON_TOC_CUENTA), toc(sounds::combate::BASTON_TOC);
    const double expected[] = {0.0, 0.5, 1.0, 1.5, 2.0};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(scheduled[k].first, k < 2 ? cuenta : toc);
        EXPECT_NEAR(scheduled[k].second, expected[k], 1e-9);
    }
    const auto& move = std::get<mode::Rhythm>(screen.mode);
    EXPECT_DOUBLE_EQ(move.window, 0.12);

    audio_at_most(t0 + 1.0);
    press({Key::Space});  // on the first hit
    EXPECT_THAT(sounds(), ElementsAre(sounds::combate::BLOQUEO_PERFECTO));
    audio_at_most(t0 + 1.25);
    press({Key::Space});  // between two hits: nothing
    EXPECT_TRUE(sounds().empty());
    audio_at_most(t0 + 1.5 + 0.12);
    ASSERT_GT(app->audio.now(), t0 + 1.5 + 0.1);
    idle();
    EXPECT_EQ(std::get<mode::Rhythm>(screen.mode).results[1], RhythmHitInput::Pending);
    press({Key::Space});  // still within the window
    EXPECT_THAT(sounds(), ElementsAre(sounds::combate::BLOQUEO_PERFECTO));
    audio_at_most(t0 + 2.0 + 0.12);
    idle();
    EXPECT_EQ(std::get<mode::Rhythm>(screen.mode).results[2], RhythmHitInput::Pending);
    audio_after(t0 + 2.0 + 0.12);
    idle();  // the last hit's window has passed: it lands, and the move ends
    EXPECT_THAT(sounds(), ::testing::Contains(std::string(sounds::combate::BASTON_IMPACTO)));
    EXPECT_TRUE(std::holds_alternative<mode::Normal>(screen.mode));
    EXPECT_FALSE(screen.combat->pending);
    EXPECT_THAT(screen.log_lines, ::testing::Contains("ritmo-resumen golpes=3 perfectos=2"));
}

// An enemy's rhythm attack: each perfect block is heard once. A press that
// blocks sounds it, and the rules' event for that block stays silent; the
// relic "reloj-vibra" blocks the first hit with no press, and that block
// sounds from its event.
TEST_F(RhythmScreenTest, EachPerfectBlockSoundsOnce) {
    struct Case {
        bool relic;
        bool press_first;
        long sounded;
    };
    const Case cases[] = {{false, true, 1}, {true, false, 1}, {true, true, 1}, {false, false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.relic) + " " + std::to_string(k.press_first));
        std::vector<std::string> relics;
        if (k.relic) relics.emplace_back("reloj-vibra");
        Combat c = make_fight({.enemies = {"bastonero"}, .relics = relics, .auto_rhythm = 0});
        c.start();
        c.hand.clear();
        c.energy = 0;
        CombatScreen& screen = enter(std::move(c));
        plays();
        // Moving the audio clock hands the mixer what was sent: count first.
        long sounded = 0;
        const auto count = [&] {
            for (const Played& p : plays()) sounded += p.name == sounds::combate::BLOQUEO_PERFECTO ? 1 : 0;
        };
        press({Key::KeyE});
        for (int n = 0; n < 400 && !std::holds_alternative<mode::Rhythm>(screen.mode); ++n) idle(0.25f);
        ASSERT_TRUE(std::holds_alternative<mode::Rhythm>(screen.mode));
        const auto move = std::get<mode::Rhythm>(screen.mode);
        if (k.press_first) {
            count();
            audio_at_most(move.hit_times.front());
            press({Key::Space});
        }
        count();
        audio_after(move.hit_times.back() + move.window);
        idle();
        for (int n = 0; n < 400 && (!screen.paced.empty() || screen.pacing); ++n) idle(0.25f);
        count();
        EXPECT_EQ(sounded, k.sounded);
        app->pop_screen();
    }
}

// The rhythm and harmony stems' volumes sent while a move plays and after
// it, by stem voice id.
TEST_F(RhythmScreenTest, TheRhythmAndHarmonyStemsStepBackDuringAMove) {
    struct Case {
        bool adaptive;
        float ritmo_during, armonia_during, ritmo_after, armonia_after;
    };
    const Case cases[] = {
        {false, 0.25f, 0.7f, 1.0f, 1.0f},
        {true, 0.0f, 0.7f, 0.0f, 1.0f},  // calm: no rhythm stem at all
    };
    for (const Case& k : cases) {
        set_option("musica-adaptativa", k.adaptive);
        Combat c = make_fight({.enemies = {"spam"}, .deck = {"bicho-bastonero"}, .auto_rhythm = 0});
        c.start();
        CombatScreen& screen = enter_quietly(std::move(c));
        ASSERT_EQ(screen.music.stems.size(), 5u);
        ASSERT_TRUE(screen.music.stems[1] && screen.music.stems[2]);
        const std::uint64_t ritmo = screen.music.stems[1]->id(), armonia = screen.music.stems[2]->id();
        auto volumes = [&] {
            plays();
            std::map<std::uint64_t, float> out;
            for (const auto& command : others)
                if (const auto* v = std::get_if<auralith::audio::cmd::SetVolume>(&command)) {
                    EXPECT_FLOAT_EQ(v->fade, 0.4f);
                    out[v->id] = v->volume;
                }
            others.clear();
            return out;
        };
        volumes();
        press({Key::Enter});
        ASSERT_TRUE(std::holds_alternative<mode::Rhythm>(screen.mode));
        auto during = volumes();
        EXPECT_FLOAT_EQ(during[ritmo], k.ritmo_during);
        EXPECT_FLOAT_EQ(during[armonia], k.armonia_during);
        audio_after(std::get<mode::Rhythm>(screen.mode).hit_times.back() + 0.2);
        idle();
        ASSERT_TRUE(std::holds_alternative<mode::Normal>(screen.mode));
        auto after = volumes();
        EXPECT_FLOAT_EQ(after[ritmo], k.ritmo_after);
        EXPECT_FLOAT_EQ(after[armonia], k.armonia_after);
        app->pop_screen();
    }
}

TEST_F(RhythmScreenTest, AMoveWithoutHitsEndsAtOnce) {
    Combat c = make_fight({.enemies = {"spam"}, .deck = {"toque-baston"}, .auto_rhythm = 0});
    c.start();
    c.set_pending(pending::Rhythm{pending::FromEnemy{0}, std::nullopt, 0, 0});
    CombatScreen& screen = enter(std::move(c));
    ASSERT_TRUE(std::holds_alternative<mode::Rhythm>(screen.mode));
    EXPECT_TRUE(std::get<mode::Rhythm>(screen.mode).hit_times.empty());
    idle();
    EXPECT_TRUE(std::holds_alternative<mode::Normal>(screen.mode));
}

}  // namespace
}  // namespace naipora::testing
