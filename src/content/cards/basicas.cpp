// The starter cards of every new deck, the noise cards enemies push into the
// player's piles, and the status and curse cards. The noise cards do nothing
// when played: their weight is the saturation they add at turn end.
#include <algorithm>
#include <string>

#include "content/cards/cards.hpp"
#include "content/support.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::cards {

using namespace naipora::content::support;

namespace {

// ---------------------------------------------------------------- starter cards

void strike_target_if_any(Combat& c, const CardPlay& p) {  // toque-baston
    // A play without a target passes quietly and hits nobody.
    if (p.target) strike(c, *p.target, p.value("dano"));
}

void lower_saturation(Combat& c, const CardPlay& p) {  // control
    // The row holds a positive amount, so it is negated here: the base card adds -3, the upgraded
    // one -5.
    c.add_saturation(-p.value("saturacion"));
}

void draw_then_raise_saturation(Combat& c, const CardPlay& p) {  // decir-todo
    // Held at 0 before the cast, because a negative number would turn into an enormous unsigned
    // draw count.
    c.draw(static_cast<std::uint64_t>(std::max(0, p.value("n"))));
    raise_saturation(c, p.value("saturacion"));
}

// ---------------------------------------------------------------- status and curse cards

// explicar: calms the enemy that asked (its index + 1 is in the card's
// counter), else the first enemy asking a question, else the play's target.
void explain_to_asker(Combat& c, const CardPlay& p) {
    // Filled by the first of three attempts that finds someone; each later attempt runs only while
    // it is still empty.
    std::optional<std::size_t> who;
    if (const CombatCard* card = card_in(c.in_play, p.instance); card != nullptr && card->counter >= 1) {
        // The stored number is one above the index so that 0 can mean nobody: a counter of 3 names
        // enemy 2. If that enemy has fallen or the index is out of range, the search goes on
        // below.
        const auto giver = static_cast<std::size_t>(card->counter - 1);
        if (giver < c.enemies.size() && c.enemies[giver].alive != 0) who = giver;
    }
    if (!who) {
        // Looks for "pregunta" inside the intent's name and stops at the first living enemy that
        // has it, so a renamed intent would no longer be found here.
        for (const std::size_t e : c.living_enemies()) {
            if (c.enemy_at(e).intent.name.find("pregunta") != std::string_view::npos) {
                who = e;
                break;
            }
        }
    }
    if (!who && p.target) {
        // A fallen target ends the whole effect, with no healing, status or reaction.
        if (c.enemy_at(*p.target).alive == 0) return;
        who = p.target;
    }
    if (!who) return;
    const std::size_t e = *who;
    const std::int32_t curacion = p.value("curacion");
    if (curacion > 0) heal_enemy(c, e, curacion);
    c.apply_status(enemy_ref(e), Status::Aturdido, 1);
    // Called last, so the enemy's reaction starts from the state after the healing and the stun.
    c.enemy_at(e).def->react(c, e, enemy_event::Explained{});
}

void lose_hp_when_drawn(Combat& c, std::uint32_t instance, CardTrigger t) {  // zanja
    // The same function is called with other moments in the card's life, so it has to pick out its
    // own. The triggers below do likewise.
    if (t != CardTrigger::Drawn) return;
    // There is no CardPlay in a trigger, so the value is looked up by instance and by the card's
    // id, which must match the row in STATUS_CARDS.
    const std::int32_t vida = own_value(c, instance, "zanja", "vida");
    push_note(c, note::zanja, {vida});
    player_loses_hp_directly(c, vida);
}

void charge_subscription(Combat& c, std::uint32_t instance, CardTrigger t) {  // suscripcion
    if (t != CardTrigger::CombatStartInDrawPile) return;
    if (c.gold >= 1) {
        // Takes what there is, up to the price: with 3 gold and a price of 5 it pays 3, and that
        // settles it without losing life. Only with no gold at all does the life loss below apply.
        const std::int32_t paid = std::min(c.gold, own_value(c, instance, "suscripcion", "oro"));
        push_note(c, note::suscripcion_oro, {paid});
        c.gold = std::max(0, saturate_add(c.gold, -paid));
        // Carries the signed change first and the new total second, so it must come after the gold
        // is updated.
        c.push_event(combat_event::Gold{-paid, c.gold});
        return;
    }
    const std::int32_t vida = own_value(c, instance, "suscripcion", "vida");
    push_note(c, note::suscripcion_vida, {vida});
    player_loses_hp_directly(c, vida);
}

void lose_energy_when_drawn(Combat& c, std::uint32_t, CardTrigger t) {  // contrasena-olvidada
    // With no energy left nothing is taken, and neither a note nor an event is sent.
    if (t != CardTrigger::Drawn || c.energy <= 0) return;
    c.energy -= 1;
    push_note(c, note::contrasena);
    c.push_event(combat_event::Energy{c.energy, 0});
}

void lose_energy_value_when_drawn(Combat& c, std::uint32_t instance, CardTrigger t) {  // contrasena-rar
    if (t != CardTrigger::Drawn || c.energy <= 0) return;
    // Takes no more than the energy there is, and the outer limit keeps a negative value from
    // adding energy. With 3 energy and a value of 1, 2 are left.
    const std::int32_t taken = std::max(0, std::min(c.energy, own_value(c, instance, "contrasena-rar", "energia")));
    c.energy -= taken;
    push_note(c, note::contrasena_rar, {taken});
    c.push_event(combat_event::Energy{c.energy, 0});
}

void draw_one_then_block(Combat& c, const CardPlay& p) {  // consejo-grupo
    // The draw comes before the block, so the block is gained once the new card has been dealt
    // with.
    c.draw(1);
    c.player_gain_block(p.value("bloqueo"));
}

void strike_random_enemy(Combat& c, const CardPlay& p) {  // reenvio
    // The enemy is picked here, which is why the row asks for no target; with nobody alive the
    // card does nothing.
    if (const std::optional<std::size_t> e = c.random_living_enemy()) strike(c, *e, p.value("dano"));
}

using T = CardType;
using R = CardRarity;
namespace kw = keyword;

}  // namespace

