#pragma once
// The seam between the mixer and the spatial renderers. The mixer renders a
// positioned voice's mono block (source, gain, filter, muffle) and hands it to
// a SpatialStage, which owns everything positional: listener geometry,
// attenuation, smoothing, the rear low-pass and the renderers (HRTF, built-in
// binaural, stereo pan). The stage is made by whoever makes the mixer and is
// touched only on the rendering context. Per-voice state is addressed by a
// handle that survives the mixer's swap-removal of voices.
//
// The types the command stream carries for positioned voices live here too,
// so the commands do not depend on the renderers.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

// What a Play with a position asks of the stage.
struct SpatialVoiceSetup {
    std::array<float, 3> position{};
    SpatialMode mode = SpatialMode::EngineDefault;
    std::optional<Attenuation> attenuation;  // absent: engine default curve
    std::optional<RearFilter> rear_filter;   // absent: the engine's SpatialConfig
};

class SpatialStage {
public:
    using Handle = std::uint32_t;

    virtual ~SpatialStage() = default;

    // Spatial set-up of a new voice: renderer, rear filter, attenuation, and
    // every smoothed value already at its target. At most 128 live at once.
    virtual Handle start_voice(const SpatialVoiceSetup& setup, const SpatialConfig& config,
                               const Listener& listener) = 0;

    // SetPosition: the new position, heard through the stage's smoothing.
    virtual void set_position(Handle voice, const std::array<float, 3>& position) = 0;

    // One block: the per-block update and the renderer. `mono` holds the
    // voice's 256 frames (the rear low-pass may run over it in place);
    // the result is added into `bus` (256 interleaved stereo frames).
    // Returns the block's rear factor (0..1), which the mixer uses for the
    // voice's behind-the-listener pitch drop.
    virtual float render_voice(Handle voice, std::span<float> mono, std::span<float> bus,
                               const SpatialConfig& config, const Listener& listener) = 0;

    // The rear factor of the voice's latest block (0 before its first).
    virtual float rear(Handle voice) const = 0;

    // SetSpatial replaced the configuration; called for every positioned
    // voice in voice-list order. A voice that follows the engine default
    // and whose renderer differs from the new mode moves to it.
    virtual void config_changed(Handle voice, const SpatialConfig& previous, const SpatialConfig& now) = 0;

    // The voice is released: return its effect, drop its state.
    virtual void release_voice(Handle voice) = 0;
};

}  // namespace auralith::audio
