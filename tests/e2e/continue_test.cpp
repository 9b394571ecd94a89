// Closing the program inside an open room and continuing from the main
// menu: the same room opens again with the same choices, and leaving it
// closes it in save.json.
#include <gmock/gmock.h>

#include <auralith/menu.hpp>

#include "e2e/key_bot.hpp"
#include "flow/run_flow.hpp"

namespace naipora::e2e {
namespace {

class ContinueTest : public BotTest {};

std::vector<std::string> labels(const auralith::Menu& menu) {
    std::vector<std::string> out;
    for (const auralith::MenuItem& item : menu.items) out.push_back(item.label);
    return out;
}

TEST_F(ContinueTest, ARoomOpenWhenTheProgramClosedOpensAgainWithTheSameChoices) {
    plan.prefer = {NodeKind::Tienda, NodeKind::Descanso, NodeKind::Tesoro, NodeKind::Evento, NodeKind::Combate,
                   NodeKind::Elite};
    start_game();
    wait_for_menu_music();
    new_run_from_menu();
    const auto in_room = [&] {
        const std::string top = top_name();
        return top == "tienda" || top == "descanso" || top == "tesoro" || top == "evento";
    };
    ASSERT_TRUE(play_until(in_room)) << where();
    const std::string room = top_name();
    idle(2);
    const std::vector<std::string> before = labels(*top_menu());
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(stored(run::KEY_OPEN_NODE).has_value());
    const std::string run_before = stored(run::KEY_RUN)->dump();
    const std::uint64_t runs_before = meta().value("runs", 0u);

    close_game();
    EXPECT_TRUE(stored(run::KEY_OPEN_NODE).has_value());

    start_game(2);
    ASSERT_EQ(top_name(), "menu");
    EXPECT_EQ(top_menu()->items[top_menu()->cursor].id, "continuar");
    choose("continuar");
    idle(2);
    ASSERT_EQ(top_name(), room) << where();
    EXPECT_EQ(labels(*top_menu()), before);
    EXPECT_EQ(stored(run::KEY_RUN)->dump(), run_before);

    // Leaving the room closes it: the node is no longer open, the run saved.
    ASSERT_TRUE(play_until_top("mapa")) << where();
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE).has_value());
    EXPECT_NE(stored(run::KEY_RUN)->dump(), run_before);
    EXPECT_EQ(meta().value("runs", 0u), runs_before);

    expect_screens_in_order({"menu", "nueva-partida", "mapa", room, "(cerrado)", "menu", "mapa", room, "mapa"});
    expect_music_on("mapa", "musica/mapa-a1");
    expect_clean_transcript();
    expect_every_line_heard();
}

}  // namespace
}  // namespace naipora::e2e
