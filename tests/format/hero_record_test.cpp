// SPDX-License-Identifier: GPL-3.0-or-later
// The hero record: absolute offsets of its fields, the skill layout, troops, artifacts with
// their attribute bonus, spells, and proof that every write touches only its own bytes.

#include "format/hero_record.h"

#include <map>

#include "file_fixture.h"
#include "format/kingdoms.h"

namespace oskelin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSubsetOf;

// --- Where the record lies -------------------------------------------------------------------

struct HeroPlace {
    FileKind Kind;
    int Id;
    // Written out as a literal instead of computed, so that HeroRecordOffset is checked against an
    // independent number. Spell points lie ten bytes before this start, so the span a hero needs
    // runs from Start - 10 to Start + 216.
    FileOffset Start;
};

class HeroPlaceTest : public ::testing::TestWithParam<HeroPlace> {};

// Fields are planted at literal absolute offsets and read through the record start.
TEST_P(HeroPlaceTest, ReadsEachFieldAtItsAbsoluteOffset) {
    const HeroPlace& c = GetParam();
    // The reads and the planted bytes below both use the literal start, so this is the one line in
    // the test that checks HeroRecordOffset itself.
    ASSERT_EQ(HeroRecordOffset(c.Id, c.Kind), c.Start);
    Bytes image = SaveBuilder(c.Kind).Bytes();
    const FileOffset h = c.Start;
    // Multi-byte fields are stored low byte first: 0x34, 0x12 reads as 0x1234, and the experience
    // bytes 0x40, 0x42, 0x0F, 0x00 read as 0x000F4240, which is 1000000.
    Put(image, h - 10, {0x34, 0x12});              // spell points
    Put(image, h + 47, {0x40, 0x42, 0x0F, 0x00});  // experience
    Put(image, h + 53, {11, 22, 33, 44});          // primary attributes
    // The five creature codes are single bytes at +91 to +95, and the five counts are words from
    // +96. Slot 5 therefore has its creature at 91 + 4 = 95 and its count at 96 + 2 * 4 = 104.
    Put(image, h + 91, {60});                      // troop slot 1 creature
    Put(image, h + 96, {0x10, 0x00});              // troop slot 1 count
    Put(image, h + 95, {61});                      // troop slot 5 creature
    Put(image, h + 104, {0xFF, 0xFF});             // troop slot 5 count
    // Planting the first and last element of each array pins both its start and its length: 48
    // combat flags at +138 to +185, 17 non-combat flags at +186 to +202 and 14 artifact codes at
    // +203 to +216.
    Put(image, h + 138, {1});                      // combat spell 0
    Put(image, h + 185, {1});                      // combat spell 47
    Put(image, h + 186, {1});                      // non-combat spell 0
    Put(image, h + 202, {1});                      // non-combat spell 16
    Put(image, h + 203, {81});                     // artifact slot 1
    Put(image, h + 216, {7});                      // artifact slot 14
    OpenedSave save(image, SaveFileName(c.Kind));

    EXPECT_EQ(ReadHeroAttributes(save.game, h), (HeroAttributes{11, 22, 33, 44, 1000000, 0x1234}));
    const HeroTroops troops = ReadHeroTroops(save.game, h);
    EXPECT_EQ(troops[0], (HeroTroopSlot{60, 16}));
    // Counts are signed words, so 0xFFFF comes back as -1 and not as 65535.
    EXPECT_EQ(troops[4], (HeroTroopSlot{61, -1}));
    const HeroSpells spells = ReadHeroSpells(save.game, h);
    EXPECT_EQ(spells.CombatSpells.front(), 1);
    EXPECT_EQ(spells.CombatSpells.back(), 1);
    EXPECT_EQ(spells.NonCombatSpells.front(), 1);
    EXPECT_EQ(spells.NonCombatSpells.back(), 1);
    const HeroArtifacts artifacts = ReadHeroArtifacts(save.game, h);
    EXPECT_EQ(artifacts.front(), 81);
    EXPECT_EQ(artifacts.back(), 7);
}

