/*
 * Makes a run harder as its level rises, once when the run starts and again at the start of a
 * combat. The thresholds add up: a higher level keeps the effects of the lower ones.
 */
#include "run/desesperacion.hpp"

#include <algorithm>

#include "core/combat.hpp"
#include "core/defs.hpp"
#include "run/run.hpp"

namespace naipora::run::desesperacion {

namespace {
constexpr std::uint8_t kLowerMaxHp = 3;
constexpr std::uint8_t kCurseInDeck = 7;
constexpr std::uint8_t kEliteFuerza = 8;
constexpr std::uint8_t kBossFuerza = 10;
constexpr std::int32_t kMaxHpLost = 5;
constexpr std::string_view kCurse = "suscripcion";
}  // namespace

void on_run_start(Run& run) {
    if (run.desesperacion < kLowerMaxHp) return;
    run.max_hp = saturate_add(run.max_hp, -kMaxHpLost);
    // Current hp only drops when it exceeds the new maximum: 80 of 80 becomes 75 of 75, but 60 of
    // 80 becomes 60 of 75.
    run.hp = std::min(run.hp, run.max_hp);
    if (run.desesperacion < kCurseInDeck) return;
    if (content::cards::card_def(kCurse) != nullptr) run.add_card(kCurse, false);
}

void on_combat_start(std::uint8_t level, Combat& combat) {
    if (level < kEliteFuerza) return;
    for (std::size_t i = 0; i < combat.enemies.size(); ++i) {
        const EnemyDef* def = combat.enemies[i].def;
        if (def == nullptr) continue;
        std::int32_t extra = 0;
        if (def->kind == EnemyKind::Elite) extra = 2;
        // At levels 8 and 9 elites gain 2 and bosses nothing; from 10 bosses gain 1 as well.
        if (def->kind == EnemyKind::Boss && level >= kBossFuerza) extra = 1;
        if (extra == 0) continue;
        const FighterRef who = FighterRef::enemy(i);
        // Added to what the enemy already has, so a second call for the same combat would stack.
        combat.set_status(who, Status::Fuerza, saturate_add(combat.status(who, Status::Fuerza), extra));
    }
}

}  // namespace naipora::run::desesperacion
