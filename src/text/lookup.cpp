/*
 * Wraps the catalogue's translation call and works out which key to ask for. Regional lookup tries
 * the suffixed key first, and the numbered search runs that same choice for one number after
 * another.
 */
#include "text/lookup.hpp"

#include <utility>

namespace naipora::text {

bool is_blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string joined(std::span<const std::string> parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::string tr(const I18n& i18n, std::string_view key, std::span<const TrArg> args) { return i18n.tr(key, args); }

std::string tr(const I18n& i18n, std::string_view key, std::initializer_list<TrArg> args) { return i18n.tr(key, args); }

std::string tr_owned(const I18n& i18n, std::string_view key, std::vector<TrArg> args) {
    return i18n.tr(key, std::span<const TrArg>(args));
}

// The result may still name no message, because the plain key comes back unchecked; callers that
// care have to ask `has` themselves.
std::string region_key(const I18n& i18n, std::string_view key, Variant variant) {
    if (variant == 0) return std::string(key);
    std::string candidate(key);
    candidate += variant == 1 ? "-es-ES" : "-es-419";
    if (i18n.has(candidate)) return candidate;
    return std::string(key);
}

std::optional<std::string> tr_region(const I18n& i18n, std::string_view key, Variant variant,
                                     std::span<const TrArg> args) {
    const std::string k = region_key(i18n, key, variant);
    if (!i18n.has(k)) return std::nullopt;
    return i18n.tr(k, args);
}

std::optional<std::string> numbered_key(const I18n& i18n, std::string_view base, std::uint64_t count, Variant variant) {
    // Counting down to 1 and stopping there keeps the unsigned counter from wrapping past 0. A
    // count of 3 tries "-3", "-2", then "-1".
    for (std::uint64_t n = count == 0 ? 1 : count; n >= 1; --n) {
        std::string k = region_key(i18n, std::string(base) + "-" + std::to_string(n), variant);
        if (i18n.has(k)) return k;
    }
    return std::nullopt;
}

}  // namespace naipora::text
