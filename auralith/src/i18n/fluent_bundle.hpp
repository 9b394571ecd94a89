#pragma once
// A Fluent message bundle: the messages and terms of one language and the
// resolver that formats them.
//
// Formatting never fails: a missing variable, an unknown message, term or
// attribute, a function call, a reference cycle or a pattern nested too
// deeply writes a visible placeholder ("{$name}", "{name}", "{-term}",
// "{NAME()}", "{???}"), adds an error to the caller's list and goes on.
// No directional isolation marks are written; numbers are written in their
// shortest plain decimal form ("3", "2.5"); a number literal keeps the
// fraction digits it was written with ("1.50"), also when passed to a term.
// A number selector picks an equal number key first, then the identifier key
// named by the plural category of the number as written, in the bundle's
// language (ICU rules, opened once per bundle).
#include <auralith/i18n/fluent_value.hpp>

#include "base/name_hash.hpp"
#include "i18n/fluent_syntax.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace auralith::fluent {

// Work bounds of one format call; past them formatting stops with an error.
inline constexpr std::size_t max_placeables_per_format = 1000;
inline constexpr std::size_t max_formatted_bytes = 4u * 1024u * 1024u;
// Placeables, selectors and references being resolved inside one another.
inline constexpr std::size_t max_format_depth = 2 * max_nesting;

struct BundleError {
    std::uint32_t line = 0;
    std::string message;
};

class FluentBundle {
public:
    // `locale` is a language id ("en", "pt-BR", "es_MX"); it selects the
    // plural rules.
    explicit FluentBundle(std::string locale);
    ~FluentBundle();
    FluentBundle(FluentBundle&&) noexcept;
    FluentBundle& operator=(FluentBundle&&) noexcept;
    FluentBundle(const FluentBundle&) = delete;
    FluentBundle& operator=(const FluentBundle&) = delete;

    const std::string& locale() const { return locale_; }

    // Takes the messages and terms of `resource` (comments and junk are
    // dropped). An id already defined keeps its first definition; each such
    // clash is returned as an error.
    std::vector<BundleError> add_resource(Resource&& resource);

    const Message* message(std::string_view id) const;
    const Term* term(std::string_view id) const;  // id without "-"
    bool has_message(std::string_view id) const { return message(id) != nullptr; }

    // Formats `pattern` (which must belong to this bundle) with `args`; when
    // a name occurs twice the later argument wins. Errors are appended.
    std::string format_pattern(const Pattern& pattern, std::span<const FluentArg> args,
                               std::vector<std::string>& errors) const;

    // CLDR plural category of `n`, written with at least `fraction_digits`
    // digits after the dot, in this bundle's language: "zero", "one", "two",
    // "few", "many" or "other". Written digits count: "1.0" is not "1".
    std::string_view plural_category(double n, std::uint8_t fraction_digits = 0) const;

private:
    template <class T>
    using Table = NameMap<T>;

    struct PluralRules;

    std::string locale_;
    Table<Message> messages_;
    Table<Term> terms_;
    std::unique_ptr<PluralRules> plural_rules_;
};

// Shortest plain decimal text of `n` ("3", "2.5", "0.001"), at least
// `fraction_digits` digits after the dot.
std::string format_number(double n, std::uint8_t fraction_digits = 0);

}  // namespace auralith::fluent
