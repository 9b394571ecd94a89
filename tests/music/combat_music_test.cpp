// The adaptive combat music: which track a fight plays, which mood it is in
// (with the thresholds that keep it from flapping), the saturation filter,
// and what the music sends to the mixer when it starts, follows the fight,
// winds down and stops: read back from the audio service's command channel
// of a headless App whose stems are registered lazily, as the game's are,
// and decoded on the sound library's worker. Also the start of the map's
// and the rooms' single music once decoded.
#include <support/decode_gate.hpp>
#include <support/headless_app.hpp>

#include <auralith/app.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "audio/engine/command_channel.hpp"
#include "content/enemies/enemies.hpp"
#include "content/fight_helpers.hpp"
#include "music/combat_music.hpp"
#include "music/music_start.hpp"
#include "screens/combat/combat_screen.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::music {
namespace {

namespace audio = auralith::audio;
using testing::FightSpec;
using testing::make_fight;
using auralith::testing::write_sound;

// A fight against `enemies` with the player at `hp` of `max_hp`.
Combat fight(std::vector<std::string> enemies, std::int32_t hp = 100, std::int32_t max_hp = 100) {
    FightSpec spec{.enemies = std::move(enemies)};
    spec.hp = hp;
    spec.max_hp = max_hp;
    return make_fight(spec);
}

void attack_intent(Enemy& enemy, std::int32_t amount, std::int32_t hits = 1) {
    enemy.intent.kind = IntentKind::Ataque;
    enemy.intent.amount = amount;
    enemy.intent.hits = hits;
}

bool is_combat_track(std::string_view track) {
    return std::find(sounds::COMBAT_TRACKS.begin(), sounds::COMBAT_TRACKS.end(), track) != sounds::COMBAT_TRACKS.end();
}

TEST(CombatMusicTrack, FirstMatchingRuleNamesTheTrack) {
    struct Row {
        std::vector<std::string> enemies;
        CombatKind kind;
        std::uint8_t act;
        std::uint8_t flag;  // given to every enemy record
        std::string track;
    };
    const Row rows[] = {
        {{"spam"}, CombatKind::Normal, 0, 0, "combate-a1"},
        {{"spam"}, CombatKind::Normal, 2, 0, "combate-a2"},
        {{"spam"}, CombatKind::Normal, 5, 0, "combate-a3"},
        {{"spam"}, CombatKind::Elite, 2, 0, "combate-elite"},
        {{"jefe-obra"}, CombatKind::Boss, 2, 1, "jefe-obra-f2"},
        {{"jefe-obra"}, CombatKind::Boss, 2, 2, "jefe-obra-f3"},
        // The first boss record wins wherever it stands; a boss part gives
        // its boss's second phase whatever its own phase, even in an elite fight.
        {{"spam", "jefe-cadena"}, CombatKind::Normal, 1, 0, "jefe-cadena-f1"},
        {{"jefe-cadena-jaws"}, CombatKind::Elite, 1, 0, "jefe-cadena-f2"},
        {{"jefe-cadena-nvda", "jefe-obra"}, CombatKind::Boss, 1, 0, "jefe-obra-f1"},
    };
    for (const Row& row : rows) {
        Combat c = fight(row.enemies);
        c.kind = row.kind;
        c.act = row.act;
        for (Enemy& e : c.enemies) e.flag = row.flag;
        EXPECT_EQ(track_for_combat(c), row.track) << row.enemies.front() << " act " << int(row.act);
    }
}

// Every fight the catalogue can set up, and every phase its bosses reach,
// plays a track the sound set has stems for.
TEST(CombatMusicTrack, CatalogueFightsAndBossPhasesHaveTracks) {
    for (std::uint8_t act = 1; act <= 3; ++act) {
        for (const CombatKind kind : {CombatKind::Normal, CombatKind::Elite, CombatKind::Boss}) {
            for (const auto& group : content::enemies::encounters(act, kind)) {
                Combat c = fight(std::vector<std::string>(group.begin(), group.end()));
                c.kind = kind;
                c.act = act;
                EXPECT_TRUE(is_combat_track(track_for_combat(c))) << track_for_combat(c);
            }
        }
    }
    // The bosses' own phase changes: the chain boss splits at half its hp
    // (its record stays, dead, in phase 1), the others change below half,
    // and below 60% and a quarter.
    const std::pair<const char*, std::vector<std::string>> bosses[] = {
        {"jefe-cadena", {"jefe-cadena-f1", "jefe-cadena-f2"}},
        {"jefe-obra", {"jefe-obra-f1", "jefe-obra-f2"}},
        {"jefe-actualizacion", {"jefe-actualizacion-f1", "jefe-actualizacion-f2", "jefe-actualizacion-f3"}},
    };
    for (const auto& [id, expected] : bosses) {
        Combat c = fight({id});
        c.kind = CombatKind::Boss;
        c.start();
        std::vector<std::string> heard = {track_for_combat(c)};
        for (int hit = 0; hit < 1000 && c.enemies[0].alive != 0 && c.enemies[0].hp > 1; ++hit) {
            c.deal_damage(FighterRef::enemy(0), 1, FighterRef::player());
            if (track_for_combat(c) != heard.back()) heard.push_back(track_for_combat(c));
        }
        EXPECT_EQ(heard, expected) << id;
    }
}

TEST(CombatMusicState, ThresholdsHoldUntilTheFightMovesClearOfThem) {
    using S = MusicState;
    struct Row {
        std::int32_t hp;
        S previous;
        S expected;
        std::int32_t incoming = 0;
        std::int32_t block = 0;
        std::uint32_t turn = 1;
        std::int32_t max_hp = 100;
    };
    const Row rows[] = {
        {100, S::Calm, S::Calm},
        {100, S::Calm, S::Normal, 0, 0, 2},
        {25, S::Calm, S::Tension},  // 0.25 is not below 0.25
        {24, S::Tension, S::Danger},
        {29, S::Danger, S::Danger},  // climbing back stays in danger below 0.30
        {30, S::Danger, S::Tension},  // and leaves it at 0.30, for tension below 0.55
        {49, S::Calm, S::Tension},
        {50, S::Normal, S::Normal, 0, 0, 2},
        {54, S::Tension, S::Tension},
        {54, S::Danger, S::Tension},
        {55, S::Tension, S::Normal, 0, 0, 3},
        // What the announced attacks would still deal after block.
        {10, S::Calm, S::Danger, 12, 2, 1, 20},  // 10 >= 10, whatever the ratio
        {10, S::Calm, S::Tension, 12, 3, 1, 20},  // 9 > 0 but below hp
        {100, S::Calm, S::Tension, 12, 11},
        {100, S::Tension, S::Normal, 12, 12, 2},
        {100, S::Calm, S::Danger, 100, 0},
    };
    for (const Row& row : rows) {
        Combat c = fight({"spam"}, row.hp, row.max_hp);
        c.turn = row.turn;
        c.block = row.block;
        attack_intent(c.enemies[0], row.incoming);
        ASSERT_EQ(c.incoming_damage(), row.incoming);
        EXPECT_EQ(state_for_combat(c, row.previous), row.expected)
            << row.hp << " hp, " << row.incoming << " incoming, " << row.block << " block, from "
            << int(row.previous);
    }
}

TEST(CombatMusicState, LastEnemyBelowAFifthIsTheFinishUnlessInDanger) {
    Combat c = fight({"spam", "spam"});
    c.enemies[0].max_hp = 100;
    c.enemies[0].hp = 19;
    EXPECT_EQ(state_for_combat(c, MusicState::Calm), MusicState::Calm);  // two alive
    c.enemies[1].alive = 0;
    EXPECT_EQ(state_for_combat(c, MusicState::Calm), MusicState::Finish);
    c.enemies[0].hp = 20;
    EXPECT_EQ(state_for_combat(c, MusicState::Finish), MusicState::Calm);
    c.enemies[0].hp = 19;
    c.hp = 20;
    EXPECT_EQ(state_for_combat(c, MusicState::Calm), MusicState::Danger);
}

TEST(CombatMusicFilter, SaturationClosesTheLowPass) {
    EXPECT_EQ(saturation_filter(0).kind, audio::FilterKind::None);
    EXPECT_EQ(saturation_filter(-3).kind, audio::FilterKind::None);
    const std::pair<std::int32_t, float> cutoffs[] = {{1, 13730.0f}, {5, 4648.0f}, {10, 1200.0f}, {25, 1200.0f}};
    for (const auto& [saturation, hz] : cutoffs) {
        const audio::FilterSpec f = saturation_filter(saturation);
        EXPECT_EQ(f.kind, audio::FilterKind::LowPass);
        EXPECT_NEAR(f.freq_hz, hz, 1.0f) << saturation;
        EXPECT_EQ(f.q, 1.0f);
        EXPECT_EQ(f.gain_db, 0.0f);
    }
}

// ---------------------------------------------------------------- on the mixer's channel

class IdleScreen : public auralith::Screen {
public:
    std::string_view name() const override { return "idle"; }
    void on_enter(auralith::App&) override {}
    auralith::Transition update(auralith::App&) override { return {}; }
};

// One command as a line: "play musica/combate-a1-base at=1.150 v=1 loop fade=0.8 bus=music",
// "stop musica/combate-a1-base 0.5", "volume <stem> 0.6 2", "speed <stem> 0.3 1.2",
// "filter music none" or "filter music kind0 4648 q=1" (kind 0 is the low-pass).
struct Sent {
    std::string line;
    double start_at = 0.0;       // a play's start time
    std::uint64_t sent_frame = 0;  // the audio clock when the command left the service
};

class CombatMusicAppTest : public auralith::testing::HeadlessAppTest {
protected:
    CombatMusicAppTest() : HeadlessAppTest("naipora-music-test") {}

