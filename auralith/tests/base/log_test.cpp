/*
 * Checks how a filter string gives loggers their levels by name, and how a capture lifts those
 * levels while it lives.
 */
#include <auralith/log.hpp>
#include <gtest/gtest.h>

TEST(Log, FilterByLongestTargetPrefix) {
    using spdlog::level::level_enum;
    // The first entry has no target and is the fallback; "auralith::audio::backend" matches only
    // the audio entry, so it gets debug.
    auralith::log::set_filter("warn,auralith::audio=debug,auralith::audio::engine=error");
    EXPECT_EQ(auralith::log::get("auralith::app")->level(), level_enum::warn);
    EXPECT_EQ(auralith::log::get("auralith::audio")->level(), level_enum::debug);
    EXPECT_EQ(auralith::log::get("auralith::audio::backend")->level(), level_enum::debug);
    EXPECT_EQ(auralith::log::get("auralith::audio::engine")->level(), level_enum::err);
    EXPECT_EQ(auralith::log::get("auralith::audiox")->level(), level_enum::warn) << "prefixes end at a path boundary";
    auralith::log::set_filter("nonsense-level=loud");
    EXPECT_EQ(auralith::log::get("auralith::app")->level(), level_enum::info) << "an unusable filter keeps the default";
    {
        auralith::log::Capture capture;
        auralith::log::get("auralith::app")->debug("screen: enter x");
        EXPECT_TRUE(capture.contains(level_enum::debug, "screen: enter x")) << "a capture sees every level";
    }
    EXPECT_EQ(auralith::log::get("auralith::app")->level(), level_enum::info);
    // The filter is shared by the whole process, so the test leaves it at info for later ones.
    auralith::log::set_filter("info");
}
