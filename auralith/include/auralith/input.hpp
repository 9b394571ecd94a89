#pragma once
// The input state: everything the player does with the keyboard, gamepads
// and touch screen, as seen by one frame of the fixed-rate loop.
//
// The application feeds window events between ticks (key_down, key_up,
// text_input, touch, focus_lost, handle_sdl_event for game controllers),
// calls update() at the start of each tick and end_frame() after the screen
// update. Screens then ask per-frame questions: was a key first pressed in
// this frame (just_pressed), is it pressed or auto-repeated, which
// navigation edges happened (nav). A key is in `pressed` for exactly one
// frame. Main thread only.
#include "auralith/input/gamepad.hpp"
#include "auralith/input/gestures.hpp"
#include "auralith/input/keys.hpp"
#include "auralith/input/nav.hpp"

#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

union SDL_Event;

namespace auralith {

using Instant = std::chrono::steady_clock::time_point;
// The monotonic clock the input state reads; injectable for tests.
using InputClock = std::function<Instant()>;

// One recorded input event, before any filtering.
struct ReplayDown {
    Key key = Key::Backquote;
    bool repeat = false;
    friend bool operator==(const ReplayDown&, const ReplayDown&) = default;
};
struct ReplayUp {
    Key key = Key::Backquote;
    friend bool operator==(const ReplayUp&, const ReplayUp&) = default;
};
struct ReplayText {
    std::string text;  // exactly as received
    friend bool operator==(const ReplayText&, const ReplayText&) = default;
};
using ReplayEvent = std::variant<ReplayDown, ReplayUp, ReplayText>;
static_assert(std::variant_size_v<ReplayEvent> == 3);

// A set of keys; keeps its storage from frame to frame.
class KeySet {
public:
    bool contains(Key k) const { return bits_.test(static_cast<std::size_t>(k)); }
    void insert(Key k) { bits_.set(static_cast<std::size_t>(k)); }
    void erase(Key k) { bits_.reset(static_cast<std::size_t>(k)); }
    void clear() { bits_.reset(); }
    bool empty() const { return bits_.none(); }
    std::size_t size() const { return bits_.count(); }
    std::vector<Key> keys() const;  // ascending
    friend bool operator==(const KeySet&, const KeySet&) = default;

private:
    std::bitset<key_count> bits_;
};

struct RumbleLevels {
    float strong = 0.0f;
    float weak = 0.0f;
};

// A strong/weak motor pair playing on a set of pads; dropping it stops them.
struct RumbleEffect {
    std::vector<PadId> pads;
    RumbleLevels gains;  // last set on the motors
    Instant renewed{};   // when the motors were last told (SDL requests expire)
};

struct RumbleState {
    std::vector<RumbleLevels> slot_levels;   // requested, per slot
    std::vector<RumbleLevels> slot_applied;  // last applied, per slot
    std::vector<std::optional<RumbleEffect>> slot_effects;
    RumbleLevels all_levels;
    RumbleLevels all_applied;
    std::optional<RumbleEffect> all_effect;
};

namespace input {
class PadLibrary;  // SDL's game-controller layer behind a small interface
// Updates after the first focus gain in which a key going down is one held
// from before: a quarter of a second at 60 frames a second.
inline constexpr std::uint8_t focus_settle_frames = 15;
}  // namespace input

class Input {
public:
    Input();
    explicit Input(InputClock clock);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // --- events, between ticks ---
    void key_down(Key key, bool repeat);
    void key_up(Key key);
    void text_input(std::string_view text);
    // phase: 0 started, 1 moved, 2 ended, 3 cancelled; position in window pixels.
    void touch(std::uint64_t id, std::uint8_t phase, float x, float y);
    void focus_lost();
    // The window has the keyboard focus (again). A key found down then was
    // down before the player could hear anything: it goes to `stale` and acts
    // only once released and pressed again. At the program's first focus the
    // window shell reports such keys (Enter held from a launcher) just before
    // the focus or a few frames after it, so a key going down within
    // `input::focus_settle_frames` updates counts too; later focuses (the
    // player switching back to the game) keep every fresh press.
    void focus_gained();
    // Game-controller events of the window's SDL queue (device added or
    // removed, buttons, axes); other events are ignored.
    void handle_sdl_event(const SDL_Event& event);
    // Window creation and every resize: also sets the swipe threshold.
    void set_window_size(float width, float height);

    // --- frame ---
    void update();
    void end_frame();
    void consume_frame_input();

