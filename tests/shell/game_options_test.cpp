// The game's configuration and options: what a stored value of each kind
// reads as, the defaults of a fresh installation, the options' order, the
// music volume's stored default and the self-test's speech history.
#include <auralith/settings.hpp>
#include <auralith/storage.hpp>

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "game_config/game_config.hpp"
#include "support/test_support.hpp"

namespace naipora {
namespace {

using auralith::Settings;
using auralith::json::Value;

// The engine's registry with the game's definitions, as the App builds it.
Settings game_settings() {
    // Registering a definition also puts its default among the stored values, which is why a
    // registry fresh from here reads as a fresh installation. The definitions are moved out, so
    // every call asks game_config() for its own set.
    Settings s;
    for (auralith::SettingDef& def : game_config().settings) s.register_setting(std::move(def));
    return s;
}

// Follows the order of `defs`, so comparing two results checks both which settings exist and how
// they are sorted.
std::vector<std::string> keys_of(const Settings& s) {
    std::vector<std::string> out;
    for (const auto& d : s.defs) out.push_back(d.key);
    return out;
}

TEST(GameOptions, AFreshInstallationReadsEveryDefault) {
    const GameOptions o = GameOptions::read(game_settings());
    EXPECT_EQ(o.verbosity, Verbosity::Normal);
    EXPECT_DOUBLE_EQ(o.rhythm_window, 0.12);
    EXPECT_DOUBLE_EQ(o.enemy_pace, 1.0);
    EXPECT_EQ(o.region, Region::Ambas);
    EXPECT_FALSE(o.auto_rhythm);
    EXPECT_TRUE(o.confirm_end_turn);
    EXPECT_TRUE(o.adaptive_music);
    // Stops the test on a wrong count, because the loop below indexes both lists with the same k.
    ASSERT_EQ(o.announcements.size(), ANNOUNCE_CATEGORIES.size());
    for (std::size_t k = 0; k < ANNOUNCE_CATEGORIES.size(); ++k) {
        EXPECT_EQ(o.announcements[k].category, ANNOUNCE_CATEGORIES[k]);
        // "intenciones" is the one category that starts switched off.
        EXPECT_EQ(o.announcements[k].on, ANNOUNCE_CATEGORIES[k] != "intenciones") << ANNOUNCE_CATEGORIES[k];
    }
}

TEST(GameOptions, StoredValuesMapByTheTable) {
    struct Row {
        const char* key;
        Value stored;
        std::string read;  // the field the row changes, as text
    };
    // Puts the options into one text, so a row also fails when its value disturbs a field it
    // should not touch. std::to_string writes a double with six decimals, hence 0.12 appears as
    // "0.120000". Of the announcements only the last is shown, and the rows call it "frases".
    auto fields = [](const GameOptions& o) {
        return "verbosidad=" + std::to_string(static_cast<int>(o.verbosity)) +
               " ventana=" + std::to_string(o.rhythm_window) + " ritmo=" + std::to_string(o.enemy_pace) +
               " region=" + std::to_string(static_cast<int>(o.region)) + " auto=" + std::to_string(o.auto_rhythm) +
               " confirmar=" + std::to_string(o.confirm_end_turn) + " musica=" + std::to_string(o.adaptive_music) +
               " frases=" + std::to_string(o.announcements.back().on);
    };
    const std::string defaults = fields(GameOptions::read(game_settings()));
    // Swaps one piece of the default text: with("region=2", "region=0") is the default line with
    // only the region changed. `from` must occur in that text, or replace throws
    // std::out_of_range.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string out = defaults;
        out.replace(out.find(from), from.size(), to);
        return out;
    };
    // Two fallbacks are at work. A choice with an unknown text, a number or null reads as its
    // default, while a toggle holding anything but a boolean reads as off. So the text "true"
    // turns "confirmar-fin-turno" off although its default is on.
    const Row rows[] = {
        {"verbosidad", "breve", with("verbosidad=1", "verbosidad=0")},
        {"verbosidad", "detallada", with("verbosidad=1", "verbosidad=2")},
        {"verbosidad", "detallado", defaults},  // none of its values
        {"ventana-ritmo", "estrecha", with("ventana=0.120000", "ventana=0.070000")},
        {"ventana-ritmo", "amplia", with("ventana=0.120000", "ventana=0.200000")},
        {"ventana-ritmo", 0.2, defaults},  // a number is no text
        {"ritmo-enemigo", "sin-pausas", with("ritmo=1.000000", "ritmo=0.000000")},
        {"ritmo-enemigo", "rapido", with("ritmo=1.000000", "ritmo=0.600000")},
        {"ritmo-enemigo", "lento", with("ritmo=1.000000", "ritmo=1.600000")},
        {"ritmo-enemigo", Value(nullptr), defaults},
        {"region", "espana", with("region=2", "region=0")},
        {"region", "latam", with("region=2", "region=1")},
        {"region", "", defaults},
        {"ritmo-automatico", true, with("auto=0", "auto=1")},
        {"ritmo-automatico", 1, defaults},  // a number is no boolean
        {"confirmar-fin-turno", false, with("confirmar=1", "confirmar=0")},
        {"confirmar-fin-turno", "true", with("confirmar=1", "confirmar=0")},
        {"musica-adaptativa", 1, with("musica=1", "musica=0")},
        {"anuncio-frases", Value::array(), with("frases=1", "frases=0")},
    };
    for (const Row& row : rows) {
        // A new registry for each row keeps one row's stored value from reaching the next.
        Settings s = game_settings();
        s.values[row.key] = row.stored;
        EXPECT_EQ(fields(GameOptions::read(s)), row.read) << row.key << " = " << row.stored.dump();
    }

