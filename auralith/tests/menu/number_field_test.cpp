/*
 * Exercises a bounded numeric menu field from construction, through display, to committing typed
 * text. The constructor rounds and clamps the starting value, value_text() shows the pending edit
 * text or else the formatted value with its unit, and commit() parses the pending text, clears it
 * and reports whether the value changed. The fields are public and the tests alter them after
 * construction, so commit() has to cope with bounds and decimals the constructor did not see.
 */
#include <auralith/fatal_error.hpp>
#include <auralith/menu/number_field.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace auralith {
namespace {

TEST(NumberField, NewClampsAndRoundsToAWholeNumber) {
    // Rounding comes before clamping: 7.6 becomes 8, then 5. Halves round away from zero, so 2.5
    // gives 3 and -2.5 gives -3.
    EXPECT_EQ(NumberField(7.6, 1, 5, 1).value, 5.0);
    EXPECT_EQ(NumberField(2.5, 0, 10, 1).value, 3.0);
    EXPECT_EQ(NumberField(-2.5, -10, 10, 1).value, -3.0);
    // -0.4 rounds to negative zero, which must be shown without its sign.
    EXPECT_EQ(NumberField(-0.4, -1, 1, 1).value_text(), "0");
    EXPECT_EQ(NumberField(0.2, 0.1, 0.3, 1).value, 0.1);  // rounded to 0, clamped again
    NumberField f(1, 1, 9, 1);
    EXPECT_EQ(f.decimals, 0u);
    EXPECT_TRUE(f.unit.empty());
    EXPECT_FALSE(f.edit);
}

TEST(NumberField, BrokenBoundsAreFatal) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    try {
        NumberField(1, 5, 1, 1);
        FAIL();
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), "$min > max, or either was NaN. min = 5, max = 1");
    }
    EXPECT_THROW(NumberField(1, nan, 1, 1), FatalError);
    EXPECT_THROW(NumberField(1, 0, nan, 1), FatalError);
    // Built with good bounds that are broken afterwards, so this throw can come only from
    // commit().
    NumberField f(1, 0, 9, 1);
    f.min = 10;
    f.edit = "3";
    EXPECT_THROW(f.commit(), FatalError);
}

TEST(NumberField, ValueText) {
    struct Case {
        double value;
        std::uint32_t decimals;
        std::string unit;
        std::string text;
    };
    // Trailing zeros are dropped, so 100 with 3 decimals stays "100". 0.125 is an exact tie and
    // formats to the even digit, "0.12", unlike the constructor's rounding away from zero.
    const std::vector<Case> cases = {
        {1.5, 2, "", "1.5"},  {2, 2, "", "2"},    {3, 0, "m", "3 m"},   {-0.001, 2, "", "0"},
        {2.5, 1, "", "2.5"},  {-4, 0, "", "-4"},  {100, 3, "", "100"},  {0.125, 2, "", "0.12"},
        {1e6, 0, "", "1000000"},
    };
    for (const auto& c : cases) {
        NumberField f(0, -1e9, 1e9, 1);
        f.value = c.value;
        f.decimals = c.decimals;
        f.unit = c.unit;
        EXPECT_EQ(f.value_text(), c.text) << c.value << " " << c.decimals;
    }
    NumberField f(0, 0, 99, 1);
    f.edit = "0012";
    f.unit = "m";
    EXPECT_EQ(f.value_text(), "0012");  // the edit text as it is, no unit
    f.edit.reset();
    // One past the largest accepted count: 65535 below still formats.
    f.decimals = 65536;
    try {
        (void)f.value_text();
        FAIL();
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), "Formatting argument out of range");
    }
    f.decimals = 65535;
    EXPECT_EQ(f.value_text(), "0 m");
}

TEST(NumberField, CommitParsesTheWholeText) {
    struct Case {
        double min, max;
        std::uint32_t decimals;
        std::string edit;
        double value;
        bool changed;
    };
    // Parsed numbers are rounded to the field's decimals and clamped: "7" in 1 to 5 gives 5, and
    // "0.05" with one decimal gives 0.1. Text that is no finite number, such as "nan" or 400
    // nines, leaves the value alone, and "0" parses but changes nothing.
    const std::vector<Case> cases = {
        {0, 99, 0, "12", 12, true},  {1, 5, 0, "7", 5, true},       {0, 9, 0, "2.6", 3, true},
        {0, 9, 1, "0.05", 0.1, true}, {0, 9, 0, "-", 0, false},     {0, 9, 0, "", 0, false},
        {0, 9, 0, "1.2.3", 0, false}, {0, 9, 0, "12x", 0, false},   {-5, 5, 0, "-3", -3, true},
        {0, 9, 0, "0", 0, false},     {0, 9, 0, "nan", 0, false},   {0, 9, 400, "1.5", 1.5, true},
        {0, 9, 0, std::string(400, '9'), 0, false},
    };
    for (const auto& c : cases) {
        // The start value 0 is clamped too, so with a minimum of 1 the field begins at 1.
        NumberField f(0, c.min, c.max, 1);
        const double before = f.value;
        f.decimals = c.decimals;
        f.edit = c.edit;
        EXPECT_EQ(f.commit(), c.changed) << c.edit;
        EXPECT_FALSE(f.edit);
        EXPECT_EQ(f.value, c.changed ? c.value : before) << c.edit;
        EXPECT_FALSE(std::isnan(f.value));
        // The first commit used up the edit text, so a second one has nothing to apply.
        EXPECT_FALSE(f.commit());
    }
    // Hundreds of decimals would overflow the scale: the value stays a number.
    NumberField big(0, -1e300, 1e300, 1);
    big.decimals = 400;
    big.edit = "123456.789";
    EXPECT_TRUE(big.commit());
    EXPECT_EQ(big.value, 123456.789);
}

}  // namespace
}  // namespace auralith
