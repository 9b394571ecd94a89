// The act bosses and the minions the first boss splits into. The boss of
// act 1 leaves the fight without dying when it splits: its minions record
// it as defeated when the second of them dies.
#include "content/enemies/jefes.hpp"

#include <algorithm>
#include <string_view>

#include "content/enemies/util.hpp"
#include "content/support.hpp"

namespace naipora::content::enemies::jefes {

using namespace naipora::content::support;
using util::intent_is;

namespace {

constexpr std::string_view kCadena = "jefe-cadena";
constexpr std::string_view kMinionPrefix = "jefe-cadena-";

bool is_cadena_minion(std::string_view id) {
    return id.size() > 11 && id.starts_with(kMinionPrefix);
}

}  // namespace

// ---------------------------------------------------------------- jefe-cadena
// vars[0]: the boss's actions; flag: 1 once it has split.

Intent cadena_plan(Combat& c, std::size_t i) {
    switch (c.enemy_at(i).vars[0] % 4) {
        case 0: return move("reenviar-masivo", IntentKind::Mejora).with("n", 2);
        case 1: return move("buenos-dias-flores", IntentKind::Ataque).damage(8, 1).with("saturacion", 2).spoken();
        case 2: return move("audio-tia-aviso", IntentKind::Aviso).with("base", 13);
        default: return move("audio-tia", IntentKind::Ataque).damage(13, 1);
    }
}

void cadena_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "reenviar-masivo")) {
        c.enemy_give_cards(i, "ruido-cadena", 2, Pile::Draw);
        c.apply_status(enemy_ref(i), Status::Presion, 1);
    } else if (intent_is(c, i, "buenos-dias-flores")) {
        c.enemy_raise_saturation(i, 2);
        c.enemy_attack(i);
    } else if (!intent_is(c, i, "audio-tia-aviso")) {
        c.enemy_attack(i);
    }
    c.enemy_at(i).vars[0] += 1;
}

void cadena_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::LostHp>(ev)) return;
    Enemy& boss = c.enemy_at(i);
    if (boss.flag != 0 || 2 * static_cast<std::int64_t>(boss.hp) >= boss.max_hp) return;
    // Leaving with alive already 0 makes the rules skip the death that would
    // otherwise follow this reaction.
    boss.flag = 1;
    boss.alive = 0;
    boss.hp = 0;
    boss.block = 0;
    const std::uint8_t variant = boss.variant;
    push_enemy_phase(c, 2, i);
    for (const std::string_view minion : {std::string_view("jefe-cadena-nvda"), std::string_view("jefe-cadena-jaws")}) {
        const std::size_t m = c.spawn_enemy(minion);
        c.enemy_at(m).variant = variant;
    }
}

// ---------------------------------------------------------------- jefe-cadena-nvda / -jaws

Intent minion_plan(Combat& c, std::size_t i) {
    c.enemy_at(i);  // a broken index stops here, as everywhere
    return move("argumento", IntentKind::Ataque).damage(6, 1).with("saturacion", 1).spoken();
}

void minion_act(Combat& c, std::size_t i) {
    c.enemy_raise_saturation(i, 1);
    c.enemy_attack(i);
}

void minion_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    c.enemy_at(i);
    if (is<enemy_event::Died>(ev)) {
        for (const Enemy& e : c.enemies) {
            if (e.alive != 0 && is_cadena_minion(e.def->id)) return;
        }
        for (std::size_t k = 0; k < c.enemies.size(); ++k) {
            if (c.enemies[k].def->id != kCadena) continue;
            c.defeated.push_back({c.enemies[k].def->id, c.enemies[k].variant});
            c.enemy_says(k, "muerte");
            return;
        }
        return;
    }
    if (const auto* other = get_if<enemy_event::OtherDied>(ev)) {
        if (!is_cadena_minion(c.enemy_at(other->enemy).def->id)) return;
        c.enemy_says(i, "enfado");
        c.apply_status(enemy_ref(i), Status::Fuerza, 3);
    }
}

