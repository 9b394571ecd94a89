#pragma once
// The lines a fight reads as: the focused card's page, one enemy, the
// player, everybody's statuses, and the one-line texts of the target row and
// the information keys. Every builder only reads the fight and the content
// tables and words through the catalogue; nothing is kept between calls.
//
// Status texts take a side: the player's forms ("jugador") or an enemy's.
// A card id without a row stops with "unknown card <id>", an enemy index
// outside the fight with the rules' index error; the rules create neither.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/combat.hpp"
#include "text/lookup.hpp"

namespace naipora::buffers {

using text::I18n;
using text::TrArg;

// Name, cost (with "carta-capa-no-pagas" when it is above the energy), type,
// summary, effect, the glossary of the effect, this fight's history and
// flavour; blank lines dropped. A hidden card: name, cost and
// "carta-capa-minimalista", always three lines.
std::vector<std::string> card_detail_items(const I18n& i18n, const Combat& combat, const CombatCard& card,
                                           Region region);
// Hit points (with the enemy's name), intent, statuses, the recent moves of
// the unlabelled button, and the description; only the first line names it.
std::vector<std::string> enemy_items(const I18n& i18n, const Combat& combat, std::size_t enemy);
// Four number lines, "info-estados-ninguno" when nothing else follows, then
// statuses and powers: never fewer than five lines.
std::vector<std::string> player_items(const I18n& i18n, const Combat& combat, Region region);
// The player's statuses and powers, then each living enemy's statuses and
// description, each line led by whose it is.
std::vector<std::string> status_items(const I18n& i18n, const Combat& combat, Region region);

// One line per non-zero status (negative values included, told as "menos"
// and their size), by code.
std::vector<std::string> status_lines(const I18n& i18n, const StatusMap& statuses, bool is_player);
// One line per power, in id order, every amount included.
std::vector<std::string> power_lines(const I18n& i18n, const Combat& combat, Region region);
// "info-poderes" with the enemy's description; none when it has none.
std::optional<std::string> enemy_description_line(const I18n& i18n, const Enemy& enemy);
// The last moves of the unlabelled button (at most four, newest first);
// none for any other enemy or before its first move.
std::optional<std::string> recent_actions_line(const I18n& i18n, const Combat& combat, std::size_t enemy);

// The side-less status entries joined by ", "; "" when there are none.
std::string status_summary(const I18n& i18n, const StatusMap& statuses);
// The player's status and power entries, or "info-estados-ninguno".
std::string player_status_summary(const I18n& i18n, const Combat& combat);
// What the target row says of an enemy and of the player.
std::string enemy_target_text(const I18n& i18n, const Combat& combat, std::size_t enemy);
std::string player_target_text(const I18n& i18n, const Combat& combat);

}  // namespace naipora::buffers
