/*
 * Measures finished sounds: loudness, peaks, brightness, pitch, timbre and the size of steps
 * between samples. Loudness takes one path: the interleaved samples are K-weighted and squared,
 * averaged over sliding blocks, and the blocks are then gated or searched for the loudest. The
 * frequency measures take a mono signal instead and go through a windowed power spectrum. Levels
 * are floored before the logarithm, so silence gives a very low finite number and not minus
 * infinity. Calls share no state except the true peak's filter table, which is built once and then
 * just read.
 */
#include "analysis.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace naipora::soundgen::analysis {

using auralith::audio::Biquad;
using auralith::audio::FilterKind;
using auralith::audio::FilterSpec;

namespace {

constexpr double kPi = std::numbers::pi;

// The floor makes a power of 0 read -200 dB.
double to_db(double power) { return 10.0 * std::log10(std::max(power, 1e-20)); }
// BS.1770's offset, so a 997 Hz sine at 0 dBFS on one channel reads -3.01 LUFS.
double to_lufs(double power) { return -0.691 + to_db(power); }

// One section in double precision: the K-weighting's coefficients are
// designed at the sound's own rate, which single precision would blur at 38 Hz.
struct Section {
    // The coefficients are already divided by a0, so process() has no such term. The builders
    // below give these five values, and the history starts at silence.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value moves first; the other way round, both would hold the new sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The K-weighting's two stages by the bilinear transform: a high shelf
// (+4 dB above about 1.7 kHz, the head's effect) and a high-pass at 38 Hz.
Section k_shelf(double rate) {
    // The tangent makes up for the bilinear transform's bending of the frequency scale, so the
    // corner lands where it should at any rate. The rate must be above twice the corner, about
    // 3364 Hz, or the tangent is no longer a usable positive number.
    const double k = std::tan(kPi * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    // The shelf's gain as a factor, about 1.585. The coefficients below give a gain of exactly 1
    // at 0 Hz and `vh` at half the rate.
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
Section k_high_pass(double rate) {
    const double k = std::tan(kPi * 38.13547087602444 / rate);
    const double q = 0.5003270373238773;
    const double a0 = 1.0 + k / q + k * k;
    // The first three sum to 0, which removes any constant offset. They are not divided by a0, as
    // in BS.1770's own table; at 48 kHz a0 is about 1.005, so dividing would lower the readings by
    // about 0.04 dB.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Squared K-weighted signal, summed over channels, per frame.
std::vector<double> weighted_power(View v) {
    std::vector<double> p(v.frames, 0.0);
    for (unsigned c = 0; c < v.channels; ++c) {
        // New filters for each channel, so the end of one does not ring into the start of the
        // next. Channels count equally and add up: the same signal on two channels reads 3 dB
        // above one.
        Section shelf = k_shelf(v.rate);
        Section hp = k_high_pass(v.rate);
        for (std::size_t i = 0; i < v.frames; ++i) {
            const double y = hp.process(shelf.process(v.data[i * v.channels + c]));
            p[i] += y * y;
        }
    }
    return p;
}

// Mean power of each `window`-frame block starting every `hop` frames; a
// sound shorter than a window is one block, of its own length or (`pad`)
// of the window's with silence after the sound.
std::vector<double> block_powers(std::vector<double> p, std::size_t window, std::size_t hop, bool pad = false) {
    if (pad && p.size() < window) p.resize(window, 0.0);
    // One silent block, so callers can take the largest element without testing for an empty list.
    if (p.empty()) return {0.0};
    // A window that rounds down to 0 frames becomes 1, and one longer than the sound shrinks to
    // it.
    window = std::clamp<std::size_t>(window, 1, p.size());
    std::vector<double> out;
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) sum += p[i];
    out.push_back(sum / static_cast<double>(window));
    for (std::size_t at = 0; at + window < p.size();) {
        // The last step is shortened so that the last block ends on the last frame. With 10
        // frames, a window of 4 and a hop of 4, blocks start at 0, 4 and 6.
        const std::size_t step = std::min(hop, p.size() - window - at);
        // Adds the frames that enter and takes off those that leave, so the cost does not grow
        // with the window.
        for (std::size_t k = 0; k < step; ++k) sum += p[at + window + k] - p[at + k];
        at += step;
        // Rounding in the running sum can leave it slightly below zero when silence follows a loud
        // passage.
        out.push_back(std::max(sum, 0.0) / static_cast<double>(window));
    }
    return out;
}

// In-place radix-2 transform without scaling. The size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order, which the passes below need as input: with 8
    // elements, 1 (001) changes places with 4 (100). The test i < j swaps each pair once; a second
    // swap would undo the first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2.0 * kPi / static_cast<double>(len);
        const std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto t = a[i + k + len / 2] * w;
                a[i + k] = u + t;
                a[i + k + len / 2] = u - t;
                w *= wl;
            }
        }
    }
}

