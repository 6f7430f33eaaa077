// SPDX-License-Identifier: GPL-3.0-or-later
// The demo saves that the build makes hold a game worth trying the editor on: named players,
// heroes of every class with skills, troops, artifacts and spells, castles of every type with
// garrisons and buildings, and resources; every record the editors read lies inside the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "vocabulary/vocabulary.h"

namespace oskelin {
namespace {

// Checks each demo save through the same reading functions the editors use. The parameter list at
// the end runs the tests once per save. Before each test, the fixture opens the save and scans it
// into hero, castle and kingdom directories, and the tests take record offsets from these. They
// then decode the records and look the codes up in the vocabulary tables. The hero, castle and
// resource tests assert that a record or block fits before they read it, so a bad offset stops the
// test there.
struct DemoCase {
    const char* FileName;
    FileKind Kind;
};

// The test's name shows the file, the same from build to build.
void PrintTo(const DemoCase& demo, std::ostream* out) { *out << demo.FileName; }

// GoogleTest builds a new fixture object for each test and parameter, so no test sees a game or
// directory left by another.
class DemoSaveTest : public ::testing::TestWithParam<DemoCase> {
protected:
    // A fatal failure here keeps the test body from running, so a demo file that was not built is
    // reported by its path and not as a string of failed reads.
    void SetUp() override {
        const std::filesystem::path path = std::filesystem::path(OSKELIN_DEMO_DIR) / GetParam().FileName;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
        game_.Open(path.string());
        // The game must be open before the scan, and the offsets in the three directories hold
        // only for this game.
        SaveScan scan = ScanOpenedSave(game_);
        heroes_ = scan.Heroes;
        castles_ = std::move(scan.Castles);
        kingdoms_ = std::move(scan.Kingdoms);
    }

