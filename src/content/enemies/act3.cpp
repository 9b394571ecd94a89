// The thirteen enemies of the third act. Each keeps its own state in
// Enemy.vars (meaning per enemy below) and changes the fight only through the
// rule operations, or by writing a field and pushing the matching event.
// Three fight fields outlive an action: the experto's exam question
// (`pending_question`), the vendedor's curse that stays in the deck
// (`deck_gains`) and the committee's single defeat (`defeated`).
#include "content/enemies/act3.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/enemies/util.hpp"
#include "content/support.hpp"

namespace naipora::content::enemies::act3 {

using namespace naipora::content::support;
using util::intent_is;

namespace {

// Times the enemy has performed a move (the rules count it before the act).
std::int32_t times_performed(const Enemy& e, std::string_view move) {
    const auto it = e.move_counts.find(move);
    return it == e.move_counts.end() ? 0 : it->second;
}

// The least non-negative remainder: an index into a move table.
std::size_t wrap(std::int32_t v, std::size_t n) {
    const auto m = static_cast<std::int64_t>(n);
    return static_cast<std::size_t>(((static_cast<std::int64_t>(v) % m) + m) % m);
}

}  // namespace

std::vector<std::size_t> living_committee(const Combat& c) {
    std::vector<std::size_t> out;
    for (const std::size_t k : c.living_enemies()) {
        if (c.enemy_at(k).def->id.starts_with("comite-")) out.push_back(k);
    }
    return out;
}

// ---------------------------------------------------------------- experto
// vars[0]: the exam question last asked, 1 to 3.

Intent experto_plan(Combat& c, std::size_t i) {
    if (c.enemy_at(i).turns % 2 == 0) return move("hilo", IntentKind::Aviso).with("saturacion", 3).spoken();
    return move("correccion", IntentKind::Ataque).damage(9, 1);
}

void experto_act(Combat& c, std::size_t i) {
    if (!intent_is(c, i, "hilo")) {
        c.enemy_attack(i);
        return;
    }
    c.enemy_raise_saturation(i, 3);
    // The questions go 1, 2, 3, 1 ... with every thread posted.
    const std::int32_t posted = times_performed(c.enemy_at(i), "hilo");
    const std::int32_t q = std::max(posted - 1, 0) % 3 + 1;
    c.enemy_at(i).vars[0] = q;
    c.pending_question = PendingQuestion{i, static_cast<std::uint8_t>(q)};
}

void experto_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    const auto* answer = get_if<enemy_event::Answer>(ev);
    if (answer == nullptr) return;
    static constexpr std::array<std::uint64_t, 3> kRight = {1, 2, 0};
    const std::int32_t q = std::clamp(c.enemy_at(i).vars[0], 1, 3);
    if (answer->answer == kRight[static_cast<std::size_t>(q - 1)]) {
        c.enemy_says(i, "examen-acierto");
        c.apply_status(enemy_ref(i), Status::Fuerza, -2);
        const std::int32_t before = c.saturation;
        const std::int32_t now = std::clamp(before - 3, 0, SATURATION_MAX);
        c.saturation = now;
        if (now != before) c.push_event(combat_event::SaturationChanged{now - before, now});
        return;
    }
    c.enemy_says(i, answer->answer <= 2 ? "examen-fallo" : "examen-salto");
    c.add_saturation(c.has_power("verbosidad-minima") ? 1 : 2);
    if (c.energy >= 1) {
        c.energy -= 1;
        c.push_event(combat_event::Energy{c.energy, 0});
    }
}

// ---------------------------------------------------------------- vendedor
// vars[0]: offer countdown; -1 no offer running, 1 just offered, 0 the
// final offer is due.

void vendedor_spawn(Combat& c, std::size_t i) { c.enemy_at(i).vars[0] = -1; }

Intent vendedor_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    if (e.turns == 0) return move("oferta", IntentKind::Aviso).with("turnos", 2);
    if (e.vars[0] == 0) return move("oferta-final", IntentKind::Debilita);
    if (e.turns % 2 != 0) return move("demostracion", IntentKind::Debilita).with("oro", 15).with("dano", 8);
    return move("garantia", IntentKind::Bloqueo).with("bloqueo", 10);
}

