/*
 * Turns the current state of a fight into lists of lines and moves a cursor over them. The public
 * calls check the lent buffer number, build that buffer's lines with buffer_items, and then read
 * or step the cursor. The card buffer alone depends on the focus, through focus_items; the others
 * read the fight or the collected lines. The cursor and buffer number belong to the caller and are
 * changed through the references in ReviewState.
 */
#include "buffers/review_buffers.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "auralith/fatal_error.hpp"
#include "buffers/buffer_contents.hpp"
#include "text/potions.hpp"

namespace naipora::buffers {

namespace {

// The rows follow the enum's numbering, since name_key and empty_message index the table with the
// enum value; a buffer inserted in one must go to the same place in the other.
struct BufferRow {
    std::string_view name;
    std::string_view empty;  // none for the player's buffer, never empty
};

// By `ReviewBuffer`; the card buffer's name depends on the focus.
constexpr std::array<BufferRow, REVIEW_BUFFER_COUNT> kBuffers = {{
    {"buffer-carta", "buffer-vacio-carta"},
    {"buffer-mano", "buffer-vacio-mano"},
    {"buffer-enemigos", "buffer-vacio-enemigos"},
    {"buffer-tu", ""},
    {"buffer-estados", "buffer-vacio-estados"},
    {"buffer-registro", "buffer-vacio-registro"},
    {"buffer-dialogo", "buffer-vacio-dialogo"},
    {"buffer-entorno", "buffer-vacio-entorno"},
    {"buffer-robo", "buffer-vacio-pila"},
    {"buffer-descarte", "buffer-vacio-pila"},
    {"buffer-agotadas", "buffer-vacio-pila"},
}};

// The gate between the caller's raw number and the enum: 10 passes, 11 stops the program. Casting
// without it would let kBuffers be read past its end.
ReviewBuffer checked(std::uint64_t buffer) {
    if (buffer >= REVIEW_BUFFER_COUNT) auralith::fatal("review buffer out of range: " + std::to_string(buffer));
    return static_cast<ReviewBuffer>(buffer);
}

// The card buffer is called "buffer-carta" when the focus is a hand card or nothing, and
// "buffer-detalle" for a potion, the player or an enemy.
std::string_view name_key(ReviewBuffer buffer, const BufferFocus& focus) {
    if (buffer == ReviewBuffer::Card && !std::holds_alternative<focus::HandCard>(focus) &&
        !std::holds_alternative<focus::Nothing>(focus))
        return "buffer-detalle";
    return kBuffers[static_cast<std::size_t>(buffer)].name;
}

// Reaching this for the player's buffer is a broken rule, as player_items returns at least five
// lines, so it stops instead of looking up an empty key.
std::string empty_message(const I18n& i18n, ReviewBuffer buffer) {
    const std::string_view key = kBuffers[static_cast<std::size_t>(buffer)].empty;
    if (key.empty()) auralith::fatal("review buffer " + std::to_string(static_cast<int>(buffer)) + " has no lines");
    return i18n.tr(key);
}

// Returns a reversed copy, so the last line collected becomes item 0. The copy owns its strings
// and may outlive the span.
std::vector<std::string> newest_first(std::span<const std::string> lines) {
    return {lines.rbegin(), lines.rend()};
}

// A template so that it works on whatever container type a pile uses; the names keep the pile's
// own order, and the callers reorder them.
template <class Cards>
std::vector<std::string> pile_names(const BufferContext& context, const Cards& cards) {
    std::vector<std::string> names;
    names.reserve(cards.size());
    for (const CombatCard& card : cards) names.push_back(pile_card_name(context.i18n, card, context.region));
    return names;
}

// Gives no lines when the focus points at something that is gone: a card no longer in the hand, a
// slot past the potions, or an enemy that is not alive. The reader then hears the card buffer's
// empty message.
std::vector<std::string> focus_items(const BufferContext& context) {
    const Combat& combat = context.combat;
    return std::visit(
        [&](const auto& f) -> std::vector<std::string> {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, focus::HandCard>) {
                const CombatCard* card = card_in(combat.hand, f.instance);
                if (card == nullptr) return {};
                return card_detail_items(context.i18n, combat, *card, context.region);
            } else if constexpr (std::is_same_v<F, focus::PotionSlot>) {
                if (f.slot >= combat.potions.size()) return {};
                return text::potion_detail_lines(context.i18n, combat.potions[f.slot]);
            } else if constexpr (std::is_same_v<F, focus::Player>) {
                return player_items(context.i18n, combat, context.region);
            } else if constexpr (std::is_same_v<F, focus::Enemy>) {
                if (f.index >= combat.enemies.size() || combat.enemies[f.index].alive != 1) return {};
                return enemy_items(context.i18n, combat, f.index);
            } else {
                return {};
            }
        },
        context.focus);
}

}  // namespace

