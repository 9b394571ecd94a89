#include <auralith/audio/mixer.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace auralith::audio {

struct Mixer::State {
    std::uint32_t rate;
    std::shared_ptr<CommandChannel> commands;
    std::shared_ptr<AudioClock> clock;
    std::unique_ptr<SpatialStage> spatial;
    std::vector<Bus> buses;
    std::unordered_map<std::string, std::size_t> bus_names;
    std::array<float, kBlockSamples> output{};
    std::size_t read_pos = kBlockSamples;
    Ramp master = Ramp::at_value(1.0f);
    float pre_gain = 1.0f;
    Compressor compressor;
    std::array<float, 4> ear_current{1, 0, 0, 1};
    SpatialConfig config;
    Listener listener;
};

Mixer::Mixer(std::uint32_t rate, std::shared_ptr<CommandChannel> commands, std::shared_ptr<AudioClock> clock,
             std::unique_ptr<SpatialStage> spatial)
    : s_(std::make_unique<State>()) {
    s_->rate = rate;
    s_->commands = std::move(commands);
    s_->clock = std::move(clock);
    s_->spatial = std::move(spatial);
    for (const char* name : {"sfx", "music", "ui", "voice"}) bus_index(name);
}

Mixer::~Mixer() {
    if (s_ && s_->commands) s_->commands->close();
}
Mixer::Mixer(Mixer&&) noexcept = default;
Mixer& Mixer::operator=(Mixer&&) noexcept = default;

void Mixer::render(std::span<float> dest, std::size_t channels) {
    if (channels == 0) channels = 1;
    for (std::size_t f = 0; f + channels <= dest.size(); f += channels) {
        if (s_->read_pos >= kBlockSamples) {
            render_block();
            s_->read_pos = 0;
        }
        const float l = s_->output[s_->read_pos], r = s_->output[s_->read_pos + 1];
        s_->read_pos += 2;
        if (channels == 1) {
            dest[f] = (l + r) * 0.5f;
        } else {
            dest[f] = l;
            dest[f + 1] = r;
            for (std::size_t c = 2; c < channels; ++c) dest[f + c] = 0.0f;
        }
    }
}

void Mixer::render_block() {
    AudioCommand c;
    while (s_->commands->receive(c)) {
    }
    s_->output.fill(0.0f);
    s_->clock->frames.store(s_->clock->frames.load() + kBlockFrames, std::memory_order_release);
}

std::span<const float> Mixer::output_block() const { return s_->output; }
std::uint32_t Mixer::rate() const { return s_->rate; }
const std::shared_ptr<AudioClock>& Mixer::clock() const { return s_->clock; }

std::size_t Mixer::bus_index(std::string_view name) {
    if (auto it = s_->bus_names.find(std::string(name)); it != s_->bus_names.end()) return it->second;
    s_->buses.emplace_back();
    s_->bus_names.emplace(std::string(name), s_->buses.size() - 1);
    return s_->buses.size() - 1;
}

std::size_t Mixer::voice_count() const { return 0; }
std::size_t Mixer::bus_count() const { return s_->buses.size(); }
std::optional<std::size_t> Mixer::find_bus(std::string_view name) const {
    if (auto it = s_->bus_names.find(std::string(name)); it != s_->bus_names.end()) return it->second;
    return std::nullopt;
}
const Bus& Mixer::bus(std::size_t index) const { return s_->buses.at(index); }
float Mixer::master_volume() const { return s_->master.current; }
float Mixer::pre_gain() const { return s_->pre_gain; }
const Compressor& Mixer::compressor() const { return s_->compressor; }
std::array<float, 4> Mixer::ear_matrix_current() const { return s_->ear_current; }
const SpatialConfig& Mixer::spatial_config() const { return s_->config; }
const Listener& Mixer::listener() const { return s_->listener; }

}  // namespace auralith::audio
