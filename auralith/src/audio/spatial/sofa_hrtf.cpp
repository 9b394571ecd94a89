// The HRTF back end on measured impulse responses (SOFA files via libmysofa),
// convolved by uniformly partitioned overlap-save FFT convolution: blocks of
// 256, FFTs of 512, one partition of the response per 256 taps. A new
// direction fetches an interpolated response pair only when the direction
// has moved by more than about a degree; that block is rendered with both
// the old and the new filters and cross-faded, so a moving source never
// clicks.
//
// Speed: the block's input is transformed once for both ears (and for the
// old filter of a cross-fade); spectra are kept in split form (real parts,
// then imaginary parts), so the partition products are plain loops that the
// compiler vectorises, while the transforms themselves run on interleaved
// bins (FFTW's split-array transforms take twice as long); the stored
// response spectra carry the inverse transform's 1/512 already.
//
// Start-up: a measured set is loaded, resampled to the mixer's rate and
// transformed once per process and rate, and shared by every library made
// afterwards (a second Audio, a device that failed and its fallback). FFT
// plans are made by estimate: measuring them costs more than 100 ms at
// start-up, and a measured plan can differ from run to run, so the same
// input would not always give the same output.
#include <fftw3.h>
#include <kiss_fftr.h>
#include <mysofa.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <numbers>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

#include "audio/engine/simd.hpp"
#include "audio/spatial/hrtf.hpp"
#include "auralith/storage.hpp"

