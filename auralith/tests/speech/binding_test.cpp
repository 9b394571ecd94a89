// The binding over a fake library: status codes, the configuration record,
// what a backend offers and the voice choice.
#include "fake_prism.hpp"

#include <auralith/log.hpp>
#include <gtest/gtest.h>

#include <cstddef>

using namespace auralith::speech;
using auralith::BackendInfo;

namespace {

// Pins the mapping from the library's status numbers to errors. Numbers without a name, including
// 17 in the middle of the range and negative ones, still become errors and keep their number in
// the text, so -3 reads "Unknown(-3)".
TEST(SpeechErrorTest, StatusTableAndNames) {
    struct Case {
        std::int32_t status;
        const char* name;
    };
    const Case cases[] = {
        {1, "NotInitialized"},     {2, "InvalidParam"},
        {3, "NotImplemented"},     {4, "NoVoices"},
        {5, "VoiceNotFound"},      {6, "SpeakFailure"},
        {7, "MemoryFailure"},      {8, "RangeOutOfBounds"},
        {9, "Internal"},           {10, "NotSpeaking"},
        {11, "NotPaused"},         {12, "AlreadyPaused"},
        {13, "InvalidUtf8"},       {14, "InvalidOperation"},
        {15, "AlreadyInitialized"}, {16, "BackendNotAvailable"},
        {17, "Unknown(17)"},       {18, "InvalidAudioFormat"},
        {19, "InternalBackendLimitExceeded"}, {20, "BackendEnteredUndefinedState"},
        {21, "LibraryLoadFailed"}, {22, "LibraryInvalid"},
        {23, "IncompatibleAbi"},   {24, "Unknown(24)"},
        {40, "Unknown(40)"},       {-3, "Unknown(-3)"},
    };
    for (const Case& c : cases) {
        const auto error = error_from_status(c.status);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(error.has_value()) << c.status;
        EXPECT_EQ(error_name(*error), c.name) << c.status;
    }
    // Zero is the success status and the one number here that yields no error.
    EXPECT_FALSE(error_from_status(0).has_value());
    EXPECT_EQ(error_from_status(16)->kind, SpeechErrorKind::BackendNotAvailable);
    EXPECT_EQ(error_from_status(23)->kind, SpeechErrorKind::IncompatibleAbi);
    EXPECT_EQ(error_from_status(17)->kind, SpeechErrorKind::Unknown);
    EXPECT_EQ(error_from_status(17)->code, 17);
}

TEST(PrismContextTest, InitCompletesTheRecordAndKeepsTheCallback) {
    fake::reset();
    PrismInitSettings settings;
    settings.api = &fake::api();
    // The fake's own default for reserved2 is 22, so finding 5 in the record later shows that this
    // value replaced it.
    settings.value2 = 5;
    settings.availability = std::make_unique<AvailabilityCallback>([](std::uint64_t, std::string_view, bool) {});
    // The address is taken before settings is moved. Moving a unique_ptr hands over the same heap
    // object, so the address can still be compared afterwards.
    const void* callback = settings.availability.get();
    {
        // The inner scope ends the context's life, so the shutdown count can be checked after it.
        auto context = PrismContext::init(std::move(settings));
        ASSERT_TRUE(std::holds_alternative<PrismContext>(context));
        const prism_config& seen = fake::state().seen_config;
        EXPECT_EQ(seen.version, 77u);  // the library's own fields pass back untouched
        EXPECT_EQ(seen.registry, nullptr);
        EXPECT_EQ(seen.reserved1, 11u);
        EXPECT_EQ(seen.reserved2, 5u);
        EXPECT_EQ(seen.reserved3, 33u);
        EXPECT_EQ(seen.reserved_flag, 1);
        EXPECT_EQ(seen.availability, &prism_availability_trampoline);
        // The library gets the address of the callback object as its user data. That object must
        // therefore stay alive and in place for as long as the library may call the trampoline.
        EXPECT_EQ(seen.availability_userdata, callback);
        EXPECT_EQ(fake::state().live_contexts, 1u);
    }
    EXPECT_EQ(fake::state().live_contexts, 0u);
    // No registry was given, so there is none to release.
    EXPECT_TRUE(fake::state().released.empty());
}

TEST(PrismContextTest, ARefusedInitIsInternalAndReleasesTheGivenRegistry) {
    fake::reset().init_fails = true;
    // An arbitrary non-null address that is compared but never dereferenced.
    auto* registry = reinterpret_cast<prism_registry*>(0x1234);
    PrismInitSettings settings;
    settings.api = &fake::api();
    settings.registry = registry;
    auto context = PrismContext::init(std::move(settings));
    ASSERT_TRUE(std::holds_alternative<SpeechError>(context));
    EXPECT_EQ(error_name(std::get<SpeechError>(context)), "Internal");
    EXPECT_EQ(fake::state().seen_config.registry, registry);
    // The registry passes to init along with the settings, so a refused init still has to release
    // it, exactly once. This has already happened while the returned error is still in scope.
    ASSERT_EQ(fake::state().released.size(), 1u);
    EXPECT_EQ(fake::state().released[0], registry);
}

// The record crosses a C boundary, so its layout is part of the contract. With eight-byte
// pointers, registry, availability and user data sit at 8, 16 and 24, followed by four-byte steps
// at 32, 36, 40 and 44. Reordering a field or changing its width would shift the ones after it.
TEST(PrismContextTest, RecordOffsetsAreThoseTheEngineWrites) {
    EXPECT_EQ(offsetof(prism_config, registry), 8u);
    EXPECT_EQ(offsetof(prism_config, availability), 16u);
    EXPECT_EQ(offsetof(prism_config, availability_userdata), 24u);
    EXPECT_EQ(offsetof(prism_config, reserved1), 32u);
    EXPECT_EQ(offsetof(prism_config, reserved2), 36u);
    EXPECT_EQ(offsetof(prism_config, reserved3), 40u);
    EXPECT_EQ(offsetof(prism_config, reserved_flag), 44u);
}

TEST(PrismBackendTest, SpeakRefusesANulWithoutCallingTheLibrary) {
    fake::reset();
    auto backend = fake::make_backend({});
    // The explicit length 3 keeps the NUL and the "b" in the view; built from the bare literal, it
    // would end after "a".
    const auto error = backend.speak(std::string_view("a\0b", 3), true);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SpeechErrorKind::InvalidParam);
    // The fake appends the text as a C string, so a call that slipped through would be recorded as
    // just "a".
    EXPECT_EQ(fake::state().count("speak alpha 1 a"), 0u);
    fake::BackendSpec refusing;
    refusing.speak_status = 6;
    auto other = fake::make_backend(refusing);
    EXPECT_EQ(other.speak("hola", false)->kind, SpeechErrorKind::SpeakFailure);
    // The event is present although speak failed, which shows that this refusal came from the
    // library's status 6 and not from a check made before the call.
    EXPECT_TRUE(fake::state().has_event("speak alpha 0 hola"));
}

