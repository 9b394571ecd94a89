// The act 3 enemies: moves chosen, numbers dealt, notes and reactions, the
// exam, the committee and the curse that stays in the deck.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "auralith/wyrand.hpp"
#include "content/enemies/act3.hpp"
#include "content/support.hpp"
#include "enemy_helpers.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
using content::support::move;
namespace ev = combat_event;
namespace ee = enemy_event;

// Reads the moves back from the fight's event log, in order, so it covers what happened since the
// log was last cleared. A stunned turn leaves no entry: four ended turns with one stun give three
// names.
std::vector<std::string> moves_performed(const Combat& c) {
    std::vector<std::string> out;
    for (const auto& m : events_of<ev::EnemyMove>(c)) out.emplace_back(m.move);
    return out;
}

// The length of each expected list decides how many moves are planned, so adding an entry extends
// the check. Whole intents are compared: kind, damage, parameters and flags must match, not just
// the name. 999 hp and gold keep the player alive and solvent through the longest cycles.
TEST(Act3, MoveCycles) {
    struct Case {
        const char* id;
        std::vector<Intent> moves;
    };
    using K = IntentKind;
    const Intent hilo = move("hilo", K::Aviso).with("saturacion", 3).spoken();
    const Intent garantia = move("garantia", K::Bloqueo).with("bloqueo", 10);
    const Intent demostracion = move("demostracion", K::Debilita).with("oro", 15).with("dano", 8);
    const Intent ventana = move("ventana", K::Ataque).damage(14, 1);
    const Intent auditoria = move("auditoria", K::Mejora).with("vida", 10);
    const Intent fondo = move("fondo", K::Ataque).damage(10, 1);
    const auto slide = [](std::int32_t n) {
        return Intent(move("diapositiva", K::Ataque).damage(7, 1).with("n", n).with("saturacion", 2).spoken().hide(true));
    };
    // The hit count goes into both the damage and the "golpes" parameter, and the two must agree.
    // It grows by one per ovation from 4 and stays at 7, which is why the aplaudidor row runs to a
    // ninth move: only a repeated 7 shows the cap.
    const auto ovation = [](std::int32_t h) {
        return Intent(move("ovacion", K::Ataque).damage(3, h).with("golpes", h).rhythm(150));
    };
    const Intent en_pie = move("en-pie", K::Debilita).with("debil", 2).with("bloqueo", 6);
    const Case cases[] = {
        {"experto", {hilo, move("correccion", K::Ataque).damage(9, 1), hilo}},
        {"vendedor",
         {move("oferta", K::Aviso).with("turnos", 2), demostracion, move("oferta-final", K::Debilita), demostracion,
          garantia, demostracion, garantia}},
        {"velocista", {move("doble", K::Ataque).damage(4, 2), move("doble", K::Ataque).damage(4, 2)}},
        {"overlay",
         {move("widget", K::Mejora).with("bloqueo", 15).with("n", 2), ventana, auditoria, ventana, ventana, auditoria}},
        {"influencer", {move("video", K::Debilita), fondo, move("likes", K::Mejora).with("n", 2), fondo, move("video", K::Debilita)}},
        {"ponente",
         {slide(1), move("preguntas", K::Debilita).with("n", 2).with("saturacion", 1).spoken().hide(true)}},
        {"startup",
         {move("inversion", K::Mejora).with("n", 2), move("demo", K::Ataque).damage(10, 1).with("saturacion", 2).spoken(),
          move("disrupcion", K::Ataque).damage(6, 3).with("golpes", 3), move("pivotar", K::Aviso)}},
        {"networking",
         {move("tarjeta", K::Ataque).damage(9, 1), move("presento", K::Aviso),
          move("sinergias", K::Bloqueo).with("bloqueo", 8)}},
        {"descriptor",
         {move("sala", K::Ataque).damage(8, 1).with("saturacion", 2).spoken(), move("se-describe", K::Bloqueo).with("bloqueo", 8),
          move("senala", K::Ataque).damage(5, 2).with("golpes", 2), move("sala", K::Ataque).damage(8, 1).with("saturacion", 2).spoken()}},
        {"aplaudidor", {ovation(4), en_pie, ovation(5), en_pie, ovation(6), en_pie, ovation(7), en_pie, ovation(7)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        Combat c = make_fight({.enemies = {k.id}, .hp = 999, .max_hp = 999, .gold = 999});
        EXPECT_EQ(planned_intents(c, 0, k.moves.size()), k.moves);
    }
}

// One fight is played per row, and the numbers are totals since its start, not the share of the
// last move. Two rows for the same enemy therefore build on each other: startup loses 12 hp after
// two actions and 12 + 24 after three.
TEST(Act3, MoveEffects) {
    struct Case {
        const char* id;
        int actions;  // the effect checked is that of the last one
        std::int32_t hp_lost, saturation, enemy_block, enemy_fuerza;
        Status player_status;
        std::int32_t player_status_value;
    };
    // Fuerza adds to each hit: after "inversion" gives 2, "demo" deals 10 + 2 and "disrupcion" 3 x
    // (6 + 2) = 24. Vendedor loses no hp because the player's 500 gold pays for the
    // demonstrations. Rows with Calma and 0 have no player status of their own to check, yet still
    // assert that Calma is absent. The aplaudidor's halving is per hit and rounds down, 3 to 1, so
    // four hits cost 4 and not 6.
    const Case cases[] = {
        {"experto", 2, 9, 3, 0, 0, Status::Calma, 0},
        {"vendedor", 5, 0, 0, 10, 0, Status::Calma, 0},
        {"velocista", 1, 8, 0, 0, 0, Status::Calma, 0},
        {"overlay", 2, 14, 0, 0, 0, Status::Calma, 0},
        {"startup", 1, 0, 0, 0, 2, Status::Calma, 0},
        {"startup", 2, 12, 2, 0, 2, Status::Calma, 0},
        {"startup", 3, 12 + 24, 2, 0, 2, Status::Calma, 0},
        {"networking", 1, 9, 0, 0, 0, Status::Calma, 0},
        {"descriptor", 2, 8, 2, 8, 0, Status::Calma, 0},
        {"descriptor", 3, 8 + 10, 2, 8, 0, Status::Calma, 0},
        {"aplaudidor", 2, 4, 0, 6, 0, Status::Debil, 2},  // 3 x 4, halved without a rhythm answer
        {"ponente", 4, 7 + 7, 2 + 1 + 2 + 1, 0, 0, Status::Calma, 0},
        {"ponente", 5, 7 + 7 + 20, 2 + 1 + 2 + 1 + 2, 0, 0, Status::Calma, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.id) + " x" + std::to_string(k.actions));
        Combat c = make_fight({.enemies = {k.id}, .hp = 100, .max_hp = 100, .gold = 500});
        // Only the enemy acts here, with no full turns in between, so its block is still there
        // after a later attack: the descriptor keeps its 8 through the third action.
        for (int n = 0; n < k.actions; ++n) act(c, 0);
        EXPECT_EQ(c.hp, 100 - k.hp_lost);
        EXPECT_EQ(c.saturation, k.saturation);
        EXPECT_EQ(c.enemies[0].block, k.enemy_block);
        EXPECT_EQ(c.enemies[0].status(Status::Fuerza), k.enemy_fuerza);
        EXPECT_EQ(c.player_status(k.player_status), k.player_status_value);
    }
}

// ---------------------------------------------------------------- experto

TEST(Experto, AsksTheThreeQuestionsInTurn) {
    Combat c = make_fight({.enemies = {"experto"}, .hp = 999, .max_hp = 999});
    std::vector<int> asked;
    // The thread alternates with "correccion", so eight actions hold four questions, enough to see
    // the count wrap from 3 back to 1.
    for (int k = 0; k < 8; ++k) {
        // The name has to be read before acting, because acting already replaces the intent with
        // the next one.
        const bool thread = c.enemies[0].intent.name == "hilo";
        act(c, 0);
        if (!thread) continue;
        ASSERT_TRUE(c.pending_question.has_value());
        EXPECT_EQ(c.pending_question->enemy, 0u);
        // The question is kept twice: in the pending slot for the player, and in the enemy's own
        // variable, which is what an answer is later graded against.
        EXPECT_EQ(c.enemies[0].vars[0], c.pending_question->question);
        asked.push_back(c.pending_question->question);
        // Emptied by hand so that the next check for a value proves a fresh question and not a
        // leftover.
        c.pending_question.reset();
    }
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 1}));
}

