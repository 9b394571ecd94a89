/*
 * Feeds touch events to Input under a hand-moved clock and checks which keys the gestures press. A
 * swipe presses its key inside touch(), as soon as the finger has gone far enough. A long press is
 * found by update(), since a still finger sends no events, and a tap counts once the last finger
 * has lifted. Until all fingers are up, one sequence of touches gives at most one gesture. The
 * pressed key behaves like a real one: it is released in the following frame and goes into the
 * replay log.
 */
#include "auralith/input.hpp"
#include "fake_clock.hpp"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace auralith {
namespace {

// Phase codes for the second argument of touch().
constexpr std::uint8_t started = 0, moved = 1, ended = 2, cancelled = 3;

struct GestureTest : ::testing::Test {
    testing::FakeClock clock;
    // Must stay below "clock", because members are initialised in the order of declaration and
    // this one calls clock.fn().
    Input input{clock.fn()};

    // The shorter side counts: 6% of 800 pixels is 48.
    GestureTest() { input.set_window_size(1000.0f, 800.0f); }  // threshold 48

    // Keys first pressed in the next frame.
    std::vector<Key> frame() {
        input.update();
        // Copied before end_frame, which closes the frame in which the presses count.
        std::vector<Key> keys = input.pressed.keys();
        input.end_frame();
        return keys;
    }
};

using Keys = std::vector<Key>;

TEST_F(GestureTest, QuickTapPressesEnterForOneFrame) {
    // The finger drifts 10 pixels in 100 ms, too short a way for a swipe and too short a time for
    // a long press.
    input.touch(1, started, 100.0f, 100.0f);
    clock.advance(100ms);
    input.touch(1, moved, 110.0f, 100.0f);
    input.touch(1, ended, 110.0f, 100.0f);
    input.update();
    EXPECT_TRUE(input.just_pressed(Key::Enter));
    EXPECT_TRUE(input.nav.confirm);
    input.end_frame();
    input.update();
    EXPECT_FALSE(input.held.contains(Key::Enter));
    EXPECT_TRUE(input.released.contains(Key::Enter));
    input.end_frame();
}

TEST_F(GestureTest, StillFingerBecomesLongPressWhileDown) {
    input.touch(1, started, 100.0f, 100.0f);
    // 400 ms is not yet enough; the further 100 ms bring it to 500, where Space fires with the
    // finger still down.
    clock.advance(400ms);
    EXPECT_EQ(frame(), Keys{});
    clock.advance(100ms);
    EXPECT_EQ(frame(), Keys{Key::Space});
    EXPECT_TRUE(input.gestures.active);
    clock.advance(300ms);
    // Lifting the finger after the long press must not add a tap's Enter.
    input.touch(1, ended, 100.0f, 100.0f);
    EXPECT_EQ(frame(), Keys{});
    EXPECT_EQ(frame(), Keys{});
    EXPECT_FALSE(input.held.contains(Key::Space));
}

TEST_F(GestureTest, SwipeFiresOnceWhenCrossingTheThreshold) {
    input.touch(1, started, 100.0f, 400.0f);
    // 40 pixels stay under the threshold of 48, while the next move reaches it exactly, which is
    // enough.
    input.touch(1, moved, 140.0f, 400.0f);
    EXPECT_TRUE(input.pressed.empty());
    input.touch(1, moved, 148.0f, 400.0f);  // 48 pixels: fires at once, between ticks
    EXPECT_TRUE(input.pressed.contains(Key::ArrowRight));
    EXPECT_EQ(frame(), Keys{Key::ArrowRight});
    input.touch(1, moved, 160.0f, 400.0f);
    input.touch(1, ended, 160.0f, 400.0f);
    EXPECT_EQ(frame(), Keys{});
}

TEST_F(GestureTest, DirectionTable) {
    struct Case {
        float dx, dy;
        Key key;
    };
    const Case cases[] = {
        {50.0f, 50.0f, Key::ArrowRight},   // equal |dx| and |dy|: horizontal
        {-50.0f, 50.0f, Key::ArrowLeft},
        {10.0f, 60.0f, Key::ArrowDown},    // y grows downwards
        {-10.0f, -60.0f, Key::ArrowUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        // A new Input for each case, as a swipe fires once per sequence. Its window size is not
        // set, so the starting threshold of 48 applies, and the longer way is at least 50 in each
        // row.
        Input in{clock.fn()};
        in.touch(7, started, 500.0f, 400.0f);
        in.touch(7, moved, 500.0f + c.dx, 400.0f + c.dy);
        EXPECT_EQ(in.pressed.keys(), Keys{c.key});
    }
}

TEST_F(GestureTest, SecondFingerMakesATwoFingerTapUnlessTheSwipeFired) {
    input.touch(1, started, 100.0f, 100.0f);
    input.touch(2, started, 200.0f, 100.0f);
    input.touch(1, ended, 100.0f, 100.0f);
    EXPECT_TRUE(input.pressed.empty());  // one finger still down
    input.touch(2, ended, 200.0f, 100.0f);
    EXPECT_EQ(frame(), Keys{Key::Escape});
    // Lets Escape be released before the second half begins.
    frame();

    input.touch(1, started, 100.0f, 100.0f);
    input.touch(1, moved, 100.0f, 200.0f);
    EXPECT_EQ(frame(), Keys{Key::ArrowDown});
    // The swipe has already fired, so a second finger that comes and goes cannot turn the sequence
    // into a two-finger tap.
    input.touch(2, started, 300.0f, 100.0f);
    input.touch(2, ended, 300.0f, 100.0f);
    input.touch(1, ended, 100.0f, 200.0f);
    EXPECT_EQ(frame(), Keys{});
}

TEST_F(GestureTest, CancelledUnmappedAndHeldGivesNothing) {
    input.touch(1, started, 100.0f, 100.0f);
    input.touch(1, cancelled, 100.0f, 100.0f);
    EXPECT_EQ(frame(), Keys{});

    // Three-finger long press has no key.
    input.touch(1, started, 100.0f, 100.0f);
    input.touch(2, started, 150.0f, 100.0f);
    input.touch(3, started, 200.0f, 100.0f);
    clock.advance(600ms);
    EXPECT_EQ(frame(), Keys{});
    // The gesture counts as fired although no key belongs to it. Lifting the three fingers
    // therefore does not give the F1 of a three-finger tap.
    EXPECT_TRUE(input.gestures.fired);
    for (std::uint64_t id = 1; id <= 3; ++id) input.touch(id, ended, 100.0f, 100.0f);
    EXPECT_EQ(frame(), Keys{});

    // A two-finger right swipe while Tab is held does not press Tab again.
    input.key_down(Key::Tab, false);
    frame();
    input.touch(1, started, 100.0f, 100.0f);
    input.touch(2, started, 100.0f, 200.0f);
    // One of the two fingers crossing the threshold is enough for a two-finger swipe.
    input.touch(1, moved, 200.0f, 100.0f);
    EXPECT_EQ(frame(), Keys{});
    EXPECT_TRUE(input.held.contains(Key::Tab));

    // Moves and ends of unknown touches change nothing.
    input.touch(99, moved, 500.0f, 500.0f);
    input.touch(99, ended, 500.0f, 500.0f);
    // Phase 9 matches none of the four codes and is ignored.
    input.touch(42, 9, 0.0f, 0.0f);
    EXPECT_EQ(frame(), Keys{});
}

TEST_F(GestureTest, SyntheticKeysAreRecorded) {
    input.replay.emplace();
    input.touch(1, started, 100.0f, 100.0f);
    input.touch(1, ended, 100.0f, 100.0f);
    frame();
    // The second frame is needed for the log to receive the key's release.
    frame();
    ASSERT_EQ(input.replay->size(), 2u);
    EXPECT_EQ((*input.replay)[0], ReplayEvent(ReplayDown{Key::Enter, false}));
    EXPECT_EQ((*input.replay)[1], ReplayEvent(ReplayUp{Key::Enter}));
}

TEST_F(GestureTest, FocusLostForgetsTouchesWithoutReleasing) {
    input.replay.emplace();
    input.touch(1, started, 100.0f, 100.0f);
    input.touch(1, moved, 200.0f, 100.0f);
    input.focus_lost();
    EXPECT_TRUE(input.gestures.touches.empty());
    EXPECT_FALSE(input.gestures.active);
    // The touch was forgotten when the focus went, so its late end is an unknown one and gives
    // nothing.
    input.touch(1, ended, 200.0f, 100.0f);
    EXPECT_EQ(frame(), Keys{});
    EXPECT_EQ(input.replay->size(), 1u);  // the swipe's Down only
}

TEST_F(GestureTest, GestureKeyMapAndDebugText) {
    EXPECT_EQ(input.gesture_keys.size(), 15u);
    EXPECT_EQ(input.gesture_key(Gesture::tap(3)), Key::F1);
    EXPECT_EQ(input.gesture_key(Gesture::swipe(3, SwipeDir::Down)), Key::PageDown);
    EXPECT_EQ(input.gesture_key(Gesture::swipe(3, SwipeDir::Left)), std::nullopt);
    EXPECT_EQ(input.gesture_key(Gesture::tap(4)), std::nullopt);
    EXPECT_EQ(Gesture::swipe(1, SwipeDir::Up).debug_text(), "Swipe { fingers: 1, dir: Up }");
    EXPECT_EQ(Gesture::tap(2).debug_text(), "Tap { fingers: 2 }");
    // The finger count is multiplied by 256 and the kind added: 2 * 256 + 5 = 517.
    EXPECT_EQ(Gesture::long_press(2).packed(), 2 * 256 + 5);
}

}  // namespace
}  // namespace auralith
