/*
 * Turns raw key and pad state into movement values and menu navigation by way of binding tables.
 * binding_active says whether an action is on, stick_value and trigger_value give analog strength,
 * and update_movement and update_nav combine these into the move_ fields and nav. Both updates
 * read held, pressed, released and pad as they stand, so the frame's input must be in place first.
 * update_nav leaves its levels in nav_levels for the next call to compare against.
 */
#include "auralith/input.hpp"

#include <cmath>

namespace auralith {
namespace input {

Bindings default_bindings() {
    using K = Key;
    const auto k = Binding::key;
    const auto p = [](PadControl c) { return Binding::pad(static_cast<std::uint8_t>(c)); };
    // One input may serve several actions: Escape is both Back and Pause, and pad Start is both
    // Pause and Start. One press then sets both flags in nav.
    return Bindings{
        {Action::MoveForward, {k(K::ArrowUp), k(K::KeyW), k(K::Numpad8), p(PadControl::RightTrigger2)}},
        {Action::MoveBack, {k(K::ArrowDown), k(K::KeyS), k(K::Numpad5), p(PadControl::LeftTrigger2)}},
        {Action::StrafeLeft, {k(K::KeyA), k(K::Numpad4)}},
        {Action::StrafeRight, {k(K::KeyD), k(K::Numpad6)}},
        {Action::TurnLeft, {k(K::ArrowLeft), k(K::KeyQ), k(K::Numpad7)}},
        {Action::TurnRight, {k(K::ArrowRight), k(K::KeyE), k(K::Numpad9)}},
        {Action::MenuUp, {k(K::ArrowUp), k(K::KeyW), k(K::Numpad8), p(PadControl::DPadUp)}},
        {Action::MenuDown, {k(K::ArrowDown), k(K::KeyS), k(K::Numpad5), p(PadControl::DPadDown)}},
        {Action::MenuLeft, {k(K::ArrowLeft), k(K::KeyA), k(K::Numpad4), p(PadControl::DPadLeft)}},
        {Action::MenuRight, {k(K::ArrowRight), k(K::KeyD), k(K::Numpad6), p(PadControl::DPadRight)}},
        {Action::Back, {k(K::Escape), k(K::Backspace), p(PadControl::East)}},
        {Action::Confirm, {k(K::Enter), k(K::NumpadEnter), k(K::Space), p(PadControl::South)}},
        {Action::Pause, {k(K::Escape), k(K::Backspace), p(PadControl::Start)}},
        {Action::Start, {p(PadControl::Start)}},
    };
}

AxisBindings default_axis_bindings() {
    const auto axis = [](PadAxis a) { return static_cast<std::uint8_t>(a); };
    return AxisBindings{
        {StickAxis::Forward, {axis(PadAxis::LeftStickY)}},
        {StickAxis::Strafe, {axis(PadAxis::LeftStickX)}},
        {StickAxis::Turn, {axis(PadAxis::RightStickX)}},
        {StickAxis::MenuVertical, {axis(PadAxis::LeftStickY)}},
        {StickAxis::MenuHorizontal, {axis(PadAxis::LeftStickX)}},
    };
}

}  // namespace input

bool Input::binding_active(Action action, BindingUse use) const {
    const auto found = bindings.find(action);
    if (found == bindings.end()) return false;
    for (const Binding& b : found->second) {
        if (b.kind == BindingKind::Key) {
            // A code past the key range is skipped before the cast, and the remaining bindings are
            // still tried.
            if (b.code >= key_count) continue;
            const Key key = static_cast<Key>(b.code);
            if (use == BindingUse::Fresh) {
                // A plain press has no release and a plain tap is no longer held, so all three
                // together mean the key went up and is down again.
                if (held.contains(key) && pressed.contains(key) && released.contains(key)) return true;
                continue;
            }
            if (held.contains(key) || (use == BindingUse::NavLevel && pressed.contains(key))) return true;
        } else if (use != BindingUse::KeysHeld && use != BindingUse::Fresh && b.code < pad_slots_per_state &&
                   pad.pressed[b.code]) {
            // Pad slots count for Held and NavLevel only. KeysHeld leaves them out so that
            // update_movement can let keys override the triggers' analog values.
            return true;
        }
    }
    return false;
}

bool Input::action_held(Action action) const { return binding_active(action, BindingUse::Held); }

bool Input::action_keys_held(Action action) const { return binding_active(action, BindingUse::KeysHeld); }

// Takes the bound axis with the largest magnitude and keeps its sign: 0.3 and -0.6 give -0.6. An
// index outside pad.axes reads as 0 and so cannot win.
float Input::stick_value(StickAxis axis) const {
    const auto found = axis_bindings.find(axis);
    if (found == axis_bindings.end()) return 0.0f;
    float result = 0.0f;
    for (const std::uint8_t index : found->second) {
        const float v = index < pad.axes.size() ? pad.axes[index] : 0.0f;
        if (std::fabs(v) > std::fabs(result)) result = v;  // the first one wins ties
    }
    return result;
}

// Takes the highest value among the pad bindings, starting from 0, so key bindings add nothing.
float Input::trigger_value(Action action) const {
    const auto found = bindings.find(action);
    if (found == bindings.end()) return 0.0f;
    float result = 0.0f;
    for (const Binding& b : found->second) {
        if (b.kind == BindingKind::Pad && b.code < pad_slots_per_state) result = std::max(result, pad.values[b.code]);
    }
    return result;
}

void Input::update_movement() {
    // Sticks are down- and right-positive; movement is forward- and left-positive.
    const auto negate = [](float v) { return v == 0.0f ? 0.0f : -v; };
    float f = negate(stick_value(StickAxis::Forward));
    float s = negate(stick_value(StickAxis::Strafe));
    float t = negate(stick_value(StickAxis::Turn));

    const float a = trigger_value(Action::MoveForward);
    const float b = trigger_value(Action::MoveBack);
    // A lone trigger pulls f at least as far as its own value: with b at 0.7, an f of 0.2 becomes
    // -0.7 but an f of -0.9 stays. With both pulled, neither line applies and the stick value
    // stands.
    if (a == 0.0f && b > 0.0f) f = std::min(f, -b);
    if (a > 0.0f && b == 0.0f) f = std::max(f, a);

    // Keys beat analog input at full strength. Opposite keys held together cancel out and leave
    // the analog value.
    const auto pair = [this](Action positive, Action negative, float value) {
        const bool p = action_keys_held(positive);
        const bool n = action_keys_held(negative);
        if (p && !n) return 1.0f;
        if (n && !p) return -1.0f;
        return value;
    };
    move_forward = pair(Action::MoveForward, Action::MoveBack, f);
    move_strafe = pair(Action::StrafeLeft, Action::StrafeRight, s);
    move_turn = pair(Action::TurnLeft, Action::TurnRight, t);
}

void Input::update_nav() {
    // A key pressed and released since the last tick (a slow frame, keys sent
    // by assistive software) counts as held for this frame's levels, so its
    // press still gives its one edge.
    const auto level = [this](Action action) { return binding_active(action, BindingUse::NavLevel); };
    float v = stick_value(StickAxis::MenuVertical);
    float h = stick_value(StickAxis::MenuHorizontal);
    // Keys and pad buttons replace the stick value with full deflection. When opposites are down
    // together the later line wins, so down beats up and right beats left.
    if (level(Action::MenuUp)) v = -1.0f;
    if (level(Action::MenuDown)) v = 1.0f;
    if (level(Action::MenuLeft)) h = -1.0f;
    if (level(Action::MenuRight)) h = 1.0f;

    NavLevels now;
    // A diagonal gives no direction until one axis leads by the margin.
    constexpr float margin = 0.125f;
    // With h at 0.75 and v at 0.7 the lead is 0.05 and no direction is set; with h at 0.9 it is
    // 0.2 and right is set. Up and right keys together tie at 1 and also give none.
    if (std::fabs(h) - std::fabs(v) >= margin) {
        now.right = h >= 0.0f;
        now.left = h < 0.0f;
    } else if (std::fabs(v) - std::fabs(h) >= margin) {
        now.down = v >= 0.0f;
        now.up = v < 0.0f;
    }
    now.back = level(Action::Back);
    now.confirm = level(Action::Confirm);
    now.pause = level(Action::Pause);
    now.start = level(Action::Start);

    // An edge where the level rises, and also where a key of the action was
    // released and pressed again within one slow frame, so the level never
    // fell: that is a second press, not a key held on.
    const NavLevels& before = nav_levels;
    const auto edge = [this](bool is, bool was, Action action) {
        return is && (!was || binding_active(action, BindingUse::Fresh));
    };
    nav.up = edge(now.up, before.up, Action::MenuUp);
    nav.down = edge(now.down, before.down, Action::MenuDown);
    nav.left = edge(now.left, before.left, Action::MenuLeft);
    nav.right = edge(now.right, before.right, Action::MenuRight);
    nav.back = edge(now.back, before.back, Action::Back);
    nav.confirm = edge(now.confirm, before.confirm, Action::Confirm);
    nav.pause = edge(now.pause, before.pause, Action::Pause);
    nav.start = edge(now.start, before.start, Action::Start);
    // before refers to nav_levels itself, so this must come after the last edge.
    nav_levels = now;

    // These come straight from the keys and ignore the bindings. The menu uses nav.space to tell a
    // confirm by Space from the others.
    nav.enter = pressed.contains(Key::Enter) || pressed.contains(Key::NumpadEnter);
    nav.space = pressed.contains(Key::Space);
    nav.tab = pressed.contains(Key::Tab);
    nav.home = pressed.contains(Key::Home);
    nav.end = pressed.contains(Key::End);
    nav.digit.reset();
    // The position in the table is the result: Digit1 gives 0 and Digit0 gives 9, which the menu
    // uses as a zero-based item index.
    constexpr Key digits[10] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                                Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};
    for (std::uint8_t i = 0; i < 10; ++i) {
        if (pressed.contains(digits[i])) nav.digit = i;  // the last one found wins
    }
}

}  // namespace auralith
