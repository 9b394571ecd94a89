#pragma once
// Tables with one row per value of an enumeration, such as
// `{Key::Backquote, "Backquote"}`. `rows_in_order` lets a `static_assert`
// check that row i holds value i and that every value has its row, so a row
// added, dropped or moved out of place fails the build instead of naming the
// wrong thing.
#include <cstddef>
#include <iterator>

namespace auralith {

template <class Rows, class Field>
constexpr bool rows_in_order(const Rows& rows, std::size_t count, Field field) {
    if (std::size(rows) != count) return false;
    std::size_t i = 0;
    for (const auto& row : rows)
        if (static_cast<std::size_t>(row.*field) != i++) return false;
    return true;
}

}  // namespace auralith
