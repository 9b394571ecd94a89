#include "audio/engine/sample_reader.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "audio/engine/mixer.hpp"

#include "audio/engine/simd.hpp"

namespace auralith::audio::engine {

namespace {

enum class ReadMode { Mono, Stereo, Average };

// 32.32 fixed point: a position's integer part indexes the sound, its low 32
// bits are the interpolation fraction.
constexpr double kFixedOne = 4294967296.0;
constexpr std::uint64_t kFixedUnit = std::uint64_t{1} << 32;
// A block at this rate steps 2^28 frames: faster rates (and rates that are
// not finite or negative) take the checked path, which keeps doubles.
constexpr float kMaxFixedRate = 1048576.0f;

bool fixed_rate(float r) noexcept { return r >= 0.0f && r < kMaxFixedRate; }  // false for NaN
std::uint64_t to_fixed(float r) noexcept { return static_cast<std::uint64_t>(static_cast<double>(r) * kFixedOne); }

// The fraction of a fixed position as the interpolation's t. The top 31 bits
// go through a signed conversion (the one every SIMD set has), which keeps t
// within a unit in the last place of frac / 2^32.
float fraction(std::uint64_t a) noexcept {
    return static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(a) >> 1)) * 0x1p-31f;
}

F4 fraction4(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) noexcept {
    const I4 bits{static_cast<std::int32_t>(static_cast<std::uint32_t>(a) >> 1),
                  static_cast<std::int32_t>(static_cast<std::uint32_t>(b) >> 1),
                  static_cast<std::int32_t>(static_cast<std::uint32_t>(c) >> 1),
                  static_cast<std::int32_t>(static_cast<std::uint32_t>(d) >> 1)};
    return __builtin_convertvector(bits, F4) * splat(0x1p-31f);
}

// One expression for a float and for vector lanes alike (a scalar operand
// applies to every lane), so each lane gives what the scalar would. It takes
// and gives references, so the eight-lane form, inlined into the AVX2 loop,
// passes no wide vector by value across a call.
template <class V>
[[gnu::always_inline]] inline void catmull_rom_into(V& y, const V& p0, const V& p1, const V& p2, const V& p3,
                                                    const V& t) noexcept {
    y = p1 + t * (0.5f * (p2 - p0) +
                  t * ((p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3) + t * (1.5f * (p1 - p2) + 0.5f * (p3 - p0))));
}

template <class V>
V catmull_rom(V p0, V p1, V p2, V p3, V t) noexcept {
    V y;
    catmull_rom_into(y, p0, p1, p2, p3, t);
    return y;
}

// Four frames' windows of four taps (one frame per row) turned into the taps
// of four frames (one tap per lane).
struct Taps4 {
    F4 p0, p1, p2, p3;
};

Taps4 transpose(F4 a, F4 b, F4 c, F4 d) noexcept {
    const F4 ab_lo = __builtin_shufflevector(a, b, 0, 4, 1, 5);
    const F4 ab_hi = __builtin_shufflevector(a, b, 2, 6, 3, 7);
    const F4 cd_lo = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const F4 cd_hi = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    return Taps4{__builtin_shufflevector(ab_lo, cd_lo, 0, 1, 4, 5), __builtin_shufflevector(ab_lo, cd_lo, 2, 3, 6, 7),
                 __builtin_shufflevector(ab_hi, cd_hi, 0, 1, 4, 5), __builtin_shufflevector(ab_hi, cd_hi, 2, 3, 6, 7)};
}

// Channel c's four taps from the frame at q, in a sound of ch channels.
F4 window(const float* q, std::size_t ch, std::size_t c) noexcept {
    return F4{q[c], q[c + ch], q[c + 2 * ch], q[c + 3 * ch]};
}

constexpr std::size_t out_stride(ReadMode mode) { return mode == ReadMode::Stereo ? 2 : 1; }

