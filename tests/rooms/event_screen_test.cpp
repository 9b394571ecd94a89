// The event screen: its entry and review keys, the phases and what Escape
// does in each, the answers it hands to the resolution, the fight and the
// upgrade that follow a result, leaving the room, and the deaf wait for a
// puzzle's sounds with the frame after it.
#include <limits>

#include "support/document_writes.hpp"
#include "rooms/room_fixture.hpp"
#include "run/event_resolution.hpp"
#include "screens/rooms/event_screen.hpp"

namespace naipora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using screens::EventPhase;
using screens::EventScreen;

using EventScreenTest = EventTest;

// The review holds the title and then the story, and it starts on the first story line. One step
// up therefore reaches the title, and steps down stop at the end without wrapping.
TEST_F(EventScreenTest, EntryReadsTheStoryAndTheReviewStartsOnTitleAndFirstLine) {
    open(naipora::Run::create(11, Region::Espana, 0));
    EventScreen& s = enter(std::make_unique<EventScreen>(EventState::create(held(), "gallinita")));
    EXPECT_THAT(said(), ElementsAre(StartsWith("evento-gallinita-titulo"), StartsWith("evento-gallinita-texto-1"),
                                    "evento-hint-leer"));
    EXPECT_EQ(s.menu.cursor, 0u) << "the menu is not announced: its cursor is on the line just read";

    press({Key::ControlLeft, Key::ArrowUp});
    EXPECT_THAT(last_said(), StartsWith("evento-gallinita-titulo"));
    press({Key::ControlLeft, Key::ArrowDown});
    EXPECT_THAT(last_said(), StartsWith("evento-gallinita-texto-1"));
    press({Key::ControlLeft, Key::ArrowDown});
    EXPECT_THAT(last_said(), StartsWith("evento-gallinita-texto-1")) << "the end stays on the last line";
    // Ctrl+L repeats the line the review stands on, and the right Ctrl works as well as the left.
    press({Key::ControlRight, Key::KeyL});
    EXPECT_THAT(last_said(), StartsWith("evento-gallinita-texto-1"));
    // The gold and hit point keys answer from the run itself and leave the review and the menu
    // where they are.
    press({Key::ControlLeft, Key::KeyG});
    EXPECT_EQ(last_said(), "info-oro oro=99");
    press({Key::ControlLeft, Key::KeyH});
    EXPECT_EQ(last_said(), "info-vida vida=70 max=70");
    EXPECT_EQ(s.menu.cursor, 0u) << "the menu gets nothing while Ctrl is held";
}

// Each row brings an event into one phase by activating items, then presses Escape. In the number
// and object forms nothing has been answered yet, so going back is allowed; a result or a card
// choice has to be completed.
TEST_F(EventScreenTest, EscapeGoesBackOnlyFromTheNumberAndObjectForms) {
    open(naipora::Run::create(11, Region::Latam, 0));
    struct Case {
        std::string_view event;
        std::vector<std::string> items;  // activated in turn
        EventPhase phase;
        bool back_to_options;
    };
    const Case cases[] = {
        {"gallinita", {}, EventPhase::Opciones, false},
        {"ascensor", {"o-contar"}, EventPhase::Numero, true},
        {"latas", {"o-abrir"}, EventPhase::Objeto, true},
        {"gallinita", {"o-jugar"}, EventPhase::Resultado, false},
        {"pinata", {"o-pegar", "seguir"}, EventPhase::Mejorar, false},
    };
    for (const Case& c : cases) {
        // The phase is part of the trace because "gallinita" appears twice.
        SCOPED_TRACE(std::string(c.event) + " phase " + std::to_string(static_cast<int>(c.phase)));
        EventScreen& s = event_screen(c.event);
        for (const std::string& id : c.items) activate(s.menu, id);
        ASSERT_EQ(s.phase, c.phase);
        // Speech and sounds of the way here are dropped, so the checks below see just what Escape
        // caused.
        said();
        sounds();
        press({Key::Escape});
        // Only the menu's back sound (when not inside its short cooldown).
        EXPECT_THAT(sounds(), ::testing::Each(std::string("ui/atras")));
        if (c.back_to_options) {
            EXPECT_EQ(s.phase, EventPhase::Opciones);
            EXPECT_TRUE(s.menu.items[s.menu.cursor].id.starts_with("o-")) << "on the first option";
            // Going back has to announce the option the cursor lands on; a refused Escape says
            // nothing.
            EXPECT_THAT(said(), ::testing::Not(IsEmpty()));
        } else {
            EXPECT_EQ(s.phase, c.phase);
            EXPECT_THAT(said(), IsEmpty());
        }
        EXPECT_EQ(top_as<EventScreen>(), &s) << "an event is never left with Back";
    }

    // The bus's question: Escape keeps it.
    EventScreen& bus = event_screen("autobus");
    // The bus stays out of the table because its question appears only after sounds, which need a
    // wait and one more frame before a key counts.
    activate(bus.menu, "o-contar");
    hear(3.6);
    idle();
    ASSERT_EQ(bus.phase, EventPhase::Autobus);
    sounds();
    press({Key::Escape});
    EXPECT_EQ(bus.phase, EventPhase::Autobus);
    EXPECT_EQ(ids(bus.menu), (Lines{"si", "no"}));
}