// Drives the grading directly, without a turn or a pending question: the row's question goes
// straight into the enemy's variable and the reaction gets the raw answer.
TEST(Experto, Answers) {
    struct Case {
        const char* name;
        std::int32_t question;
        std::uint64_t answer;
        std::int32_t energy, saturation;
        bool verbosidad;
        const char* note;
        std::int32_t saturation_after, energy_after, fuerza;
    };
    constexpr std::uint64_t kBig = std::numeric_limits<std::uint64_t>::max();
    // The right answers are 1, 2 and 0 for questions 1, 2 and 3. A right one takes up to 3
    // saturation and 2 Fuerza from the enemy. A wrong one costs 1 energy, if there is any, and
    // adds 2 saturation, or 1 with verbosidad. Saturation stays within 0 and 10, so 9 becomes 10
    // and 2 becomes 0. Answers of 3 and above, up to the largest 64-bit value, count as a skip,
    // which costs the same as a mistake but leaves its own note.
    const Case cases[] = {
        {"right 1", 1, 1, 3, 5, false, "examen-acierto", 2, 3, -2},
        {"right 2", 2, 2, 3, 2, false, "examen-acierto", 0, 3, -2},
        {"right 3", 3, 0, 3, 0, false, "examen-acierto", 0, 3, -2},
        {"wrong with energy", 1, 0, 3, 0, false, "examen-fallo", 2, 2, 0},
        {"wrong without energy", 3, 2, 0, 9, false, "examen-fallo", 10, 0, 0},
        {"wrong, verbosidad", 2, 1, 1, 0, true, "examen-fallo", 1, 0, 0},
        {"skip with energy", 2, 3, 2, 0, false, "examen-salto", 2, 1, 0},
        {"skip without energy", 1, kBig, 0, 4, false, "examen-salto", 6, 0, 0},
        {"question out of range reads as 3", 7, 0, 3, 3, false, "examen-acierto", 0, 3, -2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Combat c = make_fight({.enemies = {"experto"}});
        c.enemies[0].vars[0] = k.question;
        c.energy = k.energy;
        c.saturation = k.saturation;
        if (k.verbosidad) c.powers["verbosidad-minima"] = 1;
        react(c, 0, ee::Answer{k.answer});
        EXPECT_EQ(enemy_note_keys(c), (std::vector<std::string>{k.note}));
        EXPECT_EQ(c.saturation, k.saturation_after);
        EXPECT_EQ(c.energy, k.energy_after);
        EXPECT_EQ(c.enemies[0].status(Status::Fuerza), k.fuerza);
        const auto changes = events_of<ev::SaturationChanged>(c);
        // The event carries the change that really took place after clamping, so 2 falling to 0
        // reports -2 and not -3. Where the clamp leaves nothing to change, as with a right answer
        // at 0, there must be no event at all.
        if (k.saturation_after == k.saturation) {
            EXPECT_TRUE(changes.empty());
        } else {
            EXPECT_EQ(changes, (std::vector<ev::SaturationChanged>{{k.saturation_after - k.saturation, k.saturation_after}}));
        }
        const auto energy = events_of<ev::Energy>(c);
        // With no energy left to take, no energy event is sent either.
        if (k.energy_after == k.energy) {
            EXPECT_TRUE(energy.empty());
        } else {
            EXPECT_EQ(energy, (std::vector<ev::Energy>{{k.energy_after, 0}})) << "no saturation penalty";
        }
    }
}

// Goes through real turns: the thread is performed in the enemy turn, and the question only
// becomes the pending choice once the player's next turn begins. Answering 1 to question 1 is
// right, and the fight goes on.
TEST(Experto, TheQuestionComesAtTheNextTurnStart) {
    Combat c = make_fight({.enemies = {"experto"}});
    c.start();
    c.end_turn();
    ASSERT_TRUE(c.pending.has_value());
    const auto* q = std::get_if<pending::Question>(&*c.pending);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->enemy, 0u);
    EXPECT_EQ(q->question, 1);
    c.answer_question(1);
    EXPECT_TRUE(has_enemy_note(c, "examen-acierto"));
    EXPECT_EQ(c.outcome, Outcome::Running);
    // Neither a cancelled question nor desentendido touches the exam.
    Combat d = make_fight({.enemies = {"experto"}});
    d.start();
    d.set_status(FighterRef::player(), Status::Desentendido, 1);
    d.set_status(FighterRef::enemy(0), Status::PreguntaAnulada, 1);
    d.end_turn();
    // Still at 1, so the exam did not spend the status, and the question is pending all the same.
    EXPECT_EQ(d.player_status(Status::Desentendido), 1);
    EXPECT_TRUE(d.pending.has_value());
}