// One output frame from the frame's first tap q and its fraction t.
template <ReadMode Mode>
void one_frame(const float* q, float t, std::size_t ch, float* out) noexcept {
    if constexpr (Mode == ReadMode::Mono) {
        out[0] = catmull_rom(q[0], q[1], q[2], q[3], t);
    } else if constexpr (Mode == ReadMode::Stereo) {
        out[0] = catmull_rom(q[0], q[ch], q[2 * ch], q[3 * ch], t);
        out[1] = catmull_rom(q[1], q[ch + 1], q[2 * ch + 1], q[3 * ch + 1], t);
    } else {
        float sum = 0.0f;
        for (std::size_t c = 0; c < ch; ++c) sum += catmull_rom(q[c], q[c + ch], q[c + 2 * ch], q[c + 3 * ch], t);
        out[0] = sum / static_cast<float>(ch);
    }
}

// Four output frames at once, in vector lanes, from each frame's first tap.
template <ReadMode Mode>
void four_frames(const std::array<const float*, 4>& q, F4 t, std::size_t ch, float* out) noexcept {
    if constexpr (Mode == ReadMode::Mono) {
        const Taps4 p = transpose(load4(q[0]), load4(q[1]), load4(q[2]), load4(q[3]));
        store4(out, catmull_rom(p.p0, p.p1, p.p2, p.p3, t));
    } else if constexpr (Mode == ReadMode::Stereo) {
        std::array<F4, 4> left, right;
        for (std::size_t f = 0; f < 4; ++f) {
            if (ch == 2) {  // a frame's eight samples, in two loads
                const F4 lo = load4(q[f]), hi = load4(q[f] + 4);
                left[f] = __builtin_shufflevector(lo, hi, 0, 2, 4, 6);
                right[f] = __builtin_shufflevector(lo, hi, 1, 3, 5, 7);
            } else {
                left[f] = window(q[f], ch, 0);
                right[f] = window(q[f], ch, 1);
            }
        }
        const Taps4 l = transpose(left[0], left[1], left[2], left[3]);
        const Taps4 r = transpose(right[0], right[1], right[2], right[3]);
        const F4 yl = catmull_rom(l.p0, l.p1, l.p2, l.p3, t);
        const F4 yr = catmull_rom(r.p0, r.p1, r.p2, r.p3, t);
        store4(out, __builtin_shufflevector(yl, yr, 0, 4, 1, 5));
        store4(out + 4, __builtin_shufflevector(yl, yr, 2, 6, 3, 7));
    } else {
        for (std::size_t f = 0; f < 4; ++f) one_frame<Mode>(q[f], t[f], ch, out + f);
    }
}

#if defined(__x86_64__)
// Mono frames of a steady run eight at a time with AVX2: each lane does what
// four_frames does, so the results are the same, in about half the
// instructions. Returns the frames done (a multiple of 8); acc moves past them.
__attribute__((target("avx2"))) std::size_t mono_steady_avx2(const float* base, float* out, std::size_t m,
                                                             std::uint64_t& acc, std::uint64_t step) {
    const auto lo = static_cast<std::uint32_t>(acc);
    const auto s = static_cast<std::uint32_t>(step);
    U8 frac{lo, lo + s, lo + 2 * s, lo + 3 * s, lo + 4 * s, lo + 5 * s, lo + 6 * s, lo + 7 * s};
    const std::uint32_t s8 = 8 * s;
    const U8 frac_step{s8, s8, s8, s8, s8, s8, s8, s8};
    std::size_t j = 0;
    for (; j + 8 <= m; j += 8) {
        std::array<const float*, 8> q;
        for (const float*& p : q) {
            p = base + (acc >> 32);
            acc += step;
        }
        // Frames f and f + 4 share a vector, one per 128-bit half, so the
        // transpose stays within the halves.
        std::array<F8, 4> w;
        for (std::size_t f = 0; f < 4; ++f) w[f] = __builtin_shufflevector(load4(q[f]), load4(q[f + 4]), 0, 1, 2, 3, 4, 5, 6, 7);
        const F8 ab_lo = __builtin_shufflevector(w[0], w[1], 0, 8, 1, 9, 4, 12, 5, 13);
        const F8 ab_hi = __builtin_shufflevector(w[0], w[1], 2, 10, 3, 11, 6, 14, 7, 15);
        const F8 cd_lo = __builtin_shufflevector(w[2], w[3], 0, 8, 1, 9, 4, 12, 5, 13);
        const F8 cd_hi = __builtin_shufflevector(w[2], w[3], 2, 10, 3, 11, 6, 14, 7, 15);
        const F8 p0 = __builtin_shufflevector(ab_lo, cd_lo, 0, 1, 8, 9, 4, 5, 12, 13);
        const F8 p1 = __builtin_shufflevector(ab_lo, cd_lo, 2, 3, 10, 11, 6, 7, 14, 15);
        const F8 p2 = __builtin_shufflevector(ab_hi, cd_hi, 0, 1, 8, 9, 4, 5, 12, 13);
        const F8 p3 = __builtin_shufflevector(ab_hi, cd_hi, 2, 3, 10, 11, 6, 7, 14, 15);
        const U8 halved = frac >> 1;
        I8 bits;
        std::memcpy(&bits, &halved, sizeof bits);
        const F8 t = __builtin_convertvector(bits, F8) * 0x1p-31f;
        frac += frac_step;
        F8 y;
        catmull_rom_into(y, p0, p1, p2, p3, t);
        std::memcpy(out + j, &y, sizeof y);
    }
    return j;
}

