// Setting up a fight, the turn machine, card play, choices and potions.
#include <gtest/gtest.h>

#include "auralith/fatal_error.hpp"
#include "auralith/wyrand.hpp"
#include "rows.hpp"

namespace {

using namespace rules_test;
// Drives a Combat from outside and checks what it leaves behind. A fight comes from Combat::create
// with a CombatSetup or from make_fight, is adjusted through put, give_relic and direct field
// writes, and then moves on by a public call or by a queued PhaseAction and run_actions. Results
// are read from the combat's fields, from c.events (through event_names and events_of) and from
// hook_log, where the test rows record their calls. Events pile up over a fight, so several tests
// clear them before the step they measure. When an answer is needed the machine stops with pending
// set and outcome Waiting, and a resolve call carries it on.
const FighterRef P = FighterRef::player();
const FighterRef E0 = FighterRef::enemy(0);

// An empty deck argument is replaced by seven cards, so the five-card opening draw leaves two in
// the pile. Tests that count generator steps rely on the seed being 5.
CombatSetup setup_with(std::vector<std::string> enemies, std::vector<std::string> deck = {}) {
    CombatSetup s;
    if (deck.empty()) deck = {"golpe", "golpe", "golpe", "escudo", "escudo", "gratis", "caro"};
    for (auto& id : deck) s.deck.push_back({id, false});
    s.enemies = std::move(enemies);
    s.seed = 5;
    s.hp = 50;
    s.max_hp = 50;
    s.region = Region::Espana;
    return s;
}

TEST(Setup, DropsUnknownIdsAndNumbersKnownCards) {
    TestRows rows;
    // The unknown id sits between known ones, so a gap in the numbering would show: the three
    // known cards must get 1, 2 and 3, and the next free id must be 4.
    CombatSetup s = setup_with({"dummy"}, {"golpe", "no-existe", "escudo", "gratis"});
    s.relics = {{"tapones", 3}, {"no-existe", 1}};
    s.potions = {"bomba", "no-existe", "revivir"};
    Combat c = Combat::create(s);
    std::vector<std::uint32_t> instances;
    for (const auto& card : c.draw_pile) instances.push_back(card.instance);
    // Sorted because the test is about which numbers were handed out, not about where the cards
    // ended up in the draw pile.
    std::sort(instances.begin(), instances.end());
    EXPECT_EQ(instances, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(c.next_card_id, 4u);
    ASSERT_EQ(c.relics.size(), 1u);
    EXPECT_EQ(c.relics[0].counter, 3);
    EXPECT_EQ(c.potions, (std::vector<std::string_view>{"bomba", "revivir"}));
    EXPECT_TRUE(c.events.empty());
    // An unknown enemy is fatal, unlike unknown cards, relics and potions, which are dropped.
    s.enemies = {"nadie"};
    try {
        (void)Combat::create(s);
        FAIL();
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "unknown enemy nadie");
    }
}

TEST(Setup, EnemyHpByDesesperacionAndVariantDraws) {
    TestRows rows;
    struct Case {
        const char* id;
        std::uint8_t level;
        std::int32_t hp;
    };
    // The pairs pin both sides of a threshold: jefe has 200 at level 9 and 230 at level 10,
    // normal45 has 45 at level 0 and 49 at level 1. A tenth more than 45 is 49.5, so the fraction
    // is cut, not rounded up.
    for (const Case& k : {Case{"jefe", 10, 230}, Case{"jefe", 9, 200}, Case{"normal45", 1, 49}, Case{"normal45", 0, 45},
                          Case{"elite", 10, 50}, Case{"parte", 10, 10}}) {
        CombatSetup s = setup_with({k.id});
        s.desesperacion = k.level;
        Combat c = Combat::create(s);
        EXPECT_EQ(c.enemies[0].max_hp, k.hp) << k.id << " " << int(k.level);
        EXPECT_EQ(c.enemies[0].hp, k.hp);
    }
    // A one-card deck needs no shuffle draws, so the two steps counted below come from the two
    // enemies, one variant draw for each.
    CombatSetup s = setup_with({"dummy", "dummy"}, {"golpe"});
    s.region = Region::Ambas;
    Combat c = Combat::create(s);
    EXPECT_EQ(auralith::Wyrand::steps_between(5, c.rng), 2u);
    // With a single region the variant is fixed without a draw: the generator still holds the seed
    // 5 and the enemy gets variant 2. Drawing here anyway would shift later random results of the
    // fight.
    s.region = Region::Latam;
    Combat d = Combat::create(s);
    EXPECT_EQ(d.rng, 5u);
    EXPECT_EQ(d.enemies[1].variant, 2);
}

TEST(Start, FirstTurnEvents) {
    TestRows rows;
    Combat c = Combat::create(setup_with({"dummy"}));
    c.block = 4;  // combat-start block is kept on turn 1
    c.start();
    const auto names = event_names(c);
    // The five draws come before Energy, which closes the turn start; the checks below and in
    // EnergyBySaturation rely on that by reading events.back().
    EXPECT_EQ(names, (std::vector<std::string>{"TurnStart", "CardDrawn", "CardDrawn", "CardDrawn", "CardDrawn",
                                               "CardDrawn", "Energy"}));
    EXPECT_EQ(std::get<combat_event::TurnStart>(c.events[0]).turn, 1u);
    EXPECT_EQ(std::get<combat_event::Energy>(c.events.back()), (combat_event::Energy{3, 0}));
    EXPECT_EQ(c.block, 4);
    EXPECT_EQ(c.hand.size(), 5u);
    EXPECT_EQ(hook_log().front(), "react 0 CombatStart");
    // From turn 2 the block is lost with its event, after TurnStart.
    c.events.clear();
    c.block = 3;
    // Without hits the enemy cannot eat the 3 block. Its normal hit takes 5 hp in
    // ReactionsAndEnemyTurnOrder, so the block would be gone before the turn start and no
    // BlockLost would follow.
    c.enemies[0].intent.hits = 0;
    EXPECT_EQ(c.end_turn(), PlayError::Ok);
    const auto later = event_names(c);
    auto it = std::find(later.begin(), later.end(), "TurnStart");
    ASSERT_NE(it, later.end());
    EXPECT_EQ(*(it + 1), "BlockLost");
    EXPECT_EQ(c.block, 0);
    EXPECT_EQ(c.turn, 2u);
}

TEST(TurnStart, EnergyBySaturation) {
    TestRows rows;
    struct Case {
        std::int32_t saturation;
        bool tapones;
        std::int32_t energy;
    };
    // Saturation 5 costs one energy and 10 costs two. The relic tapones moves the first step from
    // 5 to 6 but leaves the second at 10, hence 3 energy at 5, 2 at 6 and still 1 at 10.
    for (const Case& k : {Case{4, false, 3}, Case{5, false, 2}, Case{9, false, 2}, Case{10, false, 1},
                          Case{5, true, 3}, Case{6, true, 2}, Case{10, true, 1}}) {
        Combat c = Combat::create(setup_with({"dummy"}));
        if (k.tapones) give_relic(c, "tapones");
        c.saturation = k.saturation;
        c.start();
        // The second value of the event is the energy withheld, so the two add up to 3: saturation
        // 9 gives 2 and 1.
        EXPECT_EQ(std::get<combat_event::Energy>(c.events.back()), (combat_event::Energy{k.energy, 3 - k.energy}))
            << k.saturation << " " << k.tapones;
        EXPECT_EQ(c.energy, k.energy);
    }
}

TEST(TurnEnd, NoiseRuleEtherealAndRetain) {
    TestRows rows;
    struct Case {
        int noise;
        bool verbosidad;
        std::int32_t start, expect;
    };
    // With no ruido in hand saturation falls by 2 and stops at 0, so 3 becomes 1 and 1 becomes 0.
    // Otherwise it rises by one per ruido, 3 to 5 with two of them. The power verbosidad-minima
    // takes one off that rise: two add 1, and a single one adds nothing but still prevents the
    // fall.
    for (const Case& k : {Case{2, true, 3, 4}, Case{1, true, 3, 3}, Case{0, false, 3, 1}, Case{0, false, 1, 0},
                          Case{2, false, 3, 5}}) {
        Combat c = make_fight({"dummy"});
        c.enemies[0].intent.hits = 0;
        c.turn = 1;
        c.saturation = k.start;
        if (k.verbosidad) c.add_power("verbosidad-minima", 1);
        for (int i = 0; i < k.noise; ++i) put(c, "ruido", Pile::Hand);
        // Queues the phase directly instead of calling end_turn. run_actions then carries on
        // through the enemy turn into the next player turn, so the checks see the state after
        // both.
        c.actions.push_back({PhaseKind::PlayerTurnEnd, 0});
        c.run_actions();
        EXPECT_EQ(c.saturation, k.expect) << k.noise << " " << k.verbosidad << " " << k.start;
    }
    Combat c = make_fight({"dummy"});
    c.enemies[0].intent.hits = 0;
    // Four cards, four ways out of the turn: etereo is exhausted, retenida stays by its own rule,
    // golpe stays because of the mark set below, and escudo is discarded.
    const auto eth = put(c, "etereo", Pile::Hand);
    const auto ret = put(c, "retenida", Pile::Hand);
    const auto marked = put(c, "golpe", Pile::Hand);
    const auto plain = put(c, "escudo", Pile::Hand);
    c.find_card_mut(marked)->retained = 1;
    c.find_card_mut(plain)->turn_cost_delta = 2;
    c.actions.push_back({PhaseKind::PlayerTurnEnd, 0});
    c.run_actions();
    EXPECT_EQ(event_names(c).front(), "CardExhausted");
    EXPECT_EQ(std::get<combat_event::CardExhausted>(c.events.front()).card.instance, eth);
    const auto names = event_names(c);
    // The turn-end discard is silent. CardDiscarded is not logged for it, though escudo did leave
    // the hand.
    EXPECT_EQ(std::count(names.begin(), names.end(), "CardDiscarded"), 0);
    // Turn start drew the discard back; the kept cards are still there, unmarked.
    EXPECT_NE(c.find_card(ret), nullptr);
    // The mark holds for one turn end. If it stayed set, the card would be kept again at the next
    // one.
    EXPECT_EQ(c.find_card(marked)->retained, 0);
    // A cost change made for the turn must end with it, also for a card that went through the
    // discard pile and was drawn again.
    EXPECT_EQ(c.find_card(plain)->turn_cost_delta, 0);
}

TEST(TurnEnd, ReactionsAndEnemyTurnOrder) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.turn = 1;
    // Enemy block lasts until that enemy's side acts again, so BlockLost comes right after
    // EnemyTurn and before the move.
    c.enemies[0].block = 3;
    c.end_turn();
    const auto names = event_names(c);
    // Takes the first six events and leaves out the following turn start; the vector must hold at
    // least six for the iterator to be valid.
    const std::vector<std::string> head(names.begin(), names.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"EnemyTurn", "BlockLost", "EnemyMove", "EnemyPhrase", "Damage",
                                              "IntentChanged"}));
    EXPECT_EQ(c.hp, 45);
    EXPECT_EQ(c.enemies[0].turns, 1);
    // A phrase was logged during the enemy turn, yet the flag reads 0 once end_turn has returned.
    EXPECT_EQ(c.enemy_spoke[0], 0);
    // The order matters to rows that react: end of the player's turn, end of the enemy's own turn,
    // then the start of the next player turn.
    EXPECT_EQ(hook_log(), (std::vector<std::string>{"react 0 PlayerTurnEnd", "react 0 OwnTurnEnd",
                                                    "react 0 PlayerTurnStart"}));
}

