// The twelve enemies of the first act. Each keeps its own state in
// Enemy.vars (meaning per enemy below) and changes the fight only through the
// rule operations, or by writing a field and pushing the matching event.
#include "content/enemies/act1.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "content/enemies/util.hpp"
#include "content/support.hpp"

namespace naipora::content::enemies::act1 {

using namespace naipora::content::support;
using util::intent_is;

namespace {

// Compared with the definition id in notificaciones_react to find the members of the group.
constexpr std::string_view kNotificaciones = "notificaciones";

}  // namespace

// ---------------------------------------------------------------- spam

Intent spam_plan(Combat& c, std::size_t i) {
    // Even turn counts, 0 included, forward the chain; odd ones attack for 5.
    if (c.enemy_at(i).turns % 2 == 0) return move("reenviar", IntentKind::Mejora).with("n", 2);
    return move("buenos-dias", IntentKind::Ataque).damage(5, 1);
}

void spam_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "reenviar")) {
        // The 2 repeats the "n" of the planned intent, so the two must be changed together or the
        // player is shown a wrong number.
        c.enemy_give_cards(i, "ruido-cadena", 2, Pile::Draw);
        c.apply_status(enemy_ref(i), Status::Presion, 1);
        return;
    }
    c.enemy_attack(i);
}

// ---------------------------------------------------------------- pregunton
// vars[0]: the open question is settled (1); vars[1]: plan calls so far.

Intent pregunton_plan(Combat& c, std::size_t i) {
    Enemy& e = c.enemy_at(i);
    const std::int32_t calls = e.vars[1];
    // Planning itself moves the pattern on: the first call asks, the second attacks. A plan made
    // again within a turn would therefore flip the order, unlike in the enemies that read turns.
    e.vars[1] = calls + 1;
    if (calls % 2 == 0) return move("pregunta", IntentKind::Aviso);
    return move("ataque", IntentKind::Ataque).damage(8, 1);
}

void pregunton_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "pregunta")) {
        // The question was settled in time, so the turn passes without harm and the flag is
        // cleared for the next one. Otherwise the enemy grows more insistent and leaves a noise
        // card in the draw pile.
        if (c.enemy_at(i).vars[0] == 1) {
            c.enemy_at(i).vars[0] = 0;
            return;
        }
        c.apply_status(enemy_ref(i), Status::Insistencia, 2);
        c.enemy_give_cards(i, "ruido-cadena", 1, Pile::Draw);
        c.enemy_says(i, "ignorado");
        return;
    }
    c.enemy_attack(i);
    // Cleared after the attack, so the stacks are still there while it is resolved. The intent is
    // tested because any intent other than the question reaches this line.
    if (intent_is(c, i, "ataque")) c.set_status(enemy_ref(i), Status::Insistencia, 0);
}

void pregunton_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (is<enemy_event::PlayerTurnStart>(ev)) {
        if (!intent_is(c, i, "pregunta")) return;
        // A stunned enemy asks nothing and hands out no card.
        if (status_of(c.enemy_at(i), Status::Aturdido) != 0) return;
        if (status_of(c.enemy_at(i), Status::Silenciado) >= 1) {
            // A silenced enemy counts as answered, so its own turn will do no harm.
            c.enemy_at(i).vars[0] = 1;
            c.enemy_says(i, "silenciado");
            return;
        }
        // Asked last, when the question would really be put. If it is ignored, the question is
        // settled and no card is given.
        if (c.try_ignore_question()) {
            c.enemy_at(i).vars[0] = 1;
            return;
        }
        // From here the question is open until an Explained event closes it.
        c.enemy_at(i).vars[0] = 0;
        const std::vector<std::uint32_t> given = c.enemy_give_cards(i, "explicar", 1, Pile::Hand);
        for (const std::uint32_t inst : given) {
            // The card remembers who asked, as index plus one: enemy 0 is written as 1, which
            // keeps it apart from a counter that is still 0.
            if (CombatCard* card = c.find_card_mut(inst)) card->counter = saturate_i32(i + 1);
        }
        return;
    }
    if (is<enemy_event::Explained>(ev)) {
        // Just an open question can be closed, so further Explained events in the same turn change
        // nothing and the line is spoken once.
        if (intent_is(c, i, "pregunta") && c.enemy_at(i).vars[0] == 0) {
            c.enemy_at(i).vars[0] = 1;
            c.enemy_says(i, "explicado");
        }
    }
}

