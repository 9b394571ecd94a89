/*
 * Loads Fluent catalogues from a directory, one bundle per language, and turns keys into formatted
 * text for the current language. load() gathers each language's texts, parses them into a bundle
 * and then picks the default language. Lookups walk a fixed chain of bundles, game texts before
 * built-in engine texts for the current language and then for the default, and the first bundle
 * that has the key wins. The chain holds raw pointers into the bundle maps, so a change to the
 * maps, the current language or the default language must be followed by rebuild_chain() before
 * the next lookup.
 */
#include <auralith/i18n.hpp>
#include <auralith/log.hpp>
#include <auralith/utf8.hpp>

#include "i18n/builtin.hpp"
#include "i18n/fluent_bundle.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

namespace auralith {

namespace fs = std::filesystem;

// Each id in `languages` has a bundle in `game_bundles`, and the list is never left empty. Game
// bundles are looked up by full id ("pt-BR"), engine bundles by primary subtag ("pt").
struct I18n::State {
    std::vector<std::string> languages{"en"};
    std::string current_language{"en"};
    std::string default_language{"en"};
    std::unordered_map<std::string, fluent::FluentBundle> game_bundles;
    std::unordered_map<std::string, fluent::FluentBundle> engine_bundles;
    // The lookup order for the current language, rebuilt when it changes;
    // absent bundles are null. The maps never change after loading, so the
    // pointers stay valid.
    std::array<const fluent::FluentBundle*, 5> chain{};
    std::shared_ptr<spdlog::logger> log = log::get("auralith::i18n");

    void rebuild_chain();
};

namespace {

using BundleMap = std::unordered_map<std::string, fluent::FluentBundle>;

// The pointer refers to the element inside the map and is valid until that element is erased or
// the map is cleared.
const fluent::FluentBundle* find(const BundleMap& map, std::string_view id) {
    const auto it = map.find(std::string(id));
    return it == map.end() ? nullptr : &it->second;
}

// "pt-BR" and "pt_BR" both give "pt". Without a separator find_first_of returns npos, so the whole
// id comes back. The result is a view into the argument.
std::string_view primary_subtag(std::string_view id) { return id.substr(0, id.find_first_of("-_")); }

// Language ids compared the way users write them: any case, "_" or "-".
std::string fold_id(std::string_view id) {
    std::string out(id);
    for (auto& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '_') c = '-';
    }
    return out;
}

// The pattern `key` names in `bundle`: a message value, or for "msg.attr"
// the attribute of the message "msg" when the bundle has that message.
const fluent::Pattern* find_pattern(const fluent::FluentBundle& bundle, std::string_view key) {
    // The split is at the first dot: "menu.title" looks for attribute "title" of message "menu".
    // If "menu" exists without that attribute the result is null for this bundle, and tr() goes on
    // to the next one.
    if (const auto dot = key.find('.'); dot != std::string_view::npos) {
        if (const auto* message = bundle.message(key.substr(0, dot))) {
            const auto name = key.substr(dot + 1);
            for (const auto& attribute : message->attributes) {
                if (attribute.id == name) return &attribute.value;
            }
            return nullptr;
        }
    }
    const auto* message = bundle.message(key);
    // A message may consist of attributes only, in which case it has no value to format.
    if (message == nullptr || !message->value) return nullptr;
    return &*message->value;
}

enum class ReadResult : std::uint8_t { ok, unreadable, too_large };

// `out` is meaningful only when the result is ok, because later checks can fail after it was
// filled. Text that is not valid UTF-8 counts as unreadable.
ReadResult read_text(const fs::path& path, std::string& out) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return ReadResult::unreadable;
    if (size > fluent::max_source_bytes) return ReadResult::too_large;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadResult::unreadable;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return ReadResult::unreadable;
    // The file may have grown since it was measured.
    if (out.size() > fluent::max_source_bytes) return ReadResult::too_large;
    if (!utf8_valid(out)) return ReadResult::unreadable;
    return ReadResult::ok;
}