namespace {

// The rhythm pattern of the irregular hammer, 1 to 31.
std::int32_t draw_pattern(Combat& c) { return 1 + static_cast<std::int32_t>(c.draw_small(31)); }

// Below half its max hp (64-bit: the product must not overflow).
bool below_half(const Enemy& e) { return 2 * static_cast<std::int64_t>(e.hp) < e.max_hp; }

// Marks (or unmarks) every card of the piles and the card in play as one the
// player hears without its name.
void set_minimalist(Combat& c, std::uint8_t on) {
    for (auto* pile : {&c.draw_pile, &c.hand, &c.discard_pile, &c.exhaust_pile, &c.in_play}) {
        for (CombatCard& card : *pile) card.minimalist = on;
    }
}

}  // namespace

// ---------------------------------------------------------------- jefe-obra
// vars[0]: actions within the current phase; vars[1]: "cambio-turno" used;
// vars[2]: the rhythm pattern. flag: 0 first phase, 1 second phase.

void obra_spawn(Combat& c, std::size_t i) {
    const std::int32_t pattern = draw_pattern(c);
    c.enemy_at(i).vars[2] = pattern;
}

Intent obra_plan(Combat& c, std::size_t i) {
    static constexpr std::string_view kFirstCycle[] = {"martillo", "valla", "martillo", "zanja"};
    static constexpr std::string_view kSecondCycle[] = {"cruje", "andamio", "cambio-turno", "martillo-irregular",
                                                        "zanja"};
    const Enemy& e = c.enemy_at(i);
    const auto step = static_cast<std::uint32_t>(e.vars[0]);
    const std::string_view name = e.flag == 0 ? kFirstCycle[step % 4] : kSecondCycle[step % 5];
    if (name == "valla") return move("valla", IntentKind::Bloqueo).with("bloqueo", 12);
    if (name == "cruje") return move("cruje", IntentKind::Aviso).with("base", 30);
    if (name == "zanja") return move("zanja", IntentKind::Debilita).with("n", 1);
    if (name == "andamio") return move("andamio", IntentKind::Ataque).damage(30, 1);
    if (name == "martillo") return move("martillo", IntentKind::Ataque).damage(3, 5).with("golpes", 5).rhythm(150);
    // The shift change heals once a fight; afterwards its place hammers.
    if (name == "cambio-turno" && e.vars[1] != 1) return move("cambio-turno", IntentKind::Mejora).with("vida", 15);
    return move("martillo-irregular", IntentKind::Ataque)
        .damage(3, 5)
        .with("golpes", 5)
        .with("patron", e.vars[2])
        .rhythm(150);
}

void obra_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "valla")) {
        c.gain_block(enemy_ref(i), 12);
        c.apply_status(enemy_ref(i), Status::Espinas, 1);
    } else if (intent_is(c, i, "zanja")) {
        c.enemy_give_cards(i, "zanja", 1, Pile::Draw);
    } else if (intent_is(c, i, "andamio") || intent_is(c, i, "martillo")) {
        c.enemy_attack(i);
    } else if (intent_is(c, i, "cambio-turno")) {
        heal_enemy(c, i, 15);
        c.enemy_at(i).vars[1] = 1;
    } else if (intent_is(c, i, "martillo-irregular")) {
        c.enemy_attack(i);
        const std::int32_t pattern = draw_pattern(c);
        c.enemy_at(i).vars[2] = pattern;
    }
    c.enemy_at(i).vars[0] += 1;
}

void obra_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::LostHp>(ev)) return;
    Enemy& boss = c.enemy_at(i);
    if (boss.alive == 0 || boss.flag != 0 || !below_half(boss)) return;
    boss.flag = 1;
    boss.vars[0] = 0;
    push_enemy_phase(c, 2, i);
    c.replan_intent(i);
}

// ---------------------------------------------------------------- jefe-actualizacion
// flag: the phase, 0 to 2. vars[0]: hp lost in the first phase not yet
// turned into a pushback; vars[1]: hidden blows left in the second phase;
// vars[2]: actions in the third phase. The install progress is its
// progreso status, 0 to 100.

