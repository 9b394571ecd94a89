#pragma once
// A fight, a catalogue and a sound library for the announcer's tests. The
// catalogue words every key of the announcer's and the texts' lists as the
// key followed by its arguments ("dano-normal dano=6"), so a test reads
// which key was chosen and what it was given; the enemy texts a test needs
// come on top. An announcement reads back as one line:
// "text | sound position | category | flags" (L log, D dialogue, P pause).
#include <auralith/audio/library.hpp>
#include <auralith/i18n.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "announce/announcer.hpp"
#include "announce/keys.hpp"
#include "content/fight_helpers.hpp"
#include "text/catalogue_fixture.hpp"
#include "text/keys.hpp"

namespace naipora::testing {

// The keys of `lists`, each once, worded as the key and its arguments.
inline std::string listed_catalogue(std::initializer_list<std::span<const MessageKey>> lists) {
    std::string ftl;
    std::set<std::string_view> seen;
    for (const std::span<const MessageKey> list : lists) {
        for (const MessageKey& k : list) {
            if (!seen.insert(k.key).second) continue;
            ftl += std::string(k.key) + " = " + std::string(k.key);
            for (const std::string_view a : k.args) ftl += " " + std::string(a) + "={ $" + std::string(a) + " }";
            ftl += "\n";
        }
    }
    return ftl;
}

inline std::string listed_catalogue() { return listed_catalogue({announce::message_keys(), text::text_keys()}); }

inline std::string show(const announce::Announcement& a) {
    char pan[16];
    std::snprintf(pan, sizeof pan, "%.2f", static_cast<double>(a.position));
    std::string out = a.text.value_or("-") + " | ";
    out += a.sound ? *a.sound + " " + pan : std::string("-");
    out += " | " + std::string(a.category.value_or("-")) + " |";
    if (a.to_log) out += " L";
    if (a.to_dialogue) out += " D";
    if (a.pause_before) out += " P";
    return out;
}

inline std::vector<std::string> show(const std::vector<announce::Announcement>& list) {
    std::vector<std::string> out;
    for (const announce::Announcement& a : list) out.push_back(show(a));
    return out;
}

class AnnounceTest : public CatalogueTest {
protected:
    // `extra` is appended to the listed catalogue.
    void use_catalogue(const std::string& extra) { i18n = load(listed_catalogue() + extra); }

    // Registers an empty file for each sound name: the library only needs to
    // know the name.
    void use_sounds(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) sounds_dir_.write(std::string(name) + ".wav", "");
        library.register_dir(sounds_dir_.path());
    }

    announce::AnnounceContext context() const { return {i18n, library, fight, options, intents_before}; }

    std::vector<std::string> announce(const CombatEvent& event) const {
        return show(announce::announce_event(context(), event));
    }
    std::vector<std::string> announce(std::span<const CombatEvent> events) const {
        return show(announce::announce_events(context(), events));
    }

    auralith::I18n i18n;
    auralith::audio::SoundLibrary library;
    Combat fight = make_fight({.enemies = {"prueba", "spam"}, .deck = {"toque-baston"}});
    GameOptions options = GameOptions::read(settings_with_defaults());
    std::vector<Intent> intents_before;

private:
    static auralith::Settings settings_with_defaults() {
        auralith::Settings s;
        for (auralith::SettingDef& def : settings_defs()) s.register_setting(std::move(def));
        return s;
    }

    auralith::testing::TempDir sounds_dir_{"naipora-announce-sounds"};
};

}  // namespace naipora::testing
