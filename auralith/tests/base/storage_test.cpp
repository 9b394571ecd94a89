/*
 * Runs the on-disk store against real temporary folders: exact bytes, damaged documents, failed
 * writes, locking, killed processes and folder lookup. Opening a folder loads save.json into a map
 * and tries to take the folder through save.json.owner for as long as the store lives. A change
 * alters the map first and then rewrites the whole document from it, so a failed write leaves the
 * value in memory and the store dirty. The tests reopen the folder or read the raw bytes to see
 * what landed; a store opened while another holds the folder can read but not write.
 */
#include <auralith/log.hpp>
#include <auralith/storage.hpp>
#include <gtest/gtest.h>
#include <support/test_support.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <random>
#include <thread>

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
    // Loading takes the folder; the document itself waits for the first write.
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "nested" / "deeper" / "save.json.owner"));
    EXPECT_FALSE(fs::exists(dir.path() / "nested" / "deeper" / "save.json"));
    // Written as text first, then replaced by an object, to show that a key may change its kind.
    ASSERT_TRUE(s.set("settings", std::string_view("x")));
    auralith::json::Value settings = {{"volume-master", 1.0}, {"mix-defaults", 0.5}, {"language", ""}};
    ASSERT_TRUE(s.set_value("settings", settings));
    ASSERT_TRUE(s.set("partida-nodo", std::uint64_t{7}));
    // Text that happens to be JSON stays a string, so its quotes are escaped in the document
    // instead of becoming a nested object.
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
    // The temporary file must be gone once a write has succeeded.
    EXPECT_FALSE(fs::exists(dir.path() / "nested" / "deeper" / "save.json.tmp"));

    Storage back = Storage::at_dir(dir.path() / "nested" / "deeper");
    EXPECT_EQ(back.get_u64("partida-nodo"), 7u);
    // Typed reads do not convert: the stored 7 is no string.
    EXPECT_FALSE(back.get_string("partida-nodo"));
    EXPECT_EQ(back.get_string("meta"), "m");
    EXPECT_FALSE(back.get_u64("absent"));
    EXPECT_FALSE(back.dirty);
}

