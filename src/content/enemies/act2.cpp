// The thirteen enemies of the second act. Each keeps its own state in
// Enemy.vars (meaning per enemy below) and changes the fight only through the
// rule operations, or by writing a field and pushing the matching event.
#include "content/enemies/act2.hpp"

#include <algorithm>
#include <string_view>

#include "content/enemies/util.hpp"
#include "content/support.hpp"

namespace naipora::content::enemies::act2 {

using namespace naipora::content::support;
using util::intent_is;

namespace {

// Shared by the living check, the head count and the spawn call, so all three speak of the same
// catalogue id.
constexpr std::string_view kPatinete = "patinete";

// Enemies of the fight with this id, living or dead.
std::size_t count_with_id(const Combat& c, std::string_view id) {
    // count_if yields a signed difference, hence the cast before comparing with unsigned counts.
    return static_cast<std::size_t>(
        std::count_if(c.enemies.begin(), c.enemies.end(), [&](const Enemy& e) { return e.def->id == id; }));
}

// "gains n block, applies 1 fuerza to itself".
void brace(Combat& c, std::size_t i, std::int32_t block) {
    // Callers show only the block in their intent; the point of Fuerza is added here without being
    // announced there.
    c.gain_block(enemy_ref(i), block);
    c.apply_status(enemy_ref(i), Status::Fuerza, 1);
}

}  // namespace

// ---------------------------------------------------------------- agarrabrazos

Intent agarrabrazos_plan(Combat& c, std::size_t i) {
    // Even turns help, odd turns hit, starting with the help at turn 0. The 5 shown here is
    // repeated as a literal in the act hook, which does not read it back, so change both together.
    if (c.enemy_at(i).turns % 2 == 0) return move("ayudo", IntentKind::Debilita).with("bloqueo", 5);
    return move("cruzar", IntentKind::Ataque).damage(10, 1);
}

void agarrabrazos_act(Combat& c, std::size_t i) {
    // Whatever is not "ayudo" falls through to the attack, so a further move added to the plan
    // would attack unless it gets its own branch.
    if (!intent_is(c, i, "ayudo")) {
        c.enemy_attack(i);
        return;
    }
    // The "help" drags the player along and leaves a little block behind,
    // untouched by the player's own block modifiers.
    c.apply_status(player_ref(), Status::Arrastrado, 1);
    gain_block_direct(c, 5);
}

// ---------------------------------------------------------------- admirador

Intent admirador_plan(Combat& c, std::size_t i) {
    // The values 2 and 6 are for display: the act hook uses its own literals for Vulnerable and
    // the healing, and the two sets must agree.
    if (c.enemy_at(i).turns % 2 == 0) return move("admiracion", IntentKind::Debilita).with("n", 2).with("vida", 6);
    return move("pregunta-incomoda", IntentKind::AttackLike).damage(8, 1);
}

void admirador_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "admiracion")) {
        c.apply_status(player_ref(), Status::Vulnerable, 2);
        util::heal_most_wounded(c, i, 6);
        return;
    }
    c.enemy_attack(i);
    // The card goes to the draw pile after the hit has been dealt, and the intent is checked again
    // so that another attacking move would not hand it out.
    if (intent_is(c, i, "pregunta-incomoda")) c.enemy_give_cards(i, "ruido-pregunta", 1, Pile::Draw);
}

// ---------------------------------------------------------------- patinete
// No vars: its state is how many patinetes the fight has held.

void patinete_spawn(Combat& c, std::size_t i) { c.set_status(enemy_ref(i), Status::Espinas, 3); }

// The cap counts the dead as well, so killing one never frees a place. With one in the fight, the
// first living patinete calls a second on an odd turn; with two in all it calls a third; at three
// the test "<= 2" fails and every later turn is "obstaculo".
Intent patinete_plan(Combat& c, std::size_t i) {
    const bool odd_turn = c.enemy_at(i).turns % 2 != 0;
    // Only the first living patinete calls another one.
    const std::vector<std::size_t> living = util::living_with_id(c, kPatinete);
    const bool caller = !living.empty() && living.front() == i;
    if (caller && count_with_id(c, kPatinete) <= 2 && odd_turn) {
        return move("aparece-otro", IntentKind::Aviso).with("dano", 2);
    }
    return move("obstaculo", IntentKind::Ataque).damage(2, 1);
}

// Its hits come from the turn-end reaction, so no move of its own attacks.
void patinete_act(Combat& c, std::size_t i) {
    // The total is tested again because several enemies may have acted since the plan was made; a
    // fight that already holds three gets no fourth.
    if (intent_is(c, i, "aparece-otro") && count_with_id(c, kPatinete) < 3) c.spawn_enemy(kPatinete);
}

