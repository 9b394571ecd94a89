// The act 1 enemies: moves chosen, numbers dealt, notes and reactions.
#include <gtest/gtest.h>

#include "auralith/fatal_error.hpp"
#include "content/enemies/enemies.hpp"
#include "content/enemies/util.hpp"
#include "enemy_helpers.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;
namespace ee = enemy_event;

// The intent can be read before any action because make_fight has already planned it. Each act
// carries out the current intent and plans the next, so the order of checks and calls matters
// here. The forwarding action puts two noise cards in the draw pile and leaves 1 Presion, which
// then adds to the attack: 5 + 1 = 6, so 70 becomes 64.
TEST(Spam, ForwardsNoiseThenAttacks) {
    Combat c = make_fight({.enemies = {"spam"}});
    const Intent first = c.enemies[0].intent;
    EXPECT_EQ(first.name, "reenviar");
    EXPECT_EQ(first.kind, IntentKind::Mejora);
    EXPECT_EQ(first.param("n"), std::optional<std::int32_t>(2));
    act(c, 0);
    EXPECT_EQ(count_in(c.draw_pile, "ruido-cadena"), 2u);
    EXPECT_EQ(c.enemies[0].status(Status::Presion), 1);
    EXPECT_EQ(c.enemies[0].intent.name, "buenos-dias");
    EXPECT_EQ(c.enemies[0].intent.amount, 5);
    act(c, 0);
    EXPECT_EQ(c.hp, 70 - 6) << "5 plus 1 presion";
}

// The switch between question and attack is advanced by planning itself and not by the count of
// actions taken, which is why turns is still 0 after two more plans. Code that plans an extra time
// therefore changes what this enemy does next.
TEST(Pregunton, AlternatesWithEveryPlan) {
    Combat c = make_fight({.enemies = {"pregunton"}});
    EXPECT_EQ(c.enemies[0].intent.name, "pregunta");
    EXPECT_EQ(plan(c, 0).name, "ataque");
    EXPECT_EQ(plan(c, 0).name, "pregunta") << "a replan without an action still switches";
    EXPECT_EQ(c.enemies[0].turns, 0);
}

// An unanswered question leaves 2 Insistencia and one noise card. The next attack turns those 2
// points into 6 extra damage, 8 + 6 = 14, and spends them, so the status is back to 0 afterwards.
TEST(Pregunton, IgnoredQuestionMakesTheNextAttackHarder) {
    Combat c = make_fight({.enemies = {"pregunton"}});
    act(c, 0);  // "pregunta", nobody answered
    EXPECT_EQ(c.enemies[0].status(Status::Insistencia), 2);
    EXPECT_EQ(count_in(c.draw_pile, "ruido-cadena"), 1u);
    EXPECT_TRUE(has_enemy_note(c, "ignorado"));
    ASSERT_EQ(c.enemies[0].intent.name, "ataque");
    act(c, 0);
    EXPECT_EQ(c.hp, 70 - (8 + 6));
    EXPECT_EQ(c.enemies[0].status(Status::Insistencia), 0);
}

// Once explained, the question still takes up the enemy's action but leaves neither Insistencia
// nor noise, and the attack after it deals its bare 8.
TEST(Pregunton, ExplainedQuestionDoesNothing) {
    Combat c = make_fight({.enemies = {"pregunton"}});
    react(c, 0, ee::Explained{});
    EXPECT_TRUE(has_enemy_note(c, "explicado"));
    // Clearing the events lets the next check see what the second Explained adds, which must be
    // nothing.
    c.events.clear();
    react(c, 0, ee::Explained{});
    EXPECT_TRUE(c.events.empty()) << "settled once";
    act(c, 0);
    EXPECT_EQ(c.enemies[0].status(Status::Insistencia), 0);
    EXPECT_TRUE(c.draw_pile.empty());
    act(c, 0);
    EXPECT_EQ(c.hp, 70 - 8);
}

