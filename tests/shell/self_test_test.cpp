// The self-test: the report's lines, the key script's order, and a whole
// self-test in the App: silenced, muted, reporting at 8 s or when the fight
// ends first, and a report that cannot be written.
#include <gmock/gmock.h>

#include <auralith/log.hpp>

#include "game_config/self_test.hpp"
#include "shell/shell_fixture.hpp"

namespace naipora::testing {
namespace {

// Twenty texts overflow the fifteen the report lists: "frase 6" to "frase 20" are kept, oldest
// first, while the "frases:" line still counts all 20.
TEST(SelfTestReport, ListsTheLastFifteenTextsOnFixedLines) {
    std::vector<std::string> twenty;
    for (int i = 1; i <= 20; ++i) twenty.push_back("frase " + std::to_string(i));
    std::string expected = "ok\nvoz: file\ndispositivo: None\nfrases: 20\nvista de combate: true\nultimas:\n";
    for (int i = 6; i <= 20; ++i) expected += "frase " + std::to_string(i) + "\n";
    EXPECT_EQ(self_test_report_text(twenty, "file", std::nullopt, true), expected);

    // With no texts the report still ends in an empty line after "ultimas:". A list shorter than
    // fifteen, like the two texts below, is printed whole.
    EXPECT_EQ(self_test_report_text({}, "none", std::string("Altavoz"), false),
              "ok\nvoz: none\ndispositivo: Some(\"Altavoz\")\nfrases: 0\nvista de combate: false\nultimas:\n\n");
    EXPECT_THAT(self_test_report_text({"uno", "dos"}, "none", std::nullopt, false),
                ::testing::EndsWith("\nfrases: 2\nvista de combate: false\nultimas:\nuno\ndos\n"));
}

TEST(SelfTestReport, TheDeviceNameStaysOnOneLine) {
    EXPECT_EQ(debug_optional_text(std::nullopt), "None");
    // Quotes and backslashes come out escaped. The control characters in the next check turn into
    // visible escapes, so a device name holding a newline cannot break the report's fixed line
    // layout.
    EXPECT_EQ(debug_optional_text(std::string("Tarjeta \"HD\" C:\\a")), R"(Some("Tarjeta \"HD\" C:\\a"))");
    EXPECT_EQ(debug_optional_text(std::string("a\nb\tc\x01")), R"(Some("a\nb\tc\u0001"))");
}

class SelfTestTest : public ShellTest {
protected:
    fs::path report() const { return root / "informe.txt"; }
    std::string report_text() const { return auralith::testing::read_file(report()); }
    // Counts 60 idle frames to the second, so 7.9 s is 474 frames. The loop stops early once the
    // app has quit.
    void run_for(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && !app->quit; ++i) idle();
    }
};

TEST_F(SelfTestTest, TheKeyScriptPressesEachKeyForOneStep) {
    start_game();
    std::vector<Key> presses;
    std::uint64_t counter = 0;
    // Even steps press one key and odd steps release it, so fourteen steps give the seven presses
    // expected below. The caller owns the counter, which moves on by one each step.
    for (int step = 0; step < 14; ++step) {
        self_test_key_step(*app, counter);
        if (step % 2 == 0) {
            ASSERT_EQ(app->input.pressed.size(), 1u);
            for (const Key k : {Key::ArrowRight, Key::Enter, Key::ArrowLeft, Key::KeyE})
                if (app->input.just_pressed(k)) presses.push_back(k);
        } else {
            EXPECT_TRUE(app->input.held.empty());
        }
        app->input.end_frame();
    }
    EXPECT_EQ(counter, 14u);
    EXPECT_EQ(presses, (std::vector<Key>{Key::ArrowRight, Key::Enter, Key::Enter, Key::KeyE, Key::Enter,
                                         Key::ArrowLeft, Key::KeyE}));
}

TEST_F(SelfTestTest, ASilentFightReportsAfterEightSeconds) {
    // The variable must be set before start_game(): with it the App opens on the fight instead of
    // the main menu.
    env.set("NAIPORA_AUTOPRUEBA", report().string());
    start_game();
    EXPECT_EQ(top_name(), "combate");
    EXPECT_FALSE(app->speech.enabled());
    EXPECT_EQ(app->audio.bus_volumes.get("master"), 0.0f);
    // 474 frames stay short of the 480 that make 8 s; the 12 that follow go past them.
    run_for(7.9);
    EXPECT_FALSE(fs::exists(report()));
    run_for(0.2);
    ASSERT_TRUE(app->quit);
    const std::vector<std::string> spoken = app->speech.history();
    ASSERT_FALSE(spoken.empty());
    // The expected text is built from the history read after quitting, so a phrase spoken after
    // the report was written would make the two differ.
    EXPECT_EQ(report_text(), self_test_report_text(spoken, app->speech.backend_name(), std::nullopt, true));
    // The player's own master volume is what the document still holds.
    EXPECT_EQ(auralith::Storage::load(save_file()).find("settings")->at("volume-master"), 1.0);
}

TEST_F(SelfTestTest, TheFightsEndWritesTheReportAndStops) {
    env.set("NAIPORA_AUTOPRUEBA", report().string());
    env.set("NAIPORA_AUTOPRUEBA_VOZ", "");
    start_game();
    EXPECT_TRUE(app->speech.enabled());
    CombatScreen& screen = top();
    idle();
    // Calls finish() directly instead of playing the fight to its end. The report must already be
    // on disk when the Quit transition comes back.
    const auralith::Transition t = screen.finish(*app);
    EXPECT_TRUE(std::holds_alternative<auralith::Transition::Quit>(t.value));
    EXPECT_THAT(report_text(), ::testing::StartsWith("ok\n"));
    // Written once: the timer finds the path taken.
    fs::remove(report());
    // 510 frames are 8.5 s, past the timer. They call idle() directly because run_for() would stop
    // at once if quit were set.
    for (int i = 0; i < 510; ++i) idle();
    EXPECT_FALSE(fs::exists(report()));
}

TEST_F(SelfTestTest, AReportThatCannotBeWrittenIsLoggedAndFailsTheRun) {
    // The folder "falta" is never created, so opening the report inside it fails.
    env.set("NAIPORA_AUTOPRUEBA", (root / "falta" / "informe.txt").string());
    auralith::log::Capture log;
    start_game();
    // Checked before the timer runs out, so the true value below can only come from the failed
    // write. The app must quit in that case too, or the run would never end.
    EXPECT_FALSE(self_test_failed());
    run_for(8.5);
    EXPECT_TRUE(app->quit);
    EXPECT_TRUE(self_test_failed());
    EXPECT_TRUE(log.contains(spdlog::level::warn, "cannot write the report"));
}

}  // namespace
}  // namespace naipora::testing
