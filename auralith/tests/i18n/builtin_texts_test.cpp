/*
 * Checks the built-in English, Spanish and Portuguese texts, from the embedded .ftl bytes up to
 * the formatted string. Each file is parsed and reduced to a list of keys, arguments and groups,
 * and the three lists must be equal, so a translation can't lose a message, rename an argument or
 * change the order unnoticed. Other tests pin the plural form of the distance messages and the
 * exact wording of a table of texts. Adding a message therefore means changing all three files and
 * the counts here.
 */
#include <auralith/i18n.hpp>

#include "i18n/builtin.hpp"
#include "i18n/embedded.hpp"
#include "i18n/fluent_syntax.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace auralith {
namespace {

using namespace fluent;

// What must agree between the three languages: each message with its
// arguments and group, in order.
struct Shape {
    std::string key;
    // A set, because a translation may use its variables in another order or more than once; only
    // which ones it uses has to agree.
    std::set<std::string> arguments;
    std::string group;
    bool operator==(const Shape&) const = default;
};

// Declared ahead because patterns hold expressions and expressions hold patterns, so the two
// overloads call each other.
void collect(const Pattern& pattern, std::set<std::string>& out);

void collect(const Expression& expression, std::set<std::string>& out) {
    if (const auto* var = std::get_if<VariableReference>(&expression.node)) out.insert(var->id);
    if (const auto* select = std::get_if<SelectExpression>(&expression.node)) {
        // The selector is searched as well as the variants, so a variable that only picks the
        // plural form is still found.
        collect(*select->selector, out);
        for (const auto& variant : select->variants) collect(variant.value, out);
    }
    if (const auto* nested = std::get_if<NestedPlaceable>(&expression.node)) collect(*nested->inner, out);
}

void collect(const Pattern& pattern, std::set<std::string>& out) {
    for (const auto& element : pattern.elements) {
        // Plain text elements hold no variables, so only placeables are followed.
        if (const auto* expr = std::get_if<std::unique_ptr<Expression>>(&element)) collect(**expr, out);
    }
}

// Finds a file by name, "en" giving "en.ftl". A language that isn't embedded gives an empty view
// and no failure of its own, which is why the first test asserts that the text isn't empty.
std::string_view builtin_text(std::string_view language) {
    const auto name = std::string(language) + ".ftl";
    for (const auto& file : auralith_builtin_locales()) {
        if (file.name == name) return file.bytes;
    }
    return {};
}

TEST(BuiltinTexts, ParseCleanlyAndAgreeInKeysArgumentsAndGroups) {
    std::vector<std::vector<Shape>> shapes;
    for (const char* language : {"en", "es", "pt"}) {
        SCOPED_TRACE(language);
        const auto text = builtin_text(language);
        ASSERT_FALSE(text.empty());
        const auto resource = parse(text);
        EXPECT_TRUE(resource.errors.empty());
        std::vector<Shape> shape;
        std::string group;
        for (const auto& entry : resource.entries) {
            if (const auto* comment = std::get_if<Comment>(&entry); comment != nullptr && comment->level == 2) {
                // A level 2 comment opens a group that holds for the messages after it until the
                // next such comment. Messages before the first one get an empty group.
                group = comment->text;
            }
            // Terms and junk would be skipped by the message check below and so stay out of the
            // comparison; they have to fail here.
            EXPECT_FALSE(std::holds_alternative<Term>(entry));
            EXPECT_FALSE(std::holds_alternative<Junk>(entry));
            const auto* message = std::get_if<Message>(&entry);
            if (message == nullptr) continue;
            // Attributes aren't collected into the shape, so a difference in them between
            // languages would not show up.
            EXPECT_TRUE(message->attributes.empty()) << message->id;
            ASSERT_TRUE(message->value.has_value()) << message->id;
            Shape s{message->id, {}, group};
            collect(*message->value, s.arguments);
            shape.push_back(std::move(s));
        }
        EXPECT_EQ(shape.size(), 101u);
        std::set<std::string> unique;
        for (const auto& s : shape) unique.insert(s.key);
        // As many distinct keys as messages means that no key is defined twice in one language.
        EXPECT_EQ(unique.size(), 101u);
        shapes.push_back(std::move(shape));
    }
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0], shapes[1]);
    // Comparing English with each of the others is enough, since equality then holds between
    // Spanish and Portuguese too. The vectors are compared item by item, so the order of messages
    // counts.
    EXPECT_EQ(shapes[0], shapes[2]);

    std::set<std::string> groups;
    for (const auto& s : shapes[0]) groups.insert(s.group);
    EXPECT_EQ(groups.size(), 14u);
    const auto meters = std::find_if(shapes[0].begin(), shapes[0].end(), [](const Shape& s) { return s.key == "distance-meters"; });
    ASSERT_NE(meters, shapes[0].end());
    EXPECT_EQ(meters->arguments, (std::set<std::string>{"n", "shown"}));
}