TEST(Storage, LoadCases) {
    struct Case {
        const char* bytes;
        bool readable;
        // The document after one more key, when it was readable.
        const char* then = "{\n  \"a\": 1,\n  \"k\": \"v\"\n}";
    };
    // The first three are valid JSON but not objects, and the top level must be one. The rest
    // cover trailing text, a byte order mark, bad UTF-8, truncation and an empty file.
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
        // A top-level key given twice would lose the first value at the next
        // write: the whole document goes aside instead.
        {"{\"meta\":\"{\\\"runs\\\":9}\",\"meta\":\"garbage\"}", false},
        {"{\"partida\":\"a\",\"settings\":{},\"partida\":\"b\"}", false},
        // Inside a value the last one still wins.
        {"{\"settings\":{\"volume-ui\":0.1,\"volume-ui\":0.2}}", true,
         "{\n  \"k\": \"v\",\n  \"settings\": {\n    \"volume-ui\": 0.2\n  }\n}"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        write_file(dir.path() / "save.json", c.bytes);
        // Opened before loading so that the silence of the load itself can be checked; the warning
        // is due only at the first write.
        auralith::log::Capture logs;
        Storage s = Storage::at_dir(dir.path());
        // Each readable case has exactly one top-level key, hence 1; an unreadable one leaves the
        // map empty.
        EXPECT_EQ(s.map.size(), c.readable ? 1u : 0u) << c.bytes;
        EXPECT_EQ(s.found_unreadable, !c.readable) << c.bytes;
        EXPECT_TRUE(logs.records().empty()) << "loading logs nothing";
        // The first write keeps an unreadable document aside, never destroys it.
        ASSERT_TRUE(s.set("k", "v"));
        EXPECT_EQ(read_file(dir.path() / "save.json"), c.readable ? c.then : "{\n  \"k\": \"v\"\n}") << c.bytes;
        if (!c.readable) {
            // The copy must match byte for byte, since it is the only trace left of the player's
            // data.
            EXPECT_EQ(read_file(dir.path() / "save.json.bad"), c.bytes);
            EXPECT_TRUE(logs.contains(spdlog::level::warn, "storage: could not read " +
                                                               (dir.path() / "save.json").string() +
                                                               "; keeping it as save.json.bad"));
            // Only once: the next write replaces the good document.
            logs.clear();
            ASSERT_TRUE(s.set("k2", "v"));
            EXPECT_FALSE(logs.contains("keeping it"));
            EXPECT_EQ(read_file(dir.path() / "save.json.bad"), c.bytes);
            EXPECT_TRUE(s.found_unreadable) << "still known, for a caller that tells the player";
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
    // Changes apply in order and land in one write: "a" is set, "b" is set, then the empty
    // optional removes "a", leaving only "b".
    ASSERT_TRUE(s.apply({{"a", auralith::json::Value(1)}, {"b", auralith::json::Value("x")}, {"a", std::nullopt}}));
    EXPECT_EQ(read_file(dir.path() / "save.json"), "{\n  \"b\": \"x\"\n}");
    ASSERT_TRUE(s.remove("b"));
    EXPECT_EQ(read_file(dir.path() / "save.json"), "{}");
}

TEST(Storage, WriteFailureKeepsValues) {
    TempDir dir;
    // A regular file where a parent folder is needed makes creating "sub" fail. Opening the store
    // does not report this; the first write does.
    write_file(dir.path() / "file", "not a folder");
    Storage s = Storage::at_dir(dir.path() / "file" / "sub");
    auralith::log::Capture logs;
    EXPECT_FALSE(s.set("partida-nodo", std::uint64_t{3}));
    // The cause is in the line.
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "storage: could not write " +
                                                       (dir.path() / "file" / "sub" / "save.json").string() +
                                                       ": Not a directory (errno 20)"));
    EXPECT_EQ(s.get_u64("partida-nodo"), 3u);
    // The change is still unwritten: saving again says so, until it lands.
    EXPECT_TRUE(s.dirty);
    EXPECT_FALSE(s.save());
    // With the obstacle gone, save has to create both missing folders before it can write.
    fs::remove(dir.path() / "file");
    EXPECT_TRUE(s.save());
    EXPECT_FALSE(s.dirty);
    EXPECT_EQ(Storage::at_dir(dir.path() / "file" / "sub").get_u64("partida-nodo"), 3u);
}

TEST(Storage, ZeroIsAnEverydayNumber) {
    TempDir dir;
    Storage s = Storage::at_dir(dir.path());
    // A literal zero is also a null pointer constant, so these calls must pick the number overload
    // and not a text one.
    ASSERT_TRUE(s.set("partida-nodo", 0u));
    ASSERT_TRUE(s.set("migracion-ajustes", 0));
    EXPECT_EQ(s.get_u64("partida-nodo"), 0u);
    EXPECT_EQ(read_file(dir.path() / "save.json"), "{\n  \"migracion-ajustes\": 0,\n  \"partida-nodo\": 0\n}");
}

TEST(Storage, DeeplyNestedDocumentIsKeptAsideNotACrash) {
    TempDir dir;
    // 200000 nested arrays would exhaust the stack of a parser that recurses without a limit.
    const std::string nested = "{\"a\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
    write_file(dir.path() / "save.json", nested);
    auralith::log::Capture logs;
    Storage s = Storage::at_dir(dir.path());
    EXPECT_TRUE(s.map.empty());
    ASSERT_TRUE(s.set("k", "v"));
    EXPECT_EQ(read_file(dir.path() / "save.json"), "{\n  \"k\": \"v\"\n}");
    EXPECT_EQ(read_file(dir.path() / "save.json.bad"), nested);
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "keeping it as save.json.bad"));
}

