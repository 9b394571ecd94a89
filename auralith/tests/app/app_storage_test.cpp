// The App and the storage document: a write that does not reach the disk is
// told to the player once, after the frame's own speech, until a write
// succeeds again; and a document left unwritten is written at exit.
#include "app_fixture.hpp"

#include <auralith/log.hpp>

namespace auralith::testing {
namespace {

class AppStorageTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        write_file(root / "assets" / "locales" / "es.ftl", "storage-write-failed = Sin guardar\n");
        // A regular file where the data folder's parent should be: every write
        // fails, also for root, until the file goes.
        write_file(root / "file", "not a folder");
        env.set("AURALITH_DATA_DIR", (root / "file" / "data").string());
    }
    std::unique_ptr<App> start() {
        EngineConfig c = config();
        c.record_speech = true;
        return make(std::move(c));
    }
    fs::path document() const { return root / "file" / "data" / "save.json"; }
    // Frees the folder: the next write lands.
    void free_folder() { fs::remove(root / "file"); }
};

TEST_F(AppStorageTest, AFailedWriteIsToldOnceUntilAWriteSucceeds) {
    auto app = start();
    log::Capture logs;
    EXPECT_FALSE(app->save_settings());
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "Not a directory (errno 20)")) << "the cause is logged";
    // Whatever the frame says comes first; the line is queued after it.
    app->speech.speak("Opciones", true);
    EXPECT_EQ(app->speech.history(), std::vector<std::string>{"Opciones"});
    const std::uint64_t interrupts = app->speech.interrupt_count();
    app->tick(0.016f);
    EXPECT_EQ(app->speech.history(), (std::vector<std::string>{"Opciones", "Sin guardar"}));
    EXPECT_EQ(app->speech.interrupt_count(), interrupts);

    // Told once while writes keep failing.
    EXPECT_FALSE(app->save_settings());
    EXPECT_FALSE(app->report_write(app->storage.set("k", "v")));
    app->tick(0.016f);
    EXPECT_EQ(app->speech.history().size(), 2u);

    // A write that lands ends the failure; the next failure is told again.
    free_folder();
    EXPECT_TRUE(app->save_settings());
    fs::create_directories(root / "file" / "data" / "save.json.tmp");
    EXPECT_FALSE(app->save_settings());
    app->tick(0.016f);
    EXPECT_EQ(app->speech.history(), (std::vector<std::string>{"Opciones", "Sin guardar", "Sin guardar"}));
}

TEST_F(AppStorageTest, AFailureTheScreenWordsItselfIsNotToldTwice) {
    auto app = start();
    EXPECT_FALSE(app->save_settings());
    app->write_failure_worded();
    app->speech.speak("No se pudo guardar", true);
    app->tick(0.016f);
    EXPECT_FALSE(app->save_settings());
    app->tick(0.016f);
    EXPECT_EQ(app->speech.history(), std::vector<std::string>{"No se pudo guardar"});
}

TEST_F(AppStorageTest, ADocumentLeftUnwrittenIsWrittenAtExit) {
    auto app = start();
    app->settings.set_number("volume-sfx", 0.5f);
    EXPECT_FALSE(app->save_settings());
    free_folder();
    app.reset();
    const Storage disk = Storage::load(document());
    ASSERT_NE(disk.find("settings"), nullptr);
    EXPECT_EQ(disk.find("settings")->at("volume-sfx"), json::Value(0.5));
}

}  // namespace
}  // namespace auralith::testing