TEST(TurnEnd, EachExecutedIntentIsKeptBesideItsMoveName) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.turn = 1;
    // Must be a copy, because end_turn gives the enemy a new intent after it has acted.
    const Intent first = c.enemies[0].intent;
    c.end_turn();
    c.end_turn();
    const Enemy& e = c.enemies[0];
    ASSERT_EQ(e.intents_used.size(), 2u);
    ASSERT_EQ(e.moves_used.size(), 2u);
    EXPECT_EQ(e.intents_used[0], first);
    // intents_used and moves_used run in parallel: entry k of both describes the same executed
    // move, so anything that appends to one has to append to the other.
    for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(e.intents_used[k].name, e.moves_used[k]);
    EXPECT_EQ(e.intents_used.back(), e.last_intent);
}

TEST(TurnMachine, StunnedAndVanishedEnemiesSkip) {
    TestRows rows;
    Combat c = make_fight({"dummy", "dummy"});
    c.turn = 1;
    // Two different reasons to skip, one per enemy, so the notes show both the cause and that
    // enemies are handled in index order. Had either attacked, hp would be below 50.
    c.set_status(E0, Status::Desaparecido, 1);
    c.set_status(FighterRef::enemy(1), Status::Aturdido, 1);
    c.end_turn();
    EXPECT_EQ(c.hp, 50);
    auto notes = events_of<combat_event::EnemyNote>(c);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].key, "desaparecido");
    EXPECT_EQ(notes[1].key, "aturdido");
    // A skipped turn does not count as taken.
    EXPECT_EQ(c.enemies[0].turns, 0);
}

