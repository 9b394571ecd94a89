// The event catalogue, the event pick of an event node, the puzzle numbers
// of a visit and the options as the run can take them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "auralith/fatal_error.hpp"
#include "run/events.hpp"

namespace naipora {
namespace {

// Checks the way from the catalogue to what the player can choose. Picking an event draws a row
// and then creates its visit, each from a stream of its own, and the visit lists its options
// against the run's present state. Some tests redo the draw by hand from the seed, others gather
// many seeds and compare the whole set of values met. Both depend on runs that start with their
// counter at zero, which is what the helper here gives them.
naipora::Run fresh(std::uint64_t seed = 4, Region region = Region::Ambas) {
    return naipora::Run::create(seed, region, 0);
}

// Makes one row of text from an event, such as "gallinita jugar:oro=35 ensenar": a space before
// each option, a colon before each value. An option without values leaves just its id.
std::string option_line(const EventDef& e) {
    std::string s(e.id);
    for (const EventOptionDef& o : e.options) {
        s += " " + std::string(o.id);
        for (const NamedValue& v : o.values) s += ":" + std::string(v.name) + "=" + std::to_string(v.value);
    }
    return s;
}

TEST(Events, CatalogueInItsOrder) {
    std::vector<std::string> rows;
    std::size_t options = 0;
    for (const EventDef& e : EVENTS) {
        // The leading number is the region: 0 for an event met everywhere, 1 for Espana and 2 for
        // Latam. The order of the rows matters as well, because a pick is an index into them.
        rows.push_back(std::to_string(e.region) + " " + option_line(e));
        options += e.options.size();
    }
    EXPECT_EQ(options, 85u);
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "0 ascensor bajar:oro=40 contar:oro=60:vida=10:dano=8 escuchar escalera:dano=5",
                        "0 autobus contar:oro=50:dano=8 preguntar:dano=8",
                        "0 encuesta rellenar:vida=8 queja",
                        "0 gallinita jugar:oro=35 ensenar",
                        "0 cajero sacar:oro=60:robo=20 tapar:oro=25",
                        "0 qr siempre:vida=8 leer:vida=15:saturacion=3 inventar:vida=15:dano=6",
                        "0 audiojuegos unirte probar:vida=6:oro=40",
                        "0 cervezas escuchar:vida=12 irte:vida=5",
                        "0 boton-panico tocar:oro=30:dano=6 ayuda",
                        "0 vidente-foto enfadarte seguir:oro=20 devolver",
                        "1 cupon comprar:oro=20:n=5:premio=100 charlar:bloqueo=12",
                        "2 pinata pegar pastel:vida=12",
                        "0 latas agitar abrir:vida=15:oro=40 pedir:oro=20:vida=10",
                        "0 entrevista paciencia:vida=8 sarcasmo:dano=5 braille:oro=40",
                        "0 cita-ciegas encantador chistes cuenta:vida=10",
                        "0 taxi-perro discutir:vida=30 otro:oro=25 ley",
                        "0 firma-banco firmar:oro=50 exigir",
                        "0 farmacia tomar:vida=12:dano=6 marcar:oro=15:vida=8 app",
                        "0 sueno-colores serio:vida=5 braille chistes",
                        "0 mejor-lector-4000 responder moderador:oro=30 cerrar:vida=10",
                        "0 regalo-premium avisar falsa:oro=30 real",
                        "0 reflotar-2009 contestar reflotar reportar:vida=8",
                        "0 beta-100-accesible probar opinar pasar",
                        "0 torneo-trampas defenderte grabacion:saturacion=3:oro=40 retirarte:vida=10:perdida=20",
                        "0 radio-tres-oyentes seguir:vida=8 musica:oro=50 sintes",
                        "0 ban-mayusculas recurrir:saturacion=3:oro=25 aceptar:vida=12 cuenta-nueva",
                        "0 lector-ia probar precio pasar",
                        "0 video-sin-descripcion verlo:saturacion=4:oro=45 explicar resolverlo",
                        "0 manual-trescientas leer:saturacion=3 resumir:oro=30 tirar:vida=8",
                        "0 superpoder energia:energia=1:saturacion=3 vida:vida=6:oro=30 oro:oro=60:perdida=8 carta",
                        "0 estado-citado asumir cambiar:oro=20 peor",
                    }));
}

