// The game's entry: builds the game's engine configuration and runs the App.
#include <auralith/fatal_error.hpp>
#include <auralith/log.hpp>

#include <cstdio>
#include <exception>

int main() {
    try {
        auralith::log::init_from_env();
        auralith::log::get("naipora")->info("La Aventura del Zumbillo en Insectavia");
        return 0;
    } catch (const auralith::FatalError& e) {
        std::fprintf(stderr, "fatal: %s\n", e.what());
        return 1;
    }
}