// Records are 236 bytes apart in both kinds: 1958 + 53 * 236 = 14466 and 2285 + 53 * 236 = 14793.
// Heroes 0 and 53 pin the base and the stride of each kind.
INSTANTIATE_TEST_SUITE_P(Heroes, HeroPlaceTest,
                         ::testing::Values(HeroPlace{FileKind::Regular, 0, 1958},
                                           HeroPlace{FileKind::Regular, 53, 14466},
                                           HeroPlace{FileKind::Campaign, 0, 2285},
                                           HeroPlace{FileKind::Campaign, 1, 2521},
                                           HeroPlace{FileKind::Campaign, 53, 14793}),
                         [](const auto& info) {
                             // The kind has to be part of the name because heroes 0 and 53 occur
                             // in both kinds, and gtest needs distinct names within a suite.
                             return std::string(info.param.Kind == FileKind::Regular ? "Regular" : "Campaign") +
                                    "Hero" + std::to_string(info.param.Id);
                         });

// Hero 0 of a regular game, field by field: attack at 2011, experience at 2005 to 2008,
// spell points at 1948 and 1949, artifact slot 1 at 2161.
TEST(HeroPlaces, HeroZeroOfARegularGameWritesTheDocumentedBytes) {
    auto save = OpenRandomSave(FileKind::Regular);
    // Negative spell points show two's complement storage: -2 becomes the bytes 0xFE, 0xFF.
    WriteHeroAttributes(save->game, 1958, HeroAttributes{1, 2, 3, 4, 1000000, -2});
    const Bytes after = save->file.Read();
    EXPECT_THAT(Bytes(after.begin() + 2011, after.begin() + 2015), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Bytes(after.begin() + 2005, after.begin() + 2009), ElementsAre(0x40, 0x42, 0x0F, 0x00));
    EXPECT_THAT(Bytes(after.begin() + 1948, after.begin() + 1950), ElementsAre(0xFE, 0xFF));
    // Code 64 has no row in kBonusRows, so this write leaves the attribute bytes as they were.
    WriteHeroArtifact(save->game, 1958, 1, 64);
    EXPECT_EQ(At(save->file.Read(), 2161), 64);
}

TEST(HeroPlaces, RecordFitsOnlyWhenItsWholeSpanLiesInTheFile) {
    const FileOffset h = 14466;  // hero 53, regular
    const Bytes full = SaveBuilder(FileKind::Regular).Bytes();
    // The last byte of the record is artifact slot 14 at h + 216, so the smallest file that holds
    // it has h + 217 = 14683 bytes; one byte less must not fit. The 20000 case needs the built
    // image to be at least that long.
    for (const auto& [size, fits] :
         std::vector<std::pair<FileOffset, bool>>{{h + 217, true}, {h + 216, false}, {h, false}, {20000, true}}) {
        OpenedSave save(Bytes(full.begin(), full.begin() + size), "SAVE1.GM1");
        EXPECT_EQ(HeroRecordFits(save.game, h), fits) << size;
    }
}

// --- Attributes ------------------------------------------------------------------------------

TEST(HeroAttributesTest, ExperienceReadsAllFourBytes) {
    // The cases single out the top byte. 0x01 there alone gives 2^24 = 16777216, which a
    // three-byte read would turn into 0, while 0x7F with the rest 0xFF gives the largest signed
    // 32-bit value.
    const std::vector<std::pair<Bytes, std::int32_t>> cases = {{{0x40, 0x42, 0x0F, 0x00}, 1000000},
                                                               {{0xFF, 0xFF, 0xFF, 0x7F}, 2147483647},
                                                               {{0x00, 0x00, 0x00, 0x01}, 16777216},
                                                               {{0xFF, 0xFF, 0xFF, 0x00}, 16777215}};
    for (const auto& [stored, value] : cases) {
        Bytes image = SaveBuilder(FileKind::Regular).Bytes();
        Put(image, 1958 + 47, {stored[0], stored[1], stored[2], stored[3]});
        OpenedSave save(image, "SAVE1.GM1");
        EXPECT_EQ(ReadHeroAttributes(save.game, 1958).Experience, value);
    }
}

