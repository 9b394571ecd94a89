// Texts gathered from message keys: the text reader's numbered lines and the
// menu screens built and relabelled from keys.
#include "menu/menu_fixture.hpp"

#include <auralith/menu/text_reader.hpp>
#include <auralith/screens/menu_screen.hpp>

namespace auralith::testing {
namespace {

using V = std::vector<std::string>;

// The catalogues have gaps that the tests use: English has no help-3 and no tooltip for quit,
// Spanish has no tooltip for play. They are written before start(), which then brings up the App
// in English.
class KeysTest : public MenuAppTest {
protected:
    void SetUp() override {
        MenuAppTest::SetUp();
        std::string en =
            "locale-name = English\n"
            "help-title = Help\n"
            "help-1 = One\n"
            "help-2 = Two\n"
            "help-4 = Four\n"
            "main-title = Main menu\n"
            "main-play = Play\n"
            "main-play-tooltip = Start a new game\n"
            "main-quit = Quit\n";
        // 250 lines are more than the 199 the reader takes, so the test meets the reader's limit
        // and not the end of the keys.
        for (int n = 1; n <= 250; ++n) en += "many-" + std::to_string(n) + " = Line " + std::to_string(n) + "\n";
        catalogue("en", en);
        catalogue("es",
                  "locale-name = Español\n"
                  "main-title = Menú principal\n"
                  "main-play = Jugar\n"
                  "main-quit = Salir\n"
                  "main-quit-tooltip = Cierra el juego\n");
        EngineConfig c = config();
        c.default_language = "en";
        start(c);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs in the wrong
        // language.
        ASSERT_EQ(app->i18n.current_language(), "en");
    }
};

TEST_F(KeysTest, TextReaderGathersTheUnbrokenRunOfNumberedKeys) {
    TextReader r = TextReader::from_keys(*app, "help-title", "help");
    EXPECT_EQ(r.title, "Help");
    // help-3 is missing, so gathering ends after help-2 and never gets to help-4.
    EXPECT_EQ(r.lines, (V{"One", "Two"}));
    EXPECT_EQ(r.name, "text");
    EXPECT_EQ(r.cursor, 0u);
    EXPECT_FALSE(r.on_back);
    EXPECT_FALSE(r.read_all_on_enter);

    TextReader many = TextReader::from_keys(*app, "nothing-title", "many");
    ASSERT_EQ(many.lines.size(), 199u);
    EXPECT_EQ(many.lines.back(), "Line 199");
    EXPECT_EQ(many.title, "nothing-title");  // a missing key reads as itself

    TextReader none = TextReader::from_keys(*app, "help-title", "absent");
    EXPECT_TRUE(none.lines.empty());
    // With no lines there is nothing under the cursor, and nothing is spoken.
    none.speak_current(*app);
    EXPECT_TRUE(texts().empty());

    r.cursor = 1;
    r.speak_current(*app);
    Said s = said();
    EXPECT_EQ(s.texts, V{"Two"});
    EXPECT_EQ(s.interrupts, 1u);
    r.speak_all(*app);
    s = said();
    EXPECT_EQ(s.texts, (V{"Help", "One", "Two"}));
    // Three texts but one interrupt: if each of them interrupted, the later ones would cut off the
    // earlier ones.
    EXPECT_EQ(s.interrupts, 1u);
}

TEST_F(KeysTest, MenuScreenFromKeys) {
    // Each pair is an item id and a message key. The tooltip is looked up under the key with
    // "-tooltip" added; main-quit has none, so its tooltip stays empty and does not fall back to
    // the key's name as a title does.
    MenuScreen screen = menu::menu_screen_from_keys(*app, "main-title", {{"play", "main-play"}, {"quit", "main-quit"}});
    EXPECT_EQ(screen.name(), "menu");
    EXPECT_EQ(screen.menu.title, "Main menu");
    ASSERT_EQ(screen.menu.items.size(), 2u);
    EXPECT_EQ(screen.menu.items[0].label, "Play");
    EXPECT_EQ(screen.menu.items[0].tooltip, "Start a new game");
    EXPECT_EQ(screen.menu.items[1].tooltip, std::nullopt);
    EXPECT_EQ(screen.menu.items[1].role, ItemRole::Button);
    EXPECT_TRUE(screen.menu.items[1].enabled);
    EXPECT_EQ(screen.menu.move_sound, "ui/move");
    EXPECT_EQ(screen.menu.tooltip_delay, 0.8f);
    EXPECT_TRUE(screen.back_pops);
    EXPECT_TRUE(screen.hotkeys.empty());
    EXPECT_FALSE(screen.on_activate);
    // The screen keeps the keys it was built from, which is what lets on_resume() below fetch the
    // texts again.
    ASSERT_TRUE(screen.keys);
    EXPECT_EQ(screen.keys->title_key, "main-title");

    // The tooltip follows 0.8 s after the cursor reaches the item.
    screen.on_enter(*app);
    EXPECT_EQ(texts(), (V{"Main menu", "Play, button, 1 of 2"}));
    // This update starts the tooltip's wait, so the time has to be moved on after it and not
    // before.
    frame({}, "", [&] { return screen.update(*app); });
    app->time += 0.8;
    frame({}, "", [&] { return screen.update(*app); });
    EXPECT_EQ(texts(), V{"Start a new game"});

    // A language changed elsewhere shows at the next show; an old tooltip stays.
    ASSERT_TRUE(app->i18n.set_language("es"));
    screen.menu.cursor = 1;
    screen.on_resume(*app);
    EXPECT_EQ(texts(), (V{"Menú principal", "Salir, botón, 2 de 2"}));
    EXPECT_EQ(screen.menu.items[0].tooltip, "Start a new game");
    // This item had no tooltip in English, so relabelling can add one as well as replace one.
    EXPECT_EQ(screen.menu.items[1].tooltip, "Cierra el juego");
    EXPECT_EQ(screen.menu.cursor, 1u);
}

TEST_F(KeysTest, RelabelTouchesOnlyTheFirstItemOfAnId) {
    // Construction gives the labels Play, Quit and Quit. Relabelling then takes the pairs in order
    // and looks for the first item with each id, so both "x" pairs land on item 0 and the second
    // one leaves it as Quit.
    MenuScreen screen = menu::menu_screen_from_keys(
        *app, "main-title", {{"x", "main-play"}, {"x", "main-quit"}, {"ghost", "main-quit"}});
    ASSERT_EQ(screen.menu.items.size(), 3u);
    EXPECT_EQ(screen.menu.items[0].label, "Quit");  // both pairs relabel the first "x"
    EXPECT_EQ(screen.menu.items[1].label, "Quit");  // given at construction
    // Set by hand so that a relabel reaching the second "x" would show; the disabled state set
    // below must survive as well.
    screen.menu.items[1].label = "Kept";
    screen.menu.items[0].enabled = false;
    menu::relabel_from_keys(screen, *app);
    EXPECT_EQ(screen.menu.items[1].label, "Kept");
    EXPECT_FALSE(screen.menu.items[0].enabled);

    // A screen built from a Menu has no keys, so relabelling leaves its texts alone.
    MenuScreen plain(Menu("Own", {MenuItem("a", "A")}));
    menu::relabel_from_keys(plain, *app);
    EXPECT_EQ(plain.menu.title, "Own");
    EXPECT_EQ(plain.menu.items[0].label, "A");
}

}  // namespace
}  // namespace auralith::testing