TEST(BuiltinTexts, DistancesSelectOnThePluralOfN) {
    const auto resource = parse(builtin_text("en"));
    for (const auto& entry : resource.entries) {
        const auto* message = std::get_if<Message>(&entry);
        if (message == nullptr || !message->id.starts_with("distance-")) continue;
        SCOPED_TRACE(message->id);
        // The whole message must be one select, with no text before or after it. The assertion
        // also guards the access to the first element.
        ASSERT_EQ(message->value->elements.size(), 1u);
        const auto& expr = *std::get<std::unique_ptr<Expression>>(message->value->elements[0]);
        const auto& select = std::get<SelectExpression>(expr.node);
        EXPECT_EQ(std::get<VariableReference>(select.selector->node).id, "n");
        ASSERT_EQ(select.variants.size(), 2u);
        EXPECT_EQ(std::get<std::string>(select.variants[0].key), "one");
        EXPECT_EQ(std::get<std::string>(select.variants[1].key), "other");
        // Indexes count from 0, so the default is the "other" variant, which serves a number that
        // has no variant of its own.
        EXPECT_EQ(select.default_index, 1u);
    }
    I18n i18n;
    EXPECT_EQ(i18n.tr("distance-meters", {{"n", 1}, {"shown", "1"}}), "1 meter");
    // In English only a plain 1 is "one", so 2.5 takes the plural "steps".
    EXPECT_EQ(i18n.tr("distance-steps", {{"n", 2.5}, {"shown", "2.5"}}), "2.5 steps");
}

// One message and its wording in each language, written as Fluent source, with placeables spelled
// out.
struct Given {
    const char* key;
    const char* en;
    const char* es;
    const char* pt;
};

// The texts the engine's own code speaks, word for word.
const Given given[] = {
    {"role-button", "button", "botón", "botão"},
    {"role-edit", "edit field", "campo de edición", "campo de edição"},
    {"role-selector", "selector", "selector", "seletor"},
    {"role-slider", "slider", "control deslizante", "controle deslizante"},
    {"role-tab", "tab", "pestaña", "aba"},
    {"role-number", "number", "número", "número"},
    {"role-checkbox", "check box", "casilla", "caixa de seleção"},
    {"checkbox-checked", "checked", "marcada", "marcada"},
    {"checkbox-unchecked", "not checked", "no marcada", "desmarcada"},
    {"menu-position", "{ $index } of { $total }", "{ $index } de { $total }", "{ $index } de { $total }"},
    {"menu-unavailable", "unavailable", "no disponible", "indisponível"},
    {"menu-no-tooltip", "no description", "sin descripción", "sem descrição"},
    {"text-deleted", "deleted", "borrado", "apagado"},
    {"text-empty", "blank", "en blanco", "em branco"},
    {"text-space", "space", "espacio", "espaço"},
    {"text-hint", "Use the arrows to read line by line, or Enter to read everything.",
     "Usa las flechas para leer línea a línea, o Intro para leerlo todo.",
     "Use as setas para ler linha por linha, ou Enter para ler tudo."},
    {"settings-title", "Settings", "Opciones", "Configurações"},
    {"settings-language", "Language", "Idioma", "Idioma"},
    {"settings-on", "on", "activado", "ativado"},
    {"settings-off", "off", "desactivado", "desativado"},
    {"settings-volume-master", "Master volume", "Volumen general", "Volume geral"},
    {"settings-volume-sfx", "Sound effects volume", "Volumen de efectos", "Volume dos efeitos"},
    {"settings-volume-music", "Music volume", "Volumen de música", "Volume da música"},
    {"settings-volume-ui", "Interface volume", "Volumen de interfaz", "Volume da interface"},
    {"settings-volume-voice", "Voice volume", "Volumen de voz", "Volume da voz"},
};

TEST(BuiltinTexts, GivenTextsAreVerbatim) {
    // Stops the build when a row is added or removed without changing the number.
    static_assert(std::size(given) == 25);
    auto bundles = i18n::builtin_bundles();
    ASSERT_EQ(bundles.size(), 3u);
    // Formatting with arguments that spell themselves shows the source text.
    const std::vector<TrArg> self = {{"index", "{ $index }"}, {"total", "{ $total }"}};
    for (const auto& g : given) {
        for (const auto& [language, expected] : {std::pair{"en", g.en}, {"es", g.es}, {"pt", g.pt}}) {
            SCOPED_TRACE(std::string(language) + " " + g.key);
            const auto& bundle = bundles.at(language);
            const auto* message = bundle.message(g.key);
            ASSERT_NE(message, nullptr);
            std::vector<std::string> errors;
            // An argument's text is put in as it is and not parsed again, so "{ $index }" survives
            // formatting and the result can be compared with the source.
            EXPECT_EQ(bundle.format_pattern(*message->value, self, errors), expected);
            EXPECT_TRUE(errors.empty());
        }
    }
}

}  // namespace
}  // namespace auralith
