/*
 * Finds the glossary terms named in a text by comparing lowercased code points, then words each
 * match through one message.
 */
#include "text/glossary.hpp"

#include <auralith/unicode.hpp>
#include <auralith/utf8.hpp>

#include <algorithm>
#include <set>

namespace naipora::text {

namespace {

// Whether `word` stands in `text` with no letter or digit right before or
// right after it; an occurrence inside a longer word is passed over.
bool has_whole_word(const std::u32string& text, const std::u32string& word) {
    // An empty name would otherwise be found at once in any text.
    if (word.empty()) return false;
    const auto boundary = [&](std::size_t at) { return !auralith::unicode::is_letter_or_digit(text[at]); };
    // The search resumes one character on after a rejected match. In "ecos eco", "eco" fails at 0
    // because an "s" follows, then matches at 5, where the text ends.
    for (std::size_t at = text.find(word); at != std::u32string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || boundary(at - 1)) && (end == text.size() || boundary(end))) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> glossary_entries(const I18n& i18n, std::string_view text) {
    std::vector<std::string> out;
    std::set<std::string> names_seen;
    // Decoded to code points so that the neighbour checks see whole characters, accented letters
    // included, and not single UTF-8 bytes.
    const std::u32string haystack = auralith::utf8::decode(auralith::unicode::lower(text));
    for (const std::string_view base : GLOSSARY_KEYS) {
        const std::string name_key = std::string(base) + "-nombre";
        const std::string desc_key = std::string(base) + "-desc";
        // A term lacking either text is skipped.
        if (!i18n.has(name_key) || !i18n.has(desc_key)) continue;
        std::string name = i18n.tr(name_key);
        if (names_seen.count(name) != 0) continue;
        if (!has_whole_word(haystack, auralith::utf8::decode(auralith::unicode::lower(name)))) continue;
        names_seen.insert(name);
        const TrArg args[] = {{"nombre", name}, {"desc", i18n.tr(desc_key)}};
        out.push_back(i18n.tr("glosario-entrada", args));
    }
    return out;
}

}  // namespace naipora::text
