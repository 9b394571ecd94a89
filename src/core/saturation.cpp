// Saturation, enemy notes, re-planning, the numbers of an intent and the
// forecast of intents.
#include <algorithm>

#include "core/combat.hpp"
#include "core/note_keys.hpp"

namespace naipora {

// Applies a change and returns the resulting saturation. Calma blocks increases but lets decreases
// through.
std::int32_t Combat::add_saturation(std::int32_t delta) {
    if (delta > 0 && player_status(Status::Calma) >= 1) {
        push_event(combat_event::Note{note::calma.key, {}});
        return saturation;
    }
    const std::int32_t old = saturation;
    const std::int64_t sum = static_cast<std::int64_t>(old) + delta;
    const auto now = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, SATURATION_MAX));
    saturation = now;
    // The event carries the change after clamping: from 3, a delta of -5 lands on 0 and reports
    // -3. No change pushes no event.
    if (now != old) push_event(combat_event::SaturationChanged{now - old, now});
    return saturation;
}

// Raises saturation on an enemy's behalf. A silenced enemy stops here, before any relic or power
// is consulted.
void Combat::enemy_raise_saturation(std::size_t index, std::int32_t amount) {
    if (enemy_at(index).status(Status::Silenciado) >= 1) {
        push_event(combat_event::EnemyNote{index, enemy_note::silenciado.key, {}});
        return;
    }
    // Increases come before the reduction: an amount of 2 with desesperacion 4 and
    // gafas-inteligentes becomes 4, and verbosidad-minima brings it to 3.
    if (desesperacion >= 4) amount += 1;
    if (has_relic("gafas-inteligentes")) amount += 1;
    bool absorbed = false;
    if (auto r = relic_index("auriculares-cinta")) {
        if (relics[*r].used == 0) {
            relics[*r].used = 1;
            push_event(combat_event::RelicActivated{"auriculares-cinta"});
            // The relic's one use swallows the whole raise, not just one point.
            absorbed = true;
        }
    }
    if (!absorbed && amount > 0) {
        if (has_power("verbosidad-minima")) amount -= 1;
        if (amount > 0) add_saturation(amount);
    }
    // Outside the branch above, so the retaliation and the relic event happen even when the raise
    // was absorbed.
    const std::int32_t v = power("sarcasmo-cronico");
    if (v > 0) deal_damage(FighterRef::enemy(index), v, FighterRef::player());
    relic_event(relic_event::EnemySaturation{index});
}

void Combat::enemy_says(std::size_t index, std::string_view key) {
    push_event(combat_event::EnemyNote{index, key, {}});
}

void Combat::enemy_note(std::size_t index, std::string_view key, std::vector<NamedValue> args) {
    push_event(combat_event::EnemyNote{index, key, std::move(args)});
}

void Combat::replan_intent(std::size_t index) {
    const EnemyDef* def = enemy_at(index).def;
    Intent next = (def != nullptr && def->plan != nullptr) ? def->plan(*this, index) : Intent{};
    // The enemy is looked up again after the plan hook has run, so no reference into `enemies` is
    // held across it.
    enemies[index].intent = std::move(next);
    push_event(combat_event::IntentChanged{index});
}

// Builds the numbers for an intent's text. The intent's own parameters win; `dano`, `golpes` and
// `n` are filled in where missing.
std::vector<NamedValue> Combat::intent_values(std::size_t index, const Intent& intent) const {
    enemy_at(index);
    const FighterRef enemy = FighterRef::enemy(index);
    const auto has = [](const std::vector<NamedValue>& values, std::string_view name) {
        return std::any_of(values.begin(), values.end(), [&](const NamedValue& v) { return v.name == name; });
    };
    std::vector<NamedValue> out;
    for (const NamedValue& v : intent.params)
        if (v.name != "base") out.push_back(v);
    if (const std::optional<std::int32_t> base = intent.param("base")) {
        // `base` is the raw damage. It is replaced by a computed `dano`, and any existing one is
        // dropped so the name appears once.
        std::erase_if(out, [](const NamedValue& v) { return v.name == "dano"; });
        out.push_back({"dano", compute_damage(enemy, FighterRef::player(), *base)});
    }
    std::int32_t damage = 0;
    // No hits means 0 damage, and an amount of 0 or less passes through uncomputed.
    if (intent.hits >= 1)
        damage = intent.amount > 0 ? compute_damage(enemy, FighterRef::player(), intent.amount) : intent.amount;
    const std::int32_t hits = std::max(intent.hits, 1);
    if (!has(out, "dano")) out.push_back({"dano", damage});
    if (!has(out, "golpes")) out.push_back({"golpes", hits});
    if (!has(out, "n")) out.push_back({"n", hits});
    return out;
}

// Plays the enemy's coming turns on a copy and collects the intents it plans. The current intent
// is acted out but not returned, so the first entry is the one after it. The list is short if the
// enemy or the fight ends early.
std::vector<Intent> Combat::forecast_intents(std::size_t index, std::uint64_t count) const {
    std::vector<Intent> out;
    if (count == 0 || index >= enemies.size()) return out;
    Combat copy = *this;
    // Keeps rhythm cards from stopping the simulation to wait for hits.
    copy.auto_rhythm = 1;
    for (std::uint64_t step = 0; step < count; ++step) {
        if (index >= copy.enemies.size() || copy.enemies[index].alive != 1 || copy.outcome >= Outcome::Victory)
            break;
        {
            Enemy& e = copy.enemies[index];
            // The current intent goes into the history before acting, so the act and plan hooks
            // see it as used.
            e.move_counts[e.intent.name] += 1;
            e.moves_used.push_back(e.intent.name);
            e.intents_used.push_back(e.intent);
        }
        const EnemyDef* def = copy.enemies[index].def;
        if (def != nullptr && def->act != nullptr) def->act(copy, index);
        // Nobody can answer a question inside the forecast, so it is dropped and the loop goes on.
        copy.pending.reset();
        if (copy.enemies[index].alive != 1 || copy.outcome > Outcome::Waiting) break;
        copy.enemies[index].turns += 1;
        // Read again in case the act changed the enemy's definition.
        def = copy.enemies[index].def;
        if (def == nullptr || def->plan == nullptr) break;
        Intent next = def->plan(copy, index);
        copy.enemies[index].intent = next;
        out.push_back(std::move(next));
    }
    return out;
}

}  // namespace naipora
