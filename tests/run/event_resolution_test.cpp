// Taking an event option: every option of the catalogue resolved on one run,
// then the cases where the answer, the run's state or a draw changes what
// happens. The streams each resolution takes are behaviour.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "run/event_resolution.hpp"

namespace naipora {
namespace {

// Turns what an event option did into one line of text, so that a test can compare key, outcomes,
// fight, step and streams at once. A test builds a run and a visit with fixed puzzle numbers,
// takes an option through the resolver and describes what comes back. The stream count comes from
// the run's counter, which is why it is part of the expected lines. The later tests reuse this
// path for wrong answers, refusals, limits and draws, and look for a suitable seed where one
// branch is needed.
std::string describe(const EventOutcome& o) {
    return std::visit(
        [](const auto& e) -> std::string {
            using T = std::decay_t<decltype(e)>;
            using namespace event_outcome;
            if constexpr (std::is_same_v<T, Gold>) return "gold " + std::to_string(e.amount);
            else if constexpr (std::is_same_v<T, Hp>) return "hp " + std::to_string(e.amount);
            else if constexpr (std::is_same_v<T, MaxHp>) return "max " + std::to_string(e.amount);
            else if constexpr (std::is_same_v<T, CardGained>) return "card " + std::string(e.card);
            else if constexpr (std::is_same_v<T, RelicGained>) return "relic " + std::string(e.relic);
            else if constexpr (std::is_same_v<T, CardUpgraded>) return "upgraded " + e.card;
            else if constexpr (std::is_same_v<T, CardTransformed>) return "transformed " + e.from + ">" + std::string(e.to);
            else if constexpr (std::is_same_v<T, NextSaturation>) return "next-saturation " + std::to_string(e.amount);
            else if constexpr (std::is_same_v<T, NextEnergy>) return "next-energy " + std::to_string(e.amount);
            else if constexpr (std::is_same_v<T, NextVulnerable>) return "next-vulnerable " + std::to_string(e.amount);
            else return "boss-block " + std::to_string(e.amount);
        },
        o);
}

// One line per result: the key ("key" alone for the option's own key, or
// with its suffix), args, outcomes, fight, step, whether the event stays
// open, and the streams taken.
std::string describe(const EventResult& r, const EventState& v, std::string_view option, std::uint64_t streams) {
    const std::string own = "evento-" + v.id + "-opcion-" + std::string(option) + "-resultado";
    // The exact flag is looked at first, because such a key need not start with the option's own.
    // For "ascensor" and "bajar", a key ending in "-resultado-oro" becomes "key oro"; the extra 1
    // in the substr skips the hyphen. A key that fits no form is printed whole after "other", so a
    // mismatch shows what came back.
    std::string s = r.exact_key          ? "exact " + (r.key.empty() ? std::string("\"\"") : r.key)
                    : r.key == own       ? std::string("key")
                    : r.key.starts_with(own + "-") ? "key " + r.key.substr(own.size() + 1)
                                         : "other " + r.key;
    for (const NamedValue& a : r.args) s += " " + std::string(a.name) + "=" + std::to_string(a.value);
    for (const EventOutcome& o : r.outcomes) s += ", " + describe(o);
    // Fixed hit points and a percentage are separate optionals and print differently: "hp=30" for
    // the taxi driver's fight, "hp%=150" for the one in "sueno-colores chistes".
    if (r.fight) {
        s += ", fight";
        for (const std::string_view id : r.fight->enemies) s += " " + std::string(id);
        if (r.fight->hp) s += " hp=" + std::to_string(*r.fight->hp);
        if (r.fight->hp_percent) s += " hp%=" + std::to_string(*r.fight->hp_percent);
    }
    // None is compared by name because kind 0 is a real step: listening in the lift prints "step
    // 0/0".
    if (r.step.kind != EventStepKind::None)
        s += ", step " + std::to_string(static_cast<int>(r.step.kind)) + "/" + std::to_string(r.step.value);
    // Only an open event is marked; a line without the word means that the visit is over.
    if (!r.finishes) s += ", open";
    return s + ", streams " + std::to_string(streams);
}

// The values leave room on both sides: with 50 of 70 hp a heal of 15 or a loss of 8 shows in full,
// and 100 gold covers every price asked in the table.
naipora::Run table_run() {
    naipora::Run r = naipora::Run::create(777, Region::Ambas, 0);
    r.hp = 50;
    r.gold = 100;
    return r;
}

// Puzzle numbers fixed by hand: the lift rode 5 floors; the bus stops at
// places 0, 2, 3 and 4 and the second stop (place 2, answer 3) is asked for;
// soup in the second can; the right box in the second place.
EventState table_visit(std::string_view id) {
    EventState v;
    v.id = std::string(id);
    v.floors = 5;
    v.floor = 2;
    v.route = {1, 0, 1, 1, 1};
    v.stop_number = 2;
    // Each entry is what the can in that place holds: 0 is the soup, 1 the chickpeas and 2 the
    // cat. So can 1 has the cat, can 2 the soup and can 3 the chickpeas. The boxes work alike,
    // with 0 for the right one.
    v.cans = {2, 0, 1};
    v.boxes = {1, 0, 2};
    return v;
}

TEST(EventResolution, EveryOptionOnOneRun) {
    struct Answer {
        std::string_view event, option;
        std::int32_t value;
    };
    // Answers count places from 1, while the arrays count from 0: opening can 2 reads cans[1],
    // which is the soup. Only these options get a value; the others are taken without one.
    const Answer answers[] = {{"ascensor", "contar", 5}, {"autobus", "contar", 3}, {"latas", "agitar", 1},
                              {"latas", "abrir", 2},     {"farmacia", "tomar", 2}};
    std::vector<std::string> got;
    for (const EventDef& e : EVENTS) {
        for (const EventOptionDef& o : e.options) {
            // A new run and visit for each option keep one row's gold, hp or deck from leaking
            // into the next. They also start the stream counter at zero, so it can be printed
            // below without a subtraction.
            naipora::Run r = table_run();
            EventState v = table_visit(e.id);
            bool has_value = false;
            std::int32_t value = 0;
            for (const Answer& a : answers)
                if (a.event == e.id && a.option == o.id) has_value = true, value = a.value;
            // One stream is taken even where nothing is random, as in "qr siempre". A relic or
            // enemy that has to be drawn takes another, which is why "encuesta rellenar" shows 2,
            // while a fight with a named enemy such as "conductor" stays at 1.
            const std::optional<EventResult> result = run::events::resolve_option(r, v, o.id, has_value, value);
            ASSERT_TRUE(result) << e.id << " " << o.id;
            // The visit's own flag and the result must agree, since the flag is what blocks a
            // second option later.
            EXPECT_EQ(v.finished, result->finishes);
            got.push_back(std::string(e.id) + " " + std::string(o.id) + ": " + describe(*result, v, o.id, r.rng_calls));
        }
    }
    // This run's first stream comes up heads: the coin rows take their first branch.
    EXPECT_EQ(got, (std::vector<std::string>{
        "ascensor bajar: key oro, gold 40, streams 1",
        "ascensor contar: key acierto n=5, gold 60, hp 10, streams 1",
        "ascensor escuchar: exact evento-ascensor-pregunta, step 0/0, open, streams 1",
        "ascensor escalera: key, hp -5, streams 1",
        "autobus contar: key acierto, gold 50, streams 1",
        "autobus preguntar: key acierto, streams 1",
        "encuesta rellenar: key, hp -8, relic chuleta-atajos, streams 2",
        "encuesta queja: key, card sarcasmo-cronico, streams 1",
        "gallinita jugar: key, gold 35, streams 1",
        "gallinita ensenar: key, card eco-chasquido, streams 1",
        "cajero sacar: key, gold 60, gold -20, streams 1",
        "cajero tapar: key, gold 25, streams 1",
        "qr siempre: key, hp 8, streams 1",
        "qr leer: key, hp 15, next-saturation 3, streams 1",
        "qr inventar: key bien, hp 15, streams 1",
        "audiojuegos unirte: key, card verbosidad-minima, card ruido, streams 2",
        "audiojuegos probar: key, hp -6, gold 40, streams 1",
        "cervezas escuchar: key, hp 12, relic chuleta-atajos, streams 2",
        "cervezas irte: key, hp 5, streams 1",
        "boton-panico tocar: key oro, gold 30, streams 2",
        "boton-panico ayuda: key, card etiquetar-boton, streams 1",
        "vidente-foto enfadarte: key, fight audionotero, streams 2",
        "vidente-foto seguir: key, gold 20, streams 1",
        "vidente-foto devolver: key, card comentario-sarcastico, streams 1",
        "cupon comprar: key premio, gold -20, gold 100, streams 2",
        "cupon charlar: key, boss-block 12, streams 1",
        "pinata pegar: key, step 3/0, streams 1",
        "pinata pastel: key, hp 12, streams 1",
        "latas agitar: exact \"\", step 1/1, open, streams 1",
        "latas abrir: key sopa, hp 15, streams 1",
        "latas pedir: key, gold -20, hp 10, streams 1",
        "entrevista paciencia: key, hp 8, card paciencia-santo, streams 1",
        "entrevista sarcasmo: key, hp -5, card sarcasmo-experto, streams 1",
        "entrevista braille: key, gold 40, streams 1",
        "cita-ciegas encantador: key, relic chuleta-atajos, streams 2",
        "cita-ciegas chistes: key, card verbosidad-minima, streams 2",
        "cita-ciegas cuenta: key, hp 10, streams 1",
        "taxi-perro discutir: key, fight conductor hp=30, streams 1",
        "taxi-perro otro: key, gold -25, streams 1",
        "taxi-perro ley: key, card ley-memoria, streams 1",
        "firma-banco firmar: key oro, gold 50, streams 1",
        "firma-banco exigir: key, card queja-formal, card hoja-reclamaciones, streams 1",
        "farmacia tomar: key acierto, hp 12, streams 1",
        "farmacia marcar: key, gold -15, hp 8, streams 1",
        "farmacia app: key, relic app-ocr, streams 1",
        "sueno-colores serio: key, hp -5, card paciencia-santo, streams 1",
        "sueno-colores braille: key, card comentario-sarcastico, streams 1",
        "sueno-colores chistes: key, fight pregunton hp%=150, streams 1",
        "mejor-lector-4000 responder: key, fight jefe-cadena-nvda jefe-cadena-jaws hp=30, streams 1",
        "mejor-lector-4000 moderador: key, gold -30, card hilo-cerrado, streams 1",
        "mejor-lector-4000 cerrar: key, hp 10, streams 1",
        "regalo-premium avisar: key, relic chuleta-atajos, streams 2",
        "regalo-premium falsa: key, gold 30, streams 1",
        "regalo-premium real: key, card contrasena-olvidada, streams 1",
        "reflotar-2009 contestar: key, step 3/255, streams 1",
        "reflotar-2009 reflotar: key, card reflotar-hilo, streams 1",
        "reflotar-2009 reportar: key, hp 8, streams 1",
        "beta-100-accesible probar: key, card verbosidad-minima, card pedestal, streams 3",
        "beta-100-accesible opinar: key, fight audionotero, streams 2",
        "beta-100-accesible pasar: key, streams 1",
        "torneo-trampas defenderte: key, fight audionotero, streams 2",
        "torneo-trampas grabacion: key, next-saturation 3, gold 40, streams 1",
        "torneo-trampas retirarte: key, hp 10, gold -20, streams 1",
        "radio-tres-oyentes seguir: key, hp 8, streams 1",
        "radio-tres-oyentes musica: key gana, gold 50, streams 1",
        "radio-tres-oyentes sintes: key, card radio-sala, streams 1",
        "ban-mayusculas recurrir: key, next-saturation 3, gold 25, streams 1",
        "ban-mayusculas aceptar: key, hp 12, streams 1",
        "ban-mayusculas cuenta-nueva: key, next-vulnerable 1, card mayusculas, streams 1",
        "lector-ia probar: key transforma, transformed toque-baston>eco-chasquido, streams 2",
        "lector-ia precio: key, streams 1",
        "lector-ia pasar: key, streams 1",
        "video-sin-descripcion verlo: key, next-saturation 4, gold 45, streams 1",
        "video-sin-descripcion explicar: key, streams 1",
        "video-sin-descripcion resolverlo: key, fight audionotero, streams 2",
        "manual-trescientas leer: key, next-saturation 3, card manual-ridiculo, streams 1",
        "manual-trescientas resumir: key, gold 30, streams 1",
        "manual-trescientas tirar: key, hp 8, streams 1",
        "superpoder energia: key, next-energy 1, next-saturation 3, streams 1",
        "superpoder vida: key, max 6, gold -30, streams 1",
        "superpoder oro: key, gold 60, hp -8, streams 1",
        "superpoder carta: key, card superpoder-arruinado, streams 1",
        "estado-citado asumir: key, card estado-presumir, streams 1",
        "estado-citado cambiar: key, gold -20, streams 1",
        "estado-citado peor: key, fight audionotero, streams 2",
    }));
}


// Splits the optional into the flag and number that the resolver wants. No answer goes in as false
// and 0, an answer of 0 as true and 0, so the two can be told apart.
std::optional<EventResult> take(naipora::Run& r, EventState& v, std::string_view option,
                                std::optional<std::int32_t> answer = std::nullopt) {
    return run::events::resolve_option(r, v, option, answer.has_value(), answer.value_or(0));
}

// Takes the option and describes its result with the streams it took.
std::string line(naipora::Run& r, EventState& v, std::string_view option,
                 std::optional<std::int32_t> answer = std::nullopt) {
    // Several tests take more than one option on the same run, so only the difference is this
    // option's count. The counter has to be read before the call.
    const std::uint64_t before = r.rng_calls;
    const std::optional<EventResult> result = take(r, v, option, answer);
    return result ? describe(*result, v, option, r.rng_calls - before) : "refused";
}

// A seed whose first stream comes up tails.
std::uint64_t tails_seed() {
    // Tries seeds from 0 upwards on stream 1, the one a new run uses for its first resolution. The
    // result only holds for a run that has taken no stream yet.
    std::uint64_t seed = 0;
    while (auralith::Wyrand(run::stream_seed(seed, 1)).coin()) ++seed;
    return seed;
}

TEST(EventResolution, CoinRowsOnTails) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"ascensor", "bajar"}, {"autobus", "preguntar"}, {"qr", "inventar"}, {"firma-banco", "firmar"},
        {"radio-tres-oyentes", "musica"}};
    std::vector<std::string> got;
    for (const auto& [event, option] : rows) {
        // The run is made anew for each row because only its first stream is known to be tails.
        // One run for all five would leave the later rows to chance.
        naipora::Run r = naipora::Run::create(tails_seed(), Region::Ambas, 0);
        r.hp = 50;
        EventState v = table_visit(event);
        // Tails in the lift leads to a fight whose enemy is drawn, hence 2 streams there. The
        // other four are settled by the coin alone and take 1.
        got.push_back(std::string(option) + ": " + line(r, v, option));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"bajar: key combate, fight boton-sin-etiqueta, streams 2",
                                             "preguntar: key fallo, hp -8, streams 1",
                                             "inventar: key mal, hp -6, streams 1",
                                             "firmar: key maldicion, card suscripcion, streams 1",
                                             "musica: key pierde, streams 1"}));
}