TEST(HeroAttributesTest, WriteChangesOnlyTheAttributeBytesAndReadsBack) {
    auto save = OpenRandomSave(FileKind::Campaign);
    const FileOffset h = HeroRecordOffset(20, FileKind::Campaign);
    const HeroAttributes old = ReadHeroAttributes(save->game, h);
    // Flips every bit of the attribute byte, so 10 becomes 245. Because each written byte then
    // differs from the old one, the changed offsets can be compared for equality with the owned
    // spans; an accidentally equal byte would be missing from the list.
    const auto other = [](std::int32_t byte) { return std::int32_t{Other(static_cast<std::uint8_t>(byte))}; };
    const HeroAttributes values{other(old.Attack),    other(old.Defense), other(old.SpellPower),
                                other(old.Knowledge), ~old.Experience,    static_cast<std::int16_t>(~old.SpellPoints)};
    WriteHeroAttributes(save->game, h, values);
    // The comparison depends on order as well, so the spans are listed by rising offset, starting
    // with the spell points in front of the record start.
    EXPECT_EQ(save->Changes(), Join({Span(h - 10, 2), Span(h + 47, 4), Span(h + 53, 4)}));
    EXPECT_EQ(ReadHeroAttributes(save->game, h), values);
}

// --- Skills ----------------------------------------------------------------------------------

HeroSkills Skills(std::initializer_list<std::pair<int, HeroSkillSlot>> slots) {
    HeroSkills all{};
    for (const auto& [slot, value] : slots) all[static_cast<std::size_t>(slot - 1)] = value;
    return all;
}

// Archery level 2 in slot 1, slot 2 empty, Wisdom level 3 in slot 3: stored by code, with the
// slot's own number, so the gap stays.
TEST(HeroSkillsTest, WriteStoresByCodeKeepsGapsAndCounts) {
    auto save = OpenRandomSave(FileKind::Regular);
    const FileOffset h = 1958 + 236 * 7;
    const HeroSkills written = Skills({{1, {2, 2}}, {3, {8, 3}}});
    WriteHeroSkills(save->game, h, written);

    const Bytes after = save->file.Read();
    std::map<FileOffset, std::uint8_t> expected;
    // The block is indexed by code: the level lies at 105 + code (+106 to +119), the slot number
    // at 119 + code (+120 to +133) and the count at +134. Archery, code 2, thus uses +107 and
    // +121. Starting all 29 expected bytes at zero also proves that leftovers from the random save
    // are cleared.
    for (FileOffset at = 106; at <= 134; ++at) expected[at] = 0;
    expected[107] = 2;  // level of Archery
    expected[121] = 1;  // slot of Archery
    expected[113] = 3;  // level of Wisdom
    expected[127] = 3;  // slot of Wisdom
    expected[134] = 2;  // count
    for (const auto& [rel, value] : expected) {
        EXPECT_EQ(At(after, h + rel), value) << "+" << rel;
    }
    // A subset is as much as can be asked here, because a random byte may already hold the value
    // written to it and then does not show as changed.
    EXPECT_THAT(save->Changes(), IsSubsetOf(Span(h + 106, 29)));
    EXPECT_EQ(ReadHeroSkills(save->game, h), written);
}

TEST(HeroSkillsTest, WriteAllEightSlotsAndNone) {
    auto save = OpenRandomSave(FileKind::Campaign);
    const FileOffset h = 2285;
    // Levels 255 and 0 are stored as given. The level 0 skill in slot 5 still occupies its slot
    // and is counted, which is why the count byte must be 8.
    const HeroSkills full = Skills(
        {{1, {14, 1}}, {2, {1, 2}}, {3, {7, 3}}, {4, {3, 255}}, {5, {12, 0}}, {6, {5, 1}}, {7, {9, 2}}, {8, {13, 3}}});
    WriteHeroSkills(save->game, h, full);
    EXPECT_EQ(ReadHeroSkills(save->game, h), full);
    EXPECT_EQ(save->game.ReadByte(h + 134), 8);

    // Writing an empty set must clear the block, since a slot number left over from the full set
    // would bring its skill back on the next read.
    WriteHeroSkills(save->game, h, HeroSkills{});
    EXPECT_EQ(ReadHeroSkills(save->game, h), HeroSkills{});
    EXPECT_EQ(save->game.ReadBytes(h + 106, 29), Bytes(29, 0));
}

