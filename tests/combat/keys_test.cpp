// The review-buffer and information keys of the fight, and the pile lists:
// which chord does what, which ones are not keys at all, and what the
// repeat key keeps.
#include <auralith/screens/text_reader_screen.hpp>

#include <gmock/gmock.h>

#include "combat/combat_fixture.hpp"

namespace naipora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KeysTest : public ListedCombatTest {
protected:
    // The deck is a single card, which start() draws, so the draw pile is empty from the outset;
    // the pile test rests on that. The combat is moved into the screen, so later changes must go
    // through screen.combat.
    CombatScreen& fight(std::vector<std::string> enemies) {
        Combat c = make_fight({.enemies = std::move(enemies), .deck = {"toque-baston"}});
        c.start();
        return enter_quietly(std::move(c));
    }
};

// With Left and Up pressed together under Ctrl, the sideways key wins: the buffer changes and the
// cursor stays at 0, so one cue comes out instead of a switch followed by a step.
TEST_F(KeysTest, ASwitchBeatsAStepAndCtrlAltIsNoReviewKey) {
    CombatScreen& screen = fight({"spam"});
    press({Key::ControlLeft, Key::ArrowLeft, Key::ArrowUp});
    EXPECT_EQ(screen.review_buffer, 10u);
    EXPECT_EQ(screen.review_cursor, 0u);
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::BUFFER_CAMBIAR));
    EXPECT_EQ(last_said(), "buffer-cambia buffer=buffer-agotadas buffer-vacio-pila");

    press({Key::ControlLeft, Key::ArrowDown});  // an empty buffer is an edge
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::BUFFER_BORDE));
    EXPECT_EQ(last_said(), "buffer-vacio-pila");

    // Ctrl+H without Alt speaks the player's life, so silence and an unmoved index show that
    // adding Alt turns the chord down.
    press({Key::ControlLeft, Key::AltLeft, Key::ArrowRight});
    press({Key::ControlLeft, Key::AltLeft, Key::KeyH});
    EXPECT_EQ(screen.review_buffer, 10u);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(said(), IsEmpty());
}

TEST_F(KeysTest, InformationChordsSpeakAndCtrlLRepeatsWithoutReplacing) {
    CombatScreen& screen = fight({"spam"});
    press({Key::ControlLeft, Key::KeyL});
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::REPETIR));
    EXPECT_EQ(last_said(), screen.last_text);  // the opening's last words

    // Emptied by hand because the opening has already filled it. The reply repetir-nada is spoken
    // but not stored, otherwise the next Ctrl+L would read that reply back.
    screen.last_text.clear();
    press({Key::ControlRight, Key::KeyL});
    EXPECT_EQ(last_said(), "repetir-nada");
    EXPECT_EQ(screen.last_text, "");

    press({Key::ControlLeft, Key::KeyH});
    EXPECT_EQ(last_said(), "info-vida vida=70 max=70");
    press({Key::ControlLeft, Key::KeyY});
    EXPECT_EQ(last_said(), "info-energia energia=3 max=3");
    press({Key::ControlLeft, Key::KeyL});
    EXPECT_EQ(last_said(), "info-energia energia=3 max=3");
    EXPECT_EQ(screen.last_text, "info-energia energia=3 max=3");
    press({Key::ControlLeft, Key::KeyR});
    EXPECT_EQ(last_said(), "info-sin-accesorios");
}