TEST(EventResolution, RefusedOptionsChangeNothingButTheirStream) {
    naipora::Run r = table_run();
    EventState v = table_visit("autobus");
    // Answers outside the route: no result, but the stream was taken.
    for (const std::optional<std::int32_t> answer : {std::optional<std::int32_t>{}, std::optional{0},
                                                     std::optional{6}, std::optional{-1}}) {
        // Copied on each turn, because a refused answer still moves the counter and the next turn
        // has to start from that new value.
        const naipora::Run before = r;
        EXPECT_FALSE(take(r, v, "contar", answer));
        EXPECT_EQ(r.rng_calls, before.rng_calls + 1);
        naipora::Run same = r;
        // Puts the counter back in a copy so that the whole run can be compared. Anything else
        // that changed, such as gold, hp or the deck, makes the next check fail.
        same.rng_calls = before.rng_calls;
        EXPECT_EQ(same, before);
        // A bad answer does not use up the visit: the same one is asked again on the next turn and
        // answered properly further down.
        EXPECT_FALSE(v.finished);
    }
    // No such option, an unavailable one, or a finished visit: not even a stream.
    const std::uint64_t streams = r.rng_calls;
    // "bajar" belongs to the lift and not to the bus, so it is unknown here.
    EXPECT_FALSE(take(r, v, "bajar"));
    EventState coupon = table_visit("cupon");
    // One short of the coupon's price of 20, which makes the option unavailable.
    r.gold = 19;
    EXPECT_FALSE(take(r, coupon, "comprar"));
    EXPECT_EQ(r.rng_calls, streams);
    // Place 1 is a stop, but the first and not the second. That makes it a wrong answer and not an
    // invalid one: there is a result, and the visit ends.
    ASSERT_TRUE(take(r, v, "contar", 1));  // a wrong stop
    EXPECT_TRUE(v.finished);
    EXPECT_FALSE(take(r, v, "preguntar"));
    // The one extra stream is that of the wrong stop. The attempt after it found the visit
    // finished and took none.
    EXPECT_EQ(r.rng_calls, streams + 1);

    EventState lift = table_visit("ascensor");
    EXPECT_FALSE(take(r, lift, "contar"));  // the count is missing
}

