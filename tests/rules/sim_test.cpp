// The fight simulator as a whole program: deterministic transcripts, forecasts
// that change nothing, and the act 1 fuzz run free of violations and fatals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// status holds what pclose returns, a wait status and not a bare exit code; 0 still means a normal
// exit with code 0. The -1 remains when the pipe cannot be opened, so that case cannot pass for
// success.
struct SimRun {
    std::string out;
    int status = -1;
};

// The tool is built beside the test programs, in the build folder.
std::string sim_path() {
    // An empty variable counts as unset. The fallback takes the folder of the running test program
    // from /proc, which ties it to Linux.
    const char* dir = std::getenv("NAIPORA_BUILD_DIR");
    if (dir != nullptr && *dir != '\0') return std::string(dir) + "/naipora-sim";
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "naipora-sim").string();
}

SimRun run_sim(const std::string& args) {
    SimRun r;
    // Error output is merged into the transcript, so a fatal message appears in the failure text
    // and also counts in the comparisons.
    const std::string cmd = sim_path() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    r.status = pclose(p);
    return r;
}

class Sim : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(sim_path())) << sim_path();
    }
};

TEST_F(Sim, TranscriptIsDeterministicAndForecastsChangeNothing) {
    for (const char* args : {"--seed 7", "--seed 123 --enemies spam,pregunton --desesperacion 4",
                             "--seed 9 --region latam --relics termo-cafe --turns 3"}) {
        const SimRun a = run_sim(args);
        const SimRun b = run_sim(args);
        const SimRun f = run_sim(std::string(args) + " --forecast-every-step");
        EXPECT_EQ(a.status, 0) << args << "\n" << a.out;
        EXPECT_EQ(a.out, b.out) << args;
        EXPECT_EQ(a.out, f.out) << args;
        // rfind with position 0 can match only at the very start, so this tests a prefix.
        EXPECT_EQ(a.out.rfind("TurnStart turn=1\n", 0), 0u) << args;
        EXPECT_NE(a.out.find("CardDrawn id="), std::string::npos);
        EXPECT_NE(a.out.find("Energy energy=3 penalty=0\n"), std::string::npos);
    }
}

TEST_F(Sim, ActOneFuzzHasNoViolationsOrFatals) {
    const SimRun r = run_sim("--fuzz 2000 --seed-base 1 --act 1");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("2000 fights, 0 invariant violations, 0 fatal"), std::string::npos) << r.out;
}

}  // namespace
