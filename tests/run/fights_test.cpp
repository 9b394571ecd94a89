// Fights from a run: the encounter pool and the group a run prefers, what
// `fought` keeps, the set-up's filters, and the pending modifiers applied
// when a run's fight starts. Each operation's count of streams is behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/combat.hpp"
#include "run/fights.hpp"
#include "run/run.hpp"

namespace naipora {
namespace {

// Builds runs from fixed seeds, lets them choose and start fights, and compares the outcome with
// pinned ids and numbers. A pool depends on the act, the kind of fight and the fights done in the
// act; the run picks a group from it, preferring low counts in `fought`, and records the ids
// unless it is a boss. A set-up then copies what the run brings along, and starting the fight
// spends the modifiers waiting in the run. These steps change the run and its `rng_calls`, so
// comparisons start from copies of one run to draw the same streams.
naipora::Run fresh(std::uint64_t seed = 3) { return naipora::Run::create(seed, Region::Ambas, 0); }

// Flattens a pool into one string so that a failed comparison shows the whole order. Groups are
// split by " | " and members by "+": {{spam}, {spam, pregunton}} reads "spam | spam+pregunton".
std::string describe(const std::vector<run::EncounterGroup>& pool) {
    std::string s;
    for (const run::EncounterGroup& g : pool) {
        if (!s.empty()) s += " | ";
        for (std::size_t i = 0; i < g.size(); ++i) s += (i == 0 ? "" : "+") + std::string(g[i]);
    }
    return s;
}

// The pools' order decides every saved run's fights: pinned whole.
TEST(Fights, PoolsInTableOrder) {
    EXPECT_EQ(describe(run::encounter_pool(1, CombatKind::Normal, 0)),
              "spam | pregunton | audionotero | boton-sin-etiqueta | bot-atencion | confirmo | firma | rar | no-va");
    // With two fights done, the same nine single enemies keep their places and five larger groups
    // follow them, so both the narrowing and the order are pinned.
    EXPECT_EQ(describe(run::encounter_pool(1, CombatKind::Normal, 2)),
              "spam | pregunton | audionotero | boton-sin-etiqueta | bot-atencion | confirmo | firma | rar | no-va | "
              "notificaciones+notificaciones+notificaciones | spam+pregunton | boton-sin-etiqueta+spam | "
              "no-va+confirmo | firma+spam");
    EXPECT_EQ(describe(run::encounter_pool(1, CombatKind::Elite, 0)), "administrador | captcha");
    EXPECT_EQ(describe(run::encounter_pool(2, CombatKind::Normal, 1)),
              "agarrabrazos | admirador | bastonero | tocaperros | curandero | terraza | captador | perro-suelto | gps");
    EXPECT_EQ(describe(run::encounter_pool(2, CombatKind::Elite, 0)), "semaforo | conductor | aeropuerto");
    EXPECT_EQ(describe(run::encounter_pool(3, CombatKind::Normal, 7)),
              "experto | vendedor | velocista | influencer | ponente | networking | descriptor | aplaudidor | "
              "experto+velocista | influencer+vendedor | descriptor+vendedor | aplaudidor+vendedor");
    // Elite and boss pools are never narrowed to single enemies.
    EXPECT_EQ(describe(run::encounter_pool(3, CombatKind::Elite, 0)),
              "overlay | comite-presidencia+comite-secretaria+comite-consultoria | startup");
    EXPECT_EQ(describe(run::encounter_pool(1, CombatKind::Boss, 0)), "jefe-cadena");
    EXPECT_EQ(describe(run::encounter_pool(2, CombatKind::Boss, 0)), "jefe-obra");
    EXPECT_EQ(describe(run::encounter_pool(3, CombatKind::Boss, 0)), "jefe-actualizacion");
    // An act without encounter lists falls back to the last resort.
    EXPECT_EQ(describe(run::encounter_pool(4, CombatKind::Normal, 0)), "prueba");
}

TEST(Fights, TimesFoughtCountsTheMostFoughtId) {
    const std::vector<std::string> fought = {"spam", "pregunton", "spam", "spam"};
    // The group takes the highest count among its ids, not the sum: spam was fought three times
    // and pregunton once, which gives 3 and not 4.
    EXPECT_EQ(run::times_fought(fought, std::vector<std::string_view>{"spam", "pregunton"}), 3u);
    // An id named twice in the group does not double its count: 1, not 2.
    EXPECT_EQ(run::times_fought(fought, std::vector<std::string_view>{"pregunton", "pregunton"}), 1u);
    EXPECT_EQ(run::times_fought(fought, std::vector<std::string_view>{}), 0u);
    EXPECT_EQ(run::times_fought(fought, std::vector<std::string_view>{"Spam"}), 0u);  // bytes, case counts
}

TEST(Fights, PrefersTheLeastFoughtGroup) {
    // Every single enemy of act 1 fought but "rar": "rar" whatever the draw.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        naipora::Run r = fresh(seed);
        r.fought = {"spam", "pregunton", "audionotero", "boton-sin-etiqueta", "bot-atencion", "confirmo", "firma",
                    "no-va"};
        EXPECT_EQ(r.pick_encounter(CombatKind::Normal), (std::vector<std::string_view>{"rar"}));
        // A stream is taken even though one candidate is left; skipping the draw here would shift
        // the streams of whatever the run rolls later.
        EXPECT_EQ(r.rng_calls, 1u);
        EXPECT_EQ(r.fought.back(), "rar");
    }
    // Among groups fought equally often, each comes.
    std::set<std::string> met;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        naipora::Run r = fresh(seed);
        // spam at two and the other eight at zero leave eight equal candidates, which is where the
        // 8 below comes from.
        r.fought = {"spam", "spam"};
        const auto group = r.pick_encounter(CombatKind::Normal);
        ASSERT_EQ(group.size(), 1u);
        EXPECT_NE(group[0], "spam");
        met.emplace(group[0]);
    }
    EXPECT_EQ(met.size(), 8u);
}

