// The main loop: window events into the input state, and frame pacing that
// runs at most one tick per step and sleeps until the next deadline.
#include <auralith/app.hpp>
#include <auralith/log.hpp>
#include <auralith/window_shell.hpp>

#include <algorithm>

namespace auralith {

namespace {

// Feeds shell events into the App's state and runs its ticks. `resumed` comes first, since it
// opens the window and starts the frame clock; after that `window_event` and `about_to_wait` take
// turns until `exit` is set. It holds references only, so the App and the shell must outlive it.
class AppHandler {
public:
    AppHandler(App& app, WindowShell& shell, std::string title) : app_(app), shell_(shell), title_(std::move(title)) {}

    bool exit = false;

    void resumed() {
        if (!window_) {
            const WindowShell::WindowResult w = shell_.create_window(title_);
            if (!w.ok) {
                log::get("auralith::app")->error("window: {}", w.error);
                exit = true;
            } else {
                window_ = true;
                app_.focused = true;
                app_.input.set_window_size(static_cast<float>(w.width), static_cast<float>(w.height));
                app_.speech.refresh();
            }
        }
        // Repeating this is harmless, because FrameClock::start leaves an existing deadline alone.
        app_.clock.start(shell_.now());
    }

    void window_event(ShellEvent& event) {
        std::visit(
            [this](auto& e) {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, ShellEvent::Resized>) {
                    app_.input.set_window_size(static_cast<float>(e.width), static_cast<float>(e.height));
                } else if constexpr (std::is_same_v<T, ShellEvent::CloseRequested>) {
                    // `quit` is the application's own flag and `exit` ends the loop in run_with;
                    // with both set, no further tick runs.
                    app_.quit = true;
                    exit = true;
                } else if constexpr (std::is_same_v<T, ShellEvent::Focus>) {
                    app_.focused = e.gained;
                    if (e.gained) app_.input.focus_gained();
                    if (!e.gained) {
                        // Keys are released before the screen hears of it.
                        app_.input.focus_lost();
                        // Only the top screen is told; with no screens a default Transition is
                        // applied instead.
                        Transition t = app_.screens.empty() ? Transition{} : app_.screens.back()->on_focus_lost(app_);
                        app_.apply_transition(std::move(t));
                    }
                } else if constexpr (std::is_same_v<T, ShellEvent::KeyDown>) {
                    app_.input.key_down(e.key, e.repeat);
                } else if constexpr (std::is_same_v<T, ShellEvent::KeyUp>) {
                    app_.input.key_up(e.key);
                } else if constexpr (std::is_same_v<T, ShellEvent::Text>) {
                    app_.input.text_input(e.text);
                } else if constexpr (std::is_same_v<T, ShellEvent::Touch>) {
                    app_.input.touch(e.finger, e.phase, e.x, e.y);
                }
            },
            event.value);
    }

    // One pacing step; returns when to wake.
    Instant about_to_wait() {
        const Instant now = shell_.now();
        // Event handling may have set `quit` since the last tick, so it is tested before pacing to
        // avoid one more tick.
        if (app_.quit) {
            exit = true;
            return now;
        }
        const FrameClock::Step step = app_.clock.pace(now);
        // `dt` is absent when an event woke the loop before the deadline. A present value of 0
        // still runs a tick.
        if (step.dt) {
            app_.tick(*step.dt);
            if (app_.quit) exit = true;
        }
        return step.wake;
    }

private:
    App& app_;
    WindowShell& shell_;
    std::string title_;
    bool window_ = false;
};

}  // namespace

void App::run_with(std::unique_ptr<App> app, WindowShell& shell) {
    if (!shell.start_loop()) fatal("event loop");
    std::string title = app->i18n.tr("window-title");
    // A result equal to the key is taken to mean there is no translation, so the app's id serves
    // as the title.
    if (title == "window-title") title = app->id;

    {
        AppHandler handler(*app, shell, std::move(title));
        handler.resumed();
        std::vector<ShellEvent> events;
        // Polling until the first pacing step has run.
        Instant wake = shell.now();
        while (!handler.exit) {
            // The shell appends to this vector, so events left from the previous round would be
            // handled twice.
            events.clear();
            shell.wait(*app, wake, events);
            for (ShellEvent& e : events) {
                handler.window_event(e);
                // Events queued behind a close request are dropped.
                if (handler.exit) break;
            }
            if (handler.exit) break;
            wake = handler.about_to_wait();
        }
    }

    // The recording is written while the App still exists, and the App is destroyed before its
    // window is closed.
    app->write_recording();
    app->recorder.reset();
    app.reset();
    shell.close_window();
}

}  // namespace auralith
