// SPDX-License-Identifier: GPL-3.0-or-later
// The building names by bit of the castle record's building word: the names every castle has, the
// two that follow the castle type, and the bit that is no known building.

#include "vocabulary/buildings.h"

#include <gtest/gtest.h>

#include <string>

namespace oskelin {
namespace {

TEST(BuildingNames, EveryBitOfTheWordInAKnightCastle) {
    const char* const expected[kBuildingBits] = {
        "Mage",    "TGuild",  "Tavern",   "Shipyard", "Well", "Town",           "Castle",           "Statue",
        "LTurret", "RTurret", "MktPlace", "Farm",     "Moat", "Fortifications", "Unknown (bit 14)", "Captain"};
    for (int bit = 0; bit < kBuildingBits; ++bit) {
        EXPECT_EQ(BuildingName(bit, 0), expected[bit]) << "bit " << bit;
    }
}

TEST(BuildingNames, TheTwoOwnBuildingsFollowTheCastleType) {
    const struct {
        int Type;
        const char* First;
        const char* Second;
    } cases[] = {
        {0, "Farm", "Fortifications"},
        {1, "Garbage Heap", "Coliseum"},
        {2, "Crystal Garden", "Rainbow"},
        {3, "Waterfall", "Dungeon"},
        {4, "Orchard", "Library"},
        {5, "Skull Pie", "Storm"},
        // A type outside the table keeps the names shown before any type is known.
        {6, "Garbage Heap", "Fortifications"},
        {255, "Garbage Heap", "Fortifications"},
        {kNoCastleType, "Garbage Heap", "Fortifications"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildingName(11, c.Type), c.First) << "type " << c.Type;
        EXPECT_EQ(BuildingName(13, c.Type), c.Second) << "type " << c.Type;
        // The other bits do not depend on the type.
        EXPECT_EQ(BuildingName(2, c.Type), "Tavern");
        EXPECT_EQ(OwnBuildingsOf(c.Type).has_value(), c.Type >= 0 && c.Type <= 5);
    }
}

TEST(BuildingNames, ABitOutsideTheWordGivesAPlaceholder) {
    EXPECT_EQ(BuildingName(16, 0), "Unknown (bit 16)");
    EXPECT_EQ(BuildingName(-1, 0), "Unknown (bit -1)");
}

}  // namespace
}  // namespace oskelin
