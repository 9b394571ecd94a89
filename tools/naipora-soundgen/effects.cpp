// The effect families. Each family keeps one timbre so the ear knows where
// a cue comes from; pitch and contour say what it means (rising for gains
// and buffs, falling for losses and debuffs).
//   ui/        soft sine and triangle blips, all under 150 ms
//   combate/   cards are paper, hits are noise over a falling body, block is
//              metal, statuses glide, saturation is pressure (noise and a
//              tone), intents are a muted mallet (a rhythm attack's is the
//              stick's tick), turns are bells
//   mapa/      footsteps and mallets; each node kind its own motif
//   eventos/   room sounds and the puzzles' objects, each shorter than its spacing
//   stingers/  short stereo phrases in the music's voices
#include "audio/engine/biquad.hpp"

#include "motifs.hpp"
#include "recipes.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::soundgen {

namespace {

using auralith::audio::FilterKind;
using namespace motif;
namespace s = naipora::sounds;

// A one-channel start with zero length: recipes lay sounds into it at their own times, so a cue's
// length follows from the latest sound added and not from a size given here.
Buffer mono() { return Buffer(1, 0.0); }
// The same empty start with two channels, for the stingers; those that pass a pan to their voices
// need the second channel to place them.
Buffer stereo() { return Buffer(2, 0.0); }
// Turns a MIDI note number into a frequency, so recipes can write intervals as differences: 12 is
// an octave, 7 a fifth. Note 69 is 440 Hz, so hz(79) is about 784 Hz.
double hz(double note) { return midi_hz(note); }

// ------------------------------------------------------------------ ui/
// Engine cues: pure sines. The game's own: triangles, a touch warmer.

Buffer ui_move() { auto b = mono(); blip(b, 0, 880, 0.045); return b; }
// 660 to 990 Hz is a ratio of 1.5, a fifth up. The second blip starts at 0.05, just as the first
// ends, so the two join without a gap.
Buffer ui_confirm() { auto b = mono(); blip(b, 0, 660, 0.05); blip(b, 0.05, 990, 0.07); return b; }
// The mirror of ui_confirm: 880 to 587 Hz is a fifth down with the same timing, so the direction
// alone tells the two apart.
Buffer ui_back() { auto b = mono(); blip(b, 0, 880, 0.05); blip(b, 0.05, 587, 0.07); return b; }
Buffer ui_mover() { auto b = mono(); blip(b, 0, 988, 0.04, Wave::Triangle); return b; }
// Notes 79 to 86 are seven semitones, the same rising fifth as ui_confirm, here with the triangle
// wave.
Buffer ui_confirmar() {
    auto b = mono();
    blip(b, 0, hz(79), 0.05, Wave::Triangle);
    blip(b, 0.05, hz(86), 0.08, Wave::Triangle);
    return b;
}
// Falls from 83 to 76, seven semitones, to answer ui_confirmar. Change one of the pair and the
// other should keep the opposite contour.
Buffer ui_atras() {
    auto b = mono();
    blip(b, 0, hz(83), 0.05, Wave::Triangle);
    blip(b, 0.05, hz(76), 0.08, Wave::Triangle);
    return b;
}
// 233 to 220 Hz is about a semitone down. With the square wave's strong odd harmonics this sounds
// rough beside the sine and triangle cues, and the 10 ms gap keeps the two buzzes apart.
Buffer ui_error() {
    auto b = mono();
    blip(b, 0, 233, 0.06, Wave::Square, 1.0);
    blip(b, 0.07, 220, 0.07, Wave::Square, 1.0);
    return b;
}
// The same note twice, but the second slides from 76 up to 81, a fourth, and stops there. It lacks
// the fifth of ui_confirmar, so a pending confirmation does not sound like a finished one.
Buffer ui_confirmar_pendiente() {
    auto b = mono();
    blip(b, 0, hz(76), 0.05, Wave::Triangle);
    blip(b, 0.06, hz(76), 0.08, Wave::Triangle, 1.0, hz(81));
    return b;
}
// Three notes of a major chord, 72, 76 and 79, placed end to end: 0.04 + 0.04 + 0.06 gives 0.14 s,
// just inside the family's 150 ms limit.
Buffer ui_ayuda() {
    auto b = mono();
    blip(b, 0, hz(72), 0.04);
    blip(b, 0.04, hz(76), 0.04);
    blip(b, 0.08, hz(79), 0.06);
    return b;
}
// The blip enters at 0.05, while the swish still has 20 ms to run, so the noise leads into the
// note and the two read as one gesture.
Buffer ui_menu_abrir() {
    auto b = mono();
    swish(b, 0, 0.07, 900, 3500, 0.8, 11);
    blip(b, 0.05, hz(84), 0.06, Wave::Triangle, 0.8);
    return b;
}
// Two blips of one pitch with a 20 ms gap. Without the gap they would fuse into one longer note
// and the repetition would be lost.
Buffer ui_repetir() { auto b = mono(); blip(b, 0, hz(84), 0.04); blip(b, 0.06, hz(84), 0.05); return b; }
// An octave's rise, 700 to 1400 Hz, with a 30 Hz vibrato too fast to hear as a wobble: it roughens
// the tone, as does the light frequency modulation.
Buffer ui_fichar() {
    auto b = mono();
    add_tone(b, {.at = 0, .length = 0.13, .freq = 700, .freq_end = 1400, .attack = 0.004, .decay = 0.08,
                 .release = 0.02, .vibrato_hz = 30, .vibrato_st = 0.3, .fm_ratio = 3, .fm_index = 0.6});
    return b;
}
// A low, muffled bump: the cutoff at 900 Hz takes most of the triangle's upper harmonics, setting
// it well apart from the high clear blips of the other buffer cues.
Buffer ui_buffer_borde() {
    auto b = mono();
    add_tone(b, {.at = 0, .length = 0.07, .freq = 180, .wave = Wave::Triangle, .attack = 0.002, .decay = 0.03,
                 .release = 0.01, .cutoff = 900});
    return b;
}
// At 25 ms this is the shortest interface cue, and kRows also gives it the lowest level in ui/.
Buffer ui_buffer_elemento() { auto b = mono(); blip(b, 0, 1500, 0.025); return b; }
// A fifth up, 1200 to 1800 Hz, with 10 ms between the notes: two blips for a change of buffer
// against the single one of ui_buffer_elemento.
Buffer ui_buffer_cambiar() { auto b = mono(); blip(b, 0, 1200, 0.03); blip(b, 0.04, 1800, 0.035); return b; }
// Card types: a sharp pluck, a round bell, a glowing chord, a dull knock, an insect buzz.
Buffer ui_carta_ataque() {
    auto b = mono();
    // The low-pass closes from 4000 to 500 Hz while the saw dies away, so the brightness goes
    // first, as in a plucked string. The click adds the hard edge at the front.
    add_tone(b, {.at = 0, .length = 0.09, .freq = 440, .wave = Wave::Saw, .attack = 0.001, .decay = 0.035,
                 .release = 0.01, .cutoff = 4000, .cutoff_end = 500});
    click(b, 0, 3000, 0.5, 21);
    return b;
}
// One bell and no click, so the start is softer than ui_carta_ataque's.
Buffer ui_carta_habilidad() { auto b = mono(); bell(b, 0, 660, 0.12); return b; }
Buffer ui_carta_poder() {
    auto b = mono();
    // 523, 784 and 1046 Hz are a root, its fifth and its octave: with no third the chord is
    // neither major nor minor. The 15 ms attack makes it swell in, and a gain of 0.5 apiece leaves
    // headroom for three tones starting together.
    for (const double f : {523.0, 784.0, 1046.0})
        add_tone(b, {.at = 0, .length = 0.14, .freq = f, .attack = 0.015, .decay = 0.08, .release = 0.02, .gain = 0.5});
    return b;
}
Buffer ui_carta_estado() {
    auto b = mono();
    // A triangle has odd harmonics only, so at 300 Hz the next partial is at 900, above the 700 Hz
    // cutoff. What is left is nearly a sine, hence the dullness.
    add_tone(b, {.at = 0, .length = 0.09, .freq = 300, .wave = Wave::Triangle, .attack = 0.002, .decay = 0.03,
                 .release = 0.01, .cutoff = 700});
    click(b, 0, 600, 0.4, 22);
    return b;
}
Buffer ui_carta_bicho() {
    auto b = mono();
    // The 60 Hz tremolo is what buzzes: at that rate the level changes blur into a rough texture.
    // The 12 Hz vibrato is slow enough to be heard as a flutter of pitch.
    add_tone(b, {.at = 0, .length = 0.12, .freq = 2000, .freq_end = 2400, .attack = 0.004, .decay = 0.08,
                 .release = 0.02, .vibrato_hz = 12, .vibrato_st = 0.5, .tremolo_hz = 60, .tremolo = 0.7});
    return b;
}

// ------------------------------------------------------------------ combate/

Buffer turno_inicio() { auto b = mono(); arpeggio(b, 0, 0.09, {72, 76, 79}, 0.35, 0.8); return b; }
// Notes 67, 63 and 60 fall through a minor triad, the reverse in contour and mood of
// turno_inicio's rising major one. They start 0.1 s apart and last 0.3 s, so they overlap and the
// whole ends at 0.5 s.
Buffer turno_enemigo() {
    auto b = mono();
    double t = 0;
    for (const double n : {67.0, 63.0, 60.0}) {
        add_tone(b, {.at = t, .length = 0.3, .freq = hz(n), .wave = Wave::Triangle, .attack = 0.004, .decay = 0.12,
                     .release = 0.03, .cutoff = 1400});
        t += 0.1;
    }
    return b;
}
// A falling fifth, 67 to 60, the second bell entering while the first still rings.
Buffer turno_fin() { auto b = mono(); bell(b, 0, hz(67), 0.25, 0.7); bell(b, 0.1, hz(60), 0.3, 0.7); return b; }
// The swish is the card moving and the thump at 0.05 is it landing; the two overlap for 40 ms so
// the landing belongs to the movement.
Buffer carta_jugar() { auto b = mono(); swish(b, 0, 0.09, 2000, 5000, 1.0, 31); thump(b, 0.05, 160, 90, 0.08, 0.5); return b; }
// Upward sweep for a card arriving; carta_descartar sweeps downward, and that direction is the
// main difference between them.
Buffer carta_robar() { auto b = mono(); swish(b, 0, 0.07, 1500, 4000, 1.0, 32); return b; }
// Falls from 4000 to 1200 Hz, and runs 20 ms longer than carta_robar.
Buffer carta_descartar() { auto b = mono(); swish(b, 0, 0.09, 4000, 1200, 1.0, 33); return b; }
Buffer carta_agotar() {
    auto b = mono();
    // The paper swish gives way to crackle at 0.05, before it has ended at 0.08. The crackle's
    // low-pass then closes from 6000 to 300 Hz, so it darkens as it burns out.
    swish(b, 0, 0.08, 2500, 5000, 0.8, 34);
    add_noise(b, {.at = 0.05, .length = 0.4, .attack = 0.01, .decay = 0.15, .release = 0.05, .gain = 1.4,
                  .filter = FilterKind::LowPass, .freq = 6000, .freq_end = 300, .colour = NoiseColour::Crackle,
                  .density = 900, .seed = 35});
    return b;
}
Buffer barajar() {
    auto b = mono();
    // Fourteen clicks 30 ms apart, the last at 0.39 s. Their pitch cycles through 2500, 2650, 2800
    // and 2950 Hz and the seeds run from 36 to 49, so neighbours differ and the run sounds like
    // separate cards. The swish at 0.38 closes over the last click and takes the next seed, 50.
    for (int i = 0; i < 14; ++i) click(b, 0.03 * i, 2500 + 150 * (i % 4), 0.7, 36 + static_cast<unsigned>(i));
    swish(b, 0.38, 0.08, 3000, 1500, 0.8, 50);
    return b;
}
Buffer ruido_entra() {
    auto b = mono();
    // Two layers: band-passed crackle for the static, and under it a quiet 120 Hz square whose 500
    // Hz cutoff leaves a hum rather than a buzz.
    add_noise(b, {.at = 0, .length = 0.35, .attack = 0.01, .decay = 0.2, .release = 0.05, .gain = 1.5,
                  .filter = FilterKind::BandPass, .freq = 2500, .q = 0.8, .colour = NoiseColour::Crackle,
                  .density = 1500, .seed = 51});
    add_tone(b, {.at = 0, .length = 0.3, .freq = 120, .wave = Wave::Square, .attack = 0.01, .decay = 0.15,
                 .release = 0.05, .gain = 0.3, .cutoff = 500});
    return b;
}
// A blow's body: a falling sine for the weight and, over it, the same fall
// a fifth up as a square through a closing low-pass with a knock of noise.
// A small speaker loses everything under 200 Hz; the punch is what it keeps,
// and it gives loudness without the sine's tall peaks, so blows that land
// together leave the master room.
void impact(Buffer& b, double from, double to, double length, double body, double punch, std::uint64_t seed) {
    // All three layers start at 0 so they fuse into one blow, and their times are fractions of
    // length, so a longer blow stretches as a whole.
    thump(b, 0, from, to, length, body);
    // The square starts at 1.5 times the sine's pitch and ends at twice it: golpe_medio's 160 to
    // 70 Hz gives 240 to 140 Hz here. The glide takes half the length, so the fall is over while
    // the tone can still be heard.
    add_tone(b, {.at = 0, .length = length, .freq = from * 1.5, .freq_end = to * 2.0, .glide = length * 0.5,
                 .wave = Wave::Square, .attack = 0.001, .decay = length * 0.3, .release = 0.02, .gain = punch,
                 .cutoff = 1600, .cutoff_end = 500});
    // The gain hangs on punch as well, so one argument moves both mid-range layers together: 0.4
    // gives noise at 0.6, and 1.2 gives it at 1.8.
    add_noise(b, {.at = 0, .length = length * 0.8, .attack = 0.001, .decay = length * 0.25, .release = 0.02,
                  .gain = punch * 1.5, .filter = FilterKind::BandPass, .freq = 650, .freq_end = 380, .q = 1.2,
                  .seed = seed});
}
// Three hit strengths: the heavier, the lower and longer the body, and the
// more of it punches: the order holds on a phone as on a full-range pair.
Buffer hit(double noise_hz, double from, double to, double length, double body, double punch, std::uint64_t seed) {
    auto b = mono();
    // The contact noise lasts half the blow and decays much faster than the body, 18 ms for a 0.15
    // s hit, so it marks the strike and leaves the rest to impact.
    add_noise(b, {.at = 0, .length = length * 0.5, .attack = 0.001, .decay = length * 0.12, .release = 0.01,
                  .gain = 1.0, .filter = FilterKind::BandPass, .freq = noise_hz, .freq_end = noise_hz * 0.5, .q = 0.8,
                  .seed = seed});
    // impact draws noise of its own from the same start. The offset gives it another seed, 162 for
    // golpe_medio's 62, so the two layers do not repeat one noise sequence.
    impact(b, from, to, length, body, punch, seed + 100);
    return b;
}
// Bright contact noise at 2600 Hz and almost no punch: at 0.05 the mid-range layers are barely
// there.
Buffer golpe_leve() { return hit(2600, 200, 110, 0.09, 0.5, 0.05, 61); }
// The middle step: noise, pitch and length all lie between those of the light and the heavy hit.
Buffer golpe_medio() { return hit(1800, 160, 70, 0.15, 0.8, 0.4, 62); }
// The extra thump falls from 70 to 35 Hz and lasts 0.3 s, past the 0.26 s of the hit itself, so
// the blow ends on its lowest sound. The body gain is lower than golpe_medio's; the added weight
// comes from punch, three times as high, and from this thump.
Buffer golpe_fuerte() {
    auto b = hit(1200, 130, 45, 0.26, 0.6, 1.2, 63);
    thump(b, 0, 70, 35, 0.3, 0.3);
    return b;
}
Buffer dano_recibido() {
    auto b = mono();
    impact(b, 120, 55, 0.2, 0.45, 0.6, 67);
    // The cry falls a fourth, 440 to 330 Hz, and enters 20 ms after the blow so that it does not
    // blur the impact. It is what separates a hit taken from a hit given.
    add_tone(b, {.at = 0.02, .length = 0.22, .freq = 440, .freq_end = 330, .wave = Wave::Triangle, .attack = 0.005,
                 .decay = 0.1, .release = 0.03, .gain = 0.5, .cutoff = 1500});
    return b;
}
Buffer dano_recibido_fuerte() {
    auto b = mono();
    // Against dano_recibido the blow is lower and nearly twice as long, 0.35 s against 0.2.
    impact(b, 110, 40, 0.35, 0.8, 0.7, 68);
    add_noise(b, {.at = 0, .length = 0.12, .attack = 0.001, .decay = 0.03, .release = 0.02, .gain = 0.6,
                  .filter = FilterKind::LowPass, .freq = 1500, .seed = 64});
    // The same voice as in dano_recibido, but falling eight semitones, 392 to 247 Hz, instead of
    // five, and starting 10 ms later behind the heavier impact.
    add_tone(b, {.at = 0.03, .length = 0.35, .freq = 392, .freq_end = 247, .wave = Wave::Triangle, .attack = 0.005,
                 .decay = 0.15, .release = 0.04, .gain = 0.6, .cutoff = 1400});
    return b;
}
Buffer bloqueo_ganar() {
    auto b = mono();
    // A modulator at 1.4 times the pitch puts partials off the harmonic series, which the ear
    // takes for metal. The modulation fades in 0.08 s, faster than the tone's 0.12, so the clang
    // clears into a purer rising note.
    add_tone(b, {.at = 0, .length = 0.3, .freq = 520, .freq_end = 640, .attack = 0.003, .decay = 0.12,
                 .release = 0.03, .fm_ratio = 1.4, .fm_index = 1.8, .fm_decay = 0.08});
    return b;
}
Buffer bloqueo_absorber() {
    auto b = mono();
    // The ping takes the same 1.4 that bloqueo_ganar uses as its modulation ratio, which ties the
    // block cues together; the thump adds the blow being stopped.
    ping(b, 0, 440, 0.22, 0.9, 1.4);
    thump(b, 0, 150, 90, 0.1, 0.6);
    return b;
}
Buffer bloqueo_perfecto() {
    auto b = mono();
    // The click gives the two soft bells an exact start. They are a fifth apart, 91 and 98, and
    // only 50 ms separate them, so they ring as one bright accent.
    click(b, 0, 4000, 0.5, 65);
    bell(b, 0, hz(91), 0.3, 0.7);
    bell(b, 0.05, hz(98), 0.3, 0.5);
    return b;
}
// A major chord climbing to its octave, 67, 71, 74 and 79, starting 70 ms apart.
Buffer curar() { auto b = mono(); arpeggio(b, 0, 0.07, {67, 71, 74, 79}, 0.4, 0.6, false); return b; }
// Also a rising major triad, 62, 66 and 69, but lower than curar, with a 20 ms attack and a 1200
// Hz cutoff. The darker sound says the healing is on the other side.
Buffer enemigo_cura() {
    auto b = mono();
    double t = 0;
    for (const double n : {62.0, 66.0, 69.0}) {
        add_tone(b, {.at = t, .length = 0.3, .freq = hz(n), .wave = Wave::Triangle, .attack = 0.02, .decay = 0.12,
                     .release = 0.04, .gain = 0.6, .cutoff = 1200});
        t += 0.08;
    }
    return b;
}
Buffer enemigo_muere() {
    auto b = mono();
    // The voice drops from 900 to 150 Hz over 0.45 s. The noise starts at 0.3, under the end of
    // the fall, and runs on to 0.6 s, so the collapse follows without a silence.
    add_tone(b, {.at = 0, .length = 0.45, .freq = 900, .freq_end = 150, .wave = Wave::Triangle, .attack = 0.005,
                 .decay = 0.25, .release = 0.05, .gain = 0.7});
    add_noise(b, {.at = 0.3, .length = 0.3, .attack = 0.01, .decay = 0.1, .release = 0.05, .gain = 0.8,
                  .filter = FilterKind::LowPass, .freq = 1200, .freq_end = 300, .seed = 66});
    return b;
}
// Statuses: brightness follows the direction, and good news is consonant
// and clean while bad news is rough, so neither is mistaken for the
// saturation cue that moves the same way with the opposite meaning. Better:
// a major arpeggio of bells climbing to a sparkle. Worse: a saw and its
// tritone sagging together, beating as they fall.
Buffer estado_mejora() {
    auto b = mono();
    // The last bell starts at 0.24 s, so the ping at 0.3 comes just after it, and an octave
    // higher: 96 over 84.
    arpeggio(b, 0, 0.08, {72, 76, 79, 84}, 0.25, 0.6);
    ping(b, 0.3, hz(96), 0.15, 0.25, 2.0);
    return b;
}
Buffer estado_empeora() {
    auto b = mono();
    ping(b, 0, 1320, 0.12, 0.3, 2.0);
    // Both saws fall by exactly an octave, 660 to 330 Hz and about 933 to 467, so the tritone
    // between them holds all the way down. Scale both ends by the ratio or the interval would
    // drift.
    for (const double ratio : {1.0, 1.414})
        add_tone(b, {.at = 0.02, .length = 0.4, .freq = 660 * ratio, .freq_end = 330 * ratio, .wave = Wave::Saw,
                     .attack = 0.02, .release = 0.06, .gain = 0.45, .tremolo_hz = 11, .tremolo = 0.5,
                     .cutoff = 5000, .cutoff_end = 500, .detune_cents = 25});
    return b;
}
Buffer estado_eco() {
    auto b = mono();
    // Each repeat is quieter, at 1.0, 0.78, 0.56 and 0.34, with 30 ms of silence between them. The
    // formula turns negative at i = 5, so more than five echoes need a smaller step than 0.22.
    for (int i = 0; i < 4; ++i) blip(b, 0.09 * i, 880, 0.06, Wave::Sine, 1.0 - 0.22 * i);
    return b;
}
Buffer estado_inmovilizado() {
    auto b = mono();
    // The deep 18 Hz tremolo makes the held note rattle without moving in pitch. The ping at 0.26
    // cuts in 20 ms before it ends, like a lock closing on it.
    add_tone(b, {.at = 0, .length = 0.28, .freq = 220, .wave = Wave::Triangle, .attack = 0.01, .release = 0.01,
                 .gain = 0.7, .tremolo_hz = 18, .tremolo = 0.8, .cutoff = 1200});
    ping(b, 0.26, 1760, 0.2, 0.5, 2.76);
    return b;
}
// Saturation: pressure as filtered noise. Rising is bad news: the noise
// swells with a grinding cluster (a tone, a semitone above and the
// tritone, all square) climbing under it. Falling is relief: the noise
// drains away and a clean fifth of soft sines settles under it.
Buffer saturacion_sube() {
    auto b = mono();
    // The band climbs two octaves, 400 to 1600 Hz, and the cluster below does the same from 300 to
    // 1200, so noise and tones rise as one mass.
    add_noise(b, {.at = 0, .length = 0.35, .attack = 0.05, .release = 0.08, .gain = 1.2,
                  .filter = FilterKind::BandPass, .freq = 400, .freq_end = 1600, .q = 2.0, .seed = 71});
    // Three squares sound together, so each has a gain of just 0.2; the noise at 1.2 stays in
    // front.
    for (const double ratio : {1.0, 1.059, 1.414})
        add_tone(b, {.at = 0, .length = 0.35, .freq = 300 * ratio, .freq_end = 1200 * ratio, .wave = Wave::Square,
                     .attack = 0.05, .release = 0.08, .gain = 0.2, .tremolo_hz = 17, .tremolo = 0.6,
                     .cutoff = 2500});
    return b;
}
Buffer saturacion_baja() {
    auto b = mono();
    // The same band as saturacion_sube run backwards, 1600 to 400 Hz, with a quick attack and a
    // decay in place of the slow swell.
    add_noise(b, {.at = 0, .length = 0.35, .attack = 0.01, .decay = 0.12, .release = 0.08, .gain = 1.2,
                  .filter = FilterKind::BandPass, .freq = 1600, .freq_end = 400, .q = 2.0, .seed = 72});
    // Both tones slide down a fourth in 0.15 s, 72 to 67 and 79 to 74, and then hold. Moving by
    // the same five semitones keeps the fifth intact. They end at 0.48 s, after the noise has gone
    // at 0.35, so the cue closes on the clean interval.
    for (const double n : {67.0, 74.0})
        add_tone(b, {.at = 0.08, .length = 0.4, .freq = hz(n + 5), .freq_end = hz(n), .glide = 0.15, .attack = 0.03,
                     .decay = 0.25, .release = 0.08, .gain = 0.4});
    return b;
}
Buffer saturacion_5() {
    auto b = mono();
    // Two bursts of a minor third, 523 with 622 Hz, with 40 ms of silence between them. The square
    // wave and the repetition make it an alarm.
    for (int i = 0; i < 2; ++i)
        for (const double f : {523.0, 622.0})
            add_tone(b, {.at = 0.16 * i, .length = 0.12, .freq = f, .wave = Wave::Square, .attack = 0.005,
                         .release = 0.03, .gain = 0.4, .cutoff = 1800});
    return b;
}
Buffer saturacion_10() {
    auto b = mono();
    // One burst more than saturacion_5, closer together, and on a tritone, 587 with 831 Hz, in
    // place of the minor third: the higher threshold sounds more urgent on every count.
    for (int i = 0; i < 3; ++i)
        for (const double f : {587.0, 831.0})
            add_tone(b, {.at = 0.14 * i, .length = 0.1, .freq = f, .wave = Wave::Square, .attack = 0.004,
                         .release = 0.03, .gain = 0.4, .cutoff = 2200});
    // The noise swells for 0.2 s and lasts until 0.5, beyond the last burst at 0.38, so the
    // pressure is still there when the alarm stops.
    add_noise(b, {.at = 0, .length = 0.5, .attack = 0.2, .release = 0.1, .gain = 0.6, .filter = FilterKind::BandPass,
                  .freq = 500, .freq_end = 2000, .q = 2.0, .seed = 73});
    return b;
}
// Intents: two strokes of a muted mallet; the contour is the meaning.
Buffer intencion_ataque() {
    auto b = mono();
    // Down a fourth, 57 to 52. The swish starts at 0.08, just ahead of the second stroke at 0.1,
    // so that stroke lands like a swung blow.
    mallet(b, 0, hz(57), 0.2);
    mallet(b, 0.1, hz(52), 0.25);
    swish(b, 0.08, 0.15, 3000, 800, 0.5, 81);
    return b;
}
// The second stroke is a ping an octave above the mallet, given the same 1.4 as in
// bloqueo_absorber, so the intent already sounds like the block to come.
Buffer intencion_bloqueo() { auto b = mono(); mallet(b, 0, hz(62), 0.18); ping(b, 0.1, hz(74), 0.25, 0.5, 1.4); return b; }
// Up a fifth, 60 to 67, against the falling fourth of intencion_ataque.
Buffer intencion_mejora() { auto b = mono(); mallet(b, 0, hz(60), 0.18); mallet(b, 0.1, hz(67), 0.25); return b; }
Buffer intencion_estorbo() {
    auto b = mono();
    mallet(b, 0, hz(67), 0.18);
    // The second stroke is written out because it has to bend: it starts a tritone below the
    // first, at 61, and sags to 58 with a vibrato. The short fm_decay keeps a mallet-like knock at
    // its front.
    add_tone(b, {.at = 0.1, .length = 0.3, .freq = hz(61), .freq_end = hz(58), .attack = 0.002, .decay = 0.1,
                 .release = 0.03, .vibrato_hz = 7, .vibrato_st = 0.4, .fm_ratio = 4, .fm_index = 1.2, .fm_decay = 0.02});
    return b;
}
// The stick's wooden tick, the rhythm's own voice.
void tap(Buffer& b, double at, double freq, double length, std::uint64_t seed) {
    // The decay follows the length, 11 ms for a 0.05 s tap, so a tap is over almost at once
    // whatever length it is given. The modulation dies in 4 ms and leaves its inharmonic knock on
    // the attack alone.
    add_tone(b, {.at = at, .length = length, .freq = freq, .attack = 0.0005, .decay = length * 0.22,
                 .release = 0.005, .fm_ratio = 2.3, .fm_index = 0.8, .fm_decay = 0.004});
    // The click sits at three times the tap's pitch, 2100 Hz for 700 and 4200 for 1400, so the
    // octave between two taps holds in their clicks too.
    click(b, at, freq * 3, 0.35, seed);
}
// A rhythm attack is announced in the rhythm's voice, not the mallet's:
// two ticks and an answer an octave up.
Buffer intencion_ritmo() {
    auto b = mono();
    // Ticks at 0, 0.12 and 0.24 s; i == 2 picks the last one for the higher pitch. These are the
    // pitches of baston_toc and baston_toc_cuenta, so keep them in step.
    for (int i = 0; i < 3; ++i) tap(b, 0.12 * i, i == 2 ? 1400 : 700, 0.05, 84 + static_cast<unsigned>(i));
    return b;
}
Buffer intencion_texto() {
    auto b = mono();
    // "mm-hm": a hummed voice through a soft low-pass.
    add_tone(b, {.at = 0, .length = 0.14, .freq = 220, .freq_end = 200, .wave = Wave::Saw, .attack = 0.02,
                 .release = 0.03, .gain = 0.8, .cutoff = 700});
    // The second syllable starts at 200 Hz, where the first ended, and rises to 260 under a
    // slightly more open filter. The 30 ms gap is what splits the hum in two.
    add_tone(b, {.at = 0.17, .length = 0.2, .freq = 200, .freq_end = 260, .wave = Wave::Saw, .attack = 0.02,
                 .release = 0.05, .gain = 0.8, .cutoff = 900});
    return b;
}
Buffer intencion_desconocida() {
    auto b = mono();
    mallet(b, 0, hz(60), 0.18);
    // Starts on the mallet's own note, 60, and slides up a tritone to 66, an interval that does
    // not settle, so the phrase ends like a question.
    add_tone(b, {.at = 0.1, .length = 0.3, .freq = hz(60), .freq_end = hz(66), .attack = 0.01, .decay = 0.15,
                 .release = 0.03, .vibrato_hz = 5, .vibrato_st = 0.2, .fm_ratio = 4, .fm_index = 0.8});
    swish(b, 0.05, 0.3, 1000, 2500, 0.3, 82);
    return b;
}
// A change of plan: a low mallet trilling a semitone, the intent turning over.
Buffer intencion_cambia() {
    auto b = mono();
    // The strokes come every 55 ms but last 0.1 s, so they run together as a trill. Odd i gives
    // the upper note, so the trill ends on 54, and the last stroke is louder to mark the end.
    for (int i = 0; i < 6; ++i) mallet(b, 0.055 * i, hz(i % 2 ? 54 : 53), 0.1, i == 5 ? 1.0 : 0.8);
    return b;
}
// Rhythm ticks: a sharp wooden tap on the beat; a count-in click an octave above.
Buffer baston_toc() { auto b = mono(); tap(b, 0, 700, 0.05, 91); return b; }
// Twice baston_toc's 700 Hz and 10 ms shorter, so a count-in cannot be taken for the beat itself.
Buffer baston_toc_cuenta() { auto b = mono(); tap(b, 0, 1400, 0.04, 92); return b; }
Buffer baston_impacto() {
    auto b = mono();
    // The stick's blow is a body and a short burst of dull noise, without the wooden tap, so it
    // stands apart from the ticks that come before it.
    thump(b, 0, 140, 60, 0.2, 1.0);
    add_noise(b, {.at = 0, .length = 0.1, .attack = 0.001, .decay = 0.03, .release = 0.02, .gain = 0.6,
                  .filter = FilterKind::LowPass, .freq = 1800, .seed = 93});
    return b;
}
Buffer oro_ganar() {
    auto b = mono();
    // 2093, 2637 and 3136 Hz climb a major triad. The pings start 70 ms apart and last at least
    // 0.25 s, so they jingle over one another.
    ping(b, 0, 2093, 0.25, 0.7, 1.41);
    ping(b, 0.07, 2637, 0.25, 0.7, 1.41);
    ping(b, 0.14, 3136, 0.3, 0.7, 1.41);
    return b;
}
Buffer oro_perder() {
    auto b = mono();
    // The coins go down instead, 2637, 2093 and 1568 Hz, each softer than the one before, and a
    // thump at 0.2 closes the loss.
    ping(b, 0, 2637, 0.2, 0.7, 1.41);
    ping(b, 0.08, 2093, 0.2, 0.6, 1.41);
    ping(b, 0.16, 1568, 0.25, 0.5, 1.41);
    thump(b, 0.2, 200, 120, 0.08, 0.3);
    return b;
}
Buffer consumible_usar() {
    auto b = mono();
    // A short pop first, a thump and a click together, before the bubbles.
    thump(b, 0, 700, 250, 0.05, 0.8);
    click(b, 0, 2000, 0.6, 94);
    // Three bubbles after the pop, each rising 200 Hz and each starting 40 Hz higher: 300 to 500,
    // 340 to 540, 380 to 580. The literals are doubles since braces would reject a narrowing from
    // int.
    for (int i = 0; i < 3; ++i)
        add_tone(b, {.at = 0.12 + 0.09 * i, .length = 0.07, .freq = 300.0 + 40 * i, .freq_end = 500.0 + 40 * i,
                     .attack = 0.005, .decay = 0.03, .release = 0.01, .gain = 0.6});
    return b;
}
// A fifth up, 88 to 95, the bells 60 ms apart so that they ring together.
Buffer accesorio_activa() { auto b = mono(); bell(b, 0, hz(88), 0.3, 0.6); bell(b, 0.06, hz(95), 0.35, 0.5); return b; }

// ------------------------------------------------------------------ cartas/, enemigos/

Buffer cartas_bicho() {
    auto b = mono();
    // Three chirps with 10 ms between them, their 55 Hz tremolo close to the 60 Hz of
    // ui_carta_bicho, so the card and its effect share an insect's voice.
    for (int i = 0; i < 3; ++i)
        add_tone(b, {.at = 0.1 * i, .length = 0.09, .freq = 1800, .freq_end = 2600, .attack = 0.005, .decay = 0.05,
                     .release = 0.02, .gain = 0.8, .tremolo_hz = 55, .tremolo = 0.7});
    return b;
}
Buffer cartas_ruido() {
    auto b = mono();
    // Crackle like ruido_entra's, but sinking from 3000 to 1500 Hz and without the hum beneath.
    add_noise(b, {.at = 0, .length = 0.3, .attack = 0.005, .decay = 0.12, .release = 0.05, .gain = 1.5,
                  .filter = FilterKind::BandPass, .freq = 3000, .freq_end = 1500, .q = 0.7,
                  .colour = NoiseColour::Crackle, .density = 1200, .seed = 101});
    return b;
}
Buffer experto_examen() {
    auto b = mono();
    // Two bells going down, 76 to 72, like a school chime.
    bell(b, 0, hz(76), 0.35, 0.7);
    bell(b, 0.2, hz(72), 0.4, 0.7);
    // The question after the bells: it begins on the second bell's note, 72, while that bell still
    // sounds, and rises a fifth to 79.
    add_tone(b, {.at = 0.45, .length = 0.3, .freq = hz(72), .freq_end = hz(79), .wave = Wave::Triangle,
                 .attack = 0.01, .decay = 0.15, .release = 0.04, .gain = 0.5});
    return b;
}

// ------------------------------------------------------------------ mapa/

// A footstep: the thud of the heel, and the crunch of the ground that a
// small speaker keeps when the thud is gone.
Buffer step(double at, std::uint64_t seed, Buffer b) {
    // The buffer is taken by value and handed back, so a step can open a cue, as in mapa_mover, or
    // be chained, as in mapa_viajar. The heel's noise stays below 700 Hz.
    add_noise(b, {.at = at, .length = 0.05, .attack = 0.002, .decay = 0.015, .release = 0.01, .gain = 1.0,
                  .filter = FilterKind::LowPass, .freq = 700, .seed = seed});
    // The seed is moved by 50 so that heel and crunch are two different noises; from one seed they
    // would be the same sequence filtered twice.
    add_noise(b, {.at = at, .length = 0.06, .attack = 0.002, .decay = 0.018, .release = 0.01, .gain = 1.4,
                  .filter = FilterKind::BandPass, .freq = 1400, .freq_end = 900, .q = 1.0, .seed = seed + 50});
    thump(b, at, 160, 90, 0.05, 0.5);
    return b;
}
// A single step at time 0, so the move is heard at once.
Buffer mapa_mover() { return step(0, 111, mono()); }
// The edge: a dull knock on a wall, its body low and its knock in the mids.
Buffer mapa_borde() {
    auto b = mono();
    add_tone(b, {.at = 0, .length = 0.1, .freq = 110, .wave = Wave::Triangle, .attack = 0.002, .decay = 0.04,
                 .release = 0.01, .cutoff = 600});
    // At 260 Hz the mallet lies above the 200 Hz where a small speaker gives up, so the knock
    // survives when the 110 Hz body does not.
    mallet(b, 0, 260, 0.09, 0.8);
    add_noise(b, {.at = 0, .length = 0.04, .attack = 0.001, .decay = 0.01, .release = 0.01, .gain = 0.8,
                  .filter = FilterKind::BandPass, .freq = 900, .q = 1.5, .seed = 115});
    return b;
}
// A pen's click, then the bell 20 ms later so that each has its own attack.
Buffer mapa_marca() { auto b = mono(); click(b, 0, 3000, 0.5, 112); bell(b, 0.02, hz(88), 0.2, 0.6); return b; }
Buffer mapa_marca_quitar() {
    auto b = mono();
    click(b, 0, 3000, 0.5, 113);
    // Same click and same note as mapa_marca, but bending from 88 down to 83: the mark is heard
    // being undone.
    add_tone(b, {.at = 0.02, .length = 0.2, .freq = hz(88), .freq_end = hz(83), .attack = 0.002, .decay = 0.07,
                 .release = 0.02, .gain = 0.6, .fm_ratio = 2, .fm_index = 1.2, .fm_decay = 0.05});
    return b;
}
// A fourth up, 91 to 96, the second bell a little longer so the pair settles on it.
Buffer mapa_punto_interes() { auto b = mono(); bell(b, 0, hz(91), 0.18, 0.6); bell(b, 0.07, hz(96), 0.22, 0.6); return b; }
Buffer mapa_viajar() {
    Buffer b = mono();
    // Four steps 0.15 s apart, each with its own seed so they are not copies. The buffer is moved
    // into step and assigned back; drop the assignment and b is left moved-from.
    for (int i = 0; i < 4; ++i) b = step(0.15 * i, 114 + static_cast<unsigned>(i), std::move(b));
    // The swish starts at 0.45 together with the last step and carries the cue on to 0.75 s.
    swish(b, 0.45, 0.3, 800, 2500, 0.6, 119);
    return b;
}
// Node kinds: one motif each, recognisable before the description is
// spoken, and each as loud on a small speaker as on a full-range one: the
// drums of the fights carry a skin's slap over their low body.
void war_drum(Buffer& b, double at, double from, double to, double length, std::uint64_t seed) {
    thump(b, at, from, to, length, 0.8);
    // 2.2 times the starting pitch lifts the stroke to 330 Hz for a 150 Hz drum and 286 Hz for a
    // 130 Hz one, both above what a small speaker loses.
    mallet(b, at, from * 2.2, length * 0.8, 1.0);
    add_noise(b, {.at = at, .length = 0.05, .attack = 0.001, .decay = 0.012, .release = 0.01, .gain = 1.2,
                  .filter = FilterKind::BandPass, .freq = 1200, .q = 0.9, .seed = seed});
}
Buffer nodo_combate() {
    auto b = mono();
    // Two strokes. The first ends at 0.14, before the second at 0.15, so they stay distinct.
    war_drum(b, 0, 150, 60, 0.14, 116);
    war_drum(b, 0.15, 150, 60, 0.16, 117);
    return b;
}
Buffer nodo_elite() {
    auto b = mono();
    // A third stroke, lower drums and closer spacing than nodo_combate: at 0.11 s apart the 0.15 s
    // strokes overlap and roll.
    for (int i = 0; i < 3; ++i) war_drum(b, 0.11 * i, 130, 50, 0.15, 118 + static_cast<unsigned>(i));
    // A low saw enters at 0.2, just before the last stroke at 0.22, and holds to 0.5 s as the
    // threat behind the drums.
    add_tone(b, {.at = 0.2, .length = 0.3, .freq = 73.4, .wave = Wave::Saw, .attack = 0.02, .decay = 0.15,
                 .release = 0.05, .gain = 0.5, .cutoff = 1500});
    return b;
}
// 72 to 78 is a tritone, left unresolved: the node's outcome stays open.
Buffer nodo_evento() { auto b = mono(); mallet(b, 0, hz(72), 0.18); mallet(b, 0.12, hz(78), 0.25); return b; }
// A fourth up on two pings that take the same 3.01 as tienda_entrar, so the map's shop already has
// the shop bell's colour.
Buffer nodo_tienda() { auto b = mono(); ping(b, 0, hz(88), 0.3, 0.6, 3.01); ping(b, 0.12, hz(93), 0.35, 0.6, 3.01); return b; }
Buffer nodo_descanso() {
    auto b = mono();
    // A major chord spread wide, 48, 55 and 64. The three notes start together with a 60 ms
    // attack, so there is no stroke to startle.
    for (const double n : {48.0, 55.0, 64.0})
        add_tone(b, {.at = 0, .length = 0.5, .freq = hz(n), .wave = Wave::Triangle, .attack = 0.06, .decay = 0.25,
                     .release = 0.08, .gain = 0.5, .cutoff = 1500});
    return b;
}
// The notes of tesoro_abrir's arpeggio, 84, 88, 91 and 96, played a little faster: the map
// announces what opening the chest will sound like.
Buffer nodo_tesoro() { auto b = mono(); arpeggio(b, 0, 0.05, {84, 88, 91, 96}, 0.2, 0.5); return b; }
// The boss: a low growl opening up, and a gong whose partials reach the mids.
Buffer nodo_jefe() {
    auto b = mono();
    // The growl's low-pass opens from 400 to 2400 Hz, so the 55 Hz saw gains audible harmonics as
    // it goes on.
    add_tone(b, {.at = 0, .length = 0.6, .freq = 55, .wave = Wave::Saw, .attack = 0.1, .decay = 0.4, .release = 0.1,
                 .gain = 0.6, .cutoff = 400, .cutoff_end = 2400, .detune_cents = 10});
    // The two pings are an octave apart and the upper one is louder, so the gong keeps its
    // presence when 110 Hz is lost.
    ping(b, 0, 110, 0.6, 0.4, 1.41);
    ping(b, 0, 220, 0.6, 0.6, 1.41);
    return b;
}

// ------------------------------------------------------------------ eventos/

Buffer opcion() { auto b = mono(); click(b, 0, 1500, 0.6, 121); blip(b, 0, 1200, 0.03, Wave::Triangle, 0.5); return b; }
// The bell notes of estado_mejora without its final sparkle, so good news sounds related inside
// and outside a fight.
Buffer resultado_bueno() { auto b = mono(); arpeggio(b, 0, 0.08, {72, 76, 79, 84}, 0.3, 0.6); return b; }
Buffer resultado_malo() {
    auto b = mono();
    double t = 0;
    // The notes of turno_enemigo, softened: a 10 ms attack, a lower cutoff and 0.12 s between
    // starts make it a sigh rather than a summons.
    for (const double n : {67.0, 63.0, 60.0}) {
        add_tone(b, {.at = t, .length = 0.3, .freq = hz(n), .wave = Wave::Triangle, .attack = 0.01, .decay = 0.15,
                     .release = 0.04, .gain = 0.6, .cutoff = 1000});
        t += 0.12;
    }
    return b;
}
Buffer carta_mejorar() {
    auto b = mono();
    // The ping is the strike and the tone from 0.1 s the change it causes, sweeping up from 600 to
    // 1500 Hz.
    ping(b, 0, 1200, 0.3, 0.7, 2.76);
    add_tone(b, {.at = 0.1, .length = 0.45, .freq = 600, .freq_end = 1500, .attack = 0.02, .decay = 0.2,
                 .release = 0.05, .gain = 0.4, .fm_ratio = 2, .fm_index = 1});
    return b;
}
Buffer recompensa_cartas() {
    auto b = mono();
    // Five cards dealt 60 ms apart. Each swish starts 300 Hz higher, from 2000 up to 3200, but
    // they share the 4500 Hz end, so the sweep narrows as the fan closes.
    for (int i = 0; i < 5; ++i) swish(b, 0.06 * i, 0.07, 2000.0 + 300 * i, 4500, 0.7, 122 + static_cast<unsigned>(i));
    return b;
}
Buffer descanso_sentarse() {
    auto b = mono();
    // The body sits down with the thump, and the noise breathes out after it, slowly rising for
    // 0.1 s and darkening from 900 to 400 Hz.
    thump(b, 0, 120, 70, 0.12, 0.7);
    add_noise(b, {.at = 0.05, .length = 0.5, .attack = 0.1, .decay = 0.2, .release = 0.1, .gain = 0.6,
                  .filter = FilterKind::LowPass, .freq = 900, .freq_end = 400, .seed = 127});
    return b;
}
Buffer descanso_curar() {
    auto b = mono();
    // A major chord with its octave, 53, 57, 60 and 65, all starting together. The 0.3 s attack
    // makes it bloom instead of strike, and with four voices the gain stays at 0.4.
    for (const double n : {53.0, 57.0, 60.0, 65.0})
        add_tone(b, {.at = 0, .length = 1.2, .freq = hz(n), .wave = Wave::Triangle, .attack = 0.3, .decay = 0.6,
                     .release = 0.2, .gain = 0.4, .cutoff = 2000});
    return b;
}
Buffer tesoro_abrir() {
    auto b = mono();
    // The hinge: a 23 Hz vibrato shakes the saw into a creak. It ends at 0.4, exactly where the
    // arpeggio begins, so a new length here must move that start as well.
    add_tone(b, {.at = 0, .length = 0.4, .freq = 180, .freq_end = 240, .wave = Wave::Saw, .attack = 0.03,
                 .release = 0.05, .gain = 0.4, .vibrato_hz = 23, .vibrato_st = 0.5, .cutoff = 900});
    arpeggio(b, 0.4, 0.06, {84, 88, 91, 96}, 0.3, 0.5);
    return b;
}
Buffer tienda_entrar() {
    auto b = mono();
    // Four strokes alternating 1760 and 2217 Hz, a major third. Each rings 0.4 s over the next
    // ones, like a door's bell swinging.
    for (int i = 0; i < 4; ++i) ping(b, 0.07 * i, i % 2 ? 2217 : 1760, 0.4, 0.5, 3.01);
    return b;
}
Buffer tienda_comprar() {
    auto b = mono();
    // The till's bell first, then two quieter coins at 0.15 and 0.2 while it still rings.
    ping(b, 0, 2637, 0.4, 0.7, 3.01);
    ping(b, 0.15, 2093, 0.2, 0.4, 1.41);
    ping(b, 0.2, 2349, 0.2, 0.4, 1.41);
    return b;
}
Buffer tienda_eliminar() {
    auto b = mono();
    // Very dense crackle with the band rising from 2500 to 4000 Hz, which gives the tearing its
    // upward pull.
    add_noise(b, {.at = 0, .length = 0.35, .attack = 0.01, .decay = 0.2, .release = 0.05, .gain = 1.4,
                  .filter = FilterKind::BandPass, .freq = 2500, .freq_end = 4000, .q = 0.9,
                  .colour = NoiseColour::Crackle, .density = 2500, .seed = 131});
    return b;
}
// The lift: every sound ends before the next one 1.2 s later.
Buffer ascensor_puertas() {
    auto b = mono();
    // The doors slide for 0.8 s and the thump at 0.78 shuts them. The cue ends at 0.90 s, inside
    // the 1.2 s spacing.
    add_noise(b, {.at = 0, .length = 0.8, .attack = 0.2, .release = 0.2, .gain = 1.0, .filter = FilterKind::LowPass,
                  .freq = 500, .freq_end = 900, .seed = 141});
    thump(b, 0.78, 130, 80, 0.12, 0.6);
    return b;
}
Buffer ascensor_pitido() {
    auto b = mono();
    // No decay is set, so the beep holds its level like an electronic one; the quiet octave at
    // 2000 Hz keeps it from being a bare sine.
    add_tone(b, {.at = 0, .length = 0.18, .freq = 1000, .attack = 0.005, .release = 0.02, .gain = 0.8});
    add_tone(b, {.at = 0, .length = 0.18, .freq = 2000, .attack = 0.005, .release = 0.02, .gain = 0.15});
    return b;
}
// Down a major third, 88 to 84. The second bell ends at 0.3 + 0.75 = 1.05 s, which leaves 0.15 s
// before the next sound is due.
Buffer ascensor_ding() { auto b = mono(); bell(b, 0, hz(88), 0.5, 0.7); bell(b, 0.3, hz(84), 0.75, 0.7); return b; }
// The bus: the start ends before the stop's sound 1.0 s later.
Buffer autobus_arranque() {
    auto b = mono();
    // The engine: the 18 Hz tremolo is the chug, and the pitch climbs from 45 to 75 Hz as it pulls
    // away. Both layers last 0.9 s, so neither reaches the stop at 1.0.
    add_tone(b, {.at = 0, .length = 0.9, .freq = 45, .freq_end = 75, .wave = Wave::Saw, .attack = 0.1,
                 .release = 0.2, .gain = 0.8, .tremolo_hz = 18, .tremolo = 0.4, .cutoff = 400, .detune_cents = 12});
    add_noise(b, {.at = 0, .length = 0.9, .attack = 0.1, .release = 0.2, .gain = 0.4, .filter = FilterKind::LowPass,
                  .freq = 300, .freq_end = 600, .seed = 151});
    return b;
}
Buffer autobus_parada() {
    auto b = mono();
    // The stop bell twice on one note, then from 0.8 s the hiss of the air brakes, noise above
    // 3000 Hz that ends at 1.6 s.
    ping(b, 0, hz(88), 0.4, 0.7, 3.01);
    ping(b, 0.25, hz(88), 0.5, 0.7, 3.01);
    add_noise(b, {.at = 0.8, .length = 0.8, .attack = 0.01, .decay = 0.35, .release = 0.1, .gain = 0.7,
                  .filter = FilterKind::HighPass, .freq = 3000, .seed = 152});
    return b;
}
Buffer autobus_semaforo() {
    auto b = mono();
    // Six ticks 0.2 s apart, the last at 1.0 s. The blips below repeat the same times and pitch to
    // give the noise clicks a tone, so change both loops together.
    for (int i = 0; i < 6; ++i) click(b, 0.2 * i, 1800, 0.9, 153 + static_cast<unsigned>(i));
    for (int i = 0; i < 6; ++i) blip(b, 0.2 * i, 1800, 0.03, Wave::Sine, 0.4);
    // The idling engine under the ticks runs to 1.4 s and fades over the last 0.3, so the cue does
    // not stop dead on a tick.
    add_tone(b, {.at = 0, .length = 1.4, .freq = 40, .wave = Wave::Saw, .attack = 0.2, .release = 0.3, .gain = 0.25,
                 .tremolo_hz = 12, .tremolo = 0.3, .cutoff = 250});
    return b;
}
// Cans and boxes: shaken objects, each under 1.8 s, the spacing between them.
Buffer shaken(double freq, double density, double q, double wobble, std::uint64_t seed, NoiseColour colour) {
    auto b = mono();
    // Three shakes at 0, 0.4 and 0.8 s, the last ending at 1.15. The band drops by a fifth of its
    // pitch in each one, 600 to 480 Hz, as the contents settle.
    for (int i = 0; i < 3; ++i)
        add_noise(b, {.at = 0.4 * i, .length = 0.35, .attack = 0.03, .decay = 0.15, .release = 0.05, .gain = 1.2,
                      .filter = FilterKind::BandPass, .freq = freq, .freq_end = freq * 0.8, .q = q,
                      .tremolo_hz = wobble, .tremolo = wobble > 0 ? 0.7 : 0.0, .colour = colour, .density = density,
                      .seed = seed + static_cast<unsigned>(i)});
    return b;
}
// A narrow low band with a 7 Hz wobble: the slosh. The three shakes use seeds 161 to 163, and the
// next recipe starts at 164.
Buffer lata_liquido() { return shaken(600, 0, 3.0, 7, 161, NoiseColour::White); }
// Sparse crackle around 2500 Hz: single hard pieces hitting the can, with no wobble.
Buffer lata_solidos() { return shaken(2500, 60, 1.2, 0, 164, NoiseColour::Crackle); }
Buffer lata_pegajoso() {
    auto b = shaken(280, 0, 2.0, 3, 167, NoiseColour::White);
    // Over the lowest band of the three cans, a tone that sags from 150 to 90 Hz in each shake. It
    // starts 50 ms after the noise and ends within it, as something thick that lags behind the
    // can.
    for (int i = 0; i < 3; ++i)
        add_tone(b, {.at = 0.4 * i + 0.05, .length = 0.25, .freq = 150, .freq_end = 90, .attack = 0.02, .decay = 0.1,
                     .release = 0.04, .gain = 0.4});
    return b;
}
// The sparsest crackle, 30, in the highest band: separate pops of foil.
Buffer farmacia_blister() { return shaken(5000, 30, 1.0, 0, 171, NoiseColour::Crackle); }
// The same idea as farmacia_blister with a density of 220, so the pops merge into a rattle of many
// pills.
Buffer farmacia_pastillas() { return shaken(4000, 220, 1.5, 0, 174, NoiseColour::Crackle); }
// Plain noise with a slow 2 Hz swell in place of crackle: paper and powder, no hard pieces.
Buffer farmacia_sobres() { return shaken(3000, 0, 0.8, 2, 177, NoiseColour::White); }

// ------------------------------------------------------------------ stingers/ (stereo)

// A stinger's room, its tail faded so the whole phrase stays within 4 s.
void room(Buffer& b, double wet, double size) {
    // The reverb must come first: it lengthens the sound, and fitting before it would let the tail
    // run past the limit again. So this is the last call of a stinger, after its last note.
    reverb(b, wet, size);
    fit_length(b, 3.9, 0.5);
}


Buffer fanfare(std::initializer_list<double> notes, double step, std::initializer_list<double> chord, double hold) {
    auto b = stereo();
    double t = 0;
    for (const double n : notes) {
        // Each note lasts 1.4 steps, so it overlaps the next and the run is played smoothly.
        brass(b, t, hz(n), step * 1.4, 0.6);
        t += step;
    }
    // t now holds the number of notes times the step, the first free moment after the run, and the
    // chord, its bells and the thump share it. For victoria that is 3 x 0.13 = 0.39 s.
    double pan = -0.4;
    for (const double n : chord) {
        brass(b, t, hz(n), hold, 0.4, pan);
        // A bell an octave over each brass note, on the opposite side: brass at -0.4 has its bell
        // at 0.4. It ends before the brass does, at 0.6 of the hold.
        bell(b, t, hz(n + 12), hold * 0.6, 0.15, -pan);
        pan += 0.4;
    }
    thump(b, t, 90, 45, 0.4, 0.5);
    room(b, 0.25, 0.6);
    return b;
}
// Three notes and a chord from 0.39 to 1.79 s, the shortest of the three fanfares for the most
// ordinary win.
Buffer victoria() { return fanfare({72, 76, 79}, 0.13, {72, 76, 79, 84}, 1.4); }
// A four-note run and a longer chord, from 0.60 to 2.80 s.
Buffer jefe_derrotado() { return fanfare({67, 72, 76, 79}, 0.15, {67, 72, 76, 84}, 2.2); }
Buffer partida_ganada() { return fanfare({60, 64, 67, 72, 76, 79}, 0.14, {72, 76, 79, 84, 88}, 2.6); }
Buffer derrota() {
    auto b = stereo();
    double t = 0;
    // A minor descent, 67, 65, 63 and 60, 0.4 s apart. Each note lasts two steps, so it is still
    // fading when the next one comes.
    for (const double n : {67.0, 65.0, 63.0, 60.0}) {
        add_tone(b, {.at = t, .length = 0.8, .freq = hz(n), .wave = Wave::Triangle, .attack = 0.03, .decay = 0.4,
                     .release = 0.1, .gain = 0.6, .cutoff = 1400});
        t += 0.4;
    }
    // The drone is two octaves under the last note, and at 2.6 s it outlives the melody, which
    // ends at 2.0.
    add_tone(b, {.at = 0, .length = 2.6, .freq = hz(36), .wave = Wave::Saw, .attack = 0.4, .release = 0.8, .gain = 0.4,
                 .cutoff = 300, .detune_cents = 8});
    room(b, 0.3, 0.7);
    return b;
}
Buffer cambio_fase() {
    auto b = stereo();
    // The blow and the hiss of noise above 4000 Hz start together and leave the middle free for
    // the riser.
    thump(b, 0, 90, 35, 0.6, 1.0);
    add_noise(b, {.at = 0, .length = 1.2, .attack = 0.002, .decay = 0.4, .release = 0.2, .gain = 0.4,
                  .filter = FilterKind::HighPass, .freq = 4000, .seed = 181});
    // Rises an octave, 55 to 110 Hz, while the filter opens from 300 to 2000 Hz. With its 0.6 s
    // attack it comes up as the blow dies away.
    add_tone(b, {.at = 0.1, .length = 1.4, .freq = 55, .freq_end = 110, .wave = Wave::Saw, .attack = 0.6,
                 .release = 0.3, .gain = 0.5, .cutoff = 300, .cutoff_end = 2000, .detune_cents = 10});
    room(b, 0.3, 0.7);
    return b;
}
Buffer elite_aparece() {
    auto b = stereo();
    double pan = -0.5;
    // Three notes stacked in minor thirds, 50, 53 and 56, and then 57, a semitone over the last:
    // that clash is the menace. The pans run from -0.5 to 0.49, so the four voices spread evenly.
    for (const double n : {50.0, 53.0, 56.0, 57.0}) {
        brass(b, 0.05, hz(n), 1.1, 0.4, pan);
        pan += 0.33;
    }
    // The first drum strikes 50 ms before the brass, and the second lands at 0.25 under the held
    // chord.
    thump(b, 0, 110, 50, 0.4, 0.9);
    thump(b, 0.25, 110, 50, 0.4, 0.7);
    room(b, 0.25, 0.6);
    return b;
}
Buffer jefe_aparece() {
    auto b = stereo();
    // The gong strikes alone at the front, since the drone takes 0.8 s to swell and the brass
    // waits until 1.0.
    ping(b, 0, 98, 2.8, 0.7, 1.41);
    add_tone(b, {.at = 0, .length = 3.0, .freq = hz(33), .wave = Wave::Saw, .attack = 0.8, .release = 0.8, .gain = 0.6,
                 .cutoff = 200, .cutoff_end = 1200, .detune_cents = 12});
    double pan = -0.5;
    // A low minor triad, 45, 48 and 52, over the drone's root at 33. It ends at 2.8 s and the
    // drone at 3.0, which leaves 0.9 s of reverb before the cut at 3.9.
    for (const double n : {45.0, 48.0, 52.0}) {
        brass(b, 1.0, hz(n), 1.8, 0.35, pan);
        pan += 0.5;
    }
    room(b, 0.35, 0.8);
    return b;
}
Buffer recompensa_rara() {
    auto b = stereo();
    double t = 0, pan = -0.6;
    // A major triad climbing through two octaves in 0.35 s. The pan moves by 0.24 a note, from
    // -0.6 to 0.6, so the sparkle crosses from one side to the other.
    for (const double n : {79.0, 83.0, 86.0, 91.0, 95.0, 98.0}) {
        bell(b, t, hz(n), 0.7, 0.45, pan);
        t += 0.07;
        pan += 0.24;
    }
    add_noise(b, {.at = 0, .length = 1.2, .attack = 0.3, .release = 0.5, .gain = 0.15, .filter = FilterKind::HighPass,
                  .freq = 7000, .seed = 191});
    room(b, 0.3, 0.6);
    return b;
}
Buffer acto_completado() {
    auto b = stereo();
    // F, G and C major: the fourth, fifth and first degrees of C, the cadence that closes a piece.
    // The last chord doubles its root at the octave and leaves out the fifth.
    const double chords[3][3] = {{65, 69, 72}, {67, 71, 74}, {60, 64, 72}};
    for (int c = 0; c < 3; ++c) {
        double pan = -0.4;
        for (const double n : chords[c]) {
            // The first two chords last 0.55 s against a spacing of 0.5, so they join; the third,
            // c == 2, is held for 1.8 s and ends the phrase at 2.8.
            brass(b, 0.5 * c, hz(n), c == 2 ? 1.8 : 0.55, 0.35, pan);
            pan += 0.4;
        }
        thump(b, 0.5 * c, 100, 50, 0.3, 0.5);
    }
    room(b, 0.3, 0.7);
    return b;
}
Buffer desesperacion() {
    auto b = stereo();
    double t = 0, pan = -0.5;
    // The voices enter 0.25 s apart but last 1.6 s, so from 0.75 to 1.6 s all four sound together
    // as a sinking, dissonant mass. Each one's filter also closes, from 900 to 400 Hz.
    for (const double n : {62.0, 61.0, 58.0, 55.0}) {
        add_tone(b, {.at = t, .length = 1.6, .freq = hz(n), .wave = Wave::Saw, .attack = 0.1, .decay = 0.8,
                     .release = 0.2, .gain = 0.35, .pan = pan, .cutoff = 900, .cutoff_end = 400});
        t += 0.25;
        pan += 0.33;
    }
    add_noise(b, {.at = 0, .length = 2.2, .attack = 0.5, .release = 0.8, .gain = 0.5, .filter = FilterKind::LowPass,
                  .freq = 150, .seed = 192});
    room(b, 0.35, 0.8);
    return b;
}

// One row per cue: its name, its level in dB against the rest of its family, and the function that
// builds it. A recipe's own gains balance its layers; how loud the cue is beside others is set
// here. A new recipe is not generated until it has a row. The map's nodes have a table of their
// own below.
constexpr EffectRow kRows[] = {
    // Interface cues sit a little under the rest: they come with every key.
    {s::ui::MOVE, -2, ui_move},
    {s::ui::CONFIRM, -2, ui_confirm},
    {s::ui::BACK, -2, ui_back},
    {s::ui::MOVER, -2, ui_mover},
    {s::ui::CONFIRMAR, -2, ui_confirmar},
    {s::ui::ATRAS, -2, ui_atras},
    {s::ui::ERROR, -1, ui_error},
    {s::ui::CONFIRMAR_PENDIENTE, -1, ui_confirmar_pendiente},
    {s::ui::AYUDA, -2, ui_ayuda},
    {s::ui::MENU_ABRIR, -2, ui_menu_abrir},
    {s::ui::REPETIR, -2, ui_repetir},
    {s::ui::FICHAR, -1, ui_fichar},
    {s::ui::BUFFER_BORDE, -2, ui_buffer_borde},
    {s::ui::BUFFER_CAMBIAR, -2, ui_buffer_cambiar},
    {s::ui::BUFFER_ELEMENTO, -3, ui_buffer_elemento},
    {s::ui::CARTA_ATAQUE, -2, ui_carta_ataque},
    {s::ui::CARTA_HABILIDAD, -2, ui_carta_habilidad},
    {s::ui::CARTA_PODER, -2, ui_carta_poder},
    {s::ui::CARTA_ESTADO, -2, ui_carta_estado},
    {s::ui::CARTA_BICHO, -2, ui_carta_bicho},

    // The long cues of a turn's change sound over the rest of it: the
    // fight's first turn rings its bell twice (the entrance and the turn).
    {s::combate::TURNO_INICIO, -4, turno_inicio},
    {s::combate::TURNO_ENEMIGO, -3, turno_enemigo},
    {s::combate::TURNO_FIN, -2, turno_fin},
    {s::combate::CARTA_JUGAR, -1, carta_jugar},
    {s::combate::CARTA_ROBAR, -3, carta_robar},
    {s::combate::CARTA_DESCARTAR, -3, carta_descartar},
    {s::combate::CARTA_AGOTAR, -1, carta_agotar},
    {s::combate::BARAJAR, -1, barajar},
    {s::combate::RUIDO_ENTRA, 0, ruido_entra},
    // Three hit strengths 4 dB apart.
    {s::combate::GOLPE_LEVE, -4, golpe_leve},
    {s::combate::GOLPE_MEDIO, 0, golpe_medio},
    {s::combate::GOLPE_FUERTE, 4, golpe_fuerte},
    {s::combate::DANO_RECIBIDO, 0, dano_recibido},
    {s::combate::DANO_RECIBIDO_FUERTE, 3, dano_recibido_fuerte},
    {s::combate::BLOQUEO_GANAR, 0, bloqueo_ganar},
    {s::combate::BLOQUEO_ABSORBER, 0, bloqueo_absorber},
    {s::combate::BLOQUEO_PERFECTO, 1, bloqueo_perfecto},
    {s::combate::CURAR, 0, curar},
    {s::combate::ENEMIGO_CURA, -1, enemigo_cura},
    {s::combate::ENEMIGO_MUERE, 0, enemigo_muere},
    {s::combate::ESTADO_MEJORA, 0, estado_mejora},
    {s::combate::ESTADO_EMPEORA, 0, estado_empeora},
    {s::combate::ESTADO_ECO, 0, estado_eco},
    {s::combate::ESTADO_INMOVILIZADO, 0, estado_inmovilizado},
    {s::combate::SATURACION_SUBE, -2, saturacion_sube},
    {s::combate::SATURACION_BAJA, -2, saturacion_baja},
    {s::combate::SATURACION_5, 1, saturacion_5},
    {s::combate::SATURACION_10, 2, saturacion_10},
    // Intents come one per enemy, all at the turn's start.
    {s::combate::INTENCION_ATAQUE, -2, intencion_ataque},
    {s::combate::INTENCION_BLOQUEO, -2, intencion_bloqueo},
    {s::combate::INTENCION_MEJORA, -2, intencion_mejora},
    {s::combate::INTENCION_ESTORBO, -2, intencion_estorbo},
    {s::combate::INTENCION_RITMO, -2, intencion_ritmo},
    {s::combate::INTENCION_TEXTO, -2, intencion_texto},
    {s::combate::INTENCION_DESCONOCIDA, -2, intencion_desconocida},
    {s::combate::INTENCION_CAMBIA, -2, intencion_cambia},
    {s::combate::BASTON_TOC_CUENTA, 0, baston_toc_cuenta},
    {s::combate::BASTON_TOC, 1, baston_toc},
    {s::combate::BASTON_IMPACTO, 1, baston_impacto},
    {s::combate::ORO_GANAR, -1, oro_ganar},
    {s::combate::ORO_PERDER, -1, oro_perder},
    {s::combate::CONSUMIBLE_USAR, 0, consumible_usar},
    {s::combate::ACCESORIO_ACTIVA, -1, accesorio_activa},

    {s::cartas::BICHO, 0, cartas_bicho},
    {s::cartas::RUIDO, 0, cartas_ruido},
    {s::enemigos::EXPERTO_EXAMEN, 0, experto_examen},

    {s::mapa::MOVER, -2, mapa_mover},
    {s::mapa::BORDE, -2, mapa_borde},
    {s::mapa::MARCA, 0, mapa_marca},
    {s::mapa::MARCA_QUITAR, 0, mapa_marca_quitar},
    {s::mapa::PUNTO_INTERES, 0, mapa_punto_interes},
    {s::mapa::VIAJAR, -3, mapa_viajar},  // runs into the fight's entrance

    {s::eventos::OPCION, -2, opcion},
    {s::eventos::RESULTADO_BUENO, 0, resultado_bueno},
    {s::eventos::RESULTADO_MALO, 0, resultado_malo},
    {s::eventos::CARTA_MEJORAR, 0, carta_mejorar},
    {s::eventos::RECOMPENSA_CARTAS, 0, recompensa_cartas},
    {s::eventos::DESCANSO_SENTARSE, -1, descanso_sentarse},
    {s::eventos::DESCANSO_CURAR, 0, descanso_curar},
    {s::eventos::TESORO_ABRIR, 0, tesoro_abrir},
    {s::eventos::TIENDA_ENTRAR, 0, tienda_entrar},
    {s::eventos::TIENDA_COMPRAR, 0, tienda_comprar},
    {s::eventos::TIENDA_ELIMINAR, 0, tienda_eliminar},
    {s::eventos::ASCENSOR_PUERTAS, 0, ascensor_puertas},
    {s::eventos::ASCENSOR_PITIDO, 0, ascensor_pitido},
    {s::eventos::ASCENSOR_DING, 0, ascensor_ding},
    {s::eventos::AUTOBUS_ARRANQUE, 0, autobus_arranque},
    {s::eventos::AUTOBUS_PARADA, 0, autobus_parada},
    {s::eventos::AUTOBUS_SEMAFORO, 0, autobus_semaforo},
    {s::eventos::LATA_LIQUIDO, 0, lata_liquido},
    {s::eventos::LATA_SOLIDOS, 0, lata_solidos},
    {s::eventos::LATA_PEGAJOSO, 0, lata_pegajoso},
    {s::eventos::FARMACIA_BLISTER, 0, farmacia_blister},
    {s::eventos::FARMACIA_PASTILLAS, 0, farmacia_pastillas},
    {s::eventos::FARMACIA_SOBRES, 0, farmacia_sobres},

    {s::stingers::VICTORIA, 0, victoria},
    {s::stingers::DERROTA, 0, derrota},
    {s::stingers::CAMBIO_FASE, 0, cambio_fase},
    {s::stingers::ELITE_APARECE, 0, elite_aparece},
    {s::stingers::JEFE_APARECE, 0, jefe_aparece},
    {s::stingers::JEFE_DERROTADO, 0, jefe_derrotado},
    {s::stingers::RECOMPENSA_RARA, 0, recompensa_rara},
    {s::stingers::ACTO_COMPLETADO, 0, acto_completado},
    {s::stingers::PARTIDA_GANADA, 0, partida_ganada},
    {s::stingers::DESESPERACION, 0, desesperacion},
};

// The map's node kinds, in `NodeKind` order.
constexpr Buffer (*kNodeSounds[])() = {nodo_combate, nodo_elite, nodo_evento, nodo_tienda,
                                       nodo_descanso, nodo_tesoro, nodo_jefe};
// Catches a node kind added without a sound, or the reverse, at compile time. It compares lengths
// only: entries in the wrong order would still compile and give nodes each other's motifs.
static_assert(std::size(kNodeSounds) == s::MAP_NODE_KINDS.size());

}  // namespace

// Appends to jobs and leaves what is already there untouched, so it can share the list with other
// sources of jobs. Table rows go first, in order, then the map's nodes.
void add_effect_jobs(std::vector<Job>& jobs) {
    for (const EffectRow& row : kRows) jobs.push_back(effect_job(row));
    // k serves as index into kNodeSounds and as the NodeKind value, which is why that table has to
    // follow the enum's order.
    for (std::size_t k = 0; k < s::MAP_NODE_KINDS.size(); ++k) {
        // Nodes go through the same effect_job as the rest, at level 0, so no node kind is set
        // louder than another.
        Job job = effect_job({"", 0, kNodeSounds[k]});
        // Replaces the whole list of names with the one that map_node_sound gives for the kind, so
        // the name comes from the shared sound names and is not spelled again here.
        job.names = {s::map_node_sound(static_cast<NodeKind>(k))};
        jobs.push_back(std::move(job));
    }
}

}  // namespace naipora::soundgen