// ---------------------------------------------------------------- audionotero
// vars[0]: the recording was already cut during this player turn.

Intent audionotero_plan(Combat& c, std::size_t i) {
    const std::int32_t d = status_of(c.enemy_at(i), Status::Duracion);
    if (d >= 2) {
        // The damage grows with the length of the recording: 5 * 2 = 10 at length 2, 15 at length
        // 3.
        return move("envia-audio", IntentKind::Ataque).damage(5 * d, 1).with("saturacion", 2).spoken();
    }
    // With a length of 0 this shows 3 * 0 + 4 = 4, and with 1 it shows 7. Two recordings in a row
    // bring the length to 2, and the next plan sends the audio.
    return move("grabando", IntentKind::Mejora).with("n", 3 * d + 4);
}

void audionotero_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "grabando")) {
        c.apply_status(enemy_ref(i), Status::Duracion, 1);
        return;
    }
    if (intent_is(c, i, "envia-audio")) {
        c.enemy_raise_saturation(i, 2);
        c.enemy_attack(i);
        // Back to 0 once the audio is out, so the next plan starts a new recording.
        c.set_status(enemy_ref(i), Status::Duracion, 0);
        return;
    }
    c.enemy_attack(i);
}

void audionotero_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (is<enemy_event::PlayerTurnStart>(ev)) {
        // Makes the recording open to a cut again, once in each player turn.
        c.enemy_at(i).vars[0] = 0;
        return;
    }
    if (!is<enemy_event::LostHp>(ev)) return;
    Enemy& e = c.enemy_at(i);
    // The total lost this turn counts, not the single hit: two hits of 6 make 12 and cut it, one
    // of 9 does not. There must also be a recording to cut, and the enemy must have survived.
    if (!e.alive || e.vars[0] != 0 || e.damage_this_turn < 10 || status_of(e, Status::Duracion) < 1) return;
    e.vars[0] = 1;
    c.set_status(enemy_ref(i), Status::Duracion, 0);
    c.enemy_says(i, "cortado");
    c.apply_status(enemy_ref(i), Status::Aturdido, 1);
    // The intent is replaced straight away, without going through the plan, so the player sees in
    // the same turn that the attack is off.
    c.enemy_at(i).intent = move("aturdido", IntentKind::Aturdido);
    push_intent_changed(c, i);
}

// ---------------------------------------------------------------- boton-sin-etiqueta
// vars[0]: the button was already labelled.

Intent boton_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    // Until the intent has been revealed, each plan made here comes out hidden.
    const bool hidden = e.intent_revealed == 0;
    switch (e.turns % 3) {
        case 0: return move("ataque", IntentKind::Ataque).damage(7, 1).hide(hidden);
        case 1: return move("bloqueo", IntentKind::Bloqueo).with("bloqueo", 8).hide(hidden);
        // Two blows of 4, so 8 before any changes; "golpes" repeats the number of blows for
        // display.
        default: return move("ataque-doble", IntentKind::Ataque).damage(4, 2).with("golpes", 2).hide(hidden);
    }
}

void boton_act(Combat& c, std::size_t i) {
    static constexpr std::string_view kPhrases[] = {"accion-boton-frase-1", "accion-boton-frase-2",
                                                    "accion-boton-frase-3", "accion-boton-frase-4"};
    // Phrases follow the turn count and stay at the fourth one from turn 3 on. The clamp keeps the
    // index within the four entries.
    const std::int32_t turns = std::clamp(c.enemy_at(i).turns, 0, 3);
    c.enemy_says(i, kPhrases[turns]);
    if (intent_is(c, i, "bloqueo")) {
        c.gain_block(enemy_ref(i), 8);
        return;
    }
    c.enemy_attack(i);
}

