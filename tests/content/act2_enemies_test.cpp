// The act 2 enemies: moves chosen, numbers dealt, notes and reactions.
#include <gtest/gtest.h>

#include <set>

#include "auralith/wyrand.hpp"
#include "content/support.hpp"
#include "enemy_helpers.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
using content::support::move;
namespace ev = combat_event;
namespace ee = enemy_event;

// Every planned intent of the enemy's first actions, numbers and flags included.
TEST(Act2, MoveCycles) {
    // The number of moves listed is also the number of actions played. Most lists go one move past
    // the end of the cycle, to show that it starts over.
    struct Case {
        const char* id;
        std::vector<Intent> moves;
    };
    using K = IntentKind;
    const Case cases[] = {
        {"agarrabrazos",
         {move("ayudo", K::Debilita).with("bloqueo", 5), move("cruzar", K::Ataque).damage(10, 1),
          move("ayudo", K::Debilita).with("bloqueo", 5)}},
        {"admirador",
         {move("admiracion", K::Debilita).with("n", 2).with("vida", 6),
          move("pregunta-incomoda", K::AttackLike).damage(8, 1), move("admiracion", K::Debilita).with("n", 2).with("vida", 6)}},
        {"bastonero",
         {move("barrido", K::Ataque).damage(4, 3).with("golpes", 3).rhythm(120),
          move("paso", K::Mejora).with("bloqueo", 6), move("barrido", K::Ataque).damage(4, 3).with("golpes", 3).rhythm(120)}},
        {"tocaperros",
         {move("puedo-tocarlo", K::Debilita).with("n", 2), move("foto", K::Ataque).damage(7, 1),
          move("puedo-tocarlo", K::Debilita).with("n", 2)}},
        {"semaforo", {move("claxonazo", K::Ataque).damage(12, 1), move("claxonazo", K::Ataque).damage(12, 1)}},
        {"conductor",
         {move("pasa-largo", K::Aviso), move("frenazo", K::Ataque).damage(16, 1),
          move("puertas", K::Debilita).with("n", 2).with("dano", 10), move("pasa-largo", K::Aviso)}},
        {"terraza",
         {move("mas-sillas", K::Bloqueo).with("bloqueo", 8), move("mesa", K::Ataque).damage(6, 1),
          move("camarero", K::AttackLike).damage(4, 1).with("fragil", 1), move("mas-sillas", K::Bloqueo).with("bloqueo", 8)}},
        {"aeropuerto",
         {move("silla", K::Debilita), move("carril", K::Ataque).damage(12, 1),
          move("formulario", K::Ataque).damage(8, 1).with("saturacion", 3).spoken(), move("puerta", K::Debilita),
          move("carril", K::Ataque).damage(12, 1), move("silla", K::Debilita)}},
        {"captador",
         {move("minuto", K::Debilita).with("energia", 1).with("bloqueo", 6),
          move("firma", K::Ataque).damage(8, 1).with("saturacion", 2).spoken(), move("acompana", K::Ataque).damage(10, 1),
          move("minuto", K::Debilita).with("energia", 1).with("bloqueo", 6)}},
        {"gps",
         {move("trescientos", K::Aviso).with("saturacion", 1).with("turnos", 2).with("dano", 18).spoken(),
          move("cien", K::Aviso).with("saturacion", 1).with("turnos", 1).with("dano", 18).spoken(),
          move("gire", K::Ataque).damage(18, 1), move("recalculando", K::Mejora).with("vida", 6).with("bloqueo", 8),
          move("trescientos", K::Aviso).with("saturacion", 1).with("turnos", 2).with("dano", 18).spoken()}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        // The large hp keeps the player alive through the whole list, whatever the hits add up to.
        Combat c = make_fight({.enemies = {k.id}, .hp = 999, .max_hp = 999});
        EXPECT_EQ(planned_intents(c, 0, k.moves.size()), k.moves);
    }
}

// What each plain move does to the player and to the enemy itself.
TEST(Act2, MoveEffects) {
    // Despite the single move each row is about, all the actions up to it are played, so the
    // expected numbers are totals. "terraza" with 3 actions loses 6 + 4 and still has the 8 block
    // of its first.
    struct Case {
        const char* id;
        int actions;  // the effect checked is that of the last one
        std::int32_t hp_lost, saturation, player_block, enemy_block, enemy_fuerza;
        Status player_status;
        // Rows whose moves leave no status on the player name Calma with 0, which just checks that
        // it is absent. Halving rounds down: a bark of 3 becomes 1, and four of them cost 4.
        std::int32_t player_status_value;
    };
    const Case cases[] = {
        {"agarrabrazos", 1, 0, 0, 5, 0, 0, Status::Arrastrado, 1},
        {"agarrabrazos", 2, 5, 0, 0, 0, 0, Status::Arrastrado, 1},  // its own 5 block soaks half the hit
        {"bastonero", 1, 6, 0, 0, 0, 0, Status::Calma, 0},  // 4 x 3, half of each hit without a rhythm answer
        {"bastonero", 2, 6, 0, 0, 6, 1, Status::Calma, 0},
        {"tocaperros", 1, 0, 0, 0, 0, 0, Status::Debil, 2},
        {"tocaperros", 2, 7, 0, 0, 0, 0, Status::Debil, 2},
        {"terraza", 1, 0, 0, 0, 8, 0, Status::Calma, 0},
        {"terraza", 3, 6 + 4, 0, 0, 8, 0, Status::Fragil, 1},
        {"aeropuerto", 3, 15 + 10, 3, 0, 0, 0, Status::Inmovilizado, 1},  // the pedestal in the hand: x1.25
        {"captador", 2, 8, 2, 0, 6, 0, Status::Calma, 0},
        {"captador", 3, 8 + 10, 2, 0, 6, 0, Status::Calma, 0},
        {"perro-suelto", 2, 4, 0, 0, 6, 1, Status::Calma, 0},  // 3 x 4, halved without a rhythm answer
        {"gps", 2, 0, 2, 0, 0, 0, Status::Calma, 0},
        {"gps", 3, 18, 2, 0, 0, 0, Status::Calma, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.id) + " x" + std::to_string(k.actions));
        Combat c = make_fight({.enemies = {k.id}, .hp = 100, .max_hp = 100});
        for (int n = 0; n < k.actions; ++n) act(c, 0);
        EXPECT_EQ(c.hp, 100 - k.hp_lost);
        EXPECT_EQ(c.saturation, k.saturation);
        EXPECT_EQ(c.block, k.player_block);
        EXPECT_EQ(c.enemies[0].block, k.enemy_block);
        EXPECT_EQ(c.enemies[0].status(Status::Fuerza), k.enemy_fuerza);
        EXPECT_EQ(c.player_status(k.player_status), k.player_status_value);
    }
}

