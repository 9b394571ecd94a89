/*
 * Builds an App whose first screen records its own life cycle, and drives the loop from a scripted
 * clock instead of a real window. The configuration's first_screen hook creates the screen and
 * leaves a raw pointer to it in the fixture, so a test makes the app first, then installs
 * callbacks on that screen, then ticks or runs. Screens append to the fixture's log, which
 * outlives them and can be checked after the app is gone.
 */
#pragma once
// Headless App for tests: a temporary data and asset folder, no speech, the
// audio rendered by the tick (output mode 2), and screens that write what
// happens to them into a shared log.
#include <support/headless_app.hpp>

#include <auralith/app.hpp>
#include <auralith/window_shell.hpp>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace auralith::testing {

namespace fs = std::filesystem;

// A missing root gives an empty list. Directory iteration has no fixed order, so compare the
// result without regard to order.
inline std::vector<fs::path> files_under(const fs::path& root) {
    std::vector<fs::path> out;
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(e.path());
    return out;
}

using Log = std::vector<std::string>;

// A screen that logs every operation as "<op> <name>".
class LogScreen : public Screen {
public:
    LogScreen(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    ~LogScreen() override { log_.push_back("destroy " + name_); }

    std::string_view name() const override { return name_; }
    void on_enter(App& app) override {
        // The line is written before the callback runs, so anything the callback logs comes after
        // it. "top=-" means the stack was still empty at that moment.
        log_.push_back("enter " + name_ + " top=" + top(app));
        if (enter) enter(app);
    }
    void on_exit(App& app) override { log_.push_back("exit " + name_ + " top=" + top(app)); }
    void on_resume(App&) override { log_.push_back("resume " + name_); }
    void on_cover(App&) override { log_.push_back("cover " + name_); }
    Transition update(App& app) override {
        log_.push_back("update " + name_);
        return next ? next(app) : Transition{};
    }
    Transition on_focus_lost(App& app) override {
        log_.push_back("focus_lost " + name_);
        return focus_lost ? focus_lost(app) : Transition{};
    }

    std::function<void(App&)> enter;
    std::function<Transition(App&)> next;
    std::function<Transition(App&)> focus_lost;

private:
    static std::string top(App& app) { return app.screens.empty() ? "-" : std::string(app.screens.back()->name()); }
    std::string name_;
    // Held by reference and written to even by the destructor, so the log must outlive the screen.
    Log& log_;
};

class AppTest : public HeadlessAppTest {
protected:
    AppTest() : HeadlessAppTest("auralith-app-test") {}

    EngineConfig config() {
        EngineConfig c = headless_config("prueba", "Juego de prueba");
        c.first_screen = [this](App&) -> std::unique_ptr<Screen> {
            auto s = std::make_unique<LogScreen>("first", log);
            // The raw pointer is valid after make() and dangles once the app destroys the screen.
            first = s.get();
            return s;
        };
        return c;
    }
    std::unique_ptr<App> make() { return std::make_unique<App>(config()); }
    std::unique_ptr<App> make(EngineConfig c) { return std::make_unique<App>(std::move(c)); }

    std::unique_ptr<LogScreen> screen(const std::string& name) { return std::make_unique<LogScreen>(name, log); }

    Log log;
    LogScreen* first = nullptr;
};

// A window shell on a fake clock. `wait` jumps the clock to the next
// scripted event or to the wake instant, whichever comes first.
class FakeShell : public WindowShell {
public:
    explicit FakeShell(Instant start = Instant{} + std::chrono::seconds(100)) : t(start) {}

    Instant now() override { return t; }
    bool start_loop() override { return loop_ok; }
    WindowResult create_window(const std::string& title_) override {
        title = title_;
        ++windows;
        if (!window_ok) return {false, 0, 0, "no display"};
        return {true, 1280, 800, {}};
    }
    void wait(App& app, Instant until, std::vector<ShellEvent>& out) override {
        ++waits;
        // Turns a loop that never ends into a failure instead of a hung test run.
        if (waits > max_waits) fatal("fake shell: loop did not end");
        if (!script.empty() && script.front().first <= until) {
            // The clock never goes back: an event already overdue, for instance after a stall, is
            // delivered at the present time.
            if (script.front().first > t) t = script.front().first;
        } else if (until > t) {
            t = until;
        }
        // Stops at the first event still in the future. Since at() appends without sorting, events
        // must be scripted in time order.
        while (!script.empty() && script.front().first <= t) {
            out.push_back(std::move(script.front().second));
            script.pop_front();
        }
        // Runs before the loop has received the events just placed in out, so the callback sees
        // the app as the previous round left it.
        if (on_wait) on_wait(app);
    }
    void close_window() override { ++closes; }

    void at(Instant when, ShellEvent::Value e) { script.push_back({when, ShellEvent{std::move(e)}}); }

    Instant t;
    std::deque<std::pair<Instant, ShellEvent>> script;
    std::function<void(App&)> on_wait;
    bool loop_ok = true;
    bool window_ok = true;
    std::string title;
    int windows = 0;
    int waits = 0;
    int closes = 0;
    int max_waits = 100000;
};

}  // namespace auralith::testing