TEST(CanPlay, RefusalOrder) {
    TestRows rows;
    Combat c = make_fight({"dummy", "dummy"});
    // Energy stays at 0 for the first half, so golpe would be refused for that reason too. Getting
    // another error proves that the other check comes first.
    c.energy = 0;
    const auto golpe = put(c, "golpe", Pile::Hand);
    const auto ped = put(c, "pedestal", Pile::Hand);
    const auto gratis = put(c, "gratis", Pile::Hand);
    EXPECT_EQ(c.can_play(999, std::nullopt), PlayError::NotInHand);
    EXPECT_EQ(c.can_play(ped, std::nullopt), PlayError::Unplayable);
    // A limit of 0 already blocks the next card, while an empty optional means no limit.
    c.solo_admins_limit = 0;
    EXPECT_EQ(c.can_play(ped, std::nullopt), PlayError::Unplayable);  // injugable before the limit
    EXPECT_EQ(c.can_play(golpe, std::nullopt), PlayError::SoloAdmins);  // limit before energy
    c.solo_admins_limit.reset();
    c.set_status(P, Status::Inmovilizado, 1);
    EXPECT_EQ(c.can_play(golpe, std::nullopt), PlayError::Inmovilizado);  // before energy
    c.set_status(P, Status::Inmovilizado, 0);
    EXPECT_EQ(c.can_play(golpe, std::nullopt), PlayError::NoEnergy);  // energy before target
    c.energy = 3;
    EXPECT_EQ(c.can_play(golpe, std::nullopt), PlayError::NeedsTarget);
    // Index 5 is outside the two enemies. A missing target and a wrong one give different errors.
    EXPECT_EQ(c.can_play(golpe, 5), PlayError::BadTarget);
    EXPECT_EQ(c.can_play(golpe, 1), PlayError::Ok);
    EXPECT_EQ(c.can_play(gratis, 7), PlayError::Ok);  // no target needed: ignored
    EXPECT_TRUE(c.card_needs_target(golpe));
    // With one enemy left a target becomes optional, but naming the dead one is still an error and
    // is not redirected to the survivor.
    c.enemies[1].alive = 0;
    EXPECT_FALSE(c.card_needs_target(golpe));
    EXPECT_EQ(c.can_play(golpe, 1), PlayError::BadTarget);
    EXPECT_EQ(c.can_play(golpe, std::nullopt), PlayError::Ok);
    // The play is valid apart from the outcome, so Busy comes from the waiting fight alone.
    c.outcome = Outcome::Waiting;
    EXPECT_EQ(c.can_play(golpe, 0), PlayError::Busy);
    // can_play is a pure query: none of the calls above, refused or accepted, may leave an event.
    EXPECT_TRUE(c.events.empty());
}

