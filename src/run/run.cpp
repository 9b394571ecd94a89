/*
 * Builds a fresh run and hands out its random generators. `stream` raises the saved count and
 * mixes it with the seed, so the order of calls decides what each draw gives. Map seeds depend on
 * seed and act alone, so a map does not shift with the streams taken.
 */
#include "run/run.hpp"

#include <algorithm>
#include <array>

#include "auralith/fatal_error.hpp"
#include "content/relics/relics.hpp"
#include "run/desesperacion.hpp"

namespace naipora {
namespace run {

namespace {
constexpr std::array<std::string_view, 11> STARTER_DECK = {
    "toque-baston", "toque-baston", "toque-baston", "toque-baston", "toque-baston", "paciencia",
    "paciencia",    "paciencia",    "paciencia",    "control",      "decir-todo",
};
}  // namespace

std::span<const std::string_view> starter_deck() { return STARTER_DECK; }

std::uint64_t stream_seed(std::uint64_t seed, std::uint64_t rng_calls) {
    return seed * 0x9E3779B97F4A7C15ull + rng_calls * 0xD1B54A32D192ED03ull;
}

std::uint64_t map_seed(std::uint64_t seed, std::uint8_t act) {
    if (act < 1) auralith::fatal("no map seed for act 0");
    if (act == 1) return seed ^ 0xA11CEull;
    // Act 2 has 1 finished act and xors in 7919 + 667837 = 675756; act 3 xors in 683675.
    const std::uint64_t finished = act - 1u;
    return seed ^ (finished * 7919u + 667837u);
}

}  // namespace run

Run Run::create(std::uint64_t seed, Region region, std::uint8_t desesperacion) {
    Run r;
    r.seed = seed;
    for (const std::string_view id : run::starter_deck()) r.deck.push_back({std::string(id), false});
    r.relics.push_back({std::string(content::relics::STARTING_RELIC), 0});
    r.map = Map::generate(run::map_seed(seed, 1));
    r.region = region;
    r.desesperacion = std::min(desesperacion, DESESPERACION_MAX);
    // Comes last: it gets a record whose deck, relic, map and capped level are already set.
    run::desesperacion::on_run_start(r);
    return r;
}

bool Run::has_relic(std::string_view id) const {
    return std::any_of(relics.begin(), relics.end(), [&](const RelicState& r) { return r.id == id; });
}

auralith::Wyrand Run::stream() {
    // Counted before seeding, so a fresh run's first stream uses 1.
    ++rng_calls;
    return auralith::Wyrand(run::stream_seed(seed, rng_calls));
}

}  // namespace naipora
