// The resolver walks the pattern tree and appends straight into one output
// string. Term arguments are literals by grammar, so a term's scope is just
// the list of its named arguments. The patterns being formatted are kept on a
// stack: meeting one again is a cycle, and the stack's height bounds the
// nesting of references; a count of the expressions being written bounds the
// recursion as a whole.
#include "i18n/fluent_bundle.hpp"

#include <unicode/uloc.h>
#include <unicode/unumberformatter.h>
#include <unicode/upluralrules.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace auralith::fluent {

// Owns the ICU handle, closed once when the bundle goes. A null handle means ICU could not open
// the language, and plural_category() then answers "other".
struct FluentBundle::PluralRules {
    UPluralRules* rules = nullptr;
    ~PluralRules() {
        if (rules != nullptr) uplrules_close(rules);
    }
};

namespace {

constexpr std::array<std::string_view, 6> plural_categories = {"zero", "one", "two", "few", "many", "other"};

// Pads but never rounds: 2.5 with two digits becomes "2.50", 3 becomes "3.00", and 2.125 stays
// "2.125". NaN and the infinities return early, without padding.
void append_number(std::string& out, double n, std::uint8_t fraction_digits) {
    if (std::isnan(n)) {
        out += "NaN";
        return;
    }
    if (std::isinf(n)) {
        out += n < 0 ? "-\u221E" : "\u221E";
        return;
    }
    if (n == 0.0) n = 0.0;  // "-0" would be read aloud as "minus zero"
    // Plain decimal of the largest double needs 309 digits, of the smallest
    // subnormal 326 characters.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n, std::chars_format::fixed);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    out += text;
    if (fraction_digits == 0) return;
    const auto dot = text.find('.');
    const std::size_t have = dot == std::string_view::npos ? 0 : text.size() - dot - 1;
    if (dot == std::string_view::npos) out += '.';
    if (have < fraction_digits) out.append(fraction_digits - have, '0');
}

// A selector's value. A number keeps the fraction digits it was written
// with ("1.50" has 2): they show when it is written and count when its
// plural category is chosen.
struct Value {
    // The kind none stands for a value that could not be found; choose() then falls to the default
    // variant.
    enum class Kind : std::uint8_t { none, number, text };
    Kind kind = Kind::none;
    double number = 0.0;
    std::uint8_t fraction_digits = 0;
    std::string text;
};

// State of one format call. format_pattern() makes a new one each time, so the counters and the
// stop flag start fresh, while the bundle, the arguments and the error list are borrowed and must
// outlive it.
class Resolver {
public:
    Resolver(const FluentBundle& bundle, std::span<const FluentArg> args, std::vector<std::string>& errors)
        : bundle_(bundle), args_(args), errors_(errors) {}

    void write_pattern(const Pattern& pattern, std::string& out);

private:
    const FluentBundle& bundle_;
    std::span<const FluentArg> args_;
    std::vector<std::string>& errors_;
    // Named arguments of the term being formatted; null outside terms.
    const std::vector<NamedArgument>* term_args_ = nullptr;
    // Compared by address, so two patterns with equal text are not mistaken for a cycle.
    std::vector<const Pattern*> active_;
    std::size_t depth_ = 0;  // expressions being written inside one another
    std::size_t placeables_ = 0;
    // Once set, no further pattern is written, and stop() adds no second error while the nested
    // calls unwind.
    bool stopped_ = false;

    void error(std::string message) { errors_.push_back(std::move(message)); }
    void stop(std::string message) {
        if (!stopped_) error(std::move(message));
        stopped_ = true;
    }