    // Every stem of these tracks exists except the elite track's "peligro".
    static inline const std::vector<std::string> tracks = {"combate-a1", "combate-elite", "jefe-obra-f2",
                                                           "jefe-obra-f3"};

    void SetUp() override {
        HeadlessAppTest::SetUp();
        std::vector<std::string> names = {std::string(sounds::musica::MENU),   sounds::map_music(1),
                                          sounds::map_music(2),                 std::string(sounds::musica::TIENDA),
                                          std::string(sounds::musica::EVENTO), std::string(sounds::musica::DESCANSO)};
        for (const std::string& track : tracks)
            for (const std::string_view stem : STEMS) names.push_back(sounds::music_stem(track, stem));
        // Each sound is as many frames long as no other, which names a play
        // without asking the library (a lookup would decode it).
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (names[k] == sounds::music_stem("combate-elite", "peligro")) continue;
            write_sound(root / "assets" / "sounds" / (names[k] + ".wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 48000,
                        std::vector<float>(480 + k, 0.25f));
            by_length_[480 + k] = names[k];
        }
        auto config = headless_config("music-test", "Music test");
        config.lazy_sounds = true;
        config.record_speech = true;
        config.first_screen = [](auralith::App&) -> std::unique_ptr<auralith::Screen> {
            return std::make_unique<IdleScreen>();
        };
        app = std::make_unique<auralith::App>(std::move(config));
        sent();
    }
    void TearDown() override {
        gate_.open();
        app.reset();
        HeadlessAppTest::TearDown();
    }

