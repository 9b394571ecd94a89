#pragma once
// The run under way: the hero's hit points and gold, the deck, relics and
// potions, the act and its map with the hero's place on it, the difficulty
// level, what waits for the next fight, the count of random streams taken,
// the statistics and what the run has met.
//
// The record is saved whole, as compact JSON text, after every step of the
// run (the run flow decides when) and read back with `Run::from_json`. The
// record keeps no generator state: every random draw of the run comes from a
// fresh stream seeded from `seed` and `rng_calls`, so a run reloaded from its
// save replays the same rooms draw for draw.
//
// What a save promises: `from_json` accepts exactly the texts of the form
// (object or array form, exact widths, no repeated key) and nothing else;
// `run::validate_loaded_run` then refuses the records that would stop or
// corrupt the game and repairs the few values that are only out of range.
// Ids unknown to the content tables stay in the record as they were.
//
// Main thread only. Copies are deep (every list and text is copied).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "auralith/wyrand.hpp"
#include "core/combat_setup.hpp"
#include "run/map.hpp"

namespace naipora {

struct Combat;
struct NodeRoom;  // run/node_room.hpp
enum class RelicTier : std::uint8_t;
// Declared with their concepts: run/rewards.hpp, run/events.hpp,
// run/event_resolution.hpp, run/shop.hpp.
struct Rewards;
struct EventState;
struct EventResult;
struct EventStep;
struct ShopStock;
enum class ShopError : std::uint8_t;
// What a shop action gives: the thing bought, or why it was refused.
template <class T>
using ShopResult = std::variant<T, ShopError>;

enum class RunState : std::uint8_t { Map = 0, InRoom = 1, BossReward = 2, Won = 3, Lost = 4 };
inline constexpr std::array<std::string_view, 5> RUN_STATE_NAMES = {"Map", "InRoom", "BossReward", "Won", "Lost"};
inline constexpr std::array<std::string_view, 3> REGION_NAMES = {"Espana", "Latam", "Ambas"};

// Modifiers waiting for the next fight; applied and zeroed when it starts.
struct NextCombat {
    std::int32_t saturation = 0;
    std::int32_t energy = 0;
    std::int32_t vulnerable = 0;
    bool operator==(const NextCombat&) const = default;
};

struct Stats {
    std::uint32_t combats = 0;
    std::uint32_t elites = 0;
    std::uint32_t bosses = 0;
    std::uint32_t events = 0;
    std::uint32_t floors = 0;
    std::int32_t gold_earned = 0;
    bool operator==(const Stats&) const = default;
};

// What moving on to the next act changes besides the map, for the act's
// announcement: the hit points healed and each relic's fee with the gold it
// leaves, in the order paid. Kept by the run flow in the App's state store.
struct ActChange {
    struct Fee {
        std::string_view relic;
        std::int32_t paid = 0;
        std::int32_t gold_left = 0;
    };
    std::uint8_t act = 0;  // the act it leads to
    std::int32_t healed = 0;
    std::vector<Fee> fees;
};

inline constexpr std::uint8_t DESESPERACION_MAX = 10;
inline constexpr std::uint32_t RUN_VERSION = 1;

// Fields in the order of the saved text.
struct Run {
    std::uint32_t version = RUN_VERSION;
    std::uint64_t seed = 0;
    std::uint64_t rng_calls = 0;
    std::int32_t hp = 70;
    std::int32_t max_hp = 70;
    std::int32_t gold = 99;
    std::vector<DeckCard> deck;
    std::vector<RelicState> relics;
    std::uint8_t act = 1;
    Map map;
    std::optional<std::uint64_t> pos;  // the node last entered in this act
    std::vector<std::uint64_t> path;   // nodes entered in this act; ends at `pos`
    std::vector<std::uint64_t> marks;
    Region region = Region::Ambas;
    std::uint8_t desesperacion = 0;
    std::uint32_t shop_removals = 0;
    NextCombat next_combat;
    std::int32_t boss_block = 0;
    std::uint32_t act_combats = 0;
    std::vector<std::string> seen_events;
    RunState state = RunState::Map;
    Stats stats;
    std::vector<std::string> seen_enemies;
    std::vector<std::string> fought;
    std::vector<std::string> potions;
    std::uint32_t potion_chance = 40;

