// SPDX-License-Identifier: GPL-3.0-or-later
// A recipe's conditions: how a line reads (names matched without regard to case, a unique
// beginning, a code, a quoted name), where a wrong one goes wrong and what it could have meant,
// and which records of a save each condition keeps, seen as their editors show them.

#include "records/recipe_conditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "support/save_builder.h"

namespace oskelin::recipe {
namespace {

using testing::SaveBuilder;
using testing::TempSave;

const Vocabulary& Tables() {
    static const Vocabulary tables;
    return tables;
}

struct ParseCase {
    const char* Name;
    std::string Text;
    std::size_t Conditions;               // read when there is no error
    int Column;                           // of the error, 0 for none
    std::string Message;                  // a part of the error's message
    std::vector<std::string> Candidates;  // the error's, in order; {"*"} for "some"
};

class ConditionTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConditionTextTest, ReadsOrNamesWhereItGoesWrong) {
    const ParseCase& c = GetParam();
    const ParsedConditions parsed = ParseConditions(c.Text, Tables(), 3);
    if (c.Column == 0) {
        ASSERT_FALSE(parsed.Error) << ErrorText(*parsed.Error);
        EXPECT_EQ(parsed.Conditions.size(), c.Conditions);
        return;
    }
    ASSERT_TRUE(parsed.Error);
    EXPECT_TRUE(parsed.Conditions.empty());
    EXPECT_EQ(parsed.Error->Line, 3);
    EXPECT_EQ(parsed.Error->Column, c.Column) << parsed.Error->Message;
    EXPECT_NE(parsed.Error->Message.find(c.Message), std::string::npos) << parsed.Error->Message;
    if (c.Candidates == std::vector<std::string>{"*"}) {
        EXPECT_FALSE(parsed.Error->Candidates.empty());
    } else {
        EXPECT_EQ(parsed.Error->Candidates, c.Candidates);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ConditionTextTest,
    ::testing::Values(
        ParseCase{"ASkill", "skill Luck", 1, 0, "", {}}, ParseCase{"AnyCase", "SKILL luck", 1, 0, "", {}},
        ParseCase{"ANumber", "gold < 1000", 1, 0, "", {}},
        ParseCase{"JoinedByAnd", "attack >= 10 AND skill Luck and spell Haste", 3, 0, "", {}},
        ParseCase{"AQuotedBeginning", "artifact \"Thunder Mace\"", 1, 0, "", {}},
        ParseCase{"ACode", "troop #1", 1, 0, "", {}},
        ParseCase{"ATypeAndABuilding", "type = Knight and building Tavern", 2, 0, "", {}},
        ParseCase{"TheDumpsPluralKey", "skills Luck", 1, 0, "", {}},
        ParseCase{"BeforeARecipesColon", "mage_guild_level != 2: x", 0, 22, "Unexpected", {}},
        ParseCase{"ABeginningOfMoreThanOne",
                  "skill L",
                  0,
                  7,
                  "More than one skill begins with \"L\"",
                  {"Logistics", "Leadership", "Luck"}},
        ParseCase{"ANameOfNone", "skill Lux", 0, 7, "No skill is called \"Lux\"", {"Logistics", "Leadership", "Luck"}},
        ParseCase{"NoSuchField", "wealth > 3", 0, 1, "No field is called \"wealth\"", {"*"}},
        ParseCase{"ANumberWithoutComparison", "attack 10", 0, 8, "needs a comparison", {}},
        ParseCase{"AComparisonWithoutNumber", "attack >=", 0, 10, "needs a comparison", {}},
        ParseCase{"ATypeWithoutEquals", "type Knight", 0, 6, "needs = or !=", {}},
        ParseCase{"NoAnd", "skill Luck or troop Archer", 0, 12, "Expected \"and\"", {}},
        ParseCase{"AnOpenQuote", "artifact \"Thunder", 0, 10, "no closing quote", {}},
        ParseCase{"AHashWithoutCode", "troop #x", 0, 7, "needs a code", {}},
        ParseCase{"NothingAfterAnd", "skill Luck and", 0, 15, "starts with a field", {"*"}},
        ParseCase{"NoNameAfterTheField", "skill", 0, 6, "needs a name", {}},
        ParseCase{"Empty", "", 0, 1, "starts with a field", {"*"}},
        // Columns count characters, not the bytes of their UTF-8.
        ParseCase{"ColumnsInCharacters", "\"\xC3\x84\xC3\x84\" !", 0, 6, "Unexpected \"!\"", {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.Name); });

TEST(ConditionNames, AreTheTablesEntriesAsTheyAreSpelt) {
    const auto nameOf = [](const std::string& text) {
        const ParsedConditions parsed = ParseConditions(text, Tables());
        EXPECT_FALSE(parsed.Error) << text;
        return parsed.Error ? std::string() : parsed.Conditions.front().Name.Name;
    };
    EXPECT_EQ(nameOf("artifact \"thunder mace\""), "Thunder Mace of Dominion +1 Attack");
    EXPECT_EQ(nameOf("troop #1"), "Archer");
    // A whole name wins over the longer names it begins.
    EXPECT_EQ(nameOf("spell haste"), "Haste");
    EXPECT_EQ(nameOf("troop Orc"), "Orc");
    EXPECT_EQ(nameOf("building farm"), "Farm");
}

// A save of one player with two heroes, two castles and resources, each set as a test wants it.
class ConditionRecordsTest : public ::testing::Test {
protected:
    static constexpr FileKind kKind = FileKind::Regular;

    void SetUp() override {
        SaveBuilder builder(kKind);
        builder.Player("Ann", {0, 1}).Castle("Keep", 0, 0).Castle("Hold", 0, 1);
        save_ = std::make_unique<TempSave>(builder.Bytes(), "SAVE1.GM1");
        game_.Open(save_->Path());
        const Vocabulary& tables = Tables();

        // Lord Kilburn: a Knight with attack 12, Luck, 20 archers, the Thunder Mace and Haste.
        // Sir Gallant: a Barbarian with attack 5 and none of them, his archers counted 0.
        for (const int hero : {0, 1}) {
            const FileOffset h = HeroRecordOffset(hero, kKind);
            HeroAttributes attributes{hero == 0 ? 12 : 5, 3, 2, 1, 1000, 10};
            WriteHeroAttributes(game_, h, attributes);
            HeroSkills skills{};
            if (hero == 0) {
                skills[0] = {10, 2};  // Luck, Advanced
            }
            skills[1] = {1, 1};  // Pathfinding
            WriteHeroSkills(game_, h, skills);
            HeroTroops troops{};
            troops[2] = {static_cast<std::uint8_t>(1), static_cast<std::int16_t>(hero == 0 ? 20 : 0)};
            for (int n = 0; n < kHeroTroopSlots; ++n) {
                if (n != 2) {
                    troops[static_cast<std::size_t>(n)] = {static_cast<std::uint8_t>(0), 0};
                }
            }
            WriteHeroTroops(game_, h, troops);
            const RecordField& artifacts = FieldAt(hero_layout::kFields, hero_layout::kArtifacts);
            for (int n = 0; n < kHeroArtifactSlots; ++n) {
                WriteFieldValue(game_, h, artifacts, n == 4 && hero == 0 ? 17 : kEmptyArtifactSlot, n);
            }
            const RecordField& combat = FieldAt(hero_layout::kFields, hero_layout::kCombatSpells);
            const RecordField& nonCombat = FieldAt(hero_layout::kFields, hero_layout::kNonCombatSpells);
            const auto& names = tables.CombatSpells.Names();
            const auto haste = std::find(names.begin(), names.end(), "Haste") - names.begin();
            for (int s = 0; s < combat.Count; ++s) {
                WriteFieldValue(game_, h, combat, hero == 0 && s == haste ? 1 : 0, s);
            }
            for (int s = 0; s < nonCombat.Count; ++s) {
                WriteFieldValue(game_, h, nonCombat, hero == 1 && s == 0 ? 2 : 0, s);  // View Mines
            }
            WriteFieldValue(game_, h, FieldAt(hero_layout::kFields, hero_layout::kClass), hero);
        }
        // Keep: a Knight castle with a tavern, its farm (bit 11) and a mage guild of level 2, and
        // 5 goblins. Hold: a Barbarian castle whose bit 11 is its garbage heap, and no garrison.
        for (const int castle : {0, 1}) {
            const FileOffset s = CastleRecordOffset(castle, kKind);
            WriteCastleTypeCode(game_, s, static_cast<std::uint8_t>(castle));
            Garrison garrison{};
            for (GarrisonSlot& slot : garrison) {
                slot = {static_cast<std::uint8_t>(11), 0};
            }
            garrison[0].Count = castle == 0 ? 5 : 0;
            WriteCastleGarrison(game_, s, garrison);
            CastleBuildings buildings;
            buildings.BuildingFlags = castle == 0 ? 0x0805 : 0x0800;
            buildings.MageGuildLevel = castle == 0 ? std::optional<std::uint8_t>(2) : std::nullopt;
            WriteCastleBuildings(game_, s, buildings);
        }
        KingdomResources resources;
        resources.Gold = 999;
        resources.Ore = 30;
        WriteKingdomResources(game_, 1, resources);

        const SaveScan scan = ScanOpenedSave(game_);
        WalkOutline(scan, [&](const OutlineStep& step) {
            if (step.What == OutlineStep::Kind::Hero || step.What == OutlineStep::Kind::Castle ||
                step.What == OutlineStep::Kind::Resources) {
                records_.push_back(
                    {RecordName(step.Record, scan, tables), ReadFacts(step.Record, game_, scan, tables)});
            }
        });
    }

    // The names of the records that match the text, in the outline's order; "Resources" for the
    // player's resources.
    std::vector<std::string> Kept(const std::string& text) {
        const ParsedConditions parsed = ParseConditions(text, Tables());
        EXPECT_FALSE(parsed.Error) << ErrorText(*parsed.Error);
        std::vector<std::string> kept;
        for (const auto& [name, facts] : records_) {
            if (MatchesAll(parsed.Conditions, facts, Tables())) {
                kept.push_back(name.empty() ? "Resources" : name);
            }
        }
        return kept;
    }

    std::unique_ptr<TempSave> save_;
    SavedGame game_;
    std::vector<std::pair<std::string, RecordFacts>> records_;
};

TEST_F(ConditionRecordsTest, KeepTheRecordsWhoseEditorShowsWhatTheyAsk) {
    using Names = std::vector<std::string>;
    const Names kilburn{"Lord Kilburn"}, gallant{"Sir Gallant"}, keep{"Keep"}, hold{"Hold"};
    const std::pair<std::string, Names> cases[] = {
        {"skill Luck", kilburn},
        {"skill Pathfinding", {"Lord Kilburn", "Sir Gallant"}},
        // A troop counted 0 shows as "None": the hero holds no archers.
        {"troop Archer", kilburn},
        {"artifact \"Thunder Mace\"", kilburn},
        {"spell Haste", kilburn},
        // Any flag byte other than 0 shows a spell as known.
        {"spell \"View Mines\"", gallant},
        {"non_combat #0", gallant},
        {"attack >= 12", kilburn},
        {"attack < 12", gallant},
        {"attack = 5", gallant},
        {"attack != 5", kilburn},
        {"class = Barbarian", gallant},
        {"attack > 1 and skill Luck and troop Archer", kilburn},
        {"attack > 100 and skill Luck", {}},
        {"type = Knight", keep},
        {"type != Knight", hold},
        // A building is named by its box's caption, which follows the castle's type.
        {"building Farm", keep},
        {"building \"Garbage Heap\"", hold},
        {"building #11", {"Keep", "Hold"}},
        {"building Tavern", keep},
        {"garrison Goblin", keep},
        {"mage_guild_level = 2", keep},
        // A castle without a mage guild shows no level.
        {"mage_guild_level < 2", {}},
        {"gold < 1000", {"Resources"}},
        {"gold < 999", {}},
        {"ore >= 30 and gold = 999", {"Resources"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Kept(text), expected) << text;
    }
}

}  // namespace
}  // namespace oskelin::recipe
