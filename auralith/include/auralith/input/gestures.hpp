#pragma once
// Touch gestures: one per touch sequence (first finger down to last finger
// up), a swipe in one of four directions, a tap or a long press, each with
// its finger count. Recognised gestures become presses of mapped keys.
#include "auralith/input/keys.hpp"

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace auralith {

enum class SwipeDir : std::uint8_t { Up = 0, Down = 1, Left = 2, Right = 3 };  // screen y grows down

enum class TouchPhase : std::uint8_t { Started = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// Kind code 0..3 is a swipe in that `SwipeDir`, 4 a tap, 5 a long press.
struct Gesture {
    static constexpr std::uint8_t tap_kind = 4;
    static constexpr std::uint8_t long_press_kind = 5;

    std::uint8_t kind = tap_kind;
    std::uint8_t fingers = 1;

    static constexpr Gesture swipe(std::uint8_t fingers, SwipeDir dir) { return {static_cast<std::uint8_t>(dir), fingers}; }
    static constexpr Gesture tap(std::uint8_t fingers) { return {tap_kind, fingers}; }
    static constexpr Gesture long_press(std::uint8_t fingers) { return {long_press_kind, fingers}; }

    bool is_swipe() const { return kind < tap_kind; }
    std::uint16_t packed() const { return static_cast<std::uint16_t>(fingers * 256 + kind); }
    // "Swipe { fingers: 1, dir: Up }", "Tap { fingers: 2 }".
    std::string debug_text() const;

    friend auto operator<=>(const Gesture& a, const Gesture& b) { return a.packed() <=> b.packed(); }
    friend bool operator==(const Gesture&, const Gesture&) = default;
};
static_assert(sizeof(Gesture) == 2);

using GestureKeys = std::map<Gesture, Key>;

struct GestureTracker {
    bool active = false;
    std::uint64_t first_finger = 0;
    std::array<float, 2> start{};
    double start_time = 0.0;  // seconds since the creation of the input state
    std::array<float, 2> farthest{};
    std::map<std::uint64_t, std::array<float, 2>> touches;
    std::uint8_t max_fingers = 0;
    bool fired = false;
    std::vector<Gesture> queue;
    double long_press = 0.5;

    void forget();  // every touch, the sequence and the queue
};

namespace input {

GestureKeys default_gesture_keys();

}  // namespace input
}  // namespace auralith
