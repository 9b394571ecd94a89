#pragma once
// AudioCommand: everything that changes what the mixer plays travels as one
// command over an unbounded multi-producer channel from the audio service to
// the mixer, which drains it at the start of every 256-frame block and
// applies each command in the order sent. Nothing is answered: the only ways
// back are a voice's VoiceShared flags and the AudioClock.
//
// The variant's alternative index is the command's documented kind number
// (0 Play ... 26 Shutdown). Only Play boxes its payload.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include <auralith/audio/compressor_params.hpp>
#include <auralith/audio/filter.hpp>
#include <auralith/audio/sound.hpp>
#include <auralith/audio/spatial_config.hpp>

namespace auralith::audio {

// The two status flags of a voice: written by the mixer, read by the
// service and its handles. A request starts playing 1, finished 0.
struct VoiceShared {
    std::atomic<std::uint8_t> playing{1};
    std::atomic<std::uint8_t> finished{0};
};

enum class ToneWave : std::uint8_t { Sine = 0, Square = 1, Saw = 2, Triangle = 3 };
enum class NoiseColor : std::uint8_t { White = 0, Pink = 1, Brown = 2 };

struct SampleSource {
    SoundRef sound;
};
struct ToneSource {
    ToneWave wave = ToneWave::Sine;
    float freq_hz = 440.0f;
};
struct NoiseSource {
    NoiseColor color = NoiseColor::White;
};
// Index 0 Sample, 1 Tone, 2 Noise. The service sends only samples.
using SoundSource = std::variant<SampleSource, ToneSource, NoiseSource>;

struct Tremolo {
    float rate_hz = 0.0f;
    float depth = 0.0f;
};

// One resolved play request.
struct PlayCommand {
    std::optional<double> start_at;  // engine seconds; when present, delay is ignored
    float delay = 0.0f;
    std::string bus = "sfx";
    std::optional<float> duration;  // seconds, counted from start_offset
    std::optional<float> pan;
    std::optional<std::array<float, 3>> position;  // makes the voice positioned
    SoundSource source;
    FilterSpec filter;  // kind None: no filter
    std::shared_ptr<VoiceShared> shared;
    std::uint64_t id = 0;
    std::optional<Tremolo> tremolo;
    std::optional<RearFilter> rear_filter;   // absent: the engine's SpatialConfig
    std::optional<Attenuation> attenuation;  // absent: the engine default curve
    SpatialMode spatial_mode = SpatialMode::EngineDefault;
    float volume = 1.0f;
    float pitch = 0.0f;  // semitones
    float cents = 0.0f;
    float speed = 1.0f;
    float loop_start = 0.0f;  // seconds
    float loop_end = 0.0f;    // seconds; 0 or less: the end of the sound
    float start_offset = 0.0f;
    float fade_in = 0.0f;
    float behind_cents = 0.0f;
    float muffle = 0.0f;
    bool looping = false;
    bool balance_pan = false;
};

namespace cmd {

struct Play { std::unique_ptr<PlayCommand> play; };
struct Stop { float fade = 0.0f; std::uint64_t id = 0; };
struct SetVolume { float volume = 1.0f; float fade = 0.0f; std::uint64_t id = 0; };
struct SetPitch { float semitones = 0.0f; float fade = 0.0f; std::uint64_t id = 0; };
struct SetSpeed { float speed = 1.0f; float fade = 0.0f; std::uint64_t id = 0; };
struct SetPaused { bool paused = false; std::uint64_t id = 0; };
struct SetDetune { float cents = 0.0f; float fade = 0.0f; std::uint64_t id = 0; };
struct SetPan { float pan = 0.0f; float fade = 0.0f; std::uint64_t id = 0; };
struct SetPosition { float x = 0.0f, y = 0.0f, z = 0.0f; std::uint64_t id = 0; };
struct SetFilter { std::uint64_t id = 0; FilterSpec filter; };
struct GlideFilter { float fade = 0.0f; std::uint64_t id = 0; FilterSpec filter; };
struct SetTremolo { float rate_hz = 0.0f; float depth = 0.0f; float fade = 0.0f; std::uint64_t id = 0; };
struct SetMuffle { float amount = 0.0f; float fade = 0.0f; std::uint64_t id = 0; };
struct SetBusFilter { FilterSpec filter; std::string bus; };
struct SetLoop { bool looping = false; float loop_start = 0.0f; float loop_end = 0.0f; std::uint64_t id = 0; };
struct SetFrequency { float freq_hz = 0.0f; float fade = 0.0f; std::uint64_t id = 0; };
struct SetListener { float x = 0.0f, y = 0.0f, z = 0.0f; float yaw = 0.0f; };
struct SetSpatial { SpatialConfig config; };
struct SetBusVolume { float volume = 1.0f; float fade = 0.0f; std::string bus; };
struct SetBusMuted { bool muted = false; float fade = 0.0f; std::string bus; };
struct DuckBus { float level = 1.0f; float fade = 0.0f; std::uint64_t duck_id = 0; std::string bus; };
struct UnduckBus { float fade = 0.0f; std::uint64_t duck_id = 0; std::string bus; };
struct StopAll { float fade = 0.0f; std::optional<std::string> bus; };
struct SetCompressor { CompressorParams params; };
struct SetMasterVolume { float volume = 1.0f; float fade = 0.0f; };
struct SetEars { std::uint8_t mode = 0; };  // EarMode: 0 both, 1 left only, 2 right only
struct Shutdown {};

}  // namespace cmd

using AudioCommand =
    std::variant<cmd::Play, cmd::Stop, cmd::SetVolume, cmd::SetPitch, cmd::SetSpeed, cmd::SetPaused, cmd::SetDetune,
                 cmd::SetPan, cmd::SetPosition, cmd::SetFilter, cmd::GlideFilter, cmd::SetTremolo, cmd::SetMuffle,
                 cmd::SetBusFilter, cmd::SetLoop, cmd::SetFrequency, cmd::SetListener, cmd::SetSpatial,
                 cmd::SetBusVolume, cmd::SetBusMuted, cmd::DuckBus, cmd::UnduckBus, cmd::StopAll, cmd::SetCompressor,
                 cmd::SetMasterVolume, cmd::SetEars, cmd::Shutdown>;

static_assert(std::variant_size_v<AudioCommand> == 27);
static_assert(std::is_same_v<std::variant_alternative_t<0, AudioCommand>, cmd::Play>);
static_assert(std::is_same_v<std::variant_alternative_t<13, AudioCommand>, cmd::SetBusFilter>);
static_assert(std::is_same_v<std::variant_alternative_t<23, AudioCommand>, cmd::SetCompressor>);
static_assert(std::is_same_v<std::variant_alternative_t<26, AudioCommand>, cmd::Shutdown>);

}  // namespace auralith::audio
