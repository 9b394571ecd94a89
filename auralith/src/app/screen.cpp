/*
 * Default screen hooks that do nothing; losing focus yields a default Transition.
 */
#include <auralith/screen.hpp>

namespace auralith {

void Screen::on_exit(App&) {}
void Screen::on_resume(App&) {}
void Screen::on_cover(App&) {}
Transition Screen::on_focus_lost(App&) { return {}; }

}  // namespace auralith
