// The catalogue as a contract: row counts, unique ids, group and table order,
// the named numbers the hooks read, a few golden rows field by field, the
// encounter lists, the lookups and the random potion pick.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "auralith/fatal_error.hpp"
#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "content/enemies/enemies.hpp"
#include "content/potions/potions.hpp"
#include "content/relics/relics.hpp"

namespace naipora {
namespace {

using content::cards::CARD_GROUPS;
using content::enemies::ENEMY_TABLES;
using content::potions::POTIONS;
using content::relics::RELICS;

// Keeps the names in the order of the row, so a comparison with a list pins both which numbers a
// card has and where they stand.
std::vector<std::string> value_names(const CardDef& d) {
    std::vector<std::string> out;
    for (const CardValue& v : d.values) out.emplace_back(v.name);
    return out;
}
// The same list for rows whose values are NamedValue. Cards hold CardValue, which also answers for
// the upgrade, so they need the separate helper above.
template <class Row>
std::vector<std::string> named(const Row& d) {
    std::vector<std::string> out;
    for (const NamedValue& v : d.values) out.emplace_back(v.name);
    return out;
}

// Every id goes into a set while a plain counter counts the rows, so a repeated id leaves the set
// smaller than the counter. For the cards, 10 + 8 + 30 + 35 + 17 + 39 = 139 rows must give 139
// ids. A new row means raising its group's size here and both totals.
TEST(Catalogue, CountsAndUniqueIds) {
    const std::vector<std::size_t> group_sizes = {10, 8, 30, 35, 17, 39};
    // This has to stop the test on a mismatch: the loop below indexes group_sizes with the
    // positions of CARD_GROUPS and would read past its end if there were more groups.
    ASSERT_EQ(CARD_GROUPS.size(), group_sizes.size());
    std::set<std::string_view> card_ids;
    std::size_t cards = 0;
    for (std::size_t g = 0; g < CARD_GROUPS.size(); ++g) {
        EXPECT_EQ(CARD_GROUPS[g].size(), group_sizes[g]) << "group " << g;
        for (const CardDef& d : CARD_GROUPS[g]) {
            card_ids.insert(d.id);
            ++cards;
        }
    }
    EXPECT_EQ(cards, 139u);
    EXPECT_EQ(card_ids.size(), 139u);

    // 12 + 13 + 13 + 5 + 2 = 45, the total expected after the loop.
    const std::vector<std::size_t> table_sizes = {12, 13, 13, 5, 2};
    std::set<std::string_view> enemy_ids;
    std::size_t enemies = 0;
    for (std::size_t t = 0; t < ENEMY_TABLES.size(); ++t) {
        EXPECT_EQ(ENEMY_TABLES[t].size(), table_sizes[t]) << "table " << t;
        for (const EnemyDef& d : ENEMY_TABLES[t]) {
            enemy_ids.insert(d.id);
            ++enemies;
            // The hooks are plain function pointers, and a caller such as the test helper act()
            // calls them without a check. A row with nothing to do names a shared empty function
            // instead, as "spam" does with empty_spawn and empty_react.
            EXPECT_NE(d.plan, nullptr) << d.id;
            EXPECT_NE(d.act, nullptr) << d.id;
            EXPECT_NE(d.react, nullptr) << d.id;
            EXPECT_NE(d.on_spawn, nullptr) << d.id;
            EXPECT_EQ(d.variant, 0) << d.id;
        }
    }
    EXPECT_EQ(enemies, 45u);
    EXPECT_EQ(enemy_ids.size(), 45u);

    std::set<std::string_view> relic_ids, potion_ids;
    for (const RelicDef& r : RELICS) {
        relic_ids.insert(r.id);
        // Relics follow the same rule as enemies: one that ignores events points to empty_relic,
        // not to null. Potions get no such check here because their hooks may be null.
        EXPECT_NE(r.on_event, nullptr) << r.id;
    }
    for (const PotionDef& p : POTIONS) potion_ids.insert(p.id);
    EXPECT_EQ(RELICS.size(), 45u);
    EXPECT_EQ(relic_ids.size(), 45u);
    EXPECT_EQ(POTIONS.size(), 36u);
    EXPECT_EQ(potion_ids.size(), 36u);
}

TEST(Catalogue, GroupsAndTablesInTheirOrder) {
    // The first and last id of each group. Other tests and the shared tables reach groups by
    // index, so moving a whole group breaks this even if its rows stay the same.
    const std::vector<std::pair<std::string_view, std::string_view>> groups = {
        {"toque-baston", "ruido-pregunta"},  {"explicar", "reenvio"},
        {"barrido-baston", "tiflotecnologia-punta"}, {"doble-toque", "comunidad"},
        {"doble-post", "radio-sala"},        {"bicho-spam", "leyenda-actualizacion"},
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(CARD_GROUPS[g].front().id, groups[g].first);
        EXPECT_EQ(CARD_GROUPS[g].back().id, groups[g].second);
    }
    const std::vector<std::pair<std::string_view, std::string_view>> tables = {
        {"spam", "no-va"}, {"agarrabrazos", "gps"}, {"experto", "aplaudidor"},
        {"jefe-cadena", "jefe-actualizacion"}, {"prueba", "prueba-atacante"},
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        EXPECT_EQ(ENEMY_TABLES[t].front().id, tables[t].first);
        EXPECT_EQ(ENEMY_TABLES[t].back().id, tables[t].second);
    }
    // The starting relic is named by id, apart from the table, and is also the first row; putting
    // a new relic in front of it fails here.
    EXPECT_EQ(RELICS.front().id, "termo-cafe");
    EXPECT_EQ(RELICS.back().id, "lista-favoritos");
    EXPECT_EQ(content::relics::STARTING_RELIC, "termo-cafe");
    EXPECT_EQ(POTIONS.front().id, "bloqueo");
    EXPECT_EQ(POTIONS.back().id, "cincuenta");
    // The shared tables the rules read are these same rows.
    const content::Tables& t = content::builtin_tables();
    // The sizes come first because the next check reads index 5, the last of six groups.
    EXPECT_EQ(t.card_groups.size(), 6u);
    // Comparing data() compares addresses: the shared tables must look at the very same rows. A
    // copy with equal contents would fail, and rightly so, since the two could then drift apart.
    EXPECT_EQ(t.card_groups[5].data(), CARD_GROUPS[5].data());
    EXPECT_EQ(t.enemy_tables.size(), 5u);
    EXPECT_EQ(t.relics.data(), RELICS.data());
    EXPECT_EQ(t.potions.data(), POTIONS.data());
}

// Two checks share one walk over all enemy rows: how many there are of each kind, and how the text
// key follows from the id. The order of the key branches matters, because the last one takes
// whatever the earlier ones let through.
TEST(Catalogue, EnemyRowsByKind) {
    struct Census {
        int normal = 0, elite = 0, boss = 0, part = 0;
    } census;
    for (const auto& table : ENEMY_TABLES) {
        for (const EnemyDef& d : table) {
            // There is no default branch, so a row of a kind not listed here is counted nowhere
            // and the four totals no longer add up to the 45 rows.
            switch (d.kind) {
                case EnemyKind::Normal: ++census.normal; break;
                case EnemyKind::Elite: ++census.elite; break;
                case EnemyKind::Boss: ++census.boss; break;
                case EnemyKind::Part: ++census.part; break;
            }
            // Keys: "enemigo-" + id for ordinary enemies, the id for bosses and their parts.
            if (d.act_number == 0) {
                // Tested before the id, since rows of act 0 share one key: by the general rule
                // "prueba-atacante" would need "enemigo-prueba-atacante".
                EXPECT_EQ(d.key, "enemigo-prueba");
            } else if (d.id.starts_with("comite-")) {
                // The committee members share a key and differ by name_key: "comite-secretaria"
                // has the key "enemigo-comite" and the name key "enemigo-comite-secretaria".
                EXPECT_EQ(d.key, "enemigo-comite");
                // Reading an empty optional is undefined, so the test stops here if the name key
                // is missing.
                ASSERT_TRUE(d.name_key.has_value());
                EXPECT_EQ(*d.name_key, "enemigo-" + std::string(d.id));
            } else if (d.id.starts_with("jefe-")) {
                EXPECT_EQ(d.key, d.id);
            } else {
                EXPECT_EQ(d.key, "enemigo-" + std::string(d.id));
                EXPECT_FALSE(d.name_key.has_value());
            }
        }
    }
    // 28 + 7 + 3 + 7 = 45, the same total as the row count.
    EXPECT_EQ(census.normal, 28);
    EXPECT_EQ(census.elite, 7);
    EXPECT_EQ(census.boss, 3);
    EXPECT_EQ(census.part, 7);  // two boss minions, three committee parts, two test enemies
}

// Takes rows of six different card types, plus a legendary one, and checks the fields that set
// them apart. The first row is checked almost completely, so it also shows what an unused field
// looks like: zero, null or an empty optional.
TEST(Catalogue, GoldenCardRows) {
    const CardDef* toque = content::cards::card_def("toque-baston");
    // card_def answers null for an unknown id, and every line below reads through the pointer.
    ASSERT_NE(toque, nullptr);
    EXPECT_EQ(toque->cost, 1u);
    EXPECT_FALSE(toque->upgraded_cost.has_value());
    EXPECT_EQ(toque->card_type, CardType::Ataque);
    EXPECT_EQ(toque->rarity, CardRarity::Starter);
    EXPECT_EQ(toque->keywords, 0);
    EXPECT_FALSE(toque->upgraded_keywords.has_value());
    EXPECT_TRUE(toque->needs_target);
    EXPECT_EQ(toque->region, 0);
    // The second argument is the upgrade level: the plain card gives 6, the upgraded one 9.
    EXPECT_EQ(toque->value("dano", 0), 6);
    EXPECT_EQ(toque->value("dano", 1), 9);
    EXPECT_EQ(toque->on_trigger, nullptr);
    EXPECT_EQ(toque->on_choice, nullptr);
    EXPECT_FALSE(toque->source.has_value());
    EXPECT_FALSE(toque->rhythm_hits.has_value());
    EXPECT_EQ(toque->rhythm_bpm, 0u);

    // From here on the lookup throws a fatal error for an unknown id, so the reference needs no
    // null check.
    const CardDef& decir = content::cards::card_def_or_panic("decir-todo");
    EXPECT_EQ(decir.card_type, CardType::Habilidad);
    EXPECT_EQ(value_names(decir), (std::vector<std::string>{"n", "saturacion"}));
    EXPECT_EQ(decir.value("n", 1), 3);
    EXPECT_EQ(decir.value("saturacion", 1), 2);

    const CardDef& verbosidad = content::cards::card_def_or_panic("verbosidad-minima");
    EXPECT_EQ(verbosidad.card_type, CardType::Poder);
    EXPECT_EQ(verbosidad.rarity, CardRarity::Rare);
    EXPECT_EQ(verbosidad.cost, 1u);
    // An upgraded cost of 0 is a real value, different from the empty optional of "toque-baston".
    // Code that reads it must ask whether it is set, not whether it is above zero.
    EXPECT_EQ(verbosidad.upgraded_cost, std::optional<std::uint32_t>(0));
    // The row has no number an upgrade could raise; here the upgrade shows in the cost, from 1 to
    // 0.
    EXPECT_TRUE(verbosidad.values.empty());

    const CardDef& zanja = content::cards::card_def_or_panic("zanja");
    EXPECT_EQ(zanja.card_type, CardType::Estado);
    EXPECT_EQ(zanja.rarity, CardRarity::Special);
    // Keywords are bits in one number. Comparing the whole number also proves that no other
    // keyword is set.
    EXPECT_EQ(zanja.keywords, keyword::Eterea | keyword::Injugable);
    EXPECT_NE(zanja.on_trigger, nullptr);
    // Even a card that cannot be played needs a play function, because the loop at the end of this
    // test rejects null. What this card does hangs on on_trigger.
    EXPECT_EQ(zanja.play, &empty_play);

    const CardDef& suscripcion = content::cards::card_def_or_panic("suscripcion");
    EXPECT_EQ(suscripcion.card_type, CardType::Maldicion);
    EXPECT_EQ(value_names(suscripcion), (std::vector<std::string>{"oro", "vida"}));

    const CardDef& perro = content::cards::card_def_or_panic("bicho-perro-suelto");
    EXPECT_EQ(perro.card_type, CardType::Bicho);
    EXPECT_EQ(perro.rarity, CardRarity::Common);
    EXPECT_EQ(perro.source, std::optional<std::string_view>("perro-suelto"));
    EXPECT_EQ(perro.rhythm_hits, std::optional<std::uint32_t>(4));
    EXPECT_EQ(perro.rhythm_bpm, 140u);
    EXPECT_TRUE(perro.needs_target);
    EXPECT_EQ(value_names(perro), (std::vector<std::string>{"dano", "extra", "extra-auto"}));

    const CardDef& leyenda = content::cards::card_def_or_panic("leyenda-actualizacion");
    EXPECT_EQ(leyenda.rarity, CardRarity::Legendary);
    EXPECT_EQ(leyenda.keywords, keyword::Retener);
    // The source is the id of an enemy row, here the last boss of the catalogue.
    EXPECT_EQ(leyenda.source, std::optional<std::string_view>("jefe-actualizacion"));
    EXPECT_NE(leyenda.on_trigger, nullptr);

    // Only the three rhythm rows have rhythm hits; no row sets a region or
    // upgraded keywords; every bicho row has a source.
    int rhythm_rows = 0;
    for (const auto& group : CARD_GROUPS) {
        for (const CardDef& d : group) {
            rhythm_rows += d.rhythm_hits.has_value() ? 1 : 0;
            // Hits and tempo come together or not at all: "bicho-perro-suelto" has 4 hits at 140,
            // "toque-baston" has none and 0.
            EXPECT_EQ(d.rhythm_hits.has_value(), d.rhythm_bpm != 0) << d.id;
            EXPECT_EQ(d.region, 0) << d.id;
            EXPECT_FALSE(d.upgraded_keywords.has_value()) << d.id;
            EXPECT_NE(d.play, nullptr) << d.id;
            // Comparing two truths checks both directions: a bicho without a source fails, and so
            // does any other card that has one.
            EXPECT_EQ(d.card_type == CardType::Bicho, d.source.has_value()) << d.id;
            const auto names = value_names(d);
            // Numbers are looked up by name, so of two with the same name in a row one could not
            // be reached. The set drops repeats and then differs in size from the list.
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << d.id;
        }
    }
    EXPECT_EQ(rhythm_rows, 3);
}

// The same idea for the other three catalogues: chosen rows field by field, then totals over all
// potions and relics that notice a changed flag or hook in a row not named here.
TEST(Catalogue, GoldenEnemyRelicPotionRows) {
    const EnemyDef* captcha = content::enemies::enemy_def("captcha");
    ASSERT_NE(captcha, nullptr);
    EXPECT_EQ(captcha->key, "enemigo-captcha");
    EXPECT_FALSE(captcha->name_key.has_value());
    EXPECT_EQ(captcha->hp, 70u);
    EXPECT_EQ(captcha->act_number, 1);
    EXPECT_EQ(captcha->kind, EnemyKind::Elite);
    // This compares function addresses: the captcha has a spawn hook of its own, while "spam"
    // below uses the shared one that stands for no behaviour.
    EXPECT_NE(captcha->on_spawn, &empty_spawn);

    const EnemyDef& spam = content::enemies::enemy_def_or_panic("spam");
    EXPECT_EQ(spam.hp, 24u);
    EXPECT_EQ(spam.kind, EnemyKind::Normal);
    EXPECT_EQ(spam.on_spawn, &empty_spawn);
    EXPECT_EQ(spam.react, &empty_react);

    const EnemyDef& boss = content::enemies::enemy_def_or_panic("jefe-cadena");
    EXPECT_EQ(boss.hp, 150u);
    EXPECT_EQ(boss.kind, EnemyKind::Boss);
    const EnemyDef& nvda = content::enemies::enemy_def_or_panic("jefe-cadena-nvda");
    const EnemyDef& jaws = content::enemies::enemy_def_or_panic("jefe-cadena-jaws");
    EXPECT_EQ(nvda.kind, EnemyKind::Part);
    EXPECT_EQ(nvda.hp, 40u);
    // Both minions run the same plan and react functions, so a change to either function changes
    // both enemies.
    EXPECT_EQ(nvda.plan, jaws.plan);
    EXPECT_EQ(nvda.react, jaws.react);

    const EnemyDef& prueba = content::enemies::enemy_def_or_panic("prueba-atacante");
    EXPECT_EQ(prueba.hp, 999u);
    EXPECT_EQ(prueba.act_number, 0);
    EXPECT_EQ(prueba.act, &content::enemies::plain_act);

    const RelicDef* cana = content::relics::relic_def("cana-tapa");
    ASSERT_NE(cana, nullptr);
    EXPECT_EQ(cana->tier, RelicTier::Uncommon);
    EXPECT_EQ(cana->region, 1);
    EXPECT_EQ(named(*cana), (std::vector<std::string>{"turnos", "oro"}));
    EXPECT_EQ(cana->value("turnos"), 4);
    EXPECT_EQ(cana->value("oro"), 15);
    EXPECT_NE(cana->on_event, &empty_relic);
    // A relic without an event hook still has a callable one, which is why on_event can be
    // required to be non-null for all rows.
    EXPECT_EQ(content::relics::relic_def("tapones")->on_event, &empty_relic);

    const PotionDef* cincuenta = content::potions::potion_def("cincuenta");
    ASSERT_NE(cincuenta, nullptr);
    EXPECT_EQ(cincuenta->rarity, PotionRarity::Rare);
    EXPECT_TRUE(cincuenta->needs_target);
    EXPECT_FALSE(cincuenta->outside_combat);
    EXPECT_EQ(cincuenta->value("jefe"), 15);
    EXPECT_NE(cincuenta->on_use, nullptr);
    EXPECT_EQ(cincuenta->on_choice, nullptr);
    const PotionDef& revivir = content::potions::potion_def_or_panic("revivir");
    // A potion may leave on_use null, unlike a relic's on_event, so whoever uses a potion cannot
    // call it blindly.
    EXPECT_EQ(revivir.on_use, nullptr);
    EXPECT_EQ(revivir.value("porcentaje"), 30);

    int outside = 0, targeted = 0, with_choice = 0;
    // Indexed by the numeric value of the rarity, so this works only while those values are 0, 1
    // and 2; a further rarity needs a larger array.
    int by_rarity[3] = {0, 0, 0};
    for (const PotionDef& p : POTIONS) {
        outside += p.outside_combat ? 1 : 0;
        targeted += p.needs_target ? 1 : 0;
        with_choice += p.on_choice != nullptr ? 1 : 0;
        ++by_rarity[static_cast<int>(p.rarity)];
    }
    EXPECT_EQ(outside, 2);
    EXPECT_EQ(targeted, 5);
    EXPECT_EQ(with_choice, 2);
    // 19 + 12 + 5 = 36, all the potions.
    EXPECT_EQ(by_rarity[0], 19);
    EXPECT_EQ(by_rarity[1], 12);
    EXPECT_EQ(by_rarity[2], 5);

    int region_rows = 0, hooks = 0;
    for (const RelicDef& r : RELICS) {
        region_rows += r.region != 0 ? 1 : 0;
        hooks += r.on_event != &empty_relic ? 1 : 0;
    }
    EXPECT_EQ(region_rows, 4);
    // With 45 relics, 20 own hooks leave 25 that point to empty_relic.
    EXPECT_EQ(hooks, 20);
}

// The named numbers each behaviour reads, row by row: a missing one would
// stop the program in the middle of a fight.
TEST(Catalogue, NamedNumbersTheHooksRead) {
    // Each entry gives a row and the names it must have. Only their presence is checked, not their
    // amounts, and a row may have more. When a behaviour starts to read another number, its name
    // belongs here too, or a slip shows only in play.
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> cards = {
        {"toque-baston", {"dano"}}, {"paciencia", {"bloqueo"}}, {"control", {"saturacion"}},
        {"decir-todo", {"n", "saturacion"}}, {"explicar", {"curacion"}}, {"zanja", {"vida"}},
        {"suscripcion", {"oro", "vida"}}, {"contrasena-rar", {"energia"}}, {"consejo-grupo", {"bloqueo"}},
        {"reenvio", {"dano"}}, {"baston-plegable", {"bloqueo"}}, {"hacerte-ocupado", {"bloqueo"}},
        {"paciencia-santo", {"bloqueo"}}, {"bicho-audionotero", {"dano", "extra"}},
        {"bicho-bastonero", {"dano", "extra", "extra-auto"}}, {"leyenda-obra", {"dano", "extra", "extra-auto"}},
    };
    for (const auto& [id, names] : cards) {
        const CardDef& d = content::cards::card_def_or_panic(id);
        // has_value asks without throwing, so one missing name is reported and the loop goes on to
        // the next.
        for (const std::string_view n : names) EXPECT_TRUE(d.has_value(n)) << id << " " << n;
    }
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> relics = {
        {"termo-cafe", {"vida"}}, {"perro-jubilado", {"bloqueo"}}, {"baston-led", {"bloqueo"}},
        {"regleta-punzon", {"dano"}}, {"pilas-recargables", {"energia"}}, {"mate-compartido", {"energia"}},
        {"bateria-externa", {"energia"}}, {"licencia-jaws", {"energia", "oro"}},
        {"cargador-olvidado", {"energia", "saturacion"}}, {"gafas-misterio", {"debil"}},
        {"app-ocr", {"vulnerable"}}, {"conduccion-osea", {"bloqueo"}}, {"silbato", {"bloqueo"}},
        {"teclado-mecanico", {"dano"}}, {"metronomo", {"energia"}}, {"cana-tapa", {"turnos", "oro"}},
        {"lector-gratuito", {"dano", "bloqueo"}}, {"semaforo-sonoro", {"dano"}}, {"rinonera", {"n"}},
        {"suscripcion-premium", {"oro"}}, {"kit-reparacion", {"vida"}}, {"monedero-doblado", {"porcentaje"}},
        {"cupon-premiado", {"oro", "porcentaje"}}, {"tarjeta-transporte", {"porcentaje", "oro"}},
        {"tupper", {"vida"}}, {"manta-sofa", {"vida"}}, {"bolsillo-extra", {"n"}}, {"estuche", {"n"}},
        {"kit-supervivencia", {"n"}}, {"lista-favoritos", {"n"}}, {"donativo-nvda", {"n"}},
        {"linea-braille", {"n"}}, {"baston-carbono", {"ms"}}, {"gafas-inteligentes", {"saturacion"}},
        {"chaleco-reflectante", {"dano"}}, {"perro-en-formacion", {"dano"}},
    };
    for (const auto& [id, names] : relics) {
        const RelicDef& d = content::relics::relic_def_or_panic(id);
        // value() throws for a missing name. EXPECT_NO_THROW turns that into one failure for this
        // relic and name, and the rest are still checked.
        for (const std::string_view n : names) EXPECT_NO_THROW(d.value(n)) << id << " " << n;
    }
    EXPECT_EQ(content::relics::relic_def_or_panic("licencia-jaws").value("oro"), 50);
    EXPECT_EQ(content::relics::relic_def_or_panic("suscripcion-premium").value("oro"), 10);
    // The two healing potions keep their number under different names, "porcentaje" and "vida", so
    // the name tells a share from a fixed amount.
    EXPECT_EQ(content::potions::potion_def_or_panic("curar-grande").value("porcentaje"), 30);
    EXPECT_EQ(content::potions::potion_def_or_panic("curar").value("vida"), 15);

    // Written as try and catch because the text matters as well as the type: the message must name
    // both the relic and the value. If nothing is thrown, FAIL ends the test.
    try {
        content::relics::relic_def_or_panic("silbato").value("vida");
        FAIL() << "no fatal error";
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "relic silbato has no value vida");
    }
}

// An id must match in full. The near misses change only the case or add a space, so a lookup that
// trims or folds case would fail.
TEST(Catalogue, CardLookupIsExact) {
    for (const std::string_view id : {"toque-baston", "sugerencia-ignorada", "bicho-spam", "leyenda-obra"}) {
        const CardDef* d = content::cards::card_def(id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_EQ(d->id, id);
    }
    for (const std::string_view id : {"Toque-baston", "toque-baston ", "", "TOQUE-BASTON"}) {
        // The brackets make a trailing space visible in the failure text.
        EXPECT_EQ(content::cards::card_def(id), nullptr) << "[" << id << "]";
    }
    try {
        // "toque" is the beginning of a real id, which shows that a prefix is not enough. The
        // message repeats the id exactly as asked for.
        content::cards::card_def_or_panic("toque");
        FAIL() << "no fatal error";
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "unknown card toque");
    }
    EXPECT_NE(content::enemies::enemy_def("comite-secretaria"), nullptr);
    EXPECT_NE(content::enemies::enemy_def("jefe-cadena-nvda"), nullptr);
    // This is the text key of "spam", not its id; the lookup knows ids only.
    EXPECT_EQ(content::enemies::enemy_def("enemigo-spam"), nullptr);
    EXPECT_EQ(content::enemies::enemy_def("comite"), nullptr);
    // Each id must lead back to its own row, compared by address. The loop variables are
    // references for that reason: the address of a copy would never match. A repeated id would
    // fail too, as one lookup cannot return both rows.
    for (const auto& table : ENEMY_TABLES)
        for (const EnemyDef& d : table) EXPECT_EQ(content::enemies::enemy_def(d.id), &d);
}

// The function turns a card's stored counter into a named number for a text. A name the card does
// not offer gives an empty optional, while an unknown card is a fatal error; callers must keep the
// two apart.
TEST(Catalogue, CardCounterParam) {
    using content::cards::card_counter_param;
    CombatCard leyenda{.id = "leyenda-actualizacion", .instance = 1, .counter = 3};
    // The counter is converted, not passed on: 3 comes out as 75.
    EXPECT_EQ(card_counter_param(leyenda, "progreso"), std::optional<std::int32_t>(75));
    EXPECT_EQ(card_counter_param(leyenda, "total"), std::nullopt);

    CombatCard audio{.id = "bicho-audionotero", .instance = 2, .counter = 2};
    // The total depends on counter and upgrade together. At counter 2 the plain card gives 15 and
    // the upgraded one 19; back at counter 0 the card is still upgraded and gives 5, so it has a
    // total before anything was counted.
    EXPECT_EQ(card_counter_param(audio, "total"), std::optional<std::int32_t>(15));
    audio.upgraded = 1;
    EXPECT_EQ(card_counter_param(audio, "total"), std::optional<std::int32_t>(19));
    audio.counter = 0;
    EXPECT_EQ(card_counter_param(audio, "total"), std::optional<std::int32_t>(5));
    EXPECT_EQ(card_counter_param(audio, "progreso"), std::nullopt);

    CombatCard explicar{.id = "explicar", .instance = 3, .counter = 2};
    // Having a counter is not enough: this card stores 2, yet offers no number under this name.
    EXPECT_EQ(card_counter_param(explicar, "enemigo"), std::nullopt);

    CombatCard unknown{.id = "no-existe", .instance = 4};
    try {
        // The result is ignored on purpose; only the throw is of interest.
        card_counter_param(unknown, "progreso");
        FAIL() << "no fatal error";
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "unknown card no-existe");
    }
}

