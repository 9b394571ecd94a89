#pragma once
// What a won fight gives, and the random offers other rooms reuse.
//
// `Run::combat_rewards` decides every reward of a fight at once and adds only
// the gold to the run; the rewards screen offers the rest item by item. Every
// choice comes from the run's streams in a fixed number and order (a normal
// fight takes 4, or 5 with a potion; an elite 5 or 6; a boss 4 to 7, one more
// with a potion), so a reloaded run offers the same rewards again.
//
// Offers follow the region rule (`run::region_admits`) and walk the content
// tables in their fixed order: that order is part of every saved run's future.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/defs.hpp"
#include "run/run.hpp"

namespace naipora {

// One recruitable card ("fichaje") of a defeated enemy.
struct RecruitOffer {
    std::string_view card;
    std::string_view enemy;
    std::uint8_t variant = 1;  // the enemy's speech variant in the fight
    bool operator==(const RecruitOffer&) const = default;
};

// The boss's part: up to three boss relics and its legendary card.
struct BossRewards {
    std::vector<std::string_view> boss_relics;
    std::optional<std::string_view> legend;
    bool operator==(const BossRewards&) const = default;
};

struct Rewards {
    std::vector<std::string_view> cards;  // up to three distinct choices
    std::vector<RecruitOffer> recruits;   // in the order defeated, one per card
    std::optional<BossRewards> boss;      // after a boss fight only
    std::optional<std::string_view> relic;   // after an elite fight
    std::optional<std::string_view> potion;
    std::int32_t gold = 0;  // already added to the run
    bool operator==(const Rewards&) const = default;
};

namespace run {

// The relic tiers of elite rewards, treasure rooms and event relics.
inline constexpr std::array<RelicTier, 3> COMMON_TO_RARE = {RelicTier::Common, RelicTier::Uncommon, RelicTier::Rare};

// The "bicho-" card an enemy can be recruited as: the committee's parts share
// "bicho-comite", "boton-sin-etiqueta" gives "bicho-boton".
std::optional<std::string_view> bicho_card_for(std::string_view enemy_id);

// The curses an event can give in a run of that region, in table order.
std::vector<std::string_view> curse_candidates(Region region);

namespace rewards {
// The "leyenda-" card of a boss ("jefe-obra" gives "leyenda-obra").
std::optional<std::string_view> legend_card(std::string_view boss_id);
}  // namespace rewards

}  // namespace run
}  // namespace naipora
