// Speed of the run's record: generating an act map, writing a late-game run
// as its saved text, and reading it back with the checks a loaded run gets;
// and of the rooms a late-game run builds: a boss fight's rewards, a shop's
// stock, an event node, and a fight picked, set up and started.
#include <benchmark/benchmark.h>

#include <string>

#include "core/combat.hpp"
#include "run/events.hpp"
#include "run/rewards.hpp"
#include "run/run.hpp"
#include "run/shop.hpp"

namespace {

using namespace naipora;

// Act 3 on the largest map of the first seeds, with the lists of a long run.
Run late_game_run() {
    Run r = Run::create(7, Region::Ambas, 9);
    std::uint64_t seed = 0;
    for (std::uint64_t s = 0; s < 500; ++s)
        if (Map::generate(s).nodes.size() > Map::generate(seed).nodes.size()) seed = s;
    r.act = 3;
    r.map = Map::generate(seed);
    r.rng_calls = 180;
    r.hp = 43;
    r.max_hp = 86;
    r.gold = 412;
    for (int i = 0; i < 24; ++i) r.add_card(i % 3 == 0 ? "explicar" : "bicho-spam", i % 2 == 0);
    for (const char* id : {"tupper", "estuche", "monedero-doblado", "lista-favoritos", "cupon-premiado",
                           "bolsillo-extra", "kit-supervivencia", "licencia-jaws"})
        r.relics.push_back({id, 3});
    std::uint64_t at = r.map.start_nodes()[0];
    for (int floor = 1; floor <= 10; ++floor) {
        r.path.push_back(at);
        at = r.map.nodes[at].next.back();
    }
    r.pos = r.path.back();
    r.marks = {r.map.boss, at};
    for (int i = 0; i < 25; ++i) r.seen_events.push_back("evento-numero-" + std::to_string(i));
    for (int i = 0; i < 30; ++i) r.seen_enemies.push_back("enemigo-" + std::to_string(i));
    for (int i = 0; i < 45; ++i) r.fought.push_back("enemigo-" + std::to_string(i % 30));
    r.potions = {"curar", "bloqueo", "energia", "curar-grande"};
    r.stats = {34, 6, 2, 17, 34, 1450};
    return r;
}

void BM_MapGenerate(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Map::generate(seed++));
}
BENCHMARK(BM_MapGenerate);

void BM_RunToJson(benchmark::State& state) {
    const Run r = late_game_run();
    for (auto _ : state) benchmark::DoNotOptimize(r.to_json());
    state.counters["bytes"] = static_cast<double>(r.to_json().size());
}
BENCHMARK(BM_RunToJson);

void BM_RunFromJsonValidated(benchmark::State& state) {
    const std::string text = late_game_run().to_json();
    for (auto _ : state) {
        std::optional<Run> r = Run::from_json(text);
        if (!r || !run::validate_loaded_run(*r)) state.SkipWithError("the late-game run did not load");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RunFromJsonValidated);

void BM_BossRewards(benchmark::State& state) {
    const Run r = late_game_run();
    Combat won;
    won.kind = CombatKind::Boss;
    won.defeated = {{"jefe-actualizacion", 1}};
    for (auto _ : state) {
        Run run = r;
        benchmark::DoNotOptimize(run.combat_rewards(won));
    }
}
BENCHMARK(BM_BossRewards);

void BM_ShopStock(benchmark::State& state) {
    const Run r = late_game_run();
    for (auto _ : state) {
        Run run = r;
        benchmark::DoNotOptimize(ShopStock::generate(run));
    }
}
BENCHMARK(BM_ShopStock);

void BM_PickEvent(benchmark::State& state) {
    const Run r = late_game_run();
    for (auto _ : state) {
        Run run = r;
        const EventState visit = run.pick_event();
        benchmark::DoNotOptimize(visit.options(run));
    }
}
BENCHMARK(BM_PickEvent);

void BM_StartRunFight(benchmark::State& state) {
    const Run r = late_game_run();
    for (auto _ : state) {
        Run run = r;
        const std::vector<std::string_view> group = run.pick_encounter(CombatKind::Normal);
        benchmark::DoNotOptimize(run.start_combat(group, CombatKind::Normal, false));
    }
}
BENCHMARK(BM_StartRunFight);

}  // namespace
