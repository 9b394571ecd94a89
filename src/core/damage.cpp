// Damage, attacks, hp loss and death.
#include <algorithm>
#include <cmath>

#include "auralith/numeric.hpp"
#include "core/combat.hpp"
#include "core/note_keys.hpp"

namespace naipora {

// Works out how hard a hit lands, applies it, and settles the deaths that follow. An attack's
// number comes from compute_damage, passes through attack for dodges and thorns, then deal_damage
// for block and hp; lose_hp takes hp without touching block. Both report the loss as an event
// before after_hp_loss runs the reactions, which may lead to enemy_dies and check_end. Those
// reactions are hooks that can change the fight, so loops look fighters up again by index and
// recheck that they live.
std::int32_t Combat::compute_damage(FighterRef source, FighterRef target, std::int32_t base) const {
    // Statuses are summed as integers first, then added in 32-bit float.
    const std::int64_t strength =
        static_cast<std::int64_t>(status(source, Status::Fuerza)) + status(source, Status::FuerzaTemporal);
    // Flat bonuses are summed before the multipliers below, so they are scaled too: base 6 with 2
    // strength, Debil and Vulnerable gives 8, then 6, then 9.
    float x = static_cast<float>(base) + static_cast<float>(strength);
    if (source.is_enemy()) {
        const std::int64_t pressure = static_cast<std::int64_t>(status(source, Status::Presion)) +
                                      3 * static_cast<std::int64_t>(status(source, Status::Insistencia));
        x = x + static_cast<float>(pressure);
    }
    if (source.is_player()) {
        x = static_cast<float>(attack_bonus) + x;
        if (lector_damage_armed != 0)
            x = x + static_cast<float>(content::relics::relic_def_or_panic("lector-gratuito").value("dano"));
        // Counts once however many enemies match, and goes in before the doubling below, so the
        // relic's value ends up doubled as well.
        if (player_status(Status::DobleDano) > 0 && has_relic("semaforo-sonoro")) {
            bool semaforo = false;
            for (const Enemy& e : enemies)
                if (e.alive == 1 && e.def != nullptr && e.def->id == "semaforo" && e.vars[0] == 1) semaforo = true;
            if (semaforo)
                x = x + static_cast<float>(content::relics::relic_def_or_panic("semaforo-sonoro").value("dano"));
        }
    }
    if (status(source, Status::Debil) > 0) x = x * 0.75f;
    if (!target.is_nobody() && status(target, Status::Vulnerable) > 0) x = x * 1.5f;
    if (source.is_player() && player_status(Status::DobleDano) > 0) x = x + x;
    if (source.is_enemy() && target.is_player()) {
        const bool pedestal =
            std::any_of(hand.begin(), hand.end(), [](const CombatCard& c) { return c.id == "pedestal"; });
        if (pedestal) x = x * 1.25f;
    }
    if (source.is_enemy() && desesperacion >= 2) {
        const Enemy& e = enemy_at(static_cast<std::size_t>(source.index));
        if (e.def != nullptr && e.def->kind == EnemyKind::Elite) x = x * 1.2f;
    }
    // Rounds down once, at the end. Base 5 with Debil and Vulnerable is 5.625 and gives 5;
    // rounding after each factor would give 4. Negative results become 0.
    const std::int32_t r = auralith::saturate_cast<std::int32_t>(std::floor(x));
    return r > 0 ? r : 0;
}

// Takes amount as final, so callers run compute_damage first. Returns the hp the target lost,
// which is 0 for a dodged or fully blocked hit.
std::int32_t Combat::attack(FighterRef source, FighterRef target, std::int32_t amount, bool is_attack) {
    if (target.is_enemy()) {
        const auto t = static_cast<std::size_t>(target.index);
        if (t >= enemies.size() || enemies[t].alive == 0) return 0;
    }
    if (source.is_enemy() && source.index >= enemies.size()) return 0;
    // Damage that is not an attack goes straight through: it spends no Esquiva and wakes no
    // Espinas.
    if (!is_attack) return deal_damage(target, amount, source);
    if (target.is_enemy() && source.is_player()) {
        const auto t = static_cast<std::size_t>(target.index);
        if (enemies[t].status(Status::Inaccesible) >= 1) {
            push_event(combat_event::EnemyNote{t, enemy_note::inaccesible.key, {}});
            return 0;
        }
        if (enemies[t].intent.name == "pasa-largo") return 0;
    }
    // One charge cancels one whole hit, whatever its size; an attack of three hits needs three
    // charges.
    if (target.is_player() && player_status(Status::Esquiva) >= 1) {
        set_status(target, Status::Esquiva, player_status(Status::Esquiva) - 1);
        push_event(combat_event::Note{note::esquiva.key, {}});
        return 0;
    }
    const std::int32_t lost = deal_damage(target, amount, source);
    if (target.is_nobody()) return lost;
    // Read after the damage, so changes made by reactions count. Thorns also answer a hit that
    // block absorbed completely, since lost is not consulted.
    const std::int32_t t = status(target, Status::Espinas);
    // Thorns need an attacker to strike back at; a hit from nobody has none.
    const bool self_hit = source == target;
    if (t > 0 && !self_hit && !source.is_nobody()) {
        if (target.is_enemy() && source.is_player()) {
            const Enemy& e = enemies[static_cast<std::size_t>(target.index)];
            if (e.def != nullptr && e.def->id == "terraza")
                push_event(combat_event::EnemyNote{static_cast<std::size_t>(target.index), enemy_note::espinas.key,
                                                   note_args(enemy_note::espinas, {t})});
        }
        // Uses deal_damage with no source instead of attack; otherwise two fighters with Espinas
        // would keep striking each other back.
        deal_damage(source, t, FighterRef::nobody());
    }
    return lost;
}

std::int32_t Combat::attack_all(std::int32_t base) {
    std::int32_t total = 0;
    for (std::size_t i : living_enemies()) {
        // An earlier hit can kill a later enemy through reactions, so life is checked again just
        // before each hit.
        if (enemies[i].alive != 1) continue;
        const FighterRef t = FighterRef::enemy(i);
        total += attack(FighterRef::player(), t, compute_damage(FighterRef::player(), t, base), true);
    }
    return total;
}

// Spends block first, then hp, and returns the hp actually lost. With 12 damage against an enemy
// with 5 block and 4 hp, 5 is blocked, 4 is lost and the remaining 3 vanish.
std::int32_t Combat::deal_damage(FighterRef target, std::int32_t amount, FighterRef source) {
    if (amount < 1) return 0;
    if (target.is_nobody()) return 0;
    std::int32_t lost = 0;
    std::int32_t blocked = 0;
    std::int32_t hp_left = 0;
    std::int32_t block_left = 0;
    if (target.is_enemy()) {
        const auto i = static_cast<std::size_t>(target.index);
        Enemy& e = enemy_at(i);
        // Checked before block is touched: a Desaparecido enemy ignores the hit silently, while an
        // Inaccesible one also posts a note.
        if (e.status(Status::Desaparecido) >= 1) return 0;
        if (e.status(Status::Inaccesible) >= 1) {
            push_event(combat_event::EnemyNote{i, enemy_note::inaccesible.key, {}});
            return 0;
        }
        blocked = std::min(amount, e.block);
        e.block -= blocked;
        if (amount - blocked > 0 && e.alive == 1) {
            lost = std::min(e.hp, amount - blocked);
            e.hp -= lost;
            e.damage_this_turn += lost;
        }
        hp_left = e.hp;
        block_left = e.block;
    } else {
        blocked = std::min(amount, block);
        block -= blocked;
        // Only the unblocked part is passed on. A fully blocked hit passes 0, which returns early
        // there and leaves the funda-antigolpes relic unspent.
        lost = player_lose_hp(amount - blocked);
        hp_left = hp;
        block_left = block;
    }
    // Sent even when everything was blocked, and before the reactions, so the Damage event
    // precedes any Died event it causes.
    push_event(combat_event::Damage{lost, blocked, hp_left, source, target, block_left});
    if (lost > 0) after_hp_loss(target, lost);
    return lost;
}

std::int32_t Combat::lose_hp(FighterRef who, std::int32_t amount) {
    std::int32_t lost = 0;
    if (who.is_nobody()) return 0;
    if (who.is_enemy()) {
        const auto i = static_cast<std::size_t>(who.index);
        Enemy& e = enemy_at(i);
        if (e.alive == 0) return 0;
        // Tested before the amount, so even a loss of 0 posts the note on an Inaccesible enemy.
        if (e.status(Status::Inaccesible) >= 1) {
            push_event(combat_event::EnemyNote{i, enemy_note::inaccesible.key, {}});
            return 0;
        }
        if (amount < 1) return 0;
        if (e.status(Status::Desaparecido) > 0) return 0;
        lost = std::min(e.hp, amount);
        e.hp -= lost;
        e.damage_this_turn += lost;
    } else {
        lost = player_lose_hp(amount);
    }
    if (lost > 0) {
        const bool enemy = who.is_enemy();
        const std::size_t i = static_cast<std::size_t>(who.index);
        push_event(combat_event::Damage{lost, 0, enemy ? enemies[i].hp : hp, FighterRef::nobody(), who,
                                        enemy ? enemies[i].block : block});
        after_hp_loss(who, lost);
    }
    return lost;
}

// Lowers the player's hp without looking at block and returns what was really lost; event and
// reactions are left to the caller.
std::int32_t Combat::player_lose_hp(std::int32_t amount) {
    if (amount < 1) return 0;
    for (CombatRelic& r : relics) {
        if (r.disabled != 0 || r.id != "funda-antigolpes") continue;
        // The first loss uses the relic up even when it is only 1 point, in which case nothing is
        // reduced and no activation is announced.
        if (r.used == 0) {
            r.used = 1;
            if (amount > 1) {
                push_event(combat_event::RelicActivated{"funda-antigolpes"});
                amount = 1;
            }
        }
        break;
    }
    const std::int32_t old = hp;
    hp = static_cast<std::int32_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(hp) - amount));
    // Caps the result at the hp that was there: 7 hp and an amount of 10 returns 7.
    return std::min(std::max(old, 0), amount);
}

