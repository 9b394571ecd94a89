/*
 * Runs the real application loop against the fake shell and checks pacing, event delivery,
 * recording and shutdown. Frame n falls at start() + n periods, so events are scripted a
 * millisecond or two after a grid point and are seen by the following frame. A test installs its
 * callbacks between make() and run(). Because run() gives the app away, results are read
 * afterwards from captured variables, the log, the shell and files on disk.
 */
#include "app_fixture.hpp"

#include <auralith/log.hpp>

namespace auralith::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
// One sixtieth of a second in whole nanoseconds: 1,000,000,000 / 60, rounded up. It has to match
// the app's tick rate for the frame arithmetic in these tests to hold.
constexpr nanoseconds kPeriod{16'666'667};

class LoopTest : public AppTest {
protected:
    // Runs the loop; the shell's clock starts at `start`.
    void run(std::unique_ptr<App> app) { App::run_with(std::move(app), shell); }
    Instant start() const { return shell.t; }
    FakeShell shell;
};

TEST_F(LoopTest, TicksOnTheGridUntilTheWindowCloses) {
    std::vector<std::pair<std::uint64_t, float>> ticks;
    auto app = make();
    first->next = [&](App& a) {
        ticks.emplace_back(a.frame, a.dt);
        return Transition{};
    };
    // Falls between frame 10 at about 166.7 ms and frame 11 at about 183.3 ms, so exactly ten
    // updates are expected.
    shell.at(start() + 10 * kPeriod + milliseconds(1), ShellEvent::CloseRequested{});
    run(std::move(app));
    ASSERT_EQ(ticks.size(), 10u);
    for (auto& [frame, dt] : ticks) EXPECT_FLOAT_EQ(dt, 0.016666667f) << frame;
    // Closing runs no further tick and no on_exit; screens are destroyed.
    EXPECT_EQ(log.back(), "destroy first");
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit first top=-"), 0);
    EXPECT_EQ(shell.closes, 1);
    EXPECT_EQ(shell.title, "prueba");  // no "window-title" message
}

TEST_F(LoopTest, WindowTitleComesFromTheCatalogues) {
    write_file(root / "assets" / "locales" / "en.ftl", "window-title = Mi Ventana\n");
    auto app = make();
    first->next = [](App&) { return Transition::Quit{}; };
    run(std::move(app));
    EXPECT_EQ(shell.title, "Mi Ventana");
}

TEST_F(LoopTest, QuitEndsTheLoopAtTheNextPacingStep) {
    int updates = 0;
    auto app = make();
    first->next = [&](App&) {
        ++updates;
        return Transition::Pop{};  // empty stack: quit
    };
    run(std::move(app));
    EXPECT_EQ(updates, 1);
    // The exit line shows "top=-" because the screen has already left the stack when on_exit is
    // called.
    EXPECT_EQ(log, (std::vector<std::string>{"enter first top=-", "update first", "exit first top=-",
                                             "destroy first"}));
}

TEST_F(LoopTest, AStallGivesOneClampedTickAndNoBurst) {
    std::vector<float> dts;
    std::vector<Instant> when;
    auto app = make();
    App* raw = app.get();
    first->next = [&](App& a) {
        dts.push_back(a.dt);
        // Taken before the stall below, so when[1] is the planned time of frame 2 and the two lost
        // seconds show up in when[2] - when[1].
        when.push_back(shell.t);
        if (a.frame == 2) shell.t += std::chrono::seconds(2);  // the tick stalls
        if (a.frame == 5) return Transition{Transition::Quit{}};
        return Transition{};
    };
    run(std::move(app));
    (void)raw;
    ASSERT_EQ(dts.size(), 5u);
    // Frame 3 comes two seconds after frame 2, but the step handed to the screen is capped at a
    // quarter of a second.
    EXPECT_FLOAT_EQ(dts[2], 0.25f);
    // The tick after the stall runs at once; then the grid restarts from
    // the present: one period apart, no catching up.
    EXPECT_EQ(when[2] - when[1], std::chrono::seconds(2));
    EXPECT_EQ(when[3] - when[2], kPeriod);
    EXPECT_EQ(when[4] - when[3], kPeriod);
}