void vendedor_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "oferta")) {
        c.enemy_at(i).vars[0] = 1;
        return;
    }
    if (c.enemy_at(i).vars[0] > 0) c.enemy_at(i).vars[0] -= 1;
    if (intent_is(c, i, "oferta-final")) {
        c.enemy_at(i).vars[0] = -1;
        // The subscription outlives the fight only when it was really sold.
        if (!c.enemy_give_cards(i, "suscripcion", 1, Pile::Discard).empty()) c.deck_gains.push_back({"suscripcion", 0});
    } else if (intent_is(c, i, "demostracion")) {
        if (c.gold < 1) {
            c.deal_damage(player_ref(), 8, enemy_ref(i));
        } else {
            gain_gold_direct(c, -std::min(c.gold, 15));
        }
    } else if (intent_is(c, i, "garantia")) {
        c.gain_block(enemy_ref(i), 10);
    } else {
        c.enemy_attack(i);
    }
}

// ---------------------------------------------------------------- velocista

Intent velocista_plan(Combat& c, std::size_t i) {
    c.enemy_at(i);  // a broken index stops here, as everywhere
    return move("doble", IntentKind::Ataque).damage(4, 2);
}

// ---------------------------------------------------------------- overlay
// vars[0]: the widget is installed; vars[1]: its own turn ends left while
// the overlay is stripped off.

Intent overlay_plan(Combat& c, std::size_t i) {
    const std::int32_t turns = c.enemy_at(i).turns;
    if (turns == 0) return move("widget", IntentKind::Mejora).with("bloqueo", 15).with("n", 2);
    if (turns % 3 == 2) return move("auditoria", IntentKind::Mejora).with("vida", 10);
    return move("ventana", IntentKind::Ataque).damage(14, 1);
}

void overlay_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "widget")) {
        c.enemy_at(i).vars[0] = 1;
        if (c.enemy_at(i).vars[1] == 0) {
            c.set_status(enemy_ref(i), Status::Overlay, 15);
            c.push_event(combat_event::StatusChanged{Status::Overlay, 15, 15, enemy_ref(i)});
        }
        c.enemy_give_cards(i, "ruido-boton", 2, Pile::Draw);
    } else if (intent_is(c, i, "auditoria")) {
        heal_enemy(c, i, 10);
    } else {
        c.enemy_attack(i);
    }
}

void overlay_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (is<enemy_event::CardPlayed>(ev)) {
        Enemy& e = c.enemy_at(i);
        if (e.intent_revealed != 1) return;
        // Revealed, the overlay is labelled and strips off for two turns.
        e.intent_revealed = 0;
        c.set_status(enemy_ref(i), Status::Overlay, 0);
        if (c.enemy_at(i).block > 0) {
            c.enemy_at(i).block = 0;
            c.push_event(combat_event::BlockLost{enemy_ref(i)});
        }
        c.enemy_at(i).vars[1] = 2;
        c.enemy_note(i, "etiquetado", {{"turnos", 2}});
        return;
    }
    if (!is<enemy_event::OwnTurnEnd>(ev)) return;
    Enemy& e = c.enemy_at(i);
    if (e.vars[1] < 1) return;
    e.vars[1] -= 1;
    if (e.vars[1] == 0 && e.vars[0] == 1) c.set_status(enemy_ref(i), Status::Overlay, 15);
}

// ---------------------------------------------------------------- the committee
// No vars: the shared state is the number of living members.

Intent committee_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    // Each member starts at another place in the list, so the three play
    // three different moves while their turn counts stay equal.
    const std::int32_t offset = e.def->id == "comite-presidencia" ? 0 : e.def->id == "comite-secretaria" ? 2 : 1;
    switch (wrap(saturate_add(e.turns, offset), 3)) {
        case 0: return move("decision", IntentKind::Ataque).damage(14, 1);
        case 1: return move("reunion", IntentKind::Mejora).with("vida", 6);
        default: return move("acta", IntentKind::Bloqueo).with("bloqueo", 8);
    }
}

void committee_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "reunion")) {
        const std::vector<std::size_t> members = living_committee(c);
        if (members.empty()) return;
        const auto n = static_cast<std::int32_t>(members.size());
        for (const std::size_t m : members) heal_enemy(c, m, (n + 5) / n);  // 6 shared: 6, 3 or 2 each
    } else if (intent_is(c, i, "acta")) {
        for (const std::size_t m : living_committee(c)) c.gain_block(enemy_ref(m), 8);
    } else {
        c.enemy_attack(i);
    }
}

void committee_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (!is<enemy_event::Died>(ev)) return;
    if (!living_committee(c).empty()) return;
    // The members are parts: the committee is defeated once, as a whole.
    c.defeated.push_back({"comite", c.enemy_at(i).variant});
}

