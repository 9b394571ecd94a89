// Rewards of a won fight and the random card and relic offers: what each
// kind of fight gives, the streams each takes, and the offer orders a saved
// run's future depends on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "content/potions/potions.hpp"
#include "core/combat.hpp"
#include "core/defs.hpp"
#include "run/rewards.hpp"

namespace naipora {
namespace {

// Checks what fights, card choices and random draws hand out, and how far each moves the run's
// random state. A fresh run starts at rng_calls 0 and counts up by one for each stream taken; the
// n-th stream is seeded from the run's seed and n, so a test can rebuild a roll by itself or
// search for a seed that gives it. Fixed seeds make the loops repeatable. Tests that need a list
// to run dry swap in a small card catalogue through ScopedTables, which holds for the rest of the
// test.
naipora::Run fresh(std::uint64_t seed = 5, Region region = Region::Ambas) {
    return naipora::Run::create(seed, region, 0);
}

// Sets just the kind and the beaten enemies; the other Combat fields keep their defaults, so the
// rewards checked here follow from these two and the run.
Combat won(CombatKind kind, std::vector<Defeated> defeated = {}) {
    Combat c;
    c.kind = kind;
    c.defeated = std::move(defeated);
    return c;
}

// Ids are parted by single spaces. An empty list gives an empty string, which the region tests use
// to say that nothing can be offered.
std::string joined(const std::vector<std::string_view>& ids) {
    std::string s;
    for (const std::string_view id : ids) {
        if (!s.empty()) s += ' ';
        s += id;
    }
    return s;
}

CardRarity rarity_of(std::string_view id) { return content::cards::card_def_or_panic(id).rarity; }
RelicTier tier_of(std::string_view id) { return content::relics::relic_def_or_panic(id).tier; }

// Walks the relic table in its own order and applies no region filter, so relics of both regions
// appear side by side. Tests use the result both as a pinned order and as the set of relics to
// give a run.
std::vector<std::string_view> relics_of_tier(RelicTier tier) {
    std::vector<std::string_view> ids;
    for (const RelicDef& r : content::tables().relics)
        if (r.tier == tier) ids.push_back(r.id);
    return ids;
}

// The offers are drawn by index from these lists: their order is pinned.
TEST(Rewards, OfferOrders) {
    // The first argument filters by rarity (1 common, 2 uncommon, 3 rare), the second by card
    // type, and ANY leaves a filter open. An Ambas run is used because it sees the cards of both
    // regions.
    const naipora::Run r = fresh();
    EXPECT_EQ(joined(r.offer_candidates(1, run::ANY)), "barrido-baston eco-chasquido atajo-teclado comentario-sarcastico audio-un-segundo pasale-enlace "
              "modo-avion dejar-visto hacerte-sueco ya-lo-se baston-plegable navegar-encabezados etiquetar-boton "
              "hacerte-ocupado doble-toque tres-dedos eso-ya-lo-sabia queja-formal toque-firme chasquido-doble "
              "dictado-voz respirar-hondo contar-pasos mapa-mental asistencia-aeropuerto segunda-opinion "
              "lectura-diagonal silenciar-notificaciones apagar-pantalla doble-post mayusculas responder-xd "
              "usa-buscador reflotar-hilo movido-seccion sugerencia-ignorada echa-chiste estado-presumir");
    EXPECT_EQ(joined(r.offer_candidates(2, run::ANY)), "choque-bastones velocidad-cien leete-manual sarcasmo-experto perro-guia videollamada-auxilio "
              "silenciar-grupo reiniciar-lector paciencia-infinita oido-absoluto cortina-pantalla sarcasmo-cronico "
              "bastonazo-espinilla contestar-audio cruzar-sin-ayuda hoja-reclamaciones captura-pantalla no-molestar "
              "cola-preferente etiqueta-braille que-te-describan paciencia-santo oido-selectivo ley-memoria "
              "orientacion-movilidad coraza-sarcasmo rutina-siempre manual-ridiculo mejor-lector hilo-cerrado "
              "inscribirte-torneo superpoder-arruinado radio-sala");
    EXPECT_EQ(joined(r.offer_candidates(3, run::ANY)), "bloquear-reportar nada-sin-nosotros verbosidad-minima tiflotecnologia-punta hilo-viral "
              "pulsacion-rapida eco-pasillo modo-exploracion comunidad ban-temporal beta-cerrada");
    // With the rarity left open the list stays in table order and is not grouped: the rare
    // verbosidad-minima stands between uncommon cards.
    EXPECT_EQ(joined(r.offer_candidates(run::ANY, 2)), "paciencia-infinita oido-absoluto cortina-pantalla sarcasmo-cronico verbosidad-minima "
              "tiflotecnologia-punta oido-selectivo ley-memoria orientacion-movilidad coraza-sarcasmo rutina-siempre "
              "modo-exploracion comunidad superpoder-arruinado beta-cerrada radio-sala");
    // Starter, special, legendary and bicho cards are never offered.
    for (const std::string_view id : r.offer_candidates(run::ANY, run::ANY)) {
        const CardDef& def = content::cards::card_def_or_panic(id);
        EXPECT_LE(static_cast<int>(def.card_type), 2) << id;
        EXPECT_GE(def.rarity, CardRarity::Common) << id;
        EXPECT_LE(def.rarity, CardRarity::Rare) << id;
    }
    EXPECT_EQ(joined(relics_of_tier(RelicTier::Common)), "auriculares-cinta baston-carbono perro-jubilado regleta-punzon pilas-recargables funda-antigolpes "
              "tapones manta-sofa chaleco-reflectante gafas-misterio rinonera monedero-doblado chuleta-atajos silbato "
              "baston-led tupper bolsillo-extra");
    EXPECT_EQ(joined(relics_of_tier(RelicTier::Uncommon)), "linea-braille semaforo-sonoro bateria-externa macro-casera teclado-mecanico metronomo app-ocr "
              "reloj-vibra grabadora audiodescripcion conduccion-osea cupon-premiado cana-tapa tarjeta-transporte "
              "mate-compartido estuche");
    EXPECT_EQ(joined(relics_of_tier(RelicTier::Rare)), "lector-gratuito perro-en-formacion wifi-vecino");
    EXPECT_EQ(joined(relics_of_tier(RelicTier::Boss)), "licencia-jaws cargador-olvidado donativo-nvda gafas-inteligentes kit-supervivencia");
    EXPECT_EQ(joined(relics_of_tier(RelicTier::Shop)), "suscripcion-premium kit-reparacion lista-favoritos");
    EXPECT_EQ(joined(run::curse_candidates(Region::Ambas)), "suscripcion contrasena-olvidada pedestal");
}

// What one saved run gives after a won fight of each kind, pinned whole: a
// change of any table's order or of any draw shows here.
TEST(Rewards, GoldenRewardsOfOneRun) {
    const std::vector<Defeated> elites = {{"administrador", 2}};
    const std::vector<Defeated> boss = {{"jefe-obra", 1}};
    std::vector<std::string> got;
    for (const auto& [kind, defeated] : {std::pair{CombatKind::Normal, std::vector<Defeated>{{"spam", 1}}},
                                         std::pair{CombatKind::Elite, elites}, std::pair{CombatKind::Boss, boss}}) {
        // Each kind gets its own new run from the same seed, so the fights start from equal random
        // state. The gold shows it: 18, 33 and 103 all lie 8 above the low end of their bands, 10,
        // 25 and 95.
        naipora::Run r = fresh(20240607);
        const Rewards w = r.combat_rewards(won(kind, defeated));
        std::string s = "gold " + std::to_string(w.gold) + " cards " + joined(w.cards);
        for (const RecruitOffer& o : w.recruits) s += " recruit " + std::string(o.card);
        if (w.relic) s += " relic " + std::string(*w.relic);
        if (w.boss) s += " boss " + joined(w.boss->boss_relics) + " legend " + std::string(w.boss->legend.value_or("-"));
        if (w.potion) s += " potion " + std::string(*w.potion);
        // The stream count belongs to the pinned text because one draw more or less would shift
        // whatever the run draws later. Elite gives 6, its usual 5 and one for the potion; boss
        // gives 8, which is 7 and one.
        s += " streams " + std::to_string(r.rng_calls);
        got.push_back(s);
    }
    EXPECT_EQ(got, (std::vector<std::string>{
                       "gold 18 cards perro-guia responder-xd dejar-visto streams 4",
                       "gold 33 cards perro-guia responder-xd reiniciar-lector recruit bicho-administrador "
                       "relic perro-en-formacion potion llamada streams 6",
                       "gold 103 cards nada-sin-nosotros ban-temporal verbosidad-minima boss kit-supervivencia "
                       "gafas-inteligentes licencia-jaws legend leyenda-obra potion fuerza streams 8"}));
}

TEST(Rewards, EachKindGivesItsShareWithItsStreams) {
    struct Case {
        CombatKind kind;
        std::int32_t gold_low, gold_high;
        std::uint64_t streams;  // without a potion
    };
    // A normal fight takes 4 streams. The elite's relic adds one, and the boss's three relics add
    // three, which makes 5 and 7. A potion that drops takes one more, for choosing it.
    for (const Case& c : {Case{CombatKind::Normal, 10, 20, 4}, Case{CombatKind::Elite, 25, 35, 5},
                          Case{CombatKind::Boss, 95, 105, 7}}) {
        // The set is sorted, so its first and last entries are the lowest and highest gold met.
        // Both ends of an 11-value band must turn up within 200 seeds, which shows that the bounds
        // are inclusive.
        std::set<std::int32_t> golds;
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            SCOPED_TRACE(seed);
            naipora::Run r = fresh(seed);
            const Rewards w = r.combat_rewards(won(c.kind, {{"spam", 1}}));
            golds.insert(w.gold);
            // A fresh run holds 99 gold, and combat_rewards pays the fight's gold into the run
            // itself. A caller must not add w.gold again.
            EXPECT_EQ(r.gold, 99 + w.gold);
            EXPECT_EQ(r.stats.gold_earned, w.gold);
            EXPECT_EQ(r.rng_calls, c.streams + (w.potion ? 1 : 0));
            EXPECT_EQ(w.cards.size(), 3u);
            // As a set the three ids must still be three: one offer does not repeat a card.
            EXPECT_EQ(std::set<std::string_view>(w.cards.begin(), w.cards.end()).size(), 3u);
            EXPECT_EQ(w.relic.has_value(), c.kind == CombatKind::Elite);
            EXPECT_EQ(w.boss.has_value(), c.kind == CombatKind::Boss);
            if (w.relic) EXPECT_NE(tier_of(*w.relic), RelicTier::Boss);
            if (c.kind == CombatKind::Boss) {
                EXPECT_TRUE(w.recruits.empty());
                for (const std::string_view id : w.cards) EXPECT_EQ(rarity_of(id), CardRarity::Rare) << id;
                EXPECT_EQ(w.boss->boss_relics.size(), 3u);
                for (const std::string_view id : w.boss->boss_relics) EXPECT_EQ(tier_of(id), RelicTier::Boss);
            }
        }
        EXPECT_EQ(*golds.begin(), c.gold_low);
        EXPECT_EQ(*golds.rbegin(), c.gold_high);
    }
    // The purse's bonus applies to fight gold.
    naipora::Run r = fresh();
    // With this relic the plain band of 10 to 20 becomes 11 to 23. One seed is drawn, so the check
    // is on the range and not on an exact sum.
    r.relics.push_back({"monedero-doblado", 0});
    const std::int32_t gold = r.combat_rewards(won(CombatKind::Normal)).gold;
    EXPECT_GE(gold, 11);
    EXPECT_LE(gold, 23);
}

TEST(Rewards, NormalFightsRecruitOnAQuarterOfTheirRolls) {
    int offered = 0;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        naipora::Run r = fresh(seed);
        // The recruit roll is the first draw of the third stream.
        const bool roll_won = auralith::Wyrand(run::stream_seed(seed, 3)).below_u32(100) < 25;
        const Rewards w = r.combat_rewards(won(CombatKind::Normal, {{"spam", 2}}));
        // Compared as equal, so a lost roll must give no offer just as a won roll must give one.
        EXPECT_EQ(!w.recruits.empty(), roll_won) << seed;
        if (roll_won) EXPECT_EQ(w.recruits, (std::vector<RecruitOffer>{{"bicho-spam", "spam", 2}}));
        offered += roll_won ? 1 : 0;
    }
    // A quarter of 400 seeds is 100 offers; the limits leave 40 either way. The seeds are fixed,
    // so the count does not change from one execution to the next.
    EXPECT_GT(offered, 60);
    EXPECT_LT(offered, 140);
}