namespace auralith::audio {

std::string_view hrtf_status_name(HrtfStatus status) noexcept {
    switch (status) {
        case HrtfStatus::Success: return "Success";
        case HrtfStatus::Unspecified: return "Unspecified";
        case HrtfStatus::OutOfMemory: return "OutOfMemory";
        case HrtfStatus::Initialization: return "Initialization";
    }
    return "Unspecified";
}

std::vector<std::filesystem::path> default_sofa_paths() {
    std::vector<std::filesystem::path> out;
    out.push_back(app::find_assets_dir(std::nullopt) / "hrtf" / "default.sofa");
    out.emplace_back("/usr/share/libmysofa/default.sofa");
    return out;
}

namespace {

constexpr std::size_t kBlock = 256;
constexpr std::size_t kFft = 512;
constexpr std::size_t kBins = kFft / 2 + 1;
// A spectrum in split form: kBins real parts, padding, kBins imaginary
// parts, padding. The stride keeps every spectrum of an aligned buffer
// aligned for 256-bit vectors.
constexpr std::size_t kStride = 264;
constexpr std::size_t kSpectrum = 2 * kStride;
constexpr float kRefetchCos = 0.99985f;  // cos(1 degree)

template <class T>
struct FftwFree {
    void operator()(T* p) const noexcept { fftwf_free(p); }
};
using FloatBuffer = std::unique_ptr<float[], FftwFree<float>>;

// Zeroed floats with FFTW's SIMD alignment, which every transform's arrays
// must share with the arrays the plans were made on.
FloatBuffer aligned_floats(std::size_t n) {
    auto* p = static_cast<float*>(fftwf_malloc(std::max<std::size_t>(n, 1) * sizeof(float)));
    if (!p) throw std::bad_alloc();
    std::fill(p, p + n, 0.0f);
    return FloatBuffer(p);
}

// A real FFT of 512 points between time samples and 257 interleaved
// (re, im) bins, unnormalised both ways. Shared by every effect of a set, on
// any thread: only the transforms run here, never the planner. Arrays come
// from aligned_floats.
class RealFft {
public:
    virtual ~RealFft() = default;
    virtual void forward(float* time, float* bins) const = 0;  // time[512] -> bins[2 * 257]
    virtual void inverse(float* bins, float* time) const = 0;  // may destroy the bins
};

std::mutex& fftw_planner_lock() {
    static std::mutex m;
    return m;
}

class FftwFft final : public RealFft {
public:
    FftwFft() {
        auto time = aligned_floats(kFft);
        auto bins = aligned_floats(2 * kBins);
        auto* complex = reinterpret_cast<fftwf_complex*>(bins.get());
        const int n = static_cast<int>(kFft);
        std::lock_guard guard(fftw_planner_lock());
        fwd_ = fftwf_plan_dft_r2c_1d(n, time.get(), complex, FFTW_ESTIMATE);
        inv_ = fftwf_plan_dft_c2r_1d(n, complex, time.get(), FFTW_ESTIMATE | FFTW_DESTROY_INPUT);
        if (!fwd_ || !inv_) throw std::bad_alloc();
    }
    ~FftwFft() override {
        std::lock_guard guard(fftw_planner_lock());
        fftwf_destroy_plan(fwd_);
        fftwf_destroy_plan(inv_);
    }
    void forward(float* time, float* bins) const override {
        fftwf_execute_dft_r2c(fwd_, time, reinterpret_cast<fftwf_complex*>(bins));
    }
    void inverse(float* bins, float* time) const override {
        fftwf_execute_dft_c2r(inv_, reinterpret_cast<fftwf_complex*>(bins), time);
    }

private:
    fftwf_plan fwd_ = nullptr;
    fftwf_plan inv_ = nullptr;
};

class KissFft final : public RealFft {
public:
    KissFft()
        : fwd_(kiss_fftr_alloc(static_cast<int>(kFft), 0, nullptr, nullptr)),
          inv_(kiss_fftr_alloc(static_cast<int>(kFft), 1, nullptr, nullptr)) {
        if (!fwd_ || !inv_) throw std::bad_alloc();
    }
    ~KissFft() override {
        kiss_fftr_free(fwd_);
        kiss_fftr_free(inv_);
    }
    void forward(float* time, float* bins) const override {
        kiss_fftr(fwd_, time, reinterpret_cast<kiss_fft_cpx*>(bins));
    }
    void inverse(float* bins, float* time) const override {
        kiss_fftri(inv_, reinterpret_cast<const kiss_fft_cpx*>(bins), time);
    }

private:
    kiss_fftr_cfg fwd_;
    kiss_fftr_cfg inv_;
};

// The vector loops below are plain loops the compiler vectorises, called
// through engine::run_widest: an AVX2 build next to the baseline one, chosen
// by the processor. Element-wise arithmetic in the same order gives the same
// numbers either way.
using engine::run_widest;

// Interleaved bins to a split spectrum and back.
__attribute__((always_inline)) inline void split_bins(const float* __restrict bins, float* __restrict spectrum) {
    for (std::size_t j = 0; j < kBins; ++j) {
        spectrum[j] = bins[2 * j];
        spectrum[kStride + j] = bins[2 * j + 1];
    }
}

__attribute__((always_inline)) inline void interleave_bins(const float* __restrict spectrum, float* __restrict bins) {
    for (std::size_t j = 0; j < kBins; ++j) {
        bins[2 * j] = spectrum[j];
        bins[2 * j + 1] = spectrum[kStride + j];
    }
}

// acc (+)= x * h over one split spectrum.
template <bool kAssign>
__attribute__((always_inline)) inline void multiply_spectra(const float* __restrict x, const float* __restrict h,
                                                            float* __restrict acc) {
    const float* xi = x + kStride;
    const float* hi = h + kStride;
    float* acc_im = acc + kStride;
    for (std::size_t j = 0; j < kStride; ++j) {
        const float re = x[j] * h[j] - xi[j] * hi[j];
        const float im = x[j] * hi[j] + xi[j] * h[j];
        if constexpr (kAssign) {
            acc[j] = re;
            acc_im[j] = im;
        } else {
            acc[j] += re;
            acc_im[j] += im;
        }
    }
}

// out (+)= w * src over n floats.
template <bool kAssign>
__attribute__((always_inline)) inline void scale_add(float w, const float* __restrict src, float* __restrict out,
                                                     std::size_t n) {
    for (std::size_t j = 0; j < n; ++j) {
        if constexpr (kAssign) {
            out[j] = w * src[j];
        } else {
            out[j] += w * src[j];
        }
    }
}

// The block's output of one ear: with a cross-fade from `old` to `now`
// (t = (k + 1) / 256), then the spatial blend from the dry signal (b0 to b1
// across the block).
template <bool kCrossfade>
__attribute__((always_inline)) inline void mix_ear(const float* __restrict in, const float* __restrict now,
                                                   const float* __restrict old, float b0, float b1,
                                                   float* __restrict out) {
    constexpr float step = 1.0f / static_cast<float>(kBlock);
    constexpr auto frames = static_cast<std::int32_t>(kBlock);
    // A 32-bit index converts to float in vector registers; a 64-bit one
    // would keep the loop scalar.
    for (std::int32_t k = 0; k < frames; ++k) {
        float v = now[k];
        if constexpr (kCrossfade) v = old[k] + (v - old[k]) * (static_cast<float>(k + 1) * step);
        const float b = b0 + (b1 - b0) * (static_cast<float>(k) * step);
        out[k] = in[k] + (v - in[k]) * b;
    }
}

// One measured set at one rate, shared by every effect made from it.
struct SofaSet {
    MYSOFA_EASY* easy = nullptr;
    std::size_t taps = 0;        // response length at the mixer's rate
    std::size_t partitions = 0;  // ceil(taps / 256)
    float radius = 1.0f;         // measurement distance, for the lookup
    float rate = 48000.0f;
    std::unique_ptr<RealFft> fft;
    // The partition spectra of every measured response, [measurement][ear]
    // [partition][split spectrum], each scaled by 1/512, so a new direction
    // blends a few stored spectra instead of interpolating a response and
    // transforming it. Null when the data carries delays of its own: then
    // each direction goes through libmysofa's interpolation.
    FloatBuffer spectra;

