// The prism library's entry points: logging, configuration, contexts, the
// registry of backends and the dispatch of backend calls.
#include "speech/prism/backend.hpp"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <variant>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Logging: one process-wide handler, called from whichever thread logs.

std::atomic<std::uint32_t> g_log_level{2};
// Guards the handler and its userdata as a pair, and stays held while the handler runs. A handler
// must therefore neither log through prism nor set another handler, because std::mutex cannot be
// locked twice by one thread.
std::mutex g_log_mutex;
prism_log_handler g_log_handler = nullptr;
void* g_log_userdata = nullptr;

// ---------------------------------------------------------------------------
// Registry: the backends to try, best first, from AURALITH_SPEECH.

struct Speechd {};
struct Espeak {};
struct File {
    std::string path;
};
using BackendKind = std::variant<Speechd, Espeak, File>;

// Turns the variable into the ordered list that prism_registry_create_best walks. Unset and empty
// both mean auto, and "none" gives an empty list, so creation then yields null without trying
// anything.
std::vector<BackendKind> backends_from_environment() {
    const char* raw = std::getenv("AURALITH_SPEECH");
    const std::string choice = raw != nullptr ? raw : "";
    if (choice.empty() || choice == "auto") return {Speechd{}, Espeak{}};
    if (choice == "speechd") return {Speechd{}};
    if (choice == "espeak") return {Espeak{}};
    if (choice == "none") return {};
    // The prefix is five characters long: "file:/tmp/a" gives the path "/tmp/a". A bare "file:"
    // has no path, fails the size test and ends up in the warning below.
    if (choice.rfind("file:", 0) == 0 && choice.size() > 5) return {File{choice.substr(5)}};
    prism::log(prism::LogLevel::Warn, "prism", "unknown AURALITH_SPEECH \"" + choice + "\"; using auto");
    return {Speechd{}, Espeak{}};
}

}  // namespace

struct prism_registry {
    // Starts at 1 for the context that creates the registry; each further context sharing it adds
    // one.
    std::atomic<std::uint32_t> references{1};
    std::vector<BackendKind> backends;
};

struct prism_context {
    // Holds one counted reference, taken in prism_init and given back in prism_shutdown.
    prism_registry* registry = nullptr;
    // Kept for the backends that report appearing or going; ours do not.
    prism_availability_callback availability = nullptr;
    void* availability_userdata = nullptr;
};

namespace prism {

void log(LogLevel level, std::string_view target, std::string_view message) {
    // Tested before the lock, so a filtered message never waits for a running handler. With the
    // initial level of 2, info (2) passes and debug (1) stops here.
    if (static_cast<std::uint32_t>(level) < g_log_level.load()) return;
    std::lock_guard lock(g_log_mutex);
    if (g_log_handler == nullptr) return;
    // A string_view need not end in NUL, but the handler takes C strings. The copies die on
    // return, so a handler that keeps a text must copy it.
    const std::string t(target);
    const std::string m(message);
    g_log_handler(g_log_userdata, static_cast<std::uint32_t>(level), t.c_str(), m.c_str());
}

}  // namespace prism

