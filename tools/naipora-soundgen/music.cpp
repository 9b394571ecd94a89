// The music: for each combat track five stems of one tempo, key and exact
// length, and the looping pieces of the map, the rooms and the menu.
//   base     bass and a low drone: always on
//   ritmo    the drum kit of the track: drive
//   armonia  chords and the track's lead: calm with base alone
//   peligro  a low ostinato a semitone apart, a trembling cluster and a
//            ticking clock: danger, in place of armonia
//   remate   brass stabs and a rising bell run: the finish
// Each act has its own key, tempo, kit and lead (the first digital and
// plucked, the second a street band of wood and shakers, the third a glassy
// office); elites play harder, and each boss phase is a step up in tempo,
// key or kit. Every note is rendered into a wrapping buffer and the reverb
// runs over the loop twice, so the end flows into the start.
#include <array>
#include <cmath>

#include <auralith/wyrand.hpp>

#include "audio/engine/biquad.hpp"

#include "motifs.hpp"
#include "recipes.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::soundgen {

namespace {

using auralith::audio::FilterKind;
namespace s = naipora::sounds;

using Scale = std::array<int, 7>;
// Semitones above the tonic for the seven degrees, ascending within one octave; `Score::note` adds
// the octaves, so degree 7 is never stored here.
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr Scale kPhrygian = {0, 1, 3, 5, 7, 8, 10};
constexpr Scale kHarmonic = {0, 2, 3, 5, 7, 8, 11};
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kLydian = {0, 2, 4, 6, 7, 9, 11};

enum class Kit : std::uint8_t { None, Soft, Digital, Street, Office, Heavy, Construction, Glitch };
enum class Lead : std::uint8_t { Pluck, Marimba, Bell, Glass };

// The rows further down fill this by position, so a field added or moved here shifts their values.
struct Style {
    double bpm;
    int root;  // MIDI note of the tonic in the bass octave
    Scale scale;
    // Counted from 0, so {0, 3, 5, 4} puts the roots on the first, fourth, sixth and fifth
    // degrees. Pieces of 8, 12 or 16 bars hold whole rounds of four, so the progression closes at
    // the loop's seam.
    std::array<int, 4> chords;  // scale degrees, one per bar, repeated
    int bars;
    Kit kit;
    Lead lead;
    double density;  // 0..1: how busy the lead and the drums are
    std::uint64_t seed;
};

// Beats and notes of one piece, on the loop's own grid.
class Score {
public:
    // The beat is rounded to a whole number of frames, so the loop's length is an exact integer
    // and every stem made from the score has it. The tempo shifts by a hair for this.
    Score(const Style& st) : st_(st), spb_(std::round(kRate * 60.0 / st.bpm)), rng_(st.seed) {}

