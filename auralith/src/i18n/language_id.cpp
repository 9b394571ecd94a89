// Language identifiers and the user's preferred languages on POSIX systems.
#include <auralith/i18n.hpp>

#include <cstdlib>
#include <string>
#include <vector>

namespace auralith::i18n {
namespace {

// An empty view passes, so each caller also checks the length.
bool all_of_class(std::string_view s, bool (*pred)(char)) {
    for (const char c : s) {
        if (!pred(c)) return false;
    }
    return true;
}
bool alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool alnum(char c) { return alpha(c) || digit(c); }

// "es_MX.UTF-8@euro" -> "es_MX"; the C locale states no language.
std::string locale_language(std::string_view value) {
    // Without an encoding or modifier the value stays whole: "pt_BR" has no cut and comes back
    // unchanged.
    const auto cut = value.find_first_of(".@");
    if (cut != std::string_view::npos) value = value.substr(0, cut);
    if (value == "C" || value == "POSIX") return {};
    return std::string(value);
}

}  // namespace

bool is_language_id(std::string_view text) {
    std::vector<std::string_view> subtags;
    std::size_t start = 0;
    // The loop runs one step past the end so that the last subtag is closed by the same branch.
    // Even empty text yields one (empty) subtag, which keeps the access to subtags[0] below valid.
    // "en--US" yields an empty middle subtag, which no later rule accepts.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '-' || text[i] == '_') {
            subtags.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    std::size_t i = 0;
    const auto& language = subtags[i];
    // Two, three or five to eight letters pass; a four-letter first subtag does not, as that
    // length is kept for scripts.
    const bool language_ok = all_of_class(language, alpha) &&
                             ((language.size() >= 2 && language.size() <= 3) || (language.size() >= 5 && language.size() <= 8));
    if (!language_ok) return false;
    ++i;
    // Script and region are optional but ordered. In "zh_Hant_TW" the script moves i to 2 and the
    // region moves it to 3, leaving no variants. A subtag that fits neither falls through to the
    // variant loop, so "en-US-GB" fails there on "GB".
    if (i < subtags.size() && subtags[i].size() == 4 && all_of_class(subtags[i], alpha)) ++i;  // script
    if (i < subtags.size() && ((subtags[i].size() == 2 && all_of_class(subtags[i], alpha)) ||
                               (subtags[i].size() == 3 && all_of_class(subtags[i], digit)))) {
        ++i;  // region
    }
    for (; i < subtags.size(); ++i) {
        const auto& variant = subtags[i];
        const bool long_form = variant.size() >= 5 && variant.size() <= 8 && all_of_class(variant, alnum);
        // Four characters need a leading digit, as in "de-1996".
        const bool short_form = variant.size() == 4 && digit(variant[0]) && all_of_class(variant, alnum);
        if (!long_form && !short_form) return false;
    }
    return true;
}

std::vector<std::string> system_locales() {
    std::vector<std::string> result;
    auto add = [&](std::string value) {
        if (value.empty()) return;
        // The first occurrence keeps its place, so priority order survives: "de:en_GB:de" gives
        // de, en_GB.
        for (const auto& known : result) {
            if (known == value) return;
        }
        result.push_back(std::move(value));
    };
    // LANGUAGE is a priority list; LC_ALL, LC_MESSAGES and LANG name one
    // locale, the first set one winning as in POSIX.
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            add(locale_language(rest.substr(0, colon)));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, but "C" counts as set: with LC_ALL=C the search ends
        // here with nothing added, and LANG is not consulted.
        if (value == nullptr || *value == '\0') continue;
        add(locale_language(value));
        break;
    }
    return result;
}

std::optional<std::string> system_locale() {
    auto locales = system_locales();
    if (locales.empty()) return std::nullopt;
    return std::move(locales.front());
}

}  // namespace auralith::i18n
