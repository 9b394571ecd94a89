// The last boss: the install progress and its pushback, the three phases,
// the hidden blows and the cards that lose their names.
#include <gtest/gtest.h>

#include "content/support.hpp"
#include "enemy_helpers.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
using content::support::move;
namespace ev = combat_event;

// Drives one boss by hand, through its actions, its plan and the damage dealt to it, and compares
// its intents, its status Progreso, its flag and the event log. The flag is the phase minus one: 0
// down to 60 % of its hp, 1 down to a quarter, 2 below that. In the first phase its actions raise
// Progreso by 25 up to the 40-point blow, while damage lowers it. The third phase sets the
// minimalist flag on the player's cards, so those tests start from a fight with cards in all the
// piles.
Intent notificacion() { return move("notificacion", IntentKind::Ataque).damage(6, 1).with("saturacion", 1).spoken(); }

// Only notes with the wanted key have their first argument read, so notes of other kinds may carry
// no arguments.
std::vector<std::int32_t> progress_notes(const Combat& c, std::string_view key) {
    std::vector<std::int32_t> out;
    for (const auto& n : events_of<ev::EnemyNote>(c))
        if (n.key == key) out.push_back(n.args.at(0).value);
    return out;
}

// Every card of every pile and the card in play, with the flag given.
bool all_minimalist(const Combat& c, std::uint8_t flag) {
    // The loop goes over pointers, so the piles are read in place and not copied. An empty pile
    // passes whatever the flag, so the result means something only if the piles hold cards.
    for (const auto* pile : {&c.draw_pile, &c.hand, &c.discard_pile, &c.exhaust_pile, &c.in_play})
        for (const CombatCard& card : *pile)
            if (card.minimalist != flag) return false;
    return true;
}

// A fight whose cards lie in every pile and one in play.
Combat fight_with_cards() {
    // The six cards end as two in the draw pile and one each in the hand, the discard pile, the
    // exhaust pile and in play. The 999 hp keep the player alive through the boss's blows.
    Combat c = make_fight({.enemies = {"jefe-actualizacion"},
                           .deck = {"paciencia", "paciencia", "control", "control", "toque-baston", "toque-baston"},
                           .hp = 999,
                           .max_hp = 999});
    c.draw(3);
    c.discard_card(c.hand[0].instance);
    // The hand has shifted after the discard, so index 0 is now another card.
    c.exhaust_card(c.hand[0].instance);
    // The top card is copied into play before it is popped, so it never lies in two places once
    // the function returns.
    c.in_play.push_back(c.draw_pile.back());
    c.draw_pile.pop_back();
    return c;
}

TEST(JefeActualizacion, FirstPhaseInstallsThenStrikes) {
    Combat c = make_fight({.enemies = {"jefe-actualizacion"}, .hp = 200, .max_hp = 200});
    const std::vector<Intent> expected = {
        notificacion(), notificacion(), notificacion(), move("instalando-aviso", IntentKind::Aviso).with("base", 40),
        move("instalando", IntentKind::Ataque).damage(40, 1), notificacion(),
    };
    // The intent is read before each action: act carries out the current one and leaves the next
    // one planned.
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(c.enemies[0].intent, expected[k]) << k;
        act(c, 0);
    }
    // The warning also installs a step, from 75 to 100, and the blow then empties the bar before
    // the next cycle starts at 25.
    EXPECT_EQ(progress_notes(c, "progreso"), (std::vector<std::int32_t>{25, 50, 75, 100, 0, 25}));
    EXPECT_EQ(c.enemies[0].status(Status::Progreso), 25);
    // Four notifications take 24 and the install 40, so 200 falls to 136.
    EXPECT_EQ(c.hp, 200 - 4 * 6 - 40);
    EXPECT_EQ(c.saturation, 4);

    // An install intent acted without the progress only adds a step.
    Combat d = make_fight({.enemies = {"jefe-actualizacion"}});
    d.enemies[0].intent = move("instalando", IntentKind::Ataque).damage(40, 1);
    act(d, 0);
    EXPECT_EQ(d.hp, 70);
    EXPECT_EQ(progress_notes(d, "progreso"), (std::vector<std::int32_t>{25}));
}

