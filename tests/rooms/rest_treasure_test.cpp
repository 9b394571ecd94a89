// The rest site (what a rest heals, the upgrade's wording, one thing per
// visit) and the treasure room (a chest with or without a relic).
#include "support/document_writes.hpp"
#include "rooms/room_fixture.hpp"
#include "screens/rooms/rest_screen.hpp"
#include "screens/rooms/treasure_screen.hpp"

namespace naipora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using screens::RestScreen;
using screens::TreasureScreen;

using RestTest = RoomTest;
using TreasureTest = RoomTest;

// Without relics, 30 percent of 70 is 21, and at level 6, 20 percent of 70 is 14 and of 80 is 16.
// "manta-sofa" adds 10 at either level (16 + 10 = 26, 21 + 10 = 31), and "tarjeta-transporte" adds
// 7 to the 21 here.
TEST(RestHealAmount, ThirtyPercentTwentyFromLevelSixAndTheRelicsOnTop) {
    struct Case {
        std::uint8_t level;
        std::int32_t max_hp;
        std::vector<std::string_view> relics;
        std::int32_t heal;
    };
    const Case cases[] = {
        {0, 70, {}, 21},
        {6, 70, {}, 14},
        {6, 80, {}, 16},
        {6, 80, {"manta-sofa"}, 26},
        {0, 70, {"tarjeta-transporte"}, 28},
        {0, 70, {"manta-sofa"}, 31},
    };
    for (const Case& c : cases) {
        naipora::Run run = naipora::Run::create(1, Region::Ambas, c.level);
        // The maximum is overwritten after creation so that the percentage is taken from the
        // number in the table.
        run.max_hp = c.max_hp;
        for (const std::string_view r : c.relics) run.relics.push_back({std::string(r), 0});
        EXPECT_EQ(run.rest_heal_amount(), c.heal) << int{c.level} << " " << c.max_hp;
    }
}

// At 65 of 70 the full heal of 21 is cut to the 5 that are missing, and the option already names
// that 5 before it is chosen.
TEST_F(RestTest, RestingHealsUpToTheMissingHitPointsAndLeavesOnlySalir) {
    naipora::Run run = naipora::Run::create(1, Region::Espana, 0);
    run.hp = 65;
    open(run);
    RestScreen& s = enter(std::make_unique<RestScreen>());
    EXPECT_THAT(said(), ElementsAre("descanso-titulo. descanso-texto-1. descanso-estado vida=65 max=70",
                                    HasSubstr("descanso-opcion-descansar vida=5")));
    EXPECT_THAT(sounds(), Contains(std::string(sounds::eventos::DESCANSO_SENTARSE)));
    // Escape does not leave the site, neither here with both options open nor later when just
    // "salir" remains.
    press({Key::Escape});
    EXPECT_EQ(ids(s.menu), (Lines{"descansar", "actualizar"}));

    activate(s.menu, "descansar");
    EXPECT_EQ(held().hp, 70);
    EXPECT_THAT(said(), ElementsAre("descanso-descansar-resultado-1. evento-curas vida=5", HasSubstr("evento-continuar")));
    EXPECT_THAT(sounds(), Contains(std::string(sounds::eventos::DESCANSO_CURAR)));
    EXPECT_EQ(ids(s.menu), Lines{"salir"});
    press({Key::Escape});
    EXPECT_EQ(top_as<RestScreen>(), &s);

    // Counting starts after the rest itself, so the single write is the one that leaves the room.
    DocumentWrites writes(root / "data" / "save.json");
    activate(s.menu, "salir");
    EXPECT_EQ(writes.take(), 1u);
    EXPECT_EQ(top_as<RestScreen>(), nullptr);
    EXPECT_EQ(held().state, RunState::Map);
}

