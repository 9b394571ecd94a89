#pragma once
// Files compiled into the program (the engine's built-in text catalogues).
#include <span>
#include <string_view>

namespace auralith {

struct EmbeddedFile {
    std::string_view name;   // file name without folder, e.g. "es.ftl"
    std::string_view bytes;
};

}  // namespace auralith

std::span<const auralith::EmbeddedFile> auralith_builtin_locales();