TEST(JefeActualizacion, DamagePushesTheInstallBack) {
    struct Case {
        std::int32_t progress, carried, hit;
        std::int32_t progress_after, carried_after;
        bool note;
    };
    // Each full 10 points of damage remove 5 of progress, and vars[0] keeps the remainder for the
    // next hit. With 4 carried, a hit of 37 makes 41: four steps take 100 to 80 and 1 stays.
    // Progress stops at 0, and a hit that does not lower it gives no note.
    const Case cases[] = {
        {50, 0, 23, 40, 3, true},  {0, 0, 23, 0, 3, false}, {50, 7, 3, 45, 0, true},
        {50, 0, 9, 50, 9, false},  {10, 0, 40, 0, 0, true}, {100, 4, 37, 80, 1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.progress) + " hit " + std::to_string(k.hit));
        Combat c = make_fight({.enemies = {"jefe-actualizacion"}});
        c.set_status(FighterRef::enemy(0), Status::Progreso, k.progress);
        c.enemies[0].vars[0] = k.carried;
        c.deal_damage(FighterRef::enemy(0), k.hit, FighterRef::player());
        EXPECT_EQ(c.enemies[0].status(Status::Progreso), k.progress_after);
        EXPECT_EQ(c.enemies[0].vars[0], k.carried_after);
        EXPECT_EQ(progress_notes(c, "progreso-baja"),
                  k.note ? std::vector<std::int32_t>{k.progress_after} : std::vector<std::int32_t>{});
    }
}

TEST(JefeActualizacion, PushbackReplansAnAnnouncedInstall) {
    struct Case {
        std::int32_t progress, hit;
        const char* before;
        const char* after;
    };
    // A hit of 20 removes 10. The warning is planned at 75 but not at 65, and the blow at 100 but
    // not at 90, where the warning returns.
    for (const Case k : {Case{75, 20, "instalando-aviso", "notificacion"}, Case{100, 20, "instalando", "instalando-aviso"},
                         Case{50, 20, "notificacion", "notificacion"}}) {
        SCOPED_TRACE(k.before);
        Combat c = make_fight({.enemies = {"jefe-actualizacion"}});
        c.set_status(FighterRef::enemy(0), Status::Progreso, k.progress);
        // The intent made at creation belonged to a progress of 0, so it is planned again from the
        // value just set.
        c.enemies[0].intent = plan(c, 0);
        ASSERT_EQ(c.enemies[0].intent.name, k.before);
        c.deal_damage(FighterRef::enemy(0), k.hit, FighterRef::player());
        EXPECT_EQ(c.enemies[0].intent.name, k.after);
        // The std::string makes this compare the texts and not the pointers. An unchanged plan
        // must log no event.
        EXPECT_EQ(count_of<ev::IntentChanged>(c), std::string(k.before) == k.after ? 0u : 1u);
    }
}

