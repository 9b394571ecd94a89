#include "auralith/input.hpp"
#include "fake_clock.hpp"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace auralith {
namespace {

struct InputStateTest : ::testing::Test {
    testing::FakeClock clock;
    Input input{clock.fn()};

    void tick() {
        input.update();
        input.end_frame();
    }
};

TEST_F(InputStateTest, PressAndReleaseBetweenTwoTicksIsSeenForOneFrame) {
    input.key_down(Key::KeyA, false);
    input.key_up(Key::KeyA);
    input.update();
    EXPECT_TRUE(input.just_pressed(Key::KeyA));
    EXPECT_TRUE(input.released.contains(Key::KeyA));
    EXPECT_FALSE(input.held.contains(Key::KeyA));
    input.end_frame();
    input.update();
    EXPECT_FALSE(input.just_pressed(Key::KeyA));
    EXPECT_TRUE(input.released.empty());
}

TEST_F(InputStateTest, HeldKeyIsPressedOnlyInItsFirstFrameAndRepeatsWhenAsked) {
    input.key_down(Key::ArrowDown, false);
    input.update();
    EXPECT_TRUE(input.just_pressed(Key::ArrowDown));
    input.end_frame();

    input.key_down(Key::ArrowDown, false);  // a second first-press of a held key is ignored
    input.update();
    EXPECT_FALSE(input.just_pressed(Key::ArrowDown));
    EXPECT_FALSE(input.pressed_or_repeated(Key::ArrowDown));
    input.end_frame();

    input.key_down(Key::ArrowDown, true);
    input.update();
    EXPECT_FALSE(input.just_pressed(Key::ArrowDown));
    EXPECT_TRUE(input.pressed_or_repeated(Key::ArrowDown));
    input.end_frame();
    EXPECT_TRUE(input.held.contains(Key::ArrowDown));
}

TEST_F(InputStateTest, RepeatOfUnheldKeyIsRecordedButIgnored) {
    input.replay.emplace();
    input.key_down(Key::KeyB, true);
    input.key_up(Key::KeyC);  // up of an unheld key: recorded, nothing else
    EXPECT_TRUE(input.repeated.empty());
    EXPECT_TRUE(input.released.empty());
    ASSERT_EQ(input.replay->size(), 2u);
    EXPECT_EQ((*input.replay)[0], ReplayEvent(ReplayDown{Key::KeyB, true}));
    EXPECT_EQ((*input.replay)[1], ReplayEvent(ReplayUp{Key::KeyC}));
}

TEST_F(InputStateTest, ReplayLogIsOffUnlessSwitchedOn) {
    input.key_down(Key::KeyA, false);
    input.text_input("a");
    EXPECT_FALSE(input.replay.has_value());
}

TEST_F(InputStateTest, TypedTextDropsControlCharactersAndKeepsNoBreakSpace) {
    input.replay.emplace();
    const std::string raw = "a\t\b\x1b\x7f\xc2\x85\xc2\xa0\xc3\xb1";  // a, tab, BS, ESC, DEL, NEL, NBSP, ñ
    input.text_input(raw);
    EXPECT_EQ(input.typed, "a\xc2\xa0\xc3\xb1");
    ASSERT_EQ(input.replay->size(), 1u);
    EXPECT_EQ((*input.replay)[0], ReplayEvent(ReplayText{raw}));  // recorded unchanged
    input.update();
    EXPECT_EQ(input.typed, "a\xc2\xa0\xc3\xb1");
    input.end_frame();
    EXPECT_TRUE(input.typed.empty());
}

TEST_F(InputStateTest, SuppressFramesBlanksNavAndTextButKeepsKeyPresses) {
    input.suppress_frames = 1;
    input.key_down(Key::Enter, false);
    input.text_input("x");
    input.update();
    EXPECT_TRUE(input.just_pressed(Key::Enter));
    EXPECT_FALSE(input.nav.enter);
    EXPECT_FALSE(input.nav.confirm);
    EXPECT_TRUE(input.typed.empty());
    EXPECT_EQ(input.suppress_frames, 0);
    input.end_frame();
    // The Confirm level was stored during the blanked frame: holding Enter gives no late edge.
    input.update();
    EXPECT_FALSE(input.nav.confirm);
}

TEST_F(InputStateTest, FocusLostEmptiesSetsWithoutRecordingAndLaterUpIsIgnored) {
    input.replay.emplace();
    input.key_down(Key::KeyW, false);
    input.key_down(Key::ShiftLeft, false);
    input.text_input("w");
    input.focus_lost();
    EXPECT_TRUE(input.held.empty());
    EXPECT_TRUE(input.pressed.empty());
    EXPECT_TRUE(input.typed.empty());
    EXPECT_EQ(input.replay->size(), 3u);  // no Up events for the dropped keys
    input.update();
    EXPECT_FALSE(input.nav.up);
    input.end_frame();
    input.key_up(Key::KeyW);
    EXPECT_TRUE(input.released.empty());
    input.key_down(Key::KeyW, true);  // repeat after focus loss while still down
    EXPECT_TRUE(input.repeated.empty());
}

// Enter held from a launcher: the window shell reports it down just before
// the first focus or a few frames after it. It neither presses nor confirms
// until it is released; pressed again, it acts. Once the focus has settled, a
// key that goes down acts at once.
TEST_F(InputStateTest, AKeyDownWhenTheFocusComesActsOnlyAfterItsRelease) {
    for (const int frames_late : {-1, 0, input::focus_settle_frames - 1}) {
        SCOPED_TRACE(frames_late);
        Input started{clock.fn()};
        const auto next_frame = [&started] {
            started.update();
            started.end_frame();
        };
        if (frames_late < 0) started.key_down(Key::Enter, false);
        started.focus_gained();
        for (int n = 0; n < frames_late; ++n) next_frame();
        if (frames_late >= 0) started.key_down(Key::Enter, false);
        started.update();
        EXPECT_FALSE(started.just_pressed(Key::Enter));
        EXPECT_FALSE(started.nav.enter);
        EXPECT_FALSE(started.nav.confirm);
        started.end_frame();
        for (int n = 0; n < input::focus_settle_frames; ++n) next_frame();
        started.key_down(Key::Enter, true);  // the system's repeat of the held key
        started.key_down(Key::Space, false);
        started.update();
        EXPECT_FALSE(started.pressed_or_repeated(Key::Enter));
        EXPECT_TRUE(started.just_pressed(Key::Space)) << "the focus has settled";
        started.end_frame();
        started.key_up(Key::Space);
        started.key_up(Key::Enter);
        next_frame();
        started.key_down(Key::Enter, false);
        started.update();
        EXPECT_TRUE(started.just_pressed(Key::Enter));
        EXPECT_TRUE(started.nav.confirm);
        started.end_frame();
        started.key_up(Key::Enter);
        next_frame();
    }
}

// Switching back to the game (focus lost, then gained again) and pressing
// at once is a press the player meant.
TEST_F(InputStateTest, APressRightAfterTheFocusComesBackActs) {
    input.focus_gained();
    for (int n = 0; n < input::focus_settle_frames; ++n) tick();
    input.focus_lost();
    input.focus_gained();
    input.key_down(Key::Enter, false);
    input.update();
    EXPECT_TRUE(input.just_pressed(Key::Enter));
    EXPECT_TRUE(input.nav.confirm);
}

TEST_F(InputStateTest, ConsumeFrameInputClearsPressesTextAndNavButKeepsReleasesAndHeld) {
    input.key_down(Key::Enter, false);
    input.key_down(Key::KeyQ, false);
    input.key_up(Key::KeyQ);
    input.text_input("q");
    input.update();
    ASSERT_TRUE(input.nav.enter);
    input.consume_frame_input();
    EXPECT_FALSE(input.just_pressed(Key::Enter));
    EXPECT_FALSE(input.nav.enter);
    EXPECT_FALSE(input.nav.confirm);
    EXPECT_TRUE(input.typed.empty());
    EXPECT_TRUE(input.released.contains(Key::KeyQ));
    EXPECT_TRUE(input.held.contains(Key::Enter));
    EXPECT_FALSE(input.pressed_ago(Key::Enter).has_value());
}

TEST_F(InputStateTest, PressedAgoMeasuresFromPressToFrameStart) {
    input.key_down(Key::Space, false);
    clock.advance(30ms);
    input.update();
    const auto ago = input.pressed_ago(Key::Space);
    ASSERT_TRUE(ago.has_value());
    EXPECT_FLOAT_EQ(*ago, 0.03f);
    EXPECT_FALSE(input.pressed_ago(Key::Enter).has_value());
    input.end_frame();
    clock.advance(16ms);
    input.update();
    EXPECT_FALSE(input.pressed_ago(Key::Space).has_value());  // handled in an earlier frame
    // A press that lands after the frame started reads 0.
    clock.advance(5ms);
    input.key_down(Key::Tab, false);
    EXPECT_EQ(input.pressed_ago(Key::Tab), 0.0f);
}

TEST_F(InputStateTest, ModifiersAcceptEitherSide) {
    struct Case {
        Key key;
        bool alt, ctrl, shift;
    };
    const Case cases[] = {
        {Key::AltLeft, true, false, false},      {Key::AltRight, true, false, false},
        {Key::ControlLeft, false, true, false},  {Key::ControlRight, false, true, false},
        {Key::ShiftLeft, false, false, true},    {Key::ShiftRight, false, false, true},
        {Key::SuperLeft, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(key_name(c.key)));
        Input in{clock.fn()};
        in.key_down(c.key, false);
        EXPECT_EQ(in.alt_held(), c.alt);
        EXPECT_EQ(in.ctrl_held(), c.ctrl);
        EXPECT_EQ(in.shift_held(), c.shift);
    }
}

TEST_F(InputStateTest, WindowSizeSetsSwipeThreshold) {
    EXPECT_FLOAT_EQ(input.gesture_threshold, 48.0f);
    input.set_window_size(1000.0f, 800.0f);
    EXPECT_FLOAT_EQ(input.gesture_threshold, 48.0f);
    input.set_window_size(300.0f, 200.0f);
    EXPECT_FLOAT_EQ(input.gesture_threshold, 24.0f);  // 12 is raised to the minimum
    input.set_window_size(2000.0f, 0.0f);
    EXPECT_FLOAT_EQ(input.gesture_threshold, 24.0f);  // unchanged while a side is 0
    EXPECT_FLOAT_EQ(input.window_size[0], 2000.0f);
}

}  // namespace
}  // namespace auralith
