#pragma once
// Status names and descriptions, by the rules' status ids. A status whose
// meaning differs by side ("espinas" on the player or on an enemy) may have
// side forms; without one the general text serves.
#include <string>

#include "core/combat.hpp"
#include "text/lookup.hpp"

namespace naipora::text {

// "estado-<id>-nombre", else the id itself.
std::string status_name(const I18n& i18n, Status status);
// "estado-<id>-desc", else "".
std::string status_desc(const I18n& i18n, Status status);
// "estado-<id>-jugador-..." or "estado-<id>-enemigo-...", else the general text.
std::string status_name_for_side(const I18n& i18n, Status status, bool is_player);
std::string status_desc_for_side(const I18n& i18n, Status status, bool is_player);

}  // namespace naipora::text
