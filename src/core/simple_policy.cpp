/*
 * Plays a fight by making one call on Combat per step, taking the first option it finds, with no
 * random draw of its own. A pending request is answered before anything else; then the play cap is
 * checked; then the hand is searched in order for a card that can_play accepts. play_simple_fight
 * repeats the step and rechecks outcome and turn in between, so a turn equal to max_turn is still
 * played.
 */
#include "core/simple_policy.hpp"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

namespace naipora {

namespace {
constexpr std::uint32_t kMaxPlaysPerTurn = 200;
}  // namespace

PolicyMove simple_policy_step(Combat& c) {
    if (c.pending) {
        if (const auto* cands = choice_candidates(*c.pending)) {
            std::uint64_t min = 0;
            std::visit([&](const auto& p) {
                if constexpr (requires { p.min; }) min = p.min;
            }, *c.pending);
            // Caps the minimum at what is on offer: a minimum of 3 with 1 candidate takes 1, and a
            // minimum of 0 passes an empty choice.
            const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(min, cands->size()));
            c.resolve_card_choice(std::vector<std::uint32_t>(cands->begin(), cands->begin() + take));
            return PolicyMove::Choice;
        }
        if (const auto* r = std::get_if<pending::Rhythm>(&*c.pending)) {
            c.resolve_rhythm(std::vector<std::uint8_t>(r->hits, 1));
            return PolicyMove::Rhythm;
        }
        c.answer_question(0);
        return PolicyMove::Answer;
    }
    // Some decks can play forever inside one turn (two cards that bring each
    // other back); past this many plays the policy ends the turn instead.
    if (c.cards_this_turn >= kMaxPlaysPerTurn) {
        c.end_turn();
        return PolicyMove::EndedTurn;
    }
    const auto living = c.living_enemies();
    std::optional<std::size_t> first;
    if (!living.empty()) first = living.front();
    for (const CombatCard& card : c.hand) {
        const bool needs = content::cards::card_def_or_panic(card.id).needs_target;
        const std::optional<std::size_t> target = needs ? first : std::nullopt;
        if (c.can_play(card.instance, target) == PlayError::Ok) {
            c.play_card(card.instance, target);
            return PolicyMove::Played;
        }
    }
    c.end_turn();
    return PolicyMove::EndedTurn;
}

void play_simple_fight(Combat& c, std::uint32_t max_turn) {
    while (c.outcome < Outcome::Victory && c.turn <= max_turn) {
        (void)simple_policy_step(c);
        c.events.clear();
    }
}

}  // namespace naipora
