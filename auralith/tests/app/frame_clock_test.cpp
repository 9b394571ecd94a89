/*
 * Steps the frame pacer with made-up instants, so no test sleeps or reads a real clock. A typical
 * test sets the deadline and last tick together with start, then hands pace a time and checks
 * whether a tick is due and when to wake next. Because pace moves both stored instants when it
 * ticks, the order of calls matters: asking twice at the same instant gives different answers.
 */
#include <auralith/fatal_error.hpp>
#include <auralith/frame_clock.hpp>

#include <gtest/gtest.h>

namespace auralith {
namespace {

using std::chrono::nanoseconds;
constexpr nanoseconds kPeriod{16'666'667};

// Starting ten seconds after the epoch keeps at(0) distinct from a default Instant.
Instant at(std::int64_t ns) { return Instant{} + std::chrono::seconds(10) + nanoseconds(ns); }

TEST(FrameClock, PeriodIsRoundedToTheNanosecondAndZeroRateIsRefused) {
    EXPECT_EQ(FrameClock(60).period, kPeriod);
    EXPECT_EQ(FrameClock(1).period, nanoseconds(1'000'000'000));
    // 1e9 / 7 is 142857142.86, so this value tells rounding from truncation.
    EXPECT_EQ(FrameClock(7).period, nanoseconds(142'857'143));
    EXPECT_THROW(FrameClock(0), FatalError);
}

TEST(FrameClock, BeforeTheNextDeadlineNoTickRunsAndTheWakeIsTheDeadline) {
    FrameClock c(60);
    c.start(at(0));
    const auto step = c.pace(at(kPeriod.count() - 1));
    EXPECT_FALSE(step.dt);
    EXPECT_EQ(step.wake, at(kPeriod.count()));
    // The stored deadline is the last one met; the next tick is due one period after it.
    EXPECT_EQ(*c.deadline, at(0));
}

TEST(FrameClock, OnTimeTicksStayOnTheGridAndDtIsTheMeasuredGap) {
    FrameClock c(60);
    c.start(at(0));
    // Woken exactly on time.
    auto s1 = c.pace(at(kPeriod.count()));
    ASSERT_TRUE(s1.dt);
    EXPECT_FLOAT_EQ(*s1.dt, 0.016666667f);
    EXPECT_EQ(s1.wake, at(2 * kPeriod.count()));
    // Woken 3 ms late: dt is the real gap, the grid stays.
    auto s2 = c.pace(at(2 * kPeriod.count() + 3'000'000));
    ASSERT_TRUE(s2.dt);
    // 19666667 ns have passed since the tick at one period.
    EXPECT_FLOAT_EQ(*s2.dt, static_cast<float>((kPeriod.count() + 3'000'000) / 1e9));
    EXPECT_EQ(*c.deadline, at(2 * kPeriod.count()));
    EXPECT_EQ(s2.wake, at(3 * kPeriod.count()));
}

TEST(FrameClock, LatenessUnderOnePeriodKeepsTheGridAndBeyondRestartsIt) {
    struct Case {
        double late_periods;  // after the deadline
        bool restart;
    };
    // The next tick is due at 1.0 period, so these cases are 0.5, 1.0 and 1.5 periods late.
    // Exactly one period late still keeps the grid, and the wake it returns is then equal to now.
    for (const Case k : {Case{1.5, false}, Case{2.0, false}, Case{2.5, true}}) {
        FrameClock c(60);
        c.start(at(0));
        const Instant now = at(static_cast<std::int64_t>(k.late_periods * static_cast<double>(kPeriod.count())));
        const auto step = c.pace(now);
        ASSERT_TRUE(step.dt) << k.late_periods;
        if (k.restart) {
            EXPECT_EQ(*c.deadline, now) << k.late_periods;
            EXPECT_EQ(step.wake, now + kPeriod) << k.late_periods;
        } else {
            EXPECT_EQ(*c.deadline, at(kPeriod.count())) << k.late_periods;
            EXPECT_EQ(step.wake, at(2 * kPeriod.count())) << k.late_periods;
        }
        EXPECT_EQ(*c.last_tick, now);
    }
}

TEST(FrameClock, AStallGivesOneTickAndNoBurst) {
    FrameClock c(60);
    c.start(at(0));
    const Instant now = at(2'000'000'000);
    auto s = c.pace(now);
    ASSERT_TRUE(s.dt);
    EXPECT_FLOAT_EQ(*s.dt, 2.0f);  // the App clamps it to 0.25
    // Asked again at once: nothing is due until one period later.
    auto again = c.pace(now);
    EXPECT_FALSE(again.dt);
    EXPECT_EQ(again.wake, now + kPeriod);
}

TEST(FrameClock, UnsetInstantsCountFromNowAndStartKeepsARunningClock) {
    FrameClock c(60);
    // Before the window exists the step only waits one period.
    auto s = c.pace(at(0));
    EXPECT_FALSE(s.dt);
    EXPECT_EQ(s.wake, at(kPeriod.count()));
    // The pace above left both instants unset; had it stored at(0), this start would have kept
    // that value.
    c.start(at(5));
    c.start(at(500));  // a second resume changes nothing
    EXPECT_EQ(*c.deadline, at(5));
    EXPECT_EQ(*c.last_tick, at(5));
}

TEST(FrameClock, ALastTickAfterNowGivesZeroDt) {
    FrameClock c(60);
    c.start(at(0));
    // The measured gap would be minus nine periods; it is clamped to zero, yet the tick still
    // runs.
    c.last_tick = at(10 * kPeriod.count());
    auto s = c.pace(at(kPeriod.count()));
    ASSERT_TRUE(s.dt);
    EXPECT_EQ(*s.dt, 0.0f);
}

}  // namespace
}  // namespace auralith
