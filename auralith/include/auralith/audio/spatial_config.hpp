#pragma once
// How positioned sound is heard, as a game asks for it: the renderer of a
// voice (SpatialMode), its distance model (Attenuation), its rear low-pass,
// the engine-wide SpatialConfig (EngineConfig::spatial, Audio::set_spatial)
// and the Listener. Plain data: the mixer's spatial stage renders it.
#include <cstdint>
#include <variant>

namespace auralith::audio {

// Renderer of a positioned voice. Values above 2 other than 255 render as 2.
enum class SpatialMode : std::uint8_t {
    Hrtf = 0,
    Builtin = 1,
    Pan = 2,
    EngineDefault = 255,  // in a request: the engine's current SpatialConfig.mode
};

struct AttenuationCurve {
    float min = 1.0f, max = 100.0f, exponent = 2.0f, far_gain = 0.0001f, near_gain = 1.0f;
};
struct AttenuationLinear {
    float min = 1.0f, max = 100.0f, far_gain = 0.0f, near_gain = 1.0f;
};
struct AttenuationInverse {
    float ref_distance = 1.0f, rolloff = 1.0f, floor = 0.0f;
};
struct AttenuationConstant {
    float gain = 1.0f;
};
// Distance model; the variant index is the documented tag (0..3). A request
// carries it as optional: absent is tag -1, the engine's default curve.
using Attenuation = std::variant<AttenuationCurve, AttenuationLinear, AttenuationInverse, AttenuationConstant>;

// A voice's own rear low-pass: on (1) or off (0), and its cutoff.
struct RearFilter {
    std::uint32_t on = 1;
    float cutoff_hz = 700.0f;
};

struct SpatialConfig {
    std::uint32_t rear_filter = 1;
    float rear_cutoff_hz = 700.0f;
    float near_radius = 1.0f;
    float head_scale = 1.0f;
    std::uint8_t right_handed = 1;
    SpatialMode mode = SpatialMode::Hrtf;

    bool operator==(const SpatialConfig&) const = default;
};

struct Listener {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float yaw = 0.0f;  // radians; the listener faces (cos yaw, sin yaw)
};

}  // namespace auralith::audio
