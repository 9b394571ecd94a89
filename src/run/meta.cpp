#include "run/meta.hpp"

#include <algorithm>
#include <array>

#include "auralith/json_text.hpp"
#include "run/record_json.hpp"

namespace naipora {

namespace {

constexpr std::array<std::string_view, 6> META_FIELDS = {"seen", "fichados", "desesperacion_max",
                                                         "runs", "wins",     "best_act"};

void add_once(std::vector<std::string>& ids, std::string_view id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
}

}  // namespace

void Meta::add_seen(std::string_view id) { add_once(seen, id); }

void Meta::add_fichado(std::string_view id) {
    add_seen(id);
    add_once(fichados, id);
}

std::string Meta::to_json() const {
    auralith::json::Writer w;
    w.begin_object();
    w.key("seen").begin_array();
    for (const std::string& id : seen) w.value(std::string_view(id));
    w.end_array();
    w.key("fichados").begin_array();
    for (const std::string& id : fichados) w.value(std::string_view(id));
    w.end_array();
    w.key("desesperacion_max").value(static_cast<unsigned>(desesperacion_max));
    w.key("runs").value(runs);
    w.key("wins").value(wins);
    w.key("best_act").value(static_cast<unsigned>(best_act));
    w.end_object();
    return w.take();
}

Meta Meta::from_json(std::string_view text) {
    const auto value = run::record_json::parse(text);
    if (!value || !value->is_object()) return {};
    const auto f = run::record_json::Fields::of(*value, META_FIELDS, META_FIELDS.size());
    Meta m;
    const bool ok = f && f->required("seen", m.seen) && f->required("fichados", m.fichados) &&
                    f->required("desesperacion_max", m.desesperacion_max) && f->required("runs", m.runs) &&
                    f->required("wins", m.wins) && f->required("best_act", m.best_act);
    return ok ? m : Meta{};
}

}  // namespace naipora
