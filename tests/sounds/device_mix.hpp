#pragma once
// What reaches the player's device: sounds played through the engine's own
// mixer with a fresh installation's settings (every bus at its default
// volume, the music at 0.2, the master compressor with its make-up), so a
// level checked here is the level a player hears before touching an option.
#include <optional>
#include <string>
#include <vector>

#include <auralith/audio/sound.hpp>

namespace naipora::testing {

struct DeviceVoice {
    auralith::audio::SoundRef sound;
    std::string bus = "sfx";
    std::optional<float> pan;  // absent: the engine's unpanned play (a mono sound on both speakers)
    float delay = 0.0f;        // seconds after the first voice
    float volume = 1.0f;
    bool looping = false;
};

// `seconds` of the mixer's interleaved stereo output, the voices started
// together (each after its delay).
std::vector<float> device_mix(const std::vector<DeviceVoice>& voices, double seconds);

// The default volume the game gives a bus ("master" for the master volume).
float default_volume(const std::string& bus);

}  // namespace naipora::testing