// Destreza and Fragil change the block a player gains from cards. This block comes from the
// enemy's move, so the event must still carry 5.
TEST(Agarrabrazos, ItsBlockIgnoresThePlayersModifiers) {
    Combat c = make_fight({.enemies = {"agarrabrazos"}});
    c.set_status(FighterRef::player(), Status::Destreza, 3);
    c.set_status(FighterRef::player(), Status::Fragil, 2);
    act(c, 0);
    EXPECT_EQ(events_of<ev::BlockGained>(c), (std::vector<ev::BlockGained>{{5, 5, FighterRef::player()}}));
}

// The healing goes to an ally when there is one, even with the admirer itself at 1 hp. The two
// allies tie at 10, the later is picked, and 6 points stop at its maximum of 14. Alone, the
// admirer takes the whole 6. Its question deals 8, raised by half to 12 by the Vulnerable it set
// before.
TEST(Admirador, AdmirationHealsTheMostWoundedAndQuestionsAddNoise) {
    Combat alone = make_fight({.enemies = {"admirador"}});
    alone.enemies[0].hp = 10;
    act(alone, 0);
    EXPECT_EQ(alone.player_status(Status::Vulnerable), 2);
    EXPECT_EQ(alone.enemies[0].hp, 16) << "alone, it heals itself";
    act(alone, 0);
    EXPECT_EQ(alone.hp, 70 - 12) << "8, vulnerable";
    EXPECT_EQ(count_in(alone.draw_pile, "ruido-pregunta"), 1u);

    Combat group = make_fight({.enemies = {"admirador", "patinete", "patinete"}});
    group.enemies[0].hp = 1;
    group.enemies[1].hp = 10;
    group.enemies[2].hp = 10;
    act(group, 0);
    EXPECT_EQ(group.enemies[0].hp, 1) << "allies first";
    EXPECT_EQ(group.enemies[1].hp, 10);
    EXPECT_EQ(group.enemies[2].hp, 14) << "the later one on a tie, never above its max";

    // The uncomfortable question is a question: the player's desentendido skips it.
    Combat q = make_fight({.enemies = {"admirador"}});
    // Planning as if one action had passed makes the question the first intent, before the fight
    // starts.
    replan_at_turn(q, 0, 1);
    q.start();
    q.set_status(FighterRef::player(), Status::Desentendido, 1);
    q.end_turn();
    EXPECT_EQ(q.hp, 70);
    EXPECT_TRUE(q.draw_pile.empty());
    // The skipped question still counts as the enemy's action, so the cycle moves on.
    EXPECT_EQ(q.enemies[0].intent.name, "admiracion");
}

