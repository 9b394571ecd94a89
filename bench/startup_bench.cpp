// The path to the first speech: building the Audio service with the HRTF
// renderer as the engine default, and building the App with the game's own
// configuration. Each construction runs in a fresh child process, because
// what a player waits for is the first construction of a process: a second
// one in the same process would find the FFT plans, the dynamic loader's
// work and the HRTF data already in memory.
//
// The output device is whatever the machine offers (SDL_AUDIODRIVER as set,
// else SDL's own choice): on a machine without a sound card that is the
// failed device and the device-less fallback, as a new player would meet it.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <auralith/app.hpp>
#include <auralith/audio/audio.hpp>

#include "audio/spatial/spatial.hpp"

#include "game_config/game_config.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Runs `work` in a forked child and returns the seconds it reported for the
// part it timed, or a negative value when the child failed.
double time_in_child(const std::function<double()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return -1.0;
    const pid_t pid = fork();
    if (pid < 0) return -1.0;
    if (pid == 0) {
        close(fds[0]);
        double seconds = -1.0;
        try {
            seconds = work();
        } catch (...) {
        }
        (void)!write(fds[1], &seconds, sizeof seconds);
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    double seconds = -1.0;
    if (read(fds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1.0;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

void run_timed(benchmark::State& state, const std::function<double()>& work) {
    for (auto _ : state) {
        const double seconds = time_in_child(work);
        if (seconds < 0.0) {
            state.SkipWithError("the child process failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// Nine single runs, each in its own process, reported by median and mean.
void fresh_processes(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

void quiet_headless_env() {
    const auto dir = std::filesystem::temp_directory_path() / "naipora-startup-bench";
    ::setenv("AURALITH_DATA_DIR", (dir / "data").c_str(), 1);
    ::setenv("AURALITH_SPEECH", "none", 1);
    ::setenv("AURALITH_LOG", "warn", 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::unsetenv("AURALITH_RECORD");
}

// Audio in the given output mode with the engine's default spatial
// configuration (HRTF), as the App builds it.
void BM_AudioConstruction(benchmark::State& state) {
    quiet_headless_env();
    const auto mode = static_cast<auralith::audio::OutputMode>(state.range(0));
    run_timed(state, [mode] {
        const auto start = Clock::now();
        auto audio = std::make_unique<auralith::audio::Audio>(mode, 48000u, std::nullopt,
                                                              auralith::audio::SoundLibrary{});
        audio->set_spatial(auralith::audio::SpatialConfig{});
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        audio.reset();
        return seconds;
    });
}
BENCHMARK(BM_AudioConstruction)->ArgName("output_mode")->Arg(0)->Arg(1)->Arg(2)->Apply(fresh_processes);

// What the start-up no longer waits for: the measured HRTF set loaded,
// resampled and transformed, and the first effects made. Positioned voices
// render with the built-in model for this long after the App is built.
void BM_HrtfSetUp(benchmark::State& state) {
    quiet_headless_env();
    run_timed(state, [] {
        const auto start = Clock::now();
        auralith::audio::SpatialRenderer stage(48000,
                                               auralith::audio::make_sofa_hrtf_library(
                                                   auralith::audio::default_sofa_paths()));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return stage.hrtf_ready() ? seconds : -1.0;
    });
}
BENCHMARK(BM_HrtfSetUp)->Apply(fresh_processes);

// The App from naipora::game_config() up to the main menu's first speech
// request: logger, storage, settings and their migrations, catalogues, sound
// library, Audio, speech, and the main menu entered and announced (the last
// step of the construction). The asset folder is the build's, found beside
// the executable. The first run migrates a fresh document; the others start
// from it, as a returning player does.
void BM_AppConstruction(benchmark::State& state) {
    quiet_headless_env();
    run_timed(state, [] {
        auralith::EngineConfig config = naipora::game_config();
        config.record_speech = true;
        const auto start = Clock::now();
        auto app = std::make_unique<auralith::App>(std::move(config));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const bool menu_spoke = !app->screens.empty() && app->screens.back()->name() == "menu" &&
                                !app->speech.history().empty();
        app.reset();
        return menu_spoke ? seconds : -1.0;
    });
}
BENCHMARK(BM_AppConstruction)->Apply(fresh_processes);

}  // namespace
