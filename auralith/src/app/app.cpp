#include <auralith/app.hpp>
#include <auralith/log.hpp>
#include <auralith/utf8.hpp>
#include <auralith/wyrand.hpp>

#include <chrono>
#include <cstdlib>
#include <system_error>

namespace auralith {

namespace {

std::shared_ptr<spdlog::logger> logger() { return log::get("auralith::app"); }

// Wall-clock nanoseconds since the epoch (64 bits) mixed with the golden
// ratio constant; the constant alone before the epoch.
std::uint64_t recording_seed() {
    constexpr std::uint64_t mix = 0x9E3779B97F4A7C15ull;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    if (ns < 0) return mix;
    return static_cast<std::uint64_t>(ns) ^ mix;
}

std::optional<std::string> env_text(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

}  // namespace

App::Boot::Boot(EngineConfig c) : config(std::move(c)) {
    // Logger.
    log::init_from_env();
    if (config.tick_rate == 0) fatal("tick_rate must be at least 1");

    // Input recording.
    if (auto path = env_text("AURALITH_RECORD"); path && !path->empty()) {
        const std::uint64_t seed = recording_seed();
        thread_rng() = Wyrand(seed);
        recorder = Recorder{};
        recorder->path = *path;
        recorder->seed = seed;
        recorder->fps = config.tick_rate;
        logger()->info("replay: recording input to {} (seed {})", *path, seed);
    }

    // Asset folder.
    assets = app::find_assets_dir(config.assets_fallback);
    logger()->info("{} {}: assets at {}", config.id, config.version, assets.string());

    // The language override counts only when set, valid text and not empty.
    if (auto lang = env_text("AURALITH_LANG"); lang && !lang->empty() && utf8_valid(*lang))
        language_override = std::move(*lang);
}

Storage App::open_storage(const EngineConfig& config) {
    // Storage.
    if (config.data_dir) return Storage::at_dir(*config.data_dir);
    return Storage::open(config.id);
}

Settings App::load_settings(const EngineConfig& config, const Storage& storage) {
    // The engine's definitions, the game's, then the stored values.
    Settings settings;
    for (const SettingDef& def : config.settings) settings.register_setting(def);
    settings.load(storage);
    return settings;
}

I18n App::load_language(Boot& boot, Settings& settings) {
    // Catalogues.
    I18n i18n = I18n::load(boot.assets / "locales", boot.config.default_language);

    // The language setting: the loaded ids, hidden with one language or
    // while the environment forces it.
    const auto ids = i18n.language_ids();
    SettingDef def = SettingDef::choice("language", ids, "");
    def.hidden = ids.size() < 2 || boot.language_override.has_value();
    settings.register_setting(std::move(def));

    // Language choice.
    const std::string wanted = boot.language_override ? *boot.language_override : settings.get_string("language");
    if (wanted.empty() || !i18n.set_language(wanted)) (void)i18n.set_language(i18n.system_language());

    // Under the override the setting reads as the language in use; the
    // user's own value is kept for saving.
    if (boot.language_override) settings.override_language(i18n.current_language());
    return i18n;
}

App::AudioSpeech::AudioSpeech(const Boot& boot, const I18n& i18n) {
    const EngineConfig& config = boot.config;
    // Audio.
    audio::SoundLibrary library;
    audio = std::make_unique<audio::Audio>(config.audio_output, 48000u, std::nullopt, library);
    audio->set_spatial(config.spatial);
    (void)audio->send(audio::cmd::SetCompressor{config.compressor});

    // Sounds.
    const std::filesystem::path sounds = boot.assets / "sounds";
    std::error_code ec;
    if (!std::filesystem::is_directory(sounds, ec)) {
        logger()->warn("no sounds directory at {}", sounds.string());
    } else if (config.lazy_sounds) {
        const std::size_t n = library.register_dir(sounds);
        logger()->info("audio: registered {} sounds from {}", n, sounds.string());
    } else {
        (void)audio->load_sounds(sounds);  // decodes all, logs "audio: loaded {} sounds from {}"
    }

    // Speech.
    speech.emplace(config.record_speech, !config.mute_speech);
    speech->set_language(i18n.current_language());
}

App::App(EngineConfig config)
    : boot_(std::move(config)),
      id(boot_.config.id),
      storage(open_storage(boot_.config)),
      settings(load_settings(boot_.config, storage)),
      i18n(load_language(boot_, settings)),
      audio_speech_(boot_, i18n),
      input(),  // the input state, once audio and speech exist
      speech(std::move(*audio_speech_.speech)),
      audio_owner_(std::move(audio_speech_.audio)),
      audio(*audio_owner_),
      clock(boot_.config.tick_rate) {
    audio_speech_.speech.reset();
    const EngineConfig& cfg = boot_.config;

    // The settings reach the services.
    apply_settings();

    // Start-up sound: the handle is dropped at once, the sound plays on.
    if (cfg.start_sound && audio.library.contains(*cfg.start_sound)) {
        audio::PlayParams params;
        params.bus = "ui";
        params.volume = 1.0f;
        (void)audio.play(*cfg.start_sound, params);
    }

    // The title is spoken.
    if (cfg.announce_title) speech.speak(cfg.title, true);

    // A recording collects the input of every frame.
    if (boot_.recorder) input.replay.emplace();

    // The game's start-up hook.
    std::unique_ptr<Screen> first;
    if (cfg.first_screen) first = cfg.first_screen(*this);

    // The loop's part.
    recorder = std::move(boot_.recorder);
    boot_.recorder.reset();
    audio_ticked = cfg.audio_output == audio::OutputMode::FrameClock;

    // The first screen, whose on_enter runs now.
    if (first) push_screen(std::move(first));
}

App::~App() {
    write_recording();
    // Each write carries the whole document, so one that lands now keeps
    // every change whose own write failed.
    if (storage.dirty) {
        try {
            (void)storage.save();
        } catch (const std::exception& e) {
            logger()->warn("storage: not written at exit: {}", e.what());
        }
    }
}

void App::write_recording() {
    if (!recorder) return;
    try {
        (void)recorder->save();
    } catch (const std::exception& e) {
        logger()->warn("replay: could not save {}: {}", recorder->path.string(), e.what());
    }
}

void App::missing_state(std::string_view type) { fatal("no state of type " + std::string(type)); }

bool App::save_settings() { return report_write(settings.save(storage)); }

bool App::report_write(bool written) {
    if (written) {
        write_failure_told_ = false;
    } else if (!write_failure_told_) {
        write_failure_told_ = true;
        constexpr std::string_view key = "storage-write-failed";
        if (i18n.has(key)) {
            // Spoken after the frame, unless the screen that asked for the
            // write tells the failure in its own words meanwhile.
            write_failure_line_pending_ = true;
            timers.after(0.0, [](App& app) {
                if (!app.write_failure_line_pending_) return;
                app.write_failure_line_pending_ = false;
                app.speech.speak(app.i18n.tr(key), false);
            });
        }
    }
    return written;
}

void App::write_failure_worded() {
    write_failure_told_ = true;
    write_failure_line_pending_ = false;
}

void App::speak_after_frame(std::string text) {
    // A timer of no delay runs at the start of the next tick.
    timers.after(0.0, [text = std::move(text)](App& app) { app.speech.speak(text, false); });
}

void App::apply_settings() {
    // Volumes: "volume-<bus>", clamped to [0, 4].
    for (std::size_t i = 0; i < settings.defs.size(); ++i) {
        const std::string& key = settings.defs[i].key;
        constexpr std::string_view prefix = "volume-";
        if (!key.starts_with(prefix)) continue;
        std::string_view bus = key;
        while (bus.starts_with(prefix)) bus.remove_prefix(prefix.size());
        float volume = settings.get_f32(key);
        if (!(volume >= 0.0f)) volume = 0.0f;  // NaN too
        if (volume > 4.0f) volume = 4.0f;
        audio.bus_volumes.set(std::string(bus), volume);
        if (bus == "master")
            (void)audio.send(audio::cmd::SetMasterVolume{volume, 0.05f});
        else
            (void)audio.send(audio::cmd::SetBusVolume{volume, 0.05f, std::string(bus)});
    }
    // Rumble strength, unclamped.
    if (settings.find("rumble-strength")) input.rumble_strength = settings.get_f32("rumble-strength");
    // Rumble switch: anything but true stops it.
    if (settings.find("rumble")) {
        auto it = settings.values.find("rumble");
        const bool on = it != settings.values.end() && it->second.is_boolean() && it->second.get<bool>();
        input.rumble_enabled = on;
        if (!on) input.stop_rumble();
    }
    // Language.
    const std::string language = settings.get_string("language");
    if (!language.empty() && i18n.set_language(language)) speech.set_language(language);
}

// ---------------------------------------------------------------------------
// Tick and screen stack.

void App::tick(float frame_time) {
    // Play clock.
    float d = frame_time;
    if (!(d >= 0.0f)) d = 0.0f;
    if (d > 0.25f) d = 0.25f;
    dt = d;
    time += static_cast<double>(d);
    frame += 1;
    speech.begin_frame(frame, time);

    // Recording.
    if (recorder) recorder->capture(input, dt);
    // Input for this frame.
    input.update();
    // Timers that are due.
    Timers::run_due(*this);
    // Top screen.
    if (screens.empty()) {
        apply_transition(Transition::Quit{});
    } else {
        Screen& top = *screens.back();
        apply_transition(top.update(*this));
    }
    // The frame's input is used up.
    input.end_frame();
    // Frame-clock audio renders the frame's time.
    if (audio_ticked && audio.is_deviceless()) audio.advance(static_cast<double>(dt));
}

void App::push_screen(std::unique_ptr<Screen> screen) {
    if (!screen) return;
    if (!screens.empty()) screens.back()->on_cover(*this);
    logger()->debug("screen: enter {}", screen->name());
    screen->on_enter(*this);
    screens.push_back(std::move(screen));
}

void App::pop_screen() {
    if (screens.empty()) return;
    std::unique_ptr<Screen> top = std::move(screens.back());
    screens.pop_back();
    logger()->debug("screen: exit {}", top->name());
    top->on_exit(*this);
    top.reset();
    if (!screens.empty()) screens.back()->on_resume(*this);
}

namespace {

void silent_pop(App& app) {
    if (app.screens.empty()) return;
    std::unique_ptr<Screen> top = std::move(app.screens.back());
    app.screens.pop_back();
    top->on_exit(app);
}

}  // namespace

void App::apply_transition(Transition transition) {
    std::visit(
        [this](auto& t) {
            using T = std::decay_t<decltype(t)>;
            if constexpr (std::is_same_v<T, Transition::Push>) {
                push_screen(std::move(t.screen));
            } else if constexpr (std::is_same_v<T, Transition::Pop>) {
                pop_screen();
            } else if constexpr (std::is_same_v<T, Transition::Replace>) {
                silent_pop(*this);
                push_screen(std::move(t.screen));
            } else if constexpr (std::is_same_v<T, Transition::PopN>) {
                for (std::uint64_t i = 0; i < t.count && !screens.empty(); ++i) pop_screen();
            } else if constexpr (std::is_same_v<T, Transition::PopNAndPush>) {
                for (std::uint64_t i = 0; i < t.count && !screens.empty(); ++i) silent_pop(*this);
                push_screen(std::move(t.screen));
            } else if constexpr (std::is_same_v<T, Transition::ClearAndPush>) {
                while (!screens.empty()) silent_pop(*this);
                push_screen(std::move(t.screen));
            } else if constexpr (std::is_same_v<T, Transition::Quit>) {
                quit = true;
            }
        },
        transition.value);
    if (screens.empty()) quit = true;
}

}  // namespace auralith
