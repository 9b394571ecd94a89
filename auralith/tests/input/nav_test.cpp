/*
 * Feeds key events and injected pad states to an Input and checks the navigation edges, stick
 * directions and movement values it works out. Events or pad state go in first, update() turns
 * them into nav and the move values, and end_frame() closes the tick; frame() runs that cycle and
 * hands back the flags. What one frame leaves held decides what the next can report, so tests
 * release keys, or build a new Input for each table row, where a clean start matters.
 */
#include "auralith/input.hpp"
#include "fake_clock.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace auralith {
namespace {

// Raw stick value that reads `after` once the default dead zone is applied.
float raw_for(float after) {
    // Inverse of a dead zone that stretches the remaining travel back to the full range. If the
    // dead zone were 0.2, 0.5 would become 0.5 * 0.8 + 0.2 = 0.6, which reads back as (0.6 - 0.2)
    // / 0.8 = 0.5. Zero is passed through on its own, because the formula would put it on the edge
    // of the zone.
    const float dz = input::default_dead_zone;
    return after == 0.0f ? 0.0f : std::copysign(std::fabs(after) * (1.0f - dz) + dz, after);
}

// clock stands before input because input is built from clock.fn() and members are constructed in
// the order they are declared. gtest makes a new fixture for each test, so held keys do not carry
// over from one test to the next.
struct NavTest : ::testing::Test {
    testing::FakeClock clock;
    Input input{clock.fn()};

