#pragma once
// The combat screen: the engine screen on which one fight is played by ear.
//
// What is here so far are the texts of its information keys and pile lists,
// worked out afresh from the fight at each key press: a pile's contents, the
// potion belt, the whole deck of the fight, the enemies' intents and the
// relics. They only read the fight.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/combat.hpp"
#include "text/lookup.hpp"

namespace naipora::screens {

using text::I18n;

class CombatScreen {
public:
    // "info-pila" with n = 0 for an empty pile, else "info-pila-contenido"
    // with the cards' names in pile order, or sorted by their bytes.
    static std::string pile_info(const I18n& i18n, const Combat& combat, Pile pile, bool sorted, Region region);
    // "consumible-fila-vacia", or "consumible-fila" followed by each potion's
    // label in belt order.
    static std::string potion_belt_info(const I18n& i18n, const Combat& combat);
    // The hand, then the draw, discard and exhaust piles, each in its own
    // order; the card being played is not part of it.
    static std::vector<CombatCard> all_cards(const Combat& combat);
    // One "intencion-siguiente" per enemy index, in the order given.
    static std::vector<std::string> intent_announcement(const I18n& i18n, const Combat& combat,
                                                        std::span<const std::size_t> enemies);
    // One "info-accesorio-contador" (name and counter) per relic, in order.
    static std::vector<std::string> relic_info_lines(const I18n& i18n, std::span<const CombatRelic> relics);
    // One line per relic: its name, ". " and its effect with the relic's
    // values, or nothing after ". " when it has no effect text.
    static std::vector<std::string> relic_effect_lines(const I18n& i18n, std::span<const CombatRelic> relics);
};

}  // namespace naipora::screens
