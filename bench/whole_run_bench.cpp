// What a whole run costs the machine it plays on: the end-to-end harness's
// pinned new run (three acts, from the main menu to the end screen and back
// to the menu), played by the key bot on the build's generated sound set,
// decoded as the game decodes it, with every command reaching a mixer that
// renders each frame (so what playing voices hold counts).
//
// Counters: peak_rss_mb, the process's peak resident set (VmHWM) in MiB;
// longest_frame_ms, the longest App::tick of the run, fight entries and
// boss phase changes included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "e2e/key_bot.hpp"

namespace naipora::e2e {
namespace {

// The new-run end-to-end test's seed: a run that reaches the third act.
constexpr std::uint64_t kThreeActRun = 14;

// VmHWM of /proc/self/status, in MiB; 0 when it cannot be read.
double peak_rss_mib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("VmHWM:")) continue;
        return std::stod(line.substr(6)) / 1024.0;  // given in kB
    }
    return 0.0;
}

class WholeRun : public BotTest {
public:
    // Plays the run; the error text when it did not reach the end screen
    // and the menu after it. `longest_ms` is the longest frame's time.
    std::string play(double& longest_ms) {
        SetUp();
        mix_audio = true;
        pinned_clock = kThreeActRun;
        start_game();
        wait_for_menu_music();
        new_run_from_menu();
        std::string error;
        if (!play_until_top("fin")) {
            error = "the run did not end: " + where();
        } else {
            choose("volver");
            idle(60);
            if (top_name() != "menu") error = "no menu after the end screen: " + where();
        }
        longest_ms = std::chrono::duration<double, std::milli>(longest_tick).count();
        close_game();
        TearDown();
        return error;
    }

private:
    void TestBody() override {}
};

void BM_WholeRunResources(benchmark::State& state) {
    double longest_ms = 0.0;
    for (auto _ : state) {
        WholeRun run;
        if (const std::string error = run.play(longest_ms); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["peak_rss_mb"] = peak_rss_mib();
    state.counters["longest_frame_ms"] = longest_ms;
}
BENCHMARK(BM_WholeRunResources)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace naipora::e2e