TEST(EventResolution, PuzzleAnswers) {
    // All the puzzles share this run, so its hp, gold and deck carry over from one visit to the
    // next. The lines below print changes and not totals, so they don't depend on that.
    naipora::Run r = table_run();
    EventState lift = table_visit("ascensor");
    ASSERT_TRUE(take(r, lift, "escuchar"));
    EXPECT_TRUE(lift.listened);
    EXPECT_FALSE(lift.finished);
    // Listening leaves the visit open but works once. The count can still be given afterwards.
    EXPECT_FALSE(take(r, lift, "escuchar"));  // once
    // In the lift a count of 0 is a wrong guess with its damage, whereas the bus refuses 0 as a
    // place that does not exist. The argument n tells the player the right number, 5.
    EXPECT_EQ(line(r, lift, "contar", 0), "key fallo n=5, hp -8, streams 1");

    // The bus question asks past the route's stops: the last place answers.
    EventState bus = table_visit("autobus");
    // The route has four stops, so there is no sixth. The answer falls back to the last place,
    // which is 5 counted from 1.
    bus.stop_number = 6;
    EXPECT_EQ(take(r, bus, "contar", 5)->key, "evento-autobus-opcion-contar-resultado-acierto");

    // A can shaken twice: the second time only a note, and the event stays open.
    EventState cans = table_visit("latas");
    ASSERT_TRUE(take(r, cans, "agitar", 2));
    // The repeat gives a result and takes its stream, but has no step, unlike a first shake.
    EXPECT_EQ(line(r, cans, "agitar", 2), "exact evento-latas-ya-agitada, open, streams 1");
    // Can 2 is index 1. Shaking it again leaves the mark at 1, so the array holds flags and not a
    // tally.
    EXPECT_EQ(cans.shaken, (std::array<std::uint8_t, 3>{0, 1, 0}));
    // There are three cans, so 4 is refused like a place outside the bus route.
    EXPECT_FALSE(take(r, cans, "agitar", 4));
    ASSERT_TRUE(take(r, cans, "agitar", 1));
    ASSERT_TRUE(take(r, cans, "agitar", 3));
    EXPECT_FALSE(take(r, cans, "agitar", 3));  // unavailable once all three were shaken
    EXPECT_FALSE(cans.finished);
    // The cat and the chickpeas.
    EXPECT_EQ(line(r, cans, "abrir", 1), "key gato, card contrasena-olvidada, streams 1");
    EventState more = table_visit("latas");
    EXPECT_EQ(line(r, more, "abrir", 3), "key garbanzos, gold 40, streams 1");
    EventState box = table_visit("farmacia");
    EXPECT_EQ(line(r, box, "tomar", 3), "key fallo, hp -6, streams 1");
}

