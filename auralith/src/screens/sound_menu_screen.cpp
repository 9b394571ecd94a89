/*
 * Offers a list of sounds to try out, playing one at a time. Each menu item's id is its position
 * in the sound list, written in decimal, and activation parses it back to find the entry. The
 * voices and the timer mark kept from one activation let the next one stop what is still running.
 */
#include <auralith/app.hpp>
#include <auralith/screens/sound_menu_screen.hpp>

#include <limits>
#include <numbers>

namespace auralith {

namespace menu {

// Accepts decimal digits with one optional leading plus. Empty text, a lone "+", any other
// character and overflow give no value.
std::optional<std::size_t> parse_index(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::size_t>(c - '0');
        // Tests before multiplying, so nothing wraps. If the maximum were 255, then after 25 a
        // digit 5 passes (250 / 10 = 25) but a digit 6 fails (249 / 10 = 24).
        if (value > (std::numeric_limits<std::size_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace menu

namespace {

std::vector<MenuItem> entries_as_items(const std::vector<SoundMenuItem>& items) {
    std::vector<MenuItem> out;
    out.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) out.emplace_back(std::to_string(i), items[i].text);
    return out;
}

}  // namespace

SoundMenuScreen::SoundMenuScreen(std::string title, std::vector<SoundMenuItem> items_)
    : menu(std::move(title), entries_as_items(items_)), items(std::move(items_)) {}

void SoundMenuScreen::on_enter(App& app) {
    // Facing along the forward axis of the spatial convention in use, so a
    // test sound placed "to the left" is heard on the left.
    const float half_pi = std::numbers::pi_v<float> / 2.0f;
    // The sign of the quarter turn follows the handedness: about -1.571 when right-handed, +1.571
    // otherwise.
    const float yaw = app.audio.spatial().right_handed != 0 ? -half_pi : half_pi;
    app.audio.set_listener(0.0f, 0.0f, 0.0f, yaw);
    menu.announce(app);
}

void SoundMenuScreen::stop_all(App& app) {
    for (const audio::VoiceHandle& voice : voices) voice.stop(stop_fade);
    voices.clear();
    if (mark) {
        app.timers.cancel_after(*mark);
        mark.reset();
    }
    if (on_stop) on_stop(app);
}

Transition SoundMenuScreen::update(App& app) {
    const MenuEvent ev = menu.handle_input(app);
    switch (ev.kind) {
        case MenuEvent::Kind::Activated: {
            // Runs before the index is checked, so even an id that matches no entry silences the
            // previous sound.
            stop_all(app);
            const std::optional<std::size_t> index = menu::parse_index(ev.id);
            if (!index || *index >= items.size()) return {};
            // Copied: the play callback may change this screen's list.
            const SoundMenuItem entry = items[*index];
            app.speech.speak(entry.speech ? *entry.speech : entry.text, false);
            // Taken before play runs, so that timers started by play come after the mark and
            // stop_all can cancel them.
            mark = app.timers.last_id;
            if (entry.play) {
                std::vector<audio::VoiceHandle> started = entry.play(app);
                voices.insert(voices.end(), started.begin(), started.end());
            }
            return {};
        }
        case MenuEvent::Kind::Back: return Transition::Pop{};
        default: return {};
    }
}

}  // namespace auralith
