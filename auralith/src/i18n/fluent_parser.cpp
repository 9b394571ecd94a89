// Recursive-descent Fluent parser. Each entry is parsed on its own; the first
// failure inside it is recorded and every step returns at once, and the
// resource loop turns it into one junk entry and one error before resuming at
// the next line that can start an entry. No exception is thrown, so a file of
// junk costs no more than a file of messages. Recursion only happens through
// placeables and call arguments, both counted against `max_nesting`, so
// hostile input cannot exhaust the stack.
#include "i18n/fluent_syntax.hpp"

#include <auralith/utf8.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_set>

namespace auralith::fluent {
namespace {

// The position is where the parser stood when it gave up. It gives the line of the error and the
// place from which the next entry is searched.
struct Failure {
    std::size_t pos;
    std::string message;
};

// These take the int from ch(), where -1 is the end of the text; none of them accepts it, so loops
// over them stop there.
bool is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_id_char(int c) { return is_alpha(c) || is_digit(c) || c == '_' || c == '-'; }
bool is_hex(int c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A pattern piece before dedenting: indents are measured first and trimmed
// once the common indent of the whole pattern is known.
struct RawElement {
    enum class Kind : std::uint8_t { text, indent, placeable };
    Kind kind;
    std::string text;
    std::unique_ptr<Expression> expr;
};

// Consumes text by moving p_ and looks ahead with a separate q, so maybe_pattern() and
// attributes() can find nothing and leave p_ in place. A value returned after a failure is empty
// or partial, and callers must test failed() before they use it. The source is borrowed and must
// outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view source) : s_(source) {}

    Resource run();

private:
    std::string_view s_;
    std::size_t p_ = 0;
    std::size_t depth_ = 0;
    std::size_t line_pos_ = 0;
    std::uint32_t line_no_ = 1;
    std::optional<Failure> failure_;  // the first failure of the entry being parsed

    // Goes through unsigned char, so a byte of 0x80 or more stays positive and cannot be taken for
    // the -1 that marks the end.
    int ch(std::size_t i) const { return i < s_.size() ? static_cast<unsigned char>(s_[i]) : -1; }
    int cur() const { return ch(p_); }

    // Records the entry's first failure; the caller returns at once, and so
    // does every caller above it that sees `failed()`.
    void fail(std::string message) {
        if (!failure_) failure_ = Failure{p_, std::move(message)};
    }
    bool failed() const { return failure_.has_value(); }

    // Line of `pos`, counted from the last position asked for: entries come
    // in order, so the whole text is walked about once.
    std::uint32_t line_at(std::size_t pos) {
        const auto end = std::min(pos, s_.size());
        const auto from = s_.begin() + static_cast<std::ptrdiff_t>(std::min(end, line_pos_));
        const auto to = s_.begin() + static_cast<std::ptrdiff_t>(std::max(end, line_pos_));
        const auto lines = static_cast<std::uint32_t>(std::count(from, to, '\n'));
        // The position can lie before the last one: after a failure the restart goes back to the
        // start of the failing line, and the line ends in between are subtracted.
        line_no_ = end >= line_pos_ ? line_no_ + lines : line_no_ - lines;
        line_pos_ = end;
        return line_no_;
    }

    // Counts a level for as long as it lives, whichever return is taken. Its constructor can only
    // record the failure, so the function holding it must test failed() right after.
    struct DepthGuard {
        Parser& parser;
        explicit DepthGuard(Parser& owner) : parser(owner) {
            if (++parser.depth_ > max_nesting) parser.fail("Placeables are nested too deeply");
        }
        ~DepthGuard() { --parser.depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    };

    std::size_t skip_blank_inline() {
        const auto start = p_;
        while (cur() == ' ') ++p_;
        return p_ - start;
    }
    void skip_blank() {
        while (cur() == ' ' || cur() == '\n') ++p_;
    }
    // Moves `q` over blank lines (spaces only); returns how many line ends it
    // passed. `q` ends at the start of the first non-blank line, or the end.
    std::size_t peek_blank_block(std::size_t& q) const {
        std::size_t lines = 0;
        for (;;) {
            const auto line_start = q;
            while (ch(q) == ' ') ++q;
            if (ch(q) == '\n') {
                ++lines;
                ++q;
                continue;
            }
            if (ch(q) == -1) return lines;
            // Back to the line start, so that the caller can still measure the indent.
            q = line_start;
            return lines;
        }
    }
    // Whether the line starting at `q` continues a pattern: indented and not
    // starting with a character that opens a variant, attribute or closes a
    // placeable; or a placeable at any indent.
    bool is_value_continuation(std::size_t q) const {
        const auto column1 = q;
        while (ch(q) == ' ') ++q;
        const int c = ch(q);
        if (c == '{') return true;
        // Unindented text may be the start of the next entry.
        if (q == column1) return false;
        return c != -1 && c != '}' && c != '.' && c != '[' && c != '*';
    }

    bool expect(char c) {
        if (cur() != static_cast<unsigned char>(c)) {
            fail(std::string("Expected token: \"") + c + "\"");
            return false;
        }
        ++p_;
        return true;
    }
    bool expect_line_end() {
        if (cur() == '\n') {
            ++p_;
            return true;
        }
        if (cur() == -1) return true;
        fail("Expected a line end");
        return false;
    }

    std::string identifier() {
        if (!is_alpha(cur())) {
            fail("Expected a character from range: \"a-zA-Z\"");
            return {};
        }
        const auto start = p_;
        while (is_id_char(cur())) ++p_;
        return std::string(s_.substr(start, p_ - start));
    }

    Entry entry();
    Comment comment();
    Message message();
    Term term();
    std::vector<Attribute> attributes();
    std::optional<Pattern> maybe_pattern();
    Pattern pattern(bool is_block);
    std::unique_ptr<Expression> placeable();
    Expression expression();
    Expression inline_expression();
    std::vector<Variant> variants(std::size_t& default_index);
    CallArguments call_arguments();
    NumberLiteral number();
    StringLiteral string_literal();
    void skip_to_next_entry_start(std::size_t junk_start);
};

// Each round begins at the start of a non-blank line and yields one entry, or one junk piece with
// its error.
Resource Parser::run() {
    Resource resource;
    {
        auto q = p_;
        peek_blank_block(q);
        p_ = q;
    }
    while (p_ < s_.size()) {
        const auto start = p_;
        depth_ = 0;
        failure_.reset();
        auto e = entry();
        // An entry must fill its line to the end; anything left over turns the whole entry into
        // junk.
        if (!failed()) expect_line_end();
        if (!failed()) {
            resource.entries.push_back(std::move(e));
        } else {
            const auto junk_line = line_at(start);
            const auto error_line = line_at(failure_->pos);
            // The search starts where the failure was recorded. For "a = {" followed by the line
            // "b = c", that is the "=" of the second line: the search goes back to that line's
            // start, "a = {" becomes junk and "b = c" is parsed as a message.
            p_ = failure_->pos;
            skip_to_next_entry_start(start);
            resource.entries.push_back(Junk{std::string(s_.substr(start, p_ - start)), junk_line});
            resource.errors.push_back(ParseError{error_line, std::move(failure_->message)});
        }
        auto q = p_;
        peek_blank_block(q);
        p_ = q;
    }
    return resource;
}

// Always ends past junk_start, so run() advances even when the first character of an entry fails.
void Parser::skip_to_next_entry_start(std::size_t junk_start) {
    if (p_ > s_.size()) p_ = s_.size();
    const auto last_newline = p_ == 0 ? std::string_view::npos : s_.rfind('\n', p_);
    // Rewinding to the failure's own line start is safe only when that line
    // lies after the junk start: the same entry is never tried twice.
    if (last_newline != std::string_view::npos && junk_start < last_newline) p_ = last_newline;
    while (p_ < s_.size()) {
        if (s_[p_] != '\n') {
            ++p_;
            continue;
        }
        ++p_;
        const int first = cur();
        // Only column one counts, so an indented line stays part of the junk.
        if (is_alpha(first) || first == '-' || first == '#') break;
    }
}

// One character decides the kind. An indented line fails here, because run() stops at the line
// start and not at the first letter.
Entry Parser::entry() {
    const int c = cur();
    if (c == '#') return comment();
    if (c == '-') return term();
    if (is_alpha(c)) return message();
    fail("Expected an entry start");
    return {};
}

// Reads up to three "#" and keeps their count less one as the level: "##" gives 1, stored as 2. A
// fourth "#" stands where a space is needed and fails.
Comment Parser::comment() {
    Comment result;
    result.line = line_at(p_);
    int level = -1;
    for (;;) {
        int i = -1;
        while (cur() == '#' && i < (level == -1 ? 2 : level)) {
            ++p_;
            ++i;
        }
        if (level == -1) level = i;
        if (cur() != '\n' && cur() != -1) {
            if (!expect(' ')) return {};
            const auto start = p_;
            while (cur() != '\n' && cur() != -1) ++p_;
            result.text.append(s_.substr(start, p_ - start));
        }
        // Consecutive lines of the same level form one comment.
        bool next_is_comment = false;
        if (cur() == '\n') {
            auto q = p_ + 1;
            int hashes = 0;
            while (ch(q) == '#' && hashes <= level) {
                ++q;
                ++hashes;
            }
            // Needs exactly level + 1 signs and then a space or line end: after "# a", the line
            // "## b" starts a comment of its own, and "#b" is left to fail as a new entry.
            next_is_comment = hashes == level + 1 && (ch(q) == ' ' || ch(q) == '\n');
        }
        if (!next_is_comment) break;
        result.text += '\n';
        ++p_;
    }
    result.level = static_cast<std::uint8_t>(level + 1);
    return result;
}

Message Parser::message() {
    Message result;
    result.line = line_at(p_);
    result.id = identifier();
    if (failed()) return {};
    skip_blank_inline();
    if (!expect('=')) return {};
    result.value = maybe_pattern();
    if (failed()) return {};
    result.attributes = attributes();
    if (failed()) return {};
    // The value may be missing if at least one attribute follows; the resolver tests for that
    // case.
    if (!result.value && result.attributes.empty()) {
        fail("Expected message \"" + result.id + "\" to have a value or attributes");
        return {};
    }
    return result;
}

Term Parser::term() {
    Term result;
    result.line = line_at(p_);
    if (!expect('-')) return {};
    result.id = identifier();
    if (failed()) return {};
    skip_blank_inline();
    if (!expect('=')) return {};
    auto value = maybe_pattern();
    if (failed()) return {};
    // Attributes alone are not enough for a term, unlike a message.
    if (!value) {
        fail("Expected term \"-" + result.id + "\" to have a value");
        return {};
    }
    result.value = std::move(*value);
    result.attributes = attributes();
    if (failed()) return {};
    return result;
}

// Looks past blank lines for a "." and moves p_ only when it finds one, so the line end after the
// last value is left for expect_line_end().
std::vector<Attribute> Parser::attributes() {
    std::vector<Attribute> result;
    for (;;) {
        auto q = p_;
        while (ch(q) == ' ' || ch(q) == '\n') ++q;
        if (ch(q) != '.') break;
        p_ = q + 1;
        Attribute attribute;
        attribute.id = identifier();
        if (failed()) return {};
        skip_blank_inline();
        if (!expect('=')) return {};
        auto value = maybe_pattern();
        if (failed()) return {};
        if (!value) {
            fail("Expected value");
            return {};
        }
        attribute.value = std::move(*value);
        result.push_back(std::move(attribute));
    }
    return result;
}

// Tells two layouts apart: text on the same line, and a block starting on a later line, where p_
// is set to the line start so that pattern() can measure the indent. Without either, p_ does not
// move and the caller decides whether a value is required.
std::optional<Pattern> Parser::maybe_pattern() {
    auto q = p_;
    while (ch(q) == ' ') ++q;
    if (ch(q) != '\n' && ch(q) != -1) {
        p_ = q;
        return pattern(false);
    }
    peek_blank_block(q);
    if (is_value_continuation(q)) {
        p_ = q;
        return pattern(true);
    }
    return std::nullopt;
}

// Works in two passes: collect texts, indents and placeables, then cut the smallest indent from
// each line. Lines indented by 4 and 6 give 4, and the second keeps two spaces. Text on the line
// of the "=" has no indent and does not count towards the minimum.
Pattern Parser::pattern(bool is_block) {
    std::vector<RawElement> raw;
    std::size_t common_indent = std::numeric_limits<std::size_t>::max();
    if (is_block) {
        const auto indent = skip_blank_inline();
        raw.push_back(RawElement{RawElement::Kind::indent, std::string(indent, ' '), nullptr});
        common_indent = indent;
    }
    for (;;) {
        const int c = cur();
        if (c == -1) break;
        if (c == '\n') {
            auto q = p_;
            const auto lines = peek_blank_block(q);
            // Leaves p_ on the line end before the line that does not belong, where the caller
            // expects it.
            if (!is_value_continuation(q)) break;
            p_ = q;
            const auto indent = skip_blank_inline();
            // A placeable in column one makes this 0, and then the other lines keep their whole
            // indent.
            common_indent = std::min(common_indent, indent);
            // The count includes the end of the current line, so blank lines inside a pattern
            // survive as extra line ends.
            raw.push_back(RawElement{RawElement::Kind::indent, std::string(lines, '\n') + std::string(indent, ' '), nullptr});
            continue;
        }
        if (c == '{') {
            auto expr = placeable();
            if (failed()) return {};
            raw.push_back(RawElement{RawElement::Kind::placeable, {}, std::move(expr)});
            continue;
        }
        if (c == '}') {
            fail("Unbalanced closing brace in text");
            return {};
        }
        const auto start = p_;
        while (cur() != -1 && cur() != '{' && cur() != '}' && cur() != '\n') ++p_;
        raw.push_back(RawElement{RawElement::Kind::text, std::string(s_.substr(start, p_ - start)), nullptr});
    }

    // Remove the common indent, join neighbouring texts, trim the end.
    Pattern result;
    bool last_is_text = false;
    for (auto& element : raw) {
        if (element.kind == RawElement::Kind::placeable) {
            result.elements.emplace_back(std::move(element.expr));
            last_is_text = false;
            continue;
        }
        if (element.kind == RawElement::Kind::indent) {
            // The spaces come last in the string, so shortening it removes indent and keeps the
            // line ends.
            element.text.resize(element.text.size() - std::min(common_indent, element.text.size()));
            if (element.text.empty()) continue;
        }
        // A pattern without placeables thus ends up as one text, which format_pattern() returns
        // without a resolver.
        if (last_is_text) {
            std::get<std::string>(result.elements.back()) += element.text;
        } else {
            result.elements.emplace_back(std::move(element.text));
            last_is_text = true;
        }
    }
    if (last_is_text) {
        auto& text = std::get<std::string>(result.elements.back());
        const auto keep = text.find_last_not_of(" \n\r");
        text.resize(keep == std::string::npos ? 0 : keep + 1);
        if (text.empty()) result.elements.pop_back();
    }
    return result;
}

std::unique_ptr<Expression> Parser::placeable() {
    DepthGuard guard(*this);
    if (failed() || !expect('{')) return nullptr;
    skip_blank();
    auto result = std::make_unique<Expression>(expression());
    if (failed() || !expect('}')) return nullptr;
    return result;
}

// Reads an inline expression and only then looks for "->", which turns it into the selector of a
// select.
Expression Parser::expression() {
    auto selector = inline_expression();
    if (failed()) return {};
    skip_blank();
    if (cur() == '-') {
        if (ch(p_ + 1) != '>') return selector;
        if (const auto* ref = std::get_if<MessageReference>(&selector.node)) {
            fail(ref->attribute ? "Message attributes cannot be used as selectors"
                                : "Message references cannot be used as selectors");
            return {};
        }
        // In a placeable, a term attribute can only be a selector and a plain term cannot be one:
        // "-brand.gender ->" passes here, and "{-brand.gender}" is refused below.
        if (const auto* ref = std::get_if<TermReference>(&selector.node); ref && !ref->attribute) {
            fail("Terms cannot be used as selectors");
            return {};
        }
        if (std::holds_alternative<NestedPlaceable>(selector.node)) {
            fail("Placeables cannot be used as selectors");
            return {};
        }
        p_ += 2;
        skip_blank_inline();
        if (!expect_line_end()) return {};
        SelectExpression select;
        select.selector = std::make_unique<Expression>(std::move(selector));
        select.variants = variants(select.default_index);
        if (failed()) return {};
        return Expression{std::move(select)};
    }
    if (const auto* ref = std::get_if<TermReference>(&selector.node); ref && ref->attribute) {
        fail("Attributes of terms cannot be used as placeables");
        return {};
    }
    return selector;
}

// Each value ends where is_value_continuation() refuses a line, at "[", "*" or "}", so variants
// need no separator other than the line end.
std::vector<Variant> Parser::variants(std::size_t& default_index) {
    std::vector<Variant> result;
    bool has_default = false;
    skip_blank();
    while (cur() == '[' || (cur() == '*' && ch(p_ + 1) == '[')) {
        if (cur() == '*') {
            if (has_default) {
                fail("Only one variant can be marked as default (*)");
                return {};
            }
            has_default = true;
            // Taken before the variant is added, so it is the index the variant will get.
            default_index = result.size();
            ++p_;
        }
        if (!expect('[')) return {};
        skip_blank();
        Variant variant;
        // Identifiers start with a letter, so a digit or "-" can only mean a number.
        if (is_digit(cur()) || cur() == '-') {
            variant.key = number();
        } else {
            variant.key = identifier();
        }
        if (failed()) return {};
        skip_blank();
        if (!expect(']')) return {};
        auto value = maybe_pattern();
        if (failed()) return {};
        if (!value) {
            fail("Expected value");
            return {};
        }
        variant.value = std::move(*value);
        result.push_back(std::move(variant));
        // The closing "}" therefore stands on a later line than the last variant.
        if (!expect_line_end()) return {};
        skip_blank();
    }
    if (result.empty()) {
        fail("Expected at least one variant after \"->\"");
        return {};
    }
    // choose() falls back on default_index, so a select without a default must not get through.
    if (!has_default) {
        fail("Expected one of the variants to be marked as default (*)");
        return {};
    }
    return result;
}

// The first character decides, with one more for "-": a digit after it makes a number, anything
// else a term.
Expression Parser::inline_expression() {
    const int c = cur();
    if (c == '{') {
        auto inner = placeable();
        if (failed()) return {};
        return Expression{NestedPlaceable{std::move(inner)}};
    }
    if (is_digit(c) || (c == '-' && is_digit(ch(p_ + 1)))) return Expression{number()};
    if (c == '"') return Expression{string_literal()};
    if (c == '$') {
        ++p_;
        return Expression{VariableReference{identifier()}};
    }
    if (c == '-') {
        ++p_;
        TermReference ref;
        ref.id = identifier();
        if (failed()) return {};
        if (cur() == '.') {
            ++p_;
            ref.attribute = identifier();
            if (failed()) return {};
        }
        // Blanks, even line ends, may stand before "("; without one, p_ stays behind the name.
        auto q = p_;
        while (ch(q) == ' ' || ch(q) == '\n') ++q;
        if (ch(q) == '(') {
            p_ = q;
            ref.arguments = call_arguments();
            if (failed()) return {};
        }
        return Expression{std::move(ref)};
    }
    if (is_alpha(c)) {
        auto id = identifier();
        auto q = p_;
        while (ch(q) == ' ' || ch(q) == '\n') ++q;
        if (ch(q) == '(') {
            // Function names have no lower-case letters, so "{ number(1) }" fails while "{
            // NUMBER(1) }" parses.
            const bool upper = std::all_of(id.begin(), id.end(), [](char x) {
                return (x >= 'A' && x <= 'Z') || is_digit(x) || x == '_' || x == '-';
            });
            if (!upper) {
                fail("The callee has to be an upper-case identifier or a term");
                return {};
            }
            p_ = q;
            auto arguments = call_arguments();
            if (failed()) return {};
            return Expression{FunctionReference{std::move(id), std::move(arguments)}};
        }
        MessageReference ref{std::move(id), std::nullopt};
        if (cur() == '.') {
            ++p_;
            ref.attribute = identifier();
            if (failed()) return {};
        }
        return Expression{std::move(ref)};
    }
    fail("Expected an inline expression");
    return {};
}

// Counted by the same guard as placeables, since arguments can nest without braces: "{ A(B(C()))
// }" is four levels deep.
CallArguments Parser::call_arguments() {
    DepthGuard guard(*this);
    if (failed() || !expect('(')) return {};
    CallArguments result;
    // Names seen so far, as views of the source: a hash set keeps a call
    // with many arguments linear.
    std::unordered_set<std::string_view> names;
    skip_blank();
    // Tested again after each comma, so a trailing comma is accepted.
    while (cur() != ')') {
        const auto argument_start = p_;
        // Whether a ":" follows is not known yet, so an argument name is first read as a message
        // reference and then reinterpreted.
        auto argument = inline_expression();
        if (failed()) return {};
        skip_blank();
        if (cur() == ':') {
            const auto* ref = std::get_if<MessageReference>(&argument.node);
            if (ref == nullptr || ref->attribute) {
                fail("The argument name has to be a simple identifier");
                return {};
            }
            ++p_;
            skip_blank();
            NamedArgument named;
            named.name = ref->id;
            // Literals only: a variable or reference as a named value is an error.
            if (is_digit(cur()) || (cur() == '-' && is_digit(ch(p_ + 1)))) {
                named.value = number();
            } else if (cur() == '"') {
                named.value = string_literal();
            } else {
                fail("Expected literal");
            }
            if (failed()) return {};
            // Cut from the source because the argument, which owns ref->id, is gone after this
            // round, while the set needs its views until the end.
            if (!names.insert(s_.substr(argument_start, ref->id.size())).second) {
                fail("Named arguments must be unique");
                return {};
            }
            result.named.push_back(std::move(named));
        } else {
            if (!result.named.empty()) {
                fail("Positional arguments must not follow named arguments");
                return {};
            }
            result.positional.push_back(std::move(argument));
        }
        skip_blank();
        if (cur() != ',') break;
        ++p_;
        skip_blank();
    }
    if (!expect(')')) return {};
    return result;
}

// "-1.50" gives -1.5 with two fraction digits. A dot must be followed by a digit, so "1." fails.
NumberLiteral Parser::number() {
    const auto start = p_;
    if (cur() == '-') ++p_;
    if (!is_digit(cur())) {
        fail("Expected a character from range: \"0-9\"");
        return {};
    }
    while (is_digit(cur())) ++p_;
    std::size_t fraction = 0;
    if (cur() == '.') {
        ++p_;
        if (!is_digit(cur())) {
            fail("Expected a character from range: \"0-9\"");
            return {};
        }
        const auto fraction_start = p_;
        while (is_digit(cur())) ++p_;
        fraction = p_ - fraction_start;
    }
    NumberLiteral result;
    const auto text = s_.substr(start, p_ - start);
    // A literal beyond the range of a double is still a number: too large
    // reads as infinity, too small as zero.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result.value);
    // from_chars reports both directions alike and leaves the value untouched, so the integer part
    // decides: only zeros means too small. "1" with 400 zeros gives infinity, "0." with 400 zeros
    // and a 1 gives 0.
    if (parsed.ec == std::errc::result_out_of_range) {
        const bool negative = text.front() == '-';
        // Without a dot, find() gives npos, and substr() cuts the huge length at the end of the
        // text.
        const auto integer = text.substr(negative ? 1 : 0, text.find('.') - (negative ? 1 : 0));
        const bool below_one = integer.find_first_not_of('0') == std::string_view::npos;
        const double magnitude = below_one ? 0.0 : std::numeric_limits<double>::infinity();
        result.value = negative ? -magnitude : magnitude;
    }
    // Capped at 255 to fit the byte; 300 digits would otherwise wrap to 44.
    result.fraction_digits = static_cast<std::uint8_t>(std::min<std::size_t>(fraction, 255));
    return result;
}

StringLiteral Parser::string_literal() {
    if (!expect('"')) return {};
    StringLiteral result;
    for (;;) {
        const int c = cur();
        if (c == -1 || c == '\n') {
            fail("Unterminated string literal");
            return {};
        }
        if (c == '"') {
            ++p_;
            return result;
        }
        if (c != '\\') {
            const auto start = p_;
            while (cur() != -1 && cur() != '\n' && cur() != '"' && cur() != '\\') ++p_;
            result.value.append(s_.substr(start, p_ - start));
            continue;
        }
        ++p_;
        const int e = cur();
        if (e == '\\' || e == '"') {
            result.value += static_cast<char>(e);
            ++p_;
            continue;
        }
        if (e == 'u' || e == 'U') {
            const std::size_t digits = e == 'u' ? 4 : 6;
            ++p_;
            std::uint32_t cp = 0;
            std::size_t taken = 0;
            while (taken < digits && is_hex(cur())) {
                const int h = cur();
                // Or-ing 0x20 turns "B" into "b", giving 11; the digits 00E9 end as 233.
                const auto v = static_cast<std::uint32_t>(is_digit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
                cp = cp * 16 + v;
                ++p_;
                ++taken;
            }
            if (taken < digits) {
                fail(std::string("Invalid Unicode escape sequence: \\") + static_cast<char>(e) +
                     std::string(s_.substr(p_ - taken, taken)));
                return {};
            }
            // At most six hex digits are read, so the value cannot overflow. Surrogates and values
            // above 0x10FFFF are no errors here: append() writes U+FFFD for them.
            utf8::append(result.value, cp);
            continue;
        }
        if (e == -1 || e == '\n') {
            fail("Unterminated string literal");
            return {};
        }
        fail(std::string("Unknown escape sequence: \\") + static_cast<char>(e));
        return {};
    }
}

}  // namespace

Resource parse(std::string_view source) {
    if (source.size() > max_source_bytes) {
        Resource resource;
        resource.errors.push_back(ParseError{1, "The text is larger than 16 MiB"});
        return resource;
    }
    // The mark would otherwise stand in front of the first entry and make it junk.
    if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
    // CRLF is one line end; a lone CR stays a character of the text.
    std::string normalized;
    if (source.find('\r') != std::string_view::npos) {
        normalized.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            // Only the "\r" goes, so line numbers do not change.
            if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;
            normalized += source[i];
        }
        // The view now refers to a local string, which lives until run() has returned its result.
        source = normalized;
    }
    return Parser(source).run();
}

}  // namespace auralith::fluent
