// The hero editor's checks at the edges of their ranges, without a window.

#include "editors/hero/hero_rules.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace oskelin::hero {
namespace {

struct AttributeCase {
    std::array<const char*, 5> texts;  // Text(0) to Text(4)
    const char* message;               // "" when the check passes
};

class CheckHeroAttributesTest : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(CheckHeroAttributesTest, BoundsAreInclusiveAndComparedBeforeRounding) {
    const AttributeCase& c = GetParam();
    std::array<QString, kAttributeRows> texts;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        texts[i] = QString::fromLatin1(c.texts[i]);
    }
    texts[kSpellPointsRow] = QStringLiteral("not tested");
    EXPECT_EQ(CheckHeroAttributes(texts).value_or(QString()).toStdString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CheckHeroAttributesTest,
    ::testing::Values(AttributeCase{{"0", "0", "0", "0", "0"}, ""},
                      AttributeCase{{"255", "255", "255", "255", "1000000"}, ""},
                      AttributeCase{{"254.6", "-0", " 12 ", "+3", "999999.9"}, ""},
                      AttributeCase{{"255.4", "0", "0", "0", "0"}, "Attack Skill Value Out of Range (0 - 255)"},
                      AttributeCase{{"0", "-0.01", "0", "0", "0"}, "Defense Skill Value Out of Range (0 - 255)"},
                      AttributeCase{{"0", "0", "256", "0", "0"}, "Spell Power Value Out of Range (0 - 255)"},
                      AttributeCase{{"0", "0", "0", "1000", "0"}, "Knowledge Value Out of Range (0 - 255)"},
                      AttributeCase{{"0", "0", "0", "0", "1000000.01"},
                                    "Experience Points Value Out of Range (0 - 1000000)"},
                      // A box without a number fails in its turn, ahead of later boxes.
                      AttributeCase{{"", "300", "0", "0", "0"}, "Attack Skill Value Is Not a Number"},
                      AttributeCase{{"0", "0", "-", "-1", "0"}, "Spell Power Value Is Not a Number"}),
    [](const auto& info) {
        const auto& t = info.param.texts;
        return oskelin::testing::TextsCaseName({t[0], t[1], t[2], t[3], t[4]});
    });

struct TroopCase {
    const char* type;
    const char* amount;
    const char* message;
};

class CheckHeroTroopsTest : public ::testing::TestWithParam<TroopCase> {};

TEST_P(CheckHeroTroopsTest, TypeAndAmountAgreeInSlotThree) {
    const TroopCase& c = GetParam();
    std::array<TroopRowInput, kHeroTroopSlots> rows;
    for (TroopRowInput& row : rows) {
        row.Type = kNone;
        row.Amount = QStringLiteral("0");
    }
    rows[2].Type = QString::fromLatin1(c.type);
    rows[2].Amount = QString::fromLatin1(c.amount);
    EXPECT_EQ(CheckHeroTroops(rows).value_or(QString()).toStdString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Edges, CheckHeroTroopsTest,
                         ::testing::Values(TroopCase{"None", "0", ""}, TroopCase{"None", "0.0", ""},
                                           TroopCase{"None", "0.4", "Slot 3 Error - No Troop Type"},
                                           TroopCase{"None", "-1", "Slot 3 Error - No Troop Type"},
                                           TroopCase{"Archer", "0", "Slot 3 Error - No Troop Amount"},
                                           TroopCase{"NONE", "0", "Slot 3 Error - No Troop Amount"},
                                           TroopCase{"Archer", "0.4", ""}, TroopCase{"Archer", "-3", ""},
                                           TroopCase{"anything", "7", ""},
                                           TroopCase{"None", "", "Slot 3 Error - Amount Is Not a Number"}),
                         [](const auto& info) {
                             return oskelin::testing::TextsCaseName({info.param.type, info.param.amount});
                         });

}  // namespace
}  // namespace oskelin::hero
