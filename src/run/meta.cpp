/*
 * Turns the progress record into JSON text and back, and keeps its two id lists free of
 * duplicates. Writing and reading both follow the one list in record_fields, so a new member
 * reaches the text only once it is listed there.
 */
#include "run/meta.hpp"

#include <algorithm>
#include <tuple>

#include "run/record_json.hpp"

namespace naipora {

namespace {

void add_once(std::vector<std::string>& ids, std::string_view id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
}

}  // namespace

// Found by argument-dependent lookup from record_json.
[[maybe_unused]] static constexpr auto record_fields(const Meta*) {
    using run::record_json::Field;
    // None of these is marked optional, so a text lacking one of the keys fails as a whole.
    return std::tuple{Field{"seen", &Meta::seen}, Field{"fichados", &Meta::fichados},
                      Field{"desesperacion_max", &Meta::desesperacion_max}, Field{"runs", &Meta::runs},
                      Field{"wins", &Meta::wins}, Field{"best_act", &Meta::best_act}};
}

void Meta::add_seen(std::string_view id) { add_once(seen, id); }

void Meta::add_fichado(std::string_view id) {
    add_seen(id);
    add_once(fichados, id);
}

std::string Meta::to_json() const {
    auralith::json::Writer w;
    run::record_json::write(w, *this);
    return w.take();
}

Meta Meta::from_json(std::string_view text) { return parse(text).value_or(Meta{}); }

std::optional<Meta> Meta::parse(std::string_view text) {
    const auto value = run::record_json::parse(text);
    Meta m;
    // The object form only, every key given once.
    if (!value || !value->is_object() || !run::record_json::read(*value, m)) return std::nullopt;
    return m;
}

}  // namespace naipora
