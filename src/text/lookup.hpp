#pragma once
// The game's thin layer over the message catalogues: translation with named
// arguments, regional overrides of a message (Spanish of Spain, Latin
// American Spanish) and numbered message families. Nothing here fails: a
// message missing everywhere reads as its key (`tr`) or as nothing
// (`tr_region`, `numbered_key`), and the caller picks its own fallback.
// Main thread only.
#include <auralith/i18n.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace naipora::text {

using auralith::I18n;
using auralith::TrArg;

// A text's regional variant: 0 none, 1 Spain ("-es-ES"), any other value
// Latin America ("-es-419").
using Variant = std::uint8_t;

// Named numbers (a content row's values, an intent's) as number arguments of
// the same names, in order.
template <class Range>
std::vector<TrArg> number_args(const Range& values) {
    std::vector<TrArg> args;
    for (const auto& v : values) args.emplace_back(std::string(v.name), v.value);
    return args;
}

// Whether a text is empty or only blanks (spaces, tabs, line breaks): such a
// line is never spoken.
bool is_blank(std::string_view text);

// The parts with `separator` between them (an empty part still counts).
std::string joined(std::span<const std::string> parts, std::string_view separator);

std::string tr(const I18n& i18n, std::string_view key, std::span<const TrArg> args = {});
std::string tr(const I18n& i18n, std::string_view key, std::initializer_list<TrArg> args);
std::string tr_owned(const I18n& i18n, std::string_view key, std::vector<TrArg> args);

// The key to ask for: the key with the variant's suffix when that message
// exists, else the key itself (variant 0 never looks for a suffix).
std::string region_key(const I18n& i18n, std::string_view key, Variant variant);
// The translation of `region_key` when that message exists, else nothing.
std::optional<std::string> tr_region(const I18n& i18n, std::string_view key, Variant variant,
                                     std::span<const TrArg> args = {});
// The first existing key of base + "-" + n for n from `count` (0 counts as 1)
// down to 1, each n preferring its regional form.
std::optional<std::string> numbered_key(const I18n& i18n, std::string_view base, std::uint64_t count, Variant variant);

}  // namespace naipora::text
