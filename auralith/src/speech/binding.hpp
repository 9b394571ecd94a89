#pragma once
// The engine's thin binding over the prism speech library: owned handles,
// status codes as `SpeechError`, library texts copied at once into owned
// texts, what a backend offers (`BackendInfo`) and the voice choice for the
// interface language. Everything here runs on the speech worker thread,
// except the two trampolines, which the library calls on threads of its own.
//
// The library is reached through a table of its functions (`PrismApi`), so
// tests can put a fake library under the binding and the worker.
#include "speech/prism/prism.h"

#include <auralith/speech.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace auralith::speech {

struct PrismApi {
    std::int32_t (*set_log_level)(std::uint32_t);
    std::int32_t (*set_log_handler)(prism_log_handler, void*);
    prism_config (*config_init)();
    prism_context* (*init)(const prism_config*);
    prism_backend* (*registry_create_best)(prism_context*);
    std::int32_t (*backend_set_volume)(prism_backend*, float);
    const char* (*backend_name)(prism_backend*);
    std::int32_t (*backend_speak)(prism_backend*, const char*, bool);
    std::int32_t (*backend_stop)(prism_backend*);
    std::int32_t (*backend_set_rate)(prism_backend*, float);
    std::int32_t (*backend_set_voice)(prism_backend*, std::size_t);
    std::uint64_t (*backend_get_features)(prism_backend*);
    std::int32_t (*backend_count_voices)(prism_backend*, std::size_t*);
    std::int32_t (*backend_get_voice_name)(prism_backend*, std::size_t, const char**);
    std::int32_t (*backend_get_voice_language)(prism_backend*, std::size_t, const char**);
    std::int32_t (*backend_get_voice)(prism_backend*, std::size_t*);
    std::int32_t (*backend_get_rate)(prism_backend*, float*);
    void (*backend_free)(prism_backend*);
    void (*shutdown)(prism_context*);
    void (*registry_release)(prism_registry*);
};

// The real library.
const PrismApi& prism_library();

// In the order of the library's status table; Unknown stands where status 17
// would be and carries any status without a name.
enum class SpeechErrorKind : std::uint8_t {
    NotInitialized = 0,
    InvalidParam = 1,
    NotImplemented = 2,
    NoVoices = 3,
    VoiceNotFound = 4,
    SpeakFailure = 5,
    MemoryFailure = 6,
    RangeOutOfBounds = 7,
    Internal = 8,
    NotSpeaking = 9,
    NotPaused = 10,
    AlreadyPaused = 11,
    InvalidUtf8 = 12,
    InvalidOperation = 13,
    AlreadyInitialized = 14,
    BackendNotAvailable = 15,
    Unknown = 16,  // carries the library's status in `code`
    InvalidAudioFormat = 17,
    InternalBackendLimitExceeded = 18,
    BackendEnteredUndefinedState = 19,
    LibraryLoadFailed = 20,
    LibraryInvalid = 21,
    IncompatibleAbi = 22,
};

struct SpeechError {
    SpeechErrorKind kind = SpeechErrorKind::Unknown;
    std::int32_t code = 0;  // meaningful only for Unknown

    bool operator==(const SpeechError&) const = default;
};

// The error's name as logs write it: "BackendNotAvailable", "Unknown(17)".
std::string error_name(const SpeechError& error);
// Status 0 is success (nullopt); 1 to 23 by the library's table; anything else Unknown.
std::optional<SpeechError> error_from_status(std::int32_t status);

// Success or an error.
using SpeechResult = std::optional<SpeechError>;

using AvailabilityCallback = std::function<void(std::uint64_t backend_id, std::string_view name, bool available)>;

struct PrismInitSettings {
    PrismInitSettings() = default;
    PrismInitSettings(const PrismInitSettings&) = delete;
    PrismInitSettings& operator=(const PrismInitSettings&) = delete;
    PrismInitSettings(PrismInitSettings&& other) noexcept;
    PrismInitSettings& operator=(PrismInitSettings&&) = delete;
    ~PrismInitSettings();  // releases a registry handle still held

    const PrismApi* api = &prism_library();
    prism_registry* registry = nullptr;
    std::optional<std::uint32_t> value1;
    std::optional<std::uint32_t> value2;
    std::optional<std::uint32_t> value3;
    std::optional<bool> flag;
    std::unique_ptr<AvailabilityCallback> availability;
};

class PrismBackend {
public:
    PrismBackend(const PrismApi& api, prism_backend* handle) : api_(&api), handle_(handle) {}
    PrismBackend(const PrismBackend&) = delete;
    PrismBackend& operator=(const PrismBackend&) = delete;
    PrismBackend(PrismBackend&& other) noexcept : api_(other.api_), handle_(other.handle_) { other.handle_ = nullptr; }
    PrismBackend& operator=(PrismBackend&& other) noexcept;
    ~PrismBackend();

    SpeechResult set_volume(float volume);
    SpeechResult set_voice(std::size_t index);
    void stop();
    void set_rate(float rate);
    std::string name();
    SpeechResult speak(std::string_view text, bool interrupt);
    std::variant<std::vector<Voice>, SpeechError> voices();
    std::variant<std::string, SpeechError> voice_name(std::size_t index);
    std::variant<std::string, SpeechError> voice_language(std::size_t index);
    std::uint64_t features();
    std::optional<std::size_t> current_voice();
    std::optional<float> rate();

private:
    const PrismApi* api_;
    prism_backend* handle_;
};

class PrismContext {
public:
    static std::variant<PrismContext, SpeechError> init(PrismInitSettings settings);

    PrismContext(const PrismContext&) = delete;
    PrismContext& operator=(const PrismContext&) = delete;
    PrismContext(PrismContext&& other) noexcept;
    PrismContext& operator=(PrismContext&&) = delete;
    // Shuts the library context down first, then drops the callback.
    ~PrismContext();

    std::optional<PrismBackend> create_best();

private:
    PrismContext(const PrismApi& api, prism_context* handle, std::unique_ptr<AvailabilityCallback> callback)
        : api_(&api), handle_(handle), callback_(std::move(callback)) {}

    const PrismApi* api_;
    prism_context* handle_;
    std::unique_ptr<AvailabilityCallback> callback_;
};

BackendInfo backend_info(PrismBackend& backend);
void choose_voice_for_language(PrismBackend& backend, std::string_view language);
// `wanted` is a lower-case primary subtag ("pt"); the voice's language is cut
// before its first "_" or "-" and lower-cased before comparing.
bool voice_matches_language(std::string_view wanted, std::string_view voice_language);

// A library text as an owned text: null gives "", invalid UTF-8 becomes U+FFFD.
std::string library_text(const char* text);

// The library's log handler; `userdata` is a heap-held `LogForwarder`.
using LogForwarder = std::function<void(std::uint32_t level, std::string_view target, std::string_view message)>;
void prism_log_trampoline(void* userdata, std::uint32_t level, const char* target, const char* message) noexcept;
// The library's availability callback; `userdata` is a heap-held `AvailabilityCallback`.
void prism_availability_trampoline(void* userdata, std::uint64_t backend_id, const char* name,
                                   std::uint8_t available) noexcept;
// Logs a library line under the target "prism".
void forward_prism_log(std::uint32_t level, std::string_view target, std::string_view message);

}  // namespace auralith::speech