    bool operator==(const Run&) const = default;

    // ---- the record and its text (run.cpp, run_json.cpp) ----
    // A fresh run: the starter deck and relic, the act 1 map, the ladder's
    // start-of-run changes. Takes no stream. Levels above 10 are taken as 10.
    static Run create(std::uint64_t seed, Region region, std::uint8_t desesperacion);
    // Compact JSON, every field in declared order.
    std::string to_json() const;
    // The record of a text of version 1 in the saved form, or nothing. Checks
    // the form only; see `run::validate_loaded_run`.
    static std::optional<Run> from_json(std::string_view text);
    // Exact id, case counts.
    bool has_relic(std::string_view id) const;

    // ---- random streams (run.cpp) ----
    // Counts one more stream and returns its fresh generator.
    auralith::Wyrand stream();

    // ---- the map as the hero stands on it (map.cpp) ----
    std::vector<std::uint64_t> reachable_nodes() const;
    bool can_reach(std::uint64_t id) const;
    std::vector<std::uint64_t> reachable_floor_nodes(std::uint64_t id) const;
    std::vector<std::uint64_t> points_of_interest(bool reachable_only) const;
    // Marks or unmarks; true when the node is marked now.
    bool toggle_mark(std::uint64_t id);

    // ---- deck, relics and potions (inventory.cpp) ----
    void add_card(std::string_view id, bool upgraded);
    // Deck indices of cards that can be upgraded; card_type 255 for any.
    std::vector<std::size_t> upgradable_cards(std::uint8_t card_type) const;
    bool upgrade_card(std::size_t index);
    // Deck indices of the recruited cards that count against the limit.
    std::vector<std::size_t> recruited_cards() const;
    // Adds a recruited card, keeping at most RECRUIT_LIMIT that count.
    bool recruit(std::string_view card_id, bool replace, std::size_t index);
    bool gain_relic(std::string_view id);
    std::uint32_t potion_slots() const;
    bool add_potion(std::string_view id);
    std::int32_t gold_with_bonus(std::int32_t gold) const;
    // What a rest heals before the cap by missing hit points: 30 % of the
    // maximum (20 % from level 6), more with the relics that add to it.
    std::int32_t rest_heal_amount() const;
    // Hit points healed, or nothing when no potion was used.
    std::optional<std::int32_t> use_potion_on_map(std::size_t index);

    // ---- fights (fights.cpp) ----
    // The group to fight: the least fought of the act's pool, one stream.
    // Outside boss fights its distinct ids join `fought`.
    std::vector<std::string_view> pick_encounter(CombatKind kind);
    // The fight's set-up from the run; one stream for the fight seed.
    CombatSetup combat_setup(std::span<const std::string_view> enemies, CombatKind kind, bool auto_rhythm);
    // Builds and starts the fight with the ladder's and the events' pending
    // modifiers; records the enemies met.
    Combat start_combat(std::span<const std::string_view> enemies, CombatKind kind, bool auto_rhythm);

    // ---- the run's life cycle (life_cycle.cpp) ----
    // The node is one step away: linked above `pos`, or on the first floor
    // before the act's first node. Whatever the run's state.
    bool can_step_to(std::uint64_t id) const;
    // Steps onto a node the hero can reach from the map and builds its room
    // from the run's streams; nothing (and nothing changed) when the run is
    // not on the map or the node is out of reach.
    std::optional<NodeRoom> enter_node(std::uint64_t id);
    // Takes a finished fight's hit points, gold, cards, potions and relic
    // counters into the run. Nothing when the fight lost the run (state
    // `Lost`); else the fight is counted and its rewards come back, and a
    // boss fight leaves the run in `BossReward`.
    std::optional<Rewards> apply_combat_result(const Combat& combat);
    // After an act's boss: true when a further act begins (new map, three
    // quarters of the missing hit points back, the relics' act fees paid);
    // false when the run is won.
    bool advance_act();
    // The heal and the fees `advance_act` applies when the run stands as now.
    ActChange act_change() const;