    // The stems' decodes wait on the worker until released.
    void hold_decoding() {
        gate_.close();
        gate_.attach(app->audio.library);
    }
    void release_decoding() {
        gate_.open();
        app->audio.library.wait_for_loads();
    }

    // A start whose stems are decoded before the frame that starts them.
    void start(CombatMusic& music, std::string_view track) {
        music.start_track(*app, track);
        app->audio.library.wait_for_loads();
        music.start_when_loaded(*app);
    }

    // The lines of the commands sent since the last call.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const Sent& s : sent()) out.push_back(s.line);
        return out;
    }

    std::vector<Sent> sent() {
        collect();
        return std::exchange(pending_, {});
    }

    // Takes what the service has sent so far, stamped with the clock now.
    void collect() {
        audio::AudioCommand command;
        const std::uint64_t frame = app->audio.clock()->frames.load();
        while (app->audio.channel()->receive(command)) pending_.push_back(describe(command, frame));
    }

    std::unique_ptr<auralith::App> app;

private:
    auralith::testing::DecodeGate gate_;
    Sent describe(const audio::AudioCommand& command, std::uint64_t frame) {
        char buf[160];
        Sent out;
        out.sent_frame = frame;
        if (const auto* p = std::get_if<audio::cmd::Play>(&command)) {
            const audio::PlayCommand& play = *p->play;
            const std::string name = name_of(play);
            names_[play.id] = name;
            out.start_at = play.start_at.value_or(-1.0);
            std::snprintf(buf, sizeof buf, "play %s at=%.3f v=%g%s fade=%g bus=%s", name.c_str(), out.start_at,
                          double(play.volume), play.looping ? " loop" : "", double(play.fade_in), play.bus.c_str());
        } else if (const auto* s = std::get_if<audio::cmd::Stop>(&command)) {
            std::snprintf(buf, sizeof buf, "stop %s %g", names_[s->id].c_str(), double(s->fade));
        } else if (const auto* v = std::get_if<audio::cmd::SetVolume>(&command)) {
            std::snprintf(buf, sizeof buf, "volume %s %g %g", names_[v->id].c_str(), double(v->volume),
                          double(v->fade));
        } else if (const auto* sp = std::get_if<audio::cmd::SetSpeed>(&command)) {
            std::snprintf(buf, sizeof buf, "speed %s %g %g", names_[sp->id].c_str(), double(sp->speed),
                          double(sp->fade));
        } else if (const auto* f = std::get_if<audio::cmd::SetBusFilter>(&command)) {
            if (f->filter.kind == audio::FilterKind::None)
                std::snprintf(buf, sizeof buf, "filter %s none", f->bus.c_str());
            else
                std::snprintf(buf, sizeof buf, "filter %s kind%d %.0f q=%g", f->bus.c_str(), int(f->filter.kind),
                              double(f->filter.freq_hz), double(f->filter.q));
        } else {
            std::snprintf(buf, sizeof buf, "command %zu", command.index());
        }
        out.line = buf;
        return out;
    }