TEST(Storage, ValueTooDeepToReadBackIsNotWritten) {
    TempDir dir;
    Storage s = Storage::at_dir(dir.path());
    ASSERT_TRUE(s.set("k", "v"));
    auralith::json::Value deep = auralith::json::Value::array();
    // Starting from one array and wrapping it max_depth times gives max_depth + 1 levels, even
    // before the document's own object is counted.
    for (std::size_t i = 0; i < auralith::json::max_depth; ++i) deep = auralith::json::Value::array({std::move(deep)});
    auralith::log::Capture logs;
    EXPECT_FALSE(s.set_value("deep", deep));
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "storage: serialise failed: "));
    // The refusal comes before the file is touched, so the earlier document survives; the deep
    // value stays in memory as an unwritten change.
    EXPECT_EQ(read_file(dir.path() / "save.json"), "{\n  \"k\": \"v\"\n}");
    EXPECT_TRUE(s.dirty);
}

TEST(Storage, EveryDamagedDocumentIsKeptUnderItsOwnName) {
    TempDir dir;
    const char* damaged[] = {"{\"first\":", "[\"second\"]", "third"};
    const char* kept_as[] = {"save.json.bad", "save.json.bad.1", "save.json.bad.2"};
    // The store dies at the end of each round and frees the folder, so the next round's store may
    // write.
    for (std::size_t i = 0; i < 3; ++i) {
        write_file(dir.path() / "save.json", damaged[i]);
        auralith::log::Capture logs;
        Storage s = Storage::at_dir(dir.path());
        ASSERT_TRUE(s.set("k", "v"));
        EXPECT_TRUE(logs.contains(spdlog::level::warn, std::string("keeping it as ") + kept_as[i]));
        // Earlier copies are read again each round: by the third, all three names must still hold
        // their own bytes.
        for (std::size_t j = 0; j <= i; ++j) EXPECT_EQ(read_file(dir.path() / kept_as[j]), damaged[j]);
    }
}

TEST(Storage, FifoInPlaceOfTheDocumentDoesNotBlockStartUp) {
    TempDir dir;
    const fs::path fifo = dir.path() / "save.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, so the load runs on another thread
    // with a time limit. A future from std::async also waits in its destructor, which is why a
    // stuck load must be released before failing.
    auto loading = std::async(std::launch::async, [&] { return Storage::at_dir(dir.path()); });
    if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Give the blocked reader a writer so the test can end.
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
        FAIL() << "loading blocked on a FIFO";
    }
    Storage s = loading.get();
    EXPECT_TRUE(s.map.empty());
    ASSERT_TRUE(s.set("k", "v"));
    // The write replaces the FIFO with a regular file instead of writing into it.
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "save.json"));
    EXPECT_FALSE(fs::exists(dir.path() / "save.json.bad")) << "a FIFO holds no document to keep";
}

TEST(Storage, WriterThatCannotGetTheLockFails) {
    TempDir dir;
    Storage s = Storage::at_dir(dir.path());
    ASSERT_TRUE(s.set("k", "old"));
    const fs::path lock = dir.path() / "save.json.lock";
    // Opened without O_CREAT, so this succeeds only if the earlier write left the lock file
    // behind.
    const int other = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0) << "the lock file stays beside the document";
    // flock belongs to the open file description, so a second descriptor in the same process
    // conflicts just as another process would.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    auralith::log::Capture logs;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(s.set("k", "new"));
    // The writer keeps trying for about a second before it gives up; 900 ms leaves room for
    // timing.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "storage: " + lock.string() + " is held by another writer"));
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "storage: could not write " + (dir.path() / "save.json").string()));
    // Loading does not need the write lock, so the old document can be read while it is held.
    EXPECT_EQ(Storage::at_dir(dir.path()).get_string("k"), "old");
    ::close(other);
    // The failed set left "new" in the map, so saving is enough to land it.
    EXPECT_TRUE(s.save());
    EXPECT_EQ(Storage::at_dir(dir.path()).get_string("k"), "new");
}

