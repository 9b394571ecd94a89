// The event catalogue, the event pick of an event node, the draws of a
// visit and the options' inputs and availability.
#include "run/events.hpp"

#include <algorithm>
#include <iterator>

#include "auralith/fatal_error.hpp"
#include "auralith/numeric.hpp"

namespace naipora {

// The order of the rows is behaviour (see the header).
constexpr EventDef EVENTS[EVENT_COUNT] = {
    {"ascensor", 0, {{"bajar", {{"oro", 40}}}, {"contar", {{"oro", 60}, {"vida", 10}, {"dano", 8}}}, {"escuchar", {}},
                     {"escalera", {{"dano", 5}}}}},
    {"autobus", 0, {{"contar", {{"oro", 50}, {"dano", 8}}}, {"preguntar", {{"dano", 8}}}}},
    {"encuesta", 0, {{"rellenar", {{"vida", 8}}}, {"queja", {}}}},
    {"gallinita", 0, {{"jugar", {{"oro", 35}}}, {"ensenar", {}}}},
    {"cajero", 0, {{"sacar", {{"oro", 60}, {"robo", 20}}}, {"tapar", {{"oro", 25}}}}},
    {"qr", 0, {{"siempre", {{"vida", 8}}}, {"leer", {{"vida", 15}, {"saturacion", 3}}},
               {"inventar", {{"vida", 15}, {"dano", 6}}}}},
    {"audiojuegos", 0, {{"unirte", {}}, {"probar", {{"vida", 6}, {"oro", 40}}}}},
    {"cervezas", 0, {{"escuchar", {{"vida", 12}}}, {"irte", {{"vida", 5}}}}},
    {"boton-panico", 0, {{"tocar", {{"oro", 30}, {"dano", 6}}}, {"ayuda", {}}}},
    {"vidente-foto", 0, {{"enfadarte", {}}, {"seguir", {{"oro", 20}}}, {"devolver", {}}}},
    {"cupon", 1, {{"comprar", {{"oro", 20}, {"n", 5}, {"premio", 100}}}, {"charlar", {{"bloqueo", 12}}}}},
    {"pinata", 2, {{"pegar", {}}, {"pastel", {{"vida", 12}}}}},
    {"latas", 0, {{"agitar", {}}, {"abrir", {{"vida", 15}, {"oro", 40}}}, {"pedir", {{"oro", 20}, {"vida", 10}}}}},
    {"entrevista", 0, {{"paciencia", {{"vida", 8}}}, {"sarcasmo", {{"dano", 5}}}, {"braille", {{"oro", 40}}}}},
    {"cita-ciegas", 0, {{"encantador", {}}, {"chistes", {}}, {"cuenta", {{"vida", 10}}}}},
    {"taxi-perro", 0, {{"discutir", {{"vida", 30}}}, {"otro", {{"oro", 25}}}, {"ley", {}}}},
    {"firma-banco", 0, {{"firmar", {{"oro", 50}}}, {"exigir", {}}}},
    {"farmacia", 0, {{"tomar", {{"vida", 12}, {"dano", 6}}}, {"marcar", {{"oro", 15}, {"vida", 8}}}, {"app", {}}}},
    {"sueno-colores", 0, {{"serio", {{"vida", 5}}}, {"braille", {}}, {"chistes", {}}}},
    {"mejor-lector-4000", 0, {{"responder", {}}, {"moderador", {{"oro", 30}}}, {"cerrar", {{"vida", 10}}}}},
    {"regalo-premium", 0, {{"avisar", {}}, {"falsa", {{"oro", 30}}}, {"real", {}}}},
    {"reflotar-2009", 0, {{"contestar", {}}, {"reflotar", {}}, {"reportar", {{"vida", 8}}}}},
    {"beta-100-accesible", 0, {{"probar", {}}, {"opinar", {}}, {"pasar", {}}}},
    {"torneo-trampas", 0, {{"defenderte", {}}, {"grabacion", {{"saturacion", 3}, {"oro", 40}}},
                           {"retirarte", {{"vida", 10}, {"perdida", 20}}}}},
    {"radio-tres-oyentes", 0, {{"seguir", {{"vida", 8}}}, {"musica", {{"oro", 50}}}, {"sintes", {}}}},
    {"ban-mayusculas", 0, {{"recurrir", {{"saturacion", 3}, {"oro", 25}}}, {"aceptar", {{"vida", 12}}},
                           {"cuenta-nueva", {}}}},
    {"lector-ia", 0, {{"probar", {}}, {"precio", {}}, {"pasar", {}}}},
    {"video-sin-descripcion", 0, {{"verlo", {{"saturacion", 4}, {"oro", 45}}}, {"explicar", {}}, {"resolverlo", {}}}},
    {"manual-trescientas", 0, {{"leer", {{"saturacion", 3}}}, {"resumir", {{"oro", 30}}}, {"tirar", {{"vida", 8}}}}},
    {"superpoder", 0, {{"energia", {{"energia", 1}, {"saturacion", 3}}}, {"vida", {{"vida", 6}, {"oro", 30}}},
                       {"oro", {{"oro", 60}, {"perdida", 8}}}, {"carta", {}}}},
    {"estado-citado", 0, {{"asumir", {}}, {"cambiar", {{"oro", 20}}}, {"peor", {}}}},
};

namespace {

// From this row on ("sueno-colores" to the last), act 1 weighs events double.
constexpr std::size_t kFirstDoubledRow = 18;

// Null covers both an unknown event and an event without that option; the callers decide whether
// that is harmless or fatal.
const EventOptionDef* option_def(std::string_view event_id, std::string_view option_id) {
    const EventDef* event = run::events::event_def(event_id);
    if (event == nullptr) return nullptr;
    for (const EventOptionDef& o : event->options)
        if (o.id == option_id) return &o;
    return nullptr;
}

// Turns the run's region into a text variant, 1 or 2. Only `Ambas` draws from `g`, so for the same
// seed the later draws of the visit differ between it and the other regions.
std::uint8_t region_variant(Region region, auralith::Wyrand& g) {
    switch (region) {
        case Region::Espana: return 1;
        case Region::Latam: return 2;
        case Region::Ambas: break;
    }
    return g.coin() ? 1 : 2;
}

// A random order of 0, 1, 2: two exchanges.
std::array<std::uint8_t, 3> shuffled_three(auralith::Wyrand& g) {
    std::array<std::uint8_t, 3> order = {0, 1, 2};
    g.shuffle(order);
    return order;
}

}  // namespace

namespace run::events {

// Null for an unknown id. Ids must be unique in the catalogue, as the first match wins.
const EventDef* event_def(std::string_view event_id) {
    for (const EventDef& e : EVENTS)
        if (e.id == event_id) return &e;
    return nullptr;
}

// In catalogue order, which is also the order `EventState::options` offers them in. An unknown
// event gives an empty list.
std::vector<std::string_view> options_of(std::string_view event_id) {
    std::vector<std::string_view> ids;
    if (const EventDef* e = event_def(event_id))
        for (const EventOptionDef& o : e->options) ids.push_back(o.id);
    return ids;
}

// Forgiving counterpart of `option_value`: an unknown event or option gives an empty list, the
// same as an option without numbers.
std::vector<NamedValue> option_values(std::string_view event_id, std::string_view option_id) {
    const EventOptionDef* o = option_def(event_id, option_id);
    if (o == nullptr) return {};
    return {o->values.begin(), o->values.end()};
}

// For numbers the rules depend on. A missing one means the catalogue and the rules disagree, so it
// is fatal and not read as 0.
std::int32_t option_value(std::string_view event_id, std::string_view option_id, std::string_view name) {
    if (const EventOptionDef* o = option_def(event_id, option_id))
        for (const NamedValue& v : o->values)
            if (v.name == name) return v.value;
    auralith::fatal("event " + std::string(event_id) + " option " + std::string(option_id) + " has no " +
                    std::string(name));
}

// Expects a suffix that is not empty, or the key would end in a dash. `run::events::result_stems`
// builds the same form by itself, so a change here has to be made there too.
std::string result_key(const EventState& visit, std::string_view option_id, std::string_view suffix) {
    return "evento-" + visit.id + "-opcion-" + std::string(option_id) + "-resultado-" + std::string(suffix);
}

}  // namespace run::events

// Draws everything any event may need, whichever event it is, from a single generator. The order
// of the draws decides what a seed gives, so a new draw belongs at the end.
EventState EventState::create(Run& run, std::string_view event_id) {
    auralith::Wyrand g = run.stream();
    EventState v;
    v.id = std::string(event_id);
    const EventDef* def = run::events::event_def(event_id);
    // An event tied to one region fixes the variant without a draw; otherwise the run's region
    // decides.
    v.variant = def != nullptr && def->region != 0 ? def->region : region_variant(run.region, g);
    // 3 to 7 floors, the number the player has to count.
    v.floors = 3 + g.below_u32(5);
    do {
        // 1 to 9, drawn again while it equals the number of floors, so the two always differ. With
        // eight other values left the loop ends quickly.
        v.floor = 1 + g.below_u32(9);
    } while (v.floor == v.floors);
    // `a` sets 4 to 6 stops and `t` gives 1 to 3 lights, so a route has 5 to 9 entries.
    const std::uint32_t a = g.below_u32(3);
    const std::uint32_t t = g.below_u32(3);
    v.route.assign(a + 4, 1);
    // A light goes before an existing entry, so the route always ends at a stop.
    for (std::uint32_t i = 0; i <= t; ++i)
        v.route.insert(v.route.begin() + static_cast<std::ptrdiff_t>(g.below_u64(v.route.size())), 0);
    // From 2 to the number of stops: with `a` = 0 there are 4 stops and the question asks for stop
    // 2, 3 or 4. The first is never asked for, and the stop asked for always exists.
    v.stop_number = 2 + g.below_u32(a + 3);
    v.cans = shuffled_three(g);
    v.boxes = shuffled_three(g);
    return v;
}

// Describes every option of the event, including those that cannot be taken now, with the kind of
// answer it wants. It changes nothing, and `resolve_option` calls it again to check the option
// taken.
std::vector<EventOption> EventState::options(const Run& run) const {
    const auto price_paid = [&](std::string_view option) {
        // Having exactly the price is enough. Use it only for options with a number named "oro",
        // as its absence is fatal.
        return run.gold >= run::events::option_value(id, option, "oro");
    };
    const auto can_upgrade = [&](std::uint8_t card_type) { return !run.upgradable_cards(card_type).empty(); };
    std::vector<EventOption> out;
    for (const std::string_view option : run::events::options_of(id)) {
        EventOption o;
        o.key = "evento-" + id + "-opcion-" + std::string(option);
        o.values = run::events::option_values(id, option);
        o.id = option;
        o.input = event_input::Direct{};
        if (id == "latas" && option == "agitar") {
            o.input = event_input::Objects{3};
            // Stays available while at least one can has not been shaken.
            o.available = std::find(shaken.begin(), shaken.end(), 0) != shaken.end();
        } else if ((id == "latas" && option == "abrir") || (id == "farmacia" && option == "tomar")) {
            o.input = event_input::Objects{3};
        } else if ((id == "latas" && option == "pedir") || (id == "farmacia" && option == "marcar") ||
                   (id == "cupon" && option == "comprar")) {
            // Only these three need the full price. Other options that cost gold, such as
            // "taxi-perro" "otro", can be taken with less and then cost what the run has.
            o.available = price_paid(option);
        } else if (id == "ascensor" && option == "contar") {
            o.input = event_input::Number{1, 9};
        } else if (id == "ascensor" && option == "escuchar") {
            o.available = !listened;
        } else if (id == "autobus" && option == "contar") {
            // The limit travels in one byte, hence the cap at 255; the routes made by `create`
            // stay far below it.
            o.input = event_input::Bus{static_cast<std::uint8_t>(std::min<std::size_t>(route.size(), 255))};
        } else if (id == "pinata" && option == "pegar") {
            // Without this the event could ask for an upgrade that no card in the deck allows.
            o.available = can_upgrade(static_cast<std::uint8_t>(CardType::Ataque));
        } else if ((id == "lector-ia" && option == "probar") || (id == "reflotar-2009" && option == "contestar")) {
            // `test_card` draws from the list of upgradable cards and needs at least one entry in
            // it.
            o.available = can_upgrade(run::ANY);
        }
        out.push_back(std::move(o));
    }
    return out;
}

// Chooses among the events the region admits and the run has not seen, then draws the visit. The
// choice and the visit use separate streams, as `create` takes its own.
EventState Run::pick_event() {
    std::vector<std::size_t> candidates;
    for (std::size_t row = 0; row < EVENT_COUNT; ++row)
        if (run::region_admits(region, EVENTS[row].region)) candidates.push_back(row);
    const auto seen = [&](std::size_t row) {
        return std::find(seen_events.begin(), seen_events.end(), EVENTS[row].id) != seen_events.end();
    };
    std::vector<std::size_t> pool;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(pool), [&](std::size_t r) { return !seen(r); });
    if (pool.empty()) {
        // After every admitted event has been seen, the memory is emptied and all of them can come
        // again, including the latest one.
        seen_events.clear();
        pool = candidates;
    }
    std::vector<std::size_t> weighted;
    for (const std::size_t row : pool) {
        weighted.push_back(row);
        // A second entry doubles the chance. If rows 17 and 18 were left in act 1, the list would
        // be 17 18 18, giving row 18 two chances in three.
        if (act == 1 && row >= kFirstDoubledRow) weighted.push_back(row);
    }
    auralith::Wyrand g = stream();
    const std::string_view chosen = EVENTS[weighted[g.below_u64(weighted.size())]].id;
    // Noted when chosen, so an event counts as seen even if the visit is never resolved.
    seen_events.emplace_back(chosen);
    // Added in 64 bits and then narrowed, so the counter stops at its maximum instead of returning
    // to 0.
    stats.events = auralith::saturate_int<std::uint32_t>(std::uint64_t{stats.events} + 1);
    return EventState::create(*this, chosen);
}

}  // namespace naipora
