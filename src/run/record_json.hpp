#pragma once
// The text form of the run's saved records (the run and the progress record)
// and its strict reader, driven by one list of fields per record.
//
// A record type R says its fields once, in declared order, with a function
// `record_fields(const R*)` beside it (found by argument-dependent lookup)
// that returns a tuple of `Field`s; an enumeration E says its variant names
// with `variant_names(const E*)`. The writer puts every field in that order,
// compact; the reader follows the same list. Reading answers false on
// anything outside the form, and the caller gives up on the whole record:
//   - an integer only from a JSON integer that fits the field's width and
//     sign (never from 1.0, true or a string);
//   - a text only from a string, a flag only from true or false;
//   - an enumeration from its exact variant name, or from an object whose
//     only key is that name with the value null;
//   - null only for an optional value (it reads as absent);
//   - a record from an object (fields by key, unknown keys skipped, optional
//     fields may be missing) or from an array of its values in declared
//     order, which may stop only after the last required field.
// A key given twice in one object, at any depth, reaches these reads with a
// value none of them takes (`parse` sees to it): a field given twice fails the
// record, while an unknown key is skipped as any other, whatever it holds.
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "auralith/json_text.hpp"

namespace naipora::run::record_json {

using auralith::json::Value;
using auralith::json::Writer;

// The parse every saved record of the run goes through: the strict reader,
// with every key given twice in one object left without a readable value.
std::optional<Value> parse(std::string_view text);

// One field of a record: its key and its member. An optional field keeps its
// present value when the record does not give it.
template <class R, class T>
struct Field {
    std::string_view name;
    T R::*member;
    bool optional = false;
};

template <class R>
concept Record = requires { record_fields(static_cast<const R*>(nullptr)); };
template <class E>
concept Enumeration = std::is_enum_v<E> && requires { variant_names(static_cast<const E*>(nullptr)); };

// ---- writing ----

template <std::integral T>
void write(Writer& w, T v) {
    if constexpr (std::same_as<T, bool>) w.value(v);
    else if constexpr (std::is_signed_v<T>) w.value(static_cast<std::int64_t>(v));
    else w.value(static_cast<std::uint64_t>(v));
}
inline void write(Writer& w, const std::string& v) { w.value(std::string_view(v)); }
template <Enumeration E>
void write(Writer& w, E v) {
    w.value(variant_names(static_cast<const E*>(nullptr))[static_cast<std::size_t>(v)]);
}
template <class T>
void write(Writer& w, const std::optional<T>& v);
template <class T>
void write(Writer& w, const std::vector<T>& items);
template <Record R>
void write(Writer& w, const R& record);

template <class T>
void write(Writer& w, const std::optional<T>& v) {
    if (v) write(w, *v);
    else w.null();
}

template <class T>
void write(Writer& w, const std::vector<T>& items) {
    w.begin_array();
    for (const T& item : items) write(w, item);
    w.end_array();
}

template <Record R>
void write(Writer& w, const R& record) {
    w.begin_object();
    std::apply(
        [&](const auto&... field) {
            ((w.key(field.name), write(w, record.*field.member)), ...);
        },
        record_fields(static_cast<const R*>(nullptr)));
    w.end_object();
}

// ---- reading ----

template <std::integral T>
bool read(const Value& v, T& out) {
    if constexpr (std::same_as<T, bool>) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
    } else if constexpr (std::is_signed_v<T>) {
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
bool read(const Value& v, std::string& out);

// The variant whose name is given, in either of the two forms.
std::optional<std::size_t> variant_index(const Value& v, std::span<const std::string_view> names);

template <Enumeration E>
bool read(const Value& v, E& out) {
    const auto i = variant_index(v, variant_names(static_cast<const E*>(nullptr)));
    if (!i) return false;
    out = static_cast<E>(*i);
    return true;
}
template <class T>
bool read(const Value& v, std::optional<T>& out);
template <class T>
bool read(const Value& v, std::vector<T>& out);
template <Record R>
bool read(const Value& v, R& out);

template <class T>
bool read(const Value& v, std::optional<T>& out) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    return read(v, out.emplace());
}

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

// The fields of one record, by key in the object form or by declared
// position in the array form.
class Fields {
public:
    // Nothing unless `v` is an object, or an array of `min_values` up to
    // `names.size()` values.
    static std::optional<Fields> of(const Value& v, std::span<const std::string_view> names, std::size_t min_values);
    // The field's value; null when the record does not give it.
    const Value* find(std::string_view name) const;

private:
    Fields(const Value& v, std::span<const std::string_view> names) : value_(&v), names_(names) {}
    const Value* value_;
    std::span<const std::string_view> names_;
};

template <Record R>
bool read(const Value& v, R& out) {
    constexpr auto fields = record_fields(static_cast<const R*>(nullptr));
    constexpr auto names = std::apply(
        [](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.name...}; }, fields);
    // The array form may stop after the last required field.
    constexpr std::size_t min_values = std::apply(
        [](const auto&... field) {
            std::size_t count = 0, at = 0;
            ((++at, count = field.optional ? count : at), ...);
            return count;
        },
        fields);
    const auto f = Fields::of(v, names, min_values);
    if (!f) return false;
    return std::apply(
        [&](const auto&... field) {
            const auto one = [&](const auto& fl) {
                const Value* given = f->find(fl.name);
                if (given == nullptr) return fl.optional;
                return read(*given, out.*fl.member);
            };
            return (one(field) && ...);
        },
        fields);
}

}  // namespace naipora::run::record_json
