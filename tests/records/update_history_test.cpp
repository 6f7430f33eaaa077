// SPDX-License-Identifier: GPL-3.0-or-later
// What the history says an Update changed: each field that the record writers changed, named as
// the record layouts name it, with the values before and after as the editors show them.

#include "records/update_history.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "records/record_texts.h"
#include "support/case_names.h"
#include "support/file_access_doubles.h"
#include "support/save_builder.h"

namespace oskelin::testing {
namespace {

using ::testing::ElementsAreArray;

// Runs record writers on a save with known values and compares the lines DescribeUpdate makes from
// the journal entry with the expected text. KnownSave supplies the bytes, a RecordedUpdate around
// the writes keeps the record as it was, and the description is made after that object is gone.
// Further cases cover negative counts, a translator that marks the words passing through it, and
// the functions that put values into texts. The offsets here are those of hero 0, castle 0 and
// player 1 in a regular save.
const FileOffset kHero = HeroRecordOffset(0, FileKind::Regular);
const FileOffset kCastle = CastleRecordOffset(0, FileKind::Regular);
const FileOffset kResources = ResourceBlockOffset(1, FileKind::Regular);

constexpr std::uint8_t kArcher = 1;
constexpr std::uint8_t kRanger = 2;
constexpr std::uint8_t kGoblin = 11;
// Skill codes start at 1, so a skill's byte in the level and slot arrays is at code - 1.
constexpr int kPathfinding = 1;
constexpr int kLogistics = 3;
// Combat spells are counted from 0, so this is used as an index without subtracting one.
constexpr std::size_t kBless = 14;  // a combat spell

// A regular save of random bytes with known values in the records the cases write.
std::vector<std::uint8_t> KnownSave() {
    // The bytes not set below are random, yet must be the same on every call: HexOf takes its
    // expected old bytes from a separate call.
    SaveBuilder save(FileKind::Regular);
    save.Word(kResources + resource_layout::kLumber, 10).Dword(kResources + resource_layout::kGold, 5000);
    // The five resources after lumber stand four bytes apart but are two bytes wide. The two bytes
    // between them belong to no named field, which a later case uses.
    for (int i = 1; i < 6; ++i) {
        save.Word(kResources + 4 * i, 7);
    }
    save.Byte(kCastle + castle_layout::kType, 0);
    // Zero counts make the garrison slots read as None whatever random creature codes stand beside
    // them.
    for (int n = 0; n < kGarrisonSlots; ++n) {
        save.Word(kCastle + castle_layout::kGarrisonCounts + 2 * n, 0);
    }
    // 0x0004 is the tavern alone and 0x0020 is dwelling 3 built but not upgraded; the building
    // cases start from these.
    save.Word(kCastle + castle_layout::kBuildingFlags, 0x0004).Word(kCastle + castle_layout::kDwellingFlags, 0x0020);
    // Troop slot 2 holds 12 Archers: its code is at byte 1 and its count at byte 2, as counts are
    // words.
    save.Byte(kHero + hero_layout::kTroopCodes + 1, kArcher).Word(kHero + hero_layout::kTroopCounts + 2, 12);
    // The skills must be cleared before Pathfinding is set, or random slot bytes would show as
    // further skills.
    for (int c = 0; c < kSkillCodes; ++c) {
        save.Byte(kHero + hero_layout::kSkillLevels + c, 0).Byte(kHero + hero_layout::kSkillSlots + c, 0);
    }
    // Pathfinding at level 1 in slot 1, with a matching skill count. The history shows level 1 as
    // Basic and level 3 as Expert.
    save.Byte(kHero + hero_layout::kSkillLevels + kPathfinding - 1, 1)
        .Byte(kHero + hero_layout::kSkillSlots + kPathfinding - 1, 1)
        .Byte(kHero + hero_layout::kSkillCount, 1);
    for (int s = 0; s < kCombatSpells; ++s) {
        save.Byte(kHero + hero_layout::kCombatSpells + s, 0);
    }
    for (int n = 0; n < kHeroArtifactSlots; ++n) {
        save.Byte(kHero + hero_layout::kArtifacts + n, kEmptyArtifactSlot);
    }
    save.Byte(kCastle + castle_layout::kMageGuildLevel, 0);
    // Four different values, so a line that mixed up two of these fields would show the wrong
    // number.
    save.Byte(kHero + hero_layout::kAttack, 2).Byte(kHero + hero_layout::kDefense, 3);
    save.Byte(kHero + hero_layout::kSpellPower, 4).Byte(kHero + hero_layout::kKnowledge, 5);
    return save.Bytes();
}

// The bytes of the known save from the offset on, as the history shows them.
std::string HexOf(FileOffset offset, int count) {
    // Built once and kept, since the cases ask for old bytes several times.
    static const std::vector<std::uint8_t> bytes = KnownSave();
    std::string text;
    for (int k = 0; k < count; ++k) {
        // Room for two hex digits and the end byte. The cast to unsigned matches the %X format.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X",
                      static_cast<unsigned>(bytes.at(static_cast<std::size_t>(offset + k))));
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

struct HistoryCase {
    std::string Name;
    std::vector<ByteRange> Record;  // what the editor shows, kept as the Update begins
    // Makes the changes through the same writer functions an editor would call, or through raw
    // writes for bytes no field covers.
    std::function<void(SavedGame&)> Write;
    // Compared in order and in full, so an extra line fails as much as a missing one.
    std::vector<std::string> Lines;
};

class UpdateHistoryTest : public ::testing::TestWithParam<HistoryCase> {};

// Expects a single journal entry however many writers the case calls. That holds even for the case
// that writes values as they were, whose entry is then described by no lines.
TEST_P(UpdateHistoryTest, NamesEveryChangedFieldWithItsOldAndNewValue) {
    const HistoryCase& c = GetParam();
    MemoryFileAccess memory;
    memory.Put("SAVE1.GM1", KnownSave());
    SavedGame game(memory);
    game.Open("SAVE1.GM1");
    {
        // The update is open for as long as this object lives. The inner block ends it before the
        // journal is read.
        const RecordedUpdate update(game, "the update", c.Record);
        c.Write(game);
    }
    const Vocabulary tables;
    ASSERT_EQ(game.Journal().Entries().size(), 1U);
    EXPECT_THAT(DescribeUpdate(game.Journal().Entries()[0], FileKind::Regular, tables), ElementsAreArray(c.Lines));
}

const std::vector<ByteRange> kResourceBlock = {{kResources, resource_layout::kBlockSize}};
const std::vector<ByteRange> kCastleRecord = {{kCastle, castle_layout::kRecordSize}};
// Starts at kFirstByte rather than at the record's start, so the offset and the size must both be
// taken from there.
const std::vector<ByteRange> kHeroRecord = {
    {kHero + hero_layout::kFirstByte, hero_layout::kEndByte - hero_layout::kFirstByte}};

// The same values the save holds, read back as the editor reads them.
HeroTroops TroopsOf(const SavedGame& game) { return ReadHeroTroops(game, kHero); }

INSTANTIATE_TEST_SUITE_P(
    Updates, UpdateHistoryTest,
    ::testing::Values(
        HistoryCase{"resources, all seven written, two changed",
                    kResourceBlock,
                    [](SavedGame& game) {
                        // Lumber and gold get new values and the five between are written with the
                        // 7 they already hold, so they must not appear in the history.
                        WriteKingdomResources(game, 1, {20, 7, 7, 7, 7, 7, 9999});
                    },
                    {"Lumber: 10 \u2192 20", "Gold: 5000 \u2192 9999"}},
        HistoryCase{"castle type, a garrison slot, buildings and a dwelling",
                    kCastleRecord,
                    [](SavedGame& game) {
                        WriteCastleTypeCode(game, kCastle, 4);
                        Garrison slots{};
                        // Index 0 is shown as slot 1: slots count from 0 in the code and from 1 in
                        // the texts.
                        slots[0] = {kGoblin, 5};
                        WriteCastleGarrison(game, kCastle, slots);
                        // Building word 0x0004 becomes 0x1001: bit 0 is new (Mage), bit 2 is gone
                        // (Tavern) and bit 12 is new (Moat), in that order of lines. Dwelling word
                        // 0x0020 becomes 0x0400, the plain bit of dwelling 3 giving way to its
                        // upgrade bit. The guild level goes from 0 to 2.
                        WriteCastleBuildings(game, kCastle, {0x1001, 0x0400, std::uint8_t{2}});
                    },
                    {"Castle type: Knight \u2192 Wizard", "Garrison slot 1: None \u2192 Goblin 5",
                     "Building: Mage built", "Building: Tavern removed", "Building: Moat built",
                     "Dwelling 3: built \u2192 upgraded", "Mage guild level: 0 \u2192 2"}},
        HistoryCase{"hero troops, skills, an artifact with its bonus and a spell",
                    kHeroRecord,
                    [](SavedGame& game) {
                        HeroTroops troops = TroopsOf(game);
                        // Changes just the creature. The line still shows the count of 12 on both
                        // sides, because a slot is described as a whole.
                        troops[1].CreatureCode = kRanger;
                        WriteHeroTroops(game, kHero, troops);
                        // Starts from empty slots, so Pathfinding is set again with level 3.
                        // Logistics at index 2 appears as slot 3, slot 2 stays empty, and the
                        // skill count goes from 1 to 2.
                        HeroSkills skills{};
                        skills[0] = {kPathfinding, 3};
                        skills[2] = {kLogistics, 2};
                        WriteHeroSkills(game, kHero, skills);
                        WriteHeroArtifact(game, kHero, 1, 6);  // raises each of the four skills by 4
                        // Reads the spells first and changes one flag, so the writer puts the
                        // others back as they were and one spell line results.
                        HeroSpells spells = ReadHeroSpells(game, kHero);
                        spells.CombatSpells[kBless] = 1;
                        WriteHeroSpells(game, kHero, spells);
                    },
                    {"Attack Skill: 2 \u2192 6", "Defense Skill: 3 \u2192 7", "Spell Power: 4 \u2192 8",
                     "Knowledge: 5 \u2192 9", "Skill slot 1: Pathfinding Basic \u2192 Pathfinding Expert",
                     "Skill slot 3: None \u2192 Logistics Advanced", "Skill count: 1 \u2192 2",
                     "Troop slot 2: Archer 12 \u2192 Ranger 12",
                     "Artifact slot 1: None \u2192 Ultimate Crown +4 All Skills", "Spell: Bless learned"}},
        // The creature byte is not written for a slot left empty: the record kept as the Update
        // began still names the creature that was there.
        HistoryCase{"a troop slot emptied without its creature byte",
                    kHeroRecord,
                    [](SavedGame& game) {
                        HeroTroops troops = TroopsOf(game);
                        // No creature and a count of 0 is how an emptied slot is passed to the
                        // writer.
                        troops[1] = {std::nullopt, 0};
                        WriteHeroTroops(game, kHero, troops);
                    },
                    {"Troop slot 2: Archer 12 \u2192 None"}},
        HistoryCase{"values written as they were",
                    kResourceBlock,
                    [](SavedGame& game) { WriteKingdomResources(game, 1, ReadKingdomResources(game, 1)); },
                    {}},
        HistoryCase{"bytes no named field covers, beside a named one",
                    {},
                    [](SavedGame& game) {
                        // The word 0x0201 is stored as 01 02 and the next write lands right behind
                        // it, so the two become one line of three bytes from offset 900.
                        game.WriteWord(900, 0x0201);
                        game.WriteByte(902, 0xAB);
                        // This byte touches lumber's word but must keep its own offset line
                        // instead of being shown as part of the field.
                        game.WriteByte(kResources + 2, 0x10);  // between lumber and mercury
                        // The one named field in this case. No record was kept at the start, so
                        // its old value 10 must come from the journal entry.
                        game.WriteWord(kResources, 11);
                    },
                    {"Lumber: 10 \u2192 11",
                     "Offset " + std::to_string(kResources + 2) + ": " + HexOf(kResources + 2, 1) + " \u2192 10",
                     "Offset 900: " + HexOf(900, 3) + " \u2192 01 02 AB"}}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return TextCaseName(info.param.Name); });

// A negative count as each editor shows it: the castle editor shows a garrison slot's negative
// count beside its creature and writes it back; the hero editor shows a troop slot with a count
// below 1 as empty.
struct NegativeCountCase {
    // Used directly as the test's name, so it must hold letters, digits and underscores only; the
    // cases above go through TextCaseName instead.
    std::string Name;
    bool Garrison = false;
    std::int16_t Stored = 0;
    std::int16_t Written = 0;
    std::vector<std::string> Lines;
};

class NegativeCountHistoryTest : public ::testing::TestWithParam<NegativeCountCase> {};

// Plants the stored count in slot 2, writes the new one through the matching editor functions and
// compares the line. Both sides follow the window's reading: -5 shows as "Archer -5" in a garrison
// and as None in a hero's troops.
TEST_P(NegativeCountHistoryTest, ShowsTheCountAsTheEditorShowsIt) {
    const NegativeCountCase& c = GetParam();
    // Slot 2 is index 1, so its count is two bytes into the counts and its code one byte into the
    // codes.
    const FileOffset count =
        c.Garrison ? kCastle + castle_layout::kGarrisonCounts + 2 : kHero + hero_layout::kTroopCounts + 2;
    const FileOffset code =
        c.Garrison ? kCastle + castle_layout::kGarrisonCodes + 1 : kHero + hero_layout::kTroopCodes + 1;
    std::vector<std::uint8_t> bytes = KnownSave();
    bytes[static_cast<std::size_t>(code)] = kArcher;
    // Low byte first. The cast to an unsigned word comes before the shift so that no sign bits are
    // carried in: -5 is 0xFFFB and is stored as FB FF.
    bytes[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(c.Stored) & 0xFF);
    bytes[static_cast<std::size_t>(count + 1)] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(c.Stored) >> 8);
    MemoryFileAccess memory;
    memory.Put("SAVE1.GM1", bytes);
    SavedGame game(memory);
    game.Open("SAVE1.GM1");
    {
        const RecordedUpdate update(game, "the update", c.Garrison ? kCastleRecord : kHeroRecord);
        if (c.Garrison) {
            // Changes one count in the slots as read, so the remaining slots are written back with
            // their own values.
            Garrison slots = ReadCastleGarrison(game, kCastle);
            slots[1].Count = c.Written;
            WriteCastleGarrison(game, kCastle, slots);
        } else {
            HeroTroops troops = TroopsOf(game);
            troops[1].Count = c.Written;
            WriteHeroTroops(game, kHero, troops);
        }
    }
    const Vocabulary tables;
    EXPECT_THAT(DescribeUpdate(game.Journal().Entries().at(0), FileKind::Regular, tables), ElementsAreArray(c.Lines));
}

// The same stored and written counts give different lines by window: going from 4 to -5 leaves
// "Archer -5" in a garrison but None in a hero's troops.
INSTANTIATE_TEST_SUITE_P(
    Counts, NegativeCountHistoryTest,
    ::testing::Values(
        NegativeCountCase{"GarrisonMinus5TypedAsMinus7", true, -5, -7, {"Garrison slot 2: Archer -5 \u2192 Archer -7"}},
        NegativeCountCase{"GarrisonMinus5To0", true, -5, 0, {"Garrison slot 2: Archer -5 \u2192 None"}},
        NegativeCountCase{"Garrison4ToMinus5", true, 4, -5, {"Garrison slot 2: Archer 4 \u2192 Archer -5"}},
        NegativeCountCase{"TroopMinus5To4", false, -5, 4, {"Troop slot 2: None \u2192 Archer 4"}},
        NegativeCountCase{"Troop4ToMinus5", false, 4, -5, {"Troop slot 2: Archer 4 \u2192 None"}}),
    [](const auto& info) { return info.param.Name; });

// The history's words come through the program's translator, each under its context; the game's
// names (a building, a creature, a castle type) and the numbers stay as they are. Without a
// translator, as in the command-line tools, the texts are the English ones above.
TEST(TranslatedHistoryTest, TakesEveryWordFromTheTranslatorAndNoNameOfTheGame) {
    MemoryFileAccess memory;
    memory.Put("SAVE1.GM1", KnownSave());
    SavedGame game(memory);
    game.Open("SAVE1.GM1");
    {
        const RecordedUpdate update(game, "the update", kCastleRecord);
        // The same writes as the castle case above, so the expected lines differ from it just by
        // the translator's marks.
        WriteCastleTypeCode(game, kCastle, 4);
        Garrison slots{};
        slots[0] = {kGoblin, 5};
        WriteCastleGarrison(game, kCastle, slots);
        WriteCastleBuildings(game, kCastle, {0x1001, 0x0400, std::uint8_t{2}});
    }
    const Vocabulary tables;
    // Wraps each text as <context|text>, which makes visible what went through the translator and
    // under which context. Text without marks was added untranslated.
    SetTextTranslator([](std::string_view context, std::string_view text) {
        return "<" + std::string(context) + "|" + std::string(text) + ">";
    });
    // Keeps the lines and clears the translator before anything is compared. The setting is shared
    // by the whole program and would otherwise change the texts of later tests.
    const std::vector<std::string> lines = DescribeUpdate(game.Journal().Entries().at(0), FileKind::Regular, tables);
    SetTextTranslator({});
    EXPECT_THAT(lines, ElementsAreArray(std::vector<std::string>{
                           "<RecordField|Castle type>: Knight \u2192 Wizard",
                           "<RecordField|Garrison slot> 1: <ShownValues|None> \u2192 Goblin 5",
                           "<RecordField|Building>: <History|Mage built>",
                           "<RecordField|Building>: <History|Tavern removed>",
                           "<RecordField|Building>: <History|Moat built>",
                           "<RecordField|Dwelling> 3: <ShownValues|built> \u2192 <ShownValues|upgraded>",
                           "<RecordField|Mage guild level>: 0 \u2192 2",
                       }));
    // Describes the same entry again and gets English, which shows that the words are chosen when
    // the entry is described, not when it is recorded.
    EXPECT_EQ(DescribeUpdate(game.Journal().Entries().at(0), FileKind::Regular, tables).at(0),
              "Castle type: Knight \u2192 Wizard");
}

// One call of WithArg: the text with its markers, the value to put in and the expected result.
struct ArgCase {
    std::string Name;
    std::string Text;
    std::string Value;
    std::string Expected;
};

class WithArgTest : public ::testing::TestWithParam<ArgCase> {};

// As QString::arg: the lowest marker, wherever it stands; a text without one stays as it is.
TEST_P(WithArgTest, PutsTheValueAtTheLowestMarker) {
    // One value fills one marker number. In "%2 of %1" that is %1, although %2 stands earlier, and
    // %2 is left for a later call.
    EXPECT_EQ(WithArg(GetParam().Text, GetParam().Value), GetParam().Expected);
}

// Also covers repeated markers, which are all replaced, a percent sign with no digit behind it,
// which is left alone, and a value that looks like a marker, which is not replaced in turn.
INSTANTIATE_TEST_SUITE_P(Markers, WithArgTest,
                         ::testing::Values(ArgCase{"AtTheEnd", "Offset %1", "900", "Offset 900"},
                                           ArgCase{"AtTheStart", "%1 learned", "Bless", "Bless learned"},
                                           ArgCase{"LowestFirstThoughLater", "%2 of %1", "x", "%2 of x"},
                                           ArgCase{"EveryPlaceOfTheMarker", "%1 and %1", "x", "x and x"},
                                           ArgCase{"NoMarker", "none", "x", "none"},
                                           ArgCase{"APercentSignAlone", "100% of %1", "x", "100% of x"},
                                           ArgCase{"AValueWithAMarker", "%1 word", "%2", "%2 word"}),
                         [](const auto& info) { return info.param.Name; });

// Several values in one pass: a path that holds a marker itself keeps it, and a translation may
// put the values in another order.
TEST(WithArgsTest, PutsEachValueAtItsMarkerOnce) {
    // The first value contains "%2". Filling the markers one after the other would put the second
    // value into the path as well.
    EXPECT_EQ(WithArgs("Cannot open %1: %2", {"/saves/100%2.GM1", "No such file"}),
              "Cannot open /saves/100%2.GM1: No such file");
    EXPECT_EQ(WithArgs("%2 (%1)", {"a", "b"}), "b (a)");
    // There is no third value, so %3 stays in the text as it stands.
    EXPECT_EQ(WithArgs("%1 and %3", {"a", "b"}), "a and %3");
}

}  // namespace
}  // namespace oskelin::testing
