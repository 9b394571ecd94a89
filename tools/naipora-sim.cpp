// naipora-sim: plays fights through the rules alone and prints the event
// transcript, or fuzzes fights with random legal moves and checks the fight's
// invariants after every call, among them that every key a fight pushes is
// listed for the texts. A developer tool; not shipped.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "auralith/fatal_error.hpp"
#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "content/enemies/enemies.hpp"
#include "content/potions/potions.hpp"
#include "content/relics/relics.hpp"
#include "core/combat.hpp"
#include "core/defs.hpp"
#include "core/simple_policy.hpp"
#include "run/run.hpp"

namespace {

using namespace naipora;

// Serves both modes. The transcript stops after this many ended turns unless --turns says
// otherwise, and the fuzzer stops a fight once c.turn passes it, so at turn 61, and counts it as
// capped.
constexpr std::uint32_t kMaxTurns = 60;


// ---------------------------------------------------------------------------
// Transcript

std::string fighter(FighterRef f) {
    if (f.is_player()) return "player";
    if (f.is_nobody()) return "nobody";
    return "enemy" + std::to_string(f.index);
}

// Turns one event member into transcript text, choosing the branch by type at compile time. The
// last branch takes the plain numbers: unary plus promotes small integers and flags to int, so a
// std::uint8_t prints as digits. A new member type without unary plus, such as another scoped
// enum, stops the build there until it gets a branch.
template <class T>
std::string show(const T& v) {
    if constexpr (std::is_same_v<T, std::string_view>) {
        return std::string(v);
    } else if constexpr (std::is_same_v<T, FighterRef>) {
        return fighter(v);
    } else if constexpr (std::is_same_v<T, Status>) {
        return std::string(status_id(v));
    } else if constexpr (std::is_same_v<T, Pile>) {
        return std::to_string(static_cast<int>(v));
    } else if constexpr (std::is_same_v<T, std::optional<std::size_t>>) {
        return v ? std::to_string(*v) : "none";
    } else if constexpr (std::is_same_v<T, CombatCard>) {
        // The instance number tells two copies of the same card apart, which the card's id could
        // not.
        return std::to_string(v.instance);
    } else if constexpr (std::is_same_v<T, std::vector<NamedValue>>) {
        // Two values a=3 and b=5 print as [a:3,b:5]; an empty list prints as [].
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i)
            s += (i ? "," : "") + std::string(v[i].name) + ":" + std::to_string(v[i].value);
        return s + "]";
    } else {
        return std::to_string(+v);
    }
}

struct Field {
    const char* name;
    std::string value;
};

