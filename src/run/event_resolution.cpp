// Event resolution. Most options are plain lists of effects on their named
// numbers; the rest choose between branches (a coin, the puzzle's answer, a
// second stream) or are worked out by a function of their own. `RULES` has
// one row per option of the catalogue, in the catalogue's order.
#include "run/event_resolution.hpp"

#include <algorithm>
#include <utility>

#include "auralith/fatal_error.hpp"
#include "auralith/numeric.hpp"
#include "core/combat.hpp"
#include "core/defs.hpp"
#include "run/rewards.hpp"

namespace naipora {

using namespace event_outcome;

namespace {

// What an effect does. Values marked with a named number look `arg` up in the event catalogue
// through `Resolution::number`; the others take a content id in `arg`, a rarity or card type in
// `n`, or nothing. `apply` holds the matching case for each value, so a new one needs a case there
// as well.
enum class Op : std::uint8_t {
    Gold,        // gold + the named number
    LoseGold,    // gold - the named number
    Heal,        // hp + the named number
    Hurt,        // hp - the named number
    Card,        // the card `arg`
    RandomCard,  // a random card of rarity `n`
    Curse,
    Relic,      // a random relic of tiers 1 to 3
    GainRelic,  // the relic `arg`
    Fight,      // a normal encounter of the act
    Saturation,
    Energy,
    Vulnerable,
    BossBlock,
    MaxHp,
    Upgrade,  // the player upgrades a card of type `n`
};

// One step of a branch, as plain data so that the whole table can be constexpr. The meaning of
// `arg` and `n` depends on `op`, which is why rows are written with the small builders below and
// not with this constructor.
struct Effect {
    Op op;
    std::string_view arg;  // a named number, or a content id
    // Rarity for `RandomCard`, card type for `Upgrade`; other operations leave it at 0.
    std::uint8_t n;
    constexpr Effect(Op o = Op::Gold, std::string_view a = {}, std::uint8_t count = 0) : op(o), arg(a), n(count) {}
};

// The builders fill only the field their operation reads. A `name` must be one of the option's
// named numbers in `EVENTS`: a misspelt one still compiles and becomes fatal when the effect is
// applied.
constexpr Effect gold(std::string_view name) { return {Op::Gold, name}; }
constexpr Effect lose_gold(std::string_view name) { return {Op::LoseGold, name}; }
constexpr Effect heal(std::string_view name) { return {Op::Heal, name}; }
constexpr Effect hurt(std::string_view name) { return {Op::Hurt, name}; }
// Takes a content id and not a named number, unlike the builders around it. `event_gain_card`
// skips an id that has no card definition.
constexpr Effect card(std::string_view id) { return {Op::Card, id}; }
constexpr Effect random_card(std::uint8_t rarity) { return {Op::RandomCard, {}, rarity}; }
constexpr Effect curse() { return {Op::Curse}; }
constexpr Effect relic() { return {Op::Relic}; }
constexpr Effect gain_relic(std::string_view id) { return {Op::GainRelic, id}; }
constexpr Effect fight() { return {Op::Fight}; }
constexpr Effect saturation(std::string_view name) { return {Op::Saturation, name}; }
constexpr Effect energy(std::string_view name) { return {Op::Energy, name}; }
constexpr Effect vulnerable() { return {Op::Vulnerable}; }
constexpr Effect boss_block(std::string_view name) { return {Op::BossBlock, name}; }
constexpr Effect max_hp(std::string_view name) { return {Op::MaxHp, name}; }
// `run::ANY` as the type lets the player choose among upgradable cards of every type.
constexpr Effect upgrade(std::uint8_t card_type) { return {Op::Upgrade, {}, card_type}; }

// A branch: the key's suffix (empty keeps the default key) and its effects.
struct Branch {
    // Appended to the result key after a dash, so "oro" on "ascensor" "bajar" gives
    // "evento-ascensor-opcion-bajar-resultado-oro".
    std::string_view suffix;
    // At most two effects, applied from left to right. The order shows in the result: "cajero"
    // "sacar" gains 60 and then loses 20, so a run with 0 gold ends with 40; the other way round
    // the loss would find nothing to take and the run would keep 60.
    InlineList<Effect, 2> effects;
};

// Everything a resolution works on.
struct Resolution {
    // References, so what a choice or an effect changes is at once visible to `resolve_option` and
    // to the effects after it.
    Run& run;
    EventState& visit;
    EventResult& result;
    std::string_view option;
    bool has_value;
    std::int32_t value;
    bool coin;  // the first output of the resolution's stream

