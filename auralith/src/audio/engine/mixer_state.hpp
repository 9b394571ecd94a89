#pragma once
// The mixer's private state, shared by the files that implement it:
// mixer.cpp (construction, blocks, buses and the output chain),
// apply_command.cpp (commands and the making of voices) and
// voice_render.cpp (one voice's block). Touched only on the rendering context.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "audio/engine/mixer.hpp"

#include "audio/engine/voice.hpp"
#include "base/name_hash.hpp"

namespace auralith::audio {

namespace engine {

inline constexpr float kBlockF = 256.0f;

// max(v, lo) that ignores a NaN v, as the engine's clamps and floors do.
inline float floor_at(float v, float lo) noexcept { return std::fmax(v, lo); }
// Clamp that keeps a NaN (the caller's NaN is the caller's).
inline float clamp_keep_nan(float v, float lo, float hi) noexcept { return v < lo ? lo : (hi < v ? hi : v); }

inline float semitone_factor(float semitones, float cents) noexcept {
    return std::exp2(semitones / 12.0f) * std::exp2(cents / 1200.0f);
}

}  // namespace engine

struct Mixer::State {
    std::uint32_t rate = 48000;
    float rate_f = 48000.0f;
    float dt = 256.0f / 48000.0f;
    std::shared_ptr<CommandChannel> commands;
    std::shared_ptr<AudioClock> clock;
    std::unique_ptr<SpatialStage> spatial;
    std::uint64_t frames = 0;

    std::vector<Bus> buses;
    NameMap<std::size_t> bus_names;
    std::vector<engine::MixerVoice> voices;

    std::array<float, kBlockFrames> mono{};
    std::array<float, kBlockSamples> stereo{};
    std::array<float, kBlockSamples> master{};
    std::array<float, kBlockSamples> output{};
    std::size_t read_pos = kBlockSamples;

    Ramp master_volume = Ramp::at_value(1.0f);
    float pre_gain = 1.0f;
    Compressor compressor;
    std::array<float, 4> ear_current{1.0f, 0.0f, 0.0f, 1.0f};
    std::array<float, 4> ear_target{1.0f, 0.0f, 0.0f, 1.0f};
    SpatialConfig config;
    Listener listener;

    std::size_t bus_index(std::string_view name);

    // Commands (apply_command.cpp).
    void apply(AudioCommand& command);
    void play(PlayCommand& p);
    engine::MixerVoice* find_voice(std::uint64_t id);
    void stop_voice(engine::MixerVoice& v, float fade);
    void recompute_rate(engine::MixerVoice& v, float fade);
    float base_rate(const engine::MixerVoice& v) const;

    // Voices (voice_render.cpp). Returns true when the voice should be
    // removed at the end of its block.
    bool render_voice(engine::MixerVoice& v, std::uint64_t now);

    // Blocks (mixer.cpp).
    void release_voice(engine::MixerVoice& v);
    void remove_voice(std::size_t index);
    void render_block();
    void mix_buses();
    void output_chain();
};

}  // namespace auralith::audio