    std::size_t frames() const { return static_cast<std::size_t>(spb_) * 4u * static_cast<std::size_t>(st_.bars); }
    double beat(double b) const { return b * spb_ / kRate; }
    double beat_len() const { return spb_ / kRate; }
    // The buffer wraps, so a note or its tail past the last frame is added at the start and not
    // cut off.
    Buffer empty() const { return Buffer::of_frames(2, frames(), true); }
    // A note of scale degree `deg` (any integer; 7 is the octave) above the root, plus octaves.
    double note(int deg, int octave = 0) const {
        // Brings negative degrees into 0..6, since `%` keeps the sign in C++. Degree -1 gives d =
        // 6 and o = -1, the seventh just below the root; degree 9 gives d = 2 and o = 1, the third
        // an octave up.
        const int d = ((deg % 7) + 7) % 7;
        const int o = (deg - d) / 7;
        return st_.root + st_.scale[static_cast<std::size_t>(d)] + 12 * (o + octave);
    }
    int chord(int bar) const { return st_.chords[static_cast<std::size_t>(bar % 4)]; }
    // Uniform in [0, 1), from the top 53 bits, as many as a double holds exactly. Each call moves
    // the generator on, so the number and order of calls decide the later random choices in the
    // piece.
    double roll() { return static_cast<double>(rng_.next_u64() >> 11) * 0x1.0p-53; }
    const Style& style() const { return st_; }

private:
    Style st_;
    double spb_;
    auralith::Wyrand rng_;
};

// ------------------------------------------------------------------ instruments

void bass(Buffer& b, double at, double midi, double len, double gain) {
    add_tone(b, {.at = at, .length = len, .freq = midi_hz(midi), .wave = Wave::Saw, .attack = 0.006,
                 .decay = len * 0.8, .release = 0.04, .gain = gain, .cutoff = 500, .cutoff_end = 300});
    add_tone(b, {.at = at, .length = len, .freq = midi_hz(midi), .attack = 0.006, .decay = len, .release = 0.04,
                 .gain = gain * 0.8});
}

void pad(Buffer& b, double at, double midi, double len, double gain, double pan, double cutoff = 1400) {
    add_tone(b, {.at = at, .length = len, .freq = midi_hz(midi), .wave = Wave::Saw, .attack = len * 0.25,
                 .release = len * 0.3, .gain = gain, .pan = pan, .vibrato_hz = 4.5, .vibrato_st = 0.05,
                 .cutoff = cutoff, .detune_cents = 9});
}

// Bell and Glass ring for 1.5 times the length they are given, so they overlap the next step;
// Pluck and Marimba stay within it.
void lead_note(Buffer& b, Lead lead, double at, double midi, double len, double gain, double pan) {
    const double f = midi_hz(midi);
    switch (lead) {
        case Lead::Pluck:
            add_tone(b, {.at = at, .length = len, .freq = f, .wave = Wave::Square, .attack = 0.003, .decay = len * 0.35,
                         .release = 0.03, .gain = gain, .pan = pan, .cutoff = 3200, .cutoff_end = 700});
            break;
        case Lead::Marimba: motif::mallet(b, at, f, len, gain * 1.3, pan); break;
        case Lead::Bell: motif::bell(b, at, f, len * 1.5, gain, pan); break;
        case Lead::Glass:
            add_tone(b, {.at = at, .length = len * 1.5, .freq = f, .attack = 0.02, .decay = len * 0.6, .release = 0.05,
                         .gain = gain, .pan = pan, .fm_ratio = 3.5, .fm_index = 0.6});
            break;
    }
}

void kick(Buffer& b, double at, double gain) { motif::thump(b, at, 120, 45, 0.22, gain); }
void snare(Buffer& b, double at, double gain, std::uint64_t seed) {
    add_noise(b, {.at = at, .length = 0.16, .attack = 0.001, .decay = 0.05, .release = 0.02, .gain = gain,
                  .filter = FilterKind::BandPass, .freq = 1900, .q = 0.7, .seed = seed});
    motif::thump(b, at, 210, 160, 0.08, gain * 0.5);
}
void hat(Buffer& b, double at, double gain, double pan, std::uint64_t seed) {
    add_noise(b, {.at = at, .length = 0.04, .attack = 0.001, .decay = 0.012, .release = 0.01, .gain = gain, .pan = pan,
                  .filter = FilterKind::HighPass, .freq = 7000, .q = 0.7, .seed = seed});
}
// The 15 ms attack, against 1 ms for `hat`, turns the burst into a soft shake with no hard click.
void shaker(Buffer& b, double at, double gain, double pan, std::uint64_t seed) {
    add_noise(b, {.at = at, .length = 0.07, .attack = 0.015, .decay = 0.02, .release = 0.02, .gain = gain, .pan = pan,
                  .filter = FilterKind::BandPass, .freq = 5500, .q = 1.0, .seed = seed});
}

// ------------------------------------------------------------------ stems

Buffer base_stem(Score& sc, double gain = 1.0) {
    Buffer b = sc.empty();
    const double bl = sc.beat_len();
    for (int bar = 0; bar < sc.style().bars; ++bar) {
        const int c = sc.chord(bar);
        const double t = sc.beat(4.0 * bar);
        // Root and fifth only, an octave above the bass line; the third that colours the chord
        // comes from `armonia_stem`.
        pad(b, t, sc.note(c, 0) + 12, 4 * bl, 0.12 * gain, -0.3, 700);
        pad(b, t, sc.note(c + 4, 0) + 12, 4 * bl, 0.1 * gain, 0.3, 700);
        // Above 0.5 density the bass plays eighth notes, with the fourth and the last of the bar
        // (k = 3 and 7) up an octave; otherwise it plays four quarter notes.
        const bool busy = sc.style().density > 0.5;
        for (int k = 0; k < (busy ? 8 : 4); ++k) {
            const double step = busy ? 0.5 : 1.0;
            const bool octave = busy && k % 4 == 3;
            bass(b, t + sc.beat(k * step), sc.note(c) + (octave ? 12 : 0), bl * step * 0.9, 0.55 * gain);
        }
    }
    reverb(b, 0.12, 0.5);
    return b;
}

// Walks the loop in sixteenths and lets the kit choose what sounds on each. Fixed hits hold the
// groove, and `roll` adds optional ones whose chance grows with the density.
Buffer ritmo_stem(Score& sc) {
    Buffer b = sc.empty();
    const Kit kit = sc.style().kit;
    std::uint64_t seed = sc.style().seed * 31;
    const double d = sc.style().density;
    for (int bar = 0; bar < sc.style().bars; ++bar) {
        // Every fourth bar ends in a fill that leads into the next phrase.
        if (kit != Kit::None && kit != Kit::Soft && bar % 4 == 3)
            for (int k = 0; k < 4; ++k) snare(b, sc.beat(4.0 * bar + 3.0 + k / 4.0), 0.2 + 0.08 * k, seed + 977u * k);
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            const double t = sc.beat(4.0 * bar + sixteenth / 4.0);
            const bool beat = sixteenth % 4 == 0, half = sixteenth % 2 == 0;
            // The beat within the bar, 0 to 3: an odd value is the second or fourth beat, where
            // the backbeat falls.
            const int in_beat = sixteenth / 4;
            // Moves on even when nothing sounds, so each sixteenth has its own noise and no two
            // hats are the same burst.
            ++seed;
            switch (kit) {
                case Kit::None: break;
                case Kit::Soft:
                    if (beat && in_beat % 2 == 0) kick(b, t, 0.5);
                    if (half && !beat) shaker(b, t, 0.25, 0.3, seed);
                    break;
                case Kit::Digital:
                    if (beat && (in_beat % 2 == 0 || sc.roll() < d * 0.3)) kick(b, t, 0.8);
                    if (beat && in_beat % 2 == 1) snare(b, t, 0.5, seed);
                    // `half` is tested first, so numbers are drawn only for the odd sixteenths.
                    // Reordering the test would shift the draws that follow.
                    if (half || sc.roll() < d * 0.5) hat(b, t, half ? 0.3 : 0.18, 0.25, seed);
                    if (sixteenth == 14 && sc.roll() < d) motif::blip(b, t, midi_hz(sc.note(0, 3)), 0.05, Wave::Square, 0.15);
                    break;
                case Kit::Street:
                    if (sixteenth == 0 || sixteenth == 10 || (sixteenth == 8 && sc.roll() < d)) kick(b, t, 0.7);
                    if (sixteenth == 4 || sixteenth == 12) motif::mallet(b, t, 900, 0.08, 0.6, -0.3);
                    // The off-beat eighths (2, 6, 10, 14) come 20 ms late, which gives the swing.
                    if (half) shaker(b, t + (sixteenth % 4 == 2 ? 0.02 : 0.0), 0.35, 0.35, seed);
                    if (sixteenth % 3 == 0 && sc.roll() < d * 0.6) motif::mallet(b, t, 520, 0.1, 0.35, 0.4);
                    break;
                case Kit::Office:
                    if (beat) kick(b, t, 0.75);
                    if (beat && in_beat % 2 == 1) snare(b, t, 0.35, seed);
                    if (sixteenth % 4 == 2) hat(b, t, 0.35, -0.2, seed);
                    if (!half && sc.roll() < d * 0.5) motif::click(b, t, 3000, 0.2, seed, 0.4);
                    break;
                case Kit::Heavy:
                    if (beat || (sixteenth == 6 && sc.roll() < d) || sixteenth == 14) kick(b, t, 0.85);
                    if (beat && in_beat % 2 == 1) snare(b, t, 0.6, seed);
                    if (half) hat(b, t, 0.3, 0.2, seed);
                    break;
                case Kit::Construction:
                    if (beat) kick(b, t, 0.8);
                    if (beat && in_beat % 2 == 1) motif::ping(b, t, 620, 0.25, 0.35, 2.76, -0.3);
                    if (sixteenth % 4 == 3 && sc.roll() < d) motif::ping(b, t, 1250, 0.12, 0.2, 2.76, 0.4);
                    if (half) hat(b, t, 0.22, 0.1, seed);
                    break;
                case Kit::Glitch:
                    if (beat && in_beat != 3) kick(b, t, 0.75);
                    if (sixteenth == 12) snare(b, t, 0.45, seed);
                    // Two draws: one decides whether to play, the next picks a degree. `roll`
                    // stays below 1, so the product truncates to 0..6.
                    if (sc.roll() < d * 0.45)
                        motif::blip(b, t, midi_hz(sc.note(static_cast<int>(sc.roll() * 7), 3)), 0.04, Wave::Square,
                                    0.15);
                    if (half) hat(b, t, 0.2, -0.3, seed);
                    break;
            }
        }
    }
    reverb(b, 0.08, 0.4);
    return b;
}

