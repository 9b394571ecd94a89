// The content library's real catalogue, as the rules find it.
#include "content/cards/cards.hpp"
#include "content/enemies/enemies.hpp"
#include "content/potions/potions.hpp"
#include "content/relics/relics.hpp"
#include "core/defs.hpp"

namespace naipora::content {

const Tables& builtin_tables() {
    static constexpr Tables kBuiltin{
        .card_groups = std::span<const std::span<const CardDef>>(cards::CARD_GROUPS),
        .enemy_tables = std::span<const std::span<const EnemyDef>>(enemies::ENEMY_TABLES),
        .relics = relics::RELICS,
        .potions = potions::POTIONS,
    };
    return kBuiltin;
}

}  // namespace naipora::content
