// The map screen on a headless App with the run of seed 3: the keys and
// what they play and say, two-press travel, entry, resume and leaving.
#include <gmock/gmock.h>

#include "map/map_fixture.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/map/intro_screen.hpp"

namespace naipora {
namespace {

using auralith::Key;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using testing::Lines;
using testing::MapAppTest;
using screens::MapScreen;

// Each test puts a run on the map, presses chords and then compares the sounds, the spoken lines
// and the top screen. Reading said() or sounds() also moves past what it returns, so a bare call
// to either discards earlier output and the next check sees only what follows.
class MapScreenTest : public MapAppTest {};

struct KeyCase {
    const char* name;
    // Absent means no room of the act has been entered yet. The focus then starts on a first step,
    // here 25, and not on a node above the current one.
    std::optional<std::uint64_t> pos;  // the node entered last; none before the act's first
    // The keys of one inner list are held together; the outer list is pressed in order. {{Slash},
    // {ShiftLeft, Slash}} is therefore two presses, the second with Shift.
    std::vector<std::vector<Key>> chords;
    // Compared in full and in order while the map stays on top, but only as a subset once another
    // screen has opened.
    Lines sounds;
    std::optional<std::string> last_said;  // "" when nothing was said; absent: not checked
    // Always checked, unlike last_said: an absent value here demands that no node has the focus.
    std::optional<std::uint64_t> focus;
    std::string top = "mapa";
};

// Seed 3, act 1: floor 1 holds 25, 0 and 12 (lanes 2, 3, 5); 0 leads to 1
// (lane 4), which forks to 20 (lane 3) and 2 (lane 5); 12 leads to 13 (lane
// 5), which leads to 2 as well. 24 is on floor 12, 35 the boss.
TEST_F(MapScreenTest, KeysMoveTheFocusAndSayWhereItIs) {
    // A move that lands plays two sounds, the step and then the kind of node reached. One that
    // can't be made plays only "mapa/borde".
    const std::string combate = "mapa/nodo-combate";
    // The two "down" cases at a fork belong together. Both walk 25, 0, 12, then up to 13 and up to
    // 2, which can be reached from 1 (lane 4) and from 13 (lane 5). Going straight down returns to
    // 13, the node left. A step left and right again ends on the same node 2 but forgets that
    // path, so down takes the lowest lane and lands on 1.
    const std::vector<KeyCase> cases = {
        {"down on a first step before the act's first node", std::nullopt, {{Key::ArrowDown}}, {"mapa/borde"},
         "mapa-inicio-rama", 25},
        {"down on a first step says the current node", 0, {{Key::ArrowDown}}, {"mapa/borde"},
         "mapa-nodo-actual tipo=mapa-nodo-combate piso=1 columna=4 mapa-sin-bifurcacion rama=mapa-rama-derecha "
         "tipo=mapa-nodo-evento columna=5",
         1},
        {"sideways to the end of the floor", std::nullopt, {{Key::ArrowRight}, {Key::ArrowRight}, {Key::ArrowRight}},
         {"mapa/mover", combate, "mapa/mover", combate, "mapa/borde"}, std::nullopt, 12},
        {"sideways at the first lane", std::nullopt, {{Key::ArrowLeft}}, {"mapa/borde"}, "", 25},
        {"sideways skips nodes out of reach", 0, {{Key::ArrowUp}, {Key::ArrowLeft}, {Key::ArrowRight}},
         {"mapa/mover", "mapa/nodo-evento", "mapa/borde", "mapa/mover", "mapa/nodo-tienda"}, std::nullopt, 2},
        {"up then down goes back to the node left, off the lowest lane", std::nullopt,
         {{Key::ArrowRight}, {Key::ArrowRight}, {Key::ArrowUp}, {Key::ArrowUp}, {Key::ArrowDown}},
         {"mapa/mover", combate, "mapa/mover", combate, "mapa/mover", "mapa/nodo-evento", "mapa/mover",
          "mapa/nodo-tienda", "mapa/mover", "mapa/nodo-evento"},
         std::nullopt, 13},
        {"after a sideways move the way down is the lowest lane", std::nullopt,
         {{Key::ArrowRight}, {Key::ArrowRight}, {Key::ArrowUp}, {Key::ArrowUp}, {Key::ArrowLeft}, {Key::ArrowRight},
          {Key::ArrowDown}},
         {"mapa/mover", combate, "mapa/mover", combate, "mapa/mover", "mapa/nodo-evento", "mapa/mover",
          "mapa/nodo-tienda", "mapa/mover", "mapa/nodo-evento", "mapa/mover", "mapa/nodo-tienda", "mapa/mover",
          "mapa/nodo-evento"},
         std::nullopt, 1},
        {"up on the boss", 24, {{Key::ArrowUp}}, {"mapa/borde"}, "", 35},
        {"period without focus finds the map's first point of interest", 35, {{Key::Backslash}, {Key::Period}},
         {"mapa/punto-interes", "mapa/nodo-tienda"}, std::nullopt, 2},
        {"comma without focus finds none", 35, {{Key::Backslash}, {Key::Comma}}, {"mapa/borde"}, "mapa-poi-ninguno",
         std::nullopt},
        {"a mark put and taken off", std::nullopt, {{Key::Slash}, {Key::ShiftLeft, Key::Slash}},
         {"mapa/marca", "mapa/marca-quitar"}, "mapa-marca-quitada", 25},
        {"Ctrl+Shift+Slash without marks", std::nullopt, {{Key::ControlLeft, Key::ShiftLeft, Key::Slash}},
         {"mapa/marca-quitar"}, "mapa-marcas-borradas", 25},
        {"Ctrl+Slash does nothing", std::nullopt, {{Key::ControlLeft, Key::Slash}}, {}, "", 25},
        {"Alt+D does nothing", std::nullopt, {{Key::AltLeft, Key::KeyD}}, {}, "", 25},
        {"Ctrl+Alt+H says the hit points", std::nullopt, {{Key::ControlLeft, Key::AltLeft, Key::KeyH}}, {},
         "info-vida vida=70 max=70", 25},
        {"Ctrl+G and Ctrl+N", std::nullopt, {{Key::ControlLeft, Key::KeyG}, {Key::ControlLeft, Key::KeyN}}, {},
         "info-jefe jefe=cadena", 25},
        {"Ctrl+L repeats the last description", std::nullopt, {{Key::ArrowRight}, {Key::ControlLeft, Key::KeyL}},
         {"mapa/mover", combate},
         "mapa-nodo tipo=mapa-nodo-combate piso=1 columna=4 pasos=1 mapa-sin-bifurcacion rama=mapa-rama-derecha "
         "tipo=mapa-nodo-evento columna=5 mapa-caminos lista=mapa-camino tipo=mapa-nodo-combate columna=3, "
         "mapa-camino tipo=mapa-nodo-combate columna=6",
         0},
        {"Shift+D opens the deck", std::nullopt, {{Key::ShiftLeft, Key::KeyD}}, {"ui/menu-abrir"}, std::nullopt, 25,
         "pila"},
        {"T opens the relics", std::nullopt, {{Key::KeyT}}, {"ui/menu-abrir"}, std::nullopt, 25, "pila"},
        {"C opens the potions", std::nullopt, {{Key::KeyC}}, {"ui/menu-abrir"}, std::nullopt, 25, "consumibles"},
        {"Escape opens the pause menu", std::nullopt, {{Key::Escape}}, {}, std::nullopt, 25, "pausa"},
        {"F1 opens the help", std::nullopt, {{Key::F1}}, {"ui/ayuda"}, std::nullopt, 25, "ayuda"},
    };
    // The screens left by one case are popped down to the bottom one before the next, since
    // several cases end with a list, the help or the pause menu over the map.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        while (app->screens.size() > 1) app->pop_screen();
        enter_map(seed3_run(c.pos));
        keys(c.chords);
        // Both are kept in locals because a second read would no longer return the same lines, and
        // the checks below use them more than once.
        const Lines spoken = said();
        const Lines played = sounds();
        const bool opened_screen = c.top != "mapa";
        if (!opened_screen) EXPECT_EQ(played, c.sounds);
        // The opened screen may play sounds of its own, so the listed ones only have to be among
        // them. The Escape case lists none and so accepts any.
        if (opened_screen) EXPECT_THAT(played, ::testing::IsSupersetOf(c.sounds));
        // Silence is turned into "" before comparing: back() on an empty list is undefined, and
        // cases such as "sideways at the first lane" expect nothing said.
        if (c.last_said) EXPECT_EQ(spoken.empty() ? std::string() : spoken.back(), *c.last_said);
        // The map is looked up even when it is covered, which shows that opening the deck or the
        // help leaves the focus on 25.
        EXPECT_EQ(map().focus, c.focus);
        EXPECT_EQ(top_name(), c.top);
    }
}

TEST_F(MapScreenTest, TheDeckAndRelicListsNameEveryIdEvenUnknownOnes) {
    naipora::Run run = seed3_run();
    // Appended last, while the list is expected in sorted order, and its line has to be the bare
    // id.
    run.deck.push_back({"carta-perdida", false});
    // Leaves the relic list empty, so that its placeholder line can be checked below.
    run.relics.clear();
    enter_map(std::move(run));
    press({Key::KeyD});
    // A reference into the screen on top. It must not be used after the Escape below, which closes
    // that screen.
    const auto& deck = top_as<auralith::TextReaderScreen>().reader;
    EXPECT_EQ(deck.title, "info-pila pila=pila-mazo n=" + std::to_string(held().deck.size()));
    // One line for each card held: copies of the same card are not merged.
    EXPECT_EQ(deck.lines.size(), held().deck.size());
    EXPECT_TRUE(std::is_sorted(deck.lines.begin(), deck.lines.end()));
    EXPECT_TRUE(contains(deck.lines, "carta-perdida"));

    // A screen can ignore the keys of the frame after it opens; without this quiet frame the
    // Escape could be lost and T would reach the deck list.
    idle();
    press({Key::Escape});
    press({Key::KeyT});
    const auto& relics = top_as<auralith::TextReaderScreen>().reader;
    EXPECT_EQ(relics.title, "combate-accesorios");
    EXPECT_THAT(relics.lines, ElementsAre("info-sin-accesorios"));
}

TEST_F(MapScreenTest, TravelNeedsTwoPressesOnTheSameNode) {
    enter_map(seed3_run());
    press({Key::Enter});
    EXPECT_THAT(sounds(), ElementsAre("ui/confirmar-pendiente"));
    EXPECT_THAT(said(), ElementsAre("confirmar-viajar nodo=mapa-nodo-combate"));
    // The request is tied to a node id and not to a plain flag, so it can only confirm travel to
    // 25.
    EXPECT_EQ(map().pending_confirm, 25u);

    // A move away and back asks again.
    keys({{Key::ArrowRight}, {Key::ArrowLeft}});
    // Right goes to 0 and left comes back to 25, so the focus is the same as at the first press.
    // The move itself drops the request.
    EXPECT_EQ(map().pending_confirm, std::nullopt);
    press({Key::Enter});
    // The last line and sound are taken because the two moves before this press have spoken and
    // played as well.
    EXPECT_EQ(said().back(), "confirmar-viajar nodo=mapa-nodo-combate");
    EXPECT_EQ(sounds().back(), "ui/confirmar-pendiente");
    EXPECT_EQ(top_name(), "mapa");

    press({Key::Enter});
    // The first sound and line are taken here, as the fight that opens in the same press adds its
    // own after them.
    EXPECT_EQ(sounds().front(), "mapa/viajar");
    EXPECT_EQ(said().front(), "mapa-viajas tipo=mapa-nodo-combate");
    EXPECT_EQ(top_name(), "combate");
    EXPECT_EQ(map().focus, std::nullopt);
    // Read back from the file and not from the run in memory: entering a node has already written
    // it to disk.
    EXPECT_EQ(auralith::Storage::load(save_file()).get_u64("partida-nodo"), 25u);
}

TEST_F(MapScreenTest, HomeBetweenThePressesKeepsTheTravelPending) {
    enter_map(seed3_run());
    // Enter asks for 25, right moves to 0 and drops the request, and Home brings the focus back to
    // 25 without restoring it.
    keys({{Key::Enter}, {Key::ArrowRight}, {Key::Home}});
    EXPECT_EQ(map().pending_confirm, std::nullopt) << "the move cleared it";
    // This time Home finds the focus already on 25. Nothing moves, so the request stays and the
    // next Enter travels.
    keys({{Key::Enter}, {Key::Home}});
    EXPECT_THAT(said(), ::testing::IsSupersetOf({std::string("mapa-inicio-rama")}));
    EXPECT_EQ(map().pending_confirm, 25u);
    press({Key::Enter});
    EXPECT_EQ(top_name(), "combate");
}

TEST_F(MapScreenTest, EnterTwoFloorsAheadIsRefusedAndWritesNothing) {
    enter_map(seed3_run());
    // From 25 this goes to floor 2, which can't be entered while no node of floor 1 has been.
    press({Key::ArrowUp});
    sounds();
    said();
    // Comparing the whole file catches a change to any stored value, not just to the node.
    const std::string before = save_bytes();
    press({Key::Enter});
    EXPECT_THAT(sounds(), ElementsAre("ui/error"));
    EXPECT_THAT(said(), ElementsAre("mapa-viaje-solo-siguientes"));
    // Nothing is left pending, so a second Enter on the same node would not travel either.
    EXPECT_EQ(map().pending_confirm, std::nullopt);
    EXPECT_EQ(save_bytes(), before);
    EXPECT_EQ(top_name(), "mapa");
}

TEST_F(MapScreenTest, AHeldArrowMovesOnce) {
    enter_map(seed3_run());
    app->input.key_down(Key::ArrowRight, false);
    app->tick(1.0f / 60.0f);
    // Thirty repeats, one for each frame of 1/60 s, hold the key for half a second. If they
    // counted, the focus would pass 0, reach 12 and play "mapa/borde".
    for (int i = 0; i < 30; ++i) {
        app->input.key_down(Key::ArrowRight, true);
        app->tick(1.0f / 60.0f);
    }
    app->input.key_up(Key::ArrowRight);
    // A frame of no length lets the release be handled without any time passing.
    app->tick(0.0f);
    EXPECT_EQ(map().focus, 0u);
    EXPECT_EQ(sounds(), (Lines{"mapa/mover", "mapa/nodo-combate"}));
}

// The room left open comes next: the map says only its act, and the room's
// entry follows it in the same frame, queued, so neither cuts the other.
TEST_F(MapScreenTest, AContinuedRunEntersItsOpenNodeWithoutAskingAndSaysOnlyTheAct) {
    // The run has entered no node, so the 25 can only come from the entry argument. The last
    // argument leaves the first frame to the test, which can then check that entering says nothing
    // by itself.
    enter_map(seed3_run(), MapScreen::for_continued_run(25), false);
    EXPECT_THAT(said(), ElementsAre()) << "entry is silent";

    idle();
    EXPECT_EQ(top_name(), "combate");
    EXPECT_EQ(held().pos, 25u);
    const Lines entered = said();
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(entered[0], "partida-acto acto=1 titulo=acto-1-titulo");
    EXPECT_THAT(entered[1], StartsWith("combate-empieza"));
    EXPECT_FALSE(contains(entered, "confirmar-viajar nodo=mapa-nodo-combate"));
    // The speech's own list still holds the lines said() has returned, and adds to each its frame
    // and whether it interrupts.
    const std::vector<auralith::SpokenLine> lines = app->speech.spoken_lines();
    const auto act = std::find_if(lines.begin(), lines.end(),
                                  [](const auto& l) { return l.text.starts_with("partida-acto"); });
    ASSERT_NE(act, lines.end());
    ASSERT_NE(act + 1, lines.end());
    // Only the act cuts what was being said. If the room's line interrupted too, the act would be
    // cut in the frame it began.
    EXPECT_TRUE(act->interrupt);
    EXPECT_FALSE((act + 1)->interrupt);
    EXPECT_EQ((act + 1)->frame, act->frame);

    // Back on the map after the room, the act is not announced again.
    app->pop_screen();
    EXPECT_THAT(said(), ::testing::Not(::testing::Contains(StartsWith("partida-acto"))));
    EXPECT_EQ(app->audio.current_music(), "musica/mapa-a1");
}

TEST_F(MapScreenTest, ANewRunHearsTheIntroductionBeforeTheAct) {
    enter_map(seed3_run(), MapScreen::for_new_run(), false);
    EXPECT_THAT(said(), ElementsAre()) << "entry is silent";
    // The map's music waits as well: it starts only once the introduction has closed.
    EXPECT_EQ(app->audio.current_music(), std::nullopt);

    idle();
    EXPECT_EQ(top_name(), "intro");
    EXPECT_THAT(said(), ElementsAre("menu-nueva-partida", "intro-1", "intro-pista"));
    idle();  // the frame after the introduction opened ignores the keys
    press({Key::ArrowDown});
    EXPECT_EQ(said().back(), "intro-2");

    press({Key::Enter});
    EXPECT_TRUE(contains(sounds(), "ui/confirmar"));
    EXPECT_EQ(top_name(), "mapa");
    const Lines resumed = said();
    ASSERT_EQ(resumed.size(), 2u) << "no status line";
    // A new run hears the act's opening text after its title, whereas the continued run above gets
    // the title alone.
    EXPECT_THAT(resumed[0], StartsWith("partida-acto acto=1 titulo=acto-1-titulo acto-1-entrada-1"));
    EXPECT_THAT(resumed[1], StartsWith("mapa-nodo tipo=mapa-nodo-combate piso=1 columna=3"));
    EXPECT_EQ(app->audio.current_music(), "musica/mapa-a1");
    // Remembering the act is what makes later returns to the map say the status line and not the
    // act again.
    EXPECT_EQ(map().announced_act, 1);
}

TEST_F(MapScreenTest, ResumingAfterARoomSaysTheStatusAndAnewActAnnouncesIt) {
    enter_map(seed3_run());
    // Pushing and popping a plain screen makes the map resume as it does after a room, with
    // nothing in the run changed.
    app->push_screen(std::make_unique<testing::PlainScreen>());
    app->pop_screen();
    const Lines same_act = said();
    ASSERT_EQ(same_act.size(), 2u);
    EXPECT_EQ(same_act[0], "mapa-titulo acto=1 info-vida vida=70 max=70");

    app->push_screen(std::make_unique<testing::PlainScreen>());
    // The act changes while the map is covered, so the map only finds out on resuming, by
    // comparing it with the act last announced.
    ASSERT_TRUE(held().advance_act());
    app->pop_screen();
    EXPECT_THAT(said().front(), StartsWith("partida-acto acto=2 titulo=acto-2-titulo acto-2-entrada-1"));
    EXPECT_EQ(app->audio.current_music(), "musica/mapa-a2");
    EXPECT_EQ(map().focus, held().map.start_nodes().front()) << "the focus of act 1 means nothing on act 2's map";
}

TEST_F(MapScreenTest, ANewActTellsWhatTheActChangeHealedAndChargedOnce) {
    enter_map(seed3_run());
    app->push_screen(std::make_unique<testing::PlainScreen>());
    naipora::Run& run = held();
    run.hp = 30;
    run.gold = 55;
    run.relics.push_back({"licencia-jaws", 0});
    run.relics.push_back({"suscripcion-premium", 0});
    run.state = RunState::BossReward;
    run::act_completed(*app);
    // Drops what was said so far, so that front() below is the first line of the resume.
    said();
    app->pop_screen();
    // Three quarters of the 40 missing, then the fees in turn, the second
    // taking what the first left.
    EXPECT_THAT(said().front(),
                HasSubstr("acto-2-entrada-2 mapa-acto-curacion vida=30 total=60 max=70 mapa-acto-cuota "
                          "accesorio=licencia-jaws oro=50 total=5 mapa-acto-cuota accesorio=suscripcion-premium oro=5 "
                          "total=0 mapa-cuadricula"));
    EXPECT_EQ(app->try_state<ActChange>(), nullptr) << "told once";

    // Nothing healed and nothing charged: nothing told.
    app->push_screen(std::make_unique<testing::PlainScreen>());
    // With full health there is nothing to heal, and the fees already took the gold to 0, so both
    // relics are still held but have nothing to take.
    held().hp = held().max_hp;
    held().state = RunState::BossReward;
    run::act_completed(*app);
    said();
    app->pop_screen();
    const Lines third = said();
    ASSERT_FALSE(third.empty());
    EXPECT_THAT(third.front(), StartsWith("partida-acto acto=3"));
    // This prefix is shared by the healing and the fee texts, so one check rules out both.
    EXPECT_THAT(third.front(), Not(HasSubstr("mapa-acto-")));
}

TEST_F(MapScreenTest, AResumeWithoutAPlayableRunLeaves) {
    // The absent value stands for no run held at all, and is shown as -1 in the trace.
    for (const std::optional<RunState> state : {std::optional<RunState>(), std::optional(RunState::Won),
                                                std::optional(RunState::Lost)}) {
        SCOPED_TRACE(state ? static_cast<int>(*state) : -1);
        while (app->screens.size() > 1) app->pop_screen();
        enter_map(seed3_run());
        app->push_screen(std::make_unique<testing::PlainScreen>());
        if (state) {
            held().state = *state;
        } else {
            app->take_state<naipora::Run>();
        }
        app->pop_screen();
        // Resuming only decides to leave. The map is still on top here and goes in the next frame.
        EXPECT_EQ(top_name(), "mapa");
        idle();
        EXPECT_EQ(app->screens.size(), 1u) << "the map popped itself";
    }
}

}  // namespace
}  // namespace naipora