// Power spectrum of one Hann-windowed frame, zero-padded to `size`.
std::vector<double> power_spectrum(const std::vector<float>& m, std::size_t begin, std::size_t count, std::size_t size) {
    // `size` must be a power of two for fft and at least `count`, since the loop writes a[i] up to
    // there. What lies past the end of `m` stays zero.
    std::vector<std::complex<double>> a(size);
    for (std::size_t i = 0; i < count && begin + i < m.size(); ++i) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / static_cast<double>(count));
        a[i] = m[begin + i] * w;
    }
    fft(a);
    // The input is real, so the upper half would mirror the lower. Bin k stands for k * rate /
    // size Hz.
    std::vector<double> p(size / 2);
    for (std::size_t k = 0; k < p.size(); ++k) p[k] = std::norm(a[k]);
    return p;
}

// The interpolation filter of the true peak: for each of the three points
// between two samples, a Blackman-windowed sinc over 16 neighbours.
constexpr int kTapsEachSide = 8;
struct Oversampler {
    std::array<std::array<double, 2 * kTapsEachSide>, 3> taps{};
    double largest_gain = 0.0;  // sum of |tap| of the worst phase: a bound on the overshoot
    Oversampler() {
        for (int p = 0; p < 3; ++p) {
            // The points at 1/4, 1/2 and 3/4 between samples. The samples themselves need no
            // filter; true_peak_db reads them directly.
            const double frac = (p + 1) / 4.0;
            double gain = 0.0;
            for (int k = 0; k < 2 * kTapsEachSide; ++k) {
                // k from 0 to 15 covers the samples from 7 before the point's left neighbour to 8
                // after it, the same range true_peak_db reads.
                const double t = (k - kTapsEachSide + 1) - frac;  // sample offset from the point
                const double sinc = t == 0.0 ? 1.0 : std::sin(kPi * t) / (kPi * t);
                // Maps offsets from -8 to 8 onto 0 to 1. The window is 1 in the middle and falls
                // to 0 at both ends, so the cut-off sinc fades out.
                const double x = (t + kTapsEachSide) / (2.0 * kTapsEachSide);
                const double w = 0.42 - 0.5 * std::cos(2 * kPi * x) + 0.08 * std::cos(4 * kPi * x);
                taps[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = sinc * w;
                gain += std::fabs(sinc * w);
            }
            largest_gain = std::max(largest_gain, gain);
        }
    }
};

// Mel scale, for the cepstra.
double mel(double hz) { return 2595.0 * std::log10(1.0 + hz / 700.0); }
// Inverse of mel().
double mel_hz(double m) { return 700.0 * (std::pow(10.0, m / 2595.0) - 1.0); }

// Cepstra (coefficients 1..12, in dB) of the frames within 40 dB of the
// loudest: the mean over the first half of that span, then over the second.
std::vector<double> half_cepstra(const std::vector<float>& m, double rate) {
    constexpr std::size_t kFrame = 1024, kHop = 512, kBands = 40, kCoefficients = 12;
    // The top edge stays within half the rate, above which the spectrum has no bins.
    const double lo = mel(50.0), hi = mel(std::min(12000.0, rate * 0.5));
    // Band b rises from edge b to b + 1 and falls to b + 2, so 40 bands need 42 edges and
    // neighbours overlap.
    std::array<double, kBands + 2> edges{};
    for (std::size_t b = 0; b < edges.size(); ++b)
        edges[b] = mel_hz(lo + (hi - lo) * static_cast<double>(b) / static_cast<double>(kBands + 1));
    std::vector<std::array<double, kCoefficients>> cepstra;
    std::vector<double> energy;
    // Runs at least once, even for an empty sound, so the searches below have a frame to work on.
    // The last frame is filled up with silence: 1500 samples give two frames, at 0 and 512.
    for (std::size_t at = 0;; at += kHop) {
        const std::vector<double> p = power_spectrum(m, at, kFrame, kFrame);
        std::array<double, kBands> bands{};
        double total = 0.0;
        // Bin 0 is skipped, so a constant offset does not count as energy.
        for (std::size_t k = 1; k < p.size(); ++k) {
            const double f = static_cast<double>(k) * rate / static_cast<double>(kFrame);
            total += p[k];
            for (std::size_t b = 0; b < kBands; ++b) {
                if (f <= edges[b] || f >= edges[b + 2]) continue;
                const double w = f < edges[b + 1] ? (f - edges[b]) / (edges[b + 1] - edges[b])
                                                  : (edges[b + 2] - f) / (edges[b + 2] - edges[b + 1]);
                bands[b] += w * p[k];
            }
        }
        // Bands floored 80 dB under the frame's strongest, so the sound's level
        // does not move the shape.
        const double floor_power = *std::max_element(bands.begin(), bands.end()) * 1e-8;
        std::array<double, kCoefficients> c{};
        // A cosine transform of the band levels. Using k + 1 leaves out coefficient 0, which
        // carries the overall level; a gain change shifts all bands equally and so cancels out in
        // the others.
        for (std::size_t k = 0; k < kCoefficients; ++k)
            for (std::size_t b = 0; b < kBands; ++b)
                c[k] += to_db(std::max(bands[b], floor_power)) * std::sqrt(2.0 / kBands) *
                        std::cos(kPi * static_cast<double>(k + 1) * (static_cast<double>(b) + 0.5) / kBands);
        cepstra.push_back(c);
        energy.push_back(total);
        if (at + kFrame >= m.size()) break;
    }
    // The span from the first frame within 40 dB of the loudest to the last.
    const double quiet = *std::max_element(energy.begin(), energy.end()) * 1e-4;
    auto loud = [&](double e) { return e >= quiet; };
    const auto first = static_cast<std::size_t>(std::find_if(energy.begin(), energy.end(), loud) - energy.begin());
    // One past the last loud frame. With 10 frames of which 2 to 6 are loud, `first` is 2 and
    // `last` is 7, and the halves are 2 to 4 and 5 to 6. The loudest frame passes its own test, so
    // the span is not empty, even for silence.
    const auto last = energy.size() - static_cast<std::size_t>(std::find_if(energy.rbegin(), energy.rend(), loud) - energy.rbegin());
    // One frame counts in both halves when the span holds only one.
    const std::size_t middle = first + (last - first + 1) / 2;
    const std::array<std::pair<std::size_t, std::size_t>, 2> halves = {{{first, middle}, {std::min(middle, last - 1), last}}};
    std::vector<double> out(2 * kCoefficients, 0.0);
    for (std::size_t half = 0; half < 2; ++half) {
        const auto [from, to] = halves[half];
        for (std::size_t f = from; f < to; ++f)
            for (std::size_t k = 0; k < kCoefficients; ++k)
                out[half * kCoefficients + k] += cepstra[f][k] / static_cast<double>(to - from);
    }
    return out;
}

}  // namespace

