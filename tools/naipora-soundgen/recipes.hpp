#pragma once
// What the generator makes: one job per sound, or one per music track (whose
// five stems are levelled together). Each family's file adds its jobs;
// `all_jobs` gathers them and checks them against the game's sound list.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "synth.hpp"

namespace naipora::soundgen {

// How a job's sounds are levelled.
enum class Level : unsigned char {
    Effect,  // each sound to its loudest 100 ms
    Music,   // every buffer by one gain, from the whole of the reference mix
};

struct Job {
    std::vector<std::string> names;  // the files written, one per rendered buffer
    std::function<std::vector<Buffer>()> render;
    Level level = Level::Effect;
    double loudness_db = 0.0;           // target: see `Level`
    std::vector<std::size_t> reference;  // Music: the buffers summed to measure loudness
    double cost = 1.0;                   // rough seconds of work, to schedule long jobs first
};

// The effect families' shared loudness (loudest 100 ms) and the music's
// (whole loop), both K-weighted dB. Music stays well under speech and cues.
inline constexpr double kEffectLoudness = -20.0;
inline constexpr double kMusicLoudness = -29.0;

// A sound-effect row: name, loudness offset from the family's in dB, recipe.
struct EffectRow {
    std::string_view name;
    double offset_db;
    Buffer (*make)();
};

void add_effect_jobs(std::vector<Job>& jobs);  // effects.cpp
void add_enemy_jobs(std::vector<Job>& jobs);   // voices.cpp
void add_music_jobs(std::vector<Job>& jobs);   // music.cpp

Job effect_job(const EffectRow& row);

// Every job, covering the game's sound list exactly (fatal otherwise).
std::vector<Job> all_jobs();

}  // namespace naipora::soundgen
