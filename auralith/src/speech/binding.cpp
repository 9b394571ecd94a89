/*
 * Wraps the Prism speech library's C interface in owning C++ types. Settings are consumed to
 * create a context, the context creates a backend, and the backend speaks and lists voices; each
 * handle is released by its owner's destructor. Calls go through a table of function pointers, and
 * status codes become optional errors where no value means success. On top of this sits the choice
 * of a voice for a language, and two trampolines carry the library's callbacks back into C++.
 */
#include "speech/binding.hpp"

#include <auralith/enum_rows.hpp>
#include <auralith/log.hpp>
#include <auralith/unicode.hpp>
#include <auralith/utf8.hpp>

#include <array>
#include <cstring>
#include <exception>

namespace auralith::speech {

// The table is filled by position, so its order must match the fields of PrismApi. Entries with
// the same signature, such as those for a voice's name and language, could be swapped without the
// compiler noticing.
const PrismApi& prism_library() {
    static const PrismApi api{
        prism_set_log_level,
        prism_set_log_handler,
        prism_config_init,
        prism_init,
        prism_registry_create_best,
        prism_backend_set_volume,
        prism_backend_name,
        prism_backend_speak,
        prism_backend_stop,
        prism_backend_set_rate,
        prism_backend_set_voice,
        prism_backend_get_features,
        prism_backend_count_voices,
        prism_backend_get_voice_name,
        prism_backend_get_voice_language,
        prism_backend_get_voice,
        prism_backend_get_rate,
        prism_backend_free,
        prism_shutdown,
        prism_registry_release,
    };
    return api;
}

// ---------------------------------------------------------------------------
// Errors

namespace {

using K = SpeechErrorKind;

// Indexed by the library's status; 0 (success) and 17 have no named variant.
constexpr std::array<std::optional<SpeechErrorKind>, 24> kStatusTable{
    std::nullopt,       K::NotInitialized,     K::InvalidParam,
    K::NotImplemented,  K::NoVoices,           K::VoiceNotFound,
    K::SpeakFailure,    K::MemoryFailure,      K::RangeOutOfBounds,
    K::Internal,        K::NotSpeaking,        K::NotPaused,
    K::AlreadyPaused,   K::InvalidUtf8,        K::InvalidOperation,
    K::AlreadyInitialized, K::BackendNotAvailable, std::nullopt,
    K::InvalidAudioFormat, K::InternalBackendLimitExceeded, K::BackendEnteredUndefinedState,
    K::LibraryLoadFailed, K::LibraryInvalid,   K::IncompatibleAbi,
};

// Pairs an error kind with its printable name; a row's position must equal the numeric value of
// its kind.
struct ErrorRow {
    SpeechErrorKind kind;
    const char* name;
};
constexpr ErrorRow kErrorRows[] = {
    {K::NotInitialized, "NotInitialized"},
    {K::InvalidParam, "InvalidParam"},
    {K::NotImplemented, "NotImplemented"},
    {K::NoVoices, "NoVoices"},
    {K::VoiceNotFound, "VoiceNotFound"},
    {K::SpeakFailure, "SpeakFailure"},
    {K::MemoryFailure, "MemoryFailure"},
    {K::RangeOutOfBounds, "RangeOutOfBounds"},
    {K::Internal, "Internal"},
    {K::NotSpeaking, "NotSpeaking"},
    {K::NotPaused, "NotPaused"},
    {K::AlreadyPaused, "AlreadyPaused"},
    {K::InvalidUtf8, "InvalidUtf8"},
    {K::InvalidOperation, "InvalidOperation"},
    {K::AlreadyInitialized, "AlreadyInitialized"},
    {K::BackendNotAvailable, "BackendNotAvailable"},
    {K::Unknown, "Unknown"},
    {K::InvalidAudioFormat, "InvalidAudioFormat"},
    {K::InternalBackendLimitExceeded, "InternalBackendLimitExceeded"},
    {K::BackendEnteredUndefinedState, "BackendEnteredUndefinedState"},
    {K::LibraryLoadFailed, "LibraryLoadFailed"},
    {K::LibraryInvalid, "LibraryInvalid"},
    {K::IncompatibleAbi, "IncompatibleAbi"},
};
// error_name indexes the rows by kind, so a missing or misplaced row has to stop the build instead
// of giving a wrong name.
static_assert(rows_in_order(kErrorRows, static_cast<std::size_t>(K::IncompatibleAbi) + 1, &ErrorRow::kind));

}  // namespace

std::string error_name(const SpeechError& error) {
    // Unknown is the one kind whose code matters, since it carries the raw status: 17 gives
    // "Unknown(17)".
    if (error.kind == SpeechErrorKind::Unknown) return "Unknown(" + std::to_string(error.code) + ")";
    return kErrorRows[static_cast<std::size_t>(error.kind)].name;
}

// Status 0 means no error, and 5 gives VoiceNotFound with code 0. Negative numbers, numbers past
// the table and the unnamed 17 end up as Unknown with the status kept.
std::optional<SpeechError> error_from_status(std::int32_t status) {
    if (status == 0) return std::nullopt;
    if (status > 0 && status < static_cast<std::int32_t>(kStatusTable.size())) {
        if (auto kind = kStatusTable[static_cast<std::size_t>(status)]) return SpeechError{*kind, 0};
    }
    return SpeechError{SpeechErrorKind::Unknown, status};
}

// ---------------------------------------------------------------------------
// Texts

std::string library_text(const char* text) {
    if (text == nullptr) return {};
    return utf8::lossy(text);
}

namespace {
// Callback texts: null or not UTF-8 reads as empty.
std::string_view callback_text(const char* text) {
    if (text == nullptr) return {};
    const std::string_view view(text);
    // The view still points into the library's buffer, so a callback that wants to keep the text
    // must copy it.
    return utf8_valid(view) ? view : std::string_view{};
}
}  // namespace

// ---------------------------------------------------------------------------
// Settings and context

PrismInitSettings::PrismInitSettings(PrismInitSettings&& other) noexcept
    : api(other.api),
      registry(std::exchange(other.registry, nullptr)),
      value1(other.value1),
      value2(other.value2),
      value3(other.value3),
      flag(other.flag),
      availability(std::move(other.availability)) {}

// A moved-from object holds a null registry, so the handle is released once, by the last owner.
PrismInitSettings::~PrismInitSettings() {
    if (registry != nullptr) api->registry_release(registry);
}

std::variant<PrismContext, SpeechError> PrismContext::init(PrismInitSettings settings) {
    const PrismApi& api = *settings.api;
    // Starts from the library's own defaults; a field is overwritten only if the matching setting
    // was given.
    prism_config config = api.config_init();
    if (settings.registry != nullptr) config.registry = settings.registry;
    if (settings.value1) config.reserved1 = *settings.value1;
    if (settings.value2) config.reserved2 = *settings.value2;
    if (settings.value3) config.reserved3 = *settings.value3;
    if (settings.flag) config.reserved_flag = *settings.flag ? 1 : 0;
    if (settings.availability) {
        config.availability = prism_availability_trampoline;
        // The library keeps the address of the callback object itself. Moving the owning pointer
        // into the context below leaves that object where it is, so the address stays valid.
        config.availability_userdata = settings.availability.get();
    }
    prism_context* handle = api.init(&config);
    // The settings' destructor releases a registry handle they held, in both cases.
    if (handle == nullptr) return SpeechError{SpeechErrorKind::Internal, 0};
    return PrismContext(api, handle, std::move(settings.availability));
}

PrismContext::PrismContext(PrismContext&& other) noexcept
    : api_(other.api_), handle_(std::exchange(other.handle_, nullptr)), callback_(std::move(other.callback_)) {}

PrismContext::~PrismContext() {
    // Shutdown must come before the callback is freed, because the library can still call it
    // through the stored address until then.
    if (handle_ != nullptr) api_->shutdown(handle_);
    callback_.reset();
}

std::optional<PrismBackend> PrismContext::create_best() {
    prism_backend* backend = api_->registry_create_best(handle_);
    // A null handle means no backend could be created, and it is never wrapped in a PrismBackend.
    if (backend == nullptr) return std::nullopt;
    return PrismBackend(*api_, backend);
}

// ---------------------------------------------------------------------------
// Backend

PrismBackend& PrismBackend::operator=(PrismBackend&& other) noexcept {
    // Without this test, self-assignment would free the very handle that is to be kept.
    if (this != &other) {
        if (handle_ != nullptr) api_->backend_free(handle_);
        api_ = other.api_;
        // Leaves the source null, so its destructor does not free the handle a second time.
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

PrismBackend::~PrismBackend() {
    if (handle_ != nullptr) api_->backend_free(handle_);
}

SpeechResult PrismBackend::set_volume(float volume) {
    return error_from_status(api_->backend_set_volume(handle_, volume));
}

SpeechResult PrismBackend::set_voice(std::size_t index) {
    return error_from_status(api_->backend_set_voice(handle_, index));
}

void PrismBackend::stop() { (void)api_->backend_stop(handle_); }

void PrismBackend::set_rate(float rate) { (void)api_->backend_set_rate(handle_, rate); }

std::string PrismBackend::name() { return library_text(api_->backend_name(handle_)); }

SpeechResult PrismBackend::speak(std::string_view text, bool interrupt) {
    // The library reads up to the first zero byte, so "ab", a zero and "cd" would be cut to "ab";
    // such text is refused instead.
    if (text.find('\0') != std::string_view::npos) return SpeechError{SpeechErrorKind::InvalidParam, 0};
    // A string_view need not end in a zero byte, so a terminated copy is made for the C call.
    const std::string terminated(text);
    return error_from_status(api_->backend_speak(handle_, terminated.c_str(), interrupt));
}

std::variant<std::string, SpeechError> PrismBackend::voice_name(std::size_t index) {
    const char* text = nullptr;
    if (auto error = error_from_status(api_->backend_get_voice_name(handle_, index, &text))) return *error;
    // The result is a separate string, so it does not depend on how long the library keeps its own
    // text.
    return library_text(text);
}

std::variant<std::string, SpeechError> PrismBackend::voice_language(std::size_t index) {
    const char* text = nullptr;
    if (auto error = error_from_status(api_->backend_get_voice_language(handle_, index, &text))) return *error;
    return library_text(text);
}

// Collects the voices in index order, and a count of zero gives an empty list. A voice whose name
// cannot be read fails the whole call, while an unreadable language only leaves that field empty.
std::variant<std::vector<Voice>, SpeechError> PrismBackend::voices() {
    std::size_t count = 0;
    if (auto error = error_from_status(api_->backend_count_voices(handle_, &count))) return *error;
    std::vector<Voice> list;
    for (std::size_t index = 0; index < count; ++index) {
        auto name = voice_name(index);
        if (auto* error = std::get_if<SpeechError>(&name)) return *error;
        Voice voice;
        voice.name = std::move(std::get<std::string>(name));
        auto language = voice_language(index);
        if (auto* text = std::get_if<std::string>(&language)) voice.language = std::move(*text);
        voice.index = index;
        list.push_back(std::move(voice));
    }
    return list;
}

std::uint64_t PrismBackend::features() { return api_->backend_get_features(handle_); }

std::optional<std::size_t> PrismBackend::current_voice() {
    std::size_t index = 0;
    // The error itself is dropped: any status other than 0 simply means the current voice is not
    // known.
    if (api_->backend_get_voice(handle_, &index) != 0) return std::nullopt;
    return index;
}

std::optional<float> PrismBackend::rate() {
    float value = 0.0f;
    if (api_->backend_get_rate(handle_, &value) != 0) return std::nullopt;
    return value;
}

// ---------------------------------------------------------------------------
// What a backend offers, and the voice for a language

namespace {
constexpr std::uint64_t kVoiceBits = PRISM_FEATURE_LIST_VOICES | PRISM_FEATURE_GET_VOICE | PRISM_FEATURE_SET_VOICE;

// The text before the first "_" or "-", lower-cased (full Unicode lower-casing).
std::string primary_subtag_lower(std::string_view tag) {
    // "en-US" and "en_GB" both give "en". Without a separator the search returns npos, and substr
    // then takes the whole tag.
    const auto cut = tag.find_first_of("_-");
    const std::string_view primary = tag.substr(0, cut);
    return unicode::lower(primary);
}
}  // namespace

BackendInfo backend_info(PrismBackend& backend) {
    BackendInfo info;
    // All three voice features are required together. A backend with only two of them returns the
    // untouched info, with no rate read either.
    if ((backend.features() & kVoiceBits) != kVoiceBits) return info;
    auto voices = backend.voices();
    // If listing fails the list stays empty, yet supports_voices is still set below, as it reports
    // the feature bits and not the outcome.
    if (auto* list = std::get_if<std::vector<Voice>>(&voices)) info.voices = std::move(*list);
    info.current_voice = backend.current_voice();
    info.rate = backend.rate();
    info.supports_voices = true;
    return info;
}

// Only the voice's tag is reduced here. The wanted one must already be a lower-case primary
// subtag: "en" matches a voice tagged "en-US", but "en-US" as the wanted text matches nothing.
bool voice_matches_language(std::string_view wanted, std::string_view voice_language) {
    return primary_subtag_lower(voice_language) == wanted;
}

void choose_voice_for_language(PrismBackend& backend, std::string_view language) {
    const BackendInfo info = backend_info(backend);
    if (!info.supports_voices) return;
    const std::string wanted = primary_subtag_lower(language);
    auto matches = [&](const Voice& voice) {
        // A voice whose language could not be read never matches.
        return voice.language.has_value() && voice_matches_language(wanted, *voice.language);
    };
    // A current voice that already speaks the language is kept, so a user's choice among several
    // matching voices is not replaced by the first one in the list.
    if (info.current_voice) {
        for (const Voice& voice : info.voices) {
            if (voice.index == *info.current_voice) {
                if (matches(voice)) return;
                break;
            }
        }
    }
    // The first match in index order wins; with no match the backend keeps its voice.
    for (const Voice& voice : info.voices) {
        if (!matches(voice)) continue;
        log::get("auralith::speech")->info("speech: voice {} for language {}", voice.name, language);
        (void)backend.set_voice(voice.index);
        return;
    }
}

// ---------------------------------------------------------------------------
// Callbacks from the library's threads. A failure must not unwind into the
// library: both are noexcept, so anything thrown ends the program.

void forward_prism_log(std::uint32_t level, std::string_view target, std::string_view message) {
    using spdlog::level::level_enum;
    // Levels 0 to 3 map one to one, and everything above counts as an error.
    level_enum mapped = level_enum::err;
    switch (level) {
        case 0: mapped = level_enum::trace; break;
        case 1: mapped = level_enum::debug; break;
        case 2: mapped = level_enum::info; break;
        case 3: mapped = level_enum::warn; break;
        default: mapped = level_enum::err; break;
    }
    // The logger is looked up on the first call only; initialization of a local static is
    // thread-safe, which matters as calls come from the library's threads.
    static const auto logger = log::get("prism");
    if (!logger->should_log(mapped)) return;
    logger->log(mapped, "{}: {}", target, message);
}

void prism_log_trampoline(void* userdata, std::uint32_t level, const char* target, const char* message) noexcept {
    // The userdata must point to a LogForwarder that lives as long as the handler is registered;
    // null means there is nobody to forward to.
    if (userdata == nullptr) return;
    const auto& forwarder = *static_cast<const LogForwarder*>(userdata);
    // Levels above 5 are lowered to 5, so a forwarder only sees 0 to 5.
    forwarder(level > 5 ? 5 : level, callback_text(target), callback_text(message));
}

void prism_availability_trampoline(void* userdata, std::uint64_t backend_id, const char* name,
                                   std::uint8_t available) noexcept {
    if (userdata == nullptr) return;
    // This is the address stored by PrismContext::init, and the context keeps the object alive
    // until shutdown has returned.
    const auto& callback = *static_cast<const AvailabilityCallback*>(userdata);
    callback(backend_id, callback_text(name), available != 0);
}

}  // namespace auralith::speech
