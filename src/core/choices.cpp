// Pending choices and the player's answers.
#include <algorithm>

#include "core/combat.hpp"
#include "core/note_keys.hpp"

namespace naipora {

// Parks the fight on one question to the player and turns the answer back into rule effects.
// set_pending stores the question and sets the outcome to Waiting; the card, rhythm and question
// resolvers each take only their own kinds and return with nothing changed when another kind is
// pending. An accepted answer clears the question and sets Running before content runs, then ends
// in run_actions. Rhythm results take a detour: they are stored in the fight until
// take_rhythm_results collects them.
void Combat::set_pending(PendingChoice choice) {
    pending = std::move(choice);
    outcome = Outcome::Waiting;
}

void Combat::resolve_card_choice(std::vector<std::uint32_t> picks) {
    if (!pending) return;
    // Null for Rhythm and Question, which offer no cards. The pointer reaches into `pending`, so
    // it is good only until the choice is moved out below.
    const std::vector<std::uint32_t>* candidates = choice_candidates(*pending);
    if (candidates == nullptr) return;
    std::uint64_t min = 0, max = 0;
    std::visit(
        [&](const auto& c) {
            if constexpr (requires { c.min; }) {
                min = c.min;
                max = c.max;
            }
        },
        *pending);
    // A card named twice counts once: a "pick two" needs two cards.
    std::vector<std::uint32_t> valid;
    for (std::uint32_t inst : picks) {
        // With max 2, picks 7, 7, 9, 4 give 7 and 9 if all are candidates: the repeat is skipped
        // and 4 comes too late.
        if (valid.size() >= max) break;
        if (std::find(candidates->begin(), candidates->end(), inst) == candidates->end()) continue;
        if (std::find(valid.begin(), valid.end(), inst) != valid.end()) continue;
        valid.push_back(inst);
    }
    // The minimum shrinks to what is on offer: min 2 with one candidate needs one pick, and with
    // no candidates an empty answer passes. Too few picks leave the choice open.
    if (valid.size() < std::min<std::uint64_t>(min, candidates->size())) return;
    // An explored card that cannot be played is refused, not discarded in
    // silence: the offer stays open for the player to discard it.
    if (const auto* e = std::get_if<pending::Explore>(&*pending);
        e != nullptr && std::find(valid.begin(), valid.end(), e->instance) != valid.end()) {
        if (const auto at = position_in(draw_pile, e->instance)) {
            const CombatCard& card = draw_pile[*at];
            const CardDef& def = content::cards::card_def_or_panic(card.id);
            if ((def.keywords_for(card.upgraded) & keyword::Injugable) != 0) return;
        }
    }
    // Taken out and cleared before any hook runs, so a new choice set by on_choice is not wiped
    // afterwards.
    PendingChoice choice = std::move(*pending);
    pending.reset();
    outcome = Outcome::Running;
    if (auto* c = std::get_if<pending::Cards>(&choice)) {
        const CardDef& def = content::cards::card_def_or_panic(c->card_id);
        if (def.on_choice != nullptr) def.on_choice(*this, CardPlay{c->target, &def, c->instance, c->upgraded}, valid);
    } else if (std::holds_alternative<pending::Retain>(choice)) {
        for (std::uint32_t inst : valid)
            if (CombatCard* card = card_in(hand, inst)) card->retained = 1;
    } else if (auto* e = std::get_if<pending::Explore>(&choice)) {
        if (const auto at = position_in(draw_pile, e->instance)) {
            // Copied first, because the erase destroys or overwrites this slot.
            CombatCard card = draw_pile[*at];
            draw_pile.erase(draw_pile.begin() + static_cast<std::ptrdiff_t>(*at));
            if (std::find(valid.begin(), valid.end(), e->instance) != valid.end()) {
                card.free = 1;
                // play_card_free gets only the instance number, so the card is placed in the hand
                // beforehand.
                hand.push_back(card);
                // Only a card that takes a target is aimed (at the first living enemy).
                const auto living = living_enemies();
                std::optional<std::size_t> target;
                if (!living.empty() && content::cards::card_def_or_panic(card.id).needs_target) target = living.front();
                play_card_free(card.instance, target);
            } else {
                push_event(combat_event::CardDiscarded{card.id, card});
                discard_pile.push_back(card);
            }
        }
    } else if (auto* p = std::get_if<pending::Potion>(&choice)) {
        const PotionDef& def = content::potions::potion_def_or_panic(p->potion_id);
        if (def.on_choice != nullptr) def.on_choice(*this, def, valid);
    }
    check_end();
    run_actions();
}

void Combat::resolve_rhythm(std::vector<std::uint8_t> results) {
    if (!pending) return;
    const auto* r = std::get_if<pending::Rhythm>(&*pending);
    if (r == nullptr) return;
    std::vector<RhythmHit> hits;
    hits.reserve(results.size());
    // Only the lowest bit counts, inverted: 1 becomes Perfect (0) and 0 becomes Missed (1).
    // Automatic never comes from an answer.
    for (std::uint8_t b : results) hits.push_back(static_cast<RhythmHit>((b ^ 1u) & 1u));
    rhythm_results = std::move(hits);
    // A copy, since `r` dangles once `pending` is reset.
    const std::variant<pending::FromCard, pending::FromEnemy> source = r->source;
    pending.reset();
    outcome = Outcome::Running;
    if (const auto* card = std::get_if<pending::FromCard>(&source)) {
        rhythm_card.reset();
        // If the card has left in_play, nothing is resolved for it.
        if (const CombatCard* played = card_in(in_play, card->instance)) {
            const CardDef& def = content::cards::card_def_or_panic(played->id);
            resolve_card(CardPlay{card->target, &def, card->instance, played->upgraded});
        }
    }
    run_actions();
}

void Combat::answer_question(std::uint64_t answer) {
    if (!pending) return;
    const auto* q = std::get_if<pending::Question>(&*pending);
    if (q == nullptr) return;
    const std::size_t enemy = q->enemy;
    pending.reset();
    outcome = Outcome::Running;
    enemy_react(enemy, enemy_event::Answer{answer});
    check_end();
    run_actions();
}

std::vector<RhythmHit> Combat::take_rhythm_results(std::uint32_t hits) {
    std::optional<std::vector<RhythmHit>> taken = std::move(rhythm_results);
    // Moving from an optional leaves it engaged, so without this reset the next call would take an
    // emptied list instead of falling back to Automatic.
    rhythm_results.reset();
    std::vector<RhythmHit> out;
    if (!taken) {
        out.assign(hits, RhythmHit::Automatic);
    } else {
        out = std::move(*taken);
        // One Perfect for 3 hits becomes Perfect, Missed, Missed; surplus results are cut and do
        // not reach the perfect count.
        out.resize(hits, RhythmHit::Missed);
    }
    const auto perfect = static_cast<std::uint32_t>(std::count(out.begin(), out.end(), RhythmHit::Perfect));
    push_event(combat_event::RhythmSummary{hits, perfect});
    return out;
}

bool Combat::try_ignore_question() {
    const std::int32_t d = player_status(Status::Desentendido);
    if (d <= 0) return false;
    // Each ignored question uses up one point; at 0 the call returns false and changes nothing.
    add_status(FighterRef::player(), Status::Desentendido, -1);
    push_event(combat_event::Note{note::pregunta_ignorada.key, {}});
    return true;
}

}  // namespace naipora
