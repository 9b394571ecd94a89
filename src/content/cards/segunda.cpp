// The second card set. A card that reads its target stops the program with
// "attack without target" when it has none, "que-te-describan" included.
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

void strike_then_the_rest(Combat& c, const CardPlay& p) {  // tres-dedos
    // Kept in a variable because the loop below must know whom to leave out.
    const std::size_t t = attack_target(p);
    strike(c, t, p.value("dano"));
    // The others are listed after the main blow, and the target is skipped so that it takes 6 and
    // not 6 + 3 from the plain card.
    for (const std::size_t e : c.living_enemies())
        if (e != t) strike(c, e, p.value("resto"));
}

void strike_harder_after_speech(Combat& c, const CardPlay& p) {  // eso-ya-lo-sabia
    const std::size_t t = attack_target(p);
    // The length is tested first, since an enemy's index may lie beyond the end of enemy_spoke;
    // such an enemy counts as silent. One that spoke takes 7 + 7 = 14 from the plain card.
    const bool spoke = t < c.enemy_spoke.size() && c.enemy_spoke[t] != 0;
    strike(c, t, spoke ? saturate_add(p.value("dano"), p.value("extra")) : p.value("dano"));
}

void strike_then_burocracia(Combat& c, const CardPlay& p) {  // queja-formal
    const std::size_t t = attack_target(p);
    strike(c, t, p.value("dano"));
    // The upgrade goes wholly into this status, 5 to 7, while the damage stays at 2.
    c.apply_status(enemy_ref(t), Status::Burocracia, p.value("burocracia"));
}

// toque-firme: free in the turn after a perfectly blocked rhythm hit.
void free_after_perfect_block(Combat& c, std::uint32_t instance, CardTrigger t) {
    // Both ways of having the card at hand are covered: it is drawn later in the turn, or it
    // already lies in the hand when the turn starts.
    if (t != CardTrigger::Drawn && t != CardTrigger::TurnStartInHand) return;
    // Without a perfect block on record nothing happens, and a card drawn while the enemies are
    // acting keeps its price.
    if (c.perfect_blocks_turn == 0 || c.enemy_phase != 0) return;
    if (CombatCard* card = c.find_card_mut(instance)) card->free = 1;
}

void attack_all_then_next_attack_bonus(Combat& c, const CardPlay& p) {  // chasquido-doble
    c.attack_all(p.value("dano"));
    // Given after the sweep, so the bonus waits for a later attack and does not feed this one.
    c.apply_status(player_ref(), Status::ProximoAtaque, p.value("extra"));
}

void strike_random_enemies(Combat& c, const CardPlay& p) {  // dictado-voz
    const std::int32_t golpes = p.value("golpes");
    // The enemy is picked anew for each blow, so the 3 blows may spread out or all hit the same
    // one. Once nobody is left alive the pick comes back empty and the remaining rounds do
    // nothing.
    for (std::int32_t k = 0; k < golpes; ++k)
        if (const std::optional<std::size_t> e = c.random_living_enemy()) strike(c, *e, p.value("dano"));
}

void strike_then_vulnerable(Combat& c, const CardPlay& p) {  // bastonazo-espinilla
    const std::size_t t = attack_target(p);
    strike(c, t, p.value("dano"));
    // Comes after the blow, so this card's own damage gains nothing from the Vulnerable it leaves
    // behind.
    c.apply_status(enemy_ref(t), Status::Vulnerable, p.value("vulnerable"));
}

void strike_by_hand_size(Combat& c, const CardPlay& p) {  // contestar-audio
    const auto cards = static_cast<std::int64_t>(c.hand.size());
    // The plain card with 5 cards in hand strikes for 3 * 5 = 15. The product is made in 64 bits
    // and then clamped; with an empty hand the base is 0, yet the strike and the saturation below
    // still happen.
    strike(c, attack_target(p), saturate_i32(static_cast<std::int64_t>(p.value("dano")) * cards));
    raise_saturation(c, p.value("saturacion"));
}

void strike_double_when_dragged(Combat& c, const CardPlay& p) {  // cruzar-sin-ayuda
    std::int32_t base = p.value("dano");
    if (c.player_status(Status::Arrastrado) >= 1) {
        // The whole status goes, however high it stands, and buys a single doubling: 14 becomes
        // 28. The card asistencia-aeropuerto is one way to get it.
        c.set_status(player_ref(), Status::Arrastrado, 0);
        push_note(c, note::cruzas_solo);
        base = saturate_add(base, base);
    }
    strike(c, attack_target(p), base);
}