// Largest sample of any channel, in dB relative to 1.0; silence reads -200.
double peak_db(View v) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < v.frames * v.channels; ++i) peak = std::max(peak, std::fabs(v.data[i]));
    return 20.0 * std::log10(std::max(static_cast<double>(peak), 1e-10));
}

double true_peak_db(View v) {
    static const Oversampler kOver;
    const std::size_t n = v.frames;
    // Outside the sound the signal is taken as silence, so the filter can run over both ends.
    auto at = [&](std::ptrdiff_t i, unsigned c) {
        return i < 0 || static_cast<std::size_t>(i) >= n ? 0.0 : static_cast<double>(v.data[static_cast<std::size_t>(i) * v.channels + c]);
    };
    double best = 0.0;
    // Starting from the sample peak keeps the result from falling below it, and lets the test
    // below skip quiet stretches from the start.
    for (std::size_t i = 0; i < n * v.channels; ++i) best = std::max(best, std::fabs(static_cast<double>(v.data[i])));
    // Only stretches whose neighbourhood could overshoot the peak so far are
    // interpolated: a point between samples is at most the filter's gain
    // times the largest sample around it.
    constexpr std::size_t kStretch = 64;
    for (unsigned c = 0; c < v.channels; ++c) {
        for (std::size_t s = 0; s < n; s += kStretch) {
            // The margin covers the samples the filter reaches from the stretch's first and last
            // points; without it a loud neighbour could be missed and the stretch wrongly skipped.
            const std::size_t from = s >= kTapsEachSide ? s - kTapsEachSide : 0;
            const std::size_t to = std::min(n, s + kStretch + kTapsEachSide);
            double local = 0.0;
            for (std::size_t i = from; i < to; ++i) local = std::max(local, std::fabs(at(static_cast<std::ptrdiff_t>(i), c)));
            if (local * kOver.largest_gain <= best) continue;
            for (std::size_t i = s; i < std::min(n, s + kStretch); ++i)
                for (const auto& taps : kOver.taps) {
                    double y = 0.0;
                    for (std::size_t k = 0; k < taps.size(); ++k)
                        y += taps[k] * at(static_cast<std::ptrdiff_t>(i + k) - kTapsEachSide + 1, c);
                    best = std::max(best, std::fabs(y));
                }
        }
    }
    return 20.0 * std::log10(std::max(best, 1e-10));
}