TEST_F(LoopTest, FocusLossReleasesKeysBeforeTheScreenHearsAndAppliesItsTransition) {
    // Both flags start as true, the wrong answer, so the test also fails if the callback is never
    // called.
    bool held_when_told = true;
    bool focused_when_told = true;
    std::vector<std::string> order;
    auto app = make();
    first->focus_lost = [&](App& a) {
        held_when_told = a.input.held.contains(Key::KeyA);
        focused_when_told = a.focused;
        auto pause = screen("pause");
        pause->next = [&](App& b) {
            order.push_back("pause updated at " + std::to_string(b.frame));
            return Transition{Transition::Quit{}};
        };
        // The pushed screen takes over before the next tick: focus goes after frame 2, and frame 3
        // already updates "pause" and not "first".
        return Transition::push(std::move(pause));
    };
    first->next = [&](App& a) {
        order.push_back("first updated at " + std::to_string(a.frame));
        return Transition{};
    };
    shell.at(start() + milliseconds(1), ShellEvent::KeyDown{Key::KeyA, false});
    shell.at(start() + 2 * kPeriod + milliseconds(1), ShellEvent::Focus{false});
    std::vector<bool> focus;
    shell.on_wait = [&](App& a) { focus.push_back(a.focused); };
    run(std::move(app));
    EXPECT_FALSE(held_when_told);
    EXPECT_FALSE(focused_when_told);
    EXPECT_EQ(order, (std::vector<std::string>{"first updated at 1", "first updated at 2", "pause updated at 3"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "focus_lost first"), 1);
}

TEST_F(LoopTest, FocusIsTrackedAndGainingItDoesNothingElse) {
    std::vector<bool> focus;
    auto app = make();
    first->next = [&](App& a) {
        focus.push_back(a.focused);
        return a.frame == 3 ? Transition{Transition::Quit{}} : Transition{};
    };
    shell.at(start() + kPeriod + milliseconds(1), ShellEvent::Focus{false});
    shell.at(start() + 2 * kPeriod + milliseconds(1), ShellEvent::Focus{true});
    run(std::move(app));
    // Frame 1 has the focus given at window creation, frame 2 follows the loss at one period, and
    // frame 3 follows the gain at two periods. The single focus_lost line below shows that the
    // gain called no such hook.
    EXPECT_EQ(focus, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "focus_lost first"), 1);
}

// Enter held from the launcher reaches the window a little after its focus:
// the screen never sees it pressed until it has been released and pressed
// again.
TEST_F(LoopTest, AKeyHeldWhenTheFocusComesDoesNotAct) {
    std::vector<std::uint64_t> enter_frames;
    auto app = make();
    first->next = [&](App& a) {
        if (a.input.just_pressed(Key::Enter) || a.input.nav.confirm) enter_frames.push_back(a.frame);
        return a.frame == 23 ? Transition{Transition::Quit{}} : Transition{};
    };
    shell.at(start() + kPeriod + milliseconds(1), ShellEvent::Focus{true});
    shell.at(start() + 3 * kPeriod + milliseconds(1), ShellEvent::KeyDown{Key::Enter, false});
    shell.at(start() + 20 * kPeriod + milliseconds(1), ShellEvent::KeyUp{Key::Enter});
    shell.at(start() + 21 * kPeriod + milliseconds(1), ShellEvent::KeyDown{Key::Enter, false});
    run(std::move(app));
    // The first key-down would show in frame 4 but is ignored. The release is handled before frame
    // 21 and the new press before frame 22, the one frame listed; running on to 23 shows that the
    // press counts once.
    EXPECT_EQ(enter_frames, (std::vector<std::uint64_t>{22}));
}

