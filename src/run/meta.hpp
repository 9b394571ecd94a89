#pragma once
// Progress that outlives runs: the enemies met and recruited, the runs
// finished and won, the furthest act and the highest difficulty unlocked.
//
// Kept as compact JSON text (the six keys in declared order). Reading never
// fails: a text that is not exactly a record (a key missing or repeated, a
// value of the wrong type or width, anything after the object) is no
// progress, the default record; the caller's next write replaces it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace naipora {

struct Meta {
    std::vector<std::string> seen;      // enemy ids met, in order, each once
    std::vector<std::string> fichados;  // enemy ids recruited, in order, each once
    std::uint8_t desesperacion_max = 0;
    std::uint32_t runs = 0;
    std::uint32_t wins = 0;
    std::uint8_t best_act = 0;

    bool operator==(const Meta&) const = default;

    // Append when no entry equals the id byte for byte.
    void add_seen(std::string_view id);
    // Seen as well, first.
    void add_fichado(std::string_view id);

    std::string to_json() const;
    static Meta from_json(std::string_view text);
    // The same reader, telling an unreadable text apart from an empty record
    // (kept aside before it is replaced).
    static std::optional<Meta> parse(std::string_view text);
};

}  // namespace naipora