    std::size_t filter_floats() const { return 2 * partitions * kSpectrum; }

    SofaSet() = default;
    SofaSet(const SofaSet&) = delete;
    SofaSet& operator=(const SofaSet&) = delete;
    ~SofaSet() {
        if (easy) mysofa_close(easy);
    }
};

class SofaEffect final : public HrtfEffect {
public:
    explicit SofaEffect(std::shared_ptr<const SofaSet> set)
        : d_(std::move(set)),
          time_(aligned_floats(kFft)),
          bins_(aligned_floats(2 * kBins)),
          acc_(aligned_floats(kSpectrum)),
          fdl_(aligned_floats(d_->partitions * kSpectrum)),
          filters_{aligned_floats(d_->filter_floats()), aligned_floats(d_->filter_floats())},
          out_(aligned_floats(4 * kBlock)),
          prev_in_(kBlock, 0.0f) {
        if (!d_->spectra) fir_.assign(2 * d_->taps, 0.0f);
    }

    void reset() override {
        std::fill(prev_in_.begin(), prev_in_.end(), 0.0f);
        std::fill(fdl_.get(), fdl_.get() + d_->partitions * kSpectrum, 0.0f);
        head_ = 0;
        has_filter_ = false;
        blend_prev_.reset();
    }

    void apply(const HrtfApplyParams& params, const float* in, float* left, float* right) override {
        const auto& dir = params.direction;
        bool crossfade = false;
        const float dot = dir[0] * dir_[0] + dir[1] * dir_[1] + dir[2] * dir_[2];
        if (!has_filter_ || dot < kRefetchCos) {
            crossfade = has_filter_;
            current_ ^= 1u;
            fetch(dir, filters_[current_].get());
            dir_ = dir;
            has_filter_ = true;
        }

        // The spectrum of [previous block, this block], once for every filter.
        float* time = time_.get();
        std::copy(prev_in_.begin(), prev_in_.end(), time);
        std::copy(in, in + kBlock, time + kBlock);
        std::copy(in, in + kBlock, prev_in_.begin());
        const std::size_t P = d_->partitions;
        head_ = (head_ + 1) % P;
        d_->fft->forward(time, bins_.get());
        run_widest<split_bins>(bins_.get(), fdl_.get() + head_ * kSpectrum);

        float* now[2] = {out_.get(), out_.get() + kBlock};
        float* old[2] = {out_.get() + 2 * kBlock, out_.get() + 3 * kBlock};
        for (std::size_t ear = 0; ear < 2; ++ear) {
            convolve(filters_[current_].get(), ear, now[ear]);
            if (crossfade) convolve(filters_[current_ ^ 1u].get(), ear, old[ear]);
        }

        const float b1 = std::clamp(params.spatial_blend, 0.0f, 1.0f);
        const float b0 = blend_prev_.value_or(b1);
        blend_prev_ = b1;
        if (crossfade) {
            run_widest<mix_ear<true>>(in, now[0], old[0], b0, b1, left);
            run_widest<mix_ear<true>>(in, now[1], old[1], b0, b1, right);
        } else {
            run_widest<mix_ear<false>>(in, now[0], old[0], b0, b1, left);
            run_widest<mix_ear<false>>(in, now[1], old[1], b0, b1, right);
        }
    }

private:
    // The interpolated response pair for a direction (x right, y up, z back),
    // as scaled partition spectra: [ear][partition][split spectrum].
    void fetch(const std::array<float, 3>& dir, float* filter) {
        if (d_->spectra && fetch_measured(dir, filter)) return;
        // SOFA's frame: x forward, y left, z up.
        float c[3] = {-dir[2] * d_->radius, -dir[0] * d_->radius, dir[1] * d_->radius};
        const int nearest = mysofa_lookup(d_->easy->lookup, c);
        const std::size_t P = d_->partitions;
        if (nearest < 0) {
            std::fill(filter, filter + d_->filter_floats(), 0.0f);
            return;
        }
        int* neighbours = mysofa_neighborhood(d_->easy->neighborhood, nearest);
        float delays[2] = {0.0f, 0.0f};
        // The effect's own response buffer: libmysofa's shared one would be
        // written by every effect of the set at once.
        const float* ir = mysofa_interpolate(d_->easy->hrtf, c, nearest, neighbours, fir_.data(), delays);
        constexpr float scale = 1.0f / static_cast<float>(kFft);
        float* time = time_.get();
        for (std::size_t ear = 0; ear < 2; ++ear) {
            const float shift_f = std::round(std::clamp(delays[ear], 0.0f, 0.01f) * d_->rate);
            const auto shift = static_cast<std::size_t>(shift_f);
            const float* response = ir + ear * d_->taps;
            for (std::size_t p = 0; p < P; ++p) {
                // Taps p*256 .. p*256+255 of the response delayed by `shift`.
                std::fill(time, time + kFft, 0.0f);
                const std::size_t first = p * kBlock;
                const std::size_t k0 = shift > first ? std::min(shift - first, kBlock) : 0;
                for (std::size_t k = k0; k < kBlock; ++k) {
                    const std::size_t src = first + k - shift;
                    if (src >= d_->taps) break;
                    time[k] = response[src] * scale;
                }
                d_->fft->forward(time, bins_.get());
                run_widest<split_bins>(bins_.get(), filter + (ear * P + p) * kSpectrum);
            }
        }
    }