    void write_expression(const Expression& expression, std::string& out);
    void write_node(const Expression& expression, std::string& out);
    void write_term(const TermReference& ref, std::string& out);
    Value resolve(const Expression& expression);
    Value variable(const VariableReference& ref);
    const Variant& choose(const SelectExpression& select, const Value& selector) const;
};

void Resolver::write_pattern(const Pattern& pattern, std::string& out) {
    if (stopped_) return;
    // Only patterns still open count as a cycle: a message used twice side by side has left the
    // stack before its second use.
    if (std::find(active_.begin(), active_.end(), &pattern) != active_.end()) {
        error("Cyclic reference");
        out += "{???}";
        return;
    }
    if (active_.size() >= max_nesting) {
        error("References are nested too deeply");
        out += "{???}";
        return;
    }
    active_.push_back(&pattern);
    for (const auto& element : pattern.elements) {
        // Leaves the loop rather than the function, so that the pattern is still popped below.
        if (stopped_) break;
        if (const auto* text = std::get_if<std::string>(&element)) {
            out += *text;
        } else if (++placeables_ > max_placeables_per_format) {
            // The count covers all nested patterns, which holds back fan-out: a message with ten
            // references to one with ten references to one with ten placeables would need 10 + 100
            // + 1000 and stops at the 1001st.
            stop("Too many placeables expanded: the limit is " + std::to_string(max_placeables_per_format));
        } else {
            write_expression(*std::get<std::unique_ptr<Expression>>(element), out);
        }
        // Checked after each element, so the text can pass the limit by one piece before
        // formatting stops. The string may be a selector's own, which is measured apart from the
        // main text.
        if (out.size() > max_formatted_bytes) stop("The formatted text is too long");
    }
    active_.pop_back();
}

void Resolver::write_expression(const Expression& expression, std::string& out) {
    // Placeables nest up to max_nesting deep in one pattern, and patterns
    // reference one another up to max_nesting deep; together they would
    // recurse far deeper than either, so the whole depth is bounded too.
    if (depth_ >= max_format_depth) {
        error("Placeables are nested too deeply");
        out += "{???}";
        return;
    }
    ++depth_;
    write_node(expression, out);
    --depth_;
}

// Writes a placeable's text. Where a name cannot be resolved, a placeholder with that name takes
// its place and an error is recorded, except for an argument a term was not given, which causes no
// error.
void Resolver::write_node(const Expression& expression, std::string& out) {
    const auto& node = expression.node;
    if (const auto* literal = std::get_if<StringLiteral>(&node)) {
        out += literal->value;
    } else if (const auto* number = std::get_if<NumberLiteral>(&node)) {
        append_number(out, number->value, number->fraction_digits);
    } else if (const auto* var = std::get_if<VariableReference>(&node)) {
        const auto value = variable(*var);
        if (value.kind == Value::Kind::number) {
            append_number(out, value.number, value.fraction_digits);
        } else if (value.kind == Value::Kind::text) {
            out += value.text;
        } else {
            out += "{$" + var->id + "}";
        }
    } else if (const auto* ref = std::get_if<MessageReference>(&node)) {
        // term_args_ is not touched here, so a message referenced inside a term still sees that
        // term's arguments.
        const auto* message = bundle_.message(ref->id);
        if (message == nullptr) {
            error("Unknown message: " + ref->id);
            out += "{" + ref->id + "}";
        } else if (ref->attribute) {
            const auto it = std::find_if(message->attributes.begin(), message->attributes.end(),
                                         [&](const Attribute& a) { return a.id == *ref->attribute; });
            if (it == message->attributes.end()) {
                error("Unknown attribute: " + ref->id + "." + *ref->attribute);
                out += "{" + ref->id + "." + *ref->attribute + "}";
            } else {
                write_pattern(it->value, out);
            }
        } else if (!message->value) {
            error("No value: " + ref->id);
            out += "{" + ref->id + "}";
        } else {
            write_pattern(*message->value, out);
        }
    } else if (const auto* term = std::get_if<TermReference>(&node)) {
        write_term(*term, out);
    } else if (const auto* function = std::get_if<FunctionReference>(&node)) {
        // No function is implemented, so the arguments of a call are never evaluated.
        error("Unknown function: " + function->id + "()");
        out += "{" + function->id + "()}";
    } else if (const auto* select = std::get_if<SelectExpression>(&node)) {
        const auto selector = resolve(*select->selector);
        // The chosen variant is a pattern of its own and goes on the active stack, so nested
        // selects count towards max_nesting as references do.
        write_pattern(choose(*select, selector).value, out);
    } else if (const auto* nested = std::get_if<NestedPlaceable>(&node)) {
        write_expression(*nested->inner, out);
    }
}

// Formats a term's value, or the named attribute, with the arguments written at the reference.
// Positional arguments are ignored.
void Resolver::write_term(const TermReference& ref, std::string& out) {
    const auto* term = bundle_.term(ref.id);
    if (term == nullptr) {
        error("Unknown term: -" + ref.id);
        out += "{-" + ref.id + "}";
        return;
    }
    const Pattern* pattern = &term->value;
    if (ref.attribute) {
        const auto it = std::find_if(term->attributes.begin(), term->attributes.end(),
                                     [&](const Attribute& a) { return a.id == *ref.attribute; });
        if (it == term->attributes.end()) {
            error("Unknown attribute: -" + ref.id + "." + *ref.attribute);
            out += "{-" + ref.id + "." + *ref.attribute + "}";
            return;
        }
        pattern = &it->value;
    }
    // A term sees only the arguments written at its reference; restored
    // afterwards so a term inside a term does not leak its arguments out.
    static const std::vector<NamedArgument> no_arguments;
    const auto* saved = term_args_;
    // Null means outside a term, so a reference without arguments points to the empty list; null
    // would let the term read the program's variables.
    term_args_ = ref.arguments ? &ref.arguments->named : &no_arguments;
    write_pattern(*pattern, out);
    term_args_ = saved;
}

// Looks a variable up in exactly one scope: the term's arguments when inside a term, the caller's
// otherwise, with no fallback between them.
Value Resolver::variable(const VariableReference& ref) {
    Value value;
    if (term_args_ != nullptr) {
        // Inside a term an argument not passed is simply absent.
        for (const auto& named : *term_args_) {
            if (named.name != ref.id) continue;
            if (const auto* number = std::get_if<NumberLiteral>(&named.value)) {
                value.kind = Value::Kind::number;
                value.number = number->value;
                value.fraction_digits = number->fraction_digits;
            } else {
                value.kind = Value::Kind::text;
                value.text = std::get<StringLiteral>(named.value).value;
            }
        }
        // Kind none without an error: {$case} prints as "{$case}", and a select on it takes its
        // default.
        return value;
    }
    // Backwards, so that the last of several arguments with one name is found first.
    for (auto it = args_.rbegin(); it != args_.rend(); ++it) {
        if (it->name != ref.id) continue;
        if (const auto* number = std::get_if<double>(&it->value)) {
            value.kind = Value::Kind::number;
            // A double carries no written digits, so 1.0 from the program prints as "1" and is
            // "one" in English.
            value.number = *number;
        } else {
            value.kind = Value::Kind::text;
            value.text = std::get<std::string>(it->value);
        }
        return value;
    }
    error("Unknown variable: $" + ref.id);
    return value;
}

// Evaluates a selector, keeping numbers as numbers so that choose() can compare them and pick a
// plural category. Writing them to text first would lose both.
Value Resolver::resolve(const Expression& expression) {
    const auto& node = expression.node;
    Value value;
    if (const auto* literal = std::get_if<StringLiteral>(&node)) {
        value.kind = Value::Kind::text;
        value.text = literal->value;
    } else if (const auto* number = std::get_if<NumberLiteral>(&node)) {
        value.kind = Value::Kind::number;
        value.number = number->value;
        value.fraction_digits = number->fraction_digits;
    } else if (const auto* var = std::get_if<VariableReference>(&node)) {
        value = variable(*var);
    } else if (const auto* function = std::get_if<FunctionReference>(&node)) {
        // Leaves the kind at none, so the select takes its default variant.
        error("Unknown function: " + function->id + "()");
    } else {
        value.kind = Value::Kind::text;
        // What the parser lets through to here as a selector is a term attribute, such as
        // -brand.gender, whose text is compared with the variant keys.
        write_expression(expression, value.text);
    }
    return value;
}

// A number tries all number keys before any plural category, whatever their order in the file: for
// 1, the key [1] beats an earlier [one]. A text matches identifier keys only, so "1" does not
// match [1].
const Variant& Resolver::choose(const SelectExpression& select, const Value& selector) const {
    if (selector.kind == Value::Kind::number) {
        for (const auto& variant : select.variants) {
            const auto* key = std::get_if<NumberLiteral>(&variant.key);
            if (key != nullptr && key->value == selector.number) return variant;
        }
        const auto category = bundle_.plural_category(selector.number, selector.fraction_digits);
        for (const auto& variant : select.variants) {
            const auto* key = std::get_if<std::string>(&variant.key);
            if (key != nullptr && *key == category) return variant;
        }
    } else if (selector.kind == Value::Kind::text) {
        for (const auto& variant : select.variants) {
            const auto* key = std::get_if<std::string>(&variant.key);
            if (key != nullptr && *key == selector.text) return variant;
        }
    }
    // The parser refuses a select without a default, so for parsed patterns this index is in
    // range.
    return select.variants[select.default_index];
}

}  // namespace