// Each row puts one status in the way of the question and checks whether it is settled, told, or
// asked. The asker sits at index 1, behind an idle enemy, so that the card's counter of 2 shows it
// holds the index plus one and not a constant that happens to fit the first enemy.
TEST(Pregunton, TurnStartReactions) {
    struct Case {
        const char* name;
        Status status;
        bool on_enemy;
        // Expected vars[0] after the reaction: 1 once the question is settled, 0 while it is still
        // open. A stunned asker leaves it at 0 and yet hands out no card.
        std::int32_t settled;
        // Null means that no enemy note is checked for the row, not that none may appear.
        const char* note;
        bool explicar;
    };
    const Case cases[] = {
        {"stunned", Status::Aturdido, true, 0, nullptr, false},
        {"silenced", Status::Silenciado, true, 1, "silenciado", false},
        {"player ignores", Status::Desentendido, false, 1, nullptr, false},
        {"asks", Status::Calma, false, 0, nullptr, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Combat c = make_fight({.enemies = {"prueba", "pregunton"}});
        if (k.on_enemy) {
            c.set_status(FighterRef::enemy(1), k.status, 1);
        } else {
            c.set_status(FighterRef::player(), k.status, 1);
        }
        react(c, 1, ee::PlayerTurnStart{});
        EXPECT_EQ(c.enemies[1].vars[0], k.settled);
        if (k.note) EXPECT_TRUE(has_enemy_note(c, k.note));
        // Ignoring the question uses up the player's single point of Desentendido. It is told by a
        // general combat note, hence note_keys here where the other rows look among the enemy's
        // notes.
        if (k.status == Status::Desentendido) {
            EXPECT_EQ(c.player_status(Status::Desentendido), 0);
            EXPECT_EQ(note_keys(c), (std::vector<std::string>{"combate-pregunta-ignorada"}));
        }
        EXPECT_EQ(count_in(c.hand, "explicar"), k.explicar ? 1u : 0u);
        if (k.explicar) EXPECT_EQ(c.hand[0].counter, 2) << "the giver's index + 1";
    }
    // While it plans an attack it asks nothing.
    Combat c = make_fight({.enemies = {"pregunton"}});
    // make_fight planned the question, so this plan returns the attack. Storing it as the current
    // intent is what the turn start reaction then looks at.
    c.enemies[0].intent = plan(c, 0);
    react(c, 0, ee::PlayerTurnStart{});
    EXPECT_TRUE(c.hand.empty());
}

// Here the rules drive the exchange instead of direct calls to react: start opens the player's
// turn, which puts the card in the hand. It is played without a target, and still the asker ends
// up stunned with its question settled.
TEST(Pregunton, AnsweredThroughExplicarInAFight) {
    Combat c = make_fight({.enemies = {"pregunton"}, .deck = {"toque-baston"}});
    c.start();
    ASSERT_EQ(count_in(c.hand, "explicar"), 1u);
    const auto card = std::find_if(c.hand.begin(), c.hand.end(), [](const CombatCard& k) { return k.id == "explicar"; });
    ASSERT_EQ(c.play_card(card->instance, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.enemies[0].status(Status::Aturdido), 1);
    EXPECT_EQ(c.enemies[0].vars[0], 1);
    EXPECT_TRUE(has_enemy_note(c, "explicado"));
}

// Each recording adds 1 to Duracion, and the announced number grows by 3 with it: 4 at zero, 7 at
// one, 10 at two. Sending deals that 10, adds 2 saturation and starts the length over, so the
// fourth action records from 4 again and leaves Duracion at 1.
TEST(Audionotero, RecordsLongerThenSends) {
    Combat c = make_fight({.enemies = {"audionotero"}});
    std::vector<std::int32_t> shown;
    std::vector<std::string> moves;
    for (int k = 0; k < 4; ++k) {
        // This refers to the live intent, so it has to be read before act, which plans the next
        // one in its place.
        const Intent& i = c.enemies[0].intent;
        moves.emplace_back(i.name);
        // A recording carries its number as the parameter "n", while the sending move carries it
        // as the attack amount.
        shown.push_back(i.name == "grabando" ? *i.param("n") : i.amount);
        act(c, 0);
    }
    EXPECT_EQ(moves, (std::vector<std::string>{"grabando", "grabando", "envia-audio", "grabando"}));
    EXPECT_EQ(shown, (std::vector<std::int32_t>{4, 7, 10, 4}));
    EXPECT_EQ(c.hp, 60);
    EXPECT_EQ(c.saturation, 2);
    EXPECT_EQ(c.enemies[0].status(Status::Duracion), 1);
}

// Damage adds up over several hits within a player turn: 6 is not enough, 6 + 4 = 10 is. The cut
// wipes the recorded length, stuns the enemy and replaces its announced intent at once, with one
// IntentChanged to tell it.
TEST(Audionotero, CutOnceByTenDamageWhileRecording) {
    Combat c = make_fight({.enemies = {"audionotero"}});
    act(c, 0);  // duracion 1
    c.events.clear();
    c.deal_damage(FighterRef::enemy(0), 6, FighterRef::player());
    EXPECT_FALSE(has_enemy_note(c, "cortado"));
    c.deal_damage(FighterRef::enemy(0), 4, FighterRef::player());
    EXPECT_TRUE(has_enemy_note(c, "cortado"));
    EXPECT_EQ(c.enemies[0].status(Status::Duracion), 0);
    EXPECT_EQ(c.enemies[0].status(Status::Aturdido), 1);
    EXPECT_EQ(c.enemies[0].intent.name, "aturdido");
    EXPECT_EQ(c.enemies[0].intent.kind, IntentKind::Aturdido);
    EXPECT_EQ(count_of<ev::IntentChanged>(c), 1u);
    c.events.clear();
    // Duracion is put back by hand so that there is again a recorded length which a second cut
    // could wipe. The ten damage alone would reach the threshold, yet no note comes until a player
    // turn start has cleared vars[0].
    c.set_status(FighterRef::enemy(0), Status::Duracion, 1);
    c.deal_damage(FighterRef::enemy(0), 10, FighterRef::player());
    EXPECT_FALSE(has_enemy_note(c, "cortado")) << "once per player turn";
    react(c, 0, ee::PlayerTurnStart{});
    EXPECT_EQ(c.enemies[0].vars[0], 0);
}

// Three moves repeat, so the fourth and fifth actions are the first two again. The spoken phrases
// do not cycle with them: they advance to the fourth and stay there.
TEST(BotonSinEtiqueta, HiddenUntilLabelled) {
    Combat c = make_fight({.enemies = {"boton-sin-etiqueta"}});
    const std::vector<std::string> expected = {"ataque", "bloqueo", "ataque-doble", "ataque", "bloqueo"};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(c.enemies[0].intent.name, expected[k]);
        EXPECT_EQ(c.enemies[0].intent.hidden, 1);
        act(c, 0);
    }
    const std::vector<std::string> phrases = {"accion-boton-frase-1", "accion-boton-frase-2", "accion-boton-frase-3",
                                              "accion-boton-frase-4", "accion-boton-frase-4"};
    EXPECT_EQ(enemy_note_keys(c), phrases);
    // The actions cost 7 for the attack, 8 in all for the double one and 7 for the repeated
    // attack, which leaves 48.
    EXPECT_EQ(c.hp, 70 - 7 - 8 - 7);
    // Both blocking actions count, 8 + 8, because nothing between these calls removes the enemy's
    // block.
    EXPECT_EQ(c.enemies[0].block, 16);

    c.events.clear();
    // An attack card labels the button after its intent has been revealed, not before. The label
    // is given once, so the second card after the reveal adds no note, and it lasts: the next plan
    // is not hidden either.
    react(c, 0, ee::CardPlayed{CardType::Ataque, 1});
    EXPECT_TRUE(c.events.empty()) << "not revealed yet";
    c.enemies[0].intent_revealed = 1;
    react(c, 0, ee::CardPlayed{CardType::Ataque, 1});
    react(c, 0, ee::CardPlayed{CardType::Ataque, 1});
    EXPECT_EQ(enemy_note_keys(c), (std::vector<std::string>{"etiquetado"}));
    EXPECT_EQ(c.enemies[0].intent.hidden, 0);
    EXPECT_EQ(plan(c, 0).hidden, 0);
}

// planned_moves carries the moves out as well as listing them, so the checks after it see the sum
// of four actions. The last one merely arms the expulsion in vars[0]; the card is lost at the next
// player turn start, when there is a hand to take it from. Two cards drawn become one in hand and
// one exhausted, and the mark goes back to 0.
TEST(Administrador, CycleAndExpulsion) {
    Combat c = make_fight({.enemies = {"administrador"}, .deck = {"paciencia", "paciencia"}});
    EXPECT_EQ(planned_moves(c, 0, 4), (std::vector<std::string>{"fijar", "normas", "solo-admins", "expulsar"}));
    EXPECT_EQ(c.enemies[0].block, 15);
    EXPECT_EQ(c.saturation, 3);
    EXPECT_EQ(c.hp, 60);
    EXPECT_EQ(c.player_status(Status::SoloAdmins), 2);
    EXPECT_EQ(c.enemies[0].vars[0], 1);
    c.draw(2);
    react(c, 0, ee::PlayerTurnStart{});
    EXPECT_EQ(c.hand.size(), 1u);
    EXPECT_EQ(c.exhaust_pile.size(), 1u);
    EXPECT_EQ(c.enemies[0].vars[0], 0);
    react(c, 0, ee::PlayerTurnStart{});
    EXPECT_EQ(c.hand.size(), 1u) << "one expulsion per \"expulsar\"";
}

// While Inaccesible is above 0 damage is refused, and each card played lowers it by one. At 0 the
// enemy switches to its audio mode for two of its own actions, with a new intent straight away.
// After the second it closes again at 2.
TEST(Captcha, OpensAfterTwoCardsAndClosesAfterTwoActions) {
    Combat c = make_fight({.enemies = {"captcha"}});
    EXPECT_EQ(c.enemies[0].status(Status::Inaccesible), 2);
    EXPECT_EQ(c.deal_damage(FighterRef::enemy(0), 10, FighterRef::player()), 0);
    react(c, 0, ee::CardPlayed{CardType::Habilidad, 1});
    react(c, 0, ee::CardPlayed{CardType::Habilidad, 1});
    // The order of the notes is part of the check: the refused hit speaks first, then both
    // countdown steps, then the change of mode.
    const auto notes = events_of<ev::EnemyNote>(c);
    std::vector<std::pair<std::string, std::vector<NamedValue>>> got;
    for (const auto& n : notes) got.emplace_back(n.key, n.args);
    const std::vector<std::pair<std::string, std::vector<NamedValue>>> want = {
        {"inaccesible", {}},
        {"inaccesible-baja", {{"n", 1}}},
        {"inaccesible-baja", {{"n", 0}}},
        {"modo-audio", {{"turnos", 2}}},
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(c.enemies[0].intent.name, "audio");
    EXPECT_EQ(c.deal_damage(FighterRef::enemy(0), 10, FighterRef::player()), 10);
    c.events.clear();
    react(c, 0, ee::CardPlayed{CardType::Habilidad, 1});
    EXPECT_TRUE(c.events.empty()) << "open: cards change nothing";
    act(c, 0);
    EXPECT_EQ(count_in(c.draw_pile, "ruido-audio"), 2u);
    EXPECT_EQ(c.enemies[0].intent.name, "audio");
    act(c, 0);
    EXPECT_EQ(c.enemies[0].status(Status::Inaccesible), 2);
    EXPECT_TRUE(has_enemy_note(c, "modo-visual"));
    EXPECT_EQ(c.enemies[0].intent.name, "ataque");
    // The two audio actions together cost 18.
    EXPECT_EQ(c.hp, 70 - 18);
}

// Revival is a rule of the whole group: at the end of its own turn the first living member brings
// back the first dead one, up to three times in a fight.
TEST(Notificaciones, TheGroupRevivesThreeTimes) {
    Combat c = make_fight({.enemies = {"notificaciones", "notificaciones", "notificaciones"}});
    EXPECT_EQ(c.enemies[0].intent.name, "ding");
    // The two are marked dead by writing the fields, which skips the damage rules and any reaction
    // to a death. The status set next must be gone after the revival.
    c.enemies[0].alive = c.enemies[1].alive = 0;
    c.enemies[0].hp = c.enemies[1].hp = 0;
    c.set_status(FighterRef::enemy(0), Status::Debil, 2);
    // Only the first living one revives, and the first dead one comes back.
    react(c, 1, ee::OwnTurnEnd{});
    EXPECT_EQ(c.enemies[0].alive, 0);
    react(c, 2, ee::OwnTurnEnd{});
    EXPECT_EQ(c.enemies[0].alive, 1);
    EXPECT_EQ(c.enemies[0].hp, 5);
    EXPECT_EQ(c.enemies[0].max_hp, 9);
    EXPECT_TRUE(c.enemies[0].statuses.empty());
    EXPECT_EQ(count_of<ev::EnemyAppears>(c), 1u);
    const auto notes = events_of<ev::EnemyNote>(c);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].key, "reaparece");
    // The note belongs to the one that returns, index 0, and not to index 2, whose turn end caused
    // it.
    EXPECT_EQ(notes[0].enemy, 0u);
    EXPECT_EQ(notes[0].args, (std::vector<NamedValue>{{"vida", 5}}));
    int revivals = 1;
    // Enemy 0 is alive again and so is now the one that revives. One revival is already spent, so
    // the first two rounds bring enemy 1 back and the other three add 0, which gives 1 + 2 = 3.
    // Five rounds are used to go well past the limit.
    for (int round = 0; round < 5; ++round) {
        c.enemies[1].alive = 0;
        react(c, 0, ee::OwnTurnEnd{});
        revivals += c.enemies[1].alive;
    }
    EXPECT_EQ(revivals, 3);
    EXPECT_EQ(c.enemies[0].vars[7], 3);
}