// Lists an event's members in the order they are printed. Each branch is compiled for its own
// event type alone, so it can name members the others lack. An event type without a branch falls
// to the last one and prints its name with no fields, without any build error, so a new event
// needs a branch here to show its values.
std::vector<Field> fields(const CombatEvent& e) {
    namespace ev = combat_event;
    return std::visit(
        [](const auto& x) -> std::vector<Field> {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, ev::TurnStart>) return {{"turn", show(x.turn)}};
            else if constexpr (std::is_same_v<X, ev::Energy>) return {{"energy", show(x.energy)}, {"penalty", show(x.penalty)}};
            else if constexpr (std::is_same_v<X, ev::CardDrawn>)
                return {{"id", show(x.id)}, {"minimalist", show(x.minimalist)}};
            else if constexpr (std::is_same_v<X, ev::CardDiscarded> || std::is_same_v<X, ev::CardExhausted>)
                return {{"id", show(x.id)}, {"card", show(x.card)}};
            else if constexpr (std::is_same_v<X, ev::CardAdded>) return {{"pile", show(x.pile)}, {"id", show(x.id)}};
            else if constexpr (std::is_same_v<X, ev::CardPlayed>)
                return {{"upgraded", show(x.upgraded)}, {"id", show(x.id)}, {"target", show(x.target)},
                        {"minimalist", show(x.minimalist)}};
            else if constexpr (std::is_same_v<X, ev::Damage>)
                return {{"hp_lost", show(x.hp_lost)}, {"blocked", show(x.blocked)}, {"hp_left", show(x.hp_left)},
                        {"source", show(x.source)}, {"target", show(x.target)}, {"block_left", show(x.block_left)}};
            else if constexpr (std::is_same_v<X, ev::BlockGained>)
                return {{"amount", show(x.amount)}, {"new_block", show(x.new_block)}, {"who", show(x.who)}};
            else if constexpr (std::is_same_v<X, ev::BlockLost>) return {{"who", show(x.who)}};
            else if constexpr (std::is_same_v<X, ev::Healed>)
                return {{"amount", show(x.amount)}, {"new_hp", show(x.new_hp)}, {"who", show(x.who)}};
            else if constexpr (std::is_same_v<X, ev::StatusChanged>)
                return {{"status", show(x.status)}, {"change", show(x.change)}, {"new_value", show(x.new_value)},
                        {"who", show(x.who)}};
            else if constexpr (std::is_same_v<X, ev::PowerGained>) return {{"new_amount", show(x.new_amount)}, {"id", show(x.id)}};
            else if constexpr (std::is_same_v<X, ev::SaturationChanged>)
                return {{"change", show(x.change)}, {"new_value", show(x.new_value)}};
            else if constexpr (std::is_same_v<X, ev::IntentChanged> || std::is_same_v<X, ev::EnemyAppears>)
                return {{"enemy", show(x.enemy)}};
            else if constexpr (std::is_same_v<X, ev::EnemyMove>)
                return {{"enemy", show(x.enemy)}, {"move", show(x.move)}, {"values", show(x.values)}};
            else if constexpr (std::is_same_v<X, ev::EnemyPhrase>)
                return {{"count", show(x.count)}, {"enemy", show(x.enemy)}, {"move", show(x.move)}};
            else if constexpr (std::is_same_v<X, ev::EnemyNote>)
                return {{"enemy", show(x.enemy)}, {"key", show(x.key)}, {"args", show(x.args)}};
            else if constexpr (std::is_same_v<X, ev::Note>) return {{"key", show(x.key)}, {"args", show(x.args)}};
            else if constexpr (std::is_same_v<X, ev::Died>) return {{"who", show(x.who)}};
            else if constexpr (std::is_same_v<X, ev::EnemyPhase>) return {{"phase", show(x.phase)}, {"enemy", show(x.enemy)}};
            else if constexpr (std::is_same_v<X, ev::Gold>) return {{"change", show(x.change)}, {"new_gold", show(x.new_gold)}};
            else if constexpr (std::is_same_v<X, ev::RhythmSummary>) return {{"hits", show(x.hits)}, {"perfect", show(x.perfect)}};
            else if constexpr (std::is_same_v<X, ev::RelicActivated> || std::is_same_v<X, ev::PotionUsed>)
                return {{"id", show(x.id)}};
            else return {};
        },
        e);
}

// Prints and clears the fight's events.
void drain(Combat& c, std::string& out) {
    // Appends to `out` instead of printing, so play_transcript can write the whole transcript in
    // one go, even after a fatal error.
    for (const CombatEvent& e : c.events) {
        out += event_name(e);
        for (const Field& f : fields(e)) out += std::string(" ") + f.name + "=" + f.value;
        out += '\n';
    }
    // Without this the next drain would print the same events again.
    c.events.clear();
}

// ---------------------------------------------------------------------------
// Options

struct Options {
    std::uint64_t seed = 1;
    // Unset means the starter deck. An empty value for --deck sets it to an empty list, which is a
    // different case: the fight then gets no cards. The same split holds for `enemies` and its
    // default group.
    std::optional<std::vector<std::string>> deck;
    std::optional<std::vector<std::string>> enemies;
    Region region = Region::Ambas;
    // parse caps this at 10 before it narrows the number to 8 bits, so 300 becomes 10 and does not
    // wrap to 44. The fuzzer draws from the same range, 0 to 10.
    std::uint8_t desesperacion = 0;
    std::vector<std::string> relics;
    std::vector<std::string> potions;
    // Zero is a valid value: the transcript then holds just what start() logged.
    std::optional<std::uint32_t> turns;
    bool forecast = false;
    // Being set at all is what selects fuzzing in main. The fuzzer then reads this count,
    // `seed_base` and `act`, and ignores the other options; the transcript in turn ignores
    // `seed_base` and `act`.
    std::optional<std::uint64_t> fuzz;
    std::uint64_t seed_base = 1;
    std::uint8_t act = 1;
};

