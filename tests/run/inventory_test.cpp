// Deck, relic and potion changes between fights, with the streams each one
// takes (a saved run replays only when the count of streams matches).
#include <gtest/gtest.h>

#include <climits>

#include "core/defs.hpp"
#include "run/run.hpp"

namespace naipora {
namespace {

// Starts from a new run, changes its deck, relics or potion belt through the run's own methods,
// then checks what was kept and what was refused. Picking up a relic can act at once, with hit
// points, gold or random potions, while a relic pushed straight into the list only counts as held;
// the cases use this to prepare a run without spending streams. Room for potions follows from the
// relics held. Amounts near INT32_MAX are expected to stop there instead of wrapping.
naipora::Run fresh() { return naipora::Run::create(11, Region::Ambas, 0); }

const std::vector<std::string> kFiveBichos = {"bicho-spam", "bicho-pregunton", "bicho-boton", "bicho-captcha",
                                              "bicho-rar"};

TEST(Inventory, RecruitKeepsFiveBichoCards) {
    naipora::Run r = fresh();
    // The starter deck fills indices 0 to 10, so these five land on 11 to 15.
    for (const std::string& id : kFiveBichos) ASSERT_TRUE(r.recruit(id, false, 0));
    const std::vector<DeckCard> full = r.deck;
    EXPECT_EQ(r.recruited_cards(), (std::vector<std::size_t>{11, 12, 13, 14, 15}));

    EXPECT_FALSE(r.recruit("bicho-firma", false, 12));
    EXPECT_FALSE(r.recruit("bicho-firma", true, 0));      // the card there is no bicho card
    EXPECT_FALSE(r.recruit("bicho-firma", true, 99));     // past the deck
    EXPECT_FALSE(r.recruit("toque-baston", true, 12));    // not a bicho card
    EXPECT_FALSE(r.recruit("bicho-no-existe", true, 12));  // not in the tables
    EXPECT_EQ(r.deck, full);

    // Index 12 held bicho-pregunton. It is erased and not overwritten: bicho-boton slides from 13
    // to 12, and the new card goes to the end with the size unchanged.
    ASSERT_TRUE(r.recruit("bicho-firma", true, 12));
    EXPECT_EQ(r.deck.size(), full.size());
    EXPECT_EQ(r.deck[12].id, "bicho-boton");
    EXPECT_EQ(r.deck.back(), (DeckCard{"bicho-firma", false}));

    // A legendary card is never limited and never counts.
    ASSERT_TRUE(r.recruit("leyenda-obra", false, 0));
    EXPECT_EQ(r.deck.back().id, "leyenda-obra");
    EXPECT_EQ(r.recruited_cards().size(), 5u);
}

TEST(Inventory, UpgradesOnlyWhatCanBeUpgraded) {
    naipora::Run r = naipora::Run::create(11, Region::Ambas, 7);  // the curse "suscripcion" last
    r.add_card("carta-desconocida", false);
    const std::size_t curse = 11, unknown = 12;
    // Of 13 cards the curse and the unknown one are left out, which gives 11; 255 sets no limit on
    // the card type.
    EXPECT_EQ(r.upgradable_cards(255).size(), 11u);
    EXPECT_EQ(r.upgradable_cards(static_cast<std::uint8_t>(CardType::Ataque)).size(), 5u);
    EXPECT_TRUE(r.upgrade_card(0));
    EXPECT_TRUE(r.deck[0].upgraded);
    EXPECT_FALSE(r.upgrade_card(0));
    EXPECT_FALSE(r.upgrade_card(curse));
    EXPECT_FALSE(r.upgrade_card(unknown));
    EXPECT_FALSE(r.upgrade_card(99));
    EXPECT_EQ(r.upgradable_cards(255).size(), 10u);
}

TEST(Inventory, TupperRaisesMaximumAndHeals) {
    struct Case {
        std::int32_t hp, max_hp, want_hp, want_max;
    };
    // Both values rise by 8, each held at INT32_MAX on its own: in the last case the maximum gains
    // only 3 while the heal still gives the full 8.
    for (const Case& c : {Case{60, 70, 68, 78}, Case{70, 70, 78, 78}, Case{1, 70, 9, 78},
                          Case{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, Case{10, INT32_MAX - 3, 18, INT32_MAX}}) {
        naipora::Run r = fresh();
        r.hp = c.hp;
        r.max_hp = c.max_hp;
        ASSERT_TRUE(r.gain_relic("tupper"));
        EXPECT_EQ(r.hp, c.want_hp);
        EXPECT_EQ(r.max_hp, c.want_max);
        EXPECT_EQ(r.rng_calls, 0u);
        // Held once: no second pickup.
        EXPECT_FALSE(r.gain_relic("tupper"));
        EXPECT_EQ(r.max_hp, c.want_max);
    }
    naipora::Run r = fresh();
    EXPECT_FALSE(r.gain_relic("reliquia-inexistente"));
    EXPECT_EQ(r.relics.size(), 1u);
}

TEST(Inventory, CouponGivesGoldSaturated) {
    naipora::Run r = fresh();
    ASSERT_TRUE(r.gain_relic("cupon-premiado"));
    EXPECT_EQ(r.gold, 179);
    EXPECT_EQ(r.stats.gold_earned, 80);
    naipora::Run rich = fresh();
    rich.gold = INT32_MAX - 1;
    rich.stats.gold_earned = INT32_MAX;
    ASSERT_TRUE(rich.gain_relic("cupon-premiado"));
    EXPECT_EQ(rich.gold, INT32_MAX);
    EXPECT_EQ(rich.stats.gold_earned, INT32_MAX);
}

TEST(Inventory, PotionRelicsAndTheirStreams) {
    struct Case {
        const char* name;
        std::vector<std::string> held;     // relics held before, without pickup
        std::vector<std::string> potions;  // in the belt before
        const char* gained;
        std::size_t want_potions;
        std::uint64_t want_streams;
    };
    // A belt has three slots to begin with. The kit adds two and fills the free ones, so a belt of
    // two takes 5 - 2 = 3 streams. The estuche adds one slot and one potion, and takes its stream
    // even when an overfull belt has no room for the potion.
    const Case cases[] = {
        {"kit on an empty belt", {}, {}, "kit-supervivencia", 5, 5},
        {"kit with estuche held", {"estuche"}, {}, "kit-supervivencia", 6, 6},
        {"kit on a belt of two", {}, {"curar", "curar"}, "kit-supervivencia", 5, 3},
        {"estuche on an empty belt", {}, {}, "estuche", 1, 1},
        {"estuche on a full belt", {}, {"curar", "curar", "curar"}, "estuche", 4, 1},
        {"estuche on an overfull belt", {}, {"curar", "curar", "curar", "curar", "curar"}, "estuche", 5, 1},
        {"a plain relic", {}, {}, "bolsillo-extra", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        naipora::Run r = fresh();
        for (const std::string& id : c.held) r.relics.push_back({id, 0});
        r.potions = c.potions;
        ASSERT_TRUE(r.gain_relic(c.gained));
        EXPECT_EQ(r.potions.size(), c.want_potions);
        EXPECT_EQ(r.rng_calls, c.want_streams);
        EXPECT_EQ(r.relics.back(), (RelicState{c.gained, 0}));
    }
}

TEST(Inventory, KitStopsWhenAPotionIsRefused) {
    // Tables whose potion lookups know nothing: every random potion is refused.
    content::Tables t = content::builtin_tables();
    t.potions = {};
    content::ScopedTables scoped(t);
    naipora::Run r = fresh();
    ASSERT_TRUE(r.gain_relic("kit-supervivencia"));
    EXPECT_TRUE(r.potions.empty());
    // The first refusal ends the filling: one stream is spent, where an empty belt takes five with
    // the usual tables.
    EXPECT_EQ(r.rng_calls, 1u);
}

TEST(Inventory, PotionSlots) {
    naipora::Run r = fresh();
    EXPECT_EQ(r.potion_slots(), 3u);
    for (const char* id : {"bolsillo-extra", "estuche", "kit-supervivencia", "lista-favoritos"})
        r.relics.push_back({id, 0});
    EXPECT_EQ(r.potion_slots(), 8u);
    r.potions.assign(8, "curar");
    EXPECT_FALSE(r.add_potion("curar"));
    r.potions.pop_back();
    // Refused for its unknown id, since a slot is free by now.
    EXPECT_FALSE(r.add_potion("pocion-inexistente"));
    EXPECT_TRUE(r.add_potion("curar-grande"));
    EXPECT_EQ(r.potions.back(), "curar-grande");
}

TEST(Inventory, PotionsOnTheMap) {
    struct Case {
        const char* potion;
        std::int32_t hp, max_hp;
        std::optional<std::int32_t> healed;
    };
    // curar-grande heals 30 percent of the maximum, rounded down, up to what is missing: 61 gives
    // 18, but at 50 of 61 only 11 fit. The last case divides before it multiplies, because
    // INT32_MAX * 30 would overflow.
    for (const Case& c : {Case{"curar-grande", 1, 61, 18}, Case{"curar-grande", 50, 61, 11},
                          Case{"curar", 60, 70, 10}, Case{"curar", 40, 70, 15}, Case{"curar", 70, 70, 0},
                          Case{"curar-grande", 1, INT32_MAX, INT32_MAX / 100 * 30 + 14}}) {
        SCOPED_TRACE(c.potion);
        naipora::Run r = fresh();
        r.hp = c.hp;
        r.max_hp = c.max_hp;
        r.potions = {"bloqueo", c.potion};
        // At full hit points the potion heals 0 and is still used up; that 0 is a success, told
        // apart from the empty result of a refusal.
        EXPECT_EQ(r.use_potion_on_map(1), c.healed);
        EXPECT_EQ(r.hp, c.hp + *c.healed);
        EXPECT_EQ(r.potions, (std::vector<std::string>{"bloqueo"}));
    }
    naipora::Run r = fresh();
    r.potions = {"bloqueo", "pocion-inexistente"};
    EXPECT_FALSE(r.use_potion_on_map(0));  // only for fights
    EXPECT_FALSE(r.use_potion_on_map(1));
    EXPECT_FALSE(r.use_potion_on_map(2));
    EXPECT_EQ(r.potions.size(), 2u);
    EXPECT_EQ(r.hp, 70);
}

TEST(Inventory, GoldBonus) {
    naipora::Run r = fresh();
    EXPECT_EQ(r.gold_with_bonus(20), 20);
    r.relics.push_back({"monedero-doblado", 0});
    // Once held, the relic turns 20 into 23, and a negative amount grows the same way to -23.
    EXPECT_EQ(r.gold_with_bonus(20), 23);
    EXPECT_EQ(r.gold_with_bonus(-20), -23);
    EXPECT_EQ(r.gold_with_bonus(INT32_MAX), INT32_MAX);
}

TEST(Inventory, AddedCardsKeepTheirIds) {
    naipora::Run r = fresh();
    r.add_card("carta-rara-nueva", true);
    // The id and the upgrade flag are stored as given; a card unknown to the tables is left out
    // when a fight is set up, not here.
    EXPECT_EQ(r.deck.back(), (DeckCard{"carta-rara-nueva", true}));
}

}  // namespace
}  // namespace naipora
