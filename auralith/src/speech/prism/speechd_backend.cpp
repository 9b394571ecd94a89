// The speech-dispatcher backend: the speech service that Linux screen readers
// use, so the program's speech goes through the user's own service alongside
// the screen reader. The service cannot report the voice in use, so the
// backend remembers the voice it last set and still declares voice support.
#include "speech/prism/backend.hpp"

#include <auralith/numeric.hpp>

#include <libspeechd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace prism {

namespace {

// 0..1 onto the service's -100..100.
int service_scale(float value) { return auralith::saturate_cast<int>(std::round(value * 200.0f - 100.0f)); }

// Owns the connection and the last voice list fetched from it. Voice indexes and the texts handed
// out refer to that list, so they hold only until count_voices fetches another.
class SpeechdBackend final : public prism_backend {
public:
    explicit SpeechdBackend(SPDConnection* connection) : connection_(connection) {}
    ~SpeechdBackend() override {
        if (voices_ != nullptr) free_spd_voices(voices_);
        spd_close(connection_);
    }
    // A copy would free the same voice list and close the same connection twice.
    SpeechdBackend(const SpeechdBackend&) = delete;
    SpeechdBackend& operator=(const SpeechdBackend&) = delete;

    const char* name() const override { return "speech-dispatcher"; }
    std::uint64_t features() const override {
        return PRISM_FEATURE_SPEAK | PRISM_FEATURE_STOP | PRISM_FEATURE_RATE | PRISM_FEATURE_VOLUME |
               PRISM_FEATURE_LIST_VOICES | PRISM_FEATURE_SET_VOICE | PRISM_FEATURE_GET_VOICE;
    }

    std::int32_t speak(const char* text, bool interrupt) override {
        // The cancel comes first so that the new text is not cancelled along with the old. If it
        // fails, the new text is not sent at all.
        if (interrupt && spd_cancel(connection_) != 0) return PRISM_ERROR_SPEAK_FAILURE;
        // spd_say returns a positive message number on success, unlike the other calls here, which
        // return 0.
        return spd_say(connection_, SPD_TEXT, text) > 0 ? PRISM_OK : PRISM_ERROR_SPEAK_FAILURE;
    }

    std::int32_t stop() override { return spd_cancel(connection_) == 0 ? PRISM_OK : PRISM_ERROR_INTERNAL; }

    std::int32_t set_rate(float rate) override {
        // The scale maps 0 to -100, 0.5 to 0 and 1 to 100; 0.75 becomes 0.75 * 200 - 100 = 50.
        if (spd_set_voice_rate(connection_, service_scale(rate)) != 0) return PRISM_ERROR_INTERNAL;
        // Stored only after the service has accepted the rate, so get_rate, which answers from
        // this field, does not report a refused one.
        rate_ = rate;
        return PRISM_OK;
    }
    std::int32_t get_rate(float* rate) override {
        *rate = rate_;
        return PRISM_OK;
    }
    std::int32_t set_volume(float volume) override {
        return spd_set_volume(connection_, service_scale(volume)) == 0 ? PRISM_OK : PRISM_ERROR_INTERNAL;
    }

    std::int32_t count_voices(std::size_t* count) override {
        // Frees the previous list, which ends every name and language pointer taken from it.
        if (voices_ != nullptr) free_spd_voices(voices_);
        voices_ = spd_list_synthesis_voices(connection_);
        // Reset before the null test, so a failed listing leaves no old count beside a null list.
        // On success the list ends with a null entry, which the loop counts up to.
        voice_count_ = 0;
        if (voices_ == nullptr) return PRISM_ERROR_NO_VOICES;
        while (voices_[voice_count_] != nullptr) ++voice_count_;
        *count = voice_count_;
        return PRISM_OK;
    }
    std::int32_t voice_name(std::size_t index, const char** name) override {
        // Does not fetch the list itself: before the first count_voices each index is reported as
        // not found.
        const SPDVoice* voice = voice_at(index);
        if (voice == nullptr) return PRISM_ERROR_VOICE_NOT_FOUND;
        *name = voice->name;
        return PRISM_OK;
    }
    std::int32_t voice_language(std::size_t index, const char** language) override {
        const SPDVoice* voice = voice_at(index);
        if (voice == nullptr) return PRISM_ERROR_VOICE_NOT_FOUND;
        // A voice without a language is still a valid voice, so it gets a status of its own and
        // the caller's pointer is left untouched.
        if (voice->language == nullptr || voice->language[0] == '\0') return PRISM_ERROR_NOT_IMPLEMENTED;
        *language = voice->language;
        return PRISM_OK;
    }
    std::int32_t set_voice(std::size_t index) override {
        // Unlike the name and language calls, this one loads the list when there is none, so a
        // voice can be set without counting first.
        if (voices_ == nullptr) {
            std::size_t count = 0;
            if (const auto status = count_voices(&count); status != PRISM_OK) return status;
        }
        const SPDVoice* voice = voice_at(index);
        if (voice == nullptr) return PRISM_ERROR_VOICE_NOT_FOUND;
        if (spd_set_synthesis_voice(connection_, voice->name) != 0) return PRISM_ERROR_INTERNAL;
        // Reached only when the service took the voice; after a failure get_voice keeps reporting
        // the earlier one.
        current_ = index;
        return PRISM_OK;
    }
    std::int32_t get_voice(std::size_t* index) override {
        if (current_ == kNoVoice) return PRISM_ERROR_VOICE_NOT_FOUND;
        *index = current_;
        return PRISM_OK;
    }

private:
    // The largest size_t can never pass the index < voice_count_ test, so it cannot be mistaken
    // for a real voice.
    static constexpr std::size_t kNoVoice = static_cast<std::size_t>(-1);

    const SPDVoice* voice_at(std::size_t index) const {
        return voices_ != nullptr && index < voice_count_ ? voices_[index] : nullptr;
    }

    SPDConnection* connection_;
    SPDVoice** voices_ = nullptr;
    std::size_t voice_count_ = 0;
    std::size_t current_ = kNoVoice;
    // Matches the service's 0 after scaling, and is what get_rate reports until a rate is set.
    float rate_ = 0.5f;
};

}  // namespace

std::unique_ptr<prism_backend> open_speechd() {
    char* error = nullptr;
    // A null address means the default one (SPEECHD_ADDRESS, else the user's
    // runtime socket); the service is started on demand like any client does.
    SPDConnection* connection = spd_open2("auralith", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (connection == nullptr) {
        log(LogLevel::Debug, "prism::speechd", std::string("cannot connect: ") + (error != nullptr ? error : "?"));
        std::free(error);
        return nullptr;
    }
    // The error text is heap memory owned by the caller and is released on both paths; free
    // accepts null.
    std::free(error);
    return std::make_unique<SpeechdBackend>(connection);
}

}  // namespace prism
