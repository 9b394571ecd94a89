// The combat announcer: the announcement of every kind of event, draws told
// in batches, the waits before turn changes and enemy moves, damage against
// block at each verbosity, saturation crossings, hidden and foreseen intents,
// the intent an enemy's move is worded from, events after the end of the
// fight, and notes without text.
#include <auralith/fatal_error.hpp>
#include <auralith/log.hpp>

#include <gmock/gmock.h>

#include <algorithm>

#include "announce/announce_fixture.hpp"
#include "content/support.hpp"

namespace naipora::announce {
namespace {

namespace ev = combat_event;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

// What is absent here matters as much as what is present: Spam has a name but no arrival, death,
// phase or phrase texts, so its rows show the events without them. The pieces are joined into one
// string by the compiler, so the line break ending each piece is what keeps two messages apart.
constexpr const char* kEnemyTexts =
    "enemigo-prueba-nombre = Prueba\n"
    "enemigo-spam-nombre = Spam\n"
    "enemigo-prueba-aparece = Prueba llega.\n"
    "enemigo-prueba-muerte = Prueba se va.\n"
    "enemigo-prueba-fase-3-nombre = Tercera fase\n"
    "enemigo-prueba-fase-3-entrada = Ahora en serio.\n"
    "enemigo-prueba-accion-nada-frase-1 = Nada que decir.\n"
    "enemigo-prueba-propia = propia { $n } { $enemigo } { $accion }\n"
    "enemigo-prueba-reporta = reporta { $carta }\n"
    "combate-enemigo-generica = generica { $enemigo }\n"
    "nota = nota { $n }\n";

class AnnouncerTest : public testing::AnnounceTest {
protected:
    // Gives both enemies the same plain state. The blocking intent has no amount, which is why
    // rows that word it read "dano=0 golpes=1 n=1". With no last intent, a move called "golpe"
    // finds nothing to be worded from, and a foresight of 1 adds no coming intents to the current
    // one.
    void SetUp() override {
        use_catalogue(kEnemyTexts);
        Intent guard;
        guard.name = "cubrirse";
        guard.kind = IntentKind::Bloqueo;
        for (Enemy& e : fight.enemies) {
            e.intent = guard;
            e.last_intent.reset();
            e.foresight = 1;
        }
    }

