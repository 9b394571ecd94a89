/*
 * Checks what constructing an App does with the files, environment and configuration it finds:
 * choice of language, settings, sounds, volumes and recording. Catalogues, the stored document and
 * environment variables must be in place before make(), since the constructor reads them. No loop
 * runs here; where a frame is needed the test calls tick() itself. Tests that build several apps
 * wipe the data folder or destroy the previous app in between, so that one does not affect the
 * next.
 */
#include "app_fixture.hpp"

#include <auralith/log.hpp>

#include <gmock/gmock.h>

namespace auralith::testing {
namespace {

class StartTest : public AppTest {
protected:
    void locale(const std::string& lang, const std::string& extra = "") {
        // Writes a minimal catalogue. Its file name gives the language code, and the presence of
        // the file is what makes the language available.
        write_file(root / "assets" / "locales" / (lang + ".ftl"), "locale-name = " + lang + "\n" + extra);
    }
    // Takes the JSON object to store under "settings". It is pasted in as it stands, so it must be
    // valid JSON.
    void stored(const std::string& settings_json) {
        write_file(root / "data" / "save.json", "{\"settings\": " + settings_json + "}");
    }
    const SettingDef& language_def(App& app) {
        const SettingDef* d = app.settings.find("language");
        EXPECT_NE(d, nullptr);
        return *d;
    }
};

TEST_F(StartTest, OnlySpanishLoaded) {
    locale("es");
    auto app = make();
    EXPECT_EQ(app->i18n.current_language(), "es");
    const SettingDef& def = language_def(*app);
    ASSERT_NE(def.kind.choice(), nullptr);
    EXPECT_EQ(def.kind.choice()->options, std::vector<std::string>{"es"});
    // With one catalogue there is nothing to choose, so the setting is hidden. Its default stays
    // empty, meaning no explicit choice, even though "es" is in use.
    EXPECT_TRUE(def.hidden);
    EXPECT_EQ(def.default_value, json::Value(""));
    EXPECT_FALSE(app->recorder);
}

TEST_F(StartTest, LanguageTable) {
    struct Case {
        const char* what;
        // No value means the variable is unset, which is a different case from being set to an
        // empty string.
        std::optional<std::string> env;    // AURALITH_LANG
        std::optional<std::string> saved;  // stored "language"
        // Empty means the language the app picks by itself, worked out in the loop below.
        std::string language;              // in use
        bool hidden;
        std::string value;  // the setting in memory
    };
    // The catalogues' default language is "es" here, so a refused choice
    // lands on it whatever the machine's own language is (unless it is "en").
    const std::vector<Case> cases = {
        {"override accepted", "en", "es", "en", true, "en"},
        {"override refused", "pt", std::nullopt, "", true, ""},
        {"override empty", "", "en", "en", false, "en"},
        {"override not text", std::string("\xff\xfe"), "en", "en", false, "en"},
        {"stored accepted", std::nullopt, "en", "en", false, "en"},
        {"stored refused", std::nullopt, "pt", "", false, "pt"},
        {"stored empty", std::nullopt, "", "", false, ""},
    };
    locale("en");
    locale("es");
    for (const Case& c : cases) {
        // Each row starts without a stored document, so a choice saved for one row cannot leak
        // into the next.
        std::filesystem::remove_all(root / "data");
        if (c.saved) stored("{\"language\": \"" + *c.saved + "\"}");
        if (c.env)
            env.set("AURALITH_LANG", *c.env);
        else
            env.unset("AURALITH_LANG");
        EngineConfig cfg = config();
        cfg.default_language = "es";
        auto app = make(std::move(cfg));
        std::string expected = c.language;
        if (expected.empty()) expected = app->i18n.system_language();  // the machine's, else "es"
        EXPECT_EQ(app->i18n.current_language(), expected) << c.what;
        EXPECT_EQ(language_def(*app).hidden, c.hidden) << c.what;
        // Applies to the refused override alone: its value is empty and the variable is set, so
        // the setting must show the language the app fell back to. An empty stored choice stays
        // empty.
        const std::string value = c.value.empty() && c.env ? expected : c.value;
        EXPECT_EQ(app->settings.get_string("language"), value) << c.what;
    }
}

// While the override is active the setting reads "es" in memory, but saving writes the user's own
// choice: "en" if there was one, empty if not. Saving must not change the value in memory either.
TEST_F(StartTest, OverrideIsNotSavedOverTheUsersChoice) {
    locale("en");
    locale("es");
    for (const bool had_choice : {true, false}) {
        std::filesystem::remove_all(root / "data");
        if (had_choice) stored("{\"language\": \"en\"}");
        env.set("AURALITH_LANG", "es");
        auto app = make();
        EXPECT_EQ(app->i18n.current_language(), "es");
        EXPECT_EQ(app->settings.get_string("language"), "es");
        ASSERT_TRUE(app->save_settings());
        // Loads the document again from the folder, so the check is on what reached the disk and
        // not on the app's own copy.
        const Storage disk = Storage::at_dir(root / "data");
        const json::Value* s = disk.find("settings");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->at("language"), json::Value(had_choice ? "en" : ""));
        EXPECT_EQ(app->settings.get_string("language"), "es");
        // Applying the settings keeps the override in use.
        app->apply_settings();
        EXPECT_EQ(app->i18n.current_language(), "es");
    }
}

TEST_F(StartTest, WritesNothingToDisk) {
    locale("en");
    stored("{\"volume-music\": 0.3, \"gone\": 1}");
    env.set("AURALITH_LANG", "en");
    const std::string document = read_file(root / "data" / "save.json");
    // Listed after the test's own files are written and before the app exists, so a difference can
    // come only from the app.
    auto before = files_under(root);
    auto app = make();
    app->tick(0.016f);
    // Only the empty file whose lock holds the folder for this copy.
    before.push_back(root / "data" / "save.json.owner");
    EXPECT_THAT(files_under(root), ::testing::UnorderedElementsAreArray(before));
    EXPECT_EQ(read_file(root / "data" / "save.json.owner"), "");
    EXPECT_EQ(read_file(root / "data" / "save.json"), document);
    EXPECT_EQ(app->settings.values.at("volume-music"), json::Value(0.3));
}

TEST_F(StartTest, LogLinesAndMissingSounds) {
    // Must exist before make(), because the expected lines are logged during construction.
    log::Capture capture;
    EngineConfig cfg = config();
    cfg.version = "2.3.4";
    cfg.start_sound = "no/such";
    auto app = make(std::move(cfg));
    const std::string assets = (root / "assets").string();
    EXPECT_TRUE(capture.contains(spdlog::level::info, "prueba 2.3.4: assets at " + assets));
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "no sounds directory at " + (root / "assets" / "sounds").string()));
    EXPECT_FALSE(capture.contains("replay:"));
    // Neither the missing sounds folder nor an unknown start sound prevents the app from starting.
    ASSERT_EQ(app->screens.size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"enter first top=-"}));
}

