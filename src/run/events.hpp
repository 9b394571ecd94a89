#pragma once
// The event catalogue, the choice of an event node's event, the record of one
// visit and the options as the run can take them now.
//
// `EVENTS` holds the 31 events in a fixed order: the act 1 weighting and the
// order of the candidates depend on the row, so the order is part of every
// saved run's future. Each option carries its named numbers ("oro", "vida",
// "dano", ...); what an option does is run/event_resolution.hpp's.
//
// A visit (`EventState`) is never saved. It depends only on the saved seed,
// stream count, seen events, act and region, so a run continued inside an
// event meets the same event with the same puzzle numbers again.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/defs.hpp"
#include "run/run.hpp"

namespace naipora {

struct EventOptionDef {
    std::string_view id;
    InlineList<NamedValue, 3> values;
};

struct EventDef {
    std::string_view id;  // also the stem of every message key of the event
    std::uint8_t region = 0;  // 0 every run; 1 Espana or Ambas; 2 Latam or Ambas
    InlineList<EventOptionDef, 4> options;  // in offer order
};

inline constexpr std::size_t EVENT_COUNT = 31;
extern const EventDef EVENTS[EVENT_COUNT];

// What an option asks of the player before it resolves; alternative index =
// tag.
namespace event_input {
struct Direct {
    bool operator==(const Direct&) const = default;
};
struct Number {
    std::int32_t min = 1;
    std::int32_t max = 9;
    bool operator==(const Number&) const = default;
};
struct Objects {
    std::uint8_t count = 3;
    bool operator==(const Objects&) const = default;
};
struct Bus {
    std::uint8_t stops = 0;  // the length of the route
    bool operator==(const Bus&) const = default;
};
}  // namespace event_input
using EventInput = std::variant<event_input::Direct, event_input::Number, event_input::Objects, event_input::Bus>;
static_assert(std::is_same_v<std::variant_alternative_t<3, EventInput>, event_input::Bus>);

// One option of a visit, evaluated for the run as it stands.
struct EventOption {
    std::string key;  // "evento-" + event + "-opcion-" + option
    std::vector<NamedValue> values;
    std::string_view id;
    EventInput input;
    bool available = true;
};

// One visit to an event, with the puzzle numbers drawn when it starts.
struct EventState {
    std::vector<std::uint8_t> route;  // "autobus": 1 a stop, 0 a traffic light; ends with a stop
    std::array<std::uint8_t, 3> cans{};    // "latas": 0 soup, 1 chickpeas, 2 the cat, by place
    std::array<std::uint8_t, 3> boxes{};   // "farmacia": the right box holds 0
    std::array<std::uint8_t, 3> shaken{};  // 1 where a can was shaken
    std::string id;
    std::uint32_t floors = 0;       // "ascensor": the beeps of the ride, 3 to 7
    std::uint32_t floor = 0;        // 1 to 9, never `floors`
    std::uint32_t stop_number = 0;  // "autobus": the stop asked for, from 2
    bool listened = false;
    bool finished = false;
    std::uint8_t variant = 1;  // text variant: 1 es-ES, 2 es-419

    // `EventState::new`: takes one stream and draws every puzzle field,
    // whatever the event.
    static EventState create(Run& run, std::string_view event_id);
    // The options in offer order; changes nothing.
    std::vector<EventOption> options(const Run& run) const;
    bool operator==(const EventState&) const = default;
};

namespace run::events {

// The event's row, or null.
const EventDef* event_def(std::string_view event_id);
// Option ids in offer order; empty for an unknown event.
std::vector<std::string_view> options_of(std::string_view event_id);
// A copy of the option's named numbers; empty when there is no such option.
std::vector<NamedValue> option_values(std::string_view event_id, std::string_view option_id);
// The named number; fatal "event E option O has no N" when it is missing.
std::int32_t option_value(std::string_view event_id, std::string_view option_id, std::string_view name);
// "evento-" + event + "-opcion-" + option + "-resultado-" + suffix.
std::string result_key(const EventState& visit, std::string_view option_id, std::string_view suffix);

}  // namespace run::events
}  // namespace naipora