void double_burocracia(Combat& c, const CardPlay& p) {  // hoja-reclamaciones
    const std::size_t t = attack_target(p);
    // What is already there is applied once more, so 4 becomes 8, and the upgraded card adds 3 for
    // 11. On an enemy without the status the plain card applies 0.
    const std::int32_t current = c.enemy_at(t).status(Status::Burocracia);
    c.apply_status(enemy_ref(t), Status::Burocracia, saturate_add(current, p.value("extra")));
}

void strike_with_block(Combat& c, const CardPlay& p) {  // captura-pantalla
    // The block is read and not spent: with 12 block the plain card strikes for 12 and the
    // upgraded one for 17, and the player keeps all 12.
    strike(c, attack_target(p), saturate_add(c.block, p.value("extra")));
}

void burocracia_everywhere(Combat& c, const CardPlay& p) {  // hilo-viral
    for (const std::size_t e : c.living_enemies())
        c.apply_status(enemy_ref(e), Status::Burocracia, p.value("burocracia"));
    // The power is added once with amount 3. Playing the card again spreads the status again but
    // does not pile up the power.
    if (!c.has_power("hilo-viral")) c.add_power("hilo-viral", 3);
}

void strike_by_earlier_cards(Combat& c, const CardPlay& p) {  // pulsacion-rapida
    // As the first card of a turn it strikes for 0; as the fifth, the plain card counts 4 earlier
    // ones and strikes for 3 * 4 = 12.
    strike(c, attack_target(p), saturate_i32(static_cast<std::int64_t>(p.value("dano")) * earlier_cards_this_turn(c)));
}

// ---------------------------------------------------------------- skills

void block_then_lower_saturation(Combat& c, const CardPlay& p) {  // respirar-hondo
    c.player_gain_block(p.value("bloqueo"));
    // The row holds a positive number, and the sign is turned here because add_saturation lowers
    // on a negative amount.
    c.add_saturation(-p.value("saturacion"));
}

void block_then_wider_window(Combat& c, const CardPlay& p) {  // contar-pasos
    c.player_gain_block(p.value("bloqueo"));
    // The upgrade raises the block from 6 to 9; this status is given with 1 either way.
    c.apply_status(player_ref(), Status::VentanaDoble, 1);
}

void draw_attacks_free(Combat& c, const CardPlay& p) {  // mapa-mental
    // Just the cards that this very draw brought are looked at, so attacks already in the hand
    // keep their price. The floor of 0 keeps a negative count from becoming a huge unsigned one.
    for (const std::uint32_t inst : c.draw(static_cast<std::uint64_t>(std::max(0, p.value("n"))))) {
        CombatCard* card = c.find_card_mut(inst);
        // The type comes from the definition row, as the card in the fight is asked for its id
        // alone. Drawn cards of other types stay in the hand at their normal cost.
        if (card != nullptr && card_def_or_panic(card->id).card_type == CardType::Ataque) card->free = 1;
    }
}

void block_then_dragged(Combat& c, const CardPlay& p) {  // asistencia-aeropuerto
    c.player_gain_block(p.value("bloqueo"));
    // The price of the large block. The card cruzar-sin-ayuda can turn this status into double
    // damage.
    c.apply_status(player_ref(), Status::Arrastrado, 1);
}

void choose_two_to_discard(Combat& c, const CardPlay& p) {  // segunda-opinion
    if (c.hand.empty()) {
        // An empty hand offers nothing to discard, so the cards are drawn straight away without a
        // question.
        c.draw(static_cast<std::uint64_t>(std::max(0, p.value("n"))));
        return;
    }
    // A hand of one card asks for one, not two. As the minimum equals the maximum, asking for two
    // there would be a choice that cannot be completed.
    const std::uint64_t picks = std::min<std::uint64_t>(2, c.hand.size());
    ask_for_cards(c, p, pile_instances(c.hand), prompt::elige_descartar, picks, picks);
}