void boton_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::CardPlayed>(ev)) return;
    Enemy& e = c.enemy_at(i);
    // Reacts to the first card played with the revealed mark at 1, and just once in the fight.
    if (e.intent_revealed != 1 || e.vars[0] != 0) return;
    e.vars[0] = 1;
    // The intent now on show was planned hidden, so it is uncovered here; later plans see the mark
    // for themselves.
    e.intent.hidden = 0;
    c.enemy_says(i, "etiquetado");
    push_intent_changed(c, i);
}

// ---------------------------------------------------------------- administrador
// vars[0]: an expulsion is pending.

Intent administrador_plan(Combat& c, std::size_t i) {
    // A cycle of four turns, counted from 0: block, attack, restriction, expulsion.
    switch (c.enemy_at(i).turns % 4) {
        case 0: return move("fijar", IntentKind::Bloqueo).with("bloqueo", 15);
        case 1: return move("normas", IntentKind::Ataque).damage(10, 1).with("saturacion", 3).spoken();
        case 2: return move("solo-admins", IntentKind::Debilita).with("n", 2);
        default: return move("expulsar", IntentKind::Debilita);
    }
}

void administrador_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "fijar")) {
        c.gain_block(enemy_ref(i), 15);
    } else if (intent_is(c, i, "normas")) {
        c.enemy_raise_saturation(i, 3);
        c.enemy_attack(i);
    } else if (intent_is(c, i, "solo-admins")) {
        c.apply_status(player_ref(), Status::SoloAdmins, 2);
    } else {
        // Nothing is lost yet. The mark is left for administrador_react, which removes a card once
        // the player's next turn starts.
        c.enemy_at(i).vars[0] = 1;
    }
}

void administrador_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::PlayerTurnStart>(ev) || c.enemy_at(i).vars[0] != 1) return;
    // Cleared before the hand is looked at, so an expulsion that meets an empty hand is used up
    // and does not wait for a later turn.
    c.enemy_at(i).vars[0] = 0;
    if (c.hand.empty()) return;
    // The size is known to be above 0 here, which the draw of an index needs.
    const std::uint64_t pick = c.draw_index(c.hand.size());
    c.exhaust_card(c.hand[pick].instance);
}

// ---------------------------------------------------------------- captcha
// vars[0]: audio mode (1) or visual mode (0); vars[1]: audio actions left.

void captcha_spawn(Combat& c, std::size_t i) { c.set_status(enemy_ref(i), Status::Inaccesible, 2); }

Intent captcha_plan(Combat& c, std::size_t i) {
    // Both modes hit for 9; the audio one also slips 2 cards into the draw pile.
    if (c.enemy_at(i).vars[0] == 1) return move("audio", IntentKind::Ataque).damage(9, 1).with("n", 2);
    return move("ataque", IntentKind::Ataque).damage(9, 1);
}

void captcha_act(Combat& c, std::size_t i) {
    if (!intent_is(c, i, "audio")) {
        c.enemy_attack(i);
        return;
    }
    c.enemy_give_cards(i, "ruido-audio", 2, Pile::Draw);
    c.enemy_attack(i);
    Enemy& e = c.enemy_at(i);
    e.vars[1] -= 1;
    // Audio mode starts with 2 actions: the first leaves 1, the second leaves 0 and brings back
    // visual mode with Inaccesible at 2, the same as at the start of the fight.
    if (e.vars[1] < 1) {
        e.vars[0] = 0;
        c.set_status(enemy_ref(i), Status::Inaccesible, 2);
        c.enemy_note(i, "modo-visual", {{"n", 2}});
    }
}

void captcha_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::CardPlayed>(ev)) return;
    // Holds the value before this card is counted. In visual mode each card played takes off one,
    // so two cards wear down the full 2.
    const std::int32_t e = status_of(c.enemy_at(i), Status::Inaccesible);
    if (e < 1 || c.enemy_at(i).vars[0] != 0) return;
    c.set_status(enemy_ref(i), Status::Inaccesible, e - 1);
    c.enemy_note(i, "inaccesible-baja", {{"n", e - 1}});
    // A value of 1 before the card means it has just reached 0: the mode turns to audio for 2
    // actions.
    if (e == 1) {
        c.enemy_at(i).vars[0] = 1;
        c.enemy_at(i).vars[1] = 2;
        c.enemy_note(i, "modo-audio", {{"turnos", 2}});
        // The current intent was planned for visual mode, so it is made again to show the audio
        // attack.
        c.replan_intent(i);
    }
}

