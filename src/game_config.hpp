#pragma once
// The game's engine configuration and its start-up hook.
#include <auralith/engine_config.hpp>
#include <auralith/screen.hpp>

#include <memory>

namespace auralith {
class App;
}

namespace naipora {

// EngineConfig with the game's id and title and the game's changes. Starts
// nothing and cannot fail.
auralith::EngineConfig game_config();

// Called once by the App after the services exist; returns the first screen.
std::unique_ptr<auralith::Screen> first_screen(auralith::App& app);

}  // namespace naipora
