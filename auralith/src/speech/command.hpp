#pragma once
// SpeechCommand: one message from the Speech handle to the speech worker.
#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>

#include <auralith/speech.hpp>

#include "speech/channel.hpp"

namespace auralith {

// One message to the speech worker; the variant index is the command's tag.
struct SpeechCommand {
    struct Speak {
        std::string text;
        bool interrupt = false;
    };
    struct Stop {};
    struct SetRate {
        float rate = 0.0f;
    };
    struct SetVolume {
        float volume = 1.0f;
    };
    struct SetVoice {
        std::size_t index = 0;
    };
    struct Query {
        speech::Sender<BackendInfo> reply;
    };
    struct Refresh {};
    struct SetLanguage {
        std::string language;
    };
    struct Rescan {};
    struct Shutdown {};

    using Value =
        std::variant<Speak, Stop, SetRate, SetVolume, SetVoice, Query, Refresh, SetLanguage, Rescan, Shutdown>;
    Value value;
};
static_assert(std::is_same_v<std::variant_alternative_t<0, SpeechCommand::Value>, SpeechCommand::Speak>);
static_assert(std::is_same_v<std::variant_alternative_t<5, SpeechCommand::Value>, SpeechCommand::Query>);
static_assert(std::is_same_v<std::variant_alternative_t<7, SpeechCommand::Value>, SpeechCommand::SetLanguage>);
static_assert(std::is_same_v<std::variant_alternative_t<9, SpeechCommand::Value>, SpeechCommand::Shutdown>);

}  // namespace auralith
