#pragma once
// The game tests' fight fixture (the rules, content, text and buffer tests
// all build their fights here): a fight from a few ids, cards put in its
// piles, and readers of its event log.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat.hpp"
#include "core/combat_setup.hpp"
#include "core/defs.hpp"

namespace naipora::testing {

struct FightSpec {
    std::vector<std::string> enemies;
    std::vector<std::string> deck = {};  // empty: no cards at all
    std::vector<std::string> relics = {};
    std::uint64_t seed = 1;
    std::int32_t hp = 70;
    std::int32_t max_hp = 70;
    std::int32_t gold = 99;
    Region region = Region::Espana;  // no generator step for the speech variant
    std::uint8_t auto_rhythm = 1;    // 0: rhythm cards ask for the player's hits
};

inline Combat make_fight(const FightSpec& spec) {
    CombatSetup s;
    for (const std::string& id : spec.deck) s.deck.push_back({id, false});
    for (const std::string& id : spec.relics) s.relics.push_back({id, 0});
    s.enemies = spec.enemies;
    s.seed = spec.seed;
    s.hp = spec.hp;
    s.max_hp = spec.max_hp;
    s.gold = spec.gold;
    s.region = spec.region;
    s.auto_rhythm = spec.auto_rhythm;
    return Combat::create(std::move(s));
}

template <class T>
std::vector<T> events_of(const Combat& c) {
    std::vector<T> out;
    for (const CombatEvent& e : c.events)
        if (const T* t = std::get_if<T>(&e)) out.push_back(*t);
    return out;
}

template <class T>
std::size_t count_of(const Combat& c) {
    return events_of<T>(c).size();
}

// Keys of the enemy notes in the log, in order.
inline std::vector<std::string> enemy_note_keys(const Combat& c) {
    std::vector<std::string> out;
    for (const auto& n : events_of<combat_event::EnemyNote>(c)) out.emplace_back(n.key);
    return out;
}
inline std::vector<std::string> note_keys(const Combat& c) {
    std::vector<std::string> out;
    for (const auto& n : events_of<combat_event::Note>(c)) out.emplace_back(n.key);
    return out;
}
inline bool has_enemy_note(const Combat& c, std::string_view key) {
    const auto keys = enemy_note_keys(c);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

inline std::size_t count_in(const std::vector<CombatCard>& pile, std::string_view id) {
    return static_cast<std::size_t>(
        std::count_if(pile.begin(), pile.end(), [&](const CombatCard& card) { return card.id == id; }));
}

inline std::int32_t hp_lost(const Combat& c, std::size_t enemy) {
    return c.enemies[enemy].max_hp - c.enemies[enemy].hp;
}

// A play of the card `id` as its play function receives it.
inline CardPlay play_of(std::string_view id, std::optional<std::size_t> target, std::uint8_t upgraded = 0,
                        std::uint32_t instance = 900) {
    return CardPlay{target, &content::cards::card_def_or_panic(id), instance, upgraded};
}
// Calls the card's play function alone, outside the rules.
inline void play(Combat& c, const CardPlay& p) { p.def->play(c, p); }

inline std::vector<CombatCard>& pile_of(Combat& c, Pile pile) {
    switch (pile) {
        case Pile::Draw: return c.draw_pile;
        case Pile::Discard: return c.discard_pile;
        case Pile::Exhaust: return c.exhaust_pile;
        default: return c.hand;
    }
}

// A new card at the end of a pile (the top of the draw pile), with no event.
inline std::uint32_t put(Combat& c, std::string_view id, Pile pile, std::uint8_t upgraded = 0) {
    const std::uint32_t instance = c.next_card_id++;
    pile_of(c, pile).push_back(
        CombatCard{.id = content::cards::card_def_or_panic(id).id, .instance = instance, .upgraded = upgraded});
    return instance;
}

// Puts the card in the hand and plays it through the rules, energy provided.
inline PlayError play_through_rules(Combat& c, std::string_view id, std::optional<std::size_t> target,
                                    std::uint8_t upgraded = 0) {
    const std::uint32_t instance = put(c, id, Pile::Hand, upgraded);
    c.energy = std::max(c.energy, 10);
    return c.play_card(instance, target);
}

inline std::vector<std::uint32_t> instances(const std::vector<CombatCard>& pile) {
    std::vector<std::uint32_t> out;
    for (const CombatCard& card : pile) out.push_back(card.instance);
    return out;
}
inline std::vector<std::string> ids(const std::vector<CombatCard>& pile) {
    std::vector<std::string> out;
    for (const CombatCard& card : pile) out.emplace_back(card.id);
    return out;
}

// One play of a card on enemy 0 of a fight against two test enemies, with
// two cards to draw, and what it leaves.
struct PlayCase {
    const char* id;
    std::uint8_t upgraded;
    std::int32_t lost0, lost1;  // hp lost by enemies 0 and 1
    std::int32_t block = 0;
    std::int32_t saturation = 0;
    Status status = Status::Fuerza;  // checked when `value` is not 0
    FighterRef who = FighterRef::player();
    std::int32_t value = 0;
};

inline void check_plays(std::initializer_list<PlayCase> cases) {
    for (const PlayCase& k : cases) {
        SCOPED_TRACE(std::string(k.id) + (k.upgraded ? "+" : ""));
        Combat c = make_fight({.enemies = {"prueba", "prueba"}, .deck = {"paciencia", "paciencia"}});
        play(c, play_of(k.id, 0, k.upgraded));
        EXPECT_EQ(hp_lost(c, 0), k.lost0);
        EXPECT_EQ(hp_lost(c, 1), k.lost1);
        EXPECT_EQ(c.block, k.block);
        EXPECT_EQ(c.saturation, k.saturation);
        if (k.value != 0) EXPECT_EQ(c.status(k.who, k.status), k.value);
    }
}

// The choice the fight waits on, as a card pick of this kind (null otherwise).
template <class T>
const T* pending_as(const Combat& c) {
    return c.pending ? std::get_if<T>(&*c.pending) : nullptr;
}

}  // namespace naipora::testing
