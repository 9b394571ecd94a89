#pragma once
// Saturating conversions and sums. Float-to-integer conversion in C++ is
// undefined out of range, and so is signed overflow; everything in the engine
// and the game goes through these instead, so NaN gives 0 and out-of-range
// values stick at the type's limits.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace auralith {

template <class I, class F>
    requires std::is_integral_v<I> && std::is_floating_point_v<F>
constexpr I saturate_cast(F value) noexcept {
    if (value != value) return I{0};
    // Compare in long double so the limits of 64-bit types are represented exactly.
    const long double v = static_cast<long double>(value);
    constexpr long double lo = static_cast<long double>(std::numeric_limits<I>::min());
    constexpr long double hi = static_cast<long double>(std::numeric_limits<I>::max());
    if (v <= lo) return std::numeric_limits<I>::min();
    if (v >= hi) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

// Integer to a narrower integer, clamped.
template <class To, class From>
    requires std::is_integral_v<To> && std::is_integral_v<From>
constexpr To saturate_int(From value) noexcept {
    if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

// a + b held at the limits of To; exact for any two 64-bit operands.
template <class To>
    requires std::is_integral_v<To>
constexpr To saturate_add(std::int64_t a, std::int64_t b) noexcept {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<To>::max() : std::numeric_limits<To>::min();
    return saturate_int<To>(sum);
}

}  // namespace auralith
