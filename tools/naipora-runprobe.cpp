// naipora-runprobe: looks at runs through the run library alone: the saved
// text of a fresh run, the seeds of a run's random streams, an act map, a
// check of every map property over a range of map seeds, and what a saved
// run meets next (the rewards of a won fight, the event of an event node, the
// stock of a shop). A developer tool; not shipped.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat.hpp"
#include "run/event_resolution.hpp"
#include "run/events.hpp"
#include "run/map.hpp"
#include "run/rewards.hpp"
#include "run/run.hpp"
#include "run/shop.hpp"

namespace {

using namespace naipora;

// Ends the program with status 2. Being noreturn, it lets option() close on this call with no
// value to return.
[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: naipora-runprobe new-run --seed N --region espana|latam|ambas --level L\n"
                 "       naipora-runprobe stream --seed N --count K\n"
                 "       naipora-runprobe map MAP_SEED\n"
                 "       naipora-runprobe map-check --seeds A-B\n"
                 "       naipora-runprobe rewards normal|elite|boss RUN_FILE\n"
                 "       naipora-runprobe event RUN_FILE\n"
                 "       naipora-runprobe shop RUN_FILE\n");
    std::exit(2);
}

// Accepts only a whole unsigned decimal: "42" gives 42, while "", "-5", "+5", " 5", "12x" and a
// value above 18446744073709551615 all end the program with status 2, so callers never see a
// failed parse.
std::uint64_t number(std::string_view s) {
    std::uint64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops quietly at the first character it can't use, so "12x" parses as 12 without
    // an error; comparing ptr with the end of the text is what rejects it.
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || s.empty()) {
        std::fprintf(stderr, "naipora-runprobe: not a number: '%.*s'\n", static_cast<int>(s.size()), s.data());
        std::exit(2);
    }
    return v;
}

// The value after option `name`, or the usage when it is missing.
std::string_view option(int argc, char** argv, std::string_view name) {
    // Options are name and value pairs from argv[2] on, in any order. The first match wins, names
    // nobody asks for are passed over, and a last name without a value fails i + 1 < argc and so
    // counts as missing.
    for (int i = 2; i + 1 < argc; i += 2)
        if (argv[i] == name) return argv[i + 1];
    usage();
}

// Formats ids as "[3,4]"; an empty list gives "[]", so a node without links still fills its
// column.
std::string ids(const std::vector<std::uint64_t>& list) {
    std::string s = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i != 0) s += ',';
        s += std::to_string(list[i]);
    }
    return s + "]";
}

// The enum value is used as the index, so NODE_KIND_NAMES must keep the order of NodeKind.
std::string_view kind_name(NodeKind k) { return NODE_KIND_NAMES[static_cast<std::size_t>(k)]; }

int new_run(int argc, char** argv) {
    const std::uint64_t seed = number(option(argc, argv, "--seed"));
    const std::string_view r = option(argc, argv, "--region");
    const std::uint64_t level = number(option(argc, argv, "--level"));
    Region region = Region::Ambas;
    if (r == "espana") region = Region::Espana;
    else if (r == "latam") region = Region::Latam;
    else if (r != "ambas") usage();
    // The level is capped before it is narrowed to 8 bits: 300 becomes 255, where a bare cast
    // would wrap it to 44.
    const Run run = Run::create(seed, region, static_cast<std::uint8_t>(std::min<std::uint64_t>(level, 255)));
    std::printf("%s\n", run.to_json().c_str());
    return 0;
}

int streams(int argc, char** argv) {
    const std::uint64_t seed = number(option(argc, argv, "--seed"));
    const std::uint64_t count = number(option(argc, argv, "--count"));
    // Counting starts at 1, so a count of 3 prints the seeds for calls 1, 2 and 3, and a count of
    // 0 prints nothing.
    for (std::uint64_t calls = 1; calls <= count; ++calls)
        std::printf("%llu 0x%016llx\n", static_cast<unsigned long long>(calls),
                    static_cast<unsigned long long>(run::stream_seed(seed, calls)));
    return 0;
}

int show_map(int argc, char** argv) {
    if (argc != 3) usage();
    const Map map = Map::generate(number(argv[2]));
    for (const Node& n : map.nodes)
        std::printf("node %llu floor %u lane %u %s next %s prev %s\n", static_cast<unsigned long long>(n.id),
                    unsigned{n.floor}, unsigned{n.lane}, std::string(kind_name(n.kind)).c_str(), ids(n.next).c_str(),
                    ids(n.prev).c_str());
    std::printf("boss %llu\n", static_cast<unsigned long long>(map.boss));
    return 0;
}

