// The normal mode's three rows: the hand, the potions held and the targets
// (the player, then every living enemy). Their texts, the moves inside a
// row with their sounds, and the actions on the focused entry.
#include <auralith/app.hpp>
#include <auralith/menu.hpp>

#include <algorithm>

#include "announce/sounds.hpp"
#include "buffers/buffer_contents.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/combat/screen_helpers.hpp"
#include "sounds/sound_names.hpp"
#include "text/cards.hpp"
#include "text/enemies.hpp"
#include "text/intents.hpp"
#include "text/names.hpp"
#include "text/potions.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::Key;

namespace {

constexpr float kUnaffordablePitch = -5.0f;  // semitones

// Statuses and curses share one sound. The return after the switch covers a value outside the
// enumerators, which gets the plain move sound.
std::string_view card_type_sound(CardType type) {
    switch (type) {
        case CardType::Ataque: return sounds::ui::CARTA_ATAQUE;
        case CardType::Habilidad: return sounds::ui::CARTA_HABILIDAD;
        case CardType::Poder: return sounds::ui::CARTA_PODER;
        case CardType::Estado:
        case CardType::Maldicion: return sounds::ui::CARTA_ESTADO;
        case CardType::Bicho: return sounds::ui::CARTA_BICHO;
    }
    return sounds::ui::MOVER;
}

// Cursors count from 0 and speech from 1: cursor 0 in a row of five is read as n 1, total 5.
std::string position_text(const App& app, std::uint64_t cursor, std::size_t total) {
    return text::tr(app.i18n, "carta-posicion", {{"n", cursor + 1}, {"total", total}});
}

// Meant for failures only: each code not named here, Ok included, falls to the "not your turn"
// text, so callers test for Ok first.
std::string_view potion_error_key(PotionError code) {
    switch (code) {
        case PotionError::NoPotion: return "consumible-ninguno";
        case PotionError::Passive: return "consumible-pasivo";
        case PotionError::NeedsTarget:
        case PotionError::BadTarget: return "error-sin-objetivo";
        default: return "combate-error-no-es-tu-turno";
    }
}

}  // namespace

// ---- texts --------------------------------------------------------------------

std::vector<buffers::BufferFocus> CombatScreen::target_list() const {
    // The player is entry 0 even without a combat, so the list is never empty. The enemies after
    // it carry their index in the combat's full list, not their place in this one: with enemy 0
    // dead and enemy 1 alive, entry 1 holds index 1.
    std::vector<buffers::BufferFocus> list = {buffers::focus::Player{}};
    if (combat)
        for (const std::size_t index : combat->living_enemies()) list.push_back(buffers::focus::Enemy{index});
    return list;
}

// A cursor past the end, which includes any cursor on an empty hand, reads the empty-hand text
// instead of touching the vector.
std::string CombatScreen::focused_card_text(App& app) const {
    const Combat& c = fight();
    if (hand_cursor >= c.hand.size()) return app.i18n.tr("buffer-vacio-mano");
    const CombatCard& card = c.hand[static_cast<std::size_t>(hand_cursor)];
    return auralith::menu::join_spoken(
        {text::card_line(app.i18n, &c, card, options.region, options.verbosity == Verbosity::Detallada),
         position_text(app, hand_cursor, c.hand.size())});
}

// A cursor past the last potion reads the empty-row text with the number of slots, so the method
// also serves a row without potions.
std::string CombatScreen::potion_slot_text(App& app) const {
    const Combat& c = fight();
    if (potion_cursor < c.potions.size())
        return auralith::menu::join_spoken({text::potion_label(app.i18n, c.potions[static_cast<std::size_t>(potion_cursor)]),
                                            position_text(app, potion_cursor, c.potions.size())});
    return text::tr(app.i18n, "consumible-fila-vacia", {{"huecos", c.potion_slots}});
}

// An empty row is left to potion_slot_text, whose text already names the slots; otherwise the
// count of potions and slots goes in front of the focused one.
std::string CombatScreen::potion_row_text(App& app) const {
    const Combat& c = fight();
    if (c.potions.empty()) return potion_slot_text(app);
    return text::tr(app.i18n, "consumible-fila", {{"n", c.potions.size()}, {"huecos", c.potion_slots}}) + ' ' +
           potion_slot_text(app);
}

