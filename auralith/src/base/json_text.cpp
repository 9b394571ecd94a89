/*
 * Turns JSON values into text and text into JSON values, with one fixed layout for numbers and
 * strings. Both output paths, the recursive walk over a parsed value and the streaming Writer, end
 * in append_double and append_string, so a number or string looks the same whichever path wrote
 * it. Parsing goes through one template that refuses input before and during the parse and reports
 * failure as an empty optional rather than an exception. The small readers at the end convert a
 * value only when its type and range fit.
 */
#include <auralith/json_text.hpp>
#include <auralith/utf8.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace auralith::json {
namespace {

// Lays out shortest digits (from to_chars in scientific form) by our rules.
void layout_number(std::string& out, const char* sci, std::size_t len, double magnitude) {
    // The input has the form "-1.2345e+03": optional sign, one digit, optional fraction, then a
    // signed exponent. An 'e' must be present, which is why the callers filter out infinities and
    // NaN first.
    std::string_view s(sci, len);
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    const auto epos = s.find('e');
    std::string_view mant = s.substr(0, epos);
    int exp = 0;
    std::from_chars(s.data() + epos + 1, s.data() + s.size(), exp);  // "+16" is not accepted by from_chars
    // For "+16" the first call fails and leaves exp at 0, so the digits after the sign are read
    // here; "-05" was already read as -5.
    if (s[epos + 1] == '+') std::from_chars(s.data() + epos + 2, s.data() + s.size(), exp);
    // With the point dropped, the value is d.ddd times ten to exp, so exp + 1 digits belong before
    // the decimal point.
    std::string digits;
    for (char c : mant)
        if (c != '.') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // The sign goes out before the zero test, so negative zero keeps it and becomes "-0.0".
    if (negative) out.push_back('-');
    if (magnitude == 0.0) {
        out += "0.0";
        return;
    }
    // Plain notation covers 1e-5 up to but not including 1e16; values outside take the exponent
    // form below.
    if (magnitude >= 1e-5 && magnitude < 1e16) {
        const int n = static_cast<int>(digits.size());
        if (exp >= 0) {
            // All digits lie left of the point, so zeros fill the gap: 100 has digits "1" and exp
            // 2, giving "1", "00", ".0". The ".0" keeps the number a float when it is read back.
            if (n <= exp + 1) {
                out += digits;
                out.append(static_cast<std::size_t>(exp + 1 - n), '0');
                out += ".0";
            } else {
                // The point falls inside the digits: 1234.5 has "12345" and exp 3, so four digits
                // go before it and "5" after.
                out.append(digits, 0, static_cast<std::size_t>(exp + 1));
                out.push_back('.');
                out.append(digits, static_cast<std::size_t>(exp + 1));
            }
        } else {
            out += "0.";
            // For 0.00012 the digits are "12" and exp is -4, so three zeros follow the point.
            out.append(static_cast<std::size_t>(-exp - 1), '0');
            out += digits;
        }
        return;
    }
    out.push_back(digits[0]);
    if (digits.size() > 1) {
        out.push_back('.');
        out.append(digits, 1);
    }
    out.push_back('e');
    // The exponent is written without a plus sign or padding: 1e16 gives "1e16" and 2.5e-7 gives
    // "2.5e-7".
    out += std::to_string(exp);
}

// Recurses once per nesting level. `indent` is the column of this value's closing bracket; its
// children sit two further in. The compact form ignores it and writes no whitespace at all.
template <class J>
void write_value(std::string& out, const J& v, int indent, bool pretty_form) {
    using T = nlohmann::detail::value_t;
    switch (v.type()) {
        case T::null:
        case T::discarded: out += "null"; break;
        case T::boolean: out += v.template get<bool>() ? "true" : "false"; break;
        case T::number_integer: out += std::to_string(v.template get<std::int64_t>()); break;
        case T::number_unsigned: out += std::to_string(v.template get<std::uint64_t>()); break;
        case T::number_float: append_double(out, v.template get<double>()); break;
        case T::string: append_string(out, v.template get_ref<const std::string&>()); break;
        // JSON has no binary type, so such a value is written as null and its bytes are dropped.
        case T::binary: out += "null"; break;
        case T::array: {
            // Handled apart so that the pretty form keeps an empty array on one line instead of
            // breaking before the bracket.
            if (v.empty()) {
                out += "[]";
                break;
            }
            out.push_back('[');
            bool first = true;
            for (const auto& item : v) {
                if (!first) out.push_back(',');
                first = false;
                if (pretty_form) {
                    out.push_back('\n');
                    out.append(static_cast<std::size_t>(indent + 2), ' ');
                }
                write_value(out, item, indent + 2, pretty_form);
            }
            if (pretty_form) {
                out.push_back('\n');
                out.append(static_cast<std::size_t>(indent), ' ');
            }
            out.push_back(']');
            break;
        }
        case T::object: {
            if (v.empty()) {
                out += "{}";
                break;
            }
            out.push_back('{');
            bool first = true;
            // Members come out in the container's own iteration order; nothing is sorted here.
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out.push_back(',');
                first = false;
                if (pretty_form) {
                    out.push_back('\n');
                    out.append(static_cast<std::size_t>(indent + 2), ' ');
                }
                append_string(out, it.key());
                out += pretty_form ? ": " : ":";
                write_value(out, it.value(), indent + 2, pretty_form);
            }
            if (pretty_form) {
                out.push_back('\n');
                out.append(static_cast<std::size_t>(indent), ' ');
            }
            out.push_back('}');
            break;
        }
    }
}

