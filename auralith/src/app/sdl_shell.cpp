// The real window shell: SDL2. Video is started with the window, apart from
// audio, so a missing audio driver never stops the window. SDL turns SIGINT
// and SIGTERM into a quit event, so they end the loop cleanly.
#include <auralith/app.hpp>
#include <auralith/window_shell.hpp>

#include <SDL.h>

#include <chrono>
#include <climits>
#include <string_view>

namespace auralith {

namespace {

class SdlShell final : public WindowShell {
public:
    ~SdlShell() override {
        close_window();
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (events_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    Instant now() override { return std::chrono::steady_clock::now(); }

    bool start_loop() override {
        events_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
        return events_;
    }

    WindowResult create_window(const std::string& title) override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {false, 0, 0, SDL_GetError()};
        video_ = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string_view name = driver ? driver : "";
        headless_ = name == "offscreen" || name == "dummy";
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 400,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return {false, 0, 0, SDL_GetError()};
        // Painted black once: some compositors never map a window that never
        // draws, and an unmapped window never gets keyboard focus. A plain
        // software surface: a GPU renderer for one black frame is waste.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
            SDL_UpdateWindowSurface(window_);
        }
        SDL_RaiseWindow(window_);
        SDL_StartTextInput();
        refresh_size();
        return {true, width_, height_, {}};
    }

    void wait(App& app, Instant until, std::vector<ShellEvent>& out) override {
        const auto left = until - std::chrono::steady_clock::now();
        int timeout_ms = 0;
        if (left > std::chrono::nanoseconds::zero()) {
            // Rounded up: waking a little late keeps the tick grid, waking
            // early would only spin.
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
            timeout_ms = ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
        }
        SDL_Event ev;
        int got = 0;
        if (timeout_ms == 0) {
            got = SDL_PollEvent(&ev);
        } else if (headless_) {
            // SDL has no blocking wait for the headless drivers and would
            // poll every millisecond; they deliver no window input, so
            // sleeping to the deadline loses nothing (a quit signal is seen
            // at the next frame).
            SDL_Delay(static_cast<Uint32>(timeout_ms));
            got = SDL_PollEvent(&ev);
        } else {
            got = SDL_WaitEventTimeout(&ev, timeout_ms);
        }
        while (got) {
            translate(app, ev, out);
            got = SDL_PollEvent(&ev);
        }
    }

    void close_window() override {
        if (!window_) return;
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }

private:
    void refresh_size() {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        width_ = static_cast<std::uint32_t>(w > 0 ? w : 0);
        height_ = static_cast<std::uint32_t>(h > 0 ? h : 0);
    }

    void translate(App& app, const SDL_Event& ev, std::vector<ShellEvent>& out) {
        switch (ev.type) {
        case SDL_QUIT:
            out.push_back({ShellEvent::CloseRequested{}});
            break;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                out.push_back({ShellEvent::CloseRequested{}});
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                out.push_back({ShellEvent::Focus{true}});
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.push_back({ShellEvent::Focus{false}});
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (window_) {
                    refresh_size();
                    out.push_back({ShellEvent::Resized{width_, height_}});
                }
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN:
            if (auto key = input::key_from_scancode(ev.key.keysym.scancode))
                out.push_back({ShellEvent::KeyDown{*key, ev.key.repeat != 0}});
            break;
        case SDL_KEYUP:
            if (auto key = input::key_from_scancode(ev.key.keysym.scancode)) out.push_back({ShellEvent::KeyUp{*key}});
            break;
        case SDL_TEXTINPUT:
            out.push_back({ShellEvent::Text{ev.text.text}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const std::uint8_t phase = ev.type == SDL_FINGERDOWN ? 0 : ev.type == SDL_FINGERMOTION ? 1 : 2;
            // SDL gives coordinates normalised to the window.
            out.push_back({ShellEvent::Touch{static_cast<std::uint64_t>(ev.tfinger.fingerId), phase,
                                             ev.tfinger.x * static_cast<float>(width_),
                                             ev.tfinger.y * static_cast<float>(height_)}});
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEREMAPPED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            app.input.handle_sdl_event(ev);
            break;
        case SDL_AUDIODEVICEREMOVED:
            if (ev.adevice.iscapture == 0) app.audio.on_device_removed();
            break;
        default:
            break;
        }
    }

    SDL_Window* window_ = nullptr;
    bool events_ = false;
    bool video_ = false;
    bool headless_ = false;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
};

}  // namespace

void App::run(std::unique_ptr<App> app) {
    SdlShell shell;
    run_with(std::move(app), shell);
}

}  // namespace auralith
