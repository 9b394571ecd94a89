// The first card set, offered as rewards and in shops. A card that reads its
// target stops the program with "attack without target" when it has none,
// skills included. The power functions here also serve the second set and
// the room cards.
#include <algorithm>
#include <utility>

#include "content/cards/cards.hpp"
#include "core/note_keys.hpp"
#include "content/support.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::cards {

using namespace naipora::content::support;

namespace {

// The test is a substring search in the name of the enemy's current move, so renaming a move can
// change how the cards that call this treat it. It looks at the intent only, not at whether the
// enemy is alive; callers check that themselves or walk the living enemies.
bool asks_a_question(const Enemy& e) { return e.intent.name.find("pregunta") != std::string_view::npos; }

// ---------------------------------------------------------------- attacks

void attack_every_enemy(Combat& c, const CardPlay& p) {  // barrido-baston
    c.attack_all(p.value("dano"));
}

// The bonus is applied after the strike, so it is not yet on the player while this card's own hit
// is worked out. The upgrade leaves "dano" at 5 and raises only the stored bonus, from 5 to 8.
void strike_then_next_attack_bonus(Combat& c, const CardPlay& p) {  // eco-chasquido
    strike(c, attack_target(p), p.value("dano"));
    c.apply_status(player_ref(), Status::ProximoAtaque, p.value("extra"));
}

void strike_then_draw_if_first(Combat& c, const CardPlay& p) {  // atajo-teclado
    strike(c, attack_target(p), p.value("dano"));
    // The play counter already includes the card being resolved, so the first card of the turn
    // sees 1 here, not 0.
    if (c.cards_this_turn == 1) c.draw(1);
}

// The target index is read once and used for both steps. The strike comes first, so this hit is
// resolved before the new Debil lands on the enemy.
void strike_then_weaken(Combat& c, const CardPlay& p) {  // comentario-sarcastico
    const std::size_t t = attack_target(p);
    strike(c, t, p.value("dano"));
    c.apply_status(enemy_ref(t), Status::Debil, p.value("debil"));
}

// pasale-enlace: answering a question with a link stuns the one who asked.
void strike_and_stun_asker(Combat& c, const CardPlay& p) {
    const std::size_t t = attack_target(p);
    // Read before the strike, because the hit can kill the enemy or otherwise change the state
    // this answer depends on.
    const bool asking = c.enemy_at(t).alive != 0 && asks_a_question(c.enemy_at(t));
    strike(c, t, p.value("dano"));
    // The enemy is checked again after the hit: one that was asking but died from the damage gets
    // neither the stun nor the note.
    if (!asking || c.enemy_at(t).alive == 0) return;
    c.apply_status(enemy_ref(t), Status::Aturdido, 1);
    // Every asker that survives is stunned, but the note is only for the enemy whose id is exactly
    // "pregunton".
    if (c.enemy_at(t).def->id == "pregunton") c.enemy_note(t, enemy_note::enlace.key, {});
}

void strike_four_times_then_saturation(Combat& c, const CardPlay& p) {  // velocidad-cien
    const std::size_t t = attack_target(p);
    // Four separate strikes, not one of four times the value, so whatever is worked out per hit
    // applies four times. Before such adjustments the total is 4 x 2 = 8, or 4 x 3 = 12 upgraded;
    // saturation rises once, after the last hit.
    for (int hit = 0; hit < 4; ++hit) strike(c, t, p.value("dano"));
    raise_saturation(c, p.value("saturacion"));
}

void strike_by_discard_pile(Combat& c, const CardPlay& p) {  // leete-manual
    const std::size_t t = attack_target(p);
    // The base damage is the number of cards in the discard pile at this moment plus "extra": 12
    // cards give 12, or 15 upgraded. The size is clamped to 32 bits first and the sum saturates,
    // so a huge value cannot wrap to a negative one. With an empty pile the base card strikes for
    // 0.
    strike(c, t, saturate_add(saturate_i32(static_cast<std::uint64_t>(c.discard_pile.size())), p.value("extra")));
}

void strike_then_saturation(Combat& c, const CardPlay& p) {  // sarcasmo-experto
    strike(c, attack_target(p), p.value("dano"));
    raise_saturation(c, p.value("saturacion"));
}

// nada-sin-nosotros: each living enemy is hit for "dano" times the number of
// them, the committee's parts for "extra" more.
void hit_all_by_their_number(Combat& c, const CardPlay& p) {
    // The list is taken once, before any hit, so enemies that die during the loop do not lower the
    // multiplier for those still to come.
    const std::vector<std::size_t> living = c.living_enemies();
    // Multiplied in 64 bits and narrowed only after the bonus is added, so the product cannot
    // overflow on the way. With three living enemies and "dano" 5 this is 15 for each, and 20 for
    // one whose id starts with "comite".
    const std::int64_t per_enemy = static_cast<std::int64_t>(p.value("dano")) * static_cast<std::int64_t>(living.size());
    bool noted = false;
    for (const std::size_t e : living) {
        std::int32_t bonus = 0;
        if (c.enemy_at(e).def->id.starts_with("comite")) {
            bonus = p.value("extra");
            // The flag limits the note to the first matching enemy of the play, however many parts
            // are alive.
            if (!noted) c.enemy_note(e, enemy_note::nada_sin_nosotros.key, {});
            noted = true;
        }
        // An enemy on the list may have died since it was taken, as a result of an earlier hit, so
        // each one is checked again before its own.
        if (c.enemy_at(e).alive == 0) continue;
        const FighterRef target = enemy_ref(e);
        const std::int32_t base = saturate_i32(per_enemy + bonus);
        // Damage is computed separately for each target from the same kind of base, with the bonus
        // already inside it, so the bonus goes through the same computation as the rest.
        c.attack(player_ref(), target, c.compute_damage(player_ref(), target, base), true);
    }
}

// ---------------------------------------------------------------- skills

void block_then_exhaust_hand_noise(Combat& c, const CardPlay& p) {  // modo-avion
    // Only the hand is cleared of noise here; silence_the_group also covers the discard pile.
    c.player_gain_block(p.value("bloqueo"));
    c.exhaust_noise({Pile::Hand});
}

void block_then_dejar_visto(Combat& c, const CardPlay& p) {  // dejar-visto
    c.player_gain_block(p.value("bloqueo"));
    c.apply_status(player_ref(), Status::DejarVisto, 1);
}

// hacerte-sueco: the questions being asked are cancelled and the explanations
// they left in the hand go with them.
void block_and_ignore_questions(Combat& c, const CardPlay& p) {
    c.player_gain_block(p.value("bloqueo"));
    bool cancelled = false;
    for (const std::size_t e : c.living_enemies()) {
        // Questions already cancelled are skipped, so a second play against the same questions
        // gives block but neither exhausts explanations nor repeats the note.
        if (!asks_a_question(c.enemy_at(e)) || c.enemy_at(e).status(Status::PreguntaAnulada) > 0) continue;
        c.set_status(enemy_ref(e), Status::PreguntaAnulada, 1);
        cancelled = true;
    }
    if (cancelled) {
        std::vector<std::uint32_t> explanations;
        // The instances are gathered first and exhausted in a second loop, because exhausting a
        // card takes it out of the hand and would disturb a walk over it.
        for (const CombatCard& card : c.hand)
            if (card.id == "explicar") explanations.push_back(card.instance);
        for (const std::uint32_t inst : explanations) c.exhaust_card(inst);
        push_note(c, note::pregunta_ignorada);
    }
    // Applied on every play, even when there was no question to cancel.
    c.apply_status(player_ref(), Status::Desentendido, 1);
}

// Wider than asks_a_question: a move with "ayud" in its name counts too. One match is enough and
// further askers add nothing, so the block is 6 or 6 + 6 = 12, and upgraded 8 or 8 + 6 = 14. It is
// gained in a single call with the sum.
void block_more_against_questions(Combat& c, const CardPlay& p) {  // ya-lo-se
    bool asked = false;
    for (const std::size_t e : c.living_enemies()) {
        const std::string_view move = c.enemy_at(e).intent.name;
        if (move.find("pregunta") != std::string_view::npos || move.find("ayud") != std::string_view::npos) asked = true;
    }
    c.player_gain_block(asked ? saturate_add(p.value("bloqueo"), p.value("extra")) : p.value("bloqueo"));
}

// navegar-encabezados: the attacks of the draw pile, offered by id so the
// list does not give the pile's order away.
void choose_attack_from_draw_pile(Combat& c, const CardPlay& p) {
    std::vector<std::pair<std::string_view, std::uint32_t>> attacks;
    for (const CombatCard& card : c.draw_pile)
        if (card_def_or_panic(card.id).card_type == CardType::Ataque) attacks.emplace_back(card.id, card.instance);
    // With nothing to offer, the play ends with a note and no question is asked, so the fight is
    // not left waiting for an answer.
    if (attacks.empty()) {
        push_note(c, note::sin_ataques_en_robo);
        return;
    }
    // Pairs compare by id first and by instance second, so copies of the same card also get an
    // order unrelated to their place in the pile.
    std::sort(attacks.begin(), attacks.end());
    std::vector<std::uint32_t> candidates;
    for (const auto& [id, instance] : attacks) candidates.push_back(instance);
    // Minimum and maximum are both 1: the player must pick exactly one. The answer continues in
    // chosen_into_hand, through the row's `on_choice`.
    ask_for_cards(c, p, std::move(candidates), prompt::elige_ataque, 1, 1);
}

// navegar-encabezados, videollamada-auxilio: the chosen cards into the hand.
void chosen_into_hand(Combat& c, const CardPlay&, const std::vector<std::uint32_t>& picks) {
    for (const std::uint32_t inst : picks) c.return_to_hand(inst);
}

void reveal_then_vulnerable(Combat& c, const CardPlay& p) {  // etiquetar-boton
    const std::size_t t = attack_target(p);
    // The flag is set before the change is announced, so the intent already counts as revealed
    // when the announcement is made.
    c.enemy_at(t).intent_revealed = 1;
    push_intent_changed(c, t);
    c.apply_status(enemy_ref(t), Status::Vulnerable, p.value("vulnerable"));
}

void block_then_shake_off_arrastrado(Combat& c, const CardPlay& p) {  // perro-guia
    c.player_gain_block(p.value("bloqueo"));
    // Set to 0, not reduced by an amount, so the status is cleared whatever its size.
    c.set_status(player_ref(), Status::Arrastrado, 0);
}

void choose_from_top_of_draw_pile(Combat& c, const CardPlay& p) {  // videollamada-auxilio
    // Clamped at 0 before the cast, since a negative number would turn into an enormous unsigned
    // one and offer the whole pile.
    const auto n = static_cast<std::size_t>(std::max(0, p.value("n")));
    std::vector<std::uint32_t> candidates;
    // The back of the vector is the top of the pile, so the walk goes backwards: with A, B, C, D,
    // E and "n" 3 the candidates are E, D, C. A shorter pile simply offers what it has.
    for (auto it = c.draw_pile.rbegin(); it != c.draw_pile.rend() && candidates.size() < n; ++it)
        candidates.push_back(it->instance);
    // An empty pile ends the play here, with no question and no note.
    if (candidates.empty()) return;
    ask_for_cards(c, p, std::move(candidates), prompt::elige_carta_mano, 1, 1);
}

void silence_the_group(Combat& c, const CardPlay& p) {  // silenciar-grupo
    c.exhaust_noise({Pile::Hand, Pile::Discard});
    // The amount is negated, so "saturacion" on this row means how much is removed, while on the
    // attack rows it means how much is added.
    c.add_saturation(-p.value("saturacion"));
    for (const std::size_t e : c.living_enemies())
        if (c.enemy_at(e).def->id == "notificaciones") c.apply_status(enemy_ref(e), Status::Aturdido, 1);
}

void new_hand_and_calm(Combat& c, const CardPlay&) {  // reiniciar-lector
    // The hand is copied as instances because discarding changes it. The copy also keeps the
    // original count, so a hand of five discards five and then asks to draw five.
    const std::vector<std::uint32_t> hand = pile_instances(c.hand);
    for (const std::uint32_t inst : hand) c.discard_card(inst);
    c.draw(hand.size());
    // Adds the exact opposite of the current value, whatever it is, to bring saturation back to
    // zero.
    c.add_saturation(-c.saturation);
}

// ---------------------------------------------------------------- powers

void power_then_energy_counter(Combat& c, const CardPlay& p) {  // tiflotecnologia-punta
    power_with_energy_counter(c, p, "tiflotecnologia-energia");
}

}  // namespace

