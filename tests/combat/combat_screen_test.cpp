// The combat screen's life cycle and modes: a fight built at enter or handed
// over ready, the card choice and the exam, the end with its callback, and
// the fight's pause menu, help and options.
#include <auralith/screens/menu_screen.hpp>
#include <auralith/screens/settings_screen.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <gmock/gmock.h>

#include <algorithm>

#include "combat/combat_fixture.hpp"
#include "run/run.hpp"
#include "screens/menus/options_screen.hpp"

namespace naipora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace mode = screens::combat_mode;

using CombatScreenTest = ListedCombatTest;

TEST_F(CombatScreenTest, AFightFromASetUpTakesTheOptionsRhythmAndRegion) {
    set_option("ritmo-automatico", true);
    set_option("region", "latam");
    CombatSetup s = CombatSetup::for_enemies({"spam"});
    s.auto_rhythm = 0;
    s.region = Region::Espana;
    CombatScreen& screen = enter(CombatScreen::from_setup(std::move(s), record_result()));
    ASSERT_TRUE(screen.combat);
    EXPECT_EQ(screen.combat->auto_rhythm, 1);
    EXPECT_EQ(screen.combat->region, Region::Latam);
    EXPECT_EQ(screen.combat->turn, 1u);
    EXPECT_TRUE(screen.combat->events.empty());

    // The opening texts interrupt; the opening events and the focused card
    // queue behind them.
    const Lines lines = said();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "combate-empieza enemigo-aparece enemigo=spam");
    EXPECT_THAT(lines[1], HasSubstr("combate-turno-tuyo n=1"));
    EXPECT_THAT(lines.back(), HasSubstr("carta-posicion n=1 total=5"));
    EXPECT_EQ(interrupts, 1u);
    EXPECT_EQ(screen.log_lines.front(), "combate-empieza");
    Lines cues = sounds();
    std::erase_if(cues, [](const std::string& name) { return name.starts_with("musica/"); });
    ASSERT_FALSE(cues.empty());
    EXPECT_EQ(cues.front(), sounds::combate::TURNO_INICIO);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), sounds::combate::TURNO_INICIO), 1)
        << "the entrance and the first turn ring one bell";
    EXPECT_TRUE(app->try_state<screens::CombatView>());
}

TEST_F(CombatScreenTest, AReadyFightKeepsItsOwnSettingsAndIsNotStartedAgain) {
    set_option("region", "latam");
    Combat c = make_fight({.enemies = {"spam"}, .deck = {"toque-baston", "toque-baston", "toque-baston"}});
    c.start();
    c.kind = CombatKind::Elite;
    CombatScreen& screen = enter(std::move(c));
    EXPECT_EQ(screen.combat->turn, 1u);
    EXPECT_EQ(screen.combat->region, Region::Espana);
    EXPECT_EQ(screen.combat->hand.size(), 3u);
    EXPECT_EQ(sounds().front(), sounds::stingers::ELITE_APARECE);
}

