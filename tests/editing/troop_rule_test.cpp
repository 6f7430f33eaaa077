// SPDX-License-Identifier: GPL-3.0-or-later
// The troop-row rule the castle garrison and the hero's troops share, without a window.

#include "editing/troop_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace oskelin::troops {
namespace {

// An empty count means that the amount, once rounded, does not fit.
struct CountCase {
    const char* name;
    double amount;
    std::optional<std::int16_t> count;
};

// Cases show by their names, in ctest's list as in failures.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class CountOfTest : public ::testing::TestWithParam<CountCase> {};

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

// The first argument is true for a row without a creature. Such a row needs an amount of zero and
// any other row an amount that is not zero, but a text that is no number is reported before either
// rule is tried.
TEST(TroopRuleTest, TypeAndAmountAgreeAndAnAmountWithoutANumberComesFirst) {
    EXPECT_EQ(CheckTypeAndAmount(true, AmountOf(QStringLiteral("abc"))), Fault::AmountNotANumber);
    EXPECT_EQ(CheckTypeAndAmount(false, AmountOf(QString())), Fault::AmountNotANumber);
    // 0.4 would be stored as 0, yet it counts as an amount here, so a row without a creature is
    // refused.
    EXPECT_EQ(CheckTypeAndAmount(true, AmountOf(QStringLiteral("0.4"))), Fault::NoTroopType);
    // Minus zero equals zero, so it is no amount.
    EXPECT_EQ(CheckTypeAndAmount(false, AmountOf(QStringLiteral("-0"))), Fault::NoTroopAmount);
    EXPECT_EQ(CheckTypeAndAmount(true, AmountOf(QStringLiteral(" 0 "))), std::nullopt);
    EXPECT_EQ(CheckTypeAndAmount(false, AmountOf(QStringLiteral("0.4"))), std::nullopt);  // compared before rounding
}

TEST(TroopRuleTest, UnknownStoredCodeMattersOnlyBesideACountWithoutAChosenCreature) {
    CreatureTable creatures;
    int asked = 0;
    // Makes a reader for a stored code that counts its calls in asked. The code is copied into the
    // inner function because that function outlives this call's parameter.
    const auto stored = [&asked](std::uint8_t code) {
        return [&asked, code] {
            ++asked;
            return code;
        };
    };
    // The table's codes run from 0 to 65, so 66 is the first unknown one and 65 the last known.
    EXPECT_TRUE(LeavesUnknownTroop(std::nullopt, 5, creatures, stored(66)));
    EXPECT_FALSE(LeavesUnknownTroop(std::nullopt, 5, creatures, stored(65)));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(LeavesUnknownTroop(std::nullopt, 0, creatures, stored(66)));
    EXPECT_FALSE(LeavesUnknownTroop(std::uint8_t{3}, 5, creatures, stored(66)));
    EXPECT_EQ(asked, 2);  // the stored code is not read for those rows

    // Arguments are whether the row says "None", then the index of the list entry, where -1 stands
    // for no entry.
    EXPECT_EQ(ChosenCreature(false, 65, creatures), std::optional<std::uint8_t>(65));
    EXPECT_EQ(ChosenCreature(false, 66, creatures), std::nullopt);
    EXPECT_EQ(ChosenCreature(true, 3, creatures), std::nullopt);  // "None" supplies nothing
    EXPECT_EQ(ChosenCreature(false, -1, creatures), std::nullopt);
}

TEST(TroopRuleTest, EachWindowKeepsItsOwnWordingForTwoFaults) {
    // Holds just the two texts that differ between windows; the other three faults below read the
    // same without being given here.
    const Wording castle{"Amount Is Not A Number", "Amount Must Be From -32768 To 32767"};
    // The slot number is printed as passed, so a caller that counts rows from 0 has to add 1.
    EXPECT_EQ(SlotMessage(2, Fault::AmountNotANumber, castle), QStringLiteral("Slot 2 Error - Amount Is Not A Number"));
    EXPECT_EQ(SlotMessage(5, Fault::AmountOutOfRange, castle),
              QStringLiteral("Slot 5 Error - Amount Must Be From -32768 To 32767"));
    EXPECT_EQ(SlotMessage(1, Fault::UnknownTroopType, castle), QStringLiteral("Slot 1 Error - Unknown Troop Type"));
    EXPECT_EQ(SlotMessage(3, Fault::NoTroopType, castle), QStringLiteral("Slot 3 Error - No Troop Type"));
    EXPECT_EQ(SlotMessage(4, Fault::NoTroopAmount, castle), QStringLiteral("Slot 4 Error - No Troop Amount"));
}

}  // namespace
}  // namespace oskelin::troops
