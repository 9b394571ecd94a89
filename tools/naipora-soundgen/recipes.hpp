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

// How a job's sounds are levelled (loudness as `analysis` measures it).
enum class Level : unsigned char {
    Effect,  // each sound by its loudest 100 ms
    Music,   // every buffer by one gain, from the integrated loudness of the reference mix
};

// Takes a job's buffers one at a time.
using Take = std::function<void(Buffer)>;

struct Job {
    std::vector<std::string> names;  // the files written, one per rendered buffer
    // Renders the buffers into `take` one by one, in `names` order: a track's
    // stems come from one score in turn, and each is let go once written.
    std::function<void(const Take& take)> render;
    Level level = Level::Effect;
    double loudness_db = 0.0;   // target: see `Level`
    std::size_t reference = 1;  // Music: how many of the first buffers are summed to measure loudness
    double cost = 1.0;          // rough seconds of work, to schedule long jobs first
};

// The effect families' shared loudness (loudest 100 ms) and the music's
// (whole loop), LUFS. The game plays music at 0.2 (-14 dB) by default: with
// the master's make-up it reaches the player near -30 LUFS, about 12 LU
// under a screen reader's speech, so the adaptive music can be followed
// while the speech goes on. A cue alone reaches the player 6 to 10 LU over
// the music and under the speech; the headroom left over is for the cues
// that sound together (a turn's change, a fight's entrance), which must
// stay under the speech's loudest moments and clear of the master's clip.
inline constexpr double kEffectLoudness = -23.0;
inline constexpr double kMusicLoudness = -20.0;

// A sound-effect row: name, loudness offset from the family's in dB, recipe.
struct EffectRow {
    std::string_view name;
    double offset_db;
    Buffer (*make)();
};

void add_effect_jobs(std::vector<Job>& jobs);  // effects.cpp
void add_enemy_jobs(std::vector<Job>& jobs);   // voices.cpp
void add_music_jobs(std::vector<Job>& jobs);   // music.cpp

// The groups of enemy ids that can share a fight: the encounter groups and
// the enemies that bring others in (voices.cpp). Their voices must differ.
std::vector<std::vector<std::string_view>> enemy_meetings();

Job effect_job(const EffectRow& row);

// Every job, covering the game's sound list exactly (fatal otherwise).
std::vector<Job> all_jobs();

}  // namespace naipora::soundgen
