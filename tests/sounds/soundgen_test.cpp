// The generator itself: it covers the list, two runs (here with different
// thread counts) write the same decoded samples, and it takes its thread
// count from the build's job count unless told one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "audio/decode/decode.hpp"

#include "recipes.hpp"
#include "sounds/sound_names.hpp"
#include "support/test_support.hpp"

namespace {

namespace fs = std::filesystem;
namespace sn = naipora::sounds;

TEST(Soundgen, EveryListedNameHasExactlyOneRecipe) {
    std::size_t names = 0;
    for (const auto& job : naipora::soundgen::all_jobs()) names += job.names.size();  // throws on a gap
    EXPECT_EQ(names, sn::all_names().size());
}

int run_generator(const fs::path& out, unsigned jobs, const std::vector<std::string>& only) {
    std::string cmd = std::string("'") + NAIPORA_SOUNDGEN + "' '" + out.string() + "' --jobs " + std::to_string(jobs) + " --only";
    for (const std::string& n : only) cmd += " '" + n + "'";
    cmd += " >/dev/null";
    return std::system(cmd.c_str());
}

TEST(Soundgen, TwoRunsWriteTheSameDecodedSamples) {
    // A few names of each family, an enemy voice, and one whole track.
    const std::vector<std::string> only = {
        std::string(sn::ui::MOVE),         std::string(sn::ui::CARTA_BICHO),
        std::string(sn::combate::GOLPE_FUERTE), std::string(sn::combate::BARAJAR),
        std::string(sn::cartas::RUIDO),    std::string(sn::eventos::LATA_SOLIDOS),
        std::string(sn::mapa::VIAJAR),     std::string(sn::stingers::JEFE_APARECE),
        sn::enemy_sound("spam"),           sn::map_node_sound(naipora::NodeKind::Jefe),
        sn::music_stem("combate-a2", "base"),
    };
    auralith::testing::TempDir a("soundgen-a"), b("soundgen-b");
    ASSERT_EQ(run_generator(a.path(), 1, only), 0);
    ASSERT_EQ(run_generator(b.path(), 4, only), 0);
    std::vector<std::string> expected = only;
    for (const std::string_view stem : sn::MUSIC_STEMS) expected.push_back(sn::music_stem("combate-a2", stem));
    for (const std::string& name : expected) {
        auto ra = auralith::audio::decode::decode_file(a.path() / (name + ".ogg"));
        auto rb = auralith::audio::decode::decode_file(b.path() / (name + ".ogg"));
        ASSERT_EQ(ra.index(), 0u) << name;
        ASSERT_EQ(rb.index(), 0u) << name;
        const auto& sa = std::get<0>(ra);
        const auto& sb = std::get<0>(rb);
        EXPECT_EQ(sa.channels, sb.channels) << name;
        EXPECT_TRUE(sa.samples == sb.samples) << name << " differs between runs";
    }
}

// What the generator prints of its run, started with NAIPORA_JOBS set to
// `env_jobs` and the arguments after the folder.
std::string generator_says(const fs::path& out, const std::string& env_jobs, const std::string& args) {
    const std::string cmd = "NAIPORA_JOBS='" + env_jobs + "' '" + NAIPORA_SOUNDGEN + "' '" + out.string() + "' " + args +
                            " --only '" + std::string(sn::ui::MOVE) + "' 2>&1";
    std::string said;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, p) != nullptr) said += line;
        ::pclose(p);
    }
    return said;
}

TEST(Soundgen, ThreadsFollowTheBuildsJobCountUnlessToldOne) {
    auralith::testing::TempDir dir("soundgen-jobs");
    EXPECT_NE(generator_says(dir.path(), "3", "").find("with 3 threads"), std::string::npos);
    EXPECT_NE(generator_says(dir.path(), "3", "--jobs 2").find("with 2 threads"), std::string::npos);
    // A value that is no count is not taken: one thread a core.
    const std::string cores = "with " + std::to_string(std::max(1u, std::thread::hardware_concurrency())) + " threads";
    for (const char* bad : {"many", "0", "-4", "3x"})
        EXPECT_NE(generator_says(dir.path(), bad, "").find(cores), std::string::npos) << bad;
}

}  // namespace