// Every second action would call another one, but the call is dropped for the plain move once
// three have existed. That is why the sixth action repeats "obstaculo". Newcomers arrive with
// their own 3 Espinas.
TEST(Patinete, ThreeAtMostAndTheFirstLivingCalls) {
    Combat c = make_fight({.enemies = {"patinete"}});
    EXPECT_EQ(c.enemies[0].status(Status::Espinas), 3);
    c.start();
    std::vector<std::string> moves;
    for (int k = 0; k < 6; ++k) {
        moves.emplace_back(c.enemies[0].intent.name);
        act(c, 0);
    }
    EXPECT_EQ(moves, (std::vector<std::string>{"obstaculo", "aparece-otro", "obstaculo", "aparece-otro", "obstaculo",
                                               "obstaculo"}));
    ASSERT_EQ(c.enemies.size(), 3u);
    EXPECT_EQ(count_of<ev::EnemyAppears>(c), 2u);
    EXPECT_EQ(c.enemies[2].status(Status::Espinas), 3);
    EXPECT_EQ(c.hp, 70) << "its moves deal nothing themselves";
    // Only the first living one calls; killing it hands the call on.
    c.enemies[1].turns = 1;
    // With turns at 1 this enemy is due to call, but the first one is alive and has that role.
    EXPECT_EQ(plan(c, 1).name, "obstaculo");
    c.enemies[0].alive = 0;
    c.enemies[0].hp = 0;
    EXPECT_EQ(plan(c, 1).name, "obstaculo") << "three have existed";
    // Two have existed here, so there is room for one more. The second still leaves the call to
    // the first until that one dies, and then makes it itself. The dead one keeps its place in the
    // list, which grows to 3.
    Combat pair = make_fight({.enemies = {"patinete", "patinete"}});
    pair.enemies[1].turns = 1;
    EXPECT_EQ(plan(pair, 1).name, "obstaculo");
    pair.enemies[0].alive = 0;
    pair.enemies[0].hp = 0;
    pair.enemies[1].intent = plan(pair, 1);
    EXPECT_EQ(pair.enemies[1].intent.name, "aparece-otro");
    act(pair, 1);
    EXPECT_EQ(pair.enemies.size(), 3u);
}

// The damage comes from the reaction to the player's turn end, not from the enemy's action. With 1
// Fuerza the first deals 3; the stunned one deals nothing, so there is a single Damage event.
TEST(Patinete, HitsAtThePlayersTurnEndUnlessStunned) {
    Combat c = make_fight({.enemies = {"patinete", "patinete"}, .deck = {"paciencia"}});
    c.set_status(FighterRef::enemy(1), Status::Aturdido, 1);
    c.set_status(FighterRef::enemy(0), Status::Fuerza, 1);
    react(c, 0, ee::PlayerTurnEnd{});
    react(c, 1, ee::PlayerTurnEnd{});
    EXPECT_EQ(c.hp, 70 - 3);
    const auto damage = events_of<ev::Damage>(c);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].source, FighterRef::enemy(0));
}