TEST_F(LoopTest, InputEventsReachTheInputStateBeforeTheTick) {
    bool seen = false;
    std::string typed;
    auto app = make();
    first->next = [&](App& a) {
        if (a.input.just_pressed(Key::KeyQ)) seen = true;
        typed += a.input.typed;
        return a.frame == 3 ? Transition{Transition::Quit{}} : Transition{};
    };
    shell.at(start() + kPeriod + milliseconds(1), ShellEvent::KeyDown{Key::KeyQ, false});
    shell.at(start() + kPeriod + milliseconds(1), ShellEvent::Text{"q"});
    // Pressed and released between the same two ticks. The press must still be visible in frame 2,
    // so just_pressed cannot depend on the key being held at the tick.
    shell.at(start() + kPeriod + milliseconds(2), ShellEvent::KeyUp{Key::KeyQ});
    shell.at(start() + kPeriod + milliseconds(2), ShellEvent::Resized{300, 1000});
    float width = 0.0f, threshold = 0.0f;
    shell.on_wait = [&](App& a) {
        width = a.input.window_size[0];
        threshold = a.input.gesture_threshold;
    };
    run(std::move(app));
    EXPECT_TRUE(seen);
    // The text is added up over three frames, so a single "q" also shows that typed text does not
    // carry over into the next frame.
    EXPECT_EQ(typed, "q");
    EXPECT_EQ(width, 300.0f);
    // The smaller side counts: 0.06 x 300 is 18, which is raised to the minimum of 24.
    EXPECT_FLOAT_EQ(threshold, 24.0f);
}

TEST_F(LoopTest, WindowSizeAndFocusAreSetWhenTheWindowIsCreated) {
    auto app = make();
    // The app is unfocused until the loop has created its window.
    EXPECT_FALSE(app->focused);
    first->next = [](App& a) {
        EXPECT_TRUE(a.focused);
        EXPECT_EQ(a.input.window_size[0], 1280.0f);
        EXPECT_FLOAT_EQ(a.input.gesture_threshold, 48.0f);  // max(0.06 x 800, 24)
        return Transition{Transition::Quit{}};
    };
    run(std::move(app));
}

TEST_F(LoopTest, FailedWindowEndsTheLoopAndStillWritesTheRecording) {
    const auto path = root / "rec.json";
    // Must be set before make(), because the recorder is created while the app is being
    // constructed.
    env.set("AURALITH_RECORD", path.string());
    shell.window_ok = false;
    log::Capture capture;
    // A window that cannot be created is logged and run() returns normally; compare the missing
    // event loop, which throws.
    run(make());
    EXPECT_TRUE(capture.contains(spdlog::level::err, "window: no display"));
    EXPECT_TRUE(capture.contains(spdlog::level::info, "replay: saved 0 frames to " + path.string()));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::count(log.begin(), log.end(), "update first"), 0);
}

TEST_F(LoopTest, NoEventLoopIsFatal) {
    shell.loop_ok = false;
    try {
        // The error has to leave run() as an exception; if it returns instead, FAIL() on the
        // following line reports it.
        run(make());
        FAIL();
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), "event loop");
    }
}

// Logs its destruction into a shared list.
struct Sentinel {
    Sentinel(std::string n, Log& l) : name(std::move(n)), log(&l) {}
    // Clears the source's log pointer, so a moved-from sentinel says nothing when it dies and one
    // logical object gives one "destroy" line.
    Sentinel(Sentinel&& o) noexcept : name(std::move(o.name)), log(std::exchange(o.log, nullptr)) {}
    Sentinel& operator=(Sentinel&&) = delete;
    ~Sentinel() {
        if (log) log->push_back("destroy " + name);
    }
    std::string name;
    // A pointer and not a reference, so that the move constructor can null it.
    Log* log;
};

