// The potion catalogue, what each potion does in a fight, and the random
// potion pick. A potion that needs a target does nothing without one (the
// rules refuse that case before the call). Blocks, heals and energy are
// written directly, in the forms the relics use: no modifier applies.
#include "content/potions/potions.hpp"

#include <algorithm>
#include <string>

#include "content/cards/cards.hpp"
#include "core/note_keys.hpp"
#include "content/support.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::potions {

using namespace naipora::content::support;

namespace {

using Rarity = PotionRarity;
using Target = std::optional<std::size_t>;

// Clamps before the cast: a negative count would otherwise wrap to a huge unsigned number, -1
// becoming 18446744073709551615 cards.
std::uint64_t count_of(std::int32_t n) { return static_cast<std::uint64_t>(std::max(0, n)); }

void player_gets(Combat& c, Status s, std::int32_t amount) { c.apply_status(player_ref(), s, amount); }

// Notes "consumible-sin-ruido" when there was no noise to clear; the count otherwise.
std::uint32_t clear_noise(Combat& c, const std::vector<Pile>& piles) {
    // The count is returned so that callers can scale a reward by it. The piles are the caller's
    // choice, and noise lying in any other pile is neither touched nor counted.
    const std::uint32_t cleared = c.exhaust_noise(piles);
    if (cleared == 0) push_note(c, note::sin_ruido);
    return cleared;
}

// A one-card pick offered by a potion; its continuation is the row's on_choice.
void ask_for_one_card(Combat& c, const PotionDef& d, std::vector<std::uint32_t> candidates, std::string_view prompt) {
    c.set_pending(pending::Potion{d.id, std::move(candidates), prompt, 1, 1});
}

// ---------------------------------------------------------------- use functions

void block(Combat& c, const PotionDef& d, Target) { gain_block_direct(c, d.value("bloqueo")); }

void damage_target(Combat& c, const PotionDef& d, Target t) {  // dano
    if (t) c.deal_damage(enemy_ref(*t), d.value("dano"), player_ref());
}

void damage_all(Combat& c, const PotionDef& d, Target) {  // dano-todos
    // Damage can set off enemy reactions, so the alive flag is read again just before each hit and
    // an enemy that fell earlier in the loop is skipped.
    for (const std::size_t e : c.living_enemies())
        if (c.enemy_at(e).alive != 0) c.deal_damage(enemy_ref(e), d.value("dano"), player_ref());
}

void energy(Combat& c, const PotionDef& d, Target) { gain_energy_direct(c, d.value("energia")); }

void draw(Combat& c, const PotionDef& d, Target) { c.draw(count_of(d.value("n"))); }  // robar

void strength(Combat& c, const PotionDef& d, Target) { player_gets(c, Status::Fuerza, d.value("fuerza")); }

void dexterity(Combat& c, const PotionDef& d, Target) { player_gets(c, Status::Destreza, d.value("destreza")); }

void vulnerable_target(Combat& c, const PotionDef& d, Target t) {
    if (t) c.apply_status(enemy_ref(*t), Status::Vulnerable, d.value("vulnerable"));
}

void weaken_target(Combat& c, const PotionDef& d, Target t) {
    if (t) c.apply_status(enemy_ref(*t), Status::Debil, d.value("debil"));
}

void less_stress(Combat& c, const PotionDef& d, Target) {  // estres-menos
    // The row keeps a positive number and the sign is turned here: with its values, saturation
    // drops by 4 and then one card is drawn.
    c.add_saturation(-d.value("saturacion"));
    c.draw(count_of(d.value("n")));
}

void clear_all_noise(Combat& c, const PotionDef&, Target) {  // ruido-fuera
    // Covers three piles, where the potions that trade noise for block or energy look at fewer.
    // The count is not needed, as there is no reward to scale.
    clear_noise(c, {Pile::Hand, Pile::Draw, Pile::Discard});
}

void heal(Combat& c, const PotionDef& d, Target) { heal_player_direct(c, d.value("vida")); }  // curar

void burocracia_target(Combat& c, const PotionDef& d, Target t) {
    if (t) c.apply_status(enemy_ref(*t), Status::Burocracia, d.value("burocracia"));
}

// estres-cero: saturation to 0 (a lowering, which calma does not stop), then
// calma keeps it from rising until the next turn.
void no_stress(Combat& c, const PotionDef&, Target) {
    // Taking away the maximum reaches 0 from any level, without reading the current one.
    c.add_saturation(-SATURATION_MAX);
    player_gets(c, Status::Calma, 1);
}

void heal_share_of_max(Combat& c, const PotionDef& d, Target) {  // curar-grande
    // Worked in 64 bits so that the product cannot overflow. With 30 percent, 75 max hp gives 2250
    // and heals 22, the fraction being dropped.
    const std::int64_t share = static_cast<std::int64_t>(c.max_hp) * d.value("porcentaje");
    // Below 100 the share is less than one whole hp: 3 max hp at 30 percent gives 90, and no heal
    // is made.
    if (share < 100) return;
    heal_player_direct(c, saturate_i32(share / 100));
}

void eco(Combat& c, const PotionDef&, Target) { grant_eco(c); }

void retain_hand(Combat& c, const PotionDef&, Target) {  // retener
    // Marks the cards held at this moment; a card drawn later is not retained by this potion. The
    // note is pushed even when the hand is empty.
    for (CombatCard& card : c.hand) card.retained = 1;
    push_note(c, note::mano_retenida);
}

void choose_from_discard(Combat& c, const PotionDef& d, Target) {  // descarte
    // With nothing to choose from, a note takes the place of the prompt and no pick is left
    // pending.
    if (c.discard_pile.empty()) {
        push_note(c, note::consumible_descarte_vacio);
        return;
    }
    // Candidates are card instances, not ids, so two copies of the same card remain separate
    // choices.
    ask_for_one_card(c, d, pile_instances(c.discard_pile), prompt::elige_descarte);
}

// descarte, llamada: each chosen card that fits in the hand comes back,
// free this turn for "descarte".
void chosen_back_to_hand(Combat& c, const std::vector<std::uint32_t>& picks, bool free) {
    for (const std::uint32_t inst : picks) {
        // A card that cannot return is skipped without a note, and the remaining picks are still
        // tried.
        if (!c.return_to_hand(inst)) continue;
        // The card is looked up in the hand after the move, because that is where it now lies;
        // marking it earlier would have meant searching the discard pile.
        if (free)
            if (CombatCard* card = card_in(c.hand, inst)) card->free = 1;
        push_note(c, note::carta_vuelve);
    }
}

// The on_choice of "descarte": matches the signature the row expects and fixes the free flag.
void chosen_back_free(Combat& c, const PotionDef&, const std::vector<std::uint32_t>& picks) {
    chosen_back_to_hand(c, picks, true);
}

// The on_choice of "llamada": the same return, but the cards keep their price.
void chosen_back(Combat& c, const PotionDef&, const std::vector<std::uint32_t>& picks) {
    chosen_back_to_hand(c, picks, false);
}

void dodge(Combat& c, const PotionDef& d, Target) { player_gets(c, Status::Esquiva, d.value("n")); }

void energy_now_and_next(Combat& c, const PotionDef& d, Target) {  // energia-siguiente
    // The two amounts are separate: with the row's values, 1 energy arrives now and 2 are stored
    // as a status.
    gain_energy_direct(c, d.value("energia"));
    player_gets(c, Status::EnergiaSiguiente, d.value("siguiente"));
}

void free_hand(Combat& c, const PotionDef&, Target) {  // coste-cero
    // Only the cards in hand now become free. What is drawn afterwards keeps its cost.
    for (CombatCard& card : c.hand) card.free = 1;
    push_note(c, note::mano_gratis);
}

void double_damage(Combat& c, const PotionDef&, Target) { raise_doble_dano(c, 1); }

void upgrade_hand(Combat& c, const PotionDef&, Target) {  // mejorar-mano
    for (CombatCard& card : c.hand) {
        // The instance holds only an id, so type and rarity come from the catalogue. An id missing
        // there stops the program instead of being skipped.
        const CardDef& def = cards::card_def_or_panic(card.id);
        // States, curses and special cards are left as they are. A card already upgraded merely
        // has its flag set to 1 again.
        if (def.card_type == CardType::Estado || def.card_type == CardType::Maldicion) continue;
        if (def.rarity == CardRarity::Special) continue;
        card.upgraded = 1;
    }
    push_note(c, note::mano_mejorada);
}

void rhythm_window(Combat& c, const PotionDef& d, Target) { player_gets(c, Status::VentanaDoble, d.value("n")); }

void thorns(Combat& c, const PotionDef& d, Target) { player_gets(c, Status::Espinas, d.value("espinas")); }

void random_attacks_free(Combat& c, const PotionDef& d, Target) {  // cartas-ataque
    // No rarity is asked for, so common, uncommon and rare attacks of the player's region all
    // compete with equal weight.
    const std::vector<std::string_view> candidates = attack_card_filter(CardType::Ataque, std::nullopt, c.region);
    const std::int32_t n = d.value("n");
    // Has to come before the loop, which draws an index below the list's size and needs at least
    // one entry.
    if (candidates.empty()) return;
    for (std::int32_t k = 0; k < n; ++k) {
        // Each round draws from the full list, so both cards may turn out to be the same one.
        const std::string_view id = candidates[static_cast<std::size_t>(c.draw_index(candidates.size()))];
        const AddedCard added = c.add_card(id, 0, Pile::Hand);
        if (!added.added) continue;
        // A full hand sends the card to the discard pile, where it stays at its price.
        if (CombatCard* card = card_in(c.hand, added.instance)) card->free = 1;
    }
}

void strength_this_turn(Combat& c, const PotionDef& d, Target) {  // fuerza-temporal
    player_gets(c, Status::FuerzaTemporal, d.value("fuerza"));
}

void expose_all(Combat& c, const PotionDef& d, Target) {  // publico
    for (const std::size_t e : c.living_enemies()) {
        Enemy& enemy = c.enemy_at(e);
        enemy.intent_revealed = 1;
        // Raises the foresight to at least 2 and never lowers it: 0 becomes 2, while 3 stays 3.
        enemy.foresight = std::max<std::uint8_t>(enemy.foresight, 2);
        c.apply_status(enemy_ref(e), Status::Debil, d.value("debil"));
        // Sent last for each enemy, once its intent is marked as revealed and the status has been
        // applied.
        push_intent_changed(c, e);
    }
}

void choose_from_top_of_draw_pile(Combat& c, const PotionDef& d, Target) {  // llamada
    // At least one card is offered, even if the row's number were 0 or negative.
    const auto k = static_cast<std::size_t>(std::max(1, d.value("n")));
    std::vector<std::uint32_t> candidates;
    // The top of the draw pile is the back of the vector, hence the reverse walk. With A, B, C, D,
    // E stored in that order and n at 3, the candidates are E, D and C. A shorter pile offers what
    // it has.
    for (auto it = c.draw_pile.rbegin(); it != c.draw_pile.rend() && candidates.size() < k; ++it)
        candidates.push_back(it->instance);
    if (candidates.empty()) {
        push_note(c, note::robo_vacio);
        return;
    }
    ask_for_one_card(c, d, std::move(candidates), prompt::elige_robo);
}

void noise_into_block(Combat& c, const PotionDef& d, Target) {  // ruido-a-bloqueo
    // Noise in the draw pile stays there and earns nothing.
    const std::uint32_t cleared = clear_noise(c, {Pile::Hand, Pile::Discard});
    // At 6 block each, 3 noise cards give 18. With none cleared, the note from clear_noise is the
    // only effect.
    if (cleared >= 1) gain_block_direct(c, saturate_i32(static_cast<std::int64_t>(cleared) * d.value("bloqueo")));
}

void noise_into_energy(Combat& c, const PotionDef& d, Target) {  // ruido-a-energia
    // Only the hand counts here, so 2 noise cards held give 2 energy at the row's rate of 1.
    const std::uint32_t cleared = clear_noise(c, {Pile::Hand});
    if (cleared >= 1) gain_energy_direct(c, saturate_i32(static_cast<std::int64_t>(cleared) * d.value("energia")));
}

void burocracia_all(Combat& c, const PotionDef& d, Target) {  // burocracia-todos
    for (const std::size_t e : c.living_enemies())
        c.apply_status(enemy_ref(e), Status::Burocracia, d.value("burocracia"));
}

// quitar-debuffs: the player's debuffs go, in code order, each with its event.
void remove_debuffs(Combat& c, const PotionDef& d, Target) {
    // The order of this list is the order in which the events go out. A status that is not in it
    // survives the potion.
    constexpr Status kDebuffs[] = {Status::Vulnerable, Status::Debil,    Status::Fragil,
                                   Status::Arrastrado, Status::SoloAdmins, Status::Inmovilizado,
                                   Status::Aturdido,   Status::Burocracia, Status::Silenciado};
    for (const Status s : kDebuffs) {
        const std::int32_t held = c.player_status(s);
        // A debuff the player does not have is passed over, so no empty change is announced.
        if (held == 0) continue;
        c.set_status(player_ref(), s, 0);
        // Carries the change and then the new amount: Vulnerable at 3 is reported as -3, leaving
        // 0.
        c.push_event(combat_event::StatusChanged{s, saturate_add(0, -held), 0, player_ref()});
    }
    // The limit is held apart from the SoloAdmins status, so clearing the status alone would leave
    // it in place.
    c.solo_admins_limit.reset();
    // Granted whether or not there was a debuff to remove.
    gain_block_direct(c, d.value("bloqueo"));
}

void pasa_de_largo(Combat& c, const PotionDef&, Target) { grant_pasa_de_largo(c); }

// cincuenta: half the target's hp, a boss only "jefe" percent; at least 1.
void halve_target(Combat& c, const PotionDef& d, Target t) {
    // Reads the enemy list directly, so the index is checked here. The order matters: the target
    // must exist before its index is compared, and the index must be in range before the enemy is
    // read.
    if (!t || *t >= c.enemies.size() || c.enemies[*t].alive == 0) return;
    const Enemy& enemy = c.enemies[*t];
    const std::int64_t percent = enemy.def->kind == EnemyKind::Boss ? d.value("jefe") : 50;
    // Works on current hp, not the maximum, and drops the fraction. An ordinary enemy at 45 hp
    // loses 22, a boss at 120 loses 18 with the row's 15 percent. At 1 hp the division gives 0,
    // which the minimum raises to 1.
    const std::int64_t amount = std::max<std::int64_t>(1, percent * enemy.hp / 100);
    c.lose_hp(enemy_ref(*t), saturate_i32(amount));
}

}  // namespace

