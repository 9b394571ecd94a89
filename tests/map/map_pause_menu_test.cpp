// The map's pause menu: giving up the run takes two activations of
// "abandonar" with no other item between them, and "salir" leaves for the
// main menu only once the run is on disk.
#include <gmock/gmock.h>

#include "map/map_fixture.hpp"

namespace naipora {
namespace {

using auralith::Key;
using testing::Lines;
using testing::MapAppTest;

class MapPauseMenu : public MapAppTest {
protected:
    // The map of a saved run with a mark put since its save, and its pause
    // menu open on "continuar".
    void pause() {
        enter_map(seed3_run());
        ASSERT_TRUE(run::save_run(*app));
        press({Key::Slash});
        press({Key::Escape});
        ASSERT_EQ(top_name(), "pausa");
        idle();
        said();
        sounds();
    }
    // Each chord in a frame of its own, with a quiet frame after it for the
    // screens that ignore the keys of the frame after they open.
    void paced_keys(const std::vector<std::vector<Key>>& chords) {
        for (const auto& chord : chords) {
            press(chord);
            idle();
        }
    }
};

TEST_F(MapPauseMenu, AbandoningNeedsTwoActivationsWithNothingActivatedBetween) {
    const Key up = Key::ArrowUp, down = Key::ArrowDown, enter = Key::Enter, back = Key::Escape;
    struct Case {
        const char* name;
        std::vector<std::vector<Key>> chords;  // from "continuar"; the menu wraps, so up reaches "abandonar"
        bool gave_up;
    };
    const std::vector<Case> cases = {
        {"twice", {{up}, {enter}, {enter}}, true},
        {"a move away and back keeps it armed", {{up}, {enter}, {up}, {down}, {enter}}, true},
        {"the options in between ask again", {{up}, {enter}, {up}, {up}, {up}, {enter}, {back}, {down}, {down}, {down}, {enter}},
         false},
        {"the help in between asks again", {{up}, {enter}, {up}, {up}, {enter}, {back}, {down}, {down}, {enter}}, false},
        {"a new pause starts clear", {{up}, {enter}, {down}, {enter}, {back}, {up}, {enter}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (app->screens.size() > 1) app->pop_screen();
        pause();
        paced_keys(c.chords);
        const Lines spoken = said();
        if (c.gave_up) {
            EXPECT_EQ(top_name(), "fin");
            EXPECT_EQ(held().state, RunState::Lost);
            EXPECT_FALSE(saved_run()) << "an ended run is no longer saved";
        } else {
            EXPECT_EQ(top_name(), "pausa");
            EXPECT_EQ(held().state, RunState::Map);
            EXPECT_EQ(spoken.back(), "confirmar-abandonar");
        }
    }
}

TEST_F(MapPauseMenu, LeavingSavesTheRunAndGoesBackToTheMainMenu) {
    pause();
    const naipora::Run run = held();
    paced_keys({{Key::ArrowUp}, {Key::ArrowUp}, {Key::Enter}});
    EXPECT_TRUE(contains(said(), "pausa-guardado"));
    EXPECT_EQ(app->try_state<naipora::Run>(), nullptr);
    EXPECT_EQ(top_name(), "idle") << "the pause menu and the map left together";
    ASSERT_TRUE(saved_run());
    EXPECT_EQ(*saved_run(), run);
    EXPECT_EQ(saved_run()->marks, (std::vector<std::uint64_t>{25}));
}

TEST_F(MapPauseMenu, LeavingStaysWhenTheSaveDoesNotReachTheDisk) {
    pause();
    break_data_folder();
    paced_keys({{Key::ArrowUp}, {Key::ArrowUp}, {Key::Enter}});
    const Lines spoken = said();
    EXPECT_TRUE(contains(spoken, "pausa-guardado-error"));
    EXPECT_FALSE(contains(spoken, "pausa-guardado"));
    EXPECT_TRUE(contains(sounds(), "ui/error"));
    EXPECT_EQ(top_name(), "pausa");
    ASSERT_NE(app->try_state<naipora::Run>(), nullptr);
    EXPECT_EQ(held().marks, (std::vector<std::uint64_t>{25}));
}

}  // namespace
}  // namespace naipora