// Hits at the end of the player's turn whatever the intent is, which is why "aparece-otro" also
// shows a damage of 2. A patinete that is Aturdido or Desaparecido skips the hit.
void patinete_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::PlayerTurnEnd>(ev)) return;
    const Enemy& e = c.enemy_at(i);
    if (status_of(e, Status::Aturdido) != 0 || status_of(e, Status::Desaparecido) != 0) return;
    // The base of 2 goes through compute_damage first, so the attack receives the computed figure
    // and not the raw one. The same 2 appears in both intents of the plan.
    const std::int32_t d = c.compute_damage(enemy_ref(i), player_ref(), 2);
    c.attack(enemy_ref(i), player_ref(), d, true);
}

// ---------------------------------------------------------------- bastonero

Intent bastonero_plan(Combat& c, std::size_t i) {
    // Even turns strike three times for 4, which is 12 before modifiers. "golpes" repeats the hit
    // count for display and has to follow the second argument of damage.
    if (c.enemy_at(i).turns % 2 == 0) {
        return move("barrido", IntentKind::Ataque).damage(4, 3).with("golpes", 3).rhythm(120);
    }
    return move("paso", IntentKind::Mejora).with("bloqueo", 6);
}

void bastonero_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "paso")) {
        brace(c, i, 6);
        return;
    }
    c.enemy_attack(i);
}

// ---------------------------------------------------------------- tocaperros

Intent tocaperros_plan(Combat& c, std::size_t i) {
    // Even turns weaken and odd turns attack. The plan does not look at the player's relics, so
    // the Debil is announced even when the act hook will end up doing nothing.
    if (c.enemy_at(i).turns % 2 == 0) return move("puedo-tocarlo", IntentKind::Debilita).with("n", 2);
    return move("foto", IntentKind::Ataque).damage(7, 1);
}

void tocaperros_act(Combat& c, std::size_t i) {
    if (!intent_is(c, i, "puedo-tocarlo")) {
        c.enemy_attack(i);
        return;
    }
    // A guide dog in training keeps the stranger's hands off.
    if (c.has_relic("perro-en-formacion")) return;
    c.apply_status(player_ref(), Status::Debil, 2);
}

// Works once, at the start of the combat: if the player owns "perro-jubilado", that relic is
// marked disabled and the enemy speaks. Without the relic nothing is changed or said.
void tocaperros_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    c.enemy_at(i);
    if (!is<enemy_event::CombatStart>(ev)) return;
    const std::optional<std::size_t> dog = c.relic_index("perro-jubilado");
    if (!dog) return;
    c.relics[*dog].disabled = 1;
    c.enemy_says(i, "perro-distraido");
}

// ---------------------------------------------------------------- semaforo
// vars[0]: the light, 1 green and 0 red; vars[1]: its own turn ends left
// before the light changes.

void semaforo_spawn(Combat& c, std::size_t i) {
    // draw_small(2) gives 0 or 1, so the light starts as either colour and the countdown at 2 or
    // 3. The light is drawn first, and swapping the two calls would change which draw feeds which
    // value.
    const std::int32_t light = static_cast<std::int32_t>(c.draw_small(2));
    const std::int32_t left = 2 + static_cast<std::int32_t>(c.draw_small(2));
    Enemy& e = c.enemy_at(i);
    e.vars[0] = light;
    e.vars[1] = left;
}

Intent semaforo_plan(Combat& c, std::size_t i) {
    c.enemy_at(i);  // a broken index stops here, as everywhere
    return move("claxonazo", IntentKind::Ataque).damage(12, 1);
}

// The light decides what each event does. Green gives the player DobleDano at the start of the
// turn; red costs 4 life for each Ataque card played, while other card types pass freely. The
// enemy's own turn end moves the countdown on.
void semaforo_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    const bool green = c.enemy_at(i).vars[0] == 1;
    if (is<enemy_event::CombatStart>(ev)) {
        c.enemy_says(i, "boton");
    } else if (is<enemy_event::PlayerTurnStart>(ev)) {
        if (green) {
            c.enemy_says(i, "verde");
            c.set_status(player_ref(), Status::DobleDano, 1);
        } else {
            c.enemy_says(i, "rojo");
        }
    } else if (const auto* played = get_if<enemy_event::CardPlayed>(ev)) {
        if (green || played->card_type != CardType::Ataque) return;
        c.enemy_note(i, "cruzas-en-rojo", {{"vida", 4}});
        // The life is taken directly rather than through deal_damage, which conductor uses for its
        // penalty.
        player_loses_hp_directly(c, 4);
    } else if (is<enemy_event::OwnTurnEnd>(ev)) {
        Enemy& e = c.enemy_at(i);
        // The old value is tested, not the stored one. Starting from 2, the first turn end stores
        // 1 and returns; the second reads 1, flips the light and draws a new countdown of 2 or 3.
        const std::int32_t left = e.vars[1];
        e.vars[1] = left - 1;
        if (left > 1) return;
        e.vars[0] = 1 - e.vars[0];
        const std::int32_t next = 2 + static_cast<std::int32_t>(c.draw_small(2));
        c.enemy_at(i).vars[1] = next;
    }
}