// Splits at commas and drops empty parts, so "a,,b," gives a and b. After a trailing comma `start`
// equals the size, which substr still accepts; the part is empty and the loop ends.
std::vector<std::string> split(std::string_view s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t comma = s.find(',', start);
        const std::string_view part = s.substr(start, comma == std::string_view::npos ? s.npos : comma - start);
        if (!part.empty()) out.emplace_back(part);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// Accepts a string only when all of it is an unsigned decimal number. from_chars stops at the
// first foreign character without an error, so "12x" is caught by comparing the end pointer; "-1",
// an empty string and a value over 64 bits are caught by the error code. A bad value ends the
// program with code 2.
std::uint64_t number(std::string_view s, const char* what) {
    std::uint64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) {
        std::fprintf(stderr, "naipora-sim: %s needs a number, got '%.*s'\n", what, static_cast<int>(s.size()), s.data());
        std::exit(2);
    }
    return v;
}

// Reads the arguments from left to right. A repeated option replaces its earlier value, and an
// unknown one prints the usage and exits with code 2.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moves `i` on to the value, so the loop does not read it as an option; call it once per
        // option. The next argument is taken whatever it looks like, so "--seed --deck" fails in
        // number() with "--deck" as the value.
        const auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "naipora-sim: %s needs a value\n", argv[i]);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--seed") o.seed = number(value(), "--seed");
        else if (a == "--deck") o.deck = split(value());
        else if (a == "--enemies") o.enemies = split(value());
        else if (a == "--region") {
            const std::string_view r = value();
            if (r == "espana") o.region = Region::Espana;
            else if (r == "latam") o.region = Region::Latam;
            else if (r == "ambas") o.region = Region::Ambas;
            else {
                std::fprintf(stderr, "naipora-sim: --region is espana, latam or ambas\n");
                std::exit(2);
            }
        } else if (a == "--desesperacion") o.desesperacion = static_cast<std::uint8_t>(std::min<std::uint64_t>(10, number(value(), a.data())));
        else if (a == "--relics") o.relics = split(value());
        else if (a == "--potions") o.potions = split(value());
        else if (a == "--turns") o.turns = static_cast<std::uint32_t>(std::min<std::uint64_t>(100000, number(value(), a.data())));
        else if (a == "--forecast-every-step") o.forecast = true;
        else if (a == "--fuzz") o.fuzz = number(value(), a.data());
        else if (a == "--seed-base") o.seed_base = number(value(), a.data());
        else if (a == "--act") {
            // `a` views the whole argument, so a.data() ends in a null and still names the option
            // after value() has moved `i`. The range is checked before the cast below, which would
            // otherwise let 257 pass as 1.
            const std::uint64_t act = number(value(), a.data());
            if (act < 1 || act > 3) {
                std::fprintf(stderr, "naipora-sim: --act is 1, 2 or 3\n");
                std::exit(2);
            }
            o.act = static_cast<std::uint8_t>(act);
        } else {
            std::fprintf(stderr,
                         "usage: naipora-sim [--seed N] [--deck id,...] [--enemies id,...] [--region espana|latam|ambas]\n"
                         "                   [--desesperacion N] [--relics id,...] [--potions id,...] [--turns N]\n"
                         "                   [--forecast-every-step] | --fuzz N --seed-base B [--act 1|2|3]\n");
            std::exit(2);
        }
    }
    return o;
}

// Picks the highest kind found among the enemies: a boss decides at once, an elite outranks normal
// enemies but the search goes on in case a boss follows. An id without a definition has no say,
// and an empty list gives Normal.
CombatKind kind_of(const std::vector<std::string>& enemies) {
    CombatKind k = CombatKind::Normal;
    for (const auto& id : enemies) {
        const EnemyDef* d = content::enemies::enemy_def(id);
        if (d == nullptr) continue;
        if (d->kind == EnemyKind::Boss) return CombatKind::Boss;
        if (d->kind == EnemyKind::Elite) k = CombatKind::Elite;
    }
    return k;
}

