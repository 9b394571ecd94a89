// The relic catalogue and the relics' own hooks. Relics whose effect lives in
// the rules (a test of the id inside a rule operation) or outside the fight
// hold the shared empty hook.
#include "content/relics/relics.hpp"

#include <algorithm>
#include <string>

#include "content/cards/cards.hpp"
#include "content/support.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::relics {

using namespace naipora::content::support;
namespace {

using Tier = RelicTier;

// The relic's own row; a relic in the fight without one is a broken table.
const RelicDef& own_row(const Combat& c, std::size_t index) {
    const RelicDef* row = relic_def(c.relics.at(index).id);
    if (row == nullptr) auralith::fatal("relic");
    return *row;
}

// This only pushes the event and leaves the relic's counter and used flag alone, so each hook
// decides when its effect is worth telling.
void activated(Combat& c, std::size_t index) { push_relic_activated(c, c.relics.at(index).id); }

// The counter counts first; the effect fires when the new value is a multiple
// of 3 (mathematical remainder, so a stored negative counter also works).
bool count_to_third(Combat& c, std::size_t index) {
    // The counter runs on and is not set back here. From 0 the third call stores 3 and returns
    // true, as does the sixth. A stored -4 becomes -3 and also fires, while -3 becomes -2, whose
    // remainder is 1, and does not.
    CombatRelic& r = c.relics.at(index);
    r.counter = saturate_add(r.counter, 1);
    return ((r.counter % 3) + 3) % 3 == 0;
}

// It can only raise: an enemy already at 3 stays at 3 when 2 is asked for.
void raise_foresight(Enemy& e, std::uint8_t at_least) { e.foresight = std::max(e.foresight, at_least); }

// ---------------------------------------------------------------- hooks

void heal_on_victory(Combat& c, std::size_t r, const RelicEvent& ev) {  // termo-cafe
    if (!is<relic_event::Victory>(ev)) return;
    // At full hp it heals nothing, so it has nothing to tell; else the relic
    // is told before its heal.
    if (c.hp >= c.max_hp) return;
    activated(c, r);
    // The helper cuts the amount to the room left, so the row's 6 heals 3 at 77 of 80 hp.
    heal_player_direct(c, own_row(c, r).value("vida"));
}

void block_at_combat_start(Combat& c, std::size_t r, const RelicEvent& ev) {  // perro-jubilado, baston-led
    if (!is<relic_event::CombatStart>(ev)) return;
    // The amount comes from the relic's own row, which lets two relics share this body:
    // perro-jubilado gives 6 and baston-led gives 4.
    gain_block_direct(c, own_row(c, r).value("bloqueo"));
    activated(c, r);
}

void next_attack_bonus(Combat& c, std::size_t r, const RelicEvent& ev) {  // regleta-punzon
    if (!is<relic_event::TurnStart>(ev)) return;
    // The status is set at each turn start, not added to, so a bonus left over from an earlier
    // turn does not build up. No activation is pushed.
    c.set_status(player_ref(), Status::ProximoAtaque, own_row(c, r).value("dano"));
}

void energy_on_turn_one(Combat& c, std::size_t r, const RelicEvent& ev) {  // pilas-recargables
    const auto* start = get_if<relic_event::TurnStart>(ev);
    // The pointer is null for every event but TurnStart, so it has to be tested before the turn is
    // read.
    if (start == nullptr || start->turn != 1) return;
    gain_energy_direct(c, own_row(c, r).value("energia"));
    activated(c, r);
}

void energy_on_turn_three(Combat& c, std::size_t r, const RelicEvent& ev) {  // mate-compartido
    const auto* start = get_if<relic_event::TurnStart>(ev);
    // The turn number alone decides, so this needs no counter and the relic's stored fields stay
    // as they are.
    if (start == nullptr || start->turn != 3) return;
    gain_energy_direct(c, own_row(c, r).value("energia"));
    activated(c, r);
}

void energy_every_third_turn(Combat& c, std::size_t r, const RelicEvent& ev) {  // bateria-externa
    if (!is<relic_event::TurnStart>(ev)) return;
    // The row is fetched before counting, so a missing row stops the hook before the counter has
    // changed.
    const RelicDef& row = own_row(c, r);
    // The call changes the counter as well as testing it, so it must run exactly once per turn
    // start and only after the event test.
    if (!count_to_third(c, r)) return;
    gain_energy_direct(c, row.value("energia"));
    activated(c, r);
}

void energy_every_turn(Combat& c, std::size_t r, const RelicEvent& ev) {  // licencia-jaws
    if (!is<relic_event::TurnStart>(ev)) return;
    gain_energy_direct(c, own_row(c, r).value("energia"));
}

void saturation_then_energy(Combat& c, std::size_t r, const RelicEvent& ev) {  // cargador-olvidado
    // One relic, two moments: the fight's start brings the saturation and returns, and every other
    // event goes on to the shared energy hook, which ignores all but TurnStart.
    if (is<relic_event::CombatStart>(ev)) {
        c.add_saturation(own_row(c, r).value("saturacion"));
        activated(c, r);
        return;
    }
    energy_every_turn(c, r, ev);
}

void weaken_all_at_start(Combat& c, std::size_t r, const RelicEvent& ev) {  // gafas-misterio
    if (!is<relic_event::CombatStart>(ev)) return;
    const std::int32_t debil = own_row(c, r).value("debil");
    for (const std::size_t e : c.living_enemies()) c.apply_status(enemy_ref(e), Status::Debil, debil);
    activated(c, r);
}

void reveal_hidden_intents(Combat& c, std::size_t r, const RelicEvent& ev) {  // app-ocr
    if (!is<relic_event::CombatStart>(ev)) return;
    const RelicDef& row = own_row(c, r);
    bool any = false;
    for (const std::size_t e : c.living_enemies()) {
        // Only enemies whose intent is hidden are revealed and made vulnerable. An enemy with an
        // open intent gets neither.
        if (c.enemy_at(e).intent.hidden == 0) continue;
        any = true;
        c.enemy_at(e).intent_revealed = 1;
        c.apply_status(enemy_ref(e), Status::Vulnerable, row.value("vulnerable"));
    }
    // One activation covers all the revealed enemies, and a fight with no hidden intent tells
    // nothing.
    if (any) activated(c, r);
}

void foresight_on_all(Combat& c, std::size_t r, const RelicEvent& ev) {  // gafas-inteligentes
    if (!is<relic_event::CombatStart>(ev)) return;
    // The result is dropped because only the check that the row exists is wanted. The foresight
    // level of 2 is fixed in the code, not read from the row.
    own_row(c, r);
    for (const std::size_t e : c.living_enemies()) raise_foresight(c.enemy_at(e), 2);
}

void foresight_on_strongest(Combat& c, std::size_t r, const RelicEvent& ev) {  // audiodescripcion
    if (!is<relic_event::CombatStart>(ev)) return;
    own_row(c, r);
    const std::vector<std::size_t> living = c.living_enemies();
    // This return protects front() below, which must not be called on an empty list.
    if (living.empty()) return;
    std::size_t strongest = living.front();
    for (const std::size_t e : living) {
        // With >= a tie goes to the later enemy: for hp 30, 45 and 45 the third one is chosen.
        if (c.enemy_at(e).hp >= c.enemy_at(strongest).hp) strongest = e;
    }
    raise_foresight(c.enemy_at(strongest), 2);
    activated(c, r);
    // Pushed after the foresight is raised, and only for the one enemy that was changed.
    push_intent_changed(c, strongest);
}

void block_against_named_moves(Combat& c, std::size_t r, const RelicEvent& ev) {  // conduccion-osea
    if (!is<relic_event::AfterDraw>(ev)) return;
    const RelicDef& row = own_row(c, r);
    // A flag rather than a count: two enemies with matching intents still give the block once.
    bool found = false;
    for (const std::size_t e : c.living_enemies()) {
        const std::string_view name = c.enemy_at(e).intent.name;
        if (name == "andamio" || name == "audio-tia" || name == "instalando" || name == "veinte-minutos") found = true;
    }
    if (!found) return;
    gain_block_direct(c, row.value("bloqueo"));
    activated(c, r);
}

void block_when_low(Combat& c, std::size_t r, const RelicEvent& ev) {  // silbato
    if (!is<relic_event::PlayerLostHp>(ev)) return;
    const RelicDef& row = own_row(c, r);
    // The relic fires once hp is strictly below a quarter of the maximum, with the player still
    // alive. At 80 max hp, 20 gives 80 >= 80 and returns, while 19 gives 76 and goes on. The
    // 64-bit product keeps the multiplication by 4 from overflowing.
    if (c.relics.at(r).used != 0 || c.hp < 1 || 4 * static_cast<std::int64_t>(c.hp) >= c.max_hp) return;
    // The flag is set before the block is gained and this hook never clears it, so later losses
    // return at the test above.
    c.relics.at(r).used = 1;
    gain_block_direct(c, row.value("bloqueo"));
    activated(c, r);
}

void replay_free_card(Combat& c, std::size_t r, const RelicEvent& ev) {  // macro-casera
    const auto* played = get_if<relic_event::CardPlayed>(ev);
    if (played == nullptr || played->cost != 0) return;
    own_row(c, r);
    // The counter holds the turn of the last replay, which limits the relic to one replay per
    // turn. The outcome test relies on the enum's order: Victory and everything after it stop the
    // replay.
    if (c.relics.at(r).counter == static_cast<std::int32_t>(c.turn) || c.outcome >= Outcome::Victory) return;
    const CardDef& card = cards::card_def_or_panic(played->card_id);
    // This returns before the turn is stored, so a free Poder card does not use up the turn's
    // replay.
    if (card.card_type == CardType::Poder) return;
    // The turn is stored before the card is played again. If that replay raises another
    // card-played event, this hook finds the turn already taken and stops, instead of replaying
    // without end.
    c.relics.at(r).counter = saturate_i32(c.turn);

    // These values stay in use when no pile holds the card: the replay then runs with instance 0
    // and not upgraded.
    std::uint32_t instance = 0;
    std::uint8_t upgraded = 0;
    bool found = false;
    // The event gives only the card's id, so the copy is looked up in the discard pile, then the
    // exhaust pile, then the hand. Each pile is walked from its back, so the card added last is
    // met first.
    for (const std::vector<CombatCard>* pile : {&c.discard_pile, &c.exhaust_pile, &c.hand}) {
        for (auto it = pile->rbegin(); it != pile->rend() && !found; ++it) {
            if (it->id != played->card_id) continue;
            instance = it->instance;
            upgraded = it->upgraded;
            found = true;
        }
        if (found) break;
    }

    std::optional<std::uint64_t> target;
    if (const auto entry = c.plays_by_instance.find(instance); entry != c.plays_by_instance.end()) {
        const std::optional<std::uint64_t> last = entry->second.last_target;
        // The earlier target is kept only if its index is still in range and that enemy is alive.
        // Otherwise the first living enemy is used below.
        if (last && *last < c.enemies.size() && c.enemies[*last].alive != 0) target = last;
    }
    if (!target) {
        const std::vector<std::size_t> living = c.living_enemies();
        // With no enemy alive the target stays empty, and the card is still played that way.
        if (!living.empty()) target = living.front();
    }
    activated(c, r);
    // The card's play function is called directly, so this hook itself takes no energy and moves
    // no card between piles.
    card.play(c, CardPlay{target, &card, instance, upgraded});
}

void damage_every_third_free_card(Combat& c, std::size_t r, const RelicEvent& ev) {  // teclado-mecanico
    const auto* played = get_if<relic_event::CardPlayed>(ev);
    if (played == nullptr || played->cost != 0) return;
    const RelicDef& row = own_row(c, r);
    // The hook reads this count without changing it. The damage comes at 3, 6, 9 and so on, and
    // zero has to be ruled out separately because 0 % 3 is also 0.
    if (c.free_cards_this_turn <= 0 || c.free_cards_this_turn % 3 != 0) return;
    const std::int32_t dano = row.value("dano");
    for (const std::size_t e : c.living_enemies()) {
        // The list was made before the first hit, so each enemy is tested again in case an earlier
        // hit has felled it.
        if (c.enemy_at(e).alive != 0) c.deal_damage(enemy_ref(e), dano, player_ref());
    }
    activated(c, r);
}

void card_on_enemy_saturation(Combat& c, std::size_t r, const RelicEvent& ev) {  // grabadora
    if (!is<relic_event::EnemySaturation>(ev)) return;
    own_row(c, r);
    c.add_card("audio-un-segundo", 0, Pile::Hand);
    activated(c, r);
}

void energy_every_third_perfect_block(Combat& c, std::size_t r, const RelicEvent& ev) {  // metronomo
    if (!is<relic_event::PerfectBlock>(ev)) return;
    const RelicDef& row = own_row(c, r);
    if (!count_to_third(c, r)) return;
    // The energy is given as a status on the player, not added at once. The count is not reset
    // here between turns, so three perfect blocks may be spread over several.
    c.apply_status(player_ref(), Status::EnergiaSiguiente, row.value("energia"));
    activated(c, r);
}

void gold_for_quick_victory(Combat& c, std::size_t r, const RelicEvent& ev) {  // cana-tapa
    if (!is<relic_event::Victory>(ev)) return;
    const RelicDef& row = own_row(c, r);
    // The limit is inclusive: with turnos at 4, a victory on turn 4 pays the 15 gold and one on
    // turn 5 pays nothing.
    if (static_cast<std::int32_t>(c.turn) > row.value("turnos")) return;
    gain_gold_direct(c, row.value("oro"));
    activated(c, r);
}


}  // namespace

