// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed code-to-name tables: their sizes and order, exact texts with the game's own
// spelling and spacing, and the placeholder for codes that a damaged save may hold.

#include "vocabulary/vocabulary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace oskelin {
namespace {

using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Not;

// A table of each kind, built on demand so that each test sees a fresh one.
struct TableKind {
    // This becomes part of the generated test names, so it may hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* Name;
    // The caller owns the table it gets and sees it through the common base, so one test body can
    // serve every table type.
    std::function<std::unique_ptr<NameTable>()> Make;
};

template <typename Table>
TableKind Kind(const char* name) {
    // The pointer is converted to the base type inside the lambda, which gives every kind the same
    // signature. Nothing is captured, so a TableKind can be copied freely into the test cases.
    return {name, [] { return std::unique_ptr<NameTable>(std::make_unique<Table>()); }};
}

// These constants hold only a name and a way to make the table. No table is built until a test
// calls Make.
const TableKind kCreatures = Kind<CreatureTable>("Creatures");
const TableKind kArtifacts = Kind<ArtifactTable>("Artifacts");
const TableKind kHeroNames = Kind<HeroNameTable>("HeroNames");
const TableKind kSkills = Kind<SkillTable>("Skills");
const TableKind kCastleTypes = Kind<CastleTypeTable>("CastleTypes");
const TableKind kNonCombatSpells = Kind<NonCombatSpellTable>("NonCombatSpells");
const TableKind kCombatSpells = Kind<CombatSpellTable>("CombatSpells");

// --- Size, order and ends --------------------------------------------------------------------

struct ShapeCase {
    TableKind Table;
    int Size;
    // Codes need not start at 0: the skills start at 1, so a code and its position in the list can
    // differ.
    int FirstCode;
    std::string First;
    std::string Last;
};

// The fixture adds nothing of its own. It ties the parameter type to the suite, so each case
// listed below runs as a separate test.
class TableShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// A list filled from Names() in order has the code FirstCode + position; the names are all
// there, distinct and not empty.
TEST_P(TableShapeTest, HoldsEveryCodeOnceInCodeOrder) {
    const ShapeCase& c = GetParam();
    const auto table = c.Table.Make();
    // These two checks are assertions that end the test, because front, back and the indexing
    // below would read outside a list that is empty or too short.
    ASSERT_EQ(table->Size(), c.Size);
    ASSERT_EQ(static_cast<int>(table->Names().size()), c.Size);
    EXPECT_EQ(table->FirstCode(), c.FirstCode);
    EXPECT_EQ(table->Names().front(), c.First);
    EXPECT_EQ(table->Names().back(), c.Last);
    EXPECT_EQ(table->NameOf(c.FirstCode), c.First);
    // The last code is the first plus the size minus one: 0 + 66 - 1 = 65 for the creatures and 1
    // + 14 - 1 = 14 for the skills.
    EXPECT_EQ(table->NameOf(c.FirstCode + c.Size - 1), c.Last);
    for (int i = 0; i < c.Size; ++i) {
        // The two ways to a name must agree at every position. For the skills, code 1 is position
        // 0 and code 14 is position 13.
        EXPECT_EQ(table->NameOf(c.FirstCode + i), table->Names()[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_THAT(table->Names(), Each(Not(IsEmpty())));
    // A set drops repeats, so it keeps the full size only when no name occurs twice.
    const std::set<std::string> distinct(table->Names().begin(), table->Names().end());
    EXPECT_EQ(static_cast<int>(distinct.size()), c.Size);
    // Both ends are tried from inside and outside. For the skills, 1 and 14 are held while 0 and
    // 15 are not.
    EXPECT_FALSE(table->Holds(c.FirstCode - 1));
    EXPECT_TRUE(table->Holds(c.FirstCode));
    EXPECT_TRUE(table->Holds(c.FirstCode + c.Size - 1));
    EXPECT_FALSE(table->Holds(c.FirstCode + c.Size));
}

// The sizes and end names are written out here rather than taken from the tables, so a name added
// or lost in a table shows up as a failure. A change to a table's length needs its row changed as
// well.
INSTANTIATE_TEST_SUITE_P(Tables, TableShapeTest,
                         ::testing::Values(ShapeCase{kCreatures, 66, 0, "Peasant", "Water Elemental"},
                                           ShapeCase{kArtifacts, 82, 0, "Ultimate Book of Knowledge +12 Knowledge",
                                                     "Spell Book"},
                                           ShapeCase{kHeroNames, 54, 0, "Lord Kilburn", "Celia"},
                                           ShapeCase{kSkills, 14, 1, "Pathfinding", "Estates"},
                                           ShapeCase{kCastleTypes, 6, 0, "Knight", "Necromancer"},
                                           ShapeCase{kNonCombatSpells, 17, 0, "View Mines", "Set Water Guardian"},
                                           ShapeCase{kCombatSpells, 48, 0, "Fireball", "Earthquake"}),
                         [](const auto& info) { return std::string(info.param.Table.Name); });

// The program's one set of tables needs no step after it is made: every table, the hero names
// included, is full as soon as the set exists.
TEST(TableFill, EveryTableIsFullAsSoonAsTheSetIsMade) {
    // The object is const, so no later filling call could change it before the sizes are read.
    const Vocabulary tables;
    EXPECT_EQ(tables.Artifacts.Size(), ArtifactTable::kSize);
    EXPECT_EQ(tables.Creatures.Size(), CreatureTable::kSize);
    EXPECT_EQ(tables.Skills.Size(), SkillTable::kSize);
    EXPECT_EQ(tables.CastleTypes.Size(), CastleTypeTable::kSize);
    EXPECT_EQ(tables.NonCombatSpells.Size(), NonCombatSpellTable::kSize);
    EXPECT_EQ(tables.CombatSpells.Size(), CombatSpellTable::kSize);
    EXPECT_EQ(tables.HeroNames.Size(), HeroNameTable::kSize);
}

// --- Exact texts -----------------------------------------------------------------------------

struct TextCase {
    TableKind Table;
    int Code;
    std::string Text;
};

class TableTextTest : public ::testing::TestWithParam<TextCase> {};

// The comparison covers the whole string, blanks and punctuation included. A table entry whose
// spelling is tidied up fails here.
TEST_P(TableTextTest, KeepsTheGameTextExactly) {
    const TextCase& c = GetParam();
    // The table is a temporary that lives until the end of this statement, so the comparison is
    // finished before it is destroyed.
    EXPECT_EQ(c.Table.Make()->NameOf(c.Code), c.Text);
}

// Each test is named after its table and code, such as Artifacts42. Those names must be unique, so
// a code can be listed only once for a table.
INSTANTIATE_TEST_SUITE_P(
    Texts, TableTextTest,
    ::testing::Values(
        TextCase{kCreatures, 3, "Pikemen"}, TextCase{kCreatures, 5, "Swordsmen"}, TextCase{kCreatures, 43, "Mage"},
        TextCase{kCreatures, 48, "Zombies"}, TextCase{kCreatures, 62, "Earth Elemental"},
        // With its comma, and with a blank after the plus sign.
        TextCase{kArtifacts, 7, "Golden Goose +10,000 Gold/Day"},
        TextCase{kArtifacts, 15, "Medal of Distinction + Morale"},
        TextCase{kArtifacts, 4, "Ultimate Shield +6 Attack +6 Defense"},
        TextCase{kArtifacts, 39, "True Compass of Mobility +Land&Sea Movement"},
        TextCase{kArtifacts, 42, "Enchanted Hourglass +2Turns/Spell"},
        TextCase{kArtifacts, 57, "Pendant of Life Immune Deatch Spells"},
        TextCase{kArtifacts, 58, "Serenity Pendant Immune Beserk Spells"},
        TextCase{kArtifacts, 67, "Power Ring +2Spell Points/Turn"}, TextCase{kArtifacts, 69, "Tax Lien -250 Gold/Day"},
        TextCase{kArtifacts, 80, "Black Pearl +2 Spell Power +2 Knowledge"}, TextCase{kHeroNames, 12, "Crag Hack"},
        TextCase{kHeroNames, 27, "Arie"}, TextCase{kHeroNames, 52, "Sandro"}, TextCase{kSkills, 5, "Diplomacy"},
        TextCase{kSkills, 8, "Wisdom"}, TextCase{kSkills, 12, "Eagle Eye"}, TextCase{kSkills, 13, "Necromancy"},
        // The same six names serve as castle types and hero classes.
        TextCase{kCastleTypes, 0, "Knight"}, TextCase{kCastleTypes, 1, "Barbarian"},
        TextCase{kCastleTypes, 2, "Sorceress"}, TextCase{kCastleTypes, 3, "Warlock"},
        TextCase{kCastleTypes, 4, "Wizard"}, TextCase{kCastleTypes, 5, "Necromancer"},
        TextCase{kNonCombatSpells, 6, "Identify Hero"}, TextCase{kNonCombatSpells, 13, "Set Earth Guardian"},
        // The game's own spellings.
        TextCase{kCombatSpells, 7, "Ressurect"}, TextCase{kCombatSpells, 8, "Ressurect True"},
        TextCase{kCombatSpells, 22, "Anti-Magic"}, TextCase{kCombatSpells, 26, "Bezerker"},
        TextCase{kCombatSpells, 43, "Summon Earth Elemental"}, TextCase{kCombatSpells, 46, "Summon Water Elemental"}),
    [](const auto& info) { return std::string(info.param.Table.Name) + std::to_string(info.param.Code); });

// --- Codes outside a table -------------------------------------------------------------------

struct UnknownCase {
    TableKind Table;
    int Code;
};

// These cases are kept apart from the shape cases because several codes are tried for one table,
// some of them far outside its range.
class UnknownCodeTest : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownCodeTest, GivesAPlaceholderNamingTheCode) {
    const UnknownCase& c = GetParam();
    const auto table = c.Table.Make();
    EXPECT_FALSE(table->Holds(c.Code));
    // An unknown code gives a readable text with the number in it instead of a failure. Code -1
    // gives "Unknown (code -1)".
    EXPECT_EQ(table->NameOf(c.Code), "Unknown (code " + std::to_string(c.Code) + ")");
}

// Every table is tried one past its last code, such as 66 for the creatures and 15 for the skills,
// whose codes end at 14. Skill code 0 tests the gap below a table that starts at 1.
INSTANTIATE_TEST_SUITE_P(
    Codes, UnknownCodeTest,
    ::testing::Values(UnknownCase{kCreatures, 66}, UnknownCase{kCreatures, 255}, UnknownCase{kCreatures, -1},
                      UnknownCase{kArtifacts, 82}, UnknownCase{kArtifacts, 254}, UnknownCase{kArtifacts, 255},
                      UnknownCase{kHeroNames, 54}, UnknownCase{kHeroNames, 255}, UnknownCase{kSkills, 0},
                      UnknownCase{kSkills, 15}, UnknownCase{kCastleTypes, 6}, UnknownCase{kCastleTypes, 255},
                      UnknownCase{kCastleTypes, -1}, UnknownCase{kNonCombatSpells, 17}, UnknownCase{kCombatSpells, 48}),
    [](const auto& info) {
        const int code = info.param.Code;
        // A minus sign is not allowed in a test name, so the sign is spelled out: creature code -1
        // gives CreaturesMinus1, which also keeps it apart from the name that code 1 would get.
        return std::string(info.param.Table.Name) + (code < 0 ? "Minus" : "") + std::to_string(code < 0 ? -code : code);
    });

}  // namespace
}  // namespace oskelin