// ---------------------------------------------------------------- vendedor

TEST(Vendedor, TheSubscriptionStaysOnlyWhenSold) {
    // The same third action runs in all three rows; only a sale puts the card both in the discard
    // pile, for this fight, and in the list of deck gains.
    struct Case {
        const char* name;
        Status status;
        bool on_player;
        std::size_t gains;
    };
    for (const Case k : {Case{"sold", Status::Calma, true, 1}, Case{"no-molestar", Status::NoMolestar, true, 0},
                         Case{"silenced", Status::Silenciado, false, 0}}) {
        SCOPED_TRACE(k.name);
        Combat c = make_fight({.enemies = {"vendedor"}});
        act(c, 0);  // "oferta"
        act(c, 0);  // "demostracion"
        ASSERT_EQ(c.enemies[0].intent.name, "oferta-final");
        // Set just before the final offer, so the first two actions run without the status. The
        // sold row uses Calma as a status that does not stop the sale.
        c.set_status(k.on_player ? FighterRef::player() : FighterRef::enemy(0), k.status, 1);
        act(c, 0);
        EXPECT_EQ(count_in(c.discard_pile, "suscripcion"), k.gains);
        ASSERT_EQ(c.deck_gains.size(), k.gains);
        if (k.gains == 1) {
            EXPECT_EQ(c.deck_gains[0].id, "suscripcion");
            EXPECT_EQ(c.deck_gains[0].upgraded, 0);
        }
        // The offer is closed whether or not it sold, so a refused or silenced one is not
        // repeated.
        EXPECT_EQ(c.enemies[0].vars[0], -1);
    }
}

