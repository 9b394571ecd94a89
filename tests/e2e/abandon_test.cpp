// Giving a run up, from the map's pause menu and from a fight's: the run
// ends lost on the end screen, save.json keeps no run and counts it once,
// and "volver" leads back to the main menu.
#include <gmock/gmock.h>

#include "e2e/key_bot.hpp"
#include "flow/run_flow.hpp"

namespace naipora::e2e {
namespace {

class AbandonTest : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        NAIPORA_E2E_RELEASE_ONLY();
        start_game();
        wait_for_menu_music();
        new_run_from_menu();
    }

    // On the end screen: the run is gone from save.json and counted, the
    // player heard it was lost, and "volver" shows the main menu.
    void expect_ended_and_back() {
        ASSERT_EQ(top_name(), "fin") << where();
        EXPECT_TRUE(heard(tr("partida-perdida")));
        EXPECT_FALSE(stored(run::KEY_RUN).has_value());
        EXPECT_FALSE(stored(run::KEY_OPEN_NODE).has_value());
        EXPECT_EQ(meta()["runs"], 1);
        EXPECT_EQ(meta().value("wins", 0), 0);
        choose("volver");
        EXPECT_EQ(top_name(), "menu");
        EXPECT_EQ(app->screens.size(), 1u);
        expect_clean_transcript();
        expect_every_line_heard();
    }
};

TEST_F(AbandonTest, FromTheMapPauseMenu) {
    ASSERT_TRUE(play_until_top("mapa")) << where();
    idle(2);
    press({Key::Escape});
    ASSERT_EQ(top_name(), "pausa");
    choose("abandonar");
    EXPECT_EQ(top_name(), "pausa");  // asked first
    EXPECT_TRUE(stored(run::KEY_RUN).has_value());
    choose("abandonar");
    expect_ended_and_back();
    expect_screens_in_order({"menu", "nueva-partida", "mapa", "intro", "mapa", "pausa", "fin", "menu"});
}

TEST_F(AbandonTest, FromAFight) {
    ASSERT_TRUE(play_until_top("combate")) << where();
    EXPECT_TRUE(stored(run::KEY_OPEN_NODE).has_value());
    // Past the fight's opening, into the player's first turn.
    for (int n = 0; n < 200 && top_name() == "combate"; ++n) frame(0.25f);
    press({Key::Escape});
    ASSERT_EQ(top_name(), "pause") << where();
    choose("quit");
    EXPECT_EQ(top_name(), "pause");  // asked first: the whole run is lost
    EXPECT_TRUE(heard(tr("confirmar-abandonar-combate")));
    choose("quit");
    for (int n = 0; n < 20 && top_name() != "fin"; ++n) frame();
    expect_ended_and_back();
    expect_screens_in_order({"menu", "nueva-partida", "mapa", "combate", "pause", "fin", "menu"});
    expect_fights_scored();
}

}  // namespace
}  // namespace naipora::e2e
