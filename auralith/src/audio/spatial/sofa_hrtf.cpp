// The HRTF back end on measured impulse responses (SOFA files via libmysofa),
// convolved by uniformly partitioned overlap-save FFT convolution: blocks of
// 256, FFTs of 512, one partition of the response per 256 taps. A new
// direction fetches an interpolated response pair only when the direction
// has moved by more than about a degree; that block is rendered with both
// the old and the new filters and cross-faded, so a moving source never
// clicks.
#include <fftw3.h>
#include <kiss_fftr.h>
#include <mysofa.h>

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>

#include "auralith/audio/hrtf.hpp"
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
    std::error_code ec;
    const auto assets = app::find_assets_dir(std::nullopt);
    out.push_back(assets / "hrtf" / "default.sofa");
    out.emplace_back("/usr/share/libmysofa/default.sofa");
    (void)ec;
    return out;
}

namespace {

constexpr std::size_t kBlock = 256;
constexpr std::size_t kFft = 512;
constexpr std::size_t kBins = kFft / 2 + 1;  // complex bins, interleaved re/im
constexpr float kRefetchCos = 0.99985f;      // cos(1 degree)

// A real FFT of 512 points, unnormalised both ways.
class RealFft {
public:
    virtual ~RealFft() = default;
    virtual void forward(float* time, float* freq) const = 0;  // time[512] -> freq[2 * 257]
    virtual void inverse(float* freq, float* time) const = 0;  // may destroy freq
};

std::mutex& fftw_planner_lock() {
    static std::mutex m;
    return m;
}

template <class T>
struct FftwFree {
    void operator()(T* p) const noexcept { fftwf_free(p); }
};
template <class T>
using FftwBuffer = std::unique_ptr<T[], FftwFree<T>>;

FftwBuffer<float> fftw_floats(std::size_t n) {
    auto* p = static_cast<float*>(fftwf_malloc(n * sizeof(float)));
    if (!p) throw std::bad_alloc();
    std::fill(p, p + n, 0.0f);
    return FftwBuffer<float>(p);
}

class FftwFft final : public RealFft {
public:
    FftwFft() {
        auto t = fftw_floats(kFft);
        auto f = fftw_floats(2 * kBins);
        std::lock_guard guard(fftw_planner_lock());
        fwd_ = fftwf_plan_dft_r2c_1d(static_cast<int>(kFft), t.get(), reinterpret_cast<fftwf_complex*>(f.get()),
                                     FFTW_MEASURE);
        inv_ = fftwf_plan_dft_c2r_1d(static_cast<int>(kFft), reinterpret_cast<fftwf_complex*>(f.get()), t.get(),
                                     FFTW_MEASURE);
        if (!fwd_ || !inv_) throw std::bad_alloc();
    }
    ~FftwFft() override {
        std::lock_guard guard(fftw_planner_lock());
        fftwf_destroy_plan(fwd_);
        fftwf_destroy_plan(inv_);
    }
    // Buffers must come from fftwf_malloc (same alignment as the plan's).
    void forward(float* time, float* freq) const override {
        fftwf_execute_dft_r2c(fwd_, time, reinterpret_cast<fftwf_complex*>(freq));
    }
    void inverse(float* freq, float* time) const override {
        fftwf_execute_dft_c2r(inv_, reinterpret_cast<fftwf_complex*>(freq), time);
    }

private:
    fftwf_plan fwd_ = nullptr;
    fftwf_plan inv_ = nullptr;
};

class KissFft final : public RealFft {
public:
    KissFft() : fwd_(kiss_fftr_alloc(static_cast<int>(kFft), 0, nullptr, nullptr)),
                inv_(kiss_fftr_alloc(static_cast<int>(kFft), 1, nullptr, nullptr)) {
        if (!fwd_ || !inv_) throw std::bad_alloc();
    }
    ~KissFft() override {
        kiss_fftr_free(fwd_);
        kiss_fftr_free(inv_);
    }
    void forward(float* time, float* freq) const override {
        kiss_fftr(fwd_, time, reinterpret_cast<kiss_fft_cpx*>(freq));
    }
    void inverse(float* freq, float* time) const override {
        kiss_fftri(inv_, reinterpret_cast<const kiss_fft_cpx*>(freq), time);
    }

private:
    kiss_fftr_cfg fwd_;
    kiss_fftr_cfg inv_;
};

// What every effect of one HRTF shares.
struct SofaData {
    MYSOFA_EASY* easy = nullptr;
    std::size_t taps = 0;        // response length at the mixer's rate
    std::size_t partitions = 0;  // ceil(taps / 256)
    float radius = 1.0f;         // measurement distance, for the lookup
    float rate = 48000.0f;
    std::unique_ptr<RealFft> fft;
    // The partition spectra of every measured response, [measurement][ear]
    // [partition][bins in split form], so a new direction blends a few
    // spectra instead of interpolating a response and transforming it.
    // Empty when the data carries delays of its own: then each direction
    // goes through libmysofa's interpolation.
    std::vector<float> spectra;