// Each copy keeps the document it loaded and every write replaces the file
// with it, so two writing copies would undo each other: only the first one
// to load the folder writes it.
TEST(Storage, ASecondCopyOnTheFolderReadsButNeverWrites) {
    TempDir dir;
    const fs::path doc = dir.path() / "save.json";
    // Held in an optional so that reset can end its life, and its hold on the folder, in the
    // middle of the test.
    std::optional<Storage> first = Storage::at_dir(dir.path());
    ASSERT_FALSE(first->held_elsewhere());
    ASSERT_TRUE(first->set("meta", "runs 1"));

    Storage second = Storage::at_dir(dir.path());
    EXPECT_TRUE(second.held_elsewhere());
    EXPECT_EQ(second.get_string("meta"), "runs 1") << "it still reads";
    auralith::log::Capture logs;
    EXPECT_FALSE(second.set("settings", "its own option"));
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "storage: could not write " + doc.string() +
                                                       ": another copy of the program holds the folder"));
    ASSERT_TRUE(first->apply({{"partida", auralith::json::Value("a run")}, {"meta", auralith::json::Value("runs 2")}}));
    // Taken after the first copy's last write, as the yardstick for the refused writes below.
    const std::string written = read_file(doc);

    // Once the first copy is gone the second still holds what it loaded
    // then, so it still never writes.
    first.reset();
    // A write here would put back "runs 1 again" over "runs 2" and drop "partida", which this copy
    // never loaded.
    EXPECT_FALSE(second.set("meta", "runs 1 again"));
    EXPECT_FALSE(second.remove("meta"));
    EXPECT_EQ(read_file(doc), written);

    // A copy started now takes the folder, with everything the first wrote.
    Storage third = Storage::at_dir(dir.path());
    EXPECT_FALSE(third.held_elsewhere());
    EXPECT_EQ(third.get_string("partida"), "a run");
    EXPECT_EQ(third.get_string("meta"), "runs 2");
    EXPECT_TRUE(third.set("settings", "x"));
}

// The lock goes with its holder however it ends: a copy killed with
// SIGKILL never leaves the folder locked.
TEST(Storage, AKilledOwnerLeavesTheFolderFree) {
    TempDir dir;
    // The pipe tells the parent when the child has finished loading; without it the parent could
    // take the folder first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Storage held = Storage::at_dir(dir.path());
        const char c = held.held_elsewhere() ? 'n' : 'y';
        (void)!::write(ready[1], &c, 1);
        // The child must keep its store alive and never return, or it would run the rest of the
        // test as a second copy.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    // The parent has closed its own write end, so if the child dies early the read returns 0
    // instead of waiting for ever.
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(c, 'y');
    EXPECT_TRUE(Storage::at_dir(dir.path()).held_elsewhere());
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // The child has been reaped by now, so its descriptors are closed and the kernel has dropped
    // the lock.
    Storage after = Storage::at_dir(dir.path());
    EXPECT_FALSE(after.held_elsewhere());
    EXPECT_TRUE(after.set("k", "v"));
}

