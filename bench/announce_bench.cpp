// Speed of the combat announcer on the shipped catalogue and the generated
// sounds: one batch of 60 events of a fight against two enemies that each
// foresee 3 intents, so every new intent is worked out twice more on a copy
// of the fight.
#include <benchmark/benchmark.h>

#include <auralith/audio/library.hpp>
#include <auralith/i18n.hpp>
#include <auralith/storage.hpp>

#include <algorithm>
#include <optional>
#include <vector>

#include "announce/announcer.hpp"
#include "core/combat.hpp"
#include "core/simple_policy.hpp"

namespace {

using namespace naipora;

constexpr std::size_t kBatch = 60;

struct Batch {
    Combat fight;
    std::vector<CombatEvent> events;
};

// The first 60 events of a fight played by the simple policy, with the fight
// as it stands after them.
Batch sixty_events() {
    CombatSetup s;
    for (const char* id : {"toque-baston", "toque-baston", "toque-baston", "toque-baston", "toque-baston", "paciencia",
                           "paciencia", "paciencia", "paciencia", "control", "decir-todo"})
        s.deck.push_back({id, false});
    s.enemies = {"spam", "pregunton"};
    s.seed = 11;
    s.hp = s.max_hp = 70;
    s.gold = 99;
    s.auto_rhythm = 1;
    Batch b{Combat::create(std::move(s)), {}};
    for (Enemy& e : b.fight.enemies) e.foresight = 3;
    b.fight.start();
    while (b.fight.events.size() < kBatch && b.fight.outcome != Outcome::Victory &&
           b.fight.outcome != Outcome::Defeat)
        simple_policy_step(b.fight);
    b.events = std::move(b.fight.events);
    b.fight.events.clear();
    b.events.resize(std::min(b.events.size(), kBatch));
    return b;
}

void BM_AnnounceSixtyEventsForesight3TwoEnemies(benchmark::State& state) {
    const auto i18n = auralith::I18n::load(NAIPORA_SOURCE_DIR "/assets/locales", "es");
    auralith::audio::SoundLibrary library;
    library.register_dir(auralith::app::find_assets_dir(std::nullopt) / "sounds");
    const Batch b = sixty_events();
    if (b.events.size() < kBatch) {
        state.SkipWithError("the fight ended before 60 events");
        return;
    }
    const GameOptions options = GameOptions::read(auralith::Settings());
    const std::vector<Intent> before;
    const announce::AnnounceContext ctx{i18n, library, b.fight, options, before};
    std::int64_t intents = std::count_if(b.events.begin(), b.events.end(), [](const CombatEvent& e) {
        return std::holds_alternative<combat_event::IntentChanged>(e);
    });
    for (auto _ : state) benchmark::DoNotOptimize(announce::announce_events(ctx, b.events));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(b.events.size()));
    state.counters["intent_changes"] = static_cast<double>(intents);
}
BENCHMARK(BM_AnnounceSixtyEventsForesight3TwoEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
