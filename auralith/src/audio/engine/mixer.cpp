// The mixer's construction, its driving API and the order of one block:
// commands, voices, buses, the output chain. Commands are applied in
// apply_command.cpp, a voice's block is rendered in voice_render.cpp.
#include "audio/engine/mixer.hpp"

#include <algorithm>
#include <cstdint>

#include "audio/engine/mixer_state.hpp"

namespace auralith::audio {

using engine::kBlockF;
using engine::MixerVoice;

// ---------------------------------------------------------------------------
// Construction and the driving API.

Mixer::Mixer(std::uint32_t rate, std::shared_ptr<CommandChannel> commands, std::shared_ptr<AudioClock> clock,
             std::unique_ptr<SpatialStage> spatial)
    : s_(std::make_unique<State>()) {
    s_->rate = rate;
    s_->rate_f = static_cast<float>(rate);
    // Length of one block in seconds, the step by which the bus and master ramps advance: 256
    // frames at 48 kHz are about 5.3 ms.
    s_->dt = kBlockF / s_->rate_f;
    s_->commands = std::move(commands);
    s_->clock = std::move(clock);
    // Continues from the clock's count when there is one, so start times measured against that
    // clock still hold for this mixer.
    s_->frames = s_->clock ? s_->clock->frames.load(std::memory_order_acquire) : 0;
    s_->spatial = std::move(spatial);
    s_->voices.reserve(kMaxVoices);
    s_->buses.reserve(16);
    // Created first, so these buses take indices 0 to 3 in this order.
    for (const char* name : {"sfx", "music", "ui", "voice"}) s_->bus_index(name);
}

Mixer::~Mixer() {
    // A moved-from mixer has no state left to shut down.
    if (!s_) return;
    // Closing first makes later sends report failure; then every remaining voice is released, so
    // holders of its shared state see it finish.
    if (s_->commands) s_->commands->close();
    for (MixerVoice& v : s_->voices) s_->release_voice(v);
}

Mixer::Mixer(Mixer&&) noexcept = default;
Mixer& Mixer::operator=(Mixer&&) noexcept = default;

// Serves requests of any length from fixed blocks, keeping the unread rest of a block for the next
// call. Samples beyond the last whole frame of `dest` are left untouched.
void Mixer::render(std::span<float> dest, std::size_t channels) {
    if (channels == 0) channels = 1;
    State& s = *s_;
    const std::size_t frames = dest.size() / channels;
    float* out = dest.data();
    for (std::size_t f = 0; f < frames; ++f, out += channels) {
        // `read_pos` counts samples, two per frame: after 100 frames of a fresh block it is 200,
        // and the next call goes on from there without rendering.
        if (s.read_pos >= kBlockSamples) {
            s.render_block();
            s.read_pos = 0;
        }
        const float l = s.output[s.read_pos];
        const float r = s.output[s.read_pos + 1];
        s.read_pos += 2;
        if (channels == 1) {
            // Averaging keeps the mono sum within the range of the two channels.
            out[0] = (l + r) * 0.5f;
        } else {
            out[0] = l;
            out[1] = r;
            for (std::size_t c = 2; c < channels; ++c) out[c] = 0.0f;
        }
    }
}

void Mixer::render_block() { s_->render_block(); }

std::span<const float> Mixer::output_block() const { return s_->output; }
std::uint32_t Mixer::rate() const { return s_->rate; }
const std::shared_ptr<AudioClock>& Mixer::clock() const { return s_->clock; }
std::size_t Mixer::bus_index(std::string_view name) { return s_->bus_index(name); }
std::size_t Mixer::voice_count() const { return s_->voices.size(); }
std::size_t Mixer::bus_count() const { return s_->buses.size(); }
std::optional<std::size_t> Mixer::find_bus(std::string_view name) const {
    if (auto it = s_->bus_names.find(name); it != s_->bus_names.end()) return it->second;
    return std::nullopt;
}
const Bus& Mixer::bus(std::size_t index) const { return s_->buses.at(index); }
float Mixer::master_volume() const { return s_->master_volume.current; }
float Mixer::pre_gain() const { return s_->pre_gain; }
const Compressor& Mixer::compressor() const { return s_->compressor; }
std::array<float, 4> Mixer::ear_matrix_current() const { return s_->ear_current; }
const SpatialConfig& Mixer::spatial_config() const { return s_->config; }
const Listener& Mixer::listener() const { return s_->listener; }

// Finds the bus or creates it. Buses are only appended, so an index held by a voice stays valid,
// but a reference to a Bus may not survive a new name because the vector can grow.
std::size_t Mixer::State::bus_index(std::string_view name) {
    if (auto it = bus_names.find(name); it != bus_names.end()) return it->second;
    buses.emplace_back();
    bus_names.emplace(std::string(name), buses.size() - 1);
    return buses.size() - 1;
}

// ---------------------------------------------------------------------------
// Voices.

void Mixer::State::release_voice(MixerVoice& v) {
    if (v.shared) {
        // `finished` is stored last, so a thread that reads it as 1 with acquire order also sees
        // `playing` as 0.
        v.shared->playing.store(0, std::memory_order_release);
        v.shared->finished.store(1, std::memory_order_release);
    }
    if (v.spatial && spatial) spatial->release_voice(*v.spatial);
    // Cleared so that a repeated release cannot hand the same renderer voice back twice.
    v.spatial.reset();
}

// Constant-time removal that moves the last voice into the gap. Voice order is not kept, and a
// caller walking the list must visit the same index again. The check avoids moving a voice onto
// itself.
void Mixer::State::remove_voice(std::size_t index) {
    release_voice(voices[index]);
    if (index + 1 != voices.size()) voices[index] = std::move(voices.back());
    voices.pop_back();
}

// ---------------------------------------------------------------------------
// Blocks.

void Mixer::State::mix_buses() {
    master.fill(0.0f);
    for (Bus& bus : buses) {
        // Advanced even for a silent bus, so a fade or duck finishes on time and the next voice
        // meets the right gain.
        const RampStep g = bus.gain.advance(dt);
        if (!bus.active) continue;  // its filter state waits for the next voice
        if (bus.filter) {
            auto& [left, right] = *bus.filter;
            for (std::size_t k = 0; k < kBlockFrames; ++k) {
                bus.buffer[2 * k] = left.process(bus.buffer[2 * k]);
                bus.buffer[2 * k + 1] = right.process(bus.buffer[2 * k + 1]);
            }
        }
        if (g.prev == g.next) {
            for (std::size_t i = 0; i < kBlockSamples; ++i) master[i] += g.next * bus.buffer[i];
        } else {
            for (std::size_t k = 0; k < kBlockFrames; ++k) {
                const float gk = g.at(static_cast<float>(k), kBlockF);
                master[2 * k] += gk * bus.buffer[2 * k];
                master[2 * k + 1] += gk * bus.buffer[2 * k + 1];
            }
        }
    }
}

// Pre-gain comes before the compressor and so drives it harder or softer; master volume comes
// after, so turning it down does not change how much is compressed.
void Mixer::State::output_chain() {
    const RampStep mv = master_volume.advance(dt);
    for (float& x : master) x *= pre_gain;
    compressor.process(master, rate_f);
    for (std::size_t k = 0; k < kBlockFrames; ++k) {
        const float g = mv.at(static_cast<float>(k), kBlockF);
        master[2 * k] *= g;
        master[2 * k + 1] *= g;
    }
    constexpr std::array<float, 4> identity{1.0f, 0.0f, 0.0f, 1.0f};
    if (!(ear_current == identity && ear_target == identity)) {
        const bool same = ear_current == ear_target;
        for (std::size_t k = 0; k < kBlockFrames; ++k) {
            // Runs from 1/256 to 1, so the last frame of the block is exactly at the target and
            // the assignment after the loop causes no step.
            const float t = same ? 1.0f : static_cast<float>(k + 1) / kBlockF;
            std::array<float, 4> m;
            for (std::size_t i = 0; i < 4; ++i) m[i] = ear_current[i] + (ear_target[i] - ear_current[i]) * t;
            const float l = master[2 * k], r = master[2 * k + 1];
            master[2 * k] = m[0] * l + m[1] * r;
            master[2 * k + 1] = m[2] * l + m[3] * r;
        }
        ear_current = ear_target;
    }
    output = master;
}

void Mixer::State::render_block() {
    if (commands) {
        AudioCommand command;
        while (commands->receive(command)) apply(command);
        // The last command's payload (a PlayCommand, a bus name) is freed here
        // rather than lingering until the next drain.
        command = cmd::Shutdown{};
    }
    const std::uint64_t now = frames;
    for (Bus& bus : buses) {
        bus.buffer.fill(0.0f);
        bus.active = false;
    }
    std::size_t i = 0;
    while (i < voices.size()) {
        MixerVoice& v = voices[i];
        // A voice due anywhere inside this block is rendered now: with `now` at 0, a start at
        // frame 255 goes ahead and one at 256 waits.
        if (v.start_frame >= now + kBlockFrames) {
            ++i;
            continue;
        }
        // Tested before the pause check, so a paused voice that has been stopped still leaves.
        if (v.end_frame && now >= *v.end_frame) {
            remove_voice(i);  // the last voice moves here and is visited next
            continue;
        }
        if (v.started && v.paused) {
            ++i;
            continue;
        }
        // A true result means the voice is done and can be removed.
        if (render_voice(v, now)) {
            remove_voice(i);
        } else {
            ++i;
        }
    }
    mix_buses();
    output_chain();
    frames = now + kBlockFrames;
    // Published only after the block is mixed, so the clock never counts frames that are still
    // being rendered.
    if (clock) clock->frames.store(frames, std::memory_order_release);
}

}  // namespace auralith::audio
