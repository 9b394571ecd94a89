#include <cstdint>
#include <optional>
#include <string_view>

#include "content/cards/cards.hpp"

namespace naipora::content::cards {

std::optional<std::int32_t> card_counter_param(const CombatCard& card, std::string_view name) {
    const CardDef& row = card_def_or_panic(card.id);
    if (row.id == "leyenda-actualizacion" && name == "progreso") {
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
        default: return row.value("extra-auto", upgraded);
    }
}

}  // namespace naipora::content::cards
