// A run killed at any moment leaves save.json as one of its steps left it.
//
// The test program runs itself as a child that plays a scripted run (a new
// run, travels, closed rooms, an act change, the end) on the real storage,
// and kills it with SIGKILL at random moments. Each time, save.json must
// load and equal the document the uninterrupted script leaves before or
// after one of its writes. The uninterrupted script runs first, in this
// process, and notes the document after every write (support/document_writes.hpp).
#include <auralith/fatal_error.hpp>
#include <auralith/storage.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "support/document_writes.hpp"
#include "flow/run_flow.hpp"
#include "flow_fixture.hpp"

extern char** environ;

namespace naipora {
namespace {

namespace fs = std::filesystem;

constexpr const char* CHILD_DATA = "NAIPORA_CRASH_CHILD_DATA";
constexpr const char* CHILD_READY_FD = "NAIPORA_CRASH_CHILD_READY_FD";
constexpr int KILLS = 300;

std::unique_ptr<auralith::App> script_app() {
    auralith::EngineConfig c("naipora-crash", "Crash");
    c.audio_output = auralith::audio::OutputMode::FrameClock;
    c.announce_title = false;
    c.settings = settings_defs();
    c.first_screen = [](auralith::App&) -> std::unique_ptr<auralith::Screen> {
        return std::make_unique<testing::IdleScreen>();
    };
    return std::make_unique<auralith::App>(std::move(c));
}

// Steps onto the next node on the left-most way up; the room's screen is
// built, never entered.
void step(auralith::App& app) {
    const naipora::Run& run = app.state<naipora::Run>();
    const std::uint64_t node = run.pos ? run.map.nodes[*run.pos].next.front() : run.map.start_nodes().front();
    const bool boss = node == run.map.boss;
    run::travel_to(app, node);
    if (boss) {
        // The boss beaten and its rewards left, as the rewards screen does.
        app.state_mut<naipora::Run>().state = RunState::BossReward;
        run::act_completed(app);
    } else {
        run::node_done(app);
    }
}

void play_script(auralith::App& app) {
    run::start_new_run(app, 4242, 1);
    for (int i = 0; i < 13; ++i) step(app);  // act 1 up to its boss
    for (int i = 0; i < 3; ++i) step(app);
    run::finish_run(app, false);  // abandoned from the map
}

// The child's part; skipped in a normal test run.
TEST(RunFlowCrashChild, PlaysTheScript) {
    const char* data = std::getenv(CHILD_DATA);
    const char* ready = std::getenv(CHILD_READY_FD);
    if (!data || !ready) GTEST_SKIP() << "run by RunFlowCrash only";
    auto app = script_app();
    const int fd = std::atoi(ready);
    ASSERT_EQ(::write(fd, "r", 1), 1);
    ::close(fd);
    play_script(*app);
}

class RunFlowCrash : public auralith::testing::HeadlessAppTest {
protected:
    RunFlowCrash() : HeadlessAppTest("naipora-crash-test") {}

    // Starts the child on `data`; returns its pid once its App is built.
    pid_t spawn_child(const fs::path& data) {
        int pipe_fds[2];
        EXPECT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
        ::fcntl(pipe_fds[1], F_SETFD, 0);  // the child keeps the write end
        auralith::testing::ScopedEnv child_env;
        child_env.set("AURALITH_DATA_DIR", data.string());
        child_env.set(CHILD_DATA, data.string());
        child_env.set(CHILD_READY_FD, std::to_string(pipe_fds[1]));

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string exe = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=RunFlowCrashChild.PlaysTheScript";
        char* argv[] = {exe.data(), filter.data(), nullptr};
        pid_t pid = 0;
        const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_fds[1]);
        EXPECT_EQ(spawned, 0);

        pollfd p{pipe_fds[0], POLLIN, 0};
        char byte = 0;
        const bool is_ready = ::poll(&p, 1, 30000) == 1 && ::read(pipe_fds[0], &byte, 1) == 1;
        ::close(pipe_fds[0]);
        EXPECT_TRUE(is_ready) << "the child never started its script";
        return pid;
    }
};

TEST_F(RunFlowCrash, AKilledRunLeavesTheDocumentOfAStep) {
    // The uninterrupted script, noting the document after every write.
    const fs::path reference = root / "reference";
    env.set("AURALITH_DATA_DIR", reference.string());
    std::vector<std::string> documents = {""};  // before the first write: no file
    const fs::path reference_file = reference / "save.json";
    testing::after_rename = [&](const char* to) {
        if (fs::path(to) == reference_file) documents.push_back(auralith::testing::read_file(reference_file));
    };
    const auto started = std::chrono::steady_clock::now();
    {
        auto app = script_app();
        play_script(*app);
        testing::after_rename = nullptr;
    }
    const auto script_time = std::chrono::steady_clock::now() - started;
    ASSERT_GT(documents.size(), 30u);
    ASSERT_THAT(documents.back(), ::testing::Not(::testing::HasSubstr("\"partida\"")));
    const std::set<std::string> allowed(documents.begin(), documents.end());

    std::mt19937_64 random(20261218);
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(script_time).count() * 5 / 4;
    std::uniform_int_distribution<std::int64_t> moment(0, std::max<std::int64_t>(longest, 1000));
    std::set<std::string> seen;
    for (int i = 0; i < KILLS; ++i) {
        const fs::path data = root / ("kill-" + std::to_string(i));
        fs::create_directories(data);
        const pid_t pid = spawn_child(data);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        const std::string bytes = auralith::testing::read_file(data / "save.json");
        EXPECT_TRUE(allowed.count(bytes)) << "kill " << i << " left a document no step leaves:\n" << bytes;
        if (!bytes.empty()) EXPECT_FALSE(auralith::Storage::load(data / "save.json").keep_unreadable);
        seen.insert(bytes);
        fs::remove_all(data);
    }
    // The kills landed all over the script, not only before or after it.
    EXPECT_GT(seen.size(), 5u);
    std::printf("%zu of %zu documents seen after %d kills; the script takes %lld us\n", seen.size(), allowed.size(),
                KILLS, static_cast<long long>(longest * 4 / 5));
}

}  // namespace
}  // namespace naipora
