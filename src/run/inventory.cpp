// The run's deck, relics and potions between fights: cards gained, recruited
// and upgraded, relics picked up (a few act at once), potions stored and
// drunk on the map. Values read from a save go through 64-bit sums saturated
// to the field, so no stored number can overflow them.
#include <algorithm>

#include "auralith/numeric.hpp"
#include "content/potions/potions.hpp"
#include "core/combat.hpp"
#include "core/defs.hpp"
#include "run/run.hpp"

namespace naipora {

namespace {

// Serves twice in potion_slots: as the starting count and as the fallback when relic values push
// the sum below one.
constexpr std::uint32_t kBaseSlots = 3;
// Each of these held adds its own "n" to the belt.
constexpr std::array<std::string_view, 4> SLOT_RELICS = {"bolsillo-extra", "estuche", "kit-supervivencia",
                                                         "lista-favoritos"};

// A recruited card that counts against the limit: a known bicho card that is
// not legendary.
bool counts_as_recruit(std::string_view id) {
    // A card without a row has no type to judge, so it never uses up a place of the limit.
    const CardDef* def = content::cards::card_def(id);
    return def != nullptr && def->card_type == CardType::Bicho && def->rarity != CardRarity::Legendary;
}

std::int32_t relic_value(std::string_view relic, std::string_view name) {
    return content::relics::relic_def_or_panic(relic).value(name);
}

}  // namespace

// The id is not checked: a card the catalogue lacks can enter the deck, which is why readers of
// the deck test the definition for null.
void Run::add_card(std::string_view id, bool upgraded) { deck.push_back({std::string(id), upgraded}); }

// Gives deck positions in ascending order, good only until a card is erased from the deck.
std::vector<std::size_t> Run::upgradable_cards(std::uint8_t card_type) const {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (deck[i].upgraded) continue;
        const CardDef* def = content::cards::card_def(deck[i].id);
        if (def == nullptr || def->card_type == CardType::Estado || def->card_type == CardType::Maldicion ||
            def->rarity == CardRarity::Special)
            continue;
        // ANY switches the type filter off; another value is compared with the number of the
        // CardType.
        if (card_type != run::ANY && static_cast<std::uint8_t>(def->card_type) != card_type) continue;
        indices.push_back(i);
    }
    return indices;
}

bool Run::upgrade_card(std::size_t index) {
    // Membership in this list is the whole check: it turns down an index past the end, a card
    // already upgraded, an unknown card and the types that cannot be upgraded.
    const auto candidates = upgradable_cards(run::ANY);
    if (std::find(candidates.begin(), candidates.end(), index) == candidates.end()) return false;
    deck[index].upgraded = true;
    return true;
}

std::vector<std::size_t> Run::recruited_cards() const {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < deck.size(); ++i)
        if (counts_as_recruit(deck[i].id)) indices.push_back(i);
    return indices;
}

// `replace` and `index` matter only when a card that is not legendary meets a full limit. Below
// the limit they are ignored and no card leaves the deck.
bool Run::recruit(std::string_view card_id, bool replace, std::size_t index) {
    const CardDef* def = content::cards::card_def(card_id);
    if (def == nullptr || def->card_type != CardType::Bicho) return false;
    // Legendary cards are neither limited nor counted.
    if (def->rarity != CardRarity::Legendary && recruited_cards().size() >= RECRUIT_LIMIT) {
        // The outgoing card must itself count as a recruit, or removing it would free no place.
        // The test comes before the erase, so a refusal leaves the deck as it was.
        if (!replace || index >= deck.size() || !counts_as_recruit(deck[index].id)) return false;
        deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(index));
    }
    add_card(card_id, false);
    return true;
}

std::uint32_t Run::potion_slots() const {
    std::int64_t slots = kBaseSlots;
    for (const std::string_view relic : SLOT_RELICS)
        if (has_relic(relic)) slots += relic_value(relic, "n");
    // A sum below one gives the base of 3, not 1: relics worth -4 make 3 - 4 = -1 and yield 3
    // slots, while relics worth -2 yield 1.
    if (slots < 1) return kBaseSlots;
    return auralith::saturate_int<std::uint32_t>(slots);
}

