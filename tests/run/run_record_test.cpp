// The run record: a fresh run at each step of the ladder, its saved text,
// the strict reader, and what a loaded record must hold before it is used.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "auralith/json_text.hpp"
#include "run/run.hpp"

namespace naipora {
namespace {

using auralith::json::OrderedValue;

// Checks the saved form of a run in three stages: what create and to_json produce, what from_json
// accepts, and what validate_loaded_run refuses or repairs. The reader judges form and number
// widths and keeps odd values as they are; validation comes after it and judges whether the game
// could go on with them. Reader cases start from a fresh run's text and change one thing, through
// a parsed value or directly in the text. Validation cases start from walking_run, a sound run
// with a position, a path and a mark.
std::vector<std::string> deck_ids(const naipora::Run& r) {
    std::vector<std::string> ids;
    for (const DeckCard& c : r.deck) ids.push_back(c.id);
    return ids;
}

// Copies the views into strings so that the list can be compared directly with deck_ids.
std::vector<std::string> starter_ids() {
    std::vector<std::string> ids;
    for (const std::string_view id : run::starter_deck()) ids.emplace_back(id);
    return ids;
}

TEST(RunRecord, FreshRunAlongTheLadder) {
    struct Case {
        std::uint8_t level;
        std::uint8_t stored_level;
        std::int32_t hp;
        std::size_t cards;
    };
    // hp drops from 70 to 65 between levels 2 and 3, and by level 7 a twelfth card has joined the
    // deck. Level 12 is stored as 10, so create limits the level and does not fail.
    for (const Case& c : {Case{0, 0, 70, 11}, Case{2, 2, 70, 11}, Case{3, 3, 65, 11}, Case{7, 7, 65, 12},
                          Case{12, 10, 65, 12}}) {
        SCOPED_TRACE(int{c.level});
        const naipora::Run r = naipora::Run::create(5, Region::Ambas, c.level);
        EXPECT_EQ(r.desesperacion, c.stored_level);
        EXPECT_EQ(r.hp, c.hp);
        EXPECT_EQ(r.max_hp, c.hp);
        ASSERT_EQ(r.deck.size(), c.cards);
        std::vector<std::string> ids = deck_ids(r);
        // The extra card must come last. It is taken off here so that the rest can be compared
        // with the starter deck in one step.
        if (c.cards == 12) {
            EXPECT_EQ(ids.back(), "suscripcion");
            ids.pop_back();
        }
        EXPECT_EQ(ids, starter_ids());
        EXPECT_EQ(r.relics, (std::vector<RelicState>{{"termo-cafe", 0}}));

        const std::string text = r.to_json();
        EXPECT_TRUE(text.starts_with("{\"version\":1,\"seed\":5,\"rng_calls\":0,\"hp\":" + std::to_string(c.hp)));
        EXPECT_NE(text.find("\"pos\":null,\"path\":[],\"marks\":[],\"region\":\"Ambas\",\"desesperacion\":" +
                            std::to_string(c.stored_level) + ","),
                  std::string::npos);
        EXPECT_NE(text.find("\"state\":\"Map\""), std::string::npos);
        EXPECT_TRUE(text.ends_with(",\"potion_chance\":40}"));
        // The text is compact. This check works because no id in a fresh run contains a space.
        EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    }
    EXPECT_EQ(run::starter_deck().size(), 11u);
}

TEST(RunRecord, FreshRunTextIsExact) {
    // Everything but the map, byte for byte; the map has its own golden test.
    std::string text = naipora::Run::create(0, Region::Espana, 7).to_json();
    // The map is cut out from its own key up to the comma before pos, the key that follows it.
    // Since that comma stays, the expected text reads MAP,"pos". A new key written between the two
    // would vanish into the cut.
    const std::size_t map_at = text.find("\"map\":{");
    const std::size_t map_end = text.find(",\"pos\":");
    ASSERT_NE(map_at, std::string::npos);
    // 40 is the length of the literal; the two must change together.
    EXPECT_TRUE(text.compare(map_at, 40, "\"map\":{\"nodes\":[{\"id\":0,\"floor\":1,\"lane\"") == 0);
    text.replace(map_at, map_end - map_at, "MAP");
    const std::string card = "{\"id\":\"toque-baston\",\"up\":false},";
    const std::string block = "{\"id\":\"paciencia\",\"up\":false},";
    EXPECT_EQ(text, "{\"version\":1,\"seed\":0,\"rng_calls\":0,\"hp\":65,\"max_hp\":65,\"gold\":99,\"deck\":[" + card +
                        card + card + card + card + block + block + block + block +
                        "{\"id\":\"control\",\"up\":false},{\"id\":\"decir-todo\",\"up\":false},"
                        "{\"id\":\"suscripcion\",\"up\":false}],\"relics\":[{\"id\":\"termo-cafe\",\"counter\":0}],"
                        "\"act\":1,MAP,\"pos\":null,\"path\":[],\"marks\":[],\"region\":\"Espana\",\"desesperacion\":7,"
                        "\"shop_removals\":0,\"next_combat\":{\"saturation\":0,\"energy\":0,\"vulnerable\":0},"
                        "\"boss_block\":0,\"act_combats\":0,\"seen_events\":[],\"state\":\"Map\",\"stats\":{"
                        "\"combats\":0,\"elites\":0,\"bosses\":0,\"events\":0,\"floors\":0,\"gold_earned\":0},"
                        "\"seen_enemies\":[],\"fought\":[],\"potions\":[],\"potion_chance\":40}");
}

TEST(RunRecord, HasRelicComparesExactly) {
    const naipora::Run r = naipora::Run::create(1, Region::Ambas, 0);
    EXPECT_TRUE(r.has_relic("termo-cafe"));
    EXPECT_FALSE(r.has_relic("Termo-cafe"));
}

// A run with every field away from its default and at the edge of its width.
naipora::Run extreme_run() {
    // The seed is the largest 64-bit value, which a reader going through double would round. Level
    // 10 is the highest that create stores.
    naipora::Run r = naipora::Run::create(18446744073709551615ull, Region::Latam, 10);
    r.rng_calls = 18446744073709551615ull;
    r.hp = INT32_MIN;
    r.max_hp = INT32_MAX;
    r.gold = -5;
    // Holds what a JSON string must escape, a quote, a backslash, a line feed, a tab and the
    // control byte 1, together with ñ, which is written as it is.
    r.deck.push_back({"carta \"rara\" \\ ñ\n\t\x01", true});
    r.deck.push_back({"", true});
    r.relics.push_back({"no-existe", INT32_MIN});
    // Neither act 255 nor the pos below would pass validate_loaded_run. They must still survive
    // the round trip, because the reader checks just that they fit their fields.
    r.act = 255;
    r.pos = 18446744073709551615ull;
    r.path = {0, 18446744073709551615ull};
    r.marks = {3, 3, 1};
    r.shop_removals = UINT32_MAX;
    r.next_combat = {INT32_MAX, -1, INT32_MIN};
    r.boss_block = INT32_MAX;
    r.act_combats = UINT32_MAX;
    r.seen_events = {"ascensor", "qr"};
    r.state = RunState::BossReward;
    r.stats = {UINT32_MAX, 1, 2, 3, 4, INT32_MIN};
    r.seen_enemies = {"spam"};
    r.fought = {"spam", "spam"};
    r.potions = {"curar"};
    r.potion_chance = UINT32_MAX;
    // The map is saved in full, so a change made to it after create has to come back from the
    // text.
    r.map.nodes[0].kind = NodeKind::Tesoro;
    return r;
}

TEST(RunRecord, RoundTripKeepsEveryField) {
    for (const naipora::Run& r : {naipora::Run::create(0, Region::Ambas, 0), naipora::Run::create(42, Region::Espana, 9), extreme_run()}) {
        const std::string text = r.to_json();
        const std::optional<naipora::Run> back = naipora::Run::from_json(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, r);
        // Equal runs are not enough: writing the loaded run again must give the same bytes, so
        // saving and loading repeatedly does not alter the text.
        EXPECT_EQ(back->to_json(), text);
    }
    const std::string text = extreme_run().to_json();
    EXPECT_TRUE(text.starts_with("{\"version\":1,\"seed\":18446744073709551615,\"rng_calls\":18446744073709551615,"
                                 "\"hp\":-2147483648,\"max_hp\":2147483647,\"gold\":-5,"));
    EXPECT_NE(text.find("{\"id\":\"carta \\\"rara\\\" \\\\ ñ\\n\\t\\u0001\",\"up\":true}"), std::string::npos);
}

TEST(RunRecord, CopiesShareNothing) {
    const naipora::Run original = naipora::Run::create(9, Region::Ambas, 0);
    naipora::Run copy = original;
    copy.deck[0].id = "otra";
    // Reaches a list inside a list: the node's links must be copied along with the nodes, or the
    // original map would gain a link to 99.
    copy.map.nodes[0].next.push_back(99);
    copy.seen_events.push_back("qr");
    EXPECT_EQ(original.deck[0].id, "toque-baston");
    // Doubles as a check that create depends on its arguments alone: the same seed, region and
    // level give an equal run.
    EXPECT_EQ(original, naipora::Run::create(9, Region::Ambas, 0));
}

// ---- the reader ----

OrderedValue fresh_value() { return *auralith::json::parse_strict_ordered(naipora::Run::create(8, Region::Ambas, 0).to_json()); }

// Parses the fresh text, lets the caller change the value, and writes it back compactly. Cases
// that need a key given twice work on the text instead, with replaced or by putting the key in
// front.
std::string edited(const std::function<void(OrderedValue&)>& edit) {
    OrderedValue v = fresh_value();
    edit(v);
    return auralith::json::compact(v);
}

// The text with its first `from` written as `to`.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The text must contain `from`. If it does not, find returns npos and std::string::replace
    // throws out_of_range, so a case that no longer matches the format stops the test and does not
    // run unchanged.
    return text.replace(text.find(from), from.size(), to);
}

// The record as an array of its first `count` values (more than 26 repeat the last).
std::string as_array(std::size_t count) {
    // The keys are dropped and the values keep the order in which the record writes them, so
    // position alone says which field is meant.
    const OrderedValue v = fresh_value();
    OrderedValue a = OrderedValue::array();
    for (const auto& [key, value] : v.items()) {
        if (a.size() < count) a.push_back(value);
    }
    while (a.size() < count) a.push_back(40);
    return auralith::json::compact(a);
}

TEST(RunRecord, ReaderAcceptsTheFormAndNothingElse) {
    // The "twice" cases glue a key in front of fresh.substr(1), the text without its opening
    // brace, so that the key appears once there and once in its usual place.
    const std::string fresh = naipora::Run::create(8, Region::Ambas, 0).to_json();
    const std::string without_gold = edited([](OrderedValue& v) { v.erase("gold"); });
    struct Case {
        const char* name;
        std::string text;
        bool readable;
    };
    // The cases show a few rules. A known key given twice is refused at the top, in a card, in
    // stats and in state, while an unknown key may repeat. Whole numbers are required, so 70.0 and
    // "70" fail for hp. A state is a name or an object holding that name with null. A card may be
    // an array, but with both values. White space may follow the value; other text may not.
    const Case cases[] = {
        {"the written text", fresh, true},
        {"optional keys missing", edited([](OrderedValue& v) {
             // These four keys may be missing. That differs from being null: fought set to null is
             // refused, while pos takes null as no position.
             for (const char* k : {"pos", "fought", "potions", "potion_chance"}) v.erase(k);
         }),
         true},
        {"gold missing", without_gold, false},
        {"gold twice", "{\"gold\":5," + fresh.substr(1), false},
        {"pos twice", "{\"pos\":null," + fresh.substr(1), false},
        {"an unknown key twice, at the top and in a card",
         replaced(replaced(fresh, "{", "{\"nota\":1,\"nota\":2,"), "\"deck\":[{", "\"deck\":[{\"x\":0,\"x\":[],"),
         true},
        {"an unknown key holding a repeated key", replaced(fresh, "{", "{\"nota\":{\"a\":1,\"a\":{\"b\":[],\"b\":0}},"),
         true},
        {"a card's id twice", replaced(fresh, "\"deck\":[{", "\"deck\":[{\"id\":\"control\","), false},
        {"a stats key twice", replaced(fresh, "\"stats\":{", "\"stats\":{\"floors\":0,"), false},
        {"state's name twice", replaced(fresh, "\"state\":\"Map\"", "\"state\":{\"Won\":null,\"Won\":null}"), false},
        {"fought null", edited([](OrderedValue& v) { v["fought"] = nullptr; }), false},
        {"unknown keys at the top and in a card", edited([](OrderedValue& v) {
             v["later"] = {{"x", {1, 2, nullptr}}};
             v["deck"][0]["shiny"] = true;
         }),
         true},
        {"version 2", edited([](OrderedValue& v) { v["version"] = 2; }), false},
        {"line feed after the value", fresh + "\n", true},
        {"letter after the value", fresh + "x", false},
        {"act 256", edited([](OrderedValue& v) { v["act"] = 256; }), false},
        {"shop_removals -1", edited([](OrderedValue& v) { v["shop_removals"] = -1; }), false},
        {"hp 70.0", edited([](OrderedValue& v) { v["hp"] = 70.0; }), false},
        {"hp as text", edited([](OrderedValue& v) { v["hp"] = "70"; }), false},
        {"up as 1", edited([](OrderedValue& v) { v["deck"][0]["up"] = 1; }), false},
        {"card without up", edited([](OrderedValue& v) { v["deck"][0].erase("up"); }), false},
        {"card as an array", edited([](OrderedValue& v) { v["deck"][0] = {"control", true}; }), true},
        {"card as a short array", edited([](OrderedValue& v) { v["deck"][0] = {"control"}; }), false},
        {"seed above 64 bits", edited([](OrderedValue& v) { v["seed"] = 18446744073709551615.0 * 2; }), false},
        {"state in lower case", edited([](OrderedValue& v) { v["state"] = "map"; }), false},
        {"state as {\"Won\":null}", edited([](OrderedValue& v) { v["state"] = {{"Won", nullptr}}; }), true},
        {"state as {\"Won\":1}", edited([](OrderedValue& v) { v["state"] = {{"Won", 1}}; }), false},
        {"node kind unknown", edited([](OrderedValue& v) { v["map"]["nodes"][0]["kind"] = "Bar"; }), false},
        {"array of 23 values", as_array(23), true},
        {"array of 26 values", as_array(26), true},
        {"array of 22 values", as_array(22), false},
        {"array of 27 values", as_array(27), false},
        {"byte-order mark", "\xEF\xBB\xBF" + fresh, false},
        {"empty", "", false},
        {"a number", "7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(naipora::Run::from_json(c.text).has_value(), c.readable);
    }
}

TEST(RunRecord, ReaderDefaultsAndValues) {
    const auto minimal = naipora::Run::from_json(edited([](OrderedValue& v) {
        v["fought"] = {"spam"};
        v["potion_chance"] = 0;
        // The keys set just above are removed again, so the values expected below come from the
        // reader's defaults and not from the text.
        for (const char* k : {"pos", "fought", "potions", "potion_chance"}) v.erase(k);
    }));
    ASSERT_TRUE(minimal);
    EXPECT_FALSE(minimal->pos);
    EXPECT_TRUE(minimal->fought.empty());
    EXPECT_TRUE(minimal->potions.empty());
    EXPECT_EQ(minimal->potion_chance, 40u);

    const auto short_array = naipora::Run::from_json(as_array(23));
    ASSERT_TRUE(short_array);
    // The three values cut from the array get the same defaults as missing keys do in an object.
    EXPECT_TRUE(short_array->fought.empty());
    EXPECT_EQ(short_array->potion_chance, 40u);
    EXPECT_EQ(short_array->map, naipora::Run::create(8, Region::Ambas, 0).map);

    // Negative gold is readable; raising it to 0 is left to validate_loaded_run.
    EXPECT_EQ(naipora::Run::from_json(edited([](OrderedValue& v) { v["gold"] = -5; }))->gold, -5);
    const std::string fresh = naipora::Run::create(8, Region::Ambas, 0).to_json();
    EXPECT_EQ(naipora::Run::from_json(replaced(fresh, "{", "{\"nota\":1,\"nota\":2,")),
              naipora::Run::create(8, Region::Ambas, 0))
        << "an unknown key given twice is skipped";
    EXPECT_EQ(naipora::Run::from_json(edited([](OrderedValue& v) { v["state"] = {{"Won", nullptr}}; }))->state, RunState::Won);
    EXPECT_EQ(naipora::Run::from_json(edited([](OrderedValue& v) { v["pos"] = 3; }))->pos, 3u);
    EXPECT_FALSE(naipora::Run::from_json(edited([](OrderedValue& v) { v["pos"] = nullptr; }))->pos);
    const auto card = naipora::Run::from_json(edited([](OrderedValue& v) { v["deck"][0] = {"control", true}; }));
    EXPECT_EQ(card->deck[0], (DeckCard{"control", true}));
}

// ---- what a loaded record must hold ----

// A run in the middle of its act: on a floor-3 node, two nodes entered.
naipora::Run walking_run() {
    naipora::Run r = naipora::Run::create(31, Region::Ambas, 0);
    // A node's id is also its index in nodes, which is why an id taken from start_nodes or next
    // can be used to look the node up.
    const std::uint64_t first = r.map.start_nodes()[0];
    const std::uint64_t second = r.map.nodes[first].next[0];
    // pos and the last entry of path must name the same node, and neither may be set without the
    // other; validation refuses a run that breaks this.
    r.pos = second;
    r.path = {first, second};
    r.marks = {r.map.boss};
    return r;
}

// One lane of nodes from `first_floor` up to floor 12, then the boss.
Map chain_map(std::uint8_t first_floor) {
    // Gives each node its index as id and links it both ways with its neighbours. chain_map(1) has
    // 13 nodes with ids 0 to 12, and the boss is 12; chain_map(2) has 12 nodes and lacks floor 1.
    // The first node has no prev and the boss no next.
    Map m;
    for (std::uint8_t f = first_floor; f <= BOSS_FLOOR; ++f) {
        Node& n = m.nodes.emplace_back();
        n.id = m.nodes.size() - 1;
        n.floor = f;
        n.lane = f == BOSS_FLOOR ? BOSS_LANE : 0;
        n.kind = f == BOSS_FLOOR ? NodeKind::Jefe : NodeKind::Combate;
        if (n.id > 0) n.prev = {n.id - 1};
        if (f < BOSS_FLOOR) n.next = {n.id + 1};
    }
    m.boss = m.nodes.size() - 1;
    return m;
}

// The floor must have at least one node, as the first one found is returned without a check.
std::uint64_t node_on_floor(const Map& m, std::uint8_t floor) { return m.floor_nodes(floor)[0]; }

TEST(RunRecord, ValidationRefusesWhatWouldBreakTheGame) {
    struct Case {
        const char* name;
        std::function<void(naipora::Run&)> edit;
    };
    const Case cases[] = {
        {"state InRoom", [](naipora::Run& r) { r.state = RunState::InRoom; }},
        {"state Won", [](naipora::Run& r) { r.state = RunState::Won; }},
        {"act 0", [](naipora::Run& r) { r.act = 0; }},
        {"act 4", [](naipora::Run& r) { r.act = 4; }},
        {"node id not its index", [](naipora::Run& r) { r.map.nodes[1].id = 0; }},
        {"no nodes", [](naipora::Run& r) { r.map = Map{}; }},
        {"more than 49 nodes",
         [](naipora::Run& r) {
             // A copy, taken before the list grows. The ids and the boss index are then set again,
             // because id equal to index and boss in last place are rules with cases of their own.
             Node extra = r.map.nodes[0];
             while (r.map.nodes.size() < 50) r.map.nodes.insert(r.map.nodes.begin(), extra);
             for (std::uint64_t i = 0; i < r.map.nodes.size(); ++i) r.map.nodes[i].id = i;
             r.map.boss = r.map.nodes.size() - 1;
         }},
        {"boss not the last node", [](naipora::Run& r) { r.map.boss = 0; }},
        {"boss off floor 13", [](naipora::Run& r) { r.map.nodes[r.map.boss].floor = 12; }},
        {"boss off lane 3", [](naipora::Run& r) { r.map.nodes[r.map.boss].lane = 2; }},
        {"boss not a boss fight", [](naipora::Run& r) { r.map.nodes[r.map.boss].kind = NodeKind::Combate; }},
        {"node on floor 0", [](naipora::Run& r) { r.map.nodes[node_on_floor(r.map, 1)].floor = 0; }},
        {"node on lane 6", [](naipora::Run& r) { r.map.nodes[0].lane = 6; }},
        {"nothing on floor 1",
         [](naipora::Run& r) {
             // The chain is sound apart from starting on floor 2. Position, path and marks are
             // cleared because they name nodes of the old map and could cause a refusal by
             // themselves.
             r.map = chain_map(2);
             r.pos.reset();
             r.path.clear();
             r.marks.clear();
         }},
        {"no way up from a node", [](naipora::Run& r) { r.map.nodes[node_on_floor(r.map, 5)].next.clear(); }},
        {"a link two floors up",
         [](naipora::Run& r) {
             // The link is entered at both ends, so next and prev agree and the jump from floor 5
             // to floor 7 is what is wrong with it.
             Node& n = r.map.nodes[node_on_floor(r.map, 5)];
             const std::uint64_t far = node_on_floor(r.map, 7);
             n.next.push_back(far);
             r.map.nodes[far].prev.push_back(n.id);
         }},
        {"a link off the map", [](naipora::Run& r) { r.map.nodes[0].next.push_back(1000); }},
        {"next without the matching prev", [](naipora::Run& r) { r.map.nodes[r.map.nodes[0].next[0]].prev.clear(); }},
        {"prev off the map", [](naipora::Run& r) { r.map.nodes[r.map.boss].prev.push_back(500); }},
        {"a link from the boss", [](naipora::Run& r) { r.map.nodes[r.map.boss].next.push_back(0); }},
        {"pos off the map", [](naipora::Run& r) { r.pos = r.map.nodes.size(); }},
        {"path off the map", [](naipora::Run& r) { r.path.front() = 900; }},
        {"mark off the map", [](naipora::Run& r) { r.marks.push_back(r.map.nodes.size()); }},
        {"path not ending at pos", [](naipora::Run& r) { std::swap(r.path[0], r.path[1]); }},
        {"pos without a path", [](naipora::Run& r) { r.path.clear(); }},
        {"path without pos", [](naipora::Run& r) { r.pos.reset(); }},
    };
    // Shows that chain_map itself builds a map that passes, so its use in "nothing on floor 1"
    // fails for the missing floor.
    EXPECT_TRUE(run::map_is_sound(chain_map(1)));
    naipora::Run sound = walking_run();
    ASSERT_TRUE(run::validate_loaded_run(sound));
    // Validation works on the run it is given and may change it; a sound run has to come out
    // untouched.
    EXPECT_EQ(sound, walking_run());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        naipora::Run r = walking_run();
        c.edit(r);
        EXPECT_FALSE(run::validate_loaded_run(r));
    }
}

TEST(RunRecord, ValidationRepairsValuesOutOfRange) {
    struct Case {
        std::int32_t hp, max_hp, gold;
        std::uint8_t level;
        std::int32_t want_hp, want_max_hp, want_gold;
        std::uint8_t want_level;
    };
    // Each row gives hp, max_hp, gold and level, then the same four as expected. max_hp is at
    // least 1 and hp lies between 1 and max_hp: 80 of 70 becomes 70, and -3 becomes 1. Gold below
    // 0 becomes 0, and a level above 10 becomes 10. INT32_MAX stays in the last row, so hp and
    // gold have no upper limit of their own.
    const Case cases[] = {
        {70, 70, 99, 10, 70, 70, 99, 10},         {80, 70, 0, 11, 70, 70, 0, 10},
        {-3, 70, -5, 255, 1, 70, 0, 10},          {0, 0, INT32_MIN, 0, 1, 1, 0, 0},
        {INT32_MIN, INT32_MIN, 7, 3, 1, 1, 7, 3}, {INT32_MAX, INT32_MAX, INT32_MAX, 0, INT32_MAX, INT32_MAX, INT32_MAX, 0},
    };
    for (const Case& c : cases) {
        naipora::Run r = walking_run();
        r.hp = c.hp;
        r.max_hp = c.max_hp;
        r.gold = c.gold;
        r.desesperacion = c.level;
        // Values out of range do not cost the player the run: the result is still true, and the
        // values are corrected in place.
        ASSERT_TRUE(run::validate_loaded_run(r));
        EXPECT_EQ(r.hp, c.want_hp);
        EXPECT_EQ(r.max_hp, c.want_max_hp);
        EXPECT_EQ(r.gold, c.want_gold);
        EXPECT_EQ(r.desesperacion, c.want_level);
    }
    // The potion chance moves within 0 to 100.
    naipora::Run chance = walking_run();
    chance.potion_chance = UINT32_MAX;
    ASSERT_TRUE(run::validate_loaded_run(chance));
    EXPECT_EQ(chance.potion_chance, 100u);
    // The reader itself keeps what it read.
    std::string text = walking_run().to_json();
    // 9 is the length of "gold":99 with its quotes. The closing quote in the search keeps it from
    // matching gold_earned.
    text.replace(text.find("\"gold\":99"), 9, "\"gold\":-5");
    std::optional<naipora::Run> loaded = naipora::Run::from_json(text);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->gold, -5);
    ASSERT_TRUE(run::validate_loaded_run(*loaded));
    EXPECT_EQ(loaded->gold, 0);
}

TEST(RunRecord, UnknownIdsStayInTheRun) {
    // Ids that the content tables may not know are neither refused nor removed, neither by the
    // reader nor by validation. Code that looks up an id from a loaded run therefore has to cope
    // with one that has no definition.
    naipora::Run r = walking_run();
    r.deck.push_back({"carta-de-otra-version", false});
    r.relics.push_back({"reliquia-perdida", 3});
    r.potions.push_back("pocion-vieja");
    r.seen_enemies.push_back("enemigo-nuevo");
    std::optional<naipora::Run> back = naipora::Run::from_json(r.to_json());
    ASSERT_TRUE(back);
    ASSERT_TRUE(run::validate_loaded_run(*back));
    EXPECT_EQ(*back, r);
}

}  // namespace
}  // namespace naipora
