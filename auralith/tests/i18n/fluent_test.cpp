/*
 * Tests the Fluent parser and the bundle that resolves its messages. Most formatting cases go
 * through one helper that parses a text, adds it to a bundle, finds a message or attribute and
 * formats it, and a table compares the result and the first error. Other tests look directly at
 * parsed entries, error lines, duplicate ids and plural categories. Generated inputs push against
 * the limits on nesting, reference depth, number of placeables and source size, and must end in a
 * reported error, not in a crash or a huge text.
 */
#include "i18n/fluent_bundle.hpp"
#include "i18n/fluent_syntax.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace auralith::fluent {
namespace {

struct Formatted {
    std::string text;
    std::vector<std::string> errors;
    // Set once a pattern was found, which tells a missing key from a pattern that formats to empty
    // text.
    bool found = false;
};

// Parses `ftl` into a bundle of `locale` and formats `key` ("msg" or
// "msg.attr") the way the catalogues do.
Formatted format(const std::string& ftl, const std::string& key, const std::vector<FluentArg>& args,
                 const std::string& locale = "en") {
    FluentBundle bundle(locale);
    // Parse errors and duplicate reports are dropped here, so a case can hold junk or a repeated
    // id and still check what survives. Only formatting errors reach the result.
    bundle.add_resource(parse(ftl));
    Formatted result;
    const Pattern* pattern = nullptr;
    // "m.title" splits at the first dot into message "m" and attribute "title". A key without a
    // dot asks for the message's own value.
    const auto dot = key.find('.');
    if (dot != std::string::npos) {
        if (const auto* message = bundle.message(key.substr(0, dot))) {
            for (const auto& attribute : message->attributes) {
                if (attribute.id == key.substr(dot + 1)) pattern = &attribute.value;
            }
        }
    } else if (const auto* message = bundle.message(key); message != nullptr && message->value) {
        pattern = &*message->value;
    }
    if (pattern == nullptr) return result;
    result.found = true;
    result.text = bundle.format_pattern(*pattern, args, result.errors);
    return result;
}

// One table row. `ftl` is parsed as it stands, so its indents and line ends count. `expected` must
// equal the whole text, while `error` need only occur within the first error.
struct Case {
    const char* name;
    std::string ftl;
    std::string key;
    std::vector<FluentArg> args;
    std::string locale;
    std::string expected;
    std::string error;  // a text the formatting errors must contain; empty: no error
};

// Each variant spells its own category, so the output shows which one was picked. There is no
// [many] variant, so a number of that category, such as 1000000 in Spanish, falls to the default.
const std::string plurals =
    "m = { $n ->\n"
    "    [zero] zero\n"
    "    [one] one\n"
    "    [two] two\n"
    "    [few] few\n"
    "   *[other] other\n"
    "}\n";

// In the layout rows the smallest indent of the continuation lines is cut from all of them.
// Indents of 4 and 6 spaces leave 0 and 2. Text that starts on the line of the "=" has no part in
// this, so "one" followed by lines indented 2 and 6 leaves 0 and 4. Blank lines inside the value
// stay, those at its end go.
std::vector<Case> cases() {
    return {
        {"plain text", "hello = Hello, world!\n", "hello", {}, "en", "Hello, world!", ""},
        {"block value drops the common indent and keeps inner blank lines",
         "m =\n    first line\n      indented more\n\n\n    after blanks\n\n", "m", {}, "en",
         "first line\n  indented more\n\n\nafter blanks", ""},
        {"inline start with continuation lines", "m = one\n  two\n      three\n", "m", {}, "en", "one\ntwo\n    three",
         ""},
        {"blank line of spaces inside a value", "m =\n    a\n        \n    b\n", "m", {}, "en", "a\n\nb", ""},
        {"trailing spaces and lines trimmed", "m = value   \n\n\nn = x\n", "m", {}, "en", "value", ""},
        {"placeable at the start of a block line", "m =\n    { $x }\n    text\n", "m", {{"x", "X"}}, "en", "X\ntext", ""},
        {"CRLF line ends", "a = x\r\nm =\r\n    l1\r\n    l2\r\n", "m", {}, "en", "l1\nl2", ""},
        {"lone CR stays text", "m = a\rb\n", "m", {}, "en", "a\rb", ""},
        {"leading BOM", "\xEF\xBB\xBFm = z\n", "m", {}, "en", "z", ""},
        {"no final line end", "m = last", "m", {}, "en", "last", ""},

        {"en plural 0", plurals, "m", {{"n", 0}}, "en", "other", ""},
        {"en plural 1", plurals, "m", {{"n", 1}}, "en", "one", ""},
        {"en plural 2", plurals, "m", {{"n", 2}}, "en", "other", ""},
        {"en plural 1.5", plurals, "m", {{"n", 1.5}}, "en", "other", ""},
        {"en plural 1000000", plurals, "m", {{"n", 1000000}}, "en", "other", ""},
        {"es plural 0", plurals, "m", {{"n", 0}}, "es", "other", ""},
        {"es plural 1", plurals, "m", {{"n", 1}}, "es", "one", ""},
        {"es plural 2", plurals, "m", {{"n", 2}}, "es", "other", ""},
        {"es plural 1.5", plurals, "m", {{"n", 1.5}}, "es", "other", ""},
        {"es many falls to the default", plurals, "m", {{"n", 1000000}}, "es", "other", ""},
        {"pt plural 0", plurals, "m", {{"n", 0}}, "pt", "one", ""},
        {"pt plural 1", plurals, "m", {{"n", 1}}, "pt", "one", ""},
        {"pt plural 2", plurals, "m", {{"n", 2}}, "pt", "other", ""},
        {"pt plural 1.5", plurals, "m", {{"n", 1.5}}, "pt", "one", ""},
        {"pt plural 1000000", plurals, "m", {{"n", 1000000}}, "pt", "other", ""},
        {"exact number key beats the plural category",
         "m = { $n ->\n    [one] category\n    [1] exactly one\n   *[other] other\n}\n", "m", {{"n", 1}}, "en",
         "exactly one", ""},
        {"number key matched by value", "m = { $n ->\n    [2.50] two and a half\n   *[other] other\n}\n", "m",
         {{"n", 2.5}}, "en", "two and a half", ""},
        {"string selector", "m = { $g ->\n    [masculine] he\n    [feminine] she\n   *[other] they\n}\n", "m",
         {{"g", "feminine"}}, "en", "she", ""},
        {"string selector without a match", "m = { $g ->\n    [masculine] he\n   *[other] they\n}\n", "m",
         {{"g", "robot"}}, "en", "they", ""},
        {"select inside text with a variable in a variant",
         "m = You have { $n ->\n    [one] one item\n   *[other] { $n } items\n}.\n", "m", {{"n", 3}}, "en",
         "You have 3 items.", ""},
        {"number literal selector", "m = { 1 ->\n    [one] one\n   *[other] other\n}\n", "m", {}, "en", "one", ""},
        // Written fraction digits are visible digits (CLDR operand v): the
        // answers below are the reference implementation's.
        {"en 1.0 is other", "m = { 1.0 ->\n    [one] a\n   *[other] b\n}\n", "m", {}, "en", "b", ""},
        {"es 1.0 is still one", "m = { 1.0 ->\n    [one] a\n   *[other] b\n}\n", "m", {}, "es", "a", ""},
        {"en 1.50 is other", "m = { 1.50 ->\n    [one] a\n   *[other] b\n}\n", "m", {}, "en", "b", ""},
        {"pt 1.50 is one", "m = { 1.50 ->\n    [one] a\n   *[other] b\n}\n", "m", {}, "pt", "a", ""},
        {"number key matches 1.0 by value", "m = { 1.0 ->\n    [1] exact\n    [one] a\n   *[other] b\n}\n", "m", {},
         "en", "exact", ""},
        {"term argument keeps its digits", "-t = { $n }\nm = { -t(n: 1.50) } { 1.50 }\n", "m", {}, "en", "1.50 1.50", ""},
        {"term argument selects as written",
         "-t = { $n ->\n    [one] a\n   *[other] b\n}\nm = { -t(n: 1.0) } { -t(n: 1) }\n", "m", {}, "en", "b a", ""},

        {"message reference", "a = Alpha\nm = { a } and { a }\n", "m", {}, "en", "Alpha and Alpha", ""},
        {"message attribute reference", "a = Alpha\n    .short = A\nm = { a.short }!\n", "m", {}, "en", "A!", ""},
        {"attribute key", "m = Value\n    .title = The title\n", "m.title", {}, "en", "The title", ""},
        {"attribute of a message without value", "m =\n    .title = Only title\n", "m.title", {}, "en", "Only title",
         ""},
        {"term with arguments",
         "-brand = { $case ->\n    [genitive] Foo's\n   *[nominative] Foo\n}\nm = { -brand(case: \"genitive\") } game\n", "m",
         {}, "en", "Foo's game", ""},
        {"term without arguments sees no caller arguments",
         "-brand = { $case ->\n    [genitive] Foo's\n   *[nominative] Foo\n}\nm = { -brand }\n", "m",
         {{"case", "genitive"}}, "en", "Foo", ""},
        {"term attribute as selector",
         "-ship = Ship\n    .gender = feminine\nm = { -ship.gender ->\n    [feminine] she\n   *[other] it\n}\n", "m", {},
         "en", "she", ""},
        {"nested placeable", "m = { { $x } }\n", "m", {{"x", "in"}}, "en", "in", ""},

        {"string escapes", "m = { \"\\u0041\\\\\\\"\" }\n", "m", {}, "en", "A\\\"", ""},
        {"six digit escape", "m = { \"\\U01F600\" }\n", "m", {}, "en", "\xF0\x9F\x98\x80", ""},
        {"surrogate escape is replaced", "m = { \"\\uD800\" }\n", "m", {}, "en", "\xEF\xBF\xBD", ""},
        {"literal brace", "m = {\"{\"} and {\"}\"}\n", "m", {}, "en", "{ and }", ""},
        {"number literal keeps its fraction digits", "m = { 2.50 } { -3 }\n", "m", {}, "en", "2.50 -3", ""},
        {"number literals beyond a double", "m = { 1" + std::string(400, '0') + " } { 0." + std::string(400, '0') + "1 }\n",
         "m", {}, "en", "\u221E 0." + std::string(255, '0'), ""},  // fraction digits kept up to 255

        {"whole number argument", "m = { $n }\n", "m", {{"n", 3}}, "en", "3", ""},
        {"fraction argument", "m = { $n }\n", "m", {{"n", 2.5}}, "en", "2.5", ""},
        {"large number without exponent or grouping", "m = { $n }\n", "m", {{"n", 1e21}}, "en",
         "1000000000000000000000", ""},
        {"small fraction", "m = { $n }\n", "m", {{"n", 0.001}}, "en", "0.001", ""},
        {"negative zero", "m = { $n }\n", "m", {{"n", -0.0}}, "en", "0", ""},
        {"later argument wins", "m = { $x }\n", "m", {{"x", "first"}, {"x", "second"}}, "en", "second", ""},
        {"no isolation marks around placeables", "m = <{ $x }>\n", "m", {{"x", "y"}}, "en", "<y>", ""},

        {"missing variable", "m = a { $x } b\n", "m", {}, "en", "a {$x} b", "Unknown variable: $x"},
        {"missing variable as selector picks the default", "m = { $n ->\n    [one] one\n   *[other] other\n}\n", "m",
         {}, "en", "other", "Unknown variable: $n"},
        {"unknown message", "m = [{ nope }]\n", "m", {}, "en", "[{nope}]", "Unknown message: nope"},
        {"message without value", "a =\n    .x = X\nm = { a }\n", "m", {}, "en", "{a}", "No value: a"},
        {"unknown attribute", "a = A\nm = { a.nope }\n", "m", {}, "en", "{a.nope}", "Unknown attribute: a.nope"},
        {"unknown term", "m = { -nope } end\n", "m", {}, "en", "{-nope} end", "Unknown term: -nope"},
        {"function call", "m = { NUMBER($n, minimumFractionDigits: 2) }\n", "m", {{"n", 1}}, "en", "{NUMBER()}",
         "Unknown function: NUMBER()"},
        {"reference cycle", "a = A { b }\nb = B { a }\n", "a", {}, "en", "A B {???}", "Cyclic reference"},
        {"self reference", "a = x { a } y\n", "a", {}, "en", "x {???} y", "Cyclic reference"},

        {"junk between two good messages", "a = A\n!!! not fluent\n  still junk\nb = B\n", "b", {}, "en", "B", ""},
        {"duplicate keeps the first", "a = first\na = second\n", "a", {}, "en", "first", ""},
    };
}

TEST(FluentFormat, Table) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto result = format(c.ftl, c.key, c.args, c.locale);
        // An assertion leaves the whole test, so the rows after a key that isn't found are not
        // run.
        ASSERT_TRUE(result.found);
        EXPECT_EQ(result.text, c.expected);
        if (c.error.empty()) {
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        } else {
            ASSERT_FALSE(result.errors.empty());
            // Only the first error is compared; a row may cause further ones.
            EXPECT_NE(result.errors.front().find(c.error), std::string::npos) << result.errors.front();
        }
    }
}

