/*
 * Words potions from two sources: the catalogue gives the texts, and the potion's row gives the
 * numbers, rarity and use. Label and detail lines both build on the name and the effect.
 */
#include "text/potions.hpp"

#include "core/defs.hpp"
#include "text/keys.hpp"
#include "text/names.hpp"

namespace naipora::text {

std::string potion_effect(const I18n& i18n, std::string_view id) {
    const std::string key = potion_key(id, "efecto");
    if (!i18n.has(key)) return {};
    // The message can exist for an id without a row; it is then translated without arguments.
    const PotionDef* row = content::potions::potion_def(id);
    return row != nullptr ? tr_owned(i18n, key, number_args(row->values)) : tr(i18n, key);
}

std::string potion_label(const I18n& i18n, std::string_view id) {
    return tr(i18n, "consumible-etiqueta", {{"nombre", potion_name(i18n, id)}, {"efecto", potion_effect(i18n, id)}});
}

std::vector<std::string> potion_detail_lines(const I18n& i18n, std::string_view id) {
    std::vector<std::string> lines{potion_name(i18n, id), potion_effect(i18n, id)};
    if (const PotionDef* row = content::potions::potion_def(id)) {
        const std::string rarity = i18n.tr("consumible-rareza-" + std::string(rarity_letter(row->rarity)));
        // The null test comes first: a potion with no use action reads as passive whatever its
        // `outside_combat` says.
        const std::string_view use = row->on_use == nullptr ? "consumible-uso-pasivo"
                                     : row->outside_combat  ? "consumible-uso-siempre"
                                                            : "consumible-uso-combate";
        lines.push_back(rarity + ". " + i18n.tr(use));
    }
    const std::string flavour = potion_key(id, "sabor");
    if (i18n.has(flavour)) lines.push_back(i18n.tr(flavour));
    return lines;
}

}  // namespace naipora::text
