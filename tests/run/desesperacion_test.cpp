// The ladder's steps at the start of a fight: elites from level 8, bosses
// from level 10, and nothing in the fight's log.
#include <gtest/gtest.h>

#include "content/fight_helpers.hpp"
#include "core/combat.hpp"
#include "run/desesperacion.hpp"

namespace naipora {
namespace {

// Sets up a normal enemy, an elite and a boss, then checks what the start-of-combat step does to
// their Fuerza at several levels. The elite already has 1, so its expected 3 is that 1 plus 2.
Combat elite_and_boss() {
    Combat c = testing::make_fight(
        {.enemies = {"spam", "administrador", "jefe-cadena"}, .seed = 4, .gold = 0, .auto_rhythm = 0});
    c.set_status(FighterRef::enemy(1), Status::Fuerza, 1);
    return c;
}

TEST(Desesperacion, FuerzaAtTheStartOfAFight) {
    struct Case {
        std::uint8_t level;
        std::int32_t normal, elite, boss;
    };
    // Levels 7 and 8 pin the elite's edge, 9 and 10 the boss's, and 255 the top of the level's
    // type.
    for (const Case& k : {Case{7, 0, 1, 0}, Case{8, 0, 3, 0}, Case{9, 0, 3, 0}, Case{10, 0, 3, 1}, Case{255, 0, 3, 1}}) {
        SCOPED_TRACE(int{k.level});
        Combat c = elite_and_boss();
        const Combat before = c;
        ASSERT_EQ(c.enemies.size(), 3u);
        // The boss row gives an increase, not a total.
        const std::int32_t boss_before = c.status(FighterRef::enemy(2), Status::Fuerza);
        run::desesperacion::on_combat_start(k.level, c);
        EXPECT_EQ(c.status(FighterRef::enemy(0), Status::Fuerza), k.normal);
        EXPECT_EQ(c.status(FighterRef::enemy(1), Status::Fuerza), k.elite);
        EXPECT_EQ(c.status(FighterRef::enemy(2), Status::Fuerza), boss_before + k.boss);
        EXPECT_EQ(c.events, before.events);
    }
}

}  // namespace
}  // namespace naipora