// Checks teardown while an exception is on its way out: pending timers go first, then the stored
// state, then the screens from the bottom of the stack up. No on_exit runs.
TEST_F(LoopTest, AFatalErrorInATickTakesTheAppDownInOrderAndKeepsTheRecording) {
    const auto path = root / "rec.json";
    env.set("AURALITH_RECORD", path.string());
    auto app = make();
    app->push_screen(screen("second"));
    auto timer_sentinel = std::make_shared<Sentinel>("timer", log);
    // The delay is far longer than the run, so the timer never fires. The closure owns the
    // sentinel, whose line therefore marks when the pending timer is dropped.
    app->timers.after(100.0, [s = std::move(timer_sentinel)](App&) {});
    app->insert_state(Sentinel("state", log));
    auto* top = static_cast<LogScreen*>(app->screens.back().get());
    top->next = [](App& a) -> Transition {
        if (a.frame == 3) fatal("boom");
        return {};
    };
    // Drops the lines from setting up, so the checks below see just what the run itself logged.
    log.clear();
    log::Capture capture;
    try {
        run(std::move(app));
        FAIL();
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), "boom");
    }
    std::vector<std::string> destroyed;
    for (auto& l : log)
        if (l.starts_with("destroy")) destroyed.push_back(l);
    EXPECT_EQ(destroyed,
              (std::vector<std::string>{"destroy timer", "destroy state", "destroy first", "destroy second"}));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.starts_with("exit"); }), 0);
    // Three frames, counting the one that threw: its input had been recorded before the update
    // ran.
    EXPECT_TRUE(capture.contains(spdlog::level::info, "replay: saved 3 frames to " + path.string()));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(LoopTest, RecordingCapturesEventsOfTheFrameBeforeTheUpdate) {
    const auto path = root / "rec.json";
    env.set("AURALITH_RECORD", path.string());
    auto app = make();
    first->next = [](App& a) -> Transition {
        // Called during the update, after frame 2's events were recorded, so the key appears in
        // the third entry and the second has no "events" at all.
        if (a.frame == 2) a.input.key_down(Key::KeyZ, false);  // lands in the next frame
        return a.frame == 3 ? Transition{Transition::Quit{}} : Transition{};
    };
    shell.at(start() + milliseconds(1), ShellEvent::KeyDown{Key::KeyA, false});
    shell.at(start() + milliseconds(1), ShellEvent::Text{"a"});
    run(std::move(app));
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The step is a float, and 0.016666668 is the shortest decimal that reads back as the float
    // nearest to one sixtieth.
    EXPECT_NE(text.find("\"frames\":[{\"dt\":0.016666668,\"events\":[{\"Down\":[\"KeyA\",false]},{\"Text\":\"a\"}]},"
                        "{\"dt\":0.016666668},{\"dt\":0.016666668,\"events\":[{\"Down\":[\"KeyZ\",false]}]}]"),
              std::string::npos)
        << text;
}

TEST_F(LoopTest, TickOrder) {
    std::vector<std::string> order;
    auto app = make();
    // A zero delay fires in the first frame. The timer already sees that frame's key press, and
    // the state it inserts is readable in the screen's update of the same frame.
    app->timers.after(0.0, [&](App& a) {
        order.push_back("timer sees pressed=" + std::to_string(a.input.just_pressed(Key::KeyS)));
        a.insert_state(std::string("from timer"));
    });
    first->next = [&](App& a) {
        if (a.frame == 1) order.push_back("screen sees " + a.state<std::string>());
        return a.frame == 2 ? Transition{Transition::Quit{}} : Transition{};
    };
    shell.at(start() + milliseconds(1), ShellEvent::KeyDown{Key::KeyS, false});
    // A value the check cannot accept, so the test fails if the callback never runs at frame 1.
    std::size_t pressed_after = 99;
    shell.on_wait = [&](App& a) {
        if (a.frame == 1) pressed_after = a.input.pressed.size();
    };
    run(std::move(app));
    EXPECT_EQ(order, (std::vector<std::string>{"timer sees pressed=1", "screen sees from timer"}));
    EXPECT_EQ(pressed_after, 0u);  // the frame was closed after the update
}

}  // namespace
}  // namespace auralith::testing
