// Every relic hook answering the events of a fight.
#include <gtest/gtest.h>

#include "content/relics/relics.hpp"
#include "fight_helpers.hpp"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;
namespace re = relic_event;

// Sends relic events to small fights and checks what the relics change and which events they push.
// Most tests call relic_event directly, which isolates one hook, so the state that the rules would
// normally prepare, such as hp, turn or counters, is written by hand first. A few go through
// start, play_card or deal_damage to check the order within a real fight. This helper gathers the
// ids of the RelicActivated events in the order they were pushed, so tests can tell relics that
// announce themselves from those that act silently.
std::vector<std::string> relic_activations(const Combat& c) {
    std::vector<std::string> out;
    // Builds an owned string from each id, so the result can be compared with a list of strings
    // and does not depend on the event list.
    for (const auto& r : events_of<ev::RelicActivated>(c)) out.emplace_back(r.id);
    return out;
}

// The heal is 6 but stops at 70 hp: from 60 it gives 6, from 66 only 4. The Healed event must
// carry the amount really gained, not the nominal 6.
TEST(Relics, TermoCafeHealsAtVictory) {
    for (const std::int32_t hp : {60, 66}) {
        Combat c = make_fight({.enemies = {"prueba"}, .relics = {"termo-cafe"}, .hp = hp});
        c.relic_event(re::Victory{});
        EXPECT_EQ(c.hp, std::min(70, hp + 6));
        // The relic is told before its heal.
        ASSERT_EQ(c.events.size(), 2u);
        EXPECT_EQ(c.events[0], CombatEvent(ev::RelicActivated{"termo-cafe"}));
        EXPECT_EQ(c.events[1], CombatEvent(ev::Healed{std::min(6, 70 - hp), c.hp, FighterRef::player()}));
    }
    // At full hp it does nothing, so it tells nothing.
    Combat full = make_fight({.enemies = {"prueba"}, .relics = {"termo-cafe"}, .hp = 70});
    full.relic_event(re::Victory{});
    EXPECT_TRUE(full.events.empty());
    // Through the rules: the last enemy dies, the relic heals, then Victory.
    Combat c = make_fight({.enemies = {"prueba"}, .relics = {"termo-cafe"}, .hp = 50});
    c.enemies[0].hp = 1;
    c.start();
    // 5 damage against 1 hp ends the fight. The heal has to come before the Victory event, which
    // must remain the last one.
    c.deal_damage(FighterRef::enemy(0), 5, FighterRef::player());
    EXPECT_EQ(c.outcome, Outcome::Victory);
    EXPECT_EQ(c.hp, 56);
    EXPECT_TRUE(std::holds_alternative<ev::Victory>(c.events.back()));
}

// The two gains stay separate events, in the order the relics are held, and add up to 6 + 4 = 10.
TEST(Relics, BlockAtCombatStartEachWithItsEvent) {
    Combat c = make_fight({.enemies = {"prueba"}, .relics = {"perro-jubilado", "baston-led"}});
    c.start();
    const auto blocks = events_of<ev::BlockGained>(c);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].amount, 6);
    EXPECT_EQ(blocks[1].amount, 4);
    EXPECT_EQ(relic_activations(c), (std::vector<std::string>{"perro-jubilado", "baston-led"}));
    EXPECT_EQ(c.block, 10) << "turn 1 keeps the block gained before it";
}

// Covers relics that give energy on a fixed turn and relics that give it on each turn tried. The
// second kind does so without an activation event.
TEST(Relics, TurnStartRelics) {
    struct Case {
        const char* relic;
        std::uint32_t turn;
        std::int32_t energy_gain;
        bool activated;
    };
    // mate-compartido pays on turn 3 and not on turn 2. licencia-jaws is tried on turns 1 and 7,
    // far enough apart to show that its energy is not tied to the opening turn.
    const Case cases[] = {
        {"pilas-recargables", 1, 1, true}, {"pilas-recargables", 2, 0, false},
        {"mate-compartido", 3, 2, true},   {"mate-compartido", 2, 0, false},
        {"licencia-jaws", 1, 1, false},    {"licencia-jaws", 7, 1, false},
        {"cargador-olvidado", 4, 1, false}, {"auriculares-cinta", 1, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.relic) + " turn " + std::to_string(k.turn));
        Combat c = make_fight({.enemies = {"prueba"}, .relics = {k.relic}});
        // A known starting energy, so the expected value is simply 3 plus the gain of the row.
        c.energy = 3;
        c.relic_event(re::TurnStart{k.turn});
        EXPECT_EQ(c.energy, 3 + k.energy_gain);
        // The energy event must appear only when the energy changes; a gain of 0 pushes none.
        EXPECT_EQ(count_of<ev::Energy>(c), k.energy_gain != 0 ? 1u : 0u);
        EXPECT_EQ(relic_activations(c).size(), k.activated ? 1u : 0u);
    }
}

