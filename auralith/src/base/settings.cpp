/*
 * Keeps an ordered list of setting definitions beside a map of current values, and carries the
 * values to and from the "settings" object in storage. Definitions have to be registered before
 * loading, because stored keys without one are skipped. Stepping looks up a definition, works out
 * the next value by its kind and stores it in the map; writing to disk takes a separate save. A
 * language override changes the value in use, while saving still writes the one it replaced.
 */
#include <auralith/fatal_error.hpp>
#include <auralith/settings.hpp>
#include <auralith/storage.hpp>

#include <algorithm>
#include <cmath>

namespace auralith {
namespace {

std::string float_text(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return json::format_float(v);
}

// A missing value, JSON null or any other non-number reads as 0.
float number_or_zero(const json::Value* v) {
    if (v && v->is_number()) return static_cast<float>(v->get<double>());
    return 0.0f;
}

}  // namespace

SettingDef SettingDef::choice(std::string key, std::vector<std::string> options, std::string default_value) {
    return SettingDef{std::move(key), SettingKind::Choice{std::move(options)}, json::Value(std::move(default_value))};
}

SettingDef SettingDef::range(std::string key, float min, float max, float step, double default_value) {
    return SettingDef{std::move(key), SettingKind::Range{min, max, step}, json::Value(default_value)};
}

SettingDef SettingDef::toggle(std::string key, bool default_value) {
    return SettingDef{std::move(key), SettingKind::Toggle{}, json::Value(default_value)};
}

Settings::Settings() {
    for (const auto& [key, def] : {std::pair{"volume-master", 1.0}, std::pair{"volume-sfx", 1.0},
                                   std::pair{"volume-music", 0.5}, std::pair{"volume-ui", 1.0},
                                   std::pair{"volume-voice", 1.0}})
        register_setting(SettingDef::range(key, 0.0f, 1.0f, 0.1f, def));
    // With no options, step returns nullopt for this setting, and being hidden it is left out of
    // visible().
    SettingDef language = SettingDef::choice("language", {}, "");
    language.hidden = true;
    register_setting(std::move(language));
}

void Settings::register_setting(SettingDef def) {
    auto it = std::find_if(defs.begin(), defs.end(), [&](const SettingDef& d) { return d.key == def.key; });
    auto value = values.find(def.key);
    if (it != defs.end()) {
        // A value equal to the old default follows the new one; any other counts as chosen and
        // stays. With the default going from 0.5 to 0.7, 0.5 becomes 0.7 but 0.3 remains. The
        // comparison must come before the old definition is overwritten.
        if (value == values.end() || value->second == it->default_value) values[def.key] = def.default_value;
        *it = std::move(def);
    } else {
        if (value == values.end()) values[def.key] = def.default_value;
        defs.push_back(std::move(def));
    }
}

void Settings::move_before(std::string_view key, std::string_view before) {
    auto it = std::find_if(defs.begin(), defs.end(), [&](const SettingDef& d) { return d.key == key; });
    if (it == defs.end()) return;
    SettingDef taken = std::move(*it);
    defs.erase(it);
    // Searched only after the erase, which invalidates iterators. If `before` is not found, the
    // setting goes to the end.
    auto pos = std::find_if(defs.begin(), defs.end(), [&](const SettingDef& d) { return d.key == before; });
    defs.insert(pos, std::move(taken));
}

const SettingDef* Settings::find(std::string_view key) const {
    auto it = std::find_if(defs.begin(), defs.end(), [&](const SettingDef& d) { return d.key == key; });
    return it == defs.end() ? nullptr : &*it;
}

void Settings::load(const Storage& storage) {
    const json::Value* stored = storage.find("settings");
    if (!stored || !stored->is_object()) return;
    const SettingDef* music = find("volume-music");
    // Migration applies only while the music default is 0.5 and the stored object lacks the
    // "mix-defaults" marker that save writes. A stored music volume within 0.0001 of 0.8 is then
    // skipped, leaving the current value in place.
    const bool migrate = music && music->default_value.is_number() && music->default_value.get<double>() == 0.5 &&
                         !stored->contains("mix-defaults");
    for (auto it = stored->begin(); it != stored->end(); ++it) {
        const std::string& key = it.key();
        const json::Value& value = it.value();
        if (migrate && key == "volume-music" && value.is_number() &&
            std::fabs(value.get<double>() - 0.8) < 0.0001)
            continue;
        // The type is not checked here; number_or_zero and get_string cope with a mismatch.
        if (find(key)) values[key] = value;
    }
}

bool Settings::save(Storage& storage) const {
    json::Value object = json::Value::object();
    for (const auto& [key, value] : values) object[key] = value;
    if (stored_language_) object["language"] = *stored_language_;
    object["mix-defaults"] = 0.5;
    storage.map["settings"] = std::move(object);
    // The map is changed directly, so the flag must be set by hand: Storage::save returns early
    // when nothing is dirty.
    storage.dirty = true;
    return storage.save();
}

void Settings::override_language(std::string in_use) {
    auto it = values.find("language");
    // Only the first override records the old value, so a second one cannot replace it with an
    // overridden language.
    if (!stored_language_) stored_language_ = it != values.end() ? it->second : json::Value("");
    values["language"] = json::Value(std::move(in_use));
}

std::optional<json::Value> Settings::step(std::string_view key, std::int32_t delta) {
    const SettingDef* def = find(key);
    if (!def) return std::nullopt;
    json::Value result;
    auto current = values.find(std::string(key));
    const json::Value* cur = current == values.end() ? nullptr : &current->second;
    if (const auto* r = def->kind.range()) {
        // Written as a negation so that NaN is caught too, since comparisons with NaN are false.
        // std::clamp needs min <= max.
        if (!(r->min <= r->max))
            fatal("min > max, or either was NaN. min = " + float_text(r->min) + ", max = " + float_text(r->max));
        float t = number_or_zero(cur) + static_cast<float>(delta) * r->step;
        t = std::clamp(t, r->min, r->max);
        // Snaps to a multiple of the step so float errors do not build up: 0.5 with delta 2 and
        // step 0.1 gives about 0.7, which rounds to 7 steps. A step of 0 yields NaN, stored as
        // null.
        const float v = std::round(t / r->step) * r->step;
        result = std::isfinite(v) ? json::Value(static_cast<double>(v)) : json::Value(nullptr);
    } else if (def->kind.is_toggle()) {
        result = (cur && cur->is_boolean()) ? json::Value(!cur->get<bool>()) : json::Value(true);
    } else if (const auto* c = def->kind.choice()) {
        if (c->options.empty()) return std::nullopt;
        const std::string text = get_string(key);
        const auto found = std::find(c->options.begin(), c->options.end(), text);
        // Text that is not among the options counts as the first one.
        const std::int64_t i = found == c->options.end() ? 0 : found - c->options.begin();
        const std::int64_t n = static_cast<std::int64_t>(c->options.size());
        // In C++ the remainder keeps the dividend's sign, hence the added n: from index 0 of 3
        // with delta -1, -1 becomes 2, the last option.
        const std::int64_t next = (((i + delta) % n) + n) % n;
        result = json::Value(c->options[static_cast<std::size_t>(next)]);
    }
    values[std::string(key)] = result;
    return result;
}

std::string Settings::get_string(std::string_view key) const {
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->second.is_string()) return {};
    return it->second.get<std::string>();
}

float Settings::get_f32(std::string_view key) const {
    auto it = values.find(std::string(key));
    return number_or_zero(it == values.end() ? nullptr : &it->second);
}

// Neither needs a definition nor clamps to a range.
void Settings::set_number(std::string_view key, float value) {
    values[std::string(key)] = std::isfinite(value) ? json::Value(static_cast<double>(value)) : json::Value(nullptr);
}

// Returns copies in list order, so move_before decides the order seen here.
std::vector<SettingDef> Settings::visible() const {
    std::vector<SettingDef> out;
    for (const auto& d : defs)
        if (!d.hidden) out.push_back(d);
    return out;
}

}  // namespace auralith
