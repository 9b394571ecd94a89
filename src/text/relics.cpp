/*
 * Joins a relic's name and its effect, filled with the row's values, into one string.
 */
#include "text/relics.hpp"

#include "core/defs.hpp"
#include "text/keys.hpp"
#include "text/names.hpp"

namespace naipora::text {

std::string relic_description(const I18n& i18n, std::string_view id) {
    const std::string key = relic_key(id, "efecto");
    std::string effect;
    // Without an effect message the result still ends in ". ".
    if (i18n.has(key)) {
        const RelicDef* row = content::relics::relic_def(id);
        effect = row != nullptr ? tr_owned(i18n, key, number_args(row->values)) : tr(i18n, key);
    }
    return relic_name(i18n, id) + ". " + effect;
}

}  // namespace naipora::text
