// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/number_text.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace oskelin {
namespace {

// Pins down how number fields turn typed text into values and back. A table of texts drives the
// parser, with an empty optional standing for refused text. Separate tests then cover rounding
// into a field's range, writing a number as text, and stepping a text up or down by one.
struct ParseCase {
    const char* text;
    std::optional<double> value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsDecimalsOnly) {
    const ParseCase& c = GetParam();
    // Compares without tolerance, which works because the table's values, such as 12.5 and 0.5,
    // are exact in binary.
    EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

// googletest needs unique test names of letters, digits and underscores, which texts like "-" or
// "1 2" are not, so TextCaseName makes the names.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    ::testing::Values(ParseCase{"12", 12}, ParseCase{"-5", -5}, ParseCase{"+7", 7}, ParseCase{"12.5", 12.5},
                      ParseCase{".5", 0.5}, ParseCase{"3.", 3}, ParseCase{" 42 ", 42}, ParseCase{"007", 7},
                      ParseCase{"32000.5", 32000.5}, ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt},
                      ParseCase{"-", std::nullopt}, ParseCase{"+", std::nullopt}, ParseCase{".", std::nullopt},
                      ParseCase{"1e3", std::nullopt}, ParseCase{"0x10", std::nullopt}, ParseCase{"inf", std::nullopt},
                      ParseCase{"nan", std::nullopt}, ParseCase{"1,000", std::nullopt}, ParseCase{"12a", std::nullopt},
                      ParseCase{"--1", std::nullopt}, ParseCase{"1 2", std::nullopt}),
    [](const auto& info) { return oskelin::testing::TextCaseName(info.param.text); });

// The fault sits at the very end, so a parser that backtracks over the digits would take very long
// here. No time limit is checked; slowness would show only as a long run.
TEST(ParseNumberTest, RefusesALongRunOfDigitsWithAStrayEndQuickly) {
    const QString digits(200000, QLatin1Char('7'));
    EXPECT_EQ(ParseNumber(digits + QLatin1Char('x')), std::nullopt);
    EXPECT_EQ(ParseNumber(digits + QStringLiteral(".5.")), std::nullopt);
    EXPECT_EQ(ParseNumber(QStringLiteral("12.50")), 12.5);
}

TEST(RoundToFieldTest, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(RoundToField(12.5, 0, 32000), 12);
    EXPECT_EQ(RoundToField(13.5, 0, 32000), 14);
    // The limit applies to the rounded value: 31999.5 rounds to the even 32000, which still fits.
    EXPECT_EQ(RoundToField(31999.5, 0, 32000), 32000);
    EXPECT_EQ(RoundToField(-0.5, 0, 255), 0);  // -0 is 0
    EXPECT_EQ(RoundToField(254.6, 0, 255), 255);
    EXPECT_EQ(RoundToField(255.5, 0, 255), std::nullopt);  // rounds to 256
    // Below the minimum as typed, yet accepted, because it rounds to -32768.
    EXPECT_EQ(RoundToField(-32768.4, -32768, 32767), -32768);
    EXPECT_EQ(RoundToField(32767.5, -32768, 32767), std::nullopt);
    // Converting a double this large to an integer type is undefined in C++, so the range has to
    // be checked before any conversion.
    EXPECT_EQ(RoundToField(1e300, -32768, 32767), std::nullopt);
}

TEST(FormatNumberTest, WritesTheShortestDecimalWithoutExponent) {
    EXPECT_EQ(FormatNumber(13.5), "13.5");
    EXPECT_EQ(FormatNumber(-4), "-4");
    EXPECT_EQ(FormatNumber(0.1), "0.1");
    EXPECT_EQ(FormatNumber(1000000), "1000000");
    EXPECT_EQ(FormatNumber(-0.0), "0");
    // Larger than a 64-bit integer can hold, so the digits cannot come from an integer conversion.
    EXPECT_EQ(FormatNumber(1e20), "100000000000000000000");
}

TEST(SpinStepTest, StepsWithinTheLimitsAndLeavesNonNumbersAlone) {
    EXPECT_EQ(StepUp("31999", 32000), "32000");
    EXPECT_EQ(StepUp("32000", 32000), std::nullopt);
    EXPECT_EQ(StepUp("12.5", 32000), "13.5");
    EXPECT_EQ(StepUp("-5", 32000), "-4");
    EXPECT_EQ(StepUp("40000", 32000), std::nullopt);
    EXPECT_EQ(StepDown("0"), std::nullopt);
    EXPECT_EQ(StepDown("40000"), "39999");
    EXPECT_EQ(StepDown("-5"), std::nullopt);
    // The value before the step decides: 0.5 is above 0 and may drop to -0.5, while 0 and -5 are
    // refused.
    EXPECT_EQ(StepDown("0.5"), "-0.5");
    EXPECT_EQ(StepDown("12.5"), "11.5");
    for (const char* text : {"", "abc", "-", "1e3"}) {
        EXPECT_EQ(StepUp(QString::fromLatin1(text), 255), std::nullopt) << text;
        EXPECT_EQ(StepDown(QString::fromLatin1(text)), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace oskelin
