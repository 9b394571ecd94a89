#pragma once
// The wyrand generator: one 64-bit word of state, shared by the engine, the
// fight's rules and the runs. Each subsystem defines its own draws on top of
// this core; the bounded draws here (Lemire's method with rejection) are the
// ones every subsystem uses, and the number and order of steps is behaviour.
#include <cstdint>
#include <utility>

namespace auralith {

struct Mul128 {
    std::uint64_t lo;
    std::uint64_t hi;
};

constexpr Mul128 mul_64x64(std::uint64_t a, std::uint64_t b) noexcept {
#if defined(__SIZEOF_INT128__)
    __extension__ using u128 = unsigned __int128;
    const u128 p = static_cast<u128>(a) * b;
    return {static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(p >> 64)};
#else
    const std::uint64_t a_lo = a & 0xffffffffu, a_hi = a >> 32;
    const std::uint64_t b_lo = b & 0xffffffffu, b_hi = b >> 32;
    const std::uint64_t p0 = a_lo * b_lo, p1 = a_lo * b_hi, p2 = a_hi * b_lo, p3 = a_hi * b_hi;
    const std::uint64_t mid = (p0 >> 32) + (p1 & 0xffffffffu) + (p2 & 0xffffffffu);
    return {(mid << 32) | (p0 & 0xffffffffu), p3 + (p1 >> 32) + (p2 >> 32) + (mid >> 32)};
#endif
}

struct Wyrand {
    static constexpr std::uint64_t kIncrement = 0x2d358dccaa6c78a5ull;
    static constexpr std::uint64_t kMix = 0x8bb84b93962eacc9ull;

    std::uint64_t state = 0;

    constexpr Wyrand() = default;
    constexpr explicit Wyrand(std::uint64_t seed) : state(seed) {}

    constexpr std::uint64_t next_u64() noexcept {
        state += kIncrement;
        const Mul128 p = mul_64x64(state, state ^ kMix);
        return p.lo ^ p.hi;
    }

    constexpr std::uint32_t next_u32() noexcept { return static_cast<std::uint32_t>(next_u64()); }

    // Uniform in [0, n), n >= 1: 32-bit form of Lemire's method.
    constexpr std::uint32_t below_u32(std::uint32_t n) noexcept {
        std::uint64_t m = static_cast<std::uint64_t>(next_u32()) * n;
        std::uint32_t l = static_cast<std::uint32_t>(m);
        if (l < n) {
            const std::uint32_t t = static_cast<std::uint32_t>(-n) % n;
            while (l < t) {
                m = static_cast<std::uint64_t>(next_u32()) * n;
                l = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

    // Uniform in [0, n), n >= 1: 64-bit form of Lemire's method.
    constexpr std::uint64_t below_u64(std::uint64_t n) noexcept {
        Mul128 m = mul_64x64(next_u64(), n);
        if (m.lo < n) {
            const std::uint64_t t = (0 - n) % n;
            while (m.lo < t) m = mul_64x64(next_u64(), n);
        }
        return m.hi;
    }

    constexpr bool coin() noexcept { return (next_u64() & 1u) == 0; }

    // For i = 1..L-1, swap places i and below_u64(i + 1). No draw below 2 items.
    template <class Vec>
    constexpr void shuffle(Vec& items) noexcept {
        const std::uint64_t n = items.size();
        for (std::uint64_t i = 1; i < n; ++i) {
            const std::uint64_t j = below_u64(i + 1);
            using std::swap;
            swap(items[i], items[j]);
        }
    }

    // Number of steps from `from` to `to` (exact: the state only ever advances
    // by kIncrement). Lets tests check how many draws an operation made.
    static constexpr std::uint64_t steps_between(std::uint64_t from, std::uint64_t to) noexcept {
        // kIncrement is odd, so it has an inverse modulo 2^64.
        std::uint64_t inv = kIncrement;
        for (int i = 0; i < 6; ++i) inv *= 2 - kIncrement * inv;
        return (to - from) * inv;
    }
};

// The calling thread's own generator, for draws that do not replay (sound
// jitter, text variants). Seeded once per thread from the clock and the
// thread's identity.
Wyrand& thread_rng() noexcept;

}  // namespace auralith
