/*
 * Recognises taps, long presses and swipes from touch events and turns them into key presses.
 * touch() feeds track_gesture(), which follows one touch sequence, from the first finger down to
 * the last one up, and queues what it recognises; press_gesture() then looks up the key and
 * presses it. Input::update() shares the tracker and fires a long press while the finger is still
 * down. The fired flag is what keeps one sequence from yielding two gestures.
 */
#include "auralith/input.hpp"

#include "auralith/log.hpp"

#include <algorithm>
#include <cmath>

namespace auralith {
namespace {

std::shared_ptr<spdlog::logger> logger() {
    static const auto instance = log::get("auralith::input");
    return instance;
}

// Indexed by the raw phase number that touch() also casts to TouchPhase, so the order must match
// that enum.
constexpr const char* phase_names[] = {"Started", "Moved", "Ended", "Cancelled"};
constexpr const char* dir_names[] = {"Up", "Down", "Left", "Right"};

// Horizontal when |dx| >= |dy|; screen y grows downwards.
SwipeDir swipe_dir(float dx, float dy) {
    // An exact diagonal counts as horizontal, so (10, 10) is Right.
    if (std::fabs(dx) >= std::fabs(dy)) return dx > 0.0f ? SwipeDir::Right : SwipeDir::Left;
    return dy > 0.0f ? SwipeDir::Down : SwipeDir::Up;
}

}  // namespace

std::string Gesture::debug_text() const {
    if (is_swipe()) return fmt::format("Swipe {{ fingers: {}, dir: {} }}", fingers, dir_names[kind]);
    if (kind == tap_kind) return fmt::format("Tap {{ fingers: {} }}", fingers);
    if (kind == long_press_kind) return fmt::format("LongPress {{ fingers: {} }}", fingers);
    return fmt::format("Gesture {{ kind: {}, fingers: {} }}", kind, fingers);
}

// With the touches gone, a later lift of a finger that was down finds no entry and is ignored, and
// the next finger down starts a new sequence.
void GestureTracker::forget() {
    active = false;
    touches.clear();
    max_fingers = 0;
    fired = false;
    queue.clear();
}

namespace input {

// Gestures absent from this table, such as a long press with three fingers, press no key.
GestureKeys default_gesture_keys() {
    return GestureKeys{
        {Gesture::tap(1), Key::Enter},
        {Gesture::long_press(1), Key::Space},
        {Gesture::swipe(1, SwipeDir::Up), Key::ArrowUp},
        {Gesture::swipe(1, SwipeDir::Down), Key::ArrowDown},
        {Gesture::swipe(1, SwipeDir::Left), Key::ArrowLeft},
        {Gesture::swipe(1, SwipeDir::Right), Key::ArrowRight},
        {Gesture::tap(2), Key::Escape},
        {Gesture::long_press(2), Key::Tab},
        {Gesture::swipe(2, SwipeDir::Left), Key::Backspace},
        {Gesture::swipe(2, SwipeDir::Right), Key::Tab},
        {Gesture::swipe(2, SwipeDir::Up), Key::Home},
        {Gesture::swipe(2, SwipeDir::Down), Key::End},
        {Gesture::tap(3), Key::F1},
        {Gesture::swipe(3, SwipeDir::Up), Key::PageUp},
        {Gesture::swipe(3, SwipeDir::Down), Key::PageDown},
    };
}

}  // namespace input

void Input::touch(std::uint64_t id, std::uint8_t phase, float x, float y) {
    // This must come first, since phase indexes phase_names and is cast to the enum below.
    if (phase > 3) return;
    logger()->trace("touch: {} {} at ({:.1f}, {:.1f})", id, phase_names[phase], x, y);
    track_gesture(id, static_cast<TouchPhase>(phase), x, y, seconds_since_creation());
    if (gestures.queue.empty()) return;
    // The queue is emptied before any key is pressed, and the explicit clear puts the moved-from
    // vector in a known state.
    const std::vector<Gesture> queued = std::move(gestures.queue);
    gestures.queue.clear();
    for (const Gesture g : queued) press_gesture(g);
}

void Input::track_gesture(std::uint64_t id, TouchPhase phase, float x, float y, double t) {
    GestureTracker& g = gestures;
    // The count is the largest number of fingers down at once so far, so lifting one of two
    // fingers first still ends as a two-finger gesture.
    const auto fingers = [&g] { return std::max<std::uint8_t>(g.max_fingers, 1); };
    switch (phase) {
        case TouchPhase::Started: {
            // The first finger alone sets the origin and the start time; fingers that join later
            // just raise the count.
            if (g.touches.empty()) {
                g.active = true;
                g.first_finger = id;
                g.start = g.farthest = {x, y};
                g.start_time = t;
                g.fired = false;
                g.max_fingers = 0;
            }
            g.touches[id] = {x, y};
            // Capped so that the count fits its eight-bit type.
            const auto down = static_cast<std::uint8_t>(std::min<std::size_t>(g.touches.size(), 255));
            g.max_fingers = std::max(g.max_fingers, down);
            return;
        }
        case TouchPhase::Moved: {
            const auto found = g.touches.find(id);
            if (found != g.touches.end()) found->second = {x, y};
            // Positions are stored for each known finger, but the first one alone steers the
            // swipe.
            if (!g.active || id != g.first_finger) return;
            const float dx = x - g.start[0];
            const float dy = y - g.start[1];
            const float fx = g.farthest[0] - g.start[0];
            const float fy = g.farthest[1] - g.start[1];
            // Squared lengths are enough to compare distances. The farthest point is kept because
            // the finger may come back before it lifts.
            if (dx * dx + dy * dy > fx * fx + fy * fy) g.farthest = {x, y};
            if (!g.fired && std::hypot(dx, dy) >= gesture_threshold) {
                g.fired = true;
                // A swipe fires as soon as the threshold is reached, without waiting for the lift,
                // so fingers added afterwards do not change it.
                g.queue.push_back(Gesture::swipe(fingers(), swipe_dir(dx, dy)));
            }
            return;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (g.touches.erase(id) == 0) return;  // not down: nothing changes
            // Nothing is decided until the last finger is up, and the phase of that last event
            // determines whether the sequence counts as cancelled.
            if (!g.touches.empty()) return;
            const bool was_active = g.active;
            g.active = false;
            if (!was_active || phase == TouchPhase::Cancelled || g.fired) return;
            const float dx = g.farthest[0] - g.start[0];
            const float dy = g.farthest[1] - g.start[1];
            // Movement this large has normally fired in Moved already; this catches a threshold
            // that set_window_size() lowered during the touch.
            if (std::hypot(dx, dy) >= gesture_threshold) {
                g.queue.push_back(Gesture::swipe(fingers(), swipe_dir(dx, dy)));
            } else if (t - g.start_time >= g.long_press) {
                // Reached when the hold time ran out after the last update(), which otherwise
                // fires the long press itself.
                g.queue.push_back(Gesture::long_press(fingers()));
            } else {
                g.queue.push_back(Gesture::tap(fingers()));
            }
            return;
        }
    }
}

std::optional<Key> Input::gesture_key(Gesture gesture) const {
    const auto found = gesture_keys.find(gesture);
    if (found == gesture_keys.end()) return std::nullopt;
    return found->second;
}

void Input::press_gesture(Gesture gesture) {
    const std::optional<Key> key = gesture_key(gesture);
    logger()->debug("touch: {} -> {}", gesture.debug_text(), key ? key_name(*key) : std::string_view("none"));
    // Skipping a held key also keeps it out of synthesized, so the automatic release does not let
    // go of a key the player is holding.
    if (!key || held.contains(*key)) return;  // a gesture never re-presses a held key
    key_down(*key, false);
    // end_frame() moves these keys to to_release and the next update() releases them, so a gesture
    // acts as a short key press.
    synthesized.push_back(*key);
}

}  // namespace auralith
