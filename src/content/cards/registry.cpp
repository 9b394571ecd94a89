/*
 * Shared lookups and guards that the card effects lean on. Numbers come from the definition row of
 * a card, read at the upgrade level of the copy in play, and a play that lacks its target stops
 * the program instead of going on. A card that needs the player to choose parks a pending request
 * here, and the choice handler in its row finishes the effect.
 */
#include <cstdint>
#include <optional>
#include <string_view>

#include "auralith/fatal_error.hpp"
#include "content/cards/cards.hpp"

namespace naipora::content::cards {

std::optional<std::int32_t> card_counter_param(const CombatCard& card, std::string_view name) {
    const CardDef& row = card_def_or_panic(card.id);
    if (row.id == "leyenda-actualizacion" && name == "progreso") {
        // A counter of 3 shows 75; the unsigned product wraps where a signed one would overflow.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(card.counter) * 25u);
    }
    if (row.id == "bicho-audionotero" && name == "total") {
        const std::int32_t dano = row.value("dano", card.upgraded);
        const std::int32_t extra = row.value("extra", card.upgraded);
        // Plain 32-bit arithmetic, wrapping rather than overflowing.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(dano) +
                                         static_cast<std::uint32_t>(extra) * static_cast<std::uint32_t>(card.counter));
    }
    return std::nullopt;
}

std::int32_t rhythm_bonus(const CardDef& row, std::uint8_t upgraded, RhythmHit hit) {
    switch (hit) {
        case RhythmHit::Perfect: return row.value("extra", upgraded);
        case RhythmHit::Missed: return 0;
        // Any hit that is neither perfect nor missed earns the smaller-key value "extra-auto".
        default: return row.value("extra-auto", upgraded);
    }
}

std::int32_t own_value(const Combat& c, std::uint32_t instance, std::string_view id, std::string_view name) {
    const CombatCard* card = c.find_card(instance);
    // An instance that cannot be found is read at level 0, the plain card.
    return card_def_or_panic(id).value(name, card != nullptr ? card->upgraded : 0);
}

std::size_t attack_target(const CardPlay& p) {
    if (!p.target) auralith::fatal("attack without target");
    return *p.target;
}

std::size_t card_target(const CardPlay& p) {
    if (!p.target) auralith::fatal("card without target");
    return *p.target;
}

// The card being played is left out of the count, so 4 gives 3; the zero test stops the
// subtraction from wrapping.
std::uint32_t earlier_cards_this_turn(const Combat& c) { return c.cards_this_turn == 0 ? 0 : c.cards_this_turn - 1; }

void ask_for_cards(Combat& c, const CardPlay& p, std::vector<std::uint32_t> candidates, std::string_view prompt,
                   std::uint64_t min, std::uint64_t max) {
    c.set_pending(pending::Cards{p.target, p.def->id, p.instance, p.upgraded, std::move(candidates), prompt, min, max});
}

}  // namespace naipora::content::cards
