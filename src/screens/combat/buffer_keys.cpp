// The review buffers' keys: Ctrl+ArrowLeft and Ctrl+ArrowRight switch
// buffers, Ctrl+ArrowUp and Ctrl+ArrowDown (with key repeat) step through
// the current one. The buffers are read afresh from the fight at each press.
#include <auralith/app.hpp>

#include "screens/combat/combat_screen.hpp"
#include "screens/combat/screen_helpers.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::Key;

// Turns Ctrl with the arrow keys into spoken steps through the review buffers.
// `handle_buffer_keys` reads the keys first and builds a context only when one of them applies;
// `buffer_context` derives that context from the focused row and its cursor. The buffer functions
// then return the text to speak, and the caller learns from the result whether the press was used
// up.
buffers::BufferContext CombatScreen::buffer_context(App& app) const {
    const Combat& c = fight();
    // Stays when the cursor points past its row, as it does with an empty hand.
    buffers::BufferFocus focus = buffers::focus::Nothing{};
    switch (row) {
        case CombatRow::Hand:
            if (hand_cursor < c.hand.size())
                focus = buffers::focus::HandCard{c.hand[static_cast<std::size_t>(hand_cursor)].instance};
            break;
        case CombatRow::Potions:
            if (potion_cursor < c.potions.size()) focus = buffers::focus::PotionSlot{potion_cursor};
            break;
        case CombatRow::Targets: {
            std::vector<buffers::BufferFocus> list = target_list();
            if (target_cursor < list.size()) focus = list[static_cast<std::size_t>(target_cursor)];
            break;
        }
    }
    return {focus, app.i18n, c, log_lines, dialogue_lines, environment_lines, options.region};
}

bool CombatScreen::handle_buffer_keys(App& app) {
    const auralith::Input& in = app.input;
    if (!in.ctrl_held() || in.alt_held()) return false;
    std::int32_t delta = 0;
    if (in.just_pressed(Key::ArrowLeft)) delta = -1;
    else if (in.just_pressed(Key::ArrowRight)) delta = +1;
    std::optional<bool> forward;
    if (in.pressed_or_repeated(Key::ArrowUp)) forward = true;
    else if (in.pressed_or_repeated(Key::ArrowDown)) forward = false;
    // False leaves the press to the caller's other key handlers.
    if (delta == 0 && !forward) return false;

    const buffers::BufferContext context = buffer_context(app);
    const buffers::ReviewState state{review_buffer, review_cursor};
    std::string text;
    // When both kinds of arrow arrive in the same frame, the switch wins and the step is dropped.
    if (delta != 0) {
        play_on(app, sounds::ui::BUFFER_CAMBIAR, "ui");
        text = buffers::switch_buffer(state, delta, context);
    } else {
        buffers::CursorStep step = buffers::move_in_buffer(state, *forward, context);
        // The edge has its own sound, so a step that cannot go further is heard as such.
        play_on(app, step.at_edge ? sounds::ui::BUFFER_BORDE : sounds::ui::BUFFER_ELEMENTO, "ui");
        text = std::move(step.text);
    }
    speak_and_remember(app, text);
    return true;
}

}  // namespace naipora::screens