TEST(Vendedor, KilledEarlyGivesNothingAndAStunDelaysTheOffer) {
    Combat c = make_fight({.enemies = {"vendedor"}});
    c.start();
    c.end_turn();  // "oferta"
    c.deal_damage(FighterRef::enemy(0), 100, FighterRef::player());
    EXPECT_EQ(c.outcome, Outcome::Victory);
    EXPECT_TRUE(c.deck_gains.empty());

    Combat d = make_fight({.enemies = {"vendedor"}, .hp = 200, .max_hp = 200});
    d.start();
    d.end_turn();  // "oferta"
    d.set_status(FighterRef::enemy(0), Status::Aturdido, 1);
    // The stunned turn performs nothing and does not move the plan on: the demonstration is still
    // next, and the sale arrives one turn later instead of being skipped.
    d.end_turn();  // stunned
    EXPECT_EQ(d.enemies[0].intent.name, "demostracion");
    d.end_turn();
    d.end_turn();
    EXPECT_EQ(moves_performed(d), (std::vector<std::string>{"oferta", "demostracion", "oferta-final"}));
    EXPECT_EQ(d.deck_gains.size(), 1u);
}

TEST(Vendedor, DemonstrationTakesGoldOrHits) {
    struct Case {
        std::int32_t gold, block;
        std::int32_t gold_after, hp_lost;
    };
    // Gold is taken first, up to 15, and any amount at all spares the player the hit: 10 gold pays
    // 10 and costs no hp. Only an empty purse leads to the 8 damage, which block absorbs as usual,
    // 8 - 5 = 3.
    for (const Case k : {Case{99, 0, 84, 0}, Case{15, 0, 0, 0}, Case{10, 0, 0, 0}, Case{0, 0, 0, 8}, Case{0, 5, 0, 3}}) {
        SCOPED_TRACE(k.gold);
        Combat c = make_fight({.enemies = {"vendedor"}, .gold = k.gold});
        act(c, 0);
        c.block = k.block;
        act(c, 0);  // "demostracion"
        EXPECT_EQ(c.gold, k.gold_after);
        EXPECT_EQ(c.hp, 70 - k.hp_lost);
        if (k.gold > 0) {
            EXPECT_EQ(events_of<ev::Gold>(c), (std::vector<ev::Gold>{{k.gold_after - k.gold, k.gold_after}}));
        } else {
            EXPECT_EQ(count_of<ev::Gold>(c), 0u);
        }
    }
}

// ---------------------------------------------------------------- overlay

