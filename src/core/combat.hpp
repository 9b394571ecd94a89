#pragma once
// The whole state of one fight and every rule operation on it.
//
// A `Combat` is owned by whoever plays it (the combat screen, a forecast on a
// copy, a simulator). It is single-threaded, does no input or output and keeps
// its own random generator (`rng`, the wyrand core): the order of draws is
// behaviour. The rules never speak: everything the player must hear is a
// `CombatEvent` appended to `events`, which the owner drains after each call.
//
// Content hooks (core/defs.hpp) get the fight by mutable reference. Never
// keep a reference or iterator into the fight's vectors across a call that
// can run content: spawns and card moves reallocate them.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "auralith/numeric.hpp"
#include "auralith/wyrand.hpp"
#include "core/combat_setup.hpp"
#include "core/defs.hpp"

namespace naipora {

inline constexpr std::size_t HAND_LIMIT = 10;
inline constexpr std::int32_t SATURATION_MAX = 10;
inline constexpr std::int32_t BASE_ENERGY = 3;
inline constexpr std::int32_t BASE_DRAW = 5;

// A fighter's status code. Absent codes are 0; only Fuerza and FuerzaTemporal
// keep negative values.
enum class Status : std::uint8_t {
    Fuerza = 0,
    Destreza = 1,
    Vulnerable = 2,
    Debil = 3,
    Fragil = 4,
    Arrastrado = 5,
    SoloAdmins = 6,
    Inmovilizado = 7,
    Eco = 8,
    Espinas = 9,
    Presion = 10,
    Insistencia = 11,
    Inaccesible = 12,
    Overlay = 13,
    Aturdido = 14,
    Burocracia = 15,
    Duracion = 16,
    Progreso = 17,
    Esquiva = 18,
    ProximoAtaque = 19,
    DejarVisto = 20,
    NoMolestar = 21,
    Silenciado = 22,
    DobleDano = 23,
    FuerzaTemporal = 24,
    VentanaDoble = 25,
    EnergiaSiguiente = 26,
    Desentendido = 27,
    PasaDeLargo = 28,
    Desaparecido = 29,
    OverlayTurnos = 30,
    PreguntaAnulada = 31,
    Calma = 32,
};
inline constexpr std::size_t STATUS_COUNT = 33;
// The status's text id ("fuerza", "pasa-de-largo"); "" for an unknown code.
std::string_view status_id(Status s);
// The code of a text id, or nothing.
std::optional<Status> status_from_id(std::string_view id);

using StatusMap = std::map<Status, std::int32_t>;

enum class FighterTag : std::uint8_t { Player = 0, Enemy = 1, Nobody = 2 };

// Who a rule acts on: the player, enemy number `index`, or nobody (a damage source only).
struct FighterRef {
    FighterTag tag = FighterTag::Player;
    std::uint64_t index = 0;

