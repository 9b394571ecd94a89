/*
 * Exercises the settings model from its built-in definitions through stepping, registering and
 * reordering to loading and saving. A Settings keeps an ordered list of definitions beside a map
 * of values under the same keys, and the tests change one and check the effect on the other.
 * Loading reads the "settings" entry of a Storage and saving writes it back, so the save tests
 * reopen the folder to see what reached the disk.
 */
#include <auralith/fatal_error.hpp>
#include <auralith/settings.hpp>
#include <auralith/storage.hpp>
#include <gtest/gtest.h>
#include <support/test_support.hpp>

#include <filesystem>

using auralith::Settings;
using auralith::SettingDef;
using auralith::Storage;
using Value = auralith::json::Value;

TEST(Settings, EngineDefinitions) {
    Settings s;
    std::vector<std::string> keys;
    for (const auto& d : s.defs) keys.push_back(d.key);
    // The order is part of the check; RegisterAndMove relies on it when it indexes defs.
    EXPECT_EQ(keys, (std::vector<std::string>{"volume-master", "volume-sfx", "volume-music", "volume-ui", "volume-voice",
                                               "language"}));
    EXPECT_EQ(s.values["volume-music"], Value(0.5));
    EXPECT_EQ(s.visible().size(), 5u);
    EXPECT_FALSE(s.step("language", 1)) << "a choice with no options does not step";
}

TEST(Settings, SteppingTable) {
    Settings s;
    s.register_setting(SettingDef::choice("abc", {"A", "B", "C"}, "A"));
    s.register_setting(SettingDef::toggle("flag", false));
    struct Case {
        const char* key;
        Value start;  // null: leave the key without a value
        int delta;
        Value expected;
    };
    // A range stops at its ends, while a choice wraps round. A value that does not fit counts as
    // the starting point: "loud" steps from 0 to 0.1, "zzz" steps as if from "A" to "B" or back to
    // "C", and 3 in a toggle counts as false. Steps are in float precision, so 0.5 plus 0.1 gives
    // 0.6000000238418579.
    const Case cases[] = {
        {"volume-master", Value(1.0), 1, Value(1.0)},
        {"volume-master", Value(0.0), -1, Value(0.0)},
        {"volume-master", Value(0.5), 1, Value(0.6000000238418579)},
        {"volume-master", Value("loud"), 1, Value(0.10000000149011612)},
        {"abc", Value("C"), 1, Value("A")},
        {"abc", Value("A"), -1, Value("C")},
        {"abc", Value("zzz"), 1, Value("B")},
        {"abc", Value("zzz"), -1, Value("C")},
        {"flag", Value(), 1, Value(true)},
        {"flag", Value(true), 1, Value(false)},
        {"flag", Value(3), 1, Value(true)},
    };
    for (const auto& c : cases) {
        // Erasing tests a key that is absent, which differs from one holding null; the toggle then
        // starts from its default, false.
        if (c.start.is_null())
            s.values.erase(c.key);
        else
            s.values[c.key] = c.start;
        auto got = s.step(c.key, c.delta);
        ASSERT_TRUE(got) << c.key;
        EXPECT_EQ(*got, c.expected) << c.key << " from " << c.start.dump();
        EXPECT_EQ(s.values[c.key], c.expected);
        // Equality alone would let -0.0 pass for 0.0; the text tells them apart.
        if (c.expected.is_number_float())
            EXPECT_EQ(auralith::json::format_double(got->get<double>()),
                      auralith::json::format_double(c.expected.get<double>()));
    }
    // The whole map is compared, so a failed step may not even add an empty entry for the key.
    const auto before = s.values;
    EXPECT_FALSE(s.step("unknown", 1));
    EXPECT_EQ(s.values, before);
}

TEST(Settings, BrokenRangeIsFatal) {
    Settings s;
    // Registering accepts the reversed limits; the error comes only when a step has to clamp to
    // them.
    s.register_setting(SettingDef::range("bad", 2.0f, 1.0f, 0.1f, 1.0));
    try {
        s.step("bad", 1);
        FAIL();
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "min > max, or either was NaN. min = 2.0, max = 1.0");
    }
}

TEST(Settings, RegisterAndMove) {
    Settings s;
    // 0.7 differs from the built-in default of 0.5, so the new definition must leave it alone. A
    // value still equal to the old default follows the new one, as volume-sfx does below.
    s.values["volume-music"] = 0.7;  // the user changed it
    s.register_setting(SettingDef::range("volume-music", 0.0f, 1.0f, 0.1f, static_cast<double>(0.2f)));
    EXPECT_EQ(s.values["volume-music"], Value(0.7));
    s.register_setting(SettingDef::range("volume-sfx", 0.0f, 1.0f, 0.1f, 0.3));  // still at the old default
    EXPECT_EQ(s.values["volume-sfx"], Value(0.3));
    EXPECT_EQ(s.defs[1].key, "volume-sfx") << "replaced in place";
    EXPECT_EQ(s.defs[2].default_value, Value(static_cast<double>(0.2f)));

    s.register_setting(SettingDef::toggle("game-a", true));
    s.move_before("game-a", "volume-master");
    EXPECT_EQ(s.defs.front().key, "game-a");
    // An unknown target sends the setting to the end, while an unknown setting, tried next,
    // changes nothing.
    s.move_before("game-a", "no-such-key");
    EXPECT_EQ(s.defs.back().key, "game-a");
    const auto order = s.defs.size();
    s.move_before("no-such-key", "volume-master");
    EXPECT_EQ(s.defs.size(), order);
}

