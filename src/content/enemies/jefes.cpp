// The act bosses and the minions the first boss splits into. The boss of
// act 1 leaves the fight without dying when it splits: its minions record
// it as defeated when the second of them dies.
#include "content/enemies/jefes.hpp"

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
    switch (enemy_at(c, i).vars[0] % 4) {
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
    enemy_at(c, i).vars[0] += 1;
}

void cadena_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::LostHp>(ev)) return;
    Enemy& boss = enemy_at(c, i);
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
        enemy_at(c, m).variant = variant;
    }
}

// ---------------------------------------------------------------- jefe-cadena-nvda / -jaws

Intent minion_plan(Combat& c, std::size_t i) {
    enemy_at(c, i);  // a broken index stops here, as everywhere
    return move("argumento", IntentKind::Ataque).damage(6, 1).with("saturacion", 1).spoken();
}

void minion_act(Combat& c, std::size_t i) {
    c.enemy_raise_saturation(i, 1);
    c.enemy_attack(i);
}

void minion_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    enemy_at(c, i);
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
        if (!is_cadena_minion(enemy_at(c, other->enemy).def->id)) return;
        c.enemy_says(i, "enfado");
        c.apply_status(enemy_ref(i), Status::Fuerza, 3);
    }
}

}  // namespace naipora::content::enemies::jefes