    // The context is put together again for every announcement, so a change here counts from the
    // next one on.
    void set_verbosity(Verbosity v) { options.verbosity = v; }
};

// Each row is announced alone through the single-event path, not as a batch. That is why no line
// here carries the pause flag, and why a drawn card gives nothing: draws are told by the batch
// path.
TEST_F(AnnouncerTest, EachKindOfEventGivesItsAnnouncements) {
    // Differs on purpose from the total of 8 in the player's BlockGained row: that row expects 8,
    // so the total has to come from the event and not from the fight.
    fight.block = 2;
    CombatCard card;
    card.id = "toque-baston";
    struct Row {
        CombatEvent event;
        Lines expected;
    };
    // Sounds about the player sit at 0.00, those of enemy 0 at -0.70 and those of enemy 1 at 0.70.
    // Phases count from 0 in the event but from 1 in the keys, so EnemyPhase 2 reads "fase-3". In
    // the second "propia" note the event's own "accion" of 7 takes the place of the enemy's intent
    // text. Gold lost arrives as -20 and is told as 20. Debil takes the worsening sound on the
    // player and the improving one on an enemy.
    const Row rows[] = {
        {ev::TurnStart{3}, {"combate-turno-tuyo n=3 | combate/turno-inicio 0.00 | - | L"}},
        {ev::EnemyTurn{}, {"combate-turno-enemigo | combate/turno-enemigo 0.00 | - | L"}},
        {ev::Energy{2, 1}, {"combate-energia-penalizada energia=2 n=1 | - | energia | L"}},
        {ev::Energy{3, 0}, {"combate-energia-inicio energia=3 | - | energia | L"}},
        {ev::CardDrawn{"toque-baston"}, {}},
        {ev::Reshuffled{}, {"combate-barajas | combate/barajar 0.00 | robo | L"}},
        {ev::CardDiscarded{"toque-baston", card}, {"- | combate/carta-descartar 0.00 | - |"}},
        {ev::CardExhausted{"toque-baston", card},
         {"combate-carta-agotada carta=toque-baston | combate/carta-agotar 0.00 | cartas-propias | L"}},
        {ev::CardAdded{Pile::Draw, "ruido"},
         {"combate-recibes-carta-mazo carta=ruido | combate/ruido-entra 0.00 | estados | L"}},
        {ev::CardAdded{Pile::Hand, "toque-baston"}, {"combate-recibes-carta carta=toque-baston | - | estados | L"}},
        {ev::CardAdded{Pile::Exhaust, "ruido-cadena"},
         {"combate-recibes-carta-descarte carta=ruido-cadena | combate/ruido-entra 0.00 | estados | L"}},
        {ev::CardPlayed{0, "toque-baston", 1},
         {"combate-juegas-objetivo carta=toque-baston objetivo=Spam | combate/carta-jugar 0.70 | cartas-propias | L"}},
        {ev::CardPlayed{1, "toque-baston", std::nullopt},
         {"combate-juegas carta=toque-baston | combate/carta-jugar 0.00 | cartas-propias | L"}},
        {ev::Damage{6, 0, 14, FighterRef::player(), FighterRef::enemy(1)},
         {"Spam: dano-normal dano=6 | combate/golpe-leve 0.70 | dano-hecho | L"}},
        {ev::BlockGained{5, 8, FighterRef::player()},
         {"bloqueo-normal bloqueo=5 total=8 | combate/bloqueo-ganar 0.00 | bloqueo | L"}},
        {ev::BlockGained{4, 4, FighterRef::enemy(0)},
         {"bloqueo-enemigo enemigo=Prueba bloqueo=4 | combate/bloqueo-ganar -0.70 | bloqueo | L"}},
        {ev::BlockLost{FighterRef::player()}, {}},
        {ev::Healed{6, 50, FighterRef::player()}, {"curacion vida=6 | combate/curar 0.00 | - | L"}},
        {ev::Healed{3, 20, FighterRef::enemy(1)},
         {"curacion-enemigo enemigo=Spam vida=3 | combate/enemigo-cura 0.70 | acciones-enemigas | L"}},
        {ev::Healed{0, 20, FighterRef::enemy(1)}, {}},
        {ev::StatusChanged{Status::Debil, 2, 2, FighterRef::player()},
         {"estado-ganas n=2 estado=debil | combate/estado-empeora 0.00 | estados | L"}},
        {ev::StatusChanged{Status::Debil, 2, 2, FighterRef::enemy(1)},
         {"estado-enemigo-gana enemigo=Spam n=2 estado=debil | combate/estado-mejora 0.70 | estados | L"}},
        {ev::StatusChanged{Status::Eco, -1, 0, FighterRef::player()},
         {"estado-termina estado=eco | combate/estado-eco 0.00 | estados | L"}},
        {ev::StatusChanged{Status::Debil, -1, 0, FighterRef::enemy(0)},
         {"estado-termina-enemigo enemigo=Prueba estado=debil | combate/estado-mejora -0.70 | estados | L"}},
        // A fall that does not reach 0, and one past it, are not told.
        {ev::StatusChanged{Status::Debil, -1, 1, FighterRef::player()}, {}},
        {ev::StatusChanged{Status::Fuerza, -3, -1, FighterRef::enemy(0)}, {}},
        {ev::PowerGained{2, "toque-baston"}, {"combate-poder carta=toque-baston | - | estados | L"}},
        {ev::SaturationChanged{1, 3}, {"saturacion-sube n=1 saturacion=3 | combate/saturacion-sube 0.00 | saturacion | L"}},
        {ev::IntentChanged{1},
         {"intencion-siguiente enemigo=Spam intencion=intencion-bloqueo dano=0 golpes=1 n=1 | "
          "combate/intencion-bloqueo 0.70 | intenciones | L"}},
        {ev::EnemyMove{0, "golpe", {{"dano", 0}, {"golpes", 1}, {"n", 1}}},
         {"combate-enemigo-usa enemigo=Prueba accion=intencion-aviso dano=0 golpes=1 n=1 | enemigos/prueba -0.70 | "
          "acciones-enemigas | L"}},
        {ev::EnemyPhrase{1, 0, "nada"}, {"Nada que decir. | - | frases | D"}},
        {ev::EnemyPhrase{1, 1, "nada"}, {}},
        {ev::EnemyNote{0, "propia", {{"n", 2}}},
         {"propia 2 Prueba intencion-bloqueo dano=0 golpes=1 n=1 | - | frases | L D"}},
        {ev::EnemyNote{0, "propia", {{"n", 2}, {"accion", 7}}}, {"propia 2 Prueba 7 | - | frases | L D"}},
        // A value named "carta" is a card instance, told by the card's name.
        {ev::EnemyNote{0, "reporta", {{"carta", 1}}}, {"reporta toque-baston | - | frases | L D"}},
        {ev::EnemyNote{1, "generica", {}}, {"generica Spam | - | frases | L D"}},
        {ev::Note{"nota", {{"n", 4}}}, {"nota 4 | - | - | L"}},
        {ev::EnemyAppears{0}, {"enemigo-aparece enemigo=Prueba | - | - | L", "Prueba llega. | - | frases | L D"}},
        {ev::EnemyAppears{1}, {"enemigo-aparece enemigo=Spam | - | - | L"}},
        {ev::Died{FighterRef::player()}, {}},
        {ev::Died{FighterRef::enemy(0)},
         {"enemigo-muere enemigo=Prueba | combate/enemigo-muere -0.70 | - | L", "Prueba se va. | - | frases | L D"}},
        {ev::EnemyPhase{2, 0},
         {"Tercera fase | stingers/cambio-fase 0.00 | - | L", "Ahora en serio. | - | - | L D"}},
        {ev::EnemyPhase{1, 1}, {"- | stingers/cambio-fase 0.00 | - |"}},
        {ev::Gold{15, 114}, {"oro-ganas oro=15 total=114 | combate/oro-ganar 0.00 | - | L"}},
        {ev::Gold{-20, 79}, {"oro-pierdes oro=20 total=79 | combate/oro-perder 0.00 | - | L"}},
        {ev::RhythmSummary{4, 3}, {"ritmo-resumen golpes=4 perfectos=3 | - | - | L"}},
        {ev::PerfectBlock{}, {"- | combate/bloqueo-perfecto 0.00 | - |"}},
        {ev::RelicActivated{"tapones"},
         {"combate-accesorio accesorio=tapones | combate/accesorio-activa 0.00 | estados | L"}},
        {ev::PotionUsed{"zumo"}, {"consumible-usado consumible=zumo | combate/consumible-usar 0.00 | - | L"}},
        {ev::Victory{}, {"combate-victoria | stingers/victoria 0.00 | - | L"}},
        {ev::Defeat{}, {"combate-derrota | stingers/derrota 0.00 | - | L"}},
    };
    // The event's name is printed on a mismatch to tell which row failed, and the remaining rows
    // still run.
    for (const Row& row : rows) EXPECT_EQ(announce(row.event), row.expected) << event_name(row.event);
}

TEST_F(AnnouncerTest, DrawsInARowAreToldAsOneAndATurnChangeWaits) {
    // Another event ends a run of draws. The reshuffle parts the first three from the next two,
    // and the turn start and energy part those from the last one, so the counts expected are 3, 2
    // and 1.
    const CombatEvent events[] = {
        ev::CardDrawn{"toque-baston"}, ev::CardDrawn{"toque-baston"}, ev::CardDrawn{"paciencia"}, ev::Reshuffled{},
        ev::CardDrawn{"control"},      ev::CardDrawn{"paciencia"},    ev::TurnStart{2},        ev::Energy{3, 0},
        ev::CardDrawn{"control"},
    };
    // Only the turn start carries the pause flag; the reshuffle and the energy total follow
    // without a wait.
    EXPECT_THAT(announce(events), ElementsAre("combate-robas n=3 | combate/carta-robar 0.00 | robo | L",
                                              "combate-barajas | combate/barajar 0.00 | robo | L",
                                              "combate-robas n=2 | combate/carta-robar 0.00 | robo | L",
                                              "combate-turno-tuyo n=2 | combate/turno-inicio 0.00 | - | L P",
                                              "combate-energia-inicio energia=3 | - | energia | L",
                                              "combate-robas n=1 | combate/carta-robar 0.00 | robo | L"));

    set_verbosity(Verbosity::Detallada);
    // In detail the names are listed in the order drawn, with the repeated card named twice. They
    // read as ids because the test catalogue has no card names.
    EXPECT_THAT(announce(std::span(events).first(3)),
                ElementsAre("combate-robas n=3 toque-baston, toque-baston, paciencia. | combate/carta-robar 0.00 | "
                            "robo | L"));
}

TEST_F(AnnouncerTest, FiveKindsWaitBeforeTheirFirstAnnouncementOnly) {
    // The five kinds are the player's turn, the enemies' turn, an enemy's move, a death and a
    // phase change. A phrase and a gold gain stand among them to show kinds that do not wait.
    const CombatEvent events[] = {
        ev::TurnStart{1},
        ev::EnemyTurn{},
        ev::EnemyMove{0, "golpe", {{"dano", 0}, {"golpes", 1}, {"n", 1}}},
        ev::EnemyPhrase{1, 0, "nada"},
        ev::Died{FighterRef::player()},  // nothing to tell, so nothing waits
        ev::Gold{1, 100},
        ev::Died{FighterRef::enemy(0)},
        ev::EnemyPhase{1, 1},  // no phase name: the stinger alone waits
        ev::EnemyPhase{2, 0},
    };
    std::vector<std::string> flags;
    // Reduces an announcement to its text, or to its sound when it has no text, plus the pause
    // flag. The phase change without a name would otherwise leave an empty entry.
    for (const Announcement& a : announce_events(context(), events))
        flags.push_back(a.text.value_or(a.sound.value_or("")) + (a.pause_before ? " P" : ""));
    // Nine events give ten announcements: the player's death gives none, while the enemy's death
    // and the named phase give two each. In those pairs only the first line waits, so "Prueba se
    // va." and "Ahora en serio." have no flag.
    EXPECT_THAT(flags, ElementsAre("combate-turno-tuyo n=1 P", "combate-turno-enemigo P",
                                   "combate-enemigo-usa enemigo=Prueba accion=intencion-aviso dano=0 golpes=1 n=1 P",
                                   "Nada que decir.", "oro-ganas oro=1 total=100", "enemigo-muere enemigo=Prueba P",
                                   "Prueba se va.", "stingers/cambio-fase P", "Tercera fase P", "Ahora en serio."));
}

TEST_F(AnnouncerTest, HiddenCardsAreToldWithoutTheirNames) {
    // Detailed wording is needed here because it is the one that lists the names of drawn cards,
    // where a hidden name could slip out.
    set_verbosity(Verbosity::Detallada);
    CombatCard hidden;
    hidden.id = "toque-baston";
    hidden.minimalist = 1;
    // The hidden mark travels in different places: the draw and play events have a last field for
    // it, while the exhausted event carries the whole card with its own `minimalist`. "control" is
    // drawn with 0 in the same run and keeps its name, so the mark is applied card by card and not
    // to the batch.
    const CombatEvent events[] = {
        ev::CardDrawn{"toque-baston", 1},
        ev::CardDrawn{"control", 0},
        ev::CardPlayed{0, "toque-baston", 1, 1},
        ev::CardExhausted{"toque-baston", hidden},
    };
    EXPECT_THAT(announce(events),
                ElementsAre("combate-robas n=2 carta-minimalista, control. | combate/carta-robar 0.00 | robo | L",
                            "combate-juegas-objetivo carta=carta-minimalista objetivo=Spam | "
                            "combate/carta-jugar 0.70 | cartas-propias | L",
                            "combate-carta-agotada carta=carta-minimalista | combate/carta-agotar 0.00 | "
                            "cartas-propias | L"));
}

TEST_F(AnnouncerTest, AnEnergyTotalALaterOneHoldsIsNotToldTwice) {
    // A relic's gain before the turn's total, then a loss after it: the gain
    // is told by the total; a total with saturation's penalty always stands.
    const CombatEvent events[] = {
        ev::TurnStart{2},
        ev::RelicActivated{"tapones"},
        ev::Energy{4, 0},
        ev::CardDrawn{"control"},
        ev::Energy{4, 1},
        ev::Note{"nota", {{"n", 1}}},
        ev::Energy{3, 0},
    };
    // The first total of 4 is dropped because a later total follows, even with a relic and a draw
    // between them. The penalised 4 stays although a 3 comes after it, and the 3 stays because
    // nothing follows it.
    EXPECT_THAT(announce(events),
                ElementsAre("combate-turno-tuyo n=2 | combate/turno-inicio 0.00 | - | L P",
                            "combate-accesorio accesorio=tapones | combate/accesorio-activa 0.00 | estados | L",
                            "combate-robas n=1 | combate/carta-robar 0.00 | robo | L",
                            "combate-energia-penalizada energia=4 n=1 | - | energia | L", "nota 1 | - | - | L",
                            "combate-energia-inicio energia=3 | - | energia | L"));
    // Cut after the third event, the batch no longer holds a later total, so the same gain of 4
    // now has to be told.
    EXPECT_THAT(announce(std::span(events).first(3)),
                ::testing::Contains(HasSubstr("combate-energia-inicio energia=4")));
}

TEST_F(AnnouncerTest, EventsAfterTheEndOfTheFightAreStillAnnounced) {
    // Victory stands in the middle of the batch: the gold, the draw and the relic after it must
    // come out just as they would during the fight. The hit of 14 takes the medium sound, where a
    // hit of 6 elsewhere takes the light one.
    const CombatEvent events[] = {
        ev::Damage{14, 0, 0, FighterRef::player(), FighterRef::enemy(1)},
        ev::Died{FighterRef::enemy(1)},
        ev::Victory{},
        ev::Gold{12, 111},
        ev::CardDrawn{"control"},
        ev::RelicActivated{"tapones"},
    };
    EXPECT_THAT(announce(events),
                ElementsAre("Spam: dano-normal dano=14 | combate/golpe-medio 0.70 | dano-hecho | L",
                            "enemigo-muere enemigo=Spam | combate/enemigo-muere 0.70 | - | L P",
                            "combate-victoria | stingers/victoria 0.00 | - | L",
                            "oro-ganas oro=12 total=111 | combate/oro-ganar 0.00 | - | L",
                            "combate-robas n=1 | combate/carta-robar 0.00 | robo | L",
                            "combate-accesorio accesorio=tapones | combate/accesorio-activa 0.00 | estados | L"));
}

TEST_F(AnnouncerTest, DamageAgainstBlockAtEachVerbosity) {
    // The block left is the hit's, not the fight's: a turn start later in the
    // batch has cleared it.
    fight.block = 0;
    // The first three numbers are the life lost, the damage blocked and the life left: 6 lost, 4
    // blocked, 14 left. Both parts are told, the blocked one first.
    const CombatEvent on_enemy = ev::Damage{6, 4, 14, FighterRef::player(), FighterRef::enemy(1)};
    // The last number is the block left after the hit. The expected "bloqueo=2" can only come from
    // it, since the fight's own block is 0.
    const CombatEvent on_player = ev::Damage{5, 3, 45, FighterRef::enemy(0), FighterRef::player(), 2};
    // With nobody as source, the brief and normal sentences get an empty "fuente", while the
    // detailed one switches to a key that has no such argument. Losing 12 takes the heavy sound,
    // losing 5 the ordinary one.
    const CombatEvent from_nobody = ev::Damage{12, 0, 33, FighterRef::nobody(), FighterRef::player()};
    // Nothing lost and nothing blocked leaves nothing to say at any of the three verbosities.
    const CombatEvent nothing_lost = ev::Damage{0, 0, 33, FighterRef::enemy(0), FighterRef::player()};
    struct Row {
        Verbosity verbosity;
        Lines enemy, player, nobody;
    };
    // The damage the player takes sounds from the attacker's side, -0.70 for enemy 0, while the
    // block that absorbs it sounds at 0.00. The line for an enemy's block is the same in the three
    // rows, as its key does not follow the verbosity.
    const Row rows[] = {
        {Verbosity::Breve,
         {"dano-enemigo-bloqueado objetivo=Spam dano=4 | combate/bloqueo-absorber 0.70 | dano-hecho | L",
          "Spam: dano-breve dano=6 | combate/golpe-leve 0.70 | dano-hecho | L"},
         {"dano-bloqueado-breve dano=3 bloqueo=2 | combate/bloqueo-absorber 0.00 | bloqueo | L",
          "dano-recibido-breve dano=5 fuente=Prueba vida=45 | combate/dano-recibido -0.70 | dano-recibido | L"},
         {"dano-recibido-breve dano=12 fuente= vida=33 | combate/dano-recibido-fuerte 0.00 | dano-recibido | L"}},
        {Verbosity::Normal,
         {"dano-enemigo-bloqueado objetivo=Spam dano=4 | combate/bloqueo-absorber 0.70 | dano-hecho | L",
          "Spam: dano-normal dano=6 | combate/golpe-leve 0.70 | dano-hecho | L"},
         {"dano-bloqueado-normal dano=3 bloqueo=2 | combate/bloqueo-absorber 0.00 | bloqueo | L",
          "dano-recibido-normal dano=5 fuente=Prueba vida=45 | combate/dano-recibido -0.70 | dano-recibido | L"},
         {"dano-recibido-normal dano=12 fuente= vida=33 | combate/dano-recibido-fuerte 0.00 | dano-recibido | L"}},
        {Verbosity::Detallada,
         {"dano-enemigo-bloqueado objetivo=Spam dano=4 | combate/bloqueo-absorber 0.70 | dano-hecho | L",
          "dano-detallado dano=6 fuente=buffer-tu objetivo=Spam vida=14 | combate/golpe-leve 0.70 | dano-hecho | L"},
         {"dano-bloqueado-detallado dano=3 bloqueo=2 | combate/bloqueo-absorber 0.00 | bloqueo | L",
          "dano-recibido-detallado dano=5 fuente=Prueba vida=45 | combate/dano-recibido -0.70 | dano-recibido | L"},
         // Nobody dealt it: a sentence without a source.
         {"dano-recibido-detallado-sin-fuente dano=12 vida=33 | combate/dano-recibido-fuerte 0.00 | dano-recibido | "
          "L"}},
    };
    // The detailed row has to stay last: the loop leaves its verbosity set, and the check after
    // the loop expects a detailed sentence.
    for (const Row& row : rows) {
        set_verbosity(row.verbosity);
        const std::string_view word = verbosity_word(row.verbosity);
        EXPECT_EQ(announce(on_enemy), row.enemy) << word;
        EXPECT_EQ(announce(on_player), row.player) << word;
        EXPECT_EQ(announce(from_nobody), row.nobody) << word;
        EXPECT_TRUE(announce(nothing_lost).empty()) << word;
        // The player's block lost is told only in detail; an enemy's never.
        EXPECT_EQ(announce(ev::BlockLost{FighterRef::player()}).size(), row.verbosity == Verbosity::Detallada ? 1u : 0u);
        EXPECT_TRUE(announce(ev::BlockLost{FighterRef::enemy(0)}).empty());
        EXPECT_THAT(announce(ev::BlockGained{5, 7, FighterRef::player()}),
                    ElementsAre(HasSubstr("bloqueo-" + std::string(word) + " bloqueo=5 total=7")));
    }
    // A hit with no source on an enemy names the player as its source.
    EXPECT_THAT(announce(ev::Damage{3, 0, 11, FighterRef::nobody(), FighterRef::enemy(0)}),
                ElementsAre(HasSubstr("dano-detallado dano=3 fuente=buffer-tu objetivo=Prueba vida=11")));
}

TEST_F(AnnouncerTest, SaturationCrossingsWithAndWithoutTapones) {
    const std::string up = " | combate/saturacion-sube 0.00 | saturacion | L";
    const std::string down = " | combate/saturacion-baja 0.00 | saturacion | L";
    struct Row {
        std::int32_t from, to;
        bool tapones, disabled;
        Lines expected;
    };
    // The lower threshold is 5, or 6 with an active "tapones"; the upper one is 10 either way. A
    // rise is told when it goes from below a threshold to it or past it, and a jump from 4 to 10
    // names only the 10. A fall is told when it ends below the lower threshold: 6 to 5 stays
    // silent without the relic and is told with it.
    const Row rows[] = {
        {4, 10, false, false,
         {"saturacion-sube n=6 saturacion=10" + up, "saturacion-cruza-10 | combate/saturacion-10 0.00 | - | L"}},
        {4, 5, false, false,
         {"saturacion-sube n=1 saturacion=5" + up, "saturacion-cruza-5 saturacion=5 | combate/saturacion-5 0.00 | - | L"}},
        {5, 6, false, false, {"saturacion-sube n=1 saturacion=6" + up}},
        {4, 5, true, false, {"saturacion-sube n=1 saturacion=5" + up}},
        {4, 6, true, false,
         {"saturacion-sube n=2 saturacion=6" + up, "saturacion-cruza-5 saturacion=6 | combate/saturacion-5 0.00 | - | L"}},
        {4, 5, true, true,  // switched off for this fight: the threshold is 5 again
         {"saturacion-sube n=1 saturacion=5" + up, "saturacion-cruza-5 saturacion=5 | combate/saturacion-5 0.00 | - | L"}},
        {9, 10, true, false,
         {"saturacion-sube n=1 saturacion=10" + up, "saturacion-cruza-10 | combate/saturacion-10 0.00 | - | L"}},
        {6, 4, false, false, {"saturacion-baja n=2 saturacion=4" + down, "saturacion-baja-de-5 umbral=5 | - | - | L"}},
        {6, 5, false, false, {"saturacion-baja n=1 saturacion=5" + down}},
        {6, 5, true, false, {"saturacion-baja n=1 saturacion=5" + down, "saturacion-baja-de-5 umbral=6 | - | - | L"}},
        {10, 0, true, false,
         {"saturacion-baja n=10 saturacion=0" + down, "saturacion-baja-de-5 umbral=6 | - | - | L"}},
    };
    for (const Row& row : rows) {
        // The fight is shared by the rows, so a relic left from the row before would move the
        // threshold of the next one.
        fight.relics.clear();
        if (row.tapones) fight.relics.push_back({.id = "tapones", .disabled = row.disabled});
        // The event holds the change and the new total, not the old value: 4 to 10 is sent as 6
        // and 10, and the start is found again as 10 less 6.
        EXPECT_EQ(announce(ev::SaturationChanged{row.to - row.from, row.to}), row.expected)
            << row.from << " to " << row.to << (row.tapones ? " with tapones" : "");
    }
}

TEST_F(AnnouncerTest, HiddenIntentsReadTheEnemysOwnTextThenTheUnknownIntent) {
    // Loading replaces the catalogue made in SetUp instead of adding to it, so the enemy texts
    // have to be passed again along with the new line.
    use_catalogue(std::string(kEnemyTexts) + "enemigo-prueba-intencion-oculta = algo trama\n");
    // A full attack lies under the hidden mark, so any leak of its kind or its 6 would show in the
    // expected lines. The sound has to keep the secret as well: it is the unknown intent's, not
    // the attack's.
    Intent hidden;
    hidden.name = "golpe";
    hidden.kind = IntentKind::Ataque;
    hidden.amount = 6;
    hidden.hits = 1;
    hidden.hidden = 1;
    for (Enemy& e : fight.enemies) e.intent = hidden;
    EXPECT_THAT(announce(ev::IntentChanged{0}),
                ElementsAre("intencion-siguiente enemigo=Prueba intencion=algo trama | combate/intencion-desconocida "
                            "-0.70 | intenciones | L"));
    // Spam has no hidden text of its own, so the general unknown intent is read.
    EXPECT_THAT(announce(ev::IntentChanged{1}),
                ElementsAre("intencion-siguiente enemigo=Spam intencion=intencion-desconocida | "
                            "combate/intencion-desconocida 0.70 | intenciones | L"));

    // The intent itself stays marked as hidden; the enemy's revealed flag alone brings back the
    // attack's text, number and sound.
    fight.enemies[0].intent_revealed = 1;
    EXPECT_THAT(announce(ev::IntentChanged{0}),
                ElementsAre("intencion-siguiente enemigo=Prueba intencion=intencion-ataque dano=6 golpes=1 n=1 | "
                            "combate/intencion-ataque -0.70 | intenciones | L"));
    // With foresight the coming intents follow the current one.
    fight.enemies[0].foresight = 2;
    // A foresight of 2 adds one coming intent. The match stops at "accion=" so that the test does
    // not depend on which move the enemy would choose next.
    EXPECT_THAT(announce(ev::IntentChanged{0}),
                ElementsAre(HasSubstr("intencion=intencion-ataque dano=6 golpes=1 n=1 intencion-despues accion=")));
    // An enemy that is no longer alive has no intent to tell.
    fight.enemies[1].alive = 0;
    EXPECT_TRUE(announce(ev::IntentChanged{1}).empty());
}

TEST_F(AnnouncerTest, AnEnemysMoveIsWordedFromTheIntentItShowedWhenNamesMatch) {
    // Builds intents that differ in name, kind and hits, so the text chosen shows which of them
    // the move was worded from.
    auto intent = [](std::string_view name, IntentKind kind, std::int32_t hits) {
        Intent t;
        t.name = name;
        t.kind = kind;
        t.amount = 99;  // never read: the numbers come with the move
        t.hits = hits;
        return t;
    };
    const std::vector<NamedValue> values = {{"dano", 7}, {"golpes", 2}, {"n", 2}};
    const CombatEvent move = ev::EnemyMove{0, "golpe", values};
    // Keeps only the text, up to the first separator. The count is checked with EXPECT because
    // ASSERT cannot be used in a lambda that returns a value; the empty case is therefore handled
    // before the first line is read.
    auto worded = [&] {
        const Lines lines = announce(move);
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::string() : lines[0].substr(0, lines[0].find(" | "));
    };
    // Both intents carry the move's name but differ in kind. The attack wording expected next
    // shows that the list taken before the batch is preferred to the enemy's last intent.
    fight.enemies[0].last_intent = intent("golpe", IntentKind::Bloqueo, 1);
    intents_before = {intent("golpe", IntentKind::Ataque, 2)};
    EXPECT_EQ(worded(), "combate-enemigo-usa enemigo=Prueba accion=intencion-ataque-multiple dano=7 golpes=2 n=2");
    // The list's entry now has another name, so it is passed over and the last intent, a block,
    // gives the wording.
    intents_before = {intent("otro", IntentKind::Ataque, 2)};
    EXPECT_EQ(worded(), "combate-enemigo-usa enemigo=Prueba accion=intencion-bloqueo dano=7 golpes=2 n=2");
    // Neither name matches any more, which leaves the general notice; the numbers still come from
    // the move.
    fight.enemies[0].last_intent = intent("otro", IntentKind::Bloqueo, 1);
    EXPECT_EQ(worded(), "combate-enemigo-usa enemigo=Prueba accion=intencion-aviso dano=7 golpes=2 n=2");
    // A list shorter than the enemy's index reads the intent it last executed.
    fight.enemies[1].last_intent = intent("golpe", IntentKind::Ataque, 1);
    EXPECT_THAT(announce(ev::EnemyMove{1, "golpe", {{"dano", 4}, {"golpes", 1}, {"n", 1}}}),
                ElementsAre("combate-enemigo-usa enemigo=Spam accion=intencion-ataque dano=4 golpes=1 n=1 | "
                            "enemigos/spam 0.70 | acciones-enemigas | L"));
}

TEST_F(AnnouncerTest, AWeakenedEnemysMoveIsWordedWithTheDamageItHitFor) {
    // A real enemy turn: Spam, weakened for this turn only, hits for 4 (6
    // with its Presion, less a quarter) on 1 block. Its Debil wears off at
    // the end of the same turn, before the batch is announced.
    Combat c = testing::make_fight({.enemies = {"spam"}, .deck = {"toque-baston"}});
    c.start();
    // Set by hand after the start so that the numbers are known: 5 plus 1 of Presion is 6, and a
    // quarter less is 4.5, which the hit counts as 4.
    c.enemies[0].intent = content::support::move("buenos-dias", IntentKind::Ataque).damage(5, 1);
    c.enemies[0].statuses = {{Status::Presion, 1}, {Status::Debil, 1}};
    c.block = 1;
    // Drops what the start of the fight recorded, so the batch holds only the events of the turn
    // that ends below.
    c.events.clear();
    // Has to be copied before the turn runs, since this is the intent the player was shown and the
    // enemy may hold another one afterwards.
    intents_before = {c.enemies[0].intent};
    c.end_turn();
    const std::vector<CombatEvent> events = std::move(c.events);
    // The test means something only if Debil is already gone: damage worked out from the fight at
    // this point would be 6, not 4. ASSERT ends the test if that condition does not hold.
    ASSERT_EQ(c.enemies[0].status(Status::Debil), 0);
    // Finds the first hit on the player, passing over events of other kinds and damage to enemies.
    const auto damage = std::find_if(events.begin(), events.end(), [](const CombatEvent& e) {
        const auto* d = std::get_if<ev::Damage>(&e);
        return d != nullptr && d->target.is_player();
    });
    // Must stop the test and not just record a failure, because the next line reads through the
    // iterator.
    ASSERT_NE(damage, events.end());
    const auto& hit = std::get<ev::Damage>(*damage);
    // The hit's full strength is the life lost plus the part the block took, here 3 and 1.
    EXPECT_EQ(hit.hp_lost + hit.blocked, 4);

    // The announcer reads the fixture's fight, so the one just played takes its place, in the
    // state it has after the turn. Its events were moved out earlier and are passed on their own.
    fight = std::move(c);
    fight.enemies[0].foresight = 1;
    // Only the move's text is compared, so the other lines of a real turn can change without
    // breaking this test.
    std::vector<std::string> moves;
    for (const std::string& line : announce(events))
        if (line.starts_with("combate-enemigo-usa")) moves.push_back(line.substr(0, line.find(" | ")));
    EXPECT_THAT(moves, ElementsAre("combate-enemigo-usa enemigo=Spam accion=intencion-ataque dano=4 golpes=1 n=1"));
}

TEST_F(AnnouncerTest, NotesWithoutTextGiveNothingAndOneDebugRecord) {
    // Has to exist before the announcements, or their records would not be captured.
    auralith::log::Capture capture;
    EXPECT_TRUE(announce(ev::Note{"nota-sin-texto", {}}).empty());
    EXPECT_TRUE(announce(ev::EnemyNote{0, "sin-texto", {}}).empty());
    std::vector<std::string> records;
    // Filtering by target keeps records of other parts of the program out of the count.
    for (const auralith::log::Record& r : capture.records())
        if (r.target == "naipora::announce") records.push_back(r.message);
    // The records name the key that was looked for: the plain note's key as it is, and the enemy's
    // note with its "enemigo-prueba-" base.
    EXPECT_THAT(records, ElementsAre("narrator: no text for note nota-sin-texto",
                                     "narrator: no text for enemigo-prueba-sin-texto"));
    // A note without text counts as an ordinary case, so it is recorded at debug level and not as
    // a warning.
    for (const auralith::log::Record& r : capture.records())
        if (r.target == "naipora::announce") EXPECT_EQ(r.level, spdlog::level::debug);
}

TEST_F(AnnouncerTest, NamesOfTheFightersAndBrokenEventsStop) {
    EXPECT_EQ(combatant_name(i18n, fight, FighterRef::player()), "buffer-tu");
    // Nobody is named as the player, which is why a hit without a source on an enemy reads as the
    // player's.
    EXPECT_EQ(combatant_name(i18n, fight, FighterRef::nobody()), "buffer-tu");
    EXPECT_EQ(combatant_name(i18n, fight, FighterRef::enemy(1)), "Spam");
    // The fight has enemies 0 and 1, so 2 is the first index outside the list.
    EXPECT_THROW(enemy_name_at(i18n, fight, 2), auralith::FatalError);
    EXPECT_THROW(announce(ev::IntentChanged{5}), auralith::FatalError);
    // Written as a try block because the message is checked too, and it has to name the card. If
    // nothing is thrown, ADD_FAILURE reports it; otherwise the test would pass silently.
    try {
        announce(ev::CardPlayed{0, "no-existe", std::nullopt});
        ADD_FAILURE() << "an unknown card was announced";
    } catch (const auralith::FatalError& e) {
        EXPECT_STREQ(e.what(), "unknown card no-existe");
    }
}

TEST_F(AnnouncerTest, KeysThatFollowTheVerbosityAreNamedByItsWord) {
    for (const Verbosity v : {Verbosity::Breve, Verbosity::Normal, Verbosity::Detallada}) {
        const std::string word(verbosity_word(v));
        // The enumerator's value is the index into the key arrays, so their entries must follow
        // the enumeration's order. A swapped pair would make one verbosity speak with another's
        // sentence, and the comparisons below catch that.
        const auto i = static_cast<std::size_t>(v);
        EXPECT_EQ(key::dano[i].key, "dano-" + word);
        EXPECT_EQ(key::dano_bloqueado[i].key, "dano-bloqueado-" + word);
        EXPECT_EQ(key::dano_recibido[i].key, "dano-recibido-" + word);
        EXPECT_EQ(key::bloqueo[i].key, "bloqueo-" + word);
    }
    // The word ends in "o" while the enumerator ends in "a". Keys are built from the word, so a
    // catalogue entry spelled after the enumerator would not be found.
    EXPECT_EQ(verbosity_word(Verbosity::Detallada), "detallado");
}

}  // namespace
}  // namespace naipora::announce
