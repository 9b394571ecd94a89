#pragma once
// The fight's adaptive music. A track is five looping stems started on one
// sample of the audio clock; the music follows the fight by fading the
// stems' volumes between five moods, closes a low-pass over the bus "music"
// as the player's saturation rises, and switches track when a boss changes
// phase. The combat screen owns one `CombatMusic`: it resets and starts it
// when the fight begins, updates it after each delivered batch and on
// resume, winds it down when the fight is decided and stops it when the
// screen finishes or leaves.
//
// A track's stems are decoded on the sound library's worker, never on the
// main thread: the fight goes on meanwhile and the old track, if any, plays
// on until the new one is ready. The five then begin together, on one
// sample 0.15 s after the frame that finds them decoded: every request is
// sent before that instant, so none starts late, out of step with the
// others. A stem nothing plays any more is let go by the library.
//
// Main thread only; every sound goes through the App's audio service, which
// never waits for the mixer.
#include <auralith/app.hpp>
#include <auralith/audio/audio.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::music {

// The stems of a track, in the order `CombatMusic.stems` holds them:
// "base", "ritmo", "armonia", "peligro", "remate".
inline constexpr const auto& STEMS = sounds::MUSIC_STEMS;

enum class MusicState : std::uint8_t { Calm = 0, Normal = 1, Tension = 2, Danger = 3, Finish = 4 };

// One linear volume per stem, in `STEMS` order.
using StemGains = std::array<float, STEMS.size()>;

// The stems' volumes in a state; with adaptive music off, base, ritmo and
// armonia at 1 and the rest silent, whatever the state.
StemGains stem_gains(MusicState state, bool adaptive);

// The track for the fight as it stands: a boss's phase, else a boss part's
// second phase, else the elite track, else the act's track (acts 1 to 3).
std::string track_for_combat(const Combat& combat);

// The mood for the fight, with the thresholds raised while the previous
// mood was danger (or tension) so the music does not flap at a boundary.
MusicState state_for_combat(const Combat& combat, MusicState previous);

// The bus filter for a saturation: none below 1, else a low-pass falling
// from about 13730 Hz at 1 to 1200 Hz at 10 and above.
auralith::audio::FilterSpec saturation_filter(std::int32_t saturation);

struct CombatMusic {
    std::string track;  // empty before the first start
    // One entry per stem in `STEMS` order after a start (none when the stem's
    // sound is missing or its play was refused); emptied by stop.
    std::vector<std::optional<auralith::audio::VoiceHandle>> stems;
    std::int32_t last_saturation = -1;  // applied to the bus filter; -1 at fight start
    bool adaptive = true;               // the option "musica-adaptativa", taken at fight start
    bool stopped = false;               // updates do nothing once set
    MusicState state = MusicState::Calm;
    // The stems of `track` while they are decoded; none once they play.
    std::optional<auralith::audio::SoundLoad> loading;

    // Back to a fight's start: no track, saturation -1, the given option, not
    // stopped, calm. Stem voices still held are kept so that the start that
    // follows fades them out instead of leaving them looping unheld.
    void reset(bool adaptive_music);

    // Switches to `track_id`: the engine's single music fades out now; once
    // the new stems are decoded (at once when they are resident) the old
    // stems fade out and the new ones begin together 0.15 s ahead.
    void start_track(auralith::App& app, std::string_view track_id);

    // Starts the stems of the track asked for once they are decoded. The
    // combat screen calls it every frame.
    void start_when_loaded(auralith::App& app);

    // Follows the fight: its track, its mood, the player's saturation.
    void update(auralith::App& app, const Combat& combat);

    // The fight is decided: on victory the stems fade out over 0.4 s; on
    // defeat they slow to a third over 1.2 s while fading over 1.4 s. A
    // track still decoding never starts. The bus filter goes; later updates
    // do nothing. Nothing when stopped.
    void wind_down(auralith::App& app, bool victory);

    // Silences the music for good: stems out over 0.5 s, none to come, no
    // bus filter.
    void stop(auralith::App& app);
};

}  // namespace naipora::music