    std::string name_of(const audio::PlayCommand& play) const {
        const auto* sample = std::get_if<audio::SampleSource>(&play.source);
        const auto it = sample ? by_length_.find(sample->sound->frames()) : by_length_.end();
        return it == by_length_.end() ? "?" : it->second;
    }

    std::vector<Sent> pending_;
    std::map<std::uint64_t, std::string> by_length_;
    std::map<std::uint64_t, std::string> names_;
};

std::vector<std::string> stem_lines(const std::string& verb, const std::string& track, const std::string& rest,
                                    std::vector<std::string_view> only = {STEMS.begin(), STEMS.end()}) {
    std::vector<std::string> out;
    for (const std::string_view stem : only) out.push_back(verb + " " + sounds::music_stem(track, stem) + " " + rest);
    return out;
}

// The stems of `track` faded to the danger mood over 2 s.
std::vector<std::string> danger_lines(const std::string& track) {
    auto out = stem_lines("volume", track, "1 2", {"base", "ritmo"});
    out.push_back("volume " + sounds::music_stem(track, "armonia") + " 0 2");
    out.push_back("volume " + sounds::music_stem(track, "peligro") + " 1 2");
    out.push_back("volume " + sounds::music_stem(track, "remate") + " 0 2");
    return out;
}

TEST_F(CombatMusicAppTest, StartFadesOutOtherMusicAndPlaysEveryStemOnOneSample) {
    app->audio.play_music(sounds::musica::MENU, audio::MusicParams{});
    sent();
    app->audio.advance(1.0);
    CombatMusic music;
    music.reset(true);
    music.start_track(*app, "combate-a1");
    // The single music goes at once; the stems come once decoded.
    EXPECT_EQ(lines(), (std::vector<std::string>{"stop musica/menu 0.5"}));
    EXPECT_FALSE(app->audio.current_music());
    EXPECT_TRUE(music.stems.empty());
    EXPECT_EQ(music.track, "combate-a1");
    app->audio.library.wait_for_loads();
    app->audio.advance(0.5);
    const double now = app->audio.now();
    music.start_when_loaded(*app);
    char at[32];
    std::snprintf(at, sizeof at, "at=%.3f", now + 0.15);
    const std::string a = std::string(" ") + at + " v=";
    const std::string tail = " loop fade=0.8 bus=music";
    const std::string s = "play musica/combate-a1-";
    EXPECT_EQ(lines(), (std::vector<std::string>{s + "base" + a + "1" + tail, s + "ritmo" + a + "0" + tail,
                                                 s + "armonia" + a + "1" + tail, s + "peligro" + a + "0" + tail,
                                                 s + "remate" + a + "0" + tail}));
    ASSERT_EQ(music.stems.size(), 5u);
    EXPECT_TRUE(std::all_of(music.stems.begin(), music.stems.end(), [](const auto& h) { return h.has_value(); }));

    // A track missing a stem keeps an empty place for it; the old stems go over 1 s.
    start(music, "combate-elite");
    const auto switched = lines();
    ASSERT_EQ(switched.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(switched.begin(), switched.begin() + 5),
              stem_lines("stop", "combate-a1", "1"));
    ASSERT_EQ(music.stems.size(), 5u);
    EXPECT_FALSE(music.stems[3]);
    EXPECT_EQ(music.stems[4]->name(), sounds::music_stem("combate-elite", "remate"));

    // Stems still resident start in the same frame.
    music.start_track(*app, "combate-a1");
    EXPECT_EQ(lines().size(), 9u);
}

