// Any bytes as a Fluent catalogue: parsing never crashes, hangs or throws,
// every junk entry has its error, and every message and attribute formats,
// with and without arguments, in languages with different plural rules;
// from valid UTF-8 the formatted text is valid UTF-8.
#include <auralith/utf8.hpp>

#include "i18n/fluent_bundle.hpp"
#include "i18n/fluent_syntax.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fluent = auralith::fluent;

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fluent_fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool valid_text = auralith::utf8_valid(text);

    fluent::Resource resource = fluent::parse(text);
    std::size_t junk = 0;
    for (const auto& entry : resource.entries) junk += std::holds_alternative<fluent::Junk>(entry) ? 1 : 0;
    check(junk == resource.errors.size(), "junk entries and errors differ");

    // The input's length picks the language and the arguments, so the same
    // catalogue meets different plural rules and values as it is mutated.
    static constexpr std::array<const char*, 4> locales = {"en", "es", "pt", "ar"};
    static constexpr std::array<double, 6> numbers = {0.0, 1.0, 1.5, 2.0, 1e21, -3.0};
    fluent::FluentBundle bundle(locales[size % locales.size()]);
    std::vector<std::string> ids;
    for (const auto& entry : resource.entries)
        if (const auto* message = std::get_if<fluent::Message>(&entry)) ids.push_back(message->id);
    (void)bundle.add_resource(std::move(resource));

    const std::vector<fluent::FluentArg> args = {{"n", numbers[size % numbers.size()]}, {"x", "x"}};
    const auto format = [&](const fluent::Pattern& pattern) {
        for (const bool with_args : {true, false}) {
            std::vector<std::string> errors;
            const std::string out = bundle.format_pattern(
                pattern, with_args ? std::span<const fluent::FluentArg>(args) : std::span<const fluent::FluentArg>(),
                errors);
            if (valid_text) check(auralith::utf8_valid(out), "formatted text is not valid UTF-8");
        }
    };
    for (const auto& id : ids) {
        const fluent::Message* message = bundle.message(id);
        check(message != nullptr, "a parsed message is missing from the bundle");
        if (message->value) format(*message->value);
        for (const auto& attribute : message->attributes) format(attribute.value);
    }
    return 0;
}
