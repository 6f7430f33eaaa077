// SPDX-License-Identifier: GPL-3.0-or-later
// What the comparison of two saves says: every byte that differs is covered by exactly one
// difference, no difference covers only equal bytes, a byte inside a field is named by its record
// and field with both values as the editors show them, and the rest are runs of bytes.

#include "records/save_compare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <span>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "records/shown_values.h"
#include "support/file_access_doubles.h"
#include "support/save_builder.h"

namespace oskelin::testing {
namespace {

using ::testing::ElementsAreArray;
using Bytes = std::vector<std::uint8_t>;

// Creature codes as a save stores them. The expected lines rely on them: code 1 must read Archer,
// 2 Ranger and 11 Goblin.
constexpr std::uint8_t kArcher = 1;
constexpr std::uint8_t kRanger = 2;
constexpr std::uint8_t kGoblin = 11;
// Skill codes count from 1 while the level and slot arrays count from 0, so the pokes below reach
// a skill at its code less 1: Pathfinding, code 1, is at index 0. A missing "- 1" would change the
// next skill instead.
constexpr int kPathfinding = 1;
constexpr int kArchery = 2;
constexpr int kLogistics = 3;
constexpr int kScouting = 4;
constexpr int kWisdom = 8;
constexpr int kMysticism = 9;
constexpr int kLuck = 10;
// Unlike a skill code, this indexes its array directly, with no 1 taken off.
constexpr int kBless = 14;  // a combat spell

// Built on the first call and then shared, so the tests in one process read the same name tables.
const Vocabulary& Tables() {
    static const Vocabulary tables;
    return tables;
}

// A case's name as words run together, each with a capital: "cut short inside a castle record"
// reads CutShortInsideACastleRecord in ctest -N.
std::string CaseName(std::string_view words, FileKind kind) {
    std::string name;
    // Starts true so that the first letter is raised, and is set again by whatever is neither
    // letter nor digit. "Castle owner, type and garrison" becomes CastleOwnerTypeAndGarrison, the
    // comma and the space after it raising just one letter.
    bool capital = true;
    for (const char c : words) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letter) {
            capital = true;
            continue;
        }
        name += capital && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        capital = false;
    }
    // GoogleTest needs parameter names that are unique and free of spaces and punctuation. The
    // suffix keeps apart the two runs of one case, one for either kind.
    return name + (kind == FileKind::Regular ? "_Regular" : "_Campaign");
}

// The extension is how a test tells the file layer which kind of save it opens; the bytes passed
// to Compare carry no separate mark of it.
std::string FileName(const char* stem, FileKind kind) {
    return std::string(stem) + (kind == FileKind::Regular ? ".GM1" : ".GMC");
}

// Puts both saves into one in-memory store under different stems, so neither replaces the other,
// and opens them as files. The store and both SavedGame objects are gone when this returns, while
// the tests go on reading the result, so a SaveComparison must not refer into them.
SaveComparison Compare(const Bytes& older, FileKind olderKind, const Bytes& newer, FileKind newerKind) {
    MemoryFileAccess files;
    files.Put(FileName("OLD", olderKind), older, false);
    files.Put(FileName("NEW", newerKind), newer, false);
    SavedGame was(files);
    SavedGame is(files);
    was.OpenReadOnly(FileName("OLD", olderKind));
    is.OpenReadOnly(FileName("NEW", newerKind));
    return CompareSaves(was, is, Tables());
}
// The usual case, both saves of one kind. Only the test of the refusal needs the longer form.
SaveComparison Compare(const Bytes& older, const Bytes& newer, FileKind kind) {
    return Compare(older, kind, newer, kind);
}

// Keeps the order of the differences, which the field tests check together with the text.
std::vector<std::string> Lines(const SaveComparison& comparison) {
    std::vector<std::string> lines;
    for (const SaveDifference& difference : comparison.Differences) {
        lines.push_back(difference.Text());
    }
    return lines;
}

// Writes into a save's bytes as the file layer lays values out.
struct Poke {
    // A reference, so a const Poke still changes the caller's bytes, and the save must outlive it.
    // Writing goes through at(), so an offset past the end throws instead of spoiling memory.
    Bytes& Save;
    void Byte(FileOffset at, std::uint8_t value) const { Save.at(static_cast<std::size_t>(at)) = value; }
    // Low byte first. The value is made unsigned before the shift so that a negative count keeps
    // its bit pattern: -5 is 0xFFFB and is written as FB FF.
    void Word(FileOffset at, std::int16_t value) const {
        Byte(at, static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) & 0xFF));
        Byte(at + 1, static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8));
    }
    // Low word first, each word low byte first: 70000 is 0x00011170 and is written as 70 11 01 00.
    void Dword(FileOffset at, std::int32_t value) const {
        Word(at, static_cast<std::int16_t>(value & 0xFFFF));
        Word(at + 2, static_cast<std::int16_t>(value >> 16));
    }
    // Writes just the characters of the string, with no end mark added. Callers that need the zero
    // byte put it in the string and give the length, as in std::string("Anna\0", 5); without the
    // length the string would stop at the zero.
    void Text(FileOffset at, const std::string& text) const {
        for (std::size_t i = 0; i < text.size(); ++i) {
            Byte(at + static_cast<FileOffset>(i), static_cast<std::uint8_t>(text[i]));
        }
    }
};

