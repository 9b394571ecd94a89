#pragma once
// The engine's list of sounds to learn: activating an entry stops what the
// previous one started (its voices fade out, its pending timers are
// cancelled) and plays the new one. The listener faces a known way so that
// positioned sounds are heard where their entries say.
#include <auralith/audio/audio.hpp>
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace auralith {

struct SoundMenuItem {
    std::string text;                   // the entry's name, spoken when activated
    std::optional<std::string> speech;  // spoken instead of the name
    std::function<std::vector<audio::VoiceHandle>(App&)> play;
};

class SoundMenuScreen : public Screen {
public:
    // One menu item per entry, its id the entry's decimal index.
    SoundMenuScreen(std::string title, std::vector<SoundMenuItem> items_);

    std::string_view name() const override { return id; }
    void on_enter(App& app) override;
    void on_resume(App& app) override { on_enter(app); }
    void on_exit(App& app) override { stop_all(app); }
    Transition update(App& app) override;
    void stop_all(App& app);

    static constexpr float stop_fade = 0.05f;

    std::optional<std::uint64_t> mark;  // last timer id before the current entry started
    Menu menu;
    std::vector<SoundMenuItem> items;
    std::vector<audio::VoiceHandle> voices;
    std::string id = "learn";
    std::function<void(App&)> on_stop;
};

namespace menu {
// Digits with at most one leading "+"; none for anything else or out of range.
std::optional<std::size_t> parse_index(std::string_view text);
}

}  // namespace auralith
