#pragma once
// The window system seen by the main loop: a clock, one window, and a queue
// of window events it can sleep on. The SDL shell is the real one; tests
// drive the loop with a scripted one.
#include <auralith/frame_clock.hpp>
#include <auralith/input/keys.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace auralith {

class App;

struct ShellEvent {
    struct Resized {
        std::uint32_t width = 0;  // pixels
        std::uint32_t height = 0;
    };
    struct CloseRequested {};
    struct Focus {
        bool gained = false;
    };
    struct KeyDown {
        Key key;
        bool repeat = false;
    };
    struct KeyUp {
        Key key;
    };
    struct Text {
        std::string text;
    };
    struct Touch {
        std::uint64_t finger = 0;
        std::uint8_t phase = 0;  // 0 started, 1 moved, 2 ended, 3 cancelled
        float x = 0.0f;          // pixels
        float y = 0.0f;
    };
    using Value = std::variant<Resized, CloseRequested, Focus, KeyDown, KeyUp, Text, Touch>;
    Value value;
};

class WindowShell {
public:
    virtual ~WindowShell() = default;

    virtual Instant now() = 0;
    // Starts the event loop; false when the platform cannot.
    virtual bool start_loop() = 0;
    struct WindowResult {
        bool ok = false;
        std::uint32_t width = 0;  // client area in pixels
        std::uint32_t height = 0;
        std::string error;  // the window system's error when not ok
    };
    // One window, brought to the foreground with keyboard focus.
    virtual WindowResult create_window(const std::string& title) = 0;
    // Sleeps until an event arrives or `until` passes, then appends every
    // pending window event. Platform events the window does not own
    // (gamepads, audio devices) are handed to the App's services here.
    virtual void wait(App& app, Instant until, std::vector<ShellEvent>& out) = 0;
    virtual void close_window() = 0;
};

}  // namespace auralith
