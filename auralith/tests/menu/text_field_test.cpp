/*
 * Feeds typed text and keys, one frame at a time, to a text field and checks the text, the cursor
 * and what is spoken. Typed characters are filtered and inserted first, and editing keys count
 * only when nothing was inserted. The result of handle_input() tells whether the text changed, so
 * a plain cursor move returns false. Speech piles up in the fixture until a test reads it, which
 * is why some tests read and discard it before the step they check.
 */
#include "menu/menu_fixture.hpp"

#include <auralith/menu/text_field.hpp>

namespace auralith::testing {
namespace {

using V = std::vector<std::string>;

class TextFieldTest : public MenuAppTest {
protected:
    void SetUp() override {
        MenuAppTest::SetUp();
        start();
    }
    // Runs one frame with the given keys and typed text, and passes on the result of
    // handle_input().
    bool edit(TextField& f, std::vector<Key> keys, const std::string& typed = {}) {
        return frame(std::move(keys), typed, [&] { return f.handle_input(*app); });
    }
    // Makes a field with no allowed set and no upper-casing, so only max_len can turn ordinary
    // characters away.
    static TextField field(std::string text, std::size_t cursor, std::size_t max_len = 50) {
        return TextField{std::move(text), std::nullopt, max_len, cursor, false};
    }
};

TEST_F(TextFieldTest, TypingInsertsAtTheCursorAndBeatsKeys) {
    TextField f = field("xy", 0);
    // Had Backspace also run after the insert, the text would be "axy" with the cursor at 1.
    EXPECT_TRUE(edit(f, {Key::Backspace}, "ab"));
    EXPECT_EQ(f.text, "abxy");
    EXPECT_EQ(f.cursor, 2u);
    Said s = said();
    EXPECT_EQ(s.texts, V{"ab"});  // several characters are spoken together
    EXPECT_EQ(s.interrupts, 1u);

    EXPECT_TRUE(edit(f, {}, " "));
    EXPECT_EQ(texts(), V{"space"});
    // This letter takes two bytes in UTF-8, so a cursor counted in bytes would go from 3 to 5
    // instead of 4.
    EXPECT_TRUE(edit(f, {}, "ñ"));
    EXPECT_EQ(f.text, "ab ñxy");
    EXPECT_EQ(f.cursor, 4u);  // counted in characters
    EXPECT_EQ(texts(), V{"ñ"});

    TextField far = field("abc", 99);  // a cursor past the end is the end
    EXPECT_TRUE(edit(far, {}, "d"));
    EXPECT_EQ(far.text, "abcd");
    EXPECT_EQ(far.cursor, 4u);
}

TEST_F(TextFieldTest, SkippedCharacters) {
    struct Case {
        std::string start;
        std::optional<std::string> allowed;
        std::size_t max_len;
        bool uppercase;
        std::string typed;
        std::string text;
        bool changed;
    };
    // Each typed character is tested on its own: "4x2" keeps 4 and 2, and "cde" typed after "ab"
    // with a limit of 3 keeps only c. Upper-casing gives one character for one, so "ß" adds a
    // single S although its full upper-case form is "SS". U+0085 is a control character and is
    // skipped even with no allowed set.
    const std::vector<Case> cases = {
        {"", std::string("0123456789"), 10, false, "x", "", false},
        {"", std::string("0123456789"), 10, false, "4x2", "42", true},
        {"abc", std::nullopt, 3, false, "d", "abc", false},
        {"ab", std::nullopt, 3, false, "cde", "abc", true},
        {"", std::nullopt, 10, true, "ß", "S", true},
        {"", std::nullopt, 10, true, "añ", "AÑ", true},
        {"", std::string("ABC"), 10, true, "abz", "AB", true},  // upper-cased before the allowed test
        {"", std::nullopt, 10, false, "\u0085", "", false},
    };
    for (const auto& c : cases) {
        TextField f{c.start, c.allowed, c.max_len, c.start.size(), c.uppercase};
        EXPECT_EQ(edit(f, {}, c.typed), c.changed) << c.typed;
        EXPECT_EQ(f.text, c.text) << c.typed;
    }
    // With nothing inserted, the frame goes on to the keys.
    TextField digits{"12", std::string("0123456789"), 10, 2, false};
    // Drops the speech left over from the table above, so the last check sees only the deletion.
    texts();
    EXPECT_TRUE(edit(digits, {Key::Backspace}, "x"));
    EXPECT_EQ(digits.text, "1");
    EXPECT_EQ(texts(), V{"deleted 2"});
}

TEST_F(TextFieldTest, KeysEditAndMoveAndSayWhereTheCursorIs) {
    struct Case {
        std::string start;
        std::size_t cursor;
        Key key;
        bool changed;
        std::string text;
        std::size_t cursor_after;
        std::string said;
    };
    // A Backspace that removes something speaks the removed character. The other cases speak the
    // character now at the cursor, or "blank" at the end: Delete at 1 in "abc" removes b and says
    // "c". A key that can do nothing still speaks, so the user hears where the cursor is.
    const std::vector<Case> cases = {
        {"abc", 2, Key::Backspace, true, "ac", 1, "deleted b"},
        {"a c", 2, Key::Backspace, true, "ac", 1, "deleted space"},
        {"abc", 0, Key::Backspace, false, "abc", 0, "a"},
        {"", 0, Key::Backspace, false, "", 0, "blank"},
        {"abc", 1, Key::Delete, true, "ac", 1, "c"},
        {"abc", 3, Key::Delete, false, "abc", 3, "blank"},
        {"abc", 2, Key::Delete, true, "ab", 2, "blank"},
        {"abc", 3, Key::ArrowRight, false, "abc", 3, "blank"},
        {"abc", 1, Key::ArrowRight, false, "abc", 2, "c"},
        {"abc", 0, Key::ArrowLeft, false, "abc", 0, "a"},
        {"abc", 2, Key::ArrowLeft, false, "abc", 1, "b"},
        {"abc", 2, Key::Home, false, "abc", 0, "a"},
        {"abc", 0, Key::End, false, "abc", 3, "blank"},
        {"ñu", 9, Key::Backspace, true, "ñ", 1, "deleted u"},  // past the end acts as the end
        {"ñu", 9, Key::ArrowLeft, false, "ñu", 1, "u"},
        {"ñu", 9, Key::Delete, false, "ñu", 9, "blank"},
    };
    for (const auto& c : cases) {
        TextField f = field(c.start, c.cursor);
        EXPECT_EQ(edit(f, {c.key}), c.changed) << c.start << " " << key_name(c.key);
        EXPECT_EQ(f.text, c.text) << c.start << " " << key_name(c.key);
        EXPECT_EQ(f.cursor, c.cursor_after) << c.start << " " << key_name(c.key);
        Said s = said();
        EXPECT_EQ(s.texts, V{c.said}) << c.start << " " << key_name(c.key);
        EXPECT_EQ(s.interrupts, 1u);
    }
    TextField f = field("abc", 1);
    // A key the field has no use for changes nothing and says nothing.
    EXPECT_FALSE(edit(f, {Key::KeyQ}));
    EXPECT_TRUE(texts().empty());
}

TEST_F(TextFieldTest, ArrowsFollowKeyRepeatHomeAndEndDoNot) {
    TextField f = field("abcd", 4);
    // Held arrows and Backspace act on repeats: the cursor goes from 4 to 3, then Backspace
    // removes c and leaves "abd".
    EXPECT_FALSE(repeat_frame(Key::ArrowLeft, [&] { return f.handle_input(*app); }));
    EXPECT_EQ(f.cursor, 3u);
    EXPECT_TRUE(repeat_frame(Key::Backspace, [&] { return f.handle_input(*app); }));
    EXPECT_EQ(f.text, "abd");
    // Puts the cursor away from the start, so that a Home acting on a repeat would show as a move
    // to 0.
    f.cursor = 2;
    texts();
    EXPECT_FALSE(repeat_frame(Key::Home, [&] { return f.handle_input(*app); }));
    EXPECT_EQ(f.cursor, 2u);
    EXPECT_TRUE(texts().empty());
}

}  // namespace
}  // namespace auralith::testing