double integrated_lufs(View v) {
    const std::vector<double> blocks = block_powers(weighted_power(v), static_cast<std::size_t>(0.4 * v.rate),
                                                    static_cast<std::size_t>(0.1 * v.rate));
    // Absolute gate, then the relative gate 10 LU under what passed it.
    auto mean_above = [&](double gate_lufs) {
        // Averages powers, not LUFS values, and gives 0 when no block passes.
        double sum = 0.0;
        std::size_t count = 0;
        for (const double b : blocks)
            if (to_lufs(b) > gate_lufs) {
                sum += b;
                ++count;
            }
        return count == 0 ? 0.0 : sum / static_cast<double>(count);
    };
    const double absolute = mean_above(-70.0);
    if (absolute <= 0.0) return to_lufs(0.0);
    // If the blocks that passed average -20 LUFS, those at -30 or below are left out here. The
    // loudest block is at least as loud as the average, so something remains.
    return to_lufs(mean_above(to_lufs(absolute) - 10.0));
}

double loudest_window_lufs(View v, double window) {
    // Does not pad, so a sound shorter than the window is measured over its own length.
    const std::vector<double> blocks = block_powers(weighted_power(v), static_cast<std::size_t>(window * v.rate),
                                                    static_cast<std::size_t>(0.01 * v.rate));
    return to_lufs(*std::max_element(blocks.begin(), blocks.end()));
}

double momentary_lufs(View v) {
    // Pads with silence, so short sounds read lower: 0.1 s of steady sound fills a quarter of the
    // 0.4 s window and reads about 6 dB under its own level.
    const std::vector<double> blocks = block_powers(weighted_power(v), static_cast<std::size_t>(0.4 * v.rate),
                                                    static_cast<std::size_t>(0.01 * v.rate), true);
    return to_lufs(*std::max_element(blocks.begin(), blocks.end()));
}

std::vector<float> filtered(View v, const FilterSpec& spec) {
    std::vector<float> out(v.frames * v.channels);
    for (unsigned c = 0; c < v.channels; ++c) {
        // A new filter for each channel, since it carries its history from sample to sample.
        Biquad f = Biquad::make(spec, static_cast<float>(v.rate));
        for (std::size_t i = 0; i < v.frames; ++i) out[i * v.channels + c] = f.process(v.data[i * v.channels + c]);
    }
    return out;
}

// Takes out the lows below about 200 Hz, so other measures can be applied to what remains.
std::vector<float> small_speaker(View v) {
    return filtered(v, FilterSpec{200.0f, 0.7071f, 0.0f, FilterKind::HighPass});
}

// Averages the channels, so opposite signals cancel: 0.5 and -0.5 give 0. There must be at least
// one channel.
std::vector<float> mono(View v) {
    std::vector<float> m(v.frames);
    for (std::size_t i = 0; i < v.frames; ++i) {
        float s = 0.0f;
        for (unsigned c = 0; c < v.channels; ++c) s += v.data[i * v.channels + c];
        m[i] = s / static_cast<float>(v.channels);
    }
    return m;
}

