// Rewards of a won fight and the random card and relic offers. Every draw
// here is behaviour: the streams taken and the draws made from each decide
// what a reloaded run offers.
#include "run/rewards.hpp"

#include <algorithm>

#include "content/enemies/enemies.hpp"
#include "content/potions/potions.hpp"
#include "core/combat.hpp"

namespace naipora {

namespace {

// What a won fight of one kind pays: a gold range with both ends included, and the chances of each
// card rarity.
struct RewardRow {
    std::int32_t gold_low;
    std::int32_t gold_high;
    std::uint32_t common_percent;
    std::uint32_t uncommon_percent;  // rare: what remains of 100
};

// Indexed by the numeric value of CombatKind, so the rows must keep the enumerators' order. Rare
// cards get 3 percent in the first row and 10 in the second.
constexpr std::array<RewardRow, 3> REWARD_TABLE = {{
    {10, 20, 60, 37},  // normal
    {25, 35, 50, 40},  // elite
    {95, 105, 0, 0},   // boss: every card rare
}};

const RewardRow& reward_row(CombatKind kind) { return REWARD_TABLE[static_cast<std::size_t>(kind)]; }

constexpr std::uint32_t kRecruitPercent = 25;
constexpr std::uint32_t kPotionChanceStep = 10;
constexpr std::uint32_t kPotionChanceMax = 100;
constexpr std::size_t kBossRelicPasses = 3;
constexpr int kMaxCardDraws = 100;
constexpr std::string_view kAlwaysPotion = "lista-favoritos";

bool contains(const std::vector<std::string_view>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An id without a definition counts as no boss.
bool is_boss(std::string_view enemy_id) {
    const EnemyDef* def = content::enemies::enemy_def(enemy_id);
    return def != nullptr && def->kind == EnemyKind::Boss;
}

// Every act other than 1 and 2 gets the last boss.
std::string_view act_boss(std::uint8_t act) {
    if (act == 1) return "jefe-cadena";
    if (act == 2) return "jefe-obra";
    return "jefe-actualizacion";
}

// The view returned comes from the definition, not from the argument: callers pass a string built
// on the spot, and a view into it would dangle after the call.
std::optional<std::string_view> known_card(const std::string& id) {
    const CardDef* def = content::cards::card_def(id);
    if (def == nullptr) return std::nullopt;
    return def->id;
}

}  // namespace

namespace run {

// Enemies whose id starts with "comite" share the card "bicho-comite", and "boton-sin-etiqueta"
// gives "bicho-boton". Other ids are used whole; no such card means no value.
std::optional<std::string_view> bicho_card_for(std::string_view enemy_id) {
    std::string_view stem = enemy_id;
    if (stem.size() > 5 && stem.starts_with("comite")) stem = "comite";
    if (stem == "boton-sin-etiqueta") stem = "boton";
    return known_card("bicho-" + std::string(stem));
}

std::vector<std::string_view> curse_candidates(Region region) {
    std::vector<std::string_view> curses;
    for (const auto& group : content::tables().card_groups)
        for (const CardDef& row : group)
            if (row.card_type == CardType::Maldicion && row.rarity == CardRarity::Special &&
                region_admits(region, row.region))
                curses.push_back(row.id);
    return curses;
}

namespace rewards {
// "jefe-cadena" gives "leyenda-cadena"; an id without the prefix is used whole.
std::optional<std::string_view> legend_card(std::string_view boss_id) {
    std::string_view stem = boss_id;
    if (stem.size() > 4 && stem.starts_with("jefe-")) stem.remove_prefix(5);
    return known_card("leyenda-" + std::string(stem));
}
}  // namespace rewards

}  // namespace run

// ANY lifts the filter on rarity or type. The ids come in table order and the draws below pick by
// index, so reordering the card tables changes what the same stream offers.
std::vector<std::string_view> Run::offer_candidates(std::uint8_t rarity, std::uint8_t card_type) const {
    std::vector<std::string_view> ids;
    for (const auto& group : content::tables().card_groups) {
        for (const CardDef& row : group) {
            const auto t = static_cast<std::uint8_t>(row.card_type);
            const auto r = static_cast<std::uint8_t>(row.rarity);
            // Attacks, skills and powers of common to rare rarity only.
            if (t > 2 || r < 1 || r > 3 || !run::region_admits(region, row.region)) continue;
            if (rarity != run::ANY && r != rarity) continue;
            if (card_type != run::ANY && t != card_type) continue;
            ids.push_back(row.id);
        }
    }
    return ids;
}

// One stream serves the whole list, with a rarity roll and then an index for each card. The list
// may be shorter than count.
std::vector<std::string_view> Run::card_choices(CombatKind kind, std::size_t count) {
    const RewardRow& row = reward_row(kind);
    auralith::Wyrand g = stream();
    std::vector<std::string_view> choices;
    // Each pass adds a card or leaves the loop, so the draw limit matters only for a count above
    // 100.
    for (int draw = 0; draw < kMaxCardDraws && choices.size() < count; ++draw) {
        const std::uint32_t roll = g.below_u32(100);
        // In the normal row, rolls 0 to 59 are common, 60 to 96 uncommon and 97 to 99 rare.
        const std::uint8_t rarity = roll < row.common_percent                            ? 1
                                    : roll < row.common_percent + row.uncommon_percent ? 2
                                                                                        : 3;
        std::vector<std::string_view> candidates = offer_candidates(rarity, run::ANY);
        if (candidates.empty()) candidates = offer_candidates(run::ANY, run::ANY);
        if (candidates.empty()) break;
        // Done after the fallback, which therefore serves a rarity with no cards at all and not
        // one whose cards are used up.
        std::erase_if(candidates, [&](std::string_view id) { return contains(choices, id); });
        // Every card of the drawn rarity is already offered: the list ends here.
        if (candidates.empty()) break;
        choices.push_back(candidates[g.below_u64(candidates.size())]);
    }
    return choices;
}

std::optional<std::string_view> Run::random_card(std::uint8_t rarity) {
    std::vector<std::string_view> candidates = offer_candidates(rarity, run::ANY);
    if (candidates.empty()) candidates = offer_candidates(run::ANY, run::ANY);
    if (candidates.empty()) return std::nullopt;
    // Taken only once there is something to draw; an empty pool takes no stream.
    auralith::Wyrand g = stream();
    return candidates[g.below_u64(candidates.size())];
}

std::optional<std::string_view> Run::random_relic(std::span<const RelicTier> tiers) {
    // Taken before the candidates are known, unlike in random_card, so a call that finds no relic
    // still takes a stream.
    auralith::Wyrand g = stream();
    std::vector<RelicTier> wanted(tiers.begin(), tiers.end());
    if (tiers.size() >= 2) {
        const std::uint32_t roll = g.below_u32(100);
        // 50 percent common, 33 uncommon, 17 rare. A picked tier that was not asked for is ignored
        // and all the given tiers stay in play; a single tier makes no roll.
        const RelicTier picked = roll < 50 ? RelicTier::Common : roll < 83 ? RelicTier::Uncommon : RelicTier::Rare;
        if (std::find(tiers.begin(), tiers.end(), picked) != tiers.end()) wanted = {picked};
    }
    const auto candidates_of = [&](std::span<const RelicTier> of) {
        std::vector<std::string_view> ids;
        for (const RelicDef& row : content::tables().relics)
            if (std::find(of.begin(), of.end(), row.tier) != of.end() && run::region_admits(region, row.region) &&
                !has_relic(row.id))
                ids.push_back(row.id);
        return ids;
    };
    std::vector<std::string_view> candidates = candidates_of(wanted);
    // Every relic of the picked tier is held or barred by region, so the other given tiers get
    // their turn.
    if (candidates.empty()) candidates = candidates_of(tiers);
    if (candidates.empty()) return std::nullopt;
    return candidates[g.below_u64(candidates.size())];
}

// Streams are taken in a fixed order: gold, cards, recruit roll, relics, potion roll, potion.
// Moving a block changes what a reloaded run offers. Gold is paid into the run here and
// potion_chance moves, while cards, recruits, relics and the potion are returned as offers.
Rewards Run::combat_rewards(const Combat& combat) {
    const RewardRow& row = reward_row(combat.kind);
    Rewards rewards;

    {
        auralith::Wyrand g = stream();
        // Plus one to include the upper end: 10 to 20 gives a span of 11, a draw of 0 to 10 and so
        // 10 to 20 gold.
        const std::int64_t span = static_cast<std::int64_t>(row.gold_high) - row.gold_low + 1;
        const std::int32_t drawn = saturate_add(row.gold_low, g.below_u32(static_cast<std::uint32_t>(span)));
        rewards.gold = gold_with_bonus(drawn);
        // An amount below zero takes nothing from the run or its total.
        const std::int32_t gained = std::max(rewards.gold, 0);
        gold = saturate_add(gold, gained);
        stats.gold_earned = saturate_add(stats.gold_earned, gained);
    }

    rewards.cards = card_choices(combat.kind, 3);

    // The roll is made after every kind of fight, used or not.
    const std::uint32_t recruit_roll = stream().below_u32(100);
    // Elite fights always offer recruits, normal ones on rolls 0 to 24, boss fights never.
    const bool offers = combat.kind == CombatKind::Elite ||
                        (combat.kind == CombatKind::Normal && recruit_roll < kRecruitPercent);
    if (offers) {
        for (const Defeated& d : combat.defeated) {
            if (is_boss(d.id)) continue;
            const std::optional<std::string_view> card = run::bicho_card_for(d.id);
            if (!card) continue;
            // Compared by card, since different enemies can share one. The first defeated enemy
            // with that card gives the offer its id and variant.
            const bool offered = std::any_of(rewards.recruits.begin(), rewards.recruits.end(),
                                             [&](const RecruitOffer& o) { return o.card == *card; });
            if (!offered) rewards.recruits.push_back({*card, d.id, d.variant});
        }
    }

    if (combat.kind == CombatKind::Elite) rewards.relic = random_relic(run::COMMON_TO_RARE);
    if (combat.kind == CombatKind::Boss) {
        BossRewards boss;
        for (const Defeated& d : combat.defeated) {
            if (!is_boss(d.id)) continue;
            boss.legend = run::rewards::legend_card(d.id);
            if (boss.legend) break;
        }
        // Reached when no defeated boss has a legend card; the result may still be empty.
        if (!boss.legend) boss.legend = run::rewards::legend_card(act_boss(act));
        // The open list is rebuilt on each pass without the relics already picked, so the offers
        // differ from each other. There are fewer than three when the relics run out.
        for (std::size_t pass = 0; pass < kBossRelicPasses; ++pass) {
            std::vector<std::string_view> open;
            for (const RelicDef& r : content::tables().relics)
                if (r.tier == RelicTier::Boss && !has_relic(r.id) && !contains(boss.boss_relics, r.id) &&
                    run::region_admits(region, r.region))
                    open.push_back(r.id);
            // Nothing left to offer: no stream for this pass.
            if (open.empty()) continue;
            auralith::Wyrand g = stream();
            boss.boss_relics.push_back(open[g.below_u64(open.size())]);
        }
        rewards.boss = std::move(boss);
    }

    const bool always = has_relic(kAlwaysPotion);
    // Rolled even when the relic has already decided, so holding it does not change the streams
    // taken up to here.
    const std::uint32_t potion_roll = stream().below_u32(100);
    if (always || potion_roll < potion_chance) {
        // A chance of 40 pays on rolls 0 to 39 and then drops to 30. The comparison keeps the
        // unsigned subtraction from wrapping: 10 or less becomes 0.
        potion_chance = potion_chance > kPotionChanceStep ? potion_chance - kPotionChanceStep : 0;
        auralith::Wyrand g = stream();
        rewards.potion = content::potions::random_potion(g);
    } else {
        // Without a potion 40 rises to 50, up to 100, where the next roll must pay. The sum is
        // made in 64 bits so it cannot wrap before the cap.
        potion_chance = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(std::uint64_t{potion_chance} + kPotionChanceStep, kPotionChanceMax));
    }
    return rewards;
}

}  // namespace naipora
