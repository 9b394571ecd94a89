// The end-of-run screen: its lines for each kind of end, the summary's
// numbers, and "volver" leaving the main menu with no run held.
#include <auralith/screens/menu_screen.hpp>

#include <gmock/gmock.h>

#include "flow/run_flow.hpp"
#include "flow_fixture.hpp"
#include "screens/menus/end_screen.hpp"

namespace naipora {
namespace {

using auralith::Transition;
using ::testing::AnyOf;
using ::testing::ElementsAre;

// Builds the end-of-run screen on a headless App and compares its items with the short messages
// SetUp writes before the App starts. Two tests call run::end_screen directly with a run made by
// hand and, where the unlock line matters, a progress record stored first. The last test holds a
// run in the App, ends it through run::finish_run, and inspects the returned transitions instead
// of applying them.
class EndScreen : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        catalogue(
            "partida-ganada = Won\n"
            "partida-perdida = Lost\n"
            "victoria-1 = V1\nvictoria-2 = V2\n"
            "derrota-1 = D1\n"
            "fin-resumen = act { $acto } floor { $piso } fights { $combates } elites { $elites } bosses { $jefes } "
            "gold { $oro }\n"
            "fin-desbloqueo = level { $n } open\n"
            "fin-volver = Back\n");
        start();
    }

    std::vector<std::string> ids(const auralith::MenuScreen& s) {
        std::vector<std::string> out;
        for (const auto& i : s.menu.items) out.push_back(i.id);
        return out;
    }
    // Writes a whole fresh Meta, so its other fields go back to their defaults. It must run before
    // the screen is built, because the unlock line takes its level from this stored record: a win
    // at 2 with 7 stored says 7.
    void store_max(std::uint8_t level) {
        Meta meta;
        meta.desesperacion_max = level;
        app->storage.set(run::KEY_META, meta.to_json());
    }
};

TEST_F(EndScreen, ItsLinesFollowTheEnd) {
    struct Case {
        bool won;
        std::uint8_t level;
        std::uint8_t stored_max;
        std::vector<std::string> ids;
        std::string unlock;
    };
    const std::vector<std::string> plain = {"frase", "resumen", "volver"};
    const std::vector<std::string> unlocked = {"frase", "resumen", "desbloqueo", "volver"};
    // The line names the highest open level, which this win may have opened
    // (3 to 4) or found open (7 after a win at 2): it says the level is open,
    // never that this win opened it.
    const Case cases[] = {
        {true, 3, 4, unlocked, "level 4 open"}, {true, 2, 7, unlocked, "level 7 open"}, {true, 10, 10, plain, ""},
        {false, 2, 7, plain, ""},               {true, 4, 200, unlocked, "level 10 open"},
    };
    // A win at 10 has no higher level to open and a loss opens none, so both give the plain list.
    // A stored 200 is read as 10, the highest level.
    for (const Case& c : cases) {
        // The levels are widened to int because a std::uint8_t would be printed as a character.
        SCOPED_TRACE(::testing::Message() << c.won << " " << int{c.level} << " " << int{c.stored_max});
        store_max(c.stored_max);
        naipora::Run run = naipora::Run::create(1, Region::Ambas, c.level);
        const auto screen = run::end_screen(*app, run, c.won);
        EXPECT_EQ(screen->name(), "fin");
        EXPECT_EQ(screen->menu.title, c.won ? "Won" : "Lost");
        EXPECT_EQ(ids(*screen), c.ids);
        // The catalogue has a single defeat phrase; naming it twice gives both arms of the
        // conditional the same matcher type, which the expression needs.
        EXPECT_THAT(screen->menu.items[0].label, c.won ? AnyOf("V1", "V2") : AnyOf("D1", "D1"));
        EXPECT_EQ(screen->menu.items[0].role, auralith::ItemRole::None);
        EXPECT_EQ(screen->menu.items.back().label, "Back");
        EXPECT_EQ(screen->menu.items.back().role, auralith::ItemRole::Button);
        // Index 2 holds "desbloqueo" only in the longer list; in the plain one it is "volver",
        // hence the guard.
        if (!c.unlock.empty()) EXPECT_EQ(screen->menu.items[2].label, c.unlock);
    }
}

TEST_F(EndScreen, TheSummaryCountsTheRun) {
    naipora::Run run = naipora::Run::create(1, Region::Ambas, 0);
    run.stats.combats = 7;
    run.stats.elites = 2;
    run.stats.bosses = 1;
    run.stats.gold_earned = 345;
    EXPECT_EQ(run::end_screen(*app, run, false)->menu.items[1].label,
              "act 1 floor 0 fights 7 elites 2 bosses 1 gold 345");
    run.act = 3;
    // The path holds one node yet the summary says floor 13, so the floor comes from the node's
    // place on the map, not from the number of steps taken.
    run.pos = run.map.boss;
    run.path = {run.map.boss};
    EXPECT_EQ(run::end_screen(*app, run, true)->menu.items[1].label,
              "act 3 floor 13 fights 7 elites 2 bosses 1 gold 345");
}

TEST_F(EndScreen, VolverReturnsToTheMainMenuWithoutTheRun) {
    run::start_new_run(*app, 5, 0);
    auto t = run::finish_run(*app, false);
    auto* replace = std::get_if<Transition::Replace>(&t.value);
    ASSERT_NE(replace, nullptr);
    // The screen belongs to the transition in `t`, which has to outlive this reference.
    auto& screen = dynamic_cast<auralith::MenuScreen&>(*replace->screen);
    ASSERT_TRUE(screen.on_activate);
    EXPECT_TRUE(screen.back_pops);

    EXPECT_TRUE(screen.on_activate(*app, "frase").is_none());
    EXPECT_TRUE(screen.on_activate(*app, "resumen").is_none());
    // finish_run and the two text lines leave the run held; only "volver" below drops it.
    EXPECT_NE(app->try_state<naipora::Run>(), nullptr);
    const Transition back = screen.on_activate(*app, "volver");
    const auto* pop = std::get_if<Transition::PopN>(&back.value);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->count, 2u);
    EXPECT_EQ(app->try_state<naipora::Run>(), nullptr);
}

}  // namespace
}  // namespace naipora