    ~SofaData() {
        if (easy) mysofa_close(easy);
    }
};

class SofaEffect final : public HrtfEffect {
public:
    explicit SofaEffect(std::shared_ptr<const SofaData> data)
        : d_(std::move(data)),
          time_(fftw_floats(kFft)),
          freq_(fftw_floats(2 * kBins)),
          acc_(fftw_floats(2 * kBins)),
          prev_in_(kBlock, 0.0f),
          fdl_(d_->partitions * 2 * kBins, 0.0f),
          ir_(2, std::vector<float>(d_->taps, 0.0f)) {
        for (auto& f : filters_) f.assign(2 * d_->partitions * 2 * kBins, 0.0f);
        for (auto& o : out_) o.assign(kBlock, 0.0f);
        for (auto& o : out_old_) o.assign(kBlock, 0.0f);
    }

    void reset() override {
        std::fill(prev_in_.begin(), prev_in_.end(), 0.0f);
        std::fill(fdl_.begin(), fdl_.end(), 0.0f);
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
            fetch(dir, filters_[current_]);
            dir_ = dir;
            has_filter_ = true;
        }

        // Input spectrum of [previous block, this block] into the delay line.
        std::copy(prev_in_.begin(), prev_in_.end(), time_.get());
        std::copy(in, in + kBlock, time_.get() + kBlock);
        std::copy(in, in + kBlock, prev_in_.begin());
        head_ = (head_ + 1) % d_->partitions;
        d_->fft->forward(time_.get(), freq_.get());
        split(freq_.get(), fdl_.data() + head_ * 2 * kBins);

        for (std::size_t ear = 0; ear < 2; ++ear) {
            convolve(filters_[current_], ear, out_[ear].data());
            if (crossfade) convolve(filters_[current_ ^ 1u], ear, out_old_[ear].data());
        }

