// Potions in a fight.
#include "core/combat.hpp"

namespace naipora {

// Changes nothing. A potion without a use hook is passive and cannot be used by hand; the target
// rules match those of can_play.
PotionError Combat::check_potion(std::uint64_t slot, std::optional<std::size_t> target) const {
    if (outcome != Outcome::Running) return PotionError::Busy;
    if (slot >= potions.size()) return PotionError::NoPotion;
    const PotionDef& def = content::potions::potion_def_or_panic(potions[static_cast<std::size_t>(slot)]);
    if (def.on_use == nullptr) return PotionError::Passive;
    if (!def.needs_target) return PotionError::Ok;
    if (target) return (*target < enemies.size() && enemies[*target].alive == 1) ? PotionError::Ok : PotionError::BadTarget;
    return living_enemies().size() == 1 ? PotionError::Ok : PotionError::NeedsTarget;
}

PotionError Combat::use_potion(std::uint64_t slot, std::optional<std::size_t> target) {
    const PotionError check = check_potion(slot, target);
    if (check != PotionError::Ok) return check;
    const auto at = static_cast<std::size_t>(slot);
    const PotionDef& def = content::potions::potion_def_or_panic(potions[at]);
    // Removed before its effect runs. Later potions shift down a slot, so `def` had to be looked
    // up first.
    potions.erase(potions.begin() + static_cast<std::ptrdiff_t>(at));
    std::optional<std::size_t> aim;
    if (def.needs_target) {
        // Stays empty for a potion that needs no target, even if the caller passed one.
        aim = target;
        if (!aim) {
            const auto living = living_enemies();
            // The check accepted a missing target because exactly one enemy lives, so this is that
            // enemy.
            if (!living.empty()) aim = living.front();
        }
    }
    push_event(combat_event::PotionUsed{def.id});
    def.on_use(*this, def, aim);
    check_end();
    return PotionError::Ok;
}

}  // namespace naipora