    SavedGame game_;
    HeroDirectory heroes_;
    CastleDirectory castles_;
    KingdomTable kingdoms_;
    Vocabulary tables_;
};

TEST_P(DemoSaveTest, HoldsFourNamedPlayersWithHeroesOfEveryClassAndCastlesOfEveryType) {
    EXPECT_EQ(game_.Kind(), GetParam().Kind);
    // Fatal, because the loop below runs up to this count and the four expected names depend on
    // it.
    ASSERT_EQ(kingdoms_.PlayerCount, 4);
    std::vector<std::string> names;
    std::set<std::string> classes;
    std::set<std::string> types;
    // Players are numbered from 1, so the last one is PlayerCount itself. Hero and castle ids
    // start at 0.
    for (int p = 1; p <= kingdoms_.PlayerCount; ++p) {
        const KingdomRow& row = kingdoms_.Player(p);
        names.push_back(row.KingdomName);
        EXPECT_FALSE(row.HeroIds.empty()) << row.KingdomName;
        EXPECT_FALSE(row.CastleIds.empty()) << row.KingdomName;
        for (int id : row.HeroIds) {
            // Classes share their six names with the castle types, so one table serves both. A
            // hero whose class cannot be read is looked up as 255, and a result outside the six
            // names makes the set comparison below fail.
            classes.insert(tables_.CastleTypes.NameOf(ReadHeroClassCode(game_, heroes_, id).value_or(255)));
        }
        for (int id : row.CastleIds) {
            // The castle id is also the castle's index in Entries.
            types.insert(tables_.CastleTypes.NameOf(
                ReadCastleTypeCode(game_, castles_.Entries.at(static_cast<std::size_t>(id)).Offset)));
        }
    }
    // Comparing vectors checks the order too: player 1 must be Aldric and player 4 Delphine.
    EXPECT_EQ(names, (std::vector<std::string>{"Aldric", "Brenna", "Corvin", "Delphine"}));
    const std::set<std::string> all{"Knight", "Barbarian", "Sorceress", "Warlock", "Wizard", "Necromancer"};
    // Sets drop duplicates, so several heroes may share a class. Equality fails on a missing name
    // as well as on an extra one.
    EXPECT_EQ(classes, all);
    EXPECT_EQ(types, all);
    // One more castle belongs to nobody, as neutral towns do.
    ASSERT_EQ(castles_.CastleCount, 8);
    EXPECT_EQ(castles_.Entries[7].Name, "Lonely Keep");
    EXPECT_EQ(ReadCastleOwner(game_, castles_, 7), kNoOwner);
}

// Heroes are reached through their players, so one that belongs to no player is not checked here.
TEST_P(DemoSaveTest, EveryHeroHasSkillsTroopsArtifactsAndSpellsTheEditorCanShow) {
    for (int p = 1; p <= kingdoms_.PlayerCount; ++p) {
        for (int id : kingdoms_.Player(p).HeroIds) {
            SCOPED_TRACE("hero " + std::to_string(id));
            const FileOffset record = heroes_.OffsetOf(id).value();
            ASSERT_TRUE(HeroRecordFits(game_, record));
            const HeroAttributes attributes = ReadHeroAttributes(game_, record);
            EXPECT_GT(attributes.Experience, 0);
            // Only the sum must be positive, so a hero may have some primary attributes at zero.
            EXPECT_GT(attributes.Attack + attributes.Defense + attributes.SpellPower + attributes.Knowledge, 0);

            const HeroSkills skills = ReadHeroSkills(game_, record);
            // Skills fill the slots from the first one on, each with a level from 1 to 3.
            const auto firstEmpty = std::find_if(skills.begin(), skills.end(),
                                                 [](const HeroSkillSlot& slot) { return !slot.SkillCode.has_value(); });
            EXPECT_NE(firstEmpty, skills.begin());
            for (auto slot = skills.begin(); slot != firstEmpty; ++slot) {
                EXPECT_TRUE(tables_.Skills.Holds(*slot->SkillCode));
                EXPECT_GE(slot->Level, 1);
                EXPECT_LE(slot->Level, 3);
            }
            // Together with the search above, this rules out gaps. With skills in slots 0 and 2
            // only, firstEmpty is slot 1, the loop checks slot 0, and this line fails on slot 2.
            EXPECT_TRUE(std::all_of(firstEmpty, skills.end(), [](const HeroSkillSlot& s) { return !s.SkillCode; }));

            int troops = 0;
            for (const HeroTroopSlot& slot : ReadHeroTroops(game_, record)) {
                // The count decides whether a slot is occupied; the creature code of an empty one
                // is not looked at.
                if (slot.Count > 0) {
                    ++troops;
                    EXPECT_TRUE(tables_.Creatures.Holds(*slot.CreatureCode));
                }
            }
            EXPECT_GT(troops, 0);

            const HeroArtifacts artifacts = ReadHeroArtifacts(game_, record);
            EXPECT_TRUE(std::all_of(artifacts.begin(), artifacts.end(), [this](std::uint8_t code) {
                return code == kEmptyArtifactSlot || tables_.Artifacts.Holds(code);
            }));

            const HeroSpells spells = ReadHeroSpells(game_, record);
            // Checks that each flag is 0 or 1 and returns how many are 1. The generic parameter
            // lets it take both spell lists, whatever their lengths.
            const auto known = [](const auto& flags) {
                EXPECT_TRUE(std::all_of(flags.begin(), flags.end(), [](std::uint8_t f) { return f <= 1; }));
                return std::count(flags.begin(), flags.end(), 1);
            };
            EXPECT_GT(known(spells.CombatSpells), 0);
            // Called for its flag check alone: the count is dropped, since a hero may know no
            // spell of this kind.
            known(spells.NonCombatSpells);
        }
    }
    // A few heroes carry artifacts, so that the artifact tab has something to show.
    const FileOffset kilburn = heroes_.OffsetOf(0).value();
    EXPECT_EQ(ReadHeroArtifacts(game_, kilburn)[0], 23);  // Dragon Sword of Dominion
    EXPECT_EQ(ReadHeroArtifacts(game_, kilburn)[3], kEmptyArtifactSlot);
    // The attributes are those the demo names, not raised again by the artifacts.
    EXPECT_EQ(ReadHeroAttributes(game_, kilburn), (HeroAttributes{5, 4, 2, 3, 12500, 30}));
}

// Castles are walked by index and not by player, so the one without an owner is checked too.
TEST_P(DemoSaveTest, EveryCastleHasAGarrisonAndBuildingsAndEveryPlayerResources) {
    for (int c = 0; c < castles_.CastleCount; ++c) {
        SCOPED_TRACE(castles_.Entries.at(static_cast<std::size_t>(c)).Name);
        const FileOffset record = castles_.Entries.at(static_cast<std::size_t>(c)).Offset;
        ASSERT_TRUE(CastleRecordFits(game_, record));
        int occupied = 0;
        for (const GarrisonSlot& slot : ReadCastleGarrison(game_, record)) {
            if (slot.Count > 0) {
                ++occupied;
                EXPECT_TRUE(tables_.Creatures.Holds(*slot.CreatureCode));
            }
        }
        EXPECT_GT(occupied, 0);
        const CastleBuildings buildings = ReadCastleBuildings(game_, record);
        EXPECT_NE(buildings.BuildingFlags, 0);
        EXPECT_NE(buildings.DwellingFlags, 0);
        // A castle without a guild level passes; one that has it must lie within 1 to 5.
        if (buildings.MageGuildLevel) {
            EXPECT_GE(*buildings.MageGuildLevel, 1);
            EXPECT_LE(*buildings.MageGuildLevel, 5);
        }
    }
    // An empty optional never equals 3, so this also requires the guild to be there.
    EXPECT_EQ(ReadCastleBuildings(game_, castles_.Entries[0].Offset).MageGuildLevel, 3);  // Highmoor

    for (int p = 1; p <= kingdoms_.PlayerCount; ++p) {
        ASSERT_TRUE(ResourceBlockFits(game_, p));
        const KingdomResources resources = ReadKingdomResources(game_, p);
        EXPECT_GT(resources.Gold, 0);
        // Within what the resource editor accepts, so that Update works without a change.
        for (std::int32_t amount : {resources.Lumber, resources.Mercury, resources.Ore, resources.Sulfur,
                                    resources.Crystal, resources.Gems}) {
            EXPECT_GE(amount, 0);
            EXPECT_LE(amount, 32000);
        }
        // Gold has its own, higher limit: the 75000 expected below would fail the 32000 set for
        // the other six.
        EXPECT_LE(resources.Gold, 1000000);
    }
    EXPECT_EQ(ReadKingdomResources(game_, 2), (KingdomResources{20, 20, 20, 20, 20, 20, 75000}));
}

INSTANTIATE_TEST_SUITE_P(Saves, DemoSaveTest,
                         ::testing::Values(DemoCase{"DEMO.GM1", FileKind::Regular},
                                           DemoCase{"DEMO.GMC", FileKind::Campaign}),
                         [](const ::testing::TestParamInfo<DemoCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the file names with their dots cannot serve, and the
                             // names must differ between parameters.
                             return info.param.Kind == FileKind::Regular ? "Regular" : "Campaign";
                         });

}  // namespace
}  // namespace oskelin