// ---------------------------------------------------------------- conductor
// vars[0]: the doors are closing (set by "puertas").

Intent conductor_plan(Combat& c, std::size_t i) {
    // A three-turn cycle: strip the player's block, hit for 16 the turn after, then start closing
    // the doors.
    switch (c.enemy_at(i).turns % 3) {
        case 0: return move("pasa-largo", IntentKind::Aviso);
        case 1: return move("frenazo", IntentKind::Ataque).damage(16, 1);
        default: return move("puertas", IntentKind::Debilita).with("n", 2).with("dano", 10);
    }
}

void conductor_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "pasa-largo")) {
        // The event is pushed only when there was block to lose, so a player with none triggers no
        // BlockLost.
        if (c.block > 0) {
            c.block = 0;
            c.push_event(combat_event::BlockLost{player_ref()});
        }
    } else if (intent_is(c, i, "frenazo")) {
        c.enemy_attack(i);
    } else {
        // Nothing hurts yet: this arms the flag that the react hook checks when the player's turn
        // ends.
        c.enemy_at(i).vars[0] = 1;
    }
}

void conductor_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::PlayerTurnEnd>(ev) || c.enemy_at(i).vars[0] != 1) return;
    // The flag is cleared before the cards are counted, so one "puertas" is judged at one turn
    // end, whether the player passes or not. Two cards played escape it; one or none costs 10
    // damage.
    c.enemy_at(i).vars[0] = 0;
    // The player had to get two cards through the closing doors.
    if (c.cards_this_turn > 1) return;
    c.enemy_note(i, "puertas-castigo", {{"dano", 10}});
    c.deal_damage(player_ref(), 10, enemy_ref(i));
}

// ---------------------------------------------------------------- curandero
// vars[0]: "ten-fe" performed so far; each makes "milagro" hit 3 harder.

Intent curandero_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    // Turns 1 and 3 of each four fall to the default, so "milagro" comes every second turn with
    // one "ten-fe" between. If every "ten-fe" is performed, the damage runs 9, 12, 12, 15, 15 and
    // so on.
    switch (e.turns % 4) {
        case 0: return move("imposicion", IntentKind::Debilita).with("debil", 2);
        case 2: return move("ten-fe", IntentKind::Mejora).with("vida", 10);
        default: return move("milagro", IntentKind::Ataque).damage(saturate_add(9, 3 * e.vars[0]), 1);
    }
}

void curandero_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "imposicion")) {
        c.apply_status(player_ref(), Status::Arrastrado, 1);
        c.apply_status(player_ref(), Status::Debil, 2);
    } else if (intent_is(c, i, "ten-fe")) {
        heal_enemy(c, i, 10);
        // Counted when performed, not when planned, so a "ten-fe" that never takes place adds
        // nothing to later damage.
        c.enemy_at(i).vars[0] += 1;
    } else {
        c.enemy_attack(i);
    }
}

// ---------------------------------------------------------------- terraza

void terraza_spawn(Combat& c, std::size_t i) { c.set_status(enemy_ref(i), Status::Espinas, 2); }

Intent terraza_plan(Combat& c, std::size_t i) {
    switch (c.enemy_at(i).turns % 3) {
        case 0: return move("mas-sillas", IntentKind::Bloqueo).with("bloqueo", 8);
        case 1: return move("mesa", IntentKind::Ataque).damage(6, 1);
        default: return move("camarero", IntentKind::AttackLike).damage(4, 1).with("fragil", 1);
    }
}

void terraza_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "mas-sillas")) {
        c.gain_block(enemy_ref(i), 8);
        return;
    }
    c.enemy_attack(i);
    // Fragil lands after the attack, so it cannot influence the hit that brings it.
    if (intent_is(c, i, "camarero")) c.apply_status(player_ref(), Status::Fragil, 1);
}

// ---------------------------------------------------------------- aeropuerto

