#include "music/combat_music.hpp"

namespace naipora::music {

StemGains stem_gains(MusicState, bool) { return {1, 1, 1, 0, 0}; }
std::string track_for_combat(const Combat&) { return "combate-a1"; }
MusicState state_for_combat(const Combat&, MusicState previous) { return previous; }
auralith::audio::FilterSpec saturation_filter(std::int32_t) { return {}; }

void CombatMusic::reset(bool adaptive_music) {
    track.clear();
    last_saturation = -1;
    adaptive = adaptive_music;
    stopped = false;
    state = MusicState::Calm;
}
void CombatMusic::start_track(auralith::App&, std::string_view track_id) { track = std::string(track_id); }
void CombatMusic::update(auralith::App&, const Combat&) {}
void CombatMusic::wind_down(auralith::App&, bool) { stopped = true; }
void CombatMusic::stop(auralith::App&) {
    stems.clear();
    stopped = true;
}

}  // namespace naipora::music