void strike_target(Combat& c, const CardPlay& p) { strike(c, attack_target(p), p.value("dano")); }

// The target is read once and hit by two separate strikes, so anything worked out per hit counts
// twice. For choque-bastones that is 8 + 8, or 10 + 10 upgraded, before adjustments.
void strike_target_twice(Combat& c, const CardPlay& p) {
    const std::size_t t = attack_target(p);
    strike(c, t, p.value("dano"));
    strike(c, t, p.value("dano"));
}

// The power is stored under the id of the row being played, which is how one function serves
// several cards. The row must therefore have an id that the power rules know.
void power_of_bloqueo(Combat& c, const CardPlay& p) { c.add_power(p.def->id, p.value("bloqueo")); }
void power_of_dano(Combat& c, const CardPlay& p) { c.add_power(p.def->id, p.value("dano")); }
void power_of_one(Combat& c, const CardPlay& p) { c.add_power(p.def->id, 1); }

// The power is always added with 1. The named counter is touched only when "energia" is at least
// 1, so a row with 0 leaves it alone. Repeated upgraded plays add up, 0 to 1 to 2, and saturate at
// the limit.
void power_with_energy_counter(Combat& c, const CardPlay& p, std::string_view counter) {
    c.add_power(p.def->id, 1);
    const std::int32_t energia = p.value("energia");
    if (energia >= 1) c.counters[counter] = saturate_add(c.counter(counter), energia);
}

