// Playing cards.
#include <algorithm>

#include "core/combat.hpp"
#include "core/note_keys.hpp"

namespace naipora {

namespace {
// Feeds the attack counter of the turn. The attack bonus, Arrastrado and Inmovilizado test for
// Ataque alone, so a targeted Bicho is counted here without being treated as an attack there.
bool counts_as_attack(const CardDef& def) {
    return def.card_type == CardType::Ataque || (def.card_type == CardType::Bicho && def.needs_target);
}
}  // namespace

// With chuleta-atajos, cards cost 0 until a first play is recorded in `plays_by_card`. play_card
// must therefore read the cost before it records the play.
std::int32_t Combat::card_cost(const CombatCard& card) const {
    if (has_relic("chuleta-atajos")) {
        std::int64_t played = 0;
        for (const auto& [id, n] : plays_by_card) {
            (void)id;
            played += n;
        }
        if (played == 0) return 0;
    }
    return base_cost(card);
}

std::int32_t Combat::base_cost(const CombatCard& card) {
    if (card.free != 0) return 0;
    const CardDef& def = content::cards::card_def_or_panic(card.id);
    // Summed in 64 bits so the deltas cannot overflow, then floored at 0: a cost of 1 with a turn
    // delta of -2 gives -1, which becomes 0.
    const std::int64_t c = static_cast<std::int64_t>(card.cost_delta) + def.cost_for(card.upgraded) +
                           card.turn_cost_delta;
    return std::max(0, saturate_i32(c));
}

// Changes nothing. The order of the tests decides which error is reported when several apply: an
// unplayable card reports Unplayable even if energy is also short.
PlayError Combat::can_play(std::uint32_t instance, std::optional<std::size_t> target) const {
    if (outcome != Outcome::Running) return PlayError::Busy;
    const CombatCard* card = card_in(hand, instance);
    if (card == nullptr) return PlayError::NotInHand;
    const CardDef& def = content::cards::card_def_or_panic(card->id);
    if ((def.keywords_for(card->upgraded) & keyword::Injugable) != 0) return PlayError::Unplayable;
    // The limit is optional. With a limit of 2, the third card of the turn is refused.
    if (solo_admins_limit && cards_this_turn >= *solo_admins_limit) return PlayError::SoloAdmins;
    if (player_status(Status::Inmovilizado) >= 1 && def.card_type == CardType::Ataque)
        return PlayError::Inmovilizado;
    if (card_cost(*card) > energy) return PlayError::NoEnergy;
    if (!def.needs_target) return PlayError::Ok;
    if (target) return (*target < enemies.size() && enemies[*target].alive == 1) ? PlayError::Ok : PlayError::BadTarget;
    // A missing target is accepted when exactly one enemy lives, since play_card can then fill it
    // in.
    return living_enemies().size() == 1 ? PlayError::Ok : PlayError::NeedsTarget;
}

// Tells whether a target must be chosen. One living enemy needs no choice, which matches what
// can_play accepts.
bool Combat::card_needs_target(std::uint32_t instance) const {
    const CombatCard* card = card_in(hand, instance);
    if (card == nullptr) return false;
    if (!content::cards::card_def_or_panic(card->id).needs_target) return false;
    return living_enemies().size() > 1;
}

// Pays for the card, counts it, announces it and then resolves it or parks it for rhythm input. A
// refused play returns before any state changes.
PlayError Combat::play_card(std::uint32_t instance, std::optional<std::size_t> target) {
    const PlayError check = can_play(instance, target);
    if (check != PlayError::Ok) return check;
    // can_play has just found the card in the hand, so this lookup has a value.
    const std::size_t at = *position_in(hand, instance);
    const CardDef& def = content::cards::card_def_or_panic(hand[at].id);
    // A card that needs a target and has none takes the first living enemy.
    if (!target && def.needs_target) {
        const auto living = living_enemies();
        if (!living.empty()) target = living.front();
    }
    // Arrastrado sends an attack to a random living enemy.
    if (def.card_type == CardType::Ataque && def.needs_target && player_status(Status::Arrastrado) > 0 &&
        def.id != "cruzar-sin-ayuda") {
        // One stack is spent per redirected attack, and the random pick replaces even a target the
        // player chose.
        add_status(FighterRef::player(), Status::Arrastrado, -1);
        target = random_living_enemy();
        push_event(combat_event::Note{note::arrastrado_objetivo.key, {}});
    }
    // The cost is paid (chuleta-atajos is heard when it lowered it).
    const CombatCard& card = hand[at];
    const std::int32_t cost = card_cost(card);
    // The price without chuleta-atajos, not floored at 0. A first card of cost 2 gives 0 < 2 and
    // the relic is announced; a card that costs 0 anyway gives 0 < 0 and it is not.
    const std::int64_t full = static_cast<std::int64_t>(card.cost_delta) + card.turn_cost_delta + def.cost_for(card.upgraded);
    if (card.free == 0 && cost < full && has_relic("chuleta-atajos"))
        push_event(combat_event::RelicActivated{"chuleta-atajos"});
    // Kept as a member because resolve_card reads it for lector-gratuito, the relics and the
    // enemies.
    cost_in_play = cost;
    energy -= cost;
    // The card leaves the hand and counts in this turn.
    CombatCard taken = hand[at];
    // The erase invalidates the `card` reference above, so the code below works from the copy
    // `taken`.
    hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(at));
    cards_this_turn += 1;
    if (cost == 0) free_cards_this_turn += 1;
    if (counts_as_attack(def)) attacks_this_turn += 1;
    // The card's plays, by id and by instance.
    plays_by_card[def.id] += 1;
    InstancePlays& ip = plays_by_instance[instance];
    ip.count += 1;
    // Records the target after any Arrastrado redirection.
    ip.last_target = target;
    // The play is announced.
    push_event(combat_event::CardPlayed{taken.upgraded, def.id, target, taken.minimalist});
    const CardPlay play{target, &def, instance, taken.upgraded};
    // A rhythm card waits for the player's hits, unless they are automatic.
    if (def.rhythm_hits) {
        if (auto_rhythm == 0) {
            // By now the card is paid for, counted and announced. It sits in `in_play` with a
            // pending question, and Ok is returned although its effect has not run yet.
            rhythm_card = RhythmCard{instance, target};
            in_play.push_back(taken);
            pending::Rhythm r;
            r.source = pending::FromCard{instance, target};
            r.hits = *def.rhythm_hits;
            r.tempo = def.rhythm_bpm;
            set_pending(std::move(r));
            return PlayError::Ok;
        }
        // One automatic result per hit: a card with 4 rhythm hits gets 4 entries.
        rhythm_results = std::vector<RhythmHit>(*def.rhythm_hits, RhythmHit::Automatic);
    }
    // The card is in play and resolves.
    in_play.push_back(taken);
    resolve_card(play);
    return PlayError::Ok;
}