void Combat::after_hp_loss(FighterRef who, std::int32_t amount) {
    if (who.is_enemy()) {
        const auto i = static_cast<std::size_t>(who.index);
        enemy_at(i);
        // The reaction runs before the death check, so a hook that raises hp above 0 keeps the
        // enemy alive, and one that already killed it does not cause a second death.
        enemy_react(i, enemy_event::LostHp{amount});
        if (enemies[i].hp < 1 && enemies[i].alive == 1) enemy_dies(i);
    } else if (who.is_player()) {
        relic_event(relic_event::PlayerLostHp{amount});
        check_end();
    }
}

void Combat::enemy_dies(std::size_t index) {
    Enemy& e = enemy_at(index);
    if (e.alive == 0) return;
    // Cleared before any hook runs, so a nested call for the same enemy returns at once.
    e.alive = 0;
    e.hp = 0;
    e.block = 0;
    // Remembered now because the hooks below may change the statuses before the spreading step
    // needs it.
    const bool had_burocracia = e.status(Status::Burocracia) > 0;
    push_event(combat_event::Died{FighterRef::enemy(index)});
    if (e.def != nullptr && e.def->kind != EnemyKind::Part) defeated.push_back({e.def->id, e.variant});
    enemy_react(index, enemy_event::Died{});
    // The count is fixed up front, so enemies added by a reaction are not told of this death; the
    // second bound covers a list that shrinks.
    const std::size_t count = enemies.size();
    for (std::size_t j = 0; j < count && j < enemies.size(); ++j) {
        if (j == index) continue;
        if (enemies[j].alive == 1 && enemies[j].status(Status::Desaparecido) == 0)
            enemy_react(j, enemy_event::OtherDied{index});
    }
    const std::int32_t l = power("hilo-viral");
    if (had_burocracia && l != 0) {
        for (std::size_t j : living_enemies()) {
            if (enemies[j].alive != 1) continue;
            // The amount comes from the powers, not from the dead enemy's stack: 2 plus 1 takes an
            // enemy from 4 to 7.
            const std::int32_t amount = l + power("ley-memoria");
            const FighterRef who = FighterRef::enemy(j);
            const std::int32_t v = std::max<std::int32_t>(0, enemies[j].status(Status::Burocracia) + amount);
            set_status(who, Status::Burocracia, v);
            push_event(combat_event::StatusChanged{Status::Burocracia, amount, v, who});
        }
    }
    check_end();
}

