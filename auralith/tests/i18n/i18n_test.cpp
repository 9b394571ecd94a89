/*
 * Checks how texts are found, how catalogues are loaded and how a language is chosen, using small
 * Fluent files written to a temporary folder. An I18n test fills its folder first, then calls
 * I18n::load, and reads texts through tr and has, often after set_language has moved the current
 * language. Where the folder has no text for a key, the built-in texts show through. Tests that
 * look at messages create a log::Capture before the calls that log them.
 */
#include <auralith/i18n.hpp>
#include <auralith/log.hpp>

#include <gtest/gtest.h>
#include <support/test_support.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace auralith {
namespace {

namespace fs = std::filesystem;
using spdlog::level::debug;
using spdlog::level::warn;

using testing::ScopedEnv;
using testing::TempDir;

// The keys are spread over the files so that a different step gives the first hit each time: game
// text then built-in text of the current language, the same pair for the default language, and
// built-in English last.
TEST(I18n, LookupFollowsTheFiveSteps) {
    TempDir dir;
    // "shared" stands in both es and pt to show that the current language wins, while
    // "role-button" is overridden in es alone.
    dir.write("es.ftl", "only-es = es game\nrole-button = ES GAME BUTTON\nshared = es shared\n");
    dir.write("pt.ftl", "only-pt = pt game\nshared = pt shared\nmenu-position = posição { $index }\n");
    dir.write("es-ES.ftl", "locale-name = España\n");
    dir.write("fr.ftl", "locale-name = français\n");
    dir.write("de.ftl", "locale-name = Deutsch\n");

    auto i18n = I18n::load(dir.path(), "es");
    ASSERT_TRUE(i18n.set_language("pt"));
    EXPECT_EQ(i18n.tr("shared"), "pt shared");                      // 1: game, current language
    // The pt override uses only $index, so the extra "total" argument is ignored without harm to
    // the text.
    EXPECT_EQ(i18n.tr("menu-position", {{"index", 3}, {"total", 10}}), "posição 3");
    // The default language es has a game text for this key, yet the built-in Portuguese one wins,
    // so step 2 comes before step 3.
    EXPECT_EQ(i18n.tr("role-button"), "botão");                     // 2: built-in of the current language
    EXPECT_EQ(i18n.tr("only-es"), "es game");                       // 3: game, default language
    ASSERT_TRUE(i18n.set_language("es"));
    EXPECT_EQ(i18n.tr("menu-position", {{"index", 3}, {"total", 10}}), "3 de 10");  // override is pt's only
    EXPECT_EQ(i18n.tr("role-button"), "ES GAME BUTTON");

    ASSERT_TRUE(i18n.set_language("es-ES"));
    EXPECT_EQ(i18n.tr("role-tab"), "pestaña");  // primary subtag of es-ES
    ASSERT_TRUE(i18n.set_language("fr"));
    EXPECT_EQ(i18n.tr("role-edit"), "campo de edición");  // 4: built-in of the default language

    // With de as default and fr as current, neither file has "role-edit", which leaves English as
    // the last resort.
    auto german_default = I18n::load(dir.path(), "de");
    ASSERT_TRUE(german_default.set_language("fr"));
    EXPECT_EQ(german_default.tr("role-edit"), "edit field");  // 5: built-in English
}

TEST(I18n, MissingKeysReadAsTheKey) {
    TempDir dir;
    dir.write("en.ftl", "greeting = Hello { $name }\n");
    auto i18n = I18n::load(dir.path(), "en");
    log::Capture capture;
    EXPECT_EQ(i18n.tr("no-such-key"), "no-such-key");
    EXPECT_FALSE(i18n.has("no-such-key"));
    EXPECT_TRUE(capture.contains(debug, "i18n: missing key no-such-key"));

    // A placeholder without its argument stays in the text, printed without the inner spaces: "{
    // $name }" becomes "{$name}". The lookup still succeeds and only logs at debug level.
    EXPECT_EQ(i18n.tr("greeting"), "Hello {$name}");
    EXPECT_TRUE(capture.contains(debug, "i18n: greeting: Unknown variable: $name"));
    EXPECT_EQ(i18n.tr("greeting", {{"name", "Ana"}}), "Hello Ana");
}

// A key of the form message.attribute reads an attribute. tr resolves such keys, but has answers
// true only for a message with a value of its own.
TEST(I18n, AttributeKeys) {
    TempDir dir;
    dir.write("en.ftl", "item = Sword\n    .tooltip = A sharp sword\nonly-attrs =\n    .label = Label\n");
    dir.write("pt.ftl", "other = x\n");
    auto i18n = I18n::load(dir.path(), "en");
    EXPECT_EQ(i18n.tr("item.tooltip"), "A sharp sword");
    EXPECT_TRUE(i18n.has("item"));
    EXPECT_FALSE(i18n.has("item.tooltip"));
    EXPECT_EQ(i18n.tr("only-attrs.label"), "Label");
    EXPECT_FALSE(i18n.has("only-attrs"));  // no value: would be spoken as its key
    EXPECT_EQ(i18n.tr("only-attrs"), "only-attrs");
    // The message exists but the attribute does not, so the whole key comes back, just as for an
    // unknown message.
    EXPECT_EQ(i18n.tr("item.missing"), "item.missing");

    // A bundle without the message passes the key on to the next one.
    ASSERT_TRUE(i18n.set_language("pt"));
    EXPECT_EQ(i18n.tr("item.tooltip"), "A sharp sword");
}

// Of all these entries only en, es and pt become languages. The rest cover a wrong extension, a
// bad id and bad encoding.
TEST(I18n, LoadingFilesFoldersAndWarnings) {
    TempDir dir;
    dir.write("en.ftl", "locale-name = English\nhello = Hello\n");
    dir.write("es.ftl", "locale-name = Español\nhello = Hola\n!!! broken line\nbye = Adiós\n");
    dir.write("notes.txt", "not a catalogue\n");
    dir.write("my notes.ftl", "a = b\n");
    dir.write("verylonglanguage.ftl", "a = b\n");
    // Both files of the folder go into one pt bundle. They clash on "same", where the text from
    // a.ftl is kept and b.ftl gets the warning.
    dir.write("pt/a.ftl", "hello = Olá\nsame = first\n");
    dir.write("pt/b.ftl", "same = second\nbye = Tchau\n");
    dir.write("pt/readme.txt", "ignored\n");
    // The bytes FF and FE cannot occur in valid UTF-8.
    dir.write("de.ftl", std::string("hello = \xFF\xFE\n"));

    log::Capture capture;
    auto i18n = I18n::load(dir.path(), "es");
    EXPECT_EQ(i18n.language_ids(), (std::vector<std::string>{"en", "es", "pt"}));
    EXPECT_EQ(i18n.current_language(), "es");
    EXPECT_EQ(i18n.default_language(), "es");

    EXPECT_TRUE(capture.contains(warn, "i18n: my notes is not a language id"));
    EXPECT_TRUE(capture.contains(warn, "i18n: verylonglanguage is not a language id"));
    EXPECT_TRUE(capture.contains(warn, "i18n: es: parse error es.ftl:3: "));
    EXPECT_TRUE(capture.contains(warn, "i18n: pt: pt/b.ftl:1: message \"same\" is already defined"));
    EXPECT_FALSE(capture.contains("notes.txt"));
    EXPECT_FALSE(capture.contains("i18n: de"));  // not UTF-8: skipped without a word
    std::size_t warnings = 0;
    for (const auto& record : capture.records()) warnings += record.level == warn ? 1 : 0;
    // Two bad ids, one parse error and one duplicate make four, so nothing else in the folder,
    // such as pt/readme.txt, may warn.
    EXPECT_EQ(warnings, 4u);

    EXPECT_EQ(i18n.tr("bye"), "Adiós");  // entries around the broken one survive
    ASSERT_TRUE(i18n.set_language("pt"));
    EXPECT_EQ(i18n.tr("hello"), "Olá");
    EXPECT_EQ(i18n.tr("same"), "first");
    EXPECT_EQ(i18n.tr("bye"), "Tchau");

    const auto languages = i18n.languages();
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[0].id, "en");
    EXPECT_EQ(languages[0].name, "English");
    EXPECT_EQ(languages[1].name, "Español");
    EXPECT_EQ(languages[2].name, "pt");  // no "locale-name": the id stands
}