// Two copies of the program started on one folder (the one that takes it
// writes), killed at random moments (a fixed seed keeps the run
// reproducible): the document on disk is always a whole, readable object.
TEST(Storage, TwoWritersKilledAtRandomNeverLeaveABrokenDocument) {
    TempDir dir;
    {
        // The inner scope frees the folder before any fork; otherwise neither child could take it
        // and nothing would be written.
        Storage first = Storage::at_dir(dir.path());
        ASSERT_TRUE(first.set("start", "here"));
    }
    const auto writer = [&](int id) {
        // The parent, or a failed fork, returns here, and the caller's check for a positive pid
        // catches the failure. The child goes on into the endless loop and leaves only by being
        // killed.
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        Storage s = Storage::at_dir(dir.path());
        // The bulk makes each write at least 20000 bytes long, which gives a kill more chance to
        // land in the middle of one.
        const std::string bulk(20000, static_cast<char>('a' + id));
        // The result is ignored: the copy that did not get the folder just keeps failing until it
        // is killed.
        for (std::uint64_t n = 0;; ++n) s.apply({{"bulk-" + std::to_string(id), auralith::json::Value(bulk)},
                                                 {"count-" + std::to_string(id), auralith::json::Value(n)}});
    };
    std::mt19937 rng(16);
    std::uniform_int_distribution<int> pause_us(0, 3000);
    for (int round = 0; round < 150; ++round) {
        const pid_t a = writer(0);
        const pid_t b = writer(1);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        // The first kill comes 0 to 3 ms after the forks, so it can hit start-up, loading or
        // writing; the second follows up to 1 ms later.
        std::this_thread::sleep_for(std::chrono::microseconds(pause_us(rng)));
        ::kill(a, SIGKILL);
        std::this_thread::sleep_for(std::chrono::microseconds(pause_us(rng) / 3));
        ::kill(b, SIGKILL);
        ::waitpid(a, nullptr, 0);
        ::waitpid(b, nullptr, 0);
        // Both children have been waited for, so nothing can change the file during this read.
        const std::string bytes = read_file(dir.path() / "save.json");
        const auto doc = auralith::json::parse_strict(bytes);
        ASSERT_TRUE(doc && doc->is_object()) << "round " << round << ": " << bytes.size() << " bytes";
        // Each copy rewrites everything it loaded, so "start" must survive every round; losing it
        // would mean a copy had begun from an empty map.
        ASSERT_EQ(doc->value("start", ""), "here") << "round " << round;
    }
    // A store sets aside a document it cannot read, so this also shows that no child found a
    // broken one.
    EXPECT_FALSE(fs::exists(dir.path() / "save.json.bad"));
}

TEST(Storage, PlantedLinkIsNotFollowed) {
    TempDir dir;
    write_file(dir.path() / "victim", "precious");
    // The link sits at the name used for the temporary file; a write that followed it would
    // overwrite the victim.
    fs::create_symlink(dir.path() / "victim", dir.path() / "save.json.tmp");
    Storage s = Storage::at_dir(dir.path());
    auralith::log::Capture logs;
    // The write fails outright instead of replacing the link.
    EXPECT_FALSE(s.set("k", "v"));
    EXPECT_EQ(read_file(dir.path() / "victim"), "precious");
}

TEST(Storage, DataFolders) {
    TempDir dir;
    ScopedEnv env;
    env.set("AURALITH_DATA_DIR", dir.path().string());
    EXPECT_EQ(Storage::open("naipora").path, dir.path() / "save.json");
    // An empty variable still counts as set and gives a path relative to the working directory.
    env.set("AURALITH_DATA_DIR", "");
    EXPECT_EQ(Storage::open("naipora").path, fs::path("save.json"));

    env.set("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(auralith::storage::project_dirs("naipora")->data_dir, fs::path("/x/data/naipora"));
    // A relative XDG_DATA_HOME is ignored and the default below HOME is used, so the check needs
    // HOME to be set.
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
    // This folder is nearest to the executable but must be passed over, because a folder counts
    // only if it holds sounds or locales.
    fs::create_directories(exe / "assets" / "other");       // holds neither sounds nor locales
    fs::create_directories(dir.path() / "game" / "assets" / "locales");
    fs::create_directories(dir.path() / "mine" / "sounds");
    write_file(dir.path() / "afile", "x");

    env.set("AURALITH_ASSETS", (dir.path() / "mine").string());
    EXPECT_EQ(find_assets_dir(std::nullopt, exe), dir.path() / "mine");
    env.set("AURALITH_ASSETS", (dir.path() / "afile").string());
    EXPECT_EQ(find_assets_dir(std::nullopt, exe), exe / "../assets") << "a file is ignored; paths stay as joined";
    env.unset("AURALITH_ASSETS");
    // With the variable unset, the folder passed in is used when it exists; if it does not, and
    // nothing is found near the executable, the result is plain "assets".
    EXPECT_EQ(find_assets_dir(dir.path() / "mine", dir.path() / "empty"), dir.path() / "mine");
    EXPECT_EQ(find_assets_dir(dir.path() / "absent", dir.path() / "empty"), fs::path("assets"));
    EXPECT_EQ(find_assets_dir(std::nullopt, std::nullopt), fs::path("assets"));
}