// Opens the plural rules once. A locale ICU cannot handle does not fail the construction; the
// handle just stays null.
FluentBundle::FluentBundle(std::string locale) : locale_(std::move(locale)), plural_rules_(std::make_unique<PluralRules>()) {
    std::string tag = locale_;
    // uloc_forLanguageTag expects hyphens: "es_MX" becomes "es-MX" and comes back as the ICU id
    // "es_MX".
    std::replace(tag.begin(), tag.end(), '_', '-');
    std::array<char, ULOC_FULLNAME_CAPACITY> icu_id{};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(tag.c_str(), icu_id.data(), static_cast<int32_t>(icu_id.size()), &parsed, &status);
    const char* id = U_SUCCESS(status) && icu_id[0] != '\0' ? icu_id.data() : tag.c_str();
    // ICU calls do nothing when handed a failed status, so it is cleared before the next one.
    status = U_ZERO_ERROR;
    UPluralRules* rules = uplrules_open(id, &status);
    if (U_SUCCESS(status)) {
        plural_rules_->rules = rules;
    } else if (rules != nullptr) {
        uplrules_close(rules);
    }
}

// Defined here because the header only declares PluralRules, and unique_ptr needs the complete
// type to destroy it.
FluentBundle::~FluentBundle() = default;
FluentBundle::FluentBundle(FluentBundle&&) noexcept = default;
FluentBundle& FluentBundle::operator=(FluentBundle&&) noexcept = default;

