/*
 * Turns a filter description into the five coefficients that a section's per-sample step uses.
 * Each kind fills in a numerator and, where it differs from the common one, a denominator, and all
 * are then scaled to the same normal form. Setting up a left and right pair goes through the same
 * design step, whether the pair is new or already running.
 */
#include "audio/engine/biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace auralith::audio {

void Biquad::design(float rate) noexcept {
    // Designed in double and stored in single precision: the coefficients of
    // a low cutoff at 48 kHz lose too much in float arithmetic.
    const double fs = rate;
    // Below a 20.4 Hz rate the 10 Hz floor would pass 0.49 x rate: the ceiling wins there.
    const double f = std::fmin(std::fmax(static_cast<double>(spec.freq_hz), 10.0), 0.49 * fs);
    // The limits above keep this strictly between 0 and pi for a positive rate: 30000 Hz at 48 kHz
    // is cut to 23520, or 0.98 pi. The sine below therefore stays positive.
    const double w0 = 2.0 * std::numbers::pi * f / fs;
    // Dividing by 40 and not 20 gives the square root of the linear gain, because the peaking and
    // shelf formulas apply it twice: 6 dB gives about 1.41, whose square is about 2.
    const double a = std::pow(10.0, static_cast<double>(spec.gain_db) / 40.0);
    const double alpha = std::sin(w0) / (2.0 * std::max(static_cast<double>(spec.q), 0.01));
    const double c = std::cos(w0);
    const double r = 2.0 * std::sqrt(a) * alpha;
    // This denominator serves every kind that does not assign its own; peaking and the two shelves
    // replace it.
    double nb0 = 1, nb1 = 0, nb2 = 0, na0 = 1 + alpha, na1 = -2 * c, na2 = 1 - alpha;
    switch (spec.kind) {
        case FilterKind::HighPass:
            nb0 = (1 + c) / 2;
            nb1 = -(1 + c);
            nb2 = (1 + c) / 2;
            break;
        case FilterKind::BandPass:
            nb0 = alpha;
            nb1 = 0;
            nb2 = -alpha;
            break;
        case FilterKind::Notch:
            nb0 = 1;
            nb1 = -2 * c;
            nb2 = 1;
            break;
        case FilterKind::Peaking:
            nb0 = 1 + alpha * a;
            nb1 = -2 * c;
            nb2 = 1 - alpha * a;
            na0 = 1 + alpha / a;
            na1 = -2 * c;
            na2 = 1 - alpha / a;
            break;
        case FilterKind::LowShelf:
            nb0 = a * ((a + 1) - (a - 1) * c + r);
            nb1 = 2 * a * ((a - 1) - (a + 1) * c);
            nb2 = a * ((a + 1) - (a - 1) * c - r);
            na0 = (a + 1) + (a - 1) * c + r;
            na1 = -2 * ((a - 1) + (a + 1) * c);
            na2 = (a + 1) + (a - 1) * c - r;
            break;
        case FilterKind::HighShelf:
            nb0 = a * ((a + 1) + (a - 1) * c + r);
            nb1 = -2 * a * ((a - 1) + (a + 1) * c);
            nb2 = a * ((a + 1) + (a - 1) * c - r);
            na0 = (a + 1) - (a - 1) * c + r;
            na1 = 2 * ((a - 1) - (a + 1) * c);
            na2 = (a + 1) - (a - 1) * c - r;
            break;
        case FilterKind::AllPass:
            nb0 = 1 - alpha;
            nb1 = -2 * c;
            nb2 = 1 + alpha;
            break;
        default:  // low-pass, and any unknown kind
            nb0 = (1 - c) / 2;
            nb1 = 1 - c;
            nb2 = (1 - c) / 2;
            break;
    }
    // Dividing by na0 makes the leading denominator coefficient 1, which is why process has no
    // term for it.
    b0 = static_cast<float>(nb0 / na0);
    b1 = static_cast<float>(nb1 / na0);
    b2 = static_cast<float>(nb2 / na0);
    a1 = static_cast<float>(na1 / na0);
    a2 = static_cast<float>(na2 / na0);
}

float Biquad::dc_gain() const noexcept {
    const float g = (b0 + b1 + b2) / (1.0f + a1 + a2);
    return std::isfinite(g) ? g : 0.0f;
}

void configure(std::optional<StereoBiquad>& pair, const FilterSpec& spec, float rate) noexcept {
    if (!pair) {
        const Biquad b = Biquad::make(spec, rate);
        pair = StereoBiquad{b, b};
        return;
    }
    for (Biquad& b : *pair) {
        // The spec must be stored first, since design reads it.
        b.spec = spec;
        b.design(rate);
    }
}

}  // namespace auralith::audio
