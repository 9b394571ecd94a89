// The rewards screen: leaving with the card choice open, refusing the cards,
// recruiting (one offer, the limit of five, the progress record), swapping a
// potion on a full belt, and the boss's reward with the end of the act.
#include "support/document_writes.hpp"
#include "rooms/room_fixture.hpp"
#include "run/meta.hpp"
#include "screens/rooms/rewards_screen.hpp"

namespace naipora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using screens::RewardsMode;
using screens::RewardsScreen;

// These tests push a rewards screen onto a headless App that holds a run, drive it with key
// presses, and read back the speech, the sounds, the menu ids and the held run. Each test calls
// open() before rewards_screen(), because there is no held run until then. The screen's mode moves
// between the main menu and the lists for cards, recruits, potions and the boss, and a completed
// choice shows in the run and shortens the main menu. Reading speech or sounds empties them, so a
// bare said() or sounds() marks the point from which the next check counts.
class RewardsTest : public RoomTest {
protected:
    // The App owns the screen once it is pushed, so the returned reference holds only while the
    // screen is on the stack. After a press that leaves, the tests ask top_as and the run instead.
    RewardsScreen& rewards_screen(Rewards rewards, CombatKind kind = CombatKind::Normal) {
        RewardsScreen& s = enter(std::make_unique<RewardsScreen>(std::move(rewards), kind));
        return s;
    }

    // Three cards of the run's offers.
    Rewards with_cards() {
        Rewards r;
        // Reads the held run, so open() has to come first, and the copy below needs at least three
        // candidates.
        const std::vector<std::string_view> offers = held().offer_candidates(1, run::ANY);
        r.cards.assign(offers.begin(), offers.begin() + 3);
        r.gold = 15;
        return r;
    }

    static RecruitOffer offer(std::string_view enemy) {
        const std::optional<std::string_view> card = run::bicho_card_for(enemy);
        // The expectation records a failure without stopping, so value_or below keeps an enemy
        // with no card from dereferencing an empty optional.
        EXPECT_TRUE(card) << enemy;
        return {card.value_or(""), enemy, 1};
    }
};

TEST_F(RewardsTest, LeavingWithTheCardChoiceOpenAsksAndAMoveDisarmsIt) {
    open(naipora::Run::create(5, Region::Espana, 0));
    RewardsScreen& s = rewards_screen(with_cards());
    EXPECT_EQ(said().front(), "recompensa-titulo. evento-ganas-oro oro=15");
    EXPECT_EQ(ids(s.menu), (Lines{"oro", "cartas", "continuar"}));
    sounds();

    activate(s.menu, "continuar");
    EXPECT_THAT(sounds(), Contains("ui/confirmar-pendiente"));
    EXPECT_EQ(last_said(), "confirmar-saltar-recompensa");
    // Up and down end on the same item, so what cancels the pending question is the movement
    // itself, not a different selection. The next Enter therefore asks again instead of leaving.
    press({Key::ArrowUp});
    press({Key::ArrowDown});
    press({Key::Enter});
    EXPECT_EQ(last_said(), "confirmar-saltar-recompensa") << "asked again after a move";
    EXPECT_EQ(top_as<RewardsScreen>(), &s);

    // Counting starts only here, so the single write expected below belongs to the confirmed exit
    // and not to opening or asking.
    DocumentWrites writes(root / "data" / "save.json");
    press({Key::Enter});
    EXPECT_EQ(top_as<RewardsScreen>(), nullptr);
    EXPECT_EQ(writes.take(), 1u);
    EXPECT_EQ(held().state, RunState::Map);
    // open() stored this key to mark the node as entered. It has to go together with the InRoom
    // state, or the run would still count as inside the room.
    EXPECT_FALSE(stored(run::KEY_OPEN_NODE));
}

