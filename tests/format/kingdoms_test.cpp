// SPDX-License-Identifier: GPL-3.0-or-later
// The directory scans: where they read in both kinds, how player and castle names end, how the
// kingdoms get their heroes and castles, and what they do with values outside the tables.

#include "format/kingdoms.h"

#include "file_fixture.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"

namespace oskelin::testing {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// --- Where the scans read --------------------------------------------------------------------

struct LayoutCase {
    // The kind under test. It picks the layout the builder makes, the file name, and the kind
    // passed to KingdomOffset, so one row of literals covers a whole save.
    FileKind Kind;
    FileOffset Kingdom1, Kingdom6;  // kingdom entries of players 1 and 6
    FileOffset Hero0, Hero53;       // hero records
    FileOffset Castle0, Castle35;   // castle records
};

class ScanLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The places are written at literal offsets, not through the code under test.
TEST_P(ScanLayoutTest, ReadsTheFirstAndLastRecordOfEachKindAtItsOffset) {
    const LayoutCase& c = GetParam();
    Bytes image = SaveBuilder(c.Kind).Bytes();
    // Each name takes a 21-byte place, so player 6's starts at 500 + 21 * 5 = 605. The zero after
    // two characters ends the name before whatever bytes fill the rest of the place.
    for (int p = 0; p < 6; ++p) {  // player names sit at 500 in both kinds
        PutText(image, 500 + 21 * p, "P"s + static_cast<char>('1' + p) + '\0');
    }
    // All six hero counts are set to 0 first, so that only players 1 and 6, written next, have
    // heroes. Player 3 is checked below to have none.
    for (int p = 0; p < 6; ++p) {
        Put(image, c.Kingdom1 + 207 * p, {0});
    }
    // Byte 0 of an entry is the hero count and the ids start at byte 3. The two bytes between hold
    // values that would show up as heroes 17 and 34 if the ids were read from the wrong place.
    Put(image, c.Kingdom1, {2, 0x11, 0x22, 5, 53});
    Put(image, c.Kingdom6, {1, 0x33, 0x44, 0});
    // The class code is byte 13 of a hero record. The first and last hero get different codes, so
    // a read from the wrong record gives the wrong answer.
    Put(image, c.Hero0 + 13, {2});
    Put(image, c.Hero53 + 13, {5});
    // Every castle gets a name, because the first unnamed one would end the directory before
    // castle 35. Owner 255 matches no player row, so a castle belongs to no one until an owner is
    // set below.
    for (int castle = 0; castle < 36; ++castle) {
        const FileOffset record = c.Castle0 + 100 * castle;
        Put(image, record + 2, {255});
        PutText(image, record + 88, "Town" + std::to_string(castle) + '\0');
    }
    // Within a castle record byte 2 is the owner and byte 4 the type. Owner codes count from 0
    // while players count from 1: owner 0 files castle 0 under player 1, and owner 5 files castle
    // 35 under player 6.
    Put(image, c.Castle0 + 2, {0});
    Put(image, c.Castle0 + 4, {1});
    Put(image, c.Castle35 + 2, {5});
    Put(image, c.Castle35 + 4, {5});
    OpenedSave save(image, SaveFileName(c.Kind));
    const SaveScan t = ScanOpenedSave(save.game);

    EXPECT_EQ(KingdomOffset(1, c.Kind), c.Kingdom1);
    EXPECT_EQ(KingdomOffset(6, c.Kind), c.Kingdom6);
    EXPECT_EQ(t.Heroes.Offsets[0], c.Hero0);
    EXPECT_EQ(t.Heroes.Offsets[53], c.Hero53);
    EXPECT_EQ(t.Castles.Entries[0].Offset, c.Castle0);
    EXPECT_EQ(t.Castles.Entries[35].Offset, c.Castle35);

    // This has to hold before the rows are looked at, so it is an ASSERT and ends the test when it
    // fails.
    ASSERT_EQ(t.Kingdoms.PlayerCount, 6);
    EXPECT_EQ(t.Kingdoms.Player(1).KingdomName, "P1");
    EXPECT_EQ(t.Kingdoms.Player(6).KingdomName, "P6");
    EXPECT_THAT(t.Kingdoms.Player(1).HeroIds, ElementsAre(5, 53));
    EXPECT_THAT(t.Kingdoms.Player(3).HeroIds, IsEmpty());
    EXPECT_THAT(t.Kingdoms.Player(6).HeroIds, ElementsAre(0));
    EXPECT_EQ(t.Castles.CastleCount, 36);
    EXPECT_EQ(t.Castles.Entries[0].Name, "Town0");
    EXPECT_EQ(t.Castles.Entries[35].Name, "Town35");
    EXPECT_THAT(t.Kingdoms.Player(1).CastleIds, ElementsAre(0));
    EXPECT_THAT(t.Kingdoms.Player(6).CastleIds, ElementsAre(35));
    EXPECT_EQ(ReadCastleOwner(save.game, t.Castles, 35), 5);
    EXPECT_EQ(ReadCastleTypeCode(save.game, c.Castle0), 1);
    EXPECT_EQ(ReadCastleTypeCode(save.game, c.Castle35), 5);
    EXPECT_EQ(ReadHeroClassCode(save.game, t.Heroes, 0), std::optional<std::uint8_t>(2));
    EXPECT_EQ(ReadHeroClassCode(save.game, t.Heroes, 53), std::optional<std::uint8_t>(5));
    EXPECT_THAT(save.Changes(), IsEmpty()) << "a scan wrote to the file";
}

// Every campaign offset here is the regular one plus 327. Within a kind the first and last offsets
// fix the record sizes: (1741 - 706) / 5 = 207 for a kingdom entry, (14466 - 1958) / 53 = 236 for
// a hero and (18245 - 14745) / 35 = 100 for a castle.
INSTANTIATE_TEST_SUITE_P(Kinds, ScanLayoutTest,
                         ::testing::Values(LayoutCase{FileKind::Regular, 706, 1741, 1958, 14466, 14745, 18245},
                                           LayoutCase{FileKind::Campaign, 1033, 2068, 2285, 14793, 15072, 18572}),
                         [](const auto& info) {
                             return info.param.Kind == FileKind::Regular ? "Regular" : "Campaign";
                         });

// --- Player names ----------------------------------------------------------------------------

struct NamesCase {
    const char* Name;
    // These are std::string literals with the s suffix, since a plain C string would stop at the
    // embedded zero that ends a name. An entry of 21 letters has no zero and fills its place to
    // the last byte.
    std::vector<std::string> Places;  // raw bytes written from 500, 521, ...
    std::vector<std::string> Expected;
};

class PlayerNamesTest : public ::testing::TestWithParam<NamesCase> {};

// Runs ScanKingdoms alone, without the castle steps, so only the name bytes decide the player
// count. Place p starts at 500 + 21 * p, and its name is expected in row p.
TEST_P(PlayerNamesTest, NamesEndAtZeroOrSpaceAndTheListAtTheFirstEmptyName) {
    const NamesCase& c = GetParam();
    Bytes image = SaveBuilder(FileKind::Regular).Bytes();
    for (std::size_t p = 0; p < c.Places.size(); ++p) {
        PutText(image, 500 + 21 * static_cast<FileOffset>(p), c.Places[p]);
    }
    OpenedSave save(image, "SAVE1.GM1");
    KingdomTable kingdoms;
    ScanKingdoms(save.game, kingdoms);

    ASSERT_EQ(kingdoms.PlayerCount, static_cast<int>(c.Expected.size()));
    // Rows counts from 0 where Player() counts from 1, hence the p + 1 in the message.
    for (std::size_t p = 0; p < c.Expected.size(); ++p) {
        EXPECT_EQ(kingdoms.Rows[p].KingdomName, c.Expected[p]) << "player " << p + 1;
    }
}

// Exactly one place long, so no byte is left for a terminator and the read goes on into the next
// place.
const std::string k21A(21, 'A');
const std::string k21B(21, 'B');
const std::string k21C(21, 'C');

// With three full places the bytes from 500 are 21 A, 21 B, 21 C and a zero. Player 1 reads 22
// bytes, 21 A and a B, and stops at the limit; player 2 likewise gets 21 B and a C; player 3 meets
// the zero at 563 after 21 C; the fourth place is empty and ends the list. The space cases follow
// the same rule: a space in front makes the first name empty, so not even "Two" is listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerNamesTest,
    ::testing::Values(
        // 21 letters run into the next place: its first letter becomes the 22nd.
        NamesCase{"TwentyOneLettersTakeTheNextFirst", {k21A, "Vera\0"s, "\0"s}, {k21A + "V", "Vera"}},
        NamesCase{"ReadOverAtMost22Bytes", {k21A, k21B, k21C, "\0"s}, {k21A + "B", k21B + "C", k21C}},
        NamesCase{"EndsAtASpace", {"Red Baron\0"s, "\0"s}, {"Red"}},
        NamesCase{"LeadingSpaceIsAnEmptyName", {" Lead\0"s, "Two\0"s}, {}}, NamesCase{"NoNameAtAll", {"\0"s}, {}},
        NamesCase{"StopsAtTheFirstEmptyPlace",
                  {"One\0"s, "Two\0"s, "Three\0"s, "\0"s, "Five\0"s, "Six\0"s},
                  {"One", "Two", "Three"}},
        NamesCase{"SixPlayers", {"A\0"s, "B\0"s, "C\0"s, "D\0"s, "E\0"s, "F\0"s}, {"A", "B", "C", "D", "E", "F"}},
        // Single-byte characters are kept as the file's bytes, not converted.
        NamesCase{"BytesKeptAsStored", {"\xC9t\xE9\x7F\0"s, "\0"s}, {"\xC9t\xE9\x7F"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- Heroes of a kingdom ---------------------------------------------------------------------

struct HeroCountCase {
    const char* Name;
    // The raw count byte as stored in the kingdom entry, which may be larger than the eight ids a
    // list can hold.
    std::uint8_t Count;
    std::vector<int> Expected;
};

class HeroIdsTest : public ::testing::TestWithParam<HeroCountCase> {};

// Ten ids are stored after the count, two more than a list takes, so a scan that trusted a count
// of 9 or 255 would show 10 or other bytes at the end of the list.
TEST_P(HeroIdsTest, ReadsAsManyIdsAsTheCountSaysButAtMostEight) {
    const HeroCountCase& c = GetParam();
    // Both players need a name, or the list would end before them. Bob's single hero shows that an
    // oversized count for Ann does not disturb the next row.
    Bytes image = SaveBuilder(FileKind::Campaign).Player("Ann").Player("Bob", {7}).Bytes();
    const FileOffset entry = KingdomOffset(1, FileKind::Campaign);
    // Overwrites the count the builder stored for Ann, while the ids go to entry + 3 and the bytes
    // after it.
    Put(image, entry, {c.Count});
    Put(image, entry + 3, {4, 53, 200, 0, 1, 2, 3, 9, 10, 11});
    OpenedSave save(image, "SAVE1.GMC");
    KingdomTable kingdoms;
    ScanKingdoms(save.game, kingdoms);

    EXPECT_EQ(kingdoms.Player(1).HeroIds, c.Expected);
    EXPECT_THAT(kingdoms.Player(2).HeroIds, ElementsAre(7));
}

INSTANTIATE_TEST_SUITE_P(Counts, HeroIdsTest,
                         ::testing::Values(HeroCountCase{"None", 0, {}},
                                           // An id above 53 stays in the list, as stored.
                                           HeroCountCase{"Three", 3, {4, 53, 200}},
                                           HeroCountCase{"Eight", 8, {4, 53, 200, 0, 1, 2, 3, 9}},
                                           HeroCountCase{"NineGivesEight", 9, {4, 53, 200, 0, 1, 2, 3, 9}},
                                           HeroCountCase{"ByteMaximumGivesEight", 255, {4, 53, 200, 0, 1, 2, 3, 9}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The id lists keep whatever byte is stored, even 200, so this lookup is where an id without a
// record is turned away. The last valid id gives 1958 + 236 * 53 = 14466; id 54 would already land
// past the hero records.
TEST(HeroDirectoryTest, OnlyIds0To53HaveARecord) {
    auto save = OpenRandomSave(FileKind::Regular);
    HeroDirectory heroes;
    BuildHeroDirectory(save->game, heroes);
    EXPECT_EQ(heroes.OffsetOf(0), std::optional<FileOffset>(1958));
    EXPECT_EQ(heroes.OffsetOf(53), std::optional<FileOffset>(14466));
    for (const int id : {54, 200, 255, -1}) {
        EXPECT_EQ(heroes.OffsetOf(id), std::nullopt) << id;
        EXPECT_EQ(ReadHeroClassCode(save->game, heroes, id), std::nullopt) << id;
    }
}

// --- Castles ---------------------------------------------------------------------------------

TEST(CastleNames, AllThirtySixNamedCastlesAreUsed) {
    SaveBuilder builder(FileKind::Regular);
    // Owner 255 keeps the castles out of every kingdom, as only the names and the count matter
    // here. No empty name ends the list, so the count has to stop at 36 by itself.
    for (int c = 0; c < 36; ++c) builder.Castle("C" + std::to_string(c), 255, 0);
    OpenedSave save(builder.Bytes(), "SAVE1.GM1");
    CastleDirectory castles;
    // The two steps that fill the directory, called by hand in this order: first the build, then
    // the names, after which CastleCount is valid.
    BuildCastleDirectory(save.game, castles);
    ReadCastleNames(save.game, castles);
    EXPECT_EQ(castles.CastleCount, 36);
    EXPECT_EQ(castles.Entries[35].Name, "C35");
}

TEST(CastleNames, AnUnnamedCastleEndsTheDirectory) {
    SaveBuilder builder(FileKind::Regular);
    for (int c = 0; c < 36; ++c) builder.Castle("C" + std::to_string(c), 0, 0);
    Bytes image = builder.Bytes();
    // Byte 88 is the first byte of the name, so a single zero there leaves castle 5 unnamed.
    // Castles 6 to 35 keep their names and owner 0, yet must be neither counted, nor named, nor
    // filed under player 1.
    Put(image, CastleRecordOffset(5, FileKind::Regular) + 88, {0});
    OpenedSave save(image, "SAVE1.GM1");
    const SaveScan t = ScanOpenedSave(save.game);  // needs a player row for the owner code 0
    EXPECT_EQ(t.Castles.CastleCount, 5);
    EXPECT_EQ(t.Castles.Entries[4].Name, "C4");
    EXPECT_EQ(t.Castles.Entries[6].Name, "");
    EXPECT_THAT(t.Kingdoms.Player(1).CastleIds, ElementsAre(0, 1, 2, 3, 4));
}

TEST(CastleNames, NamesKeepSpacesAndStopAfterTwelveBytes) {
    // A castle name keeps its space, where a player name would end there. The second name fills
    // bytes 88 to 99, the end of the 100-byte record, so it has no terminating zero and reading on
    // would give "ABCDEFGHIJKLX".
    Bytes image = SaveBuilder(FileKind::Campaign).Castle("Castle Rock", 0, 0).Castle("ABCDEFGHIJKL", 0, 0).Bytes();
    // The byte after a 12-byte name is the next record's first byte: not part of the name.
    Put(image, CastleRecordOffset(2, FileKind::Campaign), {'X'});
    OpenedSave save(image, "SAVE1.GMC");
    CastleDirectory castles;
    BuildCastleDirectory(save.game, castles);
    ReadCastleNames(save.game, castles);
    EXPECT_EQ(castles.CastleCount, 2);
    EXPECT_EQ(castles.Entries[0].Name, "Castle Rock");
    EXPECT_EQ(castles.Entries[1].Name, "ABCDEFGHIJKL");
}

TEST(CastleOwners, CastlesAreFiledAscendingAndOwnersOutsideTheRowsSkipped) {
    SaveBuilder builder(FileKind::Regular);
    builder.Player("Ann").Player("Bob");
    // The position in this list is the castle's number. Owner 0 stands at 4 and 8, owner 1 at 3
    // and 7, and owner 5 at 5. The codes 6, 100, 254 and 255 lie beyond the six rows, 6 being the
    // first that does, and their castles are counted but filed nowhere.
    for (const int owner : {255, 6, 254, 1, 0, 5, 100, 1, 0}) {
        builder.Castle("Town", static_cast<std::uint8_t>(owner), 0);
    }
    builder.Castle("", 0, 0);       // castle 9 ends the directory ...
    builder.Castle("Later", 0, 0);  // ... so castle 10 is not used
    OpenedSave save(builder.Bytes(), "SAVE1.GM1");
    const SaveScan t = ScanOpenedSave(save.game);

    ASSERT_EQ(t.Kingdoms.PlayerCount, 2);
    EXPECT_EQ(t.Castles.CastleCount, 9);
    EXPECT_THAT(t.Kingdoms.Player(1).CastleIds, ElementsAre(4, 8));
    EXPECT_THAT(t.Kingdoms.Player(2).CastleIds, ElementsAre(3, 7));
    // Owner code 5 addresses row 6 directly, a row the outline does not show.
    EXPECT_THAT(t.Kingdoms.Player(6).CastleIds, ElementsAre(5));
    for (int p = 3; p <= 5; ++p) EXPECT_THAT(t.Kingdoms.Player(p).CastleIds, IsEmpty()) << p;
}

// The tables are program-wide and filled again on every open: nothing of an earlier file stays.
TEST(Rescan, ASecondFileLeavesNothingOfTheFirst) {
    // The first file fills more of every table than the second: three players against one and ten
    // castles against one. Any entry the second scan failed to clear would therefore still show an
    // old name, hero or castle.
    SaveBuilder first(FileKind::Regular);
    first.Player("Ann", {1, 2}).Player("Bob", {3}).Player("Cid", {4});
    for (int c = 0; c < 10; ++c) first.Castle("Old" + std::to_string(c), static_cast<std::uint8_t>(c % 3), 0);
    const Bytes second =
        SaveBuilder(FileKind::Campaign, SaveBuilder::kDefaultSize, 99).Player("Dee", {5}).Castle("New", 0, 1).Bytes();
    OpenedSave a(first.Bytes(), "FIRST.GM1");
    OpenedSave b(second, "SECOND.GMC");
    SaveScan t = ScanOpenedSave(a.game);
    ASSERT_EQ(t.Kingdoms.PlayerCount, 3);
    t = ScanOpenedSave(b.game);

    ASSERT_EQ(t.Kingdoms.PlayerCount, 1);
    EXPECT_EQ(t.Kingdoms.Player(1).KingdomName, "Dee");
    EXPECT_THAT(t.Kingdoms.Player(1).HeroIds, ElementsAre(5));
    EXPECT_THAT(t.Kingdoms.Player(1).CastleIds, ElementsAre(0));
    for (int p = 2; p <= 6; ++p) {
        EXPECT_EQ(t.Kingdoms.Player(p).KingdomName, "") << p;
        EXPECT_THAT(t.Kingdoms.Player(p).HeroIds, IsEmpty()) << p;
        EXPECT_THAT(t.Kingdoms.Player(p).CastleIds, IsEmpty()) << p;
    }
    EXPECT_EQ(t.Castles.CastleCount, 1);
    // The files are of different kinds, so the offsets must change as well: a stale directory
    // would still hold the regular 14745 here and 1958 for hero 0.
    EXPECT_EQ(t.Castles.Entries[0].Offset, 15072);
    EXPECT_EQ(t.Castles.Entries[1].Name, "");
    EXPECT_EQ(t.Heroes.Offsets[0], 2285);
}

// A file that ends early reads as zeros: a missing byte ends a name, and a missing count
// gives no heroes.
TEST(ShortFile, ScansEndCleanlyOnATruncatedFile) {
    struct Row {
        std::size_t Size;
        std::vector<std::string> Players;
        std::vector<int> Heroes;
        std::vector<std::string> Castles;
    };
    // Each size cuts the file at a chosen byte. 502 leaves two letters of the name at 500; 706
    // ends just before the hero count; 712 ends after the third id at 711; 14835 leaves two
    // letters of the castle name, which starts at 14745 + 88 = 14833. Castle 1 then has no name
    // bytes at all, which ends the directory at one.
    const std::vector<Row> rows = {{0, {}, {}, {}},
                                   {502, {"An"}, {}, {}},
                                   {706, {"Ann"}, {}, {}},
                                   {712, {"Ann"}, {1, 2, 3}, {}},
                                   {14835, {"Ann"}, {1, 2, 3}, {"Ke"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Size);
        Bytes image = SaveBuilder(FileKind::Regular).Player("Ann", {1, 2, 3}).Castle("Keep", 0, 0).Bytes();
        image.resize(row.Size);
        OpenedSave save(image, "SAVE1.GM1");
        const SaveScan t = ScanOpenedSave(save.game);
        ASSERT_EQ(t.Kingdoms.PlayerCount, static_cast<int>(row.Players.size()));
        // With no player expected there is no element 0 in the row to compare with, so the count
        // above is the whole check.
        if (!row.Players.empty()) {
            EXPECT_EQ(t.Kingdoms.Player(1).KingdomName, row.Players[0]);
            EXPECT_EQ(t.Kingdoms.Player(1).HeroIds, row.Heroes);
        }
        ASSERT_EQ(t.Castles.CastleCount, static_cast<int>(row.Castles.size()));
        if (!row.Castles.empty()) {
            EXPECT_EQ(t.Castles.Entries[0].Name, row.Castles[0]);
        }
    }
}

// A file of the smallest save's size holds every record of its kind whole; a byte less, and one of
// them runs past the end.
TEST(ShortFile, TheSmallestSaveOfAKindHoldsEveryRecordAndOneByteLessDoesNot) {
    for (const FileKind kind : {FileKind::Regular, FileKind::Campaign}) {
        for (const FileOffset size : {SmallestSaveSize(kind), SmallestSaveSize(kind) - 1}) {
            SCOPED_TRACE(std::string(kind == FileKind::Regular ? "regular" : "campaign") + " save of " +
                         std::to_string(size) + " bytes");
            SavedGame game;
            // The content does not matter, only the length, so the save is opened from a buffer of
            // that many zero bytes.
            game.OpenCopy(Bytes(static_cast<std::size_t>(size)), kind);
            // Stays true only while every record fits; one that does not makes it false for good.
            bool everyRecordInside = true;
            for (int h = 0; h < kHeroCount; ++h) {
                everyRecordInside = everyRecordInside && HeroRecordFits(game, HeroRecordOffset(h, kind));
            }
            for (int c = 0; c < kCastleCount; ++c) {
                everyRecordInside = everyRecordInside && CastleRecordFits(game, CastleRecordOffset(c, kind));
            }
            // Players count from 1, unlike the heroes and castles above. These blocks lie well
            // before the castle records, which are the last in the file, so it is castle 35 that
            // the missing byte cuts.
            for (int p = 1; p <= kMaxPlayers; ++p) {
                everyRecordInside = everyRecordInside && ResourceBlockFits(game, p);
            }
            // Checks both directions at once: everything must fit at the smallest size, and
            // something must not fit at one byte less.
            EXPECT_EQ(everyRecordInside, size == SmallestSaveSize(kind));
        }
    }
}

// --- Castle types and hero classes -----------------------------------------------------------

TEST(CastleTypes, TypeAndClassCodesAboveFiveAreReadAsStored) {
    Bytes image = SaveBuilder(FileKind::Regular).Castle("Keep", 255, 9).Bytes();
    // The class byte of hero 0, at 1971. Its reader returns an optional, but an empty one means
    // that the id has no record, not that the code is unknown, so 200 must come back as a value.
    Put(image, 1958 + 13, {200});
    OpenedSave save(image, "SAVE1.GM1");
    HeroDirectory heroes;
    BuildHeroDirectory(save.game, heroes);
    EXPECT_EQ(ReadCastleTypeCode(save.game, 14745), 9);
    EXPECT_EQ(ReadHeroClassCode(save.game, heroes, 0), std::optional<std::uint8_t>(200));
}

}  // namespace
}  // namespace oskelin::testing