// Sorting makes the load order independent of the file system's listing order. A directory that
// can't be opened gives an empty list, and an error midway keeps the entries read so far.
std::vector<fs::path> sorted_entries(const fs::path& dir) {
    std::vector<fs::path> entries;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return entries;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    return entries;
}

}  // namespace

void I18n::State::rebuild_chain() {
    // With current "pt-BR" and default "en" the order is game "pt-BR", engine "pt", game "en",
    // engine "en", engine "en". A repeated bundle does no harm, since lookups stop at the first
    // hit.
    chain = {find(game_bundles, current_language), find(engine_bundles, primary_subtag(current_language)),
             find(game_bundles, default_language), find(engine_bundles, primary_subtag(default_language)),
             find(engine_bundles, "en")};
}

// Gives a usable object without any files: an empty "en" game bundle backed by the built-in engine
// texts.
I18n::I18n() : state_(std::make_unique<State>()) {
    state_->game_bundles.emplace("en", fluent::FluentBundle("en"));
    state_->engine_bundles = i18n::builtin_bundles();
    state_->rebuild_chain();
}

I18n::~I18n() = default;
// A move hands over the heap-allocated State itself, so the chain's pointers into its maps stay
// valid.
I18n::I18n(I18n&&) noexcept = default;
I18n& I18n::operator=(I18n&&) noexcept = default;

I18n I18n::load(const fs::path& dir, std::string_view default_language) {
    I18n result;
    State& state = *result.state_;
    state.languages.clear();
    // The engine bundles from the constructor are kept. From here until rebuild_chain() at the end
    // the chain points to a destroyed bundle, so no lookup may happen in between.
    state.game_bundles.clear();
    const auto& log = state.log;

    for (const auto& entry : sorted_entries(dir)) {
        // The file "de.ftl" and the folder "de" both give "de". The folder sorts first, so when
        // both supply texts the file's bundle replaces the folder's.
        const auto stem = entry.stem().native();
        if (!utf8_valid(stem)) continue;

        std::error_code ec;
        std::vector<fs::path> files;
        if (fs::is_directory(entry, ec)) {
            for (const auto& inner : sorted_entries(entry)) {
                if (inner.extension() == ".ftl" && fs::is_regular_file(inner, ec)) files.push_back(inner);
            }
        } else if (entry.extension() == ".ftl") {
            files.push_back(entry);
        }

        std::vector<std::pair<std::string, std::string>> texts;  // (name for messages, text)
        for (const auto& file : files) {
            std::string text;
            const auto name = file.lexically_relative(dir).generic_string();
            switch (read_text(file, text)) {
                case ReadResult::ok:
                    texts.emplace_back(name, std::move(text));
                    break;
                case ReadResult::too_large:
                    log->warn("i18n: {}: {}", stem, name + " is larger than 16 MiB");
                    break;
                case ReadResult::unreadable:
                    break;
            }
        }
        // Checked before the language id, so an unrelated folder without catalogues causes no
        // warning.
        if (texts.empty()) continue;

        if (!i18n::is_language_id(stem)) {
            log->warn("i18n: {} is not a language id", stem);
            continue;
        }

        fluent::FluentBundle bundle(stem);
        for (auto& [name, text] : texts) {
            auto resource = fluent::parse(text);
            // Must be taken before `resource` is moved into the bundle.
            const bool clean = resource.errors.empty();
            for (const auto& error : resource.errors) {
                log->warn("i18n: {}: parse error {}", stem, name + ":" + std::to_string(error.line) + ": " + error.message);
            }
            const auto add_errors = bundle.add_resource(std::move(resource));
            if (!clean) continue;
            for (const auto& error : add_errors) {
                log->warn("i18n: {}: {}", stem, name + ":" + std::to_string(error.line) + ": " + error.message);
            }
        }
        // A language met twice (a file and a folder) keeps the later bundle
        // but its first place in the list.
        state.game_bundles.insert_or_assign(stem, std::move(bundle));
        if (std::find(state.languages.begin(), state.languages.end(), stem) == state.languages.end()) {
            state.languages.push_back(stem);
        }
    }

    // Guarantees a non-empty list, which the front() call below relies on.
    if (state.languages.empty()) {
        log->warn("i18n: no locales found in {}", dir.string());
        state.game_bundles.emplace("en", fluent::FluentBundle("en"));
        state.languages.push_back("en");
    }
    // The match is exact, including case and separator. Without one, the first language in sorted
    // order becomes the default.
    const bool has_default = state.game_bundles.contains(std::string(default_language));
    state.default_language = has_default ? std::string(default_language) : state.languages.front();
    state.current_language = state.default_language;
    state.rebuild_chain();
    return result;
}