// An existing empty folder and a path that does not exist must behave alike. The requested "es" is
// not loaded, so English becomes current even though built-in Spanish texts exist.
TEST(I18n, EmptyOrMissingFolderRunsInEnglishOnTheBuiltInTexts) {
    TempDir dir;
    for (const auto& folder : {dir.path(), dir.path() / "missing"}) {
        log::Capture capture;
        auto i18n = I18n::load(folder, "es");
        EXPECT_TRUE(capture.contains(warn, "i18n: no locales found in " + folder.string()));
        EXPECT_EQ(i18n.language_ids(), std::vector<std::string>{"en"});
        EXPECT_EQ(i18n.current_language(), "en");
        EXPECT_EQ(i18n.tr("role-button"), "button");
        EXPECT_TRUE(i18n.has("role-button"));
    }
    I18n plain;
    EXPECT_EQ(plain.tr("checkbox-checked"), "checked");
}

// The two sources of es are not merged: es.ftl replaces the folder's bundle whole, so
// "only-folder" is gone.
TEST(I18n, LanguageGivenAsFileAndFolderIsListedOnceWithTheLaterBundle) {
    TempDir dir;
    dir.write("en.ftl", "x = en\n");
    dir.write("es/a.ftl", "x = folder\nonly-folder = f\n");
    dir.write("es.ftl", "x = file\n");
    dir.write("fr.ftl", "x = fr\n");
    auto i18n = I18n::load(dir.path(), "es");
    EXPECT_EQ(i18n.language_ids(), (std::vector<std::string>{"en", "es", "fr"}));
    EXPECT_EQ(i18n.tr("x"), "file");
    EXPECT_FALSE(i18n.has("only-folder"));
}