// The stems decode on the worker while frames go by and the audio clock
// moves on. Once all five are ready they are asked for together, on one
// start time ahead of the clock, so that none begins late, out of step.
TEST_F(CombatMusicAppTest, StemsDecodingSlowlyStillStartOnTheSameSample) {
    app->audio.advance(1.0);
    hold_decoding();
    CombatMusic music;
    music.reset(true);
    music.start_track(*app, "combate-a1");
    for (int frame = 0; frame < 30; ++frame) {
        app->audio.advance(1.0 / 60.0);
        music.start_when_loaded(*app);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(music.stems.empty());
    release_decoding();
    music.start_when_loaded(*app);
    const std::vector<Sent> plays = sent();
    ASSERT_EQ(plays.size(), 5u);
    const std::uint32_t rate = app->audio.clock()->rate;
    for (const Sent& play : plays) {
        const auto start_frame = static_cast<std::uint64_t>(std::llround(play.start_at * rate));
        // The mixer starts a voice at its start time, or when the request
        // arrives if that is later.
        EXPECT_GT(start_frame, play.sent_frame) << play.line;
        EXPECT_DOUBLE_EQ(play.start_at, plays.front().start_at) << play.line;
    }
    EXPECT_NEAR(plays.front().start_at, app->audio.now() + 0.15, 1e-9);
}

// The fight's opening is spoken as it enters, whatever the decoding; the
// stems follow together on the frame that finds them decoded.
TEST_F(CombatMusicAppTest, AFightEnteredBeforeItsStemsAreDecodedSpeaksAtOnceAndStartsThemLater) {
    app->audio_ticked = false;  // the test reads the commands and moves the clock
    hold_decoding();
    Combat c = fight({"spam"});
    c.start();
    app->push_screen(std::make_unique<screens::CombatScreen>(
        std::move(c), [](auralith::App&, screens::CombatResult) { return auralith::Transition{}; }));
    const std::vector<std::string> opening = app->speech.history();
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening.front().rfind("combate-empieza", 0), 0u) << opening.front();
    const auto stem_plays = [&] {
        std::vector<Sent> out;
        for (Sent& s : sent())
            if (s.line.rfind("play musica/", 0) == 0) out.push_back(std::move(s));
        return out;
    };
    for (int frame = 0; frame < 10; ++frame) {
        app->tick(1.0f / 60.0f);
        app->audio.advance(1.0 / 60.0);
    }
    EXPECT_TRUE(stem_plays().empty());
    release_decoding();
    const double now = app->audio.now();
    app->tick(1.0f / 60.0f);
    const std::vector<Sent> plays = stem_plays();
    ASSERT_EQ(plays.size(), 5u);
    for (const Sent& play : plays) EXPECT_NEAR(play.start_at, now + 0.15, 1e-9) << play.line;
}

