// Speed of the message catalogues: one lookup with two arguments, the parse
// of a large catalogue, and the parse of hostile ones.
#include <auralith/i18n.hpp>

#include "i18n/fluent_bundle.hpp"
#include "i18n/fluent_syntax.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_TrTwoArguments(benchmark::State& state) {
    const auralith::I18n i18n;
    for (auto _ : state) {
        auto text = i18n.tr("menu-position", {{"index", 3}, {"total", 10}});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_TrTwoArguments);

void BM_TrPlural(benchmark::State& state) {
    const auralith::I18n i18n;
    for (auto _ : state) {
        // The number and its written form travel as separate arguments, and the integer here gives
        // a baseline for the fractional case below.
        auto text = i18n.tr("distance-meters", {{"n", 3}, {"shown", "3"}});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_TrPlural);

// A fraction selects on the number as written, through ICU's formatter.
void BM_TrPluralFraction(benchmark::State& state) {
    const auralith::I18n i18n;
    for (auto _ : state) {
        auto text = i18n.tr("distance-meters", {{"n", 2.5}, {"shown", "2.5"}});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_TrPluralFraction);

void BM_TrPlainText(benchmark::State& state) {
    const auralith::I18n i18n;
    for (auto _ : state) {
        auto text = i18n.tr("settings-volume-master");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_TrPlainText);

// A catalogue of about 200 KB mixing the forms games write.
std::string large_catalogue() {
    // A term with an attribute, declared once; the args message of each group refers back to it.
    std::string text = "### A large catalogue\n\n-brand = Insectavia\n    .gender = feminine\n\n";
    // The loop ends on size, not on a count: the check runs before each group, so the text passes
    // 204800 bytes by less than one group. The counter only keeps the ids unique.
    for (int i = 0; text.size() < 200 * 1024; ++i) {
        const auto n = std::to_string(i);
        text += "## Group " + n + "\n\n";
        text += "plain-" + n + " = A plain line of text for entry number " + n + ", spoken as it is.\n";
        text += "args-" + n + " = { $player } plays { $card } against { $enemy } in { -brand }.\n";
        // Fluent strips the indent common to the continuation lines, here four spaces, so the
        // second line keeps two of its six and the blank line stays part of the text.
        text += "multi-" + n + " =\n    The first line of a longer text.\n      An indented second line.\n\n"
                "    A third line after a blank one.\n";
        // Fluent tries the exact number as well as the plural category: in English 0 gives
        // "nothing", 1 gives "1 card" and 5 falls to the starred default, which the syntax
        // requires.
        text += "plural-" + n + " = { $n ->\n    [0] nothing\n    [one] { $n } card\n   *[other] { $n } cards\n}\n";
        text += "attrs-" + n + " = Label " + n + "\n    .tooltip = What label " + n + " does.\n";
        // A literal brace has to be written as a quoted string inside a placeable, while a
        // backslash in plain text stands for itself. The note sits directly above the message, so
        // it attaches to it.
        text += "# A note for translators.\nescaped-" + n + " = Braces {\"{\"} and {\"}\"} and \\ slashes.\n\n";
    }
    return text;
}

void BM_ParseCatalogue200KB(benchmark::State& state) {
    const auto text = large_catalogue();
    // Counted by a separate parse before the loop, so that reading the errors adds nothing to the
    // timed work.
    state.counters["errors"] = static_cast<double>(auralith::fluent::parse(text).errors.size());
    for (auto _ : state) {
        auto resource = auralith::fluent::parse(text);
        benchmark::DoNotOptimize(resource);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseCatalogue200KB)->Unit(benchmark::kMillisecond);

void BM_ParseAndAddCatalogue200KB(benchmark::State& state) {
    const auto text = large_catalogue();
    for (auto _ : state) {
        // A new bundle for each pass, since a reused one would already hold every id. Parsing is
        // timed too, so the cost of adding is the difference from the benchmark above.
        auralith::fluent::FluentBundle bundle("en");
        auto errors = bundle.add_resource(auralith::fluent::parse(text));
        benchmark::DoNotOptimize(errors);
    }
}
BENCHMARK(BM_ParseAndAddCatalogue200KB)->Unit(benchmark::kMillisecond);

// Hostile catalogues of about 1 MB: what an outside file could hold. Both
// must parse in time linear in the file.
std::string many_named_arguments() {
    // All the names differ, so a duplicate check that compared each name with the earlier ones
    // would need about five billion comparisons.
    std::string text = "m = { -t(";
    for (int i = 0; i < 100000; ++i) text += "a" + std::to_string(i) + ": 1, ";
    text += ") }\n";
    return text;
}

std::string many_junk_lines() {
    std::string text;
    // Each line starts like a message id but has no equals sign, so the parser has to give up and
    // recover 100000 times.
    for (int i = 0; i < 100000; ++i) text += "junk line\n";
    return text;
}

void BM_ParseHostile(benchmark::State& state, const std::string& text) {
    state.counters["errors"] = static_cast<double>(auralith::fluent::parse(text).errors.size());
    for (auto _ : state) {
        auto resource = auralith::fluent::parse(text);
        benchmark::DoNotOptimize(resource);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
// The captured expression is evaluated whenever the library enters the function, before its loop,
// so building the text is not timed.
BENCHMARK_CAPTURE(BM_ParseHostile, NamedArguments100k, many_named_arguments())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseHostile, JunkLines100k, many_junk_lines())->Unit(benchmark::kMillisecond);

}  // namespace