    // --- queries ---
    bool just_pressed(Key key) const { return pressed.contains(key); }
    bool pressed_or_repeated(Key key) const { return pressed.contains(key) || repeated.contains(key); }
    bool alt_held() const { return held.contains(Key::AltLeft) || held.contains(Key::AltRight); }
    bool ctrl_held() const { return held.contains(Key::ControlLeft) || held.contains(Key::ControlRight); }
    bool shift_held() const { return held.contains(Key::ShiftLeft) || held.contains(Key::ShiftRight); }
    std::optional<float> pressed_ago(Key key) const;
    bool action_held(Action action) const;
    bool action_keys_held(Action action) const;
    bool gamepad_connected() const { return pad.connected; }

    // --- gamepads and rumble ---
    void sync_pads(const std::vector<PadState>& states, const std::vector<PadId>& ids);
    std::vector<PadId> rumble_pads() const;
    void stop_rumble();
    // Sustained rumble requests; levels 0..1, scaled by rumble_strength.
    void set_slot_rumble(std::size_t slot, float strong, float weak);
    void set_all_rumble(float strong, float weak);

    // --- touch ---
    void track_gesture(std::uint64_t id, TouchPhase phase, float x, float y, double t);
    void press_gesture(Gesture gesture);
    std::optional<Key> gesture_key(Gesture gesture) const;

    // keys
    KeySet held;
    KeySet pressed;   // first pressed since the last end of frame
    KeySet repeated;  // auto-repeated since the last end of frame
    KeySet released;  // released since the last end of frame
    KeySet stale;     // down since before the focus came; ignored until released
    std::array<std::optional<Instant>, key_count> press_instants{};
    Instant frame_start;
    std::string typed;  // control characters removed
    std::vector<Key> synthesized;  // pressed this frame for a gesture
    std::vector<Key> to_release;   // released at the start of the next update
    // Present only while recording; every key and text event is appended.
    std::optional<std::vector<ReplayEvent>> replay;

    // actions
    Bindings bindings;
    AxisBindings axis_bindings;
    float move_forward = 0.0f;  // positive forward
    float move_strafe = 0.0f;   // positive left
    float move_turn = 0.0f;     // positive left
    NavInput nav;
    NavLevels nav_levels;

    // gamepads
    PadState pad;  // all pads combined
    PadFlags pad_pressed{};
    PadFlags pad_released{};
    std::vector<std::optional<PadId>> pad_slots;
    std::vector<PadState> slot_states;
    std::vector<PadFlags> slot_pressed;
    std::vector<PadFlags> slot_released;
    float dead_zone = input::default_dead_zone;
    bool rumble_enabled = true;
    float rumble_strength = 1.0f;
    RumbleState rumble;
    // When set, pads are not read from the library: these states (raw, the
    // dead zone still to apply to all eight axes) stand for every pad, and
    // rumble is inactive. For tests and tools.
    std::optional<PadState> injected_pad;
    std::vector<PadState> injected_extra_pads;

    // touch
    GestureTracker gestures;
    GestureKeys gesture_keys;
    std::array<float, 2> window_size{0.0f, 0.0f};
    float gesture_threshold = 48.0f;  // pixels the first finger travels for a swipe

    // frame control: frames whose navigation edges and typed text are still to be blanked
    std::uint8_t suppress_frames = 0;

private:
    // Held: a key in `held` or a pressed pad control. KeysHeld: keys only.
    // NavLevel: as Held, and a key in `pressed` counts too.
    // Fresh: a key of the binding was released and pressed again since the
    // last update (down again now, so it was held before the release).
    enum class BindingUse : std::uint8_t { Held, KeysHeld, NavLevel, Fresh };
    bool binding_active(Action action, BindingUse use) const;
    double seconds_since_creation() const;
    // Turns `key` into a stale one: no longer held, pressed or repeated.
    void make_stale(Key key);
    float stick_value(StickAxis axis) const;
    float trigger_value(Action action) const;
    void update_movement();
    void update_nav();
    void update_pads();
    void update_injected_pads();
    void rumble_upkeep();
    void apply_rumble(std::optional<RumbleEffect>& effect, RumbleLevels& applied, RumbleLevels wanted);
    void drop_effect(std::optional<RumbleEffect>& effect);
    bool rumble_active() const { return rumble_enabled && !injected_pad; }

    InputClock clock_;
    Instant created_;
    std::optional<Instant> first_key_log_;
    std::unique_ptr<input::PadLibrary> pads_;  // absent when the library failed to start
    std::uint8_t focus_settle_frames_ = 0;     // updates left in which a new key is stale
    bool focused_before_ = false;              // the first focus has come
};

}  // namespace auralith