TEST(PrismBackendTest, LibraryTextsAreCopiedLossily) {
    fake::reset();
    fake::BackendSpec nameless;
    nameless.null_name = true;
    EXPECT_EQ(fake::make_backend(nameless).name(), "");
    fake::BackendSpec broken;
    broken.name = "bad\xff\xfename";
    // Each invalid byte becomes its own replacement character, U+FFFD, which takes three bytes in
    // UTF-8; the two bad bytes give two of them. A hex escape runs on through any following hex
    // digit, so the letter after one matters when this text is edited.
    EXPECT_EQ(fake::make_backend(broken).name(), "bad\xEF\xBF\xBD\xEF\xBF\xBDname");
    EXPECT_EQ(library_text("caf\xc3\xa9"), "caf\xc3\xa9");
}

// One handle travels from a to b to c, and the emptied owners must not free it. Assigning beta
// frees alpha at once, and leaving the scope frees beta, so freed ends at 2.
TEST(PrismBackendTest, FreedExactlyOnceAcrossMoves) {
    fake::reset();
    {
        auto a = fake::make_backend({});
        auto b = std::move(a);
        std::optional<PrismBackend> c;
        c.emplace(std::move(b));
        fake::BackendSpec other;
        other.name = "beta";
        *c = fake::make_backend(other);  // replacing frees the old one
        EXPECT_EQ(fake::state().count("free alpha"), 1u);
    }
    EXPECT_EQ(fake::state().count("free beta"), 1u);
    EXPECT_EQ(fake::state().freed, 2u);
}