TEST_F(CombatMusicAppTest, UpdateFollowsMoodSaturationAndBossPhase) {
    Combat c = fight({"spam"});
    c.turn = 1;
    CombatMusic music;
    music.reset(true);
    start(music, track_for_combat(c));
    sent();

    // Nothing incoming on turn 1: still calm; the filter goes (0 is not -1).
    music.update(*app, c);
    EXPECT_EQ(lines(), (std::vector<std::string>{"filter music none"}));
    music.update(*app, c);
    EXPECT_TRUE(lines().empty());

    c.saturation = 5;
    c.hp = 20;
    music.update(*app, c);
    EXPECT_EQ(music.state, MusicState::Danger);
    auto expected = danger_lines("combate-a1");
    expected.push_back("filter music kind0 4648 q=1");
    EXPECT_EQ(lines(), expected);

    // A boss in its second phase (0-based 1), then its third.
    Combat boss = fight({"jefe-obra"});
    boss.kind = CombatKind::Boss;
    boss.saturation = 5;
    boss.enemies[0].flag = 1;
    music.update(*app, boss);
    app->audio.library.wait_for_loads();
    music.start_when_loaded(*app);
    const auto switched = lines();
    const auto stops = stem_lines("stop", "combate-a1", "1");
    EXPECT_NE(std::search(switched.begin(), switched.end(), stops.begin(), stops.end()), switched.end());
    EXPECT_EQ(music.track, "jefe-obra-f2");
    boss.enemies[0].flag = 2;
    music.update(*app, boss);
    app->audio.library.wait_for_loads();
    const double now = app->audio.now();
    music.start_when_loaded(*app);
    const auto plays = sent();
    ASSERT_GE(plays.size(), 10u);
    EXPECT_EQ(plays[0].line, "stop musica/jefe-obra-f2-base 1");
    EXPECT_NEAR(plays[5].start_at, now + 0.15, 1e-9);
    EXPECT_EQ(plays[5].line.rfind("play musica/jefe-obra-f3-base", 0), 0u) << plays[5].line;
}

// Until the next phase's stems are decoded the old ones play on and follow
// the fight; then they fade out as the new ones begin, at the mood reached.
TEST_F(CombatMusicAppTest, ABossPhaseChangeKeepsTheOldTrackUntilTheNewOneStarts) {
    Combat boss = fight({"jefe-obra"});
    boss.kind = CombatKind::Boss;
    boss.enemies[0].flag = 1;
    CombatMusic music;
    music.reset(true);
    start(music, track_for_combat(boss));
    music.update(*app, boss);
    sent();

    hold_decoding();
    boss.enemies[0].flag = 2;
    music.update(*app, boss);
    EXPECT_EQ(music.track, "jefe-obra-f3");
    music.start_when_loaded(*app);
    EXPECT_TRUE(lines().empty()) << "the old stems are not stopped";
    ASSERT_EQ(music.stems.size(), 5u);
    EXPECT_EQ(music.stems[0]->name(), sounds::music_stem("jefe-obra-f2", "base"));
    boss.hp = 20;
    music.update(*app, boss);
    ASSERT_EQ(music.state, MusicState::Danger);
    EXPECT_EQ(lines(), danger_lines("jefe-obra-f2"));

    release_decoding();
    music.start_when_loaded(*app);
    const auto switched = lines();
    ASSERT_EQ(switched.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(switched.begin(), switched.begin() + 5),
              stem_lines("stop", "jefe-obra-f2", "1"));
    EXPECT_EQ(switched[7].rfind("play musica/jefe-obra-f3-armonia", 0), 0u) << switched[7];
    EXPECT_NE(switched[7].find(" v=0 "), std::string::npos) << "at the mood reached: " << switched[7];
    EXPECT_NE(switched[8].find(" v=1 "), std::string::npos) << "at the mood reached: " << switched[8];
}

TEST_F(CombatMusicAppTest, WithAdaptiveMusicOffTheVolumesStayButTheFilterFollows) {
    Combat c = fight({"spam"}, 10);
    c.saturation = 10;
    CombatMusic music;
    music.reset(false);
    start(music, track_for_combat(c));
    const auto started = lines();
    ASSERT_EQ(started.size(), 5u);
    for (std::size_t s = 0; s < 5; ++s)
        EXPECT_NE(started[s].find(s < 3 ? " v=1 " : " v=0 "), std::string::npos) << started[s];
    music.update(*app, c);
    EXPECT_EQ(music.state, MusicState::Danger);
    auto expected = stem_lines("volume", "combate-a1", "1 2", {"base", "ritmo", "armonia"});
    for (const auto& l : stem_lines("volume", "combate-a1", "0 2", {"peligro", "remate"})) expected.push_back(l);
    expected.push_back("filter music kind0 1200 q=1");
    EXPECT_EQ(lines(), expected);
}

