// The espeak-ng backend: the synthesiser speaking directly to the audio
// output, offered only when that output can be opened.
//
// espeak-ng is one engine per process, and it does not survive being shut
// down and started again (a second start hangs the synthesiser), so it is
// started once, on the first backend, and left running until the process
// ends: freeing one backend handle never pulls it from under another.
#include "speech/prism/backend.hpp"

#include <auralith/numeric.hpp>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <pcaudiolib/audio.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace prism {

namespace {

std::mutex g_engine_mutex;
std::optional<EspeakOutput> g_engine_output;  // set once the engine has started

// Discards what the synthesiser produces when there is no audio output.
int discard_samples(short*, int, espeak_EVENT*) { return 0; }

bool start_engine(EspeakOutput output) {
    std::lock_guard lock(g_engine_mutex);
    if (g_engine_output) return *g_engine_output == output;
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status == ENS_OK) {
        status = espeak_ng_InitializeOutput(
            output == EspeakOutput::Audio ? ENOUTPUT_MODE_SPEAK_AUDIO : ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    }
    if (status != ENS_OK) {
        char message[512] = {};
        espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
        espeak_ng_ClearErrorContext(&context);
        log(LogLevel::Debug, "prism::espeak", std::string("cannot start: ") + message);
        return false;
    }
    if (output == EspeakOutput::Silent) espeak_SetSynthCallback(discard_samples);
    g_engine_output = output;
    return true;
}

// espeak-ng opens its audio output only when it first speaks and says nothing
// when that fails, so ask its audio library directly whether an output opens.
// The library is loaded at run time: it is espeak-ng's own dependency.
bool audio_output_opens() {
    static void* library = dlopen("libpcaudio.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    using Create = audio_object* (*)(const char*, const char*, const char*);
    using Open = int (*)(audio_object*, audio_object_format, uint32_t, uint8_t);
    using Close = void (*)(audio_object*);
    using Destroy = void (*)(audio_object*);
    auto create = reinterpret_cast<Create>(dlsym(library, "create_audio_device_object"));
    auto open = reinterpret_cast<Open>(dlsym(library, "audio_object_open"));
    auto close = reinterpret_cast<Close>(dlsym(library, "audio_object_close"));
    auto destroy = reinterpret_cast<Destroy>(dlsym(library, "audio_object_destroy"));
    if (create == nullptr || open == nullptr || close == nullptr || destroy == nullptr) return false;
    audio_object* object = create(nullptr, "auralith", "speech");
    if (object == nullptr) return false;
    const bool opened = open(object, AUDIO_OBJECT_FORMAT_S16LE, 22050, 1) == 0;
    if (opened) close(object);
    destroy(object);
    return opened;
}

// The first language of espeak's list: a priority byte, then the name, per entry.
std::string first_language(const char* languages) {
    if (languages == nullptr || languages[0] == '\0') return {};
    return std::string(languages + 1);
}

class EspeakBackend final : public prism_backend {
public:

    const char* name() const override { return "espeak-ng"; }
    std::uint64_t features() const override {
        return PRISM_FEATURE_SPEAK | PRISM_FEATURE_STOP | PRISM_FEATURE_RATE | PRISM_FEATURE_VOLUME |
               PRISM_FEATURE_LIST_VOICES | PRISM_FEATURE_SET_VOICE | PRISM_FEATURE_GET_VOICE;
    }

    std::int32_t speak(const char* text, bool interrupt) override {
        if (interrupt) espeak_Cancel();
        const espeak_ERROR result = espeak_Synth(text, std::strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                                 nullptr, nullptr);
        if (result == EE_BUFFER_FULL) return PRISM_ERROR_INTERNAL_BACKEND_LIMIT_EXCEEDED;
        return result == EE_OK ? PRISM_OK : PRISM_ERROR_SPEAK_FAILURE;
    }
    std::int32_t stop() override { return espeak_Cancel() == EE_OK ? PRISM_OK : PRISM_ERROR_INTERNAL; }

    // 0..1 onto 80..450 words a minute, 0.5 at espeak's normal 175.
    std::int32_t set_rate(float rate) override {
        const float wpm = rate <= 0.5f ? 80.0f + rate * 2.0f * 95.0f : 175.0f + (rate - 0.5f) * 2.0f * 275.0f;
        if (espeak_SetParameter(espeakRATE, auralith::saturate_cast<int>(std::round(wpm)), 0) != EE_OK) {
            return PRISM_ERROR_INTERNAL;
        }
        rate_ = rate;
        return PRISM_OK;
    }
    std::int32_t get_rate(float* rate) override {
        *rate = rate_;
        return PRISM_OK;
    }
    // 0..1 onto 0..100, espeak's normal loudness at the top.
    std::int32_t set_volume(float volume) override {
        return espeak_SetParameter(espeakVOLUME, auralith::saturate_cast<int>(std::round(volume * 100.0f)), 0) == EE_OK
                   ? PRISM_OK
                   : PRISM_ERROR_INTERNAL;
    }

    std::int32_t count_voices(std::size_t* count) override {
        voices_.clear();
        const espeak_VOICE** list = espeak_ListVoices(nullptr);
        if (list == nullptr) return PRISM_ERROR_NO_VOICES;
        for (std::size_t i = 0; list[i] != nullptr; ++i) {
            voices_.push_back({list[i]->name != nullptr ? list[i]->name : "",
                               list[i]->identifier != nullptr ? list[i]->identifier : "",
                               first_language(list[i]->languages)});
        }
        *count = voices_.size();
        return PRISM_OK;
    }
    std::int32_t voice_name(std::size_t index, const char** name) override {
        if (index >= voices_.size()) return PRISM_ERROR_VOICE_NOT_FOUND;
        *name = voices_[index].name.c_str();
        return PRISM_OK;
    }
    std::int32_t voice_language(std::size_t index, const char** language) override {
        if (index >= voices_.size()) return PRISM_ERROR_VOICE_NOT_FOUND;
        if (voices_[index].language.empty()) return PRISM_ERROR_NOT_IMPLEMENTED;
        *language = voices_[index].language.c_str();
        return PRISM_OK;
    }
    std::int32_t set_voice(std::size_t index) override {
        if (voices_.empty()) {
            std::size_t count = 0;
            if (const auto status = count_voices(&count); status != PRISM_OK) return status;
        }
        if (index >= voices_.size()) return PRISM_ERROR_VOICE_NOT_FOUND;
        // The identifier ("roa/pt-BR") names one voice file; names need not be unique.
        if (espeak_SetVoiceByName(voices_[index].identifier.c_str()) != EE_OK) return PRISM_ERROR_VOICE_NOT_FOUND;
        current_ = index;
        return PRISM_OK;
    }
    std::int32_t get_voice(std::size_t* index) override {
        if (!current_) return PRISM_ERROR_VOICE_NOT_FOUND;
        *index = *current_;
        return PRISM_OK;
    }

private:
    struct VoiceEntry {
        std::string name;
        std::string identifier;
        std::string language;
    };

    std::vector<VoiceEntry> voices_;
    std::optional<std::size_t> current_;
    float rate_ = 0.5f;
};

}  // namespace

std::unique_ptr<prism_backend> open_espeak(EspeakOutput output) {
    if (output == EspeakOutput::Audio && !audio_output_opens()) {
        log(LogLevel::Debug, "prism::espeak", "no audio output");
        return nullptr;
    }
    if (!start_engine(output)) return nullptr;
    return std::make_unique<EspeakBackend>();
}

}  // namespace prism
