#include "common/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/fault.h"

namespace qv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An inch difference turned into millimetres whose 15-digit text lies just below a half.
const double kJustBelowHalf = (1.375 - 1.3625) * 25.4;

TEST(NumberRule, WhatIsANumber) {
    struct Case {
        const char* text;
        bool number;
    };
    const Case cases[] = {
        {"5", true},      {"-5", true},     {"+5", true},       {".5", true},
        {"5.", true},     {"-.5", true},    {" 1e5 ", true},    {"1E-3", true},
        {"1e+3", true},   {"2.5e03", true}, {"\t7\t", true},    {"  -0  ", true},
        {"1e999", true},  {"", false},      {"-", false},       {".", false},
        {"-.", false},    {" ", false},     {"1e", false},      {"1e+", false},
        {"e5", false},    {".e5", false},   {"1.2.3", false},   {"1,000", false},
        {"1,5", false},   {"0x10", false},  {"inf", false},     {"-inf", false},
        {"nan", false},   {"- 1", false},   {"+-1", false},     {"1 2", false},
        {"1e5.0", false}, {"12abc", false}, {"$5", false},      {"5%", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNumber(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(NumericCheck(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(NumberRule, LenientNumberReadsTheLongestNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12abc", 12},   {"", 0},          {".", 0},          {"  -3.5e2xyz", -350},
        {"1e", 1},       {"1e+", 1},       {"1.2.3", 1.2},    {"1,000", 1},
        {"0x10", 0},     {"inf", 0},       {"nan", 0},        {"abc", 0},
        {"-", 0},        {"-.5", -0.5},    {"5.", 5},         {"  7  ", 7},
        {"2.5E-2mm", 0.025}, {"1e-999", 0}, {"1e308", 1e308}, {"-1.7976931348623157e308", -kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LenientNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberRule, LenientNumberRefusesANumberBeyondADouble) {
    const std::string fourHundredDigits(400, '9');
    for (const std::string& text : {std::string("1e400"), std::string("-1e999"), std::string(" 1E400mm"),
                                    std::string("1.8e308"), fourHundredDigits, "-" + fourHundredDigits + ".5"}) {
        EXPECT_THROW(LenientNumber(text), InputFault) << '"' << text << '"';
    }
}

// A number of a million digits (a paste) whose exponent takes its size back out of range, or into
// it: 0.(a million zeros)1e10000000 is about 10^8999999, 1(a million zeros)e-10000000 about
// 10^-8999999. Its size is that of the digits and the exponent together.
TEST(NumberRule, AMillionDigitsAndTheirExponentReadAtTheirTrueSize) {
    const std::string zeros(1000000, '0');
    struct Case {
        std::string text;
        bool outOfRange;
        double value;  // where in range
    };
    const Case cases[] = {
        {"0." + zeros + "1e10000000", true, 0},
        {"-0." + zeros + "1E+10000000", true, 0},
        {"1" + zeros + "e-10000000", false, 0},
        {"-1" + zeros + "e-10000000", false, 0},
        {"1" + zeros + "e-1000000", false, 1},
        {"0." + zeros + "25e1000003", false, 250},
        {"1" + zeros + "e-999000", true, 0},
        {"0." + zeros + "1e-999999", false, 0},
        {"1" + zeros + "e" + zeros + "1", true, 0},
        {"0." + zeros + "1e-" + zeros + "1", false, 0},
    };
    for (const Case& c : cases) {
        const std::string shown = c.text.substr(0, 12) + "... (" + std::to_string(c.text.size()) + " characters)";
        EXPECT_TRUE(IsNumber(c.text)) << shown;
        if (c.outOfRange) {
            EXPECT_THROW(StrictNumber(c.text), InputFault) << shown;
            EXPECT_THROW(LenientNumber(c.text + "mm"), InputFault) << shown;
            EXPECT_THROW(FormatText(c.text, "0.000"), InputFault) << shown;
        } else {
            EXPECT_EQ(StrictNumber(c.text), c.value) << shown;
            EXPECT_EQ(LenientNumber(c.text + "mm"), c.value) << shown;
        }
    }
}

TEST(NumberRule, StrictNumberReadsOnlyAFiniteNumber) {
    EXPECT_EQ(StrictNumber(" 1e5 "), 1e5);
    EXPECT_EQ(StrictNumber("-.5"), -0.5);
    EXPECT_EQ(StrictNumber("5."), 5.0);
    EXPECT_EQ(StrictNumber("+0.0254"), 0.0254);
    for (const char* text : {"", " ", ".", "-", "abc", "12abc", "1e", "1,000", "0x10", "inf", "nan",
                             "1e999", "-1e999"}) {
        EXPECT_THROW(StrictNumber(text), InputFault) << '"' << text << '"';
    }
}

// Holding a value in single precision: whatever the processor's conversion rounds to a finite
// single passes unchanged; whatever it would round beyond the largest single faults.
TEST(ToSingle, FaultsExactlyWhereTheConversionOverflows) {
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    const double halfway = 0x1.ffffffp127;  // between the largest single and 2^128
    const double belowHalfway = std::nextafter(halfway, 0.0);
    // The boundary is the processor's own: just below rounds to the largest single, at it overflows.
    volatile double probe = belowHalfway;
    EXPECT_EQ(static_cast<float>(probe), kFloatMax);
    probe = halfway;
    EXPECT_TRUE(std::isinf(static_cast<float>(probe)));

    struct Case {
        double value;
        float single;
    };
    const Case passes[] = {
        {static_cast<double>(kFloatMax), kFloatMax},
        {belowHalfway, kFloatMax},
        {-belowHalfway, -kFloatMax},
        {0.1, 0.1f},
        {1e38, 1e38f},
        {static_cast<double>(std::numeric_limits<float>::denorm_min()), std::numeric_limits<float>::denorm_min()},
        {static_cast<double>(std::numeric_limits<float>::min()) / 4, std::numeric_limits<float>::min() / 4},
        {1e-50, 0.0f},
        {0.0, 0.0f},
    };
    for (const Case& c : passes) {
        EXPECT_EQ(ToSingle(c.value), c.single) << c.value;
    }
    EXPECT_TRUE(std::signbit(ToSingle(-0.0)));

    for (double bad : {halfway, -halfway, 0x1p128, 1e39, -1e308, std::numeric_limits<double>::max(), kInf, -kInf,
                       kNaN}) {
        EXPECT_THROW(ToSingle(bad), InputFault) << bad;
    }
}

TEST(PlainText, FifteenSignificantDigitsAsPercentG) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {36.5, "36.5"},
        {1.5e20, "1.5E+20"},
        {1.968504e-5, "1.968504E-05"},
        {0.0, "0"},
        {-0.0, "0"},
        {9.978999999940395, "9.9789999999404"},
        {kJustBelowHalf, "0.317499999999999"},
        {0.1 + 0.2, "0.3"},
        {100000000000000.0, "100000000000000"},
        {1e15, "1E+15"},
        {1e-300, "1E-300"},
        // A double sum that holds a single-precision value shows the single's extra digits.
        {1.0 + static_cast<double>(0.1f), "1.10000000149012"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainText(c.value), c.text) << c.text;
    }
    for (double bad : {kInf, -kInf, kNaN}) {
        EXPECT_THROW(PlainText(bad), InputFault);
    }
}

TEST(PlainText, SingleHasSevenSignificantDigits) {
    EXPECT_EQ(SingleText(1.968504E-05f), "1.968504E-05");
    EXPECT_EQ(SingleText(12345.6789f), "12345.68");
    EXPECT_EQ(SingleText(0.1f), "0.1");
    EXPECT_EQ(SingleText(-0.0f), "0");
    EXPECT_EQ(SingleText(1e7f), "1E+07");
    EXPECT_THROW(SingleText(std::numeric_limits<float>::infinity()), InputFault);
    EXPECT_THROW(SingleText(std::numeric_limits<float>::quiet_NaN()), InputFault);
}

TEST(PatternText, RoundsTheFifteenDigitDecimal) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        // Halves away from zero, on the decimal digits rather than on the binary value.
        {8.1915, "0.000", "8.192"},
        {139.2105, "0.000", "139.211"},
        {216.4995, "0.000", "216.500"},
        {1.15, "0.0", "1.2"},
        {1.005, "0.00", "1.01"},
        {0.03125, "0.0000", "0.0313"},
        {319.5, "0", "320"},
        {-319.5, "0", "-320"},
        {2.5, "0", "3"},
        {0.5, "0", "1"},
        {kJustBelowHalf, "0.000", "0.317"},
        // Carry through every digit, padding, at least one digit before the point.
        {9.9996, "0.000", "10.000"},
        {0.49, "0", "0"},
        {0.25, "0.000000", "0.250000"},
        {123.456, "0.0000000", "123.4560000"},
        {7.0, "0.00000000", "7.00000000"},
        {-0.75, "0.0", "-0.8"},
        // Exponent forms are expanded, not shown.
        {1.5e20, "0.0", "150000000000000000000.0"},
        {1.968504e-5, "0.00000000", "0.00001969"},
        {1.968504e-5, "0.000", "0.000"},
        // A result that reads as zero shows no minus.
        {-0.0001, "0.000", "0.000"},
        {-0.0005, "0.000", "-0.001"},
        {-0.4, "0", "0"},
        {-0.0, "0.00", "0.00"},
        {-1e-20, "0.0", "0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
    }
}

TEST(PatternText, SignedPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {0.2076, "+0.000", "+0.208"},   {0.0, "+0.000", "+0.000"},
        {-0.2076, "+0.000", "-0.208"},  {-0.0001, "+0.000", "+0.000"},
        {12.5, "+0.0", "+12.5"},
        // A literal minus: a positive magnitude written as a negative deviation.
        {0.2076, "-0.000", "-0.208"},   {0.0, "-0.000", "-0.000"},
        {-0.2076, "-0.000", "+0.208"},  {-0.0001, "-0.000", "-0.000"},
        {0.0005, "-0.000", "-0.001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
    }
}

TEST(PatternText, SingleRoundsItsSevenDigitText) {
    EXPECT_EQ(FormatSingle(12345.6789f, "0.000"), "12345.680");
    EXPECT_EQ(FormatSingle(0.1f, "0.000000000"), "0.100000000");
    EXPECT_EQ(FormatSingle(1.968504E-05f, "0.0000000"), "0.0000197");
    EXPECT_EQ(FormatSingle(-0.0001f, "0.000"), "0.000");
    EXPECT_EQ(FormatSingle(0.2076f, "-0.000"), "-0.208");
}

TEST(PatternText, FaultsAndUnknownPatterns) {
    EXPECT_THROW(Format(kInf, "0.000"), InputFault);
    EXPECT_THROW(Format(kNaN, "0"), InputFault);
    EXPECT_THROW(FormatSingle(std::numeric_limits<float>::infinity(), "0"), InputFault);
    for (const char* pattern : {"", "0.", "00", "#.##", "0.0#", "0,000", "+", "-", "++0", "0.000 ",
                                "1.00"}) {
        EXPECT_THROW(Format(1.0, pattern), std::invalid_argument) << '"' << pattern << '"';
    }
}

TEST(PatternText, FormatTextRoundsNumbersAndKeepsOtherText) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* result;
    };
    const Case cases[] = {
        {"abc", "0.000", "abc"},      {"", "0.000", ""},          {"8.1915", "0.000", "8.192"},
        {" 2.5 ", "0", "3"},          {"-0.0001", "0.000", "0.000"}, {"1,000", "0.0", "1,000"},
        {"12abc", "0", "12abc"},      {"inf", "0.0", "inf"},      {".5", "0.00", "0.50"},
        {"1.5E+20", "0", "150000000000000000000"},              {"0.2076", "+0.000", "+0.208"},
        {"0.317499999999999", "0.000", "0.317"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatText(c.text, c.pattern), c.result) << '"' << c.text << "\" with " << c.pattern;
    }
    EXPECT_THROW(FormatText("1e999", "0.0"), InputFault);
    EXPECT_THROW(FormatText("1.0", "0.0#"), std::invalid_argument);
}

TEST(SignPositionText, BlankOrMinusAndNoZeroBeforeThePoint) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.511, " .511"},  {-0.5, "-.5"},          {36.5, " 36.5"},      {-36.5, "-36.5"},
        {0.0, " 0"},       {-0.0, " 0"},           {-1.0, "-1"},         {10.05, " 10.05"},
        {1.5e20, " 1.5E+20"}, {1.968504e-5, " 1.968504E-05"}, {-1.968504e-5, "-1.968504E-05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SignedNumberText(c.value), c.text) << c.text;
    }
    EXPECT_EQ(SignedSingleText(0.511f), " .511");
    EXPECT_EQ(SignedSingleText(-12345.6789f), "-12345.68");
    EXPECT_THROW(SignedNumberText(kNaN), InputFault);
}

