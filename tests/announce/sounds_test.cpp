// The announcements' sounds: enemy positions, hit strengths, good and bad
// status news, the intent cues' precedence, enemy move sounds and the card
// play sounds with names present and absent in the library.
#include <gmock/gmock.h>

#include "announce/announce_fixture.hpp"
#include "announce/sounds.hpp"

namespace naipora::announce {
namespace {

namespace ev = combat_event;
using ::testing::ElementsAre;

// Tests here either call a sound function directly and compare the name it returns, or send an
// event through announce() and match whole announcements, where the sound name is followed by its
// position. ElementsAre also fixes how many announcements an event makes and their order.
class SoundsTest : public testing::AnnounceTest {
protected:
    // Only the two enemy names get wording, so they appear as "Prueba" and "Spam", while the
    // expected strings spell other messages as their key and arguments.
    void SetUp() override { use_catalogue("enemigo-prueba-nombre = Prueba\nenemigo-spam-nombre = Spam\n"); }
};

// The values fit -0.7 + 1.4 * index / (count - 1): index 1 of 3 gives -0.7 + 0.7 = 0. That formula
// has no answer for a count of one, so counts of one and zero take the centre.
TEST_F(SoundsTest, EnemiesSpreadFromLeftToRightByTheirRecords) {
    EXPECT_FLOAT_EQ(enemy_position(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(enemy_position(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(enemy_position(0, 2), -0.7f);
    EXPECT_FLOAT_EQ(enemy_position(1, 2), 0.7f);
    EXPECT_FLOAT_EQ(enemy_position(0, 3), -0.7f);
    EXPECT_FLOAT_EQ(enemy_position(1, 3), 0.0f);
    EXPECT_FLOAT_EQ(enemy_position(2, 3), 0.7f);

    // A dead enemy keeps its record and its place.
    fight = testing::make_fight({.enemies = {"prueba", "spam", "prueba"}, .deck = {"toque-baston"}});
    // Only the alive flag changes, so the fight still has three records: enemy 2 sounds at 0.70
    // and enemy 0 at -0.70, as in the three-enemy rows above.
    fight.enemies[1].alive = 0;
    EXPECT_THAT(announce(ev::Died{FighterRef::enemy(2)}),
                ElementsAre("enemigo-muere enemigo=Prueba | combate/enemigo-muere 0.70 | - | L"));
    EXPECT_THAT(announce(ev::BlockGained{3, 3, FighterRef::enemy(0)}),
                ElementsAre("bloqueo-enemigo enemigo=Prueba bloqueo=3 | combate/bloqueo-ganar -0.70 | bloqueo | L"));

    // One record: everything at the centre, and a card aimed at the only
    // enemy is told without its target.
    fight = testing::make_fight({.enemies = {"spam"}, .deck = {"toque-baston"}});
    // One damage event makes two announcements, the blocked part first and the hp lost second. The
    // 5 hp lost, not the 2 blocked, picks the hit sound, and 5 is within the light range.
    EXPECT_THAT(announce(ev::Damage{5, 2, 10, FighterRef::player(), FighterRef::enemy(0)}),
                ElementsAre("dano-enemigo-bloqueado objetivo=Spam dano=2 | combate/bloqueo-absorber 0.00 | dano-hecho | L",
                            "Spam: dano-normal dano=5 | combate/golpe-leve 0.00 | dano-hecho | L"));
    EXPECT_THAT(announce(ev::CardPlayed{0, "toque-baston", 0}),
                ElementsAre("combate-juegas carta=toque-baston | combate/carta-jugar 0.00 | cartas-propias | L"));
}

TEST_F(SoundsTest, HitsSoundByTheHpLost) {
    // The pairs sit on both sides of each limit: up to 6 is light, 7 to 14 is medium, and 15 or
    // more is strong with no upper end.
    const std::pair<std::int32_t, std::string_view> on_enemy[] = {
        {1, "combate/golpe-leve"},   {6, "combate/golpe-leve"},    {7, "combate/golpe-medio"},
        {14, "combate/golpe-medio"}, {15, "combate/golpe-fuerte"}, {200, "combate/golpe-fuerte"},
    };
    for (const auto& [hp, sound] : on_enemy) EXPECT_EQ(hit_sound(hp), sound) << hp;
    // Hits on the player have two strengths instead of three, and the stronger one starts at 12.
    const std::pair<std::int32_t, std::string_view> on_player[] = {
        {1, "combate/dano-recibido"}, {11, "combate/dano-recibido"}, {12, "combate/dano-recibido-fuerte"}};
    for (const auto& [hp, sound] : on_player) EXPECT_EQ(received_hit_sound(hp), sound) << hp;
}

// The sound depends on three things: whether the status is harmful, who carries it, and the sign
// of the change. A harmful status gained by an enemy is good news, and the same one gained by the
// player is bad.
TEST_F(SoundsTest, StatusNewsIsGoodOrBadForThePlayer) {
    const FighterRef player = FighterRef::player();
    const FighterRef enemy = FighterRef::enemy(0);
    struct Row {
        Status status;
        std::int32_t change;
        FighterRef who;
        std::string_view sound;
    };
    const Row rows[] = {
        {Status::Debil, 1, enemy, "combate/estado-mejora"},
        {Status::Debil, 1, player, "combate/estado-empeora"},
        {Status::Fuerza, 2, player, "combate/estado-mejora"},
        {Status::Fuerza, 2, enemy, "combate/estado-empeora"},
        {Status::Silenciado, 1, enemy, "combate/estado-mejora"},
        {Status::Espinas, 3, enemy, "combate/estado-empeora"},
        // A removal is good news whoever loses what.
        {Status::Fuerza, -2, player, "combate/estado-mejora"},
        {Status::Debil, -1, player, "combate/estado-mejora"},
        {Status::Fuerza, -2, enemy, "combate/estado-mejora"},
        // Echo and immobility keep their own sounds either way.
        {Status::Eco, 1, player, "combate/estado-eco"},
        {Status::Eco, -1, enemy, "combate/estado-eco"},
        {Status::Inmovilizado, 1, player, "combate/estado-inmovilizado"},
        {Status::Inmovilizado, -1, player, "combate/estado-inmovilizado"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(status_sound(r.status, r.change, r.who), r.sound)
            << status_id(r.status) << " " << r.change << (r.who.is_player() ? " player" : " enemy");
    // This covers the whole harmful list, so a status added there must also sound good when an
    // enemy gains it. Inmovilizado is skipped because its own sound comes before the good or bad
    // choice.
    for (const Status s : HARMFUL_STATUSES)
        if (s != Status::Inmovilizado) EXPECT_EQ(status_sound(s, 1, enemy), "combate/estado-mejora") << status_id(s);
}

// The order is hidden and not revealed, then rhythm, then spoken, and only then the kind. A row
// that sets several flags shows which one wins: with hidden, rhythm and spoken all set, the
// unknown cue is expected.
TEST_F(SoundsTest, IntentCuesTakeTheFirstMatch) {
    struct Row {
        const char* what;
        IntentKind kind;
        bool hidden, revealed, rhythm, spoken;
        std::string_view sound;
    };
    const Row rows[] = {
        {"hidden over everything", IntentKind::Ataque, true, false, true, true, "combate/intencion-desconocida"},
        {"a revealed intent is not hidden", IntentKind::Bloqueo, true, true, false, false, "combate/intencion-bloqueo"},
        {"rhythm over spoken", IntentKind::Ataque, false, false, true, true, "combate/intencion-ritmo"},
        {"spoken over kind", IntentKind::Ataque, false, false, false, true, "combate/intencion-texto"},
        {"attack", IntentKind::Ataque, false, false, false, false, "combate/intencion-ataque"},
        {"block", IntentKind::Bloqueo, false, false, false, false, "combate/intencion-bloqueo"},
        {"buff", IntentKind::Mejora, false, false, false, false, "combate/intencion-mejora"},
        {"debuff", IntentKind::Debilita, false, false, false, false, "combate/intencion-estorbo"},
        {"attack-like", IntentKind::AttackLike, false, false, false, false, "combate/intencion-ataque"},
        {"warning", IntentKind::Aviso, false, false, false, false, "combate/intencion-cambia"},
        {"unannounced", IntentKind::Desconocida, false, false, false, false, "combate/intencion-cambia"},
        {"stunned", IntentKind::Aturdido, false, false, false, false, "combate/intencion-cambia"},
        {"nothing", IntentKind::Nada, false, false, false, false, "combate/intencion-cambia"},
    };
    for (const Row& r : rows) {
        // A new enemy for each row keeps flags from one case out of the next.
        Enemy e;
        e.intent.kind = r.kind;
        e.intent.hidden = r.hidden;
        e.intent_revealed = r.revealed;
        // The rhythm is left at its default unless the row asks for one, because having a rhythm
        // at all is what changes the cue.
        if (r.rhythm) e.intent.rhythm = 120;
        e.intent.spoken = r.spoken;
        EXPECT_EQ(intent_sound(e), r.sound) << r.what;
    }
}

TEST_F(SoundsTest, AnEnemyMoveSoundsItsOwnCueElseTheEnemysVoice) {
    // The name is built from enemy and move and looked up in the library. With no match the
    // enemy's own name is returned without checking that it exists, so callers can receive a name
    // that has no file.
    EXPECT_EQ(enemy_move_sound(library, "spam", "reenvio"), "enemigos/spam");  // even when missing
    use_sounds({"enemigos/spam-reenvio"});
    EXPECT_EQ(enemy_move_sound(library, "spam", "reenvio"), "enemigos/spam-reenvio");
    // Registering the sound of one move leaves the enemy's other moves on the general voice.
    EXPECT_EQ(enemy_move_sound(library, "spam", "otro"), "enemigos/spam");
}

// A card's own sound comes first and plays alone. Otherwise a "bicho-" or "leyenda-" card uses its
// source enemy's voice followed by cartas/bicho, a "ruido-" card falls back to cartas/ruido, and
// what remains gets the common card sound.
TEST_F(SoundsTest, CardPlaySoundsWithNamesPresentAndAbsent) {
    struct Row {
        const char* card;
        std::vector<std::string_view> library;
        std::vector<std::string> sounds;
    };
    // For bicho-spam the plain enemy name is tried before the "jefe-" one, so with both present
    // enemigos/spam wins. With neither, cartas/bicho is still returned although the library is
    // empty.
    const Row rows[] = {
        {"toque-baston", {}, {"combate/carta-jugar"}},
        {"toque-baston", {"cartas/toque-baston"}, {"cartas/toque-baston"}},
        {"bicho-spam", {}, {"cartas/bicho"}},
        {"bicho-spam", {"enemigos/spam", "enemigos/jefe-spam"}, {"enemigos/spam", "cartas/bicho"}},
        {"bicho-spam", {"enemigos/jefe-spam"}, {"enemigos/jefe-spam", "cartas/bicho"}},
        {"bicho-spam", {"cartas/bicho-spam", "enemigos/spam"}, {"cartas/bicho-spam"}},
        // A source without an enemy row is named by the source itself.
        {"bicho-comite", {"enemigos/comite"}, {"enemigos/comite", "cartas/bicho"}},
        {"leyenda-obra", {"enemigos/jefe-obra"}, {"enemigos/jefe-obra", "cartas/bicho"}},
        {"ruido", {"cartas/ruido"}, {"cartas/ruido"}},
        {"ruido-cadena", {"cartas/ruido"}, {"cartas/ruido"}},
        {"ruido-cadena", {}, {"combate/carta-jugar"}},
    };
    for (const Row& r : rows) {
        // Each row gets its own directory and library, so only the names it lists are present. The
        // files are empty because the choice depends on names, not on audio content.
        auralith::testing::TempDir dir("naipora-card-sounds");
        for (const std::string_view name : r.library) dir.write(std::string(name) + ".ogg", "");
        SoundLibrary lib;
        lib.register_dir(dir.path());
        EXPECT_EQ(event_sound(lib, content::cards::card_def_or_panic(r.card)), r.sounds) << r.card;
    }

    // The second sound follows the play as a sound alone, at the target's place.
    use_sounds({"enemigos/spam"});
    // Target 1 sounds at 0.70, the place of the second of two enemies, and with more than one
    // enemy the text names the target. The second announcement carries no text, hence its leading
    // "-".
    EXPECT_THAT(announce(ev::CardPlayed{0, "bicho-spam", 1}),
                ElementsAre("combate-juegas-objetivo carta=bicho-spam objetivo=Spam | enemigos/spam 0.70 | "
                            "cartas-propias | L",
                            "- | cartas/bicho 0.70 | - |"));
}

}  // namespace
}  // namespace naipora::announce
