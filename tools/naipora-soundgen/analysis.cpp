#include "analysis.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "audio/engine/biquad.hpp"

namespace naipora::soundgen::analysis {

using auralith::audio::Biquad;
using auralith::audio::FilterKind;
using auralith::audio::FilterSpec;

namespace {

double to_db(double mean_square) { return 10.0 * std::log10(std::max(mean_square, 1e-20)); }

// Squared K-weighted signal, summed over channels, per frame.
std::vector<double> weighted_power(View v) {
    std::vector<double> p(v.frames, 0.0);
    for (unsigned c = 0; c < v.channels; ++c) {
        Biquad hp = Biquad::make(FilterSpec{38.0f, 0.5f, 0.0f, FilterKind::HighPass}, static_cast<float>(v.rate));
        Biquad shelf = Biquad::make(FilterSpec{1681.0f, 0.7071f, 4.0f, FilterKind::HighShelf}, static_cast<float>(v.rate));
        for (std::size_t i = 0; i < v.frames; ++i) {
            const double y = shelf.process(hp.process(v.data[i * v.channels + c]));
            p[i] += y * y;
        }
    }
    return p;
}

void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2.0 * std::numbers::pi / static_cast<double>(len);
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
    std::vector<std::complex<double>> a(size);
    for (std::size_t i = 0; i < count && begin + i < m.size(); ++i) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count));
        a[i] = m[begin + i] * w;
    }
    fft(a);
    std::vector<double> p(size / 2);
    for (std::size_t k = 0; k < p.size(); ++k) p[k] = std::norm(a[k]);
    return p;
}

}  // namespace

double peak_db(View v) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < v.frames * v.channels; ++i) peak = std::max(peak, std::fabs(v.data[i]));
    return 20.0 * std::log10(std::max(static_cast<double>(peak), 1e-10));
}

double loudest_window_db(View v, double window) {
    const std::vector<double> p = weighted_power(v);
    if (p.empty()) return to_db(0.0);
    const std::size_t w = std::clamp<std::size_t>(static_cast<std::size_t>(window * v.rate), 1, p.size());
    const std::size_t hop = std::max<std::size_t>(1, static_cast<std::size_t>(0.01 * v.rate));
    double sum = 0.0;
    for (std::size_t i = 0; i < w; ++i) sum += p[i];
    double best = sum;
    std::size_t at = 0;
    while (at + w < p.size()) {
        const std::size_t step = std::min(hop, p.size() - w - at);
        for (std::size_t k = 0; k < step; ++k) sum += p[at + w + k] - p[at + k];
        at += step;
        best = std::max(best, sum);
    }
    return to_db(best / static_cast<double>(w));
}

double integrated_db(View v) {
    const std::vector<double> p = weighted_power(v);
    double sum = 0.0;
    for (const double x : p) sum += x;
    return to_db(p.empty() ? 0.0 : sum / static_cast<double>(p.size()));
}

std::vector<float> mono(View v) {
    std::vector<float> m(v.frames);
    for (std::size_t i = 0; i < v.frames; ++i) {
        float s = 0.0f;
        for (unsigned c = 0; c < v.channels; ++c) s += v.data[i * v.channels + c];
        m[i] = s / static_cast<float>(v.channels);
    }
    return m;
}

std::size_t peak_frame(const std::vector<float>& m) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < m.size(); ++i)
        if (std::fabs(m[i]) > std::fabs(m[at])) at = i;
    return at;
}

std::size_t onset_frame(const std::vector<float>& m, double fraction) {
    if (m.empty()) return 0;
    const double threshold = fraction * std::fabs(m[peak_frame(m)]);
    for (std::size_t i = 0; i < m.size(); ++i)
        if (std::fabs(m[i]) >= threshold) return i;
    return 0;
}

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

double dominant_hz(const std::vector<float>& m, std::size_t begin, std::size_t end, double rate) {
    constexpr std::size_t kSize = 8192;
    const std::vector<double> p = power_spectrum(m, begin, std::min(end - begin, kSize), kSize);
    const auto best = std::max_element(p.begin() + 1, p.end()) - p.begin();
    return static_cast<double>(best) * rate / static_cast<double>(kSize);
}

double step_percentile(View v, double percentile) {
    if (v.frames < 2) return 0.0;
    std::vector<float> steps;
    steps.reserve((v.frames - 1) * v.channels);
    for (unsigned c = 0; c < v.channels; ++c)
        for (std::size_t i = 0; i + 1 < v.frames; ++i)
            steps.push_back(std::fabs(v.data[(i + 1) * v.channels + c] - v.data[i * v.channels + c]));
    const auto k = static_cast<std::size_t>(std::clamp(percentile / 100.0, 0.0, 1.0) * static_cast<double>(steps.size() - 1));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    return steps[k];
}

double seam_step(View v) {
    if (v.frames < 2) return 0.0;
    double worst = 0.0;
    for (unsigned c = 0; c < v.channels; ++c)
        worst = std::max(worst, static_cast<double>(std::fabs(v.data[c] - v.data[(v.frames - 1) * v.channels + c])));
    return worst;
}

}  // namespace naipora::soundgen::analysis
