#include <auralith/log.hpp>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Headless defaults; a variable already set by the caller wins.
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("AURALITH_SPEECH", "none", 0);
    ::setenv("NAIPORA_SOURCE_DIR", NAIPORA_SOURCE_DIR, 0);
    ::setenv("NAIPORA_BUILD_DIR", NAIPORA_BUILD_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    auralith::log::init_from_env();
    return RUN_ALL_TESTS();
}