TEST(Rewards, RecruitOffersOnePerCard) {
    naipora::Run r = fresh();
    // Three comite enemies share one card, and the first of them, comite-presidencia with its 2,
    // is the one named in the offer. jefe-obra and prueba have no card and are passed over. Offers
    // keep the order of the defeated list.
    const Rewards w = r.combat_rewards(won(CombatKind::Elite, {{"comite-presidencia", 2},
                                                               {"comite-secretaria", 1},
                                                               {"jefe-obra", 1},
                                                               {"prueba", 1},
                                                               {"boton-sin-etiqueta", 1},
                                                               {"comite-consultoria", 1},
                                                               {"spam", 2}}));
    EXPECT_EQ(w.recruits, (std::vector<RecruitOffer>{{"bicho-comite", "comite-presidencia", 2},
                                                     {"bicho-boton", "boton-sin-etiqueta", 1},
                                                     {"bicho-spam", "spam", 2}}));
    // An elite fight whose enemies have no card gives no offer.
    EXPECT_TRUE(r.combat_rewards(won(CombatKind::Elite, {{"prueba", 1}})).recruits.empty());
    // None after a boss, whatever was beaten.
    EXPECT_TRUE(r.combat_rewards(won(CombatKind::Boss, {{"spam", 1}, {"jefe-cadena", 1}})).recruits.empty());

    // The leading part of the id decides: comite-x matches no listed enemy in this test, yet it
    // gets the comite card. An id without a card gives nullopt, which leads to no offer.
    EXPECT_EQ(run::bicho_card_for("comite"), "bicho-comite");
    EXPECT_EQ(run::bicho_card_for("comite-x"), "bicho-comite");
    EXPECT_EQ(run::bicho_card_for("boton-sin-etiqueta"), "bicho-boton");
    EXPECT_EQ(run::bicho_card_for("no-existe"), std::nullopt);
}