    // ---- rewards and random offers (rewards.cpp) ----
    // Everything a won fight gives; adds its gold to the run at once.
    Rewards combat_rewards(const Combat& combat);
    // Up to `count` distinct card offers; one stream.
    std::vector<std::string_view> card_choices(CombatKind kind, std::size_t count);
    // Offerable cards in table order; run::ANY for any rarity or type.
    std::vector<std::string_view> offer_candidates(std::uint8_t rarity, std::uint8_t card_type) const;
    // One stream, only when some card can be offered.
    std::optional<std::string_view> random_card(std::uint8_t rarity);
    // A relic the run does not hold; always one stream.
    std::optional<std::string_view> random_relic(std::span<const RelicTier> tiers);

    // ---- events (events.cpp, event_resolution.cpp) ----
    // The event of an event node and its visit record; two streams.
    EventState pick_event();
    // The effects an event option applies, each appending its outcome.
    void event_gold(EventResult& result, std::int32_t delta);
    void event_hp(EventResult& result, std::int32_t delta);
    void event_gain_card(EventResult& result, std::string_view id);
    void event_random_card(EventResult& result, std::uint8_t rarity);
    void event_random_curse(EventResult& result);
    void event_random_relic(EventResult& result);
    void event_gain_relic(EventResult& result, std::string_view id);
    void event_fight(EventResult& result);
    void add_next_saturation(EventResult& result, std::int32_t n);
    void add_next_energy(EventResult& result, std::int32_t n);
    void add_next_vulnerable(EventResult& result);
    // The card an event's upgrade step lets the player pick.
    bool event_upgrade_card(const EventStep& step, std::size_t index);

    // ---- shop (shop.cpp) ----
    // A price under the ladder and the coupon, saturated to 32 bits.
    std::int32_t shop_price(std::int64_t base) const;
    ShopResult<std::string_view> buy_card(ShopStock& stock, std::size_t index);
    ShopResult<std::string_view> buy_potion(ShopStock& stock, std::size_t index);
    ShopResult<std::string_view> buy_relic(ShopStock& stock, std::size_t index);
    ShopResult<DeckCard> shop_remove_card(ShopStock& stock, std::size_t deck_index);
};

inline constexpr std::size_t RECRUIT_LIMIT = 5;

namespace run {

// "Any rarity" or "any card type" where an operation takes either.
inline constexpr std::uint8_t ANY = 255;

// The region rule of content rows: 0 belongs to every run, 1 to runs of
// `Espana`, 2 to runs of `Latam`; a run of `Ambas` admits every row.
constexpr bool region_admits(Region run_region, std::uint8_t row_region) {
    if (row_region == 0 || run_region == Region::Ambas) return true;
    return (row_region == 1 && run_region == Region::Espana) || (row_region == 2 && run_region == Region::Latam);
}

// The deck of a fresh run, in order; also the deck of fights outside a run.
std::span<const std::string_view> starter_deck();

// Stream seed of a run for a given count of streams taken (that count
// included): what `Run::stream` seeds its generator with.
std::uint64_t stream_seed(std::uint64_t seed, std::uint64_t rng_calls);

// The seed of an act's map (acts 1 to 3).
std::uint64_t map_seed(std::uint64_t seed, std::uint8_t act);

// Checks a record read from a save before the game uses it: false refuses it
// (treat it as no saved run); otherwise the few values that can only be out
// of range are brought back into it (hit points, maximum, gold, level).
bool validate_loaded_run(Run& run);

// The checks of a saved map that keep every query sound: ids, floors, lanes,
// links that agree and climb one floor, the boss last and alone on top.
bool map_is_sound(const Map& map);

}  // namespace run
}  // namespace naipora