TEST(EventResolution, EffectsSaturate) {
    naipora::Run r = table_run();
    // With no gold the order of the two effects shows. Gaining 60 and then losing 20 leaves 40;
    // losing first would take nothing from 0 and leave 60.
    r.gold = 0;
    EventState atm = table_visit("cajero");
    EXPECT_EQ(line(r, atm, "sacar"), "key, gold 60, gold -20, streams 1");
    EXPECT_EQ(r.gold, 40);
    // The statistic counts what came in, 60, and not the 40 left after the loss.
    EXPECT_EQ(r.stats.gold_earned, 60);

    // At full hp a heal of 5 changes nothing, and the outcome reports the real change, 0, in place
    // of the amount offered.
    r.hp = r.max_hp;
    EventState beer = table_visit("cervezas");
    EXPECT_EQ(line(r, beer, "irte"), "key, hp 0, streams 1");
    // A wrong count costs 8, but from 5 hp only 4 are taken: event damage stops at 1 hp and does
    // not end the run.
    r.hp = 5;
    EventState lift = table_visit("ascensor");
    EXPECT_EQ(line(r, lift, "contar", 9), "key fallo n=5, hp -4, streams 1");
    EXPECT_EQ(r.hp, 1);

    EventResult result;
    // The effects are now called directly with the extremes of the type. A loss of INT32_MIN takes
    // just the 5 gold held, and as hp is already 1 the next call takes 0.
    r.gold = 5;
    r.event_gold(result, INT32_MIN);
    r.event_hp(result, INT32_MIN);
    r.hp = 1;
    // From 1 hp up to the maximum of 70 is a change of 69, whatever the amount asked for.
    r.event_hp(result, INT32_MAX);
    // One below the top, so that adding the amount would overflow. The total stops at INT32_MAX,
    // while the outcome carries the amount as it was given.
    r.gold = INT32_MAX - 1;
    r.event_gold(result, INT32_MAX);
    EXPECT_EQ(r.gold, INT32_MAX);
    EXPECT_EQ(r.hp, r.max_hp);
    std::vector<std::string> outcomes;
    for (const EventOutcome& o : result.outcomes) outcomes.push_back(describe(o));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"gold -5", "hp 0", "hp 69", "gold 2147483647"}));

    // Twenty gold buy the coupon: 0 left, or the prize.
    std::set<std::int32_t> left;
    // Sixty seeds are enough to meet both ends of the draw: 20 - 20 leaves 0, and 20 - 20 + 100
    // leaves 100. Each takes two streams, won or lost.
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        naipora::Run c = naipora::Run::create(seed, Region::Espana, 0);
        c.gold = 20;
        EventState coupon = table_visit("cupon");
        ASSERT_TRUE(take(c, coupon, "comprar"));
        left.insert(c.gold);
        EXPECT_EQ(c.rng_calls, 2u);
    }
    EXPECT_EQ(left, (std::set<std::int32_t>{0, 100}));
}