namespace {
// Fills the map directly, so loading can be tested without touching the disk.
Storage storage_with(Value stored) {
    Storage st;
    st.map["settings"] = std::move(stored);
    return st;
}
}  // namespace

TEST(Settings, LoadMigrationAndSave) {
    struct Case {
        Value stored;
        double music;
    };
    // A stored 0.8 without the "mix-defaults" member is replaced by the default 0.5. The match has
    // a small tolerance: 0.80005 is replaced, 0.79 is kept. Once the member is present, whatever
    // its value, 0.8 stays.
    const Case cases[] = {
        {Value{{"volume-music", 0.8}}, 0.5},
        {Value{{"volume-music", 0.80005}}, 0.5},
        {Value{{"volume-music", 0.79}}, 0.79},
        {Value{{"volume-music", 0.8}, {"mix-defaults", "anything"}}, 0.8},
    };
    for (const auto& c : cases) {
        Settings s;
        s.load(storage_with(c.stored));
        EXPECT_EQ(s.values["volume-music"], Value(c.music)) << c.stored.dump();
    }
    // The game's default of 0.2 turns the migration off.
    Settings game;
    // Registered before loading, because the migration depends on the default in force at that
    // moment.
    game.register_setting(SettingDef::range("volume-music", 0.0f, 1.0f, 0.1f, static_cast<double>(0.2f)));
    game.load(storage_with(Value{{"volume-music", 0.8}}));
    EXPECT_EQ(game.values["volume-music"], Value(0.8));

    // A stored value of the wrong kind stays and reads as 0; unknown members go.
    const auralith::testing::TempDir temp("auralith-settings");
    const std::filesystem::path& dir = temp.path();
    Storage st = Storage::at_dir(dir);
    st.map["settings"] = Value{{"volume-ui", "x"}, {"retired", 1}, {"mix-defaults", 0.5}};
    Settings s;
    s.load(st);
    EXPECT_EQ(s.get_f32("volume-ui"), 0.0f);
    ASSERT_TRUE(s.save(st));
    // st still holds the folder, so this second store serves only for reading.
    Storage back = Storage::at_dir(dir);
    const Value& saved = back.map.at("settings");
    EXPECT_FALSE(saved.contains("retired"));
    EXPECT_EQ(saved.at("mix-defaults"), Value(0.5));
    EXPECT_EQ(saved.at("volume-ui"), Value("x"));
    // One member for each definition, plus "mix-defaults".
    EXPECT_EQ(saved.size(), s.defs.size() + 1);

    // A stored "settings" that is not an object changes nothing.
    Settings untouched;
    untouched.load(storage_with(Value::array({1, 2})));
    EXPECT_EQ(untouched.values["volume-music"], Value(0.5));
}

TEST(Settings, SetNumber) {
    Settings s;
    s.set_number("volume-sfx", 0.25f);
    // 0.25 is exact in binary, so widening the float leaves no stray digits.
    EXPECT_EQ(s.values["volume-sfx"], Value(0.25));
    s.set_number("volume-sfx", std::numeric_limits<float>::infinity());
    EXPECT_TRUE(s.values["volume-sfx"].is_null());
}

TEST(Settings, LanguageOverrideIsNotSavedOverThePlayersChoice) {
    for (const bool had_choice : {true, false}) {
        const auralith::testing::TempDir dir("auralith-settings");
        Storage st = Storage::at_dir(dir.path());
        // The second round stores nothing, so the saved language must then be the default "", not
        // the override.
        if (had_choice) st.map["settings"] = Value{{"language", "en"}, {"mix-defaults", 0.5}};
        Settings s;
        s.register_setting(SettingDef::choice("language", {"en", "es", "pt"}, ""));
        s.load(st);
        s.override_language("es");
        EXPECT_EQ(s.get_string("language"), "es") << "the setting reads the language in use";
        const Value stored = Value(had_choice ? "en" : "");
        ASSERT_TRUE(s.save(st));
        EXPECT_EQ(Storage::at_dir(dir.path()).map.at("settings").at("language"), stored);
        // Saving writes the player's choice but must leave the override active in memory.
        EXPECT_EQ(s.get_string("language"), "es");
        // A later override still keeps the player's own choice.
        s.override_language("pt");
        ASSERT_TRUE(s.save(st));
        EXPECT_EQ(Storage::at_dir(dir.path()).map.at("settings").at("language"), stored);
        EXPECT_EQ(s.get_string("language"), "pt");
    }
}