TEST_F(CombatMusicAppTest, WindDownOnVictoryAndOnDefeatThenStop) {
    Combat c = fight({"spam"});
    for (const bool victory : {true, false}) {
        CombatMusic music;
        music.reset(true);
        start(music, "combate-a1");
        sent();
        music.wind_down(*app, victory);
        std::vector<std::string> expected;
        for (const std::string_view stem : STEMS) {
            const std::string name = sounds::music_stem("combate-a1", stem);
            if (!victory) expected.push_back("speed " + name + " 0.3 1.2");
            expected.push_back("stop " + name + (victory ? " 0.4" : " 1.4"));
        }
        expected.push_back("filter music none");
        EXPECT_EQ(lines(), expected) << victory;
        EXPECT_TRUE(music.stopped);

        // Decided fights are not followed, nor wound down twice.
        c.saturation = 3;
        music.update(*app, c);
        music.wind_down(*app, victory);
        EXPECT_TRUE(lines().empty());

        music.stop(*app);
        expected = stem_lines("stop", "combate-a1", "0.5");
        expected.push_back("filter music none");
        EXPECT_EQ(lines(), expected);
        EXPECT_TRUE(music.stems.empty());
    }
}

TEST_F(CombatMusicAppTest, StopSilencesForGoodUntilTheNextFight) {
    Combat c = fight({"spam"});
    CombatMusic music;
    music.reset(true);
    hold_decoding();
    music.start_track(*app, "combate-a1");
    music.stop(*app);
    sent();
    c.saturation = 4;
    music.update(*app, c);
    release_decoding();
    music.start_when_loaded(*app);
    EXPECT_TRUE(lines().empty()) << "a track still decoding never starts";

    // The next fight's reset and start play again, with a fresh filter.
    music.reset(true);
    start(music, track_for_combat(c));
    music.update(*app, c);
    const auto after = lines();
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after.back(), "filter music kind0 6093 q=1");
}

// The map's and the rooms' music starts on the first frame that finds it
// decoded, unless something else took the music meanwhile.
TEST_F(CombatMusicAppTest, SingleMusicStartsOnceDecodedUnlessTheMusicMovedOn) {
    const audio::MusicParams params{1.0f, 1.0f, 0.0f, 0.0f, true};
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) app->tick(1.0f / 60.0f);
    };
    const std::string map = sounds::map_music(1);
    hold_decoding();
    start_music(*app, map, params);
    frames(3);
    EXPECT_EQ(app->audio.current_music(), std::nullopt) << "the music before plays on meanwhile";
    release_decoding();
    frames(1);
    EXPECT_EQ(app->audio.current_music(), map);

    // A later start takes the place of one still waiting.
    hold_decoding();
    start_music(*app, sounds::musica::TIENDA, params);
    start_music(*app, sounds::musica::EVENTO, params);
    release_decoding();
    frames(1);
    EXPECT_EQ(app->audio.current_music(), std::string(sounds::musica::EVENTO));

    // So does a fight's music, even when no single music played before.
    app->audio.stop_music(0.0f);
    hold_decoding();
    start_music(*app, sounds::musica::DESCANSO, params);
    CombatMusic fight;
    fight.reset(true);
    fight.start_track(*app, "combate-a1");
    release_decoding();
    frames(1);
    EXPECT_EQ(app->audio.current_music(), std::nullopt);

    // And anyone else starting or stopping the single music meanwhile.
    app->audio.play_music(sounds::musica::EVENTO, params);
    hold_decoding();
    start_music(*app, sounds::map_music(2), params);
    app->audio.stop_music(0.5f);
    release_decoding();
    frames(1);
    EXPECT_EQ(app->audio.current_music(), std::nullopt);

    // Resident music starts at once.
    start_music(*app, map, params);
    EXPECT_EQ(app->audio.current_music(), map);
}

}  // namespace
}  // namespace naipora::music
