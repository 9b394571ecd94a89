#pragma once
// The running application: every engine service, the play clock, the screen
// stack, timers and the typed state store. Built once from the game's
// EngineConfig, run by App::run on the main thread, and taken down in a
// fixed order: audio, speech, input, catalogues, settings, storage, timers,
// id, states, then the screens bottom first (without on_exit), then the window.
// Before that the storage document is written once more when it holds a
// change that did not reach the disk (a write that failed on a full disk).
//
// Members are declared in reverse of that order, so the compiler's own
// member destruction is the documented teardown, also when a fatal error
// unwinds out of the loop. `audio` is a reference to an owned service only
// because the service is made before the input state but must go before it.
#include <auralith/audio/audio.hpp>
#include <auralith/engine_config.hpp>
#include <auralith/fatal_error.hpp>
#include <auralith/frame_clock.hpp>
#include <auralith/i18n.hpp>
#include <auralith/input.hpp>
#include <auralith/recorder.hpp>
#include <auralith/screen.hpp>
#include <auralith/settings.hpp>
#include <auralith/speech.hpp>
#include <auralith/state_store.hpp>
#include <auralith/storage.hpp>
#include <auralith/timers.hpp>
#include <auralith/transition.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace auralith {

class WindowShell;

// The screen stack, top last. Screens left at the end are destroyed bottom
// first, without on_exit.
class ScreenStack : public std::vector<std::unique_ptr<Screen>> {
public:
    ScreenStack() = default;
    ScreenStack(ScreenStack&&) = default;
    ScreenStack& operator=(ScreenStack&&) = default;
    ~ScreenStack() {
        for (auto& s : *this) s.reset();
    }
};

class App {
    // Steps that run before the services exist: logger, input recording,
    // asset folder. Kept for the later steps.
    struct Boot {
        EngineConfig config;
        std::optional<Recorder> recorder;
        std::filesystem::path assets;
        std::optional<std::string> language_override;  // AURALITH_LANG when it counts
        explicit Boot(EngineConfig c);
    };
    // Audio and speech are built, in that order, before the input state and
    // moved into place after it, so that they are also taken down before it.
    struct AudioSpeech {
        std::unique_ptr<audio::Audio> audio;
        std::optional<Speech> speech;
        AudioSpeech(const Boot& boot, const I18n& i18n);
    };

public:
    // Builds every service in order, applies the settings, runs the game's
    // start-up hook and pushes its screen (whose on_enter runs now, before
    // the window exists). The engine writes no document here; it only takes
    // the data folder when no other copy holds it (see storage.hpp).
    explicit App(EngineConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The main loop with the SDL window until the loop ends; then the App is
    // taken down. A fatal error from a tick still takes it down (the input
    // recording is written) and then propagates.
    static void run(std::unique_ptr<App> app);
    // The same loop on any window shell.
    static void run_with(std::unique_ptr<App> app, WindowShell& shell);

    // One frame: play clock, recording, input, timers, top screen, audio.
    void tick(float frame_time);

    void push_screen(std::unique_ptr<Screen> screen);
    void pop_screen();
    void apply_transition(Transition transition);

    // Pushes the current settings into the services: volumes, rumble, language.
    void apply_settings();
    // Settings::save on the App's storage document, reported as below.
    bool save_settings();
    // Every write the player relies on reports here: a write that did not
    // reach the disk is told once, with the message "storage-write-failed"
    // when the catalogues have it, until a write succeeds again. Returns
    // `written`.
    bool report_write(bool written);
    // The caller has told the player of the write that just failed in its
    // own words (a save the player asked for): the general line is not said.
    void write_failure_worded();
    // Speaks without interrupting once this frame is over, after whatever
    // it says (a screen entered now announces itself first), so the line is
    // never cut by another line of its own frame.
    void speak_after_frame(std::string text);

    // The stored value of T; fatal "no state of type T" when there is none.
    template <class T>
    const T& state() const {
        if (const T* v = states.find<T>()) return *v;
        missing_state(type_name<T>());
    }
    template <class T>
    T& state_mut() {
        if (T* v = states.find<T>()) return *v;
        missing_state(type_name<T>());
    }
    template <class T>
    const T* try_state() const {
        return states.find<T>();
    }
    template <class T>
    std::optional<T> take_state() {
        return states.take<T>();
    }
    template <class T>
    void insert_state(T value) {
        states.insert<T>(std::move(value));
    }

    // Writes the input recording when one is under way (and logs the
    // outcome); the recorder stays, so call sites discard it when done.
    void write_recording();

private:
    static Storage open_storage(const EngineConfig& config);
    static Settings load_settings(const EngineConfig& config, const Storage& storage);
    static I18n load_language(Boot& boot, Settings& settings);
    [[noreturn]] static void missing_state(std::string_view type);

    Boot boot_;
    bool write_failure_told_ = false;
    bool write_failure_line_pending_ = false;

public:
    // Destroyed last to first: see the teardown order above.
    ScreenStack screens;
    StateStore states;
    std::string id;
    Timers timers;
    Storage storage;
    Settings settings;
    I18n i18n;

private:
    AudioSpeech audio_speech_;

public:
    Input input;
    Speech speech;

private:
    std::unique_ptr<audio::Audio> audio_owner_;

public:
    audio::Audio& audio;

    double time = 0.0;     // play seconds: the sum of the clamped frame times
    std::uint64_t frame = 0;
    float dt = 0.0f;       // the clamped frame time of the current tick
    bool quit = false;     // ends the loop at its next turn; never cleared
    bool focused = false;  // the window exists and has keyboard focus

    // The loop's own part: nothing but the loop and the stack reads these.
    std::optional<Recorder> recorder;
    FrameClock clock;
    bool audio_ticked = false;  // audio output mode 2: each tick renders audio
};

}  // namespace auralith
