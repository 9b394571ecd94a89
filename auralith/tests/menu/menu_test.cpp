/*
 * Drives a Menu one frame at a time and checks the event it returns, the sounds it starts, the
 * texts it speaks and how many of them interrupted. press() puts keys and typed text into one
 * frame and returns what handle_input() made of them. texts() and said() share one position in the
 * speech history and sounds() empties the command channel, so a bare call throws away what came
 * before. Interface sounds are limited in real time, hence cool_down(), while tooltips wait on
 * app->time, which the tests move by hand.
 */
#include "menu/menu_fixture.hpp"

#include <auralith/menu.hpp>

#include "audio/service/audio_options.hpp"

namespace auralith::testing {
namespace {

using Kind = MenuEvent::Kind;
using V = std::vector<std::string>;

MenuEvent ev(Kind k, std::string id = {}) { return MenuEvent{k, std::move(id)}; }

MenuItem button(const std::string& id, const std::string& label, bool enabled = true) {
    MenuItem item(id, label);
    item.enabled = enabled;
    return item;
}

MenuItem selector(const std::string& id, const std::string& label, V options) {
    MenuItem item(id, label);
    item.options = std::move(options);
    item.role = ItemRole::Selector;
    return item;
}

class MenuTest : public MenuAppTest {
protected:
    void SetUp() override {
        MenuAppTest::SetUp();
        start();
    }
    // The keys go up and a further frame passes before this returns, so pressing the same key
    // again is a new edge and not a held key.
    MenuEvent press(Menu& m, std::vector<Key> keys, const std::string& typed = {}) {
        return frame(std::move(keys), typed, [&] { return m.handle_input(*app); });
    }
    // Sends text with no key behind it, so nothing bound to the matching key can fire.
    MenuEvent type(Menu& m, const std::string& typed) { return press(m, {}, typed); }
    // A frame without input, used to let the tooltip wait go on or a blanked frame pass.
    MenuEvent idle(Menu& m) { return press(m, {}); }
};

// A part that ends a sentence is followed by a space, others by a comma and a space, so "a;", "b",
// "c" gives "a; b, c". Blanks at the end of a part are dropped, closing quotes and brackets are
// looked through to the mark before them, and an empty part leaves no separator behind.
TEST(JoinSpoken, PunctuationDecidesTheSeparator) {
    struct Case {
        V parts;
        std::string joined;
    };
    const std::vector<Case> cases = {
        {{"Volume.", "50"}, "Volume. 50"},
        {{"Volume", "50"}, "Volume, 50"},
        {{"Volume.  ", "50"}, "Volume. 50"},
        {{"Wow!)", "next"}, "Wow!) next"},
        {{"Dijo «sí.»", "luego"}, "Dijo «sí.» luego"},
        {{"Pregunta?", "sí"}, "Pregunta? sí"},
        {{"Espera…", "ya"}, "Espera… ya"},
        {{"終わり。", "次"}, "終わり。 次"},
        {{"a;", "b", "c"}, "a; b, c"},
        {{"", "x"}, "x"},
        {{"one"}, "one"},
    };
    for (const auto& c : cases) EXPECT_EQ(menu::join_spoken(c.parts), c.joined) << c.parts[0];
    EXPECT_FALSE(menu::ends_sentence(""));
    EXPECT_FALSE(menu::ends_sentence("  "));
    // Closing marks alone end nothing; there must be sentence punctuation before them.
    EXPECT_FALSE(menu::ends_sentence("\")"));
    EXPECT_TRUE(menu::ends_sentence("Hola!” "));
    EXPECT_FALSE(menu::ends_sentence("x-"));
}

// Gives the lower-case form used to compare a typed character with a label. Characters that are
// neither letters nor digits give nothing, and an empty input stays empty.
TEST(FirstLetter, AcceptsLettersAndDigitsLowerCased) {
    EXPECT_EQ(menu::first_letter(U'B'), U'b');
    EXPECT_EQ(menu::first_letter(U'7'), U'7');
    EXPECT_EQ(menu::first_letter(U'Ä'), U'ä');
    EXPECT_EQ(menu::first_letter(U'\u0130'), U'i');  // İ lower-cases to i + combining dot
    EXPECT_EQ(menu::first_letter(U'ß'), U'ß');
    EXPECT_EQ(menu::first_letter(U'-'), std::nullopt);
    EXPECT_EQ(menu::first_letter(U' '), std::nullopt);
    EXPECT_EQ(menu::first_letter(std::nullopt), std::nullopt);
}

// The parts are read in a fixed order: label, role, value or state, "unavailable", position. Each
// check changes one part of the item and leaves the rest in place.
TEST_F(MenuTest, ReadingOfItems) {
    // Five items only to give the "of 5"; the one at index 1 is under test and reads as position
    // 2.
    std::vector<MenuItem> items(5, button("x", "X"));
    items[1] = MenuItem("l", "L");
    items[1].checkbox = 1;
    items[1].role = ItemRole::Checkbox;
    Menu m("T", items);
    m.cursor = 1;
    EXPECT_EQ(m.current_item_speech(app->i18n), "L, check box, checked, 2 of 5");

    m.items[1].enabled = false;
    EXPECT_EQ(m.current_item_speech(app->i18n), "L, check box, checked, unavailable, 2 of 5");
    m.items[1] = button("b", "Play", false);
    EXPECT_EQ(m.current_item_speech(app->i18n), "Play, button, unavailable, 2 of 5");

    m.items[1] = selector("s", "Speed.", {"Slow", "Fast"});
    m.items[1].selected = 1;
    // The label ends in a full stop, so a space follows it and not a comma, as in join_spoken().
    EXPECT_EQ(m.current_item_speech(app->i18n), "Speed. selector, Fast, 2 of 5");
    m.items[1].selected = 7;  // past the options: the owner's value, else nothing
    EXPECT_EQ(m.current_item_speech(app->i18n), "Speed. selector, 2 of 5");
    m.items[1].value = "custom";
    EXPECT_EQ(m.current_item_speech(app->i18n), "Speed. selector, custom, 2 of 5");

    m.announce_roles = false;
    m.announce_positions = false;
    // With roles and positions off, the label and the value remain.
    EXPECT_EQ(m.current_item_speech(app->i18n), "Speed. custom");

    struct RoleCase {
        // Roles are given as numbers and cast below. Role 7 adds no word, so the label is read
        // alone.
        std::uint8_t role;
        std::string reading;
    };
    for (const auto& c : std::vector<RoleCase>{{0, "A, button"},
                                                {3, "A, slider"},
                                                {4, "A, tab"},
                                                {5, "A, number"},
                                                {7, "A"},
                                                {9, "A, edit field"}}) {
        Menu r("T", {button("a", "A")});
        r.announce_positions = false;
        r.items[0].role = static_cast<ItemRole>(c.role);
        EXPECT_EQ(r.current_item_speech(app->i18n), c.reading) << int(c.role);
    }

    Menu edit("T", {MenuItem("e", "Name")});
    edit.items[0].role = ItemRole::Edit;
    edit.items[0].text_field = TextField{"", std::nullopt, 10, 0, false};
    // An empty text field is read as "blank", so an empty field can be told from one with no value
    // part.
    EXPECT_EQ(edit.current_item_speech(app->i18n), "Name, edit field, blank, 1 of 1");
    edit.items[0].text_field->text = "Ana";
    EXPECT_EQ(edit.current_item_speech(app->i18n), "Name, edit field, Ana, 1 of 1");
    edit.items[0].number_field = NumberField(3, 0, 9, 1);  // a number field speaks first
    EXPECT_EQ(edit.current_item_speech(app->i18n), "Name, edit field, 3, 1 of 1");

    // The cursor is past the single item, so there is no item to read and no text comes back.
    edit.cursor = 1;
    EXPECT_EQ(edit.current_item_speech(app->i18n), std::nullopt);
    Menu empty("T", {});
    empty.speak_current(*app, true);
    EXPECT_TRUE(texts().empty());
}

TEST_F(MenuTest, MovingWrapsOrStopsAndSkipsDisabledItems) {
    Menu m("T", {button("a", "A"), button("b", "B", false), button("c", "C")});
    // The cursor starts at 0 and passes over the disabled "b" to land on "c".
    EXPECT_EQ(press(m, {Key::ArrowDown}), ev(Kind::Moved, "c"));
    EXPECT_EQ(sounds(), V{"ui/move"});
    Said s = said();
    EXPECT_EQ(s.texts, V{"C, button, 3 of 3"});
    EXPECT_EQ(s.interrupts, 1u);
    // The same sound within 40 ms is dropped, which would leave the next sounds() empty.
    cool_down();
    EXPECT_EQ(press(m, {Key::ArrowDown}), ev(Kind::Moved, "a"));  // wraps
    EXPECT_EQ(sounds(), V{"ui/move"});
    // No sound is checked for this move, as it can fall within the cooldown of the one before.
    EXPECT_EQ(press(m, {Key::ArrowUp}), ev(Kind::Moved, "c"));

    m.wrap = false;
    texts();
    cool_down();
    EXPECT_EQ(press(m, {Key::ArrowDown}), ev(Kind::Moved, "c"));  // the last item again, with the sound
    EXPECT_EQ(sounds(), V{"ui/move"});
    // At the stopped end the item is read again, so the key press still gets an answer although
    // the cursor did not move.
    EXPECT_EQ(texts(), V{"C, button, 3 of 3"});

    // Without wrap the cursor can come to rest on a disabled end item.
    Menu ends("T", {button("a", "A", false), button("b", "B")});
    ends.wrap = false;
    ends.cursor = 1;
    EXPECT_EQ(press(ends, {Key::ArrowUp}), ev(Kind::Moved, "a"));

    // Every item disabled: the cursor comes back to where it was.
    Menu none("T", {button("a", "A", false), button("b", "B", false)});
    none.cursor = 1;
    // From index 1 the search goes to 0, finds it disabled, and wraps to 1, where it began. The
    // event is still Moved, so an owner cannot take Moved to mean that the cursor changed.
    EXPECT_EQ(press(none, {Key::ArrowDown}), ev(Kind::Moved, "b"));

    Menu empty("T", {});
    EXPECT_EQ(press(empty, {Key::ArrowDown}), MenuEvent::none());
    EXPECT_EQ(press(empty, {Key::Home}), MenuEvent::none());
    EXPECT_EQ(press(empty, {Key::Enter}), MenuEvent::none());
}

// Home, End and the digits go straight to their target and skip nothing, unlike the arrows, so a
// disabled item can be reached and read.
TEST_F(MenuTest, HomeEndAndDigitsReachDisabledItems) {
    Menu m("T", {button("a", "A", false), button("b", "B"), button("c", "C", false)});
    m.cursor = 1;
    EXPECT_EQ(press(m, {Key::Home}), ev(Kind::Moved, "a"));
    EXPECT_EQ(texts(), V{"A, button, unavailable, 1 of 3"});
    EXPECT_EQ(press(m, {Key::End}), ev(Kind::Moved, "c"));
    EXPECT_EQ(press(m, {Key::Digit2}), ev(Kind::Moved, "b"));
    EXPECT_EQ(press(m, {Key::Digit1}), ev(Kind::Moved, "a"));
    // Digit4 stands for index 3, past the three items, so it is ignored and the cursor stays.
    EXPECT_EQ(press(m, {Key::Digit4}), MenuEvent::none());  // no fourth item
    EXPECT_EQ(m.cursor, 0u);
    texts();
    sounds();
    // Enter on a disabled item reads it and reports nothing.
    EXPECT_EQ(press(m, {Key::Enter}), MenuEvent::none());
    EXPECT_EQ(texts(), V{"A, button, unavailable, 1 of 3"});
    EXPECT_TRUE(sounds().empty());
    // select() limits the index to the last item: 99 becomes 2.
    EXPECT_EQ(m.select(*app, 99), ev(Kind::Moved, "c"));
}

// Left and Right step through the options and stop at both ends. A change speaks only the new
// option, not the whole item, and interrupts.
TEST_F(MenuTest, SelectorsChangeWithoutLeavingTheMenu) {
    Menu m("T", {selector("speed", "Speed", {"Slow", "Normal", "Fast"})});
    EXPECT_EQ(press(m, {Key::ArrowRight}), ev(Kind::Changed, "speed"));
    EXPECT_EQ(m.items[0].selected, 1u);
    EXPECT_EQ(sounds(), V{"ui/move"});
    Said s = said();
    EXPECT_EQ(s.texts, V{"Normal"});
    EXPECT_EQ(s.interrupts, 1u);
    EXPECT_EQ(press(m, {Key::ArrowLeft}), ev(Kind::Changed, "speed"));
    sounds();
    texts();
    // At the first option: the option again, no sound, no event.
    EXPECT_EQ(press(m, {Key::ArrowLeft}), MenuEvent::none());
    EXPECT_EQ(texts(), V{"Slow"});
    EXPECT_TRUE(sounds().empty());
    m.items[0].selected = 2;
    EXPECT_EQ(press(m, {Key::ArrowRight}), MenuEvent::none());
    EXPECT_EQ(texts(), V{"Fast"});
    m.items[0].selected = 7;  // an owner's index past the options steps back into them
    // The index is limited after the step: 7 - 1 = 6 is cut to 2. Cutting it to 2 first and then
    // stepping would give 1.
    EXPECT_EQ(press(m, {Key::ArrowLeft}), ev(Kind::Changed, "speed"));
    EXPECT_EQ(m.items[0].selected, 2u);
    EXPECT_EQ(texts(), V{"Fast"});

    // Items without options (or disabled ones) leave Left and Right to the owner, silently.
    Menu plain("T", {button("vol", "Volume"), selector("off", "Off", {"x", "y"})});
    plain.items[1].enabled = false;
    EXPECT_EQ(press(plain, {Key::ArrowLeft}), ev(Kind::Left, "vol"));
    EXPECT_EQ(press(plain, {Key::ArrowRight}), ev(Kind::Right, "vol"));
    plain.cursor = 1;
    // This item has options but is disabled, so the key is passed on as an event and the selection
    // stays at 0.
    EXPECT_EQ(press(plain, {Key::ArrowRight}), ev(Kind::Right, "off"));
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(plain.items[1].selected, 0u);
}

TEST_F(MenuTest, ActivationCheckboxesAndBack) {
    MenuItem box("mute", "Mute");
    box.checkbox = 0;
    box.role = ItemRole::Checkbox;
    MenuItem own("own", "Own");
    // An item's sound has three cases: not set plays the confirm sound, a name plays that sound,
    // and an empty string plays nothing.
    own.sound = "ui/custom";
    MenuItem missing("missing", "Missing");
    missing.sound = "ui/nothing-here";
    MenuItem silent("silent", "Silent");
    silent.sound = "";
    Menu m("T", {button("go", "Go"), box, own, missing, silent});

    EXPECT_EQ(press(m, {Key::Enter}), ev(Kind::Activated, "go"));
    EXPECT_EQ(sounds(), V{"ui/confirm"});
    // Activating speaks nothing, so the owner's own speech is not mixed with a repeat of the
    // label.
    EXPECT_TRUE(texts().empty());

    m.cursor = 1;
    // Space and Enter both toggle a checkbox and report Changed, not Activated; the sound is the
    // move sound.
    EXPECT_EQ(press(m, {Key::Space}), ev(Kind::Changed, "mute"));
    EXPECT_EQ(m.items[1].checkbox, 1);
    EXPECT_EQ(sounds(), V{"ui/move"});
    Said s = said();
    EXPECT_EQ(s.texts, V{"checked"});  // only the new value
    EXPECT_EQ(s.interrupts, 1u);
    cool_down();
    EXPECT_EQ(press(m, {Key::Enter}), ev(Kind::Changed, "mute"));
    EXPECT_EQ(texts(), V{"not checked"});
    EXPECT_EQ(sounds(), V{"ui/move"});

    m.cursor = 2;
    EXPECT_EQ(press(m, {Key::Enter}), ev(Kind::Activated, "own"));
    EXPECT_EQ(sounds(), V{"ui/custom"});
    // sounds() is what fills last_plays, so it must have run first. The ASSERT stops the test
    // before back() is called on an empty vector, which is undefined.
    ASSERT_FALSE(last_plays.empty());
    EXPECT_EQ(last_plays.back().bus, "ui");
    // With the cooldown run out, the silence checked below comes from the items' own sound
    // settings.
    cool_down();
    m.cursor = 3;  // a missing own sound is silent; the confirm sound does not stand in
    EXPECT_EQ(press(m, {Key::Enter}), ev(Kind::Activated, "missing"));
    m.cursor = 4;
    EXPECT_EQ(press(m, {Key::Enter}), ev(Kind::Activated, "silent"));
    EXPECT_TRUE(sounds().empty());

    EXPECT_EQ(press(m, {Key::Escape}), ev(Kind::Back));
    EXPECT_EQ(sounds(), V{"ui/back"});
    m.back_sound.reset();
    // Without this wait the cooldown of the first back sound could cause the silence and hide a
    // back_sound that was still played.
    cool_down();
    EXPECT_EQ(press(m, {Key::Escape}), ev(Kind::Back));
    EXPECT_TRUE(sounds().empty());
}

TEST_F(MenuTest, MenuSoundsPlayOnTheUiBusWithAFortyMillisecondCooldown) {
    using namespace std::chrono_literals;
    // Stands in for the clock and must outlive the Audio that reads it through the lambdas.
    // Sleeping only moves t forward, so the test takes no real time and the 39 and 40 ms steps are
    // exact.
    std::chrono::nanoseconds t = 1000s;
    audio::AudioOptions options;
    options.clock.now = [&] { return t; };
    options.clock.sleep = [&](std::chrono::nanoseconds d) { t += d; };
    audio::SoundLibrary library;
    library.preload_dir(root / "assets" / "sounds");
    audio::Audio own(audio::OutputMode::FrameClock, 48000, std::nullopt, library, options);
    // Empties the channel and counts the plays in it; other commands are thrown away.
    const auto played = [&] {
        std::size_t n = 0;
        audio::AudioCommand c;
        while (own.channel()->receive(c)) {
            if (const auto* p = std::get_if<audio::cmd::Play>(&c)) {
                EXPECT_EQ(p->play->bus, "ui");
                ++n;
            }
        }
        return n;
    };
    // Drops whatever building the Audio put in the channel, so the first step counts only its own
    // play.
    played();
    struct Step {
        std::chrono::milliseconds at;
        std::optional<std::string> name;
        std::size_t plays;
    };
    // The cooldown is kept per name: at 39 ms ui/move is dropped but ui/back plays. At 40 ms
    // ui/move plays again, so the limit itself is enough and the dropped call at 39 ms did not
    // start the wait anew. A name with no sound, or no name, plays nothing.
    const Step steps[] = {{0ms, "ui/move", 1},   {39ms, "ui/move", 0},  {39ms, "ui/back", 1},
                          {40ms, "ui/move", 1},  {200ms, "ui/none", 0}, {300ms, std::nullopt, 0}};
    for (const auto& step : steps) {
        t = 1000s + step.at;
        menu::play_menu_sound(own, step.name);
        EXPECT_EQ(played(), step.plays) << step.at.count() << " " << step.name.value_or("none");
    }
}

TEST_F(MenuTest, LetterSearchCyclesThroughMatchingLabels) {
    Menu m("T", {button("a", "Alfa"), button("b", "Beta"), button("c", "bravo"), button("d", "Delta", true)});
    m.cursor = 1;
    // The search begins after the cursor and wraps. From Beta at index 1, "b" finds bravo at 2;
    // the next one passes Delta and Alfa and comes back to Beta.
    EXPECT_EQ(type(m, "b"), ev(Kind::Moved, "c"));
    EXPECT_EQ(type(m, "B"), ev(Kind::Moved, "b"));
    EXPECT_EQ(type(m, "x"), MenuEvent::none());
    EXPECT_EQ(type(m, "?"), MenuEvent::none());
    m.items[2].enabled = false;  // disabled items are not found
    // With bravo disabled, the search goes all the way round to the item it started from, which
    // still counts as found and reports Moved.
    EXPECT_EQ(type(m, "b"), ev(Kind::Moved, "b"));

    Menu u("T", {button("1", "Ärger"), button("2", "Ímpetu"), button("3", "straße"), button("4", "9 vidas")});
    // Labels and typed text are compared in lower case beyond ASCII too, so "í" finds "Ímpetu" and
    // "ä" finds "Ärger".
    EXPECT_EQ(type(u, "í"), ev(Kind::Moved, "2"));
    EXPECT_EQ(type(u, "ä"), ev(Kind::Moved, "1"));
    EXPECT_EQ(type(u, "S"), ev(Kind::Moved, "3"));
    EXPECT_EQ(type(u, "9"), ev(Kind::Moved, "4"));  // a digit key is also Digit9, but typed text alone searches
}

TEST_F(MenuTest, TooltipIsSpokenAfterTheDelayUnlessSomethingIntervenes) {
    MenuItem a("a", "A");
    a.tooltip = "About A.";
    MenuItem b("b", "B");
    b.tooltip = "About B";
    b.description = "more";
    Menu m("T", {a, b, button("c", "C")});

    press(m, {Key::ArrowDown});
    texts();
    idle(m);  // the mark is taken
    // 0.5 s is still within the delay; the next step brings the wait to 0.81 s and past it.
    app->time += 0.5;
    idle(m);
    EXPECT_TRUE(texts().empty());
    app->time += 0.31;
    idle(m);
    Said s = said();
    // The tooltip and the description are joined by a plain space, without the comma that
    // join_spoken() would put in.
    EXPECT_EQ(s.texts, V{"About B more"});
    EXPECT_EQ(s.interrupts, 0u);  // queued after the reading
    EXPECT_FALSE(m.pending_tooltip);

    // Cancelled by a move.
    press(m, {Key::ArrowUp});
    idle(m);
    press(m, {Key::ArrowDown});
    m.cursor = 0;  // an owner moving the cursor also cancels it
    app->time += 1.0;
    idle(m);
    EXPECT_FALSE(m.pending_tooltip);
    texts();

    // Cancelled by any interrupting speech; a queued one does not cancel.
    press(m, {Key::ArrowDown});
    idle(m);
    app->speech.speak("queued news", false);
    idle(m);
    // Queued speech has left the tooltip armed. Checked before the interrupting text below, which
    // must be what cancels it.
    ASSERT_TRUE(m.pending_tooltip);
    app->speech.speak("urgent news", true);
    app->time += 1.0;
    idle(m);
    EXPECT_FALSE(m.pending_tooltip);
    // The tooltip of "b" is not among the texts, although the time ran past its delay.
    EXPECT_EQ(texts(), (V{"B, button, 2 of 3", "queued news", "urgent news"}));

    // Without a delay, tooltips come only on Shift+F1.
    m.tooltip_delay.reset();
    press(m, {Key::ArrowUp});
    EXPECT_FALSE(m.pending_tooltip);
}

TEST_F(MenuTest, ShiftF1SpeaksTheTooltipAtOnce) {
    MenuItem a("a", "A");
    a.tooltip = "Tip";
    MenuItem blank("b", "B");
    blank.tooltip = "   ";
    Menu m("T", {a, blank});
    m.announce(*app);
    // announce() blanks the next frame, so an idle one is spent here; otherwise Shift+F1 would not
    // be seen.
    idle(m);
    texts();
    EXPECT_EQ(press(m, {Key::ShiftLeft, Key::F1}), MenuEvent::none());
    Said s = said();
    EXPECT_EQ(s.texts, V{"Tip"});
    EXPECT_EQ(s.interrupts, 1u);
    // Speaking the tooltip on request also disarms the waiting one, so it is not said a second
    // time.
    EXPECT_FALSE(m.pending_tooltip);
    m.cursor = 1;  // a tooltip of blanks counts as none
    press(m, {Key::ShiftLeft, Key::F1});
    EXPECT_EQ(texts(), V{"no description"});
    EXPECT_EQ(press(m, {Key::F1}), MenuEvent::none());  // F1 alone is the owner's
    EXPECT_TRUE(texts().empty());
    // Blank means what speech would trim to nothing: any Unicode white space.
    for (const char* white : {"\u00A0", "\u3000", " \u2003\t\u00A0"}) {
        // Each kind of blank is tried as the tooltip and then as the description, with the other
        // field empty, so both checks must know it.
        m.items[1].tooltip = white;
        press(m, {Key::ShiftLeft, Key::F1});
        EXPECT_EQ(texts(), V{"no description"}) << white;
        m.items[1].tooltip.reset();
        m.items[1].description = white;
        press(m, {Key::ShiftLeft, Key::F1});
        EXPECT_EQ(texts(), V{"no description"}) << white;
        m.items[1].description.reset();
    }
    Menu empty("T", {});
    // The other Shift key works as well, and a menu without items still answers.
    press(empty, {Key::ShiftRight, Key::F1});
    EXPECT_EQ(texts(), V{"no description"});
}

TEST_F(MenuTest, TooltipTextParts) {
    MenuItem sel = selector("s", "S", {"a", "b"});
    sel.option_descriptions = {"first", "  "};
    sel.description = "general";
    sel.tooltip = "own";
    // The argument says whether the item's own tooltip goes in front. The rest is the description
    // of the selected option, here "first", or the item's general description when that one is
    // blank.
    EXPECT_EQ(sel.tooltip_text(true), "own first");
    EXPECT_EQ(sel.tooltip_text(false), "first");
    sel.selected = 1;  // a blank description falls back to the item's description
    EXPECT_EQ(sel.tooltip_text(false), "general");

    MenuItem box("c", "C");
    box.checkbox = 1;
    box.option_descriptions = {"is off", "is on"};
    // For a checkbox the state is the index: 0 takes "is off" and 1 takes "is on".
    EXPECT_EQ(box.tooltip_text(true), "is on");
    MenuItem plain("p", "P");
    plain.option_descriptions = {"ignored"};
    // The item has neither options nor a checkbox, so there is no index into option_descriptions
    // and the text given there is not used.
    EXPECT_EQ(plain.tooltip_text(true), std::nullopt);

    // A value change arms the tooltip without the item's own part.
    Menu m("T", {sel});
    // sel was copied with option 1 selected, so it is set back to 0 for the Right key to make a
    // change. Option 1 has a blank description, which is why "general" is spoken at the end,
    // without "own".
    m.items[0].selected = 0;
    press(m, {Key::ArrowRight});
    ASSERT_TRUE(m.pending_tooltip);
    EXPECT_FALSE(m.pending_tooltip->include_item_tooltip);
    texts();
    idle(m);
    app->time += 1.0;
    idle(m);
    EXPECT_EQ(texts(), V{"general"});
}

TEST_F(MenuTest, AnnounceSpeaksTitleThenItemAndIgnoresTheOpeningKey) {
    Menu m("Options", {button("a", "A"), button("b", "B")});
    m.announce(*app);
    EXPECT_EQ(app->input.suppress_frames, 1);
    Said s = said();
    EXPECT_EQ(s.texts, (V{"Options", "A, button, 1 of 2"}));
    // The title interrupts and the item is queued behind it; a second interrupt would cut the
    // title off.
    EXPECT_EQ(s.interrupts, 1u);
    ASSERT_TRUE(m.pending_tooltip);
    EXPECT_TRUE(m.pending_tooltip->include_item_tooltip);
    EXPECT_EQ(press(m, {Key::ArrowDown}), MenuEvent::none());  // the opening key's frame is blanked

    m.queue_announcement = true;
    m.announce(*app);
    s = said();
    EXPECT_EQ(s.texts.size(), 2u);
    // With queue_announcement set, both texts wait behind whatever is being spoken.
    EXPECT_EQ(s.interrupts, 0u);

    m.queue_announcement = false;
    m.speak_title = false;
    m.announce(*app);
    s = said();
    EXPECT_EQ(s.texts, V{"A, button, 1 of 2"});
    // Without a title the item comes first, so it is the item that interrupts.
    EXPECT_EQ(s.interrupts, 1u);

    Menu empty("", {});
    empty.announce(*app);
    EXPECT_FALSE(empty.pending_tooltip);
    // An empty title and an empty menu leave nothing to say and no tooltip to arm.
    EXPECT_TRUE(texts().empty());
}

TEST_F(MenuTest, EditItemsTakeTheirKeys) {
    MenuItem name("name", "Name");
    name.text_field = TextField{"", std::nullopt, 20, 0, false};
    Menu m("T", {button("a", "A"), name, button("c", "C")});
    m.cursor = 1;
    // Letters bound to menu actions and the blank bound to confirm type text.
    EXPECT_EQ(press(m, {Key::KeyW}, "w"), ev(Kind::Changed, "name"));
    EXPECT_EQ(press(m, {Key::Space}, " "), ev(Kind::Changed, "name"));
    EXPECT_EQ(press(m, {Key::KeyA}, "a"), ev(Kind::Changed, "name"));
    EXPECT_EQ(m.items[1].text_field->text, "w a");
    // Each typed character is spoken, and the blank gets a word, since it would be silent on its
    // own.
    EXPECT_EQ(texts(), (V{"w", "space", "a"}));
    // Digits and Home type or edit; they do not select items.
    EXPECT_EQ(press(m, {Key::Digit1}, "1"), ev(Kind::Changed, "name"));
    // Home moves within the text and not to the first item. The text is unchanged, so there is no
    // event.
    EXPECT_EQ(press(m, {Key::Home}), MenuEvent::none());
    EXPECT_EQ(m.cursor, 1u);
    texts();
    // Backspace deletes instead of going back.
    EXPECT_EQ(press(m, {Key::End}), MenuEvent::none());
    EXPECT_EQ(press(m, {Key::Backspace}), ev(Kind::Changed, "name"));
    EXPECT_EQ(m.items[1].text_field->text, "w a");
    EXPECT_EQ(texts(), (V{"blank", "deleted 1"}));
    EXPECT_EQ(press(m, {Key::Enter}), ev(Kind::Activated, "name"));
    EXPECT_EQ(press(m, {Key::Escape}), ev(Kind::Back));
    EXPECT_EQ(press(m, {Key::ArrowUp}), ev(Kind::Moved, "a"));
    EXPECT_EQ(m.items[1].text_field->text, "w a");

    // A disabled edit item is an ordinary item.
    m.items[1].enabled = false;
    m.cursor = 1;
    // With editing off, W means up again and moves to the item above.
    EXPECT_EQ(press(m, {Key::KeyW}, "w"), ev(Kind::Moved, "a"));
}

TEST_F(MenuTest, NumberItemsTakeTheirKeys) {
    MenuItem count("n", "Count");
    count.number_field = NumberField(2, 0, 50, 1);
    count.role = ItemRole::Number;
    Menu m("T", {button("a", "A"), count});
    m.cursor = 1;
    // The menu holds its own copy of count, so the field is read through the menu. The reference
    // is good as long as m.items is not resized.
    NumberField& f = *m.items[1].number_field;

    // Minus only below a zero minimum, the point only with decimals.
    EXPECT_EQ(type(m, "-1.5"), MenuEvent::none());
    ASSERT_TRUE(f.edit);
    EXPECT_EQ(*f.edit, "15");
    EXPECT_EQ(texts(), V{"15"});
    EXPECT_EQ(m.current_item_speech(app->i18n), "Count, number, 15, 2 of 2");
    EXPECT_EQ(press(m, {Key::Backspace}), MenuEvent::none());
    EXPECT_EQ(texts(), V{"deleted 5"});
    // Escape discards the edit text and says the old value; then it is Back.
    EXPECT_EQ(press(m, {Key::Escape}), MenuEvent::none());
    EXPECT_FALSE(f.edit);
    EXPECT_EQ(texts(), V{"2"});
    EXPECT_EQ(press(m, {Key::Escape}), ev(Kind::Back));

    // Enter commits; unchanged, it activates.
    type(m, "7");
    EXPECT_EQ(press(m, {Key::Enter}), ev(Kind::Changed, "n"));
    EXPECT_EQ(f.value, 7.0);
    EXPECT_EQ(press(m, {Key::Enter}), ev(Kind::Activated, "n"));
    // Moving away commits too and reports the change.
    type(m, "9");
    // The frame has one event to give, and the change of value takes it although the cursor moved
    // too. An owner that waits for Moved would miss this move.
    EXPECT_EQ(press(m, {Key::ArrowUp}), ev(Kind::Changed, "n"));
    EXPECT_EQ(m.cursor, 0u);
    EXPECT_EQ(f.value, 9.0);
    m.cursor = 1;
    texts();
    sounds();
    cool_down();

    // Arrows step, Shift steps by ten, Home and End go to the bounds.
    EXPECT_EQ(press(m, {Key::ArrowRight}), ev(Kind::Changed, "n"));
    EXPECT_EQ(f.value, 10.0);
    EXPECT_EQ(sounds(), V{"ui/move"});
    cool_down();
    // Shift makes the step ten times as large: 10 - 10 = 0, which is exactly the minimum.
    EXPECT_EQ(press(m, {Key::ShiftLeft, Key::ArrowLeft}), ev(Kind::Changed, "n"));
    EXPECT_EQ(f.value, 0.0);
    EXPECT_EQ(press(m, {Key::ArrowLeft}), MenuEvent::none());  // at the bound
    EXPECT_EQ(press(m, {Key::End}), ev(Kind::Changed, "n"));
    EXPECT_EQ(f.value, 50.0);
    // The second "0" comes from the Left pressed at the minimum: the value is read again, but no
    // change is reported.
    EXPECT_EQ(texts(), (V{"10", "0", "0", "50"}));
    // The step starts from the value before the typed text is committed.
    type(m, "20");
    EXPECT_EQ(press(m, {Key::ArrowLeft}), ev(Kind::Changed, "n"));
    // 50 - 1 = 49; starting from the typed 20 would have given 19. The typed text is gone
    // afterwards.
    EXPECT_EQ(f.value, 49.0);
    EXPECT_FALSE(f.edit);
    // Held arrows follow the system's repeat.
    EXPECT_EQ(repeat_frame(Key::ArrowLeft, [&] { return m.handle_input(*app); }), ev(Kind::Changed, "n"));
    EXPECT_EQ(f.value, 48.0);
    EXPECT_EQ(m.number_value("n"), 48.0);
    // An item without a number field and an unknown id give the same empty answer.
    EXPECT_EQ(m.number_value("a"), std::nullopt);
    EXPECT_EQ(m.number_value("zz"), std::nullopt);

    MenuItem neg("neg", "Neg");
    neg.number_field = NumberField(0, -5, 5, 1);
    neg.number_field->decimals = 1;
    Menu n("T", {neg});
    type(n, "-1.5x");
    // The minimum of -5 lets the minus in and the one decimal lets the point in; the "x" is
    // dropped.
    EXPECT_EQ(*n.items[0].number_field->edit, "-1.5");
}

}  // namespace
}  // namespace auralith::testing