TEST(PlayCard, AutomaticTargetPaysAndDiscards) {
    TestRows rows;
    Combat c = make_fight({"dummy", "dummy"});
    c.enemies[0].alive = 0;
    c.energy = 3;
    // The upgraded golpe leaves the dummy at 31, where the plain one in ExploreDiscardsOrPlaysFree
    // leaves it at 34.
    const auto g = put(c, "golpe", Pile::Hand, 1);
    EXPECT_EQ(c.play_card(g, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.energy, 2);
    EXPECT_EQ(std::get<combat_event::CardPlayed>(c.events[0]), (combat_event::CardPlayed{1, "golpe", 1}));
    EXPECT_EQ(c.enemies[1].hp, 31);
    EXPECT_EQ(c.discard_pile.back().instance, g);
    EXPECT_EQ(c.attacks_this_turn, 1);
    // The chosen target is recorded even though the caller passed none: with enemy 0 dead the play
    // resolves to index 1.
    EXPECT_EQ(c.plays_by_instance[g].last_target, std::optional<std::size_t>(1));
    // A power leaves no trace; agotar goes to the exhaust pile unless upgraded away.
    const auto pw = put(c, "poder-x", Pile::Hand);
    const auto ag = put(c, "agotable", Pile::Hand);
    const auto ag2 = put(c, "agotable", Pile::Hand, 1);
    c.play_card(pw, std::nullopt);
    c.play_card(ag, std::nullopt);
    // Set again so that the last card can be paid whatever the two plays before it cost.
    c.energy = 1;
    c.play_card(ag2, std::nullopt);
    EXPECT_EQ(c.find_card(pw), nullptr);
    EXPECT_EQ(c.exhaust_pile.back().instance, ag);
    EXPECT_EQ(c.discard_pile.back().instance, ag2);
    EXPECT_TRUE(c.in_play.empty());
}

TEST(PlayCard, ChuletaAtajosFirstCardOnly) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    give_relic(c, "chuleta-atajos");
    c.energy = 3;
    const auto a = put(c, "caro", Pile::Hand);
    const auto b = put(c, "caro", Pile::Hand);
    // The relic already shows in the price before the play, so what card_cost reports is what
    // play_card takes.
    EXPECT_EQ(c.card_cost(*c.find_card(a)), 0);
    c.play_card(a, std::nullopt);
    // RelicActivated comes before CardPlayed, and energy stays at 3 because nothing was paid.
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"RelicActivated", "CardPlayed"}));
    EXPECT_EQ(c.energy, 3);
    EXPECT_EQ(c.free_cards_this_turn, 1);
    // The first play used up the relic for this turn, so the second copy is back at its price of
    // 2. With the delta of -3 below the sum is -1, which becomes 0.
    EXPECT_EQ(c.card_cost(*c.find_card(b)), 2);
    // A negative delta floors at 0 and counts as free.
    c.find_card_mut(b)->cost_delta = -3;
    c.play_card(b, std::nullopt);
    EXPECT_EQ(c.free_cards_this_turn, 2);
}

TEST(PlayCard, EcoAndProximoAtaque) {
    TestRows rows;
    Combat c = make_fight({"normal45"});
    c.energy = 3;
    c.set_status(P, Status::ProximoAtaque, 4);
    c.set_status(P, Status::Eco, 1);
    const auto a = put(c, "anota", Pile::Hand);
    c.play_card(a, std::nullopt);
    // Eco runs the card's effect twice within one play. ProximoAtaque is moved into attack_bonus
    // once and stays for both runs, so each logs 4, and it is cleared only afterwards. Clearing it
    // between the runs would make the second log 0.
    EXPECT_EQ(hook_log(), (std::vector<std::string>{"anota " + std::to_string(a) + " bonus 4",
                                                    "anota " + std::to_string(a) + " bonus 4"}));
    EXPECT_EQ(c.attack_bonus, 0);
    EXPECT_EQ(c.player_status(Status::Eco), 0);
    EXPECT_EQ(c.player_status(Status::ProximoAtaque), 0);
    // Eco does not double a play that set a choice.
    hook_log().clear();
    c.set_status(P, Status::Eco, 1);
    const auto e = put(c, "elige", Pile::Hand);
    c.play_card(e, std::nullopt);
    EXPECT_EQ(hook_log(), (std::vector<std::string>{"play elige"}));
    // Eco is not spent either; it waits for a later card.
    EXPECT_EQ(c.player_status(Status::Eco), 1);
}

TEST(PlayCard, ArrastradoRedirectsExceptCruzar) {
    TestRows rows;
    Combat c = make_fight({"dummy", "dummy"});
    c.energy = 3;
    c.set_status(P, Status::Arrastrado, 1);
    // This card is exempt from Arrastrado: it hits the enemy the player chose and leaves the
    // status in place for the next card.
    const auto cr = put(c, "cruzar-sin-ayuda", Pile::Hand);
    c.play_card(cr, 1);
    EXPECT_EQ(c.player_status(Status::Arrastrado), 1);
    EXPECT_EQ(c.enemies[1].hp, 36);
    const auto g = put(c, "golpe", Pile::Hand);
    c.play_card(g, 1);
    EXPECT_EQ(c.player_status(Status::Arrastrado), 0);
    // The events still include the first play, so the Note about the redirect sits at index 2 and
    // not at the front.
    EXPECT_EQ(event_names(c)[2], "Note");
}