TEST(Overlay, WidgetLabelAndReturn) {
    Combat c = make_fight({.enemies = {"overlay"}});
    act(c, 0);  // "widget"
    EXPECT_EQ(c.enemies[0].status(Status::Overlay), 15);
    EXPECT_EQ(events_of<ev::StatusChanged>(c),
              (std::vector<ev::StatusChanged>{{Status::Overlay, 15, 15, FighterRef::enemy(0)}}));
    EXPECT_EQ(count_in(c.draw_pile, "ruido-boton"), 2u);

    // Block given by hand, so the reveal has something to strip besides the overlay itself.
    c.enemies[0].block = 20;
    c.events.clear();
    react(c, 0, ee::CardPlayed{CardType::Habilidad, 1});
    EXPECT_TRUE(c.events.empty()) << "not revealed";
    c.enemies[0].intent_revealed = 1;
    react(c, 0, ee::CardPlayed{CardType::Habilidad, 1});
    // The first card played after the reveal strips everything and clears the reveal flag, so this
    // second card finds nothing to do. That is why just one loss of block and one note are
    // expected.
    react(c, 0, ee::CardPlayed{CardType::Habilidad, 1});
    EXPECT_EQ(c.enemies[0].status(Status::Overlay), 0);
    EXPECT_EQ(c.enemies[0].block, 0);
    EXPECT_EQ(c.enemies[0].intent_revealed, 0);
    EXPECT_EQ(count_of<ev::BlockLost>(c), 1u);
    EXPECT_EQ(notes_of(c), (Notes{{"etiquetado", {{"turnos", 2}}}}));
    // The note's two turns are counted by the enemy's own turn ends: the first leaves the overlay
    // at 0, the second brings the 15 back.
    react(c, 0, ee::OwnTurnEnd{});
    EXPECT_EQ(c.enemies[0].status(Status::Overlay), 0);
    c.events.clear();
    react(c, 0, ee::OwnTurnEnd{});
    EXPECT_EQ(c.enemies[0].status(Status::Overlay), 15);
    EXPECT_TRUE(c.events.empty()) << "it comes back silently";

    // Without the widget installed nothing comes back.
    Combat bare = make_fight({.enemies = {"overlay"}});
    // A reveal before the widget is installed still starts the count, but when it runs out there
    // is no overlay to restore.
    bare.enemies[0].intent_revealed = 1;
    react(bare, 0, ee::CardPlayed{CardType::Ataque, 1});
    react(bare, 0, ee::OwnTurnEnd{});
    react(bare, 0, ee::OwnTurnEnd{});
    EXPECT_EQ(bare.enemies[0].status(Status::Overlay), 0);
    // A widget installed while stripped waits for the count to run out.
    bare.enemies[0].vars[1] = 1;
    act(bare, 0);
    EXPECT_EQ(bare.enemies[0].status(Status::Overlay), 0);
    react(bare, 0, ee::OwnTurnEnd{});
    EXPECT_EQ(bare.enemies[0].status(Status::Overlay), 15);
}

TEST(Overlay, TheOverlayGivesBlockEachEnemyTurn) {
    Combat c = make_fight({.enemies = {"overlay"}, .hp = 200, .max_hp = 200});
    c.start();
    c.end_turn();  // "widget"
    c.end_turn();  // the overlay's 15 block, then "ventana"
    // The block is still up after the enemy's own attack, when the player's turn has come round
    // again.
    EXPECT_EQ(c.enemies[0].block, 15);
}

// ---------------------------------------------------------------- the committee