    static constexpr FighterRef player() { return {FighterTag::Player, 0}; }
    static constexpr FighterRef enemy(std::uint64_t i) { return {FighterTag::Enemy, i}; }
    static constexpr FighterRef nobody() { return {FighterTag::Nobody, 0}; }
    constexpr bool is_player() const { return tag == FighterTag::Player; }
    constexpr bool is_enemy() const { return tag == FighterTag::Enemy; }
    constexpr bool is_nobody() const { return tag == FighterTag::Nobody; }
    bool operator==(const FighterRef& o) const {
        return tag == o.tag && (tag != FighterTag::Enemy || index == o.index);
    }
};

enum class Pile : std::uint8_t { Draw = 0, Hand = 1, Discard = 2, Exhaust = 3 };

enum class IntentKind : std::uint8_t {
    Ataque = 0,
    Bloqueo = 1,
    Mejora = 2,
    Debilita = 3,
    AttackLike = 4,
    Aviso = 5,
    Desconocida = 6,
    Aturdido = 7,
    Nada = 8,
};

enum class RhythmHit : std::uint8_t { Perfect = 0, Missed = 1, Automatic = 2 };

enum class Outcome : std::uint8_t { Running = 0, Waiting = 1, Victory = 2, Defeat = 3 };

// Result of can_play, play_card and end_turn; 255 means done.
enum class PlayError : std::uint8_t {
    Busy = 0,
    NotInHand = 1,
    NoEnergy = 2,
    Unplayable = 3,
    NeedsTarget = 4,
    BadTarget = 5,
    SoloAdmins = 6,
    Inmovilizado = 7,
    Ok = 255,
};

// Result of check_potion and use_potion; 255 means used.
enum class PotionError : std::uint8_t {
    Busy = 0,
    NoPotion = 1,
    Passive = 2,
    NeedsTarget = 3,
    BadTarget = 4,
    Ok = 255,
};

// An enemy's announced move.
struct Intent {
    std::vector<NamedValue> params;
    std::optional<std::uint32_t> rhythm;  // tempo of a rhythm attack
    std::string_view name = "nada";
    std::int32_t amount = 0;
    std::int32_t hits = 0;
    std::uint8_t spoken = 0;
    std::uint8_t hidden = 0;
    IntentKind kind = IntentKind::Nada;

    // The first parameter with this name.
    std::optional<std::int32_t> param(std::string_view n) const;
    bool operator==(const Intent&) const = default;
};

struct CombatCard {
    std::string_view id;  // the CardDef row's own id
    std::uint32_t instance = 0;
    std::int32_t cost_delta = 0;
    std::int32_t turn_cost_delta = 0;
    std::int32_t counter = 0;
    std::uint8_t upgraded = 0;
    std::uint8_t free = 0;
    std::uint8_t retained = 0;
    std::uint8_t minimalist = 0;
    bool operator==(const CombatCard&) const = default;
};

// The place of the card with this instance in a pile; nothing when it is not there.
std::optional<std::size_t> position_in(const std::vector<CombatCard>& pile, std::uint32_t instance);
// The card with this instance in a pile; null when it is not there.
const CombatCard* card_in(const std::vector<CombatCard>& pile, std::uint32_t instance);
CombatCard* card_in(std::vector<CombatCard>& pile, std::uint32_t instance);

struct CombatRelic {
    std::string_view id;  // the relic row's own id
    std::int32_t counter = 0;
    std::uint8_t disabled = 0;
    std::uint8_t used = 0;
    bool operator==(const CombatRelic&) const = default;
};

struct Enemy {
    Intent intent;
    std::vector<std::string_view> moves_used;
    // Each executed intent as it was announced, oldest first, beside its
    // move name in `moves_used`; the last one is also `last_intent`.
    std::vector<Intent> intents_used;
    std::optional<Intent> last_intent;
    const EnemyDef* def = nullptr;
    StatusMap statuses;
    std::map<std::string_view, std::int32_t> move_counts;
    std::array<std::int32_t, 8> vars{};
    std::int32_t hp = 0;
    std::int32_t max_hp = 0;
    std::int32_t block = 0;
    std::int32_t turns = 0;
    std::int32_t damage_this_turn = 0;
    std::uint8_t alive = 1;
    std::uint8_t intent_revealed = 0;
    std::uint8_t variant = 1;
    std::uint8_t flag = 0;
    std::uint8_t foresight = 0;