// "de" has no file, so the first listed language, en, becomes both default and current.
TEST(I18n, SetLanguageIsExactAndDefaultFallsToTheFirstLanguage) {
    TempDir dir;
    dir.write("en.ftl", "x = en\n");
    dir.write("fr.ftl", "x = fr\n");
    auto i18n = I18n::load(dir.path(), "de");
    EXPECT_EQ(i18n.default_language(), "en");
    // A differing case or an added region is refused, with no fallback from fr-FR to fr, and a
    // refused call leaves the current language as it was.
    EXPECT_FALSE(i18n.set_language("EN"));
    EXPECT_FALSE(i18n.set_language("fr-FR"));
    EXPECT_EQ(i18n.current_language(), "en");
    EXPECT_TRUE(i18n.set_language("fr"));
    EXPECT_EQ(i18n.tr("x"), "fr");
}

TEST(I18n, SystemLanguageFromThePosixLocale) {
    TempDir dir;
    dir.write("en.ftl", "x = en\n");
    dir.write("es.ftl", "x = es\n");
    dir.write("pt-BR.ftl", "x = pt\n");
    // Loaded once, before the environment changes, so the rows pass only if system_language reads
    // the variables when it is called.
    const auto i18n = I18n::load(dir.path(), "en");

    struct Case {
        const char* language;
        const char* lc_all;
        const char* lang;
        const char* expected;
    };
    // "es_MX.UTF-8" loses its codeset and matches es by its primary subtag, while de has no file
    // and ends at en. In "es:en" the first entry wins over LANG. "C" and "POSIX" name no language,
    // and LC_ALL=POSIX does not let LANG's es through.
    const Case table[] = {
        {nullptr, nullptr, "es_MX.UTF-8", "es"},
        {nullptr, nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, "pt_BR.UTF-8@variant", "pt-BR"},  // case and separator do not matter
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {"es:en", nullptr, "pt_BR.UTF-8", "es"},
        {nullptr, "POSIX", "es_ES.UTF-8", "en"},  // LC_ALL rules over LANG
        {nullptr, "ES_es", nullptr, "es"},
    };
    for (const auto& c : table) {
        // The null checks are needed because building a std::string from a null pointer is
        // undefined.
        SCOPED_TRACE(std::string(c.lang ? c.lang : "-") + " " + (c.language ? c.language : "-"));
        ScopedEnv env;
        const auto set_or_clear = [&env](const char* name, const char* value) {
            if (value != nullptr)
                env.set(name, value);
            else
                env.unset(name);
        };
        set_or_clear("LANGUAGE", c.language);
        set_or_clear("LC_ALL", c.lc_all);
        // LC_MESSAGES ranks between LC_ALL and LANG, so a value set on the machine running the
        // test could otherwise decide the LANG rows.
        env.unset("LC_MESSAGES");
        set_or_clear("LANG", c.lang);
        EXPECT_EQ(i18n.system_language(), c.expected);
    }
}

// The files hold nothing but "locale-name". They make the languages selectable while
// "menu-position" still comes from the built-in texts.
TEST(I18n, MenuPositionInTheBuiltInLanguages) {
    TempDir dir;
    dir.write("en.ftl", "locale-name = English\n");
    dir.write("es.ftl", "locale-name = Español\n");
    dir.write("pt.ftl", "locale-name = Português\n");
    auto i18n = I18n::load(dir.path(), "en");
    const std::map<std::string, std::string> expected = {{"en", "3 of 10"}, {"es", "3 de 10"}, {"pt", "3 de 10"}};
    for (const auto& [language, text] : expected) {
        ASSERT_TRUE(i18n.set_language(language));
        EXPECT_EQ(i18n.tr("menu-position", {{"index", 3}, {"total", 10}}), text);
    }
    log::Capture capture;
    // The map runs in key order and leaves pt current, so English has to be chosen again.
    ASSERT_TRUE(i18n.set_language("en"));
    EXPECT_EQ(i18n.tr("menu-position", {{"index", 3}}), "3 of {$total}");
    EXPECT_TRUE(capture.contains(debug, "i18n: menu-position: Unknown variable: $total"));
}

TEST(LanguageId, Syntax) {
    // Hyphen and underscore both separate subtags, and regions may be digits, as in es_419. Only
    // the shape counts: "readme" passes as well.
    for (const char* good : {"en", "es", "pt-BR", "es_419", "zh-Hant-TW", "sr-Latn", "de-CH-1996", "ca-ES-valencia",
                             "ast", "readme"}) {
        EXPECT_TRUE(i18n::is_language_id(good)) << good;
    }
    // These fail on an empty string, a single letter, a space, a sixteen-letter subtag, an empty
    // subtag at either end or in the middle, a leading digit, a trailing one-letter subtag, a dot
    // and a non-ASCII letter.
    for (const char* bad : {"", "e", "english language", "verylonglanguage", "en-", "-en", "en--US", "1en", "en-US-x",
                            "es.ftl", "espa\xC3\xB1ol"}) {
        EXPECT_FALSE(i18n::is_language_id(bad)) << bad;
    }
}

}  // namespace
}  // namespace auralith
