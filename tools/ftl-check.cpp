// Checks Fluent catalogues: prints "<file>: N messages, M errors" for each
// file given, then each error with its line. Exits 1 when any file has an
// error (syntax errors, ids defined twice, bytes that are not UTF-8).
#include <auralith/utf8.hpp>

#include "i18n/fluent_bundle.hpp"
#include "i18n/fluent_syntax.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

namespace {

struct Problem {
    std::uint32_t line;
    std::string message;
};

// Returns false when the file cannot be read at all.
bool check(const char* path, std::size_t& messages, std::vector<Problem>& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text;
    // Read at most one byte past the bound so a huge file is not slurped.
    text.resize(auralith::fluent::max_source_bytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return false;
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > auralith::fluent::max_source_bytes) {
        problems.push_back({1, "the file is larger than 16 MiB"});
        return true;
    }
    if (!auralith::utf8_valid(text)) {
        std::uint32_t line = 1;
        std::size_t good = 0;
        // Find the first line that is not valid UTF-8.
        while (good < text.size()) {
            const auto end = text.find('\n', good);
            const auto stop = end == std::string::npos ? text.size() : end;
            if (!auralith::utf8_valid(std::string_view(text).substr(good, stop - good))) break;
            good = stop + 1;
            ++line;
        }
        problems.push_back({line, "the text is not valid UTF-8"});
        return true;
    }
    auto resource = auralith::fluent::parse(text);
    for (const auto& entry : resource.entries) {
        if (std::holds_alternative<auralith::fluent::Message>(entry)) ++messages;
    }
    for (const auto& error : resource.errors) problems.push_back({error.line, error.message});
    auralith::fluent::FluentBundle bundle("en");
    for (const auto& error : bundle.add_resource(std::move(resource))) problems.push_back({error.line, error.message});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ftl-check FILE.ftl...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::size_t messages = 0;
        std::vector<Problem> problems;
        if (!check(argv[i], messages, problems)) {
            std::printf("%s: cannot be read\n", argv[i]);
            status = 1;
            continue;
        }
        std::printf("%s: %zu messages, %zu errors\n", argv[i], messages, problems.size());
        for (const auto& problem : problems) {
            std::printf("%s:%u: %s\n", argv[i], static_cast<unsigned>(problem.line), problem.message.c_str());
        }
        if (!problems.empty()) status = 1;
    }
    return status;
}
