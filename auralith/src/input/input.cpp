/*
 * Keeps the keyboard and text state and runs the per-frame input cycle. Events fill held, pressed,
 * released and typed; update() then releases last frame's gesture keys, fires long presses and
 * refreshes rumble, pads, movement and navigation; end_frame() clears the per-frame sets, so it
 * belongs after the frame's readers. Keys held across a gain of focus go into the stale set, where
 * they are ignored until they come up. Time comes from one replaceable clock, which keeps the
 * instants comparable.
 */
#include "auralith/input.hpp"

#include "auralith/log.hpp"
#include "auralith/utf8.hpp"
#include "input/pad_library.hpp"

#include <algorithm>
#include <cmath>

namespace auralith {
namespace {

std::shared_ptr<spdlog::logger> logger() {
    static const auto instance = log::get("auralith::input");
    return instance;
}

Instant steady_now() { return std::chrono::steady_clock::now(); }

}  // namespace

// Returns a copy in ascending key order, so a caller such as focus_gained() can change the set
// while it loops.
std::vector<Key> KeySet::keys() const {
    std::vector<Key> out;
    for (std::size_t i = 0; i < key_count; ++i) {
        if (bits_.test(i)) out.push_back(static_cast<Key>(i));
    }
    return out;
}

Input::Input() : Input(InputClock(steady_now)) {}

Input::Input(InputClock clock) : clock_(std::move(clock)) {
    std::string error;
    pads_ = input::PadLibrary::open(error);
    // A missing pad library is not fatal: pads_ stays null, and the pad and rumble methods check
    // for it.
    if (!pads_) logger()->warn("input: gamepads unavailable: {}", error);
    bindings = input::default_bindings();
    axis_bindings = input::default_axis_bindings();
    gesture_keys = input::default_gesture_keys();
    frame_start = clock_();
    created_ = clock_();
}

Input::~Input() = default;

void Input::key_down(Key key, bool repeat) {
    // Recorded before any filtering, so the replay also holds events that are ignored below.
    if (replay) replay->emplace_back(std::in_place_type<ReplayDown>, ReplayDown{key, repeat});
    if (repeat) {
        // A repeat counts only for a key already held, so an ignored stale key cannot come in
        // through its repeats.
        if (held.contains(key)) repeated.insert(key);
        return;
    }
    if (stale.contains(key)) return;
    if (focus_settle_frames_ > 0) {
        // During the settling frames a press is taken as a key that was already down, and it stays
        // ignored until key_up() removes it.
        stale.insert(key);
        logger()->debug("key: {} down from before the focus", key_name(key));
        return;
    }
    if (held.contains(key)) return;
    held.insert(key);
    pressed.insert(key);
    const Instant now = clock_();
    // pressed_ago() reads this instant until the frame's input is ended or consumed.
    press_instants[static_cast<std::size_t>(key)] = now;
    const auto& log = logger();
    if (log->should_log(spdlog::level::debug)) {
        if (!first_key_log_) first_key_log_ = now;
        const double since = std::chrono::duration<double>(now - *first_key_log_).count();
        log->debug("key: {} down at {:.4f}", key_name(key), since);
    }
}

void Input::key_up(Key key) {
    if (replay) replay->emplace_back(std::in_place_type<ReplayUp>, ReplayUp{key});
    // The release of a stale key just ends its ignored state; it does not enter released, since no
    // press was reported.
    if (stale.contains(key)) {
        stale.erase(key);
        return;
    }
    if (!held.contains(key)) return;
    held.erase(key);
    released.insert(key);
}

void Input::text_input(std::string_view text) {
    if (replay) replay->emplace_back(std::in_place_type<ReplayText>, ReplayText{std::string(text)});
    // Control characters (U+0000..U+001F, U+007F, U+0080..U+009F) are
    // dropped; everything else, an ill-formed byte included, is kept as it came.
    while (!text.empty()) {
        const utf8::CodePoint c = utf8::next(text);
        // The valid flag is checked first so that an ill-formed byte is not mistaken for a control
        // character. For "a", tab, "b" the text added is "ab".
        const bool control = c.valid && (c.value < 0x20 || (c.value >= 0x7F && c.value <= 0x9F));
        if (!control) typed.append(text.substr(0, c.length));
        text.remove_prefix(c.length);
    }
}

void Input::set_window_size(float width, float height) {
    window_size = {width, height};
    const float smaller = std::min(width, height);
    // The threshold is 6% of the shorter side but at least 24: a side of 800 gives 48, and 300
    // gives 24 instead of 18. A zero size keeps the previous threshold.
    if (smaller > 0.0f) gesture_threshold = std::max(24.0f, 0.06f * smaller);
}

double Input::seconds_since_creation() const {
    return std::chrono::duration<double>(clock_() - created_).count();
}

void Input::update() {
    frame_start = clock_();
    if (focus_settle_frames_ > 0) --focus_settle_frames_;

    // Keys pressed for last frame's gestures.
    for (std::size_t i = 0; i < to_release.size(); ++i) key_up(to_release[i]);
    // key_up() has put these keys into released, so readers see the release one frame after the
    // press.
    to_release.clear();

    // Long press: a still touch held long enough fires while the finger is down.
    if (gestures.active && !gestures.fired && !gestures.touches.empty()) {
        const double now = seconds_since_creation();
        const float dx = gestures.farthest[0] - gestures.start[0];
        const float dy = gestures.farthest[1] - gestures.start[1];
        // Both times count from the same creation instant, as touch() stamps the start with
        // seconds_since_creation() too.
        if (now - gestures.start_time >= gestures.long_press && std::hypot(dx, dy) < gesture_threshold) {
            // Set before the finger lifts, so that track_gesture() adds no tap or second long
            // press at the lift.
            gestures.fired = true;
            gestures.queue.push_back(Gesture::long_press(std::max<std::uint8_t>(gestures.max_fingers, 1)));
        }
    }
    if (!gestures.queue.empty()) {
        const std::vector<Gesture> queued = std::move(gestures.queue);
        gestures.queue.clear();
        for (const Gesture g : queued) press_gesture(g);
    }

    // This runs before update_pads(), so it works with the slots assigned by the previous update.
    rumble_upkeep();
    update_pads();
    update_movement();
    update_nav();

    // Pads were still read above, so a button that went down during suppression counts as already
    // held afterwards and does not show up as a new press.
    if (suppress_frames != 0) {
        --suppress_frames;
        typed.clear();
        pad_pressed.fill(false);
        nav.clear();
    }
}

void Input::end_frame() {
    // Gesture keys pressed this frame are queued for release in the next update().
    to_release.insert(to_release.end(), synthesized.begin(), synthesized.end());
    synthesized.clear();
    for (std::size_t i = 0; i < key_count; ++i) {
        // This loop reads pressed, so it must run before the set is cleared.
        if (pressed.contains(static_cast<Key>(i))) press_instants[i].reset();
    }
    pressed.clear();
    repeated.clear();
    released.clear();
    typed.clear();
}

// Hides this frame's presses from later readers. Held keys and releases remain, and so do the
// gesture keys waiting for release, which end_frame() still has to pass on.
void Input::consume_frame_input() {
    for (std::size_t i = 0; i < key_count; ++i) {
        if (pressed.contains(static_cast<Key>(i))) press_instants[i].reset();
    }
    pressed.clear();
    repeated.clear();
    typed.clear();
    pad_pressed.fill(false);
    nav.clear();
}

void Input::focus_gained() {
    // The window shell reports the keys held at the program's first focus
    // some frames after the focus itself, or just before it. Later, a player
    // who switches back and presses at once means that press.
    if (!focused_before_) focus_settle_frames_ = input::focus_settle_frames;
    focused_before_ = true;
    // Keys held at this moment must come up and go down again before they count.
    for (const Key key : held.keys()) make_stale(key);
}

// Moves a key out of the visible state without adding it to released, so no release is reported
// for it.
void Input::make_stale(Key key) {
    stale.insert(key);
    held.erase(key);
    pressed.erase(key);
    repeated.erase(key);
    press_instants[static_cast<std::size_t>(key)].reset();
}

void Input::focus_lost() {
    focus_settle_frames_ = 0;
    // A key pressed after focus returns is judged afresh, even if its release was never seen.
    stale.clear();
    stop_rumble();
    // The pad state itself is kept, so a button held throughout is not reported as a new press at
    // the next update.
    pad_pressed.fill(false);
    pad_released.fill(false);
    gestures.forget();
    synthesized.clear();
    // Gesture keys awaiting release can be dropped because held is cleared below as well.
    to_release.clear();
    // No replay events: the keys were not released by the player.
    held.clear();
    pressed.clear();
    repeated.clear();
    released.clear();
    typed.clear();
    nav_levels = NavLevels{};
    move_forward = 0.0f;
    move_strafe = 0.0f;
    move_turn = 0.0f;
    nav.clear();
}

std::optional<float> Input::pressed_ago(Key key) const {
    const auto& instant = press_instants[static_cast<std::size_t>(key)];
    if (!instant) return std::nullopt;
    // A key event may arrive after update() set frame_start; its age is then zero and not
    // negative.
    if (*instant > frame_start) return 0.0f;
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(frame_start - *instant).count();
    // Whole seconds and the remainder are converted separately: 1.25 s becomes 1 plus 250000000 /
    // 1e9.
    const auto secs = elapsed / 1'000'000'000;
    const auto nanos = elapsed % 1'000'000'000;
    return static_cast<float>(secs) + static_cast<float>(nanos) / 1e9f;
}

}  // namespace auralith
