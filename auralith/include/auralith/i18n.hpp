#pragma once
// The message catalogues: the game's Fluent files, one language per
// "<lang>.ftl" file or "<lang>/" folder of the locales folder, over the
// engine's built-in texts in English, Spanish and Portuguese. Nothing here
// fails towards the caller: a text missing everywhere reads as its key.
// Main thread only; the bundles never change after loading.
#include <auralith/i18n/fluent_value.hpp>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace auralith {

namespace fluent {
class FluentBundle;
}

using TrValue = fluent::FluentValue;
using TrArg = fluent::FluentArg;

struct LanguageEntry {
    std::string id;    // a loaded language id, as its file or folder names it
    std::string name;  // the language's own "locale-name", else the id
};

class I18n {
public:
    // No game catalogues: runs in "en" on the built-in texts.
    I18n();
    ~I18n();
    I18n(I18n&&) noexcept;
    I18n& operator=(I18n&&) noexcept;
    I18n(const I18n&) = delete;
    I18n& operator=(const I18n&) = delete;

    // Reads every catalogue of `dir`; never fails (problems are logged).
    static I18n load(const std::filesystem::path& dir, std::string_view default_language);

    // The text of `key` in the current language, falling back through the
    // default language and the built-in texts; the key itself when missing.
    // "msg.attr" reads the attribute "attr" of the message "msg".
    std::string tr(std::string_view key) const;
    std::string tr(std::string_view key, std::span<const TrArg> args) const;
    std::string tr(std::string_view key, std::initializer_list<TrArg> args) const;

    // Whether some catalogue in the lookup order has a message with a value
    // whose id is exactly `key` (attribute keys are not split).
    bool has(std::string_view key) const;

    // The loaded languages in load order, named by their own "locale-name".
    std::vector<LanguageEntry> languages() const;
    const std::vector<std::string>& language_ids() const;

    // Exact id of a loaded language; false changes nothing.
    bool set_language(std::string_view language);
    const std::string& current_language() const;
    const std::string& default_language() const;

    // The loaded language matching the user's first preferred language,
    // else the default language.
    std::string system_language() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

namespace i18n {

// The user's preferred interface languages, best first ("es_MX", "en");
// possibly empty.
std::vector<std::string> system_locales();
std::optional<std::string> system_locale();

// BCP 47 / Unicode language identifier syntax, "-" or "_" between subtags.
bool is_language_id(std::string_view text);

}  // namespace i18n

}  // namespace auralith
