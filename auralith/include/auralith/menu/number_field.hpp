#pragma once
// The value of a number item: a number kept within [min, max], stepped with
// the arrows, set to its bounds with Home and End, or typed digit by digit
// into an edit text that is committed on confirm or on leaving the item.
#include <cstdint>
#include <optional>
#include <string>

namespace auralith {

struct NumberField {
    std::string unit;                 // spoken after the number when not empty
    std::optional<std::string> edit;  // typed since the last commit; said instead of the value
    double value = 0.0;               // always within [min, max]
    double min = 0.0;
    double max = 0.0;
    double step = 1.0;
    std::uint32_t decimals = 0;  // at most 65535

    // Clamps and rounds the value to a whole number (halves away from zero).
    // Fatal when min > max or either is NaN.
    NumberField(double value, double min, double max, double step);

    // The edit text while there is one, else the value with at most
    // `decimals` digits, trailing zeros dropped, "-0" read as "0", then the unit.
    std::string value_text() const;
    // Applies the edit text, which is gone afterwards; true when the value
    // changed. An edit text that is not wholly a decimal number is dropped.
    bool commit();
    // min(max, max(min, round(clamped x * 10^decimals) / 10^decimals)).
    double clamp_round(double x) const;
};

}  // namespace auralith
