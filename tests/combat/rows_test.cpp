// The normal mode's rows: moving between and inside them with their sounds,
// the lowered pitch of a card that cannot be paid, refusals spoken after
// the error sound, target choices, and throwing a potion away.
#include <gmock/gmock.h>

#include "combat/combat_fixture.hpp"

namespace naipora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace mode = screens::combat_mode;

class RowsTest : public ListedCombatTest {
protected:
    CombatScreen& fight(std::vector<std::string> enemies, std::vector<std::string> hand,
                        std::vector<std::string_view> potions = {}) {
        return enter_quietly(started_fight(std::move(enemies), std::move(hand), std::move(potions)));
    }
};

// The rows run Targets, Potions, Hand from top to bottom and do not wrap. The steps are one walk,
// each starting where the last ended: Down in the hand keeps the row, sounds the edge and says the
// card again. An empty says matches any line, so the words of the target row are left open here.
TEST_F(RowsTest, UpAndDownChangeRowsAndSayTheEdges) {
    CombatScreen& screen = fight({"spam"}, {"toque-baston"}, {"bloqueo"});
    struct Step {
        Key key;
        screens::CombatRow row;
        const char* sound;
        const char* says;  // the start of what is said
    };
    const Step steps[] = {
        {Key::ArrowDown, screens::CombatRow::Hand, "ui/buffer-borde", "carta-"},
        {Key::ArrowUp, screens::CombatRow::Potions, "ui/buffer-cambiar", "consumible-fila n=1 huecos=3"},
        {Key::ArrowUp, screens::CombatRow::Targets, "ui/buffer-cambiar", ""},
        {Key::ArrowUp, screens::CombatRow::Targets, "ui/buffer-borde", ""},
        {Key::ArrowDown, screens::CombatRow::Potions, "ui/buffer-cambiar", "consumible-fila n=1 huecos=3"},
    };
    for (const Step& s : steps) {
        press({s.key});
        EXPECT_EQ(screen.row, s.row);
        EXPECT_THAT(sounds(), ElementsAre(s.sound));
        EXPECT_THAT(last_said(), ::testing::StartsWith(s.says));
    }
    // The target row starts with the player, then the living enemies.
    EXPECT_EQ(screen.target_list().size(), 2u);
}

// At the last card Right leaves the cursor at 1 but still sounds and says that card, with the edge
// cue ahead of it, so the player hears both that the row ends and where the focus is.
TEST_F(RowsTest, MovingInTheHandSoundsTheCardAndItsEdge) {
    CombatScreen& screen = fight({"spam"}, {"toque-baston", "toque-baston"});
    press({Key::ArrowRight});
    EXPECT_EQ(screen.hand_cursor, 1u);
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::CARTA_ATAQUE));
    EXPECT_THAT(last_said(), HasSubstr("carta-posicion n=2 total=2"));
    press({Key::ArrowRight});
    EXPECT_EQ(screen.hand_cursor, 1u);
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::BUFFER_BORDE, sounds::ui::CARTA_ATAQUE));
    EXPECT_THAT(last_said(), HasSubstr("carta-posicion n=2 total=2"));
    press({Key::Home});
    EXPECT_EQ(screen.hand_cursor, 0u);
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::CARTA_ATAQUE));  // no edge for Home
}

// Two cards make each press a real move; at an edge a second cue would join in and break the count
// of one. The energy is changed straight in the combat: the pitch follows what is there when the
// key is pressed, and the card costs 1, so energy 0 gives -5 and energy 1 gives 0.
TEST_F(RowsTest, ACardThatCannotBePaidSoundsFiveSemitonesLower) {
    CombatScreen& screen = fight({"spam"}, {"toque-baston", "toque-baston"});
    press({Key::ArrowRight});
    plays();
    screen.combat->energy = 0;
    press({Key::ArrowLeft});
    const std::vector<Played> played = plays();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].command.pitch, -5.0f);
    EXPECT_EQ(played[0].command.bus, "ui");
    screen.combat->energy = 1;
    press({Key::ArrowRight});
    const std::vector<Played> affordable = plays();
    ASSERT_EQ(affordable.size(), 1u);
    EXPECT_EQ(affordable[0].command.pitch, 0.0f);
}