// The coupon wins one time in five: pinned on both sides of the draw's edge,
// where a draw of one in four or one in six would answer otherwise.
TEST(EventResolution, CouponWinsOneTimeInFiveExactly) {
    // Repeats the run's second stream outside the run, so a seed can be judged before it is used.
    // Calling it with 5, 4 and 6 shows what three different odds would make of the same stream.
    const auto draw = [](std::uint64_t seed, std::uint32_t n) {
        return auralith::Wyrand(run::stream_seed(seed, 2)).below_u32(n);  // the stream after the coin's
    };
    struct Case {
        const char* name;
        bool (*lands)(std::uint32_t in5, std::uint32_t in4, std::uint32_t in6);
        const char* key;
        std::int32_t gold;
    };
    // A draw of 0 wins. The first row wants 0 of five but not 0 of six, so odds of one in six
    // would lose where the run must win. The second wants 0 of four but not 0 of five, so odds of
    // one in four would win where the run must lose.
    const Case cases[] = {
        {"last winning draw", [](std::uint32_t in5, std::uint32_t, std::uint32_t in6) { return in5 == 0 && in6 != 0; },
         "premio", 100},
        {"first losing draw", [](std::uint32_t in5, std::uint32_t in4, std::uint32_t) { return in5 != 0 && in4 == 0; },
         "nada", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::uint64_t seed = 0;
        while (!k.lands(draw(seed, 5), draw(seed, 4), draw(seed, 6))) ++seed;
        // The seed was chosen for stream 2 of an untouched run, so the coupon has to be the first
        // thing this run does.
        naipora::Run r = naipora::Run::create(seed, Region::Espana, 0);
        r.gold = 20;
        EventState coupon = table_visit("cupon");
        const std::optional<EventResult> result = take(r, coupon, "comprar");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->key, "evento-cupon-opcion-comprar-resultado-" + std::string(k.key));
        EXPECT_EQ(r.gold, k.gold);
    }
}

