/*
 * Pins the exact output of the seeded generator, so that a seed keeps giving the same draws,
 * bounded values and shuffles, and checks that the distance between two saved states equals the
 * number of draws made between them.
 */
#include <auralith/wyrand.hpp>
#include <gtest/gtest.h>

#include <vector>

using auralith::Wyrand;

// Golden outputs computed independently from the generator's definition.
TEST(Wyrand, GoldenOutputs) {
    Wyrand zero(0);
    EXPECT_EQ(zero.next_u64(), 0x9a45cd888d59f0d6ull);
    EXPECT_EQ(zero.next_u64(), 0x01445b6a189663f5ull);
    EXPECT_EQ(zero.next_u64(), 0x1842218b97e7a496ull);
    Wyrand g(42);
    EXPECT_EQ(g.next_u64(), 0xca71d87c76983989ull);
    EXPECT_EQ(g.next_u64(), 0x7e5ba61552085fc6ull);
}

TEST(Wyrand, BoundedDrawsAndShuffle) {
    Wyrand a(7);
    std::vector<std::uint32_t> small;
    for (int i = 0; i < 5; ++i) small.push_back(a.below_u32(100));
    EXPECT_EQ(small, (std::vector<std::uint32_t>{43, 26, 40, 65, 97}));

    // The seed is that of `a`, yet the first draw is 7 of 10 here and 43 of 100 there, so the two
    // widths can't stand in for each other.
    Wyrand b(7);
    std::vector<std::uint64_t> index;
    for (int i = 0; i < 5; ++i) index.push_back(b.below_u64(10));
    EXPECT_EQ(index, (std::vector<std::uint64_t>{7, 2, 7, 4, 1}));

    Wyrand c(99);
    std::vector<int> items{0, 1, 2, 3, 4, 5};
    c.shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{5, 3, 1, 0, 2, 4}));
}

TEST(Wyrand, StepsBetweenCountsDraws) {
    Wyrand g(123456789);
    const auto start = g.state;
    // A shuffle of fewer than two items draws nothing.
    std::vector<int> one{1};
    g.shuffle(one);
    EXPECT_EQ(Wyrand::steps_between(start, g.state), 0u);
    // An index draw of n = 1 still takes a step.
    EXPECT_EQ(g.below_u64(1), 0u);
    EXPECT_EQ(Wyrand::steps_between(start, g.state), 1u);
    for (int i = 0; i < 1000; ++i) g.next_u64();
    // One step from the index draw and 1000 from the loop.
    EXPECT_EQ(Wyrand::steps_between(start, g.state), 1001u);
}
