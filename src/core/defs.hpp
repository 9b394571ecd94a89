#pragma once
// Content records and the hook contract between the fight's rules and the
// content tables.
//
// Every card, enemy, relic and potion is one constant row built into the
// program; its behaviour is plain function pointers (hooks). A null optional
// hook means "no hook". Hooks change the fight through the rule operations of
// `naipora::Combat` (core/combat.hpp) or by writing its fields directly, in
// which case they append the matching `CombatEvent` themselves.
//
// Where the rules find the tables (the content-table seam):
//   `naipora::content::tables()` returns the `Tables` in force: the six card
//   groups, the enemy tables, the relics and the potions, as spans over
//   constant rows. The content library defines `builtin_tables()` (its real
//   catalogue); `tables()` uses it until someone installs other rows with
//   `install_tables()`. Tests install a few rows of their own (see
//   `ScopedTables`) so the rules can be tested without the real catalogue.
//   Every lookup of the program goes through the registry below:
//   `cards::card_def`, `cards::card_def_or_panic`, `enemies::enemy_def`,
//   `relics::relic_def`, `potions::potion_def` and their `_or_panic` forms
//   (implemented in core/tables.cpp, indexed by id on install). The content
//   library defines the rows and `builtin_tables()`, not these lookups.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <string_view>
#include <variant>
#include <vector>

namespace naipora {

struct Combat;
struct CardPlay;
struct Intent;

// A fixed-capacity list usable in constexpr tables: `{{"dano", 6, 9}, {"n", 1, 2}}`.
// A row that needs more entries than the capacity fails to compile.
template <class T, std::size_t N>
struct InlineList {
    std::array<T, N> items{};
    std::uint8_t count = 0;

    constexpr InlineList() = default;
    constexpr InlineList(std::initializer_list<T> init) {
        if (init.size() > N) throw "InlineList: too many entries";  // compile-time error in a constexpr table
        for (const T& v : init) items[count++] = v;
    }
    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](std::size_t i) const { return items[i]; }
};

// One named number of a relic, a potion or an intent's parameters.
struct NamedValue {
    std::string_view name;
    std::int32_t value = 0;
    bool operator==(const NamedValue&) const = default;
};

// One named number of a card: base and upgraded value.
struct CardValue {
    std::string_view name;
    std::int32_t base = 0;
    std::int32_t upgraded = 0;
};

inline constexpr std::size_t kMaxRowValues = 8;

enum class CardType : std::uint8_t { Ataque = 0, Habilidad = 1, Poder = 2, Estado = 3, Maldicion = 4, Bicho = 5 };
enum class CardRarity : std::uint8_t { Starter = 0, Common = 1, Uncommon = 2, Rare = 3, Legendary = 4, Special = 5 };
enum class EnemyKind : std::uint8_t { Normal = 0, Elite = 1, Boss = 2, Part = 3 };
enum class RelicTier : std::uint8_t { Starter = 0, Common = 1, Uncommon = 2, Rare = 3, Boss = 4, Shop = 5 };
enum class PotionRarity : std::uint8_t { Common = 0, Uncommon = 1, Rare = 2 };

// Keyword bits of `CardDef.keywords`.
namespace keyword {
inline constexpr std::uint8_t Agotar = 1;
inline constexpr std::uint8_t Retener = 2;
inline constexpr std::uint8_t Eterea = 4;
inline constexpr std::uint8_t Injugable = 8;
}  // namespace keyword

// What the rules pass to a card's trigger hook (by value).
enum class CardTrigger : std::uint8_t {
    Drawn = 0,
    TurnStartInHand = 1,
    TurnEndInHand = 2,
    CombatStartInDrawPile = 3,
};

// What the rules pass to an enemy's react hook; alternative index = tag.
namespace enemy_event {
struct CombatStart {};
struct PlayerTurnStart {};
struct PlayerTurnEnd {};
struct CardPlayed {
    CardType card_type = CardType::Ataque;
    std::int32_t cost = 0;
};
struct LostHp {
    std::int32_t amount = 0;
};
struct Died {};
struct OtherDied {
    std::size_t enemy = 0;
};
struct OwnTurnEnd {};
struct Answer {
    std::uint64_t answer = 0;
};
struct Explained {};
}  // namespace enemy_event
using EnemyEvent = std::variant<enemy_event::CombatStart, enemy_event::PlayerTurnStart, enemy_event::PlayerTurnEnd,
                                enemy_event::CardPlayed, enemy_event::LostHp, enemy_event::Died,
                                enemy_event::OtherDied, enemy_event::OwnTurnEnd, enemy_event::Answer,
                                enemy_event::Explained>;