TEST(PlayCard, FreePlayOfUnplayable) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    const auto p = put(c, "pedestal", Pile::Hand);
    // The free play of an unplayable card does not fail. The card goes from the hand to the
    // discard pile without an effect or an event.
    c.play_card_free(p, std::nullopt);
    EXPECT_TRUE(c.events.empty());
    EXPECT_EQ(c.discard_pile.back().instance, p);
}

TEST(Choices, MaxMinEmptyAndDuplicates) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.energy = 3;
    const auto x = put(c, "golpe", Pile::Hand);
    const auto y = put(c, "escudo", Pile::Hand);
    const auto z = put(c, "gratis", Pile::Hand);
    const auto e = put(c, "elige", Pile::Hand, 1);  // min 2, max 2
    c.play_card(e, std::nullopt);
    ASSERT_TRUE(c.pending);
    EXPECT_EQ(c.outcome, Outcome::Waiting);
    EXPECT_EQ(c.end_turn(), PlayError::Busy);
    // Below the minimum of 2, so the answer is refused and the offer stays open for another try.
    c.resolve_card_choice({});
    EXPECT_TRUE(c.pending);
    c.resolve_card_choice({x, x});  // one card named twice counts once
    EXPECT_TRUE(c.pending);
    // The fight waits for cards, so answers meant for a rhythm or a question must leave the
    // pending choice untouched.
    c.resolve_rhythm({1});  // wrong kind of answer: ignored
    c.answer_question(0);
    EXPECT_TRUE(c.pending);
    // The answer is filtered before it is counted: 999 is no candidate, the second y is a repeat,
    // and of y, z, x the maximum of 2 keeps the first two. The hook therefore gets y and z.
    c.resolve_card_choice({999, y, y, z, x});
    EXPECT_FALSE(c.pending);
    EXPECT_EQ(c.outcome, Outcome::Running);
    EXPECT_EQ(hook_log().back(), "choice " + std::to_string(y) + " " + std::to_string(z));
    EXPECT_NE(c.find_card(x), nullptr);
    EXPECT_EQ(c.exhaust_pile.size(), 2u);
}

TEST(Choices, MinAboveCandidatesAndRetainMax) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    const auto only = put(c, "golpe", Pile::Hand);
    // The minimum is 2 but there is a single candidate. The minimum has to give way to the number
    // of candidates, otherwise no answer could ever close the choice.
    c.set_pending(pending::Cards{std::nullopt, "elige", 50, 1, {only}, "p", 2, 2});
    c.resolve_card_choice({only});
    EXPECT_FALSE(c.pending);
    const auto a = put(c, "escudo", Pile::Hand);
    c.set_pending(pending::Retain{{only, a}, "combate-elige-retener", 0, 1});
    // The maximum of 1 cuts by the order of the answer, not of the offer: a is named first and is
    // kept, although the offer lists it second.
    c.resolve_card_choice({a, only});
    EXPECT_EQ(c.find_card(a)->retained, 1);
    EXPECT_EQ(c.find_card(only)->retained, 0);
}

TEST(Choices, RetainWithRinonera) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.turn = 1;
    c.enemies[0].intent.hits = 0;
    give_relic(c, "rinonera");
    // Neither card is worth offering: one is exhausted at turn end and the other stays anyway. An
    // offer without candidates would stop the fight for nothing.
    put(c, "etereo", Pile::Hand);
    put(c, "retenida", Pile::Hand);
    EXPECT_EQ(c.end_turn(), PlayError::Ok);  // nothing to offer: the turn ends
    EXPECT_EQ(c.turn, 2u);
    const auto g = put(c, "golpe", Pile::Hand);
    c.events.clear();
    c.end_turn();
    ASSERT_TRUE(c.pending);
    // Refers into c.pending, so it must not be read after resolve_card_choice has cleared the
    // choice.
    const auto& r = std::get<pending::Retain>(*c.pending);
    EXPECT_EQ(r.max, 1u);
    // The offer comes before the turn end has any effect, so nothing may be logged until it is
    // answered.
    EXPECT_TRUE(c.events.empty());
    c.resolve_card_choice({g});
    // The answer resumes the interrupted turn end and runs on to turn 3, with no second end_turn
    // from the caller.
    EXPECT_EQ(c.turn, 3u);
    EXPECT_NE(card_in(c.hand, g), nullptr);
}

