#pragma once
// The common ground of the headless App fixtures: a temporary data and asset
// folder (with an empty locales folder), the environment an App reads set to
// run without a window, sound device or speech, and an EngineConfig whose
// audio is rendered only when the test drives it (output mode 2).
#include <support/test_support.hpp>

#include <auralith/app.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace auralith::testing {

class HeadlessAppTest : public ::testing::Test {
protected:
    explicit HeadlessAppTest(std::string stem) : stem_(std::move(stem)) {}

    void SetUp() override {
        folder_.emplace(stem_);
        root = folder_->path();
        std::filesystem::create_directories(root / "assets" / "locales");
        env.set("AURALITH_DATA_DIR", (root / "data").string());
        env.set("AURALITH_ASSETS", (root / "assets").string());
        env.set("AURALITH_SPEECH", "none");
        env.set("SDL_AUDIODRIVER", "dummy");
        env.set("SDL_VIDEODRIVER", "dummy");
        env.unset("AURALITH_LANG");
        env.unset("AURALITH_RECORD");
    }
    void TearDown() override { folder_.reset(); }

    // No title announced, and the audio mixed by the frame clock.
    static EngineConfig headless_config(std::string id, std::string title) {
        EngineConfig c(std::move(id), std::move(title));
        c.audio_output = audio::OutputMode::FrameClock;
        c.announce_title = false;
        return c;
    }

    std::filesystem::path root;
    ScopedEnv env;

private:
    std::string stem_;
    std::optional<TempDir> folder_;
};

}  // namespace auralith::testing
