#include <auralith/log.hpp>
#include <auralith/storage.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using auralith::Storage;

namespace {

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/auralith-storage-XXXXXX";
        path_ = ::mkdtemp(tmpl);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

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
    EXPECT_EQ(read(doc),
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
        write(dir.path() / "save.json", c.bytes);
        auralith::log::Capture logs;
        Storage s = Storage::at_dir(dir.path());
        EXPECT_EQ(s.map.size(), c.readable ? 1u : 0u) << c.bytes;
        EXPECT_TRUE(logs.records().empty()) << "loading logs nothing";
        // The first write keeps an unreadable document aside, never destroys it.
        ASSERT_TRUE(s.set("k", "v"));
        EXPECT_EQ(read(dir.path() / "save.json"), c.readable ? "{\n  \"a\": 1,\n  \"k\": \"v\"\n}" : "{\n  \"k\": \"v\"\n}");
        if (!c.readable) {
            EXPECT_EQ(read(dir.path() / "save.json.bad"), c.bytes);
            EXPECT_TRUE(logs.contains(spdlog::level::warn, "storage: could not read " +
                                                               (dir.path() / "save.json").string() +
                                                               "; keeping it as save.json.bad"));
            // Only once: the next write replaces the good document.
            logs.clear();
            ASSERT_TRUE(s.set("k2", "v"));
            EXPECT_FALSE(logs.contains("keeping it"));
            EXPECT_EQ(read(dir.path() / "save.json.bad"), c.bytes);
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
    EXPECT_EQ(read(dir.path() / "save.json"), "{\n  \"b\": \"x\"\n}");
    ASSERT_TRUE(s.remove("b"));
    EXPECT_EQ(read(dir.path() / "save.json"), "{}");
}

TEST(Storage, WriteFailureKeepsValues) {
    TempDir dir;
    write(dir.path() / "file", "not a folder");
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
    write(dir.path() / "victim", "precious");
    fs::create_symlink(dir.path() / "victim", dir.path() / "save.json.tmp");
    Storage s = Storage::at_dir(dir.path());
    auralith::log::Capture logs;
    EXPECT_FALSE(s.set("k", "v"));
    EXPECT_EQ(read(dir.path() / "victim"), "precious");
}

TEST(Storage, DataFolders) {
    TempDir dir;
    const char* old_data = std::getenv("AURALITH_DATA_DIR");
    const std::string saved_data = old_data ? old_data : "";
    ::setenv("AURALITH_DATA_DIR", dir.path().c_str(), 1);
    EXPECT_EQ(Storage::open("naipora").path, dir.path() / "save.json");
    ::setenv("AURALITH_DATA_DIR", "", 1);
    EXPECT_EQ(Storage::open("naipora").path, fs::path("save.json"));
    if (old_data)
        ::setenv("AURALITH_DATA_DIR", saved_data.c_str(), 1);
    else
        ::unsetenv("AURALITH_DATA_DIR");

    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const std::string saved_xdg = old_xdg ? old_xdg : "";
    ::setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(auralith::storage::project_dirs("naipora")->data_dir, fs::path("/x/data/naipora"));
    ::setenv("XDG_DATA_HOME", "relative", 1);
    const char* home = std::getenv("HOME");
    if (home && *home)
        EXPECT_EQ(auralith::storage::project_dirs("naipora")->data_dir, fs::path(home) / ".local/share/naipora");
    if (old_xdg)
        ::setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(Storage, AssetFolderSearch) {
    using auralith::app::find_assets_dir;
    TempDir dir;
    const char* old = std::getenv("AURALITH_ASSETS");
    const std::string saved = old ? old : "";
    const fs::path exe = dir.path() / "game" / "bin";
    fs::create_directories(exe / "assets" / "other");       // holds neither sounds nor locales
    fs::create_directories(dir.path() / "game" / "assets" / "locales");
    fs::create_directories(dir.path() / "mine" / "sounds");
    write(dir.path() / "afile", "x");

    ::setenv("AURALITH_ASSETS", (dir.path() / "mine").c_str(), 1);
    EXPECT_EQ(find_assets_dir(std::nullopt, exe), dir.path() / "mine");
    ::setenv("AURALITH_ASSETS", (dir.path() / "afile").c_str(), 1);
    EXPECT_EQ(find_assets_dir(std::nullopt, exe), exe / "../assets") << "a file is ignored; paths stay as joined";
    ::unsetenv("AURALITH_ASSETS");
    EXPECT_EQ(find_assets_dir(dir.path() / "mine", dir.path() / "empty"), dir.path() / "mine");
    EXPECT_EQ(find_assets_dir(dir.path() / "absent", dir.path() / "empty"), fs::path("assets"));
    EXPECT_EQ(find_assets_dir(std::nullopt, std::nullopt), fs::path("assets"));
    if (old) ::setenv("AURALITH_ASSETS", saved.c_str(), 1);
}
