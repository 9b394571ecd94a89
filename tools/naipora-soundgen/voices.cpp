// One short voice per enemy row: a buzzing source (an insect's wings under a
// voice) shaped by two vowel formants, in one to four syllables with a pitch
// contour. Everything is drawn from the enemy's id, so a voice never changes
// while its row stays; the row's act and kind set the register: the first
// act's nuisances chatter high, the later acts sit lower, elites speak in
// more syllables and bosses (and the parts that split from them) growl low
// with a sub-octave under them.
#include <algorithm>
#include <array>
#include <cmath>

#include <auralith/wyrand.hpp>

#include "audio/engine/biquad.hpp"

#include "content/enemies/enemies.hpp"
#include "motifs.hpp"
#include "recipes.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::soundgen {

namespace {

using auralith::audio::Biquad;
using auralith::audio::FilterKind;
using auralith::audio::FilterSpec;

// First and second formants of a, e, i, o, u.
constexpr std::array<std::array<double, 2>, 5> kVowels = {{{800, 1200}, {500, 1900}, {320, 2400}, {500, 900}, {330, 800}}};

std::uint64_t id_seed(std::string_view id) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : id) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

double uniform(auralith::Wyrand& rng, double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(rng.next_u64() >> 11) * 0x1.0p-53;
}

struct VoiceShape {
    double pitch;      // Hz of the first syllable
    int syllables;
    double syllable;   // seconds
    double buzz_hz;    // wing flutter
    bool sub;          // a sub-octave under the voice
};

VoiceShape shape_for(const EnemyDef& def, auralith::Wyrand& rng) {
    // Parts named after a boss speak in the boss's register.
    const bool boss_like = def.kind == EnemyKind::Boss || def.id.starts_with("jefe-");
    VoiceShape v{};
    const double act_base = def.act_number <= 1 ? 420.0 : def.act_number == 2 ? 300.0 : 220.0;
    v.pitch = act_base * uniform(rng, 0.75, 1.3);
    v.syllables = 1 + static_cast<int>(rng.below_u32(3));
    v.syllable = uniform(rng, 0.09, 0.16);
    v.buzz_hz = uniform(rng, 25.0, 70.0);
    if (def.kind == EnemyKind::Elite) {
        v.pitch *= 0.8;
        v.syllables += 1;
    }
    if (boss_like) {
        v.pitch = uniform(rng, 85.0, 140.0);
        v.syllables = 3 + static_cast<int>(rng.below_u32(2));
        v.syllable = uniform(rng, 0.14, 0.2);
        v.sub = true;
    }
    return v;
}

// One syllable: a buzzing saw gliding between two pitches, through two
// band-pass formants of a vowel, added into `out` at `at`.
void syllable(Buffer& out, double at, double length, double f0, double f1, const std::array<double, 2>& vowel,
              double buzz_hz, bool sub) {
    Buffer src(1, length);
    add_tone(src, {.at = 0, .length = length, .freq = f0, .freq_end = f1, .wave = Wave::Saw, .attack = 0.015,
                   .release = 0.03, .vibrato_hz = 6, .vibrato_st = 0.15, .tremolo_hz = buzz_hz, .tremolo = 0.45});
    Biquad a = Biquad::make(FilterSpec{static_cast<float>(vowel[0]), 5.0f, 0.0f, FilterKind::BandPass}, 48000.0f);
    Biquad b = Biquad::make(FilterSpec{static_cast<float>(vowel[1]), 6.0f, 0.0f, FilterKind::BandPass}, 48000.0f);
    const auto start = static_cast<std::size_t>(at * kRate);
    for (std::size_t i = 0; i < src.frames(); ++i) {
        const float x = src.ch[0][i];
        out.add(start + i, a.process(x) + 0.6f * b.process(x) + 0.12f * x, 0.0f);
    }
    if (sub)
        add_tone(out, {.at = at, .length = length, .freq = f0 / 2, .freq_end = f1 / 2, .wave = Wave::Triangle,
                       .attack = 0.02, .release = 0.03, .gain = 0.5});
}

Buffer enemy_voice(const EnemyDef& def) {
    auralith::Wyrand rng(id_seed(def.id));
    const VoiceShape v = shape_for(def, rng);
    Buffer out(1, 0.0);
    double at = 0.0;
    double pitch = v.pitch;
    for (int s = 0; s < v.syllables; ++s) {
        const auto& vowel = kVowels[rng.below_u32(static_cast<std::uint32_t>(kVowels.size()))];
        // Contours: up, down, or a bend; the last syllable tends to fall.
        const double bend = s + 1 == v.syllables ? uniform(rng, 0.7, 1.0) : uniform(rng, 0.8, 1.35);
        out.extend(at + v.syllable + 0.05);
        syllable(out, at, v.syllable, pitch, pitch * bend, vowel, v.buzz_hz, v.sub);
        pitch = std::clamp(pitch * bend * uniform(rng, 0.9, 1.15), 60.0, 900.0);
        at += v.syllable + uniform(rng, 0.01, 0.04);
    }
    return out;
}

}  // namespace

void add_enemy_jobs(std::vector<Job>& jobs) {
    for (const auto& table : content::enemies::ENEMY_TABLES) {
        for (const EnemyDef& def : table) {
            Job job;
            job.names = {sounds::enemy_sound(def.id)};
            const EnemyDef* row = &def;
            job.render = [row](const Take& take) { take(enemy_voice(*row)); };
            job.level = Level::Effect;
            job.loudness_db = kEffectLoudness;
            job.cost = 0.05;
            jobs.push_back(std::move(job));
        }
    }
}

}  // namespace naipora::soundgen
