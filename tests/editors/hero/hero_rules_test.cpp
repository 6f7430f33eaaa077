// SPDX-License-Identifier: GPL-3.0-or-later
// The hero editor's checks at the edges of their ranges, without a window.

#include "editors/hero/hero_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace oskelin::hero {
namespace {

// One row of the attribute table. The name becomes part of the gtest name, so it must be unique
// within its suite and hold only letters, digits or underscores. The message is compared whole, so
// a change of wording in the checks has to be made here too.
struct AttributeCase {
    const char* name;
    std::array<const char*, 5> texts;  // Text(0) to Text(4)
    const char* message;               // "" when the check passes
};

// Cases show by their names, in ctest's list as in failures.
void PrintTo(const AttributeCase& c, std::ostream* out) { *out << c.name; }

class CheckHeroAttributesTest : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(CheckHeroAttributesTest, BoundsAreInclusiveAndComparedBeforeRounding) {
    const AttributeCase& c = GetParam();
    std::array<QString, kAttributeRows> texts;
    // The loop ends at the five texts of the case. The array is larger, and its spell points row
    // is filled separately below.
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        texts[i] = QString::fromLatin1(c.texts[i]);
    }
    // This text is no number, yet the cases that expect an empty message still pass. That pins
    // down that CheckHeroAttributes leaves the spell points row alone; PlanHeroSave checks it at a
    // later step.
    texts[kSpellPointsRow] = QStringLiteral("not tested");
    EXPECT_EQ(CheckHeroAttributes(texts).Message.toStdString(), c.message);
}

// The fractions are chosen so that rounding first would change the verdict: 255.4 would become
// 255, -0.01 would become 0 and 1000000.01 would become 1000000, and all three would then pass.
// The last two cases hold a second bad box further on (300 in defense, -1 in knowledge), so they
// fail if a later box is reported first.
INSTANTIATE_TEST_SUITE_P(
    Edges, CheckHeroAttributesTest,
    ::testing::Values(
        AttributeCase{"AllZero", {"0", "0", "0", "0", "0"}, ""},
        AttributeCase{"AllAtTheirLimits", {"255", "255", "255", "255", "1000000"}, ""},
        AttributeCase{"FractionsSignsAndBlanksWithin", {"254.6", "-0", " 12 ", "+3", "999999.9"}, ""},
        AttributeCase{"AttackJustAbove", {"255.4", "0", "0", "0", "0"}, "Attack Skill Value Out of Range (0 - 255)"},
        AttributeCase{"DefenseJustBelow", {"0", "-0.01", "0", "0", "0"}, "Defense Skill Value Out of Range (0 - 255)"},
        AttributeCase{"SpellPowerAbove", {"0", "0", "256", "0", "0"}, "Spell Power Value Out of Range (0 - 255)"},
        AttributeCase{"KnowledgeAbove", {"0", "0", "0", "1000", "0"}, "Knowledge Value Out of Range (0 - 255)"},
        AttributeCase{"ExperienceJustAbove",
                      {"0", "0", "0", "0", "1000000.01"},
                      "Experience Points Value Out of Range (0 - 1000000)"},
        // A box without a number fails in its turn, ahead of later boxes.
        AttributeCase{"EmptyAttackBeforeALaterRange", {"", "300", "0", "0", "0"}, "Attack Skill Value Is Not a Number"},
        AttributeCase{"LoneSignIsNotANumber", {"0", "0", "-", "-1", "0"}, "Spell Power Value Is Not a Number"}),
    [](const ::testing::TestParamInfo<AttributeCase>& info) { return std::string(info.param.name); });

// One row of the troop table: the type and amount typed into a single slot, and the exact message
// expected, empty when the pair is accepted.
struct TroopCase {
    const char* name;
    const char* type;
    const char* amount;
    const char* message;
};

// Cases show by their names, in ctest's list as in failures.
void PrintTo(const TroopCase& c, std::ostream* out) { *out << c.name; }

class CheckHeroTroopsTest : public ::testing::TestWithParam<TroopCase> {};

TEST_P(CheckHeroTroopsTest, TypeAndAmountAgreeInSlotThree) {
    const TroopCase& c = GetParam();
    std::array<TroopRowInput, kHeroTroopSlots> rows;
    // Each slot starts as the empty pair, "None" with 0, which the check accepts, so a message can
    // only come from the slot changed below.
    for (TroopRowInput& row : rows) {
        row.Type = kEmptySlotText;
        row.Amount = QStringLiteral("0");
    }
    // Index 2 is the slot the messages call 3, as they count from 1.
    rows[2].Type = QString::fromLatin1(c.type);
    rows[2].Amount = QString::fromLatin1(c.amount);
    EXPECT_EQ(CheckHeroTroops(rows).Message.toStdString(), c.message);
}