// Two turn starts without an attack between them: adding would give 6, setting leaves 3. The relic
// also works silently, so no event may appear.
TEST(Relics, RegletaPunzonSetsTheBonusEveryTurn) {
    Combat c = make_fight({.enemies = {"prueba"}, .relics = {"regleta-punzon"}});
    c.relic_event(re::TurnStart{1});
    c.relic_event(re::TurnStart{2});
    EXPECT_EQ(c.player_status(Status::ProximoAtaque), 3) << "set, not added";
    EXPECT_TRUE(c.events.empty());
}

// A relic fires when its counter, after being raised by one, is a multiple of 3. The counter keeps
// running and is not reset on firing.
TEST(Relics, CountersFireOnEveryThirdEvent) {
    struct Case {
        const char* relic;
        std::int32_t counter;
        std::vector<bool> fires;  // per event, in order
    };
    // Starting at 2, the first event makes 3 and fires. Starting at -4, the counter runs -3, -2,
    // -1, 0 and fires on the first and the fourth, so negative values must follow the same rule.
    const Case cases[] = {
        {"bateria-externa", 0, {false, false, true, false, false, true}},
        {"bateria-externa", 2, {true, false, false}},
        {"bateria-externa", -4, {true, false, false, true}},
        {"metronomo", 0, {false, false, true, false}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.relic) + " from " + std::to_string(k.counter));
        Combat c = make_fight({.enemies = {"prueba"}, .relics = {k.relic}});
        // Placed directly on the relic, so a row can begin in the middle of a cycle.
        c.relics[0].counter = k.counter;
        for (std::size_t n = 0; n < k.fires.size(); ++n) {
            c.events.clear();
            // Energy and next-turn energy are noted before each event, so the checks compare the
            // change from this event and not the running total.
            const std::int32_t energy = c.energy;
            const std::int32_t next = c.player_status(Status::EnergiaSiguiente);
            // The string_view makes this compare the text. Two plain char pointers would compare
            // addresses.
            if (std::string_view(k.relic) == "metronomo") {
                c.relic_event(re::PerfectBlock{});
                EXPECT_EQ(c.player_status(Status::EnergiaSiguiente) - next, k.fires[n] ? 1 : 0) << n;
            } else {
                c.relic_event(re::TurnStart{static_cast<std::uint32_t>(n + 1)});
                EXPECT_EQ(c.energy - energy, k.fires[n] ? 1 : 0) << n;
            }
            EXPECT_EQ(relic_activations(c).size(), k.fires[n] ? 1u : 0u) << n;
        }
        // Shows that the counter rises by one per event, whether or not the relic fired.
        EXPECT_EQ(c.relics[0].counter, k.counter + static_cast<std::int32_t>(k.fires.size()));
    }
}