// living_index counts the living enemies alone and is translated here into an index of the full
// list: with enemy 0 dead and 1 and 2 alive, 0 means enemy 1. This is not the numbering of
// target_cursor, where 0 is the player.
std::string CombatScreen::target_text(App& app, std::uint64_t living_index) const {
    const Combat& c = fight();
    const std::vector<std::size_t> living = c.living_enemies();
    if (living_index >= living.size()) return app.i18n.tr("error-sin-objetivo");
    const std::size_t index = living[static_cast<std::size_t>(living_index)];
    const Enemy& enemy = c.enemy_at(index);
    return text::tr(app.i18n, "objetivo-enemigo",
                    {{"enemigo", text::enemy_name(app.i18n, enemy)},
                     {"vida", enemy.hp},
                     {"intencion", text::intent_description(app.i18n, c, index)}});
}

// The cursor is a living index, passed on to target_text as it is.
std::string CombatScreen::target_prompt(App& app, const std::string& name, std::uint64_t cursor) const {
    return text::tr(app.i18n, "objetivo-elige", {{"carta", name}}) + ' ' + target_text(app, cursor);
}

// Rebuilds what the current mode last asked for: the target prompt while a card or a potion waits
// for its target, the focused entry in any other mode. A card no longer in the hand, or a slot
// past the end, gives an empty name or id rather than a failed lookup.
std::string CombatScreen::resume_text(App& app) const {
    const Combat& c = fight();
    if (const auto* card = std::get_if<combat_mode::CardTarget>(&mode)) {
        const CombatCard* in_hand = card_in(c.hand, card->instance);
        const std::string name = in_hand ? text::spoken_card_name(app.i18n, *in_hand, options.region) : std::string();
        return target_prompt(app, name, card->cursor);
    }
    if (const auto* potion = std::get_if<combat_mode::PotionTarget>(&mode)) {
        const std::string_view id =
            potion->slot < c.potions.size() ? c.potions[static_cast<std::size_t>(potion->slot)] : std::string_view();
        return target_prompt(app, text::potion_name(app.i18n, id), potion->cursor);
    }
    return focus_text(app);
}

// The hand and the potions return from the switch; the targets row breaks out of it and is read
// below.
std::string CombatScreen::focus_text(App& app) const {
    switch (row) {
        case CombatRow::Hand: return focused_card_text(app);
        case CombatRow::Potions: return potion_slot_text(app);
        case CombatRow::Targets: break;
    }
    const Combat& c = fight();
    const std::vector<buffers::BufferFocus> list = target_list();
    // Null for the player's entry and also for a cursor past the end, so both read the player's
    // text.
    const auto* enemy = target_cursor < list.size()
                            ? std::get_if<buffers::focus::Enemy>(&list[static_cast<std::size_t>(target_cursor)])
                            : nullptr;
    const std::string entry = enemy ? buffers::enemy_target_text(app.i18n, c, enemy->index)
                                    : buffers::player_target_text(app.i18n, c);
    return auralith::menu::join_spoken({entry, position_text(app, target_cursor, list.size())});
}

// The card is found by its instance, not by the cursor, so the text names the card that was
// refused even if the focus is elsewhere. If it is not in the hand, the name is empty and the cost
// is given as 0. Codes without a case of their own share the "not your turn" text.
std::string CombatScreen::play_error_text(App& app, PlayError code, std::uint32_t instance) const {
    const Combat& c = fight();
    const CombatCard* in_hand = card_in(c.hand, instance);
    const bool found = in_hand != nullptr;
    const std::string name = found ? text::spoken_card_name(app.i18n, *in_hand, options.region) : std::string();
    switch (code) {
        case PlayError::NoEnergy:
            return text::tr(app.i18n, "error-sin-energia",
                            {{"carta", name}, {"coste", found ? c.card_cost(*in_hand) : 0}, {"energia", c.energy}});
        case PlayError::Unplayable: return text::tr(app.i18n, "error-injugable", {{"carta", name}});
        case PlayError::NeedsTarget:
        case PlayError::BadTarget: return app.i18n.tr("error-sin-objetivo");
        case PlayError::SoloAdmins: return text::tr(app.i18n, "error-solo-admins", {{"n", c.cards_this_turn}});
        case PlayError::Inmovilizado: return app.i18n.tr("combate-error-inmovilizado");
        default: return app.i18n.tr("combate-error-no-es-tu-turno");
    }
}

// ---- moving -------------------------------------------------------------------

