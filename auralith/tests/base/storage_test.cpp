#include <auralith/log.hpp>
#include <auralith/storage.hpp>
#include <gtest/gtest.h>
#include <support/test_support.hpp>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using auralith::Storage;

namespace {

using auralith::testing::ScopedEnv;
using auralith::testing::TempDir;

using auralith::testing::read_file;
using auralith::testing::write_file;

}  // namespace

TEST(Storage, DocumentBytes) {
    TempDir dir;
    Storage s = Storage::at_dir(dir.path() / "nested" / "deeper");
    EXPECT_FALSE(fs::exists(dir.path() / "nested")) << "nothing is created before the first write";
    ASSERT_TRUE(s.set("settings", std::string_view("x")));
    auralith::json::Value settings = {{"volume-master", 1.0}, {"mix-defaults", 0.5}, {"language", ""}};
    ASSERT_TRUE(s.set_value("settings", settings));
    ASSERT_TRUE(s.set("partida-nodo", std::uint64_t{7}));
    ASSERT_TRUE(s.set("partida", "{\"a\":1}"));
    ASSERT_TRUE(s.set("meta", "m"));
    const fs::path doc = dir.path() / "nested" / "deeper" / "save.json";
    EXPECT_EQ(read_file(doc),
              "{\n"
              "  \"meta\": \"m\",\n"
              "  \"partida\": \"{\\\"a\\\":1}\",\n"
              "  \"partida-nodo\": 7,\n"
              "  \"settings\": {\n"
              "    \"language\": \"\",\n"
              "    \"mix-defaults\": 0.5,\n"
              "    \"volume-master\": 1.0\n"
              "  }\n"
              "}");
    EXPECT_FALSE(fs::exists(dir.path() / "nested" / "deeper" / "save.json.tmp"));

    Storage back = Storage::at_dir(dir.path() / "nested" / "deeper");
    EXPECT_EQ(back.get_u64("partida-nodo"), 7u);
    EXPECT_FALSE(back.get_string("partida-nodo"));
    EXPECT_EQ(back.get_string("meta"), "m");
    EXPECT_FALSE(back.get_u64("absent"));
    EXPECT_FALSE(back.dirty);
}

