// The generated set as a player hears it: played through the engine's own
// mixer at a fresh installation's settings, measured where the device takes
// the samples.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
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

// A screen reader's lines reach the player near -18 LUFS; read by espeak-ng
// at that level, the game's lines peak at -16.0 to -14.2 LUFS momentary.
constexpr double kSpeechLoudestMomentary = -14.2;
// Above this the master's soft clip bends the waveform.
constexpr float kSoftClip = 0.95f;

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

// Moments when the game starts several cues at once, as its screens play
// them: bus, pan (none for an unpanned play) and delay of each.
struct Cue {
    std::string_view name;
    const char* bus;
    std::optional<float> pan;
    float delay;
};
struct Moment {
    const char* what;
    std::vector<Cue> cues;
    bool under_speech;  // at the default pace; every moment stays clear of the clip
};

std::vector<Moment> moments() {
    namespace c = sn::combate;
    const std::string_view travel = sn::mapa::VIAJAR;
    // A fight's screen opens a frame after the travel cue; its first turn's
    // announcements come in the same frame, 60 ms apart (a normal fight's
    // entrance bell is its first turn's).
    constexpr float kEnter = 0.033f, kStagger = 0.06f;
    // At the pace "sin-pausas" a whole enemy turn and the next turn's start
    // are delivered in one frame, their cues 60 ms apart.
    const auto spaced = [](std::vector<Cue> cues) {
        for (std::size_t k = 0; k < cues.size(); ++k) cues[k].delay = kStagger * static_cast<float>(k);
        return cues;
    };
    const std::string_view notificaciones = "enemigos/notificaciones";
    return {
        {"a fight's entrance",
         {{travel, "ui", {}, 0.0f},
          {c::TURNO_INICIO, "sfx", 0.0f, kEnter},
          {c::CARTA_ROBAR, "sfx", 0.0f, kEnter + kStagger},
          {c::INTENCION_ATAQUE, "sfx", -0.7f, kEnter + 2 * kStagger},
          {c::INTENCION_ATAQUE, "sfx", 0.7f, kEnter + 3 * kStagger}},
         true},
        {"an elite's entrance",
         {{travel, "ui", {}, 0.0f},
          {sn::stingers::ELITE_APARECE, "sfx", {}, kEnter},
          {c::TURNO_INICIO, "sfx", 0.0f, kEnter},
          {c::CARTA_ROBAR, "sfx", 0.0f, kEnter + kStagger},
          {c::INTENCION_ATAQUE, "sfx", 0.0f, kEnter + 2 * kStagger}},
         true},
        {"a boss's entrance",
         {{travel, "ui", {}, 0.0f},
          {sn::stingers::JEFE_APARECE, "sfx", {}, kEnter},
          {c::TURNO_INICIO, "sfx", 0.0f, kEnter},
          {c::CARTA_ROBAR, "sfx", 0.0f, kEnter + kStagger},
          {c::INTENCION_MEJORA, "sfx", 0.0f, kEnter + 2 * kStagger}},
         true},
        {"the first act's boss splitting in two",
         {{c::CARTA_JUGAR, "sfx", 0.0f, 0.0f},
          {c::GOLPE_FUERTE, "sfx", 0.0f, kStagger},
          {sn::stingers::CAMBIO_FASE, "sfx", {}, 2 * kStagger},
          {c::INTENCION_TEXTO, "sfx", -0.7f, 3 * kStagger},
          {c::INTENCION_TEXTO, "sfx", 0.7f, 4 * kStagger}},
         true},
        {"the boss's two parts' turn without pauses",
         spaced({{c::TURNO_ENEMIGO, "sfx", 0.0f, 0.0f},
                 {"enemigos/jefe-cadena-nvda", "sfx", -0.7f, 0.0f},
                 {c::DANO_RECIBIDO, "sfx", -0.7f, 0.0f},
                 {c::SATURACION_SUBE, "sfx", 0.0f, 0.0f},
                 {"enemigos/jefe-cadena-jaws", "sfx", 0.7f, 0.0f},
                 {c::DANO_RECIBIDO, "sfx", 0.7f, 0.0f},
                 {c::SATURACION_SUBE, "sfx", 0.0f, 0.0f},
                 {c::TURNO_INICIO, "sfx", 0.0f, 0.0f},
                 {c::CARTA_ROBAR, "sfx", 0.0f, 0.0f},
                 {c::INTENCION_TEXTO, "sfx", -0.7f, 0.0f},
                 {c::INTENCION_TEXTO, "sfx", 0.7f, 0.0f}}),
         false},
        {"three identical enemies' turn without pauses",
         spaced({{c::TURNO_ENEMIGO, "sfx", 0.0f, 0.0f},
                 {notificaciones, "sfx", -0.7f, 0.0f},
                 {c::DANO_RECIBIDO, "sfx", -0.7f, 0.0f},
                 {notificaciones, "sfx", 0.0f, 0.0f},
                 {c::DANO_RECIBIDO, "sfx", 0.0f, 0.0f},
                 {notificaciones, "sfx", 0.7f, 0.0f},
                 {c::DANO_RECIBIDO, "sfx", 0.7f, 0.0f},
                 {c::TURNO_INICIO, "sfx", 0.0f, 0.0f},
                 {c::CARTA_ROBAR, "sfx", 0.0f, 0.0f},
                 {c::INTENCION_ATAQUE, "sfx", -0.7f, 0.0f},
                 {c::INTENCION_ATAQUE, "sfx", 0.0f, 0.0f},
                 {c::INTENCION_ATAQUE, "sfx", 0.7f, 0.0f}}),
         false},
    };
}

TEST(DeviceLevel, CuesThatSoundTogetherStayUnderTheSpeechAndClearOfTheClip) {
    for (const Moment& m : moments()) {
        std::vector<DeviceVoice> voices;
        for (const Cue& c : m.cues)
            voices.push_back({.sound = sound_ref(std::string(c.name)), .bus = c.bus, .pan = c.pan, .delay = c.delay});
        const std::vector<float> heard = device_mix(voices, 4.0);
        float peak = 0.0f;
        for (const float x : heard) peak = std::max(peak, std::fabs(x));
        EXPECT_LT(peak, kSoftClip) << m.what;
        const double loudest = an::momentary_lufs(stereo_view(heard));
        if (m.under_speech) EXPECT_LE(loudest, kSpeechLoudestMomentary) << m.what;
        RecordProperty(m.what, std::to_string(loudest));
    }
}

}  // namespace
