// Listener-relative geometry and the distance models.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/spatial/spatial.hpp"

namespace auralith::audio {

namespace {

// Works out where a source lies relative to the listener and how loud and how dull it should be.
// The renderer calls source_geometry() first and feeds its distance to attenuation_gain() and its
// azimuth, through rear_factor(), to rear_cutoff(). The functions share no state.
float clamp01(float v) noexcept { return std::clamp(v, 0.0f, 1.0f); }

// t = clamp(1 - (r - min)/(max - min), 0, 1); a degenerate range is a step at min.
float closeness(float r, float min, float max) noexcept {
    const float span = max - min;
    // Written as a negation so that a NaN span lands here too.
    if (!(span > 0.0f)) return r <= min ? 1.0f : 0.0f;
    const float t = 1.0f - (r - min) / span;
    return t != t ? 0.0f : clamp01(t);
}

}  // namespace

float attenuation_gain(const Attenuation& model, float r) noexcept {
    struct Visit {
        float r;
        float operator()(const AttenuationCurve& c) const noexcept {
            // With min 1, max 11 and r 6 the closeness is 0.5; exponent 2 makes it 0.25, a quarter
            // of the way from far_gain to near_gain.
            const float e = std::pow(closeness(r, c.min, c.max), c.exponent);
            return (1.0f - e) * c.far_gain + e * c.near_gain;
        }
        float operator()(const AttenuationLinear& l) const noexcept {
            const float t = closeness(r, l.min, l.max);
            return (1.0f - t) * l.far_gain + t * l.near_gain;
        }
        float operator()(const AttenuationInverse& i) const noexcept {
            // Inside ref_distance the ratio is held at 1, so the gain never rises above 1 there.
            const float ratio = std::max(r / i.ref_distance, 1.0f);
            const float g = 1.0f / std::pow(ratio, i.rolloff);
            // A NaN floor means there is none.
            return i.floor != i.floor ? g : std::max(g, i.floor);
        }
        float operator()(const AttenuationConstant& c) const noexcept { return c.gain; }
    };
    return std::visit(Visit{r}, model);
}

SourceGeometry source_geometry(const Listener& listener, bool right_handed, const std::array<float, 3>& p) noexcept {
    const float dx = p[0] - listener.x;
    const float dy = p[1] - listener.y;
    const float dz = p[2] - listener.z;
    const float c = std::cos(listener.yaw);
    const float s = std::sin(listener.yaw);
    SourceGeometry g;
    g.forward = c * dx + s * dy;
    // Positive side is the listener's right. At yaw 0, facing +x, a source at +y is on the right
    // when right_handed is set, otherwise on the left.
    g.side = right_handed ? -s * dx + c * dy : s * dx - c * dy;
    g.up = dz;
    g.distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    g.azimuth = std::atan2(g.side, g.forward);
    return g;
}

float rear_factor(const SourceGeometry& g) noexcept {
    if (g.distance == 0.0f) return 0.0f;
    constexpr float half_pi = std::numbers::pi_v<float> / 2.0f;
    const float a = std::fabs(g.azimuth);
    // Directly to the side gives 0, straight behind gives 1, and 135 degrees gives 0.5.
    if (a > half_pi) return std::min((a - half_pi) / half_pi, 1.0f);
    return 0.0f;
}

float rear_cutoff(float configured_cutoff_hz, float rear) noexcept {
    // Interpolates by ratio: a 5000 Hz cutoff at rear 0.5 gives 10000 Hz.
    return 20000.0f * std::pow(configured_cutoff_hz / 20000.0f, clamp01(rear));
}

}  // namespace auralith::audio