TEST(Tocaperros, TheDogsOfThePlayer) {
    // A retired guide dog is distracted for the whole fight, before it gives its block.
    Combat c = make_fight({.enemies = {"tocaperros"}, .relics = {"perro-jubilado"}});
    c.start();
    // The relic is switched off before it can give its block at the start, which is why the block
    // is still 0.
    EXPECT_EQ(c.relics[0].disabled, 1);
    EXPECT_EQ(c.block, 0);
    EXPECT_EQ(enemy_note_keys(c), (std::vector<std::string>{"perro-distraido"}));
    // A guide dog in training keeps the hands off: no weakness.
    Combat trained = make_fight({.enemies = {"tocaperros"}, .relics = {"perro-en-formacion"}});
    act(trained, 0);
    EXPECT_EQ(trained.player_status(Status::Debil), 0);
    trained.relics[0].disabled = 1;
    // Going back to the first move repeats the same action, this time with the relic switched off,
    // so the difference in Debil comes from the relic's state.
    replan_at_turn(trained, 0, 0);
    act(trained, 0);
    EXPECT_EQ(trained.player_status(Status::Debil), 2) << "a disabled dog protects nothing";
}

// A second generator with the fight's seed repeats the draws in the same order: first the light, 0
// or 1, then how long it lasts, 2 or 3 turn ends. An extra draw made earlier in the fight would
// put the two out of step and fail this test.
TEST(Semaforo, TheLightIsDrawnAndHolds) {
    std::set<std::int32_t> lights;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Combat c = make_fight({.enemies = {"semaforo"}, .seed = seed});
        auralith::Wyrand g{seed};
        const auto light = static_cast<std::int32_t>(g.below_u32(2));
        const auto left = 2 + static_cast<std::int32_t>(g.below_u32(2));
        EXPECT_EQ(c.enemies[0].vars[0], light);
        EXPECT_EQ(c.enemies[0].vars[1], left);
        lights.insert(light);
        // The light holds for `left` turn ends, then changes with a new count.
        for (std::int32_t k = 1; k < left; ++k) react(c, 0, ee::OwnTurnEnd{});
        EXPECT_EQ(c.enemies[0].vars[0], light);
        EXPECT_EQ(c.enemies[0].vars[1], 1);
        react(c, 0, ee::OwnTurnEnd{});
        EXPECT_EQ(c.enemies[0].vars[0], 1 - light);
        // The change of light draws a new count, the third number of the sequence, and it is the
        // light alone that flips without a draw.
        EXPECT_EQ(c.enemies[0].vars[1], 2 + static_cast<std::int32_t>(g.below_u32(2)));
    }
    // Twenty seeds must give both colours, or the checks above would have covered one of them.
    EXPECT_EQ(lights.size(), 2u);
}

// In vars[0] 1 is green and 0 is red. Green gives the player DobleDano at turn start and lets
// attacks pass; red takes 4 hp for an attack card and ignores other cards.
TEST(Semaforo, GreenDoublesAndRedCostsHpPerAttack) {
    Combat c = make_fight({.enemies = {"semaforo"}});
    react(c, 0, ee::CombatStart{});
    c.enemies[0].vars[0] = 1;
    react(c, 0, ee::PlayerTurnStart{});
    EXPECT_EQ(c.player_status(Status::DobleDano), 1);
    react(c, 0, ee::CardPlayed{CardType::Ataque, 1});
    EXPECT_EQ(c.hp, 70) << "green: cross freely";
    c.enemies[0].vars[0] = 0;
    // The bonus from the green turn is removed by hand, so that the next check shows that red
    // grants none.
    c.set_status(FighterRef::player(), Status::DobleDano, 0);
    react(c, 0, ee::PlayerTurnStart{});
    EXPECT_EQ(c.player_status(Status::DobleDano), 0);
    c.block = 10;
    c.events.clear();
    react(c, 0, ee::CardPlayed{CardType::Habilidad, 1});
    EXPECT_TRUE(c.events.empty()) << "only attacks cross";
    react(c, 0, ee::CardPlayed{CardType::Ataque, 0});
    EXPECT_EQ(c.hp, 66) << "a loss, not damage: the block does not help";
    EXPECT_EQ(c.block, 10);
    // The loss goes around the 10 block and names nobody as its source, so it is not told as a hit
    // from the enemy.
    EXPECT_EQ(events_of<ev::Damage>(c),
              (std::vector<ev::Damage>{{4, 0, 66, FighterRef::nobody(), FighterRef::player(), 10}}));
    EXPECT_EQ(notes_of(c), (Notes{{"cruzas-en-rojo", {{"vida", 4}}}}));
}

