#pragma once
// Spatial rendering: where a positioned voice is heard relative to the
// listener. This header holds the plain data the commands and the service
// carry (SpatialMode, Attenuation, SpatialConfig, Listener, RearFilter,
// Position) and the pure geometry; the per-voice renderer state
// (VoiceSpatial) and the mixer-wide renderer (HRTF effect pool, built-in
// binaural, stereo pan) follow below once the filter sections exist.
//
// Axes: x and y span the horizontal plane, z is height, the unit is the
// metre. The listener faces (cos yaw, sin yaw); positive "side" is rendered
// to the right.
#include <cstdint>
#include <variant>

namespace auralith::audio {

// The renderer of a positioned voice. Stored as a byte: any value above 2
// other than 255 renders as a stereo pan.
enum class SpatialMode : std::uint8_t {
    Hrtf = 0,     // measured HRTF convolution (falls back to Builtin)
    Builtin = 1,  // built-in binaural model: delays, head shadow, far-ear gain
    Pan = 2,      // equal-power stereo pan
    Default = 255 // in a request: the engine's current SpatialConfig.mode
};

// Distance models. The variant index is the documented tag (0..3); the
// engine default ("tag -1") is a default-constructed Attenuation, i.e. the
// curve below with its default parameters.
struct AttenuationCurve {
    float min = 1.0f;
    float max = 100.0f;
    float exponent = 2.0f;
    float far_gain = 0.0001f;
    float near_gain = 1.0f;
};
struct AttenuationLinear {
    float min = 1.0f;
    float max = 100.0f;
    float far_gain = 0.0f;
    float near_gain = 1.0f;
};
struct AttenuationInverse {
    float ref_distance = 1.0f;
    float rolloff = 1.0f;
    float floor = 0.0f;  // NaN is ignored
};
struct AttenuationConstant {
    float gain = 1.0f;
};
using Attenuation = std::variant<AttenuationCurve, AttenuationLinear, AttenuationInverse, AttenuationConstant>;
static_assert(std::variant_size_v<Attenuation> == 4);

// Gain of the distance model at distance r.
float attenuation_gain(const Attenuation& model, float r) noexcept;

// Engine-wide spatial settings, in the order the command carries them.
struct SpatialConfig {
    std::uint32_t rear_filter = 1;  // 1: low-pass the sounds behind the listener
    float rear_cutoff_hz = 700.0f;  // cutoff when fully behind
    float near_radius = 1.0f;       // distance within which pan and direction grow to full
    float head_scale = 1.0f;        // scales positions fed to the built-in binaural model
    std::uint8_t right_handed = 1;  // 0 flips the sideways axis
    SpatialMode mode = SpatialMode::Hrtf;
    bool operator==(const SpatialConfig&) const = default;
};

// The listener's position and heading (radians).
struct Listener {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float yaw = 0.0f;
    bool operator==(const Listener&) const = default;
};

// A voice's own rear low-pass, overriding SpatialConfig's for that voice.
struct RearFilter {
    std::uint32_t on = 1;  // 1 on, 0 off
    float cutoff_hz = 700.0f;
    bool operator==(const RearFilter&) const = default;
};

struct Position {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const Position&) const = default;
};

// A source relative to the listener.
struct SourceGeometry {
    float forward = 0.0f;
    float side = 0.0f;  // positive: to the right
    float up = 0.0f;
    float distance = 0.0f;
    float azimuth = 0.0f;  // 0 ahead, +pi/2 right, +-pi behind
};

SourceGeometry source_geometry(const Listener& listener, bool right_handed, const Position& p) noexcept;

// 0 in front half, rising to 1 straight behind; 0 at distance 0.
float rear_factor(const SourceGeometry& g) noexcept;

// The rear low-pass cutoff for a rear factor: 20000 Hz in front, the
// configured cutoff fully behind, geometric in between.
float rear_cutoff(float configured_cutoff_hz, float rear) noexcept;

}  // namespace auralith::audio
