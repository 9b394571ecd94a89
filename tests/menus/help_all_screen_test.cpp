// The whole help: every topic in order, each title as a line, numbered lines
// up to the first gap, and topics without messages adding nothing.
#include <gmock/gmock.h>

#include "menus_fixture.hpp"
#include "screens/menus/help_all_screen.hpp"

namespace naipora {
namespace {

using ::testing::ElementsAre;

class HelpAll : public testing::MenusTest {};

TEST_F(HelpAll, ReadsEveryTopicInOrderUpToItsFirstMissingLine) {
    // "menu" has no messages at all; "combate" lacks line 3 but has line 4;
    // "objetivo" has lines without a title; "mapa" a title alone; the rest
    // appear out of order in the file but are read in the topics' order.
    catalogue(
        "ayuda-titulo = Help\n"
        "ayuda-evento-titulo = Events\n"
        "ayuda-evento-1 = E1\n"
        "ayuda-general-titulo = General\n"
        "ayuda-general-1 = G1\n"
        "ayuda-general-2 = G2\n"
        "ayuda-combate-titulo = Fight\n"
        "ayuda-combate-1 = C1\n"
        "ayuda-combate-2 = C2\n"
        "ayuda-combate-4 = C4\n"
        "ayuda-objetivo-1 = O1\n"
        "ayuda-mapa-titulo = Map\n"
        "ayuda-tienda-2 = only line two\n");
    start();

    const auralith::TextReader reader = menu::help_all_screen(*app);
    EXPECT_EQ(reader.name, "ayuda");
    EXPECT_EQ(reader.title, "Help");
    EXPECT_EQ(reader.cursor, 0u);
    EXPECT_THAT(reader.lines, ElementsAre("General", "G1", "G2", "Fight", "C1", "C2", "O1", "Map", "Events", "E1"));
}

TEST_F(HelpAll, AnEmptyCatalogueGivesTheTitleKeyAndNoLines) {
    start();
    const auralith::TextReader reader = menu::help_all_screen(*app);
    EXPECT_EQ(reader.title, "ayuda-titulo");
    EXPECT_TRUE(reader.lines.empty());
}

}  // namespace
}  // namespace naipora
