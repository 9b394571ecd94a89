// The bicho cards recruited from enemies and the three leyenda cards of the
// bosses. A card that reads its target stops the program with "card without
// target" when it has none. Bicho cards are no attack cards for the rules,
// but their hits are attacks in the damage rules.
#include <algorithm>

#include "content/cards/cards.hpp"
#include "core/note_keys.hpp"
#include "content/potions/potions.hpp"
#include "content/support.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::cards {

using namespace naipora::content::support;

namespace {

// The limit at 0 comes before the cast; -1 cast directly would become the largest 64-bit count.
std::uint64_t count_of(std::int32_t n) { return static_cast<std::uint64_t>(std::max(0, n)); }

// a x b held at the limits of a signed 32-bit number.
std::int32_t times(std::int32_t a, std::uint64_t b) {
    // The count is cut to the largest signed 32-bit number before it is cast, so the product of
    // the two always fits in 64 bits and only the final step has to limit it. For example 4 x 3
    // gives 12, while 2 x 2147483647 is held at 2147483647.
    return saturate_i32(static_cast<std::int64_t>(a) * static_cast<std::int64_t>(std::min<std::uint64_t>(b, INT32_MAX)));
}

// The counter a card kept while it waited in the hand, spent by this play:
// read from the card being resolved and set back to 0 (0 when the card is not
// in play, as in a replay).
std::int32_t spend_counter(Combat& c, const CardPlay& p) {
    CombatCard* card = card_in(c.in_play, p.instance);
    if (card == nullptr) return 0;
    // Copied before the reset, as the caller needs the old number: a card that waited three turns
    // returns 3 and is left at 0.
    const std::int32_t counter = card->counter;
    card->counter = 0;
    return counter;
}

// Reads the value "n", so a row whose effect ends in this call must define it; a missing or
// renamed "n" would affect the button, rar, gps and descriptor cards together.
void draw_n(Combat& c, const CardPlay& p) { c.draw(count_of(p.value("n"))); }

// ---------------------------------------------------------------- effects

void clear_spam_then_strike(Combat& c, const CardPlay& p) {  // bicho-spam
    // The noise has to be exhausted before the hit because its count sets the damage. With two
    // cleared, the base card hits for 6 + 4 x 2 = 14 and the upgraded one for 6 + 6 x 2 = 18; with
    // none, both hit for 6.
    const std::uint32_t cleared = c.exhaust_noise({Pile::Hand});
    strike(c, card_target(p), saturate_add(p.value("dano"), times(p.value("extra"), cleared)));
}

void stun_then_heal_target(Combat& c, const CardPlay& p) {  // bicho-pregunton
    const std::size_t t = card_target(p);
    c.apply_status(enemy_ref(t), Status::Aturdido, 1);
    // The healing is the price of the stun, so the upgrade lowers it from 6 to 3. A value of 0
    // would skip the heal altogether.
    const std::int32_t curacion = p.value("curacion");
    if (curacion > 0) heal_enemy(c, t, curacion);
}

// bicho-audionotero: every turn end in the hand adds one more "extra".
void count_turn_ends(Combat& c, std::uint32_t instance, CardTrigger t) {
    if (t != CardTrigger::TurnEndInHand) return;
    // The card is found by instance, so two copies in the hand count separately. The count stops
    // at the 32-bit limit instead of wrapping to a negative number.
    if (CombatCard* card = c.find_card_mut(instance)) card->counter = saturate_add(card->counter, 1);
}

void strike_by_turns_waited(Combat& c, const CardPlay& p) {
    // Spent before the strike, so the wait is paid out once. After three turn ends the base card
    // hits for 5 + 5 x 3 = 20 and the upgraded one for 5 + 7 x 3 = 26; played at once, both hit
    // for 5.
    const std::int32_t waited = spend_counter(c, p);
    strike(c, card_target(p), saturate_add(p.value("dano"), times(p.value("extra"), count_of(waited))));
}

void press_the_unlabelled_button(Combat& c, const CardPlay& p) {  // bicho-boton
    // The draw gives 0, 1 or 2, and the default branch takes the 2. Each branch tells its note
    // before acting, so the player hears which effect was chosen ahead of its results. Only the
    // attack reads the target, though the row asks for one in any case, since the choice is made
    // after the card is played.
    switch (c.draw_index(3)) {
        case 0:
            push_note(c, note::boton_ataca);
            strike(c, card_target(p), p.value("dano"));
            break;
        case 1:
            push_note(c, note::boton_bloquea);
            c.player_gain_block(p.value("bloqueo"));
            break;
        default:
            push_note(c, note::boton_roba);
            draw_n(c, p);
            break;
    }
}

void silence_then_block(Combat& c, const CardPlay& p) {  // bicho-administrador
    // The status goes on before the block is gained. The upgrade leaves the two turns alone and
    // raises the block from 10 to 14.
    c.apply_status(enemy_ref(card_target(p)), Status::Silenciado, p.value("turnos"));
    c.player_gain_block(p.value("bloqueo"));
}

void dodge_next_attacks(Combat& c, const CardPlay& p) {  // bicho-captcha
    // Aimed at the player, so the row asks for no target; the base card gives 2 and the upgraded
    // one 3.
    c.apply_status(player_ref(), Status::Esquiva, p.value("n"));
}

// bicho-notificaciones: three random hits; a kill that does not end the
// fight brings the card back to the hand.
void notify_randomly(Combat& c, const CardPlay& p) {
    bool killed = false;
    for (int hit = 0; hit < 3; ++hit) {
        // A new enemy is picked for each hit from those still living, so an enemy killed by the
        // first hit is not picked for the second. With nobody left the remaining hits do nothing.
        const std::optional<std::size_t> e = c.random_living_enemy();
        if (!e) continue;
        strike(c, *e, p.value("dano"));
        if (c.enemy_at(*e).alive == 0) killed = true;
    }
    // Relies on the order of the Outcome values: Victory and whatever follows it count as a
    // finished fight, in which the card must not come back.
    if (!killed || c.outcome >= Outcome::Victory) return;
    // Only a card that moves is told: with a full hand it stays where it is,
    // and a replay (eco) finds it already back in the hand.
    if (card_in(c.hand, p.instance) != nullptr) return;
    if (c.return_to_hand(p.instance)) push_note(c, note::carta_vuelve);
}

void shuffle_hand_in_then_draw(Combat& c, const CardPlay&) {  // bicho-bot-atencion
    // Counted before the hand is emptied, as the size would read 0 afterwards. Four held cards
    // bring five new ones; an empty hand still shuffles and draws one.
    const std::uint64_t held = c.hand.size();
    hand_into_draw_pile_and_shuffle(c);
    c.draw(held + 1);
}

void strike_more_after_earlier_cards(Combat& c, const CardPlay& p) {  // bicho-confirmo
    const std::size_t t = card_target(p);
    // With two earlier cards this turn the base card hits for 4 + 2 x 2 = 8 and the upgraded one
    // for 4 + 3 x 2 = 10; as the first card of the turn it hits for 4.
    strike(c, t, saturate_add(p.value("dano"), times(p.value("extra"), earlier_cards_this_turn(c))));
}

void block_per_hand_card(Combat& c, const CardPlay& p) {  // bicho-firma
    // An empty hand leaves before the gain, so no gain of 0 is asked for. With four cards held,
    // the base card blocks 2 x 4 = 8 and the upgraded one 12, in a single gain.
    if (c.hand.empty()) return;
    c.player_gain_block(times(p.value("bloqueo"), c.hand.size()));
}

void energy_then_draw(Combat& c, const CardPlay& p) {  // bicho-rar
    // The energy arrives before the draw. Only the draw grows with the upgrade, from one card to
    // two.
    gain_energy_direct(c, p.value("energia"));
    draw_n(c, p);
}

void strike_then_weaken_bicho(Combat& c, const CardPlay& p) {  // bicho-no-va
    // Read once and reused, so the hit and the Debil that follows go to the same enemy.
    const std::size_t t = card_target(p);
    strike(c, t, p.value("dano"));
    c.apply_status(enemy_ref(t), Status::Debil, p.value("debil"));
}

void drag_target_then_block(Combat& c, const CardPlay& p) {  // bicho-agarrabrazos
    // The drag is fixed at 1 in the code and not read from the row, so the upgrade changes only
    // the block, from 5 to 8.
    c.apply_status(enemy_ref(card_target(p)), Status::Arrastrado, 1);
    c.player_gain_block(p.value("bloqueo"));
}

void all_vulnerable_then_noise(Combat& c, const CardPlay& p) {  // bicho-admirador
    for (const std::size_t e : c.living_enemies())
        c.apply_status(enemy_ref(e), Status::Vulnerable, p.value("vulnerable"));
    // The price of weakening everybody's defence: one plain noise card, added once however many
    // enemies there are. The 0 asks for the version that is not upgraded.
    c.add_card("ruido", 0, Pile::Hand);
}

void thorns(Combat& c, const CardPlay& p) {  // bicho-patinete
    c.apply_status(player_ref(), Status::Espinas, p.value("espinas"));
}

// The rhythm results of this play, one per hit of the row.
std::vector<RhythmHit> rhythm_of(Combat& c, const CardPlay& p) {
    // The row's rhythm_hits decides how many results are asked for: 3 for the bastonero, 4 for the
    // perro-suelto and 5 for the leyenda-obra. A row without it asks for 0, and the card would
    // then not hit at all.
    return c.take_rhythm_results(p.def->rhythm_hits.value_or(0));
}

void rhythm_sweeps(Combat& c, const CardPlay& p) {  // bicho-bastonero
    for (const RhythmHit hit : rhythm_of(c, p)) {
        // Each result is its own sweep over the enemies with its own bonus, so a well-timed hit
        // raises that sweep and not the others.
        c.attack_all(saturate_add(p.value("dano"), rhythm_bonus(*p.def, p.upgraded, hit)));
        // Stops the remaining sweeps once the fight is over, so nothing is attacked after a
        // victory.
        if (c.outcome >= Outcome::Victory) return;
    }
}

// bicho-perro-suelto, leyenda-obra: each hit on the target, until it falls.
void rhythm_strikes(Combat& c, const CardPlay& p) {
    const std::size_t t = card_target(p);
    for (const RhythmHit hit : rhythm_of(c, p)) {
        // Checked before each hit because the one before may have killed the target. The hits left
        // over are lost; they do not move on to another enemy.
        if (t >= c.enemies.size() || c.enemies[t].alive == 0) return;
        strike(c, t, saturate_add(p.value("dano"), rhythm_bonus(*p.def, p.upgraded, hit)));
    }
}

void weaken_then_draw_one(Combat& c, const CardPlay& p) {  // bicho-tocaperros
    // The base card applies 2 and the upgraded one 3; the single card drawn afterwards is the same
    // for both.
    c.apply_status(enemy_ref(card_target(p)), Status::Debil, p.value("debil"));
    c.draw(1);
}

// bicho-semaforo: double damage now; the base card pays for it with fragil
// once the double damage is over (the rules hand out the deferred fragil).
void double_damage_then_deferred_fragil(Combat& c, const CardPlay& p) {
    raise_doble_dano(c, 2);
    const std::int32_t fragil = p.value("fragil");
    // Adds to what is already waiting, so two base plays leave 2 to be handed out. The upgraded
    // row has 0 here and records nothing, which is its whole improvement.
    if (fragil >= 1) c.counters["fragil-diferido"] = saturate_add(c.counter("fragil-diferido"), fragil);
}

// Only adapts the shared helper to the signature that a row's play field expects; the upgrade
// lowers the cost from 2 to 1 and does not touch the effect.
void pasa_de_largo_from_card(Combat& c, const CardPlay&) { grant_pasa_de_largo(c); }  // bicho-conductor

void heal_self(Combat& c, const CardPlay& p) {  // bicho-curandero
    heal_player_direct(c, p.value("curacion"));
}

void block_then_thorns(Combat& c, const CardPlay& p) {  // bicho-terraza
    c.player_gain_block(p.value("bloqueo"));
    // Read from the row like the block, but equal in both versions: the upgrade raises the block
    // from 12 to 15 and leaves the thorns at 2.
    c.apply_status(player_ref(), Status::Espinas, p.value("espinas"));
}

void stun_target_then_self_dragged(Combat& c, const CardPlay& p) {  // bicho-aeropuerto
    c.apply_status(enemy_ref(card_target(p)), Status::Aturdido, 1);
    // The base row has 1 and the upgraded one 0, so the upgraded card stuns without dragging the
    // player, and the check keeps an empty status from being applied.
    const std::int32_t arrastrado = p.value("arrastrado");
    if (arrastrado >= 1) c.apply_status(player_ref(), Status::Arrastrado, arrastrado);
}

void discard_into_draw_then_draw(Combat& c, const CardPlay& p) {  // bicho-gps
    // With an empty discard pile there is nothing to move, and skipping the call leaves the draw
    // pile in its present order. The draw below happens either way, after the shuffle, so it can
    // bring back cards just discarded.
    if (!c.discard_pile.empty()) discard_into_draw_pile_and_shuffle(c);
    draw_n(c, p);
}

void sap_strength_then_saturation(Combat& c, const CardPlay& p) {  // bicho-experto
    // The row holds a positive amount that is turned negative here: the base card gives each
    // living enemy -2 temporary strength, the upgraded one -3. The saturation of 2 is added once,
    // after the loop, and not once per enemy.
    for (const std::size_t e : c.living_enemies())
        c.apply_status(enemy_ref(e), Status::FuerzaTemporal, saturate_add(0, -p.value("fuerza")));
    raise_saturation(c, p.value("saturacion"));
}

void earn_gold(Combat& c, const CardPlay& p) {  // bicho-vendedor
    gain_gold_direct(c, p.value("oro"));
}

void strike_twice_then_draw(Combat& c, const CardPlay& p) {  // bicho-velocista
    const std::size_t t = card_target(p);
    // Two separate strikes of 4 and not one of 8, so whatever strike works out for a hit is worked
    // out twice. The upgrade therefore adds 1 to each, 2 in all before any modifiers.
    strike(c, t, p.value("dano"));
    strike(c, t, p.value("dano"));
    c.draw(1);
}

void overlay_block(Combat& c, const CardPlay& p) {  // bicho-overlay
    // The status pair works together: one holds the amount of block, 5 or 7, the other the number
    // of turns, 3. The amount is set while the turns are applied, two different calls, so they
    // should not be merged into one helper unthinkingly.
    c.set_status(player_ref(), Status::Overlay, p.value("bloqueo"));
    c.apply_status(player_ref(), Status::OverlayTurnos, p.value("turnos"));
}

void discard_hand_for_block(Combat& c, const CardPlay& p) {  // bicho-comite
    // A copy of the instance numbers, since discard_card changes the hand while the loop runs. It
    // also keeps the original size for the block: four cards give 3 x 4 = 12, or 16 upgraded, in a
    // single gain. An empty hand gives none.
    const std::vector<std::uint32_t> hand = pile_instances(c.hand);
    for (const std::uint32_t inst : hand) c.discard_card(inst);
    if (!hand.empty()) c.player_gain_block(times(p.value("bloqueo"), hand.size()));
}

void steal_block(Combat& c, const CardPlay& p) {  // bicho-influencer
    const std::size_t t = card_target(p);
    const std::int32_t held = c.enemy_at(t).block;
    // The half is rounded down: from 7 block the base card takes 3 and leaves 4, while the
    // upgraded one takes all 7. From 1 block the half is 0, and the card ends without a note.
    const std::int32_t stolen = p.value("todo") >= 1 ? held : held / 2;
    if (stolen < 1) return;
    // The same number leaves the enemy and reaches the player, so block is moved and not created.
    // It is taken off before the note and the gain.
    c.enemy_at(t).block -= stolen;
    push_note(c, note::bloqueo_robado, {stolen});
    gain_block_direct(c, stolen);
}

void burocracia_all_then_saturation(Combat& c, const CardPlay& p) {  // bicho-ponente
    for (const std::size_t e : c.living_enemies())
        c.apply_status(enemy_ref(e), Status::Burocracia, p.value("burocracia"));
    // A fixed price of 1, added once after the loop, whatever the number of enemies and whether or
    // not the card is upgraded.
    raise_saturation(c, 1);
}

void strength_for_gold(Combat& c, const CardPlay& p) {  // bicho-startup
    c.apply_status(player_ref(), Status::Fuerza, p.value("fuerza"));
    // The price is limited to the gold at hand and the strength is given in full regardless: with
    // 12 gold the card costs 12 of its 20, and with none it is free of charge. The payment is a
    // gain of a negative amount, skipped when it would be 0.
    const std::int32_t paid = std::min(p.value("oro"), c.gold);
    if (paid >= 1) gain_gold_direct(c, -paid);
}

// bicho-networking: a common attack of any set, free until played or the
// turn ends.
void free_common_attack(Combat& c, const CardPlay& p) {
    const std::vector<std::string_view> candidates =
        potions::attack_card_filter(CardType::Ataque, CardRarity::Common, Region::Ambas);
    // Leaves before the random draw, which needs at least one candidate to choose from.
    if (candidates.empty()) return;
    const std::string_view id = candidates[static_cast<std::size_t>(c.draw_index(candidates.size()))];
    // The new card takes over this card's upgrade, so an upgraded networking card hands out an
    // upgraded attack. When nothing was added there is no instance to make free, hence the check
    // that follows.
    const AddedCard added = c.add_card(id, p.upgraded, Pile::Hand);
    if (!added.added) return;
    // A full hand sends the card to the discard pile, where it stays at its price.
    if (CombatCard* card = card_in(c.hand, added.instance)) card->free = 1;
}

void foresight_all_then_draw(Combat& c, const CardPlay& p) {  // bicho-descriptor
    // Limited to 0..255 before narrowing to eight bits, because a bare cast would wrap: 300 would
    // turn into 44.
    const auto ahead = static_cast<std::uint8_t>(std::clamp(p.value("intenciones"), 0, 255));
    for (const std::size_t e : c.living_enemies()) {
        Enemy& enemy = c.enemy_at(e);
        // Keeps the larger of the two, so an enemy already seen 3 intents ahead stays at 3 when
        // this card offers 2, and a second play does not add up. The change is announced for each
        // living enemy, even when its number stays the same.
        enemy.foresight = std::max(enemy.foresight, ahead);
        push_intent_changed(c, e);
    }
    draw_n(c, p);
}

void strength_this_turn_then_draw(Combat& c, const CardPlay& p) {  // bicho-aplaudidor
    // Uses the temporary form of strength, unlike the startup card, which gives the player Fuerza
    // itself.
    c.apply_status(player_ref(), Status::FuerzaTemporal, p.value("fuerza"));
    c.draw(1);
}

void forwards_into_hand(Combat& c, const CardPlay& p) {  // leyenda-cadena
    const std::int32_t n = p.value("n");
    // Adds the cards one at a time, so each finds the hand as the one before left it. They are not
    // upgraded even when this card is; its upgrade only lowers the cost from 2 to 1.
    for (std::int32_t k = 0; k < n; ++k) c.add_card("reenvio", 0, Pile::Hand);
}

// leyenda-actualizacion: the update progresses a quarter at each turn start
// in the hand; playing it hits every enemy once per quarter.
void progress_at_turn_start(Combat& c, std::uint32_t instance, CardTrigger t) {
    if (t != CardTrigger::TurnStartInHand) return;
    // Goes 1, 2, 3, 4 over the turn starts and then stays at 4, the finished update, so waiting
    // longer brings nothing more.
    if (CombatCard* card = c.find_card_mut(instance)) card->counter = std::min(saturate_add(card->counter, 1), 4);
}

void hit_all_by_progress(Combat& c, const CardPlay& p) {
    const std::int32_t progress = spend_counter(c, p);
    // A single sweep with the damage multiplied, not one sweep per quarter: at 3 quarters the base
    // card deals 10 x 3 = 30 to each enemy and the upgraded one 36, at 4 they deal 40 and 48.
    // Without progress there is no attack, but the card is still played.
    if (progress >= 1) c.attack_all(times(p.value("dano"), count_of(progress)));
}

}  // namespace

