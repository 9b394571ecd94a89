#pragma once
// Spatial rendering: where a positioned voice is heard relative to the
// listener. The plain data the commands carry (SpatialMode, Attenuation,
// SpatialConfig, Listener, RearFilter) is public, in
// auralith/audio/spatial_config.hpp, and the mixer's seam (SpatialStage)
// lives in spatial_stage.hpp; this header adds the listener geometry and the
// stage itself, SpatialRenderer, with its three renderers: measured HRTF
// convolution (effects pooled), the built-in binaural model and the stereo
// pan.
//
// Axes: x and y span the horizontal plane, z is height, the unit is the
// metre. The listener faces (cos yaw, sin yaw); positive "side" is rendered
// to the right.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "audio/engine/biquad.hpp"
#include "audio/engine/ramp.hpp"
#include "audio/spatial/hrtf.hpp"
#include "audio/spatial/spatial_stage.hpp"

namespace auralith::audio {

// Gain of the distance model at distance r.
float attenuation_gain(const Attenuation& model, float r) noexcept;

// A source relative to the listener.
struct SourceGeometry {
    float forward = 0.0f;
    float side = 0.0f;  // positive: to the right
    float up = 0.0f;
    float distance = 0.0f;
    float azimuth = 0.0f;  // 0 ahead, +pi/2 right, +-pi behind
};

SourceGeometry source_geometry(const Listener& listener, bool right_handed, const std::array<float, 3>& p) noexcept;

// 0 in the front half, rising to 1 straight behind; 0 at distance 0.
float rear_factor(const SourceGeometry& g) noexcept;

// The rear low-pass cutoff for a rear factor: 20000 Hz in front, the
// configured cutoff fully behind, geometric in between.
float rear_cutoff(float configured_cutoff_hz, float rear) noexcept;

// Per-voice state of the built-in binaural model: one delay line per ear
// (only the farther ear is delayed), a head-shadow low-pass, an elevation
// peak and shelf, and a far-ear gain.
struct BuiltinBinaural {
    std::array<std::vector<float>, 2> lines;  // left, right
    std::size_t write = 0;
    std::array<Ramp, 2> delay{};  // samples
    std::array<Biquad, 2> shadow{};
    std::array<Biquad, 2> peak{};
    std::array<Biquad, 2> shelf{};
    std::array<Ramp, 2> ear_gain{};
    bool initialised = false;

    explicit BuiltinBinaural(std::uint32_t rate);
    // Back to the state of a new one (lines zeroed, uninitialised).
    void reset(std::uint32_t rate);
};

// The spatial part of one positioned voice.
struct VoiceSpatial {
    std::array<float, 3> position{};
    SpatialMode renderer = SpatialMode::Hrtf;
    bool follows_default = false;
    std::uint32_t rear_filter = 1;
    float rear_cutoff_hz = 700.0f;
    Attenuation attenuation{};
    Biquad rear_lowpass{};
    // One-pole smoothed values (current) and the gain and pan of the block
    // before, for the per-frame interpolation.
    float gain = 0.0f, side = 0.0f, up = 0.0f, back = -1.0f, near = 0.0f, pan = 0.0f;
    float gain_prev = 0.0f, pan_prev = 0.0f;
    float rear = 0.0f;
    std::unique_ptr<HrtfEffect> effect;
    bool has_builtin = false;  // `builtin` is in use
    // The voice asked for the HRTF while it was still being set up: the
    // built-in model stands in until it is ready.
    bool awaiting_hrtf = false;
    BuiltinBinaural builtin;

    explicit VoiceSpatial(std::uint32_t rate) : builtin(rate) {}
};

// When the stage sets up its HRTF: before its constructor returns, or on a
// worker thread ("hrtf-load"), so that building the mixer does not wait for
// the measured set to load. Until it is ready, a voice that asks for the
// HRTF renders with the built-in model; once it is, that voice moves to the
// HRTF, cross-faded over one block, so it never goes silent or clicks.
enum class HrtfSetUp : std::uint8_t { Now = 0, InBackground = 1 };

// The mixer's spatial stage. Voice slots (and their built-in delay lines)
// are made once here, so positioned plays allocate nothing on the
// rendering context except an HRTF effect when the pool runs dry.
class SpatialRenderer final : public SpatialStage {
public:
    static constexpr std::size_t kPoolAtStart = 48;
    static constexpr std::size_t kPoolMax = 96;

    // Sets up the HRTF from `library` (null: none) when `rate` is 44100 or
    // 48000, logging the outcome; without it mode 0 renders built-in.
    SpatialRenderer(std::uint32_t rate, std::unique_ptr<HrtfLibrary> library, HrtfSetUp when = HrtfSetUp::Now);
    // Stops and joins a background set-up still under way.
    ~SpatialRenderer() override;

    Handle start_voice(const SpatialVoiceSetup& setup, const SpatialConfig& config, const Listener& listener) override;
    void set_position(Handle voice, const std::array<float, 3>& position) override;
    float render_voice(Handle voice, std::span<float> mono, std::span<float> bus, const SpatialConfig& config,
                       const Listener& listener) override;
    float rear(Handle voice) const override;
    void config_changed(Handle voice, const SpatialConfig& previous, const SpatialConfig& now) override;
    void release_voice(Handle voice) override;

    // The HRTF is set up and in use on the rendering context.
    bool hrtf_ready() const noexcept { return library_ != nullptr; }
    // Blocks until a background set-up has finished (at once otherwise); the
    // stage takes its result at its next call on the rendering context.
    void wait_for_hrtf() const;
    std::size_t pool_size() const noexcept { return pool_.size(); }
    const VoiceSpatial& voice(Handle handle) const { return slots_.at(handle)->state; }

private:
    struct Slot {
        bool used = false;
        VoiceSpatial state;
        explicit Slot(std::uint32_t rate) : state(rate) {}
    };

    std::unique_ptr<HrtfEffect> take_effect();
    void return_effect(std::unique_ptr<HrtfEffect> effect);
    void set_renderer(VoiceSpatial& v, SpatialMode mode);
    void update_targets(VoiceSpatial& v, const SourceGeometry& g, const SpatialConfig& config, bool jump);
    void render_hrtf(VoiceSpatial& v, std::span<const float> mono, std::span<float> bus, float g0, float g1);
    void render_builtin(VoiceSpatial& v, const SourceGeometry& geo, const SpatialConfig& config,
                        std::span<const float> mono, std::span<float> bus, float g0, float g1);
    void render_pan(const VoiceSpatial& v, std::span<const float> mono, std::span<float> bus, float g0, float g1);
    void render_moving_to_hrtf(VoiceSpatial& v, const SourceGeometry& geo, const SpatialConfig& config,
                               std::span<const float> mono, std::span<float> bus);
    Slot& slot(Handle handle);
    void take_background_hrtf();

    struct Background;

    std::uint32_t rate_;
    float dt_;
    std::unique_ptr<HrtfLibrary> library_;  // present exactly when the HRTF is set up
    std::vector<std::unique_ptr<HrtfEffect>> pool_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Handle> free_;
    std::vector<float> hrtf_left_, hrtf_right_;
    std::vector<float> fade_from_, fade_to_;  // the two renderings of a move to the HRTF
    std::shared_ptr<Background> background_;  // the set-up under way, until taken
    bool hrtf_pending_ = false;
};

// The stage every mixer of the engine uses: the HRTF from the first SOFA
// file found (the asset folder's "hrtf/default.sofa", then the system's),
// set up in the background.
std::unique_ptr<SpatialStage> make_spatial_stage(std::uint32_t rate);

}  // namespace auralith::audio
