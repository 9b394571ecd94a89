#include "music/music_start.hpp"

#include <auralith/app.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace naipora::music {

namespace {

// The start waiting in the App's state store.
struct WaitingMusic {
    std::uint64_t id = 0;  // tells a superseded start's timer to stop
    std::string name;
    auralith::audio::MusicParams params;
    auralith::audio::SoundLoad load;
    std::optional<std::string> music_before;  // Audio::current_music when asked
};

std::uint64_t g_next_id = 1;

void look_again(auralith::App& app, std::uint64_t id);

void try_start(auralith::App& app, std::uint64_t id) {
    WaitingMusic* waiting = app.states.find<WaitingMusic>();
    if (waiting == nullptr || waiting->id != id) return;
    if (app.audio.current_music() != waiting->music_before) {
        app.take_state<WaitingMusic>();
        return;
    }
    if (!waiting->load.ready()) {
        look_again(app, id);
        return;
    }
    // Held by the load until it has started, so nothing frees it meanwhile.
    const std::optional<WaitingMusic> start = app.take_state<WaitingMusic>();
    (void)app.audio.play_music(start->name, start->params);
}

void look_again(auralith::App& app, std::uint64_t id) {
    app.timers.after(0.0, [id](auralith::App& a) { try_start(a, id); });
}

}  // namespace

void start_music(auralith::App& app, std::string_view name, const auralith::audio::MusicParams& params) {
    const std::uint64_t id = g_next_id++;
    app.insert_state(WaitingMusic{id, std::string(name), params, app.audio.library.load({std::string(name)}),
                                  app.audio.current_music()});
    try_start(app, id);
}

void cancel_music_start(auralith::App& app) { app.take_state<WaitingMusic>(); }

}  // namespace naipora::music