TEST(FluentParse, JunkIsReportedOnceWithItsLineAndGoodEntriesSurvive) {
    const auto resource = parse("a = A\n!!! not fluent\n  still junk\nb = B\nc = { $x\nd = D\n");
    ASSERT_EQ(resource.errors.size(), 2u);
    EXPECT_EQ(resource.errors[0].line, 2u);
    EXPECT_EQ(resource.errors[1].line, 6u);  // where the missing "}" is noticed
    std::vector<std::string> ids;
    std::size_t junk = 0;
    for (const auto& entry : resource.entries) {
        if (const auto* m = std::get_if<Message>(&entry)) ids.push_back(m->id);
        if (std::holds_alternative<Junk>(entry)) ++junk;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(junk, 2u);
}

TEST(FluentParse, SyntaxErrors) {
    struct ErrorCase {
        const char* ftl;
        const char* error;
    };
    // The rows with repeated argument names differ in where the repeat stands: in the second, `b`
    // returns after `c`, so a name has to be compared with all earlier ones and not just with its
    // neighbour.
    const ErrorCase table[] = {
        {"m = { $n ->\n    [one] x\n    [other] y\n}\n", "default"},
        {"m = { $n ->\n   *[one] x\n   *[other] y\n}\n", "Only one variant"},
        {"m = { $n -> }\n", "Expected a line end"},
        {"m = { $n ->\n}\n", "at least one variant"},
        {"m = { a -> \n *[x] y\n}\n", "Message references cannot be used as selectors"},
        {"m = { -t -> \n *[x] y\n}\n", "Terms cannot be used as selectors"},
        {"m = { -t.attr }\n", "Attributes of terms cannot be used as placeables"},
        {"m = { \"open\n", "Unterminated string literal"},
        {"m = { \"\\q\" }\n", "Unknown escape sequence"},
        {"m = { \"\\u12\" }\n", "Invalid Unicode escape sequence"},
        {"m = text }\n", "Unbalanced closing brace"},
        {"m =\n", "to have a value or attributes"},
        {"-t =\n    .a = x\n", "to have a value"},
        {"#bad comment\n", "Expected token: \" \""},
        {"#### too many\n", "Expected token"},
        {"m = { lower(1) }\n", "upper-case"},
        {"m = { F(a: 1, a: 2) }\n", "Named arguments must be unique"},
        {"m = { -t(a: 1, b: \"x\", c: 3, b: 4) }\n", "Named arguments must be unique"},
        {"m = { F(a: 1, 2) }\n", "Positional arguments must not follow named arguments"},
        {"  m = indented\n", "Expected an entry start"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.ftl);
        const auto resource = parse(c.ftl);
        // One fault gives one error. The remaining lines of a broken select, such as its closing
        // brace, must be skipped with it and not reported again.
        ASSERT_EQ(resource.errors.size(), 1u);
        EXPECT_NE(resource.errors[0].message.find(c.error), std::string::npos) << resource.errors[0].message;
    }
}

TEST(FluentParse, CommentsKeepTheirLevelAndJoinConsecutiveLines) {
    const auto resource = parse("### Resource\n\n## Group one\n## continues\n\n# About a\na = A\n#\nb = B\n");
    EXPECT_TRUE(resource.errors.empty());
    std::vector<std::pair<int, std::string>> comments;
    for (const auto& entry : resource.entries) {
        if (const auto* c = std::get_if<Comment>(&entry)) comments.emplace_back(c->level, c->text);
    }
    // Consecutive lines of one level become one comment joined by a line end. A comment above a
    // message is an entry of its own, and a lone "#" gives one with empty text.
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "Resource"}, {2, "Group one\ncontinues"}, {1, "About a"}, {1, ""}};
    EXPECT_EQ(comments, expected);
}

