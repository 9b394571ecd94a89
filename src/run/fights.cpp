// Fights from a run: the encounter pool and pick, the set-up the fight rules
// build a `Combat` from, and the start of a run's fight with what the run
// kept waiting for it (the events' modifiers and the boss block).
#include "run/fights.hpp"

#include <algorithm>

#include "content/enemies/enemies.hpp"
#include "core/combat.hpp"
#include "core/defs.hpp"
#include "run/desesperacion.hpp"
#include "run/run.hpp"

namespace naipora {

namespace run {

namespace {

constexpr std::uint32_t kSingleEnemyFights = 2;
constexpr std::string_view kRepairKit = "kit-reparacion";
constexpr std::string_view kLastResort = "prueba";

// The act's groups of that kind whose every enemy has a row.
std::vector<EncounterGroup> known_groups(std::uint8_t act, CombatKind kind) {
    std::vector<EncounterGroup> groups;
    for (EncounterGroup& g : content::enemies::encounters(act, kind)) {
        const bool known = std::all_of(g.begin(), g.end(),
                                       [](std::string_view id) { return content::enemies::enemy_def(id) != nullptr; });
        if (!g.empty() && known) groups.push_back(std::move(g));
    }
    return groups;
}

}  // namespace

std::vector<EncounterGroup> encounter_pool(std::uint8_t act, CombatKind kind, std::uint32_t act_combats) {
    std::vector<EncounterGroup> pool = known_groups(act, kind);
    if (kind == CombatKind::Normal && act_combats < kSingleEnemyFights) {
        std::vector<EncounterGroup> single;
        for (const EncounterGroup& g : pool)
            if (g.size() == 1) single.push_back(g);
        if (!single.empty()) pool = std::move(single);
    }
    if (pool.empty()) pool = known_groups(act, CombatKind::Normal);
    if (pool.empty() && act >= 1 && act <= 3)
        for (const auto& table : content::tables().enemy_tables)
            for (const EnemyDef& row : table)
                if (row.act_number == act && row.kind != EnemyKind::Part) pool.push_back({row.id});
    if (pool.empty()) pool.push_back({kLastResort});
    return pool;
}

std::uint64_t times_fought(std::span<const std::string> fought, std::span<const std::string_view> group) {
    std::uint64_t most = 0;
    for (const std::string_view id : group) {
        const auto count = std::count(fought.begin(), fought.end(), id);
        most = std::max(most, static_cast<std::uint64_t>(count));
    }
    return most;
}

}  // namespace run

CombatSetup CombatSetup::for_enemies(std::vector<std::string> enemies) {
    CombatSetup s;
    for (const std::string_view id : run::starter_deck()) s.deck.push_back({std::string(id), false});
    s.enemies = std::move(enemies);
    s.seed = 1;
    s.potion_slots = 3;
    s.hp = 70;
    s.max_hp = 70;
    s.gold = 99;
    return s;
}

std::vector<std::string_view> Run::pick_encounter(CombatKind kind) {
    const std::vector<run::EncounterGroup> pool = run::encounter_pool(act, kind, act_combats);
    std::vector<std::uint64_t> counts;
    for (const run::EncounterGroup& g : pool) counts.push_back(run::times_fought(fought, g));
    const std::uint64_t least = *std::min_element(counts.begin(), counts.end());
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (counts[i] == least) candidates.push_back(i);
    // A stream even for a single candidate: the count of streams is behaviour.
    auralith::Wyrand g = stream();
    const run::EncounterGroup& chosen = pool[candidates[g.below_u64(candidates.size())]];
    if (kind != CombatKind::Boss) {
        std::vector<std::string_view> ids = chosen;
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        for (const std::string_view id : ids) fought.emplace_back(id);
    }
    return chosen;
}

CombatSetup Run::combat_setup(std::span<const std::string_view> enemies, CombatKind kind, bool auto_rhythm) {
    CombatSetup s;
    s.seed = stream().next_u64();
    // A card the catalogue lacks stays in the deck but not in the fight.
    for (const DeckCard& c : deck)
        if (content::cards::card_def(c.id) != nullptr) s.deck.push_back(c);
    // A used repair kit stays behind until the run resets its counter.
    for (const RelicState& r : relics)
        if (r.id != run::kRepairKit || r.counter < 1) s.relics.push_back(r);
    for (const std::string_view id : enemies) s.enemies.emplace_back(id);
    s.potions = potions;
    s.potion_slots = potion_slots();
    s.hp = hp;
    s.max_hp = max_hp;
    s.gold = gold;
    s.auto_rhythm = auto_rhythm ? 1 : 0;
    s.kind = kind;
    s.region = region;
    s.act = act;
    s.desesperacion = desesperacion;
    return s;
}

Combat Run::start_combat(std::span<const std::string_view> enemies, CombatKind kind, bool auto_rhythm) {
    Combat combat = Combat::create(combat_setup(enemies, kind, auto_rhythm));
    // The enemies the fight holds, which may differ from the ids asked for.
    for (const Enemy& e : combat.enemies) {
        if (e.def == nullptr) continue;
        if (std::find(seen_enemies.begin(), seen_enemies.end(), e.def->id) == seen_enemies.end())
            seen_enemies.emplace_back(e.def->id);
    }
    run::desesperacion::on_combat_start(desesperacion, combat);
    combat.start();

    const NextCombat pending = next_combat;
    next_combat = {};
    if (pending.saturation > 0) combat.add_saturation(pending.saturation);
    if (pending.energy > 0) {
        combat.energy = saturate_add(combat.energy, pending.energy);
        combat.push_event(combat_event::Energy{combat.energy, 0});
    }
    if (pending.vulnerable > 0) combat.apply_status(FighterRef::player(), Status::Vulnerable, pending.vulnerable);
    if (kind == CombatKind::Boss && boss_block > 0) {
        combat.block = saturate_add(combat.block, boss_block);
        combat.push_event(combat_event::BlockGained{boss_block, combat.block, FighterRef::player()});
        boss_block = 0;
    }
    return combat;
}

}  // namespace naipora