// The amount is compared with zero as typed, not as rounded: 0.4 beside "None" is an error, while
// 0.4 beside "Archer" is accepted. Only the exact text "None" means an empty slot, so "NONE" with
// 0 is reported as a creature lacking an amount. Negative amounts count as amounts.
INSTANTIATE_TEST_SUITE_P(
    Edges, CheckHeroTroopsTest,
    ::testing::Values(TroopCase{"EmptySlot", "None", "0", ""}, TroopCase{"EmptySlotWithFraction", "None", "0.0", ""},
                      TroopCase{"NoneWithSmallAmount", "None", "0.4", "Slot 3 Error - No Troop Type"},
                      TroopCase{"NoneWithNegativeAmount", "None", "-1", "Slot 3 Error - No Troop Type"},
                      TroopCase{"CreatureWithoutAmount", "Archer", "0", "Slot 3 Error - No Troop Amount"},
                      TroopCase{"NoneInCapitalsIsACreatureText", "NONE", "0", "Slot 3 Error - No Troop Amount"},
                      TroopCase{"AmountComparedBeforeRounding", "Archer", "0.4", ""},
                      TroopCase{"NegativeAmount", "Archer", "-3", ""},
                      TroopCase{"AnyTextWithAmount", "anything", "7", ""},
                      TroopCase{"EmptyAmount", "None", "", "Slot 3 Error - Amount Is Not a Number"}),
    [](const ::testing::TestParamInfo<TroopCase>& info) { return std::string(info.param.name); });

// The whole save plan: every check in its order, from a clean hero with one change (or two, to
// show which check comes first).
HeroInputs CleanHero() {
    HeroInputs inputs;
    // The texts stand in row order: attack, defense, spell power, knowledge, experience, spell
    // points. Each is within its range, so a case that changes one box sees only that box's error.
    inputs.Attributes = {"10", "20", "30", "5", "1000", "50"};
    for (SkillRowInput& row : inputs.Skills) {
        row.Text = kEmptySlotText;
    }
    for (TroopRowInput& row : inputs.Troops) {
        row.Type = kEmptySlotText;
        row.Amount = QStringLiteral("0");
    }
    for (ArtifactInput& box : inputs.Artifacts) {
        box.Text = kEmptySlotText;
    }
    return inputs;
}

// Fills a skill slot as if an entry had been chosen from the list. The slot counts from 0 but
// skill codes from 1, so the list index is the code less one: code 2 is index 1, and the plan
// gives back code 2.
void PickSkill(HeroInputs& inputs, std::size_t slot, int code, const char* level) {
    inputs.Skills[slot] = SkillRowInput{QStringLiteral("picked"), code - 1, std::nullopt, QString::fromLatin1(level)};
}

// One change to a clean hero and the message it should lead to. The change is a plain function
// pointer, so the lambdas in the table can't capture anything.
struct PlanCase {
    const char* name;
    void (*change)(HeroInputs&);
    const char* message;  // "" when the plan is made
};

// Cases show by their names, in ctest's list as in failures.
void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class PlanHeroSaveTest : public ::testing::TestWithParam<PlanCase> {
protected:
    // gtest builds a new fixture for each test, so no test sees tables altered by another.
    Vocabulary tables_;
};