TEST(FluentParse, DeepNestingIsAnErrorNotACrash) {
    // 10000 levels would need as many nested calls in a recursive parser, enough to threaten the
    // stack, so the depth has to be bounded while parsing.
    const std::string deep = "m = " + std::string(10000, '{') + "$x" + std::string(10000, '}') + "\nok = fine\n";
    const auto resource = parse(deep);
    // A single error, not one for each level left open.
    ASSERT_EQ(resource.errors.size(), 1u);
    EXPECT_NE(resource.errors[0].message.find("nested too deeply"), std::string::npos);
    const auto ok = format(deep, "ok", {});
    EXPECT_EQ(ok.text, "fine");

    // Call arguments are a second way to nest, and need the bound as well. None of these 5000
    // calls is closed, and still one error is expected.
    std::string nested_calls = "m = { ";
    for (int i = 0; i < 5000; ++i) nested_calls += "F(";
    EXPECT_EQ(parse(nested_calls + "\n").errors.size(), 1u);

    // Within the bound the nesting is fine.
    const std::string shallow = "m = " + std::string(50, '{') + "$x" + std::string(50, '}') + "\n";
    // Braces around a placeable add no text, so 50 levels give just the argument.
    EXPECT_EQ(format(shallow, "m", {{"x", "deep"}}).text, "deep");
}

