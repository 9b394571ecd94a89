/*
 * Implements the speech library's calls over one global Library record and over Backend records on
 * the heap, whose addresses serve as handles. Most calls append a text event and then answer from
 * the backend's spec, which is how a test scripts a failure. Handles come from create_best or from
 * make_backend and end in backend_free. The global record outlives a single test, so a test calls
 * reset before it relies on events or counters.
 */
#include "fake_prism.hpp"

#include <algorithm>

namespace fake {

namespace {

Library g_library;

// Valid only for handles that began as a Backend pointer in this code and have not been freed.
Backend* as_fake(prism_backend* handle) { return reinterpret_cast<Backend*>(handle); }

// Accepts the call without recording it, so tests cannot see log setup in events.
std::int32_t set_log_level(std::uint32_t) { return 0; }
std::int32_t set_log_handler(prism_log_handler, void*) { return 0; }

// Each reserved number is different, so a swapped or overwritten field shows up in seen_config.
// The empty braces leave the registry and the callback null.
prism_config config_init() {
    prism_config config{};
    config.version = 77;
    config.reserved1 = 11;
    config.reserved2 = 22;
    config.reserved3 = 33;
    config.reserved_flag = 1;
    return config;
}

prism_context* init(const prism_config* config) {
    // Copied before the failure check, so a test can inspect the record even when init is refused.
    g_library.seen_config = *config;
    g_library.events.push_back("init");
    if (g_library.init_fails) return nullptr;
    ++g_library.live_contexts;
    // The address serves only as a non-null token; no call here reads through a context.
    return reinterpret_cast<prism_context*>(&g_library);
}

void shutdown(prism_context*) {
    g_library.events.push_back("shutdown");
    // The counter is unsigned, so one shutdown too many would show as a huge number and not as -1.
    --g_library.live_contexts;
}

void registry_release(prism_registry* registry) { g_library.released.push_back(registry); }

prism_backend* create_best(prism_context*) {
    if (!g_library.best) return nullptr;
    // The spec is copied, so a voice set on this backend leaves best unchanged. Serials start at 1
    // because the counter is raised first.
    auto* backend = new Backend{*g_library.best, ++g_library.created};
    g_library.events.push_back("create " + backend->spec.name);
    return reinterpret_cast<prism_backend*>(backend);
}

void backend_free(prism_backend* handle) {
    Backend* backend = as_fake(handle);
    // The name has to be read before the record is deleted.
    g_library.events.push_back("free " + backend->spec.name);
    ++g_library.freed;
    delete backend;
}

std::int32_t set_volume(prism_backend* handle, float volume) {
    // std::to_string prints six decimals, so a volume of 0.5 is recorded as "0.500000".
    g_library.events.push_back("volume " + as_fake(handle)->spec.name + " " + std::to_string(volume));
    return 0;
}

const char* backend_name(prism_backend* handle) {
    Backend* backend = as_fake(handle);
    // The pointer belongs to the backend's spec and dies with it, so callers must copy the text
    // before freeing the handle.
    return backend->spec.null_name ? nullptr : backend->spec.name.c_str();
}

std::int32_t speak(prism_backend* handle, const char* text, bool interrupt) {
    Backend* backend = as_fake(handle);
    g_library.events.push_back("speak " + backend->spec.name + " " + (interrupt ? "1 " : "0 ") + text);
    return backend->spec.speak_status;
}

std::int32_t stop(prism_backend* handle) {
    g_library.events.push_back("stop " + as_fake(handle)->spec.name);
    return 0;
}

// Recorded only: spec.rate is not changed, so get_rate goes on giving the scripted rate.
std::int32_t set_rate(prism_backend* handle, float rate) {
    g_library.events.push_back("rate " + as_fake(handle)->spec.name + " " + std::to_string(rate));
    return 0;
}

std::int32_t set_voice(prism_backend* handle, std::size_t index) {
    Backend* backend = as_fake(handle);
    g_library.events.push_back("set_voice " + backend->spec.name + " " + std::to_string(index));
    // A scripted failure is still recorded but leaves the current voice as it was.
    if (backend->spec.set_voice_status == 0) backend->spec.current_voice = index;
    return backend->spec.set_voice_status;
}

std::uint64_t features(prism_backend* handle) { return as_fake(handle)->spec.features; }

std::int32_t count_voices(prism_backend* handle, std::size_t* count) {
    Backend* backend = as_fake(handle);
    // On failure the output is left unwritten, so callers must check the status before reading it.
    if (backend->spec.count_status != 0) return backend->spec.count_status;
    *count = backend->spec.voices.size();
    return 0;
}

std::int32_t voice_name(prism_backend* handle, std::size_t index, const char** name) {
    Backend* backend = as_fake(handle);
    if (backend->spec.voice_name_fails || index >= backend->spec.voices.size()) return 5;
    *name = backend->spec.voices[index].name.c_str();
    return 0;
}

std::int32_t voice_language(prism_backend* handle, std::size_t index, const char** language) {
    Backend* backend = as_fake(handle);
    // A bad index and a voice without a language give the same status, 3, which the binding names
    // NotImplemented.
    if (index >= backend->spec.voices.size() || !backend->spec.voices[index].language) return 3;
    *language = backend->spec.voices[index].language->c_str();
    return 0;
}

std::int32_t get_voice(prism_backend* handle, std::size_t* index) {
    Backend* backend = as_fake(handle);
    if (!backend->spec.current_voice) return 5;
    *index = *backend->spec.current_voice;
    return 0;
}

std::int32_t get_rate(prism_backend* handle, float* rate) {
    Backend* backend = as_fake(handle);
    if (!backend->spec.rate) return 3;
    *rate = *backend->spec.rate;
    return 0;
}

// Entries are matched to the table's members by position. Swapping two with the same signature,
// such as set_volume and set_rate, would still compile and call the wrong function.
const auralith::speech::PrismApi kApi{
    set_log_level, set_log_handler, config_init,  init,           create_best,    set_volume, backend_name,
    speak,         stop,            set_rate,     set_voice,      features,       count_voices, voice_name,
    voice_language, get_voice,      get_rate,     backend_free,   shutdown,       registry_release,
};

}  // namespace

bool Library::has_event(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

// Counts whole-string matches, so the full event text is needed, as in "free alpha".
std::size_t Library::count(const std::string& event) const {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
}

Library& reset() {
    // Assigns in place, so references obtained earlier from state() stay valid and see the cleared
    // record.
    g_library = Library{};
    return g_library;
}

Library& state() { return g_library; }

const auralith::speech::PrismApi& api() { return kApi; }

auralith::speech::PrismBackend make_backend(const BackendSpec& spec) {
    // Raises created but records no "create" event, unlike create_best. The returned PrismBackend
    // owns the record and gives it back through backend_free.
    auto* backend = new Backend{spec, ++g_library.created};
    return auralith::speech::PrismBackend(kApi, reinterpret_cast<prism_backend*>(backend));
}

}  // namespace fake
