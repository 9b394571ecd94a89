#pragma once
// The game's engine configuration, its start-up hook, its settings and the
// options record the rest of the game reads from them.
//
// `GameOptions` is never kept across a change of settings: every caller
// reads it afresh with `GameOptions::read` (the combat screen at each enter
// and resume), so a choice made in the options screen holds at once.
#include <auralith/engine_config.hpp>
#include <auralith/screen.hpp>
#include <auralith/settings.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/combat_setup.hpp"

namespace auralith {
class App;
}

namespace naipora {

// The announcement categories, in the order of their switches: each has the
// setting "anuncio-" + category, and the announcer files every announcement
// it can mute under one of them.
inline constexpr std::array<std::string_view, 11> ANNOUNCE_CATEGORIES = {
    "dano-recibido",     "dano-hecho",  "bloqueo",    "estados", "cartas-propias", "acciones-enemigas",
    "intenciones",       "saturacion",  "robo",       "energia", "frases",
};

enum class Verbosity : std::uint8_t { Breve = 0, Normal = 1, Detallada = 2 };

struct AnnounceSwitch {
    std::string_view category;  // one of ANNOUNCE_CATEGORIES
    bool on = true;
};

// The player's choices as the settings hold them now. The defaults are what
// a screen holds before its first read: no switches, everything else as a
// fresh installation.
struct GameOptions {
    std::vector<AnnounceSwitch> announcements;  // ANNOUNCE_CATEGORIES order
    double rhythm_window = 0.12;                 // seconds either side of a beat
    double enemy_pace = 1.0;                     // factor of the paced delivery's waits
    bool auto_rhythm = false;
    bool confirm_end_turn = true;
    bool adaptive_music = true;
    Region region = Region::Ambas;
    Verbosity verbosity = Verbosity::Normal;

    // Never fails and never writes: a value of the wrong type or an unknown
    // choice reads as the setting's "any other" case (false for a toggle).
    static GameOptions read(const auralith::App& app);
    static GameOptions read(const auralith::Settings& settings);
};

// A toggle setting is on only when its stored value is the JSON boolean true:
// a missing value, or one of another type, is off whatever the default.
bool toggle(const auralith::Settings& settings, std::string_view key);

// EngineConfig with the game's id and title and the game's changes. Reads
// NAIPORA_AUTOPRUEBA (presence only); starts nothing and cannot fail.
auralith::EngineConfig game_config();

// The game's 19 option definitions, in the options screen's order, built
// anew on each call. "volume-music" is added by `game_config` after them.
std::vector<auralith::SettingDef> settings_defs();

// Called once by the App after the services exist; returns the first screen:
// after checking the catalogues, a copy started while another holds the data
// folder gets only the screen that says so; else the settings migrations
// run and the first screen is the self-test or the main menu.
std::unique_ptr<auralith::Screen> first_screen(auralith::App& app);

namespace menu {

// Moves each game option, in order, in front of "volume-master", so the
// options come first and in their own order; repeating it changes nothing.
void order_game_settings(auralith::Settings& settings);

}  // namespace menu

}  // namespace naipora
