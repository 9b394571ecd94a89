#pragma once
// The platform's audio output, behind a small interface: output devices with
// their names, the default device, each device's default and supported
// stream configurations, and streams that call a data callback on a thread
// of their own. The engine's implementation is SDL2 audio, initialised on its
// own (SDL_AUDIODRIVER chooses the driver; "none" or a failure there means
// no device). SDL2 reports no supported ranges, no callback timestamps and no
// stream errors through a callback: a removed device arrives as an SDL event,
// which the application hands to Audio::on_device_removed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace auralith::audio {

enum class SampleFormat : std::uint8_t { F32 = 0, I16 = 1, U16 = 2, Other = 3 };

struct StreamConfig {
    std::uint16_t channels = 2;
    std::uint32_t rate = 48000;
    std::uint32_t buffer_frames = 0;  // the device's default (0: the platform's)
    bool operator==(const StreamConfig&) const = default;
};

struct ConfigRange {
    std::uint16_t channels = 2;
    std::uint32_t min_rate = 48000;
    std::uint32_t max_rate = 48000;
    SampleFormat format = SampleFormat::F32;
};

struct DeviceConfig {
    StreamConfig config;
    SampleFormat format = SampleFormat::F32;
    std::string format_name = "f32";  // as the platform prints it
    bool operator==(const DeviceConfig&) const = default;
};

class OutputDevice {
public:
    virtual ~OutputDevice() = default;
    virtual bool is_output() const = 0;
    virtual std::optional<std::string> name() const = 0;  // absent: unreadable
    virtual std::optional<DeviceConfig> default_config() const = 0;
    virtual std::optional<std::vector<ConfigRange>> supported_ranges() const = 0;
};

// The buffer to fill: interleaved samples of the stream's format.
struct OutputBuffer {
    void* data = nullptr;
    std::size_t samples = 0;
};

class OutputStream {
public:
    virtual ~OutputStream() = default;  // stops the device
    // Starts the stream; an error text on failure.
    virtual std::optional<std::string> play() = 0;
};

using DataCallback = std::function<void(OutputBuffer)>;
using ErrorCallback = std::function<void(const std::string&)>;

class OutputService {
public:
    virtual ~OutputService() = default;
    virtual std::vector<std::unique_ptr<OutputDevice>> devices() = 0;
    virtual std::unique_ptr<OutputDevice> default_device() = 0;
    // A stream or the platform's error text.
    virtual std::variant<std::unique_ptr<OutputStream>, std::string> build_stream(const OutputDevice& device,
                                                                                  const DeviceConfig& config,
                                                                                  DataCallback data,
                                                                                  ErrorCallback error) = 0;
};

// SDL2 audio. Null when SDL's audio cannot be initialised (no driver).
std::unique_ptr<OutputService> make_sdl_output();

}  // namespace auralith::audio