// The right answer is 4, so 4 succeeds and 5 fails. A NaN or a missing number item must still
// resolve to an ordinary failed answer instead of leaving the form without a result.
TEST_F(EventScreenTest, TheNumberFormAnswersItsValueAndZeroWhenThereIsNone) {
    open(naipora::Run::create(11, Region::Espana, 0));
    struct Case {
        const char* name;
        std::function<void(auralith::Menu&)> set;
        const char* result;
    };
    const Case cases[] = {
        {"the floors counted", [](auralith::Menu& m) { m.items[0].number_field->value = 4; }, "-acierto"},
        {"another count", [](auralith::Menu& m) { m.items[0].number_field->value = 5; }, "-fallo"},
        {"NaN", [](auralith::Menu& m) { m.items[0].number_field->value = std::numeric_limits<double>::quiet_NaN(); },
         "-fallo"},
        {"no number item", [](auralith::Menu& m) { m.items.erase(m.items.begin()); }, "-fallo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventScreen& s = event_screen("ascensor", [](EventState& v) { v.floors = 4; });
        activate(s.menu, "o-contar");
        ASSERT_EQ(s.phase, EventPhase::Numero);
        EXPECT_EQ(ids(s.menu), (Lines{"n", "aceptar", "volver"}));
        EXPECT_EQ(s.menu.items[0].number_field->value, 1.0) << "the form starts at its minimum";
        // The menu is changed in place after the form opens, so "aceptar" has to cope with
        // whatever it finds. Once the first item is erased, "aceptar" itself stands at index 0,
        // which is why it is activated by id.
        c.set(s.menu);
        activate(s.menu, "aceptar");
        ASSERT_TRUE(s.follow_up);
        EXPECT_THAT(s.follow_up->key, EndsWith(c.result));
        EXPECT_EQ(s.phase, EventPhase::Resultado);
    }
}

TEST_F(EventScreenTest, AnObjectIdWithASignParsesAndOneThatDoesNotDoesNothing) {
    open(naipora::Run::create(11, Region::Espana, 0));
    EventScreen& s = event_screen("latas", [](EventState& v) { v.cans = {0, 1, 2}; });
    activate(s.menu, "o-abrir");
    ASSERT_EQ(s.phase, EventPhase::Objeto);
    EXPECT_EQ(ids(s.menu), (Lines{"x1", "x2", "x3", "volver"}));
    EXPECT_THAT(s.menu.items[0].label, StartsWith("evento-latas-lata"));
    // The id is rewritten in the live menu. The part after the "x" reads as +2, a place counted
    // from 1, so cans[1] with kind 1 is opened and gives the chickpeas.
    s.menu.items[1].id = "x+2";
    activate(s.menu, "x+2");
    ASSERT_TRUE(s.follow_up);
    EXPECT_THAT(s.follow_up->key, EndsWith("-resultado-garbanzos")) << "the can at place 2";

    EventScreen& other = event_screen("latas");
    activate(other.menu, "o-abrir");
    // The run's count of random draws is the witness: if it has not moved, and the phase and
    // follow-up have not either, the bad id had no effect.
    const std::uint64_t streams = held().rng_calls;
    other.menu.items[0].id = "xz";
    activate(other.menu, "xz");
    EXPECT_EQ(other.phase, EventPhase::Objeto);
    EXPECT_FALSE(other.follow_up);
    EXPECT_EQ(held().rng_calls, streams) << "nothing was resolved";
}

// The enemies first get their hit points for the level, and the event's 150 percent is applied to
// that figure. The expected values come from starting the same fight on a copy of the run.
TEST_F(EventScreenTest, AFightAtAPercentageOfHitPointsComesAfterTheLevelsScaling) {
    open(naipora::Run::create(11, Region::Espana, 1));
    EventScreen& s = event_screen("sueno-colores");
    activate(s.menu, "o-chistes");
    ASSERT_TRUE(s.follow_up && s.follow_up->fight);
    EXPECT_EQ(s.menu.items.back().label, "evento-empieza-combate") << "the result is read before the fight";
    ASSERT_EQ(s.follow_up->fight->hp_percent, 150);

    // This must be a copy made before "seguir". It starts from the same random state as the real
    // run, so it gives the same enemies, and its draws do not disturb the real one.
    naipora::Run scratch = held();
    const Combat reference = scratch.start_combat(s.follow_up->fight->enemies, CombatKind::Normal, false);
    activate(s.menu, "seguir");
    auto* fight = top_as<screens::CombatScreen>();
    ASSERT_NE(fight, nullptr) << "the fight replaces the event";
    ASSERT_TRUE(fight->combat);
    ASSERT_EQ(fight->combat->enemies.size(), reference.enemies.size());
    for (std::size_t i = 0; i < reference.enemies.size(); ++i) {
        // Multiplying before the whole-number division sets the rounding: 33 would give 4950 / 100
        // = 49. Current and maximum hit points both take this value, so the enemies start at full
        // health.
        const std::int32_t expected = reference.enemies[i].max_hp * 150 / 100;
        EXPECT_EQ(fight->combat->enemies[i].hp, expected);
        EXPECT_EQ(fight->combat->enemies[i].max_hp, expected);
    }
    EXPECT_EQ(held().state, RunState::InRoom) << "the node ends with the fight's own flow";
}

// When the upgrade step finds no card to offer, "seguir" must leave the room directly and not open
// an empty list.
TEST_F(EventScreenTest, AnUpgradeWithNothingToUpgradeLeavesTheRoomInOneWrite) {
    open(naipora::Run::create(11, Region::Espana, 0));
    EventScreen& s = event_screen("reflotar-2009");
    activate(s.menu, "o-contestar");
    ASSERT_EQ(s.menu.items.back().label, "evento-elige-carta");
    // The deck is filled with upgraded cards only after the answer, so the result still promises a
    // choice and the lack of cards is met at "seguir".
    for (DeckCard& card : held().deck) card.upgraded = true;

    // The counter is created just before leaving, so the earlier saves of the event do not count.
    // Closing the node and returning to the map must reach the disk together.
    DocumentWrites writes(root / "data" / "save.json");
    activate(s.menu, "seguir");
    EXPECT_EQ(writes.take(), 1u);
    EXPECT_EQ(top_as<EventScreen>(), nullptr) << "popped";
    EXPECT_EQ(held().state, RunState::Map);
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE));
    EXPECT_TRUE(run::has_saved_run(*app));
}

