// Event delivery and pacing on App.time: the schedule's arithmetic, what a
// paced run interrupts, a muted category, the keys that wait, and the
// end-of-turn confirmation.
#include <gmock/gmock.h>

#include "combat/combat_fixture.hpp"

namespace naipora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using screens::paced_due;
using screens::paced_gap;
namespace mode = screens::combat_mode;

TEST(PacedSchedule, DueTimesAndGapsAtEachPace) {
    struct Case {
        bool pause;
        double next, start, pace, due;
    };
    const Case due[] = {
        {false, 12.0, 9.0, 1.0, 12.0},  // no pause: the slot's end
        {true, 10.0, 9.0, 1.0, 11.5},   // at least 2.5 after the last pause
        {true, 12.0, 9.0, 1.0, 12.6},   // 0.6 after the slot's end
        {true, 14.0, 9.0, 1.0, 13.0},   // at most 4 after the last pause
        {true, 14.0, 9.0, 1.6, 14.96},  // the same bounds, slower
        {true, 14.0, 9.0, 0.0, 9.0},    // no pauses: everything due at once
    };
    for (const Case& k : due) EXPECT_NEAR(paced_due(k.pause, k.next, k.start, k.pace), k.due, 1e-9) << k.next;
    EXPECT_NEAR(paced_gap(54, false, 1.6), 5.28, 1e-9);  // 1.6 x (0.3 + 54 / 18)
    EXPECT_NEAR(paced_gap(36, true, 1.0), 2.3, 1e-9);
    EXPECT_NEAR(paced_gap(0, true, 1.0), 0.4, 1e-9);
    EXPECT_NEAR(paced_gap(0, false, 1.0), 0.0, 1e-9);
    EXPECT_NEAR(paced_gap(54, false, 0.0), 0.0, 1e-9);
}

class PacingTest : public ListedCombatTest {
protected:
    CombatScreen& fight(std::vector<std::string> hand) { return enter_quietly(started_fight({"spam"}, std::move(hand))); }

    // A queued run of `items` starting now, as a drain leaves it.
    static void queue(CombatScreen& screen, double now, std::vector<screens::PacedItem> items) {
        for (auto& item : items) screen.paced.push_back(std::move(item));
        screen.paced_next = screen.paced_start = now;
    }
    static screens::PacedItem item(std::string text, double pause = 0.0, std::optional<std::string> sound = {},
                                   std::optional<std::string_view> category = {}) {
        announce::Announcement a;
        a.text = std::move(text);
        a.sound = std::move(sound);
        a.category = category;
        a.to_log = true;
        return {pause, a};
    }
    void at(double time) {
        app->time = time;
        app->tick(0.0f);
    }
};

TEST_F(PacingTest, ALongTextHoldsTheNextAndOnlyTheFirstInterrupts) {
    set_option("ritmo-enemigo", "lento");
    CombatScreen& screen = fight({"toque-baston"});
    const double t0 = app->time;
    queue(screen, t0, {item(std::string(54, 'a')), item("segundo"), item("tercero", 1.0)});
    at(t0);
    EXPECT_THAT(said(), ElementsAre(std::string(54, 'a')));
    EXPECT_EQ(interrupts, 1u);
    EXPECT_TRUE(screen.pacing);

    at(t0 + 5.27);
    EXPECT_THAT(said(), IsEmpty());
    press({Key::F1});  // no key acts while announcements wait
    EXPECT_EQ(&top(), &screen);
    at(t0 + 5.281);
    EXPECT_THAT(said(), ElementsAre("segundo"));
    EXPECT_EQ(interrupts, 0u);
    // The pause item: at least 2.5 x 1.6 after the run's first item.
    at(t0 + 3.999 * 1.6);
    EXPECT_THAT(said(), IsEmpty());
    at(t0 + 4.001 * 1.6);
    // The run ends: the focused card follows it, queued.
    EXPECT_THAT(said(), ElementsAre("tercero", StartsWith("carta-foco")));
    EXPECT_EQ(interrupts, 0u);
    EXPECT_FALSE(screen.pacing);
    EXPECT_TRUE(screen.paced.empty());
}

TEST_F(PacingTest, AMutedCategoryIsStillSoundedAndLogged) {
    set_option("anuncio-acciones-enemigas", false);
    CombatScreen& screen = fight({"toque-baston"});
    const double t0 = app->time;
    queue(screen, t0, {item("callado", 0.0, std::string(sounds::combate::GOLPE_LEVE), "acciones-enemigas"),
                       item("dicho")});
    at(t0);
    EXPECT_THAT(said(), IsEmpty());
    EXPECT_THAT(sounds(), ElementsAre(sounds::combate::GOLPE_LEVE));
    EXPECT_THAT(screen.log_lines, Contains("callado"));
    at(t0 + 0.399);  // a sound alone holds the next for 0.4
    EXPECT_THAT(said(), IsEmpty());
    at(t0 + 0.401);
    EXPECT_THAT(said(), ElementsAre("dicho", StartsWith("carta-foco")));
    EXPECT_EQ(interrupts, 0u);
}

