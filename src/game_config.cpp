#include "game_config.hpp"

#include <auralith/app.hpp>

namespace naipora {

namespace {

// Stands in for the main menu until the game's screens exist: it keeps the
// window and the loop alive and does nothing else.
class WaitingScreen final : public auralith::Screen {
public:
    std::string_view name() const override { return "inicio"; }
    void on_enter(auralith::App&) override {}
    auralith::Transition update(auralith::App&) override { return {}; }
};

}  // namespace

auralith::EngineConfig game_config() {
    auralith::EngineConfig config("naipora", "La Aventura del Zumbillo en Insectavia");
    config.announce_title = false;
    config.lazy_sounds = true;
    config.first_screen = first_screen;
    return config;
}

std::unique_ptr<auralith::Screen> first_screen(auralith::App&) { return std::make_unique<WaitingScreen>(); }

}  // namespace naipora