// The first action costs 2 hp and adds 1 saturation. With NoMolestar on the player the same action
// deals nothing and leaves a note instead.
TEST(Notificaciones, DingIsSilencedByNoMolestar) {
    Combat c = make_fight({.enemies = {"notificaciones"}});
    act(c, 0);
    EXPECT_EQ(c.hp, 68);
    EXPECT_EQ(c.saturation, 1);
    c.set_status(FighterRef::player(), Status::NoMolestar, 1);
    act(c, 0);
    EXPECT_EQ(c.hp, 68);
    EXPECT_TRUE(has_enemy_note(c, "silenciadas"));
}

// "transferir" only arms the transfer; it happens at the next player turn start. With 3 of the 4
// cards in hand, the hand goes back to make a draw pile of 4, and 2 are drawn, leaving 2 on each
// side.
TEST(BotAtencion, MenuThenTransfer) {
    Combat c = make_fight({.enemies = {"bot-atencion"}, .deck = {"paciencia", "paciencia", "control", "control"}});
    react(c, 0, ee::CombatStart{});
    EXPECT_TRUE(has_enemy_note(c, "menu"));
    EXPECT_EQ(planned_moves(c, 0, 3), (std::vector<std::string>{"pulse-uno", "transferir", "llamada-importante"}));
    EXPECT_EQ(c.hp, 64);
    EXPECT_EQ(c.saturation, 2);
    EXPECT_EQ(c.enemies[0].block, 12);
    EXPECT_EQ(c.enemies[0].status(Status::Fuerza), 1);
    c.draw(3);
    c.events.clear();
    react(c, 0, ee::PlayerTurnStart{});
    EXPECT_EQ(c.hand.size(), 2u);
    EXPECT_EQ(c.draw_pile.size(), 2u);
    // The transfer is told before the new hand is drawn; the discard pile is
    // not what goes back, so no Reshuffled says it is.
    ASSERT_FALSE(c.events.empty());
    EXPECT_EQ(std::get<ev::EnemyNote>(c.events.front()).key, "transferencia");
    EXPECT_EQ(count_of<ev::Reshuffled>(c), 0u);

    // With an empty hand it still shuffles and draws nothing.
    Combat d = make_fight({.enemies = {"bot-atencion"}, .deck = {"paciencia"}});
    // Writing 1 into vars[0] arms the transfer without going through the moves.
    d.enemies[0].vars[0] = 1;
    react(d, 0, ee::PlayerTurnStart{});
    EXPECT_TRUE(d.hand.empty());
    EXPECT_TRUE(has_enemy_note(d, "transferencia"));
}

