// Speed of the review buffers on the shipped catalogue: the enemies buffer
// of five enemies that each let the player foresee three intents (every
// foreseen intent is worked out on a copy of the fight at each read), each
// with a status to list.
#include <benchmark/benchmark.h>

#include "buffers/review_buffers.hpp"
#include "fight_fixture.hpp"

namespace {

using namespace naipora;

void BM_EnemiesBufferFiveEnemiesForesight3(benchmark::State& state) {
    Combat c = bench::five_enemies();
    for (Enemy& e : c.enemies) e.statuses[Status::Vulnerable] = 2;
    const buffers::BufferContext context{
        .focus = buffers::focus::Nothing{}, .i18n = bench::shipped_catalogue(), .combat = c, .region = Region::Ambas};
    for (auto _ : state) benchmark::DoNotOptimize(buffers::buffer_items(buffers::ReviewBuffer::Enemies, context));
}
BENCHMARK(BM_EnemiesBufferFiveEnemiesForesight3)->Unit(benchmark::kMicrosecond);

}  // namespace