TEST(Rewards, LegendOfTheBeatenBossOrOfTheAct) {
    struct Case {
        std::uint8_t act;
        std::vector<Defeated> defeated;
        std::optional<std::string_view> legend;
    };
    // With no boss among the defeated the act picks the legend, and act 9 gets the same one as act
    // 3. A beaten boss goes before the act: in the last case jefe-cadena wins in act 3, and also
    // over jefe-obra because it comes first.
    const Case cases[] = {
        {1, {}, "leyenda-cadena"},
        {2, {}, "leyenda-obra"},
        {3, {}, "leyenda-actualizacion"},
        {9, {}, "leyenda-actualizacion"},
        {2, {{"spam", 1}, {"jefe-cadena-nvda", 1}}, "leyenda-obra"},  // a part is no boss
        {3, {{"jefe-cadena", 1}, {"jefe-obra", 1}}, "leyenda-cadena"},
    };
    for (const Case& c : cases) {
        naipora::Run r = fresh();
        r.act = c.act;
        const Rewards w = r.combat_rewards(won(CombatKind::Boss, c.defeated));
        ASSERT_TRUE(w.boss);
        EXPECT_EQ(w.boss->legend, c.legend);
    }
    // The name must belong to an existing card; otherwise the result is nullopt and not an id
    // built from the text.
    EXPECT_EQ(run::rewards::legend_card("jefe-"), std::nullopt);
    EXPECT_EQ(run::rewards::legend_card("obra"), "leyenda-obra");
}