TEST(Committee, ThreeMembersThreeMoves) {
    // The members walk the same cycle, decision, reunion, acta, each from a different point, so
    // each round holds all three moves once.
    Combat c = make_fight({.enemies = {"comite-presidencia", "comite-secretaria", "comite-consultoria"}});
    std::vector<std::string> first, second;
    for (std::size_t m = 0; m < 3; ++m) first.emplace_back(c.enemies[m].intent.name);
    for (std::size_t m = 0; m < 3; ++m) act(c, m);
    for (std::size_t m = 0; m < 3; ++m) second.emplace_back(c.enemies[m].intent.name);
    EXPECT_EQ(first, (std::vector<std::string>{"decision", "acta", "reunion"}));
    EXPECT_EQ(second, (std::vector<std::string>{"reunion", "decision", "acta"}));
    // One decision a round costs the player 14, and one acta gives 8 block to all three members,
    // including those that did not perform it.
    EXPECT_EQ(c.hp, 70 - 14);
    for (std::size_t m = 0; m < 3; ++m) EXPECT_EQ(c.enemies[m].block, 8) << m;
    EXPECT_EQ(content::enemies::act3::living_committee(c), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(Committee, TheMeetingSharesSixHp) {
    struct Case {
        int dead;
        std::int32_t each;
    };
    // Six hp are split among the living members: 2 each for three, 3 each for two, and all 6 for
    // one.
    for (const Case k : {Case{0, 2}, Case{1, 3}, Case{2, 6}}) {
        SCOPED_TRACE(k.dead);
        Combat c = make_fight({.enemies = {"prueba", "comite-consultoria", "comite-presidencia", "comite-secretaria"}});
        for (std::size_t m = 1; m < 4; ++m) c.enemies[m].hp = 20;
        for (int d = 0; d < k.dead; ++d) {
            // The dead are taken from the back, places 3 and then 2, so the member at place 1 who
            // holds the meeting stays alive.
            c.enemies[static_cast<std::size_t>(3 - d)].alive = 0;
            c.enemies[static_cast<std::size_t>(3 - d)].hp = 0;
        }
        c.enemies[0].hp = 900;
        ASSERT_EQ(c.enemies[1].intent.name, "reunion");
        act(c, 1);
        // Dead members must stay at 0: the healing does not bring them back.
        for (std::size_t m = 1; m < 4; ++m) EXPECT_EQ(c.enemies[m].hp, c.enemies[m].alive ? 20 + k.each : 0) << m;
        EXPECT_EQ(c.enemies[0].hp, 900) << "outsiders are no members";
    }
}

// Killed out of order on purpose: no single member enters the list of defeated, and the last death
// adds one entry for the whole committee. In a Latam fight that entry carries variant 2.
TEST(Committee, DefeatedOnceAsAWhole) {
    Combat c = make_fight({.enemies = {"comite-presidencia", "comite-secretaria", "comite-consultoria"},
                           .region = Region::Latam});
    c.start();
    c.deal_damage(FighterRef::enemy(1), 100, FighterRef::player());
    c.deal_damage(FighterRef::enemy(0), 100, FighterRef::player());
    EXPECT_TRUE(c.defeated.empty()) << "members are parts";
    c.deal_damage(FighterRef::enemy(2), 100, FighterRef::player());
    ASSERT_EQ(c.defeated.size(), 1u);
    EXPECT_EQ(c.defeated[0].id, "comite");
    EXPECT_EQ(c.defeated[0].variant, 2);
    EXPECT_EQ(c.outcome, Outcome::Victory);
}

// ---------------------------------------------------------------- influencer

TEST(Influencer, StealsHalfTheBlockAndLikesEveryone) {
    struct Case {
        std::int32_t block, left, stolen;
    };
    // Half the block is taken, rounded down, so 7 loses 3 and a single point is left alone. The
    // note appears even for a theft of 0, and the theft is not reported as lost block.
    for (const Case k : {Case{7, 4, 3}, Case{1, 1, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(k.block);
        Combat c = make_fight({.enemies = {"influencer"}});
        c.block = k.block;
        act(c, 0);
        EXPECT_EQ(c.block, k.left);
        EXPECT_EQ(c.enemies[0].block, k.stolen);
        EXPECT_EQ(notes_of(c), (Notes{{"roba-bloqueo", {{"bloqueo", k.stolen}}}}));
        EXPECT_EQ(count_of<ev::BlockLost>(c), 0u);
    }
    Combat c = make_fight({.enemies = {"prueba", "influencer", "prueba"}});
    c.enemies[2].alive = 0;
    c.enemies[2].hp = 0;
    // Turn numbers count from 0 here, so 2 is the third move, "likes". It gives Fuerza to the
    // living, the influencer included, and skips the dead.
    replan_at_turn(c, 1, 2);
    act(c, 1);
    EXPECT_EQ(c.enemies[0].status(Status::Fuerza), 2);
    EXPECT_EQ(c.enemies[1].status(Status::Fuerza), 2);
    EXPECT_EQ(c.enemies[2].status(Status::Fuerza), 0);
}

// ---------------------------------------------------------------- ponente

TEST(Ponente, SlidesAdvanceThreeToFourteenAndStopAt87) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        Combat c = make_fight({.enemies = {"ponente"}, .seed = seed, .hp = 9999, .max_hp = 9999});
        // A second generator with the fight's seed predicts the steps. It works only while a slide
        // draws once from the fight's generator and nothing else draws before or between; an extra
        // draw puts the two out of step.
        auralith::Wyrand g{seed};
        std::int32_t expected = 1;
        std::set<std::int32_t> steps;
        // Even with the smallest step, forty slides reach 1 + 40 x 3 = 121, so the stop at 87 is
        // hit for any seed.
        for (int k = 0; k < 40; ++k) {
            // Going back to turn 0 each time forces another slide in place of the next move of the
            // cycle. The intent shows the current slide; the number moves on only after the
            // action.
            replan_at_turn(c, 0, 0);
            EXPECT_EQ(c.enemies[0].intent.param("n"), std::optional<std::int32_t>(expected));
            c.saturation = 0;
            act(c, 0);
            // The draw gives 0 to 11, hence steps of 3 to 14.
            const std::int32_t step = 3 + static_cast<std::int32_t>(g.below_u32(12));
            steps.insert(step);
            expected = std::min(expected + step, 87);
            EXPECT_EQ(c.enemies[0].vars[0], expected);
        }
        EXPECT_EQ(expected, 87);
        EXPECT_GE(*steps.begin(), 3);
        EXPECT_LE(*steps.rbegin(), 14);
    }
}

TEST(Ponente, QuestionsBringNoiseUnlessSilenced) {
    for (const bool silenced : {false, true}) {
        Combat c = make_fight({.enemies = {"ponente"}});
        // Turn 1 is the questions move. Silence stops both the noise cards and the saturation, and
        // leaves a note in their place.
        replan_at_turn(c, 0, 1);
        if (silenced) c.set_status(FighterRef::enemy(0), Status::Silenciado, 1);
        act(c, 0);
        EXPECT_EQ(count_in(c.draw_pile, "ruido-pregunta"), silenced ? 0u : 2u);
        EXPECT_EQ(c.saturation, silenced ? 0 : 1);
        EXPECT_EQ(enemy_note_keys(c), silenced ? std::vector<std::string>{"silenciado"} : std::vector<std::string>{});
    }
}

// ---------------------------------------------------------------- startup

TEST(Startup, PivotNeverKeepsThePattern) {
    static const std::vector<std::vector<std::string>> kPatterns = {
        {"inversion", "demo", "disrupcion", "pivotar"},
        {"demo", "disrupcion", "demo", "pivotar"},
        {"inversion", "disrupcion", "disrupcion", "pivotar"},
    };
    std::set<std::pair<std::int32_t, std::int32_t>> pivots;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        for (std::int32_t current = 0; current < 3; ++current) {
            Combat c = make_fight({.enemies = {"startup"}, .seed = seed, .hp = 999, .max_hp = 999});
            c.enemies[0].vars[0] = current;
            for (std::size_t k = 0; k < 3; ++k) {
                // The fight was planned before the pattern was set by hand, so the intent has to
                // be planned again; otherwise pattern 1 would open with "inversion" instead of
                // "demo".
                c.enemies[0].intent = plan(c, 0);
                EXPECT_EQ(c.enemies[0].intent.name, kPatterns[static_cast<std::size_t>(current)][k]);
                act(c, 0);
            }
            ASSERT_EQ(c.enemies[0].intent.name, "pivotar");
            // A copy of the generator's state just before the pivot, so the draw can be foretold
            // without advancing the fight's own.
            auralith::Wyrand g{c.rng};
            const auto r = static_cast<std::int32_t>(g.below_u32(2));
            // Two values are drawn for three patterns, and those from the current one upwards
            // shift by one to jump over it. From pattern 1, a 0 stays 0 and a 1 becomes 2.
            const std::int32_t next = r >= current ? r + 1 : r;
            c.events.clear();
            act(c, 0);
            EXPECT_NE(c.enemies[0].vars[0], current);
            EXPECT_EQ(c.enemies[0].vars[0], next);
            EXPECT_EQ(c.enemies[0].vars[1], 0);
            // The note numbers the patterns from 1, while the variable counts from 0.
            EXPECT_EQ(notes_of(c), (Notes{{"pivotar-nuevo", {{"patron", next + 1}}}}));
            EXPECT_EQ(c.enemies[0].intent.name, kPatterns[static_cast<std::size_t>(next)][0]);
            pivots.insert({current, next});
        }
    }
    // Three patterns with two possible targets each make six pairs, and the twelve seeds together
    // must reach them all.
    EXPECT_EQ(pivots.size(), 6u) << "every other pattern is reached from each";
}

// ---------------------------------------------------------------- networking

TEST(Networking, IntroducesTwoContactsAtHalfStrength) {
    std::set<std::string> met;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Combat c = make_fight({.enemies = {"networking"}, .seed = seed, .hp = 999, .max_hp = 999});
        c.start();
        std::vector<std::string> contacts;
        // Nine actions are three rounds of card, introduction and synergies. The third round has
        // no introduction, since two contacts is the limit, so the fight ends with three enemies.
        for (int k = 0; k < 9; ++k) {
            const bool presento = c.enemies[0].intent.name == "presento";
            auralith::Wyrand g{c.rng};
            // Taken from a copy of the state before the action, so it must match the first draw of
            // the introduction. The order of the ids below is part of the check, as the draw is an
            // index into it.
            const std::uint64_t pick = g.below_u64(3);
            c.events.clear();
            act(c, 0);
            if (!presento) continue;
            const std::size_t n = c.enemies.size() - 1;
            // A new contact joins at the end of the list. The reference is used only before the
            // next action, which may add another enemy and move the storage.
            const Enemy& contact = c.enemies[n];
            static const char* kIds[] = {"velocista", "influencer", "experto"};
            EXPECT_EQ(contact.def->id, kIds[pick]);
            const std::int32_t half = static_cast<std::int32_t>(contact.def->hp / 2);
            EXPECT_EQ(contact.hp, half);
            EXPECT_EQ(contact.max_hp, half);
            EXPECT_EQ(contact.intent, plan(c, n)) << "a contact plans as its own row";
            // Its entrance comes first; then the note with the halved hp.
            ASSERT_GE(c.events.size(), 3u);
            EXPECT_EQ(c.events[c.events.size() - 3], CombatEvent(ev::EnemyAppears{n}));
            EXPECT_EQ(c.events.back(), CombatEvent(ev::EnemyNote{0, "presentado", {{"vida", half}}}));
            contacts.emplace_back(contact.def->id);
            met.insert(std::string(contact.def->id));
        }
        EXPECT_EQ(contacts.size(), 2u);
        EXPECT_EQ(c.enemies.size(), 3u);
        EXPECT_EQ(c.enemies[0].vars[0], 2);
    }
    EXPECT_EQ(met.size(), 3u);
}

