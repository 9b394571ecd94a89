/*
 * Runs the whole game without a window and keeps a record of what a player would meet, for the
 * end-to-end scripts to check. Time moves through frame(), which ticks the App, waits for music,
 * lets observe() note the top screen and its music, and then moves the audio clock; press(),
 * idle() and wait_for_menu_music() are built on it. What the closing App said is copied out by
 * close_game(), so the checks span restarts. The save file is read from disk on each request. A
 * script calls start_game() before it asks for frames or keys.
 */
#include "e2e/game_harness.hpp"

#include <auralith/audio/commands.hpp>
#include <auralith/storage.hpp>
#include <auralith/wyrand.hpp>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "audio/engine/command_channel.hpp"
#include "game_config/game_config.hpp"
#include "screens/combat/combat_screen.hpp"
#include "text/spoken_words.hpp"

namespace naipora::e2e {

// Runs the catalogue tool once and keeps its answer for the rest of the process. If the tool
// fails, the exception leaves the static uninitialised, so the next call tries again.
const std::set<std::string, std::less<>>& catalogue_keys() {
    static const std::set<std::string, std::less<>> keys = [] {
        std::set<std::string, std::less<>> out;
        const std::string command = std::string(NAIPORA_BUILD_DIR) + "/naipora-catalogue-check --keys";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
        std::array<char, 512> line{};
        while (std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
            std::string key(line.data());
            while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
            if (!key.empty()) out.insert(std::move(key));
        }
        // An empty set must count as a failure: expect_clean_transcript() would find no key in any
        // line and pass without having checked anything.
        if (pclose(pipe) != 0 || out.empty()) throw std::runtime_error("no keys from " + command);
        return out;
    }();
    return keys;
}

void GameHarness::SetUp() {
    HeadlessAppTest::SetUp();
    // The environment is settled before a test can call start_game(), and variables inherited from
    // the shell are removed so that they cannot change the run.
    env.set("AURALITH_ASSETS", std::string(NAIPORA_BUILD_DIR) + "/assets");
    env.set("AURALITH_LANG", "es");
    env.unset("NAIPORA_AUTOPRUEBA");
    env.unset("NAIPORA_AUTOPRUEBA_VOZ");
    log_.emplace();
}

void GameHarness::TearDown() {
    // The App goes first, while the log capture still stands, so that whatever it logs on its way
    // down has somewhere to go.
    app.reset();
    log_.reset();
    HeadlessAppTest::TearDown();
}

auralith::App& GameHarness::start_game(std::uint64_t text_seed) {
    // Seeded before the App is built, so that draws made on this thread during construction follow
    // the seed too.
    auralith::thread_rng() = auralith::Wyrand(text_seed);
    auralith::EngineConfig c = game_config();
    c.audio_output = auralith::audio::OutputMode::FrameClock;
    c.record_speech = true;
    app = std::make_unique<auralith::App>(std::move(c));
    key_frames_.clear();
    // The harness reads the commands back and moves the audio clock itself.
    app->audio_ticked = false;
    // Forgetting the old pointer makes observe() note the first screen even if it has the address
    // of one from the App before. It is noted ahead of the first tick, which might already replace
    // it.
    last_top_ = nullptr;
    observe();
    frame();
    return *app;
}

void GameHarness::close_game() {
    if (!app) return;
    const std::vector<std::string> said = app->speech.history();
    earlier_speech_.insert(earlier_speech_.end(), said.begin(), said.end());
    const std::vector<auralith::SpokenLine> lines = app->speech.spoken_lines();
    // Judged now, against this App's own key frames: start_game() empties that set for the next
    // App.
    for (const auto& u : auralith::testing::unheard_lines(lines, key_frames_))
        earlier_unheard_.push_back(auralith::testing::describe(u));
    app.reset();
    // This entry marks the restart in the list and keeps a menu before it and a menu after it from
    // being folded into one.
    screens_met.push_back("(cerrado)");
    last_top_ = nullptr;
}

void GameHarness::frame(float dt) {
    const auto before = std::chrono::steady_clock::now();
    app->tick(dt);
    // Measured before the wait for music below, so that decoding time does not count as a slow
    // tick.
    longest_tick = std::max<std::chrono::duration<double>>(longest_tick, std::chrono::steady_clock::now() - before);
    // Music decodes on a worker while a player's frames go by; the bot's
    // frames take no time, so each waits for it, and the music the game
    // asked for starts on the next frame whatever the machine.
    app->audio.library.wait_for_loads();
    observe();
    // Uses the step the App settled on, not the argument, so that sound and play time stay
    // together. A frame of no time leaves the audio clock where it is.
    if (app->dt > 0.0f) app->audio.advance(static_cast<double>(app->dt));
}

void GameHarness::press(std::vector<Key> keys) {
    // The keys are handled by the frame about to run, hence the current number plus one. It tells
    // the speech check which lines the player cut short.
    key_frames_.insert(app->frame + 1);
    for (Key k : keys) app->input.key_down(k, false);
    frame();
    for (Key k : keys) app->input.key_up(k);
    frame(0.0f);
}

void GameHarness::idle(int frames, float dt) {
    for (int i = 0; i < frames; ++i) frame(dt);
}

void GameHarness::wait_for_menu_music() {
    constexpr int kFrames = 120;
    for (int n = 0; n < kFrames; ++n) {
        // Sleeps just while the music is missing, so the real wait is at most about 120 × 10 ms =
        // 1.2 s, while the frame count stays at 120 either way.
        if (app->audio.current_music() != "musica/menu") std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frame();
    }
}

void GameHarness::observe() {
    auralith::audio::AudioCommand command;
    // Empties the channel by receiving into one command that is overwritten each time. With
    // mix_audio on, nothing is taken.
    while (!mix_audio && app->audio.channel()->receive(command)) {
    }
    if (app->screens.empty()) return;
    const auralith::Screen* top = app->screens.back().get();
    const std::string name(top->name());
    if (top != last_top_) {
        last_top_ = top;
        // A screen uncovered again is a change of top and is noted again: map, pause, map gives
        // three entries. A new screen with the same name as the last entry adds none.
        if (screens_met.empty() || screens_met.back() != name) screens_met.push_back(name);
    }
    if (const auto music = app->audio.current_music()) music_on[name].insert(*music);
    const auto* fight = dynamic_cast<const screens::CombatScreen*>(top);
    // Dropped as soon as another screen is on top, so that a later fight built at the same address
    // is still counted.
    if (fight == nullptr) scored_fight_ = nullptr;
    if (fight != nullptr) {
        // A fight is counted when its stem list is first filled, not when its screen appears;
        // until then each frame looks again.
        if (fight != scored_fight_ && !fight->music.stems.empty()) {
            scored_fight_ = fight;
            ++fights;
            const bool all = fight->music.stems.size() == 5 &&
                             std::all_of(fight->music.stems.begin(), fight->music.stems.end(),
                                         [](const auto& stem) { return stem.has_value(); });
            if (all) ++fights_with_stems;
        }
    }
}

std::string GameHarness::top_name() const {
    return app && !app->screens.empty() ? std::string(app->screens.back()->name()) : std::string();
}

std::vector<std::string> GameHarness::transcript() const {
    std::vector<std::string> out = earlier_speech_;
    if (app) {
        const std::vector<std::string> said = app->speech.history();
        out.insert(out.end(), said.begin(), said.end());
    }
    return out;
}

bool GameHarness::heard(std::string_view text) const {
    const std::vector<std::string> all = transcript();
    // Looks inside one spoken line at a time, so a text split over two lines is not found.
    return std::any_of(all.begin(), all.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string GameHarness::tr(std::string_view key) const { return app->i18n.tr(key); }

std::string GameHarness::save_bytes() const { return auralith::testing::read_file(save_file()); }

std::optional<auralith::json::Value> GameHarness::stored(std::string_view key) const {
    // Loaded afresh each time, so a test sees what the game has really written. The value is
    // returned as a copy because the document ends with this call.
    const auralith::Storage document = auralith::Storage::load(save_file());
    const auralith::json::Value* value = document.find(key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

auralith::json::Value GameHarness::meta() const {
    const std::optional<auralith::json::Value> value = stored("meta");
    if (!value) return auralith::json::Value::object();
    if (!value->is_string()) return *value;
    // The record may be stored as an object or as a string of JSON. A missing record or text that
    // does not parse gives an empty object, so callers can ask for defaults.
    return auralith::json::parse_strict(value->get<std::string>()).value_or(auralith::json::Value::object());
}

void GameHarness::expect_clean_transcript() const {
    const auto& keys = catalogue_keys();
    for (const std::string& line : transcript()) {
        EXPECT_EQ(line.find('{'), std::string::npos) << line;
        EXPECT_THAT(testing::keys_spoken(line, keys), ::testing::IsEmpty()) << line;
    }
    for (const auralith::log::Record& r : log_->records()) {
        EXPECT_EQ(r.message.find("audio: no sample named"), std::string::npos) << r.message;
        EXPECT_EQ(r.message.find("audio: cannot decode"), std::string::npos) << r.message;
    }
}

void GameHarness::expect_every_line_heard() const {
    std::vector<std::string> unheard = earlier_unheard_;
    if (app) {
        const std::vector<auralith::SpokenLine> lines = app->speech.spoken_lines();
        for (const auto& u : auralith::testing::unheard_lines(lines, key_frames_))
            unheard.push_back(auralith::testing::describe(u));
    }
    EXPECT_THAT(unheard, ::testing::IsEmpty());
}

void GameHarness::expect_screens_in_order(const std::vector<std::string>& expected) const {
    auto at = screens_met.begin();
    for (const std::string& name : expected) {
        at = std::find(at, screens_met.end(), name);
        if (at == screens_met.end()) {
            std::string met;
            for (const std::string& s : screens_met) met += s + " ";
            ADD_FAILURE() << "screen " << name << " not met in order; met: " << met;
            return;
        }
        // Steps past the match so that one visit cannot serve twice: expecting "mapa" two times
        // needs two entries.
        ++at;
    }
}

void GameHarness::expect_music_on(const std::string& screen, const std::string& music) const {
    const auto it = music_on.find(screen);
    ASSERT_NE(it, music_on.end()) << "no music over " << screen;
    EXPECT_TRUE(it->second.contains(music)) << "no " << music << " over " << screen;
}

void GameHarness::expect_fights_scored() const {
    // Without this, a script that met no fight would pass the next check as 0 == 0.
    EXPECT_GT(fights, 0u);
    EXPECT_EQ(fights_with_stems, fights);
}

}  // namespace naipora::e2e
