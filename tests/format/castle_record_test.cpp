// SPDX-License-Identifier: GPL-3.0-or-later
// The castle record: field offsets in both kinds, the garrison's empty slots, the building and
// dwelling words with the mage guild level, and the bytes each write may touch.

#include "format/castle_record.h"

#include "file_fixture.h"
#include "format/kingdoms.h"

namespace oskelin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the functions that read and write a castle's 100-byte record inside a save. Read tests
// plant known bytes in an image before opening it, while most write tests open a random save and
// compare the changed offsets with the ones the write may touch. Offsets written as s + n count
// from the start of the record: type at +4, garrison codes from +9, counts from +14, building and
// dwelling words at +25 and +27, mage guild level at +29.
struct CastlePlace {
    FileKind Kind;
    int Id;
    // Written out as a number so that CastleRecordOffset is checked against it. Records are 100
    // bytes apart: 14745 + 35 * 100 = 18245 in a regular game, 15072 + 35 * 100 = 18572 in a
    // campaign.
    FileOffset Start;
};

class CastlePlaceTest : public ::testing::TestWithParam<CastlePlace> {};

// Castle 0 of a regular game: type at 14749, garrison codes 14754 to 14758, counts 14759 to
// 14768, building word 14770, dwelling word 14772, mage guild level 14774.
TEST_P(CastlePlaceTest, ReadsEachFieldAtItsAbsoluteOffset) {
    const CastlePlace& c = GetParam();
    ASSERT_EQ(CastleRecordOffset(c.Id, c.Kind), c.Start);
    Bytes image = SaveBuilder(c.Kind).Bytes();
    const FileOffset s = c.Start;
    Put(image, s + 4, {3});
    Put(image, s + 9, {10, 11, 12, 13, 14});
    // Five counts, low byte first: the pair 0, 1 reads as 256, which would be 1 with the bytes
    // swapped, and 0xFF, 0x7F gives 32767, the largest signed word.
    Put(image, s + 14, {1, 0, 2, 0, 3, 0, 0, 1, 0xFF, 0x7F});
    // The words read as 0x8005 and 0x4008. Bit 0 of the first is set, so the level 7 is read as
    // well.
    Put(image, s + 25, {0x05, 0x80, 0x08, 0x40, 7});
    OpenedSave save(image, SaveFileName(c.Kind));

    EXPECT_EQ(ReadCastleTypeCode(save.game, s), 3);
    EXPECT_EQ(ReadCastleGarrison(save.game, s), (Garrison{{{10, 1}, {11, 2}, {12, 3}, {13, 256}, {14, 32767}}}));
    EXPECT_EQ(ReadCastleBuildings(save.game, s), (CastleBuildings{0x8005, 0x4008, 7}));
}

INSTANTIATE_TEST_SUITE_P(Castles, CastlePlaceTest,
                         ::testing::Values(CastlePlace{FileKind::Regular, 0, 14745},
                                           CastlePlace{FileKind::Regular, 35, 18245},
                                           CastlePlace{FileKind::Campaign, 0, 15072},
                                           CastlePlace{FileKind::Campaign, 1, 15172},
                                           CastlePlace{FileKind::Campaign, 35, 18572}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique names, hence kind plus castle number, as in
                             // CampaignCastle35.
                             return std::string(info.param.Kind == FileKind::Regular ? "Regular" : "Campaign") +
                                    "Castle" + std::to_string(info.param.Id);
                         });

TEST(CastlePlaces, CampaignCastleOneWritesTypeAt15176AndBuildingsAt15197) {
    auto save = OpenRandomSave(FileKind::Campaign);
    // Other gives a value that differs from the stored byte. Writing the same value again would
    // leave nothing for Changes() to show.
    WriteCastleTypeCode(save->game, 15172, Other(save->game.ReadByte(15176)));
    EXPECT_THAT(save->Changes(), ElementsAre(15176));
    // 0x1234 has bit 0 clear and no level is passed, so just the four bytes from 15172 + 25 =
    // 15197 are of interest.
    WriteCastleBuildings(save->game, 15172, CastleBuildings{0x1234, 0x5678, std::nullopt});
    EXPECT_THAT(save->game.ReadBytes(15197, 4), ElementsAre(0x34, 0x12, 0x78, 0x56));
}

