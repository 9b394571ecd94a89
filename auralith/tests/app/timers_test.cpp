/*
 * Drives the App's timers with ticks of chosen length and checks which callbacks run, in what
 * order and what stays in the list. A tick moves the play clock, collects the timers that are due,
 * runs their callbacks and then updates the top screen. Callbacks receive the App and may add or
 * cancel timers while they run, so several tests pin down what happens to timers already collected
 * in that tick. Due times, ids and the list are read straight from the timers object.
 */
#include "app_fixture.hpp"

namespace auralith::testing {
namespace {

class TimersTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app = make();
    }
    // A tick of exactly `dt` seconds (no screen work besides the first one's).
    void tick(float dt) { app->tick(dt); }
    // The callback keeps its own copy of the text and writes to ran through the fixture, so it
    // must not run after the fixture is gone.
    std::function<void(App&)> note(const std::string& what) {
        return [this, what](App&) { ran.push_back(what); };
    }
    std::unique_ptr<App> app;
    std::vector<std::string> ran;
};

TEST_F(TimersTest, DueOneShotTimersRunInCollectionOrder) {
    app->timers.after(0.0, note("A"));
    app->timers.after(0.0, note("B"));
    app->timers.after(0.0, note("C"));
    tick(0.01f);
    // Taking A out moves C into its place.
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_TRUE(app->timers.list.empty());

    ran.clear();
    app->timers.after(0.0, note("A"));
    app->timers.after(0.0, note("B"));
    app->timers.after(1.0, note("C"));
    // Taking A out moves C into slot 0; C is not due, so the scan goes on to B in slot 1. That
    // gives A, B here, against A, C, B above.
    tick(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(app->timers.list.size(), 1u);
    // Ids run on over both halves of the test, three timers in each.
    EXPECT_EQ(app->timers.last_id, 6u);
}

TEST_F(TimersTest, IdsIncreaseAndDueTimesUseThePlayClock) {
    tick(0.1f);
    app->timers.after(0.5, note("once"));
    app->timers.every(0.25, note("often"));
    ASSERT_EQ(app->timers.list.size(), 2u);
    EXPECT_EQ(app->timers.list[0].id, 1u);
    EXPECT_EQ(app->timers.list[1].id, 2u);
    // The tick length is a float, and 0.1f widened to double is not 0.1, so the expected value
    // goes through the same conversion.
    EXPECT_DOUBLE_EQ(app->timers.list[0].due, static_cast<double>(0.1f) + 0.5);
    EXPECT_DOUBLE_EQ(app->timers.list[1].due, static_cast<double>(0.1f) + 0.25);
    EXPECT_EQ(app->timers.list[1].repeat, 0.25);
    EXPECT_DOUBLE_EQ(app->timers.clock, app->time);
}

TEST_F(TimersTest, RepeatingTimerRunsWhenTheClockReachesEachInterval) {
    std::vector<std::uint64_t> frames;
    app->timers.every(0.35, [&](App& a) { frames.push_back(a.frame); });
    double clock = 0.0;
    std::vector<std::uint64_t> expected;
    double next = 0.35;
    for (std::uint64_t f = 1; f <= 60; ++f) {
        // Repeats the clock's own sum of widened floats, so that rounding falls on the same frame
        // in both. 1.0f / 60.0f lies slightly above 1/60, which lets frame 21 reach 0.35.
        clock += static_cast<double>(1.0f / 60.0f);
        if (clock >= next) {
            expected.push_back(f);
            next += 0.35;
        }
        tick(1.0f / 60.0f);
    }
    EXPECT_EQ(frames, expected);
    ASSERT_EQ(frames.size(), 2u);  // 0.35 and 0.70 within one second
    EXPECT_EQ(frames[0], 21u);
}

TEST_F(TimersTest, RepeatingTimerPassedByALongTickCatchesUpOneIntervalPerTick) {
    int runs = 0;
    std::vector<int> per_tick;
    app->timers.every(0.1, [&](App&) { ++runs; });
    // The next due time is the old one plus the interval, not the clock plus the interval, so the
    // timer stays behind and catches up on later ticks.
    tick(0.25f);
    per_tick.push_back(std::exchange(runs, 0));  // due 0.1: runs once, now due 0.2
    tick(0.0f);
    per_tick.push_back(std::exchange(runs, 0));  // due 0.2 <= 0.25: runs, now due 0.3
    tick(0.0f);
    per_tick.push_back(std::exchange(runs, 0));  // 0.3 > 0.25: waits
    EXPECT_EQ(per_tick, (std::vector<int>{1, 1, 0}));
}

TEST_F(TimersTest, CancellationWithinATick) {
    // A repeating timer that cancels itself runs to the end and is gone.
    int self = 0;
    app->timers.every(0.01, [&](App& a) {
        ++self;
        // Cancels every id above 0, which includes the timer now running. The one added on the
        // next line gets id 2 and survives, because cancelling affects only timers that exist at
        // that moment.
        a.timers.cancel_after(0);
        a.timers.after(5.0, [](App&) {});  // added meanwhile: kept for later
    });
    tick(0.02f);
    EXPECT_EQ(self, 1);
    ASSERT_EQ(app->timers.list.size(), 1u);
    EXPECT_EQ(app->timers.list[0].id, 2u);
    tick(0.02f);
    EXPECT_EQ(self, 1);

    // An earlier callback cancels a repeating timer collected in the same
    // tick: it does not run. A one-shot one already collected still runs.
    app->timers.cancel_after(0);
    const std::uint64_t mark = app->timers.last_id;
    // With mark at 2 the three timers get ids 3, 4 and 5, so this cancels both that follow it. All
    // three are due in the same tick.
    app->timers.after(0.0, [mark](App& a) { a.timers.cancel_after(mark + 1); });
    app->timers.every(0.01, note("repeating"));
    app->timers.after(0.0, note("one-shot"));
    tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"one-shot"}));
    EXPECT_TRUE(app->timers.list.empty());
}