TEST(Rewards, BossRelicsTakeAStreamOnlyWhileOneIsLeft) {
    const std::vector<std::string_view> all = relics_of_tier(RelicTier::Boss);
    // Also keeps all.size() - 1 below from wrapping around, as it would on an empty list.
    ASSERT_GE(all.size(), 4u);
    // Two rounds. Of the five boss relics the run first holds four, so one is open and 4 + 1
    // streams are taken; then it holds all five, the list is empty and the count stays at 4.
    for (std::size_t held = all.size() - 1; held <= all.size(); ++held) {
        naipora::Run r = fresh();
        for (std::size_t i = 0; i < held; ++i) r.relics.push_back({std::string(all[i]), 0});
        const Rewards w = r.combat_rewards(won(CombatKind::Boss));
        const std::size_t open = all.size() - held;
        ASSERT_EQ(w.boss->boss_relics.size(), open);
        // The run was given the relics from the front of the list, so the one left over is the
        // last.
        if (open == 1) EXPECT_EQ(w.boss->boss_relics[0], all.back());
        EXPECT_EQ(r.rng_calls, 4 + open + (w.potion ? 1 : 0));
    }
}

TEST(Rewards, PotionChanceMovesByTenWithinItsBounds) {
    bool met_high_miss = false;
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        // The values sit at the edges: 0 must not drop and 100 must, 5 would fall below zero after
        // a drop, and 95 would pass 100 after a miss. 40 is the chance a new run starts with.
        for (const std::uint32_t chance : {0u, 5u, 40u, 95u, 100u}) {
            naipora::Run r = fresh(seed);
            r.potion_chance = chance;
            const Rewards w = r.combat_rewards(won(CombatKind::Normal));
            if (chance == 0) EXPECT_FALSE(w.potion);
            if (chance == 100) EXPECT_TRUE(w.potion);
            if (w.potion) {
                // The chance is unsigned, so the expected value is cut at 0 before subtracting; 5
                // - 10 would otherwise wrap to a huge number.
                EXPECT_EQ(r.potion_chance, chance >= 10 ? chance - 10 : 0);
                EXPECT_NE(content::potions::potion_def(*w.potion), nullptr);
            } else {
                EXPECT_EQ(r.potion_chance, std::min(chance + 10, 100u));
                // Misses at 95 are rare, about one seed in twenty, so this flag records that the
                // upper limit was really reached and not just allowed for.
                met_high_miss = met_high_miss || chance == 95;
            }
        }
    }
    EXPECT_TRUE(met_high_miss);  // 95 without a drop became 100
}