TEST(Events, OptionLookups) {
    EXPECT_EQ(run::events::options_of("farmacia"), (std::vector<std::string_view>{"tomar", "marcar", "app"}));
    EXPECT_TRUE(run::events::options_of("no-existe").empty());
    // The same option id carries other numbers in another event.
    EXPECT_EQ(run::events::option_values("cervezas", "escuchar"), (std::vector<NamedValue>{{"vida", 12}}));
    EXPECT_TRUE(run::events::option_values("ascensor", "escuchar").empty());
    // An option with no values and an unknown option both give an empty list, so the list alone
    // does not tell them apart.
    EXPECT_TRUE(run::events::option_values("ascensor", "nada").empty());
    EXPECT_EQ(run::events::option_value("ascensor", "contar", "dano"), 8);
    try {
        // Asking for one value by name is stricter than asking for the list: a missing name is a
        // fatal error. FAIL is reached only when nothing was thrown.
        run::events::option_value("ascensor", "escuchar", "oro");
        FAIL();
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "event ascensor option escuchar has no oro");
    }
    EventState v;
    v.id = "qr";
    EXPECT_EQ(run::events::result_key(v, "inventar", "bien"), "evento-qr-opcion-inventar-resultado-bien");
}

TEST(Events, PickFollowsTheRegion) {
    std::set<std::string> espana, latam, ambas;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        for (auto [region, met] : {std::pair{Region::Espana, &espana}, std::pair{Region::Latam, &latam},
                                   std::pair{Region::Ambas, &ambas}}) {
            naipora::Run r = fresh(seed, region);
            // In act 2 no row counts twice, so each event has the same chance and 400 seeds are
            // plenty to meet all 31.
            r.act = 2;
            const EventState v = r.pick_event();
            met->insert(v.id);
            // One stream for the choice and one for the numbers of the visit.
            EXPECT_EQ(r.rng_calls, 2u);
            EXPECT_EQ(r.seen_events, (std::vector<std::string>{v.id}));
            EXPECT_EQ(r.stats.events, 1u);
        }
    }
    EXPECT_FALSE(espana.contains("pinata"));
    EXPECT_TRUE(espana.contains("cupon"));
    EXPECT_FALSE(latam.contains("cupon"));
    EXPECT_TRUE(latam.contains("pinata"));
    EXPECT_EQ(ambas.size(), 31u);
}

// The weighted list is drawn by index: rows from "sueno-colores" on count
// twice in act 1, so 44 entries for a fresh run of both regions, 31 in act 2.
TEST(Events, PickDrawsFromTheWeightedList) {
    for (const std::uint8_t act : {1, 2, 3}) {
        std::vector<std::string_view> weighted;
        for (std::size_t row = 0; row < EVENT_COUNT; ++row) {
            weighted.push_back(EVENTS[row].id);
            // The second copy goes right beside the first and not at the end of the list, which
            // changes what each index means. Rows 18 to 30 are 13 events, and 31 + 13 gives the
            // 44.
            if (act == 1 && row >= 18) weighted.push_back(EVENTS[row].id);
        }
        EXPECT_EQ(weighted.size(), act == 1 ? 44u : 31u);
        for (std::uint64_t seed = 0; seed < 100; ++seed) {
            naipora::Run r = fresh(seed);
            r.act = act;
            // Redoes the choice from the seed alone, on stream 1, without asking the run. A
            // different list order, weight or stream number would give other ids.
            const std::uint64_t index = auralith::Wyrand(run::stream_seed(seed, 1)).below_u64(weighted.size());
            EXPECT_EQ(r.pick_event().id, weighted[index]);
        }
    }
}

TEST(Events, SeenEventsEmptyWhenEveryCandidateWasMet) {
    // One unseen candidate: chosen whatever the draw.
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        naipora::Run r = fresh(seed, Region::Espana);
        for (const EventDef& e : EVENTS)
            if (e.id != "latas") r.seen_events.emplace_back(e.id);
        EXPECT_EQ(r.pick_event().id, "latas");
        // The stream for the choice is taken even with one candidate left, so the numbers of the
        // visit still come from the second.
        EXPECT_EQ(r.rng_calls, 2u);
        EXPECT_EQ(r.seen_events.back(), "latas");
    }
    // Every candidate met ("pinata" is not one in Espana): the list starts again.
    naipora::Run r = fresh(9, Region::Espana);
    for (const EventDef& e : EVENTS)
        if (e.id != "pinata") r.seen_events.emplace_back(e.id);
    const EventState v = r.pick_event();
    // Starting again drops the old ids and then notes the new one, so the list has one entry and
    // not thirty-one.
    EXPECT_EQ(r.seen_events, (std::vector<std::string>{v.id}));
}

