/*
 * Changes the fight's state for the content hooks and mostly reports each change with an event.
 * The event is pushed after the write because it carries the resulting value. Sums saturate, and
 * healing, gold and doble-dano are also kept from going below zero. The pile helpers move cards
 * and shuffle last, and the final lookup reads the same event log backwards.
 */
#include "content/support.hpp"

#include <algorithm>

namespace naipora::content::support {

void gain_block_direct(Combat& c, std::int32_t b) {
    if (b < 1) return;
    c.block = saturate_add(c.block, b);
    c.push_event(combat_event::BlockGained{b, c.block, player_ref()});
}

void heal_player_direct(Combat& c, std::int32_t h) {
    if (h < 1) return;
    const std::int32_t room = saturate_add(c.max_hp, -c.hp);
    // At 77 of 80 hp a heal of 6 has room for 3. If hp is above the maximum the room is negative,
    // and the outer max turns that into 0 rather than a loss.
    const std::int32_t amount = std::max(0, std::min(h, room));
    c.hp = saturate_add(c.hp, amount);
    c.push_event(combat_event::Healed{amount, c.hp, player_ref()});
}

void gain_energy_direct(Combat& c, std::int32_t e) {
    c.energy = saturate_add(c.energy, e);
    c.push_event(combat_event::Energy{c.energy, 0});
}

void gain_gold_direct(Combat& c, std::int32_t g) {
    c.gold = std::max(0, saturate_add(c.gold, g));
    // The event carries the change asked for, not the one applied: with 10 gold, -25 reports -25
    // and a total of 0.
    c.push_event(combat_event::Gold{g, c.gold});
}

void heal_enemy(Combat& c, std::size_t i, std::int32_t n) {
    Enemy& e = c.enemy_at(i);
    if (e.alive == 0) return;
    const std::int32_t amount = std::max(0, std::min(saturate_add(e.max_hp, -e.hp), n));
    e.hp = saturate_add(e.hp, amount);
    c.push_event(combat_event::Healed{amount, e.hp, enemy_ref(i)});
}

std::int32_t player_loses_hp_directly(Combat& c, std::int32_t amount) {
    const std::int32_t lost = c.player_lose_hp(amount);
    // A loss of zero stops here, so neither the event nor the follow-up runs.
    if (lost == 0) return 0;
    c.push_event(combat_event::Damage{lost, 0, c.hp, FighterRef::nobody(), player_ref(), c.block});
    c.after_hp_loss(player_ref(), lost);
    return lost;
}

namespace {

void into_draw_pile_and_shuffle(Combat& c, std::vector<CombatCard>& pile) {
    for (const CombatCard& card : pile) c.draw_pile.push_back(card);
    pile.clear();
    // Shuffling comes after the move, so old and new cards are mixed together.
    c.shuffle(c.draw_pile);
}

}  // namespace

void hand_into_draw_pile_and_shuffle(Combat& c) { into_draw_pile_and_shuffle(c, c.hand); }

void discard_into_draw_pile_and_shuffle(Combat& c) {
    into_draw_pile_and_shuffle(c, c.discard_pile);
    c.push_event(combat_event::Reshuffled{});
}

std::vector<std::uint32_t> pile_instances(const std::vector<CombatCard>& pile) {
    std::vector<std::uint32_t> out;
    out.reserve(pile.size());
    for (const CombatCard& card : pile) out.push_back(card.instance);
    return out;
}

void grant_eco(Combat& c) { c.apply_status(player_ref(), Status::Eco, 1); }

void grant_pasa_de_largo(Combat& c) { c.apply_status(player_ref(), Status::PasaDeLargo, 1); }

void raise_doble_dano(Combat& c, std::int32_t by) {
    // Lowering stops at zero: 2 changed by -5 gives 0.
    const std::int32_t now = std::max(0, saturate_add(c.player_status(Status::DobleDano), by));
    c.set_status(player_ref(), Status::DobleDano, now);
    c.push_event(combat_event::StatusChanged{Status::DobleDano, by, now, player_ref()});
}

std::optional<std::string_view> last_played_card_id(const Combat& c) {
    for (auto it = c.events.rbegin(); it != c.events.rend(); ++it) {
        if (const auto* played = std::get_if<combat_event::CardPlayed>(&*it)) return played->id;
    }
    return std::nullopt;
}

}  // namespace naipora::content::support