// Where the records of the known save lie, for either kind.
struct Places {
    // Heroes and castles are counted from 0 but players from 1, so hero 0 and castle 0 belong
    // together with player 1, Ann.
    explicit Places(FileKind kind)
        : Hero(HeroRecordOffset(0, kind)),
          Unlisted(HeroRecordOffset(20, kind)),
          Castle(CastleRecordOffset(0, kind)),
          Keep(CastleRecordOffset(1, kind)),
          Entry(KingdomOffset(1, kind)),
          Resources(ResourceBlockOffset(1, kind)) {}
    FileOffset Hero;      // Lord Kilburn, Ann's first hero
    FileOffset Unlisted;  // Troyan, whom no kingdom lists
    FileOffset Castle;    // Stone, Ann's castle
    FileOffset Keep;      // a castle without an owner
    FileOffset Entry;     // Ann's kingdom entry
    // Ann's block: six amounts of two bytes at steps of four, then gold as four bytes at kGold.
    FileOffset Resources;
};

// A save of random bytes with known values in the records the cases change: Ann with Lord Kilburn
// (troops; Pathfinding, Archery, and Scouting hidden by Luck in slot 4; Bless; an artifact) and
// Ambrose, and her castle Stone; Bob; a castle Keep without an owner.
Bytes KnownSave(FileKind kind) {
    namespace H = hero_layout;
    namespace C = castle_layout;
    // Taken from the same kind as the builder below; offsets of the other kind could put the known
    // values in the wrong places.
    const Places at(kind);
    SaveBuilder save(kind);
    // The numbers are hero indexes: 0 is Lord Kilburn, 5 Ambrose and 7 Maximus. Hero 20 is left
    // out of both lists on purpose, since one case needs a hero without a player.
    save.Player("Ann", {0, 5}).Player("Bob", {7});
    // Name, owner and type. The owner is stored from 0, so 0 is shown as Player 1; type 0 reads
    // Knight and type 4 Wizard.
    save.Castle("Stone", 0, 0).Castle("Keep", kNoOwner, 4);
    // Both heroes get the same values, so the case about the unlisted hero can also count on an
    // Attack Skill of 2.
    for (const FileOffset h : {at.Hero, at.Unlisted}) {
        save.Byte(h + H::kClass, 0).Byte(h + H::kAttack, 2).Dword(h + H::kExperience, 1000);
        for (int n = 0; n < kHeroTroopSlots; ++n) {
            // A real creature code with a count of 0 is an empty slot. The code still matters: a
            // change of it alone must be reported though both sides read None.
            save.Byte(h + H::kTroopCodes + n, kArcher).Word(h + H::kTroopCounts + 2 * n, 0);
        }
        // Slot 1 holds 10 Archers. Slot 2 holds -5, which a hero's slot shows as None, so that
        // raising it to 0 changes bytes but not the shown text.
        save.Word(h + H::kTroopCounts, 10).Word(h + H::kTroopCounts + 2, -5);
        // Clears the random bytes first; a leftover level or slot would bring up skills that the
        // expected lines do not name.
        for (int c = 0; c < kSkillCodes; ++c) {
            save.Byte(h + H::kSkillLevels + c, 0).Byte(h + H::kSkillSlots + c, 0);
        }
        // Level 1 reads Basic, 2 Advanced and 3 Expert. The slot byte holds the slot's number from
        // 1, and 0 means the skill is in none.
        save.Byte(h + H::kSkillLevels + kPathfinding - 1, 1).Byte(h + H::kSkillSlots + kPathfinding - 1, 1);
        save.Byte(h + H::kSkillLevels + kArchery - 1, 2).Byte(h + H::kSkillSlots + kArchery - 1, 2);
        save.Byte(h + H::kSkillLevels + kScouting - 1, 1).Byte(h + H::kSkillSlots + kScouting - 1, 4);
        // Shares slot 4 with Scouting. Luck has the higher code and is the one shown, which leaves
        // Scouting hidden behind it.
        save.Byte(h + H::kSkillLevels + kLuck - 1, 2).Byte(h + H::kSkillSlots + kLuck - 1, 4);
        save.Byte(h + H::kSkillCount, 2);
        for (int s = 0; s < kCombatSpells; ++s) {
            save.Byte(h + H::kCombatSpells + s, s == kBless ? 1 : 0);
        }
        for (int s = 0; s < kNonCombatSpells; ++s) {
            save.Byte(h + H::kNonCombatSpells + s, 0);
        }
        // Code 6 in the first slot is the Ultimate Crown; the other slots get the empty code,
        // since a random byte could name an artifact.
        for (int n = 0; n < kHeroArtifactSlots; ++n) {
            save.Byte(h + H::kArtifacts + n, n == 0 ? 6 : kEmptyArtifactSlot);
        }
    }
    save.Byte(at.Castle + C::kGarrisonCodes, kGoblin).Word(at.Castle + C::kGarrisonCounts, 5);
    // Starts at 1 to keep the Goblins of the first slot. Only the counts are cleared; the creature
    // codes stay random, so a case that fills one of these slots must write its code as well.
    for (int n = 1; n < kGarrisonSlots; ++n) {
        save.Word(at.Castle + C::kGarrisonCounts + 2 * n, 0);
    }
    // 0x0004 is bit 2, the Tavern. 0x0018 is bits 3 and 4, the dwellings of Troop 1 and Troop 2.
    save.Word(at.Castle + C::kBuildingFlags, 0x0004).Word(at.Castle + C::kDwellingFlags, 0x0018);
    save.Byte(at.Castle + C::kMageGuildLevel, 2);
    for (int i = 0; i < 6; ++i) {
        // Gives the amounts 10, 20 and so on up to 60. Only two of the four bytes of a step are
        // written; the upper two belong to no field and stay random, which the case about bytes
        // outside the fields uses.
        save.Word(at.Resources + 4 * i, static_cast<std::int16_t>(10 * (i + 1)));
    }
    save.Dword(at.Resources + resource_layout::kGold, 5000);
    return save.Bytes();
}