    // A status's value (0 when absent).
    std::int32_t status(Status s) const;
};

// The context of one card play handed to a card's play and choice functions.
struct CardPlay {
    std::optional<std::size_t> target;
    const CardDef* def = nullptr;
    std::uint32_t instance = 0;
    std::uint8_t upgraded = 0;
    // `def->value(name, upgraded)`.
    std::int32_t value(std::string_view name) const { return def->value(name, upgraded); }
};

enum class PhaseKind : std::uint64_t {
    PlayerTurnEnd = 0,
    EnemyTurnStart = 1,
    EnemyAct = 2,
    EnemyTurnEnd = 3,
    PlayerTurnStart = 4,
};
struct PhaseAction {
    PhaseKind kind = PhaseKind::PlayerTurnStart;
    std::uint64_t arg = 0;
    bool operator==(const PhaseAction&) const = default;
};

// The events of the fight's log; alternative index = tag.
namespace combat_event {
struct TurnStart {
    std::uint32_t turn = 0;
    bool operator==(const TurnStart&) const = default;
};
struct EnemyTurn {
    bool operator==(const EnemyTurn&) const = default;
};
struct Energy {
    std::int32_t energy = 0;
    std::int32_t penalty = 0;
    bool operator==(const Energy&) const = default;
};
struct CardDrawn {
    std::string_view id;
    std::uint8_t minimalist = 0;  // the card's flag when drawn: it is told without its name
    bool operator==(const CardDrawn&) const = default;
};
struct Reshuffled {
    bool operator==(const Reshuffled&) const = default;
};
struct CardDiscarded {
    std::string_view id;
    CombatCard card;
    bool operator==(const CardDiscarded&) const = default;
};
struct CardExhausted {
    std::string_view id;
    CombatCard card;
    bool operator==(const CardExhausted&) const = default;
};
struct CardAdded {
    Pile pile = Pile::Draw;
    std::string_view id;
    bool operator==(const CardAdded&) const = default;
};
struct CardPlayed {
    std::uint8_t upgraded = 0;
    std::string_view id;
    std::optional<std::size_t> target;
    std::uint8_t minimalist = 0;  // the card's flag when played: it is told without its name
    bool operator==(const CardPlayed&) const = default;
};
struct Damage {
    std::int32_t hp_lost = 0;
    std::int32_t blocked = 0;
    std::int32_t hp_left = 0;
    FighterRef source;
    FighterRef target;
    // The target's block after the hit; a turn start later in the same
    // batch may clear the fight's.
    std::int32_t block_left = 0;
    bool operator==(const Damage&) const = default;
};
struct BlockGained {
    std::int32_t amount = 0;
    std::int32_t new_block = 0;
    FighterRef who;
    bool operator==(const BlockGained&) const = default;
};
struct BlockLost {
    FighterRef who;
    bool operator==(const BlockLost&) const = default;
};
struct Healed {
    std::int32_t amount = 0;
    std::int32_t new_hp = 0;
    FighterRef who;
    bool operator==(const Healed&) const = default;
};
struct StatusChanged {
    Status status = Status::Fuerza;
    std::int32_t change = 0;
    std::int32_t new_value = 0;
    FighterRef who;
    bool operator==(const StatusChanged&) const = default;
};
struct PowerGained {
    std::int32_t new_amount = 0;
    std::string_view id;
    bool operator==(const PowerGained&) const = default;
};
struct SaturationChanged {
    std::int32_t change = 0;
    std::int32_t new_value = 0;
    bool operator==(const SaturationChanged&) const = default;
};
struct IntentChanged {
    std::size_t enemy = 0;
    bool operator==(const IntentChanged&) const = default;
};
struct EnemyMove {
    std::size_t enemy = 0;
    std::string_view move;
    // The move's numbers as they stood when it began (`Combat::intent_values`):
    // the decay and clean-up at the enemy turn's end must not reword it.
    std::vector<NamedValue> values;
    bool operator==(const EnemyMove&) const = default;
};
struct EnemyPhrase {
    std::int32_t count = 0;
    std::size_t enemy = 0;
    std::string_view move;
    bool operator==(const EnemyPhrase&) const = default;
};
struct EnemyNote {
    std::size_t enemy = 0;
    std::string_view key;
    // A value named "carta" is the instance of a card the note is about:
    // its text gets the card's name.
    std::vector<NamedValue> args;
    bool operator==(const EnemyNote&) const = default;
};
struct Note {
    std::string_view key;
    std::vector<NamedValue> args;
    bool operator==(const Note&) const = default;
};
struct EnemyAppears {
    std::size_t enemy = 0;
    bool operator==(const EnemyAppears&) const = default;
};
struct Died {
    FighterRef who;
    bool operator==(const Died&) const = default;
};
// phase: the number of the phase the boss enters, its first phase counting as 1.
struct EnemyPhase {
    std::uint8_t phase = 0;
    std::size_t enemy = 0;
    bool operator==(const EnemyPhase&) const = default;
};
struct Gold {
    std::int32_t change = 0;
    std::int32_t new_gold = 0;
    bool operator==(const Gold&) const = default;
};
struct RhythmSummary {
    std::uint32_t hits = 0;
    std::uint32_t perfect = 0;
    bool operator==(const RhythmSummary&) const = default;
};
struct PerfectBlock {
    bool operator==(const PerfectBlock&) const = default;
};
struct RelicActivated {
    std::string_view id;
    bool operator==(const RelicActivated&) const = default;
};
struct PotionUsed {
    std::string_view id;
    bool operator==(const PotionUsed&) const = default;
};
struct Victory {
    bool operator==(const Victory&) const = default;
};
struct Defeat {
    bool operator==(const Defeat&) const = default;
};
}  // namespace combat_event

using CombatEvent =
    std::variant<combat_event::TurnStart, combat_event::EnemyTurn, combat_event::Energy, combat_event::CardDrawn,
                 combat_event::Reshuffled, combat_event::CardDiscarded, combat_event::CardExhausted,
                 combat_event::CardAdded, combat_event::CardPlayed, combat_event::Damage, combat_event::BlockGained,
                 combat_event::BlockLost, combat_event::Healed, combat_event::StatusChanged,
                 combat_event::PowerGained, combat_event::SaturationChanged, combat_event::IntentChanged,
                 combat_event::EnemyMove, combat_event::EnemyPhrase, combat_event::EnemyNote, combat_event::Note,
                 combat_event::EnemyAppears, combat_event::Died, combat_event::EnemyPhase, combat_event::Gold,
                 combat_event::RhythmSummary, combat_event::PerfectBlock, combat_event::RelicActivated,
                 combat_event::PotionUsed, combat_event::Victory, combat_event::Defeat>;
static_assert(std::variant_size_v<CombatEvent> == 31);
static_assert(std::is_same_v<std::variant_alternative_t<9, CombatEvent>, combat_event::Damage>);
static_assert(std::is_same_v<std::variant_alternative_t<19, CombatEvent>, combat_event::EnemyNote>);
static_assert(std::is_same_v<std::variant_alternative_t<30, CombatEvent>, combat_event::Defeat>);
// The event's name as the log names it ("TurnStart", "CardDrawn").
std::string_view event_name(const CombatEvent& e);

// The question to the player; alternatives in this order.
namespace pending {
struct Cards {
    std::optional<std::size_t> target;  // the play's target
    std::string_view card_id;
    std::uint32_t instance = 0;
    std::uint8_t upgraded = 0;
    std::vector<std::uint32_t> candidates;
    std::string_view prompt;
    std::uint64_t min = 0;
    std::uint64_t max = 0;
    bool operator==(const Cards&) const = default;
};
struct Retain {
    std::vector<std::uint32_t> candidates;
    std::string_view prompt;
    std::uint64_t min = 0;
    std::uint64_t max = 0;
    bool operator==(const Retain&) const = default;
};
struct Explore {
    std::uint32_t instance = 0;  // the draw pile's top card
    std::vector<std::uint32_t> candidates;
    std::string_view prompt;
    std::uint64_t min = 0;
    std::uint64_t max = 0;
    bool operator==(const Explore&) const = default;
};
struct Potion {
    std::string_view potion_id;
    std::vector<std::uint32_t> candidates;
    std::string_view prompt;
    std::uint64_t min = 0;
    std::uint64_t max = 0;
    bool operator==(const Potion&) const = default;
};
struct FromCard {
    std::uint32_t instance = 0;
    std::optional<std::size_t> target;
    bool operator==(const FromCard&) const = default;
};
struct FromEnemy {
    std::size_t enemy = 0;
    bool operator==(const FromEnemy&) const = default;
};
struct Rhythm {
    std::variant<FromCard, FromEnemy> source;
    std::optional<std::int32_t> pattern;
    std::uint32_t hits = 0;
    std::uint32_t tempo = 0;
    bool operator==(const Rhythm&) const = default;
};
struct Question {
    std::size_t enemy = 0;
    std::uint8_t question = 0;
    bool operator==(const Question&) const = default;
};
}  // namespace pending

// Whole-value equality (operator==) compares every field.
using PendingChoice =
    std::variant<pending::Cards, pending::Retain, pending::Explore, pending::Potion, pending::Rhythm, pending::Question>;
static_assert(std::variant_size_v<PendingChoice> == 6);
static_assert(std::is_same_v<std::variant_alternative_t<4, PendingChoice>, pending::Rhythm>);

// Equality of the source part of the card-picking variants: same variant and,
// for Cards, same instance, upgraded byte, card id and target; any two Retain;
// Explore by instance; Potion by id. Rhythm and Question never match here.
bool same_source(const PendingChoice& a, const PendingChoice& b);
// The candidates/prompt/min/max of a card-picking choice, or null.
const std::vector<std::uint32_t>* choice_candidates(const PendingChoice& p);

struct PendingQuestion {
    std::size_t enemy = 0;
    std::uint8_t question = 0;
};
struct RhythmCard {
    std::uint32_t instance = 0;
    std::optional<std::size_t> target;
};
struct InstancePlays {
    std::int32_t count = 0;
    std::optional<std::size_t> last_target;
};
struct DeckGain {
    std::string_view id;
    std::uint8_t upgraded = 0;
};
struct Defeated {
    std::string_view id;
    std::uint8_t variant = 1;
};
struct AddedCard {
    bool added = false;
    std::uint32_t instance = 0;
};

// Content numbers are small signed 32-bit ones, but a sum or a product must
// never overflow: it is worked out wider and held at the 32-bit limits.
inline std::int32_t saturate_add(std::int64_t a, std::int64_t b) { return auralith::saturate_add<std::int32_t>(a, b); }
template <class I>
std::int32_t saturate_i32(I value) {
    return auralith::saturate_int<std::int32_t>(value);
}

// A noise card: id "ruido" or beginning with "ruido-".
bool is_noise_card(std::string_view id);

struct Combat {
    std::optional<PendingQuestion> pending_question;
    std::optional<RhythmCard> rhythm_card;
    std::optional<PendingChoice> pending;
    std::vector<Enemy> enemies;
    std::vector<CombatCard> draw_pile;  // top card last
    std::vector<CombatCard> hand;
    std::vector<CombatCard> discard_pile;
    std::vector<CombatCard> exhaust_pile;
    std::vector<CombatRelic> relics;
    std::vector<std::string_view> potions;  // the potion rows' own ids
    std::vector<DeckGain> deck_gains;
    std::vector<Defeated> defeated;
    std::vector<std::uint8_t> enemy_spoke;
    std::vector<CombatEvent> events;
    std::deque<PhaseAction> actions;
    std::vector<CombatCard> in_play;
    std::optional<std::vector<RhythmHit>> rhythm_results;
    std::optional<std::uint32_t> solo_admins_limit;
    StatusMap statuses;
    // Keys are constant text (the power card's row id).
    std::map<std::string_view, std::int32_t> powers;
    std::int32_t hp = 0;
    std::int32_t max_hp = 0;
    std::int32_t block = 0;
    std::int32_t energy = 0;
    std::int32_t saturation = 0;
    std::uint64_t potion_slots = 0;
    std::uint64_t rng = 0;
    std::map<std::string_view, std::int32_t> plays_by_card;
    std::map<std::uint32_t, InstancePlays> plays_by_instance;
    // Named per-fight counters; keys are constant text.
    std::map<std::string_view, std::int32_t> counters;
    std::set<Status> fresh_debuffs;
    std::int32_t gold = 0;
    std::uint32_t turn = 0;
    std::int32_t max_hp_delta = 0;
    std::uint32_t cards_this_turn = 0;
    std::int32_t attacks_this_turn = 0;
    std::int32_t free_cards_this_turn = 0;
    std::uint32_t cards_last_turn = 0;
    std::uint32_t perfect_blocks_turn = 0;
    std::uint32_t perfect_blocks = 0;
    std::int32_t attack_bonus = 0;
    std::uint32_t next_card_id = 1;
    std::int32_t cost_in_play = 0;
    std::uint8_t auto_rhythm = 0;
    std::uint8_t enemy_phase = 0;
    std::uint8_t lector_damage_armed = 0;
    std::uint8_t lector_block_armed = 0;
    CombatKind kind = CombatKind::Normal;
    Region region = Region::Ambas;
    Outcome outcome = Outcome::Running;
    std::uint8_t act = 0;
    std::uint8_t desesperacion = 0;

