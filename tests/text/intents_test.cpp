// Intent values and wording: "base" over "dano", zero hits, the general key
// of each kind, the stunned and masked summaries, the hammer's pattern words
// and the foresight that ends early.
#include <algorithm>

#include "auralith/fatal_error.hpp"
#include "content/fight_helpers.hpp"
#include "text/catalogue_fixture.hpp"
#include "text/intents.hpp"

namespace naipora::text {
namespace {

// Each general key says its kind, so a test reads which key was chosen.
constexpr const char* kIntentCatalogue =
    "intencion-ataque = ataque { $dano }\n"
    "intencion-ataque-multiple = ataque multiple { $dano } por { $golpes }\n"
    "intencion-ataque-ritmo = ritmo { $golpes } de { $dano }\n"
    "intencion-bloqueo = bloqueo\n"
    "intencion-mejora = mejora\n"
    "intencion-debilita = debilita\n"
    "intencion-aviso = aviso\n"
    "intencion-desconocida = desconocida\n"
    "intencion-aturdido = aturdido\n"
    "combate-intencion-nada = nada\n"
    "intencion-despues = luego { $accion }\n"
    "enemigo-prueba-accion-golpe = golpe de prueba { $dano }\n"
    "jefe-obra-accion-martillo-irregular = martillo: { $patron }\n"
    "jefe-obra-patron-largo = largo\n"
    "jefe-obra-patron-corto = corto\n";

using testing::make_fight;

class IntentTest : public testing::CatalogueTest {
protected:
    // The base class is built before this member, so the temporary folder already exists when load
    // writes to it. GoogleTest makes a new fixture for each test, so the catalogue is loaded
    // afresh each time.
    auralith::I18n i18n = load(kIntentCatalogue);
};

// The name "sin-texto" has no message in the test catalogue, so these intents read the general
// text of their kind unless a test sets another name.
Intent intent(IntentKind kind, std::int32_t amount, std::int32_t hits, std::vector<NamedValue> params = {}) {
    Intent t;
    t.name = "sin-texto";
    t.kind = kind;
    t.amount = amount;
    t.hits = hits;
    t.params = std::move(params);
    return t;
}

// Joins the values into one string, so a single comparison checks names, numbers, order and
// absences. A space follows each pair, the last one included, which is why the expected strings
// end in one.
std::string show(const std::vector<NamedValue>& values) {
    std::string out;
    for (const NamedValue& v : values) out += std::string(v.name) + "=" + std::to_string(v.value) + " ";
    return out;
}

// Given values come first in their own order, without "base" and "dano"; then the worked-out dano,
// golpes and n follow where they are not already given. With a strength of 2, a base of 6 gives
// dano=8 and an amount of 4 gives dano=6, while an amount of 0 stays 0 instead of becoming 2. Zero
// hits read as 1.
TEST_F(IntentTest, ValuesAddTheDamageNowAndTheHits) {
    Combat c = make_fight({.enemies = {"prueba"}});
    c.enemies[0].statuses[Status::Fuerza] = 2;
    struct Case {
        const char* what;
        Intent in;
        const char* values;
    };
    const Case cases[] = {
        {"base is worked out and a given dano is dropped",
         intent(IntentKind::Aviso, 0, 0, {{"dano", 99}, {"base", 6}, {"bloqueo", 5}}),
         "bloqueo=5 dano=8 golpes=1 n=1 "},
        {"no hits and no values", intent(IntentKind::Nada, 0, 0), "dano=0 golpes=1 n=1 "},
        {"the amount with the enemy's strength", intent(IntentKind::Ataque, 4, 3), "dano=6 golpes=3 n=3 "},
        {"own golpes and n are kept", intent(IntentKind::Ataque, 4, 2, {{"golpes", 7}, {"n", 9}}),
         "golpes=7 n=9 dano=6 "},
        {"an amount of 0 is not worked out", intent(IntentKind::Ataque, 0, 1), "dano=0 golpes=1 n=1 "},
    };
    for (const Case& k : cases) EXPECT_EQ(show(intent_values(c, 0, k.in)), k.values) << k.what;
}

// For attacks the rhythm is looked at before the number of hits: the rhythm case has a single hit
// and still reads "ritmo 1 de 3". Without a rhythm, one hit gives the simple text and three hits
// the multiple one. AttackLike shares the texts of Ataque.
TEST_F(IntentTest, AMoveWithoutItsOwnTextReadsTheGeneralTextOfItsKind) {
    Combat c = make_fight({.enemies = {"prueba"}});
    Intent rhythm = intent(IntentKind::Ataque, 3, 1);
    rhythm.rhythm = 120;
    struct Case {
        Intent in;
        const char* text;
    };
    const Case cases[] = {
        {intent(IntentKind::Ataque, 5, 1), "ataque 5"},
        {intent(IntentKind::AttackLike, 5, 1), "ataque 5"},
        {intent(IntentKind::Ataque, 4, 3), "ataque multiple 4 por 3"},
        {rhythm, "ritmo 1 de 3"},
        {intent(IntentKind::Bloqueo, 0, 0), "bloqueo"},
        {intent(IntentKind::Mejora, 0, 0), "mejora"},
        {intent(IntentKind::Debilita, 0, 0), "debilita"},
        {intent(IntentKind::Aviso, 0, 0), "aviso"},
        {intent(IntentKind::Desconocida, 0, 0), "desconocida"},
        {intent(IntentKind::Aturdido, 0, 0), "aturdido"},
        {intent(IntentKind::Nada, 0, 0), "nada"},
    };
    for (const Case& k : cases) EXPECT_EQ(intent_text(i18n, c, 0, k.in), k.text);
    Intent own = intent(IntentKind::Ataque, 10, 1);
    // With this name the move has a message under the enemy's own key,
    // "enemigo-prueba-accion-golpe", which wins over the general attack text.
    own.name = "golpe";
    EXPECT_EQ(intent_text(i18n, c, 0, own), "golpe de prueba 10");
}

TEST_F(IntentTest, SummaryOfAStunnedEnemyIsStunnedWhateverItPlanned) {
    Combat c = make_fight({.enemies = {"prueba-atacante"}});
    EXPECT_EQ(intent_summary(i18n, c, 0), "golpe de prueba 10");
    // The planned intent is left as it was; the status alone changes the summary, so it has to be
    // read when the summary is made.
    c.enemies[0].statuses[Status::Aturdido] = 1;
    EXPECT_EQ(intent_summary(i18n, c, 0), "aturdido");
}

// The summary is the move's text, a full stop and the rhythm text. This intent has no text of its
// own, so its first half is already the general rhythm text and the same words appear twice.
TEST_F(IntentTest, SummaryOfARhythmAttackAddsItsRhythm) {
    Combat c = make_fight({.enemies = {"prueba"}});
    Intent t = intent(IntentKind::Ataque, 3, 4);
    t.rhythm = 140;
    c.enemies[0].intent = t;
    EXPECT_EQ(intent_summary(i18n, c, 0), "ritmo 4 de 3. ritmo 4 de 3");
}

TEST_F(IntentTest, OnlyTheUnlabelledButtonKeepsItsHiddenIntentUnknown) {
    Combat c = make_fight({.enemies = {"boton-sin-etiqueta", "prueba-atacante"}});
    // The rest of the test means something only if this enemy starts with its intent hidden, so it
    // stops here otherwise.
    ASSERT_EQ(c.enemies[0].intent.hidden, 1);
    EXPECT_EQ(intent_summary(i18n, c, 0), "desconocida");
    // Revealing leaves the hidden mark on the intent; the summary has to weigh both fields.
    c.enemies[0].intent_revealed = 1;
    EXPECT_EQ(intent_summary(i18n, c, 0), "ataque 7");
    c.enemies[1].intent.hidden = 1;  // the announcer masks the others itself
    EXPECT_EQ(intent_summary(i18n, c, 1), "golpe de prueba 10");
}

// The pattern is read as bits, one for each hit: 5 is 101 in binary, so three hits give long,
// short, long.
TEST_F(IntentTest, TheHammerPatternReadsLongAndShortBeats) {
    static constexpr EnemyDef kObra{.id = "jefe-obra", .key = "jefe-obra", .hp = 190};
    Combat c = make_fight({.enemies = {"prueba"}});
    c.enemies[0].def = &kObra;
    Intent t = intent(IntentKind::Ataque, 3, 3, {{"golpes", 3}, {"patron", 5}});
    t.name = "martillo-irregular";
    EXPECT_EQ(intent_text(i18n, c, 0, t), "martillo: largo, corto, largo");
    const auto args = intent_args(i18n, c, 0, t);
    // The words must take the place of the numeric "patron"; two arguments with the same name
    // would leave the message with an ambiguous value.
    EXPECT_EQ(std::count_if(args.begin(), args.end(), [](const TrArg& a) { return a.name == "patron"; }), 1);
    // Any other enemy keeps the pattern as a number.
    Combat other = make_fight({.enemies = {"prueba"}});
    // This enemy has no text for the hammer move, so it reads the general multiple attack, 3
    // damage by 3 hits.
    EXPECT_EQ(intent_text(i18n, other, 0, t), "ataque multiple 3 por 3");
    const auto numbers = intent_args(i18n, other, 0, t);
    // The name is compared first, so std::get is tried on "patron" alone. It throws if the
    // argument holds words instead of a number, which also fails the test.
    EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(),
                            [](const TrArg& a) { return a.name == "patron" && std::get<double>(a.value) == 5.0; }));
}

