// One key press on the map late in an act: ArrowUp through a frame of the
// App, with the game's configuration, the shipped catalogue and the
// generated sounds beside the program. The move plays two sounds and speaks
// the new node's description, which works out where the node lies, the
// branches after it and the other nodes of its floor still ahead. Target:
// under 100 µs a press.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <variant>

#include <auralith/app.hpp>
#include <auralith/audio/commands.hpp>

#include "audio/engine/command_channel.hpp"

#include "game_config/game_config.hpp"
#include "run/run.hpp"
#include "screens/map/map_screen.hpp"

namespace {

using namespace naipora;

std::unique_ptr<auralith::App> make_app() {
    const auto dir = std::filesystem::temp_directory_path() / "naipora-map-bench";
    ::setenv("AURALITH_DATA_DIR", (dir / "data").c_str(), 1);
    ::setenv("AURALITH_SPEECH", "none", 1);
    ::setenv("AURALITH_LOG", "warn", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("AURALITH_RECORD");
    auralith::EngineConfig config = game_config();
    config.audio_output = auralith::audio::OutputMode::FrameClock;
    auto app = std::make_unique<auralith::App>(std::move(config));
    app->audio_ticked = false;  // mixing is not the map's cost
    return app;
}

// Run seed 3, act 1, standing on floor 9 (node 16): the focus starts on
// node 23 of floor 10, and ArrowUp goes to node 18 of floor 11, which forks
// and shares its floor with two other nodes still ahead.
void BM_MapArrowUpLateInTheAct(benchmark::State& state) {
    auto app = make_app();
    Run run = Run::create(3, Region::Ambas, 0);
    run.path = {0, 1, 20, 21, 4, 5, 15, 22, 16};
    run.pos = 16;
    app->insert_state(std::move(run));
    auto owned = std::make_unique<screens::MapScreen>();
    screens::MapScreen* map = owned.get();
    app->push_screen(std::move(owned));
    const std::uint64_t start = *map->focus;
    auralith::audio::AudioCommand command;
    for (auto _ : state) {
        map->focus = start;
        map->up_history.clear();
        app->input.key_down(auralith::Key::ArrowUp, false);
        app->tick(1.0f / 60.0f);
        app->input.key_up(auralith::Key::ArrowUp);
        // Stands in for the mixer, which is not run here: each cue is taken
        // and ends, as the short map cues do long before the next key.
        while (app->audio.channel()->receive(command)) {
            if (auto* play = std::get_if<auralith::audio::cmd::Play>(&command)) {
                play->play->shared->playing.store(0);
                play->play->shared->finished.store(1);
            }
        }
    }
    if (map->focus == start) state.SkipWithError("the focus did not move");
}
BENCHMARK(BM_MapArrowUpLateInTheAct)->Unit(benchmark::kMicrosecond);

}  // namespace
