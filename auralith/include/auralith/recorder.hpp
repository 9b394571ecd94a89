#pragma once
// Input recording: per tick, the keyboard and text events that reached the
// input state with the tick's frame time, and the main generator's seed;
// written once, as compact JSON, when the application ends.
#include "auralith/input.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace auralith {

struct ReplayFrame {
    std::vector<ReplayEvent> events;  // in the order they reached the input state
    float dt = 0.0f;                   // the tick's clamped frame time, seconds
};

struct Recorder {
    std::filesystem::path path;
    std::vector<ReplayFrame> frames;
    std::uint64_t seed = 0;
    std::uint32_t fps = 60;

    // Takes the events the input state logged (leaving its log empty and on)
    // as one frame with `dt`.
    void capture(Input& input, float dt);

    // {"seed":…,"fps":…,"frames":[{"dt":…,"events":[…]},…]}; "events" only
    // on frames that have some.
    std::string to_json() const;

    // Creates missing folders, then writes the file; the error on failure.
    std::error_code write(const std::filesystem::path& target) const;

    // write(path) and the outcome logged on "auralith::app": info
    // "replay: saved {} frames to {}" or warn "replay: could not save {}: {}".
    bool save() const;
};

}  // namespace auralith