TEST(Rewards, FavouritesListDropsAPotionEveryFight) {
    naipora::Run r = fresh();
    r.relics.push_back({"lista-favoritos", 0});
    for (std::uint32_t fight = 1; fight <= 6; ++fight) {
        const std::uint64_t before = r.rng_calls;
        EXPECT_TRUE(r.combat_rewards(won(CombatKind::Normal)).potion);
        // The four usual streams and one for the potion: with the relic the drop is certain, yet
        // no stream is saved, so later draws stay in step.
        EXPECT_EQ(r.rng_calls - before, 5u);
        // The chance still falls with each drop, from 40 to 30, 20, 10 and then 0. Fights 5 and 6
        // drop a potion at chance 0, so the relic and not the chance decides.
        EXPECT_EQ(r.potion_chance, fight < 4 ? 40 - 10 * fight : 0);
    }
}

// A catalogue small enough to run out: one common attack, ten uncommon
// skills, one rare power only for Espana, and cards that are never offered.
constexpr CardDef kSmallCards[] = {
    {.id = "inicial", .card_type = CardType::Ataque, .rarity = CardRarity::Starter},
    {.id = "comun", .card_type = CardType::Ataque, .rarity = CardRarity::Common},
    {.id = "maldicion", .card_type = CardType::Maldicion, .rarity = CardRarity::Special, .region = 2},
    {.id = "u0", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "u1", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "u2", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "u3", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "u4", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "u5", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "u6", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "u7", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "u8", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "u9", .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon},
    {.id = "rara-es", .card_type = CardType::Poder, .rarity = CardRarity::Rare, .region = 1},
    {.id = "bicho", .card_type = CardType::Bicho, .rarity = CardRarity::Common},
};
constexpr std::array<std::span<const CardDef>, 1> kSmallGroups = {std::span<const CardDef>(kSmallCards)};