// ---------------------------------------------------------------- notificaciones
// vars[7] of the first "notificaciones" of the fight: revivals done.

Intent notificaciones_plan(Combat& c, std::size_t i) {
    c.enemy_at(i);  // a broken index stops here, as everywhere
    return move("ding", IntentKind::Ataque).damage(2, 1).with("saturacion", 1).spoken();
}

void notificaciones_act(Combat& c, std::size_t i) {
    // With NoMolestar on the player the whole action is dropped, saturation as well as attack.
    if (status_of_player(c, Status::NoMolestar) >= 1) {
        c.enemy_says(i, "silenciadas");
        return;
    }
    c.enemy_raise_saturation(i, 1);
    c.enemy_attack(i);
}

void notificaciones_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    c.enemy_at(i);
    if (!is<enemy_event::OwnTurnEnd>(ev)) return;
    std::vector<std::size_t> group;
    for (std::size_t k = 0; k < c.enemies.size(); ++k) {
        // Dead members are collected too, as they are the ones to bring back.
        if (c.enemies[k].def->id == kNotificaciones) group.push_back(k);
    }
    const auto first_living = std::find_if(group.begin(), group.end(), [&](std::size_t k) { return c.enemies[k].alive != 0; });
    // The first living member acts for the group. Without this test each survivor would bring one
    // back at the end of its own turn.
    if (first_living == group.end() || *first_living != i) return;
    // The count lives in the first member, dead or alive, so it outlasts whoever happens to act.
    // The group is not empty here, since a living member was found.
    Enemy& keeper = c.enemies[group.front()];
    // Three revivals for the whole group in one fight: counts 0, 1 and 2 pass, 3 stops.
    if (keeper.vars[7] > 2) return;
    const auto first_dead = std::find_if(group.begin(), group.end(), [&](std::size_t k) { return c.enemies[k].alive == 0; });
    if (first_dead == group.end()) return;
    keeper.vars[7] += 1;
    const std::size_t r = *first_dead;
    Enemy& back = c.enemies[r];
    // The member comes back in its old place with 5 health and neither block nor statuses. Its
    // vars are left alone, which matters because the first member's vars[7] holds the count.
    back.alive = 1;
    back.hp = 5;
    back.block = 0;
    back.statuses.clear();
    push_enemy_appears(c, r);
    c.enemy_note(r, "reaparece", {{"vida", 5}});
    // Without a new plan it would return with the intent it had when it died.
    c.replan_intent(r);
}

// ---------------------------------------------------------------- bot-atencion
// vars[0]: a transfer is pending.

Intent bot_atencion_plan(Combat& c, std::size_t i) {
    switch (c.enemy_at(i).turns % 3) {
        case 0: return move("pulse-uno", IntentKind::Ataque).damage(6, 1).with("saturacion", 2).spoken();
        case 1: return move("transferir", IntentKind::Debilita);
        default: return move("llamada-importante", IntentKind::Mejora).with("bloqueo", 12);
    }
}

void bot_atencion_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "pulse-uno")) {
        c.enemy_raise_saturation(i, 2);
        c.enemy_attack(i);
    } else if (intent_is(c, i, "transferir")) {
        // The hand is not touched during the enemy's turn; the mark makes the reaction below do it
        // when the player's turn starts.
        c.enemy_at(i).vars[0] = 1;
    } else if (intent_is(c, i, "llamada-importante")) {
        c.gain_block(enemy_ref(i), 12);
        c.apply_status(enemy_ref(i), Status::Fuerza, 1);
    } else {
        c.enemy_attack(i);
    }
}

void bot_atencion_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (is<enemy_event::CombatStart>(ev)) {
        c.enemy_says(i, "menu");
        return;
    }
    if (!is<enemy_event::PlayerTurnStart>(ev) || c.enemy_at(i).vars[0] != 1) return;
    c.enemy_at(i).vars[0] = 0;
    // The hand the player just drew goes: the transfer is told before it.
    c.enemy_says(i, "transferencia");
    // Counted before the hand goes back, because the new hand is one card smaller: 5 cards become
    // 4.
    const std::size_t n = c.hand.size();
    hand_into_draw_pile_and_shuffle(c);
    // The test for 0 keeps the unsigned subtraction from wrapping into an enormous draw.
    c.draw(n == 0 ? 0 : n - 1);
}