        const float b1 = std::clamp(params.spatial_blend, 0.0f, 1.0f);
        const float b0 = blend_prev_.value_or(b1);
        blend_prev_ = b1;
        for (std::size_t k = 0; k < kBlock; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(kBlock);
            float l = out_[0][k], r = out_[1][k];
            if (crossfade) {
                const float t = static_cast<float>(k + 1) / static_cast<float>(kBlock);
                l = out_old_[0][k] + (l - out_old_[0][k]) * t;
                r = out_old_[1][k] + (r - out_old_[1][k]) * t;
            }
            const float b = b0 + (b1 - b0) * u;
            left[k] = in[k] + (l - in[k]) * b;
            right[k] = in[k] + (r - in[k]) * b;
        }
    }

private:
    // The interpolated response pair for a direction (x right, y up, z back),
    // as partition spectra: [ear][partition][bin].
    void fetch(const std::array<float, 3>& dir, std::vector<float>& filter) {
        if (!d_->spectra.empty() && fetch_measured(dir, filter)) return;
        float delays[2] = {0.0f, 0.0f};
        // SOFA's frame: x forward, y left, z up.
        mysofa_getfilter_float(d_->easy, -dir[2] * d_->radius, -dir[0] * d_->radius, dir[1] * d_->radius,
                               ir_[0].data(), ir_[1].data(), &delays[0], &delays[1]);
        const std::size_t P = d_->partitions;
        for (std::size_t ear = 0; ear < 2; ++ear) {
            const float shift_f = std::round(std::clamp(delays[ear], 0.0f, 0.01f) * d_->rate);
            const std::size_t shift = static_cast<std::size_t>(shift_f);
            for (std::size_t p = 0; p < P; ++p) {
                // Taps p*256 .. p*256+255 of the response delayed by `shift`.
                float* t = time_.get();
                std::fill(t, t + kFft, 0.0f);
                const std::size_t first = p * kBlock;
                const std::size_t k0 = shift > first ? std::min(shift - first, kBlock) : 0;
                for (std::size_t k = k0; k < kBlock; ++k) {
                    const std::size_t src = first + k - shift;
                    if (src >= d_->taps) break;
                    t[k] = ir_[ear][src];
                }
                d_->fft->forward(t, freq_.get());
                split(freq_.get(), filter.data() + (ear * P + p) * 2 * kBins);
            }
        }
    }

    // The nearest measurement and, along each of its three axes (azimuth,
    // elevation, distance), the nearer neighbour, weighted by inverse
    // distance: libmysofa's interpolation, done on the stored spectra.
    bool fetch_measured(const std::array<float, 3>& dir, std::vector<float>& filter) {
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
        const std::size_t size = 2 * d_->partitions * 2 * kBins;
        float* __restrict out = filter.data();
        for (std::size_t i = 0; i < n; ++i) {
            const float w = weight[i] / total;
            const float* __restrict src = d_->spectra.data() + static_cast<std::size_t>(index[i]) * size;
            if (i == 0) {
                for (std::size_t j = 0; j < size; ++j) out[j] = w * src[j];
            } else {
                for (std::size_t j = 0; j < size; ++j) out[j] += w * src[j];
            }
        }
        return true;
    }

    // Interleaved (re, im) pairs to split form: 257 re, then 257 im, so the
    // multiply-accumulate below runs on plain arrays and vectorises.
    static void split(const float* interleaved, float* out) {
        for (std::size_t j = 0; j < kBins; ++j) {
            out[j] = interleaved[2 * j];
            out[kBins + j] = interleaved[2 * j + 1];
        }
    }

    void convolve(const std::vector<float>& filter, std::size_t ear, float* out) {
        const std::size_t P = d_->partitions;
        float* __restrict acc_re = split_acc_.data();
        float* __restrict acc_im = split_acc_.data() + kBins;
        std::fill(split_acc_.begin(), split_acc_.end(), 0.0f);
        for (std::size_t p = 0; p < P; ++p) {
            const float* __restrict xr = fdl_.data() + ((head_ + P - p) % P) * 2 * kBins;
            const float* __restrict xi = xr + kBins;
            const float* __restrict hr = filter.data() + (ear * P + p) * 2 * kBins;
            const float* __restrict hi = hr + kBins;
            for (std::size_t j = 0; j < kBins; ++j) {
                acc_re[j] += xr[j] * hr[j] - xi[j] * hi[j];
                acc_im[j] += xr[j] * hi[j] + xi[j] * hr[j];
            }
        }
        float* acc = acc_.get();
        for (std::size_t j = 0; j < kBins; ++j) {
            acc[2 * j] = acc_re[j];
            acc[2 * j + 1] = acc_im[j];
        }
        d_->fft->inverse(acc, time_.get());
        constexpr float scale = 1.0f / static_cast<float>(kFft);
        for (std::size_t k = 0; k < kBlock; ++k) out[k] = time_.get()[kBlock + k] * scale;
    }