// A code outside 1 to 14 has no bytes of its own and is not written: code 15 would put its slot
// number on the count byte, code 0 its level on a troop count byte at +105.
TEST(HeroSkillsTest, WriteSkipsCodesOutsideTheTable) {
    auto save = OpenRandomSave(FileKind::Regular);
    WriteHeroSkills(save->game, 1958, Skills({{1, {0, 9}}, {2, {15, 9}}, {3, {4, 1}}}));
    EXPECT_EQ(save->game.ReadByte(1958 + 134), 1);
    // The span starts at +106, so a level written for code 0 would show up as a change at +105,
    // the high byte of the troop slot 5 count.
    EXPECT_THAT(save->Changes(), IsSubsetOf(Span(1958 + 106, 29)));
    EXPECT_EQ(ReadHeroSkills(save->game, 1958), Skills({{3, {4, 1}}}));
}

// The record holds one slot per skill code: a code named in two slots is stored once, in the
// later slot, and counted once, so that the count byte matches the skills stored.
TEST(HeroSkillsTest, ACodeNamedTwiceIsStoredAndCountedOnce) {
    auto save = OpenRandomSave(FileKind::Regular);
    // Code 4 appears in slots 1 and 5. Its single slot byte at 119 + 4 = 123 can name one slot, so
    // slot 5 with level 3 remains, slot 1 reads back empty and the count is 2 instead of 3.
    WriteHeroSkills(save->game, 1958, Skills({{1, {4, 1}}, {2, {8, 2}}, {5, {4, 3}}}));
    EXPECT_EQ(save->game.ReadByte(1958 + 134), 2);
    EXPECT_EQ(ReadHeroSkills(save->game, 1958), Skills({{2, {8, 2}}, {5, {4, 3}}}));
}

struct SkillReadCase {
    const char* Name;
    // Keyed by skill code, with the value as {slot, level}. Expected goes the other way, from slot
    // to {code, level}, so {14, {1, 2}} here matches {1, {14, 2}} there.
    std::map<int, std::pair<std::uint8_t, std::uint8_t>> SlotAndLevelByCode;  // others 0
    std::uint8_t CountByte;
    HeroSkills Expected;
};

class HeroSkillReadTest : public ::testing::TestWithParam<SkillReadCase> {};