    // A toggle with no stored value is off, even where its default is on.
    Settings missing = game_settings();
    // Erasing takes away the default that registration stored; the definition itself stays in the
    // registry.
    missing.values.erase("confirmar-fin-turno");
    missing.values.erase("anuncio-frases");
    std::string both_off = with("confirmar=1", "confirmar=0");
    // `with` starts from the defaults each time, so the second change is made by hand on its
    // result; 8 is the length of "frases=1".
    both_off.replace(both_off.find("frases=1"), 8, "frases=0");
    EXPECT_EQ(fields(GameOptions::read(missing)), both_off);
    // With nothing registered at all, the choices read their "any other" case.
    const GameOptions bare = GameOptions::read(Settings());
    EXPECT_EQ(bare.verbosity, Verbosity::Normal);
    EXPECT_EQ(bare.region, Region::Ambas);
    EXPECT_FALSE(bare.confirm_end_turn);
}

TEST(GameOptions, TheOptionsComeFirstInTheirOwnOrderBeforeTheVolumes) {
    Settings s = game_settings();
    menu::order_game_settings(s);
    const std::vector<std::string> once = keys_of(s);
    // Sorting a second time must change nothing, so the function may run again on a list already
    // in order.
    menu::order_game_settings(s);
    EXPECT_EQ(keys_of(s), once);

    std::vector<std::string> expected;
    for (const auto& d : settings_defs()) expected.push_back(d.key);
    for (const char* k : {"volume-master", "volume-sfx", "volume-music", "volume-ui", "volume-voice", "language"})
        expected.emplace_back(k);
    EXPECT_EQ(once, expected);
    EXPECT_EQ(once.front(), "region");
    // The 19 options fill positions 0 to 18, which puts the first volume at 19.
    EXPECT_EQ(once[18], "anuncio-frases");
    EXPECT_EQ(once[19], "volume-master");
}

TEST(GameConfig, TheMusicVolumeIsStoredAsTheSinglePrecisionDefault) {
    const Settings s = game_settings();
    // The game defines 20 settings and the engine 6. "volume-music" is in both and counts once,
    // which gives 25 and not 26.
    EXPECT_EQ(s.defs.size(), 6u + 19u);  // the game's music volume replaced the engine's in place
    auralith::Storage storage;
    s.save(storage);
    // 0.2 held in single precision and widened to double is 0.20000000298023224; a default given
    // as a double 0.2 would not produce this text.
    EXPECT_THAT(storage.serialise(), ::testing::HasSubstr("\"volume-music\": 0.20000000298023224"));
}

TEST(GameConfig, FieldsTheGameSets) {
    auralith::testing::ScopedEnv env;
    // Removed first, so that a variable set in the shell running the tests cannot switch the
    // speech history on.
    env.unset("NAIPORA_AUTOPRUEBA");
    const auralith::EngineConfig plain = game_config();
    EXPECT_EQ(plain.id, "naipora");
    EXPECT_EQ(plain.title, "La Aventura del Zumbillo en Insectavia");
    EXPECT_FALSE(plain.announce_title);
    EXPECT_TRUE(plain.lazy_sounds);
    EXPECT_FALSE(plain.record_speech);
    EXPECT_EQ(plain.settings.size(), 20u);
    EXPECT_EQ(plain.settings.back().key, "volume-music");
    // The repository's assets: absolute, and the one the shipped catalogue is in.
    ASSERT_TRUE(plain.assets_fallback);
    EXPECT_TRUE(plain.assets_fallback->is_absolute());
    // Compares the folders the two paths lead to, so a different spelling of the same folder still
    // passes.
    EXPECT_TRUE(std::filesystem::equivalent(*plain.assets_fallback,
                                            std::filesystem::path(NAIPORA_SOURCE_DIR) / "assets"));

    env.set("NAIPORA_AUTOPRUEBA", "");
    // The variable is read when game_config() runs, so the configuration is built again; `plain`
    // keeps what it was built with.
    EXPECT_TRUE(game_config().record_speech);
}

}  // namespace
}  // namespace naipora