Intent aeropuerto_plan(Combat& c, std::size_t i) {
    // Remainders 1 and 4 both fall to the default, giving the order "silla", "carril",
    // "formulario", "puerta", "carril".
    switch (c.enemy_at(i).turns % 5) {
        case 0: return move("silla", IntentKind::Debilita);
        case 2: return move("formulario", IntentKind::Ataque).damage(8, 1).with("saturacion", 3).spoken();
        case 3: return move("puerta", IntentKind::Debilita);
        default: return move("carril", IntentKind::Ataque).damage(12, 1);
    }
}

void aeropuerto_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "silla")) {
        c.apply_status(player_ref(), Status::Inmovilizado, 1);
        c.enemy_says(i, "inmovilizado");
        // The second line is spoken only if the returned list shows that a card was really given.
        if (!c.enemy_give_cards(i, "pedestal", 1, Pile::Hand).empty()) c.enemy_says(i, "pedestal");
    } else if (intent_is(c, i, "formulario")) {
        // Saturation rises before the attack, the same order captador uses for "firma".
        c.enemy_raise_saturation(i, 3);
        c.enemy_attack(i);
    } else if (intent_is(c, i, "puerta")) {
        discard_into_draw_pile_and_shuffle(c);
    } else {
        c.enemy_attack(i);
    }
}

// ---------------------------------------------------------------- captador
// vars[0]: a minute is to be stolen at the next player turn start.

Intent captador_plan(Combat& c, std::size_t i) {
    switch (c.enemy_at(i).turns % 3) {
        case 0: return move("minuto", IntentKind::Debilita).with("energia", 1).with("bloqueo", 6);
        case 1: return move("firma", IntentKind::Ataque).damage(8, 1).with("saturacion", 2).spoken();
        default: return move("acompana", IntentKind::Ataque).damage(10, 1);
    }
}

void captador_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "minuto")) {
        c.gain_block(enemy_ref(i), 6);
        // The theft is only armed here; the react hook collects it when the player's next turn
        // starts, so it comes out of that turn's energy.
        c.enemy_at(i).vars[0] = 1;
        return;
    }
    if (intent_is(c, i, "firma")) c.enemy_raise_saturation(i, 2);
    c.enemy_attack(i);
}

void captador_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::PlayerTurnStart>(ev) || c.enemy_at(i).vars[0] != 1) return;
    c.enemy_at(i).vars[0] = 0;
    // The theft is told before the energy it leaves.
    const std::int32_t taken = c.energy > 0 ? 1 : 0;
    c.enemy_note(i, "minuto-robado", {{"energia", taken}});
    if (taken > 0) {
        c.energy -= taken;
        c.push_event(combat_event::Energy{c.energy, 0});
    }
}

// ---------------------------------------------------------------- perro-suelto

Intent perro_suelto_plan(Combat& c, std::size_t i) {
    if (c.enemy_at(i).turns % 2 != 0) return move("no-hace-nada", IntentKind::Mejora).with("bloqueo", 6);
    // The beat pattern of the barking, 1 to 14, new at every plan.
    const std::int32_t pattern = 1 + static_cast<std::int32_t>(c.draw_small(14));
    return move("ladridos", IntentKind::Ataque).damage(3, 4).with("golpes", 4).with("patron", pattern).rhythm(140);
}

void perro_suelto_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "no-hace-nada")) {
        brace(c, i, 6);
        return;
    }
    c.enemy_attack(i);
}

// ---------------------------------------------------------------- gps

Intent gps_plan(Combat& c, std::size_t i) {
    // Two warnings count down, "turnos" 2 and then 1, to the blow at remainder 2, and the fourth
    // turn recovers. The 18 is written in three places and must stay equal for the warnings to
    // hold true.
    switch (c.enemy_at(i).turns % 4) {
        case 0:
            return move("trescientos", IntentKind::Aviso).with("saturacion", 1).with("turnos", 2).with("dano", 18).spoken();
        case 1: return move("cien", IntentKind::Aviso).with("saturacion", 1).with("turnos", 1).with("dano", 18).spoken();
        case 2: return move("gire", IntentKind::Ataque).damage(18, 1);
        default: return move("recalculando", IntentKind::Mejora).with("vida", 6).with("bloqueo", 8);
    }
}

void gps_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "trescientos") || intent_is(c, i, "cien")) {
        // Both warnings share this branch, so the player has had two raises of 1 by the time
        // "gire" strikes.
        c.enemy_raise_saturation(i, 1);
    } else if (intent_is(c, i, "recalculando")) {
        heal_enemy(c, i, 6);
        c.gain_block(enemy_ref(i), 8);
    } else {
        c.enemy_attack(i);
    }
}

}  // namespace naipora::content::enemies::act2
