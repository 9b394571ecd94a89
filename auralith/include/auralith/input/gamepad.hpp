#pragma once
// Gamepad controls, pad states and their combination. Pads are read through
// SDL's game-controller layer; what is read from one pad this frame is a
// `RawPad`, turned into a `PadState` by `read_pad` (dead zone, Y already
// down-positive) so the arithmetic is testable without a device.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace auralith {

enum class PadControl : std::uint8_t {
    South = 0,
    East = 1,
    West = 2,
    North = 3,
    LeftTrigger = 4,   // left shoulder button
    RightTrigger = 5,  // right shoulder button
    LeftTrigger2 = 6,  // left analog trigger
    RightTrigger2 = 7, // right analog trigger
    Select = 8,
    Start = 9,
    LeftThumb = 10,
    RightThumb = 11,
    DPadUp = 12,
    DPadDown = 13,
    DPadLeft = 14,
    DPadRight = 15,
    Mode = 16,
};

inline constexpr std::size_t pad_control_count = 17;
inline constexpr std::size_t pad_slots_per_state = 24;

enum class PadAxis : std::uint8_t { LeftStickX = 0, LeftStickY = 1, RightStickX = 2, RightStickY = 3 };

using PadFlags = std::array<bool, pad_slots_per_state>;

struct PadState {
    PadFlags pressed{};
    std::array<float, pad_slots_per_state> values{};  // 0..1
    std::array<float, 8> axes{};                       // after the dead zone, -1..1, down positive
    bool connected = false;

    bool is_pressed(PadControl c) const { return pressed[static_cast<std::size_t>(c)]; }
    float axis(PadAxis a) const { return axes[static_cast<std::size_t>(a)]; }
};

// A pad's stable id: SDL's joystick instance id.
using PadId = std::int32_t;

// One pad as the library reports it this frame.
struct RawPad {
    std::array<bool, pad_control_count> pressed{};
    std::array<std::optional<float>, pad_control_count> values{};  // analog value when the library has one
    std::array<float, 4> axes{};  // raw -1..1, down positive
};

namespace input {

inline constexpr float default_dead_zone = 0.1875f;
// Analog triggers count as pressed from 0.75 and released below 0.65.
inline constexpr float trigger_press = 0.75f;
inline constexpr float trigger_release = 0.65f;

// Trigger hysteresis: the new pressed flag from the previous one and the value.
constexpr bool trigger_pressed(bool was_pressed, float value) {
    return was_pressed ? value >= trigger_release : value >= trigger_press;
}

// Dead zone: 0 up to `dead_zone` in magnitude, then rescaled to reach 1 at
// full deflection.
float apply_dead_zone(float raw, float dead_zone);

// The pad's own state; adds it into `combined` (flags OR, values and axes
// summed and capped).
PadState read_pad(const RawPad& raw, float dead_zone, PadState& combined);

}  // namespace input
}  // namespace auralith
