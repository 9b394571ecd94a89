// The room screens' shared helpers: the game menu's settings, the line
// cursor over a card's description and its two fronts, numbered texts, and
// the random choice among numbered variants.
#include <auralith/input/keys.hpp>
#include <auralith/wyrand.hpp>

#include <gmock/gmock.h>

#include <set>

#include "flow_fixture.hpp"
#include "screens/rooms/room_menu.hpp"

namespace naipora {
namespace {

using auralith::Key;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests the helpers behind the room screens through a small catalogue with deliberate gaps and
// regional forms. Keys are fed to the App's input one frame at a time, and results are read back
// from the speech history. Since said() returns only what was spoken since its last call, each
// test has to drain it in step with its actions, and SetUp drains it once after the start.
class RoomMenu : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // There is no t-4 and no v-3, so t-5 and v-4 lie beyond a gap and should never be read.
        // The es-ES form answers to variant 1 and the es-419 form to variant 2.
        catalogue(
            "buffer-vacio-carta = no card\n"
            "buffer-abajo = top.\n"
            "buffer-arriba = end.\n"
            "t-1 = one { $n }\nt-2 = two\nt-2-es-419 = dos\nt-3 = three\nt-5 = five\n"
            "v-1 = first\nv-2 = second\nv-2-es-ES = segunda\nv-4 = fourth\n" +
            many_lines());
        start();
        said();
    }

    // Twenty-one messages without a gap, two more than the limit of nineteen, so that only the
    // limit can end the list.
    static std::string many_lines() {
        std::string out;
        for (int n = 1; n <= 21; ++n) out += "m-" + std::to_string(n) + " = line " + std::to_string(n) + "\n";
        return out;
    }

    // One frame with these keys down; `body` runs inside it.
    template <class F>
    auto frame(std::vector<Key> keys, F&& body) {
        // The body runs between update and end_frame, while the presses still belong to this
        // frame. The second, empty frame with the keys released keeps a held Control from leaking
        // into the next call.
        for (Key k : keys) app->input.key_down(k, false);
        app->input.update();
        auto result = body();
        app->input.end_frame();
        for (Key k : keys) app->input.key_up(k);
        app->input.update();
        app->input.end_frame();
        return result;
    }

    // Returns the last text spoken by this one step, or an empty string if it was silent. A step
    // of -1 goes on to the next line and 1 goes back.
    std::string browse(screens::LineCursor& cursor, std::string_view key, int step,
                       const std::vector<std::string>& lines) {
        screens::browse_lines(cursor, *app, key, step, lines);
        const auto texts = said();
        return texts.empty() ? "" : texts.back();
    }
};

TEST_F(RoomMenu, TheGameMenuStopsAtItsEndsAndSaysNoRoles) {
    auralith::Menu menu = screens::game_menu("Title", {{"a", "Alpha"}, {"b", "Beta"}});
    EXPECT_EQ(menu.move_sound, "ui/mover");
    EXPECT_EQ(menu.confirm_sound, "ui/confirmar");
    EXPECT_EQ(menu.back_sound, "ui/atras");
    EXPECT_TRUE(menu.announce_positions);
    EXPECT_TRUE(menu.speak_title);
    EXPECT_FALSE(menu.queue_announcement);
    menu.move_by(*app, 1);
    // The second move starts on the last item: the cursor goes 0, 1, 1, where a wrapping menu
    // would be back at 0.
    menu.move_by(*app, 1);
    EXPECT_EQ(menu.cursor, 1u) << "no wrap";
    EXPECT_EQ(menu.current_item_speech(app->i18n), "Beta, 2 of 2");
    EXPECT_EQ(screens::game_menu_untitled({}).title, "");
}

TEST_F(RoomMenu, BrowsingStepsThroughLinesAndStopsAtTheEdges) {
    const std::vector<std::string> lines = {"L1", "L2", "L3"};
    screens::LineCursor cursor;
    // A new key starts at index 0 before the step is applied, so the first text heard is L2, not
    // L1.
    EXPECT_EQ(browse(cursor, "card-a", -1, lines), "L2");
    EXPECT_EQ(browse(cursor, "card-a", -1, lines), "L3");
    EXPECT_EQ(browse(cursor, "card-a", -1, lines), "end. L3");
    EXPECT_EQ(cursor.index, 2u);
    EXPECT_EQ(browse(cursor, "card-b", 1, lines), "top. L1") << "another key starts over";
    // The cursor remembers one key only, so coming back to card-a starts at the top again instead
    // of at L3.
    EXPECT_EQ(browse(cursor, "card-a", -1, lines), "L2");

    const std::vector<std::string> one = {"only"};
    // A single line is both edges at once, so either direction repeats it with that edge's word.
    EXPECT_EQ(browse(cursor, "single", -1, one), "end. only");
    EXPECT_EQ(browse(cursor, "single", 1, one), "top. only");

    cursor = {"kept", 1};
    // With no lines the cursor keeps its key and index, so passing over an item without a card
    // does not lose the reader's place.
    EXPECT_EQ(browse(cursor, "other", -1, {}), "no card");
    EXPECT_EQ(cursor.key, "kept");
    EXPECT_EQ(cursor.index, 1u);
}

