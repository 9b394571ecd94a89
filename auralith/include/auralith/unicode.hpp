#pragma once
// Code points of UTF-8 texts and ICU's full case mapping and character
// classes, for the menus' letter search, the text field and the game's word
// searches. Invalid bytes decode as U+FFFD so nothing is lost silently and
// nothing invalid is ever written back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace auralith::unicode {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
std::string encode(char32_t c);
// The first character of the full upper- or lower-case mapping (ß gives S, İ gives i).
char32_t upper_first(char32_t c);
char32_t lower_first(char32_t c);
// The whole text lower-cased with the full mapping, which may change its
// length ("İ" becomes "i" and a combining dot).
std::string lower(std::string_view text);
// ICU's alphabetic or decimal-digit classes.
bool is_letter_or_digit(char32_t c);

}  // namespace auralith::unicode
