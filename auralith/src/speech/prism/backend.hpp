#pragma once
// Inside the prism library: the interface every backend implements, the
// library's own logging, and the backend factories.
#include "speech/prism/prism.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct prism_backend {
    virtual ~prism_backend() = default;

    virtual const char* name() const = 0;
    virtual std::uint64_t features() const = 0;
    virtual std::int32_t speak(const char* text, bool interrupt) = 0;
    virtual std::int32_t stop() = 0;
    virtual std::int32_t set_rate(float) { return PRISM_ERROR_NOT_IMPLEMENTED; }
    virtual std::int32_t get_rate(float*) { return PRISM_ERROR_NOT_IMPLEMENTED; }
    virtual std::int32_t set_volume(float) { return PRISM_ERROR_NOT_IMPLEMENTED; }
    virtual std::int32_t count_voices(std::size_t*) { return PRISM_ERROR_NOT_IMPLEMENTED; }
    virtual std::int32_t voice_name(std::size_t, const char**) { return PRISM_ERROR_NOT_IMPLEMENTED; }
    virtual std::int32_t voice_language(std::size_t, const char**) { return PRISM_ERROR_NOT_IMPLEMENTED; }
    virtual std::int32_t set_voice(std::size_t) { return PRISM_ERROR_NOT_IMPLEMENTED; }
    virtual std::int32_t get_voice(std::size_t*) { return PRISM_ERROR_NOT_IMPLEMENTED; }
};

namespace prism {

enum class LogLevel : std::uint32_t { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4 };

// Sends a line to the installed handler when its level passes the library's level.
void log(LogLevel level, std::string_view target, std::string_view message);

// Each returns null when its backend cannot be opened now.
std::unique_ptr<prism_backend> open_speechd();
// Audio: speak to the audio output (null when it cannot be opened). Silent:
// synthesise and discard, for listing voices where no audio device exists.
// The engine is process-wide: the first backend fixes the output for all.
enum class EspeakOutput : std::uint8_t { Audio = 0, Silent = 1 };
std::unique_ptr<prism_backend> open_espeak(EspeakOutput output);
std::unique_ptr<prism_backend> open_file(const std::string& path);

// Rate and volume arrive in 0..1; out-of-range or NaN values are refused.
inline bool unit_range(float value) { return value >= 0.0f && value <= 1.0f; }

}  // namespace prism
