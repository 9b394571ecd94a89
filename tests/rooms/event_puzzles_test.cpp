// The listening puzzles: the lift's ride and its voice line on the audio
// clock, a can heard again alone at its place, the bus's question at each
// entry of its route, and a puzzle that never presents itself.
#include "rooms/room_fixture.hpp"
#include "screens/rooms/event_screen.hpp"

namespace naipora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using screens::EventPhase;
using screens::EventScreen;

// The story lines beyond the first, so that the sixth item can be reached.
const char* const kLongStories =
    "evento-ascensor-texto-2 = dos\nevento-ascensor-texto-3 = tres\n"
    "evento-ascensor-texto-4 = cuatro\nevento-ascensor-texto-5 = cinco\n";

// A puzzle schedules its sounds ahead with delays, so the tests can read a whole timeline at once
// and move the audio clock only to see when speech and questions arrive.
class EventPuzzleTest : public EventTest {
protected:
    // The sounds scheduled on "sfx" since the last call: name, delay, pan.
    struct Scheduled {
        std::string name;
        float delay;
        std::optional<float> pan;
    };
    // Reading also empties the list, which is why some tests call this and drop the result just
    // before the step they measure.
    std::vector<Scheduled> scheduled() {
        std::vector<Scheduled> out;
        for (const Played& p : plays())
            if (p.command.bus == "sfx") out.push_back({p.name, p.command.delay, p.command.pan});
        return out;
    }
};

// The doors sound at 0 s, floor i beeps at 1.2 * i, the ding follows the last beep by 1.5 s and
// the voice follows the ding by 1.2 s. For 3 floors that is 3.6 + 1.5 = 5.1 and then 6.3; for 7 it
// is 8.4 + 1.5 = 9.9 and then 11.1.
TEST_F(EventPuzzleTest, TheLiftRingsOncePerFloorAndSpeaksWhenTheRideEnds) {
    struct Case {
        std::uint32_t floors;
        float ding;
        double voice;
    };
    open(naipora::Run::create(3, Region::Espana, 0), kLongStories);
    set_option("acertijos-texto", true);
    for (const Case c : {Case{3, 5.1f, 6.3}, Case{7, 9.9f, 11.1}}) {
        SCOPED_TRACE(c.floors);
        EventScreen& s = event_screen("ascensor", [&](EventState& v) { v.floors = c.floors; });
        // From the first story line, five steps down reach index 5, the sixth item, and this is
        // what starts the ride.
        for (int i = 0; i < 5; ++i) press({Key::ArrowDown});
        ASSERT_TRUE(s.intro_played) << "presented on reaching the sixth item";
        const std::vector<Scheduled> ride = scheduled();
        // One sound for the doors, one for each floor and one ding: 5 sounds for 3 floors.
        ASSERT_EQ(ride.size(), c.floors + 2);
        EXPECT_EQ(ride.front().name, sounds::eventos::ASCENSOR_PUERTAS);
        EXPECT_FLOAT_EQ(ride.front().delay, 0.0f);
        // Index 0 is the doors, so the beep of floor i sits at index i.
        for (std::uint32_t i = 1; i <= c.floors; ++i) {
            EXPECT_EQ(ride[i].name, sounds::eventos::ASCENSOR_PITIDO);
            EXPECT_NEAR(ride[i].delay, 1.2 * i, 1e-5);
        }
        EXPECT_EQ(ride.back().name, sounds::eventos::ASCENSOR_DING);
        EXPECT_NEAR(ride.back().delay, c.ding, 1e-5);
        EXPECT_EQ(s.menu.items[5].id, "voz") << "the voice line joins after the five story lines";
        EXPECT_EQ(s.transcript.back(), "acertijo-llegada");
        EXPECT_EQ(s.transcript[s.transcript.size() - 2], "acertijo-pitido n=" + std::to_string(c.floors));

        said();
        // The two waits stand on either side of the expected moment: for 3 floors, silence at 6.29
        // s and speech by 6.31 s.
        hear(c.voice - 0.01);
        EXPECT_THAT(said(), IsEmpty());
        hear(0.02);
        // Said once: the voice line is the focused item, read with its place.
        const Lines voice = said();
        ASSERT_EQ(voice.size(), 1u);
        EXPECT_THAT(voice[0], StartsWith("evento-ascensor-voz"));
        // By now the voice line has been added to the transcript after the arrival. The spoken
        // form is that line plus the item's place, hence the same start but not the same text.
        EXPECT_THAT(voice[0], StartsWith(s.transcript.back()));
        EXPECT_NE(voice[0], s.transcript.back());
        idle(0.0f);  // the frame after the wait handles no key
        press({Key::ControlLeft, Key::ArrowUp});
        EXPECT_EQ(last_said(), s.transcript.back()) << "the review stands right after the voice line";
    }
}