// Builds a backend that has all three voice bits and a rate, so that a test can remove one part
// and see what disappears.
fake::BackendSpec voiced(std::vector<fake::VoiceSpec> voices, std::optional<std::size_t> current = std::nullopt) {
    fake::BackendSpec spec;
    spec.features = fake::kVoiceBits;
    spec.voices = std::move(voices);
    spec.current_voice = current;
    spec.rate = 0.5f;
    return spec;
}

TEST(BackendInfoTest, AllThreeVoiceBitsAreNeeded) {
    fake::reset();
    // Each pass clears one of the three bits. The spec still holds a voice, a current voice and a
    // rate, so their absence from the info comes from the missing bit alone.
    for (const std::uint64_t missing : {0x1000u, 0x200000u, 0x20000u}) {
        auto spec = voiced({{"Ana", "es"}}, 0);
        spec.features = fake::kVoiceBits & ~missing;
        auto backend = fake::make_backend(spec);
        const BackendInfo info = backend_info(backend);
        EXPECT_FALSE(info.supports_voices) << missing;
        EXPECT_TRUE(info.voices.empty());
        EXPECT_FALSE(info.current_voice);
        EXPECT_FALSE(info.rate);
        choose_voice_for_language(backend, "es");
        EXPECT_EQ(fake::state().count("set_voice alpha 0"), 0u);
    }
    auto backend = fake::make_backend(voiced({{"Ana", "es"}, {"Bo", std::nullopt}}, 1));
    const BackendInfo info = backend_info(backend);
    EXPECT_TRUE(info.supports_voices);
    ASSERT_EQ(info.voices.size(), 2u);
    EXPECT_EQ(info.voices[0].name, "Ana");
    EXPECT_EQ(info.voices[0].language, "es");
    EXPECT_EQ(info.voices[1].index, 1u);
    // The fake's language call fails for Bo. That costs the voice its language but does not remove
    // it from the list.
    EXPECT_FALSE(info.voices[1].language.has_value());
    EXPECT_EQ(info.current_voice, 1u);
    EXPECT_EQ(info.rate, 0.5f);
}

TEST(BackendInfoTest, AFailingVoiceNameLeavesNoVoicesButTheOtherFields) {
    fake::reset();
    auto spec = voiced({{"Ana", "es"}, {"Bo", "pt"}}, 1);
    spec.voice_name_fails = true;
    auto backend = fake::make_backend(spec);
    const BackendInfo info = backend_info(backend);
    EXPECT_TRUE(info.supports_voices);
    // One failing name empties the whole list, so no partial list is reported. The current voice
    // stays 1 regardless, so code that uses it as an index into voices must check the size first.
    EXPECT_TRUE(info.voices.empty());
    EXPECT_EQ(info.current_voice, 1u);
    EXPECT_EQ(info.rate, 0.5f);
    // Asked directly, voices() returns the error that backend_info turns into an empty list.
    EXPECT_EQ(error_name(std::get<SpeechError>(backend.voices())), "VoiceNotFound");
}

// Case is ignored, and the wanted language must be followed by "-", "_" or the end of the tag:
// "PT_br" matches "pt", while "ptx" does not. An empty tag matches nothing here.
TEST(VoiceChoiceTest, LanguageMatching) {
    struct Case {
        const char* wanted;
        const char* voice;
        bool matches;
    };
    const Case cases[] = {
        {"pt", "PT_br", true}, {"pt", "pt-BR", true}, {"pt", "pt", true},  {"pt", "es-ES", false},
        {"pt", "ptx", false},  {"es", "ES", true},    {"pt", "", false},   {"es", "es_419", true},
    };
    for (const Case& c : cases) EXPECT_EQ(voice_matches_language(c.wanted, c.voice), c.matches) << c.voice;
}

TEST(VoiceChoiceTest, KeepsAMatchingCurrentVoice) {
    fake::reset();
    // Ana comes first and is Portuguese as well, so this would switch to voice 0 if the current
    // voice were not considered before the search.
    auto backend = fake::make_backend(voiced({{"Ana", "pt"}, {"Bia", "pt-BR"}}, 1));
    // The capture has to exist before the call whose log lines it is meant to see.
    auralith::log::Capture capture;
    choose_voice_for_language(backend, "pt-BR");
    EXPECT_EQ(fake::state().count("set_voice alpha 0"), 0u);
    EXPECT_EQ(fake::state().count("set_voice alpha 1"), 0u);
    EXPECT_FALSE(capture.contains("speech: voice"));
}

