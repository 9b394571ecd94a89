// The main menu: "continuar" and the cursor by the saved run, what showing
// the menu again does (music, the held run), its items, Back, the practice
// fight and the practice enemy's draw.
#include <auralith/screens/settings_screen.hpp>

#include <gmock/gmock.h>

#include <chrono>
#include <set>
#include <thread>

#include "flow/flow_fixture.hpp"
#include "flow/run_flow.hpp"
#include "screens/map/map_screen.hpp"
#include "screens/menus/main_menu.hpp"
#include "screens/rooms/shop_screen.hpp"
#include "shell/shell_fixture.hpp"

namespace naipora::testing {
namespace {

using ::testing::StartsWith;

// Each test begins with the game started and the main menu already announced. A test that checks
// only later speech or sounds must first read away what the start left behind.
class MainMenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start_game();
    }

    // A readable run saved under "partida", not held.
    void save_a_run() {
        // Starting a run both saves it and leaves it held by the app. Taking the state out removes
        // only the held one, so the app is as it would be after a restart with a save on disk.
        run::start_new_run(*app, 11, 0);
        app->take_state<naipora::Run>();
    }
    // Reading the plays also uses them up, so the result counts the starts of the menu music since
    // the last reading, not since the game began.
    std::size_t music_starts() {
        std::size_t n = 0;
        for (const Played& p : plays()) n += p.name == sounds::musica::MENU;
        return n;
    }
};

TEST_F(MainMenuTest, ContinuarAndTheCursorFollowTheSavedRun) {
    auralith::MenuScreen& menu = main_menu_screen();
    std::vector<std::string> ids;
    for (const auto& item : menu.menu.items) ids.push_back(item.id);
    // Tests here set the cursor by position, so this order matters to them: 0 is "continuar", 1
    // "nueva", 3 "opciones" and 4 "ayuda".
    EXPECT_EQ(ids, (Lines{"continuar", "nueva", "zumbillopedia", "opciones", "ayuda", "sonidos", "salir"}));
    EXPECT_EQ(menu.menu.title, "menu-titulo");

    // No saved run: the menu opens on "nueva".
    EXPECT_FALSE(menu.menu.items[0].enabled);
    EXPECT_EQ(menu.menu.cursor, 1u);
    Lines lines = said();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "menu-titulo");
    EXPECT_THAT(lines[1], StartsWith("menu-nueva-partida"));

    // A saved run: on "continuar", wherever the cursor was.
    save_a_run();
    menu.menu.cursor = 4;
    show_menu_again();
    EXPECT_TRUE(menu.menu.items[0].enabled);
    EXPECT_EQ(menu.menu.cursor, 0u);

    // A damaged one counts as none; a cursor elsewhere than "continuar" stays.
    app->storage.set(run::KEY_RUN, "{roto");
    // The stored text is not valid JSON, so a run is present under its key but cannot be read.
    menu.menu.cursor = 4;
    show_menu_again();
    EXPECT_FALSE(menu.menu.items[0].enabled);
    EXPECT_EQ(menu.menu.cursor, 4u);
    // Only a cursor resting on the disabled "continuar" is moved, here from 0 to 1.
    menu.menu.cursor = 0;
    show_menu_again();
    EXPECT_EQ(menu.menu.cursor, 1u);
}

TEST_F(MainMenuTest, ContinuarOpensTheMapAtTheOpenRoomOrSaysThereIsNoRun) {
    said();
    // Calls the handler directly, past the disabled menu item, to show that it checks for a run by
    // itself.
    EXPECT_TRUE(menu::main_menu_on_item(*app, "continuar").is_none());
    EXPECT_EQ(said(), Lines{"menu-sin-partida"});

    // The first round has no open room and the map must have no pending travel; the second stores
    // node 3 and the map must be about to enter it.
    for (const std::optional<std::uint64_t> open : {std::optional<std::uint64_t>(), std::optional<std::uint64_t>(3)}) {
        // Repeated in each round because "continuar" leaves the run held, as the last check of the
        // loop shows.
        save_a_run();
        if (open) app->storage.set(run::KEY_OPEN_NODE, *open);
        auralith::Transition t = menu::main_menu_on_item(*app, "continuar");
        auto* push = std::get_if<auralith::Transition::Push>(&t.value);
        ASSERT_NE(push, nullptr);
        // The transition still owns the screen, so this pointer is good only as long as `t` lives.
        auto* map = dynamic_cast<screens::MapScreen*>(push->screen.get());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->pending_travel, open);
        EXPECT_FALSE(map->intro_pending);
        EXPECT_NE(app->try_state<naipora::Run>(), nullptr);
    }
}

TEST_F(MainMenuTest, ContinuarAfterClosingInsideARoomEntersTheSameRoomAgain) {
    run::start_new_run(*app, 777, 0);
    const std::uint64_t node = place_for_kind(app->state_mut<naipora::Run>(), NodeKind::Tienda);
    app->push_screen(run::travel_to(*app, node));
    auto* shop = dynamic_cast<screens::ShopScreen*>(app->screens.back().get());
    ASSERT_NE(shop, nullptr);
    // A copy, since the shop is destroyed together with the app just below.
    const ShopStock stock = shop->stock;
    app.reset();  // the program closed inside the shop

    start_game();
    ASSERT_EQ(main_menu_screen().menu.cursor, 0u);
    press({Key::Enter});  // "continuar": the map, which enters the node
    // Gives the map the frames it needs to carry out its pending travel.
    idle();
    // The menu, the map and the shop lie on top of each other, in that order.
    ASSERT_EQ(app->screens.size(), 3u);
    EXPECT_EQ(app->screens[1]->name(), "mapa");
    auto* again = dynamic_cast<screens::ShopScreen*>(app->screens.back().get());
    ASSERT_NE(again, nullptr);
    // Equal stock shows that the shop is restored as it was and not drawn afresh.
    EXPECT_EQ(again->stock, stock);
    EXPECT_EQ(app->state<naipora::Run>().pos, node);
}

