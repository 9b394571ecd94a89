// naipora-catalogue-check: checks the game's Spanish catalogue against the
// keys the code asks for. Reads <locales>/es.ftl and every .ftl file of
// <locales>/es/ with the engine's Fluent parser and fails (exit 1) on
//   - a file that does not parse,
//   - a key defined twice, in one file or across files,
//   - a required key that no file defines,
//   - a `$` argument a message uses that no caller passes,
//   - a regional override of a card name.
// It reports the optional texts it found (flavour, numbered phrases,
// overrides) and the messages no list asks for. With --keys it only prints
// every key it checks, one a line (a numbered family as its base key).
// With --text KEY [name=value]... it prints the message as the game would
// speak it, from the catalogues the game finds and in the language it picks
// (AURALITH_LANG, else the system's); a value that reads whole as a number
// is passed as a number. Acceptance scripts wait on texts read this way.
// A developer tool; not shipped.
#include <auralith/i18n.hpp>
#include <auralith/storage.hpp>
#include <auralith/utf8.hpp>

#include "i18n/fluent_syntax.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game_config/catalogue_check.hpp"
#include "game_config/game_config.hpp"
#include "text/catalogue_keys.hpp"
#include "text/lookup.hpp"

namespace {

namespace fs = std::filesystem;
namespace fluent = auralith::fluent;
using naipora::text::KeyNeed;
using naipora::text::KeyUse;
using naipora::text::Regional;

struct Defined {
    const fluent::Message* message;
    std::string where;  // "file:line"
};

struct Catalogue {
    std::vector<fluent::Resource> resources;  // owns the messages
    std::map<std::string, Defined, std::less<>> messages;
    std::vector<std::string> errors;
};

std::vector<fs::path> catalogue_files(const fs::path& locales) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_regular_file(locales / "es.ftl", ec)) files.push_back(locales / "es.ftl");
    std::vector<fs::path> inner;
    for (fs::directory_iterator it(locales / "es", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".ftl") inner.push_back(it->path());
    std::sort(inner.begin(), inner.end());
    files.insert(files.end(), inner.begin(), inner.end());
    return files;
}

void read_catalogue(const fs::path& locales, Catalogue& cat) {
    for (const fs::path& file : catalogue_files(locales)) {
        const std::string name = file.lexically_relative(locales).generic_string();
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            cat.errors.push_back(name + ": cannot be read");
            continue;
        }
        if (!auralith::utf8_valid(text)) {
            cat.errors.push_back(name + ": the text is not valid UTF-8");
            continue;
        }
        fluent::Resource res = fluent::parse(text);
        for (const fluent::ParseError& e : res.errors)
            cat.errors.push_back(name + ":" + std::to_string(e.line) + ": " + e.message);
        cat.resources.push_back(std::move(res));
        for (const fluent::Entry& entry : cat.resources.back().entries) {
            const auto* m = std::get_if<fluent::Message>(&entry);
            if (m == nullptr) continue;
            const std::string where = name + ":" + std::to_string(m->line);
            const auto [it, fresh] = cat.messages.try_emplace(m->id, Defined{m, where});
            if (!fresh) cat.errors.push_back("key " + m->id + " defined twice: " + it->second.where + " and " + where);
        }
    }
}

// The `$` variables a message reads, following the messages it references
// (they see the caller's arguments); a term's variables are its own.
class Variables {
public:
    explicit Variables(const Catalogue& cat) : cat_(cat) {}

    std::set<std::string> of(const fluent::Message& m) {
        found_.clear();
        visiting_.clear();
        message(m);
        return found_;
    }

private:
    void message(const fluent::Message& m) {
        if (!visiting_.insert(m.id).second) return;
        if (m.value) pattern(*m.value);
        for (const fluent::Attribute& a : m.attributes) pattern(a.value);
    }

    void pattern(const fluent::Pattern& p) {
        for (const auto& element : p.elements)
            if (const auto* e = std::get_if<std::unique_ptr<fluent::Expression>>(&element)) expression(**e);
    }

    void arguments(const fluent::CallArguments& args) {
        for (const fluent::Expression& e : args.positional) expression(e);
    }

    void expression(const fluent::Expression& e) {
        if (const auto* v = std::get_if<fluent::VariableReference>(&e.node)) {
            found_.insert(v->id);
        } else if (const auto* r = std::get_if<fluent::MessageReference>(&e.node)) {
            if (const auto it = cat_.messages.find(r->id); it != cat_.messages.end()) message(*it->second.message);
        } else if (const auto* t = std::get_if<fluent::TermReference>(&e.node)) {
            if (t->arguments) arguments(*t->arguments);
        } else if (const auto* f = std::get_if<fluent::FunctionReference>(&e.node)) {
            arguments(f->arguments);
        } else if (const auto* s = std::get_if<fluent::SelectExpression>(&e.node)) {
            expression(*s->selector);
            for (const fluent::Variant& variant : s->variants) pattern(variant.value);
        } else if (const auto* n = std::get_if<fluent::NestedPlaceable>(&e.node)) {
            expression(*n->inner);
        }
    }

    const Catalogue& cat_;
    std::set<std::string> found_;
    std::set<std::string> visiting_;
};

bool strip_suffix(std::string_view& key, std::string_view suffix) {
    if (!key.ends_with(suffix)) return false;
    key.remove_suffix(suffix.size());
    return true;
}

