// Statuses, powers and block.
#include <cmath>

#include "auralith/numeric.hpp"
#include "core/combat.hpp"
#include "core/note_keys.hpp"

namespace naipora {

namespace {
// The strength statuses may fall below zero as a penalty; add_status stops the others at 0.
bool keeps_negative(Status s) { return s == Status::Fuerza || s == Status::FuerzaTemporal; }

// The statuses that lose 1 in decay_statuses. The same list decides which ones apply_status marks
// as fresh.
bool decaying_debuff(Status s) {
    return s == Status::Vulnerable || s == Status::Debil || s == Status::Fragil || s == Status::Silenciado ||
           s == Status::DobleDano;
}

// Zero erases the entry, so a status that is not in the map and one worth 0 are the same thing to
// readers and to walks over the map.
void store(StatusMap& m, Status s, std::int32_t value) {
    if (value == 0)
        m.erase(s);
    else
        m[s] = value;
}

}  // namespace

// Writes the value as given, with no event and no lower limit; a reference to nobody is ignored.
void Combat::set_status(FighterRef who, Status s, std::int32_t value) {
    if (who.is_player())
        store(statuses, s, value);
    else if (who.is_enemy())
        store(enemy_at(static_cast<std::size_t>(who.index)).statuses, s, value);
}

void Combat::add_status(FighterRef who, Status s, std::int32_t delta) {
    const std::int32_t current = status(who, s);
    std::int32_t sum = saturate_add(current, delta);
    // With 1 stack and a delta of -3, Vulnerable ends at 0 and is erased, while Fuerza is kept at
    // -2.
    if (sum < 1 && !keeps_negative(s)) sum = 0;
    set_status(who, s, sum);
}

// The full route for a status change: immunity, powers that alter the amount, the change itself,
// then its event. set_status and add_status skip all of that.
void Combat::apply_status(FighterRef who, Status s, std::int32_t amount) {
    if (amount == 0) return;
    if (who.is_player() && s == Status::Vulnerable && has_power("cortina-pantalla")) {
        push_event(combat_event::Note{note::cortina_inmune.key, {}});
        return;
    }
    if (who.is_nobody()) return;
    if (who.is_enemy()) {
        const auto i = static_cast<std::size_t>(who.index);
        if (i >= enemies.size() || enemies[i].alive == 0) return;
        if (s == Status::Burocracia && has_power("ley-memoria")) amount += power("ley-memoria");
        if (s == Status::Fuerza && amount > 0) {
            amount = ruin_enemy_gain(i, amount);
            if (amount == 0) return;
            // The ruin's damage can kill the enemy: a dead enemy gains nothing.
            if (enemies[i].alive == 0) return;
        }
        add_status(who, s, amount);
    } else {
        // A debuff gained in the player's own turn skips the decay at that turn's end. Debil 2
        // applied in turn 3 is still 2 after it and drops to 1 at the end of turn 4. The mark
        // covers the whole status, including stacks already there.
        if (enemy_phase == 0 && decaying_debuff(s)) fresh_debuffs.insert(s);
        add_status(who, s, amount);
    }
    // Carries the amount applied and the resulting total, which can differ from a plain sum: Debil
    // 1 with -3 reports -3 and a total of 0.
    push_event(combat_event::StatusChanged{s, amount, status(who, s), who});
}

void Combat::add_power(std::string_view id, std::int32_t amount) {
    // Creates the entry at 0 if it is new, so has_power is true afterwards even when the amount is
    // 0.
    std::int32_t& v = powers[id];
    v = saturate_add(v, amount);
    push_event(combat_event::PowerGained{v, id});
}

std::int32_t Combat::ruin_enemy_gain(std::size_t index, std::int32_t gain) {
    if (!has_power("superpoder-arruinado")) return gain;
    // A gain of 5 keeps 2 and removes 3; a gain of 1 keeps 0, which is why callers stop on a zero
    // result.
    const std::int32_t kept = gain / 2;  // gain is above 0, so this is the floor
    const std::int32_t removed = gain - kept;
    push_event(
        combat_event::Note{note::superpoder_arruinado.key, note_args(note::superpoder_arruinado, {removed})});
    const std::int32_t p = power("superpoder-arruinado");
    if (p > 0) deal_damage(FighterRef::enemy(index), p, FighterRef::player());
    return kept;
}

std::int32_t Combat::player_gain_block(std::int32_t amount) {
    std::int32_t a = saturate_add(amount, player_status(Status::Destreza));
    if (lector_block_armed != 0) {
        // Disarmed on the first gain that reaches here, even if the block then comes to 0.
        lector_block_armed = 0;
        a = saturate_add(a, content::relics::relic_def_or_panic("lector-gratuito").value("bloqueo"));
    }
    if (player_status(Status::Fragil) > 0) {
        // Applied after the bonuses: 5 block with Destreza 2 makes 7, then 5.25, rounded down to
        // 5. A single point becomes 0 and sends no event.
        const float x = static_cast<float>(a) * 0.75f;
        a = auralith::saturate_cast<std::int32_t>(std::floor(x));
    }
    const std::int32_t result = a >= 1 ? a : 0;
    if (a > 0) {
        block = saturate_add(block, result);
        push_event(combat_event::BlockGained{result, block, FighterRef::player()});
    }
    return result;
}

// Adds block as given, without the Destreza, relic or Fragil steps of player_gain_block. Returns
// what was really gained, which for an enemy may be less than asked.
std::int32_t Combat::gain_block(FighterRef who, std::int32_t amount) {
    if (amount < 1) return 0;
    if (who.is_enemy()) {
        const auto i = static_cast<std::size_t>(who.index);
        if (enemy_at(i).alive == 0) return 0;
        amount = ruin_enemy_gain(i, amount);
        if (amount == 0) return 0;
        // The ruin's damage can kill the enemy: a dead enemy gains nothing.
        if (enemies[i].alive == 0) return 0;
        enemies[i].block = saturate_add(enemies[i].block, amount);
        push_event(combat_event::BlockGained{amount, enemies[i].block, who});
        return amount;
    }
    if (who.is_nobody()) return 0;
    block = saturate_add(block, amount);
    push_event(combat_event::BlockGained{amount, block, FighterRef::player()});
    return amount;
}

void Combat::decay_statuses(FighterRef who) {
    // Collect the codes first: add_status changes the map being walked.
    std::vector<Status> codes;
    const StatusMap& m = who.is_player() ? statuses : enemy_at(static_cast<std::size_t>(who.index)).statuses;
    for (const auto& [code, value] : m) {
        (void)value;
        codes.push_back(code);
    }
    for (Status code : codes) {
        if (who.is_player() && fresh_debuffs.count(code) != 0) continue;
        // The value is read again from the map, and add_status erases the status when its last
        // stack goes.
        if (decaying_debuff(code) && status(who, code) > 0) add_status(who, code, -1);
    }
}

}  // namespace naipora
