// A practice fight from the main menu (F9) next to a saved run: it is played
// to its end and the main menu comes back, with save.json untouched.
#include <gmock/gmock.h>

#include "e2e/key_bot.hpp"
#include "flow/run_flow.hpp"

namespace naipora::e2e {
namespace {

class PracticeTest : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        NAIPORA_E2E_RELEASE_ONLY();
    }
};

TEST_F(PracticeTest, APracticeFightLeavesSaveJsonAsItWas) {
    start_game();
    wait_for_menu_music();
    // A run left from the map pause menu with "salir": saved, not ended.
    new_run_from_menu();
    ASSERT_TRUE(play_until_top("mapa")) << where();
    idle(2);
    press({Key::Escape});
    choose("salir");
    ASSERT_EQ(top_name(), "menu") << where();
    EXPECT_TRUE(heard(tr("pausa-guardado")));
    ASSERT_TRUE(stored(run::KEY_RUN).has_value());
    const std::string before = save_bytes();

    press({Key::F9});
    ASSERT_EQ(top_name(), "combate") << where();
    ASSERT_TRUE(play_until_top("menu")) << where();
    EXPECT_EQ(save_bytes(), before);
    EXPECT_EQ(top_menu()->items[top_menu()->cursor].id, "continuar");

    expect_screens_in_order({"menu", "nueva-partida", "mapa", "pausa", "menu", "combate", "menu"});
    expect_music_on("menu", "musica/menu");
    expect_fights_scored();
    expect_clean_transcript();
    expect_every_line_heard();
}

}  // namespace
}  // namespace naipora::e2e
