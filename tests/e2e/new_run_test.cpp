// A new run from the main menu, through the map, its fights, rooms and
// rewards, to the end screen and back to the main menu, played by keys
// alone; and the same run played twice from one seed says the same things.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "e2e/key_bot.hpp"
#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/menus/new_run_screen.hpp"

namespace naipora::e2e {
namespace {

bool is_room(const std::string& name) {
    return name == "combate" || name == "evento" || name == "tienda" || name == "descanso" || name == "tesoro" ||
           name == "recompensas";
}

class NewRunTest : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        NAIPORA_E2E_RELEASE_ONLY();
    }

    // The main menu on top with its music playing (decoded on a worker).
    void menu_with_music() {
        ASSERT_EQ(top_name(), "menu");
        wait_for_menu_music();
        EXPECT_EQ(app->audio.current_music(), "musica/menu");
    }

    // Plays the run to the end screen, checking save.json each time a room
    // is entered and left. Returns the number of rooms closed.
    int play_to_end_screen() {
        std::string previous = top_name();
        std::string last_run = save_bytes();
        int closed = 0;
        const bool ended = play_until([&] {
            const std::string now = top_name();
            if (now != previous) {
                if (previous == "mapa" && is_room(now)) {
                    EXPECT_TRUE(stored(run::KEY_OPEN_NODE).has_value()) << "entering " << now;
                }
                if (is_room(previous) && now == "mapa") {
                    ++closed;
                    EXPECT_FALSE(stored(run::KEY_OPEN_NODE).has_value()) << "leaving " << previous;
                    const std::string bytes = save_bytes();
                    EXPECT_NE(bytes, last_run) << "leaving " << previous;
                    last_run = bytes;
                }
                previous = now;
            }
            return now == "fin";
        });
        EXPECT_TRUE(ended) << where();
        return closed;
    }
};

TEST_F(NewRunTest, FromTheMainMenuThroughTheMapToTheEndScreenAndBack) {
    pinned_clock = 14;  // a run that reaches the third act
    start_game();
    menu_with_music();
    new_run_from_menu();
    ASSERT_EQ(top_name(), "intro");
    EXPECT_TRUE(stored(run::KEY_RUN).has_value());

    const int closed = play_to_end_screen();
    EXPECT_GT(closed, 0);
    EXPECT_FALSE(stored(run::KEY_RUN).has_value());
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE).has_value());
    EXPECT_EQ(meta()["runs"], 1);

    choose("volver");
    EXPECT_EQ(top_name(), "menu");
    EXPECT_EQ(app->try_state<naipora::Run>(), nullptr);

    expect_screens_in_order({"menu", "nueva-partida", "mapa", "intro", "mapa", "combate", "recompensas", "mapa",
                             "fin", "menu"});
    expect_music_on("menu", "musica/menu");
    for (const char* track : {"musica/mapa-a1", "musica/mapa-a2", "musica/mapa-a3"}) expect_music_on("mapa", track);
    for (const auto& [room, music] : {std::pair{"evento", "musica/evento"}, std::pair{"descanso", "musica/descanso"},
                                      std::pair{"tienda", "musica/tienda"}})
        if (std::find(rooms_entered.begin(), rooms_entered.end(), room) != rooms_entered.end())
            expect_music_on(room, music);
    expect_fights_scored();
    expect_clean_transcript();
    expect_every_line_heard();

    // Every kind of room was met on the way.
    for (const char* kind : {"nodo:Combate", "nodo:Elite", "nodo:Jefe", "nodo:Evento", "nodo:Tienda", "nodo:Descanso",
                             "nodo:Tesoro", "puzzle:latas", "descanso:descansar", "tesoro:abrir", "tienda:eliminar",
                             "tienda:d0", "recompensas:fichar", "consumibles:salir"})
        EXPECT_TRUE(did.contains(kind)) << kind;
    // A purchase is asked first and made by the second activation.
    EXPECT_TRUE(std::any_of(did.begin(), did.end(),
                            [&](const std::string& d) { return d.starts_with("tienda:c") && did.count(d) >= 2; }));
    EXPECT_FALSE(meta()["fichados"].empty());
    // Rhythm requests answered by Space on the beat.
    EXPECT_GT(rhythm_moves, 0);
    EXPECT_GT(rhythm_blocks, 0);
}

TEST_F(NewRunTest, OneSeedPlayedTwiceSaysTheSameThings) {
    pinned_clock = 11;  // a short run
    std::vector<std::vector<std::string>> said;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        fs::remove_all(root / "data");
        start_game();
        menu_with_music();
        new_run_from_menu();
        ASSERT_TRUE(play_until_top("fin")) << where();
        said.push_back(app->speech.history());
        close_game();
    }
    EXPECT_GT(said[0].size(), 100u);
    const auto [first, second] = std::mismatch(said[0].begin(), said[0].end(), said[1].begin(), said[1].end());
    EXPECT_TRUE(first == said[0].end() && second == said[1].end())
        << "first difference at line " << (first - said[0].begin()) << ": "
        << (first == said[0].end() ? "(end)" : *first) << " | " << (second == said[1].end() ? "(end)" : *second);
}

}  // namespace
}  // namespace naipora::e2e