TEST(EventResolution, MaxHpOfTheSuperpower) {
    struct Case {
        std::int32_t hp, max_hp, gold;
        std::int32_t want_hp, want_max, want_gold;
    };
    // Both hp and its maximum go up by 6, so 50 of 70 becomes 56 of 76. The option takes up to 30
    // gold and is not refused when there is less: 10 gold drops to 0.
    for (const Case& c : {Case{70, 70, 100, 76, 76, 70}, Case{50, 70, 10, 56, 76, 0}, Case{1, 1, 0, 7, 7, 0}}) {
        naipora::Run r = table_run();
        r.hp = c.hp;
        r.max_hp = c.max_hp;
        r.gold = c.gold;
        EventState v = table_visit("superpoder");
        const auto result = take(r, v, "vida");
        EXPECT_EQ(r.hp, c.want_hp);
        EXPECT_EQ(r.max_hp, c.want_max);
        EXPECT_EQ(r.gold, c.want_gold);
        ASSERT_EQ(result->outcomes.size(), 2u);
        EXPECT_EQ(result->outcomes[0], EventOutcome{event_outcome::MaxHp{6}});
        // The loss reported is what was really paid: -30 from 100 gold, -10 from 10, and 0 from an
        // empty purse.
        EXPECT_EQ(result->outcomes[1], EventOutcome{event_outcome::Gold{c.want_gold - c.gold}});
    }
}

