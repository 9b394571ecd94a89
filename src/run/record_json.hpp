#pragma once
// Strict reading of the run's saved records (the run and the progress
// record) from a parsed JSON value. Every read answers false on anything
// outside the form, and the caller gives up on the whole record:
//   - an integer only from a JSON integer that fits the field's width and
//     sign (never from 1.0, true or a string);
//   - a text only from a string, a flag only from true or false;
//   - an enumeration from its exact variant name, or from an object whose
//     only key is that name with the value null;
//   - a record from an object (fields by key, unknown keys skipped) or from
//     an array of its values in declared order.
// Repeated keys never reach these reads: the text is parsed with the strict
// reader's duplicate-key refusal.
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "auralith/json_text.hpp"

namespace naipora::run::record_json {

using auralith::json::Value;

// The parse every saved record of the run goes through.
std::optional<Value> parse(std::string_view text);

template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>)
bool read(const Value& v, T& out) {
    if constexpr (std::is_signed_v<T>) {
        const auto i = auralith::json::as_i64(v);
        if (!i || *i < std::numeric_limits<T>::min() || *i > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(*i);
    } else {
        const auto u = auralith::json::as_u64(v);
        if (!u || *u > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(*u);
    }
    return true;
}

bool read(const Value& v, bool& out);
bool read(const Value& v, std::string& out);

template <class T>
bool read(const Value& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    out.clear();
    out.reserve(v.size());
    for (const Value& item : v) {
        if (!read(item, out.emplace_back())) return false;
    }
    return true;
}

// The variant whose name is given, in either of the two forms.
std::optional<std::size_t> variant_index(const Value& v, std::span<const std::string_view> names);

template <class E, std::size_t N>
bool read_enum(const Value& v, const std::array<std::string_view, N>& names, E& out) {
    const auto i = variant_index(v, names);
    if (!i) return false;
    out = static_cast<E>(*i);
    return true;
}

// The fields of one record, by key in the object form or by declared
// position in the array form.
class Fields {
public:
    // Nothing unless `v` is an object, or an array of `min_values` up to
    // `names.size()` values.
    static std::optional<Fields> of(const Value& v, std::span<const std::string_view> names, std::size_t min_values);

    // The field's value; null when the record does not give it.
    const Value* find(std::string_view name) const;

    // A field the record must give.
    template <class T>
    bool required(std::string_view name, T& out) const {
        const Value* v = find(name);
        return v != nullptr && read(*v, out);
    }
    // A field that keeps its present value when the record does not give it.
    template <class T>
    bool optional(std::string_view name, T& out) const {
        const Value* v = find(name);
        return v == nullptr || read(*v, out);
    }

private:
    Fields(const Value& v, std::span<const std::string_view> names) : value_(&v), names_(names) {}
    const Value* value_;
    std::span<const std::string_view> names_;
};

}  // namespace naipora::run::record_json
