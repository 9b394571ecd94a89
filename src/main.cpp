// The game's entry: the game's engine configuration, the App built from it,
// and the main loop. No command line is read.
#include "game_config/game_config.hpp"
#include "game_config/self_test.hpp"

#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>

#include <cstdio>
#include <memory>

int main() {
    try {
        // A fatal error inside the loop has already taken the App down (and
        // written the input recording) by the time it reaches here.
        auralith::App::run(std::make_unique<auralith::App>(naipora::game_config()));
        return naipora::self_test_failed() ? 1 : 0;
    } catch (const auralith::FatalError& e) {
        std::fprintf(stderr, "fatal: %s\n", e.what());
        return 1;
    }
}
