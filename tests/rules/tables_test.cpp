// The id index of the content tables, read from several threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <latch>
#include <thread>
#include <vector>

#include "core/defs.hpp"

namespace naipora {
namespace {

// Every thread's first lookup races the others to build the index; each must
// find every row of the catalogue at its own address.
void look_up_from_many_threads_at_once() {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int round = 0; round < 20; ++round) {
                for (const auto& group : content::builtin_tables().card_groups)
                    for (const CardDef& row : group)
                        if (content::cards::card_def(row.id) != &row) wrong.fetch_add(1);
                for (const RelicDef& row : content::builtin_tables().relics)
                    if (content::relics::relic_def(row.id) != &row) wrong.fetch_add(1);
            }
        });
    }
    for (std::thread& t : threads) t.join();
    std::exit(wrong.load() == 0 ? 0 : 1);
}

TEST(TablesIndex, FirstLookupsFromManyThreadsFindEveryRow) {
    // A fresh process, so the index is built by the racing threads themselves.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(look_up_from_many_threads_at_once(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace naipora