// The reaction reads cards_this_turn, so the test sets the count directly instead of playing
// cards. The third card and later ones cost 2 hp each, unless the card is played in the enemy
// phase or the enemy is stunned.
TEST(Confirmo, EveryCardFromTheThirdCostsAHit) {
    struct Case {
        std::uint32_t cards;
        bool enemy_phase;
        bool stunned;
        bool hits;
    };
    for (const Case k : {Case{2, false, false, false}, Case{3, false, false, true}, Case{5, false, false, true},
                         Case{3, true, false, false}, Case{3, false, true, false}}) {
        Combat c = make_fight({.enemies = {"confirmo"}});
        c.cards_this_turn = k.cards;
        c.enemy_phase = k.enemy_phase ? 1 : 0;
        if (k.stunned) c.set_status(FighterRef::enemy(0), Status::Aturdido, 1);
        react(c, 0, ee::CardPlayed{CardType::Habilidad, 1});
        EXPECT_EQ(c.hp, k.hits ? 68 : 70) << k.cards;
        EXPECT_EQ(has_enemy_note(c, "mas-uno"), k.hits);
    }
    Combat c = make_fight({.enemies = {"confirmo"}});
    react(c, 0, ee::CombatStart{});
    const auto notes = events_of<ev::EnemyNote>(c);
    ASSERT_EQ(notes.size(), 1u);
    // The opening note announces the same numbers that the cases above check: from the third card,
    // 2 damage.
    EXPECT_EQ(notes[0].args, (std::vector<NamedValue>{{"desde", 3}, {"dano", 2}}));
    EXPECT_EQ(planned_moves(c, 0, 3), (std::vector<std::string>{"confirmo", "me-ha-ayudado", "confirmo"}));
    EXPECT_EQ(c.hp, 60);
}