// At the pace "sin-pausas" every item of a run is delivered in one frame,
// each by a delivery of its own; their cues are still spaced out, so the
// same cue of identical enemies does not add up on one sample.
TEST_F(PacingTest, WithoutPausesTheCuesOfOneFrameAreSpacedOut) {
    set_option("ritmo-enemigo", "sin-pausas");
    CombatScreen& screen = fight({"toque-baston"});
    (void)plays();
    const std::string cue(sounds::combate::GOLPE_LEVE);
    const double t0 = app->time;
    queue(screen, t0, {item("uno", 0.0, cue), item("dos", 1.0, cue), item("tres", 1.0, cue)});
    at(t0);
    std::vector<float> delays;
    for (const Played& p : plays()) delays.push_back(p.command.delay);
    ASSERT_EQ(delays.size(), 3u);
    EXPECT_FLOAT_EQ(delays[0], 0.0f);
    EXPECT_FLOAT_EQ(delays[1], 0.06f);
    EXPECT_FLOAT_EQ(delays[2], 0.12f);
}

// The set-up that the end of a paced run brings (here an exam) queues
// behind the run's lines, which may still be spoken: a last item that is a
// sound alone leaves nothing in its frame for the set-up to wait behind.
TEST_F(PacingTest, ASetUpAfterAPacedRunQueuesBehindIt) {
    CombatScreen& screen = fight({"toque-baston"});
    screen.combat->set_pending(pending::Question{0, 1});
    screens::PacedItem cue{0.0, {}};
    cue.announcement.sound = std::string(sounds::combate::GOLPE_LEVE);
    const double t0 = app->time;
    queue(screen, t0, {item("turno"), cue});
    at(t0);
    at(t0 + 1.0);
    ASSERT_TRUE(std::holds_alternative<mode::Question>(screen.mode));
    const auto lines = app->speech.spoken_lines();
    const auto exam = std::find_if(lines.begin(), lines.end(),
                                   [](const auto& l) { return l.text.starts_with("combate-examen"); });
    ASSERT_NE(exam, lines.end());
    EXPECT_FALSE(exam->interrupt);
}

TEST_F(PacingTest, ThePlayersOwnActionsAreSpokenAtOnceAndAnEnemyTurnIsPaced) {
    set_option("confirmar-fin-turno", false);
    CombatScreen& screen = fight({"toque-baston"});
    press({Key::Enter});
    EXPECT_TRUE(screen.paced.empty());
    EXPECT_FALSE(said().empty());
    EXPECT_EQ(interrupts, 1u);

    press({Key::KeyE});
    EXPECT_THAT(sounds(), Contains(std::string(sounds::combate::TURNO_FIN)));
    EXPECT_THAT(screen.log_lines, Contains("combate-fin-turno"));
    // The run's first item went out at the next update, interrupting.
    const Lines first = said();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(interrupts, 1u);
    EXPECT_NE(first[0], "combate-fin-turno");  // filed, never spoken
    for (int frame = 0; frame < 400 && !screen.paced.empty(); ++frame) idle(0.25f);
    EXPECT_TRUE(screen.paced.empty());
    EXPECT_FALSE(said().empty());
    EXPECT_EQ(interrupts, 0u);
    EXPECT_EQ(screen.combat->turn, 2u);
    EXPECT_TRUE(std::holds_alternative<mode::Normal>(screen.mode));
}

TEST_F(PacingTest, TheEndOfTurnAsksOnlyWhileSomethingCanBePlayed) {
    struct Case {
        const char* name;
        std::vector<std::string> hand;
        std::int32_t energy;
        bool confirm;
        bool asks;
    };
    const Case cases[] = {
        {"playable card and energy", {"toque-baston"}, 3, true, true},
        {"only noise", {"ruido-cadena", "ruido"}, 3, true, false},
        {"no energy", {"toque-baston"}, 0, true, false},
        {"option off", {"toque-baston"}, 3, false, false},
    };
    for (const Case& k : cases) {
        set_option("confirmar-fin-turno", k.confirm);
        CombatScreen& screen = fight(k.hand);
        screen.combat->energy = k.energy;
        press({Key::KeyE});
        const Lines played = sounds();
        EXPECT_EQ(screen.end_turn_pending, k.asks) << k.name;
        EXPECT_EQ(std::find(played.begin(), played.end(), sounds::ui::CONFIRMAR_PENDIENTE) != played.end(), k.asks)
            << k.name;
        EXPECT_EQ(std::find(played.begin(), played.end(), sounds::combate::TURNO_FIN) != played.end(), !k.asks)
            << k.name;
        if (k.asks) {
            EXPECT_EQ(screen.last_text, "confirmar-fin-turno energia=3");
            press({Key::KeyE});  // the second press ends the turn
            EXPECT_THAT(sounds(), Contains(std::string(sounds::combate::TURNO_FIN)));
        }
        app->pop_screen();
    }
}

}  // namespace
}  // namespace naipora::testing
