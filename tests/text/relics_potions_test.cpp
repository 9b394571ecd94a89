// Relic descriptions and potion effects, labels and detail lines.
#include "text/catalogue_fixture.hpp"
#include "text/potions.hpp"
#include "text/relics.hpp"

namespace naipora::text {
namespace {

class RelicPotionTextTest : public testing::CatalogueTest {
protected:
    // Several names, effects and flavours are left out on purpose by the cases below, which check
    // what a missing text turns into.
    auralith::I18n i18n = load(
        "accesorio-termo-cafe-nombre = Termo de café\n"
        "accesorio-termo-cafe-efecto = Al ganar, recuperas { $vida } de vida.\n"
        "consumible-etiqueta = { $nombre }: { $efecto }\n"
        "consumible-rareza-c = común\n"
        "consumible-rareza-p = poco común\n"
        "consumible-rareza-r = rara\n"
        "consumible-uso-pasivo = actúa sola\n"
        "consumible-uso-siempre = en cualquier momento\n"
        "consumible-uso-combate = solo en combate\n"
        "consumible-curar-nombre = Tila\n"
        "consumible-curar-efecto = Recuperas { $vida } de vida.\n"
        "consumible-curar-sabor = Calentita.\n"
        "consumible-revivir-nombre = Segunda oportunidad\n"
        "consumible-bloqueo-nombre = Escudo\n");
};

// The 6 comes from the relic's data, since the catalogue holds just the { $vida } slot. A missing
// effect reads as empty while the separator stays, hence the space at the end of "tapones. ".
TEST_F(RelicPotionTextTest, RelicDescriptionIsNameAndEffectWithItsValues) {
    EXPECT_EQ(relic_description(i18n, "termo-cafe"), "Termo de café. Al ganar, recuperas 6 de vida.");
    EXPECT_EQ(relic_description(i18n, "tapones"), "tapones. ");
    EXPECT_EQ(relic_description(i18n, "no-existe"), "no-existe. ");
}

// The lines are name, effect, rarity with use, and flavour. An empty effect keeps its place, so
// the rarity stays third, whereas a missing flavour drops its line. An unknown id has no rarity or
// use to tell and stops after two lines.
TEST_F(RelicPotionTextTest, PotionDetailLines) {
    struct Case {
        const char* id;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"curar", {"Tila", "Recuperas 15 de vida.", "común. en cualquier momento", "Calentita."}},
        {"curar-grande", {"curar-grande", "", "poco común. en cualquier momento"}},
        {"revivir", {"Segunda oportunidad", "", "rara. actúa sola"}},
        {"bloqueo", {"Escudo", "", "común. solo en combate"}},  // no flavour: three lines, effect kept
        {"no-existe", {"no-existe", ""}},
    };
    for (const Case& k : cases) EXPECT_EQ(potion_detail_lines(i18n, k.id), k.lines) << k.id;
}

// The label puts the name and the finished effect into "consumible-etiqueta", so { $vida } is
// already 15 by then. With no effect, the message's own colon and space remain after the name.
TEST_F(RelicPotionTextTest, PotionLabelAndEffect) {
    EXPECT_EQ(potion_effect(i18n, "curar"), "Recuperas 15 de vida.");
    EXPECT_EQ(potion_effect(i18n, "bloqueo"), "");
    EXPECT_EQ(potion_label(i18n, "curar"), "Tila: Recuperas 15 de vida.");
    EXPECT_EQ(potion_label(i18n, "bloqueo"), "Escudo: ");
}

}  // namespace
}  // namespace naipora::text