// The signature gains a line per action up to 6, and the announced saturation equals the number of
// lines.
TEST(Firma, TheSignatureGrows) {
    Combat c = make_fight({.enemies = {"firma"}});
    std::vector<std::int32_t> steps;
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(c.enemies[0].intent.param("lineas"), c.enemies[0].intent.param("saturacion"));
        // Saturation is reset before each action so that the value read afterwards is what this
        // one action added, not a running total.
        c.saturation = 0;
        act(c, 0);
        steps.push_back(c.saturation);
    }
    EXPECT_EQ(steps, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 6}));
    EXPECT_EQ(c.enemies[0].block, 3 * 6);
    EXPECT_EQ(c.hp, 70 - 4 * 6);
}

// A hit that leaves 15 of 30 splits the enemy and one that leaves 16 does not. The remaining hp is
// shared with the odd point staying in the original: 15 becomes 8 and 7. With 1 left both halves
// get 1, since a part is never born with 0.
TEST(Rar, SplitsOnceIntoTwoHalves) {
    struct Case {
        std::int32_t hp_before_hit, hit;
        // A part of 0 marks the case in which no split is expected.
        std::int32_t kept, part;
    };
    for (const Case k : {Case{30, 15, 8, 7}, Case{30, 29, 1, 1}, Case{30, 14, 30 - 14, 0}}) {
        Combat c = make_fight({.enemies = {"rar"}});
        c.enemies[0].hp = k.hp_before_hit;
        c.deal_damage(FighterRef::enemy(0), k.hit, FighterRef::player());
        EXPECT_EQ(c.enemies[0].hp, k.kept);
        if (k.part == 0) {
            EXPECT_EQ(c.enemies.size(), 1u);
            continue;
        }
        ASSERT_EQ(c.enemies.size(), 2u);
        EXPECT_EQ(c.enemies[1].hp, k.part);
        EXPECT_EQ(c.enemies[1].max_hp, k.part);
        // The new half carries 1 in vars[0] and takes its share as its maximum too, so it cannot
        // be healed back to the full size.
        EXPECT_EQ(c.enemies[1].vars[0], 1);
        EXPECT_EQ(c.enemies[1].variant, c.enemies[0].variant);
        const auto notes = events_of<ev::EnemyNote>(c);
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(notes[0].args, (std::vector<NamedValue>{{"vida", k.kept}, {"parte", k.part}}));
        // Both halves are brought down to 1 hp without killing them, for example by hits of 6 and
        // 7 after the 8 and 7 split. A half that already has 1 takes a hit of 0 or none.
        c.deal_damage(FighterRef::enemy(1), k.part - 1 > 0 ? k.part - 1 : 0, FighterRef::player());
        if (c.enemies[0].hp > 1) c.deal_damage(FighterRef::enemy(0), c.enemies[0].hp - 1, FighterRef::player());
        EXPECT_EQ(c.enemies.size(), 2u) << "neither half splits again";
    }
    Combat c = make_fight({.enemies = {"rar"}});
    EXPECT_EQ(planned_moves(c, 0, 3), (std::vector<std::string>{"subir", "contrasena", "parte"}));
    EXPECT_EQ(count_in(c.draw_pile, "contrasena-rar"), 2u);
    EXPECT_EQ(c.hp, 70 - 6 - 6);
}