// ---------------------------------------------------------------- confirmo

Intent confirmo_plan(Combat& c, std::size_t i) {
    if (c.enemy_at(i).turns % 2 == 0) return move("confirmo", IntentKind::Ataque).damage(5, 1);
    return move("me-ha-ayudado", IntentKind::Bloqueo).with("bloqueo", 7);
}

void confirmo_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "me-ha-ayudado")) {
        c.gain_block(enemy_ref(i), 7);
        return;
    }
    c.enemy_attack(i);
}

void confirmo_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (is<enemy_event::CombatStart>(ev)) {
        // Tells the player the rule in advance. The 3 and the 2 must match the numbers used
        // further down.
        c.enemy_note(i, "aviso", {{"desde", 3}, {"dano", 2}});
        return;
    }
    if (!is<enemy_event::CardPlayed>(ev)) return;
    const Enemy& e = c.enemy_at(i);
    // From the third card of a turn on, each card played by the player draws a blow: 5 cards mean
    // 3 blows.
    if (c.cards_this_turn < 3 || c.enemy_phase != 0) return;
    // While stunned or banished it lets the cards pass.
    if (status_of(e, Status::Aturdido) != 0 || status_of(e, Status::Desaparecido) != 0) return;
    c.enemy_says(i, "mas-uno");
    // The 2 is a base that goes through compute_damage like other attacks, so the blow that lands
    // may differ from it.
    const std::int32_t d = c.compute_damage(enemy_ref(i), player_ref(), 2);
    c.attack(enemy_ref(i), player_ref(), d, 1);
}

// ---------------------------------------------------------------- firma
// vars[0]: length of the signature ("lineas"), 1 to 6.

void firma_spawn(Combat& c, std::size_t i) { c.enemy_at(i).vars[0] = 1; }

Intent firma_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    const std::int32_t b = e.vars[0];
    if (e.turns % 2 == 0) {
        return move("mensaje", IntentKind::Ataque).damage(6, 1).with("saturacion", b).with("lineas", b).spoken();
    }
    return move("negrita", IntentKind::Bloqueo).with("bloqueo", 6).with("saturacion", b).with("lineas", b).spoken();
}

void firma_act(Combat& c, std::size_t i) {
    // Read once before acting, so saturation and growth both start from the length the intent was
    // planned with.
    const std::int32_t b = c.enemy_at(i).vars[0];
    c.enemy_raise_saturation(i, b);
    if (intent_is(c, i, "negrita")) {
        c.gain_block(enemy_ref(i), 6);
    } else {
        c.enemy_attack(i);
    }
    // One line more after each action, up to 6: the saturation runs 1, 2, 3, 4, 5, 6 and then
    // stays at 6.
    if (b < 6) c.enemy_at(i).vars[0] = b + 1;
}

// ---------------------------------------------------------------- rar
// vars[0]: this rar has split already, or is a split half.

Intent rar_plan(Combat& c, std::size_t i) {
    switch (c.enemy_at(i).turns % 3) {
        case 0: return move("subir", IntentKind::Ataque).damage(6, 1);
        case 1: return move("contrasena", IntentKind::Debilita).with("n", 2);
        default: return move("parte", IntentKind::Ataque).damage(3, 2).with("golpes", 2);
    }
}

void rar_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "contrasena")) {
        c.enemy_give_cards(i, "contrasena-rar", 2, Pile::Draw);
        return;
    }
    c.enemy_attack(i);
}