    // ---- set-up and start (setup.cpp) ----
    // `Combat::new`: builds the fight from the run's set-up; unknown relic,
    // potion and card ids are dropped; an unknown enemy is fatal.
    static Combat create(CombatSetup setup);
    std::size_t spawn_enemy(std::string_view id);
    void start();

    // ---- events and the generator (state.cpp) ----
    void push_event(CombatEvent e) { events.push_back(std::move(e)); }
    // The index draw in [0, n), n >= 1.
    std::uint64_t draw_index(std::uint64_t n);
    // The small draw in [0, n), n >= 1.
    std::uint32_t draw_small(std::uint32_t n);
    // One output; true when its lowest bit is 0 (the shared core's coin).
    bool coin();
    // The fight's shuffle (no draw below two items).
    template <class Vec>
    void shuffle(Vec& items) {
        auralith::Wyrand g{rng};
        g.shuffle(items);
        rng = g.state;
    }

    // ---- lookups (state.cpp) ----
    std::vector<std::size_t> living_enemies() const;
    std::optional<std::size_t> random_living_enemy();
    // Fatal "index out of bounds: ..." past the end.
    Enemy& enemy_at(std::size_t index);
    const Enemy& enemy_at(std::size_t index) const;
    // The fighter's status value (0 when absent). Nobody has none.
    std::int32_t status(FighterRef who, Status s) const;
    std::int32_t player_status(Status s) const;
    std::int32_t power(std::string_view id) const;  // 0 when absent
    bool has_power(std::string_view id) const;      // held at any amount
    // Index of the first relic with this id that is not disabled.
    std::optional<std::size_t> relic_index(std::string_view id) const;
    bool has_relic(std::string_view id) const { return relic_index(id).has_value(); }
    std::int32_t counter(std::string_view name) const;  // 0 when absent
    // Sends a relic event to every relic not disabled whose row exists.
    void relic_event(const RelicEvent& e);

