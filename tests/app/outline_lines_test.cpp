// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/outline.h"
#include "app/program_state.h"
#include "support/program_fixture.h"
#include "support/save_builder.h"

namespace oskelin {
namespace {

using testing::SaveBuilder;
using testing::SaveFileName;
using testing::TempSave;

// Checks the outline built from a save: each test assembles save bytes with a builder, writes them
// to a temporary file, opens that file into a program state and reads the lines back through
// OutlineLinesFor. A line is judged by its nesting level and text, which Texts joins into one
// string such as "3:Town2 - Sorceress", and by the tag that says which record it stands for. Lines
// are compared by position, so their order is part of what is checked.
std::vector<std::string> Texts(const std::vector<OutlineLine>& lines) {
    std::vector<std::string> texts;
    for (const OutlineLine& line : lines) {
        texts.push_back(std::to_string(line.Level) + ":" + line.Text);
    }
    return texts;
}

// Holds no state; the parameter picks the save layout, and with it the record offsets and the
// file's name.
class OutlineLinesTest : public ::testing::TestWithParam<FileKind> {};

TEST_P(OutlineLinesTest, ListsEachPlayerWithHeroesCastlesAndResources) {
    const FileKind kind = GetParam();
    SaveBuilder builder(kind);
    // Blue gets no heroes and no castles, which shows that the headings appear even with nothing
    // under them.
    builder.Player("Red", {0, 5}).Player("Blue");
    for (int c = 0; c < 10; ++c) {
        // Castles 2 and 9 belong to player 1 (owner code 0); the rest have no owner.
        const bool own = c == 2 || c == 9;
        // The type code cycles through 0 to 5, so castle 2 gets code 2 (Sorceress) and castle 9
        // gets code 3 (Warlock).
        builder.Castle("Town" + std::to_string(c), own ? 0 : 255, static_cast<std::uint8_t>(c % 6));
    }
    // Byte 13 of a hero record is the class code: 0 reads as Knight for hero 0, 5 as Necromancer
    // for hero 5.
    builder.Byte(HeroRecordOffset(0, kind) + 13, 0).Byte(HeroRecordOffset(5, kind) + 13, 5);
    const TempSave save(builder.Bytes(), SaveFileName(kind));
    ProgramState state;
    testing::OpenForEditing(state, save.Path());

    const std::vector<OutlineLine> lines = OutlineLinesFor(state);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"1:Player  1 - Red", "2:Heroes", "3:Lord Kilburn - Knight",
                                                      "3:Ambrose - Necromancer", "2:Castles", "3:Town2 - Sorceress",
                                                      "3:Town9 - Warlock", "2:Resources", "1:Player  2 - Blue",
                                                      "2:Heroes", "2:Castles", "2:Resources"}));
    using K = OutlineTag::Kind;
    // One tag per line, in the order of the texts above. Headings and player lines have the empty
    // tag. Heroes and castles give their record index from 0, then the player's number from 1;
    // resources give the player's number first, then 0.
    const std::vector<OutlineTag> expected = {{},
                                              {},
                                              {K::Hero, 0, 1},
                                              {K::Hero, 5, 1},
                                              {},
                                              {K::Castle, 2, 1},
                                              {K::Castle, 9, 1},
                                              {K::Resources, 1, 0},
                                              {},
                                              {},
                                              {},
                                              {K::Resources, 2, 0}};
    // Must stop the test on a mismatch, since the loop indexes both vectors by the same i.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Tag, expected[i]) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, OutlineLinesTest, ::testing::Values(FileKind::Regular, FileKind::Campaign),
                         [](const auto& info) {
                             return std::string(info.param == FileKind::Regular ? "Regular" : "Campaign");
                         });

TEST(OutlineLinesTest, DamagedCodesShowAsUnknownAndOpenNothing) {
    SaveBuilder builder(FileKind::Regular);
    // Hero code 200 names no hero, while hero 1 exists and only its class is damaged below.
    builder.Player("Red", {200, 1}).Castle("Keep", 0, 9);
    builder.Byte(HeroRecordOffset(1, FileKind::Regular) + 13, 77);
    const TempSave save(builder.Bytes(), "SAVE1.GM1");
    ProgramState state;
    testing::OpenForEditing(state, save.Path());

    const std::vector<OutlineLine> lines = OutlineLinesFor(state);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2].Text, "Unknown (code 200) - Unknown");
    EXPECT_EQ(lines[2].Tag.Tag, OutlineTag::Kind::None);
    EXPECT_EQ(lines[3].Text, "Sir Gallant - Unknown (code 77)");
    EXPECT_EQ(lines[3].Tag.Tag, OutlineTag::Kind::Hero);
    EXPECT_EQ(lines[5].Text, "Keep - Unknown (code 9)");
}

TEST(OutlineLinesTest, HasNoLimitOnTheNumberOfLines) {
    SaveBuilder builder(FileKind::Regular);
    for (int p = 0; p < 6; ++p) {
        std::vector<std::uint8_t> heroes;
        for (int h = 0; h < 8; ++h) {
            // Gives every hero to exactly one player, from 0 up to 5 * 8 + 7 = 47.
            heroes.push_back(static_cast<std::uint8_t>(p * 8 + h));
        }
        builder.Player("P" + std::to_string(p + 1), heroes);
    }
    for (int c = 0; c < 36; ++c) {
        // Owner codes repeat every six castles, so each player gets six; castle 35 has code 5,
        // which is player 6.
        builder.Castle("C" + std::to_string(c), static_cast<std::uint8_t>(c % 6), 0);
    }
    const TempSave save(builder.Bytes(), "BIG.GM1");
    ProgramState state;
    testing::OpenForEditing(state, save.Path());

    const std::vector<OutlineLine> lines = OutlineLinesFor(state);
    // Six players with 4 lines each, 48 heroes and 36 castles: 108 lines, far beyond 68.
    ASSERT_EQ(lines.size(), 108u);
    EXPECT_EQ(lines.back().Tag, (OutlineTag{OutlineTag::Kind::Resources, 6, 0}));
    // Resources close a player's block, so the last castle stands just before the final line.
    EXPECT_EQ(lines[lines.size() - 2].Tag, (OutlineTag{OutlineTag::Kind::Castle, 35, 6}));
}

}  // namespace
}  // namespace oskelin