TEST(FluentFormat, LongReferenceChainsAndExpansionBombsStopWithAnError) {
    std::string chain = "m0 = end\n";
    // Each message refers to the one before it, so m300 needs 300 references in a row to reach m0.
    // No message repeats, so the cycle check can't end this; a depth bound has to.
    for (int i = 1; i <= 300; ++i) chain += "m" + std::to_string(i) + " = { m" + std::to_string(i - 1) + " }\n";
    const auto deep = format(chain, "m300", {});
    EXPECT_FALSE(deep.errors.empty());
    // The mark stands where resolving stopped.
    EXPECT_NE(deep.text.find("{???}"), std::string::npos);

    std::string bomb = "lol0 = lol\n";
    // Each level repeats the one below ten times, so lol9 stands for 10^9 copies of "lol". The
    // references are only 9 deep, so a depth bound doesn't help; the number of placeables has to
    // be limited over the whole formatting.
    for (int i = 1; i <= 9; ++i) {
        bomb += "lol" + std::to_string(i) + " =";
        for (int k = 0; k < 10; ++k) bomb += " { lol" + std::to_string(i - 1) + " }";
        bomb += "\n";
    }
    const auto exploded = format(bomb, "lol9", {});
    ASSERT_FALSE(exploded.errors.empty());
    EXPECT_NE(exploded.errors.front().find("Too many placeables"), std::string::npos);
    // A partial text may remain, but it must be tiny beside the three thousand million letters of
    // the full one.
    EXPECT_LT(exploded.text.size(), 100000u);
}

