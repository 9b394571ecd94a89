#pragma once
// How an announcement sounds where the sound depends on values: where an
// enemy sits in the stereo field, how hard a hit sounds, whether a status
// change is good or bad news, what a new intent or an enemy's move sounds
// like, and which sounds a played card makes. Names built from content ids
// are asked of the sound library once per candidate, in order; a name the
// library knows counts even when its file failed to decode.
#include <auralith/audio/library.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "announce/announcement.hpp"
#include "core/combat.hpp"

namespace naipora::announce {

using auralith::audio::SoundLibrary;

// Statuses that hurt their holder; every other one helps it.
inline constexpr std::array<Status, 9> HARMFUL_STATUSES = {
    Status::Vulnerable, Status::Debil,     Status::Fragil,     Status::Arrastrado, Status::SoloAdmins,
    Status::Inmovilizado, Status::Aturdido, Status::Burocracia, Status::Silenciado,
};

// Enemy `index` of `count` records (dead ones keep their place): spread from
// -0.7 (left) to 0.7 (right); 0 with fewer than two records.
float enemy_position(std::size_t index, std::size_t count);

// The hit on an enemy by the hp it lost: light below 7, medium to 14, heavy from 15.
std::string_view hit_sound(std::int32_t hp_lost);
// The hit on the player by the hp lost: heavy from 12.
std::string_view received_hit_sound(std::int32_t hp_lost);

// An announced status change (a gain, or a removal) of `status` on `who`.
std::string_view status_sound(Status status, std::int32_t change, FighterRef who);

// The enemy's current intent as a cue: unknown, rhythm, spoken, then by kind.
std::string_view intent_sound(const Enemy& enemy);

// "enemigos/<id>-<move>" when the library has it, else the enemy's own
// "enemigos/<id>" whether or not it exists.
std::string enemy_move_sound(const SoundLibrary& library, std::string_view enemy_id, std::string_view move);

// The one or two sounds of a played card: its own sound; else, for a card
// won from an enemy or a boss, that one's sound when there is one and then
// "cartas/bicho"; else the noise cards' sound; else the plain card play.
std::vector<std::string> event_sound(const SoundLibrary& library, const CardDef& card);

// Each perfect block sounds "combate/bloqueo-perfecto" once. A rhythm move's
// press sounds it as it blocks, so the first `pressed` sound-only cues of the
// rules' PerfectBlock events are taken out of `list`; a block no press made
// (the relic "reloj-vibra" on a first hit) keeps its cue.
void drop_pressed_block_cues(std::vector<Announcement>& list, std::size_t pressed);

}  // namespace naipora::announce
