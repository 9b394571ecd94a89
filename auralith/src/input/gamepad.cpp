/*
 * Turns controller readings into per-frame state and press and release edges, and keeps sustained
 * rumble running. update_pads() takes injected states if present, otherwise the pad library's,
 * merges them into one combined pad and hands the single states to sync_pads(), which keeps each
 * pad id in a stable slot. Edges come from comparing with the previous state, so that state is
 * replaced last. The rumble setters just store levels; rumble_upkeep() later starts, changes or
 * ends effects to match them, finding pads through the same slot table.
 */
#include "auralith/input.hpp"

#include "auralith/log.hpp"
#include "input/pad_library.hpp"

#include <algorithm>
#include <cmath>

namespace auralith {
namespace input {

// The range beyond the dead zone is stretched back to start at zero, so there is no jump at its
// edge: raw -0.6 with a dead zone of 0.2 gives (0.6 - 0.2) / 0.8 = 0.5, returned as -0.5. The
// result can exceed 1 when raw does, so the callers clamp it.
float apply_dead_zone(float raw, float dead_zone) {
    const float span = 1.0f - dead_zone;
    // The negated comparison also catches a NaN dead zone, and a dead zone of 1 or more would
    // otherwise divide by zero or flip the sign.
    if (!(span > 0.0f) || !std::isfinite(raw)) return 0.0f;
    const float d = (std::fabs(raw) - dead_zone) / span;
    if (!(d > 0.0f)) return 0.0f;
    return std::copysign(d, raw);
}

// Returns the state of one pad and also adds it to combined, so the caller starts with a fresh
// combined state and passes the same one for each pad of the frame.
PadState read_pad(const RawPad& raw, float dead_zone, PadState& combined) {
    PadState state;
    for (std::size_t c = 0; c < pad_control_count; ++c) {
        const bool p = raw.pressed[c];
        // A control without an analog value counts as fully on or off by its pressed flag.
        const float v = std::clamp(raw.values[c].value_or(p ? 1.0f : 0.0f), 0.0f, 1.0f);
        state.pressed[c] = p;
        state.values[c] = v;
        combined.pressed[c] = combined.pressed[c] || p;
        combined.values[c] = std::min(combined.values[c] + v, 1.0f);
    }
    for (std::size_t a = 0; a < 4; ++a) {
        // The sum is clamped after each pad, so order can matter: 0.8, 0.8 and -0.5 give 1.0 and
        // then 0.5.
        const float value = std::clamp(apply_dead_zone(raw.axes[a], dead_zone), -1.0f, 1.0f);
        state.axes[a] = value;
        combined.axes[a] = std::clamp(combined.axes[a] + value, -1.0f, 1.0f);
    }
    state.connected = true;
    combined.connected = true;
    return state;
}

}  // namespace input

namespace {

std::shared_ptr<spdlog::logger> logger() {
    static const auto instance = log::get("auralith::input");
    return instance;
}

// Changes up to 0.01 are ignored, except to or from exact zero, so a fade from 0.005 to 0 still
// switches the motor off.
bool level_differs(float a, float b) { return std::fabs(a - b) > 0.01f || ((a == 0.0f) != (b == 0.0f)); }

// Sustained effects are renewed well before SDL's 65 s request limit.
constexpr auto rumble_renewal = std::chrono::seconds(30);

}  // namespace

void Input::handle_sdl_event(const SDL_Event& event) {
    if (pads_) pads_->handle_event(event);
}

void Input::update_pads() {
    // An injected pad replaces the real ones entirely; the library is not read while it is set.
    if (injected_pad) {
        update_injected_pads();
        return;
    }
    if (!pads_) return;
    std::vector<RawPad> raws;
    std::vector<PadId> ids;
    pads_->read(raws, ids);
    PadState combined;
    std::vector<PadState> states;
    states.reserve(raws.size());
    for (const auto& raw : raws) states.push_back(input::read_pad(raw, dead_zone, combined));
    sync_pads(states, ids);
    for (std::size_t c = 0; c < pad_slots_per_state; ++c) {
        // pad still holds the previous update's state here, which is why it is assigned after this
        // loop.
        pad_pressed[c] = combined.pressed[c] && !pad.pressed[c];
        pad_released[c] = pad.pressed[c] && !combined.pressed[c];
    }
    pad = combined;
}

void Input::update_injected_pads() {
    // Injected states combine by OR, the larger value and the axis of larger
    // magnitude; the dead zone applies to all eight axes, with no turning.
    PadState combined;
    std::vector<PadState> states;
    states.reserve(1 + injected_extra_pads.size());
    auto add = [&](const PadState& raw) {
        PadState state = raw;
        for (float& axis : state.axes) axis = std::clamp(input::apply_dead_zone(axis, dead_zone), -1.0f, 1.0f);
        for (std::size_t c = 0; c < pad_slots_per_state; ++c) {
            combined.pressed[c] = combined.pressed[c] || state.pressed[c];
            combined.values[c] = std::max(combined.values[c], state.values[c]);
        }
        for (std::size_t a = 0; a < combined.axes.size(); ++a) {
            // The comparison is strict, so on a tie the earlier pad wins: 0.5 followed by -0.5
            // stays 0.5.
            if (std::fabs(state.axes[a]) > std::fabs(combined.axes[a])) combined.axes[a] = state.axes[a];
        }
        combined.connected = combined.connected || state.connected;
        states.push_back(state);
    };
    add(*injected_pad);
    for (const PadState& extra : injected_extra_pads) add(extra);
    // Without ids the slots follow list order: the main injected pad is slot 0 and the extras come
    // after it.
    sync_pads(states, {});
    for (std::size_t c = 0; c < pad_slots_per_state; ++c) {
        pad_pressed[c] = combined.pressed[c] && !pad.pressed[c];
        pad_released[c] = pad.pressed[c] && !combined.pressed[c];
    }
    pad = combined;
}

// Gives each pad a slot that lasts while it stays connected. With A and B in slots 0 and 1, A
// leaving empties slot 0 and B stays in 1; a new pad C then takes slot 0. When ids are given,
// states must be in the same order, since a pad's state is looked up by its id's position.
void Input::sync_pads(const std::vector<PadState>& states, const std::vector<PadId>& ids) {
    std::vector<PadState> next;
    if (ids.empty()) {
        // No pad at all: numbering starts again from slot 0.
        pad_slots.clear();
        next = states;
    } else {
        // Departed pads are cleared before new ones are placed, so a freed slot can be reused in
        // the same call.
        for (auto& slot : pad_slots) {
            if (slot && std::find(ids.begin(), ids.end(), *slot) == ids.end()) slot.reset();
        }
        for (const PadId id : ids) {
            if (std::find(pad_slots.begin(), pad_slots.end(), std::optional<PadId>(id)) != pad_slots.end()) continue;
            auto empty = std::find(pad_slots.begin(), pad_slots.end(), std::nullopt);
            if (empty != pad_slots.end()) {
                *empty = id;
            } else {
                pad_slots.emplace_back(id);
            }
        }
        // Empty slots keep a default state so that indices still match pad_slots.
        next.resize(pad_slots.size());
        for (std::size_t j = 0; j < pad_slots.size(); ++j) {
            if (!pad_slots[j]) continue;
            const auto at = std::find(ids.begin(), ids.end(), *pad_slots[j]) - ids.begin();
            if (static_cast<std::size_t>(at) < states.size()) next[j] = states[static_cast<std::size_t>(at)];
        }
    }
    slot_pressed.resize(next.size());
    slot_released.resize(next.size());
    for (std::size_t j = 0; j < next.size(); ++j) {
        // A slot that did not exist before compares against no buttons held, so buttons already
        // down on a new pad count as presses.
        const PadFlags before = j < slot_states.size() ? slot_states[j].pressed : PadFlags{};
        for (std::size_t c = 0; c < pad_slots_per_state; ++c) {
            slot_pressed[j][c] = next[j].pressed[c] && !before[c];
            slot_released[j][c] = before[c] && !next[j].pressed[c];
        }
    }
    slot_states = std::move(next);
}

std::vector<PadId> Input::rumble_pads() const {
    if (!pads_) return {};
    return pads_->rumble_pads();
}

void Input::set_slot_rumble(std::size_t slot, float strong, float weak) {
    // Lower slots are created along with this one, so a level can be stored before any pad
    // occupies the slot.
    if (rumble.slot_levels.size() <= slot) rumble.slot_levels.resize(slot + 1);
    rumble.slot_levels[slot] = RumbleLevels{strong, weak};
}

void Input::set_all_rumble(float strong, float weak) { rumble.all_levels = RumbleLevels{strong, weak}; }

// Silences the pads the effect was started on, which may differ from those now in the slot. The
// effect is forgotten even if that request fails.
void Input::drop_effect(std::optional<RumbleEffect>& effect) {
    if (!effect) return;
    std::string error;
    if (pads_) pads_->rumble(effect->pads, 0.0f, 0.0f, error);
    effect.reset();
}

// The caller must pass an engaged effect and have a pad library, as rumble_upkeep() does. Levels
// are compared with those last applied, not last wanted, so slow drift adds up: from 0.500, a
// wanted 0.506 is skipped but 0.512 goes out.
void Input::apply_rumble(std::optional<RumbleEffect>& effect, RumbleLevels& applied, RumbleLevels wanted) {
    const bool strong_changed = level_differs(wanted.strong, applied.strong);
    const bool weak_changed = level_differs(wanted.weak, applied.weak);
    if (strong_changed) applied.strong = wanted.strong;
    if (weak_changed) applied.weak = wanted.weak;
    const Instant now = clock_();
    if (!strong_changed && !weak_changed && now - effect->renewed < rumble_renewal) return;
    std::string error;
    if (!pads_->rumble(effect->pads, applied.strong, applied.weak, error)) {
        logger()->debug("input: sustained rumble failed: {}", error);
    }
    // A failed request is recorded like a successful one, so the next attempt comes with a level
    // change or the renewal.
    effect->gains = applied;
    effect->renewed = now;
}

void Input::rumble_upkeep() {
    if (!pads_) return;
    const float scale = std::clamp(rumble_strength, 0.0f, 1.0f);
    auto active = [&](RumbleLevels requested) {
        // The stored requests are left alone while rumble is inactive, so the effects start again
        // once it is active.
        if (!rumble_active()) return RumbleLevels{};
        return RumbleLevels{requested.strong * scale, requested.weak * scale};
    };
    const std::size_t slots = rumble.slot_levels.size();
    // The three slot vectors are brought to a common minimum size so that j is valid in each of
    // them.
    if (rumble.slot_applied.size() < slots) rumble.slot_applied.resize(slots);
    if (rumble.slot_effects.size() < slots) rumble.slot_effects.resize(slots);
    std::vector<PadId> capable;
    if (slots > 0 || rumble.all_levels.strong > 0.0f || rumble.all_levels.weak > 0.0f || rumble.all_effect) {
        capable = rumble_pads();
    }

    for (std::size_t j = 0; j < slots; ++j) {
        const RumbleLevels wanted = active(rumble.slot_levels[j]);
        const std::optional<PadId> id = j < pad_slots.size() ? pad_slots[j] : std::nullopt;
        auto& effect = rumble.slot_effects[j];
        const bool can = id && std::find(capable.begin(), capable.end(), *id) != capable.end();
        if (can && (wanted.strong > 0.0f || wanted.weak > 0.0f)) {
            // When another pad has taken the slot, the old one is silenced before the new one
            // starts.
            if (effect && effect->pads != std::vector<PadId>{*id}) drop_effect(effect);
            if (!effect) {
                std::string error;
                // A request at zero level tests whether the pad accepts rumble. On failure no
                // effect is stored, so the next call tries again.
                if (!pads_->rumble({*id}, 0.0f, 0.0f, error)) {
                    logger()->debug("input: sustained rumble failed: {}", error);
                    continue;
                }
                effect = RumbleEffect{{*id}, {}, clock_()};
                rumble.slot_applied[j] = RumbleLevels{};
            }
            apply_rumble(effect, rumble.slot_applied[j], wanted);
        } else {
            drop_effect(effect);
            rumble.slot_applied[j] = RumbleLevels{};
        }
    }

    const RumbleLevels all = active(rumble.all_levels);
    if ((all.strong <= 0.0f && all.weak <= 0.0f) || capable.empty()) {
        drop_effect(rumble.all_effect);
        rumble.all_applied = RumbleLevels{};
        return;
    }
    // The shared effect belongs to one exact list of pads; when a pad joins or leaves, it is ended
    // and started anew with the current list.
    if (rumble.all_effect && rumble.all_effect->pads != capable) drop_effect(rumble.all_effect);
    if (!rumble.all_effect) {
        std::string error;
        if (!pads_->rumble(capable, 0.0f, 0.0f, error)) {
            logger()->debug("input: sustained rumble failed: {}", error);
            return;
        }
        rumble.all_effect = RumbleEffect{capable, {}, clock_()};
        rumble.all_applied = RumbleLevels{};
    }
    apply_rumble(rumble.all_effect, rumble.all_applied, all);
}

// Clears the requested levels as well as the running effects; otherwise the next rumble_upkeep()
// would start them again.
void Input::stop_rumble() {
    for (auto& effect : rumble.slot_effects) drop_effect(effect);
    for (auto& level : rumble.slot_levels) level = RumbleLevels{};
    for (auto& applied : rumble.slot_applied) applied = RumbleLevels{};
    rumble.all_levels = RumbleLevels{};
    rumble.all_applied = RumbleLevels{};
    drop_effect(rumble.all_effect);
}

}  // namespace auralith
