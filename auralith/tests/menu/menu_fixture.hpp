#pragma once
// A headless App for menu and screen tests: temporary data and asset
// folders, the speech history kept (speech itself off), audio rendered only
// when asked (output mode 2, never ticked here), and a few short interface
// sounds on disk. Frames are driven by hand: keys go down, the input step
// runs, the code under test reads the frame, the frame ends, keys go up.
// What was said is read from the speech history with the interrupt counter;
// what was played is read from the audio service's command channel.
#include <support/headless_app.hpp>

#include <auralith/app.hpp>
#include <auralith/menu.hpp>

#include "audio/engine/command_channel.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace auralith {
inline void PrintTo(const MenuEvent& e, std::ostream* os) {
    *os << "MenuEvent{" << static_cast<int>(e.kind) << ", \"" << e.id << "\"}";
}
}  // namespace auralith

namespace auralith::testing {

namespace fs = std::filesystem;

// A short 16-bit mono PCM WAV.
inline void write_wav(const fs::path& path) {
    std::vector<float> samples(64);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i * 100) / 32768.0f;
    write_sound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, samples);
}

// The screen an App needs to start with; the tests work on their own objects.
class IdleScreen : public Screen {
public:
    std::string_view name() const override { return "idle"; }
    void on_enter(App&) override {}
    Transition update(App&) override { return {}; }
};

struct Said {
    std::vector<std::string> texts;
    std::uint64_t interrupts = 0;
};

class MenuAppTest : public HeadlessAppTest {
protected:
    static inline const std::vector<std::string> sound_names = {"ui/move", "ui/confirm", "ui/back", "ui/custom",
                                                                "learn/a", "learn/b"};

    MenuAppTest() : HeadlessAppTest("auralith-menu-test") {}

    void SetUp() override {
        HeadlessAppTest::SetUp();
        for (const auto& n : sound_names) write_wav(root / "assets" / "sounds" / (n + ".wav"));
    }
    void TearDown() override {
        app.reset();
        HeadlessAppTest::TearDown();
    }

    // Catalogues go to assets/locales/<lang>.ftl before start().
    void catalogue(const std::string& lang, const std::string& text) {
        write_file(root / "assets" / "locales" / (lang + ".ftl"), text);
    }

    EngineConfig config() {
        EngineConfig c = headless_config("menu-test", "Menu test");
        c.record_speech = true;
        c.first_screen = [](App&) -> std::unique_ptr<Screen> { return std::make_unique<IdleScreen>(); };
        return c;
    }

    App& start() { return start(config()); }
    App& start(EngineConfig c) {
        app = std::make_unique<App>(std::move(c));
        said();
        sounds();
        return *app;
    }

    // Texts spoken since the last call, and how many of them interrupted.
    Said said() {
        const auto history = app->speech.history();
        Said out;
        for (std::size_t i = seen_; i < history.size(); ++i) out.texts.push_back(history[i]);
        seen_ = history.size();
        const std::uint64_t count = app->speech.interrupt_count();
        out.interrupts = count - interrupts_;
        interrupts_ = count;
        return out;
    }
    std::vector<std::string> texts() { return said().texts; }

    // Sounds started since the last call, by name.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        audio::AudioCommand command;
        while (app->audio.channel()->receive(command)) {
            if (auto* play = std::get_if<audio::cmd::Play>(&command)) {
                const auto* sample = std::get_if<audio::SampleSource>(&play->play->source);
                std::string name = "?";
                for (const auto& n : sound_names)
                    if (sample && app->audio.library.get(n) == sample->sound) name = n;
                out.push_back(name);
                last_plays.push_back(*play->play);
            } else {
                others.push_back(std::move(command));
            }
        }
        return out;
    }

    // Lets the 40 ms per-name cooldown of interface sounds run out.
    static void cool_down() { std::this_thread::sleep_for(std::chrono::milliseconds(45)); }

    // One frame: the keys go down (and the text is typed), the input step
    // runs, `body` reads the frame, the frame ends and the keys go up.
    template <class F>
    auto frame(std::vector<Key> keys, const std::string& typed, F&& body) {
        for (Key k : keys) app->input.key_down(k, false);
        if (!typed.empty()) app->input.text_input(typed);
        app->input.update();
        auto result = body();
        app->input.end_frame();
        release(keys);
        return result;
    }
    // The keys go up and a frame passes, so the next press is a new edge.
    void release(const std::vector<Key>& keys) {
        if (keys.empty()) return;
        for (Key k : keys) app->input.key_up(k);
        const std::uint8_t suppress = app->input.suppress_frames;
        app->input.update();
        app->input.end_frame();
        app->input.suppress_frames = suppress;  // an announce in the frame still blanks the next one
    }
    // A key held from an earlier frame, auto-repeated by the system.
    template <class F>
    auto repeat_frame(Key key, F&& body) {
        app->input.key_down(key, false);
        app->input.update();
        app->input.end_frame();
        app->input.key_down(key, true);
        app->input.update();
        auto result = body();
        app->input.end_frame();
        release({key});
        return result;
    }

    std::unique_ptr<App> app;
    std::vector<audio::PlayCommand> last_plays;
    std::vector<audio::AudioCommand> others;

private:
    std::size_t seen_ = 0;
    std::uint64_t interrupts_ = 0;
};

}  // namespace auralith::testing
