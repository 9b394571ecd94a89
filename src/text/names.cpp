/*
 * Finds the name message of a card, relic or potion and falls back to its id when there is none.
 */
#include "text/names.hpp"

#include "text/keys.hpp"

namespace naipora::text {

namespace {

std::string translated_or(const I18n& i18n, const std::string& key, std::string_view fallback) {
    if (i18n.has(key)) return i18n.tr(key);
    return std::string(fallback);
}

}  // namespace

std::string card_name(const I18n& i18n, const CardDef& card, Variant variant) {
    // An empty result means that neither the regional nor the plain key exists, so the id is used
    // below.
    if (auto name = tr_region(i18n, card_key(card.id, "nombre"), variant)) return std::move(*name);
    return std::string(card.id);
}

std::string relic_name(const I18n& i18n, std::string_view id) {
    return translated_or(i18n, relic_key(id, "nombre"), id);
}

std::string potion_name(const I18n& i18n, std::string_view id) {
    return translated_or(i18n, potion_key(id, "nombre"), id);
}

}  // namespace naipora::text