TEST(EventResolution, PharmacyAppWhenItIsHeld) {
    naipora::Run r = table_run();
    // Five below the maximum of 70, to tell two numbers apart: the text's argument keeps the
    // option's full 12, while the outcome shows the 5 that fitted.
    r.hp = 65;
    r.relics.push_back({"app-ocr", 0});
    EventState v = table_visit("farmacia");
    EXPECT_EQ(line(r, v, "app"),
              "exact evento-farmacia-opcion-app-ya-la-tienes vida=12, hp 5, streams 1");
    // The relic is not added a second time.
    EXPECT_EQ(r.relics.size(), 2u);
}

TEST(EventResolution, PanicButtonTakesAThirdStreamForItsCard) {
    std::set<std::string> keys;
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        naipora::Run r = table_run();
        // The seed is replaced after the run is made, so the draws differ while deck, hp and gold
        // stay those of the table run.
        r.seed = seed;
        EventState v = table_visit("boton-panico");
        const std::string got = line(r, v, "tocar");
        // Cuts the line at its first comma, which leaves the branch alone, such as "key oro".
        keys.insert(got.substr(0, got.find(',')));
        if (got.starts_with("key oro")) EXPECT_EQ(got, "key oro, gold 30, streams 2");
        else if (got.starts_with("key dano")) EXPECT_EQ(got, "key dano, hp -6, streams 2");
        else {
            // The card differs by seed, so only both ends of the line are fixed. The third stream
            // is there for this branch alone.
            EXPECT_TRUE(got.starts_with("key carta, card ")) << got;
            EXPECT_TRUE(got.ends_with(", streams 3")) << got;
            // A gained card goes to the back of the deck, which is where its rarity is read.
            EXPECT_EQ(content::cards::card_def_or_panic(r.deck.back().id).rarity, CardRarity::Common);
        }
    }
    EXPECT_EQ(keys, (std::set<std::string>{"key oro", "key carta", "key dano"}));
}

