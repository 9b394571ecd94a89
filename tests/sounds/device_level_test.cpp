// The generated set as a player hears it: played through the engine's own
// mixer at a fresh installation's settings, measured where the device takes
// the samples.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "device_mix.hpp"
#include "music/combat_music.hpp"
#include "sound_files.hpp"
#include "sounds/sound_names.hpp"

namespace {

namespace an = naipora::soundgen::analysis;
namespace sn = naipora::sounds;
using naipora::testing::device_mix;
using naipora::testing::DeviceVoice;
using naipora::testing::sound_ref;
using naipora::testing::stereo_view;

double seconds_of(const auralith::audio::SoundRef& s) { return static_cast<double>(s->frames()) / s->rate; }

TEST(DeviceLevel, DefaultVolumesAreAFreshInstallations) {
    // The checks below lean on these: music at the game's 0.2, the rest at 1.
    EXPECT_FLOAT_EQ(naipora::testing::default_volume("music"), 0.2f);
    for (const char* bus : {"master", "sfx", "ui"}) EXPECT_FLOAT_EQ(naipora::testing::default_volume(bus), 1.0f) << bus;
}

// Under the speech by about 12 LU, so it never masks the speech, yet close
// enough to be followed while the speech goes on (the adaptive music says
// how the fight stands).
TEST(DeviceLevel, MusicReachesThePlayerNearMinus30LufsAtTheDefaultVolume) {
    std::map<std::string, std::vector<std::string>> pieces;  // each plays as the game starts it
    pieces[std::string(sn::musica::MENU)] = {std::string(sn::musica::MENU)};
    for (int act = 1; act <= sn::MAP_MUSIC_ACTS; ++act) pieces[sn::map_music(act)] = {sn::map_music(act)};
    for (const auto room : {sn::musica::EVENTO, sn::musica::DESCANSO, sn::musica::TIENDA}) pieces[std::string(room)] = {std::string(room)};
    for (const std::string_view track : sn::COMBAT_TRACKS)
        for (const std::string_view stem : sn::MUSIC_STEMS) pieces[std::string(track)].push_back(sn::music_stem(track, stem));

    for (const auto& [piece, names] : pieces) {
        // A combat track in its normal state, the reference of its level.
        const naipora::music::StemGains gains = naipora::music::stem_gains(naipora::music::MusicState::Normal, true);
        std::vector<DeviceVoice> voices;
        for (std::size_t k = 0; k < names.size(); ++k)
            voices.push_back({.sound = sound_ref(names[k]), .bus = "music", .volume = names.size() > 1 ? gains[k] : 1.0f,
                              .looping = true});
        const std::vector<float> heard = device_mix(voices, seconds_of(voices.front().sound));
        const double loudness = an::integrated_lufs(stereo_view(heard));
        EXPECT_GE(loudness, -33.0) << piece;
        EXPECT_LE(loudness, -27.0) << piece;
    }
}

}  // namespace
