// Every act 1 encounter played to its end with random legal moves, decks of
// random cards and random relics, checking the fight's invariants after
// every call.
#include <gtest/gtest.h>

#include <set>

#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "content/enemies/enemies.hpp"
#include "content/relics/relics.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;

// Every card a deck can hold: special cards reach fights through enemies,
// relics and powers.
std::vector<std::string_view> deck_cards() {
    // The views point at the ids of the card table rows, so the list copies no text.
    std::vector<std::string_view> out;
    for (const auto& group : content::cards::CARD_GROUPS)
        for (const CardDef& row : group)
            if (row.rarity != CardRarity::Special) out.push_back(row.id);
    return out;
}

// A failed invariant, or nothing.
std::string broken_invariant(const Combat& c) {
    // The first rule that fails is returned as text, and an empty string means that all of them
    // hold. Both ends of the saturation range, 0 and 10, are allowed.
    if (c.saturation < 0 || c.saturation > 10) return "saturation " + std::to_string(c.saturation);
    if (c.hp < 0 || c.block < 0) return "player hp or block negative";
    if (c.hand.size() > 10) return "hand over 10";
    for (std::size_t i = 0; i < c.enemies.size(); ++i) {
        const Enemy& e = c.enemies[i];
        if (e.hp < 0 || e.block < 0) return "enemy hp or block negative";
        if (e.alive == 0 && (e.hp != 0 || e.block != 0)) return "dead enemy " + std::string(e.def->id) + " keeps hp";
    }
    // An instance number may appear once across the five piles together. The insertion reports
    // false when the number is already there, which catches a card that was copied instead of
    // moved.
    std::set<std::uint32_t> seen;
    for (const auto* pile : {&c.draw_pile, &c.hand, &c.discard_pile, &c.exhaust_pile, &c.in_play}) {
        for (const CombatCard& card : *pile) {
            if (!seen.insert(card.instance).second) return "card in two places";
        }
    }
    return {};
}

// Needs a pending choice, since the optional is read without a check. The values to send are built
// before the fight is resumed, and nothing reads the old request after that.
void answer_pending(Combat& c, auralith::Wyrand& rng) {
    const PendingChoice& p = *c.pending;
    if (const auto* r = std::get_if<pending::Rhythm>(&p)) {
        std::vector<std::uint8_t> hits(r->hits);
        for (auto& h : hits) h = static_cast<std::uint8_t>(rng.below_u32(2));
        c.resolve_rhythm(std::move(hits));
        return;
    }
    if (std::holds_alternative<pending::Question>(p)) {
        c.answer_question(rng.below_u64(3));
        return;
    }
    std::vector<std::uint32_t> candidates = *choice_candidates(p);
    rng.shuffle(candidates);
    // Choices that have no max field count as 0, so they are answered with an empty selection.
    // Shuffling first makes the cut to max a random pick.
    const std::uint64_t max = std::visit(
        [](const auto& v) -> std::uint64_t {
            if constexpr (requires { v.max; }) return v.max;
            return 0;
        },
        p);
    if (candidates.size() > max) candidates.resize(max);
    c.resolve_card_choice(std::move(candidates));
}

struct FightResult {
    Outcome outcome = Outcome::Running;
    std::string fault;
};

// The seed settles everything: this generator makes the test's choices and the fight gets the same
// seed for its own, so a reported group and seed replay the same fight. Decks hold 8 to 15 cards,
// each relic has a chance of 1 in 6, and hp runs from 40 to 99.
FightResult play_random_fight(const std::vector<std::string_view>& group, std::uint64_t seed) {
    auralith::Wyrand rng(seed * 7919 + 13);
    FightSpec spec;
    for (const std::string_view id : group) spec.enemies.emplace_back(id);
    static const std::vector<std::string_view> kDeckCards = deck_cards();
    const std::uint64_t cards = 8 + rng.below_u64(8);
    for (std::uint64_t k = 0; k < cards; ++k) spec.deck.emplace_back(kDeckCards[rng.below_u64(kDeckCards.size())]);
    for (const RelicDef& r : content::relics::RELICS) {
        if (rng.below_u32(6) == 0) spec.relics.emplace_back(r.id);
    }
    spec.seed = seed;
    spec.region = static_cast<Region>(rng.below_u32(3));
    spec.hp = 40 + static_cast<std::int32_t>(rng.below_u32(60));
    spec.max_hp = spec.hp;
    Combat c = make_fight(spec);
    c.start();
    // Outcomes below Victory are those in which the fight goes on, including Waiting. The step and
    // turn limits end fights that would drag on.
    for (int step = 0; step < 3000 && c.outcome < Outcome::Victory && c.turn <= 60; ++step) {
        if (std::string fault = broken_invariant(c); !fault.empty()) return {c.outcome, fault};
        if (c.outcome == Outcome::Waiting) {
            answer_pending(c, rng);
            continue;
        }
        std::vector<std::uint32_t> playable;
        // Cards are listed without asking whether they can be played now, and the target may be
        // absent or already dead. play_card has to refuse such calls without breaking an
        // invariant; its answer is ignored.
        for (const CombatCard& card : c.hand) playable.push_back(card.instance);
        if (playable.empty() || rng.below_u32(5) == 0) {
            c.end_turn();
            continue;
        }
        const std::uint32_t inst = playable[rng.below_u64(playable.size())];
        std::optional<std::size_t> target;
        if (!c.enemies.empty() && rng.below_u32(4) != 0) target = rng.below_u64(c.enemies.size());
        c.play_card(inst, target);
    }
    if (std::string fault = broken_invariant(c); !fault.empty()) return {c.outcome, fault};
    if (c.outcome >= Outcome::Victory) {
        // Once the fight is over, ending the turn or playing a card must add no event.
        const std::size_t events = c.events.size();
        c.end_turn();
        if (!c.hand.empty()) c.play_card(c.hand[0].instance, std::nullopt);
        if (c.events.size() != events) return {c.outcome, "event after the end"};
    }
    return {c.outcome, {}};
}

// 17 groups with 40 seeds each make 680 fights. Adding 1000 per group keeps their seeds apart: 1
// to 40, then 1001 to 1040. A fight that throws is reported and skipped, so it does not count in
// the total.
TEST(Act1Fights, EveryEncounterEndsCleanly) {
    std::vector<std::vector<std::string_view>> groups;
    for (const CombatKind kind : {CombatKind::Normal, CombatKind::Elite, CombatKind::Boss})
        for (auto& g : content::enemies::encounters(1, kind)) groups.push_back(g);
    ASSERT_EQ(groups.size(), 17u);
    int ended = 0, total = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            FightResult r;
            try {
                r = play_random_fight(groups[g], seed + 1000 * g);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "group " << g << " seed " << seed << ": fatal " << e.what();
                continue;
            }
            EXPECT_TRUE(r.fault.empty()) << "group " << g << " seed " << seed << ": " << r.fault;
            ended += r.outcome >= Outcome::Victory ? 1 : 0;
            ++total;
        }
    }
    // Most fights end inside the cap; the rest stop at 60 turns.
    EXPECT_GT(ended, total / 2);
}

}  // namespace
}  // namespace naipora
