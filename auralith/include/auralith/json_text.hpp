#pragma once
// Our own JSON text writer for the exact byte formats the system stores, and
// a strict reader. nlohmann's dump differs from these formats (exponents,
// float digits, member order), so only its parser is used.
//
// Numbers: integers as digits; doubles as the shortest digits that read back
// to the same value, always with a fraction or an exponent: plain decimal
// when 1e-5 <= |x| < 1e16 ("1.0", "0.0001"), else exponent form without "+"
// or leading zeros ("1e16", "1.5e-7"); non-finite numbers as null.
// Strings: '"' and '\' escaped, control characters as \b \f \n \r \t or
// \u00XX (lower-case hex); everything else, "/" and non-ASCII included, as is.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace auralith::json {

using Value = nlohmann::json;                 // objects keep keys in byte order
using OrderedValue = nlohmann::ordered_json;  // objects keep insertion order

void append_double(std::string& out, double value);
void append_float(std::string& out, float value);  // shortest digits of the float
void append_string(std::string& out, std::string_view text);
std::string format_double(double value);
std::string format_float(float value);

// The storage document's form: two-space indent, ": " after keys, "{}"/"[]"
// when empty, no final newline. Keys come out in the value's own order.
std::string pretty(const Value& value);
std::string pretty(const OrderedValue& value);
// No blanks; members in the value's own order.
std::string compact(const Value& value);
std::string compact(const OrderedValue& value);

// Streaming compact writer for formats that fix their member order and may
// hold single-precision numbers.
class Writer {
public:
    Writer& begin_object();
    Writer& end_object();
    Writer& begin_array();
    Writer& end_array();
    Writer& key(std::string_view name);
    Writer& value(std::string_view text);
    Writer& value(const char* text) { return value(std::string_view(text)); }
    Writer& value(bool flag);
    Writer& value(std::int64_t number);
    Writer& value(std::uint64_t number);
    Writer& value(int number) { return value(static_cast<std::int64_t>(number)); }
    Writer& value(unsigned number) { return value(static_cast<std::uint64_t>(number)); }
    Writer& value(double number);
    Writer& value_f32(float number);
    Writer& null();
    Writer& raw(const Value& v);
    Writer& raw(const OrderedValue& v);

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void before_value();
    std::string out_;
    std::vector<bool> first_;  // per open container: no member written yet
    bool after_key_ = false;
};

// Strict parse of a whole text: valid UTF-8, no byte-order mark, exactly one
// value with only JSON whitespace after it. Nothing on any failure.
std::optional<Value> parse_strict(std::string_view text);
std::optional<OrderedValue> parse_strict_ordered(std::string_view text);

// Further refusals a format may ask of the strict reader.
struct StrictOptions {
    // Two equal keys in one object (at any depth) make the text unreadable,
    // where the plain reader would keep the last of them.
    bool refuse_duplicate_keys = false;
};
std::optional<Value> parse_strict(std::string_view text, const StrictOptions& options);

// Strict typed reads: text only from a string; an unsigned whole number only
// from a non-negative integer in range (never from true, 7.5, 7.0 or -1).
std::optional<std::string> as_string(const Value& v);
std::optional<std::uint64_t> as_u64(const Value& v);
std::optional<std::int64_t> as_i64(const Value& v);

}  // namespace auralith::json