TEST(Choices, ExploreDiscardsOrPlaysFree) {
    TestRows rows;
    struct Case {
        bool take;
        const char* card;
        std::optional<std::size_t> target;  // of the play: only a card that takes one is aimed
    };
    for (const Case k :
         {Case{false, "golpe", std::nullopt}, Case{true, "golpe", 0}, Case{true, "escudo", std::nullopt}}) {
        SCOPED_TRACE(std::string(k.card) + (k.take ? " taken" : " left"));
        Combat c = make_fight({"dummy", "dummy"});
        for (Enemy& e : c.enemies) e.intent.hits = 0;
        c.add_power("modo-exploracion", 1);
        // Seven copies: the turn start draws five and two remain, so there is a top card to offer.
        for (int i = 0; i < 7; ++i) put(c, k.card, Pile::Draw);
        c.actions.push_back({PhaseKind::PlayerTurnStart, 0});
        c.run_actions();
        ASSERT_TRUE(c.pending);
        const auto top = std::get<pending::Explore>(*c.pending).instance;
        // The top of the draw pile is the back of the vector.
        EXPECT_EQ(top, c.draw_pile.back().instance);
        c.events.clear();
        c.resolve_card_choice(k.take ? std::vector<std::uint32_t>{top} : std::vector<std::uint32_t>{});
        EXPECT_EQ(event_names(c).front(), k.take ? "CardPlayed" : "CardDiscarded");
        // Playing from the offer costs nothing, so the energy is still the full 3 of the turn
        // start.
        EXPECT_EQ(c.energy, 3);
        if (k.take) {
            EXPECT_EQ(std::get<combat_event::CardPlayed>(c.events.front()).target, k.target);
            EXPECT_EQ(c.plays_by_instance.at(top).last_target, k.target);
            // The mark for a free play must be gone once the card is discarded, or the same copy
            // would be free again later.
            EXPECT_EQ(c.discard_pile.back().free, 0);
        }
        if (k.take && k.target) EXPECT_EQ(c.enemies[0].hp, 34);
    }
}

// An unplayable card on top is refused when the player asks to play it: the
// offer stays, nothing moves and nothing is logged; discarding it still works.
TEST(Choices, ExploreRefusesToPlayAnUnplayableCard) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.enemies[0].intent.hits = 0;
    c.add_power("modo-exploracion", 1);
    // Under the five cards the turn draws.
    const auto top = put(c, "pedestal", Pile::Draw);
    for (int i = 0; i < 5; ++i) put(c, "golpe", Pile::Draw);
    c.actions.push_back({PhaseKind::PlayerTurnStart, 0});
    c.run_actions();
    ASSERT_TRUE(c.pending);
    ASSERT_EQ(std::get<pending::Explore>(*c.pending).instance, top);
    // Kept by value so that the comparison after the refused answer is with the old offer and not
    // with the object itself.
    const PendingChoice offer = *c.pending;
    c.events.clear();
    c.resolve_card_choice({top});
    EXPECT_EQ(c.pending, offer);
    EXPECT_EQ(c.outcome, Outcome::Waiting);
    EXPECT_EQ(c.draw_pile.back().instance, top);
    EXPECT_TRUE(c.events.empty());
    c.resolve_card_choice({});
    EXPECT_FALSE(c.pending);
    EXPECT_EQ(event_names(c).front(), "CardDiscarded");
    EXPECT_EQ(c.discard_pile.back().instance, top);
}

TEST(Rhythm, CardAnswerPaddedAndCut) {
    TestRows rows;
    struct Case {
        std::vector<std::uint8_t> answer;
        std::string log;
        std::uint32_t perfect;
    };
    // An answer is fitted to the 3 hits and then logged per hit, where a 1 becomes 0 (perfect) and
    // a 0 becomes 1. The short {1} is filled up with misses to 1 0 0 and logs 0 1 1 with one
    // perfect hit. The long one is cut to 1 0 1 and logs 0 1 0 with two.
    for (const Case& k : {Case{{1}, "ritmo 0 1 1", 1}, Case{{1, 0, 1, 1, 1}, "ritmo 0 1 0", 2}}) {
        Combat c = make_fight({"normal45"});
        c.energy = 3;
        const auto r = put(c, "ritmo", Pile::Hand);
        c.play_card(r, std::nullopt);
        ASSERT_TRUE(c.pending);
        const auto& req = std::get<pending::Rhythm>(*c.pending);
        EXPECT_EQ(req.hits, 3u);
        EXPECT_EQ(req.tempo, 120u);
        // The card stays in play while the rhythm is open and leaves it only when the answer has
        // been applied.
        EXPECT_EQ(c.in_play.size(), 1u);
        c.resolve_rhythm(k.answer);
        EXPECT_EQ(hook_log().back(), k.log);
        EXPECT_EQ(events_of<combat_event::RhythmSummary>(c).back(), (combat_event::RhythmSummary{3, k.perfect}));
        EXPECT_FALSE(c.rhythm_card);
        EXPECT_TRUE(c.in_play.empty());
    }
    Combat c = make_fight({"normal45"});
    // With auto_rhythm there is no stop: the play finishes at once and its hits carry a third
    // value, 2, apart from the two an answer can give.
    c.auto_rhythm = 1;
    c.energy = 3;
    c.play_card(put(c, "ritmo", Pile::Hand), std::nullopt);
    EXPECT_FALSE(c.pending);
    EXPECT_EQ(hook_log().back(), "ritmo 2 2 2");
}