// Each intent told beyond the first needs the previous blow to be played on a copy of the fight.
// With 15 life the first blow of 10 leaves 5 and the second ends the fight, so two intents are
// told out of three. With 5 life the first blow already ends it, and just the current intent is
// told.
TEST_F(IntentTest, ForesightTellsTheComingIntentsUntilTheFightOnTheCopyEnds) {
    struct Case {
        std::uint8_t foresight;
        std::int32_t hp;
        const char* text;
    };
    const Case cases[] = {
        {1, 70, "golpe de prueba 10"},
        {3, 70, "golpe de prueba 10 luego golpe de prueba 10 luego golpe de prueba 10"},
        {3, 15, "golpe de prueba 10 luego golpe de prueba 10"},  // the second blow ends the copy's fight
        {3, 5, "golpe de prueba 10"},
    };
    for (const Case& k : cases) {
        Combat c = make_fight({.enemies = {"prueba-atacante"}, .hp = k.hp});
        c.enemies[0].foresight = k.foresight;
        // Describing the intents must not touch the real fight: its life stays the same and no
        // events are left behind for the player to hear.
        const std::int32_t hp_before = c.hp;
        EXPECT_EQ(intent_description(i18n, c, 0), k.text) << "foresight " << int(k.foresight) << " hp " << k.hp;
        EXPECT_EQ(c.hp, hp_before);
        EXPECT_TRUE(c.events.empty());
    }
}

// The fight has one enemy, so 0 is the one valid index. The second check uses index 1, the first
// past the end, with a valid intent, so the failure can only come from the index.
TEST_F(IntentTest, AnIndexOutsideTheFightIsFatal) {
    Combat c = make_fight({.enemies = {"prueba"}});
    EXPECT_THROW(intent_summary(i18n, c, 3), auralith::FatalError);
    EXPECT_THROW(intent_values(c, 1, c.enemies[0].intent), auralith::FatalError);
}

}  // namespace
}  // namespace naipora::text