TEST(RoundHalfEven, ExactHalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    const Case cases[] = {
        {0.03125, 4, 0.0312}, {0.03135, 4, 0.0314}, {2.5, 0, 2.0},     {-2.5, 0, -2.0},
        {3.5, 0, 4.0},        {1.005, 2, 1.0},      {2.675, 2, 2.68},  {9.995, 2, 10.0},
        {0.0312500001, 4, 0.0313},                  {0.03124, 4, 0.0312},
        {123.456, 5, 123.456}, {1.5e20, 0, 1.5e20}, {kJustBelowHalf, 3, 0.317},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
    }
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.4, 0)));
    EXPECT_THROW(RoundHalfEven(kInf, 2), InputFault);
    EXPECT_THROW(RoundHalfEven(1.0, -1), std::invalid_argument);
}

// The toolkit switches the C locale to the desktop's; a decimal comma there must change nothing.
TEST(NumberRule, IndependentOfTheCLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if ((found = std::setlocale(LC_ALL, name)) != nullptr) break;
    }
    if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(PlainText(1.5), "1.5");
    EXPECT_EQ(SignedNumberText(-0.25), "-.25");
    EXPECT_EQ(StrictNumber("1.5"), 1.5);
    EXPECT_FALSE(IsNumber("1,5"));
    EXPECT_EQ(LenientNumber("2.5e1"), 25.0);
    EXPECT_EQ(FormatText("8.1915", "0.000"), "8.192");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace qv
