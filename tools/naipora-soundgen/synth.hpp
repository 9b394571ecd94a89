#pragma once
// The generator's synthesis kit: a buffer that can wrap (for music loops),
// tones with gliding pitch, optional FM and a gliding low-pass, filtered
// noise, and a small reverb. Every sound of the set is built from these, so
// a family keeps one timbre and meaning rides on pitch and contour.
//
// A wrapping buffer adds whatever runs past its end to its start, and its
// reverb runs over the loop twice and keeps the second pass: a loop's tail
// then flows into its own beginning and the seam has no click.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/engine/biquad.hpp"

namespace naipora::soundgen {

inline constexpr double kRate = 48000.0;

struct Buffer {
    std::vector<std::vector<float>> ch;  // one vector per channel, equal sizes
    bool wrap = false;

    Buffer(unsigned channels, double seconds, bool wraps = false);
    // Exactly `frames` long: music stems that must match sample for sample.
    static Buffer of_frames(unsigned channels, std::size_t frames, bool wraps);
    std::size_t frames() const { return ch.empty() ? 0 : ch[0].size(); }
    unsigned channels() const { return static_cast<unsigned>(ch.size()); }
    // Adds `v` at frame i with a constant-power pan (-1 left .. 1 right;
    // ignored in mono). Frames past the end wrap or are dropped.
    void add(std::size_t i, float v, float pan);
    struct Pan {
        float left = 1.0f, right = 1.0f;
    };
    // The channel gains of a pan position, for adding many frames at one place.
    static Pan pan_gains(double pan);
    void add(std::size_t i, float v, Pan p);
    void mix(const Buffer& other, float gain);
    void scale(float gain);
    // Grows a non-wrapping buffer to at least `seconds`.
    void extend(double seconds);
};

enum class Wave : std::uint8_t { Sine, Triangle, Square, Saw };

struct Tone {
    double at = 0.0;       // start, seconds
    double length = 0.1;   // seconds, release included
    double freq = 440.0;
    double freq_end = 0.0;  // 0 keeps freq; else an exponential glide over the length
    double glide = 0.0;     // glide time in seconds; 0 glides over the whole length
    Wave wave = Wave::Sine;
    double attack = 0.003;
    double decay = 0.0;     // exponential time constant after the attack; 0 sustains
    double release = 0.01;  // linear fade at the end
    double gain = 1.0;
    double pan = 0.0;
    double vibrato_hz = 0.0, vibrato_st = 0.0;  // depth in semitones
    double tremolo_hz = 0.0, tremolo = 0.0;     // depth 0..1
    double fm_ratio = 0.0, fm_index = 0.0, fm_decay = 0.0;  // sine modulator; index decays when fm_decay > 0
    double cutoff = 0.0, cutoff_end = 0.0, q = 0.707;        // low-pass; 0 = none
    double detune_cents = 0.0;  // a second oscillator this far above, mixed equally
};

enum class NoiseColour : std::uint8_t { White, Crackle };

struct Noise {
    double at = 0.0, length = 0.1;
    double attack = 0.002, decay = 0.0, release = 0.01;
    double gain = 1.0, pan = 0.0;
    auralith::audio::FilterKind filter = auralith::audio::FilterKind::BandPass;
    double freq = 1000.0, freq_end = 0.0, q = 0.707;
    double tremolo_hz = 0.0, tremolo = 0.0;
    NoiseColour colour = NoiseColour::White;
    double density = 0.0;  // Crackle: impulses per second
    std::uint64_t seed = 1;
};

void add_tone(Buffer& b, const Tone& t);
void add_noise(Buffer& b, const Noise& n);

// Stereo or mono reverb mixed in at `wet`; `size` 0..1 sets the room.
void reverb(Buffer& b, double wet, double size, double damp = 0.4);
// One filter over the whole buffer (a wrapping buffer is filtered twice round).
void filter(Buffer& b, const auralith::audio::FilterSpec& spec);
// Cuts the tail once it stays below -70 dBFS, with a short fade.
void trim_tail(Buffer& b);
// Ends a sound at `seconds` at most, fading over its last `fade` seconds.
void fit_length(Buffer& b, double seconds, double fade);

// Equal-tempered frequency of a MIDI note.
double midi_hz(double note);

}  // namespace naipora::soundgen