Buffer armonia_stem(Score& sc, double gain = 1.0) {
    Buffer b = sc.empty();
    const double bl = sc.beat_len();
    const Lead lead = sc.style().lead;
    for (int bar = 0; bar < sc.style().bars; ++bar) {
        const int c = sc.chord(bar);
        const double t = sc.beat(4.0 * bar);
        // Degrees c, c + 2 and c + 4 stack the chord's root, third and fifth from the scale,
        // spread left to right.
        pad(b, t, sc.note(c, 1), 4 * bl, 0.1 * gain, -0.4);
        pad(b, t, sc.note(c + 2, 1), 4 * bl, 0.1 * gain, 0.0);
        pad(b, t, sc.note(c + 4, 1), 4 * bl, 0.1 * gain, 0.4);
        // The lead walks the chord's tones, a rising walk in the first half
        // of the loop and a turning one in the second; odd bars vary it.
        const int steps = sc.style().density > 0.45 ? 8 : 4;
        const bool vary = bar % 2 == 1;
        const bool answer = bar >= sc.style().bars / 2;
        for (int k = 0; k < steps; ++k) {
            // Leaves about one step in seven silent. The draw is made on every step, so a rest
            // does not shift the later ones.
            if (sc.roll() < 0.15) continue;
            static constexpr std::array<int, 8> kWalk = {0, 2, 4, 7, 4, 2, 4, 9};
            static constexpr std::array<int, 8> kAnswer = {7, 4, 2, 4, 9, 7, 4, 2};
            const auto& walk = answer ? kAnswer : kWalk;
            // For combate-a1, bar 1, k = 2: c is 6, the walk gives 4 and the variation 1, so deg
            // is 11. `note(11, 2)` is then 45 + 7 + 36 = 88.
            const int deg = c + walk[static_cast<std::size_t>(k % 8)] + (vary && k % 3 == 2 ? 1 : 0);
            const double step = 4.0 / steps;
            lead_note(b, lead, t + sc.beat(k * step), sc.note(deg, 2), bl * step, 0.45 * gain, k % 2 ? 0.35 : -0.35);
        }
    }
    reverb(b, 0.22, 0.6);
    return b;
}

