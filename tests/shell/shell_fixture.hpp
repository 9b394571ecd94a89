#pragma once
// The combat screen's headless App, started the way the program starts:
// the game's configuration with its own start-up hook, so the settings
// migrations run and the first screen is the main menu (or the self-test).
// The catalogue words every key as itself and its arguments, the game's
// start texts included.
#include <auralith/app.hpp>
#include <auralith/screens/menu_screen.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/combat_fixture.hpp"
#include "screens/menus/start_keys.hpp"

namespace naipora::testing {

class ShellTest : public CombatAppTest {
protected:
    void SetUp() override {
        CombatAppTest::SetUp();
        env.unset("NAIPORA_AUTOPRUEBA");
        env.unset("NAIPORA_AUTOPRUEBA_VOZ");
        use_listed_catalogue(listed_catalogue({menu::start_keys()}));
    }

    auralith::App& start_game() {
        auralith::EngineConfig c = game_config();
        c.audio_output = auralith::audio::OutputMode::FrameClock;
        c.record_speech = true;
        app = std::make_unique<auralith::App>(std::move(c));
        app->audio_ticked = false;
        idle();  // the first screen ignores the frame after it is announced
        return *app;
    }

    fs::path save_file() const { return root / "data" / "save.json"; }
    std::string save_bytes() const { return auralith::testing::read_file(save_file()); }
    void write_save(const std::string& bytes) const { auralith::testing::write_file(save_file(), bytes); }

    auralith::MenuScreen& main_menu_screen() {
        auto* screen = dynamic_cast<auralith::MenuScreen*>(app->screens.back().get());
        if (screen == nullptr || screen->name() != "menu") throw std::runtime_error("the main menu is not on top");
        return *screen;
    }
    // Another screen over the menu and gone again: the menu shows once more.
    void show_menu_again() {
        app->push_screen(std::make_unique<IdleScreen>());
        app->pop_screen();
        idle();
    }
    std::string top_name() const { return std::string(app->screens.back()->name()); }

private:
    class IdleScreen : public auralith::Screen {
    public:
        std::string_view name() const override { return "idle"; }
        void on_enter(auralith::App&) override {}
        auralith::Transition update(auralith::App&) override { return {}; }
    };
};

}  // namespace naipora::testing