void CombatScreen::move_in_row(App& app, Key key) {
    const Combat& c = fight();
    // The cursor and length of the current row are picked here, so the same moves below serve all
    // three rows.
    std::uint64_t* cursor = &hand_cursor;
    std::size_t n = c.hand.size();
    if (row == CombatRow::Potions) {
        cursor = &potion_cursor;
        n = c.potions.size();
    } else if (row == CombatRow::Targets) {
        cursor = &target_cursor;
        n = target_list().size();
    }
    // Only the hand and the potions can be empty, as the target list holds the player. Leaving
    // here also keeps n - 1 below from wrapping round.
    if (n == 0) {
        speak_and_remember(app, row == CombatRow::Potions ? potion_slot_text(app) : app.i18n.tr("buffer-vacio-mano"));
        return;
    }
    // Any movement key in a row with entries withdraws a discard waiting for its second Delete,
    // even when the cursor stays where it is.
    pending_discard.reset();
    const std::uint64_t from = *cursor;
    std::uint64_t to = from;
    // Moves stop at the ends and do not wrap: in a row of five, right from 4 gives min(5, 4) and
    // stays on 4. Any key other than the two arrows and Home goes to the last entry.
    switch (key) {
        case Key::ArrowLeft: to = from == 0 ? 0 : from - 1; break;
        case Key::ArrowRight: to = std::min<std::uint64_t>(from + 1, n - 1); break;
        case Key::Home: to = 0; break;
        default: to = n - 1; break;
    }
    // Only the arrows sound the edge; Home or End pressed at its own end does not. The entry is
    // announced and read again in either case.
    if (to == from && (key == Key::ArrowLeft || key == Key::ArrowRight)) app.audio.play_ui(sounds::ui::BUFFER_BORDE);
    // The review position belongs to the entry being read, so it restarts only when the focus
    // really changes.
    if (to != from) {
        review_cursor = 0;
        *cursor = to;
    }
    switch (row) {
        case CombatRow::Hand: announce_focused_card(app); break;
        case CombatRow::Potions: app.audio.play_ui(sounds::ui::MOVER); break;
        case CombatRow::Targets: announce_target(app); break;
    }
    speak_and_remember(app, focus_text(app));
}

// The card is heard before its text is read: the sound gives its type and a lower pitch says it
// costs more than the energy left or is unplayable. A minimalist card gets the neutral move sound,
// so its type is not given away.
void CombatScreen::announce_focused_card(App& app) const {
    const Combat& c = fight();
    if (hand_cursor >= c.hand.size()) return;
    const CombatCard& card = c.hand[static_cast<std::size_t>(hand_cursor)];
    const CardDef& def = content::cards::card_def_or_panic(card.id);
    const std::string_view sound = card.minimalist != 0 ? sounds::ui::MOVER : card_type_sound(def.card_type);
    const bool blocked =
        c.card_cost(card) > c.energy || (def.keywords_for(card.upgraded) & keyword::Injugable) != 0;
    play_on(app, sound, "ui", std::nullopt, blocked ? kUnaffordablePitch : 0.0f);
}

// The pan follows the enemy's index in the full list, so the others keep their places when one
// dies. The player, or a cursor past the end, sounds in the centre.
void CombatScreen::announce_target(App& app) const {
    const std::vector<buffers::BufferFocus> list = target_list();
    float pan = 0.0f;
    if (target_cursor < list.size())
        if (const auto* enemy = std::get_if<buffers::focus::Enemy>(&list[static_cast<std::size_t>(target_cursor)]))
            pan = announce::enemy_position(enemy->index, fight().enemies.size());
    play_on(app, sounds::ui::MOVER, "ui", pan);
}

// ---- actions ------------------------------------------------------------------

void CombatScreen::refuse(App& app, const std::string& text) {
    play_on(app, sounds::ui::ERROR, "ui");
    speak_and_remember(app, text);
}

// A card without a target is played at once. One that needs a target only opens the target mode
// here, and play_card runs later with the enemy chosen.
void CombatScreen::play_focused_card(App& app) {
    const Combat& c = fight();
    if (hand_cursor >= c.hand.size()) {
        speak_and_remember(app, app.i18n.tr("buffer-vacio-mano"));
        return;
    }
    const CombatCard card = c.hand[static_cast<std::size_t>(hand_cursor)];
    if (!c.card_needs_target(card.instance)) {
        play_card(app, card.instance, std::nullopt);
        return;
    }
    const std::vector<std::size_t> living = c.living_enemies();
    // The first living enemy serves as a trial target, so that a refusal such as missing energy is
    // spoken now and not after a target has been picked.
    const PlayError code = c.can_play(card.instance, living.front());
    if (code != PlayError::Ok) {
        refuse(app, play_error_text(app, code, card.instance));
        return;
    }
    // The cursor is the first field here and the second in PotionTarget. It starts at 0, the first
    // living enemy, which is also the one the prompt reads.
    mode = combat_mode::CardTarget{0, card.instance};
    speak_and_remember(app, target_prompt(app, text::spoken_card_name(app.i18n, card, options.region), 0));
}

