#pragma once
// ICU's full case mapping and character classes, for the menus' letter
// search, the text field, speech's trimming and the game's word searches.
// Texts are read with auralith/utf8.hpp, so invalid bytes count as U+FFFD.
#include <string>
#include <string_view>

namespace auralith::unicode {

// The first character of the full upper- or lower-case mapping (ß gives S, İ gives i).
char32_t upper_first(char32_t c);
char32_t lower_first(char32_t c);
// The whole text lower-cased with the full mapping, which may change its
// length ("İ" becomes "i" and a combining dot).
std::string lower(std::string_view text);
// ICU's alphabetic or decimal-digit classes.
bool is_letter_or_digit(char32_t c);
// Unicode White_Space, the set speech trims from a text's ends.
bool is_white_space(char32_t c);
// Empty, or nothing but white space (a no-break or ideographic space alone is blank).
bool is_blank(std::string_view text);

}  // namespace auralith::unicode
