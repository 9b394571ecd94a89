#pragma once
// The new-run screen: the player picks the difficulty ("desesperacion") of
// the new run among the levels the progress record has unlocked, starts the
// run and hears the first act's map, introduction first. The levels are
// built once per entry; the selector starts on the highest. Over a saved
// run, "empezar" says that run would be lost and starts only on a second
// activation (press_again.hpp).
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace auralith {
class App;
}

namespace naipora::screens {

// The run's seed: the system clock's nanoseconds since 1970 (7 for a clock
// before 1970) mixed with the frame counter, so two runs started in the same
// nanosecond at different frames differ. Wrapping arithmetic.
std::uint64_t new_run_seed(std::optional<std::uint64_t> clock_ns, std::uint64_t frame);

class NewRunScreen : public auralith::Screen {
public:
    // Nanoseconds since 1970; none before 1970. Tests pin it.
    using Clock = std::optional<std::uint64_t> (*)();
    static std::optional<std::uint64_t> system_clock_ns();

    // Reads the highest unlocked level (at most 10) from the progress record.
    explicit NewRunScreen(const auralith::App& app);

    std::string_view name() const override { return "nueva-partida"; }
    // Builds the levels and the menu, announces it, then explains the ladder.
    void on_enter(auralith::App& app) override;
    void on_resume(auralith::App& app) override;
    auralith::Transition update(auralith::App& app) override;

    auralith::Menu menu;
    std::uint8_t highest = 0;
    Clock clock = system_clock_ns;
    std::optional<std::string> start_request;  // "empezar" asked once over a saved run

private:
    // Starts the run at the selected level and hands over to the map.
    auralith::Transition start(auralith::App& app);
};

}  // namespace naipora::screens

namespace naipora::menu {

// Appends the label of level n: its number, name and effect.
void desesperacion_choice(const auralith::App& app, std::vector<std::string>& labels, std::uint8_t level);

}  // namespace naipora::menu