TEST(Fights, FoughtKeepsEachGroupsDistinctIdsSorted) {
    bool met_pair = false, met_triple = false;
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        naipora::Run r = fresh(seed);
        // Two fights done in the act open the larger groups; at zero the pool would hold single
        // enemies, and neither flag could turn true.
        r.act_combats = 2;
        const std::vector<std::string_view> group = r.pick_encounter(CombatKind::Normal);
        std::vector<std::string_view> ids = group;
        // std::unique drops only neighbouring repeats, so the sort must come first; three
        // notificaciones then leave one.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        EXPECT_EQ(r.fought, std::vector<std::string>(ids.begin(), ids.end()));
        if (group == std::vector<std::string_view>{"spam", "pregunton"}) {
            met_pair = true;
            EXPECT_EQ(r.fought, (std::vector<std::string>{"pregunton", "spam"}));
        }
        if (group.size() == 3) {
            met_triple = true;
            EXPECT_EQ(r.fought, (std::vector<std::string>{"notificaciones"}));
        }
    }
    // Without these flags the loop would also pass if no seed had drawn the pair or the triple.
    EXPECT_TRUE(met_pair);
    EXPECT_TRUE(met_triple);

    // Repeats are kept across encounters.
    naipora::Run again = fresh();
    // Eight enemies at two fights each and spam at one: spam is the lowest although it has been
    // fought, and the pick lifts it to two.
    for (const char* id : {"pregunton", "audionotero", "boton-sin-etiqueta", "bot-atencion", "confirmo", "firma",
                           "rar", "no-va"})
        again.fought.insert(again.fought.end(), 2, id);
    again.fought.push_back("spam");
    EXPECT_EQ(again.pick_encounter(CombatKind::Normal), (std::vector<std::string_view>{"spam"}));
    EXPECT_EQ(std::count(again.fought.begin(), again.fought.end(), "spam"), 2);

    // A boss is never recorded, and its pool of one still takes a stream.
    naipora::Run r = fresh();
    r.fought = {"spam"};
    EXPECT_EQ(r.pick_encounter(CombatKind::Boss), (std::vector<std::string_view>{"jefe-cadena"}));
    EXPECT_EQ(r.fought, (std::vector<std::string>{"spam"}));
    EXPECT_EQ(r.rng_calls, 1u);
}