// ---------------------------------------------------------------- influencer

Intent influencer_plan(Combat& c, std::size_t i) {
    switch (c.enemy_at(i).turns % 4) {
        case 0: return move("video", IntentKind::Debilita);
        case 2: return move("likes", IntentKind::Mejora).with("n", 2);
        default: return move("fondo", IntentKind::Ataque).damage(10, 1);
    }
}

void influencer_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "video")) {
        // Half the player's block, rounded down, moves to the influencer.
        const std::int32_t h = c.block / 2;
        c.block -= h;
        c.enemy_note(i, "roba-bloqueo", {{"bloqueo", h}});
        c.gain_block(enemy_ref(i), h);
    } else if (intent_is(c, i, "likes")) {
        for (const std::size_t k : c.living_enemies()) c.apply_status(enemy_ref(k), Status::Fuerza, 2);
    } else {
        c.enemy_attack(i);
    }
}

// ---------------------------------------------------------------- ponente
// vars[0]: the current slide number, 1 to 87.

void ponente_spawn(Combat& c, std::size_t i) { c.enemy_at(i).vars[0] = 1; }

Intent ponente_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    switch (e.turns % 5) {
        case 0:
        case 2:
            return move("diapositiva", IntentKind::Ataque)
                .damage(7, 1)
                .with("n", e.vars[0])
                .with("saturacion", 2)
                .spoken()
                .hide(true);
        case 1: return move("preguntas", IntentKind::Debilita).with("n", 2).with("saturacion", 1).spoken().hide(true);
        case 3: return move("un-minuto", IntentKind::Aviso).with("saturacion", 1).spoken().hide(true);
        default: return move("veinte-minutos", IntentKind::Ataque).damage(5, 4).with("golpes", 4).spoken().hide(true);
    }
}

void ponente_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "diapositiva")) {
        c.enemy_raise_saturation(i, 2);
        c.enemy_attack(i);
        const std::int32_t step = 3 + static_cast<std::int32_t>(c.draw_small(12));
        Enemy& e = c.enemy_at(i);
        e.vars[0] = std::min(saturate_add(e.vars[0], step), 87);
    } else if (intent_is(c, i, "preguntas")) {
        c.enemy_raise_saturation(i, 1);
        if (status_of(c.enemy_at(i), Status::Silenciado) == 0) c.enemy_give_cards(i, "ruido-pregunta", 2, Pile::Draw);
    } else if (intent_is(c, i, "un-minuto")) {
        c.enemy_raise_saturation(i, 1);
    } else {
        if (intent_is(c, i, "veinte-minutos")) c.enemy_raise_saturation(i, 2);
        c.enemy_attack(i);
    }
}

// ---------------------------------------------------------------- startup
// vars[0]: the current move pattern, 0 to 2; vars[1]: the position in it.

namespace {

constexpr std::array<std::array<std::string_view, 4>, 3> kStartupPatterns = {{
    {"inversion", "demo", "disrupcion", "pivotar"},
    {"demo", "disrupcion", "demo", "pivotar"},
    {"inversion", "disrupcion", "disrupcion", "pivotar"},
}};

}  // namespace

Intent startup_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    const std::string_view name = kStartupPatterns[wrap(e.vars[0], 3)][wrap(e.vars[1], 4)];
    if (name == "inversion") return move("inversion", IntentKind::Mejora).with("n", 2);
    if (name == "demo") return move("demo", IntentKind::Ataque).damage(10, 1).with("saturacion", 2).spoken();
    if (name == "disrupcion") return move("disrupcion", IntentKind::Ataque).damage(6, 3).with("golpes", 3);
    return move("pivotar", IntentKind::Aviso);
}

void startup_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "inversion")) {
        c.apply_status(enemy_ref(i), Status::Fuerza, 2);
    } else if (intent_is(c, i, "demo")) {
        c.enemy_raise_saturation(i, 2);
        c.enemy_attack(i);
    } else if (intent_is(c, i, "pivotar")) {
        // Never the pattern it leaves: two candidates, the upper one shifted past it.
        const auto current = static_cast<std::int32_t>(wrap(c.enemy_at(i).vars[0], 3));
        const auto r = static_cast<std::int32_t>(c.draw_small(2));
        const std::int32_t next = r >= current ? r + 1 : r;
        c.enemy_at(i).vars[0] = next;
        c.enemy_at(i).vars[1] = -1;
        c.enemy_note(i, "pivotar-nuevo", {{"patron", next + 1}});
    } else {
        c.enemy_attack(i);
    }
    // Past the pivot's -1, the new pattern starts at its first move.
    c.enemy_at(i).vars[1] += 1;
}