// Each block builds its own fight, since these relics change enemies in ways that would disturb
// the next check.
TEST(Relics, CombatStartOnEnemies) {
    {
        Combat c = make_fight({.enemies = {"prueba", "spam"}, .relics = {"gafas-misterio", "cargador-olvidado"}});
        c.relic_event(re::CombatStart{});
        EXPECT_EQ(c.enemies[0].status(Status::Debil), 1);
        EXPECT_EQ(c.enemies[1].status(Status::Debil), 1);
        // cargador-olvidado charges its price here, 4 saturation at the start, while its energy
        // comes with the turn starts tested above.
        EXPECT_EQ(c.saturation, 4);
        EXPECT_EQ(relic_activations(c), (std::vector<std::string>{"gafas-misterio", "cargador-olvidado"}));
    }
    {
        // Hidden intents (an unlabelled button) are revealed and weakened once.
        Combat c = make_fight({.enemies = {"boton-sin-etiqueta", "spam", "boton-sin-etiqueta"}, .relics = {"app-ocr"}});
        c.relic_event(re::CombatStart{});
        EXPECT_EQ(c.enemies[0].intent_revealed, 1);
        EXPECT_EQ(c.enemies[1].intent_revealed, 0);
        EXPECT_EQ(c.enemies[2].status(Status::Vulnerable), 1);
        EXPECT_EQ(c.enemies[1].status(Status::Vulnerable), 0);
        // Two buttons are revealed, yet the relic announces itself once and not once per enemy.
        EXPECT_EQ(relic_activations(c).size(), 1u);
    }
    {
        Combat c = make_fight({.enemies = {"spam"}, .relics = {"app-ocr"}});
        c.relic_event(re::CombatStart{});
        EXPECT_TRUE(c.events.empty()) << "nothing hidden, nothing pushed";
    }
    {
        // The two prueba enemies are equal, so the choice between them rests on the tie rule
        // alone. Scanning the enemies in another order could change the winner.
        Combat c = make_fight({.enemies = {"spam", "prueba", "prueba"}, .relics = {"audiodescripcion"}});
        c.relic_event(re::CombatStart{});
        EXPECT_EQ(c.enemies[2].foresight, 2) << "a tie goes to the later enemy";
        EXPECT_EQ(c.enemies[1].foresight, 0);
        ASSERT_EQ(c.events.size(), 2u);
        EXPECT_EQ(std::get<ev::IntentChanged>(c.events[1]).enemy, 2u);
    }
    {
        Combat c = make_fight({.enemies = {"spam", "prueba"}, .relics = {"gafas-inteligentes"}});
        // Already above the 2 that the relic gives. It must raise lower values and leave this one
        // alone, so a longer foresight is never shortened.
        c.enemies[1].foresight = 3;
        c.relic_event(re::CombatStart{});
        EXPECT_EQ(c.enemies[0].foresight, 2);
        EXPECT_EQ(c.enemies[1].foresight, 3);
        EXPECT_TRUE(c.events.empty());
    }
}

// The block depends on the exact name of the move. "audio-tia-aviso" begins like a listed move and
// must still give nothing, so a prefix match would be wrong.
TEST(Relics, ConduccionOseaAgainstNamedMoves) {
    struct Case {
        const char* move;
        bool blocks;
    };
    for (const Case k : {Case{"audio-tia", true}, Case{"andamio", true}, Case{"instalando", true},
                         Case{"veinte-minutos", true}, Case{"audio-tia-aviso", false}, Case{"golpe", false}}) {
        Combat c = make_fight({.enemies = {"prueba"}, .relics = {"conduccion-osea"}});
        c.enemies[0].intent.name = k.move;
        c.relic_event(re::AfterDraw{1});
        EXPECT_EQ(c.block, k.blocks ? 8 : 0) << k.move;
    }
}

// A quarter of 80 is 20, and the relic needs strictly less: 19 fires, 20 does not. At 0 hp the
// player is already down, so it stays quiet.
TEST(Relics, SilbatoOnceBelowAQuarter) {
    struct Case {
        std::int32_t hp;
        bool fires;
    };
    for (const Case k : {Case{19, true}, Case{20, false}, Case{0, false}, Case{1, true}}) {
        Combat c = make_fight({.enemies = {"prueba"}, .relics = {"silbato"}, .hp = k.hp, .max_hp = 80});
        // The hp in the fight is taken as it stands after the loss. The 3 is not subtracted again,
        // or the row with 20 would fall below the limit and fire.
        c.relic_event(re::PlayerLostHp{3});
        EXPECT_EQ(c.block, k.fires ? 15 : 0) << k.hp;
        c.relic_event(re::PlayerLostHp{3});
        EXPECT_EQ(c.block, k.fires ? 15 : 0) << "once per fight";
    }
}

// Only the first free card of a turn is replayed. Powers and paid cards neither trigger the replay
// nor use it up.
TEST(Relics, MacroCaseraReplaysOneFreeCardATurn) {
    Combat c = make_fight({.enemies = {"prueba"}, .deck = {"control", "control", "paciencia"}, .relics = {"macro-casera"}});
    c.start();
    // Set after start and high enough for three effects of 3 each, so the value never reaches 0
    // and hides one of them.
    c.saturation = 10;
    c.events.clear();
    ASSERT_EQ(c.play_card(c.hand[0].instance, std::nullopt), PlayError::Ok);
    // One control takes off 3, so 10 to 4 means the effect ran twice.
    EXPECT_EQ(c.saturation, 4) << "played and replayed";
    EXPECT_EQ(relic_activations(c), (std::vector<std::string>{"macro-casera"}));
    EXPECT_EQ(count_of<ev::CardPlayed>(c), 1u) << "the replay is not a play";
    EXPECT_EQ(c.relics[0].counter, 1);
    // Looked up by id because the first play changes the hand and an index kept from before could
    // point at another card.
    const auto control = std::find_if(c.hand.begin(), c.hand.end(), [](const CombatCard& k) { return k.id == "control"; });
    ASSERT_NE(control, c.hand.end());
    ASSERT_EQ(c.play_card(control->instance, std::nullopt), PlayError::Ok);
    EXPECT_EQ(c.saturation, 1) << "second free card of the turn: no replay";

    // A free power does not use up the turn.
    Combat d = make_fight({.enemies = {"prueba"}, .relics = {"macro-casera"}});
    // No real turn is run here, so the turn number is set by hand before the events are sent.
    d.turn = 2;
    d.relic_event(re::CardPlayed{CardType::Poder, 0, "verbosidad-minima"});
    EXPECT_EQ(d.relics[0].counter, 0);
    EXPECT_TRUE(d.events.empty());
    // A paid card is not replayed.
    d.relic_event(re::CardPlayed{CardType::Habilidad, 1, "paciencia"});
    EXPECT_EQ(d.block, 0);
}