    // The nearest measurement and, along each of its three axes (azimuth,
    // elevation, distance), the nearer neighbour, weighted by inverse
    // distance: libmysofa's interpolation, done on the stored spectra.
    bool fetch_measured(const std::array<float, 3>& dir, float* filter) {
        const MYSOFA_HRTF* h = d_->easy->hrtf;
        float c[3] = {-dir[2] * d_->radius, -dir[0] * d_->radius, dir[1] * d_->radius};
        const int nearest = mysofa_lookup(d_->easy->lookup, c);
        if (nearest < 0 || static_cast<unsigned>(nearest) >= h->M) return false;
        const int* neighbours = mysofa_neighborhood(d_->easy->neighborhood, nearest);
        const auto distance = [&](int i) {
            const float* q = h->SourcePosition.values + static_cast<std::size_t>(i) * 3;
            const float dx = c[0] - q[0], dy = c[1] - q[1], dz = c[2] - q[2];
            return std::sqrt(dx * dx + dy * dy + dz * dz);
        };
        std::array<int, 4> index{};
        std::array<float, 4> weight{};
        std::size_t n = 0;
        const float d = distance(nearest);
        index[n] = nearest;
        weight[n++] = d < 1e-5f ? 1.0f : 1.0f / d;
        if (d >= 1e-5f && neighbours) {
            for (std::size_t axis = 0; axis < 3; ++axis) {
                const int a = neighbours[2 * axis], b = neighbours[2 * axis + 1];
                int use = -1;
                float dist = 0.0f;
                if (a >= 0 && b >= 0) {
                    const float da = distance(a), db = distance(b);
                    if (std::fabs(da - db) >= 1e-5f) {
                        use = da < db ? a : b;
                        dist = std::min(da, db);
                    }
                } else if (a >= 0 || b >= 0) {
                    use = a >= 0 ? a : b;
                    dist = distance(use);
                }
                if (use >= 0 && static_cast<unsigned>(use) < h->M && dist > 0.0f) {
                    index[n] = use;
                    weight[n++] = 1.0f / dist;
                }
            }
        }
        float total = 0.0f;
        for (std::size_t i = 0; i < n; ++i) total += weight[i];
        const std::size_t size = d_->filter_floats();
        for (std::size_t i = 0; i < n; ++i) {
            const float* src = d_->spectra.get() + static_cast<std::size_t>(index[i]) * size;
            if (i == 0) {
                run_widest<scale_add<true>>(weight[i] / total, src, filter, size);
            } else {
                run_widest<scale_add<false>>(weight[i] / total, src, filter, size);
            }
        }
        return true;
    }