// Stays on the tonic through the whole loop and ignores the chords, so the tension does not
// resolve. It draws no random numbers, so its place in the rendering order does not affect the
// other stems.
Buffer peligro_stem(Score& sc) {
    Buffer b = sc.empty();
    const double bl = sc.beat_len();
    for (int bar = 0; bar < sc.style().bars; ++bar) {
        const double t = sc.beat(4.0 * bar);
        const double low = sc.style().root;
        // Over root 45 the figure is 45, 57, 45, 58, twice a bar: the semitone is heard only in
        // the upper octave.
        for (int k = 0; k < 8; ++k)
            bass(b, t + sc.beat(k * 0.5), low + (k % 4 == 3 ? 1 : 0) + (k % 2 ? 12 : 0), bl * 0.4, 0.4);
        // A trembling cluster: the tonic, a semitone above and the tritone.
        for (const double n : {low + 24, low + 25, low + 30})
            add_tone(b, {.at = t, .length = 4 * bl, .freq = midi_hz(n), .wave = Wave::Saw, .attack = bl, .release = bl,
                         .gain = 0.06, .pan = (n - low - 27) / 4.0, .tremolo_hz = 7, .tremolo = 0.6,
                         .cutoff = 1600, .detune_cents = 12});
        for (int k = 0; k < 8; ++k) motif::mallet(b, t + sc.beat(k * 0.5), k % 2 ? 1500 : 1800, 0.05, 0.18, 0.5);
        if (bar % 2 == 1) motif::thump(b, t + sc.beat(3.0), 70, 40, 0.3, 0.5);
    }
    reverb(b, 0.15, 0.6);
    return b;
}

