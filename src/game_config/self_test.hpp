#pragma once
// The self-test: an unattended start that proves the whole chain works on a
// machine (settings, speech, audio output, content, rules, the combat
// screen). Asked for by NAIPORA_AUTOPRUEBA, whose value is the report's
// path. It plays a practice fight against a fixed enemy with a fixed seed,
// feeds it a short key script, and after 8 s writes a report of fixed lines
// and stops. Audio is silenced without touching the stored settings; speech
// is muted unless NAIPORA_AUTOPRUEBA_VOZ is present, but every text is still
// recorded for the report.
//
// The report is also written when the fight ends before its timer (the
// fight's end then stops the program). A report that cannot be written is
// logged, and the program's exit status says so (`self_test_failed`).
#include <auralith/input/keys.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace auralith {
class App;
class Screen;
}  // namespace auralith

namespace naipora {

inline constexpr double SELF_TEST_KEY_INTERVAL = 0.35;
inline constexpr double SELF_TEST_REPORT_AFTER = 8.0;
inline constexpr std::uint64_t SELF_TEST_SEED = 7;
inline constexpr std::size_t SELF_TEST_LAST_TEXTS = 15;
// Pressed on even steps, each released on the next step.
inline constexpr std::array<auralith::Key, 7> SELF_TEST_KEYS = {
    auralith::Key::ArrowRight, auralith::Key::Enter, auralith::Key::Enter, auralith::Key::ArrowLeft,
    auralith::Key::Enter,      auralith::Key::KeyE,  auralith::Key::KeyE,
};

// The report path held until the report is written once.
using SelfTestReport = std::shared_ptr<std::optional<std::filesystem::path>>;

// Mutes, silences, starts the timers and returns the fight's screen.
std::unique_ptr<auralith::Screen> start_self_test(auralith::App& app, std::filesystem::path report);
// One step of the key script; `counter` counts the steps so far.
void self_test_key_step(auralith::App& app, std::uint64_t& counter);
// Writes the report when the path is still held and stops the program.
void self_test_report(auralith::App& app, const SelfTestReport& report);

// The report's text from what was gathered.
std::string self_test_report_text(const std::vector<std::string>& spoken, std::string_view voice,
                                  const std::optional<std::string>& device, bool combat_view);
// An optional text in debug notation: None, or Some("...") with '"', '\' and
// control characters escaped as in JSON, so it stays on one line.
std::string debug_optional_text(const std::optional<std::string>& text);

// A report could not be written in this process.
bool self_test_failed();

}  // namespace naipora
