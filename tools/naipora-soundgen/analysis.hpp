#pragma once
// Measures of a sound shared by the generator (which levels each sound to
// its family's loudness and keeps its peaks under the ceiling) and the tests
// (which check the finished files and what reaches the device).
//
// Loudness follows ITU-R BS.1770: K-weighting (a 38 Hz high-pass and a +4 dB
// shelf above 1.7 kHz), the channels' mean squares summed, in LUFS. So a
// mono file reads as one channel; played on both speakers it is 3 dB louder.
#include <cstddef>
#include <vector>

#include "audio/engine/biquad.hpp"

namespace naipora::soundgen::analysis {

// Interleaved samples of one sound.
struct View {
    const float* data = nullptr;
    std::size_t frames = 0;
    unsigned channels = 1;
    double rate = 48000.0;
};

double peak_db(View v);
// The largest magnitude of the signal four times oversampled, in dBTP: the
// peak a converter (or a resampler) reaches between the samples.
double true_peak_db(View v);

// Integrated loudness: 400 ms blocks every 100 ms, gated at -70 LUFS and
// 10 LU under the mean of the blocks above that; a sound shorter than one
// block counts whole.
double integrated_lufs(View v);
// Loudest `window` seconds (10 ms hop), ungated; the whole sound when
// shorter. The generator levels effects by it.
double loudest_window_lufs(View v, double window);
// Loudest momentary loudness: 400 ms windows, ungated, a sound shorter than
// one window counted with the silence after it, as a meter reads a cue.
double momentary_lufs(View v);

// The sound through one filter per channel, interleaved as it came.
std::vector<float> filtered(View v, const auralith::audio::FilterSpec& spec);
// What a small speaker (a laptop's, a phone's) leaves: a second-order
// high-pass at 200 Hz.
std::vector<float> small_speaker(View v);

// Mono mix, the channels averaged.
std::vector<float> mono(View v);
// First frame whose magnitude reaches `fraction` of the peak, and the peak's frame.
std::size_t onset_frame(const std::vector<float>& m, double fraction = 0.1);
std::size_t peak_frame(const std::vector<float>& m);
// Power-weighted mean frequency of frames [begin, end), Hann-windowed FFT frames.
double spectral_centroid(const std::vector<float>& m, std::size_t begin, std::size_t end, double rate);
// Frequency of the strongest FFT bin of frames [begin, end), zero-padded to 8192.
double dominant_hz(const std::vector<float>& m, std::size_t begin, std::size_t end, double rate);
// How far apart two sounds are in timbre and register: the Euclidean
// distance between their mean mel-frequency cepstra (coefficients 1 to 12,
// in dB, over the frames within 40 dB of each sound's loudest), so level
// does not count and pitch, brightness, noisiness and formants do.
double timbre_distance(const std::vector<float>& a, const std::vector<float>& b, double rate);
// Largest per-channel step |x[n+1] - x[n]| at the given percentile (0..100),
// and the step from the last frame back to the first (a loop's seam).
double step_percentile(View v, double percentile);
double seam_step(View v);

}  // namespace naipora::soundgen::analysis