TEST_F(KeysTest, AltIAtTheLethalBoundary) {
    CombatScreen& screen = fight({"spam"});
    Combat& c = *screen.combat;
    Intent& intent = c.enemies[0].intent;
    intent = {};
    intent.name = "buenos-dias";
    intent.kind = IntentKind::Ataque;
    intent.amount = 12;
    intent.hits = 1;
    struct Case {
        std::int32_t hp, block;
        const char* says;
    };
    // Lethal means that the damage left after block reaches hp, equality included: 12 - 2 = 10
    // kills at hp 10 but not at hp 11. The net figure stops at zero, so 12 - 20 is told as 0, not
    // -8.
    const Case cases[] = {
        {10, 2, "intenciones-resumen-letal dano=12 bloqueo=2"},      // 12 - 2 = hp
        {11, 2, "intenciones-resumen dano=12 bloqueo=2 neto=10"},     // one less: hp - 1
        {30, 20, "intenciones-resumen dano=12 bloqueo=20 neto=0"},    // more block than damage
    };
    for (const Case& k : cases) {
        c.hp = k.hp;
        c.block = k.block;
        press({Key::AltLeft, Key::KeyI});
        EXPECT_EQ(last_said(), k.says);
    }
    // An intent that is no attack gets an answer of its own instead of a sum of zero, although
    // amount still holds 12.
    intent.kind = IntentKind::Mejora;
    intent.hits = 0;
    press({Key::AltLeft, Key::KeyI});
    EXPECT_EQ(last_said(), "intenciones-sin-ataques");
}

// Digits number the living in list order, so they drift from the indices of c.enemies: with enemy
// 0 dead, 1 is the enemy at index 1, 2 the one at index 2, and 3 finds nobody. The modifiers pick
// the question: none for life and block, Alt for statuses, Shift+Alt for the next intent.
TEST_F(KeysTest, DigitsCountLivingEnemiesOnly) {
    CombatScreen& screen = fight({"spam", "pregunton", "spam"});
    Combat& c = *screen.combat;
    c.enemies[0].alive = 0;
    c.enemies[1].block = 4;
    press({Key::Digit1});
    EXPECT_EQ(last_said(), "info-enemigo enemigo=pregunton vida=30 max=30 bloqueo=4");
    press({Key::Digit3});
    EXPECT_EQ(last_said(), "info-enemigo-no-existe");
    press({Key::AltLeft, Key::Digit2});
    EXPECT_EQ(last_said(), "combate-enemigo-sin-estados enemigo=spam");
    press({Key::ShiftLeft, Key::AltLeft, Key::Digit2});
    EXPECT_THAT(last_said(), ::testing::StartsWith("intencion-siguiente enemigo=spam intencion="));
    press({Key::ControlLeft, Key::Digit1});  // not an information key
    EXPECT_THAT(said(), IsEmpty());
}

TEST_F(KeysTest, PileKeysOpenAListOnlyWithoutModifiers) {
    CombatScreen& screen = fight({"spam"});
    for (const Key modifier : {Key::ShiftLeft, Key::ControlLeft}) {
        press({modifier, Key::KeyA});
        EXPECT_EQ(&top(), &screen);
    }
    sounds();
    press({Key::KeyA});
    auto* list = dynamic_cast<auralith::TextReaderScreen*>(app->screens.back().get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->reader.name, "pila");
    EXPECT_EQ(list->reader.title, "pila-robo");
    EXPECT_THAT(list->reader.lines, ElementsAre("buffer-vacio-pila"));  // the one card is in the hand
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::MENU_ABRIR));
}

// Ctrl+I in the shipped words, whose intent lines end their own sentences.
class ShippedKeysTest : public CombatAppTest {
protected:
    void SetUp() override {
        CombatAppTest::SetUp();
        use_shipped_catalogue();
        start();
    }
};

TEST_F(ShippedKeysTest, CtrlIJoinsTheIntentsWithOneFullStopEach) {
    Combat c = make_fight({.enemies = {"spam", "pregunton"}, .deck = {"toque-baston"}});
    c.start();
    enter(std::move(c));
    said();
    press({Key::ControlLeft, Key::KeyI});
    const std::string line = last_said();
    // Each shipped intent line brings its own full stop, so a join that added another would give
    // two in a row. The last search wants stop, space and the next name together, which fails if
    // the stop is lost.
    EXPECT_EQ(line.find(".."), std::string::npos) << line;
    EXPECT_TRUE(line.starts_with("Spam: ")) << line;
    EXPECT_NE(line.find(". El Preguntón: "), std::string::npos) << line;
}

}  // namespace
}  // namespace naipora::testing