static_assert(std::variant_size_v<EnemyEvent> == 10);
static_assert(std::is_same_v<std::variant_alternative_t<9, EnemyEvent>, enemy_event::Explained>);

// What the rules pass to a relic's event hook; alternative index = tag.
namespace relic_event {
struct CombatStart {};
struct TurnStart {
    std::uint32_t turn = 0;
};
struct AfterDraw {
    std::uint32_t turn = 0;
};
struct TurnEnd {
    std::uint32_t turn = 0;
};
struct CardPlayed {
    CardType card_type = CardType::Ataque;
    std::int32_t cost = 0;
    std::string_view card_id;
};
struct PlayerLostHp {
    std::int32_t amount = 0;
};
struct EnemySaturation {
    std::size_t enemy = 0;
};
struct PerfectBlock {};
struct Victory {};
}  // namespace relic_event
using RelicEvent = std::variant<relic_event::CombatStart, relic_event::TurnStart, relic_event::AfterDraw,
                                relic_event::TurnEnd, relic_event::CardPlayed, relic_event::PlayerLostHp,
                                relic_event::EnemySaturation, relic_event::PerfectBlock, relic_event::Victory>;
static_assert(std::variant_size_v<RelicEvent> == 9);
static_assert(std::is_same_v<std::variant_alternative_t<8, RelicEvent>, relic_event::Victory>);

struct CardDef;
struct EnemyDef;
struct RelicDef;
struct PotionDef;

// Hook signatures. Enemy indices are indices into `Combat.enemies`; relic
// indices into `Combat.relics`.
using CardPlayFn = void (*)(Combat& fight, const CardPlay& play);
using CardTriggerFn = void (*)(Combat& fight, std::uint32_t instance, CardTrigger trigger);
using CardChoiceFn = void (*)(Combat& fight, const CardPlay& play, const std::vector<std::uint32_t>& picks);
using EnemySpawnFn = void (*)(Combat& fight, std::size_t enemy);
using EnemyPlanFn = Intent (*)(Combat& fight, std::size_t enemy);
using EnemyActFn = void (*)(Combat& fight, std::size_t enemy);
using EnemyReactFn = void (*)(Combat& fight, std::size_t enemy, const EnemyEvent& event);
using RelicEventFn = void (*)(Combat& fight, std::size_t relic, const RelicEvent& event);
// target: the target enemy when one was given (or chosen by the rules).
using PotionUseFn = void (*)(Combat& fight, const PotionDef& potion, std::optional<std::size_t> target);
using PotionChoiceFn = void (*)(Combat& fight, const PotionDef& potion, const std::vector<std::uint32_t>& picks);

// The shared empty hooks, for slots without behaviour.
void empty_play(Combat&, const CardPlay&);
void empty_spawn(Combat&, std::size_t);
void empty_act(Combat&, std::size_t);
void empty_react(Combat&, std::size_t, const EnemyEvent&);
void empty_relic(Combat&, std::size_t, const RelicEvent&);

struct CardDef {
    std::string_view id;
    std::uint32_t cost = 0;
    std::optional<std::uint32_t> upgraded_cost;
    CardType card_type = CardType::Ataque;
    CardRarity rarity = CardRarity::Common;
    std::uint8_t keywords = 0;
    std::optional<std::uint8_t> upgraded_keywords;
    bool needs_target = false;
    std::uint8_t region = 0;
    InlineList<CardValue, kMaxRowValues> values;
    CardPlayFn play = &empty_play;
    CardTriggerFn on_trigger = nullptr;
    CardChoiceFn on_choice = nullptr;
    std::optional<std::string_view> source;
    std::optional<std::uint32_t> rhythm_hits;
    std::uint32_t rhythm_bpm = 0;

