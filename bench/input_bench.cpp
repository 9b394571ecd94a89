// The per-tick cost of the input state: update plus end of frame, with no
// gamepad connected.
#include "auralith/input.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_InputUpdateEndFrame(benchmark::State& state) {
    auralith::Input input;
    for (auto _ : state) {
        input.update();
        benchmark::DoNotOptimize(input.nav);
        input.end_frame();
    }
}
BENCHMARK(BM_InputUpdateEndFrame);

// The same frame with a key pressed, typed and released, as when the player types.
void BM_InputUpdateEndFrameWithKey(benchmark::State& state) {
    auralith::Input input;
    for (auto _ : state) {
        input.key_down(auralith::Key::KeyA, false);
        input.text_input("a");
        input.key_up(auralith::Key::KeyA);
        input.update();
        benchmark::DoNotOptimize(input.nav);
        input.end_frame();
    }
}
BENCHMARK(BM_InputUpdateEndFrameWithKey);

}  // namespace
