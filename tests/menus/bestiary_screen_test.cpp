// The bestiary: the listed ids, the seen test with the committee's shared
// entry, and the reader's lines for a fresh player, a partial record and a
// complete one.
#include <gmock/gmock.h>

#include "flow/run_flow.hpp"
#include "menus_fixture.hpp"
#include "run/meta.hpp"
#include "screens/menus/bestiary_screen.hpp"

namespace naipora {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// The order matters beyond the first test: entry() turns a position in this list into a line of
// the book. The 39 ids are also the total in the counter, so a new enemy changes this list, that
// number and the expected line counts.
const std::vector<std::string_view> kListed = {
    // Act 1.
    "spam", "pregunton", "audionotero", "boton-sin-etiqueta", "administrador", "captcha", "notificaciones",
    "bot-atencion", "confirmo", "firma", "rar", "no-va",
    // Act 2.
    "agarrabrazos", "admirador", "patinete", "bastonero", "tocaperros", "semaforo", "conductor", "curandero",
    "terraza", "aeropuerto", "captador", "perro-suelto", "gps",
    // Act 3, the committee's members as one.
    "experto", "vendedor", "velocista", "overlay", "comite", "influencer", "ponente", "startup", "networking",
    "descriptor", "aplaudidor",
    // Bosses, without their parts.
    "jefe-cadena", "jefe-obra", "jefe-actualizacion"};

// The matcher checks order and length too, so a missing, repeated or moved id fails as well as a
// wrong one.
TEST(BestiaryIds, ListsEveryEnemyOnceInTableOrderWithTheCommitteeMerged) {
    EXPECT_THAT(menu::bestiary_enemy_ids(), ElementsAreArray(kListed));
}

TEST(BestiaryIds, TheCommitteeIsSeenThroughAnyOfItsMembers) {
    struct Case {
        std::vector<std::string> list;
        std::string_view id;
        bool contained;
    };
    // Ids match whole, so "spam-x" does not count as "spam". Only "comite" matches by prefix, and
    // without asking for a dash, which is why "comitente" counts. A member asked for by its own id
    // gets no such help: the secretaria does not show the presidencia.
    const Case cases[] = {
        {{"spam"}, "spam", true},
        {{"spam-x"}, "spam", false},
        {{"spam"}, "spa", false},
        {{}, "comite", false},
        {{"comite"}, "comite", true},
        {{"spam", "comite-secretaria"}, "comite", true},
        {{"comite-secretaria"}, "comite-presidencia", false},
        {{"comitente"}, "comite", true},
        {{"jefe-obra"}, "comite", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id));
        EXPECT_EQ(menu::bestiary_contains(c.list, c.id), c.contained);
    }
}

class Bestiary : public testing::MenusTest {
protected:
    // The texts are handed over before start(), so each test begins with an app that already
    // speaks them. "pregunton" has none, which exercises the fallbacks, and the presidencia has a
    // description that must not turn up in the shared entry.
    void SetUp() override {
        MenusTest::SetUp();
        catalogue(
            "zumbillopedia-titulo = Bestiary\n"
            "zumbillopedia-desc = About\n"
            "zumbillopedia-contador = seen { $vistos } recruited { $fichados } of { $total }\n"
            "zumbillopedia-vacia = Empty\n"
            "zumbillopedia-entrada-oculta = Hidden\n"
            "zumbillopedia-entrada = entry { $nombre } | { $estado } | { $desc }\n"
            "zumbillopedia-entrada-legendaria = legend { $nombre } | { $estado } | { $desc }\n"
            "zumbillopedia-estado-visto = seen\n"
            "zumbillopedia-estado-fichado = recruited\n"
            "zumbillopedia-completa = Complete\n"
            "enemigo-spam-nombre = Spam\n"
            "enemigo-spam-desc = Sends mail.\n"
            "enemigo-comite-nombre = Committee\n"
            "enemigo-comite-desc = Meets.\n"
            "enemigo-comite-presidencia-desc = Chairs.\n"
            "jefe-obra-nombre = Works\n"
            "jefe-obra-desc = Digs.\n");
        start();
    }

    // The bestiary over `meta` as the stored record.
    auralith::TextReader read(const Meta& meta) {
        // The record goes through its stored JSON form, so these tests cover writing and reading
        // it as well as the lines.
        app->storage.set(run::KEY_META, meta.to_json());
        return menu::bestiary_screen(*app);
    }