Buffer remate_stem(Score& sc) {
    Buffer b = sc.empty();
    const double bl = sc.beat_len();
    for (int bar = 0; bar < sc.style().bars; ++bar) {
        const int c = sc.chord(bar);
        const double t = sc.beat(4.0 * bar);
        // Full triads on beats 0, 1.5 and 3, the middle one off the beat, with the root left, the
        // third centred and the fifth right.
        for (const double at : {0.0, 1.5, 3.0})
            for (const int k : {0, 2, 4})
                motif::brass(b, t + sc.beat(at), midi_hz(sc.note(c + k, 1)), bl * 0.7, 0.26, (k - 2) * 0.25);
        for (int k = 0; k < 16; ++k)
            motif::bell(b, t + sc.beat(k * 0.25), midi_hz(sc.note(c + k % 8, 3)), bl * 0.5, 0.16, k % 2 ? 0.5 : -0.5);
    }
    reverb(b, 0.2, 0.6);
    return b;
}

// ------------------------------------------------------------------ pieces

struct TrackRow {
    std::string_view track;
    Style style;
};

constexpr TrackRow kTracks[] = {
    {"combate-a1", {112, 45, kDorian, {0, 6, 5, 6}, 16, Kit::Digital, Lead::Pluck, 0.6, 101}},
    {"combate-a2", {100, 50, kMinor, {0, 3, 5, 4}, 16, Kit::Street, Lead::Marimba, 0.55, 102}},
    {"combate-a3", {124, 42, kMinor, {0, 5, 2, 6}, 16, Kit::Office, Lead::Glass, 0.6, 103}},
    {"combate-elite", {132, 48, kHarmonic, {0, 5, 3, 4}, 16, Kit::Heavy, Lead::Pluck, 0.8, 104}},
    {"jefe-cadena-f1", {120, 40, kPhrygian, {0, 1, 0, 6}, 16, Kit::Digital, Lead::Bell, 0.65, 105}},
    {"jefe-cadena-f2", {136, 41, kPhrygian, {0, 1, 3, 1}, 16, Kit::Heavy, Lead::Pluck, 0.85, 106}},
    {"jefe-obra-f1", {104, 43, kMinor, {0, 5, 6, 4}, 16, Kit::Construction, Lead::Marimba, 0.6, 107}},
    {"jefe-obra-f2", {118, 44, kHarmonic, {0, 5, 1, 4}, 16, Kit::Construction, Lead::Pluck, 0.85, 108}},
    {"jefe-actualizacion-f1", {116, 47, kMinor, {0, 2, 5, 6}, 16, Kit::Office, Lead::Glass, 0.6, 109}},
    {"jefe-actualizacion-f2", {128, 46, kPhrygian, {0, 1, 5, 4}, 16, Kit::Heavy, Lead::Glass, 0.75, 110}},
    {"jefe-actualizacion-f3", {140, 47, kHarmonic, {0, 0, 1, 4}, 16, Kit::Glitch, Lead::Pluck, 0.9, 111}},
};
// Catches a missing or extra row by count only; a misspelt name is caught when `all_jobs` compares
// the finished names with the sound list.
static_assert(std::size(kTracks) == s::COMBAT_TRACKS.size());