std::vector<std::string> buffer_items(ReviewBuffer buffer, const BufferContext& context) {
    const I18n& i18n = context.i18n;
    const Combat& combat = context.combat;
    switch (buffer) {
        case ReviewBuffer::Card: return focus_items(context);
        case ReviewBuffer::Hand: {
            std::vector<std::string> lines;
            lines.reserve(combat.hand.size());
            for (const CombatCard& card : combat.hand)
                lines.push_back(text::card_line(i18n, &combat, card, context.region, false));
            return lines;
        }
        case ReviewBuffer::Enemies: {
            std::vector<std::string> lines;
            // The lines of all living enemies form one flat list, so the cursor walks lines and
            // not enemies. They can be moved out because the vector is a temporary of this loop.
            for (const std::size_t index : combat.living_enemies())
                for (std::string& line : enemy_items(i18n, combat, index)) lines.push_back(std::move(line));
            return lines;
        }
        case ReviewBuffer::You: return player_items(i18n, combat, context.region);
        case ReviewBuffer::Statuses: return status_items(i18n, combat, context.region);
        case ReviewBuffer::Log: return newest_first(context.log_lines);
        case ReviewBuffer::Dialogue: return newest_first(context.dialogue_lines);
        case ReviewBuffer::Environment: return newest_first(context.environment_lines);
        case ReviewBuffer::DrawPile: {
            std::vector<std::string> names = pile_names(context, combat.draw_pile);
            // Compares the strings byte by byte, which is not the alphabetical order of a
            // language. Equal names end up side by side.
            std::stable_sort(names.begin(), names.end());
            return names;
        }
        // The temporary vector lives until the end of this expression, long enough for
        // newest_first to copy from the span over it.
        case ReviewBuffer::DiscardPile: return newest_first(pile_names(context, combat.discard_pile));
        case ReviewBuffer::ExhaustPile: return newest_first(pile_names(context, combat.exhaust_pile));
    }
    auralith::fatal("review buffer out of range: " + std::to_string(static_cast<int>(buffer)));
}

std::string switch_buffer(ReviewState state, std::int32_t delta, const BufferContext& context) {
    const auto count = static_cast<std::int64_t>(REVIEW_BUFFER_COUNT);
    // Signed arithmetic is needed because the remainder keeps the sign of the left side: from
    // buffer 0 with delta -1 it gives -1, and adding 11 lands on 10. From 10 with delta 1 it gives
    // 0.
    std::int64_t next = (static_cast<std::int64_t>(checked(state.buffer)) + delta) % count;
    if (next < 0) next += count;
    state.buffer = static_cast<std::uint64_t>(next);
    // Reset before read_current, which would otherwise keep the old buffer's position.
    state.cursor = 0;
    const ReviewBuffer buffer = checked(state.buffer);
    const std::string name = context.i18n.tr(name_key(buffer, context.focus));
    return text::tr(context.i18n, "buffer-cambia", {{"buffer", name}}) + " " + read_current(state, context);
}

std::string read_current(ReviewState state, const BufferContext& context) {
    const ReviewBuffer buffer = checked(state.buffer);
    std::vector<std::string> items = buffer_items(buffer, context);
    if (items.empty()) return empty_message(context.i18n, buffer);
    // The size minus one is only valid because the empty case has returned; on an empty list it
    // would wrap to a huge number.
    state.cursor = std::min<std::uint64_t>(state.cursor, items.size() - 1);
    return std::move(items[state.cursor]);
}

CursorStep move_in_buffer(ReviewState state, bool forward, const BufferContext& context) {
    const ReviewBuffer buffer = checked(state.buffer);
    const std::vector<std::string> items = buffer_items(buffer, context);
    if (items.empty()) return {empty_message(context.i18n, buffer), true};
    // Clamped before stepping, so a step back after the list shrank counts from its real end:
    // cursor 7 on three items becomes 2, and the step reads item 1.
    state.cursor = std::min<std::uint64_t>(state.cursor, items.size() - 1);
    return move_cursor(context.i18n, state.cursor, forward, items);
}

CursorStep move_cursor(const I18n& i18n, std::uint64_t& cursor, bool forward, std::span<const std::string> items) {
    if (items.empty()) auralith::fatal("cursor step on an empty list");
    const std::uint64_t last = items.size() - 1;
    if (!forward && cursor == 0) return {i18n.tr("buffer-abajo") + " " + items.front(), true};
    const std::uint64_t target = forward ? cursor + 1 : cursor - 1;
    // The two halves cover different cases. The first compares the cursor before adding, so even
    // the largest number cannot wrap to 0. The second catches a step back from far past the end:
    // with three items and cursor 9, target 8 is above 2, so it settles on 2 as an edge.
    if ((forward && cursor >= last) || target > last) {
        cursor = last;
        return {i18n.tr("buffer-arriba") + " " + items.back(), true};
    }
    cursor = target;
    return {items[target], false};
}

}  // namespace naipora::buffers
