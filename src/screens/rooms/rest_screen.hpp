#pragma once
// The rest site: the hero does one thing, rest (heal part of the maximum hit
// points) or improve one card of the deck, then leaves through "salir". Back
// only closes the card choice; the site is never left with it. The run is
// saved when the player leaves (`run::node_done`).
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstdint>
#include <string_view>

#include "screens/rooms/room_menu.hpp"

namespace auralith {
class App;
}

namespace naipora::screens {

class RestScreen : public auralith::Screen {
public:
    RestScreen();

    std::string_view name() const override { return "descanso"; }
    void on_enter(auralith::App& app) override;
    void on_resume(auralith::App& app) override { resume_menu(menu, app); }
    auralith::Transition update(auralith::App& app) override;

    // The main choice, the card choice or the closing "salir", from the run.
    void rebuild_menu(auralith::App& app);

    auralith::Menu menu;
    LineCursor cursor;
    bool choosing = false;  // the card choice of the upgrade is shown
    bool done = false;      // rested or upgraded: only "salir" is left
    std::uint8_t variant = 0;

private:
    void rest(auralith::App& app);
    void upgrade(auralith::App& app, std::size_t index);
    // The result spoken, then the one item left.
    void finish(auralith::App& app, const std::string& result);
    void back_to_main(auralith::App& app);
};

}  // namespace naipora::screens