// The family base of a numbered key ("base-3" gives "base"), or "".
std::string_view numbered_base(std::string_view key) {
    const auto dash = key.rfind('-');
    if (dash == std::string_view::npos || dash + 1 == key.size()) return {};
    const std::string_view digits = key.substr(dash + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    return key.substr(0, dash);
}

// One "name=value" argument of --text; nothing when it has no name.
std::optional<auralith::TrArg> text_argument(std::string_view arg) {
    const auto eq = arg.find('=');
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    const std::string name(arg.substr(0, eq));
    const std::string_view value = arg.substr(eq + 1);
    double number = 0.0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (!value.empty() && ec == std::errc() && end == value.data() + value.size()) return auralith::TrArg(name, number);
    return auralith::TrArg(name, value);
}

// --text KEY [name=value]...: the message resolved as the game resolves it.
int print_text(std::span<char*> args) {
    std::vector<auralith::TrArg> values;
    for (const char* a : args.subspan(1)) {
        auto arg = text_argument(a);
        if (!arg || !auralith::utf8_valid(a)) {
            std::fprintf(stderr, "naipora-catalogue-check: --text takes name=value arguments, not '%s'\n", a);
            return 2;
        }
        values.push_back(std::move(*arg));
    }
    const auralith::EngineConfig config = naipora::game_config();
    auralith::I18n i18n =
        auralith::I18n::load(auralith::app::find_assets_dir(config.assets_fallback) / "locales", config.default_language);
    const char* forced = std::getenv("AURALITH_LANG");
    if (forced == nullptr || *forced == '\0' || !i18n.set_language(forced)) (void)i18n.set_language(i18n.system_language());
    const std::string_view key = args.front();
    if (!i18n.has(key)) {
        std::fprintf(stderr, "naipora-catalogue-check: no message %.*s\n", static_cast<int>(key.size()), key.data());
        return 1;
    }
    std::printf("%s\n", naipora::text::tr(i18n, key, values).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char*> args(argv, static_cast<std::size_t>(argc));
    if (argc >= 3 && std::string_view(argv[1]) == "--text") return print_text(args.subspan(2));
    const bool list_keys = argc == 2 && std::string_view(argv[1]) == "--keys";
    if (argc != 2) {
        std::fprintf(stderr, "usage: naipora-catalogue-check LOCALES_DIR | --keys | --text KEY [name=value]...\n");
        return 2;
    }
    // The fixed keys of each module that words something, the texts read in
    // their regional forms, and the bases of numbered texts.
    const naipora::GameKeyLists& lists = naipora::game_key_lists();
    const auto& fixed_lists = lists.fixed;
    const auto& regional_lists = lists.regional;
    const auto& numbered_lists = lists.numbered;

    if (list_keys) {
        for (const KeyUse& u : naipora::text::catalogue_keys(fixed_lists, regional_lists, numbered_lists))
            std::printf("%s\n", u.key.c_str());
        return 0;
    }

    Catalogue cat;
    read_catalogue(argv[1], cat);
    if (cat.messages.empty() && cat.errors.empty())
        cat.errors.push_back("no Spanish catalogue in " + std::string(argv[1]));

    const std::vector<KeyUse> uses = naipora::text::catalogue_keys(fixed_lists, regional_lists, numbered_lists);
    std::map<std::string_view, const KeyUse*, std::less<>> by_key;
    for (const KeyUse& u : uses) by_key.emplace(u.key, &u);

    std::map<std::string_view, std::pair<std::size_t, std::size_t>> optional_found;  // group: found, asked
    for (const KeyUse& u : uses) {
        const bool present = cat.messages.count(u.key) != 0;
        if (u.need == KeyNeed::Required && !present)
            cat.errors.push_back("missing " + std::string(u.group) + " " + u.key);
        if (u.need == KeyNeed::Optional) {
            auto& [found, asked] = optional_found[u.group];
            found += present ? 1 : 0;
            asked += 1;
        }
    }

    std::vector<std::string> notes;
    std::size_t overrides = 0, numbered = 0;
    Variables variables(cat);
    for (const auto& [key, defined] : cat.messages) {
        std::string_view base = key;
        const bool regional = strip_suffix(base, "-es-ES") || strip_suffix(base, "-es-419");
        const KeyUse* use = nullptr;
        if (const auto it = by_key.find(base); it != by_key.end()) {
            use = it->second;
        } else if (const auto family = by_key.find(numbered_base(base));
                   family != by_key.end() && family->second->need == KeyNeed::Numbered) {
            use = family->second;
            ++numbered;
        }
        if (use == nullptr) {
            notes.push_back("no list asks for " + key + " (" + defined.where + ")");
            continue;
        }
        if (regional) {
            ++overrides;
            if (use->regional == Regional::Forbidden)
                cat.errors.push_back("card names carry no regional override: " + key + " (" + defined.where + ")");
            else if (use->regional == Regional::Unread)
                notes.push_back(key + " is never read: " + use->key + " has no regional form (" + defined.where + ")");
        }
        for (const std::string& v : variables.of(*defined.message)) {
            if (std::find(use->args.begin(), use->args.end(), v) == use->args.end())
                cat.errors.push_back(key + " uses $" + v + ", which no caller passes (" + defined.where + ")");
        }
    }

    for (const std::string& n : notes) std::printf("note: %s\n", n.c_str());
    for (const auto& [group, counts] : optional_found)
        std::printf("optional %.*s: %zu of %zu\n", static_cast<int>(group.size()), group.data(), counts.first,
                    counts.second);
    std::printf("numbered phrases: %zu\nregional overrides: %zu\n", numbered, overrides);
    for (const std::string& e : cat.errors) std::printf("error: %s\n", e.c_str());
    std::printf("es: %zu messages, %zu keys asked for, %zu errors\n", cat.messages.size(), uses.size(),
                cat.errors.size());
    return cat.errors.empty() ? 0 : 1;
}
