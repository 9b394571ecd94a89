/*
 * Runs the linked GoogleTest cases, with logging configured from the environment, and returns
 * their result.
 */
#include <auralith/log.hpp>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auralith::log::init_from_env();
    return RUN_ALL_TESTS();
}
