// Speed of the content: the random potion pick, a forecast of the first
// boss, and whole fights over every act 1 encounter with a simple policy.
#include <benchmark/benchmark.h>

#include "auralith/wyrand.hpp"
#include "content/enemies/enemies.hpp"
#include "content/potions/potions.hpp"
#include "core/combat.hpp"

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

// Plays the first playable card on the first living enemy, else ends the turn.
void play_out(Combat& c) {
    for (int step = 0; step < 2000 && c.outcome < Outcome::Victory && c.turn <= 60; ++step) {
        if (c.outcome == Outcome::Waiting) {
            if (const auto* cands = choice_candidates(*c.pending)) {
                c.resolve_card_choice({cands->begin(), cands->end()});
            } else if (std::holds_alternative<pending::Question>(*c.pending)) {
                c.answer_question(0);
            } else {
                c.resolve_rhythm({});
            }
            continue;
        }
        const auto living = c.living_enemies();
        const std::optional<std::size_t> target = living.empty() ? std::nullopt : std::optional(living.front());
        bool played = false;
        for (const CombatCard& card : c.hand) {
            if (c.can_play(card.instance, target) == PlayError::Ok) {
                c.play_card(card.instance, target);
                played = true;
                break;
            }
        }
        if (!played) c.end_turn();
        c.events.clear();
    }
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
        play_out(c);
        benchmark::DoNotOptimize(c.outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Act1EncounterFights);

}  // namespace
