#pragma once
// Small building blocks shared by the effect families, each one timbre:
// a family picks its block, and meaning is carried by pitch and contour.
#include <cstdint>
#include <initializer_list>

#include "synth.hpp"

namespace naipora::soundgen::motif {

// Interface blip: a short soft tone.
void blip(Buffer& b, double at, double freq, double length = 0.045, Wave wave = Wave::Sine, double gain = 1.0,
          double freq_end = 0.0);
// Harmonic FM bell.
void bell(Buffer& b, double at, double freq, double length, double gain = 1.0, double pan = 0.0);
// Inharmonic metallic ping (coins, shields, anvils).
void ping(Buffer& b, double at, double freq, double length, double gain = 1.0, double ratio = 1.414,
          double pan = 0.0);
// Muted wooden mallet (intents, map nodes).
void mallet(Buffer& b, double at, double freq, double length = 0.18, double gain = 1.0, double pan = 0.0);
// Sine drop: the body of a hit or a drum.
void thump(Buffer& b, double at, double from, double to, double length, double gain = 1.0, double pan = 0.0);
// Band-passed noise sweep: paper, air, cloth.
void swish(Buffer& b, double at, double length, double from, double to, double gain, std::uint64_t seed,
           double pan = 0.0);
// Short noise click with a fast decay.
void click(Buffer& b, double at, double freq, double gain, std::uint64_t seed, double pan = 0.0);
// Soft brass-like note: a saw through a low-pass that opens with the attack.
void brass(Buffer& b, double at, double freq, double length, double gain = 1.0, double pan = 0.0);
// Notes of `notes` (MIDI) one after another, `step` seconds apart.
void arpeggio(Buffer& b, double at, double step, std::initializer_list<double> notes, double length, double gain,
              bool bells = true);

}  // namespace naipora::soundgen::motif
