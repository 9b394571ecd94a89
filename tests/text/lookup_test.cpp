// Regional and numbered keys, and names that fall back to ids.
#include "core/defs.hpp"
#include "text/catalogue_fixture.hpp"
#include "text/lookup.hpp"
#include "text/names.hpp"

namespace naipora::text {
namespace {

class LookupTest : public testing::CatalogueTest {};

// Variant 1 tries "-es-ES" and other nonzero values try "-es-419"; each falls back to the plain
// key, never to the other region's text. That is why "c", which has a Latin American form alone,
// gives nothing for variants 0 and 1.
TEST_F(LookupTest, RegionKeyIsAnOverrideOfThePlainKey) {
    const auto i18n = load(
        "a = A\n"
        "a-es-ES = A de España\n"
        "b = B\n"
        "b-es-419 = B de América\n"
        "c-es-419 = solo América\n");
    struct Case {
        const char* key;
        Variant variant;
        const char* key_used;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"a", 0, "a", "A"},  // variant 0 never looks for a suffix
        {"a", 1, "a-es-ES", "A de España"},
        {"a", 2, "a", "A"},  // only the plain form for Latin America
        {"b", 1, "b", "B"},
        {"b", 2, "b-es-419", "B de América"},
        {"b", 9, "b-es-419", "B de América"},  // any other value counts as Latin America
        {"c", 2, "c-es-419", "solo América"},
        {"c", 1, "c", std::nullopt},
        {"c", 0, "c", std::nullopt},
        {"nada", 1, "nada", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " variant " + std::to_string(c.variant));
        // The key comes back in its plain form even when no such message exists, so a returned key
        // is no proof of a text. tr_region tells the two cases apart with an empty optional.
        EXPECT_EQ(region_key(i18n, c.key, c.variant), c.key_used);
        EXPECT_EQ(tr_region(i18n, c.key, c.variant), c.text);
    }
    EXPECT_EQ(tr(i18n, "nada"), "nada");  // a missing message reads as its key
}

// The search steps down from the count and tries the regional form at each number. For a count of
// 2, variant 2 finds "f-2-es-419", while variants 0 and 1 find no usable entry 2 and go on to
// "f-1". A count of 5 passes the gaps and stops at "f-3".
TEST_F(LookupTest, NumberedKeyGivesTheHighestEntryAtOrBelowTheCount) {
    const auto i18n = load(
        "f-1 = uno\n"
        "f-2-es-419 = dos de América\n"
        "f-3 = tres\n");
    struct Case {
        std::uint64_t count;
        Variant variant;
        std::optional<std::string> key;
    };
    const Case cases[] = {
        {5, 0, "f-3"},        {0, 0, "f-1"},  // a count of 0 looks only at entry 1
        {2, 2, "f-2-es-419"}, {2, 1, "f-1"},  // entry 2 exists only for Latin America
        {2, 0, "f-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " variant " + std::to_string(c.variant));
        EXPECT_EQ(numbered_key(i18n, "f", c.count, c.variant), c.key);
    }
    // No "g" entry exists at any number, so the search runs out and gives no key, rather than the
    // prefix itself.
    EXPECT_EQ(numbered_key(i18n, "g", 3, 1), std::nullopt);
}

// Cards take a variant and read regional names, falling back to the plain one. Relic names take
// none, so the "-es-ES" text of the thermos is there to prove it is ignored. Ids with no name read
// as themselves, and so does an id with no potion behind it.
TEST_F(LookupTest, NamesFallBackToTheirIds) {
    const auto i18n = load(
        "carta-toque-baston-nombre = Toque de bastón\n"
        "carta-toque-baston-nombre-es-ES = Toque de España\n"
        "accesorio-termo-cafe-nombre = Termo de café\n"
        "accesorio-termo-cafe-nombre-es-ES = no se lee\n"
        "consumible-curar-nombre = Tila\n");
    const CardDef& baston = content::cards::card_def_or_panic("toque-baston");
    const CardDef& paciencia = content::cards::card_def_or_panic("paciencia");
    EXPECT_EQ(card_name(i18n, baston, 0), "Toque de bastón");
    EXPECT_EQ(card_name(i18n, baston, 1), "Toque de España");
    EXPECT_EQ(card_name(i18n, baston, 2), "Toque de bastón");
    EXPECT_EQ(card_name(i18n, paciencia, 1), "paciencia");
    EXPECT_EQ(relic_name(i18n, "termo-cafe"), "Termo de café");
    EXPECT_EQ(relic_name(i18n, "tapones"), "tapones");
    EXPECT_EQ(potion_name(i18n, "curar"), "Tila");
    EXPECT_EQ(potion_name(i18n, "no-existe"), "no-existe");
}

}  // namespace
}  // namespace naipora::text