TEST_F(StartTest, SoundsFolderIsRegisteredWhenLazyAndDecodedOtherwise) {
    std::filesystem::create_directories(root / "assets" / "sounds" / "ui");
    // Not decodable on purpose. Lazy mode registers the name without opening the contents, so it
    // counts 1; the other mode tries to decode it and counts 0. The name is the path below the
    // sounds folder without its extension, "ui/move".
    write_file(root / "assets" / "sounds" / "ui" / "move.wav", "not really a sound");
    const std::string folder = (root / "assets" / "sounds").string();
    for (const bool lazy : {true, false}) {
        log::Capture capture;
        EngineConfig cfg = config();
        cfg.lazy_sounds = lazy;
        auto app = make(std::move(cfg));
        if (lazy) {
            EXPECT_TRUE(capture.contains(spdlog::level::info, "audio: registered 1 sounds from " + folder));
            EXPECT_TRUE(app->audio.library.contains("ui/move"));
        } else {
            EXPECT_TRUE(capture.contains(spdlog::level::info, "audio: loaded 0 sounds from " + folder));
        }
        EXPECT_FALSE(capture.contains("no sounds directory"));
    }
}

TEST_F(StartTest, ConfigurationDefaultsAndZeroTickRate) {
    // Built directly and not through config(), so the values checked are the defaults of
    // EngineConfig itself.
    EngineConfig c("id", "title");
    EXPECT_EQ(c.version, "0.1.0");
    EXPECT_EQ(c.default_language, "en");
    EXPECT_EQ(c.tick_rate, 60u);
    EXPECT_TRUE(c.announce_title);
    EXPECT_FALSE(c.record_speech || c.mute_speech || c.lazy_sounds);
    EXPECT_EQ(c.audio_output, audio::OutputMode::Device);
    EXPECT_EQ(c.compressor.threshold_db, -12.0f);
    EXPECT_EQ(c.compressor.ratio, 12.0f);
    EXPECT_EQ(c.spatial.rear_cutoff_hz, 700.0f);
    EXPECT_EQ(c.spatial.right_handed, 1);

    EngineConfig zero = config();
    zero.tick_rate = 0;
    bool hook_ran = false;
    zero.first_screen = [&](App&) -> std::unique_ptr<Screen> {
        hook_ran = true;
        return nullptr;
    };
    // The rate is rejected before the first-screen hook is called, so the null screen it would
    // return never matters.
    EXPECT_THROW(make(std::move(zero)), FatalError);
    EXPECT_FALSE(hook_ran);
}