TEST(EventResolution, TheTestCardUpgradesOrTransforms) {
    bool upgraded = false, transformed = false;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        naipora::Run r = table_run();
        r.seed = seed;
        r.add_card("suscripcion", false);  // never picked: a curse
        // Taken after the curse is added, so that position i means the same card in both decks.
        const std::vector<DeckCard> before = r.deck;
        EventState v = table_visit("lector-ia");
        const auto result = take(r, v, "probar");
        ASSERT_TRUE(result);
        // Two streams in either branch, so the branch taken does not shift the draws that follow.
        EXPECT_EQ(r.rng_calls, 2u);
        // A transformed card is replaced in its own place; nothing is removed or appended.
        ASSERT_EQ(r.deck.size(), before.size());
        ASSERT_EQ(result->outcomes.size(), 1u);
        std::size_t changed = 0;
        for (std::size_t i = 0; i < r.deck.size(); ++i)
            if (!(r.deck[i] == before[i])) changed = i;
        EXPECT_LT(changed, 11u);
        if (const auto* up = std::get_if<event_outcome::CardUpgraded>(&result->outcomes[0])) {
            upgraded = true;
            EXPECT_EQ(result->key, "evento-lector-ia-opcion-probar-resultado-mejora");
            EXPECT_EQ(r.deck[changed], (DeckCard{before[changed].id, true}));
            EXPECT_EQ(up->card, before[changed].id);
        } else {
            const auto& to = std::get<event_outcome::CardTransformed>(result->outcomes[0]);
            transformed = true;
            EXPECT_EQ(result->key, "evento-lector-ia-opcion-probar-resultado-transforma");
            EXPECT_EQ(to.from, before[changed].id);
            // The new card must be a different one of the same type, and it comes without an
            // upgrade.
            EXPECT_NE(to.to, to.from);
            EXPECT_EQ(r.deck[changed], (DeckCard{std::string(to.to), false}));
            EXPECT_EQ(content::cards::card_def_or_panic(to.to).card_type,
                      content::cards::card_def_or_panic(to.from).card_type);
        }
    }
    // Guards the loop itself: if one branch never came up in forty seeds, its checks would not
    // have run.
    EXPECT_TRUE(upgraded);
    EXPECT_TRUE(transformed);
}

TEST(EventResolution, RelicsGainedReportWhatTheyChanged) {
    naipora::Run r = table_run();
    r.hp = 60;
    EventResult result;
    // The relic is reported first and then what it did: 8 more maximum hp. Current hp rises with
    // it, from 60 to 68.
    r.event_gain_relic(result, "tupper");
    r.event_gain_relic(result, "tupper");  // held: nothing
    r.event_gain_relic(result, "cupon-premiado");
    // An unknown id adds no outcome, so four entries are left from the four calls.
    r.event_gain_relic(result, "no-existe");
    std::vector<std::string> outcomes;
    for (const EventOutcome& o : result.outcomes) outcomes.push_back(describe(o));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"relic tupper", "max 8", "relic cupon-premiado", "gold 80"}));
    EXPECT_EQ(r.hp, 68);

    // Unknown cards are not given.
    r.event_gain_card(result, "no-existe");
    EXPECT_EQ(result.outcomes.size(), 4u);
}

TEST(EventResolution, UpgradeStepOnlyForItsCardType) {
    naipora::Run r = table_run();
    // The step's value is the card type it accepts, held as a byte.
    const EventStep attacks{EventStepKind::Upgrade, static_cast<std::uint8_t>(CardType::Ataque)};
    EXPECT_FALSE(r.event_upgrade_card(attacks, 5));  // "paciencia" is a skill
    EXPECT_FALSE(r.event_upgrade_card(EventStep{}, 0));
    EXPECT_FALSE(r.event_upgrade_card(attacks, 99));
    EXPECT_TRUE(r.event_upgrade_card(attacks, 0));
    EXPECT_TRUE(r.deck[0].upgraded);
    // A card can be upgraded once; the second try on the same one is refused.
    EXPECT_FALSE(r.event_upgrade_card(attacks, 0));
    // Card 5 was refused above for its type, and the value for any type lets it through.
    EXPECT_TRUE(r.event_upgrade_card({EventStepKind::Upgrade, run::ANY}, 5));
}

}  // namespace
}  // namespace naipora