    // One tick: the events given before it are seen by its update.
    NavInput frame() {
        input.update();
        // Copied before end_frame(), so the caller gets the flags as they stood during the tick.
        const NavInput nav = input.nav;
        input.end_frame();
        return nav;
    }
    // Replaces the whole pad state, so just this one control is down. The state stays injected
    // over later frames, which the focus test needs to see a held button fire again.
    void inject(PadControl held_control) {
        PadState state;
        state.connected = true;
        state.pressed[static_cast<std::size_t>(held_control)] = true;
        state.values[static_cast<std::size_t>(held_control)] = 1.0f;
        input.injected_pad = state;
    }
    void inject_stick(float x, float y) {
        PadState state;
        state.connected = true;
        state.axes[0] = raw_for(x);
        state.axes[1] = raw_for(y);
        input.injected_pad = state;
    }
};

TEST_F(NavTest, HeldArrowGivesItsEdgeInTheFirstFrameOnly) {
    input.key_down(Key::ArrowDown, false);
    EXPECT_TRUE(frame().down);
    EXPECT_FALSE(frame().down);
    // A repeat of a key that is already down gives no edge; only a press after a release does.
    input.key_down(Key::ArrowDown, true);
    EXPECT_FALSE(frame().down);
    input.key_up(Key::ArrowDown);
    EXPECT_FALSE(frame().down);
    input.key_down(Key::ArrowDown, false);
    EXPECT_TRUE(frame().down);
}

TEST_F(NavTest, KeyPressedAndReleasedBetweenTicksGivesOneEdge) {
    // A slow frame, or keys sent by assistive software: down and up before one update.
    input.key_down(Key::ArrowDown, false);
    input.key_up(Key::ArrowDown);
    EXPECT_TRUE(frame().down);
    EXPECT_FALSE(frame().down);
    input.key_down(Key::Enter, false);
    input.key_up(Key::Enter);
    const NavInput enter = frame();
    EXPECT_TRUE(enter.confirm);
    EXPECT_TRUE(enter.enter);
    EXPECT_FALSE(frame().confirm);
    // Held keys keep their own meaning: the tapped key is not held.
    input.key_down(Key::Escape, false);
    input.key_up(Key::Escape);
    // The tick is written out here so that the held state can be asked for before end_frame().
    input.update();
    EXPECT_TRUE(input.nav.back);
    EXPECT_FALSE(input.action_held(Action::Back));
    EXPECT_FALSE(input.action_keys_held(Action::Back));
    input.end_frame();
    // A key held over many frames still gives one edge.
    input.key_down(Key::ArrowUp, false);
    int ups = 0;
    for (int i = 0; i < 10; ++i) ups += frame().up ? 1 : 0;
    input.key_up(Key::ArrowUp);
    ups += frame().up ? 1 : 0;
    // One edge in eleven frames: ten with the key held and one after its release.
    EXPECT_EQ(ups, 1);
    // Released and pressed again before one update while it was held (keys
    // typed quickly through a slow frame): a second press, a second edge.
    input.key_down(Key::ArrowDown, false);
    EXPECT_TRUE(frame().down);
    input.key_up(Key::ArrowDown);
    input.key_down(Key::ArrowDown, false);
    EXPECT_TRUE(frame().down);
    input.key_down(Key::ArrowDown, true);  // the system's repeat is no press
    EXPECT_FALSE(frame().down);
    input.key_up(Key::ArrowDown);
    EXPECT_FALSE(frame().down);
}

TEST_F(NavTest, KeysGiveTheirEdges) {
    struct Case {
        Key key;
        // A pointer to member lets each row name the flag it expects. Space has two rows because
        // it sets two flags.
        bool NavInput::*flag;
    };
    const Case cases[] = {
        {Key::ArrowUp, &NavInput::up},       {Key::KeyW, &NavInput::up},         {Key::Numpad8, &NavInput::up},
        {Key::KeyS, &NavInput::down},        {Key::ArrowLeft, &NavInput::left},  {Key::KeyA, &NavInput::left},
        {Key::Numpad6, &NavInput::right},    {Key::Backspace, &NavInput::back},  {Key::Enter, &NavInput::confirm},
        {Key::NumpadEnter, &NavInput::enter}, {Key::Space, &NavInput::space},    {Key::Space, &NavInput::confirm},
        {Key::Tab, &NavInput::tab},          {Key::Home, &NavInput::home},       {Key::End, &NavInput::end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(key_name(c.key)));
        // A new Input for each row: an Enter left held by an earlier row would keep a later Space
        // row from giving a new confirm.
        Input in{clock.fn()};
        in.key_down(c.key, false);
        in.update();
        EXPECT_TRUE(in.nav.*c.flag);
    }
}

TEST_F(NavTest, EscapeGivesBackAndPausePadStartGivesPauseAndStart) {
    input.key_down(Key::Escape, false);
    const NavInput esc = frame();
    EXPECT_TRUE(esc.back);
    EXPECT_TRUE(esc.pause);
    EXPECT_FALSE(esc.start);
    input.key_up(Key::Escape);
    // Lets the release of Escape take effect, so the pause checked below is the edge of the Start
    // button and is not hidden by a key still held.
    frame();

    inject(PadControl::Start);
    const NavInput start = frame();
    EXPECT_FALSE(start.back);
    EXPECT_TRUE(start.pause);
    EXPECT_TRUE(start.start);
    EXPECT_TRUE(input.pad_pressed[static_cast<std::size_t>(PadControl::Start)]);
}

TEST_F(NavTest, EnterWhileSpaceHeldGivesEnterButNoNewConfirm) {
    input.key_down(Key::Space, false);
    EXPECT_TRUE(frame().confirm);
    input.key_down(Key::Enter, false);
    const NavInput nav = frame();
    EXPECT_TRUE(nav.enter);
    // confirm is one action shared by Space and Enter. Space already holds it, so Enter brings no
    // new edge there, while enter follows its own keys.
    EXPECT_FALSE(nav.confirm);
}

// Opposite directions never come out together: down wins, so a reader of the flags need not settle
// the conflict.
TEST_F(NavTest, UpAndDownTogetherReadAsDown) {
    input.key_down(Key::ArrowUp, false);
    input.key_down(Key::ArrowDown, false);
    const NavInput nav = frame();
    EXPECT_TRUE(nav.down);
    EXPECT_FALSE(nav.up);
}

// digit holds an index counted from zero: Digit1 gives 0, Digit3 gives 2, Digit7 gives 6 and
// Digit0, as the tenth, gives 9. With several new digits in a frame the highest index is kept, so
// Digit0 beats Digit9 although it was pressed first.
TEST_F(NavTest, DigitsMapToIndicesAndTheLastFoundWins) {
    input.key_down(Key::Digit3, false);
    input.key_down(Key::Digit7, false);
    EXPECT_EQ(frame().digit, std::optional<std::uint8_t>(6));
    input.key_down(Key::Digit0, false);
    input.key_down(Key::Digit9, false);
    EXPECT_EQ(frame().digit, std::optional<std::uint8_t>(9));
    // The digits are still held, but there is no new press.
    EXPECT_EQ(frame().digit, std::nullopt);
    input.key_down(Key::Digit1, false);
    EXPECT_EQ(frame().digit, std::optional<std::uint8_t>(0));
}

TEST_F(NavTest, StickNeedsALeadOfOneEighthToGiveADirection) {
    struct Case {
        float x, y;
        bool up, down, left, right;
    };
    // The stronger axis must lead the other by 1/8. In the first row 0.7 leads 0.2 by 0.5 and
    // gives right; in the second 0.5 leads 0.45 by only 0.05 and gives nothing. Positive y is
    // down.
    const Case cases[] = {
        {0.7f, 0.2f, false, false, false, true},
        {0.5f, 0.45f, false, false, false, false},
        {-0.6f, 0.0f, false, false, true, false},
        {0.0f, 0.4f, false, true, false, false},
        {0.1f, -0.9f, true, false, false, false},
        {0.0f, 0.0f, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        Input in{clock.fn()};
        PadState state;
        state.connected = true;
        state.axes[0] = raw_for(c.x);
        state.axes[1] = raw_for(c.y);
        in.injected_pad = state;
        in.update();
        EXPECT_EQ(in.nav.up, c.up);
        EXPECT_EQ(in.nav.down, c.down);
        EXPECT_EQ(in.nav.left, c.left);
        EXPECT_EQ(in.nav.right, c.right);
    }
}

TEST_F(NavTest, WithoutPadsSticksReadZeroAndMovementFollowsKeys) {
    input.update();
    EXPECT_FALSE(input.gamepad_connected());
    EXPECT_EQ(input.move_forward, 0.0f);
    // -0.0f compares equal to 0.0f, so only the sign bit shows that a zero axis was not simply
    // negated.
    EXPECT_FALSE(std::signbit(input.move_forward));
    input.key_down(Key::KeyW, false);
    input.key_down(Key::KeyA, false);
    input.key_down(Key::KeyQ, false);
    input.key_down(Key::KeyE, false);
    frame();
    EXPECT_EQ(input.move_forward, 1.0f);
    // Strafe is positive to the left, so A gives +1.
    EXPECT_EQ(input.move_strafe, 1.0f);
    EXPECT_EQ(input.move_turn, 0.0f);  // both turn keys: the analog value stays
}

TEST_F(NavTest, TriggersAndSticksDriveMovement) {
    PadState state;
    state.connected = true;
    state.values[static_cast<std::size_t>(PadControl::LeftTrigger2)] = 0.5f;
    state.axes[0] = raw_for(0.25f);   // stick right: strafe is left-positive
    state.axes[1] = raw_for(-0.5f);  // stick up: forward
    input.injected_pad = state;
    input.update();
    EXPECT_FLOAT_EQ(input.move_strafe, -0.25f);
    EXPECT_FLOAT_EQ(input.move_forward, -0.5f);  // min(0.5, -0.5): the back trigger wins
    // Changes the injected state in place, so the left trigger stays at 0.5 and both triggers are
    // now down.
    input.injected_pad->values[static_cast<std::size_t>(PadControl::RightTrigger2)] = 0.8f;
    input.update();
    EXPECT_FLOAT_EQ(input.move_forward, 0.5f);  // both triggers: the stick stays
}

TEST_F(NavTest, FocusLostResetsLevelsSoAHeldPadButtonFiresAgain) {
    inject(PadControl::South);
    EXPECT_TRUE(frame().confirm);
    EXPECT_FALSE(frame().confirm);
    input.focus_lost();
    // focus_lost() clears the flags at once, without waiting for an update. It also forgets that
    // South was down, so the button, still injected, counts as a new press in the next frame.
    EXPECT_FALSE(input.nav.confirm);
    EXPECT_TRUE(frame().confirm);
}

}  // namespace
}  // namespace auralith