// Runs a card's effect and everything that follows it. Callers must first set `cost_in_play` and
// put the card in `in_play`; both play_card and play_card_free do so.
void Combat::resolve_card(const CardPlay& play) {
    const CardDef& def = *play.def;
    const bool is_attack = def.card_type == CardType::Ataque;
    // An attack takes the next-attack bonus.
    if (is_attack) {
        // The bonus moves from the status into `attack_bonus` before the effect, so it covers an
        // Eco repeat as well. It is cleared once the card has left play.
        attack_bonus = player_status(Status::ProximoAtaque);
        set_status(FighterRef::player(), Status::ProximoAtaque, 0);
    }
    // Eco is read before the play can change it.
    const bool eco = player_status(Status::Eco) > 0;
    // lector-gratuito arms its damage or block for a free card.
    if (cost_in_play == 0 && has_relic("lector-gratuito")) {
        const bool has_block = def.has_value("bloqueo");
        const bool skill_like = def.card_type == CardType::Habilidad || def.card_type == CardType::Poder ||
                                def.card_type == CardType::Estado || def.card_type == CardType::Maldicion;
        if (skill_like) {
            // A card of these types without a block value arms nothing and the relic stays silent.
            // Other types arm damage, plus block if they have it.
            if (has_block) {
                lector_damage_armed = 0;
                lector_block_armed = 1;
                push_event(combat_event::RelicActivated{"lector-gratuito"});
            }
        } else {
            lector_damage_armed = 1;
            lector_block_armed = has_block ? 1 : 0;
            push_event(combat_event::RelicActivated{"lector-gratuito"});
        }
    }
    // The card's own effect.
    def.play(*this, play);
    // Eco plays it a second time.
    if (eco && !pending && outcome < Outcome::Victory) {
        // The stack is spent only when the repeat really happens. A first play that leaves a
        // question pending, or brings the outcome to Victory or beyond, keeps it.
        add_status(FighterRef::player(), Status::Eco, -1);
        push_event(combat_event::Note{note::eco.key, {}});
        def.play(*this, play);
    }
    // lector-gratuito disarms.
    lector_damage_armed = 0;
    // Disarmed after the Eco repeat, so both plays get the relic's effect.
    lector_block_armed = 0;
    // The card leaves play: powers stay out, Agotar exhausts, the rest are discarded.
    if (auto at = position_in(in_play, play.instance)) {
        // Skipped when the effect has already moved the card, for example through exhaust_card or
        // return_to_hand.
        CombatCard c = in_play[*at];
        in_play.erase(in_play.begin() + static_cast<std::ptrdiff_t>(*at));
        // A free play is used up here, so the card goes back to its normal cost.
        c.free = 0;
        // A Poder has already been erased from `in_play` and is added to no pile.
        if (def.card_type != CardType::Poder) {
            if ((def.keywords_for(c.upgraded) & keyword::Agotar) != 0) {
                exhaust_pile.push_back(c);
                push_event(combat_event::CardExhausted{c.id, c});
            } else {
                discard_pile.push_back(c);
            }
        }
    }
    if (is_attack) attack_bonus = 0;
    // Relics hear the play.
    relic_event(relic_event::CardPlayed{def.card_type, cost_in_play, def.id});
    // coraza-sarcasmo: block after an attack.
    if (is_attack && power("coraza-sarcasmo") > 0) gain_block(FighterRef::player(), power("coraza-sarcasmo"));
    // Enemies hear the play.
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (enemy_present(i)) enemy_react(i, enemy_event::CardPlayed{def.card_type, cost_in_play});
    // The play may have ended the fight.
    check_end();
}

