// SPDX-License-Identifier: GPL-3.0-or-later
// Recipes read and planned against a save: where a wrong one goes wrong, which bytes a right one
// writes, that one refused record writes nothing, and that a recipe writes what its record's
// editor writes for the same typed value, over thousands of random records and changes.

#include "records/recipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "records/castle_model.h"
#include "records/hero_model.h"
#include "records/number_text.h"
#include "records/recipe_lines.h"
#include "records/refusal_text.h"
#include "records/resource_model.h"
#include "records/shown_values.h"
#include "support/save_builder.h"
#include "vocabulary/buildings.h"

namespace oskelin::recipe {
namespace {

using testing::SaveBuilder;

// Built on the first call and shared from then on, so parsing, planning and the random forms look
// names up in the same tables.
const Vocabulary& Tables() {
    static const Vocabulary tables;
    return tables;
}

// Record offsets depend on the file kind, so building a save, opening it and working out expected
// offsets must use the same one.
constexpr FileKind kKind = FileKind::Regular;

// The save's bytes once the plan's writes are laid into them.
std::vector<std::uint8_t> Written(std::vector<std::uint8_t> bytes, const RecipePlan& plan) {
    // The bytes come in by value, so a caller keeps its original to compare with. Offsets count
    // from the start of the save, and the copy checks no bounds: a run must lie within the save.
    // Where runs overlap, the later one wins.
    for (const ByteSnapshot& run : plan.Writes) {
        std::copy(run.Bytes.begin(), run.Bytes.end(), bytes.begin() + run.Offset);
    }
    return bytes;
}

// ---- reading --------------------------------------------------------------------------------

struct ErrorCase {
    // Also becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* Name;
    std::string Text;
    int Line;                             // of the error; 0 when the recipe reads
    int Column;                           // of the error
    std::string Message;                  // a part of the message
    std::vector<std::string> Candidates;  // {"*"}: some
};

class RecipeTextTest : public ::testing::TestWithParam<ErrorCase> {};

// Each case takes one of two paths. A Line of 0 asks for a recipe that reads, and the other fields
// are then ignored; any other Line asks for an error at that place and for no parsed recipe beside
// it.
TEST_P(RecipeTextTest, ReadsOrSaysWhereItGoesWrong) {
    const ErrorCase& c = GetParam();
    const ParsedRecipe parsed = ParseRecipe(c.Text, Tables());
    if (c.Line == 0) {
        // The streamed text is evaluated only when the assertion fails, so the error is
        // dereferenced only when there is one.
        ASSERT_FALSE(parsed.Error) << ErrorText(*parsed.Error);
        ASSERT_TRUE(parsed.Parsed);
        return;
    }
    // Has to be an ASSERT: the checks below dereference the error.
    ASSERT_TRUE(parsed.Error);
    EXPECT_FALSE(parsed.Parsed);
    EXPECT_EQ(parsed.Error->Line, c.Line) << parsed.Error->Message;
    EXPECT_EQ(parsed.Error->Column, c.Column) << parsed.Error->Message;
    EXPECT_NE(parsed.Error->Message.find(c.Message), std::string::npos) << parsed.Error->Message;
    // A lone "*" asks for some candidates without fixing which, for lists that follow the
    // vocabulary. Otherwise the list must match exactly and in order, so {} demands that none are
    // offered.
    if (c.Candidates == std::vector<std::string>{"*"}) {
        EXPECT_FALSE(parsed.Error->Candidates.empty());
    } else {
        EXPECT_EQ(parsed.Error->Candidates, c.Candidates);
    }
}

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter,
// where it would otherwise dump the struct's bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.Name; }

INSTANTIATE_TEST_SUITE_P(
    Recipes, RecipeTextTest,
    ::testing::Values(
        ErrorCase{"EveryChangeOfAHero",
                  "# a comment\n\nhero 0: attack = 12, defense += 3, experience -= 100, knowledge = max, "
                  "skill Luck = 3, skill Archery = none, troop 2 = Archer 40, troop 3 = none, troop 4 = #1, "
                  "troops = max, artifact 3 = \"Dragon Sword\", spell \"Magic Arrow\" = on, spells combat = all, "
                  "spells non_combat = none, all = max",
                  0,
                  0,
                  "",
                  {}},
        ErrorCase{"EveryChangeOfACastle",
                  "castle \"Keep\" where type = Knight: type = Warlock, garrison 1 = Pikemen 20, garrison 2 = none, "
                  "garrison = max, buildings + Tavern Well, buildings - Moat, buildings = all, dwelling 2 = upgraded, "
                  "dwelling 6 = upgraded twice, dwellings = none, mage_guild_level = 3",
                  0,
                  0,
                  "",
                  {}},
        ErrorCase{"ResourcesOverTwoLines", "resources of player \"Ann\": gold = max,\n  lumber += 5", 0, 0, "", {}},
        ErrorCase{"NoTarget", "wizard 3: attack = 1", 1, 1, "starts with a target", {"*"}},
        ErrorCase{"AnIdOutOfRange", "hero 54: attack = 1", 1, 6, "from 0 to 53", {}},
        ErrorCase{"APlayerOutOfRange", "heroes of player 7: attack = 1", 1, 18, "1 to 6", {}},
        ErrorCase{"NoColon", "heroes attack = 1", 1, 8, "Expected \":\"", {}},
        ErrorCase{"AFieldOfAnotherRecord", "heroes: gold = 1", 1, 9, "no field \"gold\"", {"*"}},
        ErrorCase{"AConditionOfAnotherRecord", "heroes where gold > 1: attack = 1", 1, 14, "no field \"gold\"", {}},
        ErrorCase{"ANameOfMoreThanOne",
                  "hero 0: skill L = 2",
                  1,
                  15,
                  "More than one skill begins with \"L\"",
                  {"Logistics", "Leadership", "Luck"}},
        ErrorCase{"ANameOfNone", "hero 0: troop 1 = Zzz 4", 1, 19, "No troop is called \"Zzz\"", {"*"}},
        ErrorCase{"NoMaxButton", "hero 0: spell_points = max", 1, 24, "no Max button", {}},
        ErrorCase{"ASlotOutOfRange", "hero 0: troop 6 = Archer 4", 1, 15, "from 1 to 5", {}},
        ErrorCase{"ANumberMissing", "resources: gold = lots", 1, 19, "needs =, += or -=", {}},
        ErrorCase{"AnArtifactEmptied", "hero 0: artifact 1 = none", 1, 26, "does not empty an artifact", {}},
        ErrorCase{"AClass", "hero 0: class = Knight", 1, 9, "class", {}},
        ErrorCase{"AnUpgradeTooFar", "castle 0: dwelling 1 = upgraded", 1, 24, "cannot be upgraded", {}},
        ErrorCase{"SpellOnOrOff", "hero 0: spell Haste = yes", 1, 23, "on or off", {}},
        ErrorCase{
            "AnErrorOnTheSecondLineOfOne", "hero 0: attack = 5,\n\n  defense = x", 3, 13, "needs =, += or -=", {}},
        ErrorCase{"TheEndAfterAChange", "hero 0: attack = 5 defense = 6", 1, 20, "Expected \",\"", {}},
        ErrorCase{"AnOpenQuote", "hero \"Lord: attack = 5", 1, 6, "no closing quote", {}}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.Name); });

// Attributes a hero's editor takes as they are, so that only what a case changes is refused.
void SaneHero(SaveBuilder& builder, FileOffset h) {
    namespace H = hero_layout;
    // h is where the hero's record starts and the layout constants are offsets within it. These
    // four attributes take a byte each, while experience takes four bytes and spell points two, so
    // the builder call has to fit the field.
    for (const FileOffset attribute : {H::kAttack, H::kDefense, H::kSpellPower, H::kKnowledge}) {
        builder.Byte(h + attribute, 3);
    }
    builder.Dword(h + H::kExperience, 1000);
    builder.Word(h + H::kSpellPoints, 30);
}

// ---- planning against a save ----------------------------------------------------------------

class RecipePlanTest : public ::testing::Test {
protected:
    // Lays down a known start for each field the tests below compare. Ann is player 1 and has
    // heroes 0 and 1, Bo is player 2 and has hero 2. A castle's owner is passed counting from 0,
    // so Hold, with owner 1, belongs to player 2.
    void SetUp() override {
        SaveBuilder builder(kKind);
        builder.Player("Ann", {0, 1}).Player("Bo", {2}).Castle("Keep", 0, 0).Castle("Hold", 1, 1);
        for (const int hero : {0, 1, 2}) {
            const FileOffset h = HeroRecordOffset(hero, kKind);
            SaneHero(builder, h);
            // Must follow SaneHero, which sets attack to 3. The tests count on 5: one expects 5 +
            // 3 with an artifact, another picks heroes by "attack >= 5".
            builder.Byte(h + hero_layout::kAttack, 5);
            // Were this flag already set, turning the spell on would change no byte and the test
            // of changed offsets would find nothing.
            builder.Byte(h + hero_layout::kCombatSpells + 25, 0);  // Magic Arrow not known
            // Codes are one byte apart and counts two, hence the factor: slot 4 has its code at +
            // 4 and its count at + 8.
            for (int n = 0; n < kHeroTroopSlots; ++n) {
                builder.Byte(h + hero_layout::kTroopCodes + n, 1);
                builder.Word(h + hero_layout::kTroopCounts + 2 * n, 10);
            }
            // Slots, levels and the count are cleared together so that the record agrees with
            // itself about having no skills.
            for (int c = 0; c < kSkillCodes; ++c) {
                builder.Byte(h + hero_layout::kSkillSlots + c, 0).Byte(h + hero_layout::kSkillLevels + c, 0);
            }
            builder.Byte(h + hero_layout::kSkillCount, 0);
        }
        // Resource blocks are numbered by player from 1, unlike the owner passed to Castle above.
        for (const int player : {1, 2}) {
            const FileOffset r = ResourceBlockOffset(player, kKind);
            for (const ResourceField& field : kResourceFields) {
                // The fields differ in width, and a four-byte write into a two-byte field would
                // run over the bytes after it. With 100 everywhere, "+= 5" has to give 105.
                if (field.Field->Width == 2) {
                    builder.Word(r + field.Field->Offset, 100);
                } else {
                    builder.Dword(r + field.Field->Offset, 100);
                }
            }
        }
        // The order matters: the bytes are taken once the builder is done, the game opens a copy
        // of them, and the scan reads the opened game. bytes_ then stays as it was, as the
        // "before" side of the comparisons.
        bytes_ = builder.Bytes();
        game_.OpenCopy(bytes_, kKind);
        scan_ = ScanOpenedSave(game_);
    }

