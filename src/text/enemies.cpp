/*
 * Finds what an enemy is called and what it says by building message keys from its row and falling
 * back when a text is missing. Functions that take an Enemy get the row through row_of and read in
 * that enemy's variant; enemy_name_by_id and boss_name work without an Enemy.
 */
#include "text/enemies.hpp"

#include <algorithm>

#include "auralith/fatal_error.hpp"
#include "core/defs.hpp"
#include "text/keys.hpp"

namespace naipora::text {

namespace {

const EnemyDef& row_of(const Enemy& enemy) {
    // The fatal call must not return, as the next line dereferences the pointer.
    if (enemy.def == nullptr) auralith::fatal("enemy without row");
    return *enemy.def;
}

}  // namespace

std::string enemy_name(const I18n& i18n, const Enemy& enemy) {
    const EnemyDef& def = row_of(enemy);
    if (auto name = tr_region(i18n, suffixed(enemy_name_base(def), "nombre"), enemy.variant)) return std::move(*name);
    return std::string(def.id);
}

std::optional<std::string> enemy_text(const I18n& i18n, const Enemy& enemy, std::string_view suffix,
                                      std::span<const TrArg> args) {
    const EnemyDef& def = row_of(enemy);
    // Skipped when both bases are equal, so a missing text is not looked up twice.
    if (def.name_key && *def.name_key != def.key) {
        if (auto text = tr_region(i18n, suffixed(*def.name_key, suffix), enemy.variant, args)) return text;
    }
    return tr_region(i18n, suffixed(def.key, suffix), enemy.variant, args);
}

std::string enemy_description(const I18n& i18n, const Enemy& enemy) {
    return tr_region(i18n, suffixed(enemy_name_base(row_of(enemy)), "desc"), enemy.variant).value_or("");
}

std::string enemy_name_by_id(const I18n& i18n, std::string_view id, Variant variant) {
    const EnemyDef* def = content::enemies::enemy_def(id);
    // The form without a row matches the key that add_enemies requires for such a card source.
    const std::string base = def != nullptr ? std::string(enemy_name_base(*def)) : "enemigo-" + std::string(id);
    if (auto name = tr_region(i18n, suffixed(base, "nombre"), variant)) return std::move(*name);
    return std::string(id);
}

std::string boss_name(const I18n& i18n, std::uint8_t act) {
    const std::string_view word = act == 2 ? "obra" : act == 3 ? "actualizacion" : "cadena";
    const std::string key = "jefe-" + std::string(word) + "-nombre";
    // Checked first so that a missing name gives the plain word.
    if (i18n.has(key)) return i18n.tr(key);
    return std::string(word);
}

std::optional<std::string> enemy_action_phrase(const I18n& i18n, const Enemy& enemy, std::string_view move,
                                               std::int32_t count) {
    const std::string base = suffixed(row_of(enemy).key, "accion-" + std::string(move) + "-frase");
    // Counts below 1 ask for phrase 1; without the clamp a negative count would become a huge
    // unsigned number.
    const auto key = numbered_key(i18n, base, static_cast<std::uint64_t>(std::max(count, 1)), enemy.variant);
    if (!key) return std::nullopt;
    return i18n.tr(*key);
}

}  // namespace naipora::text
