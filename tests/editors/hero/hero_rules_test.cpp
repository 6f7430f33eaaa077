// SPDX-License-Identifier: GPL-3.0-or-later
// The hero model's checks at the edges of their ranges and in their order, without a window, in
// the hero editor's words.

#include <gtest/gtest.h>

#include <string>

#include "editors/hero/hero_refusals.h"

namespace oskelin::hero {
namespace {

// A hero with nothing held: the attributes below, no skill, no troop, no artifact, no spell.
HeroRead CleanRead() {
    HeroRead read;
    read.Attributes = {10, 20, 30, 5, 1000, 50};
    read.Artifacts.fill(kEmptyArtifactSlot);
    return read;
}

class HeroModelTest : public ::testing::Test {
protected:
    // An accepted plan yields the empty string, and a refused one yields the text of its first
    // refusal only. Each case can therefore use "" for success, and when a form has several faults
    // the message shows which check ran first.
    std::string Message(const HeroRead& read, const HeroForm& form) const {
        const Planned<HeroWrite> planned = PlanHero(read, form, tables_);
        return planned ? std::string() : RefusalMessage(planned.First(), tables_).toStdString();
    }

    // Default-constructed, like the temporary Vocabulary in PickSkill, so the names that helper
    // writes into a form are the ones PlanHero looks up here.
    Vocabulary tables_;
};

struct AttributeCase {
    const char* name;
    std::array<const char*, 5> texts;  // Text(0) to Text(4)
    const char* message;               // "" when the check passes
};

// Cases show by their names, in ctest's list as in failures.
void PrintTo(const AttributeCase& c, std::ostream* out) { *out << c.name; }

class CheckHeroAttributesTest : public HeroModelTest, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(CheckHeroAttributesTest, BoundsAreInclusiveAndComparedBeforeRounding) {
    const AttributeCase& c = GetParam();
    const HeroRead read = CleanRead();
    // Starting from the shown hero gives the boxes that the case leaves alone values that pass.
    // The sixth attribute, spell points, is one of them, so a refusal can only come from the five
    // texts written below.
    HeroForm form = ShowHero(read, tables_);
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        form.Attributes[i] = c.texts[i];
    }
    EXPECT_EQ(Message(read, form), c.message);
}

// The raw number is compared, not the rounded one: 255.4 would round to 255 and -0.01 to 0, yet
// both are refused, while 999999.9 is within the limit and passes. In the last case knowledge
// holds -1, also out of range, but spell power comes earlier and its lone sign is reported. The
// names given by the lambda must be unique and made of letters and digits, as GoogleTest requires.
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

struct TroopCase {
    const char* name;
    const char* type;
    const char* amount;
    const char* message;
};

// Cases show by their names, in ctest's list as in failures.
void PrintTo(const TroopCase& c, std::ostream* out) { *out << c.name; }

class CheckHeroTroopsTest : public HeroModelTest, public ::testing::WithParamInterface<TroopCase> {};

TEST_P(CheckHeroTroopsTest, TypeAndAmountAgreeInSlotThree) {
    const TroopCase& c = GetParam();
    const HeroRead read = CleanRead();
    HeroForm form = ShowHero(read, tables_);
    // Index 2 is slot 3 in the messages, which count from 1. Only the text of the type is given,
    // without a list position, so the entry has to be found by its name, as when a user types it.
    form.Troops[2] = {{c.type}, c.amount};
    EXPECT_EQ(Message(read, form), c.message);
}

// Whether an amount is there at all is judged before rounding: 0.4 counts as an amount, so "None"
// is refused with it and "Archer" accepted. The check for a negative count lets -0.4 through,
// which rounds to 0, and stops -3. Only the exact spelling "None" means an empty slot. "NONE" is
// taken as a creature text, so with 0 it lacks an amount, and with 7 it goes on to the name lookup
// and fails there.
INSTANTIATE_TEST_SUITE_P(
    Edges, CheckHeroTroopsTest,
    ::testing::Values(TroopCase{"EmptySlot", "None", "0", ""}, TroopCase{"EmptySlotWithFraction", "None", "0.0", ""},
                      TroopCase{"NoneWithSmallAmount", "None", "0.4", "Slot 3 Error - No Troop Type"},
                      TroopCase{"NoneWithNegativeAmount", "None", "-1", "Slot 3 Error - No Troop Type"},
                      TroopCase{"CreatureWithoutAmount", "Archer", "0", "Slot 3 Error - No Troop Amount"},
                      TroopCase{"NoneInCapitalsIsACreatureText", "NONE", "0", "Slot 3 Error - No Troop Amount"},
                      TroopCase{"AmountComparedBeforeRounding", "Archer", "0.4", ""},
                      // A count below 0 would read as an empty slot: the army would be gone.
                      TroopCase{"NegativeAmount", "Archer", "-3", "Slot 3 Error - Amount Below 0"},
                      TroopCase{"NegativeAmountRoundingToZero", "Archer", "-0.4", ""},
                      TroopCase{"NameInAnyCaseChoosesItsEntry", "pALADIN", "7", ""},
                      TroopCase{"AnyTextWithAmount", "anything", "7", "Slot 3 Error - No Creature Named \"anything\""},
                      TroopCase{"NoneInCapitalsWithAmount", "NONE", "7", "Slot 3 Error - No Creature Named \"NONE\""},
                      TroopCase{"EmptyAmount", "None", "", "Slot 3 Error - Amount Is Not a Number"}),
    [](const ::testing::TestParamInfo<TroopCase>& info) { return std::string(info.param.name); });

// The slot counts from 0 and the code from 1. The second member of the choice is the position in
// the list, one less than the code, so code 1 sits at position 0. The level stays a text so that
// cases can pass an empty or fractional one.
void PickSkill(HeroForm& form, std::size_t slot, int code, const char* level) {
    form.Skills[slot] = SkillRowForm{{Vocabulary().Skills.NameOf(code), code - 1}, level};
}

// A hero read with one unknown creature in troop slot 3, as the editor shows it.
void UnknownTroop(HeroRead& read, HeroForm& form) {
    // Read and form are set together because the form was already filled from the clean hero when
    // this runs. Changing the read alone would leave the form showing an empty slot.
    read.Troops[2] = {70, 5};
    form.Troops[2] = {{"Unknown (code 70)"}, "5"};
}

struct PlanCase {
    const char* name;
    // A plain function pointer takes both UnknownTroop and the lambdas below, as long as those
    // capture nothing.
    void (*change)(HeroRead&, HeroForm&);
    const char* message;  // "" when the plan is made
};

// Cases show by their names, in ctest's list as in failures.
void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class PlanHeroSaveTest : public HeroModelTest, public ::testing::WithParamInterface<PlanCase> {};

// The whole save plan: every check in its order, from a clean hero with one change (or two, to
// show which check comes first).
TEST_P(PlanHeroSaveTest, RunsTheChecksInOrder) {
    HeroRead read = CleanRead();
    HeroForm form = ShowHero(read, tables_);
    GetParam().change(read, form);
    EXPECT_EQ(Message(read, form), GetParam().message);
}

// Cases with two faults pin the order: attributes, then troop types and amounts, then spell
// points; skill levels before unknown stored troops, these before texts that name nothing, and
// among such texts troops before skills and artifacts. Moving a check in PlanHero changes which
// message the user sees first, and these cases fail.
INSTANTIATE_TEST_SUITE_P(
    Order, PlanHeroSaveTest,
    ::testing::Values(
        PlanCase{"CleanHero", [](HeroRead&, HeroForm&) {}, ""},
        PlanCase{"AttributesBeforeTroops",
                 [](HeroRead&, HeroForm& in) {
                     in.Attributes[kAttackRow] = "256";
                     in.Troops[0].Amount = "x";
                 },
                 "Attack Skill Value Out of Range (0 - 255)"},
        PlanCase{"TroopsBeforeSpellPoints",
                 [](HeroRead&, HeroForm& in) {
                     in.Troops[1].Amount = "3";
                     in.Attributes[kSpellPointsRow] = "abc";
                 },
                 "Slot 2 Error - No Troop Type"},
        PlanCase{"SpellPointsMustBeANumber", [](HeroRead&, HeroForm& in) { in.Attributes[kSpellPointsRow] = ""; },
                 "Spell Points Value Is Not a Number"},
        PlanCase{"SpellPointsMustFitAWord", [](HeroRead&, HeroForm& in) { in.Attributes[kSpellPointsRow] = "40000"; },
                 "Spell Points Value Out of Range (-32768 - 32767)"},
        PlanCase{"TroopCountMustFitAWord",
                 [](HeroRead&, HeroForm& in) {
                     // 32767.5 is over the limit as typed and also once rounded, to 32768.
                     in.Troops[0] = {{"Peasant", 0}, "32767.5"};
                 },
                 "Slot 1 Error - Amount Out of Range (-32768 - 32767)"},
        PlanCase{"SkillLevelMustBeANumber", [](HeroRead&, HeroForm& in) { PickSkill(in, 0, 1, ""); },
                 "Skill Slot 1 Error - Level Is Not a Number"},
        PlanCase{"SkillLevelMustFitAByte", [](HeroRead&, HeroForm& in) { PickSkill(in, 0, 1, "255.5"); },
                 "Skill Slot 1 Error - Level Out of Range (0 - 255)"},
        PlanCase{"SkillInTwoSlots",
                 [](HeroRead&, HeroForm& in) {
                     PickSkill(in, 0, 1, "1");
                     // The later slot is the one refused, and the message names the earlier slot
                     // that already holds the skill.
                     PickSkill(in, 2, 1, "2");
                 },
                 "Skill Slot 3 Error - Pathfinding Is Also in Skill Slot 1"},
        PlanCase{"UnknownStoredTroopBesideACount", UnknownTroop, "Slot 3 Error - Unknown Troop Type"},
        PlanCase{"KnownStoredTroopBesideACount",
                 [](HeroRead& read, HeroForm& in) {
                     // The counterpart of UnknownTroop: the count is the same, but code 11 has a
                     // name, so the slot passes.
                     read.Troops[2] = {11, 5};
                     in.Troops[2] = {{"Goblin"}, "5"};
                 },
                 ""},
        PlanCase{"SkillsBeforeUnknownTroops",
                 [](HeroRead& read, HeroForm& in) {
                     UnknownTroop(read, in);
                     PickSkill(in, 0, 1, "");
                 },
                 "Skill Slot 1 Error - Level Is Not a Number"},
        PlanCase{"UnknownTroopsBeforeTextsThatNameNothing",
                 [](HeroRead& read, HeroForm& in) {
                     UnknownTroop(read, in);
                     // Slot 1 comes before slot 3, yet slot 3 is reported: the check for unknown
                     // stored troops covers the slots before any text is looked up.
                     in.Troops[0] = {{"Dragon"}, "3"};
                 },
                 "Slot 3 Error - Unknown Troop Type"},
        PlanCase{"TroopTextThatNamesNoCreature",
                 [](HeroRead& read, HeroForm& in) {
                     read.Troops[1] = {13, 4};  // Troll
                     in.Troops[1] = {{"Dragon"}, "4"};
                 },
                 "Slot 2 Error - No Creature Named \"Dragon\""},
        PlanCase{"SkillTextThatNamesNoSkill",
                 [](HeroRead&, HeroForm& in) {
                     in.Skills[4] = {{"Flying"}, "2"};
                 },
                 "Skill Slot 5 Error - No Skill Named \"Flying\""},
        PlanCase{"ArtifactTextThatNamesNoArtifact", [](HeroRead&, HeroForm& in) { in.Artifacts[9] = {"Sword"}; },
                 "Artifact Slot 10 Error - No Artifact Named \"Sword\""},
        PlanCase{"TroopTextsBeforeSkillAndArtifactTexts",
                 [](HeroRead&, HeroForm& in) {
                     // The three faults are set in the reverse of the order in which they are
                     // checked, and the troop sits in the last slot used here, so neither
                     // assignment order nor a low slot number can explain the result.
                     in.Artifacts[0] = {"Sword"};
                     in.Skills[0] = {{"Flying"}, "2"};
                     in.Troops[4] = {{"Dragon"}, "1"};
                 },
                 "Slot 5 Error - No Creature Named \"Dragon\""}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// TEST_F shares the fixture with the parameterized test but runs once and has no parameter, so
// GetParam() must not be called here.
TEST_F(PlanHeroSaveTest, PlanHoldsTheRoundedValuesAndOnlyNewlyNamedArtifacts) {
    HeroRead read = CleanRead();
    read.Troops[1] = {11, 4};  // Goblin
    read.Artifacts[6] = 81;
    // The value 7 is neither 0 nor 1, so the test can tell a stored byte that was kept from one
    // rewritten as a plain checked mark.
    read.Spells.CombatSpells[0] = 7;
    read.Spells.CombatSpells[1] = 7;
    HeroForm form = ShowHero(read, tables_);
    // Halves round to the even neighbour: 12.5 gives 12 but 13.5 gives 14, and 999999.5 gives
    // 1000000, still within the limit. Spell points may be negative, unlike the five attributes
    // before them.
    form.Attributes = {"12.5", "13.5", "0", "255", "999999.5", "-7"};
    form.Troops[0] = {{"Peasant", 0}, "3"};  // chosen: its code
    form.Troops[1].Amount = "4.5";           // shown as read: the stored code stays
    form.Troops[2] = {{"orc"}, "2"};         // a name typed in any case: its code
    PickSkill(form, 1, 2, "2.5");
    form.Artifacts[3] = {"Spell Book", 81};  // picked
    form.Artifacts[4] = {"spell book"};      // typed
    form.Artifacts[6] = {"Spell Book"};      // as read: no bonus again
    form.CombatSpells[1] = false;            // cleared
    form.CombatSpells[2] = true;             // newly checked; box 0 keeps its byte

    const Planned<HeroWrite> planned = PlanHero(read, form, tables_);
    // Stops the test on a refusal, since the values below mean something only in a plan that was
    // made. The message is built only on failure, when there is a first refusal to read.
    ASSERT_TRUE(planned) << RefusalMessage(planned.First(), tables_).toStdString();
    const HeroWrite& plan = planned.Write;
    EXPECT_EQ(plan.Attributes.Attack, 12);
    EXPECT_EQ(plan.Attributes.Defense, 14);
    EXPECT_EQ(plan.Attributes.Knowledge, 255);
    EXPECT_EQ(plan.Attributes.Experience, 1000000);
    EXPECT_EQ(plan.Attributes.SpellPoints, -7);
    // Code 0 is a real creature, Peasant, so the optional must hold 0 and not be empty. An empty
    // one means that the stored code is left alone, as for slot 2 below.
    EXPECT_EQ(plan.Troops[0].CreatureCode, std::optional<std::uint8_t>(0));
    EXPECT_EQ(plan.Troops[0].Count, 3);
    EXPECT_EQ(plan.Troops[1].CreatureCode, std::nullopt);
    EXPECT_EQ(plan.Troops[1].Count, 4);
    EXPECT_EQ(plan.Troops[2].CreatureCode, std::optional<std::uint8_t>(12));
    EXPECT_EQ(plan.Skills[1].SkillCode, std::optional<int>(2));
    EXPECT_EQ(plan.Skills[1].Level, 2);
    // Slots count from 1 here, so indexes 3 and 4 become 4 and 5. Index 6 already held 81 and must
    // not appear. Comparing the whole vector also catches an extra entry or a changed order.
    EXPECT_EQ(plan.Artifacts, (std::vector<std::pair<int, std::uint8_t>>{{4, 81}, {5, 81}}));
    EXPECT_EQ(plan.Spells.CombatSpells[0], 7);
    EXPECT_EQ(plan.Spells.CombatSpells[1], 0);
    EXPECT_EQ(plan.Spells.CombatSpells[2], 1);
}

}  // namespace
}  // namespace oskelin::hero