// Each value gives its name, the base number and the upgraded one, and the names must match those
// the effect reads. A row whose effect calls card_target has to set needs_target, since playing it
// without a target stops the program. Rows without values and with an upgraded_cost, such as
// "bicho-conductor", improve by price alone. The two cards that count time in the hand,
// "bicho-audionotero" and "leyenda-actualizacion", carry Retener along with their trigger, and
// their play and trigger share the card's counter.
constexpr CardDef BICHO_CARDS[39] = {
    {.id = "bicho-spam", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 6, 6}, {"extra", 4, 6}}, .play = clear_spam_then_strike, .source = "spam"},
    {.id = "bicho-pregunton", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"curacion", 6, 3}}, .play = stun_then_heal_target, .source = "pregunton"},
    {.id = "bicho-audionotero", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .keywords = keyword::Retener, .needs_target = true, .values = {{"dano", 5, 5}, {"extra", 5, 7}}, .play = strike_by_turns_waited, .on_trigger = count_turn_ends, .source = "audionotero"},
    {.id = "bicho-boton", .cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 8, 11}, {"bloqueo", 8, 11}, {"n", 2, 3}}, .play = press_the_unlabelled_button, .source = "boton-sin-etiqueta"},
    {.id = "bicho-administrador", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"turnos", 2, 2}, {"bloqueo", 10, 14}}, .play = silence_then_block, .source = "administrador"},
    {.id = "bicho-captcha", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .values = {{"n", 2, 3}}, .play = dodge_next_attacks, .source = "captcha"},
    {.id = "bicho-notificaciones", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"dano", 2, 3}}, .play = notify_randomly, .source = "notificaciones"},
    {.id = "bicho-bot-atencion", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .play = shuffle_hand_in_then_draw, .source = "bot-atencion"},
    {.id = "bicho-confirmo", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 4, 4}, {"extra", 2, 3}}, .play = strike_more_after_earlier_cards, .source = "confirmo"},
    {.id = "bicho-firma", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"bloqueo", 2, 3}}, .play = block_per_hand_card, .source = "firma"},
    {.id = "bicho-rar", .cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .values = {{"energia", 1, 1}, {"n", 1, 2}}, .play = energy_then_draw, .source = "rar"},
    {.id = "bicho-no-va", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 7, 10}, {"debil", 1, 1}}, .play = strike_then_weaken_bicho, .source = "no-va"},
    {.id = "bicho-agarrabrazos", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"bloqueo", 5, 8}}, .play = drag_target_then_block, .source = "agarrabrazos"},
    {.id = "bicho-admirador", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"vulnerable", 2, 3}}, .play = all_vulnerable_then_noise, .source = "admirador"},
    {.id = "bicho-patinete", .cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"espinas", 3, 5}}, .play = thorns, .source = "patinete"},
    {.id = "bicho-bastonero", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"dano", 4, 5}, {"extra", 2, 2}, {"extra-auto", 1, 1}}, .play = rhythm_sweeps, .source = "bastonero", .rhythm_hits = 3, .rhythm_bpm = 120},
    {.id = "bicho-tocaperros", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"debil", 2, 3}}, .play = weaken_then_draw_one, .source = "tocaperros"},
    {.id = "bicho-semaforo", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .values = {{"fragil", 1, 0}}, .play = double_damage_then_deferred_fragil, .source = "semaforo"},
    {.id = "bicho-conductor", .cost = 2, .upgraded_cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .play = pasa_de_largo_from_card, .source = "conductor"},
    {.id = "bicho-curandero", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .values = {{"curacion", 6, 9}}, .play = heal_self, .source = "curandero"},
    {.id = "bicho-terraza", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"bloqueo", 12, 15}, {"espinas", 2, 2}}, .play = block_then_thorns, .source = "terraza"},
    {.id = "bicho-aeropuerto", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"arrastrado", 1, 0}}, .play = stun_target_then_self_dragged, .source = "aeropuerto"},
    {.id = "bicho-captador", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"energia", 2, 2}}, .play = energy_next_turn, .source = "captador"},
    {.id = "bicho-perro-suelto", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 2, 3}, {"extra", 2, 2}, {"extra-auto", 1, 1}}, .play = rhythm_strikes, .source = "perro-suelto", .rhythm_hits = 4, .rhythm_bpm = 140},
    {.id = "bicho-gps", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"n", 2, 3}}, .play = discard_into_draw_then_draw, .source = "gps"},
    {.id = "bicho-experto", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"fuerza", 2, 3}, {"saturacion", 2, 2}}, .play = sap_strength_then_saturation, .source = "experto"},
    {.id = "bicho-vendedor", .cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .values = {{"oro", 15, 25}}, .play = earn_gold, .source = "vendedor"},
    {.id = "bicho-velocista", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 4, 5}}, .play = strike_twice_then_draw, .source = "velocista"},
    {.id = "bicho-overlay", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .values = {{"turnos", 3, 3}, {"bloqueo", 5, 7}}, .play = overlay_block, .source = "overlay"},
    {.id = "bicho-comite", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 3, 4}}, .play = discard_hand_for_block, .source = "comite"},
    {.id = "bicho-influencer", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"todo", 0, 1}}, .play = steal_block, .source = "influencer"},
    {.id = "bicho-ponente", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"burocracia", 3, 5}}, .play = burocracia_all_then_saturation, .source = "ponente"},
    {.id = "bicho-startup", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .values = {{"fuerza", 2, 3}, {"oro", 20, 20}}, .play = strength_for_gold, .source = "startup"},
    {.id = "bicho-networking", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .play = free_common_attack, .source = "networking"},
    {.id = "bicho-descriptor", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"intenciones", 2, 2}, {"n", 1, 2}}, .play = foresight_all_then_draw, .source = "descriptor"},
    {.id = "bicho-aplaudidor", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"fuerza", 2, 3}}, .play = strength_this_turn_then_draw, .source = "aplaudidor"},
    {.id = "leyenda-cadena", .cost = 2, .upgraded_cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Legendary, .values = {{"n", 3, 3}}, .play = forwards_into_hand, .source = "jefe-cadena"},
    {.id = "leyenda-obra", .cost = 3, .card_type = CardType::Bicho, .rarity = CardRarity::Legendary, .needs_target = true, .values = {{"dano", 5, 6}, {"extra", 3, 3}, {"extra-auto", 1, 1}}, .play = rhythm_strikes, .source = "jefe-obra", .rhythm_hits = 5, .rhythm_bpm = 150},
    {.id = "leyenda-actualizacion", .cost = 3, .card_type = CardType::Bicho, .rarity = CardRarity::Legendary, .keywords = keyword::Retener, .values = {{"dano", 10, 12}}, .play = hit_all_by_progress, .on_trigger = progress_at_turn_start, .source = "jefe-actualizacion"},
};

}  // namespace naipora::content::cards
