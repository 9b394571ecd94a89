// Speed of the content: the random potion pick, a forecast of the first
// boss, and whole fights over every act 1 encounter with a simple policy,
// with the starting deck and with random cards of every group added to it.
#include <benchmark/benchmark.h>

#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "content/enemies/enemies.hpp"
#include "content/potions/potions.hpp"
#include "core/combat.hpp"
#include "core/simple_policy.hpp"

namespace {

using namespace naipora;

CombatSetup setup_for(const std::vector<std::string_view>& enemies, std::uint64_t seed) {
    CombatSetup s;
    for (const char* id : {"toque-baston", "toque-baston", "toque-baston", "toque-baston", "toque-baston",
                           "paciencia", "paciencia", "paciencia", "paciencia", "control", "decir-todo"})
        s.deck.push_back({id, false});
    for (const std::string_view id : enemies) s.enemies.emplace_back(id);
    s.relics = {{"termo-cafe", 0}};
    s.seed = seed;
    s.hp = s.max_hp = 70;
    s.gold = 99;
    s.auto_rhythm = 1;
    return s;
}

void BM_RandomPotion(benchmark::State& state) {
    auralith::Wyrand rng(7);
    for (auto _ : state) benchmark::DoNotOptimize(naipora::content::potions::random_potion(rng));
}
BENCHMARK(BM_RandomPotion);

void BM_ForecastFirstBoss(benchmark::State& state) {
    Combat c = Combat::create(setup_for({"jefe-cadena"}, 3));
    c.start();
    for (auto _ : state) benchmark::DoNotOptimize(c.forecast_intents(0, 2));
}
BENCHMARK(BM_ForecastFirstBoss);

void BM_Act1EncounterFights(benchmark::State& state) {
    std::vector<std::vector<std::string_view>> groups;
    for (const CombatKind k : {CombatKind::Normal, CombatKind::Elite, CombatKind::Boss})
        for (auto& g : naipora::content::enemies::encounters(1, k)) groups.push_back(g);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto& group = groups[seed % groups.size()];
        Combat c = Combat::create(setup_for(group, seed++));
        c.start();
        play_simple_fight(c, 60);
        benchmark::DoNotOptimize(c.outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Act1EncounterFights);

// The starting deck plus 5 to 14 cards drawn from every row of every group,
// some upgraded, so each fight exercises a different mix of card effects.
// Free cards can bring each other back for ever ("reflotar-hilo" twice), so
// a fight also stops after a bounded number of policy steps.
void BM_Act1EncounterFightsRandomCards(benchmark::State& state) {
    std::vector<std::vector<std::string_view>> groups;
    for (const CombatKind k : {CombatKind::Normal, CombatKind::Elite, CombatKind::Boss})
        for (auto& g : naipora::content::enemies::encounters(1, k)) groups.push_back(g);
    std::vector<std::string_view> cards;
    for (const auto& group : naipora::content::cards::CARD_GROUPS)
        for (const CardDef& row : group) cards.push_back(row.id);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        auralith::Wyrand pick(seed);
        CombatSetup s = setup_for(groups[seed % groups.size()], seed);
        const std::uint64_t extra = 5 + pick.below_u64(10);
        for (std::uint64_t k = 0; k < extra; ++k)
            s.deck.push_back({std::string(cards[pick.below_u64(cards.size())]), pick.coin()});
        ++seed;
        Combat c = Combat::create(std::move(s));
        c.start();
        for (int step = 0; step < 5000 && c.outcome < Outcome::Victory && c.turn <= 60; ++step) {
            (void)simple_policy_step(c);
            c.events.clear();
        }
        benchmark::DoNotOptimize(c.outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Act1EncounterFightsRandomCards);

}  // namespace
