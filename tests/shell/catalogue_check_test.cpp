// The start-up check of the catalogues: a catalogue file missing makes the
// game speak message keys, and the log names the first of them.
#include <auralith/log.hpp>

#include <gmock/gmock.h>

#include "shell/shell_fixture.hpp"

namespace naipora::testing {
namespace {

class CatalogueCheckTest : public ShellTest {};

TEST_F(CatalogueCheckTest, AMissingCatalogueFileIsNamedInTheLog) {
    const fs::path locales = root / "assets" / "locales";
    fs::remove_all(locales);
    fs::copy(fs::path(NAIPORA_SOURCE_DIR) / "assets" / "locales", locales, fs::copy_options::recursive);
    const auto errors = [](const auralith::log::Capture& logs) {
        Lines out;
        for (const auto& r : logs.records())
            if (r.level == spdlog::level::err) out.push_back(r.message);
        return out;
    };
    {
        auralith::log::Capture logs;
        start_game();
        EXPECT_EQ(errors(logs), Lines{}) << "the shipped catalogue holds every text";
        app.reset();
    }
    fs::remove(locales / "es" / "mapa.ftl");
    auralith::log::Capture logs;
    start_game();
    const Lines lines = errors(logs);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("catalogue: the texts of \"es\" lack "));
    EXPECT_THAT(lines[0], ::testing::HasSubstr("partida-acto"));
}

}  // namespace
}  // namespace naipora::testing