TEST_F(RewardsTest, RefusingTheCardsTakesASecondPressAndThenLeavingAsksNothing) {
    open(naipora::Run::create(5, Region::Espana, 0));
    RewardsScreen& s = rewards_screen(with_cards());
    activate(s.menu, "cartas");
    EXPECT_EQ(s.mode, RewardsMode::Cards);
    EXPECT_EQ(ids(s.menu), (Lines{"c0", "c1", "c2", "saltar"}));
    activate(s.menu, "saltar");
    EXPECT_EQ(last_said(), "confirmar-saltar-recompensa");
    // The cursor has not moved since the question, so this Enter confirms the refusal. Only the
    // cards are given up: the gold stays on the menu and the screen stays open.
    press({Key::Enter});
    EXPECT_EQ(s.mode, RewardsMode::Main);
    EXPECT_TRUE(s.cards_done);
    EXPECT_THAT(said(), Contains("confirmar-cancelado"));
    EXPECT_EQ(ids(s.menu), (Lines{"oro", "continuar"}));
    const std::size_t deck = held().deck.size();
    // With cards_done set there is no open choice left to lose, so one press is enough here,
    // unlike in the test above.
    activate(s.menu, "continuar");
    EXPECT_EQ(top_as<RewardsScreen>(), nullptr);
    EXPECT_EQ(held().deck.size(), deck);
}

TEST_F(RewardsTest, ASingleOfferRecruitsAtOnceAndKeepsADamagedRecordAside) {
    open(naipora::Run::create(5, Region::Espana, 0));
    // Plants text that is not a valid record, so the recruit has to start a new one and move the
    // old text to the damaged key rather than overwrite it.
    app->storage.set(run::KEY_META, "no es un registro");
    Rewards r;
    r.recruits = {offer("captcha")};
    RewardsScreen& s = rewards_screen(r);
    EXPECT_THAT(said().front(), HasSubstr("fichaje-aparece"));
    EXPECT_EQ(s.menu.items[0].label, "fichaje-opcion-nombre enemigo=captcha");
    sounds();
    activate(s.menu, "fichar");
    // rewards_screen takes its Rewards by value, so r still lists the offer after the screen has
    // used it up.
    EXPECT_EQ(held().deck.back().id, r.recruits[0].card);
    EXPECT_THAT(sounds(), Contains("ui/fichar"));
    EXPECT_THAT(said().front(), HasSubstr("fichaje-hecho carta="));
    EXPECT_EQ(ids(s.menu), Lines{"continuar"});

    const Meta meta = run::read_meta(*app);
    EXPECT_THAT(meta.fichados, ElementsAre("captcha"));
    EXPECT_THAT(meta.seen, ElementsAre("captcha"));
    EXPECT_EQ(app->storage.get_string(run::KEY_META_DAMAGED), "no es un registro");
}

TEST_F(RewardsTest, AtTheLimitOfFiveARecruitReplacesAChosenCard) {
    naipora::Run run = naipora::Run::create(5, Region::Espana, 0);
    const char* const kept[] = {"captcha", "spam", "administrador", "aplaudidor", "audionotero"};
    // These five fill the limit before the screen opens, and the starting deck adds none of its
    // own, as the count of five further down confirms.
    for (const char* enemy : kept) run.add_card(offer(enemy).card, false);
    open(run);
    Rewards r;
    r.recruits = {offer("captcha"), offer("bastonero")};
    RewardsScreen& s = rewards_screen(r);
    activate(s.menu, "fichar");
    ASSERT_EQ(s.mode, RewardsMode::Recruits);
    // With two offers the choice passes through a list first. The b ids count offers from zero, so
    // b1 is bastonero.
    activate(s.menu, "b1");
    ASSERT_EQ(s.mode, RewardsMode::RecruitLimit);
    EXPECT_THAT(s.menu.title, HasSubstr("fichaje-limite max=5"));
    EXPECT_THAT(s.menu.title, HasSubstr("fichaje-limite-cambiar enemigo="));
    const std::vector<std::size_t> recruited = held().recruited_cards();
    ASSERT_EQ(recruited.size(), 5u);
    // The id is copied into a string before the swap, because the deck entry it comes from is
    // about to be removed.
    const std::string dropped = held().deck[recruited[1]].id;
    said();
    // The r ids carry the position in the deck, not the rank among the recruits, so the number
    // comes from recruited_cards().
    activate(s.menu, "r" + std::to_string(recruited[1]));
    const Lines lines = said();
    ASSERT_GE(lines.size(), 2u);
    const std::string& result = lines[lines.size() - 2];  // then the focused item
    EXPECT_EQ(result, "fichaje-soltado carta=" + dropped + ". fichaje-hecho carta=" +
                          std::string(offer("bastonero").card));
    EXPECT_EQ(held().deck.back().id, offer("bastonero").card);
    // One recruit out and one in: 5 - 1 + 1 stays at the limit.
    EXPECT_EQ(held().recruited_cards().size(), 5u);
    EXPECT_TRUE(s.recruit_done);
}