// The starting values both modes share. The transcript keeps act 1; fuzz_one replaces it with the
// act it was given.
CombatSetup base_setup() {
    CombatSetup s;
    s.hp = 70;
    s.max_hp = 70;
    s.gold = 99;
    s.potion_slots = 3;
    s.act = 1;
    return s;
}

// Runs the forecasts and discards the results. Nothing is printed, so a transcript made with
// --forecast-every-step should equal the one made without it; a difference means that forecasting
// disturbs the fight. Dead enemies are asked too.
void forecast_all(const Combat& c) {
    for (std::size_t i = 0; i < c.enemies.size(); ++i) (void)c.forecast_intents(i, 3);
}

// ---------------------------------------------------------------------------
// The simple policy

int play_transcript(const Options& o) {
    CombatSetup s = base_setup();
    if (o.deck)
        for (const auto& id : *o.deck) s.deck.push_back({id, false});
    else
        for (const std::string_view id : run::starter_deck()) s.deck.push_back({std::string(id), false});
    if (o.enemies) {
        s.enemies = *o.enemies;
    } else {
        // Without --enemies the fight uses the first normal group of act 1, so the default
        // transcript does not depend on a random choice.
        const auto groups = content::enemies::encounters(1, CombatKind::Normal);
        if (!groups.empty())
            for (auto id : groups.front()) s.enemies.emplace_back(id);
    }
    for (const auto& id : o.relics) s.relics.push_back({id, 0});
    s.potions = o.potions;
    s.seed = o.seed;
    s.region = o.region;
    s.desesperacion = o.desesperacion;
    // Needs the final enemy list, so it comes after both ways of filling it and before `s` is
    // moved into the fight.
    s.kind = kind_of(s.enemies);

    std::string out;
    int rc = 0;
    try {
        Combat c = Combat::create(std::move(s));
        c.start();
        drain(c, out);
        std::uint32_t ended = 0;
        const std::uint32_t limit = o.turns ? *o.turns : kMaxTurns;
        // Relies on the order of Outcome: values below Victory mean the fight goes on, values from
        // Victory up mean it is over. fuzz_one uses the same test.
        while (c.outcome < Outcome::Victory && ended < limit) {
            if (o.forecast) forecast_all(c);
            // Resolving a retain choice is what ends the turn; so is ending
            // it without a retain choice to follow.
            const bool retain = c.pending && std::holds_alternative<pending::Retain>(*c.pending);
            bool turn_ended = false;
            switch (simple_policy_step(c)) {
            case PolicyMove::Choice:
            case PolicyMove::Rhythm:
            case PolicyMove::Answer:
                // `retain` was read before the step, because the step may already have cleared or
                // replaced the pending choice.
                turn_ended = retain;
                break;
            case PolicyMove::Played:
                break;
            case PolicyMove::EndedTurn:
                // When ending the turn opens a retain choice, the turn is not counted yet; the
                // step that resolves the choice counts it. Counting in both places would use up
                // --turns twice as fast.
                turn_ended = !c.pending || !std::holds_alternative<pending::Retain>(*c.pending);
                break;
            }
            drain(c, out);
            if (turn_ended) ++ended;
        }
    } catch (const auralith::FatalError& e) {
        // The transcript so far is kept and this line goes after it. Events logged during the
        // failing step are missing, because its drain was not reached and the fight is gone with
        // the try block.
        out += std::string("fatal: ") + e.what() + "\n";
        rc = 1;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return rc;
}

// ---------------------------------------------------------------------------
// Fuzzing

struct Pools {
    // Views of ids held by the content tables, not copies, so the tables must outlive the pools.
    std::vector<std::string_view> cards, relics, potions;
    std::vector<std::pair<CombatKind, content::enemies::EncounterGroup>> encounters;
};

// Gathers what a fuzzed fight may draw from. Only the encounters depend on the act; cards, relics
// and potions come from the whole tables.
Pools pools(std::uint8_t act) {
    Pools p;
    const auto& t = content::tables();
    // Special cards (noise, statuses, curses, generated cards) reach fights
    // through enemies, relics and powers, not decks.
    for (const auto& group : t.card_groups)
        for (const CardDef& d : group)
            if (d.rarity != CardRarity::Special) p.cards.push_back(d.id);
    for (const RelicDef& r : t.relics) p.relics.push_back(r.id);
    for (const PotionDef& d : t.potions) p.potions.push_back(d.id);
    for (CombatKind k : {CombatKind::Normal, CombatKind::Elite, CombatKind::Boss})
        for (auto& g : content::enemies::encounters(act, k)) p.encounters.emplace_back(k, g);
    // fuzz_one picks an encounter without testing for an empty list, so there must be at least
    // one; an act without encounters falls back to this single enemy.
    if (p.encounters.empty()) p.encounters.push_back({CombatKind::Normal, {"prueba-atacante"}});
    return p;
}

// Collects the broken invariants of one fight. It must not be reused for another, because
// `powers_played` holds card instances, which mean something within one fight only.
struct Checker {
    std::uint64_t violations = 0;
    std::set<std::uint32_t> powers_played;
    std::string first;

    // Records a violation and lets the fight go on. The count covers every failed check, so a
    // state that stays broken is counted again after each call, while `first` keeps the message
    // closest to the cause.
    void fail(const std::string& what) {
        if (violations++ == 0) first = what;
    }

    // Every key the fight pushed, and every intent it shows, is listed for
    // the texts; then the log is emptied.
    void check_keys_and_clear(Combat& c) {
        for (const CombatEvent& e : c.events)
            if (auto v = content::enemies::unlisted_key(c, e)) fail(*v);
        for (std::size_t i = 0; i < c.enemies.size(); ++i)
            if (c.enemies[i].alive != 0)
                if (auto v = content::enemies::unlisted_intent(c, i)) fail(*v);
        // Besides keeping the log short, this gives fuzz_one an empty log when the fight ends,
        // which its last check depends on.
        c.events.clear();
    }

    void check(const Combat& c) {
        // Both ends are allowed, 0 and SATURATION_MAX.
        if (c.saturation < 0 || c.saturation > SATURATION_MAX) fail("saturation " + std::to_string(c.saturation));
        if (c.block < 0 || c.hp < 0) fail("player block or hp negative");
        for (std::size_t i = 0; i < c.enemies.size(); ++i) {
            const Enemy& e = c.enemies[i];
            if (e.block < 0 || e.hp < 0) fail("enemy " + std::to_string(i) + " block or hp negative");
            if (e.alive == 0 && (e.hp != 0 || e.block != 0)) fail("dead enemy " + std::to_string(i) + " keeps hp or block");
        }
        if (c.hand.size() > HAND_LIMIT) fail("hand above the limit");
        // Shared by all five piles: if instance 7 lies in the hand and in the discard pile, its
        // second insert fails and is reported. Twice in one pile is reported the same way.
        std::set<std::uint32_t> seen;
        for (const auto* pile : {&c.draw_pile, &c.hand, &c.discard_pile, &c.exhaust_pile, &c.in_play})
            for (const CombatCard& card : *pile) {
                if (!seen.insert(card.instance).second) fail("card " + std::to_string(card.instance) + " in two places");
                // A power that has left play after being played must not turn up in a pile again;
                // fuzz_one fills this set.
                if (powers_played.count(card.instance) != 0)
                    fail("played power " + std::to_string(card.instance) + " in a pile");
            }
    }
};

// How one fight ended apart from its violations. A fight reaches at most one of the two flags,
// since a capped fight leaves the loop and makes no further calls.
struct FuzzResult {
    bool fatal = false;
    bool capped = false;
    std::string fatal_message;
};

// Returns a reference into `v`, which must not be empty, as there would be no element to return.
// Callers test for that or make sure of one element first.
template <class T>
const T& pick(auralith::Wyrand& g, const std::vector<T>& v) {
    return v[static_cast<std::size_t>(g.below_u64(v.size()))];
}

// Plays one random fight. The setup and each move come from one generator seeded with `seed`, so
// the same seed, act and content give the same fight again. Adding, removing or reordering a draw
// changes the fights that later draws produce, and a seed noted earlier then no longer leads to
// the same failure.
FuzzResult fuzz_one(std::uint64_t seed, const Pools& p, std::uint8_t act, Checker& chk) {
    FuzzResult res;
    auralith::Wyrand g{seed};
    CombatSetup s = base_setup();
    s.act = act;
    for (const std::string_view id : run::starter_deck()) s.deck.push_back({std::string(id), false});
    if (!p.cards.empty()) {
        const auto extra = g.below_u32(6);
        // Adds 0 to 5 cards, repeats allowed. The braces fix the order of the two draws, first the
        // card, then the coin; as plain function arguments they could run in either order, and a
        // seed would depend on the compiler.
        for (std::uint32_t i = 0; i < extra; ++i) s.deck.push_back({std::string(pick(g, p.cards)), g.coin()});
    }
    if (!p.relics.empty()) {
        const auto n = g.below_u32(4);
        for (std::uint32_t i = 0; i < n; ++i) s.relics.push_back({std::string(pick(g, p.relics)), 0});
    }
    if (!p.potions.empty()) {
        const auto n = g.below_u32(4);
        for (std::uint32_t i = 0; i < n; ++i) s.potions.emplace_back(pick(g, p.potions));
    }
    const auto& [kind, group] = pick(g, p.encounters);
    for (auto id : group) s.enemies.emplace_back(id);
    s.kind = kind;
    // The cast expects the regions to be numbered 0 to 2.
    s.region = static_cast<Region>(g.below_u32(3));
    s.desesperacion = static_cast<std::uint8_t>(g.below_u32(11));
    s.auto_rhythm = g.below_u32(4) == 0 ? 1 : 0;
    // The fight gets its own seed, while `g` goes on choosing the moves.
    s.seed = g.next_u64();

    try {
        Combat c = Combat::create(std::move(s));
        // Checked before start() as well, so a setup that is already broken is not blamed on the
        // first turn.
        chk.check(c);
        c.start();
        chk.check_keys_and_clear(c);
        chk.check(c);
        std::uint64_t steps = 0;
        while (c.outcome < Outcome::Victory) {
            // The turn limit alone would not stop a fight that keeps offering moves within one
            // turn, so the calls are limited too.
            if (c.turn > kMaxTurns || ++steps > 20000) {
                res.capped = true;
                break;
            }
            if (c.pending) {
                if (const auto* cands = choice_candidates(*c.pending)) {
                    // Stay 0 for a pending choice that has no `min` member; the selection is then
                    // empty.
                    std::uint64_t min = 0, max = 0;
                    std::visit([&](const auto& q) {
                        if constexpr (requires { q.min; }) {
                            min = q.min;
                            max = q.max;
                        }
                    }, *c.pending);
                    // A copy, both because it is shuffled and because `cands` points into the
                    // pending choice that resolve_card_choice is about to settle.
                    std::vector<std::uint32_t> pool = *cands;
                    g.shuffle(pool);
                    // The limits are cut to what is there. With min 2 and max 3, five candidates
                    // give a size of 2 or 3, while a single candidate gives lo = hi = 1 and so
                    // exactly one card. After the shuffle, the first cards are a random selection.
                    const std::uint64_t lo = std::min<std::uint64_t>(min, pool.size());
                    const std::uint64_t hi = std::max(lo, std::min<std::uint64_t>(max, pool.size()));
                    pool.resize(static_cast<std::size_t>(lo + g.below_u64(hi - lo + 1)));
                    c.resolve_card_choice(pool);
                } else if (const auto* r = std::get_if<pending::Rhythm>(&*c.pending)) {
                    // One random hit or miss for each hit the rhythm asks for.
                    std::vector<std::uint8_t> hits(r->hits);
                    for (auto& h : hits) h = static_cast<std::uint8_t>(g.below_u32(2));
                    c.resolve_rhythm(hits);
                } else {
                    c.answer_question(g.below_u64(4));
                }
            } else {
                // Every legal move, then one at random.
                struct Move {
                    int what;  // 0 card, 1 potion, 2 end turn
                    // The card's instance for a card, the slot for a potion, unused for ending the
                    // turn.
                    std::uint64_t id;
                    std::optional<std::size_t> target;
                };
                std::vector<Move> moves;
                const auto living = c.living_enemies();
                for (const CombatCard& card : c.hand) {
                    std::optional<std::size_t> t;
                    // A card that needs a target while no enemy lives is tried without one, and
                    // can_play decides.
                    if (content::cards::card_def_or_panic(card.id).needs_target && !living.empty()) t = pick(g, living);
                    if (c.can_play(card.instance, t) == PlayError::Ok) moves.push_back({0, card.instance, t});
                }
                for (std::size_t slot = 0; slot < c.potions.size(); ++slot) {
                    std::optional<std::size_t> t;
                    // Potions get a target whenever an enemy lives, whether they need one or not;
                    // check_potion decides.
                    if (!living.empty()) t = pick(g, living);
                    if (c.check_potion(slot, t) == PotionError::Ok) moves.push_back({1, slot, t});
                }
                // Ending the turn is offered every time, so `moves` is not empty when pick draws
                // from it. Each entry is equally likely: with four playable cards and one potion,
                // the turn ends one time in six.
                moves.push_back({2, 0, std::nullopt});
                const Move m = pick(g, moves);
                if (m.what == 0) {
                    const auto inst = static_cast<std::uint32_t>(m.id);
                    // Read before the card is played, since afterwards it may no longer be in any
                    // pile to be found.
                    const bool power = content::cards::card_def_or_panic(c.find_card(inst)->id).card_type == CardType::Poder;
                    c.play_card(inst, m.target);
                    // A power still in `in_play` after the call is not noted, because check looks
                    // at that pile too and would report it.
                    if (power && card_in(c.in_play, inst) == nullptr) chk.powers_played.insert(inst);
                } else if (m.what == 1) {
                    c.use_potion(m.id, m.target);
                } else {
                    c.end_turn();
                }
            }
            // Comes before check() and after each call, so a violation belongs to the call just
            // made.
            chk.check_keys_and_clear(c);
            chk.check(c);
        }
        if (c.outcome >= Outcome::Victory) {
            // A call after the end changes nothing and logs nothing.
            c.end_turn();
            if (!c.hand.empty()) c.play_card(c.hand.front().instance, std::nullopt);
            if (!c.potions.empty()) c.use_potion(0, std::nullopt);
            c.resolve_card_choice({});
            c.resolve_rhythm({});
            c.answer_question(0);
            // The log was emptied after the last call of the fight, so anything in it comes from
            // the calls above.
            if (!c.events.empty()) chk.fail("events after the end of the fight");
        }
    } catch (const auralith::FatalError& e) {
        // Ends this fight but not the run; violations found before the error stay in `chk` and are
        // still counted.
        res.fatal = true;
        res.fatal_message = e.what();
    }
    return res;
}

// Plays the seeds from seed_base to seed_base + N - 1. To replay a reported seed S alone, use
// --fuzz 1 --seed-base S with the same --act.
int fuzz(const Options& o) {
    const Pools p = pools(o.act);
    std::uint64_t fatal = 0, capped = 0, violations = 0;
    std::string first_violation;
    for (std::uint64_t i = 0; i < *o.fuzz; ++i) {
        Checker chk;
        const FuzzResult r = fuzz_one(o.seed_base + i, p, o.act, chk);
        if (r.fatal) {
            ++fatal;
            std::fprintf(stderr, "fatal, seed %llu: %s\n", static_cast<unsigned long long>(o.seed_base + i),
                         r.fatal_message.c_str());
        }
        if (r.capped) ++capped;
        // Tests the total before this fight is added to it, so the first fight with a violation is
        // the one remembered.
        if (chk.violations != 0 && violations == 0)
            first_violation = "seed " + std::to_string(o.seed_base + i) + ": " + chk.first;
        violations += chk.violations;
    }
    std::printf("%llu fights, %llu invariant violations, %llu fatal, %llu capped\n",
                static_cast<unsigned long long>(*o.fuzz), static_cast<unsigned long long>(violations),
                static_cast<unsigned long long>(fatal), static_cast<unsigned long long>(capped));
    if (!first_violation.empty()) std::fprintf(stderr, "first violation: %s\n", first_violation.c_str());
    // Capped fights appear in the summary but do not fail the run.
    return (violations != 0 || fatal != 0) ? 1 : 0;
}

}  // namespace

// The exit code is 0 for success, 1 for a fatal error or a violation, and 2 for bad options.
// --fuzz 0 still selects fuzzing: it plays nothing, prints the summary and succeeds.
int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    return o.fuzz ? fuzz(o) : play_transcript(o);
}