// Moves entries into two separate tables, so a message "brand" and a term "-brand" can coexist. A
// clash is reported with the line of the later definition, and that entry is dropped.
std::vector<BundleError> FluentBundle::add_resource(Resource&& resource) {
    std::vector<BundleError> errors;
    for (auto& entry : resource.entries) {
        if (auto* message = std::get_if<Message>(&entry)) {
            if (messages_.contains(message->id)) {
                errors.push_back({message->line, "message \"" + message->id + "\" is already defined"});
                continue;
            }
            // A copy, because the message holding the original id is moved in the same call.
            auto id = message->id;
            messages_.emplace(std::move(id), std::move(*message));
        } else if (auto* term = std::get_if<Term>(&entry)) {
            if (terms_.contains(term->id)) {
                errors.push_back({term->line, "term \"-" + term->id + "\" is already defined"});
                continue;
            }
            auto id = term->id;
            terms_.emplace(std::move(id), std::move(*term));
        }
    }
    resource.entries.clear();
    return errors;
}

const Message* FluentBundle::message(std::string_view id) const {
    const auto it = messages_.find(id);
    return it == messages_.end() ? nullptr : &it->second;
}

const Term* FluentBundle::term(std::string_view id) const {
    const auto it = terms_.find(id);
    return it == terms_.end() ? nullptr : &it->second;
}

