// The new-run screen: the levels the progress record offers, the stinger
// above level 0, the seed from the clock and the frame, and the hand-over to
// the map with its introduction.
#include <gmock/gmock.h>

#include "flow/run_flow.hpp"
#include "screens/map/map_screen.hpp"
#include "screens/menus/new_run_screen.hpp"
#include "shell/shell_fixture.hpp"

namespace naipora::testing {
namespace {

constexpr std::uint64_t kPinnedClock = 1'700'000'000'123'456'789ull;

class NewRunScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start_game();
    }

    void unlock(std::uint8_t highest) {
        Meta meta;
        meta.desesperacion_max = highest;
        ASSERT_TRUE(run::save_meta(*app, meta));
    }
    // "nueva" in the main menu; the new-run screen on top, its words read away.
    screens::NewRunScreen& open() {
        main_menu_screen().menu.cursor = 1;
        press({Key::Enter});
        auto* screen = dynamic_cast<screens::NewRunScreen*>(app->screens.back().get());
        if (screen == nullptr) throw std::runtime_error("the new-run screen is not on top");
        screen->clock = [] { return std::optional<std::uint64_t>(kPinnedClock); };
        return *screen;
    }
    // Starts the run at `level` (an option index) in one frame; the map's
    // own first update has not run yet.
    void start_at(screens::NewRunScreen& screen, std::size_t level) {
        screen.menu.items[0].selected = level;
        screen.menu.cursor = 1;  // "empezar"
        sounds();
        app->input.key_down(Key::Enter, false);
        app->tick(1.0f / 60.0f);
        app->input.key_up(Key::Enter);
    }
    // Back to the main menu, which drops the run; the saved copy goes too,
    // so the next start replaces nothing.
    void leave_map() {
        app->pop_screen();
        ASSERT_TRUE(app->storage.remove(run::KEY_RUN));
        idle();
    }
};

TEST_F(NewRunScreenTest, TheRecordDecidesTheLevelsOffered) {
    struct Row {
        std::optional<std::uint8_t> stored;
        std::size_t offered;
    };
    for (const Row& row : {Row{std::nullopt, 1}, Row{4, 5}, Row{15, 11}}) {
        SCOPED_TRACE(row.offered);
        if (row.stored) unlock(*row.stored);
        said();
        screens::NewRunScreen& screen = open();
        ASSERT_EQ(screen.menu.items.size(), 3u);
        const auralith::MenuItem& level = screen.menu.items[0];
        EXPECT_EQ(level.id, "nivel");
        ASSERT_EQ(level.options.size(), row.offered);
        EXPECT_EQ(level.selected, row.offered - 1);
        EXPECT_EQ(level.options.back(), "menu-desesperacion-valor n=" + std::to_string(row.offered - 1) +
                                            ": desesperacion-" + std::to_string(row.offered - 1) +
                                            "-nombre. desesperacion-" + std::to_string(row.offered - 1) + "-efecto");
        EXPECT_EQ(screen.menu.items[1].id, "empezar");
        EXPECT_EQ(screen.menu.items[2].id, "volver");
        EXPECT_EQ(screen.menu.cursor, 0u);
        const Lines lines = said();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "menu-nueva-partida");
        EXPECT_EQ(lines[2], "desesperacion-explica");
        press({Key::Escape});
        ASSERT_EQ(top_name(), "menu");
    }
}

TEST_F(NewRunScreenTest, EmpezarStartsTheRunAndHandsOverToTheMapIntroductionFirst) {
    unlock(4);
    for (const std::size_t level : {std::size_t{0}, std::size_t{3}}) {
        SCOPED_TRACE(level);
        start_at(open(), level);
        const Lines heard = sounds();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), sounds::stingers::DESESPERACION), level > 0 ? 1 : 0);
        ASSERT_EQ(app->screens.size(), 2u);  // the menu stays below the map
        auto* map = dynamic_cast<screens::MapScreen*>(app->screens.back().get());
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->intro_pending);
        EXPECT_FALSE(map->pending_travel);
        ASSERT_NE(app->try_state<naipora::Run>(), nullptr);
        EXPECT_EQ(app->state<naipora::Run>().desesperacion, level);
        EXPECT_TRUE(run::has_saved_run(*app));
        leave_map();
    }
}

// A new run replaces the saved one: the first "empezar" says so and asks
// for a second; another item in between asks again.
TEST_F(NewRunScreenTest, OverASavedRunEmpezarAsksTwice) {
    start_at(open(), 0);
    const std::uint64_t saved_seed = app->state<naipora::Run>().seed;
    app->pop_screen();
    idle();
    ASSERT_TRUE(run::has_saved_run(*app));
    const auto saved = [&] { return app->storage.find(run::KEY_RUN)->dump(); };
    const std::string before = saved();

    screens::NewRunScreen& screen = open();
    said();
    start_at(screen, 0);
    EXPECT_EQ(top_name(), "nueva-partida");
    EXPECT_THAT(sounds(), ::testing::Contains("ui/confirmar-pendiente"));
    EXPECT_EQ(said(), (Lines{"confirmar-nueva-partida. confirmar-otra-vez opcion=menu-empezar"}));
    EXPECT_EQ(saved(), before);

    screen.menu.cursor = 0;
    press({Key::Enter});  // "nivel"
    start_at(screen, 0);
    EXPECT_EQ(top_name(), "nueva-partida") << "another item activated in between asks again";
    idle();
    start_at(screen, 0);
    EXPECT_EQ(top_name(), "mapa");
    EXPECT_NE(app->state<naipora::Run>().seed, saved_seed);
    EXPECT_NE(saved(), before);
}

TEST_F(NewRunScreenTest, OneClockAtTwoFrameCountsGivesTwoSeeds) {
    std::vector<std::uint64_t> seeds;
    for (int run = 0; run < 2; ++run) {
        idle();
        start_at(open(), 0);
        seeds.push_back(app->state<naipora::Run>().seed);
        EXPECT_EQ(seeds.back(), screens::new_run_seed(kPinnedClock, app->frame));
        leave_map();
    }
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_EQ(screens::new_run_seed(std::nullopt, 0), 7u);
    EXPECT_EQ(screens::new_run_seed(kPinnedClock, 2), kPinnedClock ^ (2 * 0x9e3779b9ull));
}

}  // namespace
}  // namespace naipora::testing