void discard_chosen_then_draw(Combat& c, const CardPlay& p, const std::vector<std::uint32_t>& picks) {
    // Second half of segunda-opinion, run with the player's picks. The discards come first, so the
    // picked cards are out of the hand before new ones arrive; the plain card trades 2 for 3.
    for (const std::uint32_t inst : picks) c.discard_card(inst);
    c.draw(static_cast<std::uint64_t>(std::max(0, p.value("n"))));
}

void draw_then_one_saturation(Combat& c, const CardPlay& p) {  // lectura-diagonal
    c.draw(static_cast<std::uint64_t>(std::max(0, p.value("n"))));
    // The upgrade draws one card more, but the saturation stays at 1.
    raise_saturation(c, 1);
}

void block_then_exhaust_one_noise(Combat& c, const CardPlay& p) {  // silenciar-notificaciones
    c.player_gain_block(p.value("bloqueo"));
    // The hand is searched before the discard pile, so a noise card in the hand goes first even
    // when both piles hold one.
    for (const std::vector<CombatCard>* pile : {&c.hand, &c.discard_pile}) {
        const auto noise = std::find_if(pile->begin(), pile->end(),
                                        [](const CombatCard& card) { return is_noise_card(card.id); });
        if (noise == pile->end()) continue;
        c.exhaust_card(noise->instance);
        // One card is the limit. Leaving at once also matters because exhausting takes the card
        // out of the pile being searched, after which the iterator must not be used.
        return;
    }
}

void block_then_no_molestar(Combat& c, const CardPlay& p) {  // no-molestar
    c.player_gain_block(p.value("bloqueo"));
    // While the player has this status, the "notificaciones" enemies neither attack nor raise
    // saturation on their turn.
    c.apply_status(player_ref(), Status::NoMolestar, 1);
}

void gain_energy_now(Combat& c, const CardPlay& p) {  // cola-preferente
    // Paid within the same turn, unlike energy_next_turn below, which leaves a status to be paid
    // out later.
    gain_energy_direct(c, p.value("energia"));
}

void choose_card_to_cheapen(Combat& c, const CardPlay& p) {  // etiqueta-braille
    // With an empty hand the card is spent without effect.
    if (c.hand.empty()) return;
    ask_for_cards(c, p, pile_instances(c.hand), prompt::elige_abaratar, 1, 1);
}

void cheapen_chosen(Combat& c, const CardPlay&, const std::vector<std::uint32_t>& picks) {
    for (const std::uint32_t inst : picks)
        if (CombatCard* card = c.find_card_mut(inst)) card->cost_delta = saturate_add(card->cost_delta, -1);
}

void foresight_then_weaken(Combat& c, const CardPlay& p) {  // que-te-describan
    const std::size_t t = attack_target(p);
    // Set to 3 rather than added, so a second play renews the foresight and does not lengthen it.
    c.enemy_at(t).foresight = 3;
    // The field was written directly, so the change has to be announced by hand for the intent to
    // be shown anew.
    push_intent_changed(c, t);
    c.apply_status(enemy_ref(t), Status::Debil, p.value("debil"));
}

// Adapts grant_eco to the signature of a play handler; the upgrade changes nothing but the cost.
void eco_from_card(Combat& c, const CardPlay&) { grant_eco(c); }  // eco-pasillo

// ---------------------------------------------------------------- powers

void power_of_extra(Combat& c, const CardPlay& p) {  // ley-memoria
    // The power handlers here differ just in which value of the row becomes the amount, so the key
    // must be one that the row defines.
    c.add_power(p.def->id, p.value("extra"));
}

void power_of_max(Combat& c, const CardPlay& p) {  // orientacion-movilidad
    c.add_power(p.def->id, p.value("max"));
}

void power_then_routine_energy(Combat& c, const CardPlay& p) {  // rutina-siempre
    // The string must stay the same wherever this counter is read. "energia" is 0 on the plain
    // card and 1 on the upgraded one.
    power_with_energy_counter(c, p, "rutina-siempre-energia");
}

}  // namespace

// Kept outside the unnamed namespace above, so it has external linkage and other card sets can use
// it as well.
void energy_next_turn(Combat& c, const CardPlay& p) {
    c.apply_status(player_ref(), Status::EnergiaSiguiente, p.value("energia"));
}

