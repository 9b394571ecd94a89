#pragma once
// OutputMode: who drives the mixer (EngineConfig::audio_output).
#include <cstdint>

namespace auralith::audio {

// 0 device output, 1 no device with the paced thread, 2 no device advanced
// by the application's tick.
enum class OutputMode : std::uint8_t { Device = 0, Paced = 1, FrameClock = 2 };

}  // namespace auralith::audio
