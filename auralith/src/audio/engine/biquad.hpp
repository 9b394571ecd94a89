#pragma once
// Biquad: one second-order section designed with the RBJ cookbook formulas,
// used by voices, buses and the spatial renderers. Redesigning a section keeps
// its state (x1, x2, y1, y2), which is what lets a filter glide or change kind
// without a click. A non-finite output is stored and returned as 0, so a
// section can never stay stuck on NaN.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include <auralith/audio/filter.hpp>

namespace auralith::audio {

struct Biquad {
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
    FilterSpec spec;

    // A section designed from `spec` at `rate`, zero state.
    static Biquad make(const FilterSpec& spec, float rate) noexcept {
        Biquad b;
        b.spec = spec;
        b.design(rate);
        return b;
    }

    // Recomputes the coefficients from `spec`; the state is kept.
    void design(float rate) noexcept;

    float process(float x) noexcept {
        float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        if (!std::isfinite(y)) y = 0.0f;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

    // Gain at 0 Hz, (b0 + b1 + b2) / (1 + a1 + a2); 0 when not finite.
    float dc_gain() const noexcept;
};

// A left and a right section with one design: a voice's or a bus's filter.
using StereoBiquad = std::array<Biquad, 2>;

// Gives `pair` the design `spec`: a fresh pair (zero state) when there is
// none, else both sections redesigned in place, keeping their state so the
// change is heard without a click.
void configure(std::optional<StereoBiquad>& pair, const FilterSpec& spec, float rate) noexcept;

}  // namespace auralith::audio
