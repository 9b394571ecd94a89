#pragma once
// MixerVoice: one playing voice inside the mixer. Private to the engine.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include <auralith/audio/commands.hpp>

#include "audio/engine/biquad.hpp"
#include "audio/engine/panning.hpp"
#include "audio/engine/ramp.hpp"
#include "audio/spatial/spatial_stage.hpp"

namespace auralith::audio::engine {

struct SampleVoice {
    SoundRef sound;
    double position = 0.0;  // source frames
};

struct ToneVoice {
    float phase = 0.0f;  // [0, 1)
    Ramp freq;
    ToneWave wave = ToneWave::Sine;
};

struct NoiseVoice {
    NoiseColor color = NoiseColor::White;
    std::uint32_t state = 625341585u;  // 0x2545F491, the same in every noise voice
    std::array<float, 7> pink{};
    float brown = 0.0f;
};

// Index 0 Sample, 1 Tone, 2 Noise.
using VoiceSource = std::variant<SampleVoice, ToneVoice, NoiseVoice>;

struct MixerVoice {
    std::uint64_t id = 0;
    std::size_t bus = 0;
    VoiceSource source;
    std::uint64_t start_frame = 0;
    std::optional<std::uint64_t> end_frame;  // only an immediate stop sets it (to 0)
    std::optional<double> limit;  // samples: read position; tone and noise: frames
    std::uint64_t frames_played = 0;
    double loop_start = 0.0;
    double loop_end = 0.0;
    bool looping = false;
    Ramp fade = Ramp::at_value(1.0f);
    Ramp volume = Ramp::at_value(1.0f);
    float semitones = 0.0f;
    float cents = 0.0f;
    float speed = 1.0f;
    Ramp rate = Ramp::at_value(1.0f);
    std::optional<StereoBiquad> filter;  // left, right
    Ramp filter_freq = Ramp::at_value(20000.0f);
    float tremolo_rate = 0.0f;
    Ramp tremolo_depth = Ramp::at_value(0.0f);
    float tremolo_phase = 0.0f;
    Ramp muffle = Ramp::at_value(0.0f);
    std::optional<StereoBiquad> muffle_filters;
    std::optional<Ramp> pan;
    PanMemo pan_memo;
    bool balance_pan = false;
    bool stereo = false;
    float behind_cents = 0.0f;
    bool positioned = false;
    std::optional<SpatialStage::Handle> spatial;  // set when a stage renders it
    bool started = false;
    bool stopping = false;
    bool paused = false;
    std::shared_ptr<VoiceShared> shared;
};

}  // namespace auralith::audio::engine