TEST(CastlePlaces, RecordFitsOnlyWhenAllHundredBytesLieInTheFile) {
    const Bytes full = SaveBuilder(FileKind::Campaign).Bytes();
    // The last campaign castle starts at 18572 and needs 100 bytes, so 18672 is the smallest size
    // that fits. One byte less fails, and so does a file that ends where the record begins.
    for (const auto& [size, fits] :
         std::vector<std::pair<FileOffset, bool>>{{18672, true}, {18671, false}, {18572, false}}) {
        OpenedSave save(Bytes(full.begin(), full.begin() + size), "SAVE1.GMC");
        EXPECT_EQ(CastleRecordFits(save.game, 18572), fits) << size;
    }
}

// --- Garrison --------------------------------------------------------------------------------

// A slot with count 0 is empty whatever its creature byte holds; written back empty, the byte
// keeps its value.
TEST(Garrison, AnEmptySlotKeepsItsCreatureByte) {
    Bytes image = SaveBuilder(FileKind::Regular).Bytes();
    const FileOffset s = 14745;
    Put(image, s + 9, {7, 8});
    Put(image, s + 14, {0, 0, 5, 0});
    OpenedSave save(image, "SAVE1.GM1");
    Garrison slots = ReadCastleGarrison(save.game, s);
    EXPECT_EQ(slots[0], (GarrisonSlot{std::nullopt, 0}));
    EXPECT_EQ(slots[1], (GarrisonSlot{8, 5}));

    slots[1] = GarrisonSlot{std::nullopt, 0};  // the user emptied slot 1 as well
    WriteCastleGarrison(save.game, s, slots);
    EXPECT_EQ(save.game.ReadByte(s + 9), 7);
    EXPECT_EQ(save.game.ReadByte(s + 10), 8);
    EXPECT_EQ(save.game.ReadWord(s + 16), 0);
    // Slot 1's count falls from 5 to 0, and only its low byte differs, because the high byte at s
    // + 17 was 0 before. Slot 0 was empty already and adds no change.
    EXPECT_THAT(save.Changes(), ElementsAre(s + 16));
}

TEST(Garrison, WriteChangesOnlyTheSuppliedCodesAndAllCounts) {
    auto save = OpenRandomSave(FileKind::Campaign);
    const FileOffset s = CastleRecordOffset(12, FileKind::Campaign);
    Garrison slots{};
    for (int n = 0; n < 5; ++n) {
        const auto sn = static_cast<std::size_t>(n);
        // Inverting every bit makes both bytes of each count differ from the stored ones, so all
        // ten must show up as changed. The cast brings the int that ~ yields back to 16 bits.
        slots[sn] = {Other(save->game.ReadByte(s + 9 + n)),
                     static_cast<std::int16_t>(~save->game.ReadWord(s + 14 + 2 * n))};
    }
    // A slot without a code still has its count written, but its creature byte at s + 12 must
    // stay. That is the gap between the three codes from s + 9 and the single one at s + 13 in the
    // expected list.
    slots[3].CreatureCode.reset();
    WriteCastleGarrison(save->game, s, slots);
    EXPECT_EQ(save->Changes(), Join({Span(s + 9, 3), {s + 13}, Span(s + 14, 10)}));
}

// --- Buildings, dwellings, mage guild --------------------------------------------------------

struct BuildingsCase {
    const char* Name;
    Bytes Stored;  // +25 to +29
    CastleBuildings Expected;
};

class BuildingsReadTest : public ::testing::TestWithParam<BuildingsCase> {};