TEST(Catalogue, RhythmBonusByHit) {
    using content::cards::rhythm_bonus;
    const CardDef& obra = content::cards::card_def_or_panic("leyenda-obra");
    // The middle argument is the upgrade level. For this card a perfect hit adds 3, an automatic
    // one 1 and a missed one nothing.
    EXPECT_EQ(rhythm_bonus(obra, 0, RhythmHit::Perfect), 3);
    EXPECT_EQ(rhythm_bonus(obra, 0, RhythmHit::Missed), 0);
    EXPECT_EQ(rhythm_bonus(obra, 0, RhythmHit::Automatic), 1);
    EXPECT_EQ(rhythm_bonus(content::cards::card_def_or_panic("bicho-bastonero"), 1, RhythmHit::Perfect), 2);
    // A card without rhythm is a fatal error, not a bonus of 0, so the caller must know that the
    // card is a rhythm card before asking.
    EXPECT_THROW(rhythm_bonus(content::cards::card_def_or_panic("toque-baston"), 0, RhythmHit::Perfect),
                 auralith::FatalError);
}

TEST(Catalogue, Encounters) {
    using content::enemies::encounters;
    const auto normal1 = encounters(1, CombatKind::Normal);
    // The checks below read up to index 13, so the test must stop if there are fewer than 14
    // groups.
    ASSERT_EQ(normal1.size(), 14u);
    EXPECT_EQ(normal1[0], (content::enemies::EncounterGroup{"spam"}));
    // A group may repeat an id: this one puts three of the same enemy into one fight.
    EXPECT_EQ(normal1[9], (content::enemies::EncounterGroup{"notificaciones", "notificaciones", "notificaciones"}));
    EXPECT_EQ(normal1[13], (content::enemies::EncounterGroup{"firma", "spam"}));
    // The expected list stands in parentheses because the macro would otherwise split it at the
    // comma between its groups. The comparison also fixes the order of the groups.
    EXPECT_EQ(encounters(1, CombatKind::Elite),
              (std::vector<content::enemies::EncounterGroup>{{"administrador"}, {"captcha"}}));
    EXPECT_EQ(encounters(1, CombatKind::Boss), (std::vector<content::enemies::EncounterGroup>{{"jefe-cadena"}}));
    EXPECT_EQ(encounters(2, CombatKind::Normal).size(), 14u);
    EXPECT_EQ(encounters(2, CombatKind::Elite).size(), 3u);
    EXPECT_EQ(encounters(2, CombatKind::Boss), (std::vector<content::enemies::EncounterGroup>{{"jefe-obra"}}));
    EXPECT_EQ(encounters(3, CombatKind::Normal).size(), 12u);
    const auto elite3 = encounters(3, CombatKind::Elite);
    ASSERT_EQ(elite3.size(), 3u);
    EXPECT_EQ(elite3[1],
              (content::enemies::EncounterGroup{"comite-presidencia", "comite-secretaria", "comite-consultoria"}));
    // Acts outside 1 to 3 are no error: on both sides of the range they give the last boss and no
    // other fights.
    for (const std::uint8_t act : {0, 4, 200}) {
        EXPECT_EQ(encounters(act, CombatKind::Boss),
                  (std::vector<content::enemies::EncounterGroup>{{"jefe-actualizacion"}}));
        EXPECT_TRUE(encounters(act, CombatKind::Normal).empty());
        EXPECT_TRUE(encounters(act, CombatKind::Elite).empty());
    }
    // Every id of every group has a row; the parts and test enemies are in no group.
    std::set<std::string_view> grouped;
    for (std::uint8_t act = 1; act <= 3; ++act)
        for (const CombatKind k : {CombatKind::Normal, CombatKind::Elite, CombatKind::Boss})
            for (const auto& group : encounters(act, k))
                for (const std::string_view id : group) {
                    // Groups hold ids as text, so the compiler cannot notice a misspelt one; it
                    // would show up only when that fight is built.
                    EXPECT_NE(content::enemies::enemy_def(id), nullptr) << id;
                    grouped.insert(id);
                }
    // The set counts an enemy once however many groups it is in. 41 of the 45 rows are reached and
    // four stay out. The three committee rows count as reached, since an elite group of act 3
    // names them.
    EXPECT_EQ(grouped.size(), 41u);
    EXPECT_FALSE(grouped.contains("jefe-cadena-nvda"));
    EXPECT_FALSE(grouped.contains("prueba"));
}