// The first of equal peaks wins. An empty signal gives 0, which is no valid index, so callers that
// read the frame must test for that first, as onset_frame does.
std::size_t peak_frame(const std::vector<float>& m) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < m.size(); ++i)
        if (std::fabs(m[i]) > std::fabs(m[at])) at = i;
    return at;
}

// First frame that reaches the given share of the peak: with 0.1 and a peak of 0.8, the first at
// 0.08 or more. In silence the threshold is 0 and frame 0 qualifies.
std::size_t onset_frame(const std::vector<float>& m, double fraction) {
    if (m.empty()) return 0;
    const double threshold = fraction * std::fabs(m[peak_frame(m)]);
    for (std::size_t i = 0; i < m.size(); ++i)
        if (std::fabs(m[i]) >= threshold) return i;
    return 0;
}

// The power-weighted mean frequency over half-overlapping frames. Sums run over all frames before
// the division, so loud frames count more than quiet ones. Silence or an empty range gives 0.
double spectral_centroid(const std::vector<float>& m, std::size_t begin, std::size_t end, double rate) {
    constexpr std::size_t kFrame = 1024;
    double weighted = 0.0, total = 0.0;
    for (std::size_t at = begin; at < end; at += kFrame / 2) {
        const std::size_t count = std::min(kFrame, end - at);
        const std::vector<double> p = power_spectrum(m, at, count, kFrame);
        for (std::size_t k = 0; k < p.size(); ++k) {
            weighted += p[k] * static_cast<double>(k) * rate / static_cast<double>(kFrame);
            total += p[k];
        }
    }
    return total > 0.0 ? weighted / total : 0.0;
}

// `begin` must not lie after `end`, as the difference is unsigned. At most the first 8192 frames
// of the range are used. The answer is a bin's frequency, so at 48 kHz it moves in steps of about
// 5.9 Hz.
double dominant_hz(const std::vector<float>& m, std::size_t begin, std::size_t end, double rate) {
    constexpr std::size_t kSize = 8192;
    const std::vector<double> p = power_spectrum(m, begin, std::min(end - begin, kSize), kSize);
    // Starts at bin 1, so a constant offset is not taken for the pitch.
    const auto best = std::max_element(p.begin() + 1, p.end()) - p.begin();
    return static_cast<double>(best) * rate / static_cast<double>(kSize);
}

// Euclidean distance between the two sounds' cepstra, which must share one rate. Comparing the
// halves separately lets a change over time count; a distance of 3 in both halves gives sqrt((9 +
// 9) / 2) = 3.
double timbre_distance(const std::vector<float>& a, const std::vector<float>& b, double rate) {
    const std::vector<double> ca = half_cepstra(a, rate), cb = half_cepstra(b, rate);
    double sum = 0.0;
    for (std::size_t k = 0; k < ca.size(); ++k) sum += (ca[k] - cb[k]) * (ca[k] - cb[k]);
    // Over two halves: a steady sound reads as one mean would.
    return std::sqrt(sum / 2.0);
}

double step_percentile(View v, double percentile) {
    if (v.frames < 2) return 0.0;
    std::vector<float> steps;
    steps.reserve((v.frames - 1) * v.channels);
    for (unsigned c = 0; c < v.channels; ++c)
        for (std::size_t i = 0; i + 1 < v.frames; ++i)
            steps.push_back(std::fabs(v.data[(i + 1) * v.channels + c] - v.data[i * v.channels + c]));
    // Rounds down to an index: with 5 steps, the 50th percentile is index 2, the third smallest.
    // Percentiles outside 0 to 100 are clamped, which keeps the index in range.
    const auto k = static_cast<std::size_t>(std::clamp(percentile / 100.0, 0.0, 1.0) * static_cast<double>(steps.size() - 1));
    // Puts just element k in its sorted place, which is cheaper than a full sort.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    return steps[k];
}

// The jump from the last frame back to the first, as heard when the sound loops, for the worst
// channel. It is in the same unit as step_percentile, so the two can be compared.
double seam_step(View v) {
    if (v.frames < 2) return 0.0;
    double worst = 0.0;
    for (unsigned c = 0; c < v.channels; ++c)
        worst = std::max(worst, static_cast<double>(std::fabs(v.data[c] - v.data[(v.frames - 1) * v.channels + c])));
    return worst;
}

}  // namespace naipora::soundgen::analysis
