#pragma once
// Fluent (FTL) syntax: the tree of one catalogue text and its parser.
//
// Covers what our catalogues use: messages and terms with attributes, the
// three comment levels, multi-line patterns with the common indent removed,
// placeables (variables, message and term references with attributes and
// term arguments, string and number literals, nested placeables, function
// calls), select expressions. CRLF and a leading BOM are accepted. An entry
// that does not parse becomes junk: the parser reports one error with its
// line, skips to the next line that can start an entry and goes on, so every
// good entry survives. Outside files are input: nesting deeper than
// `max_nesting` and texts longer than `max_source_bytes` are reported errors.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace auralith::fluent {

inline constexpr std::size_t max_nesting = 100;
inline constexpr std::size_t max_source_bytes = 16u * 1024u * 1024u;

struct Expression;

// Text and placeables, in order; adjacent texts are merged.
struct Pattern {
    std::vector<std::variant<std::string, std::unique_ptr<Expression>>> elements;
};

struct StringLiteral {
    std::string value;  // escapes already decoded
};

struct NumberLiteral {
    double value = 0.0;
    std::uint8_t fraction_digits = 0;  // as written: "1.50" has 2
};

struct VariableReference {
    std::string id;  // without "$"
};

struct MessageReference {
    std::string id;
    std::optional<std::string> attribute;
};

struct NamedArgument {
    std::string name;
    std::variant<StringLiteral, NumberLiteral> value;
};

struct CallArguments {
    std::vector<Expression> positional;
    std::vector<NamedArgument> named;
};

struct TermReference {
    std::string id;  // without "-"
    std::optional<std::string> attribute;
    std::optional<CallArguments> arguments;
};

struct FunctionReference {
    std::string id;
    CallArguments arguments;
};

struct Variant {
    // An identifier key ("one", "other") or a number key ("0", "1.5").
    std::variant<std::string, NumberLiteral> key;
    Pattern value;
};

struct SelectExpression {
    std::unique_ptr<Expression> selector;
    std::vector<Variant> variants;
    std::size_t default_index = 0;  // exactly one default, checked by the parser
};

// A placeable written inside a placeable: "{ { $x } }".
struct NestedPlaceable {
    std::unique_ptr<Expression> inner;
};

struct Expression {
    std::variant<StringLiteral, NumberLiteral, VariableReference, MessageReference, TermReference,
                 FunctionReference, SelectExpression, NestedPlaceable>
        node;
};

struct Attribute {
    std::string id;
    Pattern value;
};

struct Message {
    std::string id;
    std::optional<Pattern> value;
    std::vector<Attribute> attributes;
    std::uint32_t line = 0;  // 1-based line of the id
};

struct Term {
    std::string id;  // without "-"
    Pattern value;
    std::vector<Attribute> attributes;
    std::uint32_t line = 0;
};

struct Comment {
    std::uint8_t level = 1;  // 1 "#", 2 "##" (group), 3 "###" (resource)
    std::string text;
    std::uint32_t line = 0;
};

struct Junk {
    std::string text;
    std::uint32_t line = 0;
};

using Entry = std::variant<Message, Term, Comment, Junk>;

struct ParseError {
    std::uint32_t line = 0;  // 1-based
    std::string message;
};

struct Resource {
    std::vector<Entry> entries;  // in source order
    std::vector<ParseError> errors;  // one per junk entry
};

// Never throws on bad input; every problem is an error of the result.
Resource parse(std::string_view source);

}  // namespace auralith::fluent
