// A run saved one step below the third act's boss, continued from the main
// menu and won: the boss, its rewards, the end screen as won, and the
// progress record counting the win and opening the next difficulty.
#include <gmock/gmock.h>

#include <auralith/storage.hpp>

#include "e2e/key_bot.hpp"
#include "flow/run_flow.hpp"
#include "run/run.hpp"

namespace naipora::e2e {
namespace {

class WonRunTest : public BotTest {
protected:
    // The fixture save: a third-act run on the last floor below the boss,
    // with hit points enough for the simple policy to outlast it.
    void write_fixture_save() {
        naipora::Run run = naipora::Run::create(99, Region::Ambas, 0);
        ASSERT_TRUE(run.advance_act());
        ASSERT_TRUE(run.advance_act());
        ASSERT_EQ(run.act, 3);
        const std::uint64_t below = run.map.nodes[run.map.boss].prev.front();
        run.pos = below;
        run.path = {below};
        run.max_hp = 999;
        run.hp = 999;
        auralith::Storage document = auralith::Storage::at_dir(root / "data");
        ASSERT_TRUE(document.set(run::KEY_RUN, run.to_json()));
    }
};

TEST_F(WonRunTest, TheThirdActsBossIsBeatenAndTheRunEndsWon) {
    write_fixture_save();
    start_game();
    wait_for_menu_music();
    choose("continuar");
    ASSERT_EQ(top_name(), "mapa") << where();
    ASSERT_TRUE(play_until_top("fin")) << where();

    EXPECT_TRUE(heard(tr("partida-ganada"))) << where();
    EXPECT_FALSE(stored(run::KEY_RUN).has_value());
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE).has_value());
    const auralith::json::Value record = meta();
    EXPECT_EQ(record["runs"], 1);
    EXPECT_EQ(record["wins"], 1);
    EXPECT_EQ(record["best_act"], 3);
    EXPECT_EQ(record["desesperacion_max"], 1);

    choose("volver");
    EXPECT_EQ(top_name(), "menu");
    expect_screens_in_order({"menu", "mapa", "combate", "recompensas", "fin", "menu"});
    expect_music_on("mapa", "musica/mapa-a3");
    expect_fights_scored();
    expect_clean_transcript();
    expect_every_line_heard();
}

}  // namespace
}  // namespace naipora::e2e
