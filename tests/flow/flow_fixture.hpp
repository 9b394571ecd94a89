#pragma once
// A headless App with the game's settings for run-flow tests: a temporary
// data folder whose save.json the tests read back, the speech history kept,
// audio rendered only when asked (never here), and a small catalogue of the
// test's own.
#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game_config/game_config.hpp"
#include "run/run.hpp"
#include "support/headless_app.hpp"

namespace naipora::testing {

namespace fs = std::filesystem;

class IdleScreen : public auralith::Screen {
public:
    std::string_view name() const override { return "idle"; }
    void on_enter(auralith::App&) override {}
    auralith::Transition update(auralith::App&) override { return {}; }
};

class FlowTest : public auralith::testing::HeadlessAppTest {
protected:
    FlowTest() : HeadlessAppTest("naipora-flow-test") {}

    void TearDown() override {
        app.reset();
        HeadlessAppTest::TearDown();
    }

    // The test's messages, in the App's language; before start().
    void catalogue(const std::string& text) {
        auralith::testing::write_file(root / "assets" / "locales" / "en.ftl", text);
    }

    auralith::App& start() {
        auralith::EngineConfig c = headless_config("naipora-flow-test", "Flow test");
        c.record_speech = true;
        c.settings = settings_defs();
        c.first_screen = [](auralith::App&) -> std::unique_ptr<auralith::Screen> {
            return std::make_unique<IdleScreen>();
        };
        app = std::make_unique<auralith::App>(std::move(c));
        return *app;
    }

    void option(const std::string& key, auralith::json::Value value) { app->settings.values[key] = std::move(value); }

    fs::path save_file() const { return root / "data" / "save.json"; }
    std::string save_bytes() const { return auralith::testing::read_file(save_file()); }
    // The document as a fresh start would read it.
    auralith::Storage reloaded() const { return auralith::Storage::load(save_file()); }

    // Texts spoken since the last call.
    std::vector<std::string> said() {
        const auto history = app->speech.history();
        std::vector<std::string> out(history.begin() + static_cast<std::ptrdiff_t>(seen_), history.end());
        seen_ = history.size();
        return out;
    }

    std::unique_ptr<auralith::App> app;

private:
    std::size_t seen_ = 0;
};

// A run whose node `node` the hero can step to next: on the first floor, or
// (for the boss) with the hero standing on a floor-12 node below it.
inline std::uint64_t place_for_kind(naipora::Run& run, NodeKind kind) {
    if (kind == NodeKind::Jefe) {
        const std::uint64_t below = run.map.nodes[run.map.boss].prev.front();
        run.pos = below;
        run.path = {below};
        return run.map.boss;
    }
    const std::uint64_t node = run.map.start_nodes().front();
    run.map.nodes[node].kind = kind;
    return node;
}

}  // namespace naipora::testing
