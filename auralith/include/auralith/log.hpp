#pragma once
// Logging: one spdlog logger per target, named by module path
// ("auralith::storage", "naipora::announce"). The filter comes from
// AURALITH_LOG ("info" by default; "debug", "auralith::audio=trace,warn", …;
// the longest matching target prefix wins), the colour from
// AURALITH_LOG_STYLE ("always", "never", anything else automatic).
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace auralith::log {

// The logger of a target, made on first use with the current filter.
std::shared_ptr<spdlog::logger> get(std::string_view target);

// Applies AURALITH_LOG and AURALITH_LOG_STYLE. Safe to call more than once.
void init_from_env();

// Replaces the filter with the given directive list.
void set_filter(std::string_view spec);

struct Record {
    spdlog::level::level_enum level;
    std::string target;
    std::string message;
};

// Captures every record (all levels) while it lives; for tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Record> records() const;
    // True when some record has the level and a message containing `text`.
    bool contains(spdlog::level::level_enum level, std::string_view text) const;
    bool contains(std::string_view text) const;
    void clear();

    struct State;

private:
    std::shared_ptr<State> state_;
    std::shared_ptr<spdlog::sinks::sink> sink_;
};

}  // namespace auralith::log