// The light is written by hand before each turn start, since the drawn one depends on the seed.
TEST(Semaforo, NotesOfTheLight) {
    Combat c = make_fight({.enemies = {"semaforo"}});
    react(c, 0, ee::CombatStart{});
    c.enemies[0].vars[0] = 1;
    react(c, 0, ee::PlayerTurnStart{});
    c.enemies[0].vars[0] = 0;
    react(c, 0, ee::PlayerTurnStart{});
    EXPECT_EQ(enemy_note_keys(c), (std::vector<std::string>{"boton", "verde", "rojo"}));
}

// Passing by takes all of the player's block at once, 7 to 0 with one event, and no event when
// there was none to take. The hit after it therefore lands in full.
TEST(Conductor, PassesByAndPunishesSlowBoarding) {
    Combat c = make_fight({.enemies = {"conductor"}});
    act(c, 0);  // "pasa-largo" with no block: nothing
    EXPECT_EQ(count_of<ev::BlockLost>(c), 0u);
    replan_at_turn(c, 0, 0);
    // While it passes by, the player's attacks do nothing.
    EXPECT_EQ(c.attack(FighterRef::player(), FighterRef::enemy(0), 10, true), 0);
    c.block = 7;
    act(c, 0);
    EXPECT_EQ(c.block, 0);
    EXPECT_EQ(count_of<ev::BlockLost>(c), 1u);
    act(c, 0);  // "frenazo"
    EXPECT_EQ(c.hp, 70 - 16);

    struct Case {
        std::uint32_t cards;
        std::int32_t block;
        std::int32_t hp_lost;
    };
    // "puertas" arms the punishment in vars[0], and it is settled at the player's turn end. With
    // no card or one card played it deals 10 that block can absorb, so 4 block leaves a loss of 6.
    // With two cards nothing happens, but the mark is cleared all the same.
    for (const Case k : {Case{0, 0, 10}, Case{1, 4, 6}, Case{2, 0, 0}}) {
        SCOPED_TRACE(k.cards);
        Combat d = make_fight({.enemies = {"conductor"}});
        replan_at_turn(d, 0, 2);
        act(d, 0);  // "puertas"
        EXPECT_EQ(d.enemies[0].vars[0], 1);
        d.cards_this_turn = k.cards;
        d.block = k.block;
        react(d, 0, ee::PlayerTurnEnd{});
        EXPECT_EQ(d.hp, 70 - k.hp_lost);
        EXPECT_EQ(d.enemies[0].vars[0], 0);
        EXPECT_EQ(notes_of(d), k.cards <= 1 ? (Notes{{"puertas-castigo", {{"dano", 10}}}}) : Notes{});
        react(d, 0, ee::PlayerTurnEnd{});
        EXPECT_EQ(d.hp, 70 - k.hp_lost) << "once per closing";
    }
}

