#pragma once
// The seam between the mixer and the spatial renderers. The mixer renders a
// positioned voice's mono block (source, gain, filter, muffle) and hands it to
// a SpatialStage, which owns everything positional: listener geometry,
// attenuation, smoothing, the rear low-pass and the renderers (HRTF, built-in
// binaural, stereo pan). The stage is made by whoever makes the mixer and is
// touched only on the rendering context. Per-voice state is addressed by a
// handle that survives the mixer's swap-removal of voices.
//
// The types the command stream carries for positioned voices are public, in
// spatial_config.hpp, so the commands do not depend on the renderers.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include <auralith/audio/spatial_config.hpp>

namespace auralith::audio {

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