// A row whose play reads a target must set needs_target, or attack_target stops the program. Rows
// without values, such as comunidad, improve through upgraded_cost alone (3 to 2). The two cards
// that ask for a choice, segunda-opinion and etiqueta-braille, need both halves: play puts the
// question and on_choice acts on the answer.
constexpr CardDef SEGUNDA_CARDS[35] = {
    {.id = "doble-toque", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 4, 5}}, .play = strike_target_twice},
    {.id = "tres-dedos", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 6, 8}, {"resto", 3, 4}}, .play = strike_then_the_rest},
    {.id = "eso-ya-lo-sabia", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 7, 9}, {"extra", 7, 9}}, .play = strike_harder_after_speech},
    {.id = "queja-formal", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 2, 2}, {"burocracia", 5, 7}}, .play = strike_then_burocracia},
    {.id = "toque-firme", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 8, 11}}, .play = strike_target, .on_trigger = free_after_perfect_block},
    {.id = "chasquido-doble", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .values = {{"dano", 2, 3}, {"extra", 3, 3}}, .play = attack_all_then_next_attack_bonus},
    {.id = "dictado-voz", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .values = {{"golpes", 3, 3}, {"dano", 4, 5}}, .play = strike_random_enemies},
    {.id = "bastonazo-espinilla", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 9, 12}, {"vulnerable", 2, 3}}, .play = strike_then_vulnerable},
    {.id = "contestar-audio", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 3, 4}, {"saturacion", 2, 2}}, .play = strike_by_hand_size},
    {.id = "cruzar-sin-ayuda", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 14, 18}}, .play = strike_double_when_dragged},
    {.id = "hoja-reclamaciones", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"extra", 0, 3}}, .play = double_burocracia},
    {.id = "captura-pantalla", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"extra", 0, 5}}, .play = strike_with_block},
    {.id = "hilo-viral", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Rare, .values = {{"burocracia", 4, 6}}, .play = burocracia_everywhere},
    {.id = "pulsacion-rapida", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Rare, .needs_target = true, .values = {{"dano", 3, 4}}, .play = strike_by_earlier_cards},
    {.id = "respirar-hondo", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 4, 6}, {"saturacion", 4, 5}}, .play = block_then_lower_saturation},
    {.id = "contar-pasos", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 6, 9}}, .play = block_then_wider_window},
    {.id = "mapa-mental", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"n", 1, 2}}, .play = draw_attacks_free},
    {.id = "asistencia-aeropuerto", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 14, 18}}, .play = block_then_dragged},
    {.id = "segunda-opinion", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"n", 3, 4}}, .play = choose_two_to_discard, .on_choice = discard_chosen_then_draw},
    {.id = "lectura-diagonal", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"n", 1, 2}}, .play = draw_then_one_saturation},
    {.id = "silenciar-notificaciones", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 5, 8}}, .play = block_then_exhaust_one_noise},
    {.id = "apagar-pantalla", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"energia", 1, 2}}, .play = energy_next_turn},
    {.id = "no-molestar", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 9, 12}}, .play = block_then_no_molestar},
    {.id = "cola-preferente", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .values = {{"energia", 2, 3}}, .play = gain_energy_now},
    {.id = "etiqueta-braille", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .play = choose_card_to_cheapen, .on_choice = cheapen_chosen},
    {.id = "que-te-describan", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"debil", 1, 2}}, .play = foresight_then_weaken},
    {.id = "paciencia-santo", .cost = 2, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 20, 26}}, .play = gain_block_from_card},
    {.id = "eco-pasillo", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Rare, .keywords = keyword::Agotar, .play = eco_from_card},
    {.id = "oido-selectivo", .cost = 2, .upgraded_cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"dano", 3, 3}}, .play = power_of_dano},
    {.id = "ley-memoria", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"extra", 2, 3}}, .play = power_of_extra},
    {.id = "orientacion-movilidad", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"max", 3, 5}}, .play = power_of_max},
    {.id = "coraza-sarcasmo", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 2, 3}}, .play = power_of_bloqueo},
    {.id = "rutina-siempre", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"energia", 0, 1}}, .play = power_then_routine_energy},
    {.id = "modo-exploracion", .cost = 2, .upgraded_cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .play = power_of_one},
    {.id = "comunidad", .cost = 3, .upgraded_cost = 2, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .play = power_of_one},
};

}  // namespace naipora::content::cards