// ---------------------------------------------------------------------------
// Map properties

struct MapCheck {
    // The seed of the map being checked, set by check_map so that fail() can name it in each line.
    std::uint64_t seed = 0;
    // Runs on over all seeds of a range and is never reset between maps.
    std::uint64_t violations = 0;

    // Records the problem and returns, so one map can add several violations.
    void fail(const std::string& what) {
        ++violations;
        std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), what.c_str());
    }
};

// Lanes must rise strictly: 0, 2, 3 passes, 0, 2, 2 does not, so a link listed twice fails too.
// Lists of none or one pass. Ids serve directly as indexes into map.nodes, which is why check_map
// calls this only after map_is_sound has held.
bool lane_ordered(const Map& map, const std::vector<std::uint64_t>& list) {
    for (std::size_t i = 1; i < list.size(); ++i)
        if (map.nodes[list[i - 1]].lane >= map.nodes[list[i]].lane) return false;
    return true;
}

// Floors 1, 6 and 11 each have one fixed kind and are settled first, so the rules by kind below
// never see them. An Elite passes on floor 4 but not on 3; a kind without its own case passes on
// every other floor. Jefe is refused everywhere, since check_map skips the boss node before
// asking.
bool kind_allowed(NodeKind kind, std::uint8_t floor) {
    switch (floor) {
        case 1: return kind == NodeKind::Combate;
        case 6: return kind == NodeKind::Tesoro;
        case 11: return kind == NodeKind::Descanso;
        default: break;
    }
    switch (kind) {
        case NodeKind::Elite: return floor >= 4;
        case NodeKind::Tienda: return floor >= 3;
        case NodeKind::Descanso: return floor == 5 || floor == 7 || floor == 8 || floor == 9;
        case NodeKind::Jefe: return false;
        default: return true;
    }
}

// Reports every broken property of one map rather than stopping at the first, except for an
// unsound map. Two links from the same floor cross when the node further along leads to a lower
// lane: lane 1 to 3 and lane 2 to 2 cross, while two links to the same node do not.
void check_map(std::uint64_t seed, MapCheck& c) {
    c.seed = seed;
    const Map map = Map::generate(seed);
    if (!(Map::generate(seed) == map)) c.fail("the same seed gave another map");
    // Ids, floors, lanes, the boss alone on top and links that agree and climb.
    if (!run::map_is_sound(map)) {
        c.fail("map not sound");
        // The checks below index map.nodes by link ids, so they can't run on a map whose ids and
        // links don't agree.
        return;
    }
    const std::size_t starts = map.start_nodes().size();
    if (starts < 1 || starts > 4) c.fail(std::to_string(starts) + " nodes on floor 1");

    std::size_t shops = 0;
    bool shop_could_stand = false;
    for (const Node& n : map.nodes) {
        const std::string at = "node " + std::to_string(n.id) + " ";
        if (!lane_ordered(map, n.next) || !lane_ordered(map, n.prev)) c.fail(at + "links out of lane order");
        // The boss has had its links checked for lane order, but the floor, kind and spacing rules
        // below don't apply to it.
        if (n.id == map.boss) continue;
        // Compares the whole list, so a top-floor node with a second link besides the boss fails
        // as well.
        if (n.floor == MAP_FLOORS && n.next != std::vector<std::uint64_t>{map.boss}) c.fail(at + "misses the boss");
        if (n.floor > 1 && n.prev.empty()) c.fail(at + "has no way in");
        if (!kind_allowed(n.kind, n.floor))
            c.fail(at + std::string(kind_name(n.kind)) + " on floor " + std::to_string(n.floor));
        // These three kinds may not follow themselves along a link; other kinds, such as Combate,
        // may repeat.
        const bool spaced = n.kind == NodeKind::Elite || n.kind == NodeKind::Tienda || n.kind == NodeKind::Descanso;
        for (const std::uint64_t p : n.prev)
            if (spaced && map.nodes[p].kind == n.kind) c.fail(at + "repeats its parent's kind");
        shops += n.kind == NodeKind::Tienda ? 1 : 0;
        // Tienda needs floor 3 or higher, and floors 6 and 11 belong to other kinds, which leaves
        // 3 to 5 and 7 to 10.
        const bool shop_floor = n.floor >= 3 && n.floor <= 10 && n.floor != 6;
        shop_could_stand = shop_could_stand || (shop_floor && n.kind == NodeKind::Combate);
        // No two links between the same floors cross.
        for (const std::uint64_t b : n.next)
            for (const Node& o : map.nodes)
                if (o.floor == n.floor && o.lane > n.lane)
                    for (const std::uint64_t d : o.next)
                        if (map.nodes[d].lane < map.nodes[b].lane) c.fail(at + "link crosses another");
    }
    // A map may lack a shop only if none of those floors holds a Combate. With no shop anywhere,
    // the rule against repeating the parent's kind can't be what kept one out.
    if (shops == 0 && shop_could_stand) c.fail("no shop although a fight could hold one");
}

