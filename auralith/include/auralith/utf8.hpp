#pragma once
// UTF-8 text: the strict check, and decoding and encoding code points. The
// one decoder of the engine and the game: an ill-formed byte decodes as
// U+FFFD on its own (the next byte starts afresh), so nothing is lost
// silently and nothing invalid is ever written back.
#include <cstddef>
#include <string>
#include <string_view>

namespace auralith {

// Strict UTF-8 check: no overlong forms, no surrogates, nothing above U+10FFFF.
bool utf8_valid(std::string_view bytes) noexcept;

namespace utf8 {

struct CodePoint {
    char32_t value = 0;      // U+FFFD when not valid
    std::size_t length = 0;  // bytes taken: 1 for an ill-formed byte
    bool valid = false;
};

// The code point that begins `bytes` (not empty).
CodePoint next(std::string_view bytes) noexcept;

std::u32string decode(std::string_view text);

// Surrogates and values past U+10FFFF append U+FFFD.
void append(std::string& out, char32_t c);
std::string encode(char32_t c);
std::string encode(std::u32string_view text);

// The text with each ill-formed byte replaced by U+FFFD.
std::string lossy(std::string_view bytes);

}  // namespace utf8
}  // namespace auralith