TEST_F(RowsTest, RefusalsAreSpokenAfterTheErrorSoundWithTheirArguments) {
    // Two living enemies and no energy: refused at once, no target choice.
    CombatScreen& screen = fight({"spam", "spam"}, {"toque-baston"}, {"revivir"});
    const std::uint32_t card = screen.combat->hand[0].instance;
    screen.combat->energy = 0;
    press({Key::Enter});
    EXPECT_TRUE(std::holds_alternative<mode::Normal>(screen.mode));
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::ERROR));
    EXPECT_EQ(last_said(), "error-sin-energia carta=toque-baston coste=1 energia=0");
    EXPECT_EQ(screen.last_text, "error-sin-energia carta=toque-baston coste=1 energia=0");
    EXPECT_EQ(screen.play_error_text(*app, PlayError::SoloAdmins, card), "error-solo-admins n=0");

    press({Key::ArrowUp});  // the passive potion
    said();
    sounds();
    press({Key::Enter});
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::ERROR));
    EXPECT_EQ(last_said(), "consumible-pasivo");
    press({Key::ArrowRight});
    // The first press asks and the second throws the potion. The focus stays on the potion row
    // once the belt is empty, so Enter is refused there instead of trying the card in the hand.
    press({Key::Delete});
    press({Key::Delete});
    sounds();
    said();
    press({Key::Enter});  // an empty belt
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::ERROR));
    EXPECT_EQ(last_said(), "consumible-fila-vacia huecos=3");
}

TEST_F(RowsTest, TheTargetChoiceOpensOnTheFirstLivingEnemyAndPlays) {
    CombatScreen& screen = fight({"spam", "spam"}, {"toque-baston"});
    press({Key::Enter});
    ASSERT_TRUE(std::holds_alternative<mode::CardTarget>(screen.mode));
    EXPECT_EQ(last_said(), "objetivo-elige carta=toque-baston " + screen.target_text(*app, 0));
    EXPECT_THAT(screen.target_text(*app, 0), ::testing::StartsWith("objetivo-enemigo enemigo=spam vida=24 intencion="));
    // The choice has no edges, unlike the rows: Left from index 0 goes round to index 1. A cue
    // sent with no pan would turn into -9 and fail the check.
    press({Key::ArrowLeft});  // wraps to the second enemy, sounded from its side
    const std::vector<Played> moved = plays();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].name, sounds::ui::MOVER);
    EXPECT_FLOAT_EQ(moved[0].command.pan.value_or(-9.0f), 0.7f);
    press({Key::Escape});
    EXPECT_TRUE(std::holds_alternative<mode::Normal>(screen.mode));
    EXPECT_EQ(last_said(), "objetivo-cancelado");
    // Escape kept the card, so Enter can open the choice again. It starts afresh on enemy 0, not
    // on the one last looked at, which is why Right leads to index 1; from there it would wrap to
    // 0.
    press({Key::Enter});
    press({Key::ArrowRight});
    const std::int32_t hp = screen.combat->enemies[1].hp;
    press({Key::Enter});
    EXPECT_LT(screen.combat->enemies[1].hp, hp);
    EXPECT_EQ(screen.combat->enemies[0].hp, 24);
}

TEST_F(RowsTest, ATargetedPotionWithOneLivingEnemyIsUsedAtOnce) {
    CombatScreen& screen = fight({"spam", "spam"}, {}, {"dano"});
    // With one enemy living there is nothing to choose, so Enter uses the potion on index 1, the
    // first living enemy and not the first in the list. A spam starts with 24, so 4 left means 20
    // damage.
    screen.combat->enemies[0].alive = 0;
    screen.combat->enemies[0].hp = 0;
    press({Key::ArrowUp});
    press({Key::Enter});
    EXPECT_TRUE(std::holds_alternative<mode::Normal>(screen.mode));
    EXPECT_TRUE(screen.combat->potions.empty());
    EXPECT_EQ(screen.combat->enemies[1].hp, 4);
}

TEST_F(RowsTest, TwoDeletesOnOnePotionThrowItAway) {
    CombatScreen& screen = fight({"spam"}, {"toque-baston"}, {"bloqueo", "dano"});
    press({Key::ArrowUp});
    press({Key::End});
    ASSERT_EQ(screen.potion_cursor, 1u);
    sounds();
    said();
    press({Key::Delete});
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::CONFIRMAR_PENDIENTE));
    EXPECT_EQ(last_said(), "consumible-confirmar-tirar consumible=dano");
    // Home and End come back to the same potion, yet the Delete that follows asks again and both
    // potions stay; only the next one, with no move between, throws it.
    press({Key::Home});  // a move forgets the first press
    press({Key::End});
    press({Key::Delete});
    EXPECT_EQ(screen.combat->potions.size(), 2u);
    sounds();
    press({Key::Delete});
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::ATRAS));
    EXPECT_EQ(last_said(), "consumible-tirado consumible=dano");
    EXPECT_THAT(screen.combat->potions, ElementsAre("bloqueo"));
    // The cursor stood at 1, past the end of a belt of one, so it is pulled back to 0.
    EXPECT_EQ(screen.potion_cursor, 0u);
    EXPECT_FALSE(screen.combat->events.size());  // no rule ran
}

}  // namespace
}  // namespace naipora::testing