// The words are 16-bit patterns; the level is read only while bit 0 is set. Written back
// unchanged, every bit survives, including those that no check box shows.
TEST_P(BuildingsReadTest, ReadsTheWordsAsBitPatternsAndWritesThemBackUnchanged) {
    const BuildingsCase& c = GetParam();
    Bytes image = SaveBuilder(FileKind::Regular).Bytes();
    // Castle 4, so the record starts at 15145.
    const FileOffset s = 14745 + 100 * 4;
    Put(image, s + 25, {c.Stored[0], c.Stored[1], c.Stored[2], c.Stored[3], c.Stored[4]});
    OpenedSave save(image, "SAVE1.GM1");
    const CastleBuildings read = ReadCastleBuildings(save.game, s);
    EXPECT_EQ(read, c.Expected);
    // With bit 0 clear the level was read as nullopt, so a stored level such as the 9 in
    // NoMageGuildNoLevel survives only because the write skips that byte.
    WriteCastleBuildings(save.game, s, read);
    EXPECT_THAT(save.Changes(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Words, BuildingsReadTest,
    ::testing::Values(
        // 0x8005, stored as the negative word -32763: mage guild, tavern, captain; level 3.
        BuildingsCase{"MageTavernCaptain", {0x05, 0x80, 0x00, 0x00, 3}, {0x8005, 0x0000, 3}},
        BuildingsCase{"NoMageGuildNoLevel", {0x04, 0x00, 0x08, 0x00, 9}, {0x0004, 0x0008, std::nullopt}},
        BuildingsCase{"DwellingWithBothBits", {0x00, 0x00, 0x20, 0x04, 1}, {0x0000, 0x0420, std::nullopt}},
        BuildingsCase{"SecondUpgradeAlone", {0x00, 0x00, 0x00, 0x40, 1}, {0x0000, 0x4000, std::nullopt}},
        BuildingsCase{"BitsWithoutACheckBox", {0x00, 0x40, 0x07, 0x80, 1}, {0x4000, 0x8007, std::nullopt}},
        BuildingsCase{"AllBits", {0xFF, 0xFF, 0xFF, 0xFF, 255}, {0xFFFF, 0xFFFF, 255}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct BuildingsWriteCase {
    const char* Name;
    CastleBuildings Written;
    // True only when bit 0 is set and a level is supplied as well.
    bool WritesLevel;
};

class BuildingsWriteTest : public ::testing::TestWithParam<BuildingsWriteCase> {};

// The write leaves every byte outside +25 to +29 alone, stores exactly the words passed in and
// touches the level byte only while bit 0 is set.
TEST_P(BuildingsWriteTest, WritesExactlyTheWordsAndTheLevelOnlyWithTheMageGuild) {
    const BuildingsWriteCase& c = GetParam();
    auto save = OpenRandomSave(FileKind::Campaign, 31);
    const FileOffset s = CastleRecordOffset(35, FileKind::Campaign);
    const std::uint8_t level = save->game.ReadByte(s + 29);
    CastleBuildings written = c.Written;
    // The level in the table only says that one is passed. It is replaced by a value other than
    // the stored one, so that an unwanted write can't go unnoticed by matching what was there.
    if (written.MageGuildLevel) written.MageGuildLevel = Other(level);
    WriteCastleBuildings(save->game, s, written);

    // ReadWord gives a signed word. Without the cast 0x8001 would read as -32767 and never equal
    // the unsigned flags.
    EXPECT_EQ(static_cast<std::uint16_t>(save->game.ReadWord(s + 25)), written.BuildingFlags);
    EXPECT_EQ(static_cast<std::uint16_t>(save->game.ReadWord(s + 27)), written.DwellingFlags);
    EXPECT_EQ(save->game.ReadByte(s + 29), c.WritesLevel ? Other(level) : level);
    // Checks the range rather than an exact list, since a random byte may happen to hold the
    // written value already.
    for (const FileOffset at : save->Changes()) {
        EXPECT_TRUE(at >= s + 25 && at <= s + 29) << "changed +" << at - s;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildingsWriteTest,
                         ::testing::Values(BuildingsWriteCase{"MageGuildWithLevel", {0x8001, 0x7FF8, 1}, true},
                                           BuildingsWriteCase{"NoMageGuild", {0x8000, 0x4000, std::nullopt}, false},
                                           // A level handed in without bit 0 is not written.
                                           BuildingsWriteCase{"LevelWithoutMageGuild", {0x0002, 0x0008, 1}, false},
                                           BuildingsWriteCase{
                                               "MageGuildWithoutLevel", {0x0001, 0x0000, std::nullopt}, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TruncatedCastle, ReadsGiveZerosAndWritesAreRefused) {
    Bytes image = SaveBuilder(FileKind::Regular).Bytes();
    const FileOffset s = 18245;
    // The last byte left is s + 25, the low half of the building word. Reading takes the cut-off
    // high half as zero, so the word equals that one byte, and the dwelling word beyond the end
    // reads as 0.
    image.resize(static_cast<std::size_t>(s + 26));  // ends inside the building word
    OpenedSave save(image, "SAVE1.GM1");
    ASSERT_FALSE(CastleRecordFits(save.game, s));
    const CastleBuildings read = ReadCastleBuildings(save.game, s);
    EXPECT_EQ(read.BuildingFlags, At(image, s + 25));
    EXPECT_EQ(read.DwellingFlags, 0);
    // The write must be refused as a whole: even the byte at s + 25, which does lie in the file,
    // has to stay as it was.
    EXPECT_THROW(WriteCastleBuildings(save.game, s, CastleBuildings{}), FileError);
    EXPECT_THAT(save.Changes(), IsEmpty());
}

}  // namespace
}  // namespace oskelin::testing