    // The named number for a play's upgraded byte; fatal "card X has no value Y".
    std::int32_t value(std::string_view name, std::uint8_t upgraded) const;
    bool has_value(std::string_view name) const;
    // Upgrade-aware keywords and base cost.
    std::uint8_t keywords_for(std::uint8_t upgraded) const {
        return (upgraded != 0 && upgraded_keywords) ? *upgraded_keywords : keywords;
    }
    std::uint32_t cost_for(std::uint8_t upgraded) const {
        return (upgraded != 0 && upgraded_cost) ? *upgraded_cost : cost;
    }
};

struct EnemyDef {
    std::string_view id;
    std::string_view key;
    std::optional<std::string_view> name_key;
    std::uint32_t hp = 0;
    std::uint8_t act_number = 0;
    EnemyKind kind = EnemyKind::Normal;
    std::uint8_t variant = 0;
    EnemySpawnFn on_spawn = &empty_spawn;
    EnemyPlanFn plan = nullptr;  // always set in a real row
    EnemyActFn act = &empty_act;
    EnemyReactFn react = &empty_react;
};

struct RelicDef {
    std::string_view id;
    InlineList<NamedValue, kMaxRowValues> values;
    RelicEventFn on_event = &empty_relic;
    RelicTier tier = RelicTier::Common;
    std::uint8_t region = 0;

    // Fatal "relic X has no value Y".
    std::int32_t value(std::string_view name) const;
};

struct PotionDef {
    std::string_view id;
    InlineList<NamedValue, kMaxRowValues> values;
    PotionUseFn on_use = nullptr;
    PotionChoiceFn on_choice = nullptr;
    PotionRarity rarity = PotionRarity::Common;
    bool needs_target = false;
    bool outside_combat = false;

    // Fatal "consumable X has no value Y".
    std::int32_t value(std::string_view name) const;
};

namespace content {

// The catalogue the rules read. Spans over constant rows that outlive every
// fight (the content library's constexpr tables, or a test's static rows).
struct Tables {
    std::span<const std::span<const CardDef>> card_groups;    // the six card groups, in order
    std::span<const std::span<const EnemyDef>> enemy_tables;  // act 1, act 2, act 3, bosses, test enemies
    std::span<const RelicDef> relics;
    std::span<const PotionDef> potions;
};

// The content library's real catalogue (defined in src/content).
const Tables& builtin_tables();
// The tables in force: the installed ones, else `builtin_tables()`.
const Tables& tables();
// Installs `t` (copied; the rows must outlive its use) and returns the
// tables that were in force before. Not thread-safe: install before fights run.
Tables install_tables(const Tables& t);
// Back to `builtin_tables()`.
void reset_tables();

// Installs tables for one scope (tests), restoring the previous ones after.
class ScopedTables {
public:
    explicit ScopedTables(const Tables& t) : previous_(install_tables(t)) {}
    ~ScopedTables() { install_tables(previous_); }
    ScopedTables(const ScopedTables&) = delete;
    ScopedTables& operator=(const ScopedTables&) = delete;

private:
    Tables previous_;
};

namespace cards {
// The row whose id equals `id` byte for byte, or null.
const CardDef* card_def(std::string_view id);
// The row, or fatal "unknown card " + id.
const CardDef& card_def_or_panic(std::string_view id);

// The hit on one enemy every card effect uses: when `enemy` names a living
// enemy, an attack from the player with compute_damage(player, enemy, base);
// otherwise nothing.
void strike(Combat& fight, std::size_t enemy, std::int32_t base);
// The player's own saturation cost of a card: nothing below 1; one less while
// the power "verbosidad-minima" is held; then add_saturation when still >= 1.
void raise_saturation(Combat& fight, std::int32_t s);
}  // namespace cards

namespace enemies {
const EnemyDef* enemy_def(std::string_view id);
// The row, or fatal "unknown enemy " + id.
const EnemyDef& enemy_def_or_panic(std::string_view id);
}  // namespace enemies

namespace relics {
const RelicDef* relic_def(std::string_view id);
// The row, or fatal "unknown relic " + id.
const RelicDef& relic_def_or_panic(std::string_view id);
}  // namespace relics

namespace potions {
const PotionDef* potion_def(std::string_view id);
// The row, or fatal "unknown consumable " + id.
const PotionDef& potion_def_or_panic(std::string_view id);
}  // namespace potions

}  // namespace content
}  // namespace naipora