// The event holds only the type, the cost and the id. Which copy was played, whether it is
// upgraded and whom it hit must come from the fight's own state.
TEST(Relics, MacroCaseraAimsAtTheLastTarget) {
    Combat c = make_fight({.enemies = {"prueba", "prueba"}, .relics = {"macro-casera"}});
    c.turn = 1;
    c.discard_pile.push_back(CombatCard{.id = "toque-baston", .instance = 7, .upgraded = 1});
    // Links instance 7 to its last target, enemy 1. The number must match the instance of the card
    // in the discard pile, or the replay would not find its record.
    c.plays_by_instance[7] = InstancePlays{1, 1};
    c.relic_event(re::CardPlayed{CardType::Ataque, 0, "toque-baston"});
    EXPECT_EQ(c.enemies[1].hp, 999 - 9) << "upgraded copy, its last target";
    EXPECT_EQ(c.enemies[0].hp, 999);
}

// The relic reads the fight's count of free cards, which is raised by hand as the event alone is
// sent. It fires at 3 and 6, for 4 damage each time.
TEST(Relics, TecladoMecanicoOnEveryThirdFreeCard) {
    Combat c = make_fight({.enemies = {"prueba", "prueba"}, .relics = {"teclado-mecanico"}});
    for (std::int32_t n = 1; n <= 6; ++n) {
        c.free_cards_this_turn = n;
        const std::int32_t before = c.enemies[0].hp;
        c.relic_event(re::CardPlayed{CardType::Habilidad, 0, "control"});
        EXPECT_EQ(before - c.enemies[0].hp, n % 3 == 0 ? 4 : 0) << n;
    }
    // Two firings of 4 reach the second enemy too, so the damage goes to both and not just the
    // first.
    EXPECT_EQ(c.enemies[1].hp, 999 - 8);
}

TEST(Relics, GrabadoraAndCanaTapa) {
    Combat c = make_fight({.enemies = {"spam"}, .relics = {"grabadora", "cana-tapa"}, .gold = 10});
    c.relic_event(re::EnemySaturation{0});
    EXPECT_EQ(count_in(c.hand, "audio-un-segundo"), 1u);
    EXPECT_EQ(relic_activations(c), (std::vector<std::string>{"grabadora"}));
    // Both rows share one fight, so their order matters. Winning on turn 4 adds 15 to the starting
    // 10; turn 5 is too late and leaves the 25 unchanged.
    for (const auto [turn, gold] : {std::pair{4u, 25}, std::pair{5u, 25}}) {
        c.turn = turn;
        c.relic_event(re::Victory{});
        EXPECT_EQ(c.gold, gold) << turn;
    }
}

// Walks the whole relic table, so a new relic with the empty hook is covered without a change
// here. A new kind of relic event has to be added to the list by hand.
TEST(Relics, EmptyHooksStayQuiet) {
    for (const RelicDef& r : content::relics::RELICS) {
        // Compares function pointers: relics with a hook of their own are skipped, as they may
        // well push events.
        if (r.on_event != &empty_relic) continue;
        Combat c = make_fight({.enemies = {"spam"}, .relics = {std::string(r.id)}});
        c.relic_event(re::CombatStart{});
        c.relic_event(re::TurnStart{1});
        c.relic_event(re::AfterDraw{1});
        c.relic_event(re::TurnEnd{1});
        c.relic_event(re::CardPlayed{CardType::Ataque, 0, "toque-baston"});
        c.relic_event(re::PlayerLostHp{5});
        c.relic_event(re::EnemySaturation{0});
        c.relic_event(re::PerfectBlock{});
        c.relic_event(re::Victory{});
        EXPECT_TRUE(c.events.empty()) << r.id;
    }
}

}  // namespace
}  // namespace naipora