// ---------------------------------------------------------------- networking
// vars[0]: contacts introduced so far, 0 to 2.

Intent networking_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    switch (e.turns % 3) {
        case 0: return move("tarjeta", IntentKind::Ataque).damage(9, 1);
        case 1:
            if (e.vars[0] < 2) return move("presento", IntentKind::Aviso);
            return move("tarjetas", IntentKind::Ataque).damage(5, 2).with("golpes", 2);
        default: return move("sinergias", IntentKind::Bloqueo).with("bloqueo", 8);
    }
}

void networking_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "presento")) {
        if (c.enemy_at(i).vars[0] > 1) return;
        c.enemy_at(i).vars[0] += 1;
        static constexpr std::array<std::string_view, 3> kContacts = {"velocista", "influencer", "experto"};
        const std::string_view id = kContacts[static_cast<std::size_t>(c.draw_index(kContacts.size()))];
        const std::size_t k = c.spawn_enemy(id);
        // A contact comes in at half strength, after its own entrance.
        Enemy& contact = c.enemy_at(k);
        const std::int32_t half = std::max(contact.max_hp / 2, 1);
        contact.max_hp = half;
        contact.hp = half;
        c.enemy_note(i, "presentado", {{"vida", half}});
    } else if (intent_is(c, i, "sinergias")) {
        for (const std::size_t k : c.living_enemies()) c.gain_block(enemy_ref(k), 8);
    } else {
        c.enemy_attack(i);
    }
}

// ---------------------------------------------------------------- descriptor
// vars[0]: the cards in the player's hand as last counted.

Intent descriptor_plan(Combat& c, std::size_t i) {
    switch (c.enemy_at(i).turns % 3) {
        case 0: return move("sala", IntentKind::Ataque).damage(8, 1).with("saturacion", 2).spoken();
        case 1: return move("se-describe", IntentKind::Bloqueo).with("bloqueo", 8);
        default: return move("senala", IntentKind::Ataque).damage(5, 2).with("golpes", 2);
    }
}

void descriptor_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "se-describe")) {
        c.gain_block(enemy_ref(i), 8);
        return;
    }
    if (intent_is(c, i, "sala")) c.enemy_raise_saturation(i, 2);
    c.enemy_attack(i);
}

void descriptor_react(Combat& c, std::size_t i, const EnemyEvent& ev) {
    if (is<enemy_event::CombatStart>(ev)) {
        c.enemy_note(i, "aviso", {{"dano", 2}});
    } else if (is<enemy_event::PlayerTurnStart>(ev) || is<enemy_event::CardPlayed>(ev)) {
        c.enemy_at(i).vars[0] = saturate_i32(static_cast<std::uint64_t>(c.hand.size()));
    } else if (is<enemy_event::PlayerTurnEnd>(ev)) {
        const std::int32_t d = c.enemy_at(i).vars[0];
        c.enemy_at(i).vars[0] = 0;
        if (d < 1 || status_of(c.enemy_at(i), Status::Aturdido) != 0) return;
        const std::int32_t base = saturate_add(d, d);
        c.enemy_note(i, "describe-mano", {{"n", d}, {"dano", base}});
        const std::int32_t e = c.compute_damage(enemy_ref(i), player_ref(), base);
        c.attack(enemy_ref(i), player_ref(), e, true);
    }
}

// ---------------------------------------------------------------- aplaudidor

Intent aplaudidor_plan(Combat& c, std::size_t i) {
    const Enemy& e = c.enemy_at(i);
    if (e.turns % 2 != 0) return move("en-pie", IntentKind::Debilita).with("debil", 2).with("bloqueo", 6);
    // Every ovation runs one clap longer, up to seven.
    const std::int32_t h = std::min(saturate_add(4, times_performed(e, "ovacion")), 7);
    return move("ovacion", IntentKind::Ataque).damage(3, h).with("golpes", h).rhythm(150);
}

void aplaudidor_act(Combat& c, std::size_t i) {
    if (intent_is(c, i, "en-pie")) {
        c.apply_status(player_ref(), Status::Debil, 2);
        c.gain_block(enemy_ref(i), 6);
        return;
    }
    c.enemy_attack(i);
}

}  // namespace naipora::content::enemies::act3
