#pragma once
// Small pieces the room screens share beyond the game menu (screens/
// room_menu.hpp): reading a number back out of an item id, the items that are
// text lines, a card's name when the tables know it, the room's music, and
// the joining of the parts of one spoken text.
#include <auralith/menu.hpp>

#include <charconv>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/lookup.hpp"

namespace auralith {
class App;
}

namespace naipora::screens {

// The number that follows `prefix` in an item id ("c3" with "c" gives 3): decimal
// digits, a leading "+" accepted (and a "-" for a signed type); nothing for an
// id with another prefix, no digits, anything after them, or an overflow.
template <std::integral T>
std::optional<T> item_number(std::string_view id, std::string_view prefix) {
    if (!id.starts_with(prefix)) return std::nullopt;
    id.remove_prefix(prefix.size());
    const bool plus = id.starts_with('+');
    if (plus) id.remove_prefix(1);
    if (id.empty() || id.front() == '+' || (plus && id.front() == '-')) return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (ec != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return value;
}

// The id of item `n` under `prefix` ("c" and 3 give "c3"), as `item_number`
// reads it back. Built by appending: `"c" + std::to_string(n)` makes g++ 12
// warn of an overlapping copy that cannot happen.
inline std::string item_id(std::string_view prefix, std::size_t n) {
    std::string id(prefix);
    id += std::to_string(n);
    return id;
}

// A menu item read as a line of text: no role word, activating it does nothing
// of its own.
auralith::MenuItem text_line_item(std::string id, std::string label);

// The card's name in the variant when the card tables know the id.
std::optional<std::string> known_card_name(const text::I18n& i18n, std::string_view card_id, text::Variant variant);

// Starts a room's looping music when the sound library has it, once it is
// decoded (music/music_start.hpp).
void start_room_music(auralith::App& app, std::string_view name);

// The parts that are not blank, joined by one blank, with a full stop after
// a part that ends no sentence (a title).
std::string spoken_join(std::span<const std::string> parts);

}  // namespace naipora::screens
