#pragma once
// The binaural HRTF back end behind the spatial renderer: a context, one
// HRTF at the mixer's rate and 256-frame blocks, and binaural effects that
// each turn a 256-sample mono block into 256 left and 256 right samples,
// carrying their own history across calls. The renderer pools effects; an
// effect is released by destroying it.
//
// The engine's implementation reads measured head-related impulse responses
// from a SOFA file (libmysofa), fetches an interpolated pair only when the
// direction has moved, and convolves with uniformly partitioned FFTs,
// cross-fading over one block from the old filter to the new one.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace auralith::audio {

enum class HrtfStatus : std::uint8_t {
    Success = 0,
    Unspecified = 1,
    OutOfMemory = 2,
    Initialization = 3,
};

// "Unspecified", "OutOfMemory", "Initialization" (and "Success").
std::string_view hrtf_status_name(HrtfStatus status) noexcept;

struct HrtfApplyParams {
    // Unit vector: x right, y up, z backwards (straight ahead is (0, 0, -1)).
    std::array<float, 3> direction{0.0f, 0.0f, -1.0f};
    // 0: the dry mono signal in both ears; 1: fully binaural.
    float spatial_blend = 1.0f;
};

class HrtfEffect {
public:
    static constexpr std::size_t kFrames = 256;

    virtual ~HrtfEffect() = default;
    // `in` holds kFrames samples; `left` and `right` receive kFrames each.
    virtual void apply(const HrtfApplyParams& params, const float* in, float* left, float* right) = 0;
    // Clears the history before another voice uses the effect.
    virtual void reset() = 0;
};

class HrtfLibrary {
public:
    virtual ~HrtfLibrary() = default;
    virtual HrtfStatus create_context() = 0;
    virtual HrtfStatus create_hrtf(std::uint32_t rate, std::uint32_t frame_size) = 0;
    // Needs the HRTF; null `out` on failure.
    virtual HrtfStatus create_effect(std::unique_ptr<HrtfEffect>& out) = 0;
};

// The SOFA-file library: the first file of `candidates` that opens is used.
std::unique_ptr<HrtfLibrary> make_sofa_hrtf_library(std::vector<std::filesystem::path> candidates);

// Where the engine looks for its HRTF: the asset folder's "hrtf/default.sofa"
// first, so the program can ship its own, then the system's MIT KEMAR set.
std::vector<std::filesystem::path> default_sofa_paths();

// The FFT the convolution uses. FFTW3 is the default: in the spatial bench it
// renders 48 HRTF voices in under half the time kissfft takes.
enum class FftKind : std::uint8_t { Fftw = 0, Kiss = 1 };
std::unique_ptr<HrtfLibrary> make_sofa_hrtf_library(std::vector<std::filesystem::path> candidates, FftKind fft);

}  // namespace auralith::audio
