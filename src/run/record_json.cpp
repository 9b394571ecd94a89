#include "run/record_json.hpp"

#include <algorithm>

namespace naipora::run::record_json {

std::optional<Value> parse(std::string_view text) {
    return auralith::json::parse_strict(text, {.refuse_duplicate_keys = true});
}

bool read(const Value& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get_ref<const std::string&>();
    return true;
}

std::optional<std::size_t> variant_index(const Value& v, std::span<const std::string_view> names) {
    const std::string* name = nullptr;
    if (v.is_string()) {
        name = &v.get_ref<const std::string&>();
    } else if (v.is_object() && v.size() == 1 && v.begin().value().is_null()) {
        name = &v.begin().key();
    } else {
        return std::nullopt;
    }
    const auto it = std::find(names.begin(), names.end(), *name);
    if (it == names.end()) return std::nullopt;
    return static_cast<std::size_t>(it - names.begin());
}

std::optional<Fields> Fields::of(const Value& v, std::span<const std::string_view> names, std::size_t min_values) {
    if (v.is_object()) return Fields(v, names);
    if (v.is_array() && v.size() >= min_values && v.size() <= names.size()) return Fields(v, names);
    return std::nullopt;
}

const Value* Fields::find(std::string_view name) const {
    if (value_->is_object()) {
        const auto it = value_->find(name);
        return it == value_->end() ? nullptr : &*it;
    }
    const auto at = std::find(names_.begin(), names_.end(), name);
    const auto index = static_cast<std::size_t>(at - names_.begin());
    return index < value_->size() ? &(*value_)[index] : nullptr;
}

}  // namespace naipora::run::record_json
