#pragma once
// How an enemy's intent is worded: the numbers its text receives (the damage
// it would deal now, with every modifier), its move's own message or a
// general one by kind, the current intent with the stunned and hidden cases,
// and the coming intents an enemy with foresight lets the player hear.
// Each enemy-indexed builder stops with the rules' index error for an index
// outside the fight's enemy list; only `intent_description` works out
// anything, on its own copy of the fight.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/combat.hpp"
#include "text/lookup.hpp"

namespace naipora::text {

// The intent's named values but "base"; "dano" as the enemy's damage now
// (from "base" when there is one, else from the amount); then "golpes" and
// "n" (the hits, at least 1) when missing.
std::vector<NamedValue> intent_values(const Combat& combat, std::size_t enemy, const Intent& intent);
std::vector<TrArg> intent_number_args(const Combat& combat, std::size_t enemy, const Intent& intent);
// As the number arguments; for "jefe-obra" the pattern becomes its words.
std::vector<TrArg> intent_args(const I18n& i18n, const Combat& combat, std::size_t enemy, const Intent& intent);
// The same from numbers worked out earlier (a move's, as it began).
std::vector<TrArg> intent_args(const I18n& i18n, const Combat& combat, std::size_t enemy, const Intent& intent,
                               std::span<const NamedValue> values);
// The move's own message, else the general message of its kind.
std::string intent_text(const I18n& i18n, const Combat& combat, std::size_t enemy, const Intent& intent);
// The same with numbers worked out earlier: a move is worded with the values
// it began with, not those of the fight after it.
std::string intent_text(const I18n& i18n, const Combat& combat, std::size_t enemy, const Intent& intent,
                        std::span<const NamedValue> values);
// The enemy's current intent.
std::string intent_summary(const I18n& i18n, const Combat& combat, std::size_t enemy);
// The summary, then each foreseen intent as "intencion-despues", up to the
// enemy's foresight less one, fewer when the fight on the copy ends first.
std::string intent_description(const I18n& i18n, const Combat& combat, std::size_t enemy);

}  // namespace naipora::text