TEST(Networking, SynergiesShieldEveryLivingEnemy) {
    Combat c = make_fight({.enemies = {"prueba", "networking", "prueba"}});
    c.enemies[0].alive = 0;
    c.enemies[0].hp = 0;
    replan_at_turn(c, 1, 2);
    act(c, 1);
    EXPECT_EQ(c.enemies[0].block, 0);
    EXPECT_EQ(c.enemies[1].block, 8);
    EXPECT_EQ(c.enemies[2].block, 8);
    // Past two contacts the second move is the double card.
    c.enemies[1].vars[0] = 2;
    c.enemies[1].turns = 1;
    EXPECT_EQ(plan(c, 1), Intent(move("tarjetas", IntentKind::Ataque).damage(5, 2).with("golpes", 2)));
}

// ---------------------------------------------------------------- descriptor

TEST(Descriptor, DescribesTheHandAtTurnEnd) {
    // The deck holds exactly five cards, so drawing five puts all of it in the hand. The opening
    // note announces the 2 damage dealt per card held.
    Combat c = make_fight({.enemies = {"descriptor"}, .deck = {"paciencia", "paciencia", "paciencia", "control", "control"}});
    react(c, 0, ee::CombatStart{});
    EXPECT_EQ(notes_of(c), (Notes{{"aviso", {{"dano", 2}}}}));
    c.draw(5);
    react(c, 0, ee::PlayerTurnStart{});
    EXPECT_EQ(c.enemies[0].vars[0], 5);
    // The card leaves the hand before the reaction runs, and the count follows it from 5 to 4.
    c.discard_card(c.hand[0].instance);
    react(c, 0, ee::CardPlayed{CardType::Habilidad, 1});
    EXPECT_EQ(c.enemies[0].vars[0], 4);
    c.events.clear();
    // Four cards left at 2 damage each make 8. The count is then cleared, so a second turn end
    // with nothing counted neither hits nor writes a note.
    react(c, 0, ee::PlayerTurnEnd{});
    EXPECT_EQ(c.hp, 70 - 8);
    EXPECT_EQ(notes_of(c), (Notes{{"describe-mano", {{"n", 4}, {"dano", 8}}}}));
    EXPECT_EQ(c.enemies[0].vars[0], 0);
    c.events.clear();
    react(c, 0, ee::PlayerTurnEnd{});
    EXPECT_TRUE(c.events.empty()) << "nothing counted";

    // Stunned, it still clears its count.
    c.enemies[0].vars[0] = 3;
    c.set_status(FighterRef::enemy(0), Status::Aturdido, 1);
    react(c, 0, ee::PlayerTurnEnd{});
    EXPECT_EQ(c.enemies[0].vars[0], 0);
    EXPECT_EQ(c.hp, 70 - 8);
}

}  // namespace
}  // namespace naipora
