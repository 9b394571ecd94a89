/*
 * Orders the game's settings before building the engine's settings screen, and answers a change of
 * the rhythm window with a single tick.
 */
#include "screens/menus/options_screen.hpp"

#include <auralith/app.hpp>

#include "game_config/game_config.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::menu {

std::unique_ptr<auralith::SettingsScreen> options_screen(auralith::App& app) {
    order_game_settings(app.settings);
    auto screen = std::make_unique<auralith::SettingsScreen>(app);
    screen->on_change = options_on_change;
    return screen;
}

void options_on_change(auralith::App& app, const std::string& key) {
    // Every other setting changes without a sound from this callback.
    if (key != "ventana-ritmo") return;
    (void)app.audio.play(sounds::combate::BASTON_TOC, auralith::audio::PlayParams{});
}

}  // namespace naipora::menu