TEST(Events, VisitDrawsOverManyStreams) {
    std::set<std::uint32_t> floors, floor, stops;
    std::set<std::size_t> lengths;
    std::set<std::array<std::uint8_t, 3>> orders;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        naipora::Run r = fresh(seed);
        const EventState v = EventState::create(r, "ascensor");
        EXPECT_EQ(r.rng_calls, 1u);
        floors.insert(v.floors);
        floor.insert(v.floor);
        // The floor shown never equals the number of floors ridden, so it cannot give the answer
        // away.
        EXPECT_NE(v.floor, v.floors);
        lengths.insert(v.route.size());
        // A 1 in the route is a stop and a 0 is a place passed by, so the count of ones is the
        // number of stops.
        const auto route_stops = static_cast<std::uint32_t>(std::count(v.route.begin(), v.route.end(), 1));
        EXPECT_GE(route_stops, 4u);
        EXPECT_LE(route_stops, 6u);
        EXPECT_EQ(v.route.back(), 1);
        // The stop asked for is never the first, and it always exists on the route.
        EXPECT_GE(v.stop_number, 2u);
        EXPECT_LE(v.stop_number, route_stops);
        stops.insert(v.stop_number);
        for (const auto& order : {v.cans, v.boxes}) {
            std::array<std::uint8_t, 3> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            // Sorting must give 0, 1, 2: each content is there exactly once, in some order.
            EXPECT_EQ(sorted, (std::array<std::uint8_t, 3>{0, 1, 2}));
            orders.insert(order);
        }
        EXPECT_EQ(v.shaken, (std::array<std::uint8_t, 3>{}));
        EXPECT_FALSE(v.listened || v.finished);
        EXPECT_TRUE(v.variant == 1 || v.variant == 2);
    }
    // The sets are compared whole, so both ends of each range must be met and nothing beyond them.
    EXPECT_EQ(floors, (std::set<std::uint32_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(floor, (std::set<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(lengths, (std::set<std::size_t>{5, 6, 7, 8, 9}));
    EXPECT_EQ(stops, (std::set<std::uint32_t>{2, 3, 4, 5, 6}));
    // Three things can be ordered in 3 x 2 x 1 = 6 ways, and every one turns up.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Events, VisitVariantAndItsDraw) {
    // A regional event takes its own variant and draws no coin for it.
    naipora::Run espana = fresh(6, Region::Espana), ambas = fresh(6, Region::Ambas), latam = fresh(6, Region::Latam);
    // The two visits are equal in full, numbers included. A coin drawn for one of them would have
    // shifted all the draws after it.
    EXPECT_EQ(EventState::create(ambas, "cupon"), EventState::create(espana, "cupon"));
    // The event's own region wins over the run's: the coupon keeps variant 1 in a Latam run.
    EXPECT_EQ(EventState::create(latam, "cupon").variant, 1);
    EXPECT_EQ(EventState::create(espana, "pinata").variant, 2);
    EXPECT_EQ(EventState::create(espana, "qr").variant, 1);
    EXPECT_EQ(EventState::create(latam, "qr").variant, 2);
    // With both regions the coin comes first, so the puzzle numbers differ.
    int differ = 0;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        naipora::Run a = fresh(seed, Region::Ambas), e = fresh(seed, Region::Espana);
        EventState va = EventState::create(a, "qr"), ve = EventState::create(e, "qr");
        // Levels the one field that may differ by region, so that only the puzzle numbers are
        // compared.
        va.variant = ve.variant;
        differ += va == ve ? 0 : 1;
    }
    // Not all fifty are required, since two different draws can give the same numbers by chance.
    EXPECT_GT(differ, 40);
    // An unknown event follows the run's region.
    EXPECT_EQ(EventState::create(latam, "no-existe").variant, 2);
    EXPECT_TRUE(EventState::create(latam, "no-existe").options(latam).empty());
}

TEST(Events, GoldenVisit) {
    // One seed with its results written out. A change in the order or range of any draw moves the
    // values after it, even where the set checks above would still pass.
    naipora::Run r = fresh(31337);
    const EventState v = r.pick_event();
    EXPECT_EQ(v.id, "entrevista");
    EXPECT_EQ(v.variant, 1);
    EXPECT_EQ(v.floors, 5u);
    EXPECT_EQ(v.floor, 8u);
    EXPECT_EQ(v.route, (std::vector<std::uint8_t>{1, 0, 1, 1, 0, 1, 0, 1, 1}));
    // The stops are places 0, 2, 3, 5, 7 and 8, so the fifth is place 7, or 8 counted from 1.
    EXPECT_EQ(v.stop_number, 5u);
    EXPECT_EQ(v.cans, (std::array<std::uint8_t, 3>{0, 2, 1}));
    EXPECT_EQ(v.boxes, (std::array<std::uint8_t, 3>{1, 0, 2}));
}

std::string input_name(const EventInput& in) {
    return std::visit(
        [](const auto& i) -> std::string {
            using T = std::decay_t<decltype(i)>;
            if constexpr (std::is_same_v<T, event_input::Direct>) return "direct";
            else if constexpr (std::is_same_v<T, event_input::Number>)
                return "number " + std::to_string(i.min) + "-" + std::to_string(i.max);
            else if constexpr (std::is_same_v<T, event_input::Objects>) return "objects " + std::to_string(i.count);
            else return "bus " + std::to_string(i.stops);
        },
        in);
}

TEST(Events, OptionsAsTheRunStands) {
    naipora::Run r = fresh();
    EventState v;
    v.id = "latas";
    // Seven places with five stops, so that the two counts cannot be mistaken for each other in
    // the bus input below.
    v.route = {0, 1, 1, 1, 1, 0, 1};
    std::vector<EventOption> options = v.options(r);
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0].key, "evento-latas-opcion-agitar");
    EXPECT_EQ(options[1].values, (std::vector<NamedValue>{{"vida", 15}, {"oro", 40}}));
    EXPECT_EQ(options[2].id, "pedir");
    EXPECT_EQ(input_name(options[0].input), "objects 3");
    EXPECT_EQ(input_name(options[1].input), "objects 3");
    EXPECT_EQ(input_name(options[2].input), "direct");
    EXPECT_TRUE(options[0].available);
    v.shaken = {1, 1, 0};
    // One can not yet shaken is enough to keep the option available.
    EXPECT_TRUE(v.options(r)[0].available);
    v.shaken = {1, 1, 1};
    EXPECT_FALSE(v.options(r)[0].available);  // still offered

    v.id = "ascensor";
    options = v.options(r);
    // The range offered is wider than the 3 to 7 floors a ride can have.
    EXPECT_EQ(input_name(options[1].input), "number 1-9");
    EXPECT_TRUE(options[2].available);
    v.listened = true;
    EXPECT_FALSE(v.options(r)[2].available);
    v.id = "autobus";
    // The input carries the 7 places of the route and not its 5 stops.
    EXPECT_EQ(input_name(v.options(r)[0].input), "bus 7");
    v.id = "farmacia";
    EXPECT_EQ(input_name(v.options(r)[0].input), "objects 3");

    // Options with a price: available from exactly that much gold.
    for (const auto& [event, option, price] : {std::tuple{"cupon", 0, 20}, std::tuple{"latas", 2, 20},
                                               std::tuple{"farmacia", 1, 15}}) {
        v.id = event;
        // One below the price and then the price itself, which pins the comparison: exactly enough
        // gold is enough.
        r.gold = price - 1;
        EXPECT_FALSE(v.options(r)[option].available) << event;
        r.gold = price;
        EXPECT_TRUE(v.options(r)[option].available) << event;
    }

    // Upgrade options need a card to upgrade: "pinata" an attack.
    v.id = "pinata";
    EXPECT_TRUE(v.options(r)[0].available);
    for (const std::size_t i : r.upgradable_cards(static_cast<std::uint8_t>(CardType::Ataque))) r.upgrade_card(i);
    EXPECT_FALSE(v.options(r)[0].available);
    v.id = "lector-ia";
    // Upgrading the attacks closed "pinata" but not this option, which takes any card type. It
    // closes once the remaining cards are upgraded too.
    EXPECT_TRUE(v.options(r)[0].available);
    for (const std::size_t i : r.upgradable_cards(run::ANY)) r.upgrade_card(i);
    EXPECT_FALSE(v.options(r)[0].available);
    v.id = "reflotar-2009";
    EXPECT_FALSE(v.options(r)[0].available);
    // Only the option that upgrades is closed; its neighbour in the same event needs no card.
    EXPECT_TRUE(v.options(r)[1].available);
}

}  // namespace
}  // namespace naipora
