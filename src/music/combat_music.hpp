#pragma once
// Stand-in for the adaptive combat music while it is being built on its own
// branch: the record and the calls the combat screen makes, doing nothing.
#include <auralith/audio/audio.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat.hpp"

namespace auralith {
class App;
}

namespace naipora::music {

enum class MusicState : std::uint8_t { Calm = 0, Normal = 1, Tension = 2, Danger = 3, Finish = 4 };

inline constexpr std::array<std::string_view, 5> STEMS = {"base", "ritmo", "armonia", "peligro", "remate"};

std::array<float, 5> stem_gains(MusicState state, bool adaptive);
std::string track_for_combat(const Combat& combat);

struct CombatMusic {
    std::string track;
    std::vector<std::optional<auralith::audio::VoiceHandle>> stems;
    std::int32_t last_saturation = -1;
    bool adaptive = true;
    bool stopped = false;
    MusicState state = MusicState::Calm;

    void start_track(auralith::App& app, std::string_view track_id);
    void update(auralith::App& app, const Combat& combat);
    void stop(auralith::App& app);
};

}  // namespace naipora::music
