#include <auralith/fatal_error.hpp>
#include <auralith/menu/number_field.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace auralith {

namespace {

constexpr std::uint32_t max_decimals = 65535;

std::string shortest(double v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void check_bounds(double min, double max) {
    if (std::isnan(min) || std::isnan(max) || min > max)
        fatal("$min > max, or either was NaN. min = " + shortest(min) + ", max = " + shortest(max));
}

// Halves away from zero. A scale that overflows (hundreds of decimals) would
// turn the product into infinity and the quotient into NaN; such a value has
// no digits left to round, so it is kept as it is.
double round_to(double x, std::uint32_t decimals) {
    const double h = std::pow(10.0, static_cast<double>(decimals));
    const double scaled = x * h;
    if (!std::isfinite(h) || !std::isfinite(scaled)) return x;
    const double r = std::round(scaled) / h;
    return std::isfinite(r) ? r : x;
}

}  // namespace

NumberField::NumberField(double value_, double min_, double max_, double step_) : min(min_), max(max_), step(step_) {
    check_bounds(min, max);
    value = std::clamp(std::round(std::clamp(value_, min, max)), min, max);
    if (std::isnan(value)) value = min;
}

double NumberField::clamp_round(double x) const {
    if (std::isnan(x)) return value;
    return std::clamp(round_to(std::clamp(x, min, max), decimals), min, max);
}

std::string NumberField::value_text() const {
    if (edit) return *edit;
    if (decimals > max_decimals) fatal("Formatting argument out of range");
    std::string buf(400 + decimals, '\0');
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, static_cast<int>(decimals));
    std::string text(buf.data(), res.ptr);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    if (!unit.empty()) text += " " + unit;
    return text;
}

bool NumberField::commit() {
    check_bounds(min, max);
    if (!edit) return false;
    const std::string typed = std::move(*edit);
    edit.reset();
    double parsed = 0.0;
    const char* first = typed.data();
    const char* last = typed.data() + typed.size();
    const auto res = std::from_chars(first, last, parsed);
    // The whole text must be the number; "nan" is no value to keep.
    if (typed.empty() || res.ec != std::errc() || res.ptr != last || std::isnan(parsed)) return false;
    const double before = value;
    value = clamp_round(parsed);
    return value != before;
}

}  // namespace auralith