TEST(FluentFormat, NestedPlaceablesThroughAChainOfReferencesStopWithAnError) {
    // Each message is within both bounds on its own: 99 nested placeables
    // around a reference to the next, 100 messages deep.
    std::string chain;
    for (int i = 0; i < 100; ++i) {
        std::string inner = i + 1 < 100 ? "{ m" + std::to_string(i + 1) + " }" : "end";
        std::string line = "m" + std::to_string(i) + " = ";
        // These 98 braces and the one around the reference make the 99 levels.
        for (int k = 0; k < 98; ++k) line += "{ ";
        line += inner;
        for (int k = 0; k < 98; ++k) line += " }";
        chain += line + "\n";
    }
    // The parser accepts the text, so the error below can come only from formatting.
    ASSERT_TRUE(parse(chain).errors.empty());
    // Followed to the end, this would nest about 100 times 99, or 9900, placeables. The depth
    // therefore has to be counted across references and not afresh in each message.
    const auto deep = format(chain, "m0", {});
    ASSERT_FALSE(deep.errors.empty());
    EXPECT_NE(deep.errors.front().find("nested too deeply"), std::string::npos) << deep.errors.front();
    // The levels above the stop hold no text of their own, so only the mark is left.
    EXPECT_EQ(deep.text, "{???}");
}