bool Run::add_potion(std::string_view id) {
    if (potions.size() >= potion_slots() || content::potions::potion_def(id) == nullptr) return false;
    potions.emplace_back(id);
    return true;
}

bool Run::gain_relic(std::string_view id) {
    if (has_relic(id) || content::relics::relic_def(id) == nullptr) return false;
    // The relic is stored before its effect runs, because potion_slots looks at held relics:
    // "estuche" and "kit-supervivencia" must already count when their potions are added.
    relics.push_back({std::string(id), 0});
    if (id == "tupper") {
        const std::int32_t vida = relic_value(id, "vida");
        max_hp = saturate_add(max_hp, vida);
        // Measured against the raised maximum: with a value of 7, 50 of 70 becomes 57 of 77. A
        // negative value lowers the maximum but heals nothing.
        const std::int64_t missing = static_cast<std::int64_t>(max_hp) - hp;
        hp = saturate_add(hp, std::max<std::int64_t>(0, std::min<std::int64_t>(missing, vida)));
    } else if (id == "estuche") {
        // One stream whether or not the belt has room for the potion.
        auralith::Wyrand g = stream();
        add_potion(content::potions::random_potion(g));
    } else if (id == "cupon-premiado") {
        // A negative value counts as 0, so the pickup cannot take gold or lower the earned total.
        const std::int32_t oro = std::max(relic_value(id, "oro"), 0);
        gold = saturate_add(gold, oro);
        stats.gold_earned = saturate_add(stats.gold_earned, oro);
    } else if (id == "kit-supervivencia") {
        // One stream per potion until the belt is full; a refused potion ends
        // the filling, so a bad table cannot loop forever.
        while (potions.size() < potion_slots()) {
            auralith::Wyrand g = stream();
            if (!add_potion(content::potions::random_potion(g))) break;
        }
    }
    return true;
}

std::int32_t Run::gold_with_bonus(std::int32_t amount) const {
    if (!has_relic("monedero-doblado")) return amount;
    const std::int64_t percent = 100 + static_cast<std::int64_t>(relic_value("monedero-doblado", "porcentaje"));
    // Multiplies before dividing and drops the fraction: 25 gold with a bonus of 50 percent gives
    // 25 * 150 / 100 = 37.
    return auralith::saturate_int<std::int32_t>(static_cast<std::int64_t>(amount) * percent / 100);
}

// The transport card adds points to the percentage, the blanket a flat amount after it. With 70
// maximum hit points and neither relic the result is 21, or 14 from level 6. It is not cut to the
// hit points missing.
std::int32_t Run::rest_heal_amount() const {
    constexpr std::uint8_t kHarderRestLevel = 6;
    std::int64_t percent = desesperacion >= kHarderRestLevel ? 20 : 30;
    if (has_relic("tarjeta-transporte")) percent += relic_value("tarjeta-transporte", "porcentaje");
    std::int64_t heal = percent * max_hp / 100;
    if (has_relic("manta-sofa")) heal += relic_value("manta-sofa", "vida");
    return auralith::saturate_int<std::int32_t>(heal);
}

// Null means the potion was refused and is still held; 0 means it was drunk and healed nothing, as
// at full health.
std::optional<std::int32_t> Run::use_potion_on_map(std::size_t index) {
    if (index >= potions.size()) return std::nullopt;
    const PotionDef* def = content::potions::potion_def(potions[index]);
    if (def == nullptr || !def->outside_combat) return std::nullopt;
    const std::int64_t heal = def->id == "curar-grande"
                                  ? static_cast<std::int64_t>(max_hp) * def->value("porcentaje") / 100
                                  : def->value("vida");
    potions.erase(potions.begin() + static_cast<std::ptrdiff_t>(index));
    const std::int64_t missing = static_cast<std::int64_t>(max_hp) - hp;
    // Limits the heal to what is missing: a heal of 20 at 60 of 70 returns 10. A negative heal
    // counts as 0.
    const std::int64_t healed = std::max<std::int64_t>(0, std::min(missing, std::max<std::int64_t>(heal, 0)));
    hp = saturate_add(hp, healed);
    return auralith::saturate_int<std::int32_t>(healed);
}

}  // namespace naipora
