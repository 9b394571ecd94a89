/*
 * Looks up status texts by id, from the most specific key to the most general. The side forms try
 * their own key, then hand over to the general functions, which end in the id for a name and in an
 * empty string for a description.
 */
#include "text/statuses.hpp"

#include "text/keys.hpp"

namespace naipora::text {

namespace {

std::optional<std::string> translated(const I18n& i18n, const std::string& key) {
    if (!i18n.has(key)) return std::nullopt;
    return i18n.tr(key);
}

// Goes in as the part of the key, so a player's name form becomes "estado-espinas-jugador-nombre".
std::string side_part(bool is_player, std::string_view part) {
    return std::string(is_player ? "jugador-" : "enemigo-") + std::string(part);
}

}  // namespace

std::string status_name(const I18n& i18n, Status status) {
    const std::string_view id = status_id(status);
    return translated(i18n, status_key(id, "nombre")).value_or(std::string(id));
}

std::string status_desc(const I18n& i18n, Status status) {
    return translated(i18n, status_key(status_id(status), "desc")).value_or("");
}

std::string status_name_for_side(const I18n& i18n, Status status, bool is_player) {
    if (auto text = translated(i18n, status_key(status_id(status), side_part(is_player, "nombre")))) return *text;
    return status_name(i18n, status);
}

std::string status_desc_for_side(const I18n& i18n, Status status, bool is_player) {
    if (auto text = translated(i18n, status_key(status_id(status), side_part(is_player, "desc")))) return *text;
    return status_desc(i18n, status);
}

}  // namespace naipora::text
