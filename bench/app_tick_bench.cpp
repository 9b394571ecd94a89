// The engine's own cost of one frame: a pacing step, the tick's timers and
// the top screen's update, with 10 and 1000 repeating timers of which about
// a tenth fall due each tick. Audio rendering is left out.
#include <auralith/app.hpp>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// Does no work of its own, so the measured time belongs to the engine rather than to a screen.
class IdleScreen final : public auralith::Screen {
public:
    std::string_view name() const override { return "idle"; }
    void on_enter(auralith::App&) override {}
    auralith::Transition update(auralith::App&) override { return {}; }
};

std::unique_ptr<auralith::App> make_app() {
    // The variables are set before the App is constructed, so it finds them in place, and they
    // stay set for the rest of the process.
    const auto dir = std::filesystem::temp_directory_path() / "auralith-app-tick-bench";
    ::setenv("AURALITH_DATA_DIR", (dir / "data").c_str(), 1);
    ::setenv("AURALITH_ASSETS", (dir / "assets").c_str(), 1);
    ::setenv("AURALITH_SPEECH", "none", 1);
    ::setenv("AURALITH_LOG", "warn", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("AURALITH_RECORD");
    auralith::EngineConfig config("bench", "bench");
    config.announce_title = false;
    config.audio_output = auralith::audio::OutputMode::FrameClock;
    config.first_screen = [](auralith::App&) -> std::unique_ptr<auralith::Screen> {
        return std::make_unique<IdleScreen>();
    };
    auto app = std::make_unique<auralith::App>(std::move(config));
    // Keeps audio rendering out of the measured tick.
    app->audio_ticked = false;
    return app;
}

void BM_Frame(benchmark::State& state) {
    auto app = make_app();
    const auto timers = state.range(0);
    // The timer callbacks hold a reference to this counter, so it has to outlive every tick below.
    std::uint64_t runs = 0;
    // Periods cycle from 1/60 s to 10/60 s: 10 timers get one of each, 1000 timers get 100 of
    // each.
    for (std::int64_t i = 0; i < timers; ++i)
        app->timers.every(static_cast<double>(i % 10 + 1) / 60.0, [&runs](auralith::App&) { ++runs; });
    auralith::Instant now{};
    app->clock.start(now);
    for (auto _ : state) {
        // Time is simulated: each iteration moves it by exactly one period, so the loop need not
        // wait for real time. The step's dt is read unchecked, which relies on pace() yielding a
        // step for every full period.
        now += app->clock.period;
        const auto step = app->clock.pace(now);
        app->tick(*step.dt);
    }
    benchmark::DoNotOptimize(runs);
    state.counters["timer_runs_per_tick"] =
        static_cast<double>(runs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(1000);

}  // namespace
