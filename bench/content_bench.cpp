// Speed of the content: the random potion pick, a forecast of the first
// boss, and whole fights over every encounter of each act with a simple
// policy, and over act 1's with random cards of every group added to the
// starting deck.
#include <benchmark/benchmark.h>

#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "content/enemies/enemies.hpp"
#include "content/potions/potions.hpp"
#include "core/combat.hpp"
#include "core/simple_policy.hpp"
#include "run/run.hpp"

namespace {

using namespace naipora;

CombatSetup setup_for(const std::vector<std::string_view>& enemies, std::uint64_t seed) {
    CombatSetup s;
    for (const std::string_view id : run::starter_deck()) s.deck.push_back({std::string(id), false});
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

// Every encounter group of an act, bosses included.
std::vector<std::vector<std::string_view>> encounter_groups(std::uint8_t act) {
    std::vector<std::vector<std::string_view>> groups;
    for (const CombatKind k : {CombatKind::Normal, CombatKind::Elite, CombatKind::Boss})
        for (auto& g : naipora::content::enemies::encounters(act, k)) groups.push_back(g);
    return groups;
}

// Whole fights over every encounter of an act, cycling through the groups
// with a new seed each fight.
void encounter_fights(benchmark::State& state, std::uint8_t act) {
    const auto groups = encounter_groups(act);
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

void BM_Act1EncounterFights(benchmark::State& state) { encounter_fights(state, 1); }
BENCHMARK(BM_Act1EncounterFights);
void BM_Act2EncounterFights(benchmark::State& state) { encounter_fights(state, 2); }
BENCHMARK(BM_Act2EncounterFights);
void BM_Act3EncounterFights(benchmark::State& state) { encounter_fights(state, 3); }
BENCHMARK(BM_Act3EncounterFights);

// The starting deck plus 5 to 14 cards drawn from every row of every group,
// some upgraded, so each fight exercises a different mix of card effects.
// Free cards can bring each other back for ever ("reflotar-hilo" twice), so
// a fight also stops after a bounded number of policy steps.
void BM_Act1EncounterFightsRandomCards(benchmark::State& state) {
    const auto groups = encounter_groups(1);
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