// The enemy remembers the played card by its instance number, so the report still finds it after
// it has left the hand. vars[0] holds the last card played, vars[1] counts the reports and vars[2]
// holds the card reported.
TEST(NoVa, ReportsTheLastCardPlayed) {
    Combat c = make_fight({.enemies = {"no-va"}, .deck = {"paciencia", "control", "paciencia"}});
    c.start();
    ASSERT_EQ(c.enemies[0].intent.name, "reportar");
    const std::uint32_t played = c.hand[0].instance;
    ASSERT_EQ(c.play_card(played, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.enemies[0].vars[0], static_cast<std::int32_t>(played));
    c.events.clear();
    act(c, 0);
    EXPECT_EQ(enemy_note_keys(c), (std::vector<std::string>{"reportada"}));
    EXPECT_EQ(c.find_card(played)->cost_delta, 1);
    EXPECT_EQ(c.enemies[0].vars[1], 1);
    EXPECT_EQ(c.enemies[0].vars[2], static_cast<std::int32_t>(played));

    // A turn without a card played: nothing to report.
    react(c, 0, ee::PlayerTurnStart{});
    // The first report has moved the intent on, so the name is set back by hand to run the same
    // move with no card remembered for the new turn.
    c.enemies[0].intent.name = "reportar";
    c.events.clear();
    act(c, 0);
    EXPECT_EQ(enemy_note_keys(c), (std::vector<std::string>{"sin-carta"}));

    // Its death gives the reported cards their cost back.
    c.events.clear();
    c.deal_damage(FighterRef::enemy(0), 100, FighterRef::player());
    EXPECT_EQ(c.find_card(played)->cost_delta, 0);
    EXPECT_TRUE(has_enemy_note(c, "arreglado"));
}

// No card is played in this fight, so three reports are written into vars[1] by hand. With that
// count the fourth choice is "captura" and not a return to "reportar".
TEST(NoVa, CycleDependsOnReports) {
    Combat c = make_fight({.enemies = {"no-va"}});
    EXPECT_EQ(planned_moves(c, 0, 3), (std::vector<std::string>{"reportar", "captura", "doble-reporte"}));
    c.enemies[0].vars[1] = 3;
    c.enemies[0].turns = 3;
    EXPECT_EQ(plan(c, 0).name, "captura");
}

// Every row of the enemy tables is called directly with index 3 in a fight of one enemy. The hooks
// must stop with a fatal error instead of reading past the list, so an enemy added to the tables
// is covered without touching this test.
TEST(EnemyHooks, EnemyIndexPastTheListIsFatal) {
    std::vector<const EnemyDef*> rows;
    for (const auto& table : content::enemies::ENEMY_TABLES)
        for (const EnemyDef& d : table) rows.push_back(&d);
    const std::vector<EnemyEvent> events = {ee::CombatStart{}, ee::PlayerTurnStart{}, ee::PlayerTurnEnd{},
                                            ee::CardPlayed{CardType::Ataque, 1}, ee::LostHp{12}, ee::Died{},
                                            ee::OtherDied{0}, ee::OwnTurnEnd{}, ee::Answer{0}, ee::Explained{}};
    for (const EnemyDef* d : rows) {
        SCOPED_TRACE(std::string(d->id));
        Combat c = make_fight({.enemies = {"prueba"}});
        // A high card count takes reactions that wait for a number of cards, such as the third
        // card of "confirmo", past their threshold.
        c.cards_this_turn = 5;
        try {
            d->plan(c, 3);
            ADD_FAILURE() << "plan";
        } catch (const auralith::FatalError& e) {
            EXPECT_STREQ(e.what(), "index out of bounds: the len is 1 but the index is 3");
        }
        EXPECT_THROW(d->act(c, 3), auralith::FatalError);
        // The shared empty hooks never look at the index and so have nothing to throw; rows that
        // use them are left out here and for react below.
        if (d->on_spawn != &empty_spawn) EXPECT_THROW(d->on_spawn(c, 3), auralith::FatalError);
        if (d->react == &empty_react) continue;
        int stopped = 0;
        for (const EnemyEvent& e : events) {
            try {
                d->react(c, 3, e);
            } catch (const auralith::FatalError&) {
                ++stopped;
            }
        }
        // A reaction may ignore most events and return before it touches the enemy, so one stop
        // among all the events is enough.
        EXPECT_GE(stopped, 1);
    }
}

// The healer at index 0 passes over itself while it has allies. Enemies 1 and 3 tie, the later one
// is chosen, and 20 + 6 is held at the maximum of 24. living_with_id returns positions in the
// enemy list, so "prueba" leaves a gap at 2 and a death removes a position without shifting the
// rest.
TEST(EnemyUtil, HealMostWoundedAndLivingWithId) {
    Combat c = make_fight({.enemies = {"spam", "spam", "prueba", "spam"}});
    c.enemies[1].hp = 20;  // 4 missing
    c.enemies[3].hp = 20;  // 4 missing, later index wins
    c.enemies[2].hp = 998;
    content::enemies::util::heal_most_wounded(c, 0, 6);
    EXPECT_EQ(c.enemies[3].hp, 24);
    EXPECT_EQ(c.enemies[1].hp, 20);
    EXPECT_EQ(content::enemies::util::living_with_id(c, "spam"), (std::vector<std::size_t>{0, 1, 3}));
    c.enemies[1].alive = 0;
    c.enemies[1].hp = 0;
    EXPECT_EQ(content::enemies::util::living_with_id(c, "spam"), (std::vector<std::size_t>{0, 3}));

    Combat alone = make_fight({.enemies = {"spam"}});
    alone.enemies[0].hp = 10;
    content::enemies::util::heal_most_wounded(alone, 0, 6);
    EXPECT_EQ(alone.enemies[0].hp, 16) << "alone, it heals itself";
    const auto healed = events_of<ev::Healed>(alone);
    ASSERT_EQ(healed.size(), 1u);
    EXPECT_EQ(healed[0].who, FighterRef::enemy(0));
}

// Each end_turn lets the enemies act, and the idle one contributes nothing: two rounds of a single
// 10 damage hit take 100 down to 80. Other tests rely on this pair being so predictable.
TEST(TestEnemies, PruebaWaitsAndPruebaAtacanteHits) {
    Combat c = make_fight({.enemies = {"prueba", "prueba-atacante"}, .hp = 100, .max_hp = 100});
    EXPECT_EQ(c.enemies[0].intent.name, "nada");
    EXPECT_EQ(c.enemies[0].intent.kind, IntentKind::Nada);
    EXPECT_EQ(c.enemies[1].intent.name, "golpe");
    EXPECT_EQ(c.enemies[1].intent.amount, 10);
    EXPECT_EQ(c.enemies[1].intent.hits, 1);
    EXPECT_EQ(c.enemies[1].intent.kind, IntentKind::Ataque);
    c.start();
    c.end_turn();
    c.end_turn();
    EXPECT_EQ(c.hp, 80);
    EXPECT_EQ(c.enemies[1].intent.name, "golpe");
}

}  // namespace
}  // namespace naipora