// Two capital digits for a byte with a space between bytes, such as "AB CD", the form the
// comparison uses for raw bytes. Expected lines are built with it where the save's bytes are
// random.
std::string Hex(const Bytes& save, FileOffset at, FileOffset length) {
    std::string text;
    for (FileOffset k = 0; k < length; ++k) {
        // Two digits and the closing zero fit, as a byte never needs more than FF.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(save.at(static_cast<std::size_t>(at + k))));
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

// One change of the known save and the lines the comparison gives for it.
struct FieldCase {
    // Also becomes part of the test's name through CaseName, so two cases must not differ in
    // spaces, punctuation or the capital of a word alone.
    std::string Name;
    // Changes the later save in place; the save before the change is kept apart.
    std::function<void(const Poke&, const Places&)> Change;
    // The lines, given the save before the change and the places of its kind.
    std::function<std::vector<std::string>(const Bytes&, const Places&)> Lines;
};

// For cases whose lines do not depend on the random bytes or on the offsets. The lines are copied
// into the function, so the temporary list passed in may go.
std::function<std::vector<std::string>(const Bytes&, const Places&)> Just(std::vector<std::string> lines) {
    return [lines](const Bytes&, const Places&) { return lines; };
}

// These strings must stand above kFieldCases and in this order: objects at namespace scope in one
// file are initialised from top to bottom, and the later ones are built from the earlier.
const std::string kAnn = "Player 1 - Ann, ";
const std::string kKilburn = kAnn + "Lord Kilburn, ";
const std::string kStone = kAnn + "Stone, ";
const std::string kTo = " \u2192 ";

// The tuple pairs a case with a kind, in the order Combine gives them at the instantiation.
class FieldTest : public ::testing::TestWithParam<std::tuple<FieldCase, FileKind>> {};

TEST_P(FieldTest, NamesTheFieldWithBothValuesAsTheEditorsShowThem) {
    const auto& [c, kind] = GetParam();
    // Built when the test runs and copied before the change, so the two saves share their random
    // bytes and differ only where the case writes.
    const Bytes before = KnownSave(kind);
    Bytes after = before;
    const Places at(kind);
    c.Change(Poke{after}, at);
    // The match is exact: a missing line, an extra one or another order fails the test.
    EXPECT_THAT(Lines(Compare(before, after, kind)), ElementsAreArray(c.Lines(before, at)));
}

namespace H = hero_layout;
namespace C = castle_layout;

// The lines stand in the order the comparison gives them, which is often not the order of the
// writes.
const FieldCase kFieldCases[] = {
    {"Player name",
     [](const Poke& p, const Places&) { p.Text(kingdom_layout::kPlayerNames, std::string("Anna\0", 5)); },
     Just({kAnn + "Kingdom, Player name: Ann" + kTo + "Anna"})},
    {"Player name bytes after its end",
     [](const Poke& p, const Places&) { p.Byte(kingdom_layout::kPlayerNames + 10, 0x41); },
     [](const Bytes& save, const Places&) {
         // The name still reads Ann on both sides because the changed byte lies after its zero.
         // The line must then add the field's 21 bytes in hex, or the two values would look alike.
         Bytes after = save;
         after[kingdom_layout::kPlayerNames + 10] = 0x41;
         return std::vector<std::string>{kAnn + "Kingdom, Player name: Ann (" +
                                         Hex(save, kingdom_layout::kPlayerNames, 21) + ")" + kTo + "Ann (" +
                                         Hex(after, kingdom_layout::kPlayerNames, 21) + ")"};
     }},
    {"Hero count", [](const Poke& p, const Places& at) { p.Byte(at.Entry, 3); },
     Just({kAnn + "Kingdom, Hero count: 2" + kTo + "3"})},
    {"Hero cell", [](const Poke& p, const Places& at) { p.Byte(at.Entry + kingdom_layout::kEntryHeroIds + 1, 6); },
     Just({kAnn + "Kingdom, Hero 2: Ambrose" + kTo + "Ruby"})},
    {"Every resource",
     [](const Poke& p, const Places& at) {
         // Writes 777 to 782, a different value for each of the six, so a mix-up of two resources
         // would show.
         for (int i = 0; i < 6; ++i) {
             p.Word(at.Resources + 4 * i, static_cast<std::int16_t>(777 + i));
         }
         // More than two bytes can hold, so the comparison has to read gold as a full four-byte
         // value.
         p.Dword(at.Resources + resource_layout::kGold, 1000000);
     },
     Just({kAnn + "Resources, Lumber: 10" + kTo + "777", kAnn + "Resources, Mercury: 20" + kTo + "778",
           kAnn + "Resources, Ore: 30" + kTo + "779", kAnn + "Resources, Sulfur: 40" + kTo + "780",
           kAnn + "Resources, Crystal: 50" + kTo + "781", kAnn + "Resources, Gems: 60" + kTo + "782",
           kAnn + "Resources, Gold: 5000" + kTo + "1000000"})},
    {"Class and attributes",
     [](const Poke& p, const Places& at) {
         p.Byte(at.Hero + H::kClass, 4);
         p.Byte(at.Hero + H::kAttack, 6);
         p.Dword(at.Hero + H::kExperience, 70000);
         p.Word(at.Hero + H::kSpellPoints, -3);
     },
     [](const Bytes& save, const Places& at) {
         // Spell points lie ten bytes before the hero's record start, low byte first. KnownSave
         // leaves them random, so the old value is worked out here; the cast to 16 bits gives back
         // the sign, FD FF reading as -3.
         const auto spellPoints = static_cast<std::int16_t>(save[static_cast<std::size_t>(at.Hero - 10)] |
                                                            save[static_cast<std::size_t>(at.Hero - 9)] << 8);
         return std::vector<std::string>{kKilburn + "Class: Knight" + kTo + "Wizard",
                                         kKilburn + "Attack Skill: 2" + kTo + "6",
                                         kKilburn + "Experience: 1000" + kTo + "70000",
                                         kKilburn + "Spell Points: " + std::to_string(spellPoints) + kTo + "-3"};
     }},
    {"Troop counts and creatures",
     [](const Poke& p, const Places& at) {
         // Counts take two bytes and codes one, so slot 3 has its code at + 2 and its count at +
         // 4.
         p.Word(at.Hero + H::kTroopCounts, 12);
         p.Byte(at.Hero + H::kTroopCodes + 2, kRanger);
         p.Word(at.Hero + H::kTroopCounts + 4, 3);
         // Slot 4 keeps its count of 0 and reads None before and after, so the line adds code and
         // count in brackets to tell the sides apart.
         p.Byte(at.Hero + H::kTroopCodes + 3, kRanger);
     },
     Just({kKilburn + "Troop slot 1: Archer 10" + kTo + "Archer 12", kKilburn + "Troop slot 3: None" + kTo + "Ranger 3",
           kKilburn + "Troop slot 4: None (code 1, count 0)" + kTo + "None (code 2, count 0)"})},
    {"Troop count below 0 made 0", [](const Poke& p, const Places& at) { p.Word(at.Hero + H::kTroopCounts + 2, 0); },
     Just({kKilburn + "Troop slot 2: None (code 1, count -5)" + kTo + "None (code 1, count 0)"})},
    {"Skill level", [](const Poke& p, const Places& at) { p.Byte(at.Hero + H::kSkillLevels + kPathfinding - 1, 3); },
     Just({kKilburn + "Skill slot 1: Pathfinding Basic" + kTo + "Pathfinding Expert"})},
    {"Skill added and count",
     [](const Poke& p, const Places& at) {
         // The level and slot bytes together make one line, the skill's slot; the count is a field
         // of its own and makes the second.
         p.Byte(at.Hero + H::kSkillLevels + kLogistics - 1, 2);
         p.Byte(at.Hero + H::kSkillSlots + kLogistics - 1, 3);
         p.Byte(at.Hero + H::kSkillCount, 3);
     },
     Just({kKilburn + "Skill slot 3: None" + kTo + "Logistics Advanced", kKilburn + "Skill count: 2" + kTo + "3"})},
    {"Skill replaced in its slot",
     [](const Poke& p, const Places& at) {
         // Four bytes of two skills change, yet they concern one slot, so a single line covers
         // them: Archery leaves slot 2 and Wisdom takes it.
         p.Byte(at.Hero + H::kSkillSlots + kArchery - 1, 0);
         p.Byte(at.Hero + H::kSkillLevels + kArchery - 1, 0);
         p.Byte(at.Hero + H::kSkillSlots + kWisdom - 1, 2);
         p.Byte(at.Hero + H::kSkillLevels + kWisdom - 1, 3);
     },
     Just({kKilburn + "Skill slot 2: Archery Advanced" + kTo + "Wisdom Expert"})},
    {"Skills swapped",
     [](const Poke& p, const Places& at) {
         // Only the two slot bytes change, and either one affects both slots. One line names the
         // two slots together, since a line for each would cover the same bytes twice.
         p.Byte(at.Hero + H::kSkillSlots + kPathfinding - 1, 2);
         p.Byte(at.Hero + H::kSkillSlots + kArchery - 1, 1);
     },
     Just({kKilburn + "Skill slots 1 and 2: Pathfinding Basic, Archery Advanced" + kTo +
           "Archery Advanced, Pathfinding Basic"})},
    {"Skill hidden by a later one in its slot",
     [](const Poke& p, const Places& at) { p.Byte(at.Hero + H::kSkillLevels + kScouting - 1, 3); },
     Just({kKilburn + "Skill slot 4: Luck Advanced (Scouting level 1, slot 4)" + kTo +
           "Luck Advanced (Scouting level 3, slot 4)"})},
    {"Skill level in no slot",
     [](const Poke& p, const Places& at) {
         // Slot 9 is none of the slots the editors show, so the skill is named by itself with its
         // raw level and slot.
         p.Byte(at.Hero + H::kSkillLevels + kMysticism - 1, 3);
         p.Byte(at.Hero + H::kSkillSlots + kMysticism - 1, 9);
     },
     Just({kKilburn + "Skill Mysticism: in no slot (Mysticism level 0, slot 0)" + kTo +
           "in no slot (Mysticism level 3, slot 9)"})},
    {"Spells",
     [](const Poke& p, const Places& at) {
         // A value other than 0 reads as known, so going from 1 to 2 needs the numbers in
         // brackets. The non-combat spell comes first in the lines although it is written second.
         p.Byte(at.Hero + H::kCombatSpells + kBless, 2);
         p.Byte(at.Hero + H::kNonCombatSpells, 1);
         p.Byte(at.Hero + H::kCombatSpells, 1);
     },
     Just({kKilburn + "Spell View Mines: not known" + kTo + "known",
           kKilburn + "Spell Fireball: not known" + kTo + "known",
           kKilburn + "Spell Bless: known (1)" + kTo + "known (2)"})},
    {"Artifacts",
     [](const Poke& p, const Places& at) {
         p.Byte(at.Hero + H::kArtifacts, kEmptyArtifactSlot);
         // No artifact has the name of code 200, so the line gives the bare code. Index 13 is slot
         // 14 as shown.
         p.Byte(at.Hero + H::kArtifacts + 13, 200);
     },
     Just({kKilburn + "Artifact slot 1: Ultimate Crown +4 All Skills" + kTo + "None",
           kKilburn + "Artifact slot 14: None" + kTo + "Unknown (code 200)"})},
    {"Castle owner, type and garrison",
     [](const Poke& p, const Places& at) {
         // The owner becomes Player 2, but the lines still stand under Ann, the owner in the older
         // save.
         p.Byte(at.Castle + C::kOwner, 1);
         p.Byte(at.Castle + C::kType, 4);
         // A garrison shows a count below 0 as it is, "Goblin -5", where a hero's slot with -5
         // reads None.
         p.Word(at.Castle + C::kGarrisonCounts, -5);
         p.Byte(at.Castle + C::kGarrisonCodes + 1, kArcher);
         p.Word(at.Castle + C::kGarrisonCounts + 2, 7);
     },
     Just({kStone + "Owner: Player 1" + kTo + "Player 2", kStone + "Castle type: Knight" + kTo + "Wizard",
           kStone + "Garrison slot 1: Goblin 5" + kTo + "Goblin -5",
           kStone + "Garrison slot 2: None" + kTo + "Archer 7"})},
    {"Buildings, dwellings and mage guild",
     [](const Poke& p, const Places& at) {
         // 0x0805 keeps bit 2, the Tavern, and adds bits 0 and 11, which read Mage and Farm.
         p.Word(at.Castle + C::kBuildingFlags, 0x0805);
         // 0x4418 is 0x0018 with bits 10 and 14 added: Troop 3 upgraded and Troop 6 upgraded
         // twice.
         p.Word(at.Castle + C::kDwellingFlags, 0x4418);
         p.Byte(at.Castle + C::kMageGuildLevel, 3);
     },
     Just({kStone + "Buildings: Tavern" + kTo + "Mage, Tavern, Farm",
           kStone + "Dwellings: Troop 1, Troop 2" + kTo + "Troop 1, Troop 2, Troop 3 upgraded, Troop 6 upgraded twice",
           kStone + "Mage guild level: 2" + kTo + "3"})},
    {"Dwelling bit no dwelling uses",
     [](const Poke& p, const Places& at) { p.Word(at.Castle + C::kDwellingFlags, 0x0019); },
     Just({kStone + "Dwellings: Troop 1, Troop 2 (0x0018)" + kTo + "Troop 1, Troop 2 (0x0019)"})},
    {"Castle name", [](const Poke& p, const Places& at) { p.Text(at.Castle + C::kName, std::string("Stones\0", 7)); },
     Just({kStone + "Name: Stone" + kTo + "Stones"})},
    {"Castle and hero no player lists",
     [](const Poke& p, const Places& at) {
         // Neither record has a player, so the lines begin with the hero's or castle's own name,
         // the hero first although the castle is written first.
         p.Byte(at.Keep + C::kType, 0);
         p.Byte(at.Unlisted + H::kAttack, 9);
     },
     Just({"Troyan, Attack Skill: 2" + kTo + "9", "Keep, Castle type: Wizard" + kTo + "Knight"})},
    {"Bytes outside every field",
     [](const Poke& p, const Places& at) {
         // Two neighbouring bytes form one run and one line. The resource byte lies elsewhere and
         // has its own line, expected first although it is written last.
         p.Byte(at.Castle, 0xAB);
         p.Byte(at.Castle + 1, 0xCD);
         p.Byte(at.Resources + 2, 0xEF);
     },
     [](const Bytes& save, const Places& at) {
         return std::vector<std::string>{
             "Offset " + std::to_string(at.Resources + 2) + ": " + Hex(save, at.Resources + 2, 1) + kTo + "EF",
             "Offset " + std::to_string(at.Castle) + ": " + Hex(save, at.Castle, 2) + kTo + "AB CD"};
     }},
};

INSTANTIATE_TEST_SUITE_P(Fields, FieldTest,
                         ::testing::Combine(::testing::ValuesIn(kFieldCases),
                                            ::testing::Values(FileKind::Regular, FileKind::Campaign)),
                         [](const auto& info) {
                             return CaseName(std::get<0>(info.param).Name, std::get<1>(info.param));
                         });

// Checks what holds for any two saves: each differing byte of the common part lies in exactly one
// difference, no two differences share a byte, every run of bytes a difference covers holds a
// byte that differs, and a size difference covers exactly the bytes past the shorter file.
void ExpectExactCoverage(const SaveComparison& comparison, const Bytes& older, const Bytes& newer) {
    const std::size_t common = std::min(older.size(), newer.size());
    // As long as the longer file, so that the bytes past the shorter one are counted too.
    std::vector<int> covers(std::max(older.size(), newer.size()), 0);
    for (const SaveDifference& difference : comparison.Differences) {
        ASSERT_FALSE(difference.Bytes.empty()) << difference.Text();
        for (const ByteRange& range : difference.Bytes) {
            ASSERT_GE(range.Length, 1) << difference.Text();
            // Must come before the loop, which uses these offsets as indexes into covers.
            ASSERT_LE(static_cast<std::size_t>(range.First + range.Length), covers.size()) << difference.Text();
            bool differs = false;
            for (FileOffset at = range.First; at < range.First + range.Length; ++at) {
                const auto i = static_cast<std::size_t>(at);
                ++covers[i];
                // The test of i against common comes first and keeps the reads inside both files;
                // a byte that just one file has counts as differing.
                differs = differs || i >= common || older[i] != newer[i];
            }
            EXPECT_TRUE(differs) << "covers only equal bytes: " << difference.Text();
        }
        // Holds in both directions: a size difference starts at or after the end of the shorter
        // file, and a difference of another kind starts before it.
        EXPECT_EQ(difference.What == SaveDifference::Kind::Size,
                  difference.Bytes.front().First >= static_cast<FileOffset>(common))
            << difference.Text();
    }
    for (std::size_t i = 0; i < covers.size(); ++i) {
        // Equal bytes may be covered once, since a field is reported whole: a name with one
        // changed letter covers its equal bytes too. Twice is wrong for either sort of byte.
        EXPECT_LE(covers[i], 1) << "offset " << i << " is covered twice";
        if (i >= common || older[i] != newer[i]) {
            EXPECT_EQ(covers[i], 1) << "offset " << i << " differs and is covered by no difference";
        }
    }
}

struct CoverageCase {
    std::string Name;
    // Takes the save by value and returns the changed one, so the test's own copy stays as it was.
    std::function<Bytes(Bytes)> Change;
};

class CoverageTest : public ::testing::TestWithParam<std::tuple<CoverageCase, FileKind>> {};

TEST_P(CoverageTest, EveryDifferingByteLiesInExactlyOneDifference) {
    const auto& [c, kind] = GetParam();
    const Bytes before = KnownSave(kind);
    const Bytes after = c.Change(before);
    const SaveComparison comparison = Compare(before, after, kind);
    ExpectExactCoverage(comparison, before, after);
    // Same() must be true for the untouched save and false for a change of content or length, the
    // empty file included.
    EXPECT_EQ(comparison.Same(), before == after);
    // And the other way round.
    ExpectExactCoverage(Compare(after, before, kind), after, before);
}

// Sets `count` bytes at places a seeded generator picks to values it picks.
std::function<Bytes(Bytes)> Scatter(int count, std::uint32_t seed) {
    return [count, seed](Bytes save) {
        // Made anew at each call, so a case gives the same changes in every run and a failure can
        // be repeated.
        std::mt19937 random(seed);
        for (int i = 0; i < count; ++i) {
            // The right side is evaluated first, so the value is drawn before the place. A place
            // may come up twice or get the value it had, so count is the most bytes that can
            // differ. The save must not be empty, or the remainder would divide by 0.
            save[random() % save.size()] = static_cast<std::uint8_t>(random());
        }
        return save;
    };
}

const CoverageCase kCoverageCases[] = {
    {"the same save", [](Bytes save) { return save; }},
    {"a few bytes anywhere", Scatter(20, 1)},
    {"many bytes anywhere", Scatter(3000, 2)},
    {"every byte",
     [](Bytes save) {
         for (std::uint8_t& b : save) {
             // A byte never equals its complement, so no byte of the two saves is left equal.
             b = static_cast<std::uint8_t>(~b);
         }
         return save;
     }},
    {"every other byte",
     [](Bytes save) {
         for (std::size_t i = 0; i < save.size(); i += 2) {
             // 255 wraps to 0, which still differs. Equal and differing bytes alternate, so a run
             // outside the fields must not be stretched over its equal neighbours.
             save[i] = static_cast<std::uint8_t>(save[i] + 1);
         }
         return save;
     }},
    {"longer with changes",
     [](Bytes save) {
         // Scattered before the file grows, so the changes fall in the part both files have and
         // the 40 added bytes are purely a size difference.
         save = Scatter(50, 3)(save);
         save.resize(save.size() + 40, 0x5A);
         return save;
     }},
    {"cut short inside a castle record",
     [](Bytes save) {
         // The case is not told the kind, so both kinds are cut at the campaign offset. The cut
         // comes before the scattering; otherwise some changes could fall in the part that is
         // thrown away.
         save.resize(static_cast<std::size_t>(CastleRecordOffset(3, FileKind::Campaign) + 50));
         return Scatter(50, 4)(save);
     }},
    {"cut short inside the player names",
     [](Bytes save) {
         // Leaves so little that the records after the names exist in one file only and cannot be
         // compared field by field.
         save.resize(510);
         return save;
     }},
    {"empty", [](Bytes) { return Bytes{}; }},
};

INSTANTIATE_TEST_SUITE_P(Saves, CoverageTest,
                         ::testing::Combine(::testing::ValuesIn(kCoverageCases),
                                            ::testing::Values(FileKind::Regular, FileKind::Campaign)),
                         [](const auto& info) {
                             return CaseName(std::get<0>(info.param).Name, std::get<1>(info.param));
                         });

// Every byte of every field of every record table, changed in every record at once, is named by a
// field of that table, never left to the bytes outside the fields.
struct TableCase {
    std::string Name;
    // Only a view, so the field table must outlive the case; the tables used below are constants
    // of the format headers.
    std::span<const RecordField> Fields;
    std::function<std::vector<FileOffset>(FileKind)> Records;  // the starts of every record
};

// Calls start with 0 up to count - 1. Offsets that count players from 1 add the 1 in their own
// function.
std::vector<FileOffset> Starts(int count, const std::function<FileOffset(int)>& start) {
    std::vector<FileOffset> starts;
    for (int i = 0; i < count; ++i) {
        starts.push_back(start(i));
    }
    return starts;
}

class TableTest : public ::testing::TestWithParam<std::tuple<TableCase, FileKind>> {};

TEST_P(TableTest, EveryByteOfEveryFieldIsNamedByItsField) {
    const auto& [c, kind] = GetParam();
    const Bytes before = KnownSave(kind);
    for (const RecordField& field : c.Fields) {
        // A fresh copy for each field, so that a difference under another field's name cannot be
        // put down to an earlier round.
        Bytes after = before;
        for (const FileOffset start : c.Records(kind)) {
            for (FileOffset k = 0; k < field.Length(); ++k) {
                const auto at = static_cast<std::size_t>(start + field.Offset + k);
                // The complement guarantees a change whatever random value the byte has, so no
                // byte of the field is missed by chance.
                after[at] = static_cast<std::uint8_t>(~after[at]);
            }
        }
        const SaveComparison comparison = Compare(before, after, kind);
        ExpectExactCoverage(comparison, before, after);
        for (const SaveDifference& difference : comparison.Differences) {
            // Rules out both a run of raw bytes and a size difference, so the changed bytes were
            // recognised as part of a field.
            EXPECT_EQ(difference.What, SaveDifference::Kind::Value) << difference.Text();
            // The shown name may go on after the field's own name or be its key label. Skill
            // fields are matched loosely because level and slot bytes are reported by slot or by
            // skill, as "Skill slot 1" or "Skill Mysticism", and not by the field that holds them.
            const bool named = difference.Field.starts_with(field.Name) || difference.Field == KeyLabel(field) ||
                               (field.Name.starts_with("Skill") && difference.Field.starts_with("Skill"));
            EXPECT_TRUE(named) << field.Name << ": " << difference.Text();
        }
        // Without this, a field that gave no difference at all would skip the loop above and its
        // checks.
        EXPECT_FALSE(comparison.Differences.empty()) << field.Name;
    }
}

const TableCase kTableCases[] = {
    {"player names", kingdom_layout::kNameFields,
     [](FileKind) {
         // Names lie at a fixed step from one start in both kinds, so the kind is not used.
         return Starts(kMaxPlayers,
                       [](int p) { return kingdom_layout::kPlayerNames + kingdom_layout::kPlayerNameStep * p; });
     }},
    {"kingdom entries", kingdom_layout::kEntryFields,
     [](FileKind kind) { return Starts(kMaxPlayers, [kind](int p) { return KingdomOffset(p + 1, kind); }); }},
    {"resources", resource_layout::kFields,
     [](FileKind kind) { return Starts(kMaxPlayers, [kind](int p) { return ResourceBlockOffset(p + 1, kind); }); }},
    {"hero records", hero_layout::kFields,
     [](FileKind kind) { return Starts(kHeroCount, [kind](int h) { return HeroRecordOffset(h, kind); }); }},
    {"castle records", castle_layout::kFields,
     [](FileKind kind) { return Starts(kCastleCount, [kind](int c) { return CastleRecordOffset(c, kind); }); }},
};

INSTANTIATE_TEST_SUITE_P(Tables, TableTest,
                         ::testing::Combine(::testing::ValuesIn(kTableCases),
                                            ::testing::Values(FileKind::Regular, FileKind::Campaign)),
                         [](const auto& info) {
                             return CaseName(std::get<0>(info.param).Name, std::get<1>(info.param));
                         });

TEST(SaveCompareTest, GroupsByPlayerInTheOutlinesOrderThenOtherBytesThenTheSize) {
    const FileKind kind = FileKind::Regular;
    const Places at(kind);
    const Bytes before = KnownSave(kind);
    Bytes after = before;
    const Poke p{after};
    // Written nearly in reverse of the expected order, so the order of the result cannot come from
    // the order of the writes.
    p.Byte(at.Castle + 1, 0x11);                                        // other bytes
    p.Byte(at.Keep + C::kMageGuildLevel, 9);                            // a castle without a player
    p.Word(at.Resources, 11);                                           // Ann's resources
    p.Byte(at.Castle + C::kMageGuildLevel, 4);                          // Ann's castle
    p.Byte(HeroRecordOffset(7, kind) + H::kAttack, 1);                  // Bob's hero
    p.Byte(HeroRecordOffset(5, kind) + H::kKnowledge, 1);               // Ann's second hero
    p.Byte(at.Hero + H::kDefense, 1);                                   // Ann's first hero
    // Shortens Bob to Bo in the later save. The records below still say "Player 2 - Bob", as the
    // labels take the name from the older save.
    p.Text(kingdom_layout::kPlayerNames + 21, std::string("Bo\0", 3));  // Bob's name
    after.resize(after.size() + 3, 0);

    const SaveComparison comparison = Compare(before, after, kind);
    std::vector<std::string> records;
    for (const SaveDifference& d : comparison.Differences) {
        records.push_back(d.PlayerText() + "/" + d.Record);
    }
    // The last two entries are the changed byte outside the fields and the file size, which have
    // neither a player nor a record.
    EXPECT_THAT(records, ElementsAreArray({"Player 1 - Ann/Lord Kilburn", "Player 1 - Ann/Ambrose",
                                           "Player 1 - Ann/Stone", "Player 1 - Ann/Resources", "Player 2 - Bob/Kingdom",
                                           "Player 2 - Bob/Maximus", "/Keep", "/", "/"}));
    EXPECT_EQ(comparison.Differences.back().Text(), "File size: 20000 bytes" + kTo + "20003 bytes");
    // One value in each of seven records. The byte outside the fields is counted apart, and the
    // size in neither number.
    EXPECT_EQ(comparison.ValueCount(), 7);
    EXPECT_EQ(comparison.OtherByteCount(), 1);
    EXPECT_TRUE(comparison.SizesDiffer());
    const SaveDifference& hero = comparison.Differences.front();
    // The player's number counts from 1, but the hero and castle numbers are record indexes from
    // 0.
    EXPECT_EQ(hero.Player, (ComparedItem{1, "Ann"}));
    EXPECT_EQ(hero.Hero, (ComparedItem{0, "Lord Kilburn"}));
    EXPECT_EQ(hero.Castle, std::nullopt);
    EXPECT_EQ(comparison.Differences[2].Castle, (ComparedItem{0, "Stone"}));
}

TEST(SaveCompareTest, RefusesSavesOfTwoKinds) {
    const Bytes save = KnownSave(FileKind::Regular);
    // The bytes are the same and only the file names differ, so the refusal must rest on the kind
    // and not on the content.
    EXPECT_THROW(Compare(save, FileKind::Regular, save, FileKind::Campaign), SaveKindsDiffer);
}

}  // namespace
}  // namespace oskelin::testing
