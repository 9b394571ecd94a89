/*
 * Turns the fixed sound list into a menu whose entries play their own sound. Each entry carries a
 * callback that goes through sound_item and hands the started voices back to the engine's screen.
 */
#include "screens/menus/sounds_screen.hpp"

#include <auralith/app.hpp>

#include <string>
#include <utility>

namespace naipora::menu {

std::unique_ptr<auralith::SoundMenuScreen> sounds_screen(auralith::App& app) {
    std::vector<auralith::SoundMenuItem> entries;
    for (const SoundEntry& entry : SOUND_LIST) {
        const std::string label_key(entry.label_key);
        if (!app.i18n.has(label_key) || !app.audio.library.contains(entry.sound)) continue;
        auralith::SoundMenuItem item;
        item.text = app.i18n.tr(label_key);
        // The captured view points at a constant name of the list, so it stays valid for as long
        // as the screen does.
        item.play = [sound = entry.sound](auralith::App& a) { return sound_item(a, sound); };
        entries.push_back(std::move(item));
    }
    auto screen = std::make_unique<auralith::SoundMenuScreen>(app.i18n.tr("menu-aprender-sonidos"), std::move(entries));
    screen->id = "aprender";
    return screen;
}

std::vector<auralith::audio::VoiceHandle> sound_item(auralith::App& app, std::string_view sound) {
    auralith::audio::PlayParams params;
    params.bus = "sfx";
    std::vector<auralith::audio::VoiceHandle> voices;
    // A sound that does not start leaves the list empty.
    if (auto voice = app.audio.play(sound, std::move(params))) voices.push_back(std::move(*voice));
    return voices;
}

}  // namespace naipora::menu