// Replaces the card groups alone; relics and potions stay as built in.
content::Tables small_tables() {
    content::Tables t = content::builtin_tables();
    t.card_groups = kSmallGroups;
    return t;
}

TEST(Rewards, CardChoicesStopWhenTheDrawnRarityRunsOut) {
    content::ScopedTables scoped(small_tables());
    int short_lists = 0;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        // In Latam rara-es cannot be offered, because its region is 1 (Espana). That leaves comun
        // and the ten uncommon cards.
        naipora::Run r = fresh(seed, Region::Latam);
        const std::vector<std::string_view> choices = r.card_choices(CombatKind::Normal, 3);
        // The whole choice comes from one stream, however many cards it returns.
        EXPECT_EQ(r.rng_calls, 1u);
        EXPECT_EQ(std::set<std::string_view>(choices.begin(), choices.end()).size(), choices.size());
        // A list ends early when comun has been taken and common is drawn again: the choice stops
        // there and does not fall back to another rarity. Callers must accept fewer cards than
        // they asked for.
        if (choices.size() < 3) {
            // Only the single common card can run out; uncommon ones remain.
            ++short_lists;
            EXPECT_EQ(std::count(choices.begin(), choices.end(), "comun"), 1);
        }
        // No rare card in Latam: a rare draw takes any offerable card.
        EXPECT_EQ(std::count(choices.begin(), choices.end(), "rara-es"), 0);
    }
    EXPECT_GT(short_lists, 0);
    // A boss asks for rare cards only; the Espana run has one.
    naipora::Run r = fresh(1, Region::Espana);
    // Three are asked for and one is returned; a boss offer is not filled up with lower rarities.
    EXPECT_EQ(r.card_choices(CombatKind::Boss, 3), (std::vector<std::string_view>{"rara-es"}));
}

TEST(Rewards, CardRegionRule) {
    content::ScopedTables scoped(small_tables());
    // A card without a region goes to each run, one with region 1 to Espana and one with region 2
    // to Latam. Ambas gets both kinds, as the next lines and the curse lists show.
    EXPECT_EQ(joined(fresh(1, Region::Espana).offer_candidates(run::ANY, run::ANY)),
              "comun u0 u1 u2 u3 u4 u5 u6 u7 u8 u9 rara-es");
    EXPECT_EQ(joined(fresh(1, Region::Latam).offer_candidates(3, run::ANY)), "");
    EXPECT_EQ(joined(fresh(1, Region::Ambas).offer_candidates(3, 2)), "rara-es");
    EXPECT_EQ(joined(fresh(1, Region::Ambas).offer_candidates(1, 1)), "");
    EXPECT_EQ(joined(run::curse_candidates(Region::Espana)), "");
    EXPECT_EQ(joined(run::curse_candidates(Region::Latam)), "maldicion");

    // A random card takes its stream only when some card can be offered.
    naipora::Run latam = fresh(1, Region::Latam);
    EXPECT_TRUE(latam.random_card(3));  // falls back to any rarity
    EXPECT_EQ(latam.rng_calls, 1u);
    content::Tables none = small_tables();
    none.card_groups = {};
    // Takes over from the small catalogue set above. With no card groups there is no candidate, so
    // random_card returns nullopt and the counter stays at 1.
    content::ScopedTables empty(none);
    EXPECT_EQ(latam.random_card(1), std::nullopt);
    EXPECT_EQ(latam.rng_calls, 1u);
}