    std::shared_ptr<const SofaData> d_;
    FftwBuffer<float> time_, freq_, acc_;
    std::vector<float> prev_in_;
    std::vector<float> fdl_;  // partitions x bins (split form), newest at head_
    std::vector<float> split_acc_ = std::vector<float>(2 * kBins, 0.0f);
    std::size_t head_ = 0;
    std::array<std::vector<float>, 2> filters_;  // current and previous filter
    unsigned current_ = 0;
    std::vector<std::vector<float>> ir_;
    std::array<std::vector<float>, 2> out_, out_old_;
    std::array<float, 3> dir_{0.0f, 0.0f, -1.0f};
    bool has_filter_ = false;
    std::optional<float> blend_prev_;
};

// Polyphase windowed-sinc resampling of every response in place, for rates
// in a small ratio (44.1 kHz data on a 48 kHz mixer: 160/147). libmysofa's
// own resampler takes several times longer, and the data is resampled each
// time a mixer is made. Other ratios are left to libmysofa.
bool resample_responses(MYSOFA_HRTF* h, std::uint32_t rate) {
    const double in_rate = h->DataSamplingRate.values ? h->DataSamplingRate.values[0] : 0.0;
    if (!(in_rate > 0.0) || std::floor(in_rate) != in_rate) return false;
    const auto in_hz = static_cast<std::uint64_t>(in_rate);
    const std::uint64_t g = std::gcd(in_hz, static_cast<std::uint64_t>(rate));
    const std::uint64_t up = rate / g, down = in_hz / g;  // output n reads input n * down / up
    if (up > 1024) return false;
    constexpr int kHalf = 32;  // zero crossings each side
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
    std::vector<float> table(up * 2 * kHalf);
    for (std::uint64_t phase = 0; phase < up; ++phase) {
        for (int j = 0; j < 2 * kHalf; ++j) {
            const double x = static_cast<double>(phase) / static_cast<double>(up) + (kHalf - 1 - j);
            const double u = x / kHalf;
            double v = 0.0;
            if (std::fabs(u) < 1.0) {
                const double arg = std::numbers::pi * fc * x;
                const double sinc = x == 0.0 ? 1.0 : std::sin(arg) / arg;
                v = fc * sinc * bessel_i0(beta * std::sqrt(1.0 - u * u)) / i0_beta;
            }
            table[phase * 2 * kHalf + static_cast<std::size_t>(j)] = static_cast<float>(v);
        }
    }
    const std::size_t n_in = h->N;
    const std::size_t n_out = static_cast<std::size_t>((n_in * up + down - 1) / down);
    const std::size_t filters = static_cast<std::size_t>(h->M) * h->R;
    if (h->DataIR.elements != filters * n_in) return false;
    auto* out = static_cast<float*>(std::malloc(filters * n_out * sizeof(float)));  // libmysofa frees it
    if (!out) return false;
    for (std::size_t f = 0; f < filters; ++f) {
        const float* x = h->DataIR.values + f * n_in;
        float* y = out + f * n_out;
        for (std::size_t n = 0; n < n_out; ++n) {
            const std::uint64_t pos = n * down;
            const auto i = static_cast<std::int64_t>(pos / up);
            const float* row = table.data() + (pos % up) * 2 * kHalf;
            float acc = 0.0f;
            for (int j = 0; j < 2 * kHalf; ++j) {
                const std::int64_t k = i - (kHalf - 1) + j;
                if (k >= 0 && k < static_cast<std::int64_t>(n_in)) acc += x[k] * row[j];
            }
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

class SofaLibrary final : public HrtfLibrary {
public:
    SofaLibrary(std::vector<std::filesystem::path> candidates, FftKind fft)
        : candidates_(std::move(candidates)), fft_kind_(fft) {}

    HrtfStatus create_context() override { return HrtfStatus::Success; }

    HrtfStatus create_hrtf(std::uint32_t rate, std::uint32_t frame_size) override {
        if (frame_size != kBlock) return HrtfStatus::Unspecified;
        auto data = std::make_shared<SofaData>();
        int last_err = MYSOFA_INVALID_FORMAT;
        for (const auto& path : candidates_) {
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
            data->easy = easy;
            data->taps = static_cast<std::size_t>(taps);
            break;
        }
        if (!data->easy) return last_err == MYSOFA_NO_MEMORY ? HrtfStatus::OutOfMemory : HrtfStatus::Initialization;
        data->partitions = (data->taps + kBlock - 1) / kBlock;
        data->rate = static_cast<float>(rate);
        const MYSOFA_HRTF* h = data->easy->hrtf;
        if (h && h->SourcePosition.values && h->M > 0) {
            const float* p = h->SourcePosition.values;
            const float r = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (r > 0.0f && std::isfinite(r)) data->radius = r;
        }
        try {
            if (fft_kind_ == FftKind::Kiss) {
                data->fft = std::make_unique<KissFft>();
            } else {
                data->fft = std::make_unique<FftwFft>();
            }
        } catch (const std::bad_alloc&) {
            return HrtfStatus::OutOfMemory;
        }
        store_spectra(*data);
        data_ = std::move(data);
        return HrtfStatus::Success;
    }

    HrtfStatus create_effect(std::unique_ptr<HrtfEffect>& out) override {
        out.reset();
        if (!data_) return HrtfStatus::Unspecified;
        try {
            out = std::make_unique<SofaEffect>(data_);
        } catch (const std::bad_alloc&) {
            return HrtfStatus::OutOfMemory;
        }
        return HrtfStatus::Success;
    }

private:
    // Fills SofaData::spectra when the responses carry no delays (the
    // common case, and the MIT KEMAR set's); leaves it empty otherwise or
    // when memory is short.
    static void store_spectra(SofaData& d) {
        const MYSOFA_HRTF* h = d.easy->hrtf;
        if (h->R != 2 || h->C != 3 || !h->SourcePosition.values ||
            h->DataIR.elements != static_cast<std::size_t>(h->M) * h->R * h->N) {
            return;
        }
        for (unsigned i = 0; i < h->DataDelay.elements; ++i) {
            if (h->DataDelay.values[i] != 0.0f) return;
        }
        const std::size_t per = 2 * d.partitions * 2 * kBins;
        try {
            d.spectra.assign(static_cast<std::size_t>(h->M) * per, 0.0f);
            auto time = fftw_floats(kFft);
            auto freq = fftw_floats(2 * kBins);
            for (std::size_t m = 0; m < h->M; ++m) {
                for (std::size_t ear = 0; ear < 2; ++ear) {
                    const float* ir = h->DataIR.values + (m * 2 + ear) * h->N;
                    for (std::size_t p = 0; p < d.partitions; ++p) {
                        std::fill(time.get(), time.get() + kFft, 0.0f);
                        const std::size_t first = p * kBlock;
                        const std::size_t count = std::min(kBlock, d.taps - first);
                        std::copy(ir + first, ir + first + count, time.get());
                        d.fft->forward(time.get(), freq.get());
                        float* out = d.spectra.data() + m * per + (ear * d.partitions + p) * 2 * kBins;
                        for (std::size_t j = 0; j < kBins; ++j) {
                            out[j] = freq.get()[2 * j];
                            out[kBins + j] = freq.get()[2 * j + 1];
                        }
                    }
                }
            }
        } catch (const std::bad_alloc&) {
            d.spectra.clear();
            d.spectra.shrink_to_fit();
        }
    }

    std::vector<std::filesystem::path> candidates_;
    FftKind fft_kind_;
    std::shared_ptr<const SofaData> data_;
};

}  // namespace

std::unique_ptr<HrtfLibrary> make_sofa_hrtf_library(std::vector<std::filesystem::path> candidates, FftKind fft) {
    return std::make_unique<SofaLibrary>(std::move(candidates), fft);
}

std::unique_ptr<HrtfLibrary> make_sofa_hrtf_library(std::vector<std::filesystem::path> candidates) {
    return make_sofa_hrtf_library(std::move(candidates), FftKind::Fftw);
}

}  // namespace auralith::audio