// Each case: the choice's minimum and maximum, the items activated in turn
// (by position), and what follows.
TEST_F(CombatScreenTest, TheCardChoiceMarksResolvesAndRefuses) {
    struct Case {
        std::uint64_t min, max;
        std::vector<std::size_t> activate;
        Lines items;          // ids of the menu as built
        Lines spoken;         // what the activations said
        std::size_t retained;  // cards the rules kept afterwards
        bool still_choosing;
    };
    const Case cases[] = {
        {1, 1, {1}, {"c1", "c2", "c3"}, {}, 1, false},
        {0, 1, {3}, {"c1", "c2", "c3", "hecho"}, {}, 0, false},
        {3, 3, {0, 1, 0, 0, 2},
         {"c1", "c2", "c3", "hecho"},
         {"combate-elige-marcada n=1 max=3", "combate-elige-marcada n=2 max=3", "combate-elige-quitada",
          "combate-elige-marcada n=2 max=3", "combate-elige-marcada n=3 max=3"},
         3, false},
        // Too few: refused, said, and the menu built again with nothing marked.
        {2, 3, {0, 3}, {"c1", "c2", "c3", "hecho"}, {"combate-elige-marcada n=1 max=3", "combate-elige-faltan"}, 0, true},
    };
    for (const Case& k : cases) {
        CombatScreen& screen = enter(started_fight({"spam"}, {"toque-baston", "toque-baston", "toque-baston"}));
        Combat& c = *screen.combat;
        std::vector<std::uint32_t> hand = instances(c.hand);
        c.set_pending(pending::Retain{hand, "consumible-sin-texto", k.min, k.max});
        screen.advance(*app);
        ASSERT_TRUE(std::holds_alternative<mode::CardChoice>(screen.mode));
        Lines ids;
        for (const auto& item : std::get<mode::CardChoice>(screen.mode).menu.items) ids.push_back(item.id);
        Lines expected = k.items;
        for (std::size_t i = 0; i < 3 && i < expected.size(); ++i) expected[i] = std::to_string(hand[i]);
        EXPECT_EQ(ids, expected) << k.min << "/" << k.max;
        EXPECT_EQ(std::get<mode::CardChoice>(screen.mode).menu.title, "combate-elige");
        idle();
        said();
        Lines spoken;
        for (const std::size_t position : k.activate) {
            std::get<mode::CardChoice>(screen.mode).menu.cursor = position;
            press({Key::Enter});
            const Lines lines = said();
            for (const std::string& line : lines)
                if (line.starts_with("combate-elige-")) spoken.push_back(line);
        }
        EXPECT_EQ(spoken, k.spoken) << k.min << "/" << k.max;
        std::size_t retained = 0;
        for (const CombatCard& card : c.hand) retained += card.retained;
        EXPECT_EQ(retained, k.retained);
        ASSERT_EQ(std::holds_alternative<mode::CardChoice>(screen.mode), k.still_choosing);
        if (k.still_choosing) EXPECT_TRUE(std::get<mode::CardChoice>(screen.mode).marked.empty());
        app->pop_screen();
    }
}

// An explored card that cannot be played is refused aloud and the offer
// stays; discarding it then goes through.
TEST_F(CombatScreenTest, TheExploreOfferRefusesAnUnplayableCardAloud) {
    Combat c = started_fight({"spam"}, {"toque-baston"});
    const std::uint32_t top = put(c, "suscripcion", Pile::Draw);
    c.set_pending(pending::Explore{top, {top}, prompt::elige_explorar, 0, 1});
    CombatScreen& screen = enter_quietly(std::move(c));
    ASSERT_TRUE(std::holds_alternative<mode::CardChoice>(screen.mode));
    idle();  // the frame after the offer was announced ignores the keys
    press({Key::Enter});  // "jugar"
    EXPECT_THAT(sounds(), ::testing::Contains(std::string(sounds::ui::ERROR)));
    const Lines refused = said();
    ASSERT_FALSE(refused.empty());
    EXPECT_THAT(refused.front(), ::testing::StartsWith("error-injugable carta="));
    ASSERT_TRUE(std::holds_alternative<mode::CardChoice>(screen.mode));
    EXPECT_TRUE(screen.combat->pending);
    EXPECT_EQ(screen.combat->draw_pile.back().instance, top);

    idle();
    press({Key::ArrowDown});
    press({Key::Enter});  // "descartar"
    EXPECT_FALSE(screen.combat->pending);
    EXPECT_EQ(screen.combat->discard_pile.back().instance, top);
}