TEST(Rewards, RandomRelicFallsBackToEveryGivenTier) {
    const std::vector<std::string_view> commons = relics_of_tier(RelicTier::Common);
    std::set<RelicTier> tiers;
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        naipora::Run r = fresh(seed);
        // With all common relics held, a roll that lands on common finds nothing open. It must
        // then choose from the other given tiers, without taking a second stream.
        for (const std::string_view id : commons) r.relics.push_back({std::string(id), 0});
        const std::optional<std::string_view> got = r.random_relic(run::COMMON_TO_RARE);
        ASSERT_TRUE(got);
        EXPECT_FALSE(r.has_relic(*got));
        tiers.insert(tier_of(*got));
        EXPECT_EQ(r.rng_calls, 1u);
    }
    // Both remaining tiers must appear over the 100 seeds, and nothing from outside the given
    // three.
    EXPECT_EQ(tiers, (std::set<RelicTier>{RelicTier::Uncommon, RelicTier::Rare}));

    // One tier: no roll, but the stream is taken; none left: nothing.
    naipora::Run r = fresh();
    const std::array<RelicTier, 1> shop = {RelicTier::Shop};
    const std::optional<std::string_view> got = r.random_relic(shop);
    ASSERT_TRUE(got);
    EXPECT_EQ(tier_of(*got), RelicTier::Shop);
    for (const std::string_view id : relics_of_tier(RelicTier::Shop)) r.relics.push_back({std::string(id), 0});
    EXPECT_EQ(r.random_relic(shop), std::nullopt);
    EXPECT_EQ(r.random_relic({}), std::nullopt);
    // All three calls count, including the one with no shop relic left and the one with no tiers
    // at all. random_relic takes its stream before it knows whether anything is open, unlike
    // random_card.
    EXPECT_EQ(r.rng_calls, 3u);
}

// The tier roll's bands end exactly at 50 and 83 of 100.
TEST(Rewards, RelicTierBandsEndExactly) {
    struct Case {
        std::uint32_t roll;
        RelicTier tier;
    };
    for (const Case k : {Case{49, RelicTier::Common}, Case{50, RelicTier::Uncommon}, Case{82, RelicTier::Uncommon},
                         Case{83, RelicTier::Rare}}) {
        // Searches upward for a seed whose first stream opens with the wanted roll; random_relic
        // on a fresh run then makes that same roll. The four rolls stand on either side of the two
        // borders: 49 is the last common, 50 the first uncommon, 82 the last uncommon and 83 the
        // first rare.
        std::uint64_t seed = 0;
        while (auralith::Wyrand(run::stream_seed(seed, 1)).below_u32(100) != k.roll) ++seed;
        naipora::Run r = fresh(seed);
        const std::optional<std::string_view> got = r.random_relic(run::COMMON_TO_RARE);
        ASSERT_TRUE(got);
        EXPECT_EQ(tier_of(*got), k.tier) << "roll " << k.roll;
    }
}

TEST(Rewards, RelicRegionRule) {
    std::set<std::string_view> espana, latam, ambas;
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        // The sets are passed by address because the list holds copies of its pairs; inserting
        // through the pointer fills the sets declared above.
        for (auto [region, seen] : {std::pair{Region::Espana, &espana}, std::pair{Region::Latam, &latam},
                                    std::pair{Region::Ambas, &ambas}}) {
            naipora::Run r = fresh(seed, region);
            seen->insert(*r.random_relic(run::COMMON_TO_RARE));
        }
    }
    // The positive checks need enough draws: uncommon takes 33 of 100 rolls and has 16 relics, so
    // in an Ambas run each should turn up about 12 times in 600 seeds.
    for (const char* latam_only : {"tarjeta-transporte", "mate-compartido"}) {
        EXPECT_FALSE(espana.contains(latam_only));
        EXPECT_TRUE(latam.contains(latam_only));
        EXPECT_TRUE(ambas.contains(latam_only));
    }
    for (const char* espana_only : {"cupon-premiado", "cana-tapa"}) {
        EXPECT_TRUE(espana.contains(espana_only));
        EXPECT_FALSE(latam.contains(espana_only));
        EXPECT_TRUE(ambas.contains(espana_only));
    }
}

}  // namespace
}  // namespace naipora
