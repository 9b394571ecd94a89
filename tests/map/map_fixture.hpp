#pragma once
// The combat screen's headless App, started with the listed catalogue of
// every screen (each key reads as itself followed by its arguments) and a
// run held in the state store, for the map screen, its descriptions, the
// potions screen and the map's pause menu.
#include <auralith/fatal_error.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/combat_fixture.hpp"
#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/map/keys.hpp"
#include "screens/map/map_screen.hpp"

namespace naipora::testing {

using screens::MapScreen;

class PlainScreen : public auralith::Screen {
public:
    std::string_view name() const override { return "plain"; }
    void on_enter(auralith::App&) override {}
    Transition update(auralith::App&) override { return {}; }
};

class MapAppTest : public CombatAppTest {
protected:
    void SetUp() override {
        CombatAppTest::SetUp();
        auralith::testing::write_file(root / "assets" / "locales" / "es" / "textos.ftl",
                                      listed_catalogue({announce::message_keys(), text::text_keys(),
                                                        buffers::buffer_keys(), screens::combat_screen_keys(),
                                                        screens::map_screen_keys()}));
        start();
    }

    // The run of seed 3: its first act's map has three start nodes (25, 0,
    // 12 by lane), forks, and nodes with two ways down.
    static naipora::Run seed3_run(std::optional<std::uint64_t> pos = std::nullopt) {
        naipora::Run run = naipora::Run::create(3, Region::Ambas, 0);
        if (pos) {
            run.pos = pos;
            run.path = {*pos};
        }
        return run;
    }

    // Holds `run` and pushes `screen`; what its entry said and played is
    // read away unless asked for.
    MapScreen& enter_map(naipora::Run run, std::unique_ptr<MapScreen> screen = std::make_unique<MapScreen>(),
                         bool quietly = true) {
        app->insert_state(std::move(run));
        map_ = screen.get();
        app->push_screen(std::move(screen));
        if (quietly) {
            said();
            sounds();
        }
        return *map_;
    }
    MapScreen& map() { return *map_; }

    // Presses each chord in a frame of its own.
    void keys(const std::vector<std::vector<auralith::Key>>& chords) {
        for (const auto& chord : chords) press(chord);
    }

    std::string top_name() const { return std::string(app->screens.back()->name()); }
    template <class S>
    S& top_as() {
        auto* screen = dynamic_cast<S*>(app->screens.back().get());
        if (screen == nullptr) throw std::runtime_error("unexpected top screen " + top_name());
        return *screen;
    }
    naipora::Run& held() { return app->state_mut<naipora::Run>(); }

    fs::path save_file() const { return root / "data" / "save.json"; }
    std::string save_bytes() const {
        return fs::exists(save_file()) ? auralith::testing::read_file(save_file()) : std::string();
    }
    std::optional<naipora::Run> saved_run() const {
        const auto text = auralith::Storage::load(save_file()).get_string("partida");
        return text ? naipora::Run::from_json(*text) : std::nullopt;
    }
    // Makes every later write of the storage document fail: a file stands
    // where its folder should be.
    void break_data_folder() {
        fs::remove_all(root / "data");
        auralith::testing::write_file(root / "data", "not a folder");
    }

    static bool contains(const Lines& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

private:
    MapScreen* map_ = nullptr;
};

}  // namespace naipora::testing
