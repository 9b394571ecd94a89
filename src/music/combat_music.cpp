#include "music/combat_music.hpp"

namespace naipora::music {

std::array<float, 5> stem_gains(MusicState, bool) { return {1, 1, 1, 0, 0}; }
std::string track_for_combat(const Combat&) { return "combate-a1"; }

void CombatMusic::start_track(auralith::App&, std::string_view track_id) { track = std::string(track_id); }
void CombatMusic::update(auralith::App&, const Combat&) {}
void CombatMusic::stop(auralith::App&) {
    stems.clear();
    stopped = true;
}

}  // namespace naipora::music