// A seed must keep giving the same potions. Reordering the potion table, changing a rarity or
// drawing one number more shifts these results, so a failure here means that existing seeds now
// play out differently.
TEST(Catalogue, RandomPotionGoldenSequences) {
    using content::potions::random_potion;
    const std::vector<std::pair<std::uint64_t, std::vector<std::string_view>>> golden = {
        {0, {"bloqueo", "fuerza", "fuerza", "destreza", "ventana", "burocracia-todos"}},
        {1, {"energia-siguiente", "revivir", "espinas", "quitar-debuffs", "curar-grande", "energia"}},
        {42, {"estres-menos", "estres-cero", "debil", "vulnerable", "retener", "llamada"}},
    };
    for (const auto& [seed, ids] : golden) {
        // One generator serves the whole sequence, since each pick starts from the state the last
        // one left; a new one per pick would repeat the first potion. Picks may repeat, as
        // "fuerza" does for seed 0.
        auralith::Wyrand rng(seed);
        for (const std::string_view id : ids) EXPECT_EQ(random_potion(rng), id) << "seed " << seed;
    }
    // First rolls of 64, 65 and 90 sit on the rarity borders.
    const std::vector<std::tuple<std::uint64_t, std::string_view, PotionRarity>> borders = {
        {40, "ruido-fuera", PotionRarity::Common},
        {166, "esquiva", PotionRarity::Uncommon},
        {41, "coste-cero", PotionRarity::Rare},
    };
    for (const auto& [seed, id, rarity] : borders) {
        // A second generator from the same seed shows the roll that random_potion will see,
        // without moving the one used below. This holds only while its first draw is a number
        // below 100.
        auralith::Wyrand probe(seed);
        const std::uint32_t roll = probe.below_u32(100);
        EXPECT_TRUE(roll == 64 || roll == 65 || roll == 90) << roll;
        auralith::Wyrand rng(seed);
        const std::string_view got = random_potion(rng);
        EXPECT_EQ(got, id);
        // Together the three seeds fix the bands: 64 still gives a common potion, 65 already an
        // uncommon one, and 90 a rare one.
        EXPECT_EQ(content::potions::potion_def_or_panic(got).rarity, rarity);
        // Two steps: one for the roll, one for the pick.
        EXPECT_EQ(auralith::Wyrand::steps_between(seed, rng.state), 2u);
    }
}

}  // namespace
}  // namespace naipora
