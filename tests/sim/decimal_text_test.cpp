#include "sim/decimal_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sim::flagIsOn;
using sim::formatDecimal;
using sim::parseDecimal;
using sim::toggleFlag;
using sim::truncateTowardZero;

struct FormatCase
{
    double value;
    const char* separator;
    std::string text;
};

// Formatting rounds to 15 significant digits, drops trailing zeros and a bare
// separator, never uses an exponent or grouping, and writes the given separator.
TEST(DecimalTextFormat, WritesShortestFixedPointText)
{
    const std::vector<FormatCase> cases = {
        {0.0, ".", "0"},
        {-0.0, ".", "0"},
        {0.05, ".", "0.05"},
        {0.1 + 0.05, ".", "0.15"}, // the sum is 0.15000000000000002
        {0.1 + 0.2, ".", "0.3"},   // the sum is 0.30000000000000004
        {1.0, ".", "1"},
        {1.05, ".", "1.05"},
        {60.0, ".", "60"},
        {500000.0, ".", "500000"},
        {-0.05, ".", "-0.05"},
        {-339.0, ".", "-339"},
        {1234567.5, ".", "1234567.5"}, // no grouping
        {1e20, ".", "100000000000000000000"},
        {-1e20, ".", "-100000000000000000000"},
        {1e-7, ".", "0.0000001"},
        {0.000123, ".", "0.000123"},
        {1.0 / 3.0, ".", "0.333333333333333"},
        {2.0 / 3.0, ".", "0.666666666666667"},
        {123456789012345678.0, ".", "123456789012346000"},
        {999999999999999.0, ".", "999999999999999"},
        {999999999999999.9, ".", "1000000000000000"}, // rounding carries into a new digit
        {0.9999999999999996, ".", "1"},
        {0.00009999999999999996, ".", "0.0001"},
        {-1e-300, ".", "-0." + std::string(299, '0') + "1"},
        {0.05, ",", "0,05"},
        {-0.05, ",", "-0,05"},
        {1234.5, ",", "1234,5"},
        {60.0, ",", "60"},
        {1e-7, ",", "0,0000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("expected " + c.text + " with separator '" + c.separator + "'");
        EXPECT_EQ(formatDecimal(c.value, c.separator), c.text);
    }
}

// Negative zero, also when it comes out of arithmetic at run time, is written as "0".
TEST(DecimalTextFormat, WritesNegativeZeroAsZero)
{
    volatile double tiny = -1e-320; // volatile: the product must not be folded away
    EXPECT_EQ(formatDecimal(tiny * 0.0), "0");
    EXPECT_EQ(formatDecimal(-0.0, ","), "0");
}

struct ParseCase
{
    const char* text;
    const char* separator;
    double value;
};

// Reading takes the longest leading number in the given separator's notation, and
// anything that does not start with a number reads as 0.
TEST(DecimalTextParse, ReadsLeadingNumber)
{
    const std::vector<ParseCase> cases = {
        {"0", ".", 0.0},
        {"0.05", ".", 0.05},
        {"-0.05", ".", -0.05},
        {"-339", ".", -339.0},
        {"500000", ".", 500000.0},
        {"100000000000000000000", ".", 1e20},
        {"0.0000001", ".", 1e-7},
        {"0,05", ",", 0.05},
        {"-0,05", ",", -0.05},
        {"1234,5", ",", 1234.5},
        {"60", ",", 60.0},
        {"1.5", ",", 1.0}, // a point is not the separator here
        {"12 twips", ".", 12.0},
        {"", ".", 0.0},
        {"", ",", 0.0},
        {"abc", ".", 0.0},
        {" 5", ".", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "' with separator '" + c.separator + "'");
        EXPECT_EQ(parseDecimal(c.text, c.separator), c.value);
    }
}

// Every text the formatter writes reads back to a value that formats to the same text.
TEST(DecimalTextRoundTrip, TextSurvivesReadAndWrite)
{
    const std::vector<std::string> texts = {
        "0",
        "1",
        "-1",
        "0.05",
        "0.15",
        "1.05",
        "60",
        "339",
        "-339",
        "3239",
        "0.0000001",
        "123456.789012345",
        "999999999999999",
        "100000000000000000000",
        "0.333333333333333",
        "-0.05",
    };
    for (const char* separator : {".", ","}) {
        for (std::string text : texts) {
            if (std::string(separator) == ",") {
                if (const auto point = text.find('.'); point != std::string::npos)
                    text.replace(point, 1, ",");
            }
            SCOPED_TRACE(text);
            EXPECT_EQ(formatDecimal(parseDecimal(text, separator), separator), text);
        }
    }
}

// Whole numbers of up to 15 digits are written exactly, and a sum reads back as the
// decimal it should have been rather than the binary sum.
TEST(DecimalTextRoundTrip, ValuesReadBackExactly)
{
    for (double whole :
         {0.0, 1.0, -1.0, 60.0, 339.0, -339.0, 3239.0, 500000.0, 999999999999999.0, -999999999999999.0, 1e20}) {
        SCOPED_TRACE(whole);
        EXPECT_EQ(parseDecimal(formatDecimal(whole)), whole);
        EXPECT_EQ(parseDecimal(formatDecimal(whole, ","), ","), whole);
    }

    struct SumCase
    {
        double sum;
        double decimal;
    };
    const SumCase sums[] = {
        {0.1 + 0.05, 0.15},   {0.1 + 0.2, 0.3}, {1.0 + 0.05, 1.05},   {1.1 + 2.2, 3.3},
        {59.95 + 0.05, 60.0}, {0.3 - 0.1, 0.2}, {-0.1 - 0.05, -0.15},
    };
    for (const auto& c : sums) {
        SCOPED_TRACE(c.decimal);
        EXPECT_EQ(parseDecimal(formatDecimal(c.sum)), c.decimal);
        EXPECT_EQ(parseDecimal(formatDecimal(c.sum, ","), ","), c.decimal);
    }
}

// A stopwatch that keeps its reading as text and adds 0.05 per tick never drifts,
// however long it runs.
TEST(DecimalTextStopwatch, TenMillionTicksReadExactly)
{
    struct Reading
    {
        long step;
        const char* text;
    };
    const Reading readings[] = {
        {1, "0.05"}, {2, "0.1"}, {3, "0.15"}, {20, "1"}, {21, "1.05"}, {1200, "60"}, {10'000'000, "500000"},
    };
    std::string text = "0";
    long step = 0;
    for (const auto& reading : readings) {
        for (; step < reading.step; ++step)
            text = formatDecimal(parseDecimal(text) + 0.05);
        EXPECT_EQ(text, reading.text) << "after " << step << " ticks";
    }
}

// The same stopwatch in a locale whose separator is a comma.
TEST(DecimalTextStopwatch, CommaLocaleReadings)
{
    const char* const expected[] = {"0,05", "0,1", "0,15", "0,2", "0,25"};
    std::string text = "0";
    for (const char* reading : expected) {
        text = formatDecimal(parseDecimal(text, ",") + 0.05, ",");
        EXPECT_EQ(text, reading);
    }
}

// Truncation cuts toward zero on both sides of it.
TEST(DecimalTextTruncate, CutsTowardZero)
{
    const struct
    {
        double in;
        double out;
    } cases[] = {
        {2.9, 2.0}, {-2.9, -2.0}, {339.99999, 339.0}, {3.0, 3.0}, {-3.0, -3.0}, {0.5, 0.0}, {-0.5, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(truncateTowardZero(c.in), c.out);
    }
}

// A flag toggles between "0" and "-1" (bitwise complement) and reads as on when non-zero.
TEST(DecimalTextFlag, TogglesAndReads)
{
    const struct
    {
        const char* flag;
        const char* toggled;
        bool on;
    } cases[] = {
        {"0", "-1", false}, {"-1", "0", true}, {"1", "-2", true},
        {"5", "-6", true},  {"", "-1", false}, // an empty tag is off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("flag '") + c.flag + "'");
        EXPECT_EQ(toggleFlag(c.flag), c.toggled);
        EXPECT_EQ(flagIsOn(c.flag), c.on);
    }
    EXPECT_EQ(toggleFlag(toggleFlag("0")), "0");
    EXPECT_TRUE(flagIsOn(toggleFlag("0")));
    EXPECT_FALSE(flagIsOn(toggleFlag("-1")));
}

} // namespace