std::string I18n::tr(std::string_view key) const { return tr(key, std::span<const TrArg>()); }

std::string I18n::tr(std::string_view key, std::initializer_list<TrArg> args) const {
    return tr(key, std::span<const TrArg>(args.begin(), args.size()));
}

// Formatting errors don't move the search on to the next bundle: they are logged and the text is
// returned as formatted. A key found nowhere is returned itself, so the gap shows up on screen.
std::string I18n::tr(std::string_view key, std::span<const TrArg> args) const {
    for (const auto* bundle : state_->chain) {
        if (bundle == nullptr) continue;
        const auto* pattern = find_pattern(*bundle, key);
        if (pattern == nullptr) continue;
        std::vector<std::string> errors;
        auto text = bundle->format_pattern(*pattern, args, errors);
        for (const auto& error : errors) state_->log->debug("i18n: {}: {}", key, error);
        return text;
    }
    state_->log->debug("i18n: missing key {}", key);
    return std::string(key);
}

// Walks the same chain as tr(), but looks the key up whole and accepts only a message with a
// value.
bool I18n::has(std::string_view key) const {
    for (const auto* bundle : state_->chain) {
        if (bundle == nullptr) continue;
        const auto* message = bundle->message(key);
        if (message != nullptr && message->value) return true;
    }
    return false;
}

std::vector<LanguageEntry> I18n::languages() const {
    std::vector<LanguageEntry> out;
    out.reserve(state_->languages.size());
    for (const auto& id : state_->languages) {
        std::string name = id;
        // The display name comes from the language's own bundle, not the chain, so another
        // language's name can't stand in for it. Without "locale-name" the id is shown.
        if (const auto* bundle = find(state_->game_bundles, id)) {
            if (const auto* message = bundle->message("locale-name"); message != nullptr && message->value) {
                std::vector<std::string> errors;
                name = bundle->format_pattern(*message->value, {}, errors);
            }
        }
        out.push_back({id, std::move(name)});
    }
    return out;
}

const std::vector<std::string>& I18n::language_ids() const { return state_->languages; }

// Needs the exact id of a loaded language. For an unknown one it returns false and leaves the
// current language and the chain as they were.
bool I18n::set_language(std::string_view language) {
    if (!state_->game_bundles.contains(std::string(language))) return false;
    state_->current_language = std::string(language);
    state_->rebuild_chain();
    return true;
}

// Refers to the live field, so a later set_language() changes what the caller sees through it.
const std::string& I18n::current_language() const { return state_->current_language; }
const std::string& I18n::default_language() const { return state_->default_language; }

std::string I18n::system_language() const {
    const auto preferred = i18n::system_locale();
    if (!preferred) return state_->default_language;
    const auto whole = fold_id(*preferred);
    const auto primary = fold_id(primary_subtag(*preferred));
    // The full id is tried against all languages before the primary subtag, so an exact match wins
    // wherever it stands in the list. For "pt_BR" with "en" and "pt" loaded, "pt-br" matches
    // nothing and then "pt" does. The id is returned as loaded, ready for set_language().
    for (const auto& wanted : {whole, primary}) {
        for (const auto& id : state_->languages) {
            if (fold_id(id) == wanted) return id;
        }
    }
    return state_->default_language;
}

}  // namespace auralith
