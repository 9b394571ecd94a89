// SDL2 audio as the platform's output service. SDL's audio subsystem is
// initialised on its own (and quit with the service), so it does not depend on
// the window; SDL_AUDIODRIVER picks the driver.
#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "audio/backend/output.hpp"
#include "auralith/log.hpp"

namespace auralith::audio {

namespace {

// ALSA prints its complaints (no sound card, an unknown PCM) on the
// terminal of whoever opened it, here SDL on our behalf: they go to our log
// at debug level instead. The handler is process-wide, like ALSA's own.
void alsa_message(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt != nullptr ? fmt : "", args);
    va_end(args);
    try {
        log::get("auralith::audio::backend")
            ->debug("audio: alsa: {}:{} ({}) {}{}{}", file != nullptr ? file : "?", line,
                    function != nullptr ? function : "?", text, err != 0 ? ": " : "",
                    err != 0 ? std::strerror(std::abs(err)) : "");
    } catch (...) {
        // Never let a logging failure unwind into ALSA.
    }
}

void route_alsa_messages() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(alsa_message); });
}

SDL_AudioFormat sdl_format(SampleFormat f) {
    switch (f) {
        case SampleFormat::I16: return AUDIO_S16SYS;
        case SampleFormat::U16: return AUDIO_U16SYS;
        default: return AUDIO_F32SYS;
    }
}

// A device as SDL names it; nullopt name means SDL's default device.
class SdlDevice final : public OutputDevice {
public:
    SdlDevice(std::optional<std::string> open_name, std::optional<std::string> shown_name, DeviceConfig config)
        : open_name_(std::move(open_name)), shown_name_(std::move(shown_name)), config_(std::move(config)) {}

    bool is_output() const override { return true; }
    std::optional<std::string> name() const override { return shown_name_; }
    std::optional<DeviceConfig> default_config() const override { return config_; }
    // SDL2 converts any format and rate itself and lists no ranges.
    std::optional<std::vector<ConfigRange>> supported_ranges() const override { return std::nullopt; }

    const std::optional<std::string>& open_name() const { return open_name_; }

private:
    std::optional<std::string> open_name_;
    std::optional<std::string> shown_name_;
    DeviceConfig config_;
};

DeviceConfig engine_default() {
    DeviceConfig c;
    c.config = StreamConfig{2, 48000, 1024};
    c.format = SampleFormat::F32;
    c.format_name = "f32";
    return c;
}

struct CallbackBox {
    DataCallback data;
    std::size_t bytes_per_sample;
};

// Owns the device, its callback and one reference to SDL's audio subsystem,
// so it may outlive the service that made it.
class SdlStream final : public OutputStream {
public:
    SdlStream(SDL_AudioDeviceID id, std::unique_ptr<CallbackBox> box) : id_(id), box_(std::move(box)) {
        SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    ~SdlStream() override {
        SDL_CloseAudioDevice(id_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::optional<std::string> play() override {
        SDL_PauseAudioDevice(id_, 0);
        if (SDL_GetAudioDeviceStatus(id_) != SDL_AUDIO_PLAYING) return std::string(SDL_GetError());
        return std::nullopt;
    }

private:
    SDL_AudioDeviceID id_;
    std::unique_ptr<CallbackBox> box_;
};

class SdlOutput final : public OutputService {
public:
    SdlOutput() = default;
    ~SdlOutput() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    std::vector<std::unique_ptr<OutputDevice>> devices() override {
        std::vector<std::unique_ptr<OutputDevice>> out;
        const int n = SDL_GetNumAudioDevices(0);
        for (int i = 0; i < n; ++i) {
            const char* name = SDL_GetAudioDeviceName(i, 0);
            std::optional<std::string> shown;
            if (name) shown = std::string(name);
            DeviceConfig config = engine_default();
            SDL_AudioSpec spec{};
            if (SDL_GetAudioDeviceSpec(i, 0, &spec) == 0) apply_spec(spec, config);
            out.push_back(std::make_unique<SdlDevice>(shown, shown, config));
        }
        return out;
    }

    std::unique_ptr<OutputDevice> default_device() override {
        char* name = nullptr;
        SDL_AudioSpec spec{};
        DeviceConfig config = engine_default();
        if (SDL_GetDefaultAudioInfo(&name, &spec, 0) == 0) {
            apply_spec(spec, config);
            std::optional<std::string> shown = std::string(name ? name : "");
            SDL_free(name);
            // Opening by no name follows the system default, even if it changes.
            return std::make_unique<SdlDevice>(std::nullopt, shown, config);
        }
        // Drivers that cannot describe their default device (disk, dummy) still
        // open one; it does not tell its name.
        return std::make_unique<SdlDevice>(std::nullopt, std::string(), config);
    }

    std::variant<std::unique_ptr<OutputStream>, std::string> build_stream(const OutputDevice& device,
                                                                          const DeviceConfig& config,
                                                                          DataCallback data,
                                                                          ErrorCallback /*error*/) override {
        if (config.format == SampleFormat::Other) return std::string("unsupported sample format");
        const auto* sdl_device = dynamic_cast<const SdlDevice*>(&device);
        auto box = std::make_unique<CallbackBox>(CallbackBox{std::move(data), config.format == SampleFormat::F32 ? 4u : 2u});
        SDL_AudioSpec want{};
        want.freq = static_cast<int>(config.config.rate);
        want.format = sdl_format(config.format);
        want.channels = static_cast<Uint8>(config.config.channels > 255 ? 255 : config.config.channels);
        want.samples = static_cast<Uint16>(config.config.buffer_frames == 0 ? 1024 : config.config.buffer_frames);
        want.callback = &SdlOutput::callback;
        want.userdata = box.get();
        SDL_AudioSpec have{};
        const char* open_name = nullptr;
        if (sdl_device && sdl_device->open_name()) open_name = sdl_device->open_name()->c_str();
        // No allowed changes: SDL converts to whatever the device really takes.
        const SDL_AudioDeviceID id = SDL_OpenAudioDevice(open_name, 0, &want, &have, 0);
        if (id == 0) return std::string(SDL_GetError());
        return std::unique_ptr<OutputStream>(std::make_unique<SdlStream>(id, std::move(box)));
    }

private:
    static void apply_spec(const SDL_AudioSpec& spec, DeviceConfig& config) {
        if (spec.freq > 0) config.config.rate = static_cast<std::uint32_t>(spec.freq);
        if (spec.channels > 0) config.config.channels = spec.channels;
        if (spec.samples > 0) config.config.buffer_frames = spec.samples;
        // The engine renders f32; SDL converts to the device's own format.
    }

    static void SDLCALL callback(void* userdata, Uint8* stream, int len) {
        auto* box = static_cast<CallbackBox*>(userdata);
        const std::size_t bytes = len > 0 ? static_cast<std::size_t>(len) : 0;
        box->data(OutputBuffer{stream, bytes / box->bytes_per_sample});
    }
};

}  // namespace

std::unique_ptr<OutputService> make_sdl_output() {
    route_alsa_messages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    return std::make_unique<SdlOutput>();
}

}  // namespace auralith::audio