Job track_job(const TrackRow& row) {
    Job job;
    // The names follow `MUSIC_STEMS`, and each buffer is matched to a name by position, so that
    // list must keep the order of the `take` calls below.
    for (const std::string_view stem : s::MUSIC_STEMS) job.names.push_back(s::music_stem(row.track, stem));
    const Style style = row.style;
    job.render = [style](const Take& take) {
        // A new score restarts the random sequence from the seed, so a track renders the same each
        // time. The five stems share it: an extra `roll` in `ritmo_stem` would change the lead in
        // `armonia_stem`.
        Score sc(style);
        take(base_stem(sc));
        take(ritmo_stem(sc));
        take(armonia_stem(sc));
        take(peligro_stem(sc));
        take(remate_stem(sc));
    };
    job.level = Level::Music;
    job.loudness_db = kMusicLoudness;
    job.reference = 3;  // the normal state: base, ritmo and armonia
    job.cost = 10.0;
    return job;
}

// A looping piece: the stems it keeps, mixed at the given gains.
Job piece_job(std::string name, const Style& style, double base, double ritmo, double armonia) {
    Job job;
    job.names = {std::move(name)};
    // Captures the style by value: the callers pass temporaries and a local array, gone by the
    // time the job runs.
    job.render = [style, base, ritmo, armonia](const Take& take) {
        Score sc(style);
        Buffer mix = base_stem(sc, base);
        // At gain 0 the drums are not rendered at all. The stems share a score and so a length,
        // which `mix` needs since it drops frames past the shorter buffer.
        if (ritmo > 0) mix.mix(ritmo_stem(sc), static_cast<float>(ritmo));
        mix.mix(armonia_stem(sc, armonia), 1.0f);
        take(std::move(mix));
    };
    job.level = Level::Music;
    job.loudness_db = kMusicLoudness;
    job.cost = 4.0;
    return job;
}

}  // namespace

void add_music_jobs(std::vector<Job>& jobs) {
    for (const TrackRow& row : kTracks) jobs.push_back(track_job(row));
    // The map of each act: its key, slower and sparse, no drums.
    const Style maps[s::MAP_MUSIC_ACTS] = {
        {84, 45, kDorian, {0, 3, 6, 3}, 12, Kit::None, Lead::Pluck, 0.3, 201},
        {78, 50, kMinor, {0, 5, 3, 6}, 12, Kit::Soft, Lead::Marimba, 0.3, 202},
        {88, 42, kMinor, {0, 2, 5, 4}, 12, Kit::None, Lead::Glass, 0.3, 203},
    };
    // Acts count from 1 and the rows from 0. A new act needs a row in `maps`: one left out would
    // be zero-filled, with a tempo of 0 as the divisor in `Score`. The drum gain of 0.4 is heard
    // only in act 2, the one row with a kit.
    for (int act = 1; act <= s::MAP_MUSIC_ACTS; ++act)
        jobs.push_back(piece_job(s::map_music(act), maps[act - 1], 0.8, 0.4, 0.9));
    jobs.push_back(piece_job(std::string(s::musica::MENU),
                             {90, 48, kMajor, {0, 5, 3, 4}, 12, Kit::None, Lead::Bell, 0.3, 204}, 0.9, 0, 1.0));
    jobs.push_back(piece_job(std::string(s::musica::EVENTO),
                             {72, 46, kLydian, {0, 1, 0, 4}, 8, Kit::None, Lead::Glass, 0.3, 205}, 0.7, 0, 1.0));
    jobs.push_back(piece_job(std::string(s::musica::DESCANSO),
                             {66, 41, kMajor, {0, 3, 5, 4}, 8, Kit::None, Lead::Marimba, 0.2, 206}, 0.8, 0, 0.9));
    // The only one of these four single pieces with drums. Its density of 0.6 also passes the
    // thresholds for an eighth-note bass and an eight-step lead, where the others stay at four a
    // bar.
    jobs.push_back(piece_job(std::string(s::musica::TIENDA),
                             {108, 43, kMajor, {0, 3, 4, 0}, 12, Kit::Soft, Lead::Marimba, 0.6, 207}, 0.8, 0.7, 1.0));
}

}  // namespace naipora::soundgen