// Builds the value as the plain parser does, but stops at a key given twice
// in one object. The keys of the objects still open are kept in one flat
// list; the records it reads have small objects.
template <class J>
class DuplicateKeyRefusal {
public:
    using string_t = typename J::string_t;

    explicit DuplicateKeyRefusal(J& result) : dom_(result, /*allow_exceptions=*/false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(typename J::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(typename J::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(typename J::number_float_t v, const string_t& s) { return dom_.number_float(v, s); }
    bool string(string_t& v) { return dom_.string(v); }
    bool binary(typename J::binary_t& v) { return dom_.binary(v); }
    bool start_array(std::size_t n) { return dom_.start_array(n); }
    bool end_array() { return dom_.end_array(); }
    bool start_object(std::size_t n) {
        // Marks where this object's keys begin. In {"a":{"b":1,"a":2}} the inner object starts at
        // index 1, so its "a" is compared with "b" only and is accepted.
        starts_.push_back(keys_.size());
        return dom_.start_object(n);
    }
    bool end_object() {
        // Drops the closed object's keys, leaving the enclosing object's keys at the end of the
        // list again.
        keys_.resize(starts_.back());
        starts_.pop_back();
        return dom_.end_object();
    }
    bool key(string_t& k) {
        // Returning false makes the parser stop at once, and sax_parse then reports failure.
        for (std::size_t i = starts_.back(); i < keys_.size(); ++i)
            if (keys_[i] == k) return false;
        keys_.push_back(k);
        return dom_.key(k);
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        return dom_.parse_error(position, token, e);
    }

private:
    nlohmann::detail::json_sax_dom_parser<J> dom_;
    std::vector<string_t> keys_;
    // One entry per open object: the index in keys_ of its first key.
    std::vector<std::size_t> starts_;
};

// Gives the parsed value, or nothing if the text is refused at any step. Content after the first
// value counts as an error too.
template <class J>
std::optional<J> parse_strict_impl(std::string_view text, const StrictOptions& options = {}) {
    // The library skips a leading UTF-8 byte order mark by itself, so it has to be refused before
    // the parser sees it.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        return std::nullopt;
    if (!utf8_valid(text)) return std::nullopt;
    if (options.refuse_duplicate_keys) {
        // The handler builds into `value` by reference, so `value` is declared first and outlives
        // it.
        J value;
        DuplicateKeyRefusal<J> sax(value);
        if (!J::sax_parse(text.begin(), text.end(), &sax)) return std::nullopt;
        return value;
    }
    // Without exceptions a syntax error yields a discarded value, tested below. On this path a
    // repeated key is no error: the last value wins.
    J value = J::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace

// JSON cannot express infinity or NaN, so both become null. Otherwise the shortest digits that
// read back to the same double are used.
void append_double(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    layout_number(out, buf, static_cast<std::size_t>(r.ptr - buf), std::fabs(value));
}

// Takes the shortest digits of the float itself: 0.1f gives "0.1", where widening it first would
// give "0.10000000149011612". Only the magnitude for choosing the notation is widened.
void append_float(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    layout_number(out, buf, static_cast<std::size_t>(r.ptr - buf), std::fabs(static_cast<double>(value)));
}

std::string format_double(double value) {
    std::string s;
    append_double(s, value);
    return s;
}

std::string format_float(float value) {
    std::string s;
    append_float(s, value);
    return s;
}

// Appends the text quoted, copying unescaped stretches in one piece. Bytes from 0x80 up pass
// through, so UTF-8 stays as it is; the encoding is not checked here.
void append_string(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    out.push_back('"');
    std::size_t run = 0;  // start of the pending run of characters written as they are
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the cast, bytes above 0x7F would be negative where char is signed and would be
        // taken for control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // Flushes what came before the special character: for a"b this writes a, then the escape,
        // and the b follows after the loop.
        out.append(text, run, i - run);
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
        }
    }
    out.append(text, run, text.size() - run);
    out.push_back('"');
}

std::string pretty(const Value& value) {
    std::string out;
    write_value(out, value, 0, true);
    return out;
}
std::string pretty(const OrderedValue& value) {
    std::string out;
    write_value(out, value, 0, true);
    return out;
}
std::string compact(const Value& value) {
    std::string out;
    write_value(out, value, 0, false);
    return out;
}
std::string compact(const OrderedValue& value) {
    std::string out;
    write_value(out, value, 0, false);
    return out;
}

// Puts the comma before an element when one is due. A value right after its key needs none, since
// the key has already gone through here. At the top level first_ is empty and nothing is
// separated.
void Writer::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_.push_back(',');
        first_.back() = false;
    }
}