    // ---- damage (damage.cpp) ----
    std::int32_t compute_damage(FighterRef source, FighterRef target, std::int32_t base) const;
    std::int32_t attack(FighterRef source, FighterRef target, std::int32_t amount, bool is_attack);
    std::int32_t attack_all(std::int32_t base);
    std::int32_t deal_damage(FighterRef target, std::int32_t amount, FighterRef source);
    std::int32_t lose_hp(FighterRef who, std::int32_t amount);
    std::int32_t player_lose_hp(std::int32_t amount);
    void after_hp_loss(FighterRef who, std::int32_t amount);
    void enemy_dies(std::size_t index);
    std::int32_t enemy_attack(std::size_t index);
    std::int32_t incoming_damage() const;

    // ---- statuses, powers, block (statuses.cpp) ----
    void set_status(FighterRef who, Status s, std::int32_t value);
    void add_status(FighterRef who, Status s, std::int32_t delta);
    void apply_status(FighterRef who, Status s, std::int32_t amount);
    void add_power(std::string_view id, std::int32_t amount);
    std::int32_t ruin_enemy_gain(std::size_t index, std::int32_t gain);
    std::int32_t player_gain_block(std::int32_t amount);
    std::int32_t gain_block(FighterRef who, std::int32_t amount);
    void decay_statuses(FighterRef who);

