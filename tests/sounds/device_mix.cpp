/*
 * Renders voices through the engine's mixer into memory, as interleaved stereo at 48 kHz. The
 * default settings are built once and shared by the volume lookup and the mix. Everything reaches
 * the mixer as commands on one channel, in a fixed order: the compressor and volumes first, then a
 * block whose output is dropped, then the voices, and last the blocks that are kept.
 */
#include "device_mix.hpp"

#include <auralith/settings.hpp>

#include "audio/engine/mixer.hpp"
#include "game_config/game_config.hpp"

namespace naipora::testing {

namespace au = auralith::audio;

namespace {

constexpr std::uint32_t kRate = 48000;

// The engine's definitions with the game's on top, as a fresh start has them.
const auralith::Settings& fresh_settings() {
    // Built on first use and kept for the whole run, so both functions below read the same
    // defaults.
    static const auralith::Settings settings = [] {
        auralith::Settings s;
        for (const auralith::SettingDef& def : game_config().settings) s.register_setting(def);
        return s;
    }();
    return settings;
}

}  // namespace

float default_volume(const std::string& bus) { return fresh_settings().get_f32("volume-" + bus); }

std::vector<float> device_mix(const std::vector<DeviceVoice>& voices, double seconds) {
    auto channel = au::make_channel();
    au::Mixer mixer(kRate, channel, std::make_shared<au::AudioClock>(kRate));
    channel->send(au::cmd::SetCompressor{game_config().compressor});
    for (const auralith::SettingDef& def : fresh_settings().defs) {
        // Only volume settings matter to the mixer. The prefix is seven characters long, so
        // "volume-music" gives the bus "music"; "master" has a command of its own.
        if (!def.key.starts_with("volume-")) continue;
        const std::string bus = def.key.substr(7);
        const float volume = fresh_settings().get_f32(def.key);
        if (bus == "master") {
            channel->send(au::cmd::SetMasterVolume{volume, 0.0f});
        } else {
            channel->send(au::cmd::SetBusVolume{volume, 0.0f, bus});
        }
    }
    // One silent block lets every gain reach its setting before a voice starts.
    mixer.render_block();
    std::uint64_t id = 1;
    for (const DeviceVoice& v : voices) {
        auto play = std::make_unique<au::PlayCommand>();
        play->source = au::SampleSource{v.sound};
        play->bus = v.bus;
        play->pan = v.pan;
        play->delay = v.delay;
        play->volume = v.volume;
        play->looping = v.looping;
        play->id = id++;
        play->shared = std::make_shared<au::VoiceShared>();
        channel->send(au::cmd::Play{std::move(play)});
    }
    // The division is cut to whole blocks and one is added, so the result is never shorter than
    // asked but can run up to one block over.
    const auto blocks = static_cast<std::size_t>(seconds * kRate / static_cast<double>(au::kBlockFrames)) + 1;
    std::vector<float> out;
    out.reserve(blocks * au::kBlockSamples);
    for (std::size_t b = 0; b < blocks; ++b) {
        mixer.render_block();
        const auto block = mixer.output_block();
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

}  // namespace naipora::testing
