// SPDX-License-Identifier: GPL-3.0-or-later
// The troop-row rule the castle garrison and the hero's troops share, and its words in each
// window, without a window.

#include "records/troop_rule.h"

#include <gtest/gtest.h>

#include <string>

#include "records/number_text.h"
#include "records/refusal_text.h"

namespace oskelin::troops {
namespace {

// Tests the rules for one troop row from typed text to message. An amount is read as a number,
// checked against the creature choice, rounded to a signed word, and a broken rule is turned into
// the wording of the castle or the hero window. The parameterized cases cover rounding at the
// edges of the word, where no value is expected if the result does not fit; the plain tests cover
// the rest.
struct CountCase {
    const char* name;
    double amount;
    std::optional<std::int16_t> count;
};

// Cases show by their names, in ctest's list as in failures.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class CountOfTest : public ::testing::TestWithParam<CountCase> {};

// Rounding comes before the range check, so ties at the edges differ: 32767.5 goes to the even
// 32768 and is out, while -32768.5 goes to the even -32768 and still fits.
TEST_P(CountOfTest, RoundsHalfToEvenAndFitsASignedWord) { EXPECT_EQ(CountOf(GetParam().amount), GetParam().count); }

INSTANTIATE_TEST_SUITE_P(Edges, CountOfTest,
                         ::testing::Values(CountCase{"Top", 32767, 32767},
                                           CountCase{"TopPlusAHalfRoundsUpAndOut", 32767.5, std::nullopt},
                                           CountCase{"TopPlusLessThanAHalf", 32767.4, 32767},
                                           CountCase{"Bottom", -32768, -32768},
                                           CountCase{"BottomMinusAHalfRoundsToEven", -32768.5, -32768},
                                           CountCase{"BottomMinusMoreThanAHalf", -32768.6, std::nullopt},
                                           CountCase{"HalfToEvenDown", 12.5, 12}, CountCase{"HalfToEvenUp", 13.5, 14}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// The first argument is true when no creature is chosen. Text that is not a number is reported
// first, whatever that argument says.
TEST(TroopRuleTest, TypeAndAmountAgreeAndAnAmountWithoutANumberComesFirst) {
    EXPECT_EQ(CheckTypeAndAmount(true, ReadNumber("abc")), Refusal::Rule::TroopAmountNotANumber);
    EXPECT_EQ(CheckTypeAndAmount(false, ReadNumber("")), Refusal::Rule::TroopAmountNotANumber);
    // An amount of 0.4 counts as not zero here, so it needs a creature although it would round to
    // 0. "-0" counts as zero.
    EXPECT_EQ(CheckTypeAndAmount(true, ReadNumber("0.4")), Refusal::Rule::NoTroopType);
    EXPECT_EQ(CheckTypeAndAmount(false, ReadNumber("-0")), Refusal::Rule::NoTroopAmount);
    EXPECT_EQ(CheckTypeAndAmount(true, ReadNumber(" 0 ")), std::nullopt);
    EXPECT_EQ(CheckTypeAndAmount(false, ReadNumber("0.4")), std::nullopt);  // compared before rounding
}

// The arguments are the chosen creature, the count, the table and the stored code. Code 65 is the
// last one the table knows here and 66 is unknown; a zero count or a chosen creature makes the
// stored code irrelevant.
TEST(TroopRuleTest, UnknownStoredCodeMattersOnlyBesideACountWithoutAChosenCreature) {
    CreatureTable creatures;
    EXPECT_TRUE(LeavesUnknownTroop(std::nullopt, 5, creatures, 66));
    EXPECT_FALSE(LeavesUnknownTroop(std::nullopt, 5, creatures, 65));
    EXPECT_FALSE(LeavesUnknownTroop(std::nullopt, 0, creatures, 66));
    EXPECT_FALSE(LeavesUnknownTroop(std::uint8_t{3}, 5, creatures, 66));
}

// Compares the exact texts, down to "Not A Number" for the castle and "Not a Number" for the hero,
// so the two wordings must not be merged.
TEST(TroopRuleTest, EachWindowKeepsItsOwnWordingForTwoFaults) {
    const Vocabulary tables;
    const auto message = [&tables](int slot, Refusal::Rule rule, RefusingEditor editor = RefusingEditor::Castle,
                                   std::string text = {}) {
        return RefusalMessage({.What = rule, .Slot = slot, .Text = std::move(text)}, editor, tables);
    };
    EXPECT_EQ(message(2, Refusal::Rule::TroopAmountNotANumber), "Slot 2 Error - Amount Is Not A Number");
    EXPECT_EQ(message(2, Refusal::Rule::TroopAmountNotANumber, RefusingEditor::Hero),
              "Slot 2 Error - Amount Is Not a Number");
    EXPECT_EQ(message(5, Refusal::Rule::TroopAmountOutOfRange), "Slot 5 Error - Amount Must Be From -32768 To 32767");
    EXPECT_EQ(message(5, Refusal::Rule::TroopAmountOutOfRange, RefusingEditor::Hero),
              "Slot 5 Error - Amount Out of Range (-32768 - 32767)");
    EXPECT_EQ(message(1, Refusal::Rule::UnknownTroopType), "Slot 1 Error - Unknown Troop Type");
    EXPECT_EQ(message(3, Refusal::Rule::NoTroopType), "Slot 3 Error - No Troop Type");
    EXPECT_EQ(message(4, Refusal::Rule::NoTroopAmount), "Slot 4 Error - No Troop Amount");
    EXPECT_EQ(message(4, Refusal::Rule::TroopAmountBelowZero, RefusingEditor::Hero), "Slot 4 Error - Amount Below 0");
    // A typed text is quoted as it stands, a "%1" in it too.
    EXPECT_EQ(message(1, Refusal::Rule::NoSuchEntry, RefusingEditor::Castle, "Dragon %1"),
              "Slot 1 Error - No Creature Named \"Dragon %1\"");
}

}  // namespace
}  // namespace oskelin::troops
