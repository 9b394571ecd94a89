// Whole-text lower-casing with ICU's full mapping.
#include <auralith/unicode.hpp>

#include <gtest/gtest.h>

namespace auralith {
namespace {

TEST(UnicodeLowerTest, LowersTheWholeTextWithTheFullMapping) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"Frágil ÁRBOL Ñandú", "frágil árbol ñandú"},
        {"İ", "i\xCC\x87"},           // one letter becomes two code points
        {"ΣΟΦΊΑ", "σοφία"},
        {"a\xFF" "B", "a\xEF\xBF\xBD" "b"},  // an invalid byte reads as U+FFFD
        {"2 Ecos.", "2 ecos."},
    };
    for (const Case& c : cases) EXPECT_EQ(unicode::lower(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace auralith