TEST_P(HeroSkillReadTest, ReadsSkillsByTheirSlotNumbers) {
    const SkillReadCase& c = GetParam();
    Bytes image = SaveBuilder(FileKind::Regular).Bytes();
    const FileOffset h = 1958;
    for (int code = 1; code <= 14; ++code) {
        const auto it = c.SlotAndLevelByCode.find(code);
        // Codes not named by the case get slot 0 but a level of 77. A read that judged by level
        // instead of by slot number would report them as skills.
        const auto [slot, level] =
            it == c.SlotAndLevelByCode.end() ? std::pair<std::uint8_t, std::uint8_t>{0, 77} : it->second;
        Put(image, h + 119 + code, {slot});
        Put(image, h + 105 + code, {level});
    }
    Put(image, h + 134, {c.CountByte});
    OpenedSave save(image, "SAVE1.GM1");
    EXPECT_EQ(ReadHeroSkills(save.game, h), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HeroSkillReadTest,
    ::testing::Values(
        SkillReadCase{"NoSkills", {}, 0, Skills({})},
        // Logistics and Luck both name slot 4: the later code wins.
        SkillReadCase{"LaterCodeWinsASharedSlot", {{3, {4, 1}}, {10, {4, 2}}}, 2, Skills({{4, {10, 2}}})},
        SkillReadCase{
            "FirstAndLastCodeInLastAndFirstSlot", {{1, {8, 3}}, {14, {1, 2}}}, 2, Skills({{1, {14, 2}}, {8, {1, 3}}})},
        // A slot number above 8 names no slot.
        SkillReadCase{"SlotAboveEightSkipped", {{2, {9, 1}}, {5, {255, 1}}, {6, {2, 3}}}, 3, Skills({{2, {6, 3}}})},
        // The count byte is not used by the read.
        SkillReadCase{"CountIgnored", {{7, {1, 1}}}, 200, Skills({{1, {7, 1}}})}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- Troops ----------------------------------------------------------------------------------

TEST(HeroTroopsTest, WriteLeavesTheCreatureOfASlotWithoutOneAndAlwaysWritesCounts) {
    auto save = OpenRandomSave(FileKind::Regular);
    const FileOffset h = 1958 + 236 * 3;
    const HeroTroops old = ReadHeroTroops(save->game, h);
    HeroTroops troops{};
    // Inverts every creature code and count so that each byte written shows up as a change.
    // Dereferencing CreatureCode relies on ReadHeroTroops having supplied a code for all slots.
    for (std::size_t n = 0; n < troops.size(); ++n) {
        troops[n] = {Other(*old[n].CreatureCode), static_cast<std::int16_t>(~old[n].Count)};
    }
    troops[1].CreatureCode.reset();  // slot 2: no creature supplied
    WriteHeroTroops(save->game, h, troops);

    // The gap at h + 92 is the creature byte of slot 2, which must keep its old value, while its
    // count at h + 98 and h + 99 is among the ten count bytes that change.
    EXPECT_EQ(save->Changes(), Join({{h + 91}, Span(h + 93, 3), Span(h + 96, 10)}));
    const HeroTroops read = ReadHeroTroops(save->game, h);
    EXPECT_EQ(read[1].CreatureCode, old[1].CreatureCode);
    EXPECT_EQ(read[1].Count, troops[1].Count);
    EXPECT_EQ(read[4], troops[4]);
}

// --- Artifacts and their bonus ---------------------------------------------------------------

struct BonusCase {
    int Code;
    // The expected rise of each attribute, not its final value.
    int Attack, Defense, SpellPower, Knowledge;
};

class ArtifactBonusTest : public ::testing::TestWithParam<BonusCase> {};

TEST_P(ArtifactBonusTest, RaisesOnlyItsAttributesInTheFile) {
    const BonusCase& c = GetParam();
    Bytes image = SaveBuilder(FileKind::Regular).Bytes();
    const FileOffset h = 1958 + 236 * 10;
    // Four different starting values reveal a bonus that lands on the wrong attribute, and they
    // are far enough below 255 that no row reaches the cap. Code 77, for example, must give 11,
    // 21, 30, 40.
    Put(image, h + 53, {10, 20, 30, 40});
    OpenedSave save(image, "SAVE1.GM1");
    // Applies the bonus without storing an artifact, so the four attribute bytes at +53 to +56 are
    // all that may change.
    ApplyArtifactBonus(save.game, h, static_cast<std::uint8_t>(c.Code));

    const HeroAttributes after = ReadHeroAttributes(save.game, h);
    EXPECT_EQ(after.Attack, 10 + c.Attack);
    EXPECT_EQ(after.Defense, 20 + c.Defense);
    EXPECT_EQ(after.SpellPower, 30 + c.SpellPower);
    EXPECT_EQ(after.Knowledge, 40 + c.Knowledge);
    EXPECT_THAT(save.Changes(), IsSubsetOf(Span(h + 53, 4)));
}

// Columns are code, attack, defense, spell power, knowledge. Two tests share the table: a listed
// code must give exactly its row, and CodesWithoutABonusChangeNothing expects no effect from any
// code that is absent. A code that gains or loses a bonus must therefore be changed here too.
const std::vector<BonusCase> kBonusRows = {
    {0, 0, 0, 0, 12}, {1, 12, 0, 0, 0}, {2, 0, 12, 0, 0}, {3, 0, 0, 12, 0}, {4, 0, 6, 0, 0},  {5, 0, 0, 0, 6},
    {6, 4, 4, 4, 4},  {8, 0, 0, 4, 0},  {9, 0, 0, 2, 0},  {10, 0, 0, 2, 0}, {11, 0, 0, 3, 0}, {17, 1, 0, 0, 0},
    {18, 0, 1, 0, 0}, {19, 0, 1, 0, 0}, {20, 1, 0, 0, 0}, {22, 0, 2, 0, 0}, {23, 3, 0, 0, 0}, {24, 2, 0, 0, 0},
    {25, 0, 3, 0, 0}, {26, 0, 0, 0, 2}, {27, 0, 0, 0, 3}, {28, 0, 0, 0, 4}, {29, 0, 0, 0, 5}, {77, 1, 1, 0, 0},
    {78, 2, 2, 0, 0}, {79, 0, 0, 1, 1}, {80, 0, 0, 2, 2}};

// The code alone makes a distinct test name as long as no code has two rows.
INSTANTIATE_TEST_SUITE_P(EveryBonusRow, ArtifactBonusTest, ::testing::ValuesIn(kBonusRows),
                         [](const auto& info) { return "Code" + std::to_string(info.param.Code); });

TEST(ArtifactBonus, CodesWithoutABonusChangeNothing) {
    auto save = OpenRandomSave(FileKind::Regular);
    // Covers the whole range of a byte, so codes that name no known artifact are tried as well.
    // All of them act on the same save, and a single changed byte is enough to fail the check
    // after the loop.
    for (int code = 0; code <= 255; ++code) {
        const bool hasBonus = std::any_of(kBonusRows.begin(), kBonusRows.end(),
                                          [code](const BonusCase& row) { return row.Code == code; });
        if (!hasBonus) {
            ApplyArtifactBonus(save->game, 1958, static_cast<std::uint8_t>(code));
        }
    }
    EXPECT_THAT(save->Changes(), IsEmpty());
}

// The byte stops at 255 instead of wrapping; the other attributes of the same artifact still rise.
TEST(ArtifactBonus, StopsAt255) {
    Bytes image = SaveBuilder(FileKind::Regular).Bytes();
    Put(image, 1958 + 53, {250, 252, 255, 100});
    OpenedSave save(image, "SAVE1.GM1");
    // 250 + 4 = 254 stays below the cap, 252 + 4 = 256 stops at 255, 255 stays put and 100 becomes
    // 104. With wrapping, the second and third would have come out as 0 and 3.
    ApplyArtifactBonus(save.game, 1958, 6);  // +4 to all
    HeroAttributes a = ReadHeroAttributes(save.game, 1958);
    EXPECT_EQ(std::vector<int>({a.Attack, a.Defense, a.SpellPower, a.Knowledge}),
              std::vector<int>({254, 255, 255, 104}));
    // Attack is 254 by now, so 254 + 12 = 266 is capped at 255.
    ApplyArtifactBonus(save.game, 1958, 1);  // +12 attack
    EXPECT_EQ(ReadHeroAttributes(save.game, 1958).Attack, 255);
}

// The bonus lands on what the file holds at that moment: written twice, it is added twice, and
// replacing an artifact takes nothing away.
TEST(ArtifactBonus, WriteHeroArtifactStoresTheCodeThenAddsTheBonusEachTime) {
    Bytes image = SaveBuilder(FileKind::Campaign).Bytes();
    const FileOffset h = 2285 + 236 * 53;
    Put(image, h + 53, {10, 20, 30, 40});
    OpenedSave save(image, "SAVE1.GMC");
    // Each of the two writes adds 2, taking attack from 10 to 14 and defense from 20 to 24, even
    // though the second one stores a code that is already there.
    WriteHeroArtifact(save.game, h, 14, 78);  // Spiked Shield: attack and defense +2
    WriteHeroArtifact(save.game, h, 14, 78);
    WriteHeroArtifact(save.game, h, 1, 7);  // Golden Goose: no bonus
    // Just four bytes differ: attack, defense and the artifact slots 1 and 14. Spell power and
    // knowledge keep their planted values, and the equality needs the built image to hold other
    // codes in those two slots beforehand.
    EXPECT_EQ(save.Changes(), Join({Span(h + 53, 2), {h + 203, h + 216}}));
    EXPECT_EQ(save.game.ReadByte(h + 216), 78);
    EXPECT_EQ(save.game.ReadByte(h + 203), 7);
    const HeroAttributes a = ReadHeroAttributes(save.game, h);
    EXPECT_EQ(a.Attack, 14);
    EXPECT_EQ(a.Defense, 24);
    EXPECT_EQ(ReadHeroArtifacts(save.game, h)[13], 78);
}

// --- Spells ----------------------------------------------------------------------------------

TEST(HeroSpellsTest, WriteChangesOnlyTheSpellFlagsAndReadsBack) {
    auto save = OpenRandomSave(FileKind::Regular);
    const FileOffset h = 1958 + 236 * 30;
    HeroSpells spells = ReadHeroSpells(save->game, h);
    // Inverting gives values other than 0 and 1, so the round trip also shows that flags are
    // stored as whole bytes and not reduced to true or false.
    for (auto& flag : spells.CombatSpells) flag = Other(flag);
    for (auto& flag : spells.NonCombatSpells) flag = Other(flag);
    WriteHeroSpells(save->game, h, spells);
    // The two arrays adjoin, 48 + 17 = 65 bytes from +138 to +202, so one span covers both.
    EXPECT_EQ(save->Changes(), Span(h + 138, 65));
    EXPECT_EQ(ReadHeroSpells(save->game, h), spells);
}

TEST(HeroSpellsTest, CombatAndNonCombatFlagsAreKeptApart) {
    // An all-zero image that ends exactly with the record of hero 0, so any flag that reads as set
    // must come from the bytes planted below.
    Bytes image(1958 + 217, 0);
    // Index 5 is set in both arrays, at +143 and +191, and index 16 just in the non-combat one, at
    // +202. Reading either array from the other's start would give a different pattern.
    Put(image, 1958 + 138 + 5, {1});
    Put(image, 1958 + 186 + 5, {1});
    Put(image, 1958 + 186 + 16, {1});
    OpenedSave save(image, "SAVE1.GM1");
    const HeroSpells spells = ReadHeroSpells(save.game, 1958);
    std::array<std::uint8_t, kCombatSpells> combat{};
    combat[5] = 1;
    std::array<std::uint8_t, kNonCombatSpells> nonCombat{};
    nonCombat[5] = 1;
    nonCombat[16] = 1;
    EXPECT_EQ(spells.CombatSpells, combat);
    EXPECT_EQ(spells.NonCombatSpells, nonCombat);
}

// --- A record cut off by the end of the file -------------------------------------------------

TEST(TruncatedHero, ReadsGiveZerosAndWritesAreRefused) {
    const FileOffset h = 14466;
    Bytes image = SaveBuilder(FileKind::Regular).Bytes();
    // The last byte kept is h + 99, the high byte of the troop slot 2 count. Slots 1 and 2 still
    // have their counts, while the count of slot 3 starts at h + 100, past the end, as do the
    // skills, spells and artifacts.
    image.resize(static_cast<std::size_t>(h + 100));  // ends inside the troop counts
    OpenedSave save(image, "SAVE1.GM1");
    ASSERT_FALSE(HeroRecordFits(save.game, h));

    EXPECT_EQ(ReadHeroArtifacts(save.game, h), HeroArtifacts{});
    EXPECT_EQ(ReadHeroSpells(save.game, h), HeroSpells{});
    EXPECT_EQ(ReadHeroSkills(save.game, h), HeroSkills{});
    const HeroTroops troops = ReadHeroTroops(save.game, h);
    // The part of the record that is present must still be read from the file: the expected count
    // is put together from its two stored bytes, low byte first, and converted to signed as the
    // reader does.
    EXPECT_EQ(troops[1].Count, static_cast<std::int16_t>(At(image, h + 98) | (At(image, h + 99) << 8)));
    EXPECT_EQ(troops[2].Count, 0);
    EXPECT_THROW(WriteHeroArtifact(save.game, h, 1, 1), FileError);
    EXPECT_THROW(WriteHeroSpells(save.game, h, HeroSpells{}), FileError);
    // Both refused writes aim past the end, at h + 203 and from h + 138 on; the unchanged size
    // shows that neither of them extended the file.
    EXPECT_EQ(save.game.Size(), h + 100);
}

}  // namespace
}  // namespace oskelin::testing
