// The room cards ("sala"). A card that reads its target stops the program
// with "card without target" when it has none.
#include <algorithm>

#include "content/cards/cards.hpp"
#include "core/note_keys.hpp"
#include "content/support.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::cards {

using namespace naipora::content::support;

namespace {

// ---------------------------------------------------------------- attacks

// doble-post: the played copy is exhausted and a fresh one goes to the
// discard pile, so one copy stays in circulation.
void strike_then_post_again(Combat& c, const CardPlay& p) {
    strike(c, card_target(p), p.value("dano"));
    // The new copy takes over the upgrade level, so an upgraded card keeps coming back with 7
    // damage instead of 5.
    c.add_card(p.def->id, p.upgraded, Pile::Discard);
}

void strike_then_self_vulnerable(Combat& c, const CardPlay& p) {  // mayusculas
    strike(c, card_target(p), p.value("dano"));
    // The player pays with Vulnerable after the blow; the amount stays 1 when the card is
    // upgraded.
    c.apply_status(player_ref(), Status::Vulnerable, 1);
}

void strike_more_each_reply(Combat& c, const CardPlay& p) {  // responder-xd
    const std::size_t t = card_target(p);
    const auto plays = c.plays_by_card.find(p.def->id);
    // The count includes the play under way, so one is taken off, and the floor of 0 covers a
    // count that has not been raised yet. On the third play of the plain card that leaves 2
    // earlier ones: 2 + 2 * 2 = 6 damage.
    const std::int32_t earlier = plays == c.plays_by_card.end() ? 0 : std::max(0, plays->second - 1);
    // The sum is worked out in 64 bits and clamped at the end, so a long run of plays cannot
    // overflow.
    strike(c, t, saturate_i32(p.value("dano") + static_cast<std::int64_t>(earlier) * p.value("extra")));
}

// usa-buscador: whoever is asking a question is hit twice as hard.
void hit_all_askers_double(Combat& c, const CardPlay& p) {
    for (const std::size_t e : c.living_enemies()) {
        const Enemy& enemy = c.enemy_at(e);
        // An earlier hit of this loop may have led to a death, so each enemy is checked again
        // before its turn comes.
        if (enemy.alive == 0) continue;
        // The word is looked for anywhere in the intent name, so a longer name that contains
        // "pregunta" counts too.
        const bool asking = enemy.intent.name.find("pregunta") != std::string_view::npos;
        const std::int32_t dano = p.value("dano");
        const FighterRef target = enemy_ref(e);
        // The doubling comes before compute_damage: an asking enemy goes in with a base of 8
        // instead of 4, and whatever compute_damage changes then works on the 8.
        c.attack(player_ref(), target, c.compute_damage(player_ref(), target, asking ? saturate_add(dano, dano) : dano),
                 true);
    }
}

void strike_then_saturation_room(Combat& c, const CardPlay& p) {  // manual-ridiculo
    strike(c, card_target(p), p.value("dano"));
    // The upgrade lifts the damage from 15 to 20 while the saturation paid stays at 3.
    raise_saturation(c, p.value("saturacion"));
}

// mejor-lector: a sweep, then each enemy takes a blow from another one (from
// itself when it stands alone). That blow is no attack.
void sweep_then_enemies_hit_each_other(Combat& c, const CardPlay& p) {
    c.attack_all(p.value("dano"));
    // The list is asked for after the sweep, so enemies that the sweep killed give no blow and
    // take none.
    for (const std::size_t e : c.living_enemies()) {
        if (c.enemy_at(e).alive == 0) continue;
        // Fetched afresh for each victim, because a blow given earlier in the loop may have killed
        // a possible source.
        std::vector<std::size_t> others = c.living_enemies();
        others.erase(std::remove(others.begin(), others.end(), e), others.end());
        // The random index is drawn just when there is somebody to choose from; an enemy standing
        // alone uses up no draw and the index is not asked for out of 0.
        const std::size_t source = others.empty() ? e : others[static_cast<std::size_t>(c.draw_index(others.size()))];
        // Mind the argument order: deal_damage takes the victim first and the source last, while
        // attack takes the attacker first.
        c.deal_damage(enemy_ref(e), p.value("golpe"), enemy_ref(source));
    }
}

// ---------------------------------------------------------------- skills

void discard_top_back_to_hand(Combat& c, const CardPlay& p) {  // reflotar-hilo
    if (c.discard_pile.empty()) {
        push_note(c, note::descarte_vacio);
        return;
    }
    // The back of the discard pile is its top. The instance number is kept, not a reference, since
    // the card is about to change piles.
    const std::uint32_t inst = c.discard_pile.back().instance;
    // A refused return ends the effect, and so does the plain card, whose "gratis" is 0. The
    // upgraded one has 1 and goes on to make the returned card free.
    if (!c.return_to_hand(inst) || p.value("gratis") < 1) return;
    if (CombatCard* card = c.find_card_mut(inst)) card->free = 1;
}

void stun_then_weaken(Combat& c, const CardPlay& p) {  // hilo-cerrado
    // Read before anything is applied, so a missing target stops the program with the fight still
    // unchanged.
    const std::size_t t = card_target(p);
    c.apply_status(enemy_ref(t), Status::Aturdido, 1);
    // The plain card has "debil" 0 and passes that on; the upgraded one adds 2.
    c.apply_status(enemy_ref(t), Status::Debil, p.value("debil"));
}

void choose_card_to_exhaust(Combat& c, const CardPlay& p) {  // movido-seccion
    if (c.hand.empty()) {
        // With no card to give up there is nothing to ask, so the draw happens at once and the
        // choice handler is not needed.
        c.draw(static_cast<std::uint64_t>(std::max(0, p.value("n"))));
        return;
    }
    // A minimum and maximum of 1 make the choice compulsory. The draw waits for
    // exhaust_chosen_then_draw, which this card's row sets as its on_choice.
    ask_for_cards(c, p, pile_instances(c.hand), prompt::elige_agotar, 1, 1);
}

void exhaust_chosen_then_draw(Combat& c, const CardPlay& p, const std::vector<std::uint32_t>& picks) {
    for (const std::uint32_t inst : picks) c.exhaust_card(inst);
    // The floor of 0 matters before the cast: a negative value would turn into an enormous
    // unsigned draw count.
    c.draw(static_cast<std::uint64_t>(std::max(0, p.value("n"))));
}

// sugerencia-ignorada: each turn end spent in the hand stores block in the
// card's counter; playing it spends the store.
void store_block_at_turn_end(Combat& c, std::uint32_t instance, CardTrigger t) {
    if (t != CardTrigger::TurnEndInHand) return;
    // The id written here must match the row that holds "bloqueo". The value follows this copy's
    // own upgrade level: a plain copy held for three turn ends stores 3 + 3 + 3 = 9.
    const std::int32_t bloqueo = own_value(c, instance, "sugerencia-ignorada", "bloqueo");
    if (CombatCard* card = c.find_card_mut(instance)) card->counter = saturate_add(card->counter, bloqueo);
}

void spend_stored_block(Combat& c, const CardPlay& p) {
    // Looked up among the cards in play; when the copy is not there, no block is given.
    CombatCard* card = card_in(c.in_play, p.instance);
    if (card == nullptr) return;
    const std::int32_t stored = card->counter;
    // Emptied before the block is granted, so the same store cannot be paid out a second time when
    // this copy is played again.
    card->counter = 0;
    gain_block_direct(c, stored);
}

void weaken_all_then_calm(Combat& c, const CardPlay& p) {  // echa-chiste
    for (const std::size_t e : c.living_enemies()) c.apply_status(enemy_ref(e), Status::Debil, p.value("debil"));
    // One point less, whatever the upgrade level; the upgrade goes into "debil".
    c.add_saturation(-1);
}

void energy_when_healthiest(Combat& c, const CardPlay& p) {  // estado-presumir
    const std::vector<std::size_t> living = c.living_enemies();
    // One enemy with as much health as the player is enough to spoil it: 30 against 30 gives no
    // energy. With no living enemy the test holds, since none_of is true for an empty range.
    const bool healthiest =
        std::none_of(living.begin(), living.end(), [&](std::size_t e) { return c.enemy_at(e).hp >= c.hp; });
    if (healthiest) gain_energy_direct(c, 1);
    const std::int32_t robar = p.value("robar");
    // The plain card has "robar" 0 and skips the draw. The draw does not depend on the health test
    // above.
    if (robar >= 1) c.draw(static_cast<std::uint64_t>(robar));
}

// inscribirte-torneo: the prize is paid by the rules for a quick victory.
void strength_then_prize(Combat& c, const CardPlay& p) {
    c.apply_status(player_ref(), Status::Fuerza, p.value("fuerza"));
    // Plays add up in the counter, so two of them raise it by 60; nothing is paid here.
    c.counters["torneo-oro"] = saturate_add(c.counter("torneo-oro"), p.value("oro"));
}

void ban_target(Combat& c, const CardPlay& p) {  // ban-temporal
    // "turnos" is 2 at both levels; what the upgrade buys is the cost, 2 instead of 3.
    c.apply_status(enemy_ref(card_target(p)), Status::Desaparecido, p.value("turnos"));
}

// ---------------------------------------------------------------- powers

void power_of_n(Combat& c, const CardPlay& p) {  // beta-cerrada
    // The power is filed under the card's own id, with "n" as its amount: 1 plain, 2 upgraded.
    c.add_power(p.def->id, p.value("n"));
}

}  // namespace

