/*
 * Converts between UTF-8 and code points, and maps case and classifies characters through ICU.
 * Text enters through decode(), which replaces malformed input with U+FFFD, so later steps work on
 * valid code points. ICU's string mappings need UTF-16, so the case functions build UTF-16 units,
 * map them, and read code points back. The single-character mappings return one code point, while
 * lower() maps a whole string and may change its length.
 */
#include <auralith/unicode.hpp>

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace auralith::unicode {

// The lead byte gives the length and the top bits, and each continuation byte adds six more. For
// E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC.
std::u32string decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = 0;
        char32_t c = 0;
        if (b < 0x80) {
            len = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            c = b & 0x07;
        }
        // The length test comes before the loop, so a sequence cut off by the end of the text is
        // rejected without reading past it.
        bool ok = len != 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        if (ok) {
            // A value that fits a shorter form is refused, so C0 80 does not become U+0000.
            // Surrogates and values above U+10FFFF are refused too.
            const bool overlong = (len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
            if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) ok = false;
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Just one byte is skipped, so decoding resumes at the next byte: E2 82 41 gives
            // U+FFFD, U+FFFD, 'A'.
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

// Each branch puts the high bits in the lead byte and six bits in each following one; U+00E9
// becomes C3 A9.
std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += encode(c);
    return out;
}

namespace {

using Mapper = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// Full case mapping can yield several code points, and just the first is kept: the capital of
// U+00DF is "SS", so the result is 'S'. Wherever mapping is not possible, c comes back unchanged.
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
    // A result too long for dest is reported as a failure status, so it also ends here.
    if (U_FAILURE(status) || len <= 0) return c;
    UChar32 first = 0;
    int32_t at = 0;
    U16_NEXT(dest, at, len, first);
    return static_cast<char32_t>(first);
}

}  // namespace

char32_t upper_first(char32_t c) {
    // ASCII letters are answered without calling ICU.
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
    // The whole text goes to ICU in one call, because some mappings depend on neighbours, such as
    // the Greek sigma at the end of a word.
    for (const char32_t c : decode(text)) {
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
    // This call has no buffer and just measures, so the overflow status is the expected outcome
    // and not an error. The length can differ from the source's.
    const int32_t needed = u_strToLower(nullptr, 0, src, src_len, "", &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(text);
    std::u16string out(static_cast<std::size_t>(needed), u'\0');
    // ICU functions return at once when handed a failure status, so the overflow from measuring
    // must be cleared before the real call.
    status = U_ZERO_ERROR;
    // The buffer has no room for a terminator; ICU reports that as a warning, which U_FAILURE does
    // not count.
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
    return encode(points);
}

bool is_letter_or_digit(char32_t c) {
    const auto cp = static_cast<UChar32>(c);
    // The Alphabetic property is wider than letters and also covers letter numbers such as Roman
    // numerals; u_isdigit adds the decimal digits of other scripts.
    return u_hasBinaryProperty(cp, UCHAR_ALPHABETIC) || u_isdigit(cp);
}

}  // namespace auralith::unicode