TEST_F(RewardsTest, AFullBeltSwapsAPotionForTheNewOne) {
    naipora::Run run = naipora::Run::create(5, Region::Espana, 0);
    run.potions = {"bloqueo", "dano", "energia"};
    open(run);
    Rewards r;
    r.potion = "curar";
    RewardsScreen& s = rewards_screen(r);
    sounds();
    activate(s.menu, "consumible");
    EXPECT_THAT(sounds(), Contains("ui/confirmar-pendiente"));
    EXPECT_EQ(s.mode, RewardsMode::PotionSwap);
    press({Key::Escape});
    EXPECT_EQ(s.mode, RewardsMode::Main);
    EXPECT_THAT(ids(s.menu), Contains("consumible")) << "Back takes nothing and leaves nothing";
    activate(s.menu, "consumible");
    said();
    activate(s.menu, "t0");
    // t0 drops the first potion, bloqueo. The others move up and the new one goes to the end.
    EXPECT_EQ(held().potions, (std::vector<std::string>{"dano", "energia", "curar"}));
    EXPECT_THAT(said().front(), HasSubstr("consumible-tirado consumible="));
    EXPECT_THAT(ids(s.menu), Not(Contains("consumible")));
}

TEST_F(RewardsTest, AfterABossOnePickEndsTheRewardAndLeavingEndsTheAct) {
    naipora::Run run = naipora::Run::create(5, Region::Espana, 0);
    open(run);
    // open() always puts the run in InRoom, so the boss state has to be set after it.
    held().state = RunState::BossReward;
    Rewards r;
    r.boss = BossRewards{{"licencia-jaws", "cargador-olvidado", "gafas-inteligentes"}, "leyenda-cadena"};
    RewardsScreen& s = rewards_screen(r, CombatKind::Boss);
    EXPECT_THAT(sounds(), Contains(std::string(sounds::stingers::JEFE_DERROTADO)));
    press({Key::Escape});
    activate(s.menu, "jefe");
    // This also shows that the Escape pressed on the main menu left the screen in place, since its
    // menu still answers.
    ASSERT_EQ(s.mode, RewardsMode::Boss);
    EXPECT_EQ(ids(s.menu), (Lines{"leyenda", "a0", "a1", "a2"}));
    press({Key::Escape});
    EXPECT_EQ(s.mode, RewardsMode::Boss) << "no way back from the boss's list";
    activate(s.menu, "a1");
    EXPECT_TRUE(held().has_relic("cargador-olvidado"));
    EXPECT_FALSE(held().has_relic("licencia-jaws"));
    // The legend and the relics share one pick, so taking a relic must leave the legend card out
    // of the deck.
    EXPECT_EQ(std::count_if(held().deck.begin(), held().deck.end(),
                            [](const DeckCard& c) { return c.id == "leyenda-cadena"; }),
              0);
    EXPECT_THAT(ids(s.menu), Not(Contains("jefe")));

    activate(s.menu, "continuar");
    EXPECT_EQ(held().act, 2) << "the act's completion";
    EXPECT_EQ(held().state, RunState::Map);
    EXPECT_EQ(top_as<RewardsScreen>(), nullptr);
}

}  // namespace
}  // namespace naipora::testing
