#pragma once
// The card catalogue: six constant groups of rows, in a fixed order that every
// walk over all cards follows. Lookups by id (`card_def`, `card_def_or_panic`)
// are the registry's, declared with the records in core/defs.hpp.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/combat.hpp"
#include "core/defs.hpp"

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

// ---- what the play, trigger and choice functions share

// A trigger hook has no CardPlay: it reads its own row's value with its card's
// upgraded flag (not upgraded when the card cannot be found).
std::int32_t own_value(const Combat& c, std::uint32_t instance, std::string_view id, std::string_view name);
// The play's target. Each set words its own fatal error for a missing one:
// the first and second sets "attack without target" (skills included), the
// room, bicho and leyenda cards "card without target".
std::size_t attack_target(const CardPlay& p);
std::size_t card_target(const CardPlay& p);
// The cards played this turn before the one resolving (the play counter
// already counts it); 0 when nothing was counted.
std::uint32_t earlier_cards_this_turn(const Combat& c);
// Asks the player to pick cards for this play (its continuation is the
// card's `on_choice`); the fight waits for the answer.
void ask_for_cards(Combat& c, const CardPlay& p, std::vector<std::uint32_t> candidates, std::string_view prompt,
                   std::uint64_t min, std::uint64_t max);

// ---- play functions shared across the groups
void gain_block_from_card(Combat& c, const CardPlay& p);   // player_gain_block("bloqueo")
void strike_target(Combat& c, const CardPlay& p);          // audio-un-segundo, bloquear-reportar, toque-firme
void strike_target_twice(Combat& c, const CardPlay& p);    // choque-bastones, doble-toque
void power_of_bloqueo(Combat& c, const CardPlay& p);       // its own id as a power of "bloqueo"
void power_of_dano(Combat& c, const CardPlay& p);          // its own id as a power of "dano"
void power_of_one(Combat& c, const CardPlay& p);           // its own id as a power of 1
void energy_next_turn(Combat& c, const CardPlay& p);       // "energia" of energia-siguiente
// A power of 1 whose upgraded "energia" also grows a fight counter the rules
// turn into energy (tiflotecnologia-punta, rutina-siempre).
void power_with_energy_counter(Combat& c, const CardPlay& p, std::string_view counter);

}  // namespace naipora::content::cards
