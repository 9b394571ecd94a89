#pragma once
// The whole game on a headless App, as a player meets it: the game's own
// configuration and first screen, the build's asset folder (its generated
// sounds and the shipped Spanish catalogue), frame-clock audio whose clock
// the harness moves with the play clock, and the speech history kept.
//
// Every command the game sends to the mixer is read back from the audio
// channel before the mixer would see it, so a run of many minutes of play
// costs no mixing. After every frame the harness notes the screen on top
// (the screens met, in order), the music playing over it and, for each
// fight, whether its five stems started.
//
// The bot (key_bot.hpp) acts on the App only through key presses; the
// checks here read the transcript, the log and save.json.
#include <support/heard_speech.hpp>
#include <support/headless_app.hpp>

#include <auralith/app.hpp>
#include <auralith/input/keys.hpp>
#include <auralith/json_text.hpp>
#include <auralith/log.hpp>
#include <auralith/screen.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace naipora::e2e {

namespace fs = std::filesystem;
using auralith::Key;

// The run's seed when a test does not pick its own.
inline constexpr std::uint64_t kPinnedClock = 1'734'000'000'000'000'000ull;

class GameHarness : public auralith::testing::HeadlessAppTest {
protected:
    GameHarness() : HeadlessAppTest("naipora-e2e") {}

    void SetUp() override;
    void TearDown() override;

    // A fresh App on the data folder, as the program starts it; the frame
    // after the first screen's announcement has run. The text draws of the
    // thread's generator start again from `text_seed`.
    auralith::App& start_game(std::uint64_t text_seed = 1);
    // The App taken down as the program ends (its speech history kept).
    void close_game();

    // ---- frames and keys ----
    // One frame of `dt` seconds, then the music it asked for is decoded,
    // what it sent is read back and the audio clock moves on by the frame's
    // time.
    void frame(float dt = 1.0f / 60.0f);
    // `keys` go down (modifiers first), one frame runs, they go up in a
    // frame of no time, so the next press is a new edge.
    void press(std::vector<Key> keys);
    void idle(int frames = 1, float dt = 1.0f / 60.0f);
    // The main menu's music is decoded on a worker thread: this waits for it
    // in real time, but always over the same number of frames, so the run's
    // seed (mixed with the frame count) does not depend on the machine.
    void wait_for_menu_music();

    // ---- what the player met ----
    std::string top_name() const;
    // The whole transcript since the first start, App restarts included.
    std::vector<std::string> transcript() const;
    bool heard(std::string_view text) const;
    // A message of the shipped catalogue, resolved as the game would.
    std::string tr(std::string_view key) const;

    // ---- save.json ----
    fs::path save_file() const { return root / "data" / "save.json"; }
    std::string save_bytes() const;
    // The stored document's value under `key`, parsed.
    std::optional<auralith::json::Value> stored(std::string_view key) const;
    // The progress record, as stored.
    auralith::json::Value meta() const;

    // ---- the checks every script ends with ----
    // No spoken text holds a catalogue key as a whole word or a "{"; no
    // missing or undecodable sound was logged.
    void expect_clean_transcript() const;
    // `expected` appears in the screens met, in this order (others may
    // stand between).
    void expect_screens_in_order(const std::vector<std::string>& expected) const;
    // Each of the screens was covered by the music given while on top.
    void expect_music_on(const std::string& screen, const std::string& music) const;
    // Every fight started its five stems.
    void expect_fights_scored() const;
    // No line was cut before it could be heard, except by the player's own
    // keys (support/heard_speech.hpp), in this App and in those closed.
    void expect_every_line_heard() const;

    std::unique_ptr<auralith::App> app;
    std::vector<std::string> screens_met;              // consecutive repeats folded
    std::map<std::string, std::set<std::string>> music_on;  // screen -> music heard over it
    std::size_t fights = 0;
    std::size_t fights_with_stems = 0;
    std::uint64_t pinned_clock = kPinnedClock;
    // Off in the tests: the harness takes the commands off the channel and
    // no mixing is done. On (the whole-run bench), they reach the mixer,
    // which renders each frame, so what playing voices hold stays resident
    // as in the game.
    bool mix_audio = false;
    // The longest App::tick so far.
    std::chrono::duration<double> longest_tick{};

private:
    void observe();

    std::optional<auralith::log::Capture> log_;
    std::vector<std::string> earlier_speech_;  // from Apps already closed
    std::vector<std::string> earlier_unheard_;  // likewise
    std::set<std::uint64_t> key_frames_;        // this App's frames with a key pressed
    const void* last_top_ = nullptr;
    const void* scored_fight_ = nullptr;
};

// The sanitizer build runs only the won-run and continue scripts: the rest
// skip themselves there, keeping the CI short.
inline bool sanitized_build() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}
#define NAIPORA_E2E_RELEASE_ONLY() \
    if (::naipora::e2e::sanitized_build()) GTEST_SKIP() << "run in the Release build only"

// The keys `naipora-catalogue-check --keys` lists.
const std::set<std::string, std::less<>>& catalogue_keys();

}  // namespace naipora::e2e