TEST_F(TimersTest, CancelAfterMarks) {
    for (int i = 0; i < 4; ++i) app->timers.after(1.0, [](App&) {});
    // Only ids strictly above the mark are cancelled, so the newest id as a mark cancels nothing,
    // and neither does one that was never given out.
    app->timers.cancel_after(app->timers.last_id);
    EXPECT_EQ(app->timers.list.size(), 4u);
    app->timers.cancel_after(100);
    EXPECT_EQ(app->timers.list.size(), 4u);
    app->timers.cancel_after(2);
    ASSERT_EQ(app->timers.list.size(), 2u);
    EXPECT_EQ(app->timers.list[0].id, 1u);
    EXPECT_EQ(app->timers.list[1].id, 2u);
    app->timers.cancel_after(0);
    EXPECT_TRUE(app->timers.list.empty());
    // Ids are never reused.
    app->timers.after(1.0, [](App&) {});
    EXPECT_EQ(app->timers.list[0].id, 5u);
}

TEST_F(TimersTest, RepeatingCallbackSurvivesTimersAddedWhileItRuns) {
    int runs = 0;
    app->timers.every(0.01, [&](App& a) {
        ++runs;
        // Adding this many makes the list reallocate while the callback runs, so the running
        // callback must not live in a list slot.
        for (int i = 0; i < 64; ++i) a.timers.after(10.0, [](App&) {});  // moves the list
    });
    tick(0.02f);
    tick(0.02f);
    EXPECT_EQ(runs, 2);
    // Two runs add 64 timers each, and the repeating one stays.
    EXPECT_EQ(app->timers.list.size(), 129u);
}

TEST_F(TimersTest, ZeroDelayTimerFromAScreenUpdateRunsAtTheNextTick) {
    first->next = [this](App& a) {
        // The timers of frame 1 have already run when the screen updates, so even a zero delay
        // waits for frame 2, where it comes before the update.
        if (a.frame == 1) a.timers.after(0.0, note("later"));
        ran.push_back("update " + std::to_string(a.frame));
        return Transition{};
    };
    tick(0.01f);
    tick(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"update 1", "later", "update 2"}));
}

}  // namespace
}  // namespace auralith::testing
