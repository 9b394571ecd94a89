#pragma once
// The spoken texts of an enemy: its name, its description, the lines its own
// messages give (appearance, death, phases, notes) and the phrases it says
// with its moves. Every text is looked up in the enemy's own speech variant;
// a missing name reads as the row's id, every other missing text as nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/combat.hpp"
#include "text/lookup.hpp"

namespace naipora::text {

std::string enemy_name(const I18n& i18n, const Enemy& enemy);
// The row's name base + "-" + suffix, then its key base + "-" + suffix.
std::optional<std::string> enemy_text(const I18n& i18n, const Enemy& enemy, std::string_view suffix,
                                      std::span<const TrArg> args = {});
// The description, or "" when there is none.
std::string enemy_description(const I18n& i18n, const Enemy& enemy);
// A name for an id with or without a row ("enemigo-" + id names one without).
std::string enemy_name_by_id(const I18n& i18n, std::string_view id, Variant variant);
// The name of an act's boss: "obra" for act 2, "actualizacion" for act 3,
// "cadena" for any other; the word itself when its name is missing.
std::string boss_name(const I18n& i18n, std::uint8_t act);
// The phrase of a move's `count`-th use: the highest numbered phrase not above
// it, so the last phrase repeats; nothing when the move has none.
std::optional<std::string> enemy_action_phrase(const I18n& i18n, const Enemy& enemy, std::string_view move,
                                               std::int32_t count);

}  // namespace naipora::text