// The set-up's plain numbers on one line.
std::string numbers(const CombatSetup& s) {
    return "slots " + std::to_string(s.potion_slots) + " hp " + std::to_string(s.hp) + "/" + std::to_string(s.max_hp) +
           " gold " + std::to_string(s.gold) + " rhythm " + std::to_string(s.auto_rhythm) + " kind " +
           std::to_string(static_cast<int>(s.kind)) + " region " + std::to_string(static_cast<int>(s.region)) +
           " act " + std::to_string(s.act) + " level " + std::to_string(s.desesperacion);
}

TEST(Fights, SetupCopiesTheRunAndLeavesOutWhatCannotFight) {
    naipora::Run r = fresh(8);
    // The starter deck has 11 cards; these two make 13 in the run, and 12 in the fight once the
    // unknown one is dropped.
    r.add_card("carta-inexistente", true);
    r.add_card("explicar", true);
    r.relics.push_back({"kit-reparacion", 0});
    r.potions = {"curar", "no-existe"};
    r.hp = 41;
    r.gold = 7;
    r.act = 2;
    r.desesperacion = 6;
    r.region = Region::Latam;
    r.rng_calls = 4;
    const CombatSetup s = r.combat_setup(std::vector<std::string_view>{"gps", "gps"}, CombatKind::Elite, true);

    EXPECT_EQ(r.rng_calls, 5u);
    // The count goes from 4 to 5 first, and the fight's seed is the first number of stream 5 of
    // run seed 8. The same seed and count therefore give the same fight seed again.
    EXPECT_EQ(s.seed, auralith::Wyrand(run::stream_seed(8, 5)).next_u64());
    ASSERT_EQ(s.deck.size(), 12u);  // the unknown card stays behind
    EXPECT_EQ(s.deck.back(), (DeckCard{"explicar", true}));
    EXPECT_EQ(r.deck.size(), 13u);  // but stays in the run's deck
    EXPECT_EQ(s.relics, (std::vector<RelicState>{{"termo-cafe", 0}, {"kit-reparacion", 0}}));
    EXPECT_EQ(s.enemies, (std::vector<std::string>{"gps", "gps"}));
    // Unlike the deck, the belt is copied unfiltered: "no-existe" is still in it.
    EXPECT_EQ(s.potions, r.potions);
    EXPECT_EQ(numbers(s), "slots 3 hp 41/70 gold 7 rhythm 1 kind 1 region 1 act 2 level 6");

    // A used repair kit stays out of the fight.
    r.relics.back().counter = 1;
    EXPECT_EQ(r.combat_setup(std::vector<std::string_view>{"gps"}, CombatKind::Normal, false).relics,
              (std::vector<RelicState>{{"termo-cafe", 0}}));
}

TEST(Fights, PlaceholderSetup) {
    const CombatSetup s = CombatSetup::for_enemies({"spam"});
    ASSERT_EQ(s.deck.size(), run::starter_deck().size());
    for (std::size_t i = 0; i < s.deck.size(); ++i)
        EXPECT_EQ(s.deck[i], (DeckCard{std::string(run::starter_deck()[i]), false}));
    EXPECT_TRUE(s.relics.empty());
    EXPECT_EQ(s.enemies, (std::vector<std::string>{"spam"}));
    EXPECT_TRUE(s.potions.empty());
    EXPECT_EQ(s.seed, 1u);
    EXPECT_EQ(numbers(s), "slots 3 hp 70/70 gold 99 rhythm 0 kind 0 region 2 act 1 level 0");
}

// Looks only at the newest event and returns null when there is none or it holds another type, so
// callers check for null before they dereference. The pointer reaches into the combat's own event
// list and must not outlive it.
template <class E>
const E* last_event(const Combat& c) {
    return c.events.empty() ? nullptr : std::get_if<E>(&c.events.back());
}

