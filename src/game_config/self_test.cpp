/*
 * Drives a fight without a player and reports on it: a repeating timer feeds alternating key
 * presses and releases, while a one-shot timer and the fight's end callback compete to write the
 * report. Both callbacks hold the same shared optional path, and whichever runs first empties it,
 * so the other finds nothing to do. A failed write sets a process-wide flag that outlives the App,
 * which main reads for its exit status once the loop has returned.
 */
#include "game_config/self_test.hpp"

#include <auralith/app.hpp>
#include <auralith/json_text.hpp>
#include <auralith/log.hpp>

#include <atomic>
#include <cstdlib>
#include <fstream>

#include "flow/run_flow.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/menus/main_menu.hpp"

namespace naipora {

namespace {

std::atomic<bool> report_failed{false};

auto logger() { return auralith::log::get("naipora::self_test"); }

bool write_whole_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the stream is tested only afterwards: a full disk may show up
    // no earlier than here. A failed open is caught by the same test.
    out.close();
    return !out.fail();
}

}  // namespace

std::unique_ptr<auralith::Screen> start_self_test(auralith::App& app, std::filesystem::path report) {
    if (std::getenv("NAIPORA_AUTOPRUEBA_VOZ") == nullptr) app.speech.set_enabled(false);
    // Silent without touching the stored settings.
    app.audio.set_bus_volume("master", 0.0f, 0.0f);

    app.timers.every(SELF_TEST_KEY_INTERVAL, [counter = std::uint64_t{0}](auralith::App& a) mutable {
        self_test_key_step(a, counter);
    });
    auto held = std::make_shared<std::optional<std::filesystem::path>>(std::move(report));
    app.timers.after(SELF_TEST_REPORT_AFTER, [held](auralith::App& a) { self_test_report(a, held); });

    const std::vector<std::string_view> enemies = menu::random_act1_enemy(SELF_TEST_SEED);
    // There is no menu beneath the fight: its end writes the report and stops.
    return screens::CombatScreen::from_setup(run::quick_combat_setup(app, enemies, SELF_TEST_SEED),
                                             [held](auralith::App& a, screens::CombatResult result) {
                                                 // The report is taken before practice_combat_done
                                                 // runs, so nothing that call says or changes can
                                                 // reach it.
                                                 self_test_report(a, held);
                                                 menu::practice_combat_done(a, std::move(result));
                                                 return auralith::Transition::Quit{};
                                             });
}

void self_test_key_step(auralith::App& app, std::uint64_t& counter) {
    // The table has 7 entries and only even counts press, so counts 0, 2, 4, 6, 8, 10, 12 press
    // entries 0, 2, 4, 6, 1, 3, 5: each entry once in 14 steps, but not in table order.
    if (counter % 2 == 0) {
        app.input.key_down(SELF_TEST_KEYS[counter % SELF_TEST_KEYS.size()], false);
    } else {
        // One step back, to the key just pressed: count 3 releases entry 2.
        app.input.key_up(SELF_TEST_KEYS[(counter - 1) % SELF_TEST_KEYS.size()]);
    }
    ++counter;
}

void self_test_report(auralith::App& app, const SelfTestReport& report) {
    if (!report->has_value()) return;
    const std::filesystem::path path = std::move(**report);
    // Moving the path out leaves the optional engaged; it is the reset that makes a second call
    // return early.
    report->reset();
    const std::string text = self_test_report_text(app.speech.history(), app.speech.backend_name(),
                                                   app.audio.device_name(),
                                                   app.try_state<screens::CombatView>() != nullptr);
    if (!write_whole_file(path, text)) {
        logger()->warn("self-test: cannot write the report to {}", path.string());
        report_failed = true;
    }
    // Reached after a failed write too, so an unattended run still ends.
    app.quit = true;
}

std::string self_test_report_text(const std::vector<std::string>& spoken, std::string_view voice,
                                  const std::optional<std::string>& device, bool combat_view) {
    std::string out = "ok\n";
    out += "voz: " + std::string(voice) + "\n";
    out += "dispositivo: " + debug_optional_text(device) + "\n";
    out += "frases: " + std::to_string(spoken.size()) + "\n";
    out += std::string("vista de combate: ") + (combat_view ? "true" : "false") + "\n";
    out += "ultimas:\n";
    // The sizes are unsigned, hence the test before subtracting: 20 texts start at index 5, 12
    // texts at 0.
    const std::size_t first = spoken.size() > SELF_TEST_LAST_TEXTS ? spoken.size() - SELF_TEST_LAST_TEXTS : 0;
    for (std::size_t i = first; i < spoken.size(); ++i) {
        if (i > first) out += '\n';
        out += spoken[i];
    }
    out += '\n';
    return out;
}

std::string debug_optional_text(const std::optional<std::string>& text) {
    if (!text) return "None";
    std::string out = "Some(";
    auralith::json::append_string(out, *text);
    out += ")";
    return out;
}

bool self_test_failed() { return report_failed; }

}  // namespace naipora