    // The entry line of a listed id, once someone has been seen: the
    // description and the counter come first.
    static std::string entry(const auralith::TextReader& reader, std::string_view id) {
        const auto at = std::find(kListed.begin(), kListed.end(), id) - kListed.begin();
        return reader.lines.at(2 + static_cast<std::size_t>(at));
    }
};

TEST_F(Bestiary, AFreshPlayerHearsTheEmptyBookWithEveryEntryHidden) {
    const auralith::TextReader reader = menu::bestiary_screen(*app);
    EXPECT_EQ(reader.name, "zumbillopedia");
    EXPECT_EQ(reader.title, "Bestiary");
    // Description, counter and the "Empty" line, then the 39 entries.
    ASSERT_EQ(reader.lines.size(), 42u);
    EXPECT_EQ(reader.lines[0], "About");
    EXPECT_EQ(reader.lines[1], "seen 0 recruited 0 of 39");
    EXPECT_EQ(reader.lines[2], "Empty");
    for (std::size_t i = 3; i < reader.lines.size(); ++i) EXPECT_EQ(reader.lines[i], "Hidden") << i;
}

TEST_F(Bestiary, SeenEntriesNameTheEnemyItsStateAndItsDescription) {
    Meta meta;
    meta.add_seen("comite-presidencia");
    meta.add_seen("jefe-obra");
    meta.add_seen("pregunton");
    // Recruited without being added as seen, yet the counter below says 4 seen: a recruit counts
    // as seen too.
    meta.add_fichado("spam");
    const auralith::TextReader reader = read(meta);
    // Two lines before the 39 entries and none after: the book is neither empty nor complete.
    ASSERT_EQ(reader.lines.size(), 41u);
    EXPECT_EQ(reader.lines[1], "seen 4 recruited 1 of 39");
    EXPECT_THAT(reader.lines, Not(Contains("Empty")));
    EXPECT_EQ(entry(reader, "spam"), "entry Spam | recruited | Sends mail.");
    // The committee's shared entry, named and described by its own texts.
    EXPECT_EQ(entry(reader, "comite"), "entry Committee | seen | Meets.");
    // Bosses use the legendary form of the entry, with the same three parts.
    EXPECT_EQ(entry(reader, "jefe-obra"), "legend Works | seen | Digs.");
    // No name text: the id; no description text: nothing.
    EXPECT_EQ(entry(reader, "pregunton"), "entry pregunton | seen | ");
    EXPECT_EQ(entry(reader, "firma"), "Hidden");
    EXPECT_EQ(reader.lines.back(), "Hidden");
}

TEST_F(Bestiary, ACommitteeMemberRecruitedCountsForTheCommittee) {
    // Recruits are recorded under the member beaten, never as "comite".
    Meta meta;
    meta.add_fichado("comite-secretaria");
    const auralith::TextReader reader = read(meta);
    // One record raises both counts by one for the shared entry, and the total stays at 39.
    EXPECT_EQ(reader.lines[1], "seen 1 recruited 1 of 39");
    EXPECT_EQ(entry(reader, "comite"), "entry Committee | recruited | Meets.");
}

TEST_F(Bestiary, SeeingEveryEnemyClosesWithTheCompletionLine) {
    Meta meta;
    // The committee is left out here and seen through one member below, so completion has to be
    // judged with the same prefix match as the entries.
    for (const std::string_view id : kListed)
        if (id != "comite") meta.add_seen(id);
    meta.add_seen("comite-consultoria");
    const auralith::TextReader reader = read(meta);
    // As many lines as the fresh book, but the extra one is now the closing line at the end and
    // not "Empty" near the start.
    ASSERT_EQ(reader.lines.size(), 42u);
    EXPECT_EQ(reader.lines[1], "seen 39 recruited 0 of 39");
    EXPECT_THAT(reader.lines, Not(Contains("Hidden")));
    EXPECT_EQ(reader.lines.back(), "Complete");
}

TEST_F(Bestiary, AnUnreadableRecordReadsAsAFreshOne) {
    // Written straight to the storage, since read() could only store a well-formed record. The
    // text is not valid JSON, and the book must still open.
    app->storage.set(run::KEY_META, std::string("{not a record"));
    const auralith::TextReader reader = menu::bestiary_screen(*app);
    EXPECT_EQ(reader.lines[1], "seen 0 recruited 0 of 39");
    EXPECT_EQ(reader.lines.size(), 42u);
}

}  // namespace
}  // namespace naipora