// The names in values are those the use functions ask for through d.value, so renaming one means
// changing both. needs_target is set on exactly the rows whose function uses its target, and
// on_choice on the two that offer a pick. Row order is part of random_potion's result: moving a
// row or changing its rarity alters which potion a given sequence of rolls yields.
constexpr PotionDef POTION_ROWS[36] = {
    {.id = "bloqueo", .values = {{"bloqueo", 12}}, .on_use = block, .rarity = Rarity::Common},
    {.id = "dano", .values = {{"dano", 20}}, .on_use = damage_target, .rarity = Rarity::Common, .needs_target = true},
    {.id = "dano-todos", .values = {{"dano", 10}}, .on_use = damage_all, .rarity = Rarity::Common},
    {.id = "energia", .values = {{"energia", 2}}, .on_use = energy, .rarity = Rarity::Common},
    {.id = "robar", .values = {{"n", 3}}, .on_use = draw, .rarity = Rarity::Common},
    {.id = "fuerza", .values = {{"fuerza", 2}}, .on_use = strength, .rarity = Rarity::Common},
    {.id = "destreza", .values = {{"destreza", 2}}, .on_use = dexterity, .rarity = Rarity::Common},
    {.id = "vulnerable", .values = {{"vulnerable", 3}}, .on_use = vulnerable_target, .rarity = Rarity::Common, .needs_target = true},
    {.id = "debil", .values = {{"debil", 3}}, .on_use = weaken_target, .rarity = Rarity::Common, .needs_target = true},
    {.id = "estres-menos", .values = {{"saturacion", 4}, {"n", 1}}, .on_use = less_stress, .rarity = Rarity::Common},
    {.id = "ruido-fuera", .on_use = clear_all_noise, .rarity = Rarity::Common},
    {.id = "curar", .values = {{"vida", 15}}, .on_use = heal, .rarity = Rarity::Common, .outside_combat = true},
    {.id = "burocracia", .values = {{"burocracia", 7}}, .on_use = burocracia_target, .rarity = Rarity::Common, .needs_target = true},
    {.id = "estres-cero", .on_use = no_stress, .rarity = Rarity::Uncommon},
    {.id = "curar-grande", .values = {{"porcentaje", 30}}, .on_use = heal_share_of_max, .rarity = Rarity::Uncommon, .outside_combat = true},
    {.id = "eco", .on_use = eco, .rarity = Rarity::Uncommon},
    {.id = "retener", .on_use = retain_hand, .rarity = Rarity::Uncommon},
    {.id = "descarte", .on_use = choose_from_discard, .on_choice = chosen_back_free, .rarity = Rarity::Uncommon},
    {.id = "esquiva", .values = {{"n", 2}}, .on_use = dodge, .rarity = Rarity::Uncommon},
    {.id = "energia-siguiente", .values = {{"energia", 1}, {"siguiente", 2}}, .on_use = energy_now_and_next, .rarity = Rarity::Uncommon},
    {.id = "coste-cero", .on_use = free_hand, .rarity = Rarity::Rare},
    {.id = "doble-dano", .on_use = double_damage, .rarity = Rarity::Rare},
    {.id = "mejorar-mano", .on_use = upgrade_hand, .rarity = Rarity::Rare},
    {.id = "revivir", .values = {{"porcentaje", 30}}, .rarity = Rarity::Rare},
    {.id = "ventana", .values = {{"n", 3}}, .on_use = rhythm_window, .rarity = Rarity::Common},
    {.id = "espinas", .values = {{"espinas", 5}}, .on_use = thorns, .rarity = Rarity::Common},
    {.id = "cartas-ataque", .values = {{"n", 2}}, .on_use = random_attacks_free, .rarity = Rarity::Common},
    {.id = "fuerza-temporal", .values = {{"fuerza", 5}}, .on_use = strength_this_turn, .rarity = Rarity::Common},
    {.id = "publico", .values = {{"debil", 1}}, .on_use = expose_all, .rarity = Rarity::Common},
    {.id = "llamada", .values = {{"n", 3}}, .on_use = choose_from_top_of_draw_pile, .on_choice = chosen_back, .rarity = Rarity::Common},
    {.id = "ruido-a-bloqueo", .values = {{"bloqueo", 6}}, .on_use = noise_into_block, .rarity = Rarity::Uncommon},
    {.id = "ruido-a-energia", .values = {{"energia", 1}}, .on_use = noise_into_energy, .rarity = Rarity::Uncommon},
    {.id = "burocracia-todos", .values = {{"burocracia", 4}}, .on_use = burocracia_all, .rarity = Rarity::Uncommon},
    {.id = "quitar-debuffs", .values = {{"bloqueo", 6}}, .on_use = remove_debuffs, .rarity = Rarity::Uncommon},
    {.id = "pasa-de-largo", .on_use = pasa_de_largo, .rarity = Rarity::Uncommon},
    {.id = "cincuenta", .values = {{"jefe", 15}}, .on_use = halve_target, .rarity = Rarity::Rare, .needs_target = true},
};