namespace {

constexpr std::int32_t kInstalled = 100;

std::int32_t progress_of(const Combat& c, std::size_t i) { return status_of(c.enemy_at(i), Status::Progreso); }

void set_progress(Combat& c, std::size_t i, std::int32_t value) {
    c.set_status(enemy_ref(i), Status::Progreso, value);
    c.enemy_note(i, "progreso", {{"progreso", value}});
}

// One quarter more of the update installed.
void progress_step(Combat& c, std::size_t i) {
    set_progress(c, i, std::clamp(saturate_add(progress_of(c, i), 25), 0, kInstalled));
}

Intent notificacion() {
    return move("notificacion", IntentKind::Ataque).damage(6, 1).with("saturacion", 1).spoken();
}

}  // namespace

Intent actualizacion_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    if (e.flag == 0) {
        const std::int32_t p = status_of(e, Status::Progreso);
        if (p >= kInstalled) return move("instalando", IntentKind::Ataque).damage(40, 1);
        if (p >= 75) return move("instalando-aviso", IntentKind::Aviso).with("base", 40);
        return notificacion();
    }
    if (e.flag == 1) return move("golpe", IntentKind::Ataque).damage(12, 1).hide(e.vars[1] > 0);
    if (e.vars[2] % 2 == 0) return move("ya-nada", IntentKind::Ataque).damage(18, 1);
    return notificacion();
}

void actualizacion_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "golpe")) {
        c.enemy_attack(i);
        if (c.enemy_at(i).vars[1] > 0) c.enemy_at(i).vars[1] -= 1;
    } else if (intent_is(c, i, "instalando")) {
        if (progress_of(c, i) >= kInstalled) {
            c.enemy_attack(i);
            set_progress(c, i, 0);
        } else {
            progress_step(c, i);
        }
    } else if (intent_is(c, i, "notificacion")) {
        c.enemy_raise_saturation(i, 1);
        c.enemy_attack(i);
        if (c.enemy_at(i).flag == 0) progress_step(c, i);
    } else if (intent_is(c, i, "instalando-aviso")) {
        progress_step(c, i);
    } else {
        c.enemy_attack(i);
    }
    if (c.enemy_at(i).flag == 2) c.enemy_at(i).vars[2] += 1;
}

void actualizacion_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (is<enemy_event::PlayerTurnStart>(ev)) {
        // Cards created since the third phase began lose their names too.
        if (c.enemy_at(i).flag == 2) set_minimalist(c, 1);
        return;
    }
    if (is<enemy_event::Died>(ev)) {
        set_minimalist(c, 0);
        return;
    }
    const auto* lost = get_if<enemy_event::LostHp>(ev);
    if (lost == nullptr || c.enemy_at(i).alive == 0) return;

    // Damage pushes the install back: 5 points for every 10 hp lost in the
    // first phase, the rest carried to the next hit.
    if (c.enemy_at(i).flag == 0) {
        Enemy& e = c.enemy_at(i);
        const std::int64_t pool = static_cast<std::int64_t>(e.vars[0]) + std::max(lost->amount, 0);
        e.vars[0] = static_cast<std::int32_t>(pool % 10);
        const std::int32_t r = saturate_i32(pool / 10 * 5);
        const std::int32_t p = status_of(e, Status::Progreso);
        if (r >= 1 && p >= 1) {
            const std::int32_t now = std::max(0, p - r);
            c.set_status(enemy_ref(i), Status::Progreso, now);
            c.enemy_note(i, "progreso-baja", {{"progreso", now}});
            if (intent_is(c, i, "instalando") || intent_is(c, i, "instalando-aviso")) c.replan_intent(i);
        }
    }

    // One hit can cross both thresholds: each is tested with the hp as it is now.
    const std::int64_t hp = c.enemy_at(i).hp;
    const std::int64_t max_hp = c.enemy_at(i).max_hp;
    if (c.enemy_at(i).flag == 0 && 100 * hp < 60 * max_hp) {
        c.enemy_at(i).flag = 1;
        c.enemy_at(i).vars[1] = 2;
        push_enemy_phase(c, 2, i);
        c.replan_intent(i);
    }
    if (c.enemy_at(i).flag == 1 && 4 * hp < max_hp) {
        c.enemy_at(i).flag = 2;
        c.enemy_at(i).vars[2] = 0;
        push_enemy_phase(c, 3, i);
        set_minimalist(c, 1);
    }
}

}  // namespace naipora::content::enemies::jefes
