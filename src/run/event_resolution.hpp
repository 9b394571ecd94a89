#pragma once
// What taking an event option does: `run::events::resolve_option` applies
// the option to the run and describes it for the event screen (the result
// text's key and arguments, the effects in the order applied, a fight that
// follows, a further step, and whether the event is over).
//
// A resolution either gives no result and changes nothing but the stream it
// took, or applies every effect at once. Effects saturate instead of failing:
// gold never falls below 0 through a loss, an event never takes the hero
// below 1 hit point, and the maximum never below 1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/defs.hpp"
#include "run/events.hpp"

namespace naipora {

// One worded effect of a resolution; alternative index = tag.
namespace event_outcome {
struct Gold {
    std::int32_t amount = 0;  // gained, or lost when negative
    bool operator==(const Gold&) const = default;
};
struct Hp {
    std::int32_t amount = 0;  // healed, or lost when negative
    bool operator==(const Hp&) const = default;
};
struct MaxHp {
    std::int32_t amount = 0;
    bool operator==(const MaxHp&) const = default;
};
struct CardGained {
    std::string_view card;
    bool operator==(const CardGained&) const = default;
};
struct RelicGained {
    std::string_view relic;
    bool operator==(const RelicGained&) const = default;
};
struct CardUpgraded {
    std::string card;  // a copy of the deck card's id
    bool operator==(const CardUpgraded&) const = default;
};
struct CardTransformed {
    std::string from;
    std::string_view to;
    bool operator==(const CardTransformed&) const = default;
};
struct NextSaturation {
    std::int32_t amount = 0;
    bool operator==(const NextSaturation&) const = default;
};
struct NextEnergy {
    std::int32_t amount = 0;
    bool operator==(const NextEnergy&) const = default;
};
struct NextVulnerable {
    std::int32_t amount = 0;
    bool operator==(const NextVulnerable&) const = default;
};
struct BossBlock {
    std::int32_t amount = 0;
    bool operator==(const BossBlock&) const = default;
};
}  // namespace event_outcome
using EventOutcome =
    std::variant<event_outcome::Gold, event_outcome::Hp, event_outcome::MaxHp, event_outcome::CardGained,
                 event_outcome::RelicGained, event_outcome::CardUpgraded, event_outcome::CardTransformed,
                 event_outcome::NextSaturation, event_outcome::NextEnergy, event_outcome::NextVulnerable,
                 event_outcome::BossBlock>;
static_assert(std::variant_size_v<EventOutcome> == 11);
static_assert(std::is_same_v<std::variant_alternative_t<6, EventOutcome>, event_outcome::CardTransformed>);
static_assert(std::is_same_v<std::variant_alternative_t<10, EventOutcome>, event_outcome::BossBlock>);

// The fight that follows an event. At most one of `hp` and `hp_percent`.
struct EventFight {
    std::vector<std::string_view> enemies;
    std::optional<std::int32_t> hp;          // every enemy's hp and max hp
    std::optional<std::int32_t> hp_percent;  // of every enemy's max hp
    CombatKind kind = CombatKind::Normal;
    bool operator==(const EventFight&) const = default;
};

// What the screen does next besides wording the result: a tag byte and a
// payload byte.
enum class EventStepKind : std::uint8_t { ReplayAll = 0, ReplayOne = 1, None = 2, Upgrade = 3 };
struct EventStep {
    EventStepKind kind = EventStepKind::None;
    // ReplayOne: the place, 1 to 3. Upgrade: the card type, run::ANY for any.
    std::uint8_t value = 0;
    bool operator==(const EventStep&) const = default;
};

struct EventResult {
    std::string key;  // a stem of numbered texts unless `exact_key`
    std::vector<NamedValue> args;
    std::vector<EventOutcome> outcomes;
    std::optional<EventFight> fight;
    EventStep step;
    bool exact_key = false;
    bool finishes = true;
    bool operator==(const EventResult&) const = default;
};

namespace run::events {

// The three results worded by one whole message key (`exact_key`): the lift's
// question before its ride is heard again, a can shaken twice, and the
// pharmacy's app when the run already holds it.
inline constexpr std::string_view LIFT_QUESTION_KEY = "evento-ascensor-pregunta";
inline constexpr std::string_view CAN_SHAKEN_KEY = "evento-latas-ya-agitada";
inline constexpr std::string_view APP_HELD_KEY = "evento-farmacia-opcion-app-ya-la-tienes";

// Takes the option: nothing when the option is not there, not available, the
// visit is finished, or its answer is missing or out of range (the stream of
// the resolution is taken all the same). `value` is the answer of an option
// that asks for one, read only when `has_value`. The visit is changed in place.
std::optional<EventResult> resolve_option(Run& run, EventState& visit, std::string_view option_id, bool has_value,
                                          std::int32_t value);

// The stems of the numbered result texts an option can give ("evento-E-opcion-
// O-resultado" and its suffixed forms), for the texts' checks. The exact keys
// above are not among them. Fatal for an option without a rule.
std::vector<std::string> result_stems(std::string_view event_id, std::string_view option_id);

}  // namespace run::events
}  // namespace naipora