TEST(Fights, StartAppliesAndZeroesTheNextFightsModifiers) {
    const std::vector<std::string_view> spam = {"spam"};
    naipora::Run plain = fresh();
    // Starts from a temporary copy, because starting a fight takes a stream; `plain` stays at
    // zero, and each fight below gets the control's seed.
    const Combat control = naipora::Run(plain).start_combat(spam, CombatKind::Normal, false);

    naipora::Run r = plain;
    r.next_combat = {2, 1, 0};
    Combat c = r.start_combat(spam, CombatKind::Normal, false);
    EXPECT_EQ(r.next_combat, NextCombat{});
    EXPECT_EQ(c.saturation, control.saturation + 2);
    EXPECT_EQ(c.energy, control.energy + 1);
    ASSERT_NE(last_event<combat_event::Energy>(c), nullptr);
    EXPECT_EQ(*last_event<combat_event::Energy>(c), (combat_event::Energy{control.energy + 1, 0}));
    EXPECT_EQ(c.player_status(Status::Vulnerable), 0);

    // Goes back to the untouched run, or this fight would draw the next stream and no longer match
    // the control.
    r = plain;
    r.next_combat = {0, 0, 2};
    c = r.start_combat(spam, CombatKind::Normal, false);
    EXPECT_EQ(c.player_status(Status::Vulnerable), 2);
    EXPECT_EQ(r.next_combat, NextCombat{});

    // Values of 0 or below are zeroed without any effect.
    r = plain;
    r.next_combat = {-1, -4, 0};
    c = r.start_combat(spam, CombatKind::Normal, false);
    EXPECT_EQ(r.next_combat, NextCombat{});
    EXPECT_EQ(c.saturation, control.saturation);
    EXPECT_EQ(c.energy, control.energy);
    // Equal event counts show that a zero or negative value is not even announced.
    EXPECT_EQ(c.events.size(), control.events.size());
    EXPECT_EQ(r.rng_calls, 1u);  // the fight seed only
}

TEST(Fights, BossBlockWaitsForTheBoss) {
    naipora::Run r = fresh();
    r.boss_block = 12;
    const Combat normal = r.start_combat(std::vector<std::string_view>{"spam"}, CombatKind::Normal, false);
    EXPECT_EQ(r.boss_block, 12);
    EXPECT_EQ(normal.block, 0);

    const std::vector<std::string_view> boss = {"jefe-cadena"};
    // The copy is taken after the normal fight, so control and boss fight share the next stream;
    // kind Normal keeps the stored block out, which leaves the 12 as the difference.
    const Combat control = naipora::Run(r).start_combat(boss, CombatKind::Normal, false);
    const Combat c = r.start_combat(boss, CombatKind::Boss, false);
    EXPECT_EQ(r.boss_block, 0);
    EXPECT_EQ(c.block, control.block + 12);
    ASSERT_NE(last_event<combat_event::BlockGained>(c), nullptr);
    EXPECT_EQ(*last_event<combat_event::BlockGained>(c),
              (combat_event::BlockGained{12, control.block + 12, FighterRef::player()}));
}

TEST(Fights, SeenEnemiesFromTheFightEachOnce) {
    naipora::Run r = fresh();
    // spam is known beforehand. The triple adds one entry and the pair adds only pregunton, in the
    // order of first meeting.
    r.seen_enemies = {"spam"};
    r.start_combat(std::vector<std::string_view>{"notificaciones", "notificaciones", "notificaciones"},
                   CombatKind::Normal, false);
    r.start_combat(std::vector<std::string_view>{"spam", "pregunton"}, CombatKind::Normal, false);
    EXPECT_EQ(r.seen_enemies, (std::vector<std::string>{"spam", "notificaciones", "pregunton"}));
}

TEST(Fights, TheLadderActsBeforeTheFightStarts) {
    const std::vector<std::string_view> elite = {"administrador"};
    // Same seed and enemy on two neighbouring levels, so the two extra points of Fuerza come from
    // the step from 7 to 8.
    naipora::Run low = naipora::Run::create(3, Region::Ambas, 7);
    naipora::Run high = naipora::Run::create(3, Region::Ambas, 8);
    const Combat plain = low.start_combat(elite, CombatKind::Elite, false);
    const Combat hard = high.start_combat(elite, CombatKind::Elite, false);
    EXPECT_EQ(hard.enemies[0].status(Status::Fuerza), plain.enemies[0].status(Status::Fuerza) + 2);
}

}  // namespace
}  // namespace naipora
