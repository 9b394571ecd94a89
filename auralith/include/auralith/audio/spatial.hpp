#pragma once
// Spatial rendering: where a positioned voice is heard relative to the
// listener. The plain data the commands carry (SpatialMode, Attenuation,
// SpatialConfig, Listener, RearFilter) and the mixer's seam (SpatialStage)
// live in spatial_stage.hpp; this header adds the listener geometry and the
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
#include <vector>

#include <auralith/audio/biquad.hpp>
#include <auralith/audio/hrtf.hpp>
#include <auralith/audio/ramp.hpp>
#include <auralith/audio/spatial_stage.hpp>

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

// The stage every mixer of the engine uses: the HRTF from the first SOFA
// file found (the asset folder's "hrtf/default.sofa", then the system's).
std::unique_ptr<SpatialStage> make_spatial_stage(std::uint32_t rate);

}  // namespace auralith::audio
