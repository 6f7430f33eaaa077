// SPDX-License-Identifier: GPL-3.0-or-later
// The building panel's mapping between the two flag words and the 27 boxes, without a window:
// every bit of both words, shown as boxes and collected back from them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/castle_model.h"

namespace oskelin {
namespace {

enum class Word { Buildings, Dwellings };

struct BitCase {
    Word Flags;
    int Bit;
    std::vector<int> Boxes;  // the boxes the bit checks; none: the bit has no box and is kept as read
};

std::vector<BitCase> EveryBit() {
    // Building word: bits 8, 9, 10 show in boxes 9, 10, 8, bits 11 and 12 in boxes 12 and 11,
    // bit 15 in box 14; bit 14 has no box.
    const std::vector<std::vector<int>> buildingBoxes = {{0}, {1},  {2}, {3},  {4},  {5},  {6}, {7},
                                                         {9}, {10}, {8}, {12}, {11}, {13}, {},  {14}};
    // Dwelling word: bits 3 to 8 are dwellings 1 to 6 (boxes 15 to 20); bits 9 to 13 the
    // upgrades of dwellings 2 to 6, which check the base box too; bit 14 the second upgrade of
    // dwelling 6, which checks all three of its boxes; bits 0, 1, 2 and 15 have no box.
    const std::vector<std::vector<int>> dwellingBoxes = {{},       {},       {},           {15},     {16},     {17},
                                                         {18},     {19},     {20},         {16, 21}, {17, 22}, {18, 23},
                                                         {19, 24}, {20, 25}, {20, 25, 26}, {}};
    std::vector<BitCase> cases;
    for (int bit = 0; bit < 16; ++bit) {
        cases.push_back({Word::Buildings, bit, buildingBoxes[static_cast<std::size_t>(bit)]});
    }
    for (int bit = 0; bit < 16; ++bit) {
        cases.push_back({Word::Dwellings, bit, dwellingBoxes[static_cast<std::size_t>(bit)]});
    }
    return cases;
}

CastleBuildings WithBit(const BitCase& c) {
    CastleBuildings words;
    const auto bit = static_cast<std::uint16_t>(1U << c.Bit);
    (c.Flags == Word::Buildings ? words.BuildingFlags : words.DwellingFlags) = bit;
    if (c.Flags == Word::Buildings && c.Bit == 0) {
        words.MageGuildLevel = 5;
    }
    return words;
}

class BuildingBitTest : public ::testing::TestWithParam<BitCase> {};

TEST_P(BuildingBitTest, ShowsTheBitInItsBoxesOnly) {
    const BitCase& c = GetParam();
    const BuildingView view = ShowCastleBuildings(WithBit(c));
    BuildingBoxes expected{};
    for (const int box : c.Boxes) {
        expected[static_cast<std::size_t>(box)] = true;
    }
    EXPECT_EQ(view.Checked, expected);
    EXPECT_EQ(view.MageLevelText, expected[0] ? "5" : "");
}

TEST_P(BuildingBitTest, CollectsItsBoxesBackAsTheBitAlone) {
    const BitCase& c = GetParam();
    const CastleBuildings words = WithBit(c);
    BuildingView view;
    for (const int box : c.Boxes) {
        view.Checked[static_cast<std::size_t>(box)] = true;
    }
    if (view.Checked[0]) {
        view.MageLevelText = "5";
    }
    // A bit with boxes comes from its boxes over empty words; a bit without one is kept from
    // the words read, with every box clear.
    const CastleBuildings read = c.Boxes.empty() ? words : CastleBuildings{};
    const std::optional<CastleBuildings> collected = CollectCastleBuildings(view, read);
    ASSERT_TRUE(collected.has_value());
    EXPECT_EQ(collected->BuildingFlags, words.BuildingFlags);
    EXPECT_EQ(collected->DwellingFlags, words.DwellingFlags);
    EXPECT_EQ(collected->MageGuildLevel, words.MageGuildLevel);
}

INSTANTIATE_TEST_SUITE_P(EveryBit, BuildingBitTest, ::testing::ValuesIn(EveryBit()), [](const auto& info) {
    return std::string(info.param.Flags == Word::Buildings ? "BuildingWordBit" : "DwellingWordBit") +
           std::to_string(info.param.Bit);
});

}  // namespace
}  // namespace oskelin