TEST(Rhythm, EnemyAttackWaitsForTheAnswer) {
    TestRows rows;
    Combat c = make_fight({"ritmico"});
    c.turn = 1;
    c.end_turn();
    ASSERT_TRUE(c.pending);
    const auto& req = std::get<pending::Rhythm>(*c.pending);
    EXPECT_EQ(req.pattern, std::optional<std::int32_t>(5));
    EXPECT_EQ(req.tempo, 100u);
    // The enemy's action stays at the front of the queue while the fight waits. Removing it early
    // would lose the attack when the answer comes.
    EXPECT_EQ(c.actions.front(), (PhaseAction{PhaseKind::EnemyAct, 0}));
    c.resolve_rhythm({1, 0, 0});
    // The resumed attack takes 16 of the 50 hp, and the same call goes on to the next player turn.
    EXPECT_EQ(c.hp, 34);
    EXPECT_EQ(c.turn, 2u);
}

TEST(Questions, AskedAtTurnStartAndAnswered) {
    TestRows rows;
    Combat c = make_fight({"preguntador"});
    c.turn = 1;
    c.end_turn();
    ASSERT_TRUE(c.pending);
    // end_turn has run through the enemy turn and stopped at the new turn start, where the
    // question is put.
    EXPECT_EQ(std::get<pending::Question>(*c.pending), (pending::Question{0, 2}));
    c.answer_question(1);
    EXPECT_EQ(hook_log().back(), "react 0 Answer 1");
    EXPECT_FALSE(c.pending);
    // Desentendido swallows the next question move.
    c.set_status(P, Status::Desentendido, 1);
    c.end_turn();
    EXPECT_FALSE(c.pending);
    // The status is spent in place of the question, and a note tells the player why none appeared.
    EXPECT_EQ(c.player_status(Status::Desentendido), 0);
    EXPECT_EQ(events_of<combat_event::Note>(c).back().key, "combate-pregunta-ignorada");
}

TEST(Questions, PreguntonIsNotIgnoredByTheTurnMachine) {
    TestRows rows;
    Combat c = make_fight({"pregunton"});
    c.turn = 1;
    c.set_status(P, Status::Desentendido, 1);
    c.end_turn();
    ASSERT_TRUE(c.pending);
    // For this enemy the question is put all the same and the status keeps its value of 1.
    EXPECT_EQ(c.player_status(Status::Desentendido), 1);
}

TEST(TurnMachine, TriggersOnlyForCardsHeldBeforeTheDraw) {
    TestRows rows;
    Combat c = make_fight({"normal45"});
    c.enemies[0].intent.hits = 0;
    c.turn = 1;
    const auto held = put(c, "vigia", Pile::Hand);
    // Without the mark the card would be discarded at turn end and would not count as held at the
    // next turn start.
    c.find_card_mut(held)->retained = 1;
    const auto drawn = put(c, "vigia", Pile::Draw);
    c.end_turn();
    const std::vector<std::string> expect = {
        "trigger " + std::to_string(held) + " 2",  // turn end, in hand
        "trigger " + std::to_string(drawn) + " 0",  // drawn at the next turn start
        "trigger " + std::to_string(held) + " 1",  // turn start, held before the draw
    };
    // Both copies are in hand when the turn-start triggers run, after the draw, yet the drawn one
    // gets none. The cards to trigger must therefore be noted before drawing, or its log would
    // also contain a 1.
    EXPECT_EQ(hook_log(), expect);
}

TEST(TurnMachine, BurocraciaKillStillQueuesTheAction) {
    TestRows rows;
    Combat c = make_fight({"normal45", "normal45"});
    c.turn = 1;
    // Burocracia deals its value as damage: 4 against 3 hp kills this enemy, while the other falls
    // from 45 to 43 and its status drops from 2 to 1.
    c.enemies[0].hp = 3;
    c.set_status(E0, Status::Burocracia, 4);
    c.set_status(FighterRef::enemy(1), Status::Burocracia, 2);
    c.end_turn();
    EXPECT_EQ(c.enemies[0].alive, 0);
    EXPECT_EQ(c.enemies[1].hp, 43);
    EXPECT_EQ(c.enemies[1].status(Status::Burocracia), 1);
    EXPECT_EQ(c.hp, 45);  // only the living enemy attacked
    // The dead enemy's turn must pass without an attack and without stalling the queue, so that
    // turn 2 is reached.
    EXPECT_EQ(c.turn, 2u);
}

TEST(Potions, RefusedAndUsed) {
    TestRows rows;
    Combat c = make_fight({"normal45", "normal45"});
    c.potions = {"revivir", "bomba", "escudo-pocion"};
    // A passive potion cannot be drunk by hand; EndCheck shows it being used at 0 hp. Index 3 is
    // one past the last slot.
    EXPECT_EQ(c.use_potion(0, std::nullopt), PotionError::Passive);
    EXPECT_EQ(c.use_potion(3, std::nullopt), PotionError::NoPotion);
    EXPECT_EQ(c.use_potion(1, std::nullopt), PotionError::NeedsTarget);
    EXPECT_EQ(c.use_potion(1, 4), PotionError::BadTarget);
    EXPECT_TRUE(c.events.empty());
    // The target is dropped for a potion that takes none, so the hook sees none and not 1.
    EXPECT_EQ(c.use_potion(2, 1), PotionError::Ok);
    EXPECT_EQ(hook_log().back(), "potion escudo none");
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"PotionUsed", "BlockGained"}));
    c.enemies[0].alive = 0;
    c.events.clear();
    // The used potion sat behind bomba, so bomba is still in slot 1. With one enemy alive its
    // target is filled in, as for cards.
    EXPECT_EQ(c.use_potion(1, std::nullopt), PotionError::Ok);
    EXPECT_EQ(hook_log().back(), "potion bomba 1");
    EXPECT_EQ(event_names(c).front(), "PotionUsed");
    EXPECT_EQ(c.potions, (std::vector<std::string_view>{"revivir"}));
    c.outcome = Outcome::Waiting;
    // Slot 0 holds the passive potion, so Busy shows that the outcome is checked before the potion
    // itself.
    EXPECT_EQ(c.check_potion(0, std::nullopt), PotionError::Busy);
}

