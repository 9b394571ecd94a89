/*
 * Builds one text bundle per built-in language by finding its embedded .ftl file, parsing it and
 * moving the result into a bundle. Parse errors and duplicate ids, which the parser and the bundle
 * merely return, are fatal here, so a returned map holds all three languages complete.
 */
#include <auralith/fatal_error.hpp>
#include <auralith/i18n.hpp>

#include "i18n/builtin.hpp"
#include "i18n/embedded.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace auralith::i18n {

std::unordered_map<std::string, fluent::FluentBundle> builtin_bundles() {
    static constexpr std::array<std::string_view, 3> ids = {"en", "es", "pt"};
    std::unordered_map<std::string, fluent::FluentBundle> bundles;
    const auto files = auralith_builtin_locales();
    for (const auto id : ids) {
        if (!is_language_id(id)) fatal("engine locale id " + std::string(id));
        const auto name = std::string(id) + ".ftl";
        // For "es" this looks for the embedded name "es.ftl".
        const auto file = std::find_if(files.begin(), files.end(), [&](const EmbeddedFile& f) { return f.name == name; });
        if (file == files.end()) fatal("engine locale parses");
        fluent::FluentBundle bundle{std::string(id)};
        auto resource = fluent::parse(file->bytes);
        if (!resource.errors.empty()) fatal("engine locale parses");
        if (!bundle.add_resource(std::move(resource)).empty()) fatal("engine locale has no duplicate keys");
        bundles.emplace(std::string(id), std::move(bundle));
    }
    return bundles;
}

}  // namespace auralith::i18n