Writer& Writer::begin_object() {
    before_value();
    out_.push_back('{');
    // Each open container has its own flag, so closing an inner one returns to the comma state of
    // the outer one.
    first_.push_back(true);
    return *this;
}
// Must match an open begin_object: the flag stack is popped without a check, and the nesting is
// not verified.
Writer& Writer::end_object() {
    out_.push_back('}');
    first_.pop_back();
    return *this;
}
Writer& Writer::begin_array() {
    before_value();
    out_.push_back('[');
    first_.push_back(true);
    return *this;
}
Writer& Writer::end_array() {
    out_.push_back(']');
    first_.pop_back();
    return *this;
}
// The key takes the comma and the flag makes the next value skip it, so two members give
// {"a":1,"b":2}.
Writer& Writer::key(std::string_view name) {
    before_value();
    append_string(out_, name);
    out_.push_back(':');
    after_key_ = true;
    return *this;
}
Writer& Writer::value(std::string_view text) {
    before_value();
    append_string(out_, text);
    return *this;
}
Writer& Writer::value(bool flag) {
    before_value();
    out_ += flag ? "true" : "false";
    return *this;
}
Writer& Writer::value(std::int64_t number) {
    before_value();
    out_ += std::to_string(number);
    return *this;
}
Writer& Writer::value(std::uint64_t number) {
    before_value();
    out_ += std::to_string(number);
    return *this;
}
Writer& Writer::value(double number) {
    before_value();
    append_double(out_, number);
    return *this;
}
// Has its own name because a float passed to value(double) would be widened and print its longer
// double digits.
Writer& Writer::value_f32(float number) {
    before_value();
    append_float(out_, number);
    return *this;
}
Writer& Writer::null() {
    before_value();
    out_ += "null";
    return *this;
}
// Writes a whole value in compact form as one element, with commas handled as for any other.
Writer& Writer::raw(const Value& v) {
    before_value();
    write_value(out_, v, 0, false);
    return *this;
}
Writer& Writer::raw(const OrderedValue& v) {
    before_value();
    write_value(out_, v, 0, false);
    return *this;
}

std::optional<Value> parse_strict(std::string_view text) { return parse_strict_impl<Value>(text); }
std::optional<Value> parse_strict(std::string_view text, const StrictOptions& options) {
    return parse_strict_impl<Value>(text, options);
}
std::optional<OrderedValue> parse_strict_ordered(std::string_view text) {
    return parse_strict_impl<OrderedValue>(text);
}

// Numbers and other types are not converted; they give nothing.
std::optional<std::string> as_string(const Value& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

// Accepts both integer kinds, as a non-negative number may be stored signed. Negative numbers and
// floats, even 5.0, give nothing.
std::optional<std::uint64_t> as_u64(const Value& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= 0) return static_cast<std::uint64_t>(i);
    }
    return std::nullopt;
}

std::optional<std::int64_t> as_i64(const Value& v) {
    // Comes first because is_number_integer is also true for unsigned values. 9223372036854775807
    // passes; one more gives nothing instead of wrapping to a negative number.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(u);
        return std::nullopt;
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return std::nullopt;
}

}  // namespace auralith::json