    // ---- piles (piles.cpp) ----
    std::vector<std::uint32_t> draw(std::uint64_t count);
    void discard_card(std::uint32_t instance);
    void exhaust_card(std::uint32_t instance);
    bool return_to_hand(std::uint32_t instance);
    AddedCard add_card(std::string_view id, std::uint8_t upgraded, Pile pile);
    // Pile codes: 0 draw, 2 discard, 3 exhaust, any other the hand.
    std::uint32_t exhaust_noise(const std::vector<Pile>& piles);
    std::vector<std::uint32_t> enemy_give_cards(std::size_t enemy, std::string_view id, std::int32_t count, Pile pile);
    // Hand, draw, discard, exhaust (not in_play).
    const CombatCard* find_card(std::uint32_t instance) const;
    CombatCard* find_card_mut(std::uint32_t instance);

    // ---- saturation, notes, intents (saturation.cpp) ----
    // Returns the new saturation.
    std::int32_t add_saturation(std::int32_t delta);
    void enemy_raise_saturation(std::size_t index, std::int32_t amount);
    void enemy_says(std::size_t index, std::string_view key);
    void enemy_note(std::size_t index, std::string_view key, std::vector<NamedValue> args);
    void replan_intent(std::size_t index);
    // The named numbers an intent is worded with: its values but "base";
    // "dano" as the enemy's damage on the player now (from "base" when there
    // is one, else from the amount, 0 without hits); then "golpes" and "n"
    // (the hits, at least 1) when missing.
    std::vector<NamedValue> intent_values(std::size_t index, const Intent& intent) const;
    // The enemy's next intents, worked out on a copy; shorter when a step cannot plan.
    std::vector<Intent> forecast_intents(std::size_t index, std::uint64_t count) const;