int map_check(int argc, char** argv) {
    const std::string_view range = option(argc, argv, "--seeds");
    // Splits at the first dash: "1-100" gives 1 and 100. With a side left empty, as in "5-",
    // number() ends the program.
    const std::size_t dash = range.find('-');
    if (dash == std::string_view::npos) usage();
    const std::uint64_t first = number(range.substr(0, dash));
    const std::uint64_t last = number(range.substr(dash + 1));
    if (last < first) usage();
    MapCheck c;
    std::uint64_t maps = 0;
    // The end test sits after the check, so both ends are included and "7-7" checks one map. A
    // condition of seed <= last would never turn false when last is the largest 64-bit value,
    // because seed would wrap to 0.
    for (std::uint64_t seed = first;; ++seed) {
        check_map(seed, c);
        ++maps;
        if (seed == last) break;
    }
    std::printf("%llu maps, %llu violations\n", static_cast<unsigned long long>(maps),
                static_cast<unsigned long long>(c.violations));
    return c.violations == 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------
// What a saved run meets next

// The run saved in the file (the text of `Run::to_json`), checked as a loaded
// run is; a text that is no saved run ends the program.
Run load_run(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that can't be opened becomes an empty optional, so it ends in the same message and
    // status 1 as text that doesn't parse.
    std::optional<Run> run = in ? Run::from_json(text.str()) : std::nullopt;
    // The order matters: the run is dereferenced for validation only once it is known to exist.
    if (!run || !run::validate_loaded_run(*run)) {
        std::fprintf(stderr, "naipora-runprobe: %s holds no saved run\n", path);
        std::exit(1);
    }
    return *run;
}

// Puts one space between ids and none at the ends; an empty list gives an empty string, so its
// label is still printed.
std::string joined(const std::vector<std::string_view>& ids) {
    std::string s;
    for (const std::string_view id : ids) {
        if (!s.empty()) s += ' ';
        s += id;
    }
    return s;
}

// The commands that load a run call this last, so it shows the counter as their work left it, not
// as it was saved.
void print_streams(const Run& run) { std::printf("rng_calls %llu\n", static_cast<unsigned long long>(run.rng_calls)); }

// As the run flow does on a fight node: the encounter, the fight's set-up,
// then the rewards of the fight won with its whole group beaten.
int rewards(int argc, char** argv) {
    if (argc != 4) usage();
    const std::string_view k = argv[2];
    CombatKind kind = CombatKind::Normal;
    if (k == "elite") kind = CombatKind::Elite;
    else if (k == "boss") kind = CombatKind::Boss;
    else if (k != "normal") usage();
    // The commands work on this copy in memory and write nothing back, so repeating one starts
    // from the same saved state.
    Run run = load_run(argv[3]);
    const std::vector<std::string_view> group = run.pick_encounter(kind);
    // Only the seed of the set-up is printed, but the call keeps its place between the pick and
    // the rewards, as all three work on the same run.
    const CombatSetup setup = run.combat_setup(group, kind, false);
    // No fight is played: the result is built by hand with just its kind and the picked group as
    // defeated, and the other fields keep their defaults.
    Combat fight;
    fight.kind = kind;
    for (const std::string_view id : group) fight.defeated.push_back({id, 1});
    const Rewards w = run.combat_rewards(fight);
    std::printf("encounter %s\n", joined(group).c_str());
    std::printf("fight-seed %llu\n", static_cast<unsigned long long>(setup.seed));
    std::printf("gold %d\n", w.gold);
    std::printf("cards %s\n", joined(w.cards).c_str());
    for (const RecruitOffer& o : w.recruits)
        std::printf("recruit %s %s %u\n", std::string(o.card).c_str(), std::string(o.enemy).c_str(),
                    unsigned{o.variant});
    // Relic, boss and potion lines appear only when the rewards hold them; a boss reward without a
    // legend prints "-".
    if (w.relic) std::printf("relic %s\n", std::string(*w.relic).c_str());
    if (w.boss) {
        std::printf("boss-relics %s\n", joined(w.boss->boss_relics).c_str());
        std::printf("legend %s\n", std::string(w.boss->legend.value_or("-")).c_str());
    }
    if (w.potion) std::printf("potion %s\n", std::string(*w.potion).c_str());
    // Read after combat_rewards, so it is the chance the run holds once the rewards are made.
    std::printf("potion-chance %u\n", run.potion_chance);
    print_streams(run);
    return 0;
}

// Tests the alternatives that carry data, giving for example "number 1-5"; whatever matches none
// of them is "direct".
std::string input_text(const EventInput& in) {
    if (const auto* n = std::get_if<event_input::Number>(&in))
        return "number " + std::to_string(n->min) + "-" + std::to_string(n->max);
    if (const auto* o = std::get_if<event_input::Objects>(&in)) return "objects " + std::to_string(o->count);
    if (const auto* b = std::get_if<event_input::Bus>(&in)) return "bus " + std::to_string(b->stops);
    return "direct";
}

int event(int argc, char** argv) {
    if (argc != 3) usage();
    Run run = load_run(argv[2]);
    const EventState v = run.pick_event();
    std::string route;
    // The steps are joined without a separator, so 1, 0, 2 prints as 102.
    for (const std::uint8_t r : v.route) route += std::to_string(r);
    std::printf("event %s variant %u\n", v.id.c_str(), unsigned{v.variant});
    std::printf("floors %u floor %u\n", v.floors, v.floor);
    std::printf("route %s stop %u\n", route.c_str(), v.stop_number);
    std::printf("cans %u%u%u boxes %u%u%u\n", unsigned{v.cans[0]}, unsigned{v.cans[1]}, unsigned{v.cans[2]},
                unsigned{v.boxes[0]}, unsigned{v.boxes[1]}, unsigned{v.boxes[2]});
    // Options are asked of the same run the event was picked from. Unavailable ones are listed
    // too, with a mark at the end of the line.
    for (const EventOption& o : v.options(run)) {
        std::string values;
        for (const NamedValue& nv : o.values) {
            // Each value brings its own leading space, so an option without values leaves no gap.
            values += ' ';
            values += nv.name;
            values += '=';
            values += std::to_string(nv.value);
        }
        std::printf("option %s %s%s%s\n", o.key.c_str(), input_text(o.input).c_str(), values.c_str(),
                    o.available ? "" : " unavailable");
    }
    print_streams(run);
    return 0;
}

int shop(int argc, char** argv) {
    if (argc != 3) usage();
    Run run = load_run(argv[2]);
    const ShopStock stock = ShopStock::generate(run);
    std::printf("entry-fee %d gold %d\n", stock.entry_fee, run.gold);
    // The pairs hold pointers, so the three lists share one loop without being copied. Each line
    // gives the listed price, then what this run would pay for it.
    for (const auto& [name, items] : {std::pair{"card", &stock.cards}, std::pair{"relic", &stock.relics},
                                      std::pair{"potion", &stock.potions}})
        for (const ShopItem& i : *items)
            std::printf("%s %s %d pay %d\n", name, std::string(i.id).c_str(), i.price,
                        run::price_to_pay(run, stock, i.price));
    const std::int32_t removal = run::removal_price(run);
    std::printf("removal %d pay %d\n", removal, run::price_to_pay(run, stock, removal));
    print_streams(run);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before argv[1] is read as the command.
    if (argc < 2) usage();
    const std::string_view command = argv[1];
    if (command == "new-run") return new_run(argc, argv);
    if (command == "stream") return streams(argc, argv);
    if (command == "map") return show_map(argc, argv);
    if (command == "map-check") return map_check(argc, argv);
    if (command == "rewards") return rewards(argc, argv);
    if (command == "event") return event(argc, argv);
    if (command == "shop") return shop(argc, argv);
    // Reached only when no command matched.
    usage();
}
