// The run's random streams and map seeds: the seeds are a contract of the
// saved run, and a reloaded run must take the very next stream.
#include <gtest/gtest.h>

#include "run/run.hpp"

namespace naipora {
namespace {

TEST(RunStreams, SeedsOfTheFirstStreamsOfSeedZero) {
    naipora::Run r = naipora::Run::create(0, Region::Ambas, 0);
    EXPECT_EQ(r.rng_calls, 0u);
    EXPECT_EQ(r.stream().state, 0xD1B54A32D192ED03ull);
    EXPECT_EQ(r.rng_calls, 1u);
    EXPECT_EQ(r.stream().state, 0xA36A9465A325DA06ull);
    EXPECT_EQ(r.rng_calls, 2u);
    EXPECT_EQ(run::stream_seed(0, 2), 0xA36A9465A325DA06ull);
}

TEST(RunStreams, CountWrapsAndMixesTheSeed) {
    naipora::Run r;
    r.seed = 3;
    r.rng_calls = ~0ull;
    // The count wraps to 0: the stream is seeded from the seed alone.
    EXPECT_EQ(r.stream().state, 3 * 0x9E3779B97F4A7C15ull);
    EXPECT_EQ(r.rng_calls, 0u);
}

TEST(RunStreams, MapSeedsOfTheThreeActs) {
    EXPECT_EQ(run::map_seed(0, 1), 659918u);
    EXPECT_EQ(run::map_seed(0, 2), 675756u);
    EXPECT_EQ(run::map_seed(0, 3), 683675u);
    EXPECT_EQ(run::map_seed(0xA11CE, 1), 0u);
    // A new run takes no stream and plays the act 1 map of its seed.
    const naipora::Run r = naipora::Run::create(77, Region::Espana, 0);
    EXPECT_EQ(r.rng_calls, 0u);
    EXPECT_EQ(r.map, Map::generate(77 ^ 0xA11CE));
}

TEST(RunStreams, ReloadedRunTakesTheSameNextStream) {
    naipora::Run played = naipora::Run::create(123456789, Region::Latam, 4);
    for (int i = 0; i < 5; ++i) played.stream();
    std::optional<naipora::Run> reloaded = naipora::Run::from_json(played.to_json());
    ASSERT_TRUE(reloaded);
    auralith::Wyrand a = played.stream();
    auralith::Wyrand b = reloaded->stream();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.next_u64(), b.next_u64());
    EXPECT_EQ(played.rng_calls, 6u);
    EXPECT_EQ(reloaded->rng_calls, 6u);
}

}  // namespace
}  // namespace naipora
