#pragma once
// Measures of a sound shared by the generator (which levels each sound to
// its family's loudness) and the tests (which check the finished files).
// Loudness is the mean square after an approximate K-weighting (a high-pass
// at 38 Hz and a +4 dB shelf above 1.7 kHz), in dB: a deep thump and a bright
// click of equal figures sound about as loud.
#include <cstddef>
#include <vector>

namespace naipora::soundgen::analysis {

// Interleaved samples of one sound.
struct View {
    const float* data = nullptr;
    std::size_t frames = 0;
    unsigned channels = 1;
    double rate = 48000.0;
};

double peak_db(View v);
// Loudest `window` seconds (10 ms hop); the whole sound when shorter.
double loudest_window_db(View v, double window = 0.1);
// The whole sound.
double integrated_db(View v);
// Mono mix, the channels averaged.
std::vector<float> mono(View v);
// First frame whose magnitude reaches `fraction` of the peak, and the peak's frame.
std::size_t onset_frame(const std::vector<float>& m, double fraction = 0.1);
std::size_t peak_frame(const std::vector<float>& m);
// Power-weighted mean frequency of frames [begin, end), Hann-windowed FFT frames.
double spectral_centroid(const std::vector<float>& m, std::size_t begin, std::size_t end, double rate);
// Frequency of the strongest FFT bin of frames [begin, end), zero-padded to 8192.
double dominant_hz(const std::vector<float>& m, std::size_t begin, std::size_t end, double rate);
// Largest per-channel step |x[n+1] - x[n]| at the given percentile (0..100),
// and the step from the last frame back to the first (a loop's seam).
double step_percentile(View v, double percentile);
double seam_step(View v);

}  // namespace naipora::soundgen::analysis
