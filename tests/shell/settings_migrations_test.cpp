// The start-up hook's settings migrations: which stored markers run which
// migration, what each leaves in the settings and the document, and the
// document a first start writes.
#include <auralith/storage.hpp>

#include <gmock/gmock.h>

#include <string>

#include "game_config/settings_migrations.hpp"
#include "shell/shell_fixture.hpp"

namespace naipora::testing {
namespace {

using auralith::json::Value;

class SettingsMigrationsTest : public ShellTest {};

// The game's 0.2 as the settings hold it: the float widened.
const Value kMusicDefault = Value(double{0.2f});

// Each row stores a marker and a music volume, starts the game and checks the settings in memory,
// the saved file and the music bus. A marker of 1 runs migration 2 alone, and 2 or more runs none.
TEST_F(SettingsMigrationsTest, TheMarkerDecidesWhichMigrationsRun) {
    struct Row {
        const char* marker;  // the stored JSON, or nullptr for none
        double music;
        bool intents_off;  // migration 1 ran
        bool music_reset;  // migration 2 moved the volume
        // Whether the start saves the document with marker 2. The row with marker 1 and volume 0.7
        // is written although neither setting changes, because the marker itself moves on.
        bool written;
    };
    // A marker that is not a whole number from 0 to 4294967295 counts as 0 and runs both
    // migrations: text, null, 1.5, -1, 4294967296 and even 2.0. Migration 2 replaces the volumes
    // 0.8, 0.5 and 0.5005 with the default but keeps 0.7, so 0.5005 is close enough to 0.5 to
    // count as it.
    const Row rows[] = {
        {nullptr, 0.8, true, true, true},   {"1", 0.5005, false, true, true}, {"1", 0.7, false, false, true},
        {"2", 0.8, false, false, false},    {"7", 0.5, false, false, false},  {"\"2\"", 0.5, true, true, true},
        {"1.5", 0.7, true, false, true},    {"2.0", 0.8, true, true, true},   {"null", 0.5005, true, true, true},
        {"-1", 0.8, true, true, true},      {"4294967296", 0.8, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.marker ? row.marker : "absent");
        // The stored announcement setting is true in every row, so finding it false after the
        // start shows that migration 1 ran.
        std::string doc = "{\n  \"settings\": {\n    \"anuncio-intenciones\": true,\n    \"volume-music\": " +
                          auralith::json::format_double(row.music) + "\n  }";
        if (row.marker) doc += ",\n  \"migracion-ajustes\": " + std::string(row.marker);
        doc += "\n}";
        write_save(doc);

        start_game();
        EXPECT_EQ(app->settings.values.at("anuncio-intenciones"), Value(!row.intents_off));
        EXPECT_EQ(app->settings.values.at("volume-music"), row.music_reset ? kMusicDefault : Value(row.music));
        if (row.written) {
            const auralith::Storage stored = auralith::Storage::load(save_file());
            EXPECT_EQ(stored.get_u64(KEY_MIGRATION), 2u);
            const Value& settings = *stored.find("settings");
            EXPECT_EQ(settings.at("anuncio-intenciones"), Value(!row.intents_off));
            EXPECT_EQ(settings.at("volume-music"), row.music_reset ? kMusicDefault : Value(row.music));
        } else {
            // Compared byte by byte: with nothing to migrate the file must stay untouched, and a
            // marker of 7 is not lowered to 2.
            EXPECT_EQ(save_bytes(), doc);
        }
        // The bus follows the migrated value.
        EXPECT_EQ(app->audio.bus_volumes.get("music"), row.music_reset ? 0.2f : static_cast<float>(row.music));
        // Destroys this row's App before the next row writes its own document and starts again.
        app.reset();
    }
}

TEST_F(SettingsMigrationsTest, AFirstStartWritesTheMarkerAndEverySetting) {
    // AURALITH_LANG is set by the fixture: the language in use is never
    // stored as the player's choice.
    start_game();
    // The whole file is compared, so key order, indentation and number format count as well as
    // values. A setting added to the game, or a changed default, has to be entered here too.
    EXPECT_EQ(save_bytes(), R"({
  "migracion-ajustes": 2,
  "settings": {
    "acertijos-texto": false,
    "anuncio-acciones-enemigas": true,
    "anuncio-bloqueo": true,
    "anuncio-cartas-propias": true,
    "anuncio-dano-hecho": true,
    "anuncio-dano-recibido": true,
    "anuncio-energia": true,
    "anuncio-estados": true,
    "anuncio-frases": true,
    "anuncio-intenciones": false,
    "anuncio-robo": true,
    "anuncio-saturacion": true,
    "confirmar-fin-turno": true,
    "language": "",
    "mix-defaults": 0.5,
    "musica-adaptativa": true,
    "region": "ambas",
    "ritmo-automatico": false,
    "ritmo-enemigo": "normal",
    "ventana-ritmo": "normal",
    "verbosidad": "normal",
    "volume-master": 1.0,
    "volume-music": 0.20000000298023224,
    "volume-sfx": 1.0,
    "volume-ui": 1.0,
    "volume-voice": 1.0
  }
})");
}

TEST_F(SettingsMigrationsTest, TheMarkerIsReadStrictlyAndWrittenAtOnce) {
    auralith::Storage storage = auralith::Storage::at_dir(root / "data");
    EXPECT_EQ(migration_marker(storage), 0u);
    // The largest 32-bit value must survive the round trip. Reading it back through a fresh load
    // shows that setting the marker also saved the file, with no separate save call.
    ASSERT_TRUE(set_migration_marker(storage, 4294967295u));
    EXPECT_EQ(migration_marker(auralith::Storage::load(save_file())), 4294967295u);
    // These values go straight into the map, past set_migration_marker(), to stand for a document
    // edited by hand. None is rounded or converted: 2.0 and "2" both read as 0, not 2.
    for (const Value& v : {Value(2.0), Value("2"), Value(-1), Value(nullptr), Value(true), Value(4294967296ull)}) {
        storage.map[std::string(KEY_MIGRATION)] = v;
        EXPECT_EQ(migration_marker(storage), 0u) << v.dump();
    }
}

}  // namespace
}  // namespace naipora::testing