    // Fatal when the option has no number of that name, because `option_value` never answers with
    // a default.
    std::int32_t number(std::string_view name) const { return run::events::option_value(visit.id, option, name); }
    // The place 0..2 of a chosen object, when the answer is one.
    std::optional<std::size_t> object() const {
        // Answers count from 1 and the arrays of the visit from 0: answer 3 is place 2. A missing
        // answer, 0 or 4 gives nothing, which the callers pass on as a refusal.
        if (!has_value || value < 1 || value > 3) return std::nullopt;
        return static_cast<std::size_t>(value - 1);
    }
};

// The branch to apply; nothing when the option's answer is refused. A choice
// that did all its work itself answers kNoBranch.
using ChooseFn = std::optional<std::size_t> (*)(Resolution&);
// Must stay above the largest possible branch count (3), since `resolve_option` recognises it only
// by its being outside the branch list.
constexpr std::size_t kNoBranch = 99;

// Ties an option to its branches. The index that `choose` returns is a position in `branches`, so
// reordering the branches of a row changes which outcome a coin or a drawn number leads to.
struct OptionRule {
    std::string_view event;
    std::string_view option;
    InlineList<Branch, 3> branches;  // none: the option does nothing but end the event
    ChooseFn choose = nullptr;       // none: the first branch
};

// Negates in 64 bits, because the lowest 32-bit value has no positive counterpart; it becomes the
// highest one instead of overflowing.
std::int32_t negated(std::int32_t v) { return auralith::saturate_int<std::int32_t>(-static_cast<std::int64_t>(v)); }

// Carries out one effect and records it in the result. Gold, hit points, cards, relics and the
// next fight's changes go through the `Run` methods at the end of the file, which append their own
// outcome. `Fight` and `Upgrade` append none: they fill `fight` and `step`, which are carried out
// after the resolution.
void apply(Resolution& r, const Effect& e) {
    Run& run = r.run;
    switch (e.op) {
        case Op::Gold: run.event_gold(r.result, r.number(e.arg)); break;
        case Op::LoseGold: run.event_gold(r.result, negated(r.number(e.arg))); break;
        case Op::Heal: run.event_hp(r.result, r.number(e.arg)); break;
        case Op::Hurt: run.event_hp(r.result, negated(r.number(e.arg))); break;
        case Op::Card: run.event_gain_card(r.result, e.arg); break;
        case Op::RandomCard: run.event_random_card(r.result, e.n); break;
        case Op::Curse: run.event_random_curse(r.result); break;
        case Op::Relic: run.event_random_relic(r.result); break;
        case Op::GainRelic: run.event_gain_relic(r.result, e.arg); break;
        case Op::Fight: run.event_fight(r.result); break;
        case Op::Saturation: run.add_next_saturation(r.result, r.number(e.arg)); break;
        case Op::Energy: run.add_next_energy(r.result, r.number(e.arg)); break;
        case Op::Vulnerable: run.add_next_vulnerable(r.result); break;
        case Op::BossBlock: {
            const std::int32_t block = r.number(e.arg);
            // Adds to what earlier events left, while the outcome below names only this event's
            // share.
            run.boss_block = saturate_add(run.boss_block, block);
            r.result.outcomes.push_back(BossBlock{block});
            break;
        }
        case Op::MaxHp: {
            const std::int32_t v = r.number(e.arg);
            // The sum is made in 64 bits and kept at 1 or more before it is narrowed, so a large
            // loss can neither wrap nor leave a maximum of 0.
            run.max_hp = saturate_i32(std::max<std::int64_t>(static_cast<std::int64_t>(run.max_hp) + v, 1));
            // A raise also heals by the same amount, while a loss only cuts hit points down to the
            // new maximum. With 50 of 70, +6 gives 56 of 76 and -30 gives 40 of 40. It has to
            // follow the line above, as it reads the new maximum.
            run.hp = std::min(run.max_hp, saturate_add(run.hp, std::max(v, 0)));
            r.result.outcomes.push_back(MaxHp{v});
            break;
        }
        // Nothing in the deck changes yet. The step asks for a card, and `Run::event_upgrade_card`
        // does the upgrade once one is chosen.
        case Op::Upgrade: r.result.step = {EventStepKind::Upgrade, e.n}; break;
    }
}

// ---- choices ----

std::optional<std::size_t> by_coin(Resolution& r) { return r.coin ? 0 : 1; }

// Compares the answer with the floors drawn for the visit: with 5 floors, 5 takes branch 0 and any
// other number branch 1. The true count goes into the arguments in both cases, so either text can
// name it.
std::optional<std::size_t> lift_count(Resolution& r) {
    if (!r.has_value) return std::nullopt;
    r.result.args.push_back({"n", auralith::saturate_int<std::int32_t>(r.visit.floors)});
    // A plain == would convert a negative answer to unsigned; `cmp_equal` compares the real
    // values.
    return std::cmp_equal(r.value, r.visit.floors) ? 0 : 1;
}

// Replays the ride without ending the event. `listened` makes `EventState::options` offer this
// option as unavailable from then on, so it works once per visit, and the other options can still
// be taken afterwards.
std::optional<std::size_t> lift_listen(Resolution& r) {
    r.visit.listened = true;
    r.result.key = run::events::LIFT_QUESTION_KEY;
    r.result.exact_key = true;
    r.result.step = {EventStepKind::ReplayAll, 0};
    // Without this `resolve_option` would mark the visit finished and refuse the answer to the
    // question.
    r.result.finishes = false;
    return kNoBranch;
}

// The place of the stop the question asks for; the last place when the
// route has fewer stops.
std::size_t asked_stop(const EventState& v) {
    // In the route 1 is a stop and 0 a light, and only stops are counted, though the place
    // returned counts both. For the route 1 0 1 1 and stop number 2 the result is place 2.
    std::uint32_t stops = 0;
    for (std::size_t i = 0; i < v.route.size(); ++i) {
        if (v.route[i] == 1) ++stops;
        if (v.route[i] == 1 && stops == v.stop_number) return i;
    }
    // Needs a route with at least one entry, or the subtraction would wrap. `bus_count` guarantees
    // that, since no answer passes its range test on an empty route.
    return v.route.size() - 1;
}

// The answer is a position in the whole route, lights included, counted from 1. With the route 1 0
// 1 1 and stop number 2, answer 3 is right; answer 2 is the light and takes the second branch.
std::optional<std::size_t> bus_count(Resolution& r) {
    // Refused before anything changes, so the player can answer again. The signed answer is
    // compared with the unsigned size through `cmp_greater` to avoid a conversion.
    if (!r.has_value || r.value < 1 || std::cmp_greater(r.value, r.visit.route.size())) return std::nullopt;
    return std::cmp_equal(r.value - 1, asked_stop(r.visit)) ? 0 : 1;
}

// Three equal chances, used directly as the branch: 0 gold, 1 card, 2 damage. It draws from a
// second stream, as the one of the resolution has already given its coin.
std::optional<std::size_t> panic_button(Resolution& r) { return r.run.stream().below_u32(3); }

// Pays first and draws afterwards, so the price is gone whatever comes out. With the catalogue's
// numbers 20 gold buys one chance in 5 of 100; a win lists two outcomes, -20 and then +100 from
// the branch.
std::optional<std::size_t> coupon_draw(Resolution& r) {
    r.run.event_gold(r.result, negated(r.number("oro")));
    // Keeps the bound of the draw at 1 or more, whatever the catalogue says; a bound of 1 would
    // make every draw win.
    const auto one_in = static_cast<std::uint32_t>(std::max(r.number("n"), 1));
    return r.run.stream().below_u32(one_in) == 0 ? 0 : 1;
}

// Marks the can as shaken and asks for its sound to be replayed. Both ways out leave the visit
// open, so the player can shake the other cans or open one.
std::optional<std::size_t> shake_can(Resolution& r) {
    const std::optional<std::size_t> place = r.object();
    if (!place) return std::nullopt;
    r.result.exact_key = true;
    r.result.finishes = false;
    // A second shake of the same can only words a notice: no step is set, so nothing is replayed.
    if (r.visit.shaken[*place] != 0) {
        r.result.key = run::events::CAN_SHAKEN_KEY;
        return kNoBranch;
    }
    r.visit.shaken[*place] = 1;
    // The first shake has no text of its own; the replay is the whole answer, so the default key
    // set by `resolve_option` is removed.
    r.result.key.clear();
    // The step counts places from 1, as the player's answer does, hence the + 1.
    r.result.step = {EventStepKind::ReplayOne, static_cast<std::uint8_t>(*place + 1)};
    return kNoBranch;
}

std::optional<std::size_t> open_can(Resolution& r) {
    const std::optional<std::size_t> place = r.object();
    if (!place) return std::nullopt;
    // `cans` holds 0, 1 and 2 in random order, and the number found is itself the branch. With
    // cans 2 0 1, answer 2 looks at place 1, finds 0 and takes the first branch, "sopa". The
    // branch order in `RULES` is therefore part of what the numbers mean.
    return r.visit.cans[*place];
}

std::optional<std::size_t> pharmacy_box(Resolution& r) {
    const std::optional<std::size_t> place = r.object();
    if (!place) return std::nullopt;
    // The boxes are an order of 0, 1 and 2, so exactly one of the three holds 0 and the other two
    // share the second branch.
    return r.visit.boxes[*place] == 0 ? 0 : 1;
}

// Without the relic the table's only branch grants it. A run that already holds it is healed
// instead, with the result worded by an exact key, and the branch is skipped through `kNoBranch`.
std::optional<std::size_t> pharmacy_app(Resolution& r) {
    constexpr std::int32_t kHealInstead = 12;
    if (!r.run.has_relic("app-ocr")) return 0;
    r.result.key = run::events::APP_HELD_KEY;
    r.result.exact_key = true;
    // The text gets the full 12, while the outcome added by `event_hp` gives the hit points really
    // gained, which may be fewer near the maximum.
    r.result.args.push_back({"vida", kHealInstead});
    r.run.event_hp(r.result, kHealInstead);
    return kNoBranch;
}

bool enemy_known(std::string_view id) { return content::enemies::enemy_def(id) != nullptr; }

// Falls back step by step when the content lacks an enemy. The last resort takes just the first
// enemy of a normal encounter, which keeps this a fight against one opponent, and relies on the
// encounter not being empty.
std::optional<std::size_t> taxi_fight(Resolution& r) {
    EventFight f;
    if (enemy_known("taxista")) f.enemies = {"taxista"};
    else if (enemy_known("conductor")) f.enemies = {"conductor"};
    else f.enemies = {r.run.pick_encounter(CombatKind::Normal).front()};
    // Replaces the enemy's own hit points with the option's number, 30 in the catalogue, whichever
    // enemy was found.
    f.hp = r.number("vida");
    r.result.fight = std::move(f);
    return kNoBranch;
}

// Unlike `taxi_fight`, the fallback keeps the whole encounter. Strength is set as a percentage, so
// an enemy with 40 maximum hit points would have 60, and `hp` stays empty because a fight uses at
// most one of the two.
std::optional<std::size_t> dream_fight(Resolution& r) {
    constexpr std::int32_t kHpPercent = 150;
    EventFight f;
    if (enemy_known("pregunton")) f.enemies = {"pregunton"};
    else f.enemies = r.run.pick_encounter(CombatKind::Normal);
    f.hp_percent = kHpPercent;
    r.result.fight = std::move(f);
    return kNoBranch;
}

std::optional<std::size_t> reader_duel(Resolution& r) {
    constexpr std::int32_t kPartHp = 30;
    // Both are needed for the duel; if either is missing, the event becomes an ordinary fight at
    // normal strength.
    if (!enemy_known("jefe-cadena-nvda") || !enemy_known("jefe-cadena-jaws")) {
        r.run.event_fight(r.result);
        return kNoBranch;
    }
    r.result.fight = EventFight{{"jefe-cadena-nvda", "jefe-cadena-jaws"}, kPartHp, std::nullopt, CombatKind::Normal};
    return kNoBranch;
}

// "lector-ia" "probar": a random upgradable card is upgraded (branch 0), or
// becomes another card of its type (branch 1).
std::optional<std::size_t> test_card(Resolution& r) {
    Run& run = r.run;
    // One generator serves the card, the coin and the replacement, in that order. Changing the
    // order or adding a draw in between changes what a given seed produces.
    auralith::Wyrand g = run.stream();
    const std::vector<std::size_t> upgradable = run.upgradable_cards(run::ANY);
    // The list cannot be empty here: `EventState::options` offers this option only with an
    // upgradable card in the deck, and `resolve_option` refuses unavailable options before it
    // calls a choice.
    const std::size_t at = upgradable[g.below_u64(upgradable.size())];
    // A copy, because the transformation overwrites this deck entry and the outcome still has to
    // name the old card.
    const std::string old = run.deck[at].id;
    if (g.coin()) {
        run.deck[at].upgraded = true;
        r.result.outcomes.push_back(CardUpgraded{old});
        return 0;
    }
    const CardDef* def = content::cards::card_def(old);
    const std::uint8_t type = def != nullptr ? static_cast<std::uint8_t>(def->card_type) : run::ANY;
    std::vector<std::string_view> candidates = run.offer_candidates(run::ANY, type);
    // Keeps a card from being replaced by itself when others of its type exist. If it was the only
    // one, the list is now empty and the next line widens the search to every type.
    std::erase(candidates, old);
    if (candidates.empty()) candidates = run.offer_candidates(run::ANY, run::ANY);
    if (candidates.empty()) auralith::fatal("no card to transform " + old + " into");
    const std::string_view into = candidates[g.below_u64(candidates.size())];
    // Replaces the entry in place, so the deck keeps its size and order; the new card comes
    // without an upgrade.
    run.deck[at] = DeckCard{std::string(into), false};
    r.result.outcomes.push_back(CardTransformed{old, into});
    return 1;
}

// One row per option of `EVENTS`, in the same order.
constexpr OptionRule RULES[] = {
    {"ascensor", "bajar", {{"oro", {gold("oro")}}, {"combate", {fight()}}}, &by_coin},
    {"ascensor", "contar", {{"acierto", {gold("oro"), heal("vida")}}, {"fallo", {hurt("dano")}}}, &lift_count},
    {"ascensor", "escuchar", {}, &lift_listen},
    {"ascensor", "escalera", {{"", {hurt("dano")}}}},
    {"autobus", "contar", {{"acierto", {gold("oro")}}, {"fallo", {hurt("dano")}}}, &bus_count},
    {"autobus", "preguntar", {{"acierto", {}}, {"fallo", {hurt("dano")}}}, &by_coin},
    {"encuesta", "rellenar", {{"", {hurt("vida"), relic()}}}},
    {"encuesta", "queja", {{"", {card("sarcasmo-cronico")}}}},
    {"gallinita", "jugar", {{"", {gold("oro")}}}},
    {"gallinita", "ensenar", {{"", {card("eco-chasquido")}}}},
    {"cajero", "sacar", {{"", {gold("oro"), lose_gold("robo")}}}},
    {"cajero", "tapar", {{"", {gold("oro")}}}},
    {"qr", "siempre", {{"", {heal("vida")}}}},
    {"qr", "leer", {{"", {heal("vida"), saturation("saturacion")}}}},
    {"qr", "inventar", {{"bien", {heal("vida")}}, {"mal", {hurt("dano")}}}, &by_coin},
    {"audiojuegos", "unirte", {{"", {random_card(3), card("ruido")}}}},
    {"audiojuegos", "probar", {{"", {hurt("vida"), gold("oro")}}}},
    {"cervezas", "escuchar", {{"", {heal("vida"), relic()}}}},
    {"cervezas", "irte", {{"", {heal("vida")}}}},
    {"boton-panico", "tocar", {{"oro", {gold("oro")}}, {"carta", {random_card(1)}}, {"dano", {hurt("dano")}}},
     &panic_button},
    {"boton-panico", "ayuda", {{"", {card("etiquetar-boton")}}}},
    {"vidente-foto", "enfadarte", {{"", {fight()}}}},
    {"vidente-foto", "seguir", {{"", {gold("oro")}}}},
    {"vidente-foto", "devolver", {{"", {card("comentario-sarcastico")}}}},
    {"cupon", "comprar", {{"premio", {gold("premio")}}, {"nada", {}}}, &coupon_draw},
    {"cupon", "charlar", {{"", {boss_block("bloqueo")}}}},
    {"pinata", "pegar", {{"", {upgrade(static_cast<std::uint8_t>(CardType::Ataque))}}}},
    {"pinata", "pastel", {{"", {heal("vida")}}}},
    {"latas", "agitar", {}, &shake_can},
    {"latas", "abrir",
     {{"sopa", {heal("vida")}}, {"garbanzos", {gold("oro")}}, {"gato", {card("contrasena-olvidada")}}},
     &open_can},
    {"latas", "pedir", {{"", {lose_gold("oro"), heal("vida")}}}},
    {"entrevista", "paciencia", {{"", {heal("vida"), card("paciencia-santo")}}}},
    {"entrevista", "sarcasmo", {{"", {hurt("dano"), card("sarcasmo-experto")}}}},
    {"entrevista", "braille", {{"", {gold("oro")}}}},
    {"cita-ciegas", "encantador", {{"", {relic()}}}},
    {"cita-ciegas", "chistes", {{"", {random_card(3)}}}},
    {"cita-ciegas", "cuenta", {{"", {heal("vida")}}}},
    {"taxi-perro", "discutir", {}, &taxi_fight},
    {"taxi-perro", "otro", {{"", {lose_gold("oro")}}}},
    {"taxi-perro", "ley", {{"", {card("ley-memoria")}}}},
    {"firma-banco", "firmar", {{"oro", {gold("oro")}}, {"maldicion", {card("suscripcion")}}}, &by_coin},
    {"firma-banco", "exigir", {{"", {card("queja-formal"), card("hoja-reclamaciones")}}}},
    {"farmacia", "tomar", {{"acierto", {heal("vida")}}, {"fallo", {hurt("dano")}}}, &pharmacy_box},
    {"farmacia", "marcar", {{"", {lose_gold("oro"), heal("vida")}}}},
    {"farmacia", "app", {{"", {gain_relic("app-ocr")}}}, &pharmacy_app},
    {"sueno-colores", "serio", {{"", {hurt("vida"), card("paciencia-santo")}}}},
    {"sueno-colores", "braille", {{"", {card("comentario-sarcastico")}}}},
    {"sueno-colores", "chistes", {}, &dream_fight},
    {"mejor-lector-4000", "responder", {}, &reader_duel},
    {"mejor-lector-4000", "moderador", {{"", {lose_gold("oro"), card("hilo-cerrado")}}}},
    {"mejor-lector-4000", "cerrar", {{"", {heal("vida")}}}},
    {"regalo-premium", "avisar", {{"", {relic()}}}},
    {"regalo-premium", "falsa", {{"", {gold("oro")}}}},
    {"regalo-premium", "real", {{"", {card("contrasena-olvidada")}}}},
    {"reflotar-2009", "contestar", {{"", {upgrade(run::ANY)}}}},
    {"reflotar-2009", "reflotar", {{"", {card("reflotar-hilo")}}}},
    {"reflotar-2009", "reportar", {{"", {heal("vida")}}}},
    {"beta-100-accesible", "probar", {{"", {random_card(3), curse()}}}},
    {"beta-100-accesible", "opinar", {{"", {fight()}}}},
    {"beta-100-accesible", "pasar", {}},
    {"torneo-trampas", "defenderte", {{"", {fight()}}}},
    {"torneo-trampas", "grabacion", {{"", {saturation("saturacion"), gold("oro")}}}},
    {"torneo-trampas", "retirarte", {{"", {heal("vida"), lose_gold("perdida")}}}},
    {"radio-tres-oyentes", "seguir", {{"", {heal("vida")}}}},
    {"radio-tres-oyentes", "musica", {{"gana", {gold("oro")}}, {"pierde", {}}}, &by_coin},
    {"radio-tres-oyentes", "sintes", {{"", {card("radio-sala")}}}},
    {"ban-mayusculas", "recurrir", {{"", {saturation("saturacion"), gold("oro")}}}},
    {"ban-mayusculas", "aceptar", {{"", {heal("vida")}}}},
    {"ban-mayusculas", "cuenta-nueva", {{"", {vulnerable(), card("mayusculas")}}}},
    {"lector-ia", "probar", {{"mejora", {}}, {"transforma", {}}}, &test_card},
    {"lector-ia", "precio", {}},
    {"lector-ia", "pasar", {}},
    {"video-sin-descripcion", "verlo", {{"", {saturation("saturacion"), gold("oro")}}}},
    {"video-sin-descripcion", "explicar", {}},
    {"video-sin-descripcion", "resolverlo", {{"", {fight()}}}},
    {"manual-trescientas", "leer", {{"", {saturation("saturacion"), card("manual-ridiculo")}}}},
    {"manual-trescientas", "resumir", {{"", {gold("oro")}}}},
    {"manual-trescientas", "tirar", {{"", {heal("vida")}}}},
    {"superpoder", "energia", {{"", {energy("energia"), saturation("saturacion")}}}},
    {"superpoder", "vida", {{"", {max_hp("vida"), lose_gold("oro")}}}},
    {"superpoder", "oro", {{"", {gold("oro"), hurt("perdida")}}}},
    {"superpoder", "carta", {{"", {card("superpoder-arruinado")}}}},
    {"estado-citado", "asumir", {{"", {card("estado-presumir")}}}},
    {"estado-citado", "cambiar", {{"", {lose_gold("oro")}}}},
    {"estado-citado", "peor", {{"", {fight()}}}},
};

// Looks the row up by both names, as option names such as "probar" recur across events. An option
// in `EVENTS` without a row here is fatal when it is taken, so both tables must grow together.
const OptionRule& rule_for(std::string_view event, std::string_view option) {
    for (const OptionRule& rule : RULES)
        if (rule.event == event && rule.option == option) return rule;
    auralith::fatal("event " + std::string(event) + " option " + std::string(option) + " has no rule");
}

}  // namespace

namespace run::events {

std::optional<EventResult> resolve_option(Run& run, EventState& visit, std::string_view option_id, bool has_value,
                                          std::int32_t value) {
    // Built anew on each call, so availability reflects the gold, the deck and the visit as they
    // are now and not as they were when the screen was drawn.
    const std::vector<EventOption> options = visit.options(run);
    const auto taken = std::find_if(options.begin(), options.end(), [&](const EventOption& o) { return o.id == option_id; });
    // These refusals come before the stream is taken and leave the run as it was, whereas an
    // answer refused further down has already used one.
    if (taken == options.end() || !taken->available || visit.finished) return std::nullopt;

    EventResult result;
    // The default key. A branch with a suffix replaces it below, and a choice may set an exact key
    // or clear it.
    result.key = "evento-" + visit.id + "-opcion-" + std::string(taken->id) + "-resultado";
    // Every resolution that gets this far takes its stream, used or not.
    const bool coin = run.stream().coin();
    Resolution r{run, visit, result, taken->id, has_value, value, coin};
    const OptionRule& rule = rule_for(visit.id, taken->id);
    std::size_t branch = 0;
    if (rule.choose != nullptr) {
        const std::optional<std::size_t> chosen = rule.choose(r);
        // Leaves at once, with no effect applied. This holds only because a choice that can refuse
        // does so before it touches the run or the visit; a new one must keep to that.
        if (!chosen) return std::nullopt;
        branch = *chosen;
    }
    // False for `kNoBranch` and also for options without branches, where 0 is not below a size of
    // 0. Both then keep the key and effects they already have.
    if (branch < rule.branches.size()) {
        const Branch& b = rule.branches[branch];
        if (!b.suffix.empty()) result.key = result_key(visit, taken->id, b.suffix);
        for (const Effect& e : b.effects) apply(r, e);
    }
    // Once set, each further call for this visit is refused. Only listening to the lift and
    // shaking a can leave it unset.
    if (result.finishes) visit.finished = true;
    return result;
}

// Lists the stems from the same table that resolves the option, so the two cannot drift apart.
// "boton-panico" "tocar" gives three suffixed stems and no default, while "taxi-perro" "discutir",
// without branches, gives the default alone.
std::vector<std::string> result_stems(std::string_view event_id, std::string_view option_id) {
    const OptionRule& rule = rule_for(event_id, option_id);
    // Listening to the lift and shaking a can are worded by an exact key, or
    // not at all.
    if (rule.choose == &lift_listen || rule.choose == &shake_can) return {};
    const std::string stem = "evento-" + std::string(event_id) + "-opcion-" + std::string(option_id) + "-resultado";
    std::vector<std::string> stems;
    // The default stem stays for a branch without suffix, and for the rules
    // that word their result themselves (nothing in the table, or a choice
    // that applies no branch).
    const bool keeps_default = rule.branches.empty() ||
                               std::any_of(rule.branches.begin(), rule.branches.end(),
                                           [](const Branch& b) { return b.suffix.empty(); });
    if (keeps_default) stems.push_back(stem);
    for (const Branch& b : rule.branches)
        if (!b.suffix.empty()) stems.push_back(stem + "-" + std::string(b.suffix));
    return stems;
}

}  // namespace run::events

// ---- the effects, each appending its outcome ----

void Run::event_gold(EventResult& result, std::int32_t delta) {
    // A gain of 0 goes this way too and still leaves an outcome. Only gains count towards
    // `gold_earned`; a later loss does not lower it.
    if (delta >= 0) {
        gold = saturate_add(gold, delta);
        stats.gold_earned = saturate_add(stats.gold_earned, delta);
        result.outcomes.push_back(Gold{delta});
        return;
    }
    // Takes no more than the run has: with 15 gold, a loss of 20 takes 15, and the outcome says
    // -15. The inner `max` keeps the upper bound of the clamp from falling below the lower one.
    const std::int64_t loss = std::clamp<std::int64_t>(-static_cast<std::int64_t>(delta), 0, std::max(gold, 0));
    gold = saturate_add(gold, -loss);
    result.outcomes.push_back(Gold{saturate_add(0, -loss)});
}

// Heals or hurts by as much as fits and reports the real change. With 65 of 70, +12 heals 5; with
// 5 hit points, -8 takes 4 and leaves 1, and at 1 a further loss changes nothing but still appends
// an outcome of 0.
void Run::event_hp(EventResult& result, std::int32_t delta) {
    // An event never kills: the hero keeps at least 1 hit point.
    const std::int64_t change = delta >= 0 ? std::clamp<std::int64_t>(static_cast<std::int64_t>(max_hp) - hp, 0, delta)
                                           : -std::clamp<std::int64_t>(-static_cast<std::int64_t>(delta), 0,
                                                                        std::max<std::int64_t>(std::int64_t{hp} - 1, 0));
    hp = saturate_add(hp, change);
    result.outcomes.push_back(Hp{saturate_add(0, change)});
}

// An unknown id adds neither card nor outcome. The outcome holds a view, so it takes the id from
// the definition and not from the caller's argument.
void Run::event_gain_card(EventResult& result, std::string_view id) {
    const CardDef* def = content::cards::card_def(id);
    if (def == nullptr) return;
    add_card(def->id, false);
    result.outcomes.push_back(CardGained{def->id});
}

void Run::event_random_card(EventResult& result, std::uint8_t rarity) {
    const std::optional<std::string_view> id = random_card(rarity);
    // No card of that rarity to give: the event goes on without one and says nothing of it.
    if (!id) return;
    add_card(*id, false);
    result.outcomes.push_back(CardGained{*id});
}

void Run::event_random_curse(EventResult& result) {
    const std::vector<std::string_view> curses = run::curse_candidates(region);
    // Besides having nothing to add, an empty list would give the draw below a bound of 0. No
    // stream is taken in this case.
    if (curses.empty()) return;
    const std::string_view curse = curses[stream().below_u64(curses.size())];
    add_card(curse, false);
    result.outcomes.push_back(CardGained{curse});
}

void Run::event_random_relic(EventResult& result) {
    if (const std::optional<std::string_view> id = random_relic(run::COMMON_TO_RARE)) event_gain_relic(result, *id);
}

// A relic can change hit points, maximum and gold as it is gained. The values are noted beforehand
// and compared afterwards, so those changes are worded without knowing what the relic does.
void Run::event_gain_relic(EventResult& result, std::string_view id) {
    const std::int64_t old_hp = hp, old_max = max_hp, old_gold = gold;
    // When the relic is not gained there is no outcome at all.
    if (!gain_relic(id)) return;
    result.outcomes.push_back(RelicGained{content::relics::relic_def_or_panic(id).id});
    const std::int64_t max_change = max_hp - old_max;
    // A raised maximum is taken to lift hit points by the same amount, and only the rest counts as
    // healing. From 50 of 70 to 57 of 77 only the maximum is reported; from 50 of 70 to 70 of 77,
    // 20 - 7 leaves 13 healed.
    const std::int64_t hp_change = (hp - old_hp) - max_change;
    if (max_change != 0) result.outcomes.push_back(MaxHp{saturate_add(0, max_change)});
    if (hp_change != 0) result.outcomes.push_back(Hp{saturate_add(0, hp_change)});
    if (gold != old_gold) result.outcomes.push_back(Gold{saturate_add(gold, -old_gold)});
}

// Only describes the fight in the result. Neither strength override is set, so the enemies keep
// their own hit points.
void Run::event_fight(EventResult& result) {
    result.fight = EventFight{pick_encounter(CombatKind::Normal), std::nullopt, std::nullopt, CombatKind::Normal};
}

// Stored on the run for the next fight and added up: two events with 3 each leave 6, while each
// result mentions its own 3.
void Run::add_next_saturation(EventResult& result, std::int32_t n) {
    next_combat.saturation = saturate_add(next_combat.saturation, n);
    result.outcomes.push_back(NextSaturation{n});
}

void Run::add_next_energy(EventResult& result, std::int32_t n) {
    next_combat.energy = saturate_add(next_combat.energy, n);
    result.outcomes.push_back(NextEnergy{n});
}

// Takes no number, since each call adds exactly 1.
void Run::add_next_vulnerable(EventResult& result) {
    next_combat.vulnerable = saturate_add(next_combat.vulnerable, 1);
    result.outcomes.push_back(NextVulnerable{1});
}

// Second half of an `Upgrade` step, called with the deck place the player chose. The place is
// checked against the same list the step allows, so an index out of range, a card of another type
// or one that cannot be upgraded returns false and changes nothing.
bool Run::event_upgrade_card(const EventStep& step, std::size_t index) {
    if (step.kind != EventStepKind::Upgrade) return false;
    const std::vector<std::size_t> allowed = upgradable_cards(step.value);
    if (std::find(allowed.begin(), allowed.end(), index) == allowed.end()) return false;
    return upgrade_card(index);
}

}  // namespace naipora
