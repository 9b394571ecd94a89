#pragma once
// Small helpers the content hooks share: fighter references, event tests,
// an intent builder, and the direct changes of the player's fields (block,
// heal, energy, gold) that relics, potions and cards write themselves,
// each with the event that goes with it.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "auralith/fatal_error.hpp"
#include "core/combat.hpp"
#include "core/defs.hpp"
#include "core/note_keys.hpp"

namespace naipora::content::support {

template <class T, class V>
bool is(const V& v) {
    return std::holds_alternative<T>(v);
}
template <class T, class V>
const T* get_if(const V& v) {
    return std::get_if<T>(&v);
}

inline FighterRef player_ref() { return FighterRef::player(); }
inline FighterRef enemy_ref(std::size_t i) { return FighterRef::enemy(i); }

inline std::int32_t status_of(const Enemy& e, Status s) { return e.status(s); }
inline std::int32_t status_of_player(const Combat& c, Status s) { return c.player_status(s); }

// An intent built move by move: move("ataque", IntentKind::Ataque).damage(7, 1).
class IntentBuilder {
public:
    IntentBuilder(std::string_view name, IntentKind kind) {
        intent_.name = name;
        intent_.kind = kind;
    }
    IntentBuilder& damage(std::int32_t amount, std::int32_t hits) {
        intent_.amount = amount;
        intent_.hits = hits;
        return *this;
    }
    IntentBuilder& with(std::string_view name, std::int32_t value) {
        intent_.params.push_back({name, value});
        return *this;
    }
    IntentBuilder& spoken() {
        intent_.spoken = 1;
        return *this;
    }
    IntentBuilder& hide(bool hidden) {
        intent_.hidden = hidden ? 1 : 0;
        return *this;
    }
    IntentBuilder& rhythm(std::uint32_t tempo) {
        intent_.rhythm = tempo;
        return *this;
    }
    operator Intent() const { return intent_; }  // NOLINT: reads as a returned intent

private:
    Intent intent_;
};
inline IntentBuilder move(std::string_view name, IntentKind kind) { return {name, kind}; }

inline void push_intent_changed(Combat& c, std::size_t i) { c.push_event(combat_event::IntentChanged{i}); }
inline void push_enemy_appears(Combat& c, std::size_t i) { c.push_event(combat_event::EnemyAppears{i}); }
inline void push_enemy_phase(Combat& c, std::uint8_t phase, std::size_t i) {
    c.push_event(combat_event::EnemyPhase{phase, i});
}
inline void push_relic_activated(Combat& c, std::string_view id) { c.push_event(combat_event::RelicActivated{id}); }
// A narrator note from the rules' list, its values in the key's argument order.
inline void push_note(Combat& c, const MessageKey& key, std::initializer_list<std::int32_t> values = {}) {
    c.push_event(combat_event::Note{key.key, note_args(key, values)});
}

// The direct forms shared by relics and potions: no dexterity, frailty or
// other modifier applies.
void gain_block_direct(Combat& c, std::int32_t b);   // only when b >= 1
void heal_player_direct(Combat& c, std::int32_t h);  // only when h >= 1; Healed also for 0
void gain_energy_direct(Combat& c, std::int32_t e);
void gain_gold_direct(Combat& c, std::int32_t g);
// "heals n" of an enemy: only when it is alive; Healed also for 0.
void heal_enemy(Combat& c, std::size_t i, std::int32_t n);
// Hp the player loses outside the damage rules (curses, a red light): the
// loss, its Damage event from nobody, then the relics' lost-hp event and the
// end check. Returns the hp lost.
std::int32_t player_loses_hp_directly(Combat& c, std::int32_t amount);
// The discard pile goes, in order, to the end of the draw pile; the draw pile
// is shuffled and Reshuffled is pushed, also when the discard pile was empty.
void discard_into_draw_pile_and_shuffle(Combat& c);

// The hand goes, in hand order, to the end of the draw pile; the draw pile is
// shuffled with the fight's shuffle. No Reshuffled: that tells the discard
// pile coming back, so the caller tells this its own way.
void hand_into_draw_pile_and_shuffle(Combat& c);
// The instances of a pile's cards, in pile order (a list to walk while the
// pile itself changes).
std::vector<std::uint32_t> pile_instances(const std::vector<CombatCard>& pile);

// Effects a card and a potion share; their hooks' signatures differ, so each
// calls the one body.
void grant_eco(Combat& c);            // "eco-pasillo", potion "eco"
void grant_pasa_de_largo(Combat& c);  // "bicho-conductor", potion "pasa-de-largo"
// The player's doble-dano raised by `by`, written directly so it is not a
// fresh debuff of this turn, with its StatusChanged ("bicho-semaforo",
// potion "doble-dano").
void raise_doble_dano(Combat& c, std::int32_t by);

// The card id of the newest CardPlayed event in the log, if any.
std::optional<std::string_view> last_played_card_id(const Combat& c);

}  // namespace naipora::content::support
