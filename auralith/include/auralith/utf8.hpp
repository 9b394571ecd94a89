#pragma once
#include <string_view>

namespace auralith {

// Strict UTF-8 check: no overlong forms, no surrogates, nothing above U+10FFFF.
bool utf8_valid(std::string_view bytes) noexcept;

}  // namespace auralith
