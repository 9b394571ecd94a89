// The fight's draws, checked against a plain re-statement of their definition.
#include <gtest/gtest.h>

#include "auralith/wyrand.hpp"
#include "core/combat.hpp"

namespace {

using naipora::Combat;
using u128 = unsigned __int128;

// Restates the generator in plain arithmetic and runs it beside Combat's own draws from equal
// seeds. The 64-bit step feeds two bounded draws, and the tests compare the values and then the
// state left in c.rng, so an extra or missing step shows as well. The reference functions take the
// state by reference and advance it, so calls must follow the same order as the draws on the
// Combat.
std::uint64_t ref_step(std::uint64_t& s) {
    s += 0x2d358dccaa6c78a5ull;
    const u128 p = static_cast<u128>(s) * static_cast<u128>(s ^ 0x8bb84b93962eacc9ull);
    return static_cast<std::uint64_t>(p) ^ static_cast<std::uint64_t>(p >> 64);
}

// The high word of draw times n is the result. Low words under 2^64 mod n are redrawn to keep it
// even; for n = 10 that remainder is 6. It is below n, so the division is skipped unless the low
// word is too.
std::uint64_t ref_index(std::uint64_t& s, std::uint64_t n) {
    u128 m = static_cast<u128>(ref_step(s)) * n;
    if (static_cast<std::uint64_t>(m) < n) {
        const std::uint64_t t = (0 - n) % n;
        while (static_cast<std::uint64_t>(m) < t) m = static_cast<u128>(ref_step(s)) * n;
    }
    return static_cast<std::uint64_t>(m >> 64);
}

// Same scheme on the low 32 bits of a step; for n = 6 the remainder is 4.
std::uint32_t ref_small(std::uint64_t& s, std::uint32_t n) {
    std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(ref_step(s))) * n;
    if (static_cast<std::uint32_t>(m) < n) {
        const std::uint32_t t = static_cast<std::uint32_t>(0u - n) % n;
        while (static_cast<std::uint32_t>(m) < t)
            m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(ref_step(s))) * n;
    }
    return static_cast<std::uint32_t>(m >> 32);
}

TEST(Generator, DrawsMatchTheirDefinition) {
    for (std::uint64_t seed : {0ull, 1ull, 42ull, 0xdeadbeefcafef00dull}) {
        Combat c;
        c.rng = seed;
        std::uint64_t s = seed;
        // The last bound rejects almost half of the steps, so the redraw loop really runs.
        for (std::uint64_t n : {1ull, 2ull, 3ull, 7ull, 10ull, 1000ull, (1ull << 63) + 5}) {
            EXPECT_EQ(c.draw_index(n), ref_index(s, n)) << seed << " " << n;
        }
        for (std::uint32_t n : {1u, 2u, 6u, 100u, 0x80000001u}) EXPECT_EQ(c.draw_small(n), ref_small(s, n));
        // A copy, since ref_step advances its argument and coin must be checked first.
        std::uint64_t before = s;
        EXPECT_EQ(c.coin(), (ref_step(before) & 1u) == 0);
        s = before;
        EXPECT_EQ(c.rng, s);
    }
}

TEST(Generator, GoldenOutputs) {
    // Worked out by hand from the step, index, small and shuffle definitions.
    std::uint64_t s = 1;
    EXPECT_EQ(ref_step(s), 0xa833bdcdb6d1beb1ull);
    EXPECT_EQ(ref_step(s), 0x88dc97e5aab5fe3dull);
    EXPECT_EQ(ref_step(s), 0x3d58bb03f31a4686ull);
    Combat c;
    c.rng = 1;
    std::vector<std::uint64_t> idx;
    for (std::uint64_t n : {10, 10, 10, 100, 1000}) idx.push_back(c.draw_index(n));
    // The first output is about 0.657 of 2^64, and ten times that is 6.57, giving 6.
    EXPECT_EQ(idx, (std::vector<std::uint64_t>{6, 5, 2, 77, 9}));
    c.rng = 1;
    std::vector<std::uint32_t> small;
    for (std::uint32_t n : {6u, 6u, 6u, 100u}) small.push_back(c.draw_small(n));
    EXPECT_EQ(small, (std::vector<std::uint32_t>{4, 4, 5, 30}));
    c.rng = 42;
    std::vector<int> items = {0, 1, 2, 3, 4, 5};
    c.shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{4, 2, 1, 5, 0, 3}));
}

TEST(Generator, ShuffleOfASmallList) {
    Combat c;
    c.rng = 7;
    std::vector<int> items = {10, 20, 30, 40};
    std::vector<int> expect = items;
    std::uint64_t s = 7;
    // Each position swaps with one at or before it, so four items take three draws.
    for (std::size_t i = 1; i < expect.size(); ++i) std::swap(expect[i], expect[ref_index(s, i + 1)]);
    c.shuffle(items);
    EXPECT_EQ(items, expect);
    EXPECT_EQ(auralith::Wyrand::steps_between(7, c.rng), 3u);
}

TEST(Generator, ShortListsDrawNothingAndIndexOfOneStillSteps) {
    Combat c;
    c.rng = 99;
    std::vector<int> none;
    std::vector<int> one = {5};
    c.shuffle(none);
    c.shuffle(one);
    EXPECT_EQ(c.rng, 99u);
    // The result can only be 0, yet the state still moves on by one step.
    EXPECT_EQ(c.draw_index(1), 0u);
    EXPECT_EQ(auralith::Wyrand::steps_between(99, c.rng), 1u);
}

}  // namespace
