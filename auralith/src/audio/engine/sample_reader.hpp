#pragma once
// Sample reading and resampling: one block of a sample voice, read from its
// decoded sound at the voice's rate with four-point Catmull-Rom
// interpolation, looping or ending as the voice says.
//
// The one decision a reader would not guess: positions are stepped in 32.32
// fixed point through runs of frames whose four taps lie inside the sound
// and before its loop or end, so the inner loop has no checks, no branches
// and no double-precision arithmetic and works on four frames at once. Only
// the few frames at a seam (a loop wrap, the end, the first frame) take the
// checked path, which keeps the position in double precision.
#include <cstddef>

#include "audio/engine/ramp.hpp"

#include "audio/engine/voice.hpp"

namespace auralith::audio::engine {

struct SampleRead {
    std::size_t frames = 0;  // frames written, from the first
    bool finished = false;   // the voice reached its end (or has nothing to read)
};

// Reads up to `n` frames of the voice's block into `out`: mono (n floats)
// or, for a stereo voice, left and right interleaved (2n floats). Frame k
// steps the position by rate.prev + (rate.next - rate.prev) * k / n.
// Frames after the returned count are not written.
SampleRead read_sample(const MixerVoice& v, SampleVoice& s, float* out, std::size_t n, RampStep rate);

}  // namespace auralith::audio::engine