TEST_F(StartTest, RecordingSeedsTheGeneratorAndLogsTheSeed) {
    // The parent folders do not exist yet; saving the recording has to create them.
    const auto path = root / "rec" / "deep" / "input.json";
    env.set("AURALITH_RECORD", path.string());
    log::Capture capture;
    auto app = make();
    ASSERT_TRUE(app->recorder);
    const std::uint64_t seed = app->recorder->seed;
    EXPECT_TRUE(capture.contains(spdlog::level::info,
                                 "replay: recording input to " + path.string() + " (seed " + std::to_string(seed) + ")"));
    EXPECT_TRUE(app->input.replay.has_value());
    EXPECT_EQ(app->recorder->fps, 60u);
    // Recorded as 0.25: the step is capped before it is written, so the file holds the step the
    // frame really used.
    app->tick(0.5f);
    // Destroying the app writes the recording, so this must come before the file is read.
    app.reset();
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"seed\":" + std::to_string(seed) + ",\"fps\":60,\"frames\":[{\"dt\":0.25}]}");
}

TEST_F(StartTest, ApplySettingsPushesVolumes) {
    // Covers three bad values: text instead of a number becomes 0, 7.0 is cut to the upper limit
    // of 4, and -1.0 is raised to 0. Volumes that are not stored keep their defaults.
    stored("{\"volume-music\": \"loud\", \"volume-sfx\": 7.0, \"volume-ui\": -1.0}");
    EngineConfig cfg = config();
    cfg.settings.push_back(SettingDef::range("volume-volume-voz", 0.0f, 1.0f, 0.1f, 0.25));
    auto app = make(std::move(cfg));
    const auto& v = app->audio.bus_volumes;
    EXPECT_EQ(v.get("master"), 1.0f);
    EXPECT_EQ(v.get("music"), 0.0f);
    EXPECT_EQ(v.get("sfx"), 4.0f);
    EXPECT_EQ(v.get("ui"), 0.0f);
    EXPECT_EQ(v.get("voice"), 1.0f);
    // The repeated "volume-" prefix is removed completely, so the setting drives the bus "voz" and
    // no bus called "volume-voz" appears.
    EXPECT_EQ(v.get("voz"), 0.25f);
    EXPECT_FALSE(v.get("volume-voz"));
}

TEST_F(StartTest, RumbleSettingsApplyOnlyWhenDefined) {
    // Neither rumble setting is defined here, so apply_settings() must leave the strength set by
    // hand alone.
    auto plain = make();
    plain->input.rumble_strength = 0.3f;
    plain->apply_settings();
    EXPECT_EQ(plain->input.rumble_strength, 0.3f);
    EXPECT_TRUE(plain->input.rumble_enabled);
    // Gives up the data folder, which a running app holds through its lock file, before the second
    // app opens it.
    plain.reset();

    EngineConfig cfg = config();
    cfg.settings.push_back(SettingDef::range("rumble-strength", 0.0f, 2.0f, 0.1f, 1.5));
    cfg.settings.push_back(SettingDef::toggle("rumble", true));
    auto app = make(std::move(cfg));
    EXPECT_EQ(app->input.rumble_strength, 1.5f);
    EXPECT_TRUE(app->input.rumble_enabled);
    // Text is not a boolean, and applying it switches rumble off instead of falling back to the
    // default of true.
    app->settings.values["rumble"] = "yes";
    app->apply_settings();
    EXPECT_FALSE(app->input.rumble_enabled);
}

}  // namespace
}  // namespace auralith::testing