std::size_t mono_steady_wide(const float* base, float* out, std::size_t m, std::uint64_t& acc, std::uint64_t step) {
    return use_wide_lanes() ? mono_steady_avx2(base, out, m, acc, step) : 0;
}
#else
std::size_t mono_steady_wide(const float*, float*, std::size_t, std::uint64_t&, std::uint64_t) { return 0; }
#endif

// A run of m frames at a steady step from the relative fixed position acc
// (advanced past the run). `base` points at the first tap of relative frame
// 0. The fractions of four frames step together in 32-bit lanes, which wrap
// exactly as the low half of the 64-bit position does.
template <ReadMode Mode>
void interpolate_steady(const float* base, std::size_t channels, float* out, std::size_t m, std::uint64_t& acc,
                        std::uint64_t step) {
    constexpr std::size_t stride = out_stride(Mode);
    const std::size_t ch = Mode == ReadMode::Mono ? 1 : channels;
    std::size_t j = 0;
    if constexpr (Mode == ReadMode::Mono) j = mono_steady_wide(base, out, m, acc, step);
    const auto lo = static_cast<std::uint32_t>(acc);
    const auto s = static_cast<std::uint32_t>(step);
    U4 frac{lo, lo + s, lo + 2 * s, lo + 3 * s};
    const U4 frac_step{4 * s, 4 * s, 4 * s, 4 * s};
    for (; j + 4 <= m; j += 4) {
        std::array<const float*, 4> q;
        for (const float*& p : q) {
            p = base + (acc >> 32) * ch;
            acc += step;
        }
        const F4 t = __builtin_convertvector(as_signed(frac >> 1), F4) * splat(0x1p-31f);
        frac += frac_step;
        four_frames<Mode>(q, t, ch, out + j * stride);
    }
    for (; j < m; ++j, acc += step) one_frame<Mode>(base + (acc >> 32) * ch, fraction(acc), ch, out + j * stride);
}

// A run of m frames at the given relative fixed positions.
template <ReadMode Mode>
void interpolate_at(const float* base, std::size_t channels, float* out, std::size_t m, const std::uint64_t* at) {
    constexpr std::size_t stride = out_stride(Mode);
    const std::size_t ch = Mode == ReadMode::Mono ? 1 : channels;
    std::size_t j = 0;
    for (; j + 4 <= m; j += 4) {
        const std::array<const float*, 4> q{base + (at[j] >> 32) * ch, base + (at[j + 1] >> 32) * ch,
                                            base + (at[j + 2] >> 32) * ch, base + (at[j + 3] >> 32) * ch};
        four_frames<Mode>(q, fraction4(at[j], at[j + 1], at[j + 2], at[j + 3]), ch, out + j * stride);
    }
    for (; j < m; ++j) one_frame<Mode>(base + (at[j] >> 32) * ch, fraction(at[j]), ch, out + j * stride);
}

