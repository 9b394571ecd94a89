#pragma once
// A fake prism library for the binding and worker tests: its backends are
// scripted records, and every call that matters is written to `events`
// ("create espeak", "speak espeak 1 hola", "free espeak", …).
#include "speech/binding.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fake {

inline constexpr std::uint64_t kVoiceBits = 0x1000 | 0x200000 | 0x20000;

struct VoiceSpec {
    std::string name;
    std::optional<std::string> language;  // absent: the language call fails
};

struct BackendSpec {
    std::string name = "alpha";
    std::uint64_t features = 0;
    std::vector<VoiceSpec> voices;
    std::optional<std::size_t> current_voice;
    std::optional<float> rate;
    std::int32_t speak_status = 0;
    std::int32_t set_voice_status = 0;
    std::int32_t count_status = 0;
    bool null_name = false;
    bool voice_name_fails = false;
};

struct Backend {
    BackendSpec spec;
    std::size_t serial = 0;
};

struct Library {
    bool init_fails = false;
    std::optional<BackendSpec> best;  // what create_best hands out; nullopt: none
    std::vector<std::string> events;
    prism_config seen_config{};
    std::size_t created = 0;
    std::size_t freed = 0;
    std::size_t live_contexts = 0;
    std::vector<prism_registry*> released;

    bool has_event(const std::string& event) const;
    std::size_t count(const std::string& event) const;
};

// Resets the state and returns it.
Library& reset();
Library& state();
const auralith::speech::PrismApi& api();

// A backend handle made directly, without a context.
auralith::speech::PrismBackend make_backend(const BackendSpec& spec);

}  // namespace fake
