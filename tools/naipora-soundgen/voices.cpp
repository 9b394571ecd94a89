// One short voice per enemy row: a buzzing source (an insect's wings under a
// voice) shaped by two vowel formants, in one to four syllables with a pitch
// contour. Everything is drawn from the enemy's id, so a voice never changes
// while its row stays; the row's act and kind set the register: the first
// act's nuisances chatter high, the later acts sit lower, elites speak in
// more syllables and bosses (and the parts that split from them) growl low
// with a sub-octave under them.
//
// Enemies that meet in one fight (an encounter group, or one that brings
// the others in) must not be told apart by their stereo place alone: each
// gets one of four characters (a source, a set of vowels, a register, a
// body size), none shared with an enemy it meets. Characters are handed out in table order,
// each enemy the first one its earlier companions left free, so the first
// of a group keeps the plain voice.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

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

// A voice's character: what buzzes, which vowels it shapes, how high, and
// how large the creature (its formants scaled with its size).
struct Character {
    Wave source;
    std::array<std::size_t, 2> vowels;  // two of `kVowels`; all five when equal
    double register_ratio;
    double formant_ratio;
    double buzz_ratio;  // wing flutter against the drawn one
    double breath;      // share of noise in the source, 0..1
};
constexpr std::array<Character, 4> kCharacters = {{
    {Wave::Saw, {0, 0}, 1.0, 1.0, 1.0, 0.0},        // the plain voice: a buzzing saw, any vowel
    {Wave::Square, {1, 2}, 2.0, 1.35, 1.8, 0.0},    // small, nasal, an octave up, fast wings, e and i
    {Wave::Triangle, {3, 4}, 0.5, 0.75, 0.5, 0.0},  // large, hollow, an octave down, slow wings, o and u
    {Wave::Saw, {0, 3}, 1.0, 1.0, 1.0, 0.75},       // breathy: a whisper through a and o
}};

// Enemies that come in during a fight: the first act's boss leaves as its
// two parts arrive together; "networking" introduces up to two contacts.
constexpr std::array<std::array<std::string_view, 4>, 2> kBringsIn = {{
    {"jefe-cadena-nvda", "jefe-cadena-jaws", "", ""},
    {"networking", "velocista", "influencer", "experto"},
}};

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
    Character character;
};

// The character of every enemy row, by id (see the top of the file).
const std::map<std::string_view, std::size_t>& characters() {
    static const std::map<std::string_view, std::size_t> table = [] {
        std::map<std::string_view, std::set<std::string_view>> meets;
        for (const std::vector<std::string_view>& group : enemy_meetings())
            for (const std::string_view a : group)
                for (const std::string_view b : group)
                    if (a != b) meets[a].insert(b);
        std::map<std::string_view, std::size_t> out;
        for (const auto& table_rows : content::enemies::ENEMY_TABLES)
            for (const EnemyDef& def : table_rows) {
                const std::set<std::string_view>& others = meets[def.id];
                auto taken = [&](std::size_t c) {
                    return std::any_of(others.begin(), others.end(), [&](std::string_view other) {
                        const auto it = out.find(other);
                        return it != out.end() && it->second == c;
                    });
                };
                std::size_t c = 0;
                while (c + 1 < kCharacters.size() && taken(c)) ++c;
                out[def.id] = c;
            }
        return out;
    }();
    return table;
}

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
    const std::size_t character = characters().at(def.id);
    v.character = kCharacters[character];
    // A boss's growl would hide another character's colour.
    v.sub = v.sub && character == 0;
    v.pitch *= v.character.register_ratio;
    v.buzz_hz *= v.character.buzz_ratio;
    return v;
}

// One syllable: a buzzing source gliding between two pitches, through two
// band-pass formants of a vowel, added into `out` at `at`.
void syllable(Buffer& out, double at, double length, double f0, double f1, const std::array<double, 2>& vowel,
              const VoiceShape& v, std::uint64_t seed) {
    Buffer src(1, length);
    const double breath = v.character.breath;
    add_tone(src, {.at = 0, .length = length, .freq = f0, .freq_end = f1, .wave = v.character.source,
                   .attack = 0.015, .release = 0.03, .gain = 1.0 - breath, .vibrato_hz = 6, .vibrato_st = 0.15,
                   .tremolo_hz = v.buzz_hz, .tremolo = 0.45});
    if (breath > 0.0)
        add_noise(src, {.at = 0, .length = length, .attack = 0.015, .release = 0.03, .gain = 1.6 * breath,
                        .filter = FilterKind::None, .tremolo_hz = v.buzz_hz, .tremolo = 0.45, .seed = seed});
    const double size = v.character.formant_ratio;
    Biquad a = Biquad::make(FilterSpec{static_cast<float>(vowel[0] * size), 5.0f, 0.0f, FilterKind::BandPass}, 48000.0f);
    Biquad b = Biquad::make(FilterSpec{static_cast<float>(vowel[1] * size), 6.0f, 0.0f, FilterKind::BandPass}, 48000.0f);
    const auto start = static_cast<std::size_t>(at * kRate);
    for (std::size_t i = 0; i < src.frames(); ++i) {
        const float x = src.ch[0][i];
        out.add(start + i, a.process(x) + 0.6f * b.process(x) + 0.12f * x, 0.0f);
    }
    if (v.sub)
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
        // The drawn vowel, folded onto the character's two when it has them.
        const std::uint32_t drawn = rng.below_u32(static_cast<std::uint32_t>(kVowels.size()));
        const auto& pick = v.character.vowels;
        const auto& vowel = kVowels[pick[0] == pick[1] ? drawn : pick[drawn % 2]];
        // Contours: up, down, or a bend; the last syllable tends to fall.
        const double bend = s + 1 == v.syllables ? uniform(rng, 0.7, 1.0) : uniform(rng, 0.8, 1.35);
        out.extend(at + v.syllable + 0.05);
        syllable(out, at, v.syllable, pitch, pitch * bend, vowel, v, id_seed(def.id) + static_cast<unsigned>(s));
        pitch = std::clamp(pitch * bend * uniform(rng, 0.9, 1.15), 60.0, 900.0);
        at += v.syllable + uniform(rng, 0.01, 0.04);
    }
    return out;
}

}  // namespace

std::vector<std::vector<std::string_view>> enemy_meetings() {
    std::vector<std::vector<std::string_view>> out;
    for (std::uint8_t act = 1; act <= 3; ++act)
        for (const CombatKind kind : {CombatKind::Normal, CombatKind::Elite, CombatKind::Boss})
            for (content::enemies::EncounterGroup& group : content::enemies::encounters(act, kind))
                if (group.size() > 1) out.push_back(std::move(group));
    for (const auto& brings : kBringsIn) {
        out.emplace_back();
        for (const std::string_view id : brings)
            if (!id.empty()) out.back().push_back(id);
    }
    return out;
}

void add_enemy_jobs(std::vector<Job>& jobs) {
    for (const auto& table : content::enemies::ENEMY_TABLES) {
        for (const EnemyDef& def : table) {
            Job job;
            job.names = {sounds::enemy_sound(def.id)};
            const EnemyDef* row = &def;
            job.render = [row](const Take& take) { take(enemy_voice(*row)); };
            job.level = Level::Effect;
            // A voice per enemy, often all at once: a little under the cues.
            job.loudness_db = kEffectLoudness - 2.0;
            job.cost = 0.05;
            jobs.push_back(std::move(job));
        }
    }
}

}  // namespace naipora::soundgen