// Collects the ids of the cards of one type that can be offered in a region, in table order.
// Leaving rarity empty accepts common, uncommon and rare alike. The list can be empty, which
// callers must handle before drawing from it.
std::vector<std::string_view> attack_card_filter(CardType type, std::optional<CardRarity> rarity, Region region) {
    const auto fits = [region](std::uint8_t card_region) {
        // A card's region code 0 fits everywhere, 1 needs Espana and 2 needs Latam, with Ambas
        // accepting both. Any other code keeps the card out.
        switch (card_region) {
            case 0: return true;
            case 1: return region == Region::Espana || region == Region::Ambas;
            case 2: return region == Region::Latam || region == Region::Ambas;
            default: return false;
        }
    };
    std::vector<std::string_view> ids;
    for (const std::span<const CardDef> group : tables().card_groups) {
        for (const CardDef& row : group) {
            // This test holds even when a rarity is requested, so asking for Special returns an
            // empty list.
            const bool offered = row.rarity == CardRarity::Common || row.rarity == CardRarity::Uncommon ||
                                 row.rarity == CardRarity::Rare;
            if (offered && row.card_type == type && (!rarity || row.rarity == *rarity) && fits(row.region))
                ids.push_back(row.id);
        }
    }
    return ids;
}

// Draws twice from the generator, first the rarity and then a row within it, so potions of the
// same rarity are equally likely.
std::string_view random_potion(auralith::Wyrand& rng) {
    const std::uint32_t roll = rng.below_u32(100);
    // Rolls 0 to 64 are common, 65 to 89 uncommon and 90 to 99 rare, which makes 65, 25 and 10
    // percent.
    const Rarity rarity = roll < 65 ? Rarity::Common : roll < 90 ? Rarity::Uncommon : Rarity::Rare;
    std::uint64_t count = 0;
    // Counted from the table on each call, so a new row joins the pick without a number to update
    // here. Every rarity must keep at least one row, or the next draw would have an empty range.
    for (const PotionDef& row : POTION_ROWS) count += row.rarity == rarity ? 1 : 0;
    std::uint64_t index = rng.below_u64(count);
    for (const PotionDef& row : POTION_ROWS) {
        if (row.rarity != rarity) continue;
        if (index == 0) return row.id;
        --index;
    }
    return POTION_ROWS[0].id;  // not reached: every rarity has rows
}

}  // namespace naipora::content::potions