TEST(FluentBundle, DuplicateIdsAreReportedWithTheirLineAndTheFirstStays) {
    FluentBundle bundle("en");
    const auto errors = bundle.add_resource(parse("a = first\n-t = T1\n\na = second\n-t = T2\n"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].line, 4u);
    EXPECT_NE(errors[0].message.find("\"a\""), std::string::npos);
    EXPECT_EQ(errors[1].line, 5u);
    // Ids are also checked against resources added earlier. Only `a` is refused; `b` from the same
    // resource is still added.
    const auto later = bundle.add_resource(parse("a = third\nb = B\n"));
    EXPECT_EQ(later.size(), 1u);
    std::vector<std::string> e;
    EXPECT_EQ(bundle.format_pattern(*bundle.message("a")->value, {}, e), "first");
    // Terms are looked up without their dash, so "-t" is found as "t".
    EXPECT_EQ(bundle.format_pattern(bundle.term("t")->value, {}, e), "T1");
    EXPECT_TRUE(bundle.has_message("b"));
}

TEST(FluentBundle, PluralCategoriesComeFromTheBundleLanguage) {
    // Spanish puts whole millions in a category of their own, unlike English, where the table
    // above expects "other".
    EXPECT_EQ(FluentBundle("es").plural_category(1000000), "many");
    EXPECT_EQ(FluentBundle("en").plural_category(1), "one");
    // A region doesn't hide the language: "pt-BR" follows the Portuguese rule, by which 0 is
    // "one".
    EXPECT_EQ(FluentBundle("pt-BR").plural_category(0), "one");
    EXPECT_EQ(FluentBundle("ar").plural_category(2), "two");
    // A name that is no locale still gives a usable category.
    EXPECT_EQ(FluentBundle("not a locale").plural_category(5), "other");
}

TEST(FluentParse, OversizedTextIsAnError) {
    // One byte over the limit, the smallest size that must be refused.
    const std::string huge(max_source_bytes + 1, 'a');
    const auto resource = parse(huge);
    // Text without a "=" would otherwise leave a Junk entry, so an empty list shows that the
    // source was refused as a whole.
    EXPECT_TRUE(resource.entries.empty());
    ASSERT_EQ(resource.errors.size(), 1u);
}

}  // namespace
}  // namespace auralith::fluent
