// Piles and card movement.
#include <algorithm>

#include "core/combat.hpp"
#include "core/note_keys.hpp"

namespace naipora {

// Linear search that gives the index of the first match, or nullopt. The index holds only until
// the pile next changes, so callers use it at once.
std::optional<std::size_t> position_in(const std::vector<CombatCard>& pile, std::uint32_t instance) {
    for (std::size_t i = 0; i < pile.size(); ++i)
        if (pile[i].instance == instance) return i;
    return std::nullopt;
}

// Returns a pointer into the vector itself, so adding to or erasing from the pile can leave it
// dangling.
const CombatCard* card_in(const std::vector<CombatCard>& pile, std::uint32_t instance) {
    const auto at = position_in(pile, instance);
    return at ? &pile[*at] : nullptr;
}

CombatCard* card_in(std::vector<CombatCard>& pile, std::uint32_t instance) {
    const auto at = position_in(pile, instance);
    return at ? &pile[*at] : nullptr;
}

namespace {
using PileVec = std::vector<CombatCard>;

// Copies the card out before the erase shifts later cards down. The remaining cards keep their
// order, and `i` must be a valid index.
CombatCard take(PileVec& pile, std::size_t i) {
    CombatCard c = pile[i];
    pile.erase(pile.begin() + static_cast<std::ptrdiff_t>(i));
    return c;
}
}  // namespace

// Draws one card at a time until `count` are drawn, the hand is full or both piles are empty, so
// the result may be shorter than asked. With 2 cards in the draw pile, 1 in the discard and a
// count of 5, it draws 2, reshuffles, draws 1 and returns 3 ids, if no trigger moves cards.
std::vector<std::uint32_t> Combat::draw(std::uint64_t count) {
    std::vector<std::uint32_t> drawn;
    while (drawn.size() < count && hand.size() < HAND_LIMIT) {
        if (draw_pile.empty()) {
            if (discard_pile.empty()) break;
            draw_pile = std::move(discard_pile);
            // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
            discard_pile.clear();
            shuffle(draw_pile);
            push_event(combat_event::Reshuffled{});
        }
        // The top of the draw pile is the back of the vector.
        CombatCard card = draw_pile.back();
        draw_pile.pop_back();
        const CardDef& def = content::cards::card_def_or_panic(card.id);
        hand.push_back(card);
        push_event(combat_event::CardDrawn{card.id, card.minimalist});
        drawn.push_back(card.instance);
        // The trigger runs last, when the card is already in the hand and recorded, so it can find
        // the card by instance. `card` is a local copy and stays valid whatever the trigger moves.
        if (def.on_trigger != nullptr) def.on_trigger(*this, card.instance, CardTrigger::Drawn);
    }
    return drawn;
}

// Does not search `in_play`, so a card that is still resolving is left alone. A card already
// discarded stays put and pushes no event.
void Combat::discard_card(std::uint32_t instance) {
    for (PileVec* pile : {&hand, &draw_pile, &discard_pile, &exhaust_pile}) {
        auto i = position_in(*pile, instance);
        if (!i) continue;
        if (pile == &discard_pile) return;
        CombatCard c = take(*pile, *i);
        discard_pile.push_back(c);
        push_event(combat_event::CardDiscarded{c.id, c});
        return;
    }
}

// Unlike discard_card, this also searches `in_play`, so a card can exhaust itself during its own
// effect. resolve_card then no longer finds it there and skips its usual move.
void Combat::exhaust_card(std::uint32_t instance) {
    for (PileVec* pile : {&hand, &draw_pile, &discard_pile, &exhaust_pile, &in_play}) {
        auto i = position_in(*pile, instance);
        if (!i) continue;
        if (pile == &exhaust_pile) return;
        CombatCard c = take(*pile, *i);
        exhaust_pile.push_back(c);
        push_event(combat_event::CardExhausted{c.id, c});
        return;
    }
}

// A full hand refuses before any search, even for a card already in it. No event is pushed.
bool Combat::return_to_hand(std::uint32_t instance) {
    if (hand.size() >= HAND_LIMIT) return false;
    for (PileVec* pile : {&hand, &draw_pile, &discard_pile, &exhaust_pile, &in_play}) {
        auto i = position_in(*pile, instance);
        if (!i) continue;
        if (pile == &hand) return true;
        hand.push_back(take(*pile, *i));
        return true;
    }
    return false;
}

// Creates a card and reports whether it was added and under which instance. Noise can be refused
// first by the relic's single use, then by NoMolestar. Both checks come before an instance number
// is taken.
AddedCard Combat::add_card(std::string_view id, std::uint8_t upgraded, Pile pile) {
    const bool noise = is_noise_card(id);
    if (noise) {
        if (auto r = relic_index("suscripcion-premium")) {
            if (relics[*r].used == 0) {
                relics[*r].used = 1;
                push_event(combat_event::RelicActivated{"suscripcion-premium"});
                return {false, 0};
            }
        }
        if (player_status(Status::NoMolestar) >= 1) {
            push_event(combat_event::Note{note::no_molestar.key, {}});
            return {false, 0};
        }
    }
    CombatCard card;
    card.id = id;
    // Numbering starts at 1 in create, so the 0 in a refused result matches no card made here.
    card.instance = next_card_id++;
    card.upgraded = upgraded;
    Pile went = pile;
    const auto code = static_cast<std::uint8_t>(pile);
    // Discard and exhaust are settled before DejarVisto is looked at, so noise already bound for
    // them spends no stack of it.
    if (code == 2) {
        discard_pile.push_back(card);
    } else if (code >= 3) {
        exhaust_pile.push_back(card);
        went = Pile::Exhaust;
    } else if (noise && player_status(Status::DejarVisto) >= 1) {
        set_status(FighterRef::player(), Status::DejarVisto, player_status(Status::DejarVisto) - 1);
        discard_pile.push_back(card);
        went = Pile::Discard;
    } else if (pile == Pile::Hand) {
        if (hand.size() < HAND_LIMIT) {
            hand.push_back(card);
        } else {
            discard_pile.push_back(card);
            // `went` follows the real destination, so the event names the discard when the hand
            // was full.
            went = Pile::Discard;
        }
    } else {
        // A pile of 3 cards has 4 places to insert, hence the + 1. Index 3 would put the new card
        // on top.
        const auto p = static_cast<std::size_t>(draw_index(draw_pile.size() + 1));
        draw_pile.insert(draw_pile.begin() + static_cast<std::ptrdiff_t>(p), card);
    }
    push_event(combat_event::CardAdded{went, id});
    return {true, card.instance};
}

std::uint32_t Combat::exhaust_noise(const std::vector<Pile>& piles) {
    std::uint32_t total = 0;
    for (Pile p : piles) {
        const PileVec* src = p == Pile::Draw ? &draw_pile
                             : p == Pile::Discard ? &discard_pile
                             : p == Pile::Exhaust ? &exhaust_pile
                                                  : &hand;
        // Instances are collected first because exhaust_card erases from the very pile being
        // walked.
        std::vector<std::uint32_t> found;
        for (const CombatCard& c : *src)
            if (is_noise_card(c.id)) found.push_back(c.instance);
        for (std::uint32_t inst : found) exhaust_card(inst);
        total += static_cast<std::uint32_t>(found.size());
    }
    return total;
}

std::vector<std::uint32_t> Combat::enemy_give_cards(std::size_t enemy, std::string_view id, std::int32_t count,
                                                    Pile pile) {
    if (enemy_at(enemy).status(Status::Silenciado) >= 1) {
        push_event(combat_event::EnemyNote{enemy, enemy_note::silenciado.key, {}});
        return {};
    }
    // Checked here for any card, not just noise, and once for the batch, so a refusal pushes one
    // note however large `count` is.
    if (player_status(Status::NoMolestar) >= 1) {
        push_event(combat_event::Note{note::no_molestar.key, {}});
        return {};
    }
    std::vector<std::uint32_t> added;
    for (std::int32_t k = 0; k < count; ++k) {
        const AddedCard a = add_card(id, 0, pile);
        // add_card may still refuse noise. With 3 noise cards and an unused suscripcion-premium,
        // the first is swallowed and 2 ids come back.
        if (a.added) added.push_back(a.instance);
    }
    return added;
}

// Leaves out `in_play`, so a card that is resolving gives null.
const CombatCard* Combat::find_card(std::uint32_t instance) const {
    for (const PileVec* pile : {&hand, &draw_pile, &discard_pile, &exhaust_pile})
        if (const CombatCard* card = card_in(*pile, instance)) return card;
    return nullptr;
}

CombatCard* Combat::find_card_mut(std::uint32_t instance) {
    for (PileVec* pile : {&hand, &draw_pile, &discard_pile, &exhaust_pile})
        if (CombatCard* card = card_in(*pile, instance)) return card;
    return nullptr;
}

}  // namespace naipora
