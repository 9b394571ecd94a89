/*
 * Turns a few musical parameters into one `add_tone` or `add_noise` call per sound, with the
 * timbre fixed here and pitch, length and gain left to the caller. Most envelope times are
 * fractions of the length, so a longer note keeps its shape. Sounds are added on top of what the
 * buffer already holds, and `arpeggio` strings the tonal ones together.
 */
#include "motifs.hpp"

#include "audio/engine/biquad.hpp"

namespace naipora::soundgen::motif {

using auralith::audio::FilterKind;

// A cutoff of 0 skips the filter in `add_tone`: a sine has no overtones to soften, the other waves
// do.
void blip(Buffer& b, double at, double freq, double length, Wave wave, double gain, double freq_end) {
    add_tone(b, {.at = at, .length = length, .freq = freq, .freq_end = freq_end, .wave = wave, .attack = 0.002,
                 .decay = length * 0.45, .release = 0.008, .gain = gain, .cutoff = wave == Wave::Sine ? 0.0 : 3500.0});
}

// The modulation dies sooner than the volume (0.25 against 0.35 of the length), so the strike is
// bright and the tail nearly pure.
void bell(Buffer& b, double at, double freq, double length, double gain, double pan) {
    add_tone(b, {.at = at, .length = length, .freq = freq, .attack = 0.002, .decay = length * 0.35,
                 .release = 0.02, .gain = gain, .pan = pan, .fm_ratio = 2.0, .fm_index = 1.6,
                 .fm_decay = length * 0.25});
}

void ping(Buffer& b, double at, double freq, double length, double gain, double ratio, double pan) {
    add_tone(b, {.at = at, .length = length, .freq = freq, .attack = 0.001, .decay = length * 0.3,
                 .release = 0.02, .gain = gain, .pan = pan, .fm_ratio = ratio, .fm_index = 2.2,
                 .fm_decay = length * 0.2});
}

// The modulation fades with a 20 ms constant whatever the length, leaving a brief knock on a plain
// tone.
void mallet(Buffer& b, double at, double freq, double length, double gain, double pan) {
    add_tone(b, {.at = at, .length = length, .freq = freq, .attack = 0.002, .decay = length * 0.3,
                 .release = 0.02, .gain = gain, .pan = pan, .fm_ratio = 4.0, .fm_index = 1.2, .fm_decay = 0.02});
}

// The pitch lands at `to` halfway through and stays there.
void thump(Buffer& b, double at, double from, double to, double length, double gain, double pan) {
    add_tone(b, {.at = at, .length = length, .freq = from, .freq_end = to, .glide = length * 0.5,
                 .attack = 0.001, .decay = length * 0.35, .release = 0.02, .gain = gain, .pan = pan});
}

void swish(Buffer& b, double at, double length, double from, double to, double gain, std::uint64_t seed, double pan) {
    add_noise(b, {.at = at, .length = length, .attack = length * 0.3, .decay = length * 0.4, .release = length * 0.3,
                  .gain = gain, .pan = pan, .filter = FilterKind::BandPass, .freq = from, .freq_end = to, .q = 1.2,
                  .seed = seed});
}

void click(Buffer& b, double at, double freq, double gain, std::uint64_t seed, double pan) {
    add_noise(b, {.at = at, .length = 0.02, .attack = 0.0005, .decay = 0.004, .release = 0.004, .gain = gain,
                  .pan = pan, .filter = FilterKind::BandPass, .freq = freq, .q = 1.5, .seed = seed});
}

// The cutoff climbs from 700 to 2400 Hz over the whole note.
void brass(Buffer& b, double at, double freq, double length, double gain, double pan) {
    add_tone(b, {.at = at, .length = length, .freq = freq, .wave = Wave::Saw, .attack = 0.03, .decay = length * 0.9,
                 .release = 0.08, .gain = gain, .pan = pan, .vibrato_hz = 5.0, .vibrato_st = 0.08,
                 .cutoff = 700.0, .cutoff_end = 2400.0, .q = 0.9, .detune_cents = 7.0});
}

// `length` does not depend on `step`, so notes longer than the step overlap.
void arpeggio(Buffer& b, double at, double step, std::initializer_list<double> notes, double length, double gain,
              bool bells) {
    double t = at;
    for (const double n : notes) {
        if (bells) {
            bell(b, t, midi_hz(n), length, gain);
        } else {
            blip(b, t, midi_hz(n), length, Wave::Triangle, gain);
        }
        t += step;
    }
}

}  // namespace naipora::soundgen::motif