    // One ear: the partition products summed, then back to time; the last
    // 256 samples are the block's output (overlap-save).
    void convolve(const float* filter, std::size_t ear, float* out) {
        const std::size_t P = d_->partitions;
        float* acc = acc_.get();
        const float* h = filter + ear * P * kSpectrum;
        for (std::size_t p = 0; p < P; ++p) {
            const float* x = fdl_.get() + ((head_ + P - p) % P) * kSpectrum;
            if (p == 0) {
                run_widest<multiply_spectra<true>>(x, h, acc);
            } else {
                run_widest<multiply_spectra<false>>(x, h + p * kSpectrum, acc);
            }
        }
        run_widest<interleave_bins>(acc, bins_.get());
        d_->fft->inverse(bins_.get(), time_.get());
        std::copy(time_.get() + kBlock, time_.get() + kFft, out);
    }

    std::shared_ptr<const SofaSet> d_;
    FloatBuffer time_, bins_, acc_;
    FloatBuffer fdl_;  // input spectra of the last `partitions` blocks, newest at head_
    std::array<FloatBuffer, 2> filters_;  // current and previous filter
    FloatBuffer out_;                     // [now left, now right, old left, old right]
    std::vector<float> prev_in_;
    std::vector<float> fir_;  // interpolated responses, for sets with delays
    std::size_t head_ = 0;
    unsigned current_ = 0;
    std::array<float, 3> dir_{0.0f, 0.0f, -1.0f};
    bool has_filter_ = false;
    std::optional<float> blend_prev_;
};

// Polyphase windowed-sinc resampling of every response in place, for rates
// in a small ratio (44.1 kHz data on a 48 kHz mixer: 160/147). libmysofa's
// own resampler takes several times longer. Other ratios are left to
// libmysofa.
bool resample_responses(MYSOFA_HRTF* h, std::uint32_t rate) {
    const double in_rate = h->DataSamplingRate.values ? h->DataSamplingRate.values[0] : 0.0;
    if (!(in_rate > 0.0) || std::floor(in_rate) != in_rate) return false;
    const auto in_hz = static_cast<std::uint64_t>(in_rate);
    const std::uint64_t g = std::gcd(in_hz, static_cast<std::uint64_t>(rate));
    const std::uint64_t up = rate / g, down = in_hz / g;  // output n reads input n * down / up
    if (up > 1024) return false;
    constexpr int kHalf = 32;  // zero crossings each side
    constexpr std::size_t kTaps = 2 * kHalf;
    const double fc = 0.96 * std::min(1.0, static_cast<double>(up) / static_cast<double>(down));
    const auto bessel_i0 = [](double x) {
        double sum = 1.0, term = 1.0;
        for (int k = 1; k < 40; ++k) {
            term *= (x / (2.0 * k)) * (x / (2.0 * k));
            sum += term;
        }
        return sum;
    };
    constexpr double beta = 8.0;
    const double i0_beta = bessel_i0(beta);
    std::vector<float> table(up * kTaps);
    for (std::uint64_t phase = 0; phase < up; ++phase) {
        for (std::size_t j = 0; j < kTaps; ++j) {
            const double x = static_cast<double>(phase) / static_cast<double>(up) + (kHalf - 1 - static_cast<int>(j));
            const double u = x / kHalf;
            double v = 0.0;
            if (std::fabs(u) < 1.0) {
                const double arg = std::numbers::pi * fc * x;
                const double sinc = x == 0.0 ? 1.0 : std::sin(arg) / arg;
                v = fc * sinc * bessel_i0(beta * std::sqrt(1.0 - u * u)) / i0_beta;
            }
            table[phase * kTaps + j] = static_cast<float>(v);
        }
    }
    const std::size_t n_in = h->N;
    const std::size_t n_out = static_cast<std::size_t>((n_in * up + down - 1) / down);
    const std::size_t filters = static_cast<std::size_t>(h->M) * h->R;
    if (h->DataIR.elements != filters * n_in) return false;
    auto* out = static_cast<float*>(std::malloc(filters * n_out * sizeof(float)));  // libmysofa frees it
    if (!out) return false;
    // Each response padded with zeros on both sides, so the inner loop runs
    // over whole filter rows without bounds checks.
    std::vector<float> padded(n_in + 2 * kTaps, 0.0f);
    for (std::size_t f = 0; f < filters; ++f) {
        std::copy_n(h->DataIR.values + f * n_in, n_in, padded.begin() + kTaps);
        float* y = out + f * n_out;
        for (std::size_t n = 0; n < n_out; ++n) {
            const std::uint64_t pos = n * down;
            // Input k = pos / up - (kHalf - 1) + j sits at padded[k + kTaps].
            const float* x = padded.data() + (pos / up) + kTaps - (kHalf - 1);
            const float* row = table.data() + (pos % up) * kTaps;
            float acc = 0.0f;
            for (std::size_t j = 0; j < kTaps; ++j) acc += x[j] * row[j];
            y[n] = acc;
        }
    }
    std::free(h->DataIR.values);
    h->DataIR.values = out;
    h->DataIR.elements = static_cast<unsigned>(filters * n_out);
    h->N = static_cast<unsigned>(n_out);
    const float ratio = static_cast<float>(rate) / static_cast<float>(in_rate);
    for (unsigned i = 0; i < h->DataDelay.elements; ++i) h->DataDelay.values[i] *= ratio;
    for (unsigned i = 0; i < h->DataSamplingRate.elements; ++i) h->DataSamplingRate.values[i] = static_cast<float>(rate);
    return true;
}

// What mysofa_open does, with the faster resampling above where it applies.
MYSOFA_EASY* open_sofa(const std::filesystem::path& path, std::uint32_t rate, int* err) {
    MYSOFA_HRTF* h = mysofa_load(path.c_str(), err);
    if (!h || *err != MYSOFA_OK) {
        if (h) mysofa_free(h);
        return nullptr;
    }
    *err = mysofa_check(h);
    if (*err == MYSOFA_OK && h->DataSamplingRate.values && h->DataSamplingRate.values[0] != static_cast<float>(rate) &&
        !resample_responses(h, rate)) {
        *err = mysofa_resample(h, static_cast<float>(rate));
    }
    if (*err != MYSOFA_OK) {
        mysofa_free(h);
        return nullptr;
    }
    mysofa_loudness(h);
    mysofa_tocartesian(h);
    auto* easy = static_cast<MYSOFA_EASY*>(std::calloc(1, sizeof(MYSOFA_EASY)));
    if (!easy) {
        mysofa_free(h);
        *err = MYSOFA_NO_MEMORY;
        return nullptr;
    }
    easy->hrtf = h;
    easy->lookup = mysofa_lookup_init(h);
    if (easy->lookup) {
        easy->neighborhood = mysofa_neighborhood_init_withstepdefine(h, easy->lookup, MYSOFA_DEFAULT_NEIGH_STEP_ANGLE,
                                                                     MYSOFA_DEFAULT_NEIGH_STEP_RADIUS);
    }
    easy->fir = static_cast<float*>(std::malloc(static_cast<std::size_t>(h->N) * h->R * sizeof(float)));
    if (!easy->lookup || !easy->neighborhood || !easy->fir) {
        mysofa_close(easy);
        *err = MYSOFA_NO_MEMORY;
        return nullptr;
    }
    return easy;
}

// Fills SofaSet::spectra when the responses carry no delays (the common
// case, and the MIT KEMAR set's); leaves it null otherwise.
void store_spectra(SofaSet& d) {
    const MYSOFA_HRTF* h = d.easy->hrtf;
    if (h->R != 2 || h->C != 3 || !h->SourcePosition.values ||
        h->DataIR.elements != static_cast<std::size_t>(h->M) * h->R * h->N) {
        return;
    }
    for (unsigned i = 0; i < h->DataDelay.elements; ++i) {
        if (h->DataDelay.values[i] != 0.0f) return;
    }
    const std::size_t per = d.filter_floats();
    auto spectra = aligned_floats(static_cast<std::size_t>(h->M) * per);
    auto time = aligned_floats(kFft);
    auto bins = aligned_floats(2 * kBins);
    constexpr float scale = 1.0f / static_cast<float>(kFft);
    for (std::size_t m = 0; m < h->M; ++m) {
        for (std::size_t ear = 0; ear < 2; ++ear) {
            const float* ir = h->DataIR.values + (m * 2 + ear) * h->N;
            for (std::size_t p = 0; p < d.partitions; ++p) {
                std::fill(time.get(), time.get() + kFft, 0.0f);
                const std::size_t first = p * kBlock;
                const std::size_t count = std::min(kBlock, d.taps - first);
                for (std::size_t k = 0; k < count; ++k) time[k] = ir[first + k] * scale;
                d.fft->forward(time.get(), bins.get());
                run_widest<split_bins>(bins.get(), spectra.get() + m * per + (ear * d.partitions + p) * kSpectrum);
            }
        }
    }
    d.spectra = std::move(spectra);
}

// The first candidate that opens, loaded and prepared for `rate`.
HrtfStatus load_set(const std::vector<std::filesystem::path>& candidates, std::uint32_t rate, FftKind fft_kind,
                    std::shared_ptr<const SofaSet>& out) {
    auto set = std::make_shared<SofaSet>();
    int last_err = MYSOFA_INVALID_FORMAT;
    for (const auto& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        int err = 0;
        MYSOFA_EASY* easy = open_sofa(path, rate, &err);
        const int taps = easy ? static_cast<int>(easy->hrtf->N) : 0;
        if (!easy || err != MYSOFA_OK || taps <= 0) {
            if (easy) mysofa_close(easy);
            last_err = err;
            continue;
        }
        set->easy = easy;
        set->taps = static_cast<std::size_t>(taps);
        break;
    }
    if (!set->easy) return last_err == MYSOFA_NO_MEMORY ? HrtfStatus::OutOfMemory : HrtfStatus::Initialization;
    set->partitions = (set->taps + kBlock - 1) / kBlock;
    set->rate = static_cast<float>(rate);
    const MYSOFA_HRTF* h = set->easy->hrtf;
    if (h && h->SourcePosition.values && h->M > 0) {
        const float* p = h->SourcePosition.values;
        const float r = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (r > 0.0f && std::isfinite(r)) set->radius = r;
    }
    try {
        if (fft_kind == FftKind::Kiss) {
            set->fft = std::make_unique<KissFft>();
        } else {
            set->fft = std::make_unique<FftwFft>();
        }
        store_spectra(*set);
    } catch (const std::bad_alloc&) {
        if (!set->fft) return HrtfStatus::OutOfMemory;
        // Without room for the stored spectra, each direction is interpolated.
    }
    out = std::move(set);
    return HrtfStatus::Success;
}

// Sets already loaded in this process, by candidates, rate and FFT.
struct SetKey {
    std::vector<std::filesystem::path> candidates;
    std::uint32_t rate;
    FftKind fft;
    bool operator<(const SetKey& o) const {
        return std::tie(candidates, rate, fft) < std::tie(o.candidates, o.rate, o.fft);
    }
};

class SetCache {
public:
    static SetCache& instance() {
        static SetCache cache;
        return cache;
    }
    // The planner's lock is made first, so that it outlives the cache whose
    // plans take it when they go at exit.
    SetCache() { (void)fftw_planner_lock(); }
    std::shared_ptr<const SofaSet> find(const SetKey& key) {
        std::lock_guard guard(lock_);
        const auto it = sets_.find(key);
        return it == sets_.end() ? nullptr : it->second;
    }
    // Two loads of one key may race; the first stored is the one kept.
    std::shared_ptr<const SofaSet> store(const SetKey& key, std::shared_ptr<const SofaSet> set) {
        std::lock_guard guard(lock_);
        return sets_.emplace(key, std::move(set)).first->second;
    }

private:
    std::mutex lock_;
    std::map<SetKey, std::shared_ptr<const SofaSet>> sets_;
};

class SofaLibrary final : public HrtfLibrary {
public:
    SofaLibrary(std::vector<std::filesystem::path> candidates, FftKind fft)
        : candidates_(std::move(candidates)), fft_kind_(fft) {}

