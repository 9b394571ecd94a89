// What the player hears of the focus when it changes without a key of the
// player's: after a play another card sits under it, a new turn brings a
// new hand, and coming back from the help mid target choice the choice is
// still open. Each is said queued behind what the action said.
#include <auralith/screens/text_reader_screen.hpp>

#include <gmock/gmock.h>

#include "combat/combat_fixture.hpp"

namespace naipora::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace mode = screens::combat_mode;

class FocusTest : public ListedCombatTest {
protected:
    // The last spoken line, with what it cut and its frame.
    auralith::SpokenLine last_line() const { return app->speech.spoken_lines().back(); }
};

TEST_F(FocusTest, APlayIsFollowedByTheCardNowUnderTheFocus) {
    enter_quietly(started_fight({"spam"}, {"toque-baston", "paciencia"}));
    press({Key::Enter});
    const Lines lines = said();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines.front(), HasSubstr("toque-baston"));
    EXPECT_THAT(lines.back(), HasSubstr("carta=paciencia"));
    EXPECT_THAT(lines.back(), HasSubstr("carta-posicion n=1 total=1"));
    const auto spoken = app->speech.spoken_lines();
    EXPECT_FALSE(spoken.back().interrupt);
    EXPECT_EQ(spoken.back().frame, spoken[spoken.size() - 2].frame);
}

TEST_F(FocusTest, ANewTurnEndsWithTheFocusedCardQueued) {
    Combat c = started_fight({"spam"}, {"toque-baston"});
    c.energy = 0;
    CombatScreen& screen = enter_quietly(std::move(c));
    screen.hand_cursor = 0;
    press({Key::KeyE});
    for (int n = 0; n < 400 && (!screen.paced.empty() || screen.pacing); ++n) idle(0.25f);
    ASSERT_EQ(screen.combat->turn, 2u);
    const Lines lines = said();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines.back(), HasSubstr("carta-posicion n=1 total="));
    EXPECT_FALSE(last_line().interrupt);
}

TEST_F(FocusTest, BackFromTheHelpATargetChoiceSaysItsOwnPrompt) {
    CombatScreen& screen = enter_quietly(started_fight({"spam", "spam"}, {"toque-baston"}));
    press({Key::Enter});
    ASSERT_TRUE(std::holds_alternative<mode::CardTarget>(screen.mode));
    press({Key::ArrowRight});
    press({Key::F1});
    ASSERT_NE(dynamic_cast<auralith::TextReaderScreen*>(app->screens.back().get()), nullptr);
    said();
    app->pop_screen();
    const Lines lines = said();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("objetivo-elige carta="));
    EXPECT_EQ(lines[0], screen.last_text);
    EXPECT_THAT(lines[0], ::testing::EndsWith(screen.target_text(*app, 1)));
    EXPECT_TRUE(std::holds_alternative<mode::CardTarget>(screen.mode));
}

}  // namespace
}  // namespace naipora::testing
