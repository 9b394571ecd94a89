// The progress record: its text, what reads as no progress, and the two ways
// ids are added.
#include <gtest/gtest.h>

#include "run/meta.hpp"

namespace naipora {
namespace {

// Pins the JSON text of a Meta record and how its reader treats good and bad input. A readable
// text must give the exact fields whatever its key order, and a refused one must compare equal to
// a default Meta, which is how failure shows here. The default text is checked in both directions.
// The add methods are driven without any text, on one record whose two lists grow together.
constexpr const char* kDefaultText =
    "{\"seen\":[],\"fichados\":[],\"desesperacion_max\":0,\"runs\":0,\"wins\":0,\"best_act\":0}";

TEST(Meta, DefaultRecordText) {
    EXPECT_EQ(Meta{}.to_json(), kDefaultText);
    EXPECT_EQ(Meta::from_json(kDefaultText), Meta{});
}

TEST(Meta, ReadsAnyKeyOrderAndWritesItsOwn) {
    // 4294967295 is the largest value runs can hold. The space before the brace and the line end
    // after it do not make the text unreadable.
    const Meta m = Meta::from_json(
        " {\"version\":3,\"best_act\":2,\"wins\":1,\"runs\":4294967295,\"desesperacion_max\":200,"
        "\"fichados\":[\"spam\"],\"seen\":[\"spam\",\"spam\",\"pregunton\\u00f1\"],\"extra\":{\"a\":[1,{}]}}\r\n");
    EXPECT_EQ(m.seen, (std::vector<std::string>{"spam", "spam", "preguntonñ"}));
    EXPECT_EQ(m.fichados, (std::vector<std::string>{"spam"}));
    EXPECT_EQ(m.desesperacion_max, 200);
    EXPECT_EQ(m.runs, 4294967295u);
    EXPECT_EQ(m.wins, 1u);
    EXPECT_EQ(m.best_act, 2);
    EXPECT_EQ(m.to_json(),
              "{\"seen\":[\"spam\",\"spam\",\"preguntonñ\"],\"fichados\":[\"spam\"],\"desesperacion_max\":200,"
              "\"runs\":4294967295,\"wins\":1,\"best_act\":2}");
    EXPECT_EQ(Meta::from_json(m.to_json()), m);
}

TEST(Meta, UnknownKeysAreSkippedEvenWhenRepeated) {
    const Meta m = Meta::from_json(
        "{\"seen\":[\"spam\"],\"fichados\":[],\"desesperacion_max\":3,\"runs\":40,\"wins\":2,\"best_act\":3,"
        "\"nota\":1,\"nota\":2,\"otra\":{\"a\":[],\"a\":{\"b\":1,\"b\":2}}}");
    EXPECT_EQ(m.runs, 40u);
    EXPECT_EQ(m.seen, std::vector<std::string>{"spam"});
    EXPECT_EQ(m.desesperacion_max, 3);
}

TEST(Meta, UnreadableTextsAreNoProgress) {
    const std::string good = "{\"seen\":[\"spam\"],\"fichados\":[],\"desesperacion_max\":1,\"runs\":2,\"wins\":1,\"best_act\":1}";
    // The last two checks build on this text, so it must be readable by itself or their refusal
    // would prove nothing.
    ASSERT_EQ(Meta::from_json(good).runs, 2u);
    const char* bad[] = {
        "{\"seen\":[],\"fichados\":[],\"desesperacion_max\":0,\"runs\":0,\"wins\":0}",                 // best_act missing
        "{\"seen\":[\"spam\"],\"fichados\":[],\"desesperacion_max\":0,\"runs\":1,\"runs\":2,\"wins\":0,\"best_act\":0}",  // runs twice
        "{\"seen\":[],\"fichados\":[],\"desesperacion_max\":0,\"runs\":-1,\"wins\":0,\"best_act\":0}",
        "{\"seen\":[],\"fichados\":[],\"desesperacion_max\":256,\"runs\":0,\"wins\":0,\"best_act\":0}",
        "{\"seen\":[],\"fichados\":[],\"desesperacion_max\":0,\"runs\":4294967296,\"wins\":0,\"best_act\":0}",
        "{\"seen\":[],\"fichados\":[],\"desesperacion_max\":0,\"runs\":1.0,\"wins\":0,\"best_act\":0}",
        "{\"seen\":[1],\"fichados\":[],\"desesperacion_max\":0,\"runs\":0,\"wins\":0,\"best_act\":0}",
        "{\"seen\":null,\"fichados\":[],\"desesperacion_max\":0,\"runs\":0,\"wins\":0,\"best_act\":0}",
        "[[],[],0,0,0,0]",
        "",
        "   ",
        "null",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Nothing is kept from a refused text: the one with runs twice also holds spam in seen,
        // and that must be gone too.
        EXPECT_EQ(Meta::from_json(text), Meta{});
    }
    EXPECT_EQ(Meta::from_json(good + "x"), Meta{});
    EXPECT_EQ(Meta::from_json("\xEF\xBB\xBF" + good), Meta{});
}

TEST(Meta, AddingIds) {
    Meta m;
    m.add_seen("spam");
    m.add_seen("spam");
    m.add_seen("Spam");
    EXPECT_EQ(m.seen, (std::vector<std::string>{"spam", "Spam"}));
    m.add_fichado("captcha");
    m.add_fichado("captcha");
    // spam is in seen already, so this call grows fichados alone, while captcha above went into
    // both lists.
    m.add_fichado("spam");
    EXPECT_EQ(m.seen, (std::vector<std::string>{"spam", "Spam", "captcha"}));
    EXPECT_EQ(m.fichados, (std::vector<std::string>{"captcha", "spam"}));
}

}  // namespace
}  // namespace naipora
