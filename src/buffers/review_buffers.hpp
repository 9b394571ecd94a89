#pragma once
// The eleven review buffers of a fight: what the player steps through with
// Ctrl and the arrow keys without leaving the combat screen.
//
// Nothing is cached. The caller builds a `BufferContext` for each key press
// and lends its review state (the buffer and the cursor, two numbers it
// keeps); every read recomputes the buffer's items from the fight and the
// lines the screen has collected, so a buffer never goes stale. A cursor left
// past the end of a buffer that shrank is clamped on the next read.
//
// The combat screen turns keys into these calls and plays the sounds; the
// room screens reuse `move_cursor` to browse card pages. Main thread only.
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/combat.hpp"
#include "text/cards.hpp"
#include "text/lookup.hpp"

namespace naipora::buffers {

using text::I18n;

// In the order Ctrl+ArrowRight walks them.
enum class ReviewBuffer : std::uint8_t {
    Card = 0,  // the details of whatever the focus rests on
    Hand = 1,
    Enemies = 2,
    You = 3,
    Statuses = 4,
    Log = 5,  // the three collected lists, newest line first
    Dialogue = 6,
    Environment = 7,
    DrawPile = 8,  // names sorted, so the draw order stays secret
    DiscardPile = 9,  // newest card first
    ExhaustPile = 10,
};
inline constexpr std::uint64_t REVIEW_BUFFER_COUNT = 11;

// What the combat screen's focus rests on.
namespace focus {
struct HandCard {
    std::uint32_t instance = 0;
    bool operator==(const HandCard&) const = default;
};
struct PotionSlot {
    std::uint64_t slot = 0;
    bool operator==(const PotionSlot&) const = default;
};
struct Player {
    bool operator==(const Player&) const = default;
};
struct Enemy {
    std::size_t index = 0;
    bool operator==(const Enemy&) const = default;
};
// The focused row's cursor is past its list.
struct Nothing {
    bool operator==(const Nothing&) const = default;
};
}  // namespace focus
using BufferFocus = std::variant<focus::HandCard, focus::PotionSlot, focus::Player, focus::Enemy, focus::Nothing>;

// Everything a buffer reads, borrowed for one key press.
struct BufferContext {
    BufferFocus focus;
    const I18n& i18n;
    const Combat& combat;
    std::span<const std::string> log_lines;
    std::span<const std::string> dialogue_lines;
    std::span<const std::string> environment_lines;
    Region region = Region::Ambas;
};

// The caller's review state, lent for one call: the current buffer (0..10;
// anything above is a broken invariant) and the item cursor in it.
struct ReviewState {
    std::uint64_t& buffer;
    std::uint64_t& cursor;
};

struct CursorStep {
    std::string text;
    bool at_edge = false;  // refused at an end of the list, or the list is empty
};

// Moves to the buffer `delta` away (wrapping both ways), puts the cursor on
// its first item and returns "buffer-cambia" with the buffer's name, a space
// and that item (or the buffer's empty message).
std::string switch_buffer(ReviewState state, std::int32_t delta, const BufferContext& context);

// The item under the cursor (clamped first), or the empty message.
std::string read_current(ReviewState state, const BufferContext& context);

// One step inside the current buffer; an empty buffer speaks its empty
// message as an edge and leaves the cursor alone.
CursorStep move_in_buffer(ReviewState state, bool forward, const BufferContext& context);

// One step on any list of texts: forward goes toward the last item. A step
// past either end stays there and says which end ("buffer-abajo" at item 0,
// "buffer-arriba" at the last) before the item. `items` must not be empty.
CursorStep move_cursor(const I18n& i18n, std::uint64_t& cursor, bool forward, std::span<const std::string> items);

// The items of one buffer, in the order they are browsed.
std::vector<std::string> buffer_items(ReviewBuffer buffer, const BufferContext& context);

// The name a pile buffer gives a card: "carta-minimalista" when hidden.
inline std::string pile_card_name(const I18n& i18n, const CombatCard& card, Region region) {
    return text::spoken_card_name(i18n, card, region);
}

// The variant a card's texts read: under ambas, cards alternate by instance.
using text::card_variant;

}  // namespace naipora::buffers