void gain_block_from_card(Combat& c, const CardPlay& p) { c.player_gain_block(p.value("bloqueo")); }

// Each value lists its name, the base number and the upgraded one: "dano" 6, 9 hits for 6, or 9
// when upgraded. The names are what the effects pass to p.value, so both must change together. The
// declared length must follow the number of rows: too small does not compile, too large leaves
// default rows at the end.
constexpr CardDef STARTER_CARDS[10] = {
    {.id = "toque-baston", .cost = 1, .card_type = T::Ataque, .rarity = R::Starter, .needs_target = true,
     .values = {{"dano", 6, 9}}, .play = strike_target_if_any},
    {.id = "paciencia", .cost = 1, .card_type = T::Habilidad, .rarity = R::Starter,
     .values = {{"bloqueo", 5, 8}}, .play = gain_block_from_card},
    {.id = "control", .cost = 0, .card_type = T::Habilidad, .rarity = R::Starter,
     .values = {{"saturacion", 3, 5}}, .play = lower_saturation},
    {.id = "decir-todo", .cost = 1, .card_type = T::Habilidad, .rarity = R::Starter,
     .values = {{"n", 2, 3}, {"saturacion", 2, 2}}, .play = draw_then_raise_saturation},
    {.id = "ruido", .cost = 1, .card_type = T::Estado, .rarity = R::Special, .keywords = kw::Agotar, .play = empty_play},
    {.id = "ruido-cadena", .cost = 1, .card_type = T::Estado, .rarity = R::Special, .keywords = kw::Agotar, .play = empty_play},
    {.id = "ruido-audio", .cost = 1, .card_type = T::Estado, .rarity = R::Special, .keywords = kw::Agotar, .play = empty_play},
    {.id = "ruido-reenviado", .cost = 1, .card_type = T::Estado, .rarity = R::Special, .keywords = kw::Agotar, .play = empty_play},
    {.id = "ruido-boton", .cost = 1, .card_type = T::Estado, .rarity = R::Special, .keywords = kw::Agotar, .play = empty_play},
    {.id = "ruido-pregunta", .cost = 1, .card_type = T::Estado, .rarity = R::Special, .keywords = kw::Agotar, .play = empty_play},
};

// The cards marked Injugable have empty_play, and those that do something do it through
// on_trigger; "pedestal" has no trigger and simply stays in the way. Equal pairs such as 3, 3 mean
// that an upgrade would not change the value. "reenvio" is also what leyenda-cadena puts into the
// hand, by this id.
constexpr CardDef STATUS_CARDS[8] = {
    {.id = "explicar", .cost = 1, .card_type = T::Estado, .rarity = R::Special, .keywords = kw::Eterea,
     .values = {{"curacion", 8, 8}}, .play = explain_to_asker},
    {.id = "zanja", .cost = 0, .card_type = T::Estado, .rarity = R::Special, .keywords = kw::Eterea | kw::Injugable,
     .values = {{"vida", 3, 3}}, .play = empty_play, .on_trigger = lose_hp_when_drawn},
    {.id = "suscripcion", .cost = 0, .card_type = T::Maldicion, .rarity = R::Special, .keywords = kw::Injugable,
     .values = {{"oro", 5, 5}, {"vida", 3, 3}}, .play = empty_play, .on_trigger = charge_subscription},
    {.id = "contrasena-olvidada", .cost = 0, .card_type = T::Maldicion, .rarity = R::Special, .keywords = kw::Injugable,
     .play = empty_play, .on_trigger = lose_energy_when_drawn},
    {.id = "contrasena-rar", .cost = 0, .card_type = T::Estado, .rarity = R::Special, .keywords = kw::Eterea | kw::Injugable,
     .values = {{"energia", 1, 1}}, .play = empty_play, .on_trigger = lose_energy_value_when_drawn},
    {.id = "pedestal", .cost = 0, .card_type = T::Maldicion, .rarity = R::Special, .keywords = kw::Retener | kw::Injugable,
     .play = empty_play},
    {.id = "consejo-grupo", .cost = 0, .card_type = T::Habilidad, .rarity = R::Special, .keywords = kw::Agotar,
     .values = {{"bloqueo", 3, 3}}, .play = draw_one_then_block},
    {.id = "reenvio", .cost = 0, .card_type = T::Ataque, .rarity = R::Special, .keywords = kw::Agotar,
     .values = {{"dano", 3, 3}}, .play = strike_random_enemy},
};

}  // namespace naipora::content::cards