TEST(VoiceChoiceTest, ChoosesTheFirstMatchingVoiceWhenTheCurrentOneDoesNot) {
    fake::reset();
    auto backend = fake::make_backend(
        voiced({{"Eva", "es-ES"}, {"Nadie", std::nullopt}, {"Bia", "PT_br"}, {"Ana", "pt"}}, 0));
    auralith::log::Capture capture;
    choose_voice_for_language(backend, "pt-BR");
    // Voice 0 is Spanish and voice 1 has no language, so the search passes both and settles on 2.
    // Voice 3 would match too but comes later.
    EXPECT_TRUE(fake::state().has_event("set_voice alpha 2"));
    EXPECT_EQ(fake::state().count("set_voice alpha 3"), 0u);
    // The line names the language as it was requested, region included.
    EXPECT_TRUE(capture.contains(spdlog::level::info, "speech: voice Bia for language pt-BR"));
}

TEST(VoiceChoiceTest, NoMatchChangesNothing) {
    fake::reset();
    auto backend = fake::make_backend(voiced({{"Eva", "es-ES"}, {"Nadie", std::nullopt}}));
    auralith::log::Capture capture;
    choose_voice_for_language(backend, "pt");
    // rfind with position 0 tests only for a prefix, which rules out a set_voice call with any
    // index.
    for (const auto& event : fake::state().events) EXPECT_EQ(event.rfind("set_voice", 0), std::string::npos);
    EXPECT_FALSE(capture.contains("speech: voice"));
}

TEST(TrampolineTest, TextsAndLevelsAreCleanedBeforeTheForwarder) {
    std::vector<std::tuple<std::uint32_t, std::string, std::string>> seen;
    // Declared as LogForwarder and not auto, because the trampoline is given this object's address
    // and a bare lambda has a different type. The views are copied into strings so that they can
    // be compared after the call.
    LogForwarder forwarder = [&](std::uint32_t level, std::string_view target, std::string_view message) {
        seen.emplace_back(level, std::string(target), std::string(message));
    };
    prism_log_trampoline(&forwarder, 9, nullptr, "bad\xff");
    prism_log_trampoline(&forwarder, 3, "prism::file", "ok");
    ASSERT_EQ(seen.size(), 2u);
    // Level 9 is capped at 5 and a null target becomes empty. A message that is not valid UTF-8 is
    // emptied as a whole, unlike backend names, whose bad bytes are replaced one by one.
    EXPECT_EQ(seen[0], std::make_tuple(5u, std::string(), std::string()));
    EXPECT_EQ(seen[1], std::make_tuple(3u, std::string("prism::file"), std::string("ok")));

    std::vector<std::tuple<std::uint64_t, std::string, bool>> availability;
    AvailabilityCallback callback = [&](std::uint64_t id, std::string_view name, bool available) {
        availability.emplace_back(id, std::string(name), available);
    };
    prism_availability_trampoline(&callback, 7, "espeak-ng", 1);
    prism_availability_trampoline(&callback, 8, nullptr, 0);
    ASSERT_EQ(availability.size(), 2u);
    EXPECT_EQ(availability[0], std::make_tuple(7u, std::string("espeak-ng"), true));
    EXPECT_EQ(availability[1], std::make_tuple(8u, std::string(), false));
}

TEST(TrampolineTest, ForwarderMapsLevelsUnderPrism) {
    auralith::log::Capture capture;
    forward_prism_log(0, "t", "zero");
    forward_prism_log(2, "t", "two");
    forward_prism_log(3, "t", "three");
    forward_prism_log(5, "t", "five");
    const auto records = capture.records();
    // Fatal, because the indexed reads below need four records; it also shows that level 0 is
    // recorded and not dropped.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].level, spdlog::level::trace);
    EXPECT_EQ(records[1].level, spdlog::level::info);
    EXPECT_EQ(records[2].level, spdlog::level::warn);
    EXPECT_EQ(records[3].level, spdlog::level::err);
    EXPECT_EQ(records[3].target, "prism");
    // The library's own target moves into the message text, since the record's target is "prism".
    EXPECT_EQ(records[3].message, "t: five");
}

}  // namespace
