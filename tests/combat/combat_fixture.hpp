#pragma once
// A headless App with the game's configuration for the combat screen's
// tests: audio output mode 2 without the tick's rendering (the test reads
// every command the screen sends from the audio channel, and advances the
// audio clock itself where timing matters), the speech history kept, a
// short sound file for every name of the game's sound list, and a catalogue.
//
// The listed catalogue words each key of the game's fixed lists as the key
// followed by its arguments ("carta-posicion n=1 total=5"), so a test reads
// which text was chosen and what it was given. `use_shipped_catalogue`
// links the repository's Spanish catalogue instead.
#include <support/headless_app.hpp>

#include <auralith/app.hpp>
#include <auralith/audio/commands.hpp>
#include <auralith/json_text.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "announce/announce_fixture.hpp"
#include "audio/engine/command_channel.hpp"
#include "announce/keys.hpp"
#include "buffers/keys.hpp"
#include "content/fight_helpers.hpp"
#include "game_config/game_config.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/combat/keys.hpp"
#include "sounds/sound_names.hpp"
#include "text/keys.hpp"

namespace naipora::testing {

namespace fs = std::filesystem;
using auralith::Key;
using auralith::Transition;
using screens::CombatScreen;
using Lines = std::vector<std::string>;

inline std::string listed_screen_catalogue() {
    return listed_catalogue(
        {announce::message_keys(), text::text_keys(), buffers::buffer_keys(), screens::combat_screen_keys()});
}

// A sound the screen asked for, as the mixer would receive it.
struct Played {
    std::string name;
    auralith::audio::PlayCommand command;
};

class CombatAppTest : public auralith::testing::HeadlessAppTest {
protected:
    CombatAppTest() : HeadlessAppTest("naipora-combat") {}

    void SetUp() override {
        HeadlessAppTest::SetUp();
        env.set("AURALITH_LANG", "es");
        std::vector<float> samples(64, 0.1f);
        for (const std::string& name : sounds::all_names())
            auralith::testing::write_sound(root / "assets" / "sounds" / (name + ".wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                           1, 8000, samples);
    }
    void TearDown() override {
        app.reset();
        HeadlessAppTest::TearDown();
    }

    void use_listed_catalogue(const std::string& extra = {}) {
        auralith::testing::write_file(root / "assets" / "locales" / "es" / "textos.ftl",
                                      listed_screen_catalogue() + extra);
    }
    void use_shipped_catalogue() {
        fs::remove_all(root / "assets" / "locales");
        fs::create_directory_symlink(fs::path(NAIPORA_SOURCE_DIR) / "assets" / "locales", root / "assets" / "locales");
    }
    // A game option as the options screen would leave it; the screen reads
    // the options at enter and resume.
    void set_option(const std::string& key, auralith::json::Value value) { app->settings.values[key] = std::move(value); }

    auralith::App& start() {
        auralith::EngineConfig c = game_config();
        c.audio_output = auralith::audio::OutputMode::FrameClock;
        c.record_speech = true;
        c.first_screen = [](auralith::App&) -> std::unique_ptr<auralith::Screen> {
            return std::make_unique<Idle>();
        };
        app = std::make_unique<auralith::App>(std::move(c));
        app->audio_ticked = false;  // the test drains the commands and moves the audio clock
        said();
        sounds();
        return *app;
    }

    // Pushes a screen for the fight and returns it; on_enter has run.
    CombatScreen& enter(std::unique_ptr<CombatScreen> screen) {
        app->push_screen(std::move(screen));
        return top();
    }
    CombatScreen& enter(Combat fight) {
        return enter(std::make_unique<CombatScreen>(std::move(fight), record_result()));
    }
    CombatScreen& top() {
        auto* screen = dynamic_cast<CombatScreen*>(app->screens.back().get());
        if (screen == nullptr) throw std::runtime_error("the combat screen is not on top");
        return *screen;
    }
    // A callback that keeps what it was given and returns no transition.
    screens::CombatCallback record_result() {
        return [this](auralith::App&, screens::CombatResult result) -> Transition {
            results.push_back(std::move(result));
            return {};
        };
    }

    // One frame of `dt` seconds with `keys` first pressed (modifiers
    // included, in order); they go up in a frame of no time after it, so the
    // next press is a new edge.
    void press(std::vector<Key> keys, float dt = 1.0f / 60.0f, bool repeat = false) {
        for (Key k : keys) app->input.key_down(k, repeat);
        app->tick(dt);
        if (keys.empty()) return;
        for (Key k : keys) app->input.key_up(k);
        app->tick(0.0f);
    }
    void idle(float dt = 1.0f / 60.0f) { press({}, dt); }

    // Texts spoken since the last call; `interrupts` counts those that interrupted.
    Lines said() {
        const auto history = app->speech.history();
        Lines out(history.begin() + static_cast<std::ptrdiff_t>(seen_), history.end());
        seen_ = history.size();
        const std::uint64_t count = app->speech.interrupt_count();
        interrupts = count - interrupts_seen_;
        interrupts_seen_ = count;
        return out;
    }
    std::string last_said() {
        const Lines lines = said();
        return lines.empty() ? std::string("(nothing)") : lines.back();
    }

    // Sounds the screen asked for since the last call; every other command
    // goes to `others`.
    std::vector<Played> plays() {
        if (names_.empty())
            for (const std::string& name : sounds::all_names())
                if (auto sound = app->audio.library.get(name)) names_[sound.get()] = name;
        std::vector<Played> out;
        auralith::audio::AudioCommand command;
        while (app->audio.channel()->receive(command)) {
            if (auto* play = std::get_if<auralith::audio::cmd::Play>(&command)) {
                const auto* sample = std::get_if<auralith::audio::SampleSource>(&play->play->source);
                const auto it = sample ? names_.find(sample->sound.get()) : names_.end();
                out.push_back({it == names_.end() ? "?" : it->second, *play->play});
            } else {
                others.push_back(std::move(command));
            }
        }
        return out;
    }
    Lines sounds() {
        Lines out;
        for (const Played& p : plays()) out.push_back(p.name);
        return out;
    }

    // A started fight against `enemies` with exactly `hand` in the hand, 3
    // energy, `potions` on a belt of three.
    static Combat started_fight(std::vector<std::string> enemies, std::vector<std::string> hand,
                                std::vector<std::string_view> potions = {}) {
        Combat c = make_fight({.enemies = std::move(enemies)});
        c.start();
        c.hand.clear();
        for (const std::string& id : hand) put(c, id, Pile::Hand);
        c.energy = 3;
        c.potions = std::move(potions);
        c.potion_slots = 3;
        return c;
    }

    std::unique_ptr<auralith::App> app;
    std::vector<screens::CombatResult> results;
    std::vector<auralith::audio::AudioCommand> others;
    std::uint64_t interrupts = 0;

private:
    class Idle : public auralith::Screen {
    public:
        std::string_view name() const override { return "idle"; }
        void on_enter(auralith::App&) override {}
        Transition update(auralith::App&) override { return {}; }
    };

    std::map<const auralith::audio::Sound*, std::string> names_;
    std::size_t seen_ = 0;
    std::uint64_t interrupts_seen_ = 0;
};

// Started with the listed catalogue.
class ListedCombatTest : public CombatAppTest {
protected:
    void SetUp() override {
        CombatAppTest::SetUp();
        use_listed_catalogue();
        start();
    }
    // The fight entered, with what the entry said and played read away.
    CombatScreen& enter_quietly(Combat fight) {
        CombatScreen& screen = enter(std::move(fight));
        said();
        sounds();
        return screen;
    }
};

}  // namespace naipora::testing