// Each value is its name, its base number and its upgraded number. A row whose play function calls
// attack_target needs `needs_target`, or the play can stop the program, and one that asks for
// cards needs `on_choice` to receive the picks. `upgraded_cost` appears only where the upgrade
// changes the cost. Designated fields must keep the order in which CardDef declares them, and
// names passed to p.value must match those written here.
constexpr CardDef PRIMERA_CARDS[30] = {
    {.id = "barrido-baston", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .values = {{"dano", 4, 6}}, .play = attack_every_enemy},
    {.id = "eco-chasquido", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 5, 5}, {"extra", 5, 8}}, .play = strike_then_next_attack_bonus},
    {.id = "atajo-teclado", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 3, 5}}, .play = strike_then_draw_if_first},
    {.id = "comentario-sarcastico", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 5, 7}, {"debil", 1, 2}}, .play = strike_then_weaken},
    {.id = "audio-un-segundo", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .needs_target = true, .values = {{"dano", 4, 6}}, .play = strike_target},
    {.id = "pasale-enlace", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 6, 9}}, .play = strike_and_stun_asker},
    {.id = "choque-bastones", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 8, 10}}, .play = strike_target_twice},
    {.id = "velocidad-cien", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 2, 3}, {"saturacion", 1, 1}}, .play = strike_four_times_then_saturation},
    {.id = "leete-manual", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"extra", 0, 3}}, .play = strike_by_discard_pile},
    {.id = "sarcasmo-experto", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 18, 24}, {"saturacion", 2, 2}}, .play = strike_then_saturation},
    {.id = "bloquear-reportar", .cost = 3, .card_type = CardType::Ataque, .rarity = CardRarity::Rare, .keywords = keyword::Agotar, .needs_target = true, .values = {{"dano", 30, 40}}, .play = strike_target},
    {.id = "nada-sin-nosotros", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Rare, .values = {{"dano", 5, 7}, {"extra", 5, 5}}, .play = hit_all_by_their_number},
    {.id = "modo-avion", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 7, 10}}, .play = block_then_exhaust_hand_noise},
    {.id = "dejar-visto", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 3, 5}}, .play = block_then_dejar_visto},
    {.id = "hacerte-sueco", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 8, 11}}, .play = block_and_ignore_questions},
    {.id = "ya-lo-se", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 6, 8}, {"extra", 6, 6}}, .play = block_more_against_questions},
    {.id = "baston-plegable", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .keywords = keyword::Retener, .values = {{"bloqueo", 7, 9}}, .play = gain_block_from_card},
    {.id = "navegar-encabezados", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .play = choose_attack_from_draw_pile, .on_choice = chosen_into_hand},
    {.id = "etiquetar-boton", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .needs_target = true, .values = {{"vulnerable", 2, 3}}, .play = reveal_then_vulnerable},
    {.id = "hacerte-ocupado", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .values = {{"bloqueo", 10, 13}}, .play = gain_block_from_card},
    {.id = "perro-guia", .cost = 2, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 12, 16}}, .play = block_then_shake_off_arrastrado},
    {.id = "videollamada-auxilio", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"n", 3, 4}}, .play = choose_from_top_of_draw_pile, .on_choice = chosen_into_hand},
    {.id = "silenciar-grupo", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"saturacion", 2, 4}}, .play = silence_the_group},
    {.id = "reiniciar-lector", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .play = new_hand_and_calm},
    {.id = "paciencia-infinita", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 3, 4}}, .play = power_of_bloqueo},
    {.id = "oido-absoluto", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"dano", 3, 5}}, .play = power_of_dano},
    {.id = "cortina-pantalla", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 2, 3}}, .play = power_of_bloqueo},
    {.id = "sarcasmo-cronico", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"dano", 4, 6}}, .play = power_of_dano},
    {.id = "verbosidad-minima", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .play = power_of_one},
    {.id = "tiflotecnologia-punta", .cost = 2, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .values = {{"energia", 0, 1}}, .play = power_then_energy_counter},
};

}  // namespace naipora::content::cards
