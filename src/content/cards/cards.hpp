#pragma once
// The card catalogue: six constant groups of rows, in a fixed order that every
// walk over all cards follows. Lookups by id (`card_def`, `card_def_or_panic`)
// are the registry's, declared with the records in content/defs.hpp.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "content/defs.hpp"
#include "core/combat.hpp"

namespace naipora::content::cards {

// The sizes are part of the contract: a table with another row count does
// not compile.
extern const CardDef STARTER_CARDS[10];  // 4 starter cards and the 6 noise cards
extern const CardDef STATUS_CARDS[8];    // status and curse cards
extern const CardDef PRIMERA_CARDS[30];  // first card set
extern const CardDef SEGUNDA_CARDS[35];  // second card set
extern const CardDef SALA_CARDS[17];     // room cards
extern const CardDef BICHO_CARDS[39];    // 36 bicho cards and 3 leyenda cards

inline constexpr std::array<std::span<const CardDef>, 6> CARD_GROUPS = {
    std::span<const CardDef>(STARTER_CARDS), std::span<const CardDef>(STATUS_CARDS),
    std::span<const CardDef>(PRIMERA_CARDS), std::span<const CardDef>(SEGUNDA_CARDS),
    std::span<const CardDef>(SALA_CARDS),    std::span<const CardDef>(BICHO_CARDS),
};
inline constexpr std::size_t CARD_COUNT = 139;

// A number of a card text computed from the card's counter: "progreso" of
// "leyenda-actualizacion" (counter x 25) and "total" of "bicho-audionotero"
// ("dano" + "extra" x counter); nothing otherwise. Fatal "unknown card " + id
// for an id without a row.
std::optional<std::int32_t> card_counter_param(const CombatCard& card, std::string_view name);

// Per-hit bonus of a rhythm card: perfect gives "extra", missed 0, automatic
// (any other value) "extra-auto".
std::int32_t rhythm_bonus(const CardDef& row, std::uint8_t upgraded, RhythmHit hit);

// Play functions shared across the groups.
void gain_block_from_card(Combat& c, const CardPlay& p);  // player_gain_block("bloqueo")

// Behaviour not built yet: fatal "unimplemented <id>" when used.
void play_unimplemented(Combat& c, const CardPlay& p);
void trigger_unimplemented(Combat& c, std::uint32_t instance, CardTrigger t);
void choice_unimplemented(Combat& c, const CardPlay& p, const std::vector<std::uint32_t>& picks);

}  // namespace naipora::content::cards