TEST_F(CombatScreenTest, AnExamHasFourAnswersAndANonNumberSkips) {
    CombatScreen& screen = enter(started_fight({"experto"}, {"toque-baston"}));
    Combat& c = *screen.combat;
    c.enemies[0].vars[0] = 1;
    c.set_pending(pending::Question{0, 1});
    sounds();
    screen.advance(*app);
    ASSERT_TRUE(std::holds_alternative<mode::Question>(screen.mode));
    auto& menu = std::get<mode::Question>(screen.mode).menu;
    Lines ids, labels;
    for (const auto& item : menu.items) {
        ids.push_back(item.id);
        labels.push_back(item.label);
    }
    EXPECT_EQ(ids, (Lines{"0", "1", "2", "3"}));
    EXPECT_EQ(labels, (Lines{"a", "b", "c", "combate-examen-saltar"}));  // no answer texts in this catalogue
    EXPECT_EQ(menu.title, "combate-examen enemigo=experto");
    EXPECT_THAT(sounds(), ElementsAre(sounds::enemigos::EXPERTO_EXAMEN));

    // An id that is not a number answers 3: skipping costs saturation.
    menu.items[1].id = "b";
    menu.cursor = 1;
    const std::int32_t saturation = c.saturation;
    idle();
    press({Key::Enter});
    EXPECT_FALSE(c.pending);
    EXPECT_EQ(c.saturation, saturation + 2);
    EXPECT_TRUE(std::holds_alternative<mode::Normal>(screen.mode));
}

TEST_F(CombatScreenTest, TheEndRunsTheCallbackOnceAndThenPops) {
    CombatScreen& screen = enter(started_fight({"spam"}, {"toque-baston"}));
    screen.combat->enemies[0].hp = 1;
    said();
    press({Key::Enter});
    ASSERT_TRUE(std::holds_alternative<mode::Over>(screen.mode));
    // The music winds down once: every stem out over 0.4 s, the bus filter off.
    EXPECT_TRUE(screen.music.stopped);
    plays();
    std::size_t stops = 0, filters = 0;
    for (const auto& command : others) {
        if (const auto* stop = std::get_if<auralith::audio::cmd::Stop>(&command)) stops += stop->fade == 0.4f;
        if (const auto* f = std::get_if<auralith::audio::cmd::SetBusFilter>(&command))
            filters += f->bus == "music" && f->filter.kind == auralith::audio::FilterKind::None;
    }
    EXPECT_EQ(stops, 5u);
    EXPECT_GE(filters, 1u);
    const Lines lines = said();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "combate-continuar");
    app->input.key_down(Key::Space, false);
    app->tick(1.0f / 60.0f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].won);
    EXPECT_FALSE(results[0].abandoned);
    EXPECT_EQ(results[0].combat.outcome, Outcome::Victory);
    EXPECT_FALSE(screen.combat);
    app->input.key_up(Key::Space);
    idle();  // the fight is gone: the screen pops itself
    EXPECT_EQ(app->screens.back()->name(), "idle");
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(CombatScreenTest, QuitInThePauseMenuAbandonsEvenAWonFight) {
    CombatScreen& screen = enter(started_fight({"spam"}, {"toque-baston"}));
    press({Key::Escape});
    auto* pause = dynamic_cast<auralith::PauseScreen*>(app->screens.back().get());
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->name(), "pause");
    EXPECT_EQ(pause->menu.title, "pausa-titulo");
    Lines ids;
    for (const auto& item : pause->menu.items) ids.push_back(item.id);
    EXPECT_EQ(ids, (Lines{"resume", "opciones", "ayuda", "quit"}));
    EXPECT_EQ(pause->menu.items.back().sound, sounds::ui::BACK);
    EXPECT_EQ(pause->menu.cursor, 0u);

    screen.combat->outcome = Outcome::Victory;
    pause->menu.cursor = 3;
    idle();
    // A practice fight (no run held): the first "quit" only asks, saying
    // that nothing is lost.
    said();
    press({Key::Enter});
    ASSERT_EQ(app->screens.back().get(), pause);
    EXPECT_EQ(said(), (Lines{"confirmar-abandonar-practica. confirmar-otra-vez opcion=pausa-abandonar-practica"}));
    EXPECT_FALSE(screen.abandoned);
    app->input.key_down(Key::Enter, false);
    app->tick(1.0f / 60.0f);  // the second "quit": the marker, then back to the fight
    ASSERT_EQ(&top(), &screen);
    EXPECT_TRUE(screen.abandoned);
    EXPECT_FALSE(app->try_state<screens::CombatAbandonMarker>());
    EXPECT_TRUE(results.empty());
    app->input.key_up(Key::Enter);
    idle();  // the next frame ends the fight without a key
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].won);
    EXPECT_TRUE(results[0].abandoned);
}

