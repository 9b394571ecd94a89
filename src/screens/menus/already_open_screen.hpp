#pragma once
// The only screen of a copy of the game started while another copy holds
// the data folder: it says so and ends the program once the line has had
// time to be heard. Playing on without saving would let the player spend a
// run in a window that keeps nothing; ending sends them back to the window
// that does, and this copy never writes over it.
#include <auralith/screen.hpp>

namespace naipora::menu {

class AlreadyOpenScreen : public auralith::Screen {
public:
    // Long enough for a screen reader at a slow rate to finish the line.
    static constexpr double HEARD_AFTER = 6.0;

    std::string_view name() const override { return "ya-abierta"; }
    void on_enter(auralith::App& app) override;
    auralith::Transition update(auralith::App& app) override;

private:
    double ends_at_ = 0.0;
};

}  // namespace naipora::menu
