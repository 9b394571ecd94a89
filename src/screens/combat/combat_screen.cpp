#include "screens/combat/combat_screen.hpp"

#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>

#include <utility>

namespace naipora::screens {

CombatScreen::CombatScreen(Combat combat, CombatCallback on_done)
    : combat_(std::move(combat)), on_done_(std::move(on_done)), started_(true) {}

std::unique_ptr<CombatScreen> CombatScreen::from_setup(CombatSetup setup, CombatCallback on_done) {
    std::unique_ptr<CombatScreen> screen(new CombatScreen());
    screen->setup_ = std::move(setup);
    screen->on_done_ = std::move(on_done);
    return screen;
}

std::string_view CombatScreen::name() const { return "combate"; }

void CombatScreen::on_enter(auralith::App&) { throw auralith::FatalError("combat screen not finished"); }
void CombatScreen::on_exit(auralith::App&) { throw auralith::FatalError("combat screen not finished"); }
void CombatScreen::on_resume(auralith::App&) { throw auralith::FatalError("combat screen not finished"); }
auralith::Transition CombatScreen::update(auralith::App&) {
    throw auralith::FatalError("combat screen not finished");
}

}  // namespace naipora::screens
