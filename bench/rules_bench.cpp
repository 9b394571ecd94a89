// Speed of the fight's rules: one damage computation, a draw of five with a
// reshuffle, a forecast of one enemy, and whole seeded fights played with a
// simple policy against the act 1 normal encounters.
#include <benchmark/benchmark.h>

#include "content/enemies/enemies.hpp"
#include "core/combat.hpp"
#include "core/defs.hpp"
#include "core/simple_policy.hpp"
#include "run/run.hpp"

namespace {

using namespace naipora;

CombatSetup setup(std::vector<std::string> enemies, std::uint64_t seed) {
    CombatSetup s;
    for (const std::string_view id : run::starter_deck()) s.deck.push_back({std::string(id), false});
    s.enemies = std::move(enemies);
    s.seed = seed;
    s.hp = 70;
    s.max_hp = 70;
    s.gold = 99;
    s.potion_slots = 3;
    return s;
}

void BM_ComputeDamage(benchmark::State& state) {
    Combat c = Combat::create(setup({"spam"}, 1));
    c.set_status(FighterRef::player(), Status::Fuerza, 2);
    c.set_status(FighterRef::player(), Status::Debil, 1);
    c.set_status(FighterRef::enemy(0), Status::Vulnerable, 1);
    std::int32_t base = 6;
    for (auto _ : state) {
        // Makes the compiler treat the base as possibly changed on each pass; otherwise it could
        // take 6 as a constant and fold or hoist work out of the loop.
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(c.compute_damage(FighterRef::player(), FighterRef::enemy(0), base));
    }
}
BENCHMARK(BM_ComputeDamage);

void BM_DrawFiveWithReshuffle(benchmark::State& state) {
    Combat c = Combat::create(setup({"spam"}, 1));
    // Copied before any call to start(), while the pile still holds the whole deck.
    std::vector<CombatCard> all = c.draw_pile;  // 11 cards
    // Two cards to draw and nine discarded: a draw of five takes the two, runs out, and needs the
    // discard pile reshuffled for the other three.
    const std::vector<CombatCard> draw(all.begin(), all.begin() + 2);
    const std::vector<CombatCard> discard(all.begin() + 2, all.end());
    for (auto _ : state) {
        // Drawing changes the piles, so each pass puts them back; these copies are part of the
        // measured time. Clearing the events keeps their list from growing with the iterations.
        c.draw_pile = draw;
        c.discard_pile = discard;
        c.hand.clear();
        c.events.clear();
        benchmark::DoNotOptimize(c.draw(5));
    }
}
BENCHMARK(BM_DrawFiveWithReshuffle);

void BM_ForecastOneEnemy(benchmark::State& state) {
    Combat c = Combat::create(setup({"spam"}, 1));
    c.start();
    for (auto _ : state) benchmark::DoNotOptimize(c.forecast_intents(0, 1));
}
BENCHMARK(BM_ForecastOneEnemy);

void BM_WholeFightsAct1Normal(benchmark::State& state) {
    const auto groups = content::enemies::encounters(1, CombatKind::Normal);
    std::uint64_t seed = 1;
    std::int64_t fights = 0;
    for (auto _ : state) {
        // The seed also picks the group, so consecutive fights walk through the encounters: with
        // four groups the order is 1, 2, 3, 0. The list must not be empty, as the remainder would
        // divide by zero.
        const auto& g = groups[static_cast<std::size_t>(seed % groups.size())];
        Combat c = Combat::create(setup(std::vector<std::string>(g.begin(), g.end()), seed));
        c.start();
        c.events.clear();
        play_simple_fight(c, 60);
        benchmark::DoNotOptimize(c.outcome);
        ++seed;
        ++fights;
    }
    // A rate counter is divided by the elapsed time: 1000 fights in 2 seconds show as 500.
    // Creating and starting each fight counts in that time.
    state.counters["fights_per_s"] = benchmark::Counter(static_cast<double>(fights), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeFightsAct1Normal);

}  // namespace
