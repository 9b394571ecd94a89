#pragma once
// What entering a map node produces: the room behind it, built from the
// node's kind with the run's streams. The run is saved before the node is
// entered, so entering the same node again from that save builds the same
// room: the same enemies and fight seed, event, shop stock or treasure relic.
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/combat_setup.hpp"
#include "run/events.hpp"
#include "run/shop.hpp"

namespace naipora {

struct NodeRoom {
    // "Combate" (normal), "Elite" (elite), "Jefe" (boss).
    struct Combat {
        std::vector<std::string_view> enemies;
        CombatKind kind = CombatKind::Normal;
        bool operator==(const Combat&) const = default;
    };
    struct Event {
        EventState state;
        bool operator==(const Event&) const = default;
    };
    struct Shop {
        ShopStock stock;
        bool operator==(const Shop&) const = default;
    };
    struct Rest {
        bool operator==(const Rest&) const = default;
    };
    // No relic when the run already holds every one it could draw.
    struct Treasure {
        std::optional<std::string_view> relic;
        bool operator==(const Treasure&) const = default;
    };

    using Variant = std::variant<Combat, Event, Shop, Rest, Treasure>;
    Variant value;
    bool operator==(const NodeRoom&) const = default;
};

static_assert(std::variant_size_v<NodeRoom::Variant> == 5);
static_assert(std::is_same_v<std::variant_alternative_t<0, NodeRoom::Variant>, NodeRoom::Combat>);
static_assert(std::is_same_v<std::variant_alternative_t<1, NodeRoom::Variant>, NodeRoom::Event>);
static_assert(std::is_same_v<std::variant_alternative_t<2, NodeRoom::Variant>, NodeRoom::Shop>);
static_assert(std::is_same_v<std::variant_alternative_t<3, NodeRoom::Variant>, NodeRoom::Rest>);
static_assert(std::is_same_v<std::variant_alternative_t<4, NodeRoom::Variant>, NodeRoom::Treasure>);

}  // namespace naipora
