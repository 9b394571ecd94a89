#pragma once
// Mixer: the audio engine proper. It owns every playing voice, renders fixed
// blocks of 256 stereo frames, and is driven by exactly one rendering context
// (a device callback, a paced thread or the application's tick) through
// render() or render_block(). Everything else reaches it only through the
// command channel, which it drains at the start of every block, the shared
// AudioClock and each voice's VoiceShared flags.
//
// Rendering never locks and, in steady state, never allocates: buffers are
// made in the constructor and the voice list never grows past 128. Only
// events allocate: a bus made by a new name, a duck entry, a positioned
// voice's renderer state, and the freeing of a command's payload.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <auralith/audio/clock.hpp>
#include <auralith/audio/commands.hpp>

#include "audio/engine/bus.hpp"
#include "audio/engine/command_channel.hpp"
#include "audio/engine/compressor.hpp"
#include "audio/spatial/spatial_stage.hpp"

namespace auralith::audio {

inline constexpr std::size_t kBlockFrames = 256;
inline constexpr std::size_t kBlockSamples = 512;
inline constexpr std::size_t kMaxVoices = 128;

class Mixer {
public:
    // `spatial` renders positioned voices; without one, a positioned voice's
    // mono signal goes to both channels unchanged.
    Mixer(std::uint32_t rate, std::shared_ptr<CommandChannel> commands, std::shared_ptr<AudioClock> clock,
          std::unique_ptr<SpatialStage> spatial = nullptr);
    ~Mixer();
    Mixer(Mixer&&) noexcept;
    Mixer& operator=(Mixer&&) noexcept;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Fills `dest` with whole frames of `channels` samples (0 counts as 1)
    // from the current block, rendering the next block whenever it is used
    // up. 1 channel gets (L + R) / 2; more than 2 get L, R and zeros. A
    // remainder after the last whole frame is left untouched.
    void render(std::span<float> dest, std::size_t channels);

    // Drains the commands and renders exactly one block into the output
    // block; the clock advances by 256 frames.
    void render_block();

    // The latest block, 256 interleaved stereo frames.
    std::span<const float> output_block() const;

    std::uint32_t rate() const;
    const std::shared_ptr<AudioClock>& clock() const;

    // The bus with exactly this name, made (volume 1, no filter) when new.
    std::size_t bus_index(std::string_view name);

    // Read-only views for tools and tests.
    std::size_t voice_count() const;
    std::size_t bus_count() const;
    std::optional<std::size_t> find_bus(std::string_view name) const;
    const Bus& bus(std::size_t index) const;
    float master_volume() const;
    float pre_gain() const;
    const Compressor& compressor() const;
    std::array<float, 4> ear_matrix_current() const;
    const SpatialConfig& spatial_config() const;
    const Listener& listener() const;

    struct State;

private:
    std::unique_ptr<State> s_;
};

}  // namespace auralith::audio
