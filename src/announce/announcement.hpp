#pragma once
// One spoken and sounded unit made from a combat event: what the combat
// screen plays, files in its review buffers, speaks and paces.
#include <optional>
#include <string>
#include <string_view>

namespace naipora::announce {

struct Announcement {
    std::optional<std::string> text;           // none for a pure sound cue
    std::optional<std::string> sound;          // played on bus "sfx" when the library has it
    float position = 0.0f;                     // stereo position of the sound, -0.7 .. 0.7
    std::optional<std::string_view> category;  // one of ANNOUNCE_CATEGORIES; none is always spoken
    bool to_log = false;                       // filed in the log lines
    bool to_dialogue = false;                  // filed in the dialogue lines
    bool pause_before = false;                 // the paced delivery waits before it

    // A copy with `name` in place of any earlier sound, at `pan`.
    Announcement with_sound(std::string name, float pan) const;
    // The sound-only cue of a boss entering a phase without a name for it.
    static Announcement phase_stinger();
};

}  // namespace naipora::announce
