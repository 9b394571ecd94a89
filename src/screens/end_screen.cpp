/*
 * Each function passes a message with its own name to auralith::fatal and builds neither a menu
 * nor a transition.
 */
#include "screens/end_screen.hpp"

#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>

namespace naipora::run {

std::unique_ptr<auralith::MenuScreen> end_screen(auralith::App&, const Run&, bool) {
    auralith::fatal("unimplemented end_screen");
}

auralith::Transition end_screen_on_item(auralith::App&, const std::string&) {
    auralith::fatal("unimplemented end_screen_on_item");
}

}  // namespace naipora::run