// What one block's reading knows of the voice and its sound.
struct Reader {
    const float* data;
    std::size_t ch;
    double end;        // the sound's end, or the duration cap
    bool looping;
    double loop_start;
    double loop_end;   // effective: at least one frame past the start
    double loop_len;
    std::int64_t last;  // the last frame
    std::int64_t loop_start_i, loop_end_i, loop_len_i;
    double fast_end;   // below this read position (and from 1 up) a frame needs no checks
    float rate_prev, rate_delta, inv_n;

    // Source frame index of a tap at or past the loop end wrapped into the loop, then clamped to the sound.
    std::size_t index_of(std::int64_t idx) const noexcept {
        if (looping && idx >= loop_end_i && loop_len_i > 0) idx = loop_start_i + (idx - loop_start_i) % loop_len_i;
        return static_cast<std::size_t>(std::clamp<std::int64_t>(idx, 0, last)) * ch;
    }

    float rate_at(std::size_t k) const noexcept { return rate_prev + rate_delta * static_cast<float>(k) * inv_n; }
};

// A run of frames k.. from `pos` (1 <= pos < fast_end, a rate fit for fixed
// point) up to the first frame that needs checks; returns its length, which
// can be 0 when fixed point rounds the other way at the run's edge.
template <ReadMode Mode>
std::size_t fixed_run(const Reader& r, double& pos, float* out, std::size_t k, std::size_t n) {
    const auto whole = static_cast<std::int64_t>(pos);
    std::uint64_t acc = static_cast<std::uint64_t>((pos - static_cast<double>(whole)) * kFixedOne);
    const double room = (r.fast_end - static_cast<double>(whole)) * kFixedOne;
    // ceil(room), capped: the relative positions below it are the run's.
    std::uint64_t limit = std::uint64_t{1} << 62;
    if (room < 0x1p62) {
        limit = static_cast<std::uint64_t>(room);
        if (static_cast<double>(limit) < room) ++limit;
    }
    const float* base = r.data + static_cast<std::size_t>(whole - 1) * r.ch;
    const std::size_t want = n - k;
    float* dest = out + k * out_stride(Mode);
    std::size_t m = 0;
    if (r.rate_delta == 0.0f) {
        const std::uint64_t step = to_fixed(r.rate_prev);
        // The frames j with acc + j x step < limit; mostly the rest of the block.
        if (acc < limit) {
            const bool to_block_end = step == 0 || acc + (want - 1) * step < limit;
            m = to_block_end ? want : static_cast<std::size_t>((limit - acc - 1) / step + 1);
        }
        if (Mode != ReadMode::Average && step == kFixedUnit && acc == 0) {
            // Whole frames at the sound's own rate: the interpolation would return them unchanged.
            const float* src = base + r.ch;
            if (Mode == ReadMode::Mono || r.ch == 2) {
                std::memcpy(dest, src, m * out_stride(Mode) * sizeof(float));
            } else {
                for (std::size_t j = 0; j < m; ++j) {
                    dest[2 * j] = src[j * r.ch];
                    dest[2 * j + 1] = src[j * r.ch + 1];
                }
            }
            acc += m * step;
        } else {
            interpolate_steady<Mode>(base, r.ch, dest, m, acc, step);
        }
    } else {
        // A gliding rate: each frame's step differs, so the run's end is found frame by frame first.
        std::array<std::uint64_t, kBlockFrames> at;
        while (m < want && acc < limit) {
            at[m] = acc;
            acc += to_fixed(std::fmax(r.rate_at(k + m), 0.0f));
            ++m;
        }
        interpolate_at<Mode>(base, r.ch, dest, m, at.data());
    }
    pos = static_cast<double>(whole) + static_cast<double>(acc) / kFixedOne;
    return m;
}

