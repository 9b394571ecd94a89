#pragma once
// AudioOptions: what tests and tools may replace in the audio service; the
// defaults are the real ones.
#include <cstdint>
#include <functional>
#include <memory>

#include "audio/backend/backend.hpp"
#include "audio/backend/output.hpp"
#include "audio/spatial/spatial.hpp"

namespace auralith::audio {

struct AudioOptions {
    MonotonicSource clock = MonotonicSource::system();  // cooldowns and the paced thread
    std::function<std::unique_ptr<OutputService>()> output = make_sdl_output;
    std::function<std::unique_ptr<SpatialStage>(std::uint32_t rate)> spatial = make_spatial_stage;
};

}  // namespace auralith::audio
