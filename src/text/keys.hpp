#pragma once
// How the game's texts name their messages: the key patterns built from
// content ids, and the fixed keys the text builders ask for with their
// argument names. The builders and the catalogue check share them.
#include <span>
#include <string>
#include <string_view>

#include "core/defs.hpp"
#include "core/note_keys.hpp"

namespace naipora::text {

// "carta-" + id + "-" + part ("nombre", "resumen", "efecto", "sabor").
std::string card_key(std::string_view id, std::string_view part);
// "accesorio-" + id + "-" + part ("nombre", "efecto").
std::string relic_key(std::string_view id, std::string_view part);
// "consumible-" + id + "-" + part ("nombre", "efecto", "sabor").
std::string potion_key(std::string_view id, std::string_view part);
// "estado-" + id + "-" + part ("nombre", "desc", "jugador-nombre" ...).
std::string status_key(std::string_view id, std::string_view part);

// The base of an enemy row's name and description: its name key base when it
// has one, else its key base.
std::string_view enemy_name_base(const EnemyDef& def);
// "-" + suffix after a base.
std::string suffixed(std::string_view base, std::string_view suffix);

// The text word of a card type ("ataque" ... "bicho") and of a potion
// rarity ("c", "p", "r").
std::string_view card_type_word(CardType type);
std::string_view rarity_letter(PotionRarity rarity);

// Arguments a card's texts receive besides its named values, in the order the
// builders add them, and the cards whose counter gives one of them.
struct CounterParam {
    std::string_view card;
    std::string_view name;
};
std::span<const CounterParam> counter_params();

// The fixed keys the text builders ask for, with their arguments.
std::span<const MessageKey> text_keys();

}  // namespace naipora::text