template <ReadMode Mode>
SampleRead read_mode(const MixerVoice& v, const Sound& snd, double& position, float* out, std::size_t n,
                     RampStep rate_step) {
    Reader r{};
    const std::uint64_t frames_u = snd.frames();
    r.data = snd.samples.data();
    r.ch = snd.channels;
    const double frames_d = static_cast<double>(frames_u);
    // The limit and the loop region are never NaN (the voice's making sees to
    // that), and the loop region lies within the sound.
    r.end = v.limit ? std::min(frames_d, *v.limit) : frames_d;
    r.looping = v.looping;
    r.loop_start = v.loop_start;
    r.loop_end = std::max(v.loop_start + 1.0, std::min(r.end, v.loop_end));
    r.loop_len = r.loop_end - v.loop_start;
    r.last = static_cast<std::int64_t>(frames_u) - 1;
    r.loop_end_i = static_cast<std::int64_t>(r.loop_end);
    r.loop_start_i = static_cast<std::int64_t>(v.loop_start);
    r.loop_len_i = r.loop_end_i - r.loop_start_i;
    // Indices below this need neither wrapping nor clamping.
    const std::int64_t direct_end = r.looping ? std::min(r.loop_end_i, r.last + 1) : r.last + 1;
    r.fast_end = std::min(r.looping ? r.loop_end : r.end, static_cast<double>(direct_end - 2));
    r.rate_prev = rate_step.prev;
    r.rate_delta = rate_step.next - rate_step.prev;
    r.inv_n = 1.0f / static_cast<float>(n);
    const bool fixed = fixed_rate(rate_step.prev) && fixed_rate(rate_step.next);

    // A looping voice whose duration cap leaves nothing to loop has nothing to read.
    if (r.looping && !(r.end > 0.0)) return SampleRead{0, true};

    auto write = [&](std::size_t j, std::size_t i0, std::size_t i1, std::size_t i2, std::size_t i3, float t) {
        const float* d = r.data;
        if constexpr (Mode == ReadMode::Stereo) {
            out[2 * j] = catmull_rom(d[i0], d[i1], d[i2], d[i3], t);
            out[2 * j + 1] = catmull_rom(d[i0 + 1], d[i1 + 1], d[i2 + 1], d[i3 + 1], t);
        } else if constexpr (Mode == ReadMode::Mono) {
            out[j] = catmull_rom(d[i0], d[i1], d[i2], d[i3], t);
        } else {
            float sum = 0.0f;
            for (std::size_t c = 0; c < r.ch; ++c) sum += catmull_rom(d[i0 + c], d[i1 + c], d[i2 + c], d[i3 + c], t);
            out[j] = sum / static_cast<float>(r.ch);
        }
    };

    double pos = position;
    bool finished = false;
    std::size_t k = 0;
    while (k < n) {
        if (fixed && pos >= 1.0 && pos < r.fast_end) {
            const std::size_t m = fixed_run<Mode>(r, pos, out, k, n);
            k += m;
            if (m > 0) continue;
        }
        // The checked path: one frame at a seam.
        if (!std::isfinite(pos)) {
            finished = true;
            break;
        }
        if (r.looping && pos >= r.loop_end) pos = r.loop_start + std::fmod(pos - r.loop_start, r.loop_len);
        if (!r.looping && pos >= r.end) {
            finished = true;
            break;
        }
        // pos is finite and not negative here: a cheap saturating floor.
        const std::int64_t i = pos < 9.0e18 ? static_cast<std::int64_t>(pos) : INT64_MAX;
        const float t = static_cast<float>(pos - static_cast<double>(i));
        write(k, r.index_of(i - 1), r.index_of(i), r.index_of(i + 1), r.index_of(i + 2), t);
        pos += static_cast<double>(r.rate_at(k));
        ++k;
    }
    position = pos;
    return SampleRead{k, finished};
}

}  // namespace

SampleRead read_sample(const MixerVoice& v, SampleVoice& s, float* out, std::size_t n, RampStep rate) {
    const Sound& snd = *s.sound;
    // Nothing to read: a looping voice of an empty sound finishes like any other.
    if (snd.frames() == 0) return SampleRead{0, true};
    if (v.stereo) return read_mode<ReadMode::Stereo>(v, snd, s.position, out, n, rate);
    if (snd.channels == 1) return read_mode<ReadMode::Mono>(v, snd, s.position, out, n, rate);
    return read_mode<ReadMode::Average>(v, snd, s.position, out, n, rate);
}

}  // namespace auralith::audio::engine
