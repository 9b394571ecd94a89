// The generated sound set, as the engine will read it from the build's
// asset folder: every listed name, decoded with the engine's decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <auralith/audio/library.hpp>

#include "audio/library/scan_dir.hpp"

#include "generate.hpp"
#include "music/combat_music.hpp"
#include "recipes.hpp"
#include "sound_files.hpp"
#include "sounds/sound_names.hpp"

namespace {

namespace an = naipora::soundgen::analysis;
namespace sn = naipora::sounds;
using auralith::audio::Sound;
using naipora::testing::load_sound;
using naipora::testing::parallel_for;
using naipora::testing::sounds_dir;
using naipora::testing::view;

std::vector<std::string> names_where(bool (*keep)(const std::string&)) {
    std::vector<std::string> out;
    for (const std::string& n : sn::all_names())
        if (keep(n)) out.push_back(n);
    return out;
}
bool is_music(const std::string& n) { return n.starts_with("musica/"); }
bool is_effect(const std::string& n) { return !is_music(n); }
bool any_name(const std::string&) { return true; }

// Decodes `names` and keeps them; for the small sounds a test compares.
std::map<std::string, Sound> decode(const std::vector<std::string>& names) {
    std::map<std::string, Sound> out;
    for (const std::string& n : names) {
        auto r = load_sound(n);
        if (r.index() == 0) {
            out.emplace(n, std::get<0>(std::move(r)));
        } else {
            ADD_FAILURE() << std::get<1>(r);
        }
    }
    return out;
}

double seconds(const Sound& s) { return static_cast<double>(s.frames()) / s.rate; }
std::vector<float> mono(const Sound& s) { return an::mono(view(s)); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

std::string family(const std::string& name) { return name.substr(0, name.find('/')); }

TEST(SoundSet, EveryNameIsOneFileAt48kWhoseTruePeakStaysUnderTheCeiling) {
    // Exactly the listed names and nothing else, so the library registers
    // as many sounds as the list holds.
    std::vector<auralith::audio::library::Entry> entries;
    auralith::audio::library::scan_dir(sounds_dir(), sounds_dir(), entries);
    std::map<std::string, int> files;
    for (const auto& e : entries) ++files[e.name];
    for (const std::string& name : sn::all_names()) EXPECT_EQ(files[name], 1) << name;
    EXPECT_EQ(entries.size(), sn::all_names().size());

    // The peak a player's converter reaches between the samples, measured
    // on what the encoder made of the sound.
    const std::vector<std::string> names = names_where(any_name);
    std::vector<std::string> faults(names.size());
    parallel_for(names.size(), [&](std::size_t i) {
        auto r = load_sound(names[i]);
        if (r.index() != 0) {
            faults[i] = std::get<1>(r);
            return;
        }
        const Sound& s = std::get<0>(r);
        const double true_peak = an::true_peak_db(view(s));
        if (s.rate != 48000u || s.frames() == 0 || true_peak > naipora::soundgen::kCeilingDb)
            faults[i] = names[i] + ": rate " + std::to_string(s.rate) + ", " + std::to_string(s.frames()) +
                        " frames, true peak " + std::to_string(true_peak) + " dBTP";
    });
    for (const std::string& f : faults) EXPECT_EQ(f, "");
}

// Upper bound of a sound's length by family, first matching row; puzzle
// sounds must end before the next one of their sequence starts.
struct LengthBound {
    const char* prefix;
    double max_seconds;
    bool strictly_below;
};
constexpr LengthBound kLengths[] = {
    {"ui/", 0.150, false},
    {"combate/baston-toc", 0.080, false},  // the count-in tick and the beat tick
    {"eventos/ascensor-", 1.2, true},       // 1.2 s apart
    {"eventos/lata-", 1.8, true},           // 1.8 s apart
    {"eventos/farmacia-", 1.8, true},
    {"eventos/autobus-arranque", 1.0, true},  // the stop's sound follows 1.0 s later
    {"eventos/autobus-", 2.5, true},          // the question comes 3.5 s after the start
    {"stingers/", 4.0, false},
    {"", 1.5, false},  // every other effect
};

TEST(SoundSet, EffectsKeepTheirFamilyLengthsAndOneLoudness) {
    const auto sounds = decode(names_where(is_effect));
    std::map<std::string, std::vector<double>> loudness;
    for (const auto& [name, s] : sounds) {
        const LengthBound& bound =
            *std::find_if(std::begin(kLengths), std::end(kLengths), [&](const LengthBound& b) { return name.starts_with(b.prefix); });
        if (bound.strictly_below) {
            EXPECT_LT(seconds(s), bound.max_seconds) << name;
        } else {
            EXPECT_LE(seconds(s), bound.max_seconds) << name;
        }
        loudness[family(name)].push_back(an::loudest_window_lufs(view(s), 0.1));
    }
    // Rhythm ticks: a sharp attack, the peak within 5 ms of the onset.
    for (const auto name : {sn::combate::BASTON_TOC, sn::combate::BASTON_TOC_CUENTA}) {
        const std::vector<float> m = mono(sounds.at(std::string(name)));
        EXPECT_LE(an::peak_frame(m) - an::onset_frame(m), 240u) << name;
    }
    // Each family's median within 3 dB of every other's.
    double lo = 1e9, hi = -1e9;
    for (const auto& [fam, values] : loudness) {
        const double m = median(values);
        lo = std::min(lo, m);
        hi = std::max(hi, m);
        RecordProperty(fam + "-median-db", std::to_string(m));
    }
    EXPECT_LE(hi - lo, 3.0);
}

TEST(SoundSet, CuesCarryTheirMeaningInLevelPitchAndContour) {
    const auto sounds = decode({std::string(sn::combate::GOLPE_LEVE), std::string(sn::combate::GOLPE_MEDIO),
                                std::string(sn::combate::GOLPE_FUERTE), std::string(sn::combate::BASTON_TOC),
                                std::string(sn::combate::BASTON_TOC_CUENTA), std::string(sn::combate::ESTADO_MEJORA),
                                std::string(sn::combate::ESTADO_EMPEORA)});
    auto loud = [&](std::string_view n) { return an::loudest_window_lufs(view(sounds.at(std::string(n))), 0.1); };
    EXPECT_GE(loud(sn::combate::GOLPE_MEDIO), loud(sn::combate::GOLPE_LEVE) + 3.0);
    EXPECT_GE(loud(sn::combate::GOLPE_FUERTE), loud(sn::combate::GOLPE_MEDIO) + 3.0);

    auto pitch = [&](std::string_view n) {
        const std::vector<float> m = mono(sounds.at(std::string(n)));
        return an::dominant_hz(m, 0, m.size(), 48000.0);
    };
    const double semitones = 12.0 * std::log2(pitch(sn::combate::BASTON_TOC_CUENTA) / pitch(sn::combate::BASTON_TOC));
    EXPECT_GE(std::fabs(semitones), 5.0);

    // Spectral centroid of the first third against the last third.
    auto thirds = [&](std::string_view n) {
        const std::vector<float> m = mono(sounds.at(std::string(n)));
        const std::size_t third = m.size() / 3;
        return std::pair{an::spectral_centroid(m, 0, third, 48000.0),
                         an::spectral_centroid(m, m.size() - third, m.size(), 48000.0)};
    };
    const auto [up_first, up_last] = thirds(sn::combate::ESTADO_MEJORA);
    EXPECT_GT(up_last, up_first);
    const auto [down_first, down_last] = thirds(sn::combate::ESTADO_EMPEORA);
    EXPECT_LT(down_last, down_first);
}

// A laptop's or a phone's speaker gives little below 200 Hz. The cues a
// player meets on every fight and every map step must keep their order and
// their level there: the hits still rise with their strength, and no map
// cue drops out from under the others.
TEST(SoundSet, CuesKeepTheirOrderAndLevelOnASmallSpeaker) {
    std::vector<std::string> map_cues = {std::string(sn::mapa::MOVER), std::string(sn::mapa::BORDE)};
    for (std::size_t k = 0; k < sn::MAP_NODE_KINDS.size(); ++k) map_cues.push_back(sn::map_node_sound(static_cast<naipora::NodeKind>(k)));
    const std::vector<std::string> hits = {std::string(sn::combate::GOLPE_LEVE), std::string(sn::combate::GOLPE_MEDIO),
                                           std::string(sn::combate::GOLPE_FUERTE)};
    std::vector<std::string> names = map_cues;
    names.insert(names.end(), hits.begin(), hits.end());
    std::map<std::string, std::pair<double, double>> level;  // full range, small speaker
    for (const auto& [name, s] : decode(names)) {
        const std::vector<float> small = an::small_speaker(view(s));
        level[name] = {an::momentary_lufs(view(s)), an::momentary_lufs({small.data(), s.frames(), 1, 48000.0})};
    }

    for (std::size_t k = 1; k < hits.size(); ++k) {
        EXPECT_GE(level[hits[k]].first, level[hits[k - 1]].first + 2.0) << hits[k] << " on a full-range speaker";
        EXPECT_GE(level[hits[k]].second, level[hits[k - 1]].second + 2.0) << hits[k] << " on a small speaker";
    }
    double loudest_node = -1e9;
    for (std::size_t k = 2; k < map_cues.size(); ++k) loudest_node = std::max(loudest_node, level[map_cues[k]].second);
    for (std::size_t k = 0; k < map_cues.size(); ++k) {
        const auto [full, small] = level[map_cues[k]];
        EXPECT_LE(full - small, 5.0) << map_cues[k] << " loses its level on a small speaker";
        if (k >= 2) EXPECT_GE(small, loudest_node - 6.0) << map_cues[k] << " under the other nodes on a small speaker";
    }
}

// Two sounds are told apart when their timbres are far apart (mean cepstra
// of each half at least 50 apart: voices and intents heard as one sound
// measured 12 to 49, intents told apart by ear 54 and more), or when one
// sits an octave or more above the other.
::testing::AssertionResult sound_apart(const std::string& a, const std::string& b) {
    auto ra = load_sound(a), rb = load_sound(b);
    if (ra.index() != 0 || rb.index() != 0) return ::testing::AssertionFailure() << a << " or " << b << " did not decode";
    const std::vector<float> ma = mono(std::get<0>(ra)), mb = mono(std::get<0>(rb));
    const double distance = an::timbre_distance(ma, mb, 48000.0);
    const double octaves = std::fabs(std::log2(an::spectral_centroid(ma, 0, ma.size(), 48000.0) /
                                               an::spectral_centroid(mb, 0, mb.size(), 48000.0)));
    if (distance >= 50.0 || octaves >= 1.0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " sound alike: timbre distance " << distance
                                         << ", " << octaves << " octaves apart";
}

TEST(SoundSet, CuesThatMeanDifferentThingsSoundApart) {
    namespace c = sn::combate;
    // Every intent: its texts are muted by default, so the cue is often all
    // the player gets. Good and bad news moving the same way.
    const std::vector<std::string_view> intents = {c::INTENCION_ATAQUE,  c::INTENCION_BLOQUEO, c::INTENCION_MEJORA,
                                                   c::INTENCION_ESTORBO, c::INTENCION_RITMO,   c::INTENCION_TEXTO,
                                                   c::INTENCION_DESCONOCIDA, c::INTENCION_CAMBIA};
    std::vector<std::pair<std::string, std::string>> pairs = {
        {std::string(c::ESTADO_MEJORA), std::string(c::SATURACION_SUBE)},
        {std::string(c::ESTADO_EMPEORA), std::string(c::SATURACION_BAJA)},
    };
    for (std::size_t i = 0; i < intents.size(); ++i)
        for (std::size_t j = i + 1; j < intents.size(); ++j) pairs.emplace_back(intents[i], intents[j]);
    // Enemies that can share a fight, told apart by more than their place.
    for (const auto& group : naipora::soundgen::enemy_meetings())
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                if (group[i] != group[j]) pairs.emplace_back(sn::enemy_sound(group[i]), sn::enemy_sound(group[j]));
    for (const auto& [a, b] : pairs) EXPECT_TRUE(sound_apart(a, b));
}

TEST(SoundSet, MusicLoopsCleanlyWithMatchingStemsAndOneLoudness) {
    // One unit per looping piece and per track (its five stems together),
    // each decoded, measured and let go.
    std::vector<std::vector<std::string>> units;
    for (const std::string& name : names_where(is_music)) {
        const bool stem = std::any_of(sn::MUSIC_STEMS.begin(), sn::MUSIC_STEMS.end(),
                                      [&](std::string_view st) { return name.ends_with("-" + std::string(st)); });
        if (!stem) units.push_back({name});
    }
    for (const std::string_view track : sn::COMBAT_TRACKS) {
        units.emplace_back();
        for (const std::string_view stem : sn::MUSIC_STEMS) units.back().push_back(sn::music_stem(track, stem));
    }
    std::vector<double> loudness(units.size());
    std::vector<std::string> faults(units.size());
    parallel_for(units.size(), [&](std::size_t u) {
        std::vector<Sound> stems;
        for (const std::string& name : units[u]) {
            auto r = load_sound(name);
            if (r.index() != 0) {
                faults[u] += std::get<1>(r) + "; ";
                return;
            }
            stems.push_back(std::get<0>(std::move(r)));
            const Sound& s = stems.back();
            // The step across the seam is no larger than the music's own steps.
            if (an::seam_step(view(s)) > an::step_percentile(view(s), 99.9)) faults[u] += name + ": seam step; ";
            if (s.frames() != stems.front().frames()) faults[u] += name + ": stem length differs; ";
        }
        if (!faults[u].empty()) return;
        // The stems as the adaptive music mixes them in one state.
        auto mix = [&](naipora::music::MusicState state) {
            const naipora::music::StemGains gains = naipora::music::stem_gains(state, true);
            Sound out = stems.front();
            std::fill(out.samples.begin(), out.samples.end(), 0.0f);
            for (std::size_t k = 0; k < stems.size(); ++k)
                for (std::size_t i = 0; i < out.samples.size(); ++i) out.samples[i] += gains[k] * stems[k].samples[i];
            return out;
        };
        if (stems.size() == 1) {
            loudness[u] = an::integrated_lufs(view(stems.front()));
            return;
        }
        // A track counts in its normal state: base with ritmo and armonia;
        // in no state do its stems add up past full scale.
        loudness[u] = an::integrated_lufs(view(mix(naipora::music::MusicState::Normal)));
        for (int state = 0; state <= static_cast<int>(naipora::music::MusicState::Finish); ++state) {
            const double peak = an::true_peak_db(view(mix(static_cast<naipora::music::MusicState>(state))));
            if (peak > -1.0) faults[u] += units[u].front() + ": state " + std::to_string(state) + " peaks at " +
                                          std::to_string(peak) + " dBTP; ";
        }
    });
    for (const std::string& f : faults) EXPECT_EQ(f, "");
    const auto [lo, hi] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LE(*hi - *lo, 3.0);
}

}  // namespace