TEST_P(PlanHeroSaveTest, RunsTheChecksInOrder) {
    HeroInputs inputs = CleanHero();
    GetParam().change(inputs);
    const CheckResult<HeroSavePlan> checked = PlanHeroSave(inputs, tables_);
    EXPECT_EQ(checked.Message.toStdString(), GetParam().message);
    // The message and the plan exclude each other: a plan exists exactly when the message is
    // empty.
    EXPECT_EQ(checked.Passed.has_value(), std::string(GetParam().message).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Order, PlanHeroSaveTest,
    ::testing::Values(PlanCase{"CleanHero", [](HeroInputs&) {}, ""},
                      PlanCase{"AttributesBeforeTroops",
                               [](HeroInputs& in) {
                                   in.Attributes[kAttackRow] = "256";
                                   // Not a number, so this would give a slot 1 error if the troops
                                   // were checked before the attributes.
                                   in.Troops[0].Amount = "x";
                               },
                               "Attack Skill Value Out of Range (0 - 255)"},
                      PlanCase{"TroopsBeforeSpellPoints",
                               [](HeroInputs& in) {
                                   in.Troops[1].Amount = "3";
                                   in.Attributes[kSpellPointsRow] = "abc";
                               },
                               "Slot 2 Error - No Troop Type"},
                      PlanCase{"SpellPointsMustBeANumber", [](HeroInputs& in) { in.Attributes[kSpellPointsRow] = ""; },
                               "Spell Points Value Is Not a Number"},
                      PlanCase{"SpellPointsMustFitAWord",
                               [](HeroInputs& in) { in.Attributes[kSpellPointsRow] = "40000"; },
                               "Spell Points Value Out of Range (-32768 - 32767)"},
                      PlanCase{"TroopCountMustFitAWord",
                               [](HeroInputs& in) {
                                   // The fraction puts the amount just past the word's top value
                                   // of 32767; rounded to even it would be 32768, which doesn't
                                   // fit either.
                                   in.Troops[0] = TroopRowInput{"Peasant", 0, "32767.5", 0};
                               },
                               "Slot 1 Error - Amount Out of Range (-32768 - 32767)"},
                      PlanCase{"SkillLevelMustBeANumber", [](HeroInputs& in) { PickSkill(in, 0, 1, ""); },
                               "Skill Slot 1 Error - Level Is Not a Number"},
                      PlanCase{"SkillLevelMustFitAByte", [](HeroInputs& in) { PickSkill(in, 0, 1, "255.5"); },
                               "Skill Slot 1 Error - Level Out of Range (0 - 255)"},
                      PlanCase{"SkillInTwoSlots",
                               [](HeroInputs& in) {
                                   PickSkill(in, 0, 1, "1");
                                   // Slot index 2 repeats code 1 from index 0. The error is
                                   // reported at the later slot and names the earlier one.
                                   PickSkill(in, 2, 1, "2");
                               },
                               "Skill Slot 3 Error - Pathfinding Is Also in Skill Slot 1"},
                      PlanCase{"UnknownStoredTroopBesideACount",
                               [](HeroInputs& in) {
                                   // With -1 no list entry is chosen, so the stored code 70
                                   // decides. It is unknown to the tables, and the count of 5
                                   // beside it makes that an error.
                                   in.Troops[2] = TroopRowInput{"Unknown (code 70)", -1, "5", 70};
                               },
                               "Slot 3 Error - Unknown Troop Type"},
                      PlanCase{"KnownStoredTroopBesideACount",
                               [](HeroInputs& in) {
                                   in.Troops[2] = TroopRowInput{"Goblin", -1, "5", 11};
                               },
                               ""},
                      PlanCase{"SkillsBeforeUnknownTroops",
                               [](HeroInputs& in) {
                                   in.Troops[2] = TroopRowInput{"Unknown (code 70)", -1, "5", 70};
                                   PickSkill(in, 0, 1, "");
                               },
                               "Skill Slot 1 Error - Level Is Not a Number"}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// This shares the fixture with the parameterized tests but has no parameter, so it must not call
// GetParam().
TEST_F(PlanHeroSaveTest, PlanHoldsTheRoundedValuesAndOnlyNewlyPickedArtifacts) {
    HeroInputs inputs = CleanHero();
    // Halves round to the even neighbour: 12.5 gives 12, 13.5 gives 14 and 999999.5 gives 1000000.
    // The troop count 4.5 and skill level 2.5 below give 4 and 2 in the same way.
    inputs.Attributes = {"12.5", "13.5", "0", "255", "999999.5", "-7"};
    inputs.Troops[0] = TroopRowInput{"Peasant", 0, "-3", 9};     // chosen: its code, count as is
    inputs.Troops[1] = TroopRowInput{"Goblins", -1, "4.5", 11};  // typed: the stored code stays
    PickSkill(inputs, 1, 2, "2.5");
    inputs.Artifacts[3] = ArtifactInput{QStringLiteral("picked"), 81};
    inputs.Artifacts[4] = ArtifactInput{QStringLiteral("as read"), -1};
    inputs.CombatSpells[0] = SpellInput{7, true};   // unchanged box keeps its byte
    inputs.CombatSpells[1] = SpellInput{7, false};  // cleared
    inputs.CombatSpells[2] = SpellInput{0, true};   // newly checked

    const CheckResult<HeroSavePlan> checked = PlanHeroSave(inputs, tables_);
    // An assertion that ends the test here, because reading the plan from an empty optional below
    // would be undefined behaviour.
    ASSERT_TRUE(checked.Passed.has_value()) << checked.Message.toStdString();
    const HeroSavePlan& plan = *checked.Passed;
    EXPECT_EQ(plan.Attributes.Attack, 12);
    EXPECT_EQ(plan.Attributes.Defense, 14);
    EXPECT_EQ(plan.Attributes.Knowledge, 255);
    EXPECT_EQ(plan.Attributes.Experience, 1000000);
    EXPECT_EQ(plan.Attributes.SpellPoints, -7);
    // Compared as an optional because 0 is a real creature code and must stay distinct from no
    // code at all.
    EXPECT_EQ(plan.Troops[0].CreatureCode, std::optional<std::uint8_t>(0));
    EXPECT_EQ(plan.Troops[0].Count, -3);
    EXPECT_EQ(plan.Troops[1].CreatureCode, std::nullopt);
    EXPECT_EQ(plan.Troops[1].Count, 4);
    EXPECT_EQ(plan.Skills[1].SkillCode, std::optional<int>(2));
    EXPECT_EQ(plan.Skills[1].Level, 2);
    // Comparing the whole list also shows that the box with index -1 and the untouched boxes add
    // nothing. Box index 3 appears as slot 4.
    EXPECT_EQ(plan.Artifacts, (std::vector<std::pair<int, std::uint8_t>>{{4, 81}}));
    EXPECT_EQ(plan.Spells.CombatSpells[0], 7);
    EXPECT_EQ(plan.Spells.CombatSpells[1], 0);
    EXPECT_EQ(plan.Spells.CombatSpells[2], 1);
}

}  // namespace
}  // namespace oskelin::hero
