#pragma once
// Oscillators: the generated sources of tone and noise voices, written into a
// mono block at half scale. Their inner loops are specialised per waveform
// and colour, so no frame branches on which one it is.
#include <cstddef>

#include "audio/engine/ramp.hpp"

#include "audio/engine/voice.hpp"

namespace auralith::audio::engine {

// n frames of the tone; frame k advances the phase by freq(k) x rate(k) /
// mixer rate, both gliding across the block. The frequency ramp advances by dt.
void render_tone(ToneVoice& tone, float* out, std::size_t n, RampStep rate, float dt, float mixer_rate);

// n frames of noise from the voice's xorshift generator (white, or filtered pink or brown).
void render_noise(NoiseVoice& noise, float* out, std::size_t n);

}  // namespace auralith::audio::engine
