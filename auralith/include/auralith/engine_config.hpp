#pragma once
// What a game hands to the App: its id and title, its own settings and the
// engine defaults it changes. `first_screen` is the game's start-up hook, so
// the engine never links to the game.
#include <auralith/audio/compressor_params.hpp>
#include <auralith/audio/output_mode.hpp>
#include <auralith/audio/spatial_config.hpp>
#include <auralith/settings.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace auralith {

class App;
class Screen;

struct EngineConfig {
    std::string id;     // names the data folder; window title without "window-title"
    std::string title;  // spoken at start when announce_title
    std::string version = "0.1.0";
    std::vector<SettingDef> settings;  // registered after the engine's own
    std::string default_language = "en";
    std::optional<std::filesystem::path> assets_fallback;
    std::optional<std::string> start_sound;
    std::optional<std::filesystem::path> data_dir;
    audio::CompressorParams compressor{};
    audio::SpatialConfig spatial{};
    std::uint32_t tick_rate = 60;  // 0 is refused by App
    bool record_speech = false;
    bool announce_title = true;
    bool mute_speech = false;
    bool lazy_sounds = false;
    audio::OutputMode audio_output{};
    // Called once near the end of App construction, after the settings were
    // applied; returns the first screen. It may use every service and add timers.
    std::function<std::unique_ptr<Screen>(App&)> first_screen;

    EngineConfig(std::string id_, std::string title_) : id(std::move(id_)), title(std::move(title_)) {}
};

}  // namespace auralith
