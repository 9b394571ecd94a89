// The one UTF-8 decoder: what each kind of ill-formed input reads as.
#include <auralith/utf8.hpp>

#include <gtest/gtest.h>

#include <string>

namespace auralith {
namespace {

TEST(Utf8Test, EachIllFormedByteReadsAsOneReplacementCharacter) {
    struct Case {
        std::string bytes;
        std::u32string decoded;
        bool valid;
    };
    const Case cases[] = {
        {"", U"", true},
        {"a\xC3\xB1" "\xE2\x82\xAC" "\xF0\x9F\x8E\xB5", U"añ€🎵", true},
        {"\xC0\x80", U"\uFFFD\uFFFD", false},          // overlong NUL
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false},  // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},  // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},  // past U+10FFFF
        {"\xE2\x82" "A", U"\uFFFD\uFFFDA", false},       // cut short, then a letter
        {"\xFF\xFE", U"\uFFFD\uFFFD", false},
        {"\xEF\xBF\xBD", U"\uFFFD", true},               // a real U+FFFD is valid
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::decode(c.bytes), c.decoded) << c.bytes;
        EXPECT_EQ(utf8_valid(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(utf8::lossy(c.bytes), utf8::encode(c.decoded)) << c.bytes;
    }
}

TEST(Utf8Test, EncodingNeverWritesASurrogateOrAValuePastTheLastCodePoint) {
    EXPECT_EQ(utf8::encode(U'\u00F1'), "\xC3\xB1");
    EXPECT_EQ(utf8::encode(U'\U0001F3B5'), "\xF0\x9F\x8E\xB5");
    EXPECT_EQ(utf8::encode(static_cast<char32_t>(0xD800)), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::encode(static_cast<char32_t>(0x110000)), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::encode(utf8::decode("caf\xC3\xA9 \xE2\x82\xAC")), "caf\xC3\xA9 \xE2\x82\xAC");
}

}  // namespace
}  // namespace auralith
