/*
 * Upper- and lower-casing and character classes, done through ICU. ICU's string functions work on
 * UTF-16, so a single code point or a whole decoded UTF-8 text is turned into UTF-16, mapped, and
 * turned back. The single-character functions keep just the first code point of a mapping, while
 * the string function keeps the full result.
 */
#include <auralith/unicode.hpp>
#include <auralith/utf8.hpp>

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace auralith::unicode {

namespace {

using Mapper = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// Surrogates, values above U+10FFFF and failed mappings come back unchanged. A mapping may yield
// several code points: U+00DF upper-cases to "SS", so len is 2 and the result is 'S'.
char32_t map_first(char32_t c, Mapper mapper) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return c;
    UChar src[2];
    int32_t n = 0;
    UBool error = false;
    U16_APPEND(src, n, 2, static_cast<UChar32>(c), error);
    if (error) return c;
    UChar dest[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t len = mapper(dest, 8, src, n, "", &status);
    if (U_FAILURE(status) || len <= 0) return c;
    UChar32 first = 0;
    int32_t at = 0;
    U16_NEXT(dest, at, len, first);
    return static_cast<char32_t>(first);
}

}  // namespace

char32_t upper_first(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    return map_first(c, &u_strToUpper);
}

char32_t lower_first(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    return map_first(c, &u_strToLower);
}

std::string lower(std::string_view text) {
    // Decoding first turns invalid bytes into U+FFFD, as everywhere here.
    std::u16string utf16;
    utf16.reserve(text.size());
    for (const char32_t c : utf8::decode(text)) {
        UChar units[2];
        int32_t n = 0;
        UBool error = false;
        U16_APPEND(units, n, 2, static_cast<UChar32>(c), error);
        if (error) continue;  // not reached: decoded points are valid
        utf16.append(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(n));
    }
    if (utf16.empty()) return {};
    const auto* src = reinterpret_cast<const UChar*>(utf16.data());
    const auto src_len = static_cast<int32_t>(utf16.size());
    UErrorCode status = U_ZERO_ERROR;
    // Sizing pass: without a buffer ICU returns the length it needs and reports an overflow, which
    // is expected here. The length can differ from the input's: U+0130 lower-cases to two units, i
    // and U+0307.
    const int32_t needed = u_strToLower(nullptr, 0, src, src_len, "", &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(text);
    std::u16string out(static_cast<std::size_t>(needed), u'\0');
    // ICU functions return at once when the status already holds a failure, so the overflow of the
    // sizing pass must be cleared first.
    status = U_ZERO_ERROR;
    u_strToLower(reinterpret_cast<UChar*>(out.data()), needed, src, src_len, "", &status);
    if (U_FAILURE(status)) return std::string(text);
    std::u32string points;
    points.reserve(out.size());
    const auto* units = reinterpret_cast<const UChar*>(out.data());
    for (int32_t at = 0; at < needed;) {
        UChar32 c = 0;
        U16_NEXT(units, at, needed, c);
        points.push_back(static_cast<char32_t>(c));
    }
    return utf8::encode(points);
}

bool is_letter_or_digit(char32_t c) {
    const auto cp = static_cast<UChar32>(c);
    return u_hasBinaryProperty(cp, UCHAR_ALPHABETIC) || u_isdigit(cp);
}

bool is_white_space(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

// Empty text counts as blank, since all_of holds for an empty range.
bool is_blank(std::string_view text) {
    const std::u32string chars = utf8::decode(text);
    return std::all_of(chars.begin(), chars.end(), is_white_space);
}

}  // namespace auralith::unicode
