#pragma once
// The options: the engine's settings screen with the game's options listed
// first, and the rhythm tick played whenever the rhythm window changes, so
// the player hears the beat the window is judged against.
#include <auralith/screens/settings_screen.hpp>

#include <memory>
#include <string>

namespace auralith {
class App;
}

namespace naipora::menu {

std::unique_ptr<auralith::SettingsScreen> options_screen(auralith::App& app);
// Called after each change of a value, once it is applied and saved.
void options_on_change(auralith::App& app, const std::string& key);

}  // namespace naipora::menu
