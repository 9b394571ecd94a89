#pragma once
// prism: the engine's small speech library. A context keeps a registry of
// speech backends and hands out the best one that can be opened; a backend
// speaks, stops and changes voice, rate and volume. Backends, best first, as
// chosen by the environment variable AURALITH_SPEECH:
//   unset or "auto"  speech-dispatcher, then espeak-ng (only when its audio
//                    output can be opened)
//   "speechd"        speech-dispatcher only
//   "espeak"         espeak-ng only
//   "none"           no backend at all
//   "file:<path>"    appends what would be spoken to <path>, one line a call
//
// Plain C interface: status codes, opaque handles, NUL-terminated UTF-8 texts.
// Texts returned by the library stay owned by it; a backend's voice texts stay
// valid until its next voice count or its free. Every backend call for one
// handle must come from one thread at a time.
#include <cstddef>
#include <cstdint>

extern "C" {

enum : std::int32_t {
    PRISM_OK = 0,
    PRISM_ERROR_NOT_INITIALIZED = 1,
    PRISM_ERROR_INVALID_PARAM = 2,
    PRISM_ERROR_NOT_IMPLEMENTED = 3,
    PRISM_ERROR_NO_VOICES = 4,
    PRISM_ERROR_VOICE_NOT_FOUND = 5,
    PRISM_ERROR_SPEAK_FAILURE = 6,
    PRISM_ERROR_MEMORY_FAILURE = 7,
    PRISM_ERROR_RANGE_OUT_OF_BOUNDS = 8,
    PRISM_ERROR_INTERNAL = 9,
    PRISM_ERROR_NOT_SPEAKING = 10,
    PRISM_ERROR_NOT_PAUSED = 11,
    PRISM_ERROR_ALREADY_PAUSED = 12,
    PRISM_ERROR_INVALID_UTF8 = 13,
    PRISM_ERROR_INVALID_OPERATION = 14,
    PRISM_ERROR_ALREADY_INITIALIZED = 15,
    PRISM_ERROR_BACKEND_NOT_AVAILABLE = 16,
    PRISM_ERROR_UNKNOWN = 17,
    PRISM_ERROR_INVALID_AUDIO_FORMAT = 18,
    PRISM_ERROR_INTERNAL_BACKEND_LIMIT_EXCEEDED = 19,
    PRISM_ERROR_BACKEND_ENTERED_UNDEFINED_STATE = 20,
    PRISM_ERROR_LIBRARY_LOAD_FAILED = 21,
    PRISM_ERROR_LIBRARY_INVALID = 22,
    PRISM_ERROR_INCOMPATIBLE_ABI = 23,
};

// Capability bits of a backend.
enum : std::uint64_t {
    PRISM_FEATURE_SPEAK = 0x1,
    PRISM_FEATURE_STOP = 0x2,
    PRISM_FEATURE_RATE = 0x10,
    PRISM_FEATURE_VOLUME = 0x20,
    PRISM_FEATURE_LIST_VOICES = 0x1000,
    PRISM_FEATURE_SET_VOICE = 0x20000,
    PRISM_FEATURE_GET_VOICE = 0x200000,
};

// Log levels: 0 trace, 1 debug, 2 info, 3 warn, 4 error.
typedef void (*prism_log_handler)(void* userdata, std::uint32_t level, const char* target, const char* message);
// Called when a backend appears (available 1) or disappears (0).
typedef void (*prism_availability_callback)(void* userdata, std::uint64_t backend_id, const char* name,
                                            std::uint8_t available);

typedef struct prism_context prism_context;
typedef struct prism_backend prism_backend;
typedef struct prism_registry prism_registry;

// Configuration record: fill it from prism_config_init, change what is
// needed, pass it to prism_init.
typedef struct prism_config {
    std::uint32_t version;                     // PRISM_CONFIG_VERSION
    std::uint32_t reserved0;
    prism_registry* registry;                  // a registry to share; null: the context makes its own
    prism_availability_callback availability;  // may be null
    void* availability_userdata;
    std::uint32_t reserved1;                   // unused by this library, kept for layout
    std::uint32_t reserved2;
    std::uint32_t reserved3;
    std::uint8_t reserved_flag;
    std::uint8_t padding[3];
} prism_config;

enum : std::uint32_t { PRISM_CONFIG_VERSION = 1 };

std::int32_t prism_set_log_level(std::uint32_t level);
std::int32_t prism_set_log_handler(prism_log_handler handler, void* userdata);

prism_config prism_config_init(void);
// Null when the configuration is refused.
prism_context* prism_init(const prism_config* config);
// Stops every callback of the context and frees it; its backends must be freed first.
void prism_shutdown(prism_context* context);
void prism_registry_release(prism_registry* registry);

// A new backend owned by the caller, or null when none can be opened.
prism_backend* prism_registry_create_best(prism_context* context);
void prism_backend_free(prism_backend* backend);

const char* prism_backend_name(prism_backend* backend);
std::uint64_t prism_backend_get_features(prism_backend* backend);
std::int32_t prism_backend_speak(prism_backend* backend, const char* text, bool interrupt);
std::int32_t prism_backend_stop(prism_backend* backend);
// Rate and volume run from 0 to 1; the rate's normal is 0.5, the volume's 1.
std::int32_t prism_backend_set_rate(prism_backend* backend, float rate);
std::int32_t prism_backend_get_rate(prism_backend* backend, float* rate);
std::int32_t prism_backend_set_volume(prism_backend* backend, float volume);
std::int32_t prism_backend_count_voices(prism_backend* backend, std::size_t* count);
std::int32_t prism_backend_get_voice_name(prism_backend* backend, std::size_t index, const char** name);
std::int32_t prism_backend_get_voice_language(prism_backend* backend, std::size_t index, const char** language);
std::int32_t prism_backend_set_voice(prism_backend* backend, std::size_t index);
std::int32_t prism_backend_get_voice(prism_backend* backend, std::size_t* index);

}  // extern "C"
