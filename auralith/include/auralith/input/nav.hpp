#pragma once
// Actions, their default key and pad bindings, and the per-frame navigation
// summary that menus read instead of keys, so the keyboard, the d-pad and
// the left stick drive them alike. Every flag is an edge: true only in the
// frame its level turned on.
#include "auralith/input/keys.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace auralith {

enum class Action : std::uint8_t {
    MoveForward = 0,
    MoveBack = 1,
    StrafeLeft = 2,
    StrafeRight = 3,
    TurnLeft = 4,
    TurnRight = 5,
    MenuUp = 6,
    MenuDown = 7,
    MenuLeft = 8,
    MenuRight = 9,
    Back = 10,
    Confirm = 11,
    Pause = 12,
    Start = 13,
};

enum class BindingKind : std::uint8_t { Key = 0, Pad = 1 };

// A keyboard `Key` or a `PadControl` number (pad codes up to 23 are accepted;
// beyond 16 they read as not pressed).
struct Binding {
    BindingKind kind = BindingKind::Key;
    std::uint8_t code = 0;

    static constexpr Binding key(Key k) { return {BindingKind::Key, static_cast<std::uint8_t>(k)}; }
    static constexpr Binding pad(std::uint8_t control) { return {BindingKind::Pad, control}; }
    friend bool operator==(const Binding&, const Binding&) = default;
};
static_assert(sizeof(Binding) == 2);

enum class StickAxis : std::uint8_t {
    Forward = 0,
    Strafe = 1,
    Turn = 2,
    MenuVertical = 3,
    MenuHorizontal = 4,
};

using Bindings = std::map<Action, std::vector<Binding>>;
using AxisBindings = std::map<StickAxis, std::vector<std::uint8_t>>;  // pad axis indices

struct NavInput {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool back = false;
    bool confirm = false;
    bool pause = false;
    bool start = false;
    bool enter = false;  // Enter or NumpadEnter first pressed
    bool space = false;
    bool tab = false;
    bool home = false;
    bool end = false;
    std::optional<std::uint8_t> digit;  // Digit1..Digit9 give 0..8, Digit0 gives 9

    void clear() { *this = NavInput{}; }
};

// The previous frame's levels, kept so each fires once when it starts.
struct NavLevels {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool back = false;
    bool confirm = false;
    bool pause = false;
    bool start = false;
};

namespace input {

Bindings default_bindings();
AxisBindings default_axis_bindings();

}  // namespace input
}  // namespace auralith