TEST_F(EventScreenTest, AnUpgradeResultOffersTheCardsAndUpgradesTheOneChosen) {
    open(naipora::Run::create(11, Region::Espana, 0));
    EventScreen& s = event_screen("reflotar-2009");
    activate(s.menu, "o-contestar");
    activate(s.menu, "seguir");
    ASSERT_EQ(s.phase, EventPhase::Mejorar);
    EXPECT_EQ(s.menu.title, "evento-elige-carta");
    EXPECT_EQ(s.menu.items.back().id, "nada");
    said();
    sounds();
    // Card ids count from 0, unlike the "x" ids of the objects: "u1" is deck[1], the second card.
    activate(s.menu, "u1");
    EXPECT_TRUE(held().deck[1].upgraded);
    EXPECT_THAT(sounds(), ::testing::Contains(std::string(sounds::eventos::CARTA_MEJORAR)));
    EXPECT_THAT(said(), ::testing::Contains(StartsWith("evento-mejoras-carta carta=")));
    // Choosing a card also ends the event, so its screen is gone without another "seguir".
    EXPECT_EQ(top_as<EventScreen>(), nullptr);
}

// The screen is deaf while a puzzle's sounds play and for one frame more, so that a key pressed
// during the wait does not act on the menu that has just been announced.
TEST_F(EventScreenTest, KeysDuringTheSoundsAndInTheFrameAfterThemAreIgnored) {
    open(naipora::Run::create(11, Region::Espana, 0));
    EventScreen& s = event_screen("latas");
    activate(s.menu, "o-agitar");
    activate(s.menu, "x1");  // a can shaken: heard again alone, 3.3 s in all
    ASSERT_FALSE(std::holds_alternative<screens::event_pending::None>(s.pending));
    said();
    const std::size_t cursor = s.menu.cursor;
    // One key for each path that must be closed: the menu, the review and the help reader.
    press({Key::ArrowDown});
    press({Key::ControlLeft, Key::KeyL});
    press({Key::F1});
    EXPECT_EQ(s.menu.cursor, cursor);
    EXPECT_THAT(said(), IsEmpty());
    EXPECT_EQ(top_as<EventScreen>(), &s);

    // The wait ends in a frame with ArrowDown down; F1 goes down in the next.
    app->audio.advance(3.4);
    // Keys and frames are driven by hand to choose the frame each key falls in. At 3.4 s the wait
    // of 3.3 s is over, so this tick announces the option although ArrowDown is held, and the
    // cursor must not move.
    app->input.key_down(Key::ArrowDown, false);
    app->tick(0.0f);
    EXPECT_THAT(said(), ElementsAre(StartsWith("evento-latas-opcion-agitar")));
    app->input.key_up(Key::ArrowDown);
    app->input.key_down(Key::F1, false);
    app->tick(0.0f);
    app->input.key_up(Key::F1);
    idle(0.0f);
    EXPECT_EQ(top_as<EventScreen>(), &s);
    EXPECT_EQ(s.menu.cursor, cursor);
    // The same F1 now opens the reader, which shows that it was the wait that held it back before.
    press({Key::F1}, 0.0f);
    EXPECT_NE(top_as<auralith::TextReaderScreen>(), nullptr) << "then the keys act again";
}

// The wait normally ends by the audio clock. If that clock stands still, the play clock releases
// the screen after 3.3 + 0.5 = 3.8 s, so the player is not locked out.
TEST_F(EventScreenTest, AStoppedAudioClockReleasesTheScreenHalfASecondAfterTheWait) {
    open(naipora::Run::create(11, Region::Espana, 0));
    EventScreen& s = event_screen("latas");
    activate(s.menu, "o-agitar");
    activate(s.menu, "x2");
    said();
    // The audio clock never moves: only the play clock runs, 3.75 s of it.
    for (int i = 0; i < 15; ++i) idle(0.25f);
    EXPECT_THAT(said(), IsEmpty()) << "still waiting before 3.3 + 0.5 s";
    // Fifteen frames of 0.25 s make 3.75 s, just short of the limit; this one brings the total to
    // 3.85 s and passes it.
    idle(0.1f);
    EXPECT_THAT(said(), ElementsAre(StartsWith("evento-latas-opcion-agitar")));
}

}  // namespace
}  // namespace naipora::testing