    HrtfStatus create_context() override { return HrtfStatus::Success; }

    HrtfStatus create_hrtf(std::uint32_t rate, std::uint32_t frame_size) override {
        if (frame_size != kBlock) return HrtfStatus::Unspecified;
        const SetKey key{candidates_, rate, fft_kind_};
        if (auto known = SetCache::instance().find(key)) {
            set_ = std::move(known);
            return HrtfStatus::Success;
        }
        std::shared_ptr<const SofaSet> set;
        const HrtfStatus status = load_set(candidates_, rate, fft_kind_, set);
        if (status != HrtfStatus::Success) return status;
        set_ = SetCache::instance().store(key, std::move(set));
        return HrtfStatus::Success;
    }

    HrtfStatus create_effect(std::unique_ptr<HrtfEffect>& out) override {
        out.reset();
        if (!set_) return HrtfStatus::Unspecified;
        try {
            out = std::make_unique<SofaEffect>(set_);
        } catch (const std::bad_alloc&) {
            return HrtfStatus::OutOfMemory;
        }
        return HrtfStatus::Success;
    }

private:
    std::vector<std::filesystem::path> candidates_;
    FftKind fft_kind_;
    std::shared_ptr<const SofaSet> set_;
};

}  // namespace

std::unique_ptr<HrtfLibrary> make_sofa_hrtf_library(std::vector<std::filesystem::path> candidates, FftKind fft) {
    return std::make_unique<SofaLibrary>(std::move(candidates), fft);
}

std::unique_ptr<HrtfLibrary> make_sofa_hrtf_library(std::vector<std::filesystem::path> candidates) {
    return make_sofa_hrtf_library(std::move(candidates), FftKind::Fftw);
}

}  // namespace auralith::audio
