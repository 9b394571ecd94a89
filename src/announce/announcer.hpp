#pragma once
// The combat announcer: turns the events the rules append to a fight's log
// into announcements (a sentence, a sound with its stereo position, the
// category the player can mute, and where the sentence is filed). It is a
// pure function of the events, the fight after them, the options and the
// catalogue: it speaks, plays and changes nothing. Names, intents and the
// player's block are read from the fight as it stands when the batch is
// announced. Main thread only.
//
// Optional texts (enemy speech, phase names) are left out when missing; a
// note without any text is left out with a debug record (target
// "naipora::announce"). An enemy index outside the fight, or a card id
// without row, is a broken invariant and stops with a fatal error.
#include <auralith/audio/library.hpp>
#include <auralith/i18n.hpp>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "announce/announcement.hpp"
#include "core/combat.hpp"
#include "game_config/game_config.hpp"

namespace naipora::announce {

struct AnnounceContext {
    const auralith::I18n& i18n;
    const auralith::audio::SoundLibrary& library;  // asked only whether a name exists
    const Combat& combat;                          // after the events
    const GameOptions& options;                    // its verbosity
    // The enemies' intents when the player last ended a turn, by enemy index;
    // an enemy's move is worded from these when the names match.
    std::span<const Intent> intents_before;
};

// The whole batch, in log order. Draws in a row are told as one; an energy
// total that a later one of the batch holds is left to that one; a turn
// change, an enemy's move, a death and a boss phase wait before their first
// announcement.
std::vector<Announcement> announce_events(const AnnounceContext& ctx, std::span<const CombatEvent> events);

// Zero, one or more announcements for one event (a draw alone gives none).
std::vector<Announcement> announce_event(const AnnounceContext& ctx, const CombatEvent& event);

// Appends one draw announcement for the pending draws, if any, and empties
// the list. In detail it names the cards, a hidden one as "carta-minimalista".
void announce_draws(std::vector<combat_event::CardDrawn>& pending, const auralith::I18n& i18n,
                    const GameOptions& options, std::vector<Announcement>& out);

// An enemy's name; the player and nobody are called by "buffer-tu".
std::string combatant_name(const auralith::I18n& i18n, const Combat& combat, FighterRef who);
std::string enemy_name_at(const auralith::I18n& i18n, const Combat& combat, std::size_t index);

// The word of the keys that follow the verbosity: "breve", "normal", "detallado".
std::string_view verbosity_word(Verbosity verbosity);

}  // namespace naipora::announce