    // Reads and plans in one step, for recipes that are expected to parse. It returns a value, so
    // it cannot use ASSERT; a recipe that fails to parse is recorded as a failure and yields an
    // empty plan rather than a dereference of nothing.
    PlannedRecipe Plan(const std::string& text) {
        const ParsedRecipe parsed = ParseRecipe(text, Tables());
        EXPECT_FALSE(parsed.Error) << ErrorText(*parsed.Error);
        return parsed.Parsed ? PlanRecipe(*parsed.Parsed, game_, scan_, Tables()) : PlannedRecipe{};
    }

    std::vector<std::uint8_t> bytes_;
    SavedGame game_;
    SaveScan scan_;
};

// Checks the result from three sides: the values read back from the patched save, the offsets that
// changed, and the list of changes a user is shown.
TEST_F(RecipePlanTest, ResourcesChangeExactlyTheBytesOfTheirValues) {
    const PlannedRecipe planned = Plan("resources of player 1: gold = max, lumber += 5");
    ASSERT_FALSE(planned.Error);
    ASSERT_FALSE(planned.Plan.Refused());
    const std::vector<std::uint8_t> after = Written(bytes_, planned.Plan);
    // The patched bytes are opened as a save of their own, so the values come through the normal
    // reader and not from what the plan says about itself.
    SavedGame written;
    written.OpenCopy(after, kKind);
    const KingdomResources values = ReadKingdomResources(written, 1);
    EXPECT_EQ(values.Gold, 1000000);
    EXPECT_EQ(values.Lumber, 105);
    const FileOffset r = ResourceBlockOffset(1, kKind);
    // Only asks that no byte outside the two fields changed, since a byte inside may keep its
    // value. Gold going from 100 to 1000000 (hex 64 to F4240) alters three of its four bytes, and
    // the highest stays 0.
    for (const FileOffset offset : testing::ChangedOffsets(bytes_, after)) {
        const FileOffset relative = offset - r;
        EXPECT_TRUE(resource_layout::kFields[6].Covers(relative) || resource_layout::kFields[0].Covers(relative))
            << offset;
    }
    ASSERT_EQ(planned.Plan.Records.size(), 1U);
    ASSERT_EQ(planned.Plan.Changes.size(), 2U);
    // Changes follow the order of the record's fields, not of the recipe: gold is typed first, yet
    // lumber is listed first.
    EXPECT_EQ(planned.Plan.Changes[0].Field, "Lumber");
    EXPECT_EQ(planned.Plan.Changes[0].Old, "100");
    EXPECT_EQ(planned.Plan.Changes[0].New, "105");
    EXPECT_EQ(planned.Plan.Changes[1].RecordName, "Resources of Player 1 - Ann");
}

TEST_F(RecipePlanTest, ASpellToAPlayersHeroesChangesEachOneFlag) {
    const PlannedRecipe planned = Plan("heroes of player 1: spell \"Magic Arrow\" = on");
    ASSERT_FALSE(planned.Error);
    // front() is reached only when the assertion fails, which is when the list has an entry.
    ASSERT_FALSE(planned.Plan.Refused()) << planned.Plan.Refusals.front().Message;
    const std::vector<FileOffset> changed = testing::ChangedOffsets(bytes_, Written(bytes_, planned.Plan));
    // Compared as a whole list, so a byte changed in hero 2, who is Bo's, or anywhere else in the
    // save would fail it too.
    EXPECT_EQ(changed, (std::vector<FileOffset>{HeroRecordOffset(0, kKind) + hero_layout::kCombatSpells + 25,
                                                HeroRecordOffset(1, kKind) + hero_layout::kCombatSpells + 25}));
    ASSERT_EQ(planned.Plan.Changes.size(), 2U);
    EXPECT_EQ(planned.Plan.Changes[0].Field, "Spell Magic Arrow");
}

// Only attack = 999 is beyond its range here. The gold for both players and the emptied troop slot
// would be accepted by themselves, so the empty list of writes shows that one refusal holds back
// the whole recipe and not just its own record.
TEST_F(RecipePlanTest, OneRefusedRecordWritesNothingAndIsListedInItsEditorsWords) {
    const PlannedRecipe planned = Plan("resources: gold = 5\nhero 1: attack = 999, troop 2 = none");
    ASSERT_FALSE(planned.Error);
    EXPECT_TRUE(planned.Plan.Writes.empty());
    ASSERT_EQ(planned.Plan.Refusals.size(), 1U);
    const RecordRefusal& refusal = planned.Plan.Refusals.front();
    // The identity holds the kind, the hero's id and the player who owns it.
    EXPECT_EQ(refusal.Record, (RecordIdentity{RecordIdentity::Kind::Hero, 1, 1}));
    // Builds the refusal the hero's editor gives for an attack outside 0 to 255 and puts it into
    // words with the same function, so the test follows a change of wording.
    const Refusal expected{
        .What = Refusal::Rule::OutOfRange, .Field = &hero::AttributeField(hero::kAttackRow), .Low = 0, .High = 255};
    EXPECT_EQ(refusal.Message, RefusalMessage(expected, RefusingEditor::Hero, Tables()));
    // The records a recipe picks are listed even when nothing is written.
    EXPECT_EQ(planned.Plan.Records.size(), 3U);  // both players' resources and the hero
}

// An artifact moves an attribute by its bonus, but an attribute the recipe itself names ends at
// the value it asks for, whatever artifacts are set beside it.
TEST_F(RecipePlanTest, AnAttributeSetWithAnArtifactEndsAtTheValueNamed) {
    struct Case {
        std::string Text;
        int Attack;
    };
    // Attack starts at 5. "= 12" stays 12 with the sword, since the bonus does not come on top.
    // The sword alone gives 5 + 3 = 8. "+= 2" gives 5 + 2 = 7, and neither of the two artifacts
    // set along with it adds to that.
    for (const Case& c : {Case{"hero 0: attack = 12, artifact 1 = \"Dragon Sword\"", 12},
                          Case{"hero 0: artifact 1 = \"Dragon Sword\"", 5 + 3},
                          Case{"hero 0: attack += 2, artifact 1 = \"Dragon Sword\", artifact 2 = \"Power Axe\"", 7},
                          Case{"hero 0: attack = 12", 12}}) {
        const PlannedRecipe planned = Plan(c.Text);
        ASSERT_FALSE(planned.Plan.Refused()) << c.Text;
        SavedGame written;
        written.OpenCopy(Written(bytes_, planned.Plan), kKind);
        EXPECT_EQ(ReadHeroAttributes(written, HeroRecordOffset(0, kKind)).Attack, c.Attack) << c.Text;
    }
}

// These recipes parse, since player 5 and hero 7 are within the ranges the reader allows; it takes
// the save to tell that nobody is there. So the error comes from planning, unlike "hero 54", which
// the reader turns down.
TEST_F(RecipePlanTest, ATargetThatNamesNoRecordIsAnErrorAtTheTarget) {
    // In the first text the opening statement is valid by itself, and still nothing may be
    // written.
    for (const std::string text : {"hero 0: attack = 1\n hero \"Nobody\": attack = 2",
                                   "castles of player 5: type = Knight", "hero 7: attack = 1"}) {
        const PlannedRecipe planned = Plan(text);
        ASSERT_TRUE(planned.Error) << text;
        EXPECT_NE(planned.Error->Message.find("lists no record"), std::string::npos) << planned.Error->Message;
        // The first text has a space after its line break, so its second target starts at column
        // 2. The other two start at column 1.
        EXPECT_EQ(planned.Error->Column, text.starts_with("hero 0") ? 2 : 1);
        EXPECT_TRUE(planned.Plan.Writes.empty());
    }
}

// "ho" finds Hold and not Keep, so part of a name is enough and case does not count. All three
// heroes have attack 5, which ">= 5" includes.
TEST_F(RecipePlanTest, ConditionsAndNamesPickTheRecords) {
    // Hero 1's attack is raised first; the conditions read the save as it is.
    const PlannedRecipe planned = Plan("castle \"ho\": type = Warlock\nheroes where attack >= 5: defense = 9");
    ASSERT_FALSE(planned.Error) << planned.Error->Message;
    using K = RecordIdentity::Kind;
    // Heroes are listed before the castle although the castle's statement comes first, so the
    // order is by kind of record and not by statement. Each entry is kind, id and owning player.
    EXPECT_EQ(planned.Plan.Records,
              (std::vector<RecordIdentity>{{K::Hero, 0, 1}, {K::Hero, 1, 1}, {K::Hero, 2, 2}, {K::Castle, 1, 2}}));
}

TEST_F(RecipePlanTest, OneRecordsLineIsWhatPasteTakesAndCanBeRetargeted) {
    using K = RecordIdentity::Kind;
    // Kind is empty for a recipe that does not name exactly one record outright: several players
    // or heroes, two statements, or a condition, even where the condition stands on a single hero.
    const struct {
        const char* Text;
        std::optional<K> Kind;
    } cases[] = {{"hero 0: attack = 9", K::Hero},
                 {"castle \"Keep\": type = Knight", K::Castle},
                 {"resources of player 2: gold = 1", K::Resources},
                 {"resources: gold = 1", std::nullopt},
                 {"heroes of player 1: attack = 9", std::nullopt},
                 {"hero 0 where attack > 1: attack = 9", std::nullopt},
                 {"hero 0: attack = 9\nhero 1: attack = 9", std::nullopt}};
    for (const auto& c : cases) {
        const ParsedRecipe parsed = ParseRecipe(c.Text, Tables());
        ASSERT_TRUE(parsed.Parsed) << c.Text;
        EXPECT_EQ(SingleRecordKind(*parsed.Parsed), c.Kind) << c.Text;
    }
    const ParsedRecipe parsed = ParseRecipe("hero 0: attack = 9", Tables());
    // Gives a recipe of its own aimed at hero 2 of player 2, with the changes kept. Planning it
    // must pick that hero and no longer hero 0.
    const auto retargeted = RetargetedTo(*parsed.Parsed, {K::Hero, 2, 2});
    const PlannedRecipe planned = PlanRecipe(*retargeted, game_, scan_, Tables());
    EXPECT_EQ(planned.Plan.Records, (std::vector<RecordIdentity>{{K::Hero, 2, 2}}));
}

// ---- a recipe writes what the editor writes -------------------------------------------------

using Random = std::mt19937;
// Gives 0 to n - 1, and n must be above 0, as it divides. The standard fixes the numbers mt19937
// gives but not those of its distributions, so taking the remainder keeps the draws the same with
// any standard library.
int Below(Random& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

// An entry of a list as a recipe names it (quoted, or now and then by its code) and as a user picks
// it: the first entry of that name.
struct PickedName {
    // Both halves must mean the same entry: Typed goes into the recipe, Box into the form as its
    // text and its position in the list.
    std::string Typed;
    hero::ChoiceForm Box;
};
PickedName PickName(Random& random, const NameTable& names) {
    const int at = Below(random, names.Size());
    const std::string& name = names.Names()[static_cast<std::size_t>(at)];
    // Names can occur twice in a table. If one stands at positions 3 and 7 and 7 is drawn, the
    // quoted name means position 3, while the code form means 7 itself. The search cannot fail, as
    // the name came from this list.
    const auto first = std::find(names.Names().begin(), names.Names().end(), name) - names.Names().begin();
    if (Below(random, 4) == 0) {
        return {"#" + std::to_string(names.FirstCode() + at), {name, at}};
    }
    return {"\"" + name + "\"", {name, static_cast<int>(first)}};
}

// Runs from -10 to high + 9, so both ends are overstepped now and then: with 255 it gives -10 to
// 264.
std::string TypedNumber(Random& random, int high) { return std::to_string(Below(random, high + 20) - 10); }

// A random change typed into the record's form as a user would type it, and the same as a recipe.
struct TypedChange {
    // The change alone; the test puts the target in front of it.
    std::string Recipe;
    bool Refused = false;  // the recipe's own refusal (no free skill slot, a building ruled out)
};

// Knowledge typed sets the spell points, as the window's rule does on a change of its text.
void TypeAttribute(hero::HeroForm& form, int row, const std::string& text) {
    // Typing the text already there is no change, so the spell points must not be worked out anew.
    // Without this, a knowledge set to its present value would overwrite points that differ from
    // the rule.
    if (form.Attributes[static_cast<std::size_t>(row)] == text) {
        return;
    }
    form.Attributes[static_cast<std::size_t>(row)] = text;
    if (row == hero::kKnowledgeRow) {
        // When the text yields no points, the ones shown stay.
        if (const auto points = hero::SpellPointsForKnowledge(text)) {
            form.Attributes[hero::kSpellPointsRow] = *points;
        }
    }
}

// Draws one of six kinds of change, makes it in the form and returns it as recipe text. The two
// must say the same, as the test plans each by its own path and compares the bytes.
TypedChange ChangeHero(Random& random, hero::HeroForm& form, const Vocabulary& tables) {
    switch (Below(random, 6)) {
        case 0: {
            const int row = Below(random, hero::kAttributeRows);
            const std::string key(hero::AttributeField(row).Key);
            const int high = row == hero::kExperienceRow ? 1000000 : 255;
            // Rows from kSteppedAttributeRows on are left out, because "= max" is tried only where
            // the form has a maximum to type; the reader refuses it for spell points.
            if (row < hero::kSteppedAttributeRows && Below(random, 4) == 0) {
                TypeAttribute(form, row, hero::AttributeMaxText(row));
                return {key + " = max"};
            }
            if (Below(random, 3) == 0) {
                const int by = Below(random, 40);
                // The form holds text, so "+=" starts from the number shown. The dereference
                // relies on the attribute not having been typed over yet, which holds because each
                // round makes a single change.
                const std::optional<double> value = ReadNumber(form.Attributes[static_cast<std::size_t>(row)]);
                TypeAttribute(form, row, NumberText(*value + by));
                return {key + " += " + std::to_string(by)};
            }
            const std::string number = TypedNumber(random, high);
            TypeAttribute(form, row, number);
            return {key + " = " + number};
        }
        case 1: {
            const int slot = Below(random, kHeroTroopSlots);
            hero::TroopRowForm& row = form.Troops[static_cast<std::size_t>(slot)];
            // Slots count from 0 in the form and from 1 in a recipe.
            const std::string prefix = "troop " + std::to_string(slot + 1) + " = ";
            if (Below(random, 4) == 0) {
                row = {{NoneText()}, "0"};
                return {prefix + "none"};
            }
            const PickedName name = PickName(random, tables.Creatures);
            // Amounts go up to 40009, past 32767, the most a signed 16-bit count can hold, so
            // amounts that are too large get tried as well.
            const std::string amount = TypedNumber(random, 40000);
            row = {name.Box, amount};
            return {prefix + name.Typed + " " + amount};
        }
        case 2: {
            const PickedName name = PickName(random, tables.Skills);
            const std::string level = std::to_string(Below(random, 5));
            // Looks first for a row that already shows the skill and only then for a free one. The
            // other way round, a known skill would end up in two rows.
            auto row = std::find_if(form.Skills.begin(), form.Skills.end(),
                                    [&](const hero::SkillRowForm& r) { return r.Skill.Text == name.Box.Text; });
            if (row == form.Skills.end()) {
                row = std::find_if(form.Skills.begin(), form.Skills.end(),
                                   [](const hero::SkillRowForm& r) { return r.Skill.Text == kNoneText; });
                if (row == form.Skills.end()) {
                    // With no free row the form cannot express the change, so it is left alone and
                    // the recipe is expected to be refused by itself.
                    return {"skill " + name.Typed + " = " + level, true};
                }
                row->Skill = name.Box;
            }
            row->Level = level;
            return {"skill " + name.Typed + " = " + level};
        }
        case 3: {
            const int slot = Below(random, kHeroArtifactSlots);
            const PickedName name = PickName(random, tables.Artifacts);
            form.Artifacts[static_cast<std::size_t>(slot)] = name.Box;
            return {"artifact " + std::to_string(slot + 1) + " = " + name.Typed};
        }
        case 4: {
            const bool on = Below(random, 2) == 0;
            // One draw covers both spell lists: numbers below kCombatSpells are combat spells, and
            // the rest are shifted down to start at 0 in the other list.
            const int at = Below(random, kCombatSpells + kNonCombatSpells);
            const bool combat = at < kCombatSpells;
            // The two tables are of different types, so both are cast to their common base to let
            // the conditional yield one reference.
            const NameTable& spells = combat ? static_cast<const NameTable&>(tables.CombatSpells)
                                             : static_cast<const NameTable&>(tables.NonCombatSpells);
            const int index = combat ? at : at - kCombatSpells;
            const std::string& name = spells.Names()[static_cast<std::size_t>(index)];
            if (combat) {
                form.CombatSpells[static_cast<std::size_t>(index)] = on;
            } else {
                form.NonCombatSpells[static_cast<std::size_t>(index)] = on;
            }
            return {"spell \"" + name + "\" = " + (on ? "on" : "off")};
        }
        default: {
            const bool all = Below(random, 2) == 0;
            form.CombatSpells.fill(all);
            return {std::string("spells combat = ") + (all ? "all" : "none")};
        }
    }
}

// Whether a castle of the selected type lets a user tick the box.
bool Allowed(const CastleForm& form, int box) {
    // Asks the type rule itself: one box is ticked in a blank set, the rule is applied, and the
    // box is allowed if it is still ticked. The form's own boxes are not touched.
    BuildingBoxes ticked{};
    ticked[static_cast<std::size_t>(box)] = true;
    ApplyCastleTypeRule(ticked, form.TypeCode);
    return ticked[static_cast<std::size_t>(box)];
}

// The counterpart of ChangeHero for a castle, with five kinds of change. Changes that the type
// rules out are returned as refused before the form is altered.
TypedChange ChangeCastle(Random& random, CastleForm& form, int readType, const Vocabulary& tables) {
    switch (Below(random, 5)) {
        case 0: {
            const int slot = Below(random, kGarrisonSlots);
            GarrisonRowForm& row = form.Garrison[static_cast<std::size_t>(slot)];
            const std::string prefix = "garrison " + std::to_string(slot + 1) + " = ";
            if (Below(random, 4) == 0) {
                row = {NoneText(), -1, "0"};
                return {prefix + "none"};
            }
            const PickedName name = PickName(random, tables.Creatures);
            const std::string amount = TypedNumber(random, 40000);
            row = {name.Box.Text, name.Box.Chosen, amount};
            return {prefix + name.Typed + " " + amount};
        }
        case 1: {
            const int type = Below(random, CastleTypeTable::kSize);
            // The type has to be set before the rule runs, since the rule unticks the buildings
            // that the new type does not have.
            form.TypeCode = type;
            ApplyCastleTypeRule(form.Buildings.Checked, form.TypeCode);
            return {"type = \"" + tables.CastleTypes.NameOf(type) + "\""};
        }
        case 2: {
            const int box = Below(random, static_cast<int>(kBuildingBitOfBox.size()));
            const std::string caption =
                BuildingName(kBuildingBitOfBox[static_cast<std::size_t>(box)], form.TypeCode.value_or(readType));
            const bool add = Below(random, 2) == 0;
            // Names the building by its bit number, because its name depends on the castle's type
            // and the number does not.
            const std::string typed = std::string("buildings ") + (add ? "+ #" : "- #") +
                                      std::to_string(kBuildingBitOfBox[static_cast<std::size_t>(box)]);
            // Only adding can be ruled out by the type; removing is accepted for any box.
            if (add && !Allowed(form, box)) {
                return {typed, true};
            }
            form.Buildings.Checked[static_cast<std::size_t>(box)] = add;
            // A mage guild that is added while the level is blank gets level 1; a level already
            // typed is kept.
            if (add && box == building_box::kMage && form.Buildings.MageLevelText.empty()) {
                form.Buildings.MageLevelText = "1";
            }
            (void)caption;
            return {typed};
        }
        case 3: {
            const int k = 1 + Below(random, castle_bits::kDwellingCount);
            // How far a dwelling can be upgraded: the first not at all, the last twice, those
            // between once.
            const int most = k == 1 ? 0 : k == castle_bits::kDwellingCount ? 2 : 1;
            // Runs from -1 (none) to most. For the first dwelling that is -1 or 0, for the last -1
            // to 2. The + 1 below turns it into an index, so -1 gives "none" and 2 gives "upgraded
            // twice".
            const int state = Below(random, most + 2) - 1;
            static const char* const kStates[] = {"none", "built", "upgraded", "upgraded twice"};
            const std::string typed = "dwelling " + std::to_string(k) + " = " + kStates[state + 1];
            // Each state is spread over up to three boxes, and a higher state keeps the lower ones
            // ticked: "upgraded" ticks the dwelling and its upgrade and clears a second upgrade.
            // Upgrade boxes start at dwelling 2, so dwelling 3 uses kTroop1 + 2 and kUpgrade2 + 1.
            std::vector<std::pair<int, bool>> boxes = {{building_box::kTroop1 + k - 1, state >= 0}};
            if (k > 1) {
                boxes.emplace_back(building_box::kUpgrade2 + k - 2, state >= 1);
            }
            if (k == castle_bits::kDwellingCount) {
                boxes.emplace_back(building_box::kSecondUpgrade6, state >= 2);
            }
            // All boxes are checked before the first is set, so a refused change leaves the form
            // as it was and not half made.
            for (const auto& [box, checked] : boxes) {
                if (checked && !Allowed(form, box)) {
                    return {typed, true};
                }
            }
            for (const auto& [box, checked] : boxes) {
                form.Buildings.Checked[static_cast<std::size_t>(box)] = checked;
            }
            return {typed};
        }
        default: {
            const std::string level = TypedNumber(random, 255);
            form.Buildings.MageLevelText = level;
            return {"mage_guild_level = " + level};
        }
    }
}

// Picks one resource and sets it to its limit, lowers it or types a number. The dereference below
// relies on the form still showing the number read from the save.
TypedChange ChangeResources(Random& random, ResourceForm& form) {
    const auto box = static_cast<std::size_t>(Below(random, static_cast<int>(kResourceCount)));
    const std::string key(kResourceFields[box].Field->Key);
    if (Below(random, 4) == 0) {
        form[box] = NumberText(ResourceLimit(box));
        return {key + " = max"};
    }
    if (Below(random, 3) == 0) {
        // Takes off up to 499, which can lead below zero: 100 less 499 types -399, and the recipe
        // must then fare as the editor does.
        const int by = Below(random, 500);
        form[box] = NumberText(*ReadNumber(form[box]) - by);
        return {key + " -= " + std::to_string(by)};
    }
    form[box] = TypedNumber(random, 1000000);
    return {key + " = " + form[box]};
}

// The editor's refusals of a plan in its words.
template <typename Values>
std::vector<std::string> Messages(const Planned<Values>& planned, RefusingEditor editor) {
    // Keeps the order of the refusals, as the test compares the lists entry by entry.
    std::vector<std::string> messages;
    for (const Refusal& refusal : planned.Refusals) {
        messages.push_back(RefusalMessage(refusal, editor, Tables()));
    }
    return messages;
}

// A save of random bytes with one player, one hero and one castle, whose records hold now and then
// any bytes, and most of the time values the game writes, so that an Update is refused for the
// change made more often than for what the record held.
std::vector<std::uint8_t> RandomSave(Random& random) {
    // Draws come from the caller's generator, the builder's seed included, so the fixed seed in
    // the test decides every save of the run.
    const int hero = Below(random, kHeroCount);
    SaveBuilder builder(kKind, SaveBuilder::kDefaultSize, static_cast<std::uint32_t>(random()));
    builder.Player("Ann", {static_cast<std::uint8_t>(hero)})
        .Castle("Keep", 0, static_cast<std::uint8_t>(Below(random, 7)));
    // One save in five keeps its random records; the others get the values below.
    if (Below(random, 5) == 0) {
        return builder.Bytes();
    }
    namespace H = hero_layout;
    const FileOffset h = HeroRecordOffset(hero, kKind);
    SaneHero(builder, h);
    for (int n = 0; n < kHeroTroopSlots; ++n) {
        builder.Byte(h + H::kTroopCodes + n, static_cast<std::uint8_t>(Below(random, 66)));
        // Counts run from -30 to 269, so a few troops hold a negative amount that the change
        // itself did not bring in.
        builder.Word(h + H::kTroopCounts + 2 * n, static_cast<std::int16_t>(Below(random, 300) - 30));
    }
    for (int c = 0; c < kSkillCodes; ++c) {
        // About a third of the skills get a slot number from 1 to 8, the others 0. The remainder
        // makes codes eight apart draw the same number.
        builder.Byte(h + H::kSkillSlots + c, static_cast<std::uint8_t>(Below(random, 3) == 0 ? 1 + c % 8 : 0));
        builder.Byte(h + H::kSkillLevels + c, static_cast<std::uint8_t>(1 + Below(random, 3)));
    }
    const FileOffset s = CastleRecordOffset(0, kKind);
    builder.Byte(s + castle_layout::kMageGuildLevel, static_cast<std::uint8_t>(Below(random, 6)));
    for (int n = 0; n < kGarrisonSlots; ++n) {
        builder.Byte(s + castle_layout::kGarrisonCodes + n, static_cast<std::uint8_t>(Below(random, 66)));
        builder.Word(s + castle_layout::kGarrisonCounts + 2 * n, static_cast<std::int16_t>(Below(random, 300)));
    }
    const FileOffset r = ResourceBlockOffset(1, kKind);
    for (const ResourceField& field : kResourceFields) {
        // At most 32000, which fits a signed 16-bit word, so the cast below keeps the value.
        const int value = Below(random, 32001);
        if (field.Field->Width == 2) {
            builder.Word(r + field.Field->Offset, static_cast<std::int16_t>(value));
        } else {
            builder.Dword(r + field.Field->Offset, value);
        }
    }
    return builder.Bytes();
}

// Takes each change down two paths from the same save. The editor's path types it into the form,
// plans it and writes it to expected; the recipe's path parses and plans the text. Refusals must
// then agree word for word, or else the whole save byte for byte.
TEST(RecipeAsTheEditorTest, ARecipeWritesWhatTheEditorWritesForTheSameTypedValue) {
    Random random(20270311);
    const Vocabulary& tables = Tables();
    int compared = 0;
    int refused = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::vector<std::uint8_t> bytes = RandomSave(random);
        SavedGame game;
        game.OpenCopy(bytes, kKind);
        const SaveScan scan = ScanOpenedSave(game);
        SavedGame expected;
        // A second copy that keeps what is written to it. game must stay unwritten, because the
        // recipe is planned against it afterwards.
        expected.OpenCopy(bytes, kKind, {}, CopyWrites::Kept);
        TypedChange change;
        std::vector<std::string> messages;
        switch (Below(random, 3)) {
            case 0: {
                const int id = scan.Kingdoms.Player(1).HeroIds.front();
                const FileOffset h = HeroRecordOffset(id, kKind);
                const hero::HeroRead read = hero::ReadHero(game, h);
                hero::HeroForm form = hero::ShowHero(read, tables);
                change = ChangeHero(random, form, tables);
                change.Recipe = "hero " + std::to_string(id) + ": " + change.Recipe;
                // Plans from the record as read and the form as changed, which is what the window
                // has at hand on an Update.
                const auto planned = hero::PlanHero(read, form, tables);
                messages = Messages(planned, RefusingEditor::Hero);
                // False when the editor refuses; expected then stays as it was opened.
                if (planned) {
                    hero::WriteHeroPlan(expected, h, planned.Write);
                }
                break;
            }
            case 1: {
                const FileOffset s = scan.Castles.Entries[0].Offset;
                const CastleRead read = ReadCastle(game, s);
                CastleForm form = ShowCastle(read, tables.Creatures);
                // The type as read is passed along because the form's own type can be empty.
                change = ChangeCastle(random, form, read.TypeCode, tables);
                change.Recipe = "castle 0: " + change.Recipe;
                const auto planned = PlanCastle(read, form, tables.Creatures);
                messages = Messages(planned, RefusingEditor::Castle);
                if (planned) {
                    WriteCastlePlan(expected, s, planned.Write);
                }
                break;
            }
            default: {
                const KingdomResources read = ReadKingdomResources(game, 1);
                ResourceForm form = ShowResources(read);
                change = ChangeResources(random, form);
                change.Recipe = "resources of player 1: " + change.Recipe;
                const auto planned = PlanResources(read, form);
                messages = Messages(planned, RefusingEditor::Resources);
                if (planned) {
                    WriteKingdomResources(expected, 1, planned.Write);
                }
                break;
            }
        }
        const ParsedRecipe parsed = ParseRecipe(change.Recipe, tables);
        ASSERT_TRUE(parsed.Parsed) << change.Recipe << ": " << ErrorText(*parsed.Error);
        const PlannedRecipe planned = PlanRecipe(*parsed.Parsed, game, scan, tables);
        ASSERT_FALSE(planned.Error) << change.Recipe;
        // The form could not take this change, so the editor has no messages to compare; a refusal
        // and no writes are what is asked for.
        if (change.Refused) {
            EXPECT_TRUE(planned.Plan.Refused()) << change.Recipe;
            EXPECT_TRUE(planned.Plan.Writes.empty()) << change.Recipe;
            ++refused;
            continue;
        }
        std::vector<std::string> listed;
        for (const RecordRefusal& refusal : planned.Plan.Refusals) {
            listed.push_back(refusal.Message);
        }
        EXPECT_EQ(listed, messages) << change.Recipe;
        if (messages.empty()) {
            // Compares the whole save and not just the record, so a stray write anywhere shows.
            EXPECT_EQ(Written(bytes, planned.Plan), expected.ReadBytes(0, bytes.size())) << change.Recipe;
        } else {
            EXPECT_TRUE(planned.Plan.Writes.empty()) << change.Recipe;
            ++refused;
        }
        ++compared;
        // Stops at the first round that fails, as EXPECT alone would go on and could repeat the
        // failure thousands of times.
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    // Both ways a recipe ends are reached often.
    EXPECT_GT(refused, 200);
    // compared leaves out the recipe's own refusals while refused counts them, so the difference
    // is a lower bound on the rounds that wrote. With 300 of those and 700 refused by an editor,
    // it is 3700 - 1000 = 2700, though 3000 rounds wrote.
    EXPECT_GT(compared - refused, 1500);
}

}  // namespace
}  // namespace oskelin::recipe