// Plays out the attack in the enemy's intent and returns the hp the player lost. Hits that are
// cancelled or dragged onto another enemy return 0.
std::int32_t Combat::enemy_attack(std::size_t index) {
    const Enemy& self = enemy_at(index);
    // Copied up front, since hooks run between hits may alter the intent.
    const std::int32_t amount = self.intent.amount;
    const std::int32_t hits = self.intent.hits;
    const bool rhythm = self.intent.rhythm.has_value();
    const bool spoken = self.intent.spoken != 0;
    if (hits <= 0) return 0;
    if (spoken && self.status(Status::Silenciado) >= 1) {
        // Drops the stored results with the cancelled attack, so a later rhythm attack cannot
        // consume them.
        if (rhythm) rhythm_results.reset();
        return 0;
    }
    if (player_status(Status::PasaDeLargo) >= 1) {
        // The whole stack goes at once, and it cancels every hit of this attack.
        set_status(FighterRef::player(), Status::PasaDeLargo, 0);
        push_event(combat_event::Note{note::pasa_de_largo.key, {}});
        if (rhythm) rhythm_results.reset();
        return 0;
    }
    if (self.status(Status::Arrastrado) >= 1) {
        const FighterRef me = FighterRef::enemy(index);
        set_status(me, Status::Arrastrado, enemies[index].status(Status::Arrastrado) - 1);
        std::vector<std::size_t> others;
        for (std::size_t j : living_enemies())
            if (j != index) others.push_back(j);
        // With no other enemy alive, the attacker hits itself. One target is picked for all hits,
        // and hits left over after it dies are lost.
        std::size_t target = index;
        if (!others.empty()) target = others[static_cast<std::size_t>(draw_index(others.size()))];
        if (rhythm) rhythm_results.reset();
        push_event(combat_event::EnemyNote{index, enemy_note::arrastrado.key, {}});
        for (std::int32_t k = 0; k < hits; ++k) {
            if (index >= enemies.size() || target >= enemies.size()) break;
            if (enemies[target].alive != 1 || enemies[index].alive != 1) break;
            const FighterRef t = FighterRef::enemy(target);
            attack(me, t, compute_damage(me, t, amount), true);
        }
        return 0;
    }
    std::vector<RhythmHit> results;
    if (rhythm) results = take_rhythm_results(static_cast<std::uint32_t>(hits));
    std::int32_t total = 0;
    const FighterRef me = FighterRef::enemy(index);
    for (std::int32_t k = 0; k < hits; ++k) {
        if (index >= enemies.size() || enemies[index].alive != 1 || outcome >= Outcome::Victory) break;
        // Recomputed for each hit, because statuses and the hand can change in between.
        std::int32_t d = compute_damage(me, FighterRef::player(), amount);
        if (rhythm) {
            if (has_relic("chaleco-reflectante")) d = std::max(0, d - 1);
            // A hit without a recorded result counts as Missed and lands in full.
            const RhythmHit r = static_cast<std::size_t>(k) < results.size() ? results[static_cast<std::size_t>(k)]
                                                                              : RhythmHit::Missed;
            const bool perfect = r == RhythmHit::Perfect || (k == 0 && has_relic("reloj-vibra"));
            if (perfect) {
                perfect_blocks_turn += 1;
                perfect_blocks += 1;
                push_event(combat_event::PerfectBlock{});
                const std::int32_t oido = power("oido-absoluto");
                if (oido > 0 && enemies[index].alive == 1) deal_damage(me, oido, FighterRef::player());
                const std::int32_t m = power("orientacion-movilidad");
                // The counter caps the Destreza gained here: once it reaches the power's amount,
                // further perfect blocks add none.
                if (m >= 1 && counter("orientacion-movilidad") < m) {
                    counters["orientacion-movilidad"] += 1;
                    apply_status(FighterRef::player(), Status::Destreza, 1);
                }
                relic_event(relic_event::PerfectBlock{});
                // Skips attack entirely, so a perfect block costs neither Esquiva nor the
                // perro-en-formacion reduction.
                continue;
            }
            // Halves after the chaleco-reflectante reduction, rounding down: 8 becomes 7, then 3.
            if (r == RhythmHit::Automatic) d = d / 2;
        }
        if (k == 0) {
            for (CombatRelic& rel : relics) {
                if (rel.disabled != 0 || rel.id != "perro-en-formacion") continue;
                // The counter holds the last turn the relic worked, so a second attacker in the
                // same turn gets no reduction.
                if (rel.counter != static_cast<std::int64_t>(turn)) {
                    rel.counter = static_cast<std::int32_t>(turn);
                    d = std::max(0, d - 5);
                }
                break;
            }
        }
        total += attack(me, FighterRef::player(), d, true);
    }
    return total;
}

// Forecasts the living enemies' intents against the player before block, dodges and relic
// reductions in enemy_attack. An intent whose hits compute to 8 each adds 24 for three hits.
std::int32_t Combat::incoming_damage() const {
    std::int32_t total = 0;
    for (std::size_t i : living_enemies()) {
        const Intent& in = enemies[i].intent;
        if (in.hits < 1) continue;
        std::int32_t a = in.amount;
        // Amounts of 0 skip the bonuses, so strength cannot turn a harmless intent into damage.
        if (a > 0) a = compute_damage(FighterRef::enemy(i), FighterRef::player(), a);
        total = saturate_add(total, static_cast<std::int64_t>(a) * in.hits);
    }
    return total;
}

}  // namespace naipora