// Plays a card from the hand without can_play, so energy, the card limit and Inmovilizado are not
// consulted, and the target is passed on as given. A card not in the hand is ignored.
void Combat::play_card_free(std::uint32_t instance, std::optional<std::size_t> target) {
    const auto at = position_in(hand, instance);
    if (!at) return;
    CombatCard taken = hand[*at];
    hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(*at));
    const CardDef& def = content::cards::card_def_or_panic(taken.id);
    if ((def.keywords_for(taken.upgraded) & keyword::Injugable) != 0) {
        // An unplayable card is discarded without counting as a play or being announced.
        discard_pile.push_back(taken);
        return;
    }
    push_event(combat_event::CardPlayed{taken.upgraded, def.id, target, taken.minimalist});
    cards_this_turn += 1;
    free_cards_this_turn += 1;
    if (counts_as_attack(def)) attacks_this_turn += 1;
    plays_by_card[def.id] += 1;
    InstancePlays& ip = plays_by_instance[instance];
    ip.count += 1;
    ip.last_target = target;
    // Makes resolve_card treat the play as free, which also triggers lector-gratuito.
    cost_in_play = 0;
    // Hits are automatic here whatever `auto_rhythm` says, so this path never waits for input.
    if (def.rhythm_hits) rhythm_results = std::vector<RhythmHit>(*def.rhythm_hits, RhythmHit::Automatic);
    in_play.push_back(taken);
    resolve_card(CardPlay{target, &def, instance, taken.upgraded});
}

}  // namespace naipora
