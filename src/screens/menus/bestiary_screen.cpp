/*
 * Turns the enemy tables and the stored progress record into the bestiary's finished text lines.
 * The tables decide which entries exist and in what order; the record decides how much each one
 * reveals. bestiary_screen() takes the ids once and tests them with bestiary_contains() for the
 * counts and the lines alike, so the two agree.
 */
#include "screens/menus/bestiary_screen.hpp"

#include <auralith/app.hpp>

#include <algorithm>
#include <cstdint>

#include "content/enemies/enemies.hpp"
#include "flow/run_flow.hpp"
#include "run/meta.hpp"
#include "text/enemies.hpp"
#include "text/keys.hpp"
#include "text/lookup.hpp"

namespace naipora::menu {

std::vector<std::string_view> bestiary_enemy_ids() {
    std::vector<std::string_view> ids;
    for (const auto& table : content::enemies::ENEMY_TABLES) {
        for (const EnemyDef& def : table) {
            if (def.act_number == 0 || def.id.starts_with("prueba")) continue;
            if (def.kind != EnemyKind::Part) {
                ids.push_back(def.id);
            } else if (def.id.starts_with(BESTIARY_COMITE) &&
                       std::find(ids.begin(), ids.end(), BESTIARY_COMITE) == ids.end()) {
                ids.push_back(BESTIARY_COMITE);
            }
        }
    }
    return ids;
}

bool bestiary_contains(std::span<const std::string> list, std::string_view id) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
        // The prefix test applies only when "comite" itself is asked for; any other id needs an
        // exact match.
        return entry == id || (id == BESTIARY_COMITE && entry.starts_with(BESTIARY_COMITE));
    });
}

namespace {

// The enemy's description, or "" when it has none.
std::string description(const auralith::App& app, std::string_view id) {
    // An id without a definition falls back to an "enemigo-<id>" base, so the shared "comite"
    // entry can have a description without being an enemy in the tables.
    const EnemyDef* def = content::enemies::enemy_def(id);
    const std::string base = def != nullptr ? std::string(text::enemy_name_base(*def)) : "enemigo-" + std::string(id);
    return text::tr_region(app.i18n, text::suffixed(base, "desc"), 0).value_or(std::string());
}

bool is_boss(std::string_view id) {
    const EnemyDef* def = content::enemies::enemy_def(id);
    return def != nullptr && def->kind == EnemyKind::Boss;
}

}  // namespace

auralith::TextReader bestiary_screen(auralith::App& app) {
    const Meta meta = run::read_meta(app);
    const std::vector<std::string_view> ids = bestiary_enemy_ids();
    // Recruits are recorded under the member that was beaten, so the
    // committee's entry counts a member's recruit as its own.
    const auto seen = [&](std::string_view id) { return bestiary_contains(meta.seen, id); };
    const auto recruited = [&](std::string_view id) { return bestiary_contains(meta.fichados, id); };
    // Counted over the listed ids, not over the record's entries: two committee members seen count
    // once, and recorded ids that are not listed count for nothing. The count therefore cannot
    // pass the total, and equality means every entry is open.
    const auto seen_count = static_cast<std::int64_t>(std::count_if(ids.begin(), ids.end(), seen));
    const auto recruited_count = static_cast<std::int64_t>(std::count_if(ids.begin(), ids.end(), recruited));
    const auto total = static_cast<std::int64_t>(ids.size());

    auralith::TextReader reader;
    reader.title = app.i18n.tr("zumbillopedia-titulo");
    reader.name = "zumbillopedia";
    reader.lines.push_back(app.i18n.tr("zumbillopedia-desc"));
    reader.lines.push_back(text::tr(app.i18n, "zumbillopedia-contador",
                                    {{"vistos", seen_count}, {"fichados", recruited_count}, {"total", total}}));
    if (seen_count == 0) reader.lines.push_back(app.i18n.tr("zumbillopedia-vacia"));
    for (const std::string_view id : ids) {
        // An unseen enemy still takes up its line, so the order and number of entries stay the
        // same as the record fills. Being recruited does not open an entry by itself.
        if (!seen(id)) {
            reader.lines.push_back(app.i18n.tr("zumbillopedia-entrada-oculta"));
            continue;
        }
        const std::string state =
            app.i18n.tr(recruited(id) ? "zumbillopedia-estado-fichado" : "zumbillopedia-estado-visto");
        reader.lines.push_back(text::tr(app.i18n,
                                        is_boss(id) ? "zumbillopedia-entrada-legendaria" : "zumbillopedia-entrada",
                                        {{"nombre", text::enemy_name_by_id(app.i18n, id, 0)},
                                         {"estado", state},
                                         {"desc", description(app, id)}}));
    }
    if (seen_count == total) reader.lines.push_back(app.i18n.tr("zumbillopedia-completa"));
    return reader;
}

}  // namespace naipora::menu