void rar_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::LostHp>(ev)) return;
    Enemy& e = c.enemy_at(i);
    // Splits at half health or less: with a maximum of 40, 20 does it and 21 does not. A blow that
    // kills causes no split, and the doubling is done in 64 bits so it cannot overflow.
    if (!e.alive || e.hp < 1 || e.vars[0] != 0 || 2 * static_cast<std::int64_t>(e.hp) > e.max_hp) return;
    e.vars[0] = 1;
    // The health left is shared out, with the odd point staying here: 15 gives 7 to the new half
    // and 8 to this one. With 1 left, both have 1.
    const std::int32_t part = std::max(1, e.hp / 2);
    e.hp = std::max(e.hp - part, 1);
    const std::int32_t kept = e.hp;
    // Copied out before the spawn, since the reference e may no longer be valid once the list of
    // enemies has grown.
    const std::uint8_t variant = e.variant;
    c.enemy_note(i, "dividido", {{"vida", kept}, {"parte", part}});
    const std::size_t half = c.spawn_enemy("rar");
    Enemy& other = c.enemy_at(half);  // the list may have moved: look it up afresh
    other.variant = variant;
    // Marks the new half as already split, so it cannot divide again.
    other.vars[0] = 1;
    other.hp = part;
    other.max_hp = part;
}

// ---------------------------------------------------------------- no-va
// vars[0]: instance of the card just played when it lies on top of the
// discard pile; vars[1]: reported cards (0..3); vars[2..4]: their instances.

Intent no_va_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    switch (e.turns % 3) {
        case 0:
            // Reporting needs a free slot; with 3 cards reported this turn of the cycle becomes an
            // attack for 9.
            if (e.vars[1] <= 2) return move("reportar", IntentKind::Debilita);
            return move("captura", IntentKind::Ataque).damage(9, 1);
        case 1: return move("captura", IntentKind::Ataque).damage(9, 1);
        default: return move("doble-reporte", IntentKind::Ataque).damage(4, 2).with("golpes", 2);
    }
}

void no_va_act(Combat& c, std::size_t i) {
    if (!intent_is(c, i, "reportar")) {
        c.enemy_attack(i);
        return;
    }
    Enemy& e = c.enemy_at(i);
    const std::int32_t reported = e.vars[1];
    // No lookup is made when the slots are full or no card was noted. The test for a positive
    // number also comes before the cast to unsigned.
    CombatCard* card = (reported < 3 && e.vars[0] > 0) ? c.find_card_mut(static_cast<std::uint32_t>(e.vars[0])) : nullptr;
    if (card == nullptr) {
        c.enemy_says(i, "sin-carta");
        return;
    }
    card->cost_delta = saturate_add(card->cost_delta, 1);
    // Slots start at vars[2], so the third report lands in vars[4]. A card reported twice fills
    // two slots, and each one is undone on its own.
    e.vars[static_cast<std::size_t>(2 + reported)] = e.vars[0];
    e.vars[1] = reported + 1;
    // The note names the card: the player must know which one costs more.
    c.enemy_note(i, "reportada", {{"carta", saturate_i32(card->instance)}});
}

void no_va_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (is<enemy_event::PlayerTurnStart>(ev)) {
        // Forgets the last turn's card, so just a card played in the new turn can be reported.
        c.enemy_at(i).vars[0] = 0;
        return;
    }
    if (is<enemy_event::CardPlayed>(ev)) {
        const std::optional<std::string_view> last = last_played_card_id(c);
        std::int32_t seen = 0;
        // The top of the discard pile counts when it has the id of the last card played. A card
        // that went elsewhere normally leaves 0. Each play overwrites the note, so the last one of
        // the turn decides.
        if (last && !c.discard_pile.empty() && c.discard_pile.back().id == *last) {
            seen = saturate_i32(c.discard_pile.back().instance);
        }
        c.enemy_at(i).vars[0] = seen;
        return;
    }
    if (!is<enemy_event::Died>(ev)) return;
    // The cap of 3 keeps the loop within vars[2] to vars[4].
    const std::int32_t reported = std::min(c.enemy_at(i).vars[1], 3);
    if (reported < 1) return;
    for (std::int32_t k = 0; k < reported; ++k) {
        const std::int32_t inst = c.enemy_at(i).vars[static_cast<std::size_t>(2 + k)];
        if (inst <= 0) continue;
        if (CombatCard* card = c.find_card_mut(static_cast<std::uint32_t>(inst))) {
            // Takes back the +1 of one report by adding -1, so other changes to the card's cost
            // remain. A card that can no longer be found is passed over.
            card->cost_delta = saturate_add(card->cost_delta, -1);
        }
    }
    c.enemy_says(i, "arreglado");
}

}  // namespace naipora::content::enemies::act1