// The miracle starts at 9 and gains 3 with each act of faith. Over the nine actions two acts of
// faith happen, after the first and the third miracle, which gives 9, 12, 12, 15.
TEST(Curandero, MiraclesGrowWithFaith) {
    Combat c = make_fight({.enemies = {"curandero"}, .hp = 200, .max_hp = 200});
    act(c, 0);  // "imposicion"
    const auto statuses = events_of<ev::StatusChanged>(c);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].status, Status::Arrastrado);
    EXPECT_EQ(statuses[1].status, Status::Debil);
    EXPECT_EQ(statuses[1].new_value, 2);
    std::vector<std::int32_t> miracles;
    for (int k = 0; k < 8; ++k) {
        // The amount is noted before act, because afterwards the intent is already the next move.
        if (c.enemies[0].intent.name == "milagro") miracles.push_back(c.enemies[0].intent.amount);
        act(c, 0);
    }
    EXPECT_EQ(miracles, (std::vector<std::int32_t>{9, 12, 12, 15}));
    EXPECT_EQ(c.enemies[0].vars[0], 2) << "also when the faith healed nothing";
    // Healing at full hp is still told, as an event with the amount 0, and still strengthens the
    // miracles.
    EXPECT_EQ(events_of<ev::Healed>(c).size(), 2u);
    EXPECT_EQ(events_of<ev::Healed>(c)[0].amount, 0);

    Combat hurt = make_fight({.enemies = {"curandero"}});
    hurt.enemies[0].hp = 30;
    replan_at_turn(hurt, 0, 2);
    act(hurt, 0);
    EXPECT_EQ(hurt.enemies[0].hp, 38) << "never above its max";
}

// The thorns answer the player's attack with 2 damage, and the enemy's note carries the same
// number.
TEST(Terraza, ThornsAnnouncedWhenHit) {
    Combat c = make_fight({.enemies = {"terraza"}});
    EXPECT_EQ(c.enemies[0].status(Status::Espinas), 2);
    c.attack(FighterRef::player(), FighterRef::enemy(0), 5, true);
    EXPECT_EQ(c.hp, 68);
    EXPECT_EQ(notes_of(c), (Notes{{"espinas", {{"dano", 2}}}}));
}

TEST(Aeropuerto, ChairAndGate) {
    Combat c = make_fight({.enemies = {"aeropuerto"}});
    act(c, 0);  // "silla"
    EXPECT_EQ(c.player_status(Status::Inmovilizado), 1);
    EXPECT_EQ(count_in(c.hand, "pedestal"), 1u);
    EXPECT_EQ(enemy_note_keys(c), (std::vector<std::string>{"inmovilizado", "pedestal"}));

    // NoMolestar keeps the pedestal out of the hand but does not stop the chair, so the first note
    // remains and the second goes with the card.
    Combat quiet = make_fight({.enemies = {"aeropuerto"}});
    quiet.set_status(FighterRef::player(), Status::NoMolestar, 1);
    act(quiet, 0);
    EXPECT_TRUE(quiet.hand.empty());
    EXPECT_EQ(enemy_note_keys(quiet), (std::vector<std::string>{"inmovilizado"})) << "no pedestal, no note";

    // The gate: the discard pile goes into the draw pile, shuffled, even when empty.
    for (const bool empty_discard : {false, true}) {
        Combat g = make_fight({.enemies = {"aeropuerto"}, .deck = {"paciencia", "control", "toque-baston"}});
        if (!empty_discard) {
            g.draw(2);
            // Both instance numbers are copied into the list before the loop begins. Reading the
            // hand inside the loop would go wrong, as the first discard shifts the cards.
            for (const std::uint32_t inst : {g.hand[0].instance, g.hand[1].instance}) g.discard_card(inst);
        }
        replan_at_turn(g, 0, 3);
        g.events.clear();
        act(g, 0);
        EXPECT_TRUE(g.discard_pile.empty());
        // All 3 cards end in the draw pile in both cases: 1 + 2 from the discard pile, or 3 + 0.
        // The empty case must still tell one shuffle.
        EXPECT_EQ(g.draw_pile.size(), 3u);
        EXPECT_EQ(count_of<ev::Reshuffled>(g), 1u);
    }
}

