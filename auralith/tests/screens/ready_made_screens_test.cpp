/*
 * Drives the menu, pause, text reader and sound menu screens one input frame at a time, and checks
 * the returned transition along with the speech, sounds and callbacks. In a menu screen a frame
 * passes through the hotkeys, then on_frame, then the menu, and a transition from an earlier stage
 * ends it. The sound menu adds ownership: the voices and timers started by an entry must be gone
 * before the next entry starts or the screen exits. Speech and sounds collect until read, so many
 * checks depend on an earlier read having emptied them.
 */
#include "menu/menu_fixture.hpp"

#include <auralith/screens/menu_screen.hpp>
#include <auralith/screens/sound_menu_screen.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <numbers>

namespace auralith::testing {
namespace {

using V = std::vector<std::string>;

bool is_pop(const Transition& t) { return std::holds_alternative<Transition::Pop>(t.value); }
bool is_quit(const Transition& t) { return std::holds_alternative<Transition::Quit>(t.value); }

class ScreensTest : public MenuAppTest {
protected:
    void SetUp() override {
        MenuAppTest::SetUp();
        start();
    }
    // Runs one frame of the screen with these keys and typed text, and returns the transition it
    // asks for.
    Transition update(Screen& s, std::vector<Key> keys, const std::string& typed = {}) {
        return frame(std::move(keys), typed, [&] { return s.update(*app); });
    }
    static MenuScreen two_buttons() { return MenuScreen(Menu("T", {MenuItem("a", "A"), MenuItem("b", "B")})); }
};

TEST_F(ScreensTest, MenuScreenBackPopsQuitsOrAsksTheOwner) {
    MenuScreen s = two_buttons();
    EXPECT_TRUE(is_pop(update(s, {Key::Escape})));
    s.back_pops = false;
    EXPECT_TRUE(is_quit(update(s, {Key::Escape})));
    std::string asked = "-";
    // Once on_back is set it decides alone: back_pops is still false here, yet the result is None
    // rather than Quit. It receives the id of the item under the cursor.
    s.on_back = [&](App&, const std::string& id) -> Transition {
        asked = id;
        return {};
    };
    s.menu.cursor = 1;
    EXPECT_TRUE(update(s, {Key::Escape}).is_none());
    EXPECT_EQ(asked, "b");
    // The cursor is past both items, so there is no current item and the callback gets an empty
    // id.
    s.menu.cursor = 5;
    update(s, {Key::Escape});
    EXPECT_EQ(asked, "");
}

TEST_F(ScreensTest, MenuScreenCallbacks) {
    MenuScreen s = two_buttons();
    s.menu.items.push_back(MenuItem("c", "C"));
    // Having a checkbox value turns Enter on this item into a change, so the log ends up with
    // "change c" and no "activate c".
    s.menu.items[2].checkbox = 0;
    V log;
    s.on_activate = [&](App&, const std::string& id) -> Transition {
        log.push_back("activate " + id);
        return Transition::Quit{};
    };
    s.on_change = [&](App&, const std::string& id) -> Transition {
        log.push_back("change " + id);
        return {};
    };
    // The step is -1 for Left and 1 for Right. Returned text becomes the item's value and is
    // spoken, while nullopt leaves the key silent.
    s.on_adjust = [&](App&, const std::string& id, int step) -> std::optional<std::string> {
        log.push_back("adjust " + id + " " + std::to_string(step));
        if (step < 0) return std::string("quieter");
        return std::nullopt;
    };
    MenuScreen* shown = nullptr;
    // Runs before the announcement, so the title set here is the one that gets spoken.
    s.on_show = [&](App&, MenuScreen& me) {
        shown = &me;
        me.menu.title = "Shown";
    };
    s.on_exit_callback = [&](App&) { log.push_back("exit"); };

    s.on_enter(*app);
    EXPECT_EQ(shown, &s);
    EXPECT_EQ(texts(), (V{"Shown", "A, button, 1 of 3"}));
    update(s, {});  // the frame after the announce is blanked

    EXPECT_TRUE(is_quit(update(s, {Key::Enter})));
    // Discards the sounds of the Enter press, so the check after Left sees only its own "ui/move".
    sounds();
    cool_down();
    EXPECT_TRUE(update(s, {Key::ArrowLeft}).is_none());
    EXPECT_EQ(s.menu.items[0].value, "quieter");
    EXPECT_EQ(sounds(), V{"ui/move"});
    Said said_now = said();
    EXPECT_EQ(said_now.texts, V{"quieter"});
    EXPECT_EQ(said_now.interrupts, 1u);
    // The adjusted text also joins the item's full reading, between its kind and its position.
    EXPECT_EQ(s.menu.current_item_speech(app->i18n), "A, button, quieter, 1 of 3");
    update(s, {Key::ArrowRight});  // no text: nothing said
    EXPECT_TRUE(texts().empty());
    s.menu.cursor = 2;
    update(s, {Key::Enter});
    s.on_exit(*app);
    EXPECT_EQ(log, (V{"activate a", "adjust a -1", "adjust a 1", "change c", "exit"}));
}

TEST_F(ScreensTest, MenuScreenHotkeys) {
    MenuScreen s = two_buttons();
    V log;
    // Hotkeys are tried in the order of this list, not the order of the pressed keys: with J and H
    // both down, H wins because it was added first.
    s.hotkeys.emplace_back(Key::KeyH, [&](App&) -> Transition {
        log.push_back("h");
        return {};
    });
    s.hotkeys.emplace_back(Key::KeyJ, [&](App&) -> Transition {
        log.push_back("j");
        return Transition::Quit{};
    });
    s.on_frame = [&](App&, MenuScreen&) -> Transition {
        log.push_back("frame");
        return {};
    };
    // Only the first matching hotkey runs; its None lets the frame go on,
    // but the menu sees nothing more (Down is consumed).
    EXPECT_TRUE(update(s, {Key::KeyJ, Key::KeyH, Key::ArrowDown}).is_none());
    EXPECT_EQ(log, (V{"h", "frame"}));
    EXPECT_EQ(s.menu.cursor, 0u);
    log.clear();
    // A hotkey that returns a real transition ends the frame at once, so "frame" is not logged.
    EXPECT_TRUE(is_quit(update(s, {Key::KeyJ})));
    EXPECT_EQ(log, V{"j"});
    log.clear();

    // On a text field the key types instead.
    s.menu.items[0].text_field = TextField{"", std::nullopt, 10, 0, false};
    // The hotkey stays quiet while a text field has the cursor, but on_frame still runs before the
    // letter reaches the field.
    EXPECT_TRUE(update(s, {Key::KeyH}, "h").is_none());
    EXPECT_EQ(log, V{"frame"});
    EXPECT_EQ(s.menu.items[0].text_field->text, "h");

    // on_frame may end the frame before the menu reads it.
    s.on_frame = [](App&, MenuScreen&) -> Transition { return Transition::Quit{}; };
    EXPECT_TRUE(is_quit(update(s, {Key::ArrowDown})));
    EXPECT_EQ(s.menu.cursor, 0u);
}

TEST_F(ScreensTest, PauseScreenClosesOnPauseButTreatsPauseWithBackAsBack) {
    // Pause gets a key of its own here, so a press of P is not also a back press.
    app->input.bindings[Action::Pause] = {Binding::key(Key::KeyP)};
    PauseScreen s(Menu("Paused", {MenuItem("resume", "Resume")}));
    EXPECT_EQ(s.name(), "pause");
    s.back_pops = false;  // so the menu's back is told apart from the pause rule's Pop
    EXPECT_TRUE(is_pop(update(s, {Key::KeyP})));
    EXPECT_TRUE(sounds().empty());  // closed before the menu read anything
    // Now one key means both pause and back. The menu's back handling wins, which gives Quit,
    // since back_pops is false, and plays the back sound.
    app->input.bindings[Action::Pause] = {Binding::key(Key::Escape)};
    EXPECT_TRUE(is_quit(update(s, {Key::Escape})));
    EXPECT_EQ(sounds(), V{"ui/back"});
}

TEST_F(ScreensTest, TextReaderScreen) {
    TextReader r{"Title", {"one", "two", "three", "four", "five"}};
    TextReaderScreen s(r);
    EXPECT_EQ(s.name(), "text");
    // A cursor left at 3 shows that on_enter() goes back to the first line.
    s.reader.cursor = 3;
    s.on_enter(*app);
    EXPECT_EQ(app->input.suppress_frames, 1);
    EXPECT_EQ(s.reader.cursor, 0u);
    Said sd = said();
    EXPECT_EQ(sd.texts, (V{"Title", "one", "Use the arrows to read line by line, or Enter to read everything."}));
    // Only one of the three texts interrupts. The others have to queue, or they would cut off the
    // title.
    EXPECT_EQ(sd.interrupts, 1u);
    update(s, {Key::ArrowDown});  // blanked: the key that opened the reader
    EXPECT_EQ(s.reader.cursor, 0u);

    for (int i = 0; i < 4; ++i) {
        cool_down();
        update(s, {Key::ArrowDown});
    }
    EXPECT_EQ(s.reader.cursor, 4u);
    EXPECT_EQ(texts(), (V{"two", "three", "four", "five"}));
    sounds();
    cool_down();
    // Down on the last line stays there, but reads it again and plays the move sound, so the key
    // press is still answered.
    update(s, {Key::ArrowDown});
    EXPECT_EQ(texts(), V{"five"});
    EXPECT_EQ(sounds(), V{"ui/move"});

    // Digits count from 1, so 3 goes to index 2. With five lines, 7 has no target and is ignored
    // in silence.
    update(s, {Key::Digit7});
    EXPECT_TRUE(texts().empty());
    update(s, {Key::Digit3});
    EXPECT_EQ(s.reader.cursor, 2u);
    EXPECT_EQ(texts(), V{"three"});
    cool_down();
    update(s, {Key::Home});
    EXPECT_EQ(texts(), V{"one"});
    // The sounds were last read before the digit keys, so this covers those as well as Home: jumps
    // speak but play no move sound.
    EXPECT_TRUE(sounds().empty());
    update(s, {Key::ArrowUp});
    EXPECT_EQ(s.reader.cursor, 0u);
    EXPECT_EQ(texts(), V{"one"});
    update(s, {Key::End});
    EXPECT_EQ(texts(), V{"five"});
    update(s, {Key::KeyR});
    sd = said();
    EXPECT_EQ(sd.texts, (V{"Title", "one", "two", "three", "four", "five"}));
    EXPECT_EQ(sd.interrupts, 1u);
    EXPECT_EQ(s.reader.cursor, 4u);
    update(s, {Key::Enter});
    EXPECT_EQ(texts().size(), 6u);
    cool_down();
    sounds();
    EXPECT_TRUE(is_pop(update(s, {Key::Escape})));
    EXPECT_EQ(sounds(), V{"ui/back"});

    bool called = false;
    // A reader callback replaces the default Pop, and its own None keeps the screen open.
    s.reader.on_back = [&](App&) -> Transition {
        called = true;
        return {};
    };
    EXPECT_TRUE(update(s, {Key::Escape}).is_none());
    EXPECT_TRUE(called);

    // With this flag, coming back to the screen reads the whole text instead of the first line,
    // and leaves out the hint about the keys.
    s.reader.read_all_on_enter = true;
    s.on_resume(*app);
    EXPECT_EQ(texts(), (V{"Title", "one", "two", "three", "four", "five"}));
}

TEST_F(ScreensTest, TextReaderWithoutLinesAnswersOnlyBack) {
    // With no lines the cursor has nothing to point at, so the movement and reading keys must do
    // nothing instead of indexing the empty list.
    TextReaderScreen s(TextReader{"Empty", {}});
    s.reader.name = "ayuda";
    EXPECT_EQ(s.name(), "ayuda");
    s.on_enter(*app);
    EXPECT_EQ(texts(), (V{"Empty", "Use the arrows to read line by line, or Enter to read everything."}));
    // Uses up the frame that is blanked after entering, so the keys below really reach the reader.
    update(s, {});
    for (Key k : {Key::ArrowDown, Key::ArrowUp, Key::Home, Key::End, Key::Enter, Key::KeyR, Key::Digit1})
        EXPECT_TRUE(update(s, {k}).is_none());
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(is_pop(update(s, {Key::Escape})));
}

class SoundMenuTest : public ScreensTest {
protected:
    // Builds one entry that starts two voices and a timer, and one that starts neither. The
    // callbacks keep a reference to the log, so the log must outlive the screen; the tests declare
    // it first for that reason.
    std::vector<SoundMenuItem> entries(V& log) {
        std::vector<SoundMenuItem> out;
        SoundMenuItem a;
        a.text = "Drum";
        a.play = [&log](App& a_) {
            log.push_back("play drum");
            // The timer goes straight to the app and is not part of the returned voices, so the
            // screen has to track it by other means to cancel it.
            a_.timers.after(5.0, [&log](App&) { log.push_back("late drum"); });
            std::vector<audio::VoiceHandle> v;
            if (auto h = a_.audio.play("learn/a", {})) v.push_back(*h);
            if (auto h = a_.audio.play("learn/b", {})) v.push_back(*h);
            return v;
        };
        SoundMenuItem b;
        b.text = "Bell";
        // When set, this is spoken on activation in place of the shown text. The first entry has
        // none, so its text "Drum" is spoken.
        b.speech = "A bell, far away";
        b.play = [&log](App&) {
            log.push_back("play bell");
            return std::vector<audio::VoiceHandle>{};
        };
        out.push_back(a);
        out.push_back(b);
        return out;
    }
    // Returns the Stop commands gathered since the last call. Emptying the list at the end keeps
    // one activation's stops out of the next check.
    std::vector<audio::cmd::Stop> stops() {
        sounds();
        std::vector<audio::cmd::Stop> out;
        for (auto& c : others)
            if (auto* s = std::get_if<audio::cmd::Stop>(&c)) out.push_back(*s);
        others.clear();
        return out;
    }
};

TEST_F(SoundMenuTest, ActivatingStopsThePreviousEntryBeforeStartingTheNext) {
    V log;
    SoundMenuScreen s("Sounds", entries(log));
    EXPECT_EQ(s.name(), "learn");
    s.on_stop = [&](App&) { log.push_back("stop"); };
    ASSERT_EQ(s.menu.items.size(), 2u);
    EXPECT_EQ(s.menu.items[1].id, "1");

    EXPECT_TRUE(update(s, {Key::Enter}).is_none());
    // on_stop runs before every start, even this first one, when nothing is playing yet.
    EXPECT_EQ(log, (V{"stop", "play drum"}));
    ASSERT_EQ(s.voices.size(), 2u);
    // The ids are saved now because the next activation replaces the contents of voices.
    const std::uint64_t first = s.voices[0].id(), second = s.voices[1].id();
    Said sd = said();
    EXPECT_EQ(sd.texts, V{"Drum"});
    EXPECT_EQ(sd.interrupts, 0u);  // queued behind the reading
    EXPECT_TRUE(stops().empty());
    ASSERT_EQ(app->timers.list.size(), 1u);

    // The same entry again: its voices fade out over 0.05 s, its timer is gone.
    log.clear();
    update(s, {Key::Enter});
    EXPECT_EQ(log, (V{"stop", "play drum"}));
    const auto stopped = stops();
    ASSERT_EQ(stopped.size(), 2u);
    EXPECT_EQ(stopped[0].id, first);
    EXPECT_EQ(stopped[1].id, second);
    EXPECT_FLOAT_EQ(stopped[0].fade, 0.05f);
    ASSERT_EQ(app->timers.list.size(), 1u);
    // One timer alone could be the old one. Its id matching the last id handed out shows that it
    // is the new one and that the earlier one was cancelled.
    EXPECT_EQ(app->timers.list[0].id, app->timers.last_id);
    EXPECT_EQ(s.voices.size(), 2u);
    EXPECT_EQ(texts(), V{"Drum"});

    // Leaving stops everything.
    log.clear();
    // Exit does the same cleanup as a new activation but starts nothing, so both voices get a Stop
    // and the timer list ends up empty.
    s.on_exit(*app);
    EXPECT_EQ(log, V{"stop"});
    EXPECT_EQ(stops().size(), 2u);
    EXPECT_TRUE(app->timers.list.empty());
    EXPECT_TRUE(s.voices.empty());
    EXPECT_FALSE(s.mark);

    // The screen can still be used after an exit: the second entry plays and speaks, and back
    // still pops.
    s.menu.cursor = 1;
    update(s, {Key::Enter});
    EXPECT_EQ(texts(), V{"A bell, far away"});
    EXPECT_TRUE(is_pop(update(s, {Key::Escape})));
}

TEST_F(SoundMenuTest, ItemIdsAreDecimalIndices) {
    // One leading plus and leading zeros are accepted. A minus, a second plus, trailing letters,
    // empty text and a number too large for the index give nullopt instead of a partial or wrapped
    // value.
    EXPECT_EQ(menu::parse_index("+1"), 1u);
    EXPECT_EQ(menu::parse_index("007"), 7u);
    EXPECT_EQ(menu::parse_index("1a"), std::nullopt);
    EXPECT_EQ(menu::parse_index("++1"), std::nullopt);
    EXPECT_EQ(menu::parse_index("-1"), std::nullopt);
    EXPECT_EQ(menu::parse_index("+"), std::nullopt);
    EXPECT_EQ(menu::parse_index(""), std::nullopt);
    EXPECT_EQ(menu::parse_index("99999999999999999999999"), std::nullopt);

    V log;
    SoundMenuScreen s("Sounds", entries(log));
    s.on_stop = [&](App&) { log.push_back("stop"); };
    // The id picks the entry, not the row: row 0 now carries "+1", which parses to 1 and plays the
    // bell.
    s.menu.items[0].id = "+1";
    update(s, {Key::Enter});
    EXPECT_EQ(log, (V{"stop", "play bell"}));
    log.clear();
    s.menu.items[0].id = "1a";
    update(s, {Key::Enter});
    EXPECT_EQ(log, V{"stop"});  // the previous entry still stopped
    // The single text is the bell's speech from the first Enter, so the unusable id added none.
    EXPECT_TRUE(texts().size() == 1u);
}

TEST_F(SoundMenuTest, ListenerFacesTheForwardAxisOfTheSpatialConvention) {
    V log;
    SoundMenuScreen s("Sounds", entries(log));
    for (std::uint8_t handed : {std::uint8_t{1}, std::uint8_t{0}}) {
        audio::SpatialConfig config = app->audio.spatial();
        config.right_handed = handed;
        app->audio.set_spatial(config);
        // Moves and turns the listener away before each pass, so neither the starting state nor
        // the result of the previous pass can satisfy the checks.
        app->audio.set_listener(3.0f, 4.0f, 5.0f, 1.0f);
        s.on_enter(*app);
        const audio::Listener l = app->audio.listener();
        EXPECT_EQ(l.x, 0.0f);
        EXPECT_EQ(l.y, 0.0f);
        EXPECT_EQ(l.z, 0.0f);
        // The yaw follows the configured handedness: right-handed expects -pi/2, about -1.571, and
        // left-handed expects +pi/2.
        EXPECT_FLOAT_EQ(l.yaw, handed ? -std::numbers::pi_v<float> / 2 : std::numbers::pi_v<float> / 2);
    }
    // Entering twice announces the title and the current item twice.
    EXPECT_EQ(texts(), (V{"Sounds", "Drum, button, 1 of 2", "Sounds", "Drum, button, 1 of 2"}));
}

}  // namespace
}  // namespace auralith::testing