    // ---- turn machine (turns.cpp) ----
    void run_actions();
    PlayError end_turn();
    void check_end();

    // ---- playing cards (play.cpp) ----
    std::int32_t card_cost(const CombatCard& card) const;
    // The cost without the fight's relics: 0 when free, else both cost
    // adjustments plus the (upgraded) row cost, at least 0.
    static std::int32_t base_cost(const CombatCard& card);
    PlayError can_play(std::uint32_t instance, std::optional<std::size_t> target) const;
    bool card_needs_target(std::uint32_t instance) const;
    PlayError play_card(std::uint32_t instance, std::optional<std::size_t> target);
    void resolve_card(const CardPlay& play);
    void play_card_free(std::uint32_t instance, std::optional<std::size_t> target);

    // ---- pending choices (choices.cpp) ----
    void resolve_card_choice(std::vector<std::uint32_t> picks);
    void resolve_rhythm(std::vector<std::uint8_t> results);
    void answer_question(std::uint64_t answer);
    std::vector<RhythmHit> take_rhythm_results(std::uint32_t hits);
    bool try_ignore_question();
    // Sets a choice (replacing any) and outcome 1.
    void set_pending(PendingChoice choice);

    // ---- potions (potions.cpp) ----
    PotionError check_potion(std::uint64_t slot, std::optional<std::size_t> target) const;
    PotionError use_potion(std::uint64_t slot, std::optional<std::size_t> target);

private:
    void player_turn_start();
    void player_turn_end();
    void enemy_turn_start();
    void enemy_act(std::size_t index);
    void enemy_turn_end();
    void enemy_react(std::size_t index, const EnemyEvent& e);
    bool enemy_present(std::size_t index) const;  // alive and no desaparecido
};

}  // namespace naipora
