/*
 * Gives each thread its own generator, seeded on that thread's first call from the clock and the
 * thread id, so callers share no state and need no lock.
 */
#include <auralith/wyrand.hpp>

#include <chrono>
#include <functional>
#include <thread>

namespace auralith {

Wyrand& thread_rng() noexcept {
    thread_local Wyrand rng = [] {
        std::uint64_t seed = 0x853c49e6748fea9bull;
        const auto now = std::chrono::system_clock::now().time_since_epoch().count();
        seed ^= static_cast<std::uint64_t>(now);
        seed ^= static_cast<std::uint64_t>(std::hash<std::thread::id>{}(std::this_thread::get_id())) * 0x9E3779B97F4A7C15ull;
        return Wyrand(seed);
    }();
    return rng;
}

}  // namespace auralith