TEST_F(MainMenuTest, BackFromTheOptionsReturnsToContinuarAndRestartsTheMusic) {
    // The first show starts the music on a frame after its decode is done.
    for (int i = 0; i < 5000 && !app->audio.current_music(); ++i) {
        idle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(app->audio.current_music(), std::string(sounds::musica::MENU));
    EXPECT_EQ(music_starts(), 1u);

    save_a_run();
    show_menu_again();
    auralith::MenuScreen& menu = main_menu_screen();
    menu.menu.cursor = 3;  // "opciones"
    press({Key::Enter});
    ASSERT_EQ(top_name(), "settings");
    // Drops the plays and commands recorded so far, so what follows counts only what Escape brings
    // about.
    plays();
    others.clear();
    press({Key::Escape});
    ASSERT_EQ(top_name(), "menu");
    EXPECT_EQ(menu.menu.cursor, 0u);
    EXPECT_EQ(music_starts(), 1u);
    bool stopped = false;
    for (const auto& command : others)
        if (const auto* all = std::get_if<auralith::audio::cmd::StopAll>(&command)) stopped = all->fade == 0.2f;
    EXPECT_TRUE(stopped);
    EXPECT_EQ(app->audio.current_music(), std::string(sounds::musica::MENU));
}

TEST_F(MainMenuTest, ARunStillHeldIsDroppedAndItsSaveKept) {
    run::start_new_run(*app, 5, 0);
    ASSERT_NE(app->try_state<naipora::Run>(), nullptr);
    const std::string before = save_bytes();
    show_menu_again();
    EXPECT_EQ(app->try_state<naipora::Run>(), nullptr);
    // The whole document is compared, so dropping the held run may not rewrite anything in it.
    EXPECT_EQ(save_bytes(), before);
    EXPECT_TRUE(run::has_saved_run(*app));
}

TEST_F(MainMenuTest, TheItemsOpenTheirScreensAndSalirQuits) {
    const std::pair<const char*, const char*> rows[] = {
        {"nueva", "nueva-partida"}, {"zumbillopedia", "zumbillopedia"}, {"opciones", "settings"},
        {"ayuda", "ayuda"},         {"sonidos", "aprender"},
    };
    // Item ids and screen names are separate: "opciones", for one, opens the engine's "settings".
    for (const auto& [id, screen] : rows) {
        auralith::Transition t = menu::main_menu_on_item(*app, id);
        auto* push = std::get_if<auralith::Transition::Push>(&t.value);
        ASSERT_NE(push, nullptr) << id;
        EXPECT_EQ(push->screen->name(), screen) << id;
    }
    EXPECT_TRUE(std::holds_alternative<auralith::Transition::Quit>(menu::main_menu_on_item(*app, "salir").value));
    // An unknown id does nothing.
    EXPECT_TRUE(menu::main_menu_on_item(*app, "otra").is_none());
}

TEST_F(MainMenuTest, BackEndsTheProgram) {
    press({Key::Escape});
    EXPECT_TRUE(app->screens.empty());
    EXPECT_TRUE(app->quit);
}

TEST_F(MainMenuTest, APracticeFightWonOrLostLeavesTheDocumentAlone) {
    save_a_run();
    show_menu_again();
    // Taken after the menu has shown again, so that only the fights can account for a difference.
    const std::string before = save_bytes();
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        press({Key::F9});
        CombatScreen& screen = top();
        ASSERT_TRUE(screen.combat);
        ASSERT_EQ(app->try_state<naipora::Run>(), nullptr);
        // Lets the paced events of the opening run out before any key is pressed, for at most 100
        // steps of a quarter second.
        for (int i = 0; i < 100 && !screen.paced.empty(); ++i) idle(0.25f);
        if (win) {
            Combat& c = *screen.combat;
            // One hit point, no block, a single attack in hand and energy to spare make the win
            // independent of which enemy and cards were drawn.
            c.enemies[0].hp = 1;
            c.enemies[0].block = 0;
            c.hand.clear();
            put(c, "toque-baston", Pile::Hand);
            c.energy = 3;
            press({Key::Enter});
            press({Key::Space});
        } else {
            press({Key::Escape});
            ASSERT_EQ(top_name(), "pause");
            dynamic_cast<auralith::MenuScreen&>(*app->screens.back()).menu.cursor = 3;  // "quit"
            press({Key::Enter});
            ASSERT_EQ(top_name(), "pause") << "asked first: nothing is lost, but asked";
            press({Key::Enter});
        }
        idle();
        ASSERT_EQ(top_name(), "menu");
        EXPECT_EQ(save_bytes(), before);
    }
}

TEST(RandomAct1Enemy, DrawsANormalFirstActEnemyInTableOrder) {
    EXPECT_EQ(menu::random_act1_enemy(7), std::vector<std::string_view>{"firma"});
    // A set hides the order of the draws, so the fixed result for seed 7 above is what ties the
    // draw to the table's order. Over 200 seeds, the set shows that all ten enemies come up and no
    // other does.
    std::set<std::string_view> drawn;
    for (std::uint64_t seed = 0; seed < 200; ++seed) drawn.insert(menu::random_act1_enemy(seed).at(0));
    EXPECT_EQ(drawn, (std::set<std::string_view>{"spam", "pregunton", "audionotero", "boton-sin-etiqueta",
                                                  "notificaciones", "bot-atencion", "confirmo", "firma", "rar",
                                                  "no-va"}));
}

}  // namespace
}  // namespace naipora::testing