// Each value is a name followed by its plain and its upgraded number. A row whose play calls
// card_target has to set needs_target, and one that asks for cards has to name the on_choice that
// finishes the job. The array size must follow the rows: too large a number would leave default
// rows with no id at the end. Designated fields must stay in the order in which CardDef declares
// them.
constexpr CardDef SALA_CARDS[17] = {
    {.id = "doble-post", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .needs_target = true, .values = {{"dano", 5, 7}}, .play = strike_then_post_again},
    {.id = "mayusculas", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 10, 14}}, .play = strike_then_self_vulnerable},
    {.id = "responder-xd", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 2, 3}, {"extra", 2, 3}}, .play = strike_more_each_reply},
    {.id = "usa-buscador", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .values = {{"dano", 4, 6}}, .play = hit_all_askers_double},
    {.id = "manual-ridiculo", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 15, 20}, {"saturacion", 3, 3}}, .play = strike_then_saturation_room},
    {.id = "mejor-lector", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .values = {{"dano", 6, 8}, {"golpe", 3, 3}}, .play = sweep_then_enemies_hit_each_other},
    {.id = "reflotar-hilo", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"gratis", 0, 1}}, .play = discard_top_back_to_hand},
    {.id = "hilo-cerrado", .cost = 2, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .needs_target = true, .values = {{"debil", 0, 2}}, .play = stun_then_weaken},
    {.id = "movido-seccion", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"n", 2, 3}}, .play = choose_card_to_exhaust, .on_choice = exhaust_chosen_then_draw},
    {.id = "sugerencia-ignorada", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .keywords = keyword::Retener, .values = {{"bloqueo", 3, 4}}, .play = spend_stored_block, .on_trigger = store_block_at_turn_end},
    {.id = "echa-chiste", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"debil", 1, 2}}, .play = weaken_all_then_calm},
    {.id = "estado-presumir", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"robar", 0, 1}}, .play = energy_when_healthiest},
    {.id = "inscribirte-torneo", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"fuerza", 2, 3}, {"oro", 30, 30}}, .play = strength_then_prize},
    {.id = "ban-temporal", .cost = 3, .upgraded_cost = 2, .card_type = CardType::Habilidad, .rarity = CardRarity::Rare, .keywords = keyword::Agotar, .needs_target = true, .values = {{"turnos", 2, 2}}, .play = ban_target},
    {.id = "superpoder-arruinado", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"dano", 0, 2}}, .play = power_of_dano},
    {.id = "beta-cerrada", .cost = 2, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .values = {{"n", 1, 2}}, .play = power_of_n},
    {.id = "radio-sala", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 1, 2}}, .play = power_of_bloqueo},
};

}  // namespace naipora::content::cards
