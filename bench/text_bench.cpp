// Speed of the game texts on the shipped catalogue: an enemy's intent with
// two foreseen intents among five enemies (worked out on a copy of the fight
// each time), and a hand card's one-line reading.
#include <benchmark/benchmark.h>

#include "auralith/i18n.hpp"
#include "core/combat.hpp"
#include "text/cards.hpp"
#include "text/intents.hpp"

namespace {

using namespace naipora;

const auralith::I18n& catalogue() {
    static const auralith::I18n i18n = auralith::I18n::load(NAIPORA_SOURCE_DIR "/assets/locales", "es");
    return i18n;
}

Combat five_enemies() {
    CombatSetup s;
    for (const char* id : {"toque-baston", "toque-baston", "toque-baston", "toque-baston", "toque-baston", "paciencia",
                           "paciencia", "paciencia", "paciencia", "control", "decir-todo"})
        s.deck.push_back({id, false});
    s.enemies = {"notificaciones", "notificaciones", "notificaciones", "spam", "pregunton"};
    s.seed = 11;
    s.hp = s.max_hp = 70;
    s.gold = 99;
    s.auto_rhythm = 1;
    Combat c = Combat::create(std::move(s));
    c.start();
    for (Enemy& e : c.enemies) e.foresight = 3;
    return c;
}

void BM_IntentDescriptionForesight3FiveEnemies(benchmark::State& state) {
    const auralith::I18n& i18n = catalogue();
    const Combat c = five_enemies();
    std::size_t enemy = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::intent_description(i18n, c, enemy));
        enemy = (enemy + 1) % c.enemies.size();
    }
}
BENCHMARK(BM_IntentDescriptionForesight3FiveEnemies);

void BM_CardLineDetailed(benchmark::State& state) {
    const auralith::I18n& i18n = catalogue();
    const Combat c = five_enemies();
    for (auto _ : state)
        for (const CombatCard& card : c.hand)
            benchmark::DoNotOptimize(text::card_line(i18n, &c, card, Region::Ambas, true));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.hand.size()));
}
BENCHMARK(BM_CardLineDetailed);

}  // namespace