TEST_F(RoomMenu, TheFrontsAnswerOnlyControlWithAnArrow) {
    screens::LineCursor cursor;
    const std::optional<std::string_view> none;
    EXPECT_FALSE(frame({Key::ControlLeft, Key::AltLeft, Key::ArrowUp},
                       [&] { return screens::browse_card_details(cursor, *app, "x", std::nullopt); }));
    EXPECT_FALSE(frame({Key::ArrowUp}, [&] { return screens::browse_upgrade_preview(cursor, *app, "x", none); }));
    EXPECT_FALSE(frame({Key::ControlLeft}, [&] { return screens::browse_upgrade_preview(cursor, *app, "x", none); }));
    // One check covers the three refused frames above, since nothing has drained the speech in
    // between.
    EXPECT_THAT(said(), IsEmpty());

    // The chord counts as handled even when the item has no card: the result is true and "no card"
    // is spoken. Either Control key will do.
    EXPECT_TRUE(frame({Key::ControlRight, Key::ArrowUp},
                      [&] { return screens::browse_card_details(cursor, *app, "salir", std::nullopt); }));
    EXPECT_THAT(said(), ElementsAre("no card"));
    EXPECT_TRUE(frame({Key::ControlLeft, Key::ArrowDown},
                      [&] { return screens::browse_upgrade_preview(cursor, *app, "salir", none); }));
    EXPECT_THAT(said(), ElementsAre("no card"));

    // A real card reads its description lines.
    EXPECT_TRUE(frame({Key::ControlLeft, Key::ArrowDown}, [&] {
        return screens::browse_card_details(cursor, *app, "c", std::pair{std::string_view("toque-baston"), false});
    }));
    const auto texts = said();
    ASSERT_EQ(texts.size(), 1u);
    // Arrow down on a new key tries to go above the first line, so the top word comes first; the
    // rest is the card's own text.
    EXPECT_THAT(texts[0], ::testing::StartsWith("top. "));
}

TEST_F(RoomMenu, NumberedTextsStopAtAGapAndAtNineteen) {
    const std::vector<auralith::TrArg> args = {{"n", 7}};
    EXPECT_THAT(screens::text_lines(*app, "t", 0, args), ElementsAre("one 7", "two", "three"));
    // Only t-2 has an es-419 form, so its neighbours fall back to the plain messages. Variant 1
    // below finds no es-ES form and reads "two".
    EXPECT_THAT(screens::text_lines(*app, "t", 2, args), ElementsAre("one 7", "dos", "three"));
    EXPECT_THAT(screens::text_lines(*app, "t", 1, args), ElementsAre("one 7", "two", "three"));
    EXPECT_THAT(screens::text_lines(*app, "missing", 0), IsEmpty());
    const auto many = screens::text_lines(*app, "m", 0);
    ASSERT_EQ(many.size(), 19u);
    EXPECT_EQ(many.back(), "line 19");
}

TEST_F(RoomMenu, VariantTextChoosesAmongTheNumbersBeforeTheFirstGap) {
    // A fixed seed makes the 200 draws repeatable, and that many are ample for both reachable
    // variants to turn up.
    auralith::thread_rng() = auralith::Wyrand(12345);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(run::variant_text(*app, "v", 1));
    EXPECT_EQ(seen, (std::set<std::string>{"first", "segunda"}));
    EXPECT_EQ(run::variant_text(*app, "missing", 1), "");

    auralith::thread_rng() = auralith::Wyrand(12345);
    const std::string a = run::variant_text(*app, "v", 0);
    // Setting the same seed again must repeat the same choice; a draw from any other source could
    // differ.
    auralith::thread_rng() = auralith::Wyrand(12345);
    EXPECT_EQ(run::variant_text(*app, "v", 0), a) << "the per-thread generator decides";
}

TEST_F(RoomMenu, TheRegionSetsTheTextVariant) {
    option("region", "espana");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(run::text_region_variant(*app), 1);
    option("region", "latam");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(run::text_region_variant(*app), 2);
    option("region", "ambas");
    std::set<int> both;
    // With both regions allowed the variant is drawn anew on each call, so the loop collects the
    // results in a set and expects 1 and 2 to appear.
    for (int i = 0; i < 100; ++i) both.insert(run::text_region_variant(*app));
    EXPECT_EQ(both, (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace naipora
