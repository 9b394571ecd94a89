// What the game does with the player's saved data beyond each step's own
// write: a second copy on the same folder says so and ends without writing;
// an unreadable document or a refused saved run is told once on the main
// menu; a write that fails is told once, and what it held is written when
// the main menu shows or at exit, once the disk takes it.
#include <auralith/storage.hpp>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "flow/run_flow.hpp"
#include "game_config/settings_migrations.hpp"
#include "run/meta.hpp"
#include "screens/menus/already_open_screen.hpp"
#include "shell/shell_fixture.hpp"

namespace naipora::testing {
namespace {

using auralith::json::Value;

class SavedDataTest : public ShellTest {
protected:
    // Another copy of the game started on the same folder.
    std::unique_ptr<auralith::App> start_second_copy() {
        auralith::EngineConfig c = game_config();
        c.audio_output = auralith::audio::OutputMode::FrameClock;
        c.record_speech = true;
        auto other = std::make_unique<auralith::App>(std::move(c));
        other->audio_ticked = false;
        return other;
    }
    auralith::Storage reloaded() const { return auralith::Storage::load(save_file()); }
    // Everything this start has said (the fixture's `said` spans one App).
    Lines heard() const { return app->speech.history(); }
    static std::size_t count(const Lines& lines, const std::string& text) {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
    }
};

TEST_F(SavedDataTest, ASecondCopySaysTheAdventureIsOpenAndEndsWithoutWriting) {
    start_game();
    std::unique_ptr<auralith::App> second = start_second_copy();
    EXPECT_EQ(second->screens.back()->name(), "ya-abierta");
    EXPECT_EQ(second->speech.history(), Lines{"aventura-ya-abierta"});
    EXPECT_EQ(second->speech.interrupt_count(), 0u);

    // The first copy plays on: a run ended, an option changed, a new run.
    run::start_new_run(*app, 3, 0);
    (void)run::finish_run(*app, false);
    app->settings.values["region"] = "latam";
    ASSERT_TRUE(app->save_settings());
    run::start_new_run(*app, 4, 0);
    const std::string written = save_bytes();

    // The second ends once its line has had time to be heard, and its
    // going writes nothing over the first's.
    while (second->time + 0.25 < menu::AlreadyOpenScreen::HEARD_AFTER) {
        second->tick(0.25f);
        ASSERT_FALSE(second->quit) << "at " << second->time << " s";
    }
    for (int i = 0; i < 2 && !second->quit; ++i) second->tick(0.25f);
    EXPECT_TRUE(second->quit);
    EXPECT_EQ(second->speech.history().size(), 1u);
    second.reset();
    EXPECT_EQ(save_bytes(), written);

    // Everything the first copy did is there for the next start.
    app.reset();
    start_game();
    EXPECT_EQ(top_name(), "menu");
    EXPECT_EQ(run::read_meta(*app).runs, 1u);
    EXPECT_TRUE(run::has_saved_run(*app));
    EXPECT_EQ(app->settings.get_string("region"), "latam");
}

TEST_F(SavedDataTest, AnUnreadableDocumentOrARefusedRunIsToldOnceAfterTheMenu) {
    std::string newer = Run::create(5, Region::Ambas, 0).to_json();
    newer.replace(newer.find("\"version\":1"), 11, "\"version\":2");
    Meta progress;
    progress.runs = 7;
    progress.desesperacion_max = 3;
    std::string meta_twice = "{\"meta\": ";
    auralith::json::append_string(meta_twice, progress.to_json());
    meta_twice += ", \"meta\": \"garbage\"}";
    std::string newer_doc = "{\"partida\": ";
    auralith::json::append_string(newer_doc, newer);
    newer_doc += "}";

    struct Row {
        const char* what;
        std::string document;
        const char* told;
        bool kept_whole;  // the document went aside as save.json.bad
    };
    const Row rows[] = {
        {"a run of a newer version", newer_doc, "menu-partida-no-legible", false},
        {"a damaged document", "{\"settings\": {\"region\": ", "menu-guardado-no-legible", true},
        {"\"meta\" given twice", meta_twice, "menu-guardado-no-legible", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(root / "data");
        write_save(row.document);
        start_game();
        const Lines lines = heard();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front(), "menu-titulo");
        EXPECT_EQ(lines.back(), row.told) << "queued after the menu's own announcement";
        EXPECT_EQ(count(lines, row.told), 1u);
        show_menu_again();
        EXPECT_EQ(count(heard(), row.told), 1u) << "once";

        if (row.kept_whole) {
            EXPECT_EQ(auralith::testing::read_file(root / "data" / "save.json.bad"), row.document);
            EXPECT_EQ(run::read_meta(*app), Meta{});
        } else {
            // Stored as it was until a new run keeps it aside.
            EXPECT_EQ(app->storage.get_string(run::KEY_RUN), newer);
            run::start_new_run(*app, 6, 0);
            EXPECT_EQ(reloaded().get_string(run::KEY_RUN_DAMAGED), newer);
        }
        app.reset();
    }
}

TEST_F(SavedDataTest, OnADiskThatRefusesWritesTheGameSaysSoOnceAndWritesWhenItCan) {
    for (const bool at_exit : {false, true}) {
        SCOPED_TRACE(at_exit ? "at exit" : "when the main menu shows");
        fs::remove_all(root / "data");
        // A regular file where the data folder should be refuses even root.
        auralith::testing::write_file(root / "data", "not a folder");
        start_game();  // the settings migrations' writes fail
        const Lines lines = heard();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "menu-titulo");
        EXPECT_EQ(lines.back(), "storage-write-failed");
        EXPECT_EQ(count(lines, "storage-write-failed"), 1u);

        // A new run, an option and the run abandoned: every write fails, and
        // the player is not told again.
        run::start_new_run(*app, 9, 0);
        app->settings.values["region"] = "espana";
        EXPECT_FALSE(app->save_settings());
        (void)run::finish_run(*app, false);
        idle();
        EXPECT_EQ(count(heard(), "storage-write-failed"), 1u);

        // The disk takes writes again.
        fs::remove(root / "data");
        if (at_exit) {
            app.reset();
        } else {
            show_menu_again();
            EXPECT_FALSE(app->storage.dirty);
        }
        const auralith::Storage disk = reloaded();
        EXPECT_EQ(disk.get_string(run::KEY_RUN), std::nullopt) << "the abandoned run does not come back";
        const auto meta = disk.get_string(run::KEY_META);
        ASSERT_TRUE(meta);
        EXPECT_EQ(Meta::parse(*meta)->runs, 1u) << "and it is counted";
        EXPECT_EQ(disk.find("settings")->at("region"), Value("espana"));
        EXPECT_EQ(disk.get_u64(KEY_MIGRATION), 2u);
        app.reset();
    }
}

}  // namespace
}  // namespace naipora::testing