extern "C" {

std::int32_t prism_set_log_level(std::uint32_t level) {
    g_log_level.store(level);
    return PRISM_OK;
}

std::int32_t prism_set_log_handler(prism_log_handler handler, void* userdata) {
    // Sharing the lock with prism::log means that once this returns, no call to the previous
    // handler is still running and its userdata may go.
    std::lock_guard lock(g_log_mutex);
    g_log_handler = handler;
    g_log_userdata = userdata;
    return PRISM_OK;
}

prism_config prism_config_init(void) {
    // The empty braces zero the record, so the registry is null and prism_init makes a new one
    // unless the caller sets it.
    prism_config config{};
    config.version = PRISM_CONFIG_VERSION;
    return config;
}

// Refuses a null record or another version before reading any other field, since the layout is
// only known for this version.
prism_context* prism_init(const prism_config* config) {
    if (config == nullptr || config->version != PRISM_CONFIG_VERSION) return nullptr;
    auto* context = new (std::nothrow) prism_context;
    if (context == nullptr) return nullptr;
    if (config->registry != nullptr) {
        context->registry = config->registry;
        // The reference belongs to the new context. A shared registry keeps its list as it is; the
        // environment is not read again.
        context->registry->references.fetch_add(1);
    } else {
        context->registry = new (std::nothrow) prism_registry;
        if (context->registry == nullptr) {
            delete context;
            return nullptr;
        }
        // The variable is read once per registry, so changing it later affects only registries
        // made afterwards.
        context->registry->backends = backends_from_environment();
    }
    context->availability = config->availability;
    context->availability_userdata = config->availability_userdata;
    return context;
}

void prism_registry_release(prism_registry* registry) {
    // fetch_sub returns the count before the subtraction, so 1 marks the last holder. With two
    // contexts the first release sees 2 and keeps the registry, the second sees 1 and deletes it.
    if (registry != nullptr && registry->references.fetch_sub(1) == 1) delete registry;
}

void prism_shutdown(prism_context* context) {
    if (context == nullptr) return;
    prism_registry_release(context->registry);
    delete context;
}

// Opens backends afresh on each call and remembers no failure, so a later call can succeed, or
// find a better backend, once a service has come up.
prism_backend* prism_registry_create_best(prism_context* context) {
    if (context == nullptr) return nullptr;
    for (const BackendKind& kind : context->registry->backends) {
        std::unique_ptr<prism_backend> backend;
        if (std::holds_alternative<Speechd>(kind)) {
            backend = prism::open_speechd();
        } else if (std::holds_alternative<Espeak>(kind)) {
            backend = prism::open_espeak(prism::EspeakOutput::Audio);
        } else {
            backend = prism::open_file(std::get<File>(kind).path);
        }
        // The first backend that opens wins and the rest are not tried. Ownership passes to the
        // caller, who ends it with prism_backend_free.
        if (backend) return backend.release();
    }
    return nullptr;
}

void prism_backend_free(prism_backend* backend) { delete backend; }

const char* prism_backend_name(prism_backend* backend) { return backend != nullptr ? backend->name() : nullptr; }

std::uint64_t prism_backend_get_features(prism_backend* backend) {
    return backend != nullptr ? backend->features() : 0;
}

std::int32_t prism_backend_speak(prism_backend* backend, const char* text, bool interrupt) {
    if (backend == nullptr || text == nullptr) return PRISM_ERROR_INVALID_PARAM;
    return backend->speak(text, interrupt);
}

std::int32_t prism_backend_stop(prism_backend* backend) {
    return backend != nullptr ? backend->stop() : PRISM_ERROR_INVALID_PARAM;
}

std::int32_t prism_backend_set_rate(prism_backend* backend, float rate) {
    if (backend == nullptr) return PRISM_ERROR_INVALID_PARAM;
    // Checked here so that backends can scale the value without testing it again. A null handle is
    // reported first, whatever the rate.
    if (!prism::unit_range(rate)) return PRISM_ERROR_RANGE_OUT_OF_BOUNDS;
    return backend->set_rate(rate);
}

std::int32_t prism_backend_get_rate(prism_backend* backend, float* rate) {
    if (backend == nullptr || rate == nullptr) return PRISM_ERROR_INVALID_PARAM;
    return backend->get_rate(rate);
}

std::int32_t prism_backend_set_volume(prism_backend* backend, float volume) {
    if (backend == nullptr) return PRISM_ERROR_INVALID_PARAM;
    if (!prism::unit_range(volume)) return PRISM_ERROR_RANGE_OUT_OF_BOUNDS;
    return backend->set_volume(volume);
}

std::int32_t prism_backend_count_voices(prism_backend* backend, std::size_t* count) {
    if (backend == nullptr || count == nullptr) return PRISM_ERROR_INVALID_PARAM;
    return backend->count_voices(count);
}

std::int32_t prism_backend_get_voice_name(prism_backend* backend, std::size_t index, const char** name) {
    if (backend == nullptr || name == nullptr) return PRISM_ERROR_INVALID_PARAM;
    return backend->voice_name(index, name);
}

std::int32_t prism_backend_get_voice_language(prism_backend* backend, std::size_t index, const char** language) {
    if (backend == nullptr || language == nullptr) return PRISM_ERROR_INVALID_PARAM;
    return backend->voice_language(index, language);
}

std::int32_t prism_backend_set_voice(prism_backend* backend, std::size_t index) {
    if (backend == nullptr) return PRISM_ERROR_INVALID_PARAM;
    return backend->set_voice(index);
}

std::int32_t prism_backend_get_voice(prism_backend* backend, std::size_t* index) {
    if (backend == nullptr || index == nullptr) return PRISM_ERROR_INVALID_PARAM;
    return backend->get_voice(index);
}

}  // extern "C"
