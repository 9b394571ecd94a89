// The generated sound set, as the engine will read it from the build's
// asset folder: every listed name, decoded with the engine's decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <auralith/audio/decode.hpp>
#include <auralith/audio/library.hpp>

#include "analysis.hpp"
#include "sounds/sound_names.hpp"

namespace {

namespace fs = std::filesystem;
namespace an = naipora::soundgen::analysis;
namespace sn = naipora::sounds;
using auralith::audio::Sound;

fs::path sounds_dir() { return fs::path(NAIPORA_BUILD_DIR) / "assets" / "sounds"; }

std::vector<std::string> names_where(bool (*keep)(const std::string&)) {
    std::vector<std::string> out;
    for (const std::string& n : sn::all_names())
        if (keep(n)) out.push_back(n);
    return out;
}
bool is_music(const std::string& n) { return n.starts_with("musica/"); }
bool is_effect(const std::string& n) { return !is_music(n); }
bool any_name(const std::string&) { return true; }

// Decodes `names` (their .ogg files) on several threads; a file that fails
// is reported and left out.
std::map<std::string, Sound> decode(const std::vector<std::string>& names) {
    std::vector<Sound> sounds(names.size());
    std::vector<std::string> errors(names.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < names.size();) {
            auto r = auralith::audio::decode::decode_file(sounds_dir() / (names[i] + ".ogg"));
            if (r.index() == 0) {
                sounds[i] = std::get<0>(std::move(r));
            } else {
                errors[i] = std::get<1>(r);
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    std::map<std::string, Sound> out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!errors[i].empty()) {
            ADD_FAILURE() << errors[i];
        } else {
            out.emplace(names[i], std::move(sounds[i]));
        }
    }
    return out;
}

an::View view(const Sound& s) {
    return {s.samples.data(), s.frames(), static_cast<unsigned>(s.channels), static_cast<double>(s.rate)};
}
double seconds(const Sound& s) { return static_cast<double>(s.frames()) / s.rate; }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

std::string family(const std::string& name) { return name.substr(0, name.find('/')); }

TEST(SoundSet, EveryNameIsOneFileThatDecodesAt48kUnderMinusOneDbfs) {
    // Exactly the listed names and nothing else, so the library registers
    // as many sounds as the list holds.
    std::vector<auralith::audio::library::Entry> entries;
    auralith::audio::library::scan_dir(sounds_dir(), sounds_dir(), entries);
    std::map<std::string, int> files;
    for (const auto& e : entries) ++files[e.name];
    for (const std::string& name : sn::all_names()) EXPECT_EQ(files[name], 1) << name;
    EXPECT_EQ(entries.size(), sn::all_names().size());

    const auto sounds = decode(names_where(any_name));
    for (const auto& [name, s] : sounds) {
        EXPECT_EQ(s.rate, 48000u) << name;
        EXPECT_GT(s.frames(), 0u) << name;
        EXPECT_LE(an::peak_db(view(s)), -1.0) << name;
    }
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
        loudness[family(name)].push_back(an::loudest_window_db(view(s)));
    }
    // Rhythm ticks: a sharp attack, the peak within 5 ms of the onset.
    for (const auto name : {sn::combate::BASTON_TOC, sn::combate::BASTON_TOC_CUENTA}) {
        const std::vector<float> m = an::mono(view(sounds.at(std::string(name))));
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
    auto loud = [&](std::string_view n) { return an::loudest_window_db(view(sounds.at(std::string(n)))); };
    EXPECT_GE(loud(sn::combate::GOLPE_MEDIO), loud(sn::combate::GOLPE_LEVE) + 3.0);
    EXPECT_GE(loud(sn::combate::GOLPE_FUERTE), loud(sn::combate::GOLPE_MEDIO) + 3.0);

    auto pitch = [&](std::string_view n) {
        const std::vector<float> m = an::mono(view(sounds.at(std::string(n))));
        return an::dominant_hz(m, 0, m.size(), 48000.0);
    };
    const double semitones = 12.0 * std::log2(pitch(sn::combate::BASTON_TOC_CUENTA) / pitch(sn::combate::BASTON_TOC));
    EXPECT_GE(std::fabs(semitones), 5.0);

    // Spectral centroid of the first third against the last third.
    auto thirds = [&](std::string_view n) {
        const std::vector<float> m = an::mono(view(sounds.at(std::string(n))));
        const std::size_t third = m.size() / 3;
        return std::pair{an::spectral_centroid(m, 0, third, 48000.0),
                         an::spectral_centroid(m, m.size() - third, m.size(), 48000.0)};
    };
    const auto [up_first, up_last] = thirds(sn::combate::ESTADO_MEJORA);
    EXPECT_GT(up_last, up_first);
    const auto [down_first, down_last] = thirds(sn::combate::ESTADO_EMPEORA);
    EXPECT_LT(down_last, down_first);
}

TEST(SoundSet, MusicLoopsCleanlyWithMatchingStemsAndOneLoudness) {
    const auto sounds = decode(names_where(is_music));
    std::vector<double> loudness;
    for (const auto& [name, s] : sounds) {
        // The step across the seam is no larger than the music's own steps.
        EXPECT_LE(an::seam_step(view(s)), an::step_percentile(view(s), 99.9)) << name;
        const bool stem = std::any_of(sn::MUSIC_STEMS.begin(), sn::MUSIC_STEMS.end(),
                                      [&](std::string_view st) { return name.ends_with("-" + std::string(st)); });
        if (!stem) loudness.push_back(an::integrated_db(view(s)));
    }
    for (const std::string_view track : sn::COMBAT_TRACKS) {
        const Sound& base = sounds.at(sn::music_stem(track, "base"));
        for (const std::string_view stem : sn::MUSIC_STEMS)
            EXPECT_EQ(sounds.at(sn::music_stem(track, stem)).frames(), base.frames()) << track << " " << stem;
        // The track's normal state, base with ritmo and armonia, against the other pieces.
        Sound mix = base;
        for (const std::string_view stem : {"ritmo", "armonia"}) {
            const Sound& s = sounds.at(sn::music_stem(track, stem));
            for (std::size_t i = 0; i < std::min(mix.samples.size(), s.samples.size()); ++i) mix.samples[i] += s.samples[i];
        }
        loudness.push_back(an::integrated_db(view(mix)));
    }
    const auto [lo, hi] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LE(*hi - *lo, 3.0);
}

}  // namespace