TEST(Storage, LoadCases) {
    struct Case {
        const char* bytes;
        bool readable;
    };
    const Case cases[] = {
        {"[1,2]", false},
        {"7", false},
        {"null", false},
        {"{\"a\":1}x", false},
        {"{\"a\":1}\n\n\n", true},
        {"\xEF\xBB\xBF{\"a\":1}", false},
        {"{\"a\":\"\xFF\"}", false},
        {"{\"a\":", false},
        {"", false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        write_file(dir.path() / "save.json", c.bytes);
        auralith::log::Capture logs;
        Storage s = Storage::at_dir(dir.path());
        EXPECT_EQ(s.map.size(), c.readable ? 1u : 0u) << c.bytes;
        EXPECT_TRUE(logs.records().empty()) << "loading logs nothing";
        // The first write keeps an unreadable document aside, never destroys it.
        ASSERT_TRUE(s.set("k", "v"));
        EXPECT_EQ(read_file(dir.path() / "save.json"), c.readable ? "{\n  \"a\": 1,\n  \"k\": \"v\"\n}" : "{\n  \"k\": \"v\"\n}");
        if (!c.readable) {
            EXPECT_EQ(read_file(dir.path() / "save.json.bad"), c.bytes);
            EXPECT_TRUE(logs.contains(spdlog::level::warn, "storage: could not read " +
                                                               (dir.path() / "save.json").string() +
                                                               "; keeping it as save.json.bad"));
            // Only once: the next write replaces the good document.
            logs.clear();
            ASSERT_TRUE(s.set("k2", "v"));
            EXPECT_FALSE(logs.contains("keeping it"));
            EXPECT_EQ(read_file(dir.path() / "save.json.bad"), c.bytes);
        } else {
            EXPECT_FALSE(fs::exists(dir.path() / "save.json.bad"));
        }
    }
}

TEST(Storage, MissingDocumentAndRemove) {
    TempDir dir;
    Storage s = Storage::at_dir(dir.path());
    EXPECT_TRUE(s.map.empty());
    EXPECT_TRUE(s.remove("absent"));
    EXPECT_FALSE(fs::exists(dir.path() / "save.json")) << "removing an absent key writes nothing";
    ASSERT_TRUE(s.apply({{"a", auralith::json::Value(1)}, {"b", auralith::json::Value("x")}, {"a", std::nullopt}}));
    EXPECT_EQ(read_file(dir.path() / "save.json"), "{\n  \"b\": \"x\"\n}");
    ASSERT_TRUE(s.remove("b"));
    EXPECT_EQ(read_file(dir.path() / "save.json"), "{}");
}

TEST(Storage, WriteFailureKeepsValues) {
    TempDir dir;
    write_file(dir.path() / "file", "not a folder");
    Storage s = Storage::at_dir(dir.path() / "file" / "sub");
    auralith::log::Capture logs;
    EXPECT_FALSE(s.set("partida-nodo", std::uint64_t{3}));
    EXPECT_TRUE(logs.contains(spdlog::level::warn,
                              "storage: could not write " + (dir.path() / "file" / "sub" / "save.json").string()));
    EXPECT_EQ(s.get_u64("partida-nodo"), 3u);
    EXPECT_FALSE(s.dirty);
}

TEST(Storage, PlantedLinkIsNotFollowed) {
    TempDir dir;
    write_file(dir.path() / "victim", "precious");
    fs::create_symlink(dir.path() / "victim", dir.path() / "save.json.tmp");
    Storage s = Storage::at_dir(dir.path());
    auralith::log::Capture logs;
    EXPECT_FALSE(s.set("k", "v"));
    EXPECT_EQ(read_file(dir.path() / "victim"), "precious");
}

TEST(Storage, DataFolders) {
    TempDir dir;
    ScopedEnv env;
    env.set("AURALITH_DATA_DIR", dir.path().string());
    EXPECT_EQ(Storage::open("naipora").path, dir.path() / "save.json");
    env.set("AURALITH_DATA_DIR", "");
    EXPECT_EQ(Storage::open("naipora").path, fs::path("save.json"));

    env.set("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(auralith::storage::project_dirs("naipora")->data_dir, fs::path("/x/data/naipora"));
    env.set("XDG_DATA_HOME", "relative");
    const char* home = std::getenv("HOME");
    if (home && *home)
        EXPECT_EQ(auralith::storage::project_dirs("naipora")->data_dir, fs::path(home) / ".local/share/naipora");
}

TEST(Storage, AssetFolderSearch) {
    using auralith::app::find_assets_dir;
    TempDir dir;
    ScopedEnv env;
    const fs::path exe = dir.path() / "game" / "bin";
    fs::create_directories(exe / "assets" / "other");       // holds neither sounds nor locales
    fs::create_directories(dir.path() / "game" / "assets" / "locales");
    fs::create_directories(dir.path() / "mine" / "sounds");
    write_file(dir.path() / "afile", "x");

    env.set("AURALITH_ASSETS", (dir.path() / "mine").string());
    EXPECT_EQ(find_assets_dir(std::nullopt, exe), dir.path() / "mine");
    env.set("AURALITH_ASSETS", (dir.path() / "afile").string());
    EXPECT_EQ(find_assets_dir(std::nullopt, exe), exe / "../assets") << "a file is ignored; paths stay as joined";
    env.unset("AURALITH_ASSETS");
    EXPECT_EQ(find_assets_dir(dir.path() / "mine", dir.path() / "empty"), dir.path() / "mine");
    EXPECT_EQ(find_assets_dir(dir.path() / "absent", dir.path() / "empty"), fs::path("assets"));
    EXPECT_EQ(find_assets_dir(std::nullopt, std::nullopt), fs::path("assets"));
}