// ---------------------------------------------------------------- the table

constexpr RelicDef RELIC_ROWS[45] = {
    {.id = "termo-cafe", .values = {{"vida", 6}}, .on_event = heal_on_victory, .tier = Tier::Starter},
    {.id = "auriculares-cinta", .tier = Tier::Common},
    {.id = "baston-carbono", .values = {{"ms", 40}}, .tier = Tier::Common},
    {.id = "perro-jubilado", .values = {{"bloqueo", 6}}, .on_event = block_at_combat_start, .tier = Tier::Common},
    {.id = "regleta-punzon", .values = {{"dano", 3}}, .on_event = next_attack_bonus, .tier = Tier::Common},
    {.id = "pilas-recargables", .values = {{"energia", 1}}, .on_event = energy_on_turn_one, .tier = Tier::Common},
    {.id = "funda-antigolpes", .tier = Tier::Common},
    {.id = "tapones", .tier = Tier::Common},
    {.id = "manta-sofa", .values = {{"vida", 10}}, .tier = Tier::Common},
    {.id = "chaleco-reflectante", .values = {{"dano", 1}}, .tier = Tier::Common},
    {.id = "gafas-misterio", .values = {{"debil", 1}}, .on_event = weaken_all_at_start, .tier = Tier::Common},
    {.id = "rinonera", .values = {{"n", 1}}, .tier = Tier::Common},
    {.id = "monedero-doblado", .values = {{"porcentaje", 15}}, .tier = Tier::Common},
    {.id = "chuleta-atajos", .tier = Tier::Common},
    {.id = "silbato", .values = {{"bloqueo", 15}}, .on_event = block_when_low, .tier = Tier::Common},
    {.id = "baston-led", .values = {{"bloqueo", 4}}, .on_event = block_at_combat_start, .tier = Tier::Common},
    {.id = "tupper", .values = {{"vida", 8}}, .tier = Tier::Common},
    {.id = "linea-braille", .values = {{"n", 2}}, .tier = Tier::Uncommon},
    {.id = "semaforo-sonoro", .values = {{"dano", 3}}, .tier = Tier::Uncommon},
    {.id = "bateria-externa", .values = {{"energia", 1}}, .on_event = energy_every_third_turn, .tier = Tier::Uncommon},
    {.id = "macro-casera", .on_event = replay_free_card, .tier = Tier::Uncommon},
    {.id = "teclado-mecanico", .values = {{"dano", 4}}, .on_event = damage_every_third_free_card, .tier = Tier::Uncommon},
    {.id = "metronomo", .values = {{"energia", 1}}, .on_event = energy_every_third_perfect_block, .tier = Tier::Uncommon},
    {.id = "app-ocr", .values = {{"vulnerable", 1}}, .on_event = reveal_hidden_intents, .tier = Tier::Uncommon},
    {.id = "reloj-vibra", .tier = Tier::Uncommon},
    {.id = "grabadora", .on_event = card_on_enemy_saturation, .tier = Tier::Uncommon},
    {.id = "audiodescripcion", .on_event = foresight_on_strongest, .tier = Tier::Uncommon},
    {.id = "conduccion-osea", .values = {{"bloqueo", 8}}, .on_event = block_against_named_moves, .tier = Tier::Uncommon},
    {.id = "cupon-premiado", .values = {{"oro", 80}, {"porcentaje", 10}}, .tier = Tier::Uncommon, .region = 1},
    {.id = "cana-tapa", .values = {{"turnos", 4}, {"oro", 15}}, .on_event = gold_for_quick_victory, .tier = Tier::Uncommon, .region = 1},
    {.id = "tarjeta-transporte", .values = {{"porcentaje", 10}, {"oro", 5}}, .tier = Tier::Uncommon, .region = 2},
    {.id = "mate-compartido", .values = {{"energia", 2}}, .on_event = energy_on_turn_three, .tier = Tier::Uncommon, .region = 2},
    {.id = "lector-gratuito", .values = {{"dano", 2}, {"bloqueo", 2}}, .tier = Tier::Rare},
    {.id = "perro-en-formacion", .values = {{"dano", 5}}, .tier = Tier::Rare},
    {.id = "wifi-vecino", .tier = Tier::Rare},
    {.id = "licencia-jaws", .values = {{"energia", 1}, {"oro", 50}}, .on_event = energy_every_turn, .tier = Tier::Boss},
    {.id = "cargador-olvidado", .values = {{"energia", 1}, {"saturacion", 4}}, .on_event = saturation_then_energy, .tier = Tier::Boss},
    {.id = "donativo-nvda", .values = {{"n", 1}}, .tier = Tier::Boss},
    {.id = "gafas-inteligentes", .values = {{"saturacion", 1}}, .on_event = foresight_on_all, .tier = Tier::Boss},
    {.id = "suscripcion-premium", .values = {{"oro", 10}}, .tier = Tier::Shop},
    {.id = "kit-reparacion", .values = {{"vida", 20}}, .tier = Tier::Shop},
    {.id = "bolsillo-extra", .values = {{"n", 1}}, .tier = Tier::Common},
    {.id = "estuche", .values = {{"n", 1}}, .tier = Tier::Uncommon},
    {.id = "kit-supervivencia", .values = {{"n", 2}}, .tier = Tier::Boss},
    {.id = "lista-favoritos", .values = {{"n", 1}}, .tier = Tier::Shop},
};


}  // namespace naipora::content::relics
