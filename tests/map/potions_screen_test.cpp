// The potion belt outside a fight: the list and the action menus, drinking
// and throwing away with the run saved after each, leaving, and the detail
// lines.
#include <gmock/gmock.h>

#include "map/map_fixture.hpp"
#include "screens/map/potions_screen.hpp"
#include "text/potions.hpp"

namespace naipora {
namespace {

using auralith::Key;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using testing::Lines;
using testing::MapAppTest;
using screens::PotionsScreen;

class PotionsScreenTest : public MapAppTest {
protected:
    // Holds a saved run carrying `potions` and opens the screen over a
    // plain one; what it said on entry is returned.
    Lines open(std::vector<std::string> potions) {
        naipora::Run run = seed3_run();
        run.potions = std::move(potions);
        app->insert_state(std::move(run));
        EXPECT_TRUE(run::save_run(*app));
        app->push_screen(std::make_unique<testing::PlainScreen>());
        app->push_screen(std::make_unique<PotionsScreen>());
        sounds();
        const Lines entry = said();
        idle();  // the frame after an announcement ignores the keys
        return entry;
    }
    PotionsScreen& screen() { return top_as<PotionsScreen>(); }
    std::vector<std::string> item_ids() {
        std::vector<std::string> ids;
        for (const auto& item : screen().menu.items) ids.push_back(item.id);
        return ids;
    }
};

TEST_F(PotionsScreenTest, AnEmptyBeltOffersOnlyTheWayOut) {
    EXPECT_THAT(open({}), ElementsAre("consumibles-vacio huecos=3", "menu-volver, 1 de 1"));
    EXPECT_THAT(item_ids(), ElementsAre("salir"));
    press({Key::Enter});
    EXPECT_EQ(top_name(), "plain");
    EXPECT_THAT(sounds(), ::testing::Contains("ui/atras"));
}

TEST_F(PotionsScreenTest, OnlyPotionsThatWorkOutsideAFightCanBeDrunkAndBackGoesUpALevel) {
    const Lines entry = open({"fuerza", "curar"});
    EXPECT_EQ(entry.front(), "consumibles-titulo n=2 huecos=3");
    EXPECT_THAT(item_ids(), ElementsAre("p0", "p1", "salir"));

    press({Key::Enter});
    EXPECT_THAT(item_ids(), ElementsAre("tirar", "volver"));
    EXPECT_EQ(screen().menu.items[0].label, "consumible-accion-tirar consumible=fuerza");
    press({Key::Escape});
    EXPECT_EQ(screen().chosen, std::nullopt);
    EXPECT_THAT(item_ids(), ElementsAre("p0", "p1", "salir"));

    keys({{Key::ArrowDown}, {Key::Enter}});
    EXPECT_THAT(item_ids(), ElementsAre("usar", "tirar", "volver"));
    keys({{Key::ArrowDown}, {Key::ArrowDown}, {Key::Enter}});
    EXPECT_THAT(item_ids(), ElementsAre("p0", "p1", "salir")) << "\"volver\" goes back to the list";
    press({Key::Escape});
    EXPECT_EQ(top_name(), "plain");
    EXPECT_EQ(held().potions, (std::vector<std::string>{"fuerza", "curar"})) << "nothing changed";
}

TEST_F(PotionsScreenTest, DrinkingAtFullHealthStillUsesThePotionUpAndSaves) {
    open({"curar"});
    press({Key::Enter});
    sounds();
    said();
    press({Key::Enter});
    const std::vector<testing::Played> played = plays();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front().name, "combate/curar");
    EXPECT_EQ(played.front().command.bus, "sfx");
    EXPECT_THAT(said(), ElementsAre("consumible-curado vida=0 info-vida vida=70 max=70", "menu-volver, 1 de 1"));
    EXPECT_EQ(screen().chosen, std::nullopt);
    EXPECT_TRUE(held().potions.empty());
    ASSERT_TRUE(saved_run());
    EXPECT_TRUE(saved_run()->potions.empty());
}

// The action menu of a potion that only works in a fight opens on "tirar":
// one press there only asks, saying what is lost; the second throws it
// away, the other potion moves up and the run is saved.
TEST_F(PotionsScreenTest, ThrowingAwayAsksFirstThenMovesTheOtherUpAndSaves) {
    open({"fuerza", "curar"});
    press({Key::Enter});
    sounds();
    said();
    press({Key::Enter});
    EXPECT_THAT(sounds(), ::testing::Contains("ui/confirmar-pendiente"));
    EXPECT_THAT(said(), ElementsAre("consumible-confirmar-tirar-mapa consumible=fuerza. confirmar-otra-vez "
                                    "opcion=consumible-accion-tirar consumible=fuerza"));
    EXPECT_EQ(held().potions, (std::vector<std::string>{"fuerza", "curar"}));
    EXPECT_EQ(saved_run()->potions, (std::vector<std::string>{"fuerza", "curar"}));

    press({Key::Enter});
    EXPECT_THAT(sounds(), ::testing::Contains("ui/atras"));
    const Lines spoken = said();
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[0], "consumible-tirado consumible=fuerza");
    EXPECT_THAT(spoken[1], StartsWith("consumible-etiqueta nombre=curar"));
    EXPECT_THAT(item_ids(), ElementsAre("p0", "salir"));
    EXPECT_EQ(saved_run()->potions, (std::vector<std::string>{"curar"}));
}

// Leaving the action menu forgets the request: the next "tirar" asks again.
TEST_F(PotionsScreenTest, AThrowAskedBeforeLeavingTheActionMenuIsAskedAgain) {
    open({"fuerza"});
    keys({{Key::Enter}, {Key::Enter}});  // "tirar" asked once
    press({Key::Escape});
    keys({{Key::Enter}, {Key::Enter}});
    EXPECT_EQ(held().potions, (std::vector<std::string>{"fuerza"}));
    EXPECT_THAT(said().back(), StartsWith("consumible-confirmar-tirar-mapa"));
}

TEST_F(PotionsScreenTest, CtrlArrowsReadTheFocusedPotionsDetails) {
    open({"fuerza", "curar"});
    const std::vector<std::string> fuerza = text::potion_detail_lines(app->i18n, "fuerza");
    const std::vector<std::string> curar = text::potion_detail_lines(app->i18n, "curar");

    press({Key::ControlLeft, Key::ArrowDown});
    EXPECT_THAT(said(), ElementsAre("buffer-abajo " + fuerza.front()));
    keys({{Key::ArrowDown}, {Key::ControlLeft, Key::ArrowDown}});
    EXPECT_EQ(said().back(), "buffer-abajo " + curar.front()) << "another item starts again at its first line";

    // In the action menu the lines are the chosen potion's, whatever item is focused.
    keys({{Key::Enter}, {Key::ArrowDown}});
    said();
    press({Key::ControlLeft, Key::ArrowDown});
    EXPECT_THAT(said(), ElementsAre("buffer-abajo " + curar.front()));

    keys({{Key::Escape}, {Key::ArrowDown}, {Key::ArrowDown}});
    sounds();
    said();
    press({Key::ControlLeft, Key::ArrowUp});
    EXPECT_THAT(said(), ElementsAre("buffer-vacio-carta")) << "\"salir\" has no lines";
    EXPECT_THAT(sounds(), ElementsAre("ui/buffer-borde"));
}

}  // namespace
}  // namespace naipora