TEST_F(EventPuzzleTest, AShakenCanIsHeardAloneAtItsPlace) {
    open(naipora::Run::create(3, Region::Espana, 0));
    EventScreen& s = event_screen("latas", [](EventState& v) { v.cans = {2, 0, 1}; });
    activate(s.menu, "o-agitar");
    scheduled();
    // The ids count from 1, so "x3" is cans[2], whose kind 1 gives the sound of solids. The delay
    // and pan below are those of the third place.
    activate(s.menu, "x3");
    const std::vector<Scheduled> heard = scheduled();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, sounds::eventos::LATA_SOLIDOS);
    EXPECT_NEAR(heard[0].delay, 0.3, 1e-6);
    EXPECT_EQ(heard[0].pan, 0.7f);
    EXPECT_EQ(s.phase, EventPhase::Opciones);
    EXPECT_EQ(s.menu.items[s.menu.cursor].id, "o-agitar") << "on the first option, not announced yet";

    said();
    // The screen is back on its options at once but stays silent until the wait of 3.3 s is over:
    // nothing at 3.29 s, the option at 3.31 s.
    hear(3.29);
    EXPECT_THAT(said(), IsEmpty());
    hear(0.02);
    EXPECT_THAT(said(), ElementsAre(StartsWith("evento-latas-opcion-agitar")));
}

// In the route a 1 is a stop and a 0 a traffic light. With {1, 0, 1} and stop number 2, the right
// place to get off is the third entry, because the light in between does not count as a stop.
TEST_F(EventPuzzleTest, TheBusAsksAtEveryEntryAndOnlyLetsThePlayerOffAtTheLast) {
    open(naipora::Run::create(3, Region::Espana, 0));
    EventScreen& s = event_screen("autobus", [](EventState& v) {
        v.route = {1, 0, 1};
        v.stop_number = 2;
    });
    activate(s.menu, "o-contar");
    EXPECT_EQ(last_said(), "acertijo-autobus-empieza");
    const auto first = scheduled();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].name, sounds::eventos::AUTOBUS_PARADA);
    EXPECT_NEAR(first[1].delay, 1.0, 1e-6);

    hear(3.6);
    EXPECT_EQ(s.menu.title, "evento-autobus-detencion");
    EXPECT_EQ(ids(s.menu), (Lines{"si", "no"}));
    // The frame after a wait ignores input, so one frame is let pass before each answer.
    idle();
    activate(s.menu, "no");
    EXPECT_EQ(scheduled().back().name, sounds::eventos::AUTOBUS_SEMAFORO);
    hear(3.6);
    idle();
    activate(s.menu, "no");
    hear(3.6);
    EXPECT_EQ(s.menu.title, "evento-autobus-final");
    // At the last entry "no" is gone, so the question cannot be put off any further.
    EXPECT_EQ(ids(s.menu), Lines{"si"});
    idle();
    activate(s.menu, "si");
    ASSERT_TRUE(s.follow_up);
    EXPECT_THAT(s.follow_up->key, ::testing::EndsWith("-acierto")) << "the third entry is the second stop";
}

// With the text transcript on, the lines a listening puzzle adds are where
// the review stands: Ctrl+ArrowUp says the first of them, not the title.
TEST_F(EventPuzzleTest, TheReviewStandsOnThePuzzlesFirstLine) {
    // The extra story lines make the menu long enough for the cans to present themselves, as in
    // the lift's test.
    open(naipora::Run::create(3, Region::Espana, 0),
         "evento-latas-texto-2 = dos\nevento-latas-texto-3 = tres\n"
         "evento-latas-texto-4 = cuatro\nevento-latas-texto-5 = cinco\n");
    set_option("acertijos-texto", true);
    EventScreen& cans = event_screen("latas", [](EventState& v) { v.cans = {2, 0, 1}; });
    for (int i = 0; i < 5; ++i) press({Key::ArrowDown});
    ASSERT_TRUE(cans.intro_played);
    hear(8.0);
    idle(0.0f);
    press({Key::ControlLeft, Key::ArrowUp});
    // The lines follow the order of the cans: kind 2 at place 1 is the sticky one, kind 0 at place
    // 2 the liquid one.
    EXPECT_EQ(last_said(), "acertijo-lata-pegajoso n=1");
    press({Key::ControlLeft, Key::ArrowDown});
    EXPECT_EQ(last_said(), "acertijo-lata-liquido n=2");

    EventScreen& bus = event_screen("autobus", [](EventState& v) {
        v.route = {1, 0, 1};
        v.stop_number = 2;
    });
    activate(bus.menu, "o-contar");
    hear(3.6);
    idle();
    activate(bus.menu, "no");
    hear(3.6);
    idle();
    // After the second entry the review has moved on to that entry's own line, the traffic light
    // with n=2, and does not go back to the first stop.
    press({Key::ControlLeft, Key::ArrowUp});
    EXPECT_EQ(last_said(), "acertijo-semaforo n=2");
}

TEST_F(EventPuzzleTest, APuzzleWithFiveItemsOrFewerNeverPresentsItself) {
    open(naipora::Run::create(3, Region::Espana, 0));
    EventScreen& s = event_screen("latas");
    ASSERT_LE(s.menu.items.size(), 5u);
    // Six steps are more than the menu has items, so its end is reached whatever the cursor does
    // there.
    for (int i = 0; i < 6; ++i) press({Key::ArrowDown});
    EXPECT_FALSE(s.intro_played);
    EXPECT_THAT(scheduled(), IsEmpty());
}

}  // namespace
}  // namespace naipora::testing