// In a run's fight "quit" gives up the whole run: its description says so,
// and so does the question its first activation asks; activating another
// item in between asks again.
TEST_F(CombatScreenTest, InARunTheQuitItemSaysTheWholeRunIsLostAndAsksTwice) {
    app->insert_state(naipora::Run::create(3, Region::Espana, 0));
    CombatScreen& screen = enter(started_fight({"spam"}, {"toque-baston"}));
    press({Key::Escape});
    auto* pause = dynamic_cast<auralith::PauseScreen*>(app->screens.back().get());
    ASSERT_NE(pause, nullptr);
    const auralith::MenuItem& quit = pause->menu.items.back();
    EXPECT_EQ(quit.label, "pausa-abandonar");
    EXPECT_EQ(quit.tooltip, "pausa-abandonar-tooltip");
    const auto quit_at = [&] {
        pause->menu.cursor = 3;
        press({Key::Enter});
    };
    idle();
    said();
    quit_at();
    EXPECT_EQ(said(), (Lines{"confirmar-abandonar-combate. confirmar-otra-vez opcion=pausa-abandonar"}));
    pause->menu.cursor = 1;
    press({Key::Enter});  // "opciones", then back
    app->pop_screen();
    idle();
    quit_at();
    EXPECT_EQ(app->screens.back().get(), pause) << "asked again";
    quit_at();
    EXPECT_TRUE(screen.abandoned);
}

TEST_F(CombatScreenTest, ThePauseMenuOpensOptionsAndHelp) {
    enter(started_fight({"spam"}, {"toque-baston"}));
    press({Key::Escape});
    auto* pause = dynamic_cast<auralith::PauseScreen*>(app->screens.back().get());
    ASSERT_NE(pause, nullptr);
    pause->menu.cursor = 1;
    idle();
    press({Key::Enter});
    auto* options = dynamic_cast<auralith::SettingsScreen*>(app->screens.back().get());
    ASSERT_NE(options, nullptr);
    std::vector<std::string> game_keys;
    for (const auralith::SettingDef& def : settings_defs()) game_keys.push_back(def.key);
    ASSERT_GE(options->keys.size(), game_keys.size());
    EXPECT_EQ(Lines(options->keys.begin(), options->keys.begin() + static_cast<std::ptrdiff_t>(game_keys.size())),
              game_keys);
    EXPECT_EQ(options->keys[game_keys.size()], "volume-master");

    // Changing the rhythm window sounds the rhythm tick; another option does not.
    sounds();
    options->change(*app, "ventana-ritmo", 1);
    EXPECT_THAT(sounds(), ::testing::Contains(std::string(sounds::combate::BASTON_TOC)));
    options->change(*app, "verbosidad", 1);
    EXPECT_THAT(sounds(), ::testing::Not(::testing::Contains(std::string(sounds::combate::BASTON_TOC))));

    app->pop_screen();  // back to the pause menu
    pause->menu.cursor = 2;
    idle();
    press({Key::Enter});
    auto* help = dynamic_cast<auralith::TextReaderScreen*>(app->screens.back().get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->reader.name, "ayuda");
    EXPECT_EQ(help->reader.title, "ayuda-combate-titulo");
    EXPECT_EQ(help->reader.lines.front(), "ayuda-combate-1");
}

TEST_F(CombatScreenTest, F1OpensTheFightsHelpAndResumeSpeaksTheFocus) {
    enter(started_fight({"spam"}, {"toque-baston"}));
    sounds();
    press({Key::F1});
    EXPECT_THAT(sounds(), ElementsAre(sounds::ui::AYUDA));
    auto* help = dynamic_cast<auralith::TextReaderScreen*>(app->screens.back().get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->reader.title, "ayuda-combate-titulo");
    said();
    app->pop_screen();
    EXPECT_THAT(last_said(), HasSubstr("carta-posicion n=1 total=1"));
}

}  // namespace
}  // namespace naipora::testing