TEST(Potions, SlotZeroOfThreeAndUnknownRowIsFatal) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.potions = {"escudo-pocion", "bomba", "revivir"};
    c.use_potion(0, std::nullopt);
    // Later potions move down a slot, so an index held by a caller is stale after a use.
    EXPECT_EQ(c.potions, (std::vector<std::string_view>{"bomba", "revivir"}));
    // Written straight into the field, past the filter in Combat::create. An id without a row is
    // fatal here and not a PotionError.
    c.potions = {"nada"};
    try {
        c.check_potion(0, std::nullopt);
        FAIL();
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "unknown consumable nada");
    }
}

TEST(EndCheck, RevivirThenKitThenDefeat) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    c.max_hp = 2;
    c.potions = {"bomba", "revivir"};
    give_relic(c, "kit-reparacion");
    c.hp = 0;
    c.check_end();
    EXPECT_EQ(c.hp, 1);  // 30% of 2 is 0, at least 1
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"PotionUsed", "Healed"}));
    EXPECT_EQ(c.potions, (std::vector<std::string_view>{"bomba"}));
    // With 70 max hp, 30% would be 21. The 20 below shows that the relic does not share the
    // potion's formula.
    c.max_hp = 70;
    c.hp = 0;
    c.check_end();
    EXPECT_EQ(c.hp, 20);
    EXPECT_EQ(c.relics[0].used, 1);
    EXPECT_EQ(c.relics[0].counter, 1);
    // Potion and relic are both spent, so this time the fight is lost. The open question has to go
    // too, or a finished fight would still wait for an answer.
    c.hp = 0;
    c.set_pending(pending::Question{0, 1});
    c.events.clear();
    c.check_end();
    EXPECT_EQ(c.outcome, Outcome::Defeat);
    EXPECT_FALSE(c.pending);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"Died", "Defeat"}));
    c.events.clear();
    EXPECT_EQ(c.end_turn(), PlayError::Busy);
    EXPECT_EQ(c.use_potion(0, 0), PotionError::Busy);
    EXPECT_TRUE(c.events.empty());
}

TEST(EndCheck, TorneoOroBeforeTurnSix) {
    TestRows rows;
    for (std::uint32_t turn : {5u, 6u}) {
        Combat c = make_fight({"dummy"});
        give_relic(c, "grabadora");
        c.gold = 10;
        c.turn = turn;
        c.counters["torneo-oro"] = 7;
        // One blow kills the last enemy, and the victory follows from deal_damage itself without a
        // call to check_end.
        c.deal_damage(E0, 100, P);
        // The counter pays out up to turn 5: 10 plus 7 is 17. From turn 6 on the gold stays at 10.
        EXPECT_EQ(c.gold, turn < 6 ? 17 : 10);
        EXPECT_EQ(event_names(c).back(), "Victory");
        EXPECT_EQ(hook_log().back(), "relic 0 event 8");
    }
}

TEST(Spawn, MidFightAppearsWithForesight) {
    TestRows rows;
    Combat c = make_fight({"dummy"});
    give_relic(c, "audiodescripcion");
    c.turn = 1;
    const auto i = c.spawn_enemy("gigante");
    EXPECT_EQ(i, 1u);
    // The relic's foresight has to reach enemies that join later, not just those present when it
    // was given.
    EXPECT_EQ(c.enemies[1].foresight, 2);
    EXPECT_EQ(event_names(c), (std::vector<std::string>{"EnemyAppears", "IntentChanged"}));
    // enemy_spoke is indexed like enemies, so a spawn has to extend it as well.
    EXPECT_EQ(c.enemy_spoke.size(), 2u);
}

TEST(PendingChoice, SourceEqualityAndWholeEquality) {
    const PendingChoice a = pending::Retain{{1, 2}, "p", 0, 1};
    const PendingChoice b = pending::Retain{{3}, "p", 0, 1};
    // The candidates differ, {1, 2} against {3}, but same_source does not look at them, while
    // plain equality does.
    EXPECT_TRUE(same_source(a, b));
    EXPECT_FALSE(a == b);
    const PendingChoice c1 = pending::Cards{1, "x", 4, 0, {}, "p", 0, 1};
    const PendingChoice c2 = pending::Cards{std::nullopt, "x", 4, 0, {}, "p", 0, 1};
    // The two differ in nothing but the source card, 1 against none, and that is enough.
    EXPECT_FALSE(same_source(c1, c2));
    EXPECT_TRUE(same_source(c1, c1));
    const PendingChoice q = pending::Question{0, 1};
    // A question has no common source even with itself, so same_source cannot stand in for
    // equality.
    EXPECT_FALSE(same_source(q, q));
    EXPECT_TRUE(q == q);
}

}  // namespace
