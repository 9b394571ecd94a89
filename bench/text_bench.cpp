// Speed of the game texts on the shipped catalogue: an enemy's intent with
// two foreseen intents among five enemies (worked out on a copy of the fight
// each time), and a hand card's one-line reading.
#include <benchmark/benchmark.h>

#include "fight_fixture.hpp"
#include "text/cards.hpp"
#include "text/intents.hpp"

namespace {

using namespace naipora;

using bench::five_enemies;

void BM_IntentDescriptionForesight3FiveEnemies(benchmark::State& state) {
    const auralith::I18n& i18n = bench::shipped_catalogue();
    const Combat c = five_enemies();
    std::size_t enemy = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::intent_description(i18n, c, enemy));
        enemy = (enemy + 1) % c.enemies.size();
    }
}
BENCHMARK(BM_IntentDescriptionForesight3FiveEnemies);

void BM_CardLineDetailed(benchmark::State& state) {
    const auralith::I18n& i18n = bench::shipped_catalogue();
    const Combat c = five_enemies();
    for (auto _ : state)
        for (const CombatCard& card : c.hand)
            benchmark::DoNotOptimize(text::card_line(i18n, &c, card, Region::Ambas, true));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.hand.size()));
}
BENCHMARK(BM_CardLineDetailed);

}  // namespace
