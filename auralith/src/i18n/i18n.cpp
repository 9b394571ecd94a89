#include <auralith/i18n.hpp>

namespace auralith {

struct I18n::State {
    std::vector<std::string> languages{"en"};
    std::string current_language{"en"};
    std::string default_language{"en"};
};

I18n::I18n() : state_(std::make_unique<State>()) {}
I18n::~I18n() = default;
I18n::I18n(I18n&&) noexcept = default;
I18n& I18n::operator=(I18n&&) noexcept = default;

I18n I18n::load(const std::filesystem::path&, std::string_view) { return I18n(); }

std::string I18n::tr(std::string_view key) const { return std::string(key); }
std::string I18n::tr(std::string_view key, std::span<const TrArg>) const { return std::string(key); }
std::string I18n::tr(std::string_view key, std::initializer_list<TrArg> args) const {
    return tr(key, std::span<const TrArg>(args.begin(), args.size()));
}
bool I18n::has(std::string_view) const { return false; }
std::vector<LanguageEntry> I18n::languages() const {
    std::vector<LanguageEntry> out;
    for (const auto& id : state_->languages) out.push_back({id, id});
    return out;
}
const std::vector<std::string>& I18n::language_ids() const { return state_->languages; }
bool I18n::set_language(std::string_view language) {
    for (const auto& id : state_->languages) {
        if (id == language) {
            state_->current_language = id;
            return true;
        }
    }
    return false;
}
const std::string& I18n::current_language() const { return state_->current_language; }
const std::string& I18n::default_language() const { return state_->default_language; }
std::string I18n::system_language() const { return state_->default_language; }

namespace i18n {
std::vector<std::string> system_locales() { return {}; }
std::optional<std::string> system_locale() { return std::nullopt; }
bool is_language_id(std::string_view) { return false; }
}  // namespace i18n

}  // namespace auralith