std::string FluentBundle::format_pattern(const Pattern& pattern, std::span<const FluentArg> args,
                                         std::vector<std::string>& errors) const {
    std::string out;
    // Most catalogue texts are a single piece of text: no resolver needed.
    if (pattern.elements.size() == 1) {
        if (const auto* text = std::get_if<std::string>(&pattern.elements.front())) return *text;
    }
    Resolver(*this, args, errors).write_pattern(pattern, out);
    return out;
}

namespace {

std::string_view category_of(std::span<const UChar> keyword) {
    for (const auto category : plural_categories) {
        if (std::equal(category.begin(), category.end(), keyword.begin(), keyword.end(),
                       [](char a, UChar b) { return static_cast<UChar>(a) == b; })) {
            return category;
        }
    }
    return "other";
}

// Selects on the decimal text `text`, which has exactly `fraction_digits`
// digits after its dot, so that written zeros count as visible fraction
// digits. Nothing when ICU cannot format it.
std::optional<std::string_view> select_formatted(const UPluralRules* rules, const std::string& text,
                                                 std::size_t fraction_digits) {
    // Two digits give the skeleton ".00", exactly two decimals. ICU then sees "1.50" with both
    // digits rather than 1.5.
    std::u16string skeleton = u".";
    skeleton.append(fraction_digits, u'0');
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormatter* formatter =
        unumf_openForSkeletonAndLocale(skeleton.data(), static_cast<int32_t>(skeleton.size()), "", &status);
    UFormattedNumber* formatted = unumf_openResult(&status);
    std::optional<std::string_view> category;
    // No check between the calls: after a failure the later ones return at once, and the status is
    // tested once below.
    unumf_formatDecimal(formatter, text.data(), static_cast<int32_t>(text.size()), formatted, &status);
    std::array<UChar, 16> keyword{};
    const auto length =
        uplrules_selectFormatted(rules, formatted, keyword.data(), static_cast<int32_t>(keyword.size()), &status);
    // ICU reports the full length even when the buffer is too small, so the length is bounded
    // before the span is made.
    if (U_SUCCESS(status) && length > 0 && length <= static_cast<int32_t>(keyword.size()))
        category = category_of(std::span(keyword.data(), static_cast<std::size_t>(length)));
    if (formatted != nullptr) unumf_closeResult(formatted);
    if (formatter != nullptr) unumf_close(formatter);
    return category;
}

}  // namespace

std::string_view FluentBundle::plural_category(double n, std::uint8_t fraction_digits) const {
    // The pointer itself is null in a bundle that has been moved from.
    if (plural_rules_ == nullptr || plural_rules_->rules == nullptr) return "other";
    // The category belongs to the number as it is written: "1.0" has a
    // visible fraction digit and is "other" in English, where "1" is "one".
    // Whole numbers select directly; anything written with a fraction goes
    // through ICU's formatter with exactly the digits we write.
    const std::string text = format_number(n, fraction_digits);
    // The digits are counted in the finished text, not taken from the parameter: 2.5 with 0
    // requested still has one.
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        if (const auto category = select_formatted(plural_rules_->rules, text, text.size() - dot - 1)) return *category;
    }
    std::array<UChar, 16> keyword{};
    UErrorCode status = U_ZERO_ERROR;
    // Whole numbers arrive here, and so does a fraction ICU could not format; that one is judged
    // by its value alone, without its written zeros.
    const auto length = uplrules_select(plural_rules_->rules, n, keyword.data(), static_cast<int32_t>(keyword.size()), &status);
    if (U_FAILURE(status) || length <= 0 || length > static_cast<int32_t>(keyword.size())) return "other";
    return category_of(std::span(keyword.data(), static_cast<std::size_t>(length)));
}

// Shares append_number() with the resolver, so plural_category() judges the same digits that are
// printed.
std::string format_number(double n, std::uint8_t fraction_digits) {
    std::string out;
    append_number(out, n, fraction_digits);
    return out;
}

}  // namespace auralith::fluent