// The move marks the theft in vars[0] and the energy goes at the next player turn start. With 3
// energy the player is left with 2. With 0 nothing can be taken, so there is no Energy event, but
// the note still comes and says 0.
TEST(Captador, StealsAMinuteOfEnergy) {
    struct Case {
        std::int32_t energy;
        std::int32_t taken;
    };
    for (const Case k : {Case{3, 1}, Case{0, 0}}) {
        SCOPED_TRACE(k.energy);
        Combat c = make_fight({.enemies = {"captador"}});
        act(c, 0);  // "minuto"
        EXPECT_EQ(c.enemies[0].vars[0], 1);
        c.energy = k.energy;
        // The setup's events are dropped so that the first one left is the first of this turn
        // start.
        c.events.clear();
        react(c, 0, ee::PlayerTurnStart{});
        EXPECT_EQ(c.energy, k.energy - k.taken);
        EXPECT_EQ(count_of<ev::Energy>(c), static_cast<std::size_t>(k.taken));
        // Not saturation's penalty: the note tells the theft, before the energy it leaves.
        if (k.taken == 1) {
            EXPECT_EQ(events_of<ev::Energy>(c)[0], (ev::Energy{2, 0}));
            EXPECT_TRUE(std::holds_alternative<ev::EnemyNote>(c.events.front()));
        }
        EXPECT_EQ(notes_of(c), (Notes{{"minuto-robado", {{"energia", k.taken}}}}));
        react(c, 0, ee::PlayerTurnStart{});
        EXPECT_EQ(c.energy, k.energy - k.taken) << "one minute per \"minuto\"";
    }
}

// The pattern is the first number drawn in the fight, 1 + a value from 0 to 13, so a generator
// with the same seed foretells it. Sixty seeds are enough to meet both ends, 1 and 14.
TEST(PerroSuelto, BarkingPatternIsDrawnAtEveryPlan) {
    std::set<std::int32_t> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Combat c = make_fight({.enemies = {"perro-suelto"}, .seed = seed});
        auralith::Wyrand g{seed};
        const Intent& first = c.enemies[0].intent;
        ASSERT_EQ(first.name, "ladridos");
        const std::int32_t p = 1 + static_cast<std::int32_t>(g.below_u32(14));
        EXPECT_EQ(first, move("ladridos", IntentKind::Ataque).damage(3, 4).with("golpes", 4).with("patron", p).rhythm(140));
        seen.insert(p);
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 14);
    // The rules carry the pattern into the rhythm request.
    Combat c = make_fight({.enemies = {"perro-suelto"}});
    // With automatic answers off, the enemy's attack stops the fight and leaves the request
    // pending, where it can be examined.
    c.auto_rhythm = 0;
    c.start();
    // The pattern is copied before the turn ends, since each plan draws a new one.
    const std::int32_t p = *c.enemies[0].intent.param("patron");
    c.end_turn();
    ASSERT_TRUE(c.pending.has_value());
    const auto* r = std::get_if<pending::Rhythm>(&*c.pending);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->pattern, std::optional<std::int32_t>(p));
    EXPECT_EQ(r->hits, 4u);
    EXPECT_EQ(r->tempo, 140u);
}

// Planning at turn 3 goes straight to the recalculation: 30 + 6 = 36 hp and 8 block. A silenced
// one still uses up its action, but adds no saturation and leaves the note of its silence instead.
TEST(Gps, RecalculatingHealsAndBlocks) {
    Combat c = make_fight({.enemies = {"gps"}});
    c.enemies[0].hp = 30;
    replan_at_turn(c, 0, 3);
    act(c, 0);
    EXPECT_EQ(c.enemies[0].hp, 36);
    EXPECT_EQ(c.enemies[0].block, 8);
    // A silenced gps cannot announce its turns.
    Combat quiet = make_fight({.enemies = {"gps"}});
    quiet.set_status(FighterRef::enemy(0), Status::Silenciado, 1);
    act(quiet, 0);
    EXPECT_EQ(quiet.saturation, 0);
    EXPECT_EQ(enemy_note_keys(quiet), (std::vector<std::string>{"silenciado"}));
}

}  // namespace
}  // namespace naipora