// The same upgrade is made under two regions, one with a wording that leaves the card out and one
// with a wording that names it, to see whether the name is added.
class RestUpgradeTest : public RoomTest {
protected:
    // Upgrades the first card of a fresh run in the options' region and
    // returns what the result said. Spain's wording of the result does not
    // name the card; the plain one does.
    std::string upgrade_in(const char* region) {
        // The run's own region is the same in both tests; the option set next is what selects the
        // wording.
        open(naipora::Run::create(1, Region::Espana, 0), "descanso-actualizar-resultado-1-es-ES = Lista.\n");
        set_option("region", region);
        RestScreen& s = enter(std::make_unique<RestScreen>());
        activate(s.menu, "actualizar");
        EXPECT_EQ(s.menu.title, "descanso-actualizar-elegir");
        EXPECT_EQ(s.menu.items.back().id, "volver");
        press({Key::ControlLeft, Key::ArrowUp});
        EXPECT_THAT(last_said(), Not(HasSubstr("buffer-vacio-carta"))) << "a card's upgrade lines";
        // Going back from the card choice must not use up the visit, so the upgrade is opened a
        // second time and carried out.
        press({Key::Escape});
        EXPECT_EQ(s.menu.title, "descanso-titulo") << "Escape closes the card choice";
        activate(s.menu, "actualizar");
        // The speech of the menus is dropped here, so the first line returned below is the result.
        said();
        activate(s.menu, "u0");
        EXPECT_TRUE(held().deck[0].upgraded);
        EXPECT_EQ(ids(s.menu), Lines{"salir"});
        return said().front();
    }
};

// "Lista." has no place for the card, so a sentence with its name has to follow or the player
// would not hear which card was upgraded.
TEST_F(RestUpgradeTest, AResultThatDoesNotNameTheCardIsFollowedByItsName) {
    EXPECT_THAT(upgrade_in("espana"), HasSubstr("Lista. descanso-mejorada carta="));
}

// This region falls back to the plain wording, which has the card in it, and a second mention
// would only repeat it.
TEST_F(RestUpgradeTest, AResultThatNamesTheCardSaysNothingMore) {
    EXPECT_THAT(upgrade_in("latam"), Not(HasSubstr("descanso-mejorada")));
}

TEST_F(TreasureTest, AChestWithoutARelicStillOpensAndGivesNothing) {
    open(naipora::Run::create(1, Region::Espana, 0));
    // A copy taken before opening, to compare with the run's relics afterwards.
    const std::vector<RelicState> relics = held().relics;
    TreasureScreen& s = enter(std::make_unique<TreasureScreen>(std::nullopt));
    EXPECT_THAT(said(), ElementsAre("tesoro-titulo. tesoro-texto-1", HasSubstr("tesoro-opcion-abrir")));
    // Neither Escape nor F1 may close the room, open a reader or say anything while the chest is
    // shut.
    press({Key::Escape});
    press({Key::F1});
    EXPECT_EQ(top_as<TreasureScreen>(), &s);
    EXPECT_THAT(said(), IsEmpty());
    sounds();

    activate(s.menu, "abrir");
    EXPECT_THAT(sounds(), Contains(std::string(sounds::eventos::TESORO_ABRIR)));
    // With no relic to name, the result's argument is filled with the text for having none.
    EXPECT_THAT(said().front(), HasSubstr("tesoro-resultado-1 accesorio=info-sin-accesorios"));
    EXPECT_EQ(held().relics, relics);
    EXPECT_EQ(ids(s.menu), Lines{"salir"});
}

// The screen carries the relic from its creation, but the run receives it only when the chest is
// opened.
TEST_F(TreasureTest, TheRelicIsGainedOnOpeningAndSavedOnLeaving) {
    open(naipora::Run::create(1, Region::Espana, 0));
    TreasureScreen& s = enter(std::make_unique<TreasureScreen>("manta-sofa"));
    EXPECT_FALSE(held().has_relic("manta-sofa"));
    activate(s.menu, "abrir");
    EXPECT_TRUE(held().has_relic("manta-sofa"));
    activate(s.menu, "salir");
    EXPECT_EQ(top_as<TreasureScreen>(), nullptr);
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE));
    // Read from the storage and not from the run in memory, to prove that the relic was really
    // saved.
    EXPECT_THAT(*app->storage.get_string(run::KEY_RUN), HasSubstr("manta-sofa"));
}

}  // namespace
}  // namespace naipora::testing
