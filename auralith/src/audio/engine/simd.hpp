#pragma once
// Four lanes of single precision as a GNU vector type (SSE on x86-64, NEON on
// ARM; g++ and clang alike), with unaligned loads and stores: what the
// mixer's inner loops are written in where the compiler would not vectorise
// them by itself. On x86-64 the hottest loops also have an eight-lane form
// for processors with AVX2, chosen at run time by use_wide_lanes(): written
// out in F8 where the loop is hand-vectorised, or a plain loop built a second
// time for AVX2 through run_widest. Each lane does the same operations (no
// fused multiply-add: contraction is off in this build), so the output does
// not depend on the processor.
#include <atomic>
#include <cstdint>
#include <cstring>

namespace auralith::audio::engine {

typedef float F4 __attribute__((vector_size(16)));
typedef std::int32_t I4 __attribute__((vector_size(16)));
typedef std::uint32_t U4 __attribute__((vector_size(16)));

inline F4 splat(float x) noexcept { return F4{x, x, x, x}; }

inline F4 load4(const float* p) noexcept {
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store4(float* p, F4 v) noexcept { std::memcpy(p, &v, sizeof v); }

// The same bits read as signed lanes.
inline I4 as_signed(U4 v) noexcept {
    I4 r;
    std::memcpy(&r, &v, sizeof r);
    return r;
}

// Tests turn the eight-lane forms off to hear the four-lane forms alone.
inline std::atomic<bool>& wide_lanes_allowed() noexcept {
    static std::atomic<bool> allowed{true};
    return allowed;
}

#if defined(__x86_64__)
typedef float F8 __attribute__((vector_size(32)));
typedef std::int32_t I8 __attribute__((vector_size(32)));
typedef std::uint32_t U8 __attribute__((vector_size(32)));

// The eight-lane forms may run: the processor has AVX2 and they are allowed.
inline bool use_wide_lanes() noexcept {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && wide_lanes_allowed().load(std::memory_order_relaxed);
}

// `Loop` inlined into a function built for AVX2, where the compiler
// vectorises it eight lanes wide.
template <auto Loop, class... Args>
__attribute__((target("avx2"))) void run_avx2(Args... args) {
    Loop(args...);
}
#endif

// Runs `Loop`, a plain loop the compiler vectorises in a function declared
// always-inline, in its AVX2 build when the wide lanes may run.
template <auto Loop, class... Args>
inline void run_widest(Args... args) {
#if defined(__x86_64__)
    if (use_wide_lanes()) {
        run_avx2<Loop>(args...);
        return;
    }
#endif
    Loop(args...);
}

}  // namespace auralith::audio::engine