TEST(JefeActualizacion, ThePhasesAndTheirBlows) {
    Combat c = fight_with_cards();
    // The limit is strict: 180 hp still belongs to the first phase and 179 to the second.
    c.deal_damage(FighterRef::enemy(0), 120, FighterRef::player());  // 180 of 300: exactly 60 %
    EXPECT_EQ(c.enemies[0].flag, 0);
    c.deal_damage(FighterRef::enemy(0), 1, FighterRef::player());
    EXPECT_EQ(c.enemies[0].flag, 1);
    EXPECT_EQ(events_of<ev::EnemyPhase>(c), (std::vector<ev::EnemyPhase>{{2, 0}}));
    // The first two blows are hidden, the third is shown.
    std::vector<std::uint8_t> hidden;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(c.enemies[0].intent.name, "golpe");
        EXPECT_EQ(c.enemies[0].intent.amount, 12);
        hidden.push_back(c.enemies[0].intent.hidden);
        act(c, 0);
    }
    EXPECT_EQ(hidden, (std::vector<std::uint8_t>{1, 1, 0}));
    // Damage no longer pushes the install back.
    c.set_status(FighterRef::enemy(0), Status::Progreso, 50);
    c.deal_damage(FighterRef::enemy(0), 104, FighterRef::player());  // 75: exactly a quarter
    EXPECT_EQ(c.enemies[0].status(Status::Progreso), 50);
    EXPECT_EQ(c.enemies[0].flag, 1);
    EXPECT_TRUE(all_minimalist(c, 0));
    c.deal_damage(FighterRef::enemy(0), 1, FighterRef::player());
    EXPECT_EQ(c.enemies[0].flag, 2);
    EXPECT_EQ(events_of<ev::EnemyPhase>(c).back(), (ev::EnemyPhase{3, 0}));
    EXPECT_TRUE(all_minimalist(c, 1));
    EXPECT_EQ(c.enemies[0].intent.name, "golpe") << "no new plan at the third phase";
    std::vector<std::string> moves;
    // The first entry is the blow left over from the second phase; after it the two new moves
    // alternate.
    for (int k = 0; k < 5; ++k) {
        moves.emplace_back(c.enemies[0].intent.name);
        act(c, 0);
    }
    EXPECT_EQ(moves, (std::vector<std::string>{"golpe", "notificacion", "ya-nada", "notificacion", "ya-nada"}));
    EXPECT_EQ(c.enemies[0].status(Status::Progreso), 50) << "notifications install nothing past the first phase";

    // Cards that came later lose their names at the next player turn start.
    c.add_card("control", 0, Pile::Hand);
    EXPECT_EQ(c.hand.back().minimalist, 0);
    // The event is handed to the boss directly, so no whole turn has to be played.
    react(c, 0, enemy_event::PlayerTurnStart{});
    EXPECT_TRUE(all_minimalist(c, 1));
    // Its death gives every name back.
    c.deal_damage(FighterRef::enemy(0), 1000, FighterRef::player());
    EXPECT_TRUE(all_minimalist(c, 0));
}

TEST(JefeActualizacion, OneFallCrossesTwoPhases) {
    Combat c = fight_with_cards();
    // From 200 hp a hit of 130 leaves 70, below both limits of 180 and 75.
    c.enemies[0].hp = 200;
    c.events.clear();
    c.deal_damage(FighterRef::enemy(0), 130, FighterRef::player());
    EXPECT_EQ(c.enemies[0].hp, 70);
    EXPECT_EQ(c.enemies[0].flag, 2);
    // Only the second phase replans, so a single IntentChanged stands between the two phase
    // events.
    EXPECT_EQ(event_names(c), (std::vector<std::string_view>{"Damage", "EnemyPhase", "IntentChanged", "EnemyPhase"}));
    EXPECT_EQ(events_of<ev::EnemyPhase>(c), (std::vector<ev::EnemyPhase>{{2, 0}, {3, 0}}));
    EXPECT_TRUE(all_minimalist(c, 1));
    // These guard the check above, which would also pass on empty piles.
    EXPECT_FALSE(c.in_play.empty());
    EXPECT_FALSE(c.exhaust_pile.empty());
    EXPECT_FALSE(c.discard_pile.empty());
}

TEST(JefeActualizacion, KillingBlowAcrossThePhasesReportsThemBeforeTheDeath) {
    Combat c = fight_with_cards();
    c.enemies[0].hp = 200;
    c.set_status(FighterRef::enemy(0), Status::Progreso, 50);
    c.events.clear();
    c.deal_damage(FighterRef::enemy(0), 500, FighterRef::player());
    // The extra EnemyNote, compared with the fall that does not kill, comes from the progress of
    // 50 set here: the pushback is reported before the phases.
    EXPECT_EQ(event_names(c), (std::vector<std::string_view>{"Damage", "EnemyNote", "EnemyPhase", "IntentChanged",
                                                             "EnemyPhase", "Died", "Victory"}));
    EXPECT_EQ(progress_notes(c, "progreso-baja"), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(all_minimalist(c, 0)) << "set by the third phase, cleared by the death";
}

}  // namespace
}  // namespace naipora
