// The wording of an event's result: its own lines and their arguments, one
// line per effect, the good or bad sound, and the label of "seguir".
#include "rooms/room_fixture.hpp"
#include "screens/rooms/event_screen.hpp"

namespace naipora::testing {
namespace {

using ::testing::ElementsAre;
using screens::EventPhase;
using screens::EventScreen;
using namespace event_outcome;

// A result text that shows the relic and card the result lines are given.
const char* const kResultLines =
    "prueba-resultado-1 = R1 accesorio=[{ $accesorio }] carta=[{ $carta }]\n"
    "prueba-resultado-2 = R2\n";

// Every test gets a fresh run with one event screen open in it and feeds results straight to that
// screen, so the wording is tested apart from the choices that would normally produce it.
class EventOutcomeTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        open(naipora::Run::create(5, Region::Espana, 0), kResultLines);
        screen = &enter(std::make_unique<EventScreen>(EventState::create(held(), "gallinita")));
        // What the entry said and played is taken here and dropped, so the first call of word sees
        // the result's own lines and sound and nothing of the story.
        said();
        sounds();
    }

    // The result worded: the screen's menu labels, the sound on "sfx", what was said.
    struct Worded {
        Lines labels;
        std::string sound;
        Lines said;
    };
    // Hands the result to the screen without going through an option, then collects what it left
    // behind. It can be called again on the same screen, as the tables below do.
    Worded word(EventResult result) {
        screen->apply_outcome(*app, std::move(result));
        Worded w{labels(screen->menu), {}, said()};
        // The last play on "sfx" wins, and the sound stays empty when the result played none
        // there.
        for (const Played& p : plays())
            if (p.command.bus == "sfx") w.sound = p.name;
        return w;
    }

    // Not owned here: SetUp gives the screen away to enter and keeps only the address of what
    // comes back.
    EventScreen* screen = nullptr;
};

TEST_F(EventOutcomeTest, LinesFollowTheResultAndItsEffectsInOrder) {
    struct Case {
        const char* name;
        EventResult result;
        Lines labels;
        std::string_view sound;
    };
    EventResult nothing;
    nothing.key = "sin-texto";
    nothing.exact_key = true;
    // Gold{-15} is worded as a loss of 15 and Gold{0} as a gain of 0. With no relic or card among
    // the effects, the text keeps its two placeholders as they were written. The MaxHp{4} does not
    // make this mix sound good.
    EventResult gold;
    gold.key = "prueba-resultado";
    gold.outcomes = {Gold{-15}, Gold{0}, MaxHp{4}, NextVulnerable{1}};
    // The text's own argument takes the first relic, tupper, while each relic still gets its own
    // effect line. A card id that is not known leaves the text's argument blank, but the effect
    // line shows the raw id.
    EventResult gains;
    gains.key = "prueba-resultado";
    gains.outcomes = {RelicGained{"tupper"}, RelicGained{"estuche"}, CardGained{"no-existe"}};
    // Negative amounts are worded by their size, so Hp{-3} reads vida=3. The ids of the
    // transformed card are unknown too and are shown as they stand.
    EventResult changes;
    changes.key = "sin-texto";
    changes.outcomes = {Hp{-3},           MaxHp{-2},          CardUpgraded{"no-existe"}, CardTransformed{"vieja", "nueva"},
                        NextSaturation{2}, NextEnergy{1},      BossBlock{12}};
    EventResult healed;
    healed.key = "sin-texto";
    healed.outcomes = {Hp{5}};
    const Case cases[] = {
        {"no text and no effect", nothing, {"evento-continuar"}, sounds::eventos::RESULTADO_MALO},
        {"every other effect, none of them good",
         changes,
         {"evento-pierdes-vida vida=3", "evento-vida-maxima-baja vida=2", "evento-mejoras-carta carta=no-existe",
          "evento-carta-transformada antes=vieja carta=nueva", "evento-proximo-saturacion saturacion=2",
          "evento-proximo-energia energia=1", "evento-bloqueo-jefe bloqueo=12", "evento-continuar"},
         sounds::eventos::RESULTADO_MALO},
        {"hit points healed", healed, {"evento-curas vida=5", "evento-continuar"}, sounds::eventos::RESULTADO_BUENO},
        {"losses and a zero gain",
         gold,
         {"R1 accesorio=[{$accesorio}] carta=[{$carta}]", "R2", "evento-pierdes-oro oro=15", "evento-ganas-oro oro=0",
          "evento-vida-maxima-sube vida=4", "evento-proximo-vulnerable n=1", "evento-continuar"},
         sounds::eventos::RESULTADO_MALO},
        {"two relics and an unknown card",
         gains,
         {"R1 accesorio=[tupper] carta=[]", "R2", "evento-ganas-accesorio accesorio=tupper",
          "evento-ganas-accesorio accesorio=estuche", "evento-ganas-carta carta=no-existe", "evento-continuar"},
         sounds::eventos::RESULTADO_BUENO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Worded w = word(c.result);
        EXPECT_EQ(w.labels, c.labels);
        EXPECT_EQ(w.sound, c.sound);
        EXPECT_EQ(screen->phase, EventPhase::Resultado);
        EXPECT_EQ(screen->menu.items.back().id, "seguir");
        // A single label means there is only "seguir", so no result line exists to be read before
        // the hint.
        if (c.labels.size() == 1) {
            EXPECT_THAT(w.said, ElementsAre("evento-hint-leer")) << "only the hint";
            EXPECT_EQ(screen->last_line, "");
        } else {
            // However many lines there are, just the first is spoken on arrival; the others wait
            // in the menu.
            EXPECT_THAT(w.said, ElementsAre(c.labels[0], "evento-hint-leer"));
            EXPECT_EQ(screen->last_line, c.labels[0]);
        }
    }
}

// The cases overlap on purpose to fix which label wins: a fight comes before an upgrade, and an
// upgrade before the question of whether the event is finished.
TEST_F(EventOutcomeTest, SeguirIsLabelledByWhatComesNext) {
    EventResult base;
    base.key = "sin-texto";
    EventResult fight = base;
    fight.fight = EventFight{{"spam"}, std::nullopt, std::nullopt, CombatKind::Normal};
    // This result has an upgrade step as well, yet the label must announce the fight.
    fight.step = {EventStepKind::Upgrade, 0};
    EventResult upgrade = base;
    upgrade.step = {EventStepKind::Upgrade, run::ANY};
    // Unfinished like open_event below, but the pending card choice decides the label.
    upgrade.finishes = false;
    EventResult open_event = base;
    open_event.finishes = false;
    const std::pair<EventResult, std::string> cases[] = {
        {fight, "evento-empieza-combate"},
        {upgrade, "evento-elige-carta"},
        {base, "evento-continuar"},
        {open_event, "evento-elige"},
    };
    for (const auto& [result, label] : cases) {
        SCOPED_TRACE(label);
        EXPECT_EQ(word(result).labels.back(), label);
    }
}

TEST_F(EventOutcomeTest, AResultThatLeavesTheEventOpenGoesBackToTheOptions) {
    EventResult shaken;
    shaken.key = "sin-texto";
    shaken.exact_key = true;
    shaken.finishes = false;
    word(shaken);
    activate(screen->menu, "seguir");
    EXPECT_EQ(screen->phase, EventPhase::Opciones);
    // The cursor has to land on an option, whose ids start with "o-", and not on a story line
    // above them.
    EXPECT_TRUE(screen->menu.items[screen->menu.cursor].id.starts_with("o-"));
    EXPECT_EQ(top_as<EventScreen>(), screen);
}

}  // namespace
}  // namespace naipora::testing