// A pending end of turn and the review position are cleared before the rules answer, so a refused
// card cancels them too. The target is an index in the full enemy list, or nothing for a card that
// takes none.
void CombatScreen::play_card(App& app, std::uint32_t instance, std::optional<std::size_t> target) {
    end_turn_pending = false;
    review_cursor = 0;
    const PlayError code = fight().play_card(instance, target);
    if (code != PlayError::Ok) {
        refuse(app, play_error_text(app, code, instance));
        return;
    }
    after_action(app);
}

void CombatScreen::use_focused_potion(App& app) {
    const Combat& c = fight();
    if (potion_cursor >= c.potions.size()) {
        refuse(app, potion_slot_text(app));
        return;
    }
    const std::string_view id = c.potions[static_cast<std::size_t>(potion_cursor)];
    const PotionDef* def = content::potions::potion_def(id);
    // The choice opens only with more than one living enemy. With one, with an unknown id or with
    // a potion that has no use effect, the call goes on without a target and fight().use_potion
    // decides.
    if (def != nullptr && def->needs_target && def->on_use != nullptr && c.living_enemies().size() > 1) {
        // Opening the target mode does not ask the rules anything, so a fight that is already over
        // has to be refused here.
        if (c.outcome != Outcome::Running) {
            refuse(app, app.i18n.tr("combate-error-no-es-tu-turno"));
            return;
        }
        mode = combat_mode::PotionTarget{potion_cursor, 0};
        speak_and_remember(app, target_prompt(app, text::potion_name(app.i18n, id), 0));
        return;
    }
    use_potion(app, potion_cursor, std::nullopt);
}

// Clears the waiting discard as well as the end of turn: a successful use may shift the slots, and
// the stored slot number could then mean another potion.
void CombatScreen::use_potion(App& app, std::uint64_t slot, std::optional<std::size_t> target) {
    end_turn_pending = false;
    pending_discard.reset();
    review_cursor = 0;
    const PotionError code = fight().use_potion(slot, target);
    if (code != PotionError::Ok) {
        refuse(app, app.i18n.tr(potion_error_key(code)));
        return;
    }
    after_action(app);
}

// The first Delete asks, a second one on the same potion throws it away: no
// rule runs and no event is logged.
void CombatScreen::discard_focused_potion(App& app) {
    Combat& c = fight();
    const std::uint64_t i = potion_cursor;
    if (i >= c.potions.size()) {
        speak_and_remember(app, potion_slot_text(app));
        return;
    }
    // Taken before the erase, because the closing message still needs it.
    const std::string name = text::potion_name(app.i18n, c.potions[static_cast<std::size_t>(i)]);
    // An empty optional differs from any slot, so the first press always lands here, and so does a
    // press on another slot than the stored one.
    if (pending_discard != i) {
        pending_discard = i;
        play_on(app, sounds::ui::CONFIRMAR_PENDIENTE, "ui");
        speak_and_remember(app, text::tr(app.i18n, "consumible-confirmar-tirar", {{"consumible", name}}));
        return;
    }
    pending_discard.reset();
    // Has to be read before the erase shortens the list. With three potions, discarding slot 2
    // moves the cursor to 1; discarding slot 1 leaves it at 1, now on the former third potion.
    const bool was_last = i + 1 == c.potions.size();
    c.potions.erase(c.potions.begin() + static_cast<std::ptrdiff_t>(i));
    hand_cursor = clamp_cursor(hand_cursor, c.hand.size());
    if (was_last) potion_cursor = clamp_cursor(i, c.potions.size());
    target_cursor = clamp_cursor(target_cursor, target_list().size());
    play_on(app, sounds::ui::ATRAS, "ui");
    speak_and_remember(app, text::tr(app.i18n, "consumible-tirado", {{"consumible", name}}));
}

}  // namespace naipora::screens
