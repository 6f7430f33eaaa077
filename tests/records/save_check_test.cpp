// SPDX-License-Identifier: GPL-3.0-or-later
// What the check of a whole save finds: a clean save gives nothing; each fault, made by changing one
// field of a clean save, is found at its bytes with its kind, and nothing outside its record is
// reported; Fix writes only what an Update with nothing changed would write.

#include "records/save_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "format/castle_flags.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "support/file_access_doubles.h"
#include "support/save_builder.h"

namespace oskelin::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = CheckFinding::Kind;
using RecordKind = CheckedRecord::Kind;
namespace H = hero_layout;
namespace C = castle_layout;
namespace K = kingdom_layout;

// Builds a clean save in memory, damages known bytes and compares what CheckSave and FixOf report
// with expected offsets, kinds and texts. CleanSave gives the starting bytes, the Put helpers
// change them, and Check or Fix opens the result as a read-only game on a MemoryFileAccess. The
// fault table is plain data that one parameterized test runs against both file kinds, while later
// tests pin down messages, the order of findings and the bytes of a fix. Tables builds one
// vocabulary on first use and shares it, so expected names come from the tables the checker is
// given.
const Vocabulary& Tables() {
    static const Vocabulary tables;
    return tables;
}

// Goes through at(), so an offset outside the buffer throws and fails the test instead of writing
// past the end.
void Put(Bytes& bytes, FileOffset at, std::uint8_t value) { bytes.at(static_cast<std::size_t>(at)) = value; }
// Stores the low byte first. The cast to unsigned keeps the bit pattern of a negative value: -3
// becomes 0xFFFD and is written as FD FF.
void PutWord(Bytes& bytes, FileOffset at, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    Put(bytes, at, static_cast<std::uint8_t>(bits & 0xFF));
    Put(bytes, at + 1, static_cast<std::uint8_t>(bits >> 8));
}
// Low byte first as in PutWord, over four bytes: 1000001 is 0x000F4241 and is written as 41 42 0F
// 00.
void PutDword(Bytes& bytes, FileOffset at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        Put(bytes, at + i, static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF));
    }
}
// Writes the characters without an end byte. A name is ended by the zeros CleanSave left behind
// it, so a text that fills its whole place leaves that place with no end byte.
void PutText(Bytes& bytes, FileOffset at, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        Put(bytes, at + static_cast<FileOffset>(i), static_cast<std::uint8_t>(text[i]));
    }
}

constexpr int kTroopSlot1Code = 1;  // Archer
constexpr int kPathfinding = 1;

FileOffset Hero(int id, FileKind kind) { return HeroRecordOffset(id, kind); }
FileOffset Castle(int id, FileKind kind) { return CastleRecordOffset(id, kind); }

// Two players, Ironfist with heroes 0 and 1 and Slayer with hero 2; Highcastle (Ironfist's, type
// 0, a tavern, dwelling 1 and dwelling 2 upgraded), Deathcastle (Slayer's, type 5) and Freecastle
// (no owner). Every hero and castle record holds values an Update writes back unchanged; the
// name places and castle places after the last hold no name.
Bytes CleanSave(FileKind kind) {
    // The arguments after a castle's name are its owner code and its type. An owner code is the
    // player number less one, so 0 is Ironfist (player 1), 1 is Slayer (player 2), and 255 means
    // no owner.
    SaveBuilder builder(kind);
    builder.Player("Ironfist", {0, 1}).Player("Slayer", {2});
    builder.Castle("Highcastle", 0, 0).Castle("Deathcastle", 1, 5).Castle("Freecastle", 255, 1);
    Bytes bytes = builder.Bytes();
    // The name places from the third on must be cleared, since text in a place after the first
    // empty one is itself a fault and would spoil the clean save.
    for (int p = 3; p <= kMaxPlayers; ++p) {
        for (FileOffset i = 0; i < K::kPlayerNameStep; ++i) {
            Put(bytes, K::kPlayerNames + K::kPlayerNameStep * (p - 1) + i, 0);
        }
    }
    // Every hero record is filled, not just the three that players list, so a case may list any
    // other valid hero without bringing in a second fault.
    for (int id = 0; id < kHeroCount; ++id) {
        const FileOffset h = Hero(id, kind);
        // Clears the hero's bytes from kFirstByte up to, but not including, kEndByte. The valid
        // values are then set on top, so this must come first.
        for (FileOffset at = H::kFirstByte; at < H::kEndByte; ++at) {
            Put(bytes, h + at, 0);
        }
        // An empty artifact slot is marked by its own code, which replaces the zeros just written.
        for (int n = 0; n < kHeroArtifactSlots; ++n) {
            Put(bytes, h + H::kArtifacts + n, kEmptyArtifactSlot);
        }
        PutDword(bytes, h + H::kExperience, 500);
        // One troop in slot 1: ten Archers. Codes take one byte per slot and counts take two, so
        // slot n has its code at n - 1 and its count at 2 * (n - 1).
        Put(bytes, h + H::kTroopCodes, kTroopSlot1Code);
        PutWord(bytes, h + H::kTroopCounts, 10);
        // The slot and level arrays are indexed by skill code less one, and a slot byte holds the
        // number of the slot the skill sits in. Pathfinding, code 1, therefore uses byte 0 of both
        // arrays and says slot 1, level 2.
        Put(bytes, h + H::kSkillSlots + (kPathfinding - 1), 1);
        Put(bytes, h + H::kSkillLevels + (kPathfinding - 1), 2);
        // Must equal the number of skills that hold a slot, here one; any other count is a
        // finding, because an Update would rewrite it.
        Put(bytes, h + H::kSkillCount, 1);
        // A known spell is stored as 1. The fault table uses 2 and 255 as flags the check must
        // reject.
        Put(bytes, h + H::kCombatSpells + 3, 1);
    }
    for (int c = 0; c < kCastleCount; ++c) {
        const FileOffset s = Castle(c, kind);
        // Unlike the hero loop, this bound is inclusive: the byte at kMageGuildLevel is cleared as
        // well.
        for (FileOffset at = C::kGarrisonCodes; at <= C::kMageGuildLevel; ++at) {
            Put(bytes, s + at, 0);
        }
        // Castle places 0 to 2 hold the three named castles. The names from place 3 on are
        // cleared, because a named place after an unnamed one is a fault.
        if (c >= 3) {
            for (FileOffset i = 0; i < C::kNameMaxBytes; ++i) {
                Put(bytes, s + C::kName + i, 0);
            }
        }
        // Gives each castle a valid garrison of five creatures of code 3 in slot 1, so the
        // garrison checks have something to pass.
        Put(bytes, s + C::kGarrisonCodes, 3);
        PutWord(bytes, s + C::kGarrisonCounts, 5);
    }
    // Highcastle is type 0, which allows a tavern. Type 5 does not, which is why the tavern faults
    // are planted in Deathcastle. The tavern bit makes this word 0x0004.
    PutWord(bytes, Castle(0, kind) + C::kBuildingFlags, 1 << castle_bits::kTavern);
    // One bit stands for a plain dwelling and another for its upgraded form. Dwelling 2 has just
    // its upgrade bit set; setting both bits of one dwelling is a fault.
    PutWord(bytes, Castle(0, kind) + C::kDwellingFlags,
            (1 << castle_bits::DwellingBit(1)) | (1 << castle_bits::UpgradeBit(2)));
    // Fills the resource blocks of all player places, including those no player uses. Two-byte
    // fields get 100 and the wider ones 5000, inside the limits of 32000 and 1000000 that the
    // fault cases step over.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const FileOffset b = ResourceBlockOffset(p, kind);
        for (const RecordField& field : resource_layout::kFields) {
            if (field.Width == 2) {
                PutWord(bytes, b + field.Offset, 100);
            } else {
                PutDword(bytes, b + field.Offset, 5000);
            }
        }
    }
    return bytes;
}

// Puts the bytes under the file name that belongs to the kind, opens them read-only and checks
// them. The file double is declared before the game so that it is destroyed after it. The result
// is used once both are gone.
SaveCheck Check(const Bytes& bytes, FileKind kind) {
    MemoryFileAccess files;
    files.Put(SaveFileName(kind), bytes, false);
    SavedGame game(files);
    game.OpenReadOnly(SaveFileName(kind));
    return CheckSave(game, Tables());
}

// Text for failure messages, one finding to a line in the form "kind at offset+length: message",
// so a failing test shows what was found instead.
std::string Listing(const SaveCheck& check) {
    std::string text;
    for (const CheckFinding& f : check.Findings) {
        text += std::string(KindName(f.What)) + " at " + std::to_string(f.Offset) + "+" + std::to_string(f.Length) +
                ": " + f.Message + "\n";
    }
    return text;
}

// The baseline the fault cases rest on: if a clean save had a finding of its own, a fault test
// could not tell it from the planted one. The player names also show that reading stops at the
// first empty name place.
TEST(SaveCheckTest, ACleanSaveOfEitherKindHasNoFindings) {
    for (const FileKind kind : {FileKind::Regular, FileKind::Campaign}) {
        const SaveCheck check = Check(CleanSave(kind), kind);
        EXPECT_TRUE(check.Sound()) << Listing(check);
        EXPECT_EQ(check.PlayerNames, (std::vector<std::string>{"Ironfist", "Slayer"}));
    }
}

#ifdef OSKELIN_DEMO_DIR
// Built when OSKELIN_DEMO_DIR is defined. It checks saves from that directory, so the rules are
// tried on data CleanSave did not make, with one file name for each kind.
TEST(SaveCheckTest, EachDemoSaveHasNoFindings) {
    for (const char* name : {"DEMO.GM1", "DEMO.GMC"}) {
        const std::filesystem::path path = std::filesystem::path(OSKELIN_DEMO_DIR) / name;
        SavedGame game;
        game.OpenReadOnly(path.string());
        const SaveCheck check = CheckSave(game, Tables());
        EXPECT_TRUE(check.Sound()) << name << "\n" << Listing(check);
    }
}
#endif

// One byte less than the smallest size of the kind is enough to be short. Short is tested beside
// the empty list because an empty list alone would look the same as a save without faults.
TEST(SaveCheckTest, AFileShorterThanASaveIsNotCheckedAndHasNoFindings) {
    for (const FileKind kind : {FileKind::Regular, FileKind::Campaign}) {
        Bytes bytes = CleanSave(kind);
        bytes.resize(static_cast<std::size_t>(SmallestSaveSize(kind) - 1));
        const SaveCheck check = Check(bytes, kind);
        EXPECT_TRUE(check.Short);
        EXPECT_TRUE(check.Findings.empty());
    }
}

// One field of the clean save changed, and what the check must find: its kind, the bytes at fault
// and the record every finding belongs to.
struct FaultCase {
    // Becomes part of the test's name, so it must be unique in the table and use letters, digits
    // and underscores only, as googletest requires.
    const char* Name;
    // Change and At are functions of the file kind, because record offsets differ between regular
    // and campaign saves and each row runs for both.
    std::function<void(Bytes&, FileKind)> Change;
    Kind What;
    // Gives the first byte of the expected finding, which need not be the byte that was changed: a
    // name put at castle place 5 is reported at place 3, the first empty one.
    std::function<FileOffset(FileKind)> At;
    FileOffset Length;
    RecordKind Record;
    int Player;  // 0 for none
    int Id;      // hero or castle id, player number for kingdoms and resources, first empty place
};

// Found by googletest through argument-dependent lookup, so a failing parameter shows its name
// instead of a dump of its bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.Name; }

// Offset of a player's kingdom entry, whose first byte is the hero count. Players are numbered
// from 1 here and in the two helpers below.
FileOffset Entry(int player, FileKind kind) { return KingdomOffset(player, kind); }
FileOffset Resources(int player, FileKind kind) { return ResourceBlockOffset(player, kind); }
// Takes no file kind, as the name places start at the same offset in both. Player 1 is at the
// start of the block and player 4 three steps further on.
FileOffset NamePlace(int player) { return K::kPlayerNames + K::kPlayerNameStep * (player - 1); }

// Each row holds the name, the change, then the kind, place and length of the expected finding,
// then its record, player and id. Structure marks values the layout does not allow, Refused those
// that stop an Update, and Rewritten those an Update would replace. Player is 0 where the castle
// has no owner or the owner code names no player, as with code 4. "SlayerSlayerSlayerSla" is 21
// characters, so it fills its name place to the last byte. The gems value -25536 is the word that
// reads as 40000 when unsigned.
const FaultCase kFaults[] = {
    {"NamePlaceAfterTheFirstEmptyOneHoldsAName", [](Bytes& b, FileKind) { PutText(b, NamePlace(4), "Ghost"); },
     Kind::Structure, [](FileKind) { return NamePlace(4); }, 21, RecordKind::PlayerNames, 0, 0},
    {"NamePlaceWithoutAnEndByte", [](Bytes& b, FileKind) { PutText(b, NamePlace(2), "SlayerSlayerSlayerSla"); },
     Kind::Structure, [](FileKind) { return NamePlace(2); }, 21, RecordKind::PlayerNames, 2, 0},
    {"HeroCountAbove8",
     [](Bytes& b, FileKind k) {
         // A count of 9 alone would bring the cells after the first two into play with whatever
         // they hold. They are given ids from 12 up, which are valid and in no other kingdom, so
         // no finding lands in Slayer's entry.
         Put(b, Entry(1, k), 9);
         for (int i = 2; i < kHeroCellsPerKingdom; ++i) {
             Put(b, Entry(1, k) + K::kEntryHeroIds + i, static_cast<std::uint8_t>(10 + i));
         }
     },
     Kind::Structure, [](FileKind k) { return Entry(1, k); }, 1, RecordKind::Kingdom, 1, 1},
    {"HeroIdAbove53", [](Bytes& b, FileKind k) { Put(b, Entry(1, k) + K::kEntryHeroIds + 1, 54); }, Kind::Structure,
     [](FileKind k) { return Entry(1, k) + K::kEntryHeroIds + 1; }, 1, RecordKind::Kingdom, 1, 1},
    {"HeroListedTwiceInOneKingdom", [](Bytes& b, FileKind k) { Put(b, Entry(1, k) + K::kEntryHeroIds + 1, 0); },
     Kind::Structure, [](FileKind k) { return Entry(1, k) + K::kEntryHeroIds + 1; }, 1, RecordKind::Kingdom, 1, 1},
    {"HeroListedInTwoKingdoms", [](Bytes& b, FileKind k) { Put(b, Entry(2, k) + K::kEntryHeroIds, 1); },
     Kind::Structure, [](FileKind k) { return Entry(2, k) + K::kEntryHeroIds; }, 1, RecordKind::Kingdom, 2, 2},
    {"NamedCastleAfterAnUnnamedPlace", [](Bytes& b, FileKind k) { PutText(b, Castle(5, k) + C::kName, "Lost"); },
     Kind::Structure, [](FileKind k) { return Castle(3, k) + C::kName; }, 12, RecordKind::CastlePlaces, 0, 3},
    {"CastleOwnerCode7", [](Bytes& b, FileKind k) { Put(b, Castle(2, k) + C::kOwner, 7); }, Kind::Structure,
     [](FileKind k) { return Castle(2, k) + C::kOwner; }, 1, RecordKind::Castle, 0, 2},
    {"CastleOwnerCode254", [](Bytes& b, FileKind k) { Put(b, Castle(2, k) + C::kOwner, 254); }, Kind::Structure,
     [](FileKind k) { return Castle(2, k) + C::kOwner; }, 1, RecordKind::Castle, 0, 2},
    {"CastleOwnedByAPlayerTheSaveDoesNotHave", [](Bytes& b, FileKind k) { Put(b, Castle(2, k) + C::kOwner, 4); },
     Kind::Structure, [](FileKind k) { return Castle(2, k) + C::kOwner; }, 1, RecordKind::Castle, 0, 2},
    {"CastleTypeAbove5", [](Bytes& b, FileKind k) { Put(b, Castle(0, k) + C::kType, 6); }, Kind::Structure,
     [](FileKind k) { return Castle(0, k) + C::kType; }, 1, RecordKind::Castle, 1, 0},
    {"UnownedCastleTypeAbove5", [](Bytes& b, FileKind k) { Put(b, Castle(2, k) + C::kType, 200); }, Kind::Structure,
     [](FileKind k) { return Castle(2, k) + C::kType; }, 1, RecordKind::Castle, 0, 2},
    {"HeroClassAbove5", [](Bytes& b, FileKind k) { Put(b, Hero(1, k) + H::kClass, 6); }, Kind::Structure,
     [](FileKind k) { return Hero(1, k) + H::kClass; }, 1, RecordKind::Hero, 1, 1},
    {"ArtifactCode82", [](Bytes& b, FileKind k) { Put(b, Hero(0, k) + H::kArtifacts + 2, 82); }, Kind::Structure,
     [](FileKind k) { return Hero(0, k) + H::kArtifacts + 2; }, 1, RecordKind::Hero, 1, 0},
    {"ArtifactCode254", [](Bytes& b, FileKind k) { Put(b, Hero(2, k) + H::kArtifacts + 13, 254); }, Kind::Structure,
     [](FileKind k) { return Hero(2, k) + H::kArtifacts + 13; }, 1, RecordKind::Hero, 2, 2},
    {"CombatSpellFlag2", [](Bytes& b, FileKind k) { Put(b, Hero(0, k) + H::kCombatSpells + 47, 2); }, Kind::Structure,
     [](FileKind k) { return Hero(0, k) + H::kCombatSpells + 47; }, 1, RecordKind::Hero, 1, 0},
    {"NonCombatSpellFlag255", [](Bytes& b, FileKind k) { Put(b, Hero(0, k) + H::kNonCombatSpells, 255); },
     Kind::Structure, [](FileKind k) { return Hero(0, k) + H::kNonCombatSpells; }, 1, RecordKind::Hero, 1, 0},
    {"LumberAbove32000", [](Bytes& b, FileKind k) { PutWord(b, Resources(1, k) + resource_layout::kLumber, 32001); },
     Kind::Refused, [](FileKind k) { return Resources(1, k) + resource_layout::kLumber; }, 2, RecordKind::Resources, 1,
     1},
    {"GemsAbove32767ReadNegative",
     [](Bytes& b, FileKind k) { PutWord(b, Resources(2, k) + resource_layout::kGems, -25536); }, Kind::Refused,
     [](FileKind k) { return Resources(2, k) + resource_layout::kGems; }, 2, RecordKind::Resources, 2, 2},
    {"GoldAbove1000000", [](Bytes& b, FileKind k) { PutDword(b, Resources(1, k) + resource_layout::kGold, 1000001); },
     Kind::Refused, [](FileKind k) { return Resources(1, k) + resource_layout::kGold; }, 4, RecordKind::Resources, 1,
     1},
    {"GoldNegative", [](Bytes& b, FileKind k) { PutDword(b, Resources(2, k) + resource_layout::kGold, -1); },
     Kind::Refused, [](FileKind k) { return Resources(2, k) + resource_layout::kGold; }, 4, RecordKind::Resources, 2,
     2},
    {"ExperienceAbove1000000", [](Bytes& b, FileKind k) { PutDword(b, Hero(0, k) + H::kExperience, 1000001); },
     Kind::Refused, [](FileKind k) { return Hero(0, k) + H::kExperience; }, 4, RecordKind::Hero, 1, 0},
    {"ExperienceNegative", [](Bytes& b, FileKind k) { PutDword(b, Hero(2, k) + H::kExperience, -7); }, Kind::Refused,
     [](FileKind k) { return Hero(2, k) + H::kExperience; }, 4, RecordKind::Hero, 2, 2},
    {"HeroTroopOfCreatureCode66", [](Bytes& b, FileKind k) { Put(b, Hero(0, k) + H::kTroopCodes, 66); }, Kind::Refused,
     [](FileKind k) { return Hero(0, k) + H::kTroopCodes; }, 1, RecordKind::Hero, 1, 0},
    {"GarrisonOfCreatureCode200", [](Bytes& b, FileKind k) { Put(b, Castle(1, k) + C::kGarrisonCodes, 200); },
     Kind::Refused, [](FileKind k) { return Castle(1, k) + C::kGarrisonCodes; }, 1, RecordKind::Castle, 2, 1},
    {"GarrisonOfANegativeCountOfCreatureCode66",
     [](Bytes& b, FileKind k) {
         // Garrison slot 5: its code is at byte 4 and its count at byte 8. The castle editor keeps
         // a negative count as a real one, so the unknown creature beside it still causes a
         // refusal.
         Put(b, Castle(0, k) + C::kGarrisonCodes + 4, 66);
         PutWord(b, Castle(0, k) + C::kGarrisonCounts + 8, -3);
     },
     Kind::Refused, [](FileKind k) { return Castle(0, k) + C::kGarrisonCodes + 4; }, 1, RecordKind::Castle, 1, 0},
    {"HeroTroopWithANegativeCount", [](Bytes& b, FileKind k) { PutWord(b, Hero(0, k) + H::kTroopCounts + 2, -3); },
     Kind::Rewritten, [](FileKind k) { return Hero(0, k) + H::kTroopCounts + 2; }, 2, RecordKind::Hero, 1, 0},
    {"HeroTroopWithANegativeCountOfAnUnknownCreature",
     [](Bytes& b, FileKind k) {
         // The same mix in a hero's slot 5 ends differently. A hero's count below 1 means an empty
         // slot, so the unknown code 99 does not matter and the finding is on the count, which an
         // Update would replace.
         Put(b, Hero(1, k) + H::kTroopCodes + 4, 99);
         PutWord(b, Hero(1, k) + H::kTroopCounts + 8, -1);
     },
     Kind::Rewritten, [](FileKind k) { return Hero(1, k) + H::kTroopCounts + 8; }, 2, RecordKind::Hero, 1, 1},
    {"SkillSlotByte9", [](Bytes& b, FileKind k) { Put(b, Hero(0, k) + H::kSkillSlots + 4, 9); }, Kind::Rewritten,
     [](FileKind k) { return Hero(0, k) + H::kSkillSlots + 4; }, 1, RecordKind::Hero, 1, 0},
    {"TwoSkillsInOneSlot", [](Bytes& b, FileKind k) { Put(b, Hero(2, k) + H::kSkillSlots + 6, 1); }, Kind::Rewritten,
     // The later skill keeps the slot: the finding is on the slot byte of the skill it removes.
     [](FileKind k) { return Hero(2, k) + H::kSkillSlots + (kPathfinding - 1); }, 1, RecordKind::Hero, 2, 2},
    {"LevelOfASkillNotHeld", [](Bytes& b, FileKind k) { Put(b, Hero(1, k) + H::kSkillLevels + 13, 3); },
     Kind::Rewritten, [](FileKind k) { return Hero(1, k) + H::kSkillLevels + 13; }, 1, RecordKind::Hero, 1, 1},
    {"SkillCountNotTheSkillsHeld", [](Bytes& b, FileKind k) { Put(b, Hero(0, k) + H::kSkillCount, 4); },
     Kind::Rewritten, [](FileKind k) { return Hero(0, k) + H::kSkillCount; }, 1, RecordKind::Hero, 1, 0},
    {"DwellingInItsOwnAndItsUpgradeBit",
     [](Bytes& b, FileKind k) {
         // Dwelling 2 is marked both as built and as upgraded. Dwelling 1 is set properly, so the
         // word has just one contradiction.
         PutWord(b, Castle(0, k) + C::kDwellingFlags,
                 (1 << castle_bits::DwellingBit(1)) | (1 << castle_bits::DwellingBit(2)) |
                     (1 << castle_bits::UpgradeBit(2)));
     },
     Kind::Rewritten, [](FileKind k) { return Castle(0, k) + C::kDwellingFlags; }, 2, RecordKind::Castle, 1, 0},
    {"DwellingInBit14AndBit8",
     [](Bytes& b, FileKind k) {
         Put(b, Castle(2, k) + C::kType, 3);  // an unowned castle is not checked: give it to Ironfist
         // Owner code 0 is Ironfist, which is why the finding is expected under player 1.
         Put(b, Castle(2, k) + C::kOwner, 0);
         // Two states of dwelling 6 at once: bit 14 for the second upgrade and bit 8 for the plain
         // dwelling, together 0x4100.
         PutWord(b, Castle(2, k) + C::kDwellingFlags,
                 (1 << castle_bits::kSecondUpgrade) | (1 << castle_bits::DwellingBit(6)));
     },
     Kind::Rewritten, [](FileKind k) { return Castle(2, k) + C::kDwellingFlags; }, 2, RecordKind::Castle, 1, 2},
    {"UpgradeTheCastleTypeDoesNotAllow",
     [](Bytes& b, FileKind k) { PutWord(b, Castle(1, k) + C::kDwellingFlags, 1 << castle_bits::UpgradeBit(6)); },
     Kind::Rewritten, [](FileKind k) { return Castle(1, k) + C::kDwellingFlags; }, 2, RecordKind::Castle, 2, 1},
    {"SecondUpgradeTheCastleTypeDoesNotAllow",
     [](Bytes& b, FileKind k) { PutWord(b, Castle(0, k) + C::kDwellingFlags, 1 << castle_bits::kSecondUpgrade); },
     Kind::Rewritten, [](FileKind k) { return Castle(0, k) + C::kDwellingFlags; }, 2, RecordKind::Castle, 1, 0},
    {"TavernTheCastleTypeDoesNotAllow",
     [](Bytes& b, FileKind k) { PutWord(b, Castle(1, k) + C::kBuildingFlags, 1 << castle_bits::kTavern); },
     Kind::Rewritten, [](FileKind k) { return Castle(1, k) + C::kBuildingFlags; }, 2, RecordKind::Castle, 2, 1},
};

// Pairs each fault with a file kind, so one test body covers the whole table for both layouts.
class SaveFaultTest : public ::testing::TestWithParam<std::tuple<FaultCase, FileKind>> {};

// Looks for one finding that matches kind, offset and length exactly, then holds every finding to
// the expected record. A fault may cause several findings, as when a skill that loses its slot
// also loses its level, but none may point at another record.
TEST_P(SaveFaultTest, IsFoundAtItsBytesWithItsKindAndNothingOutsideItsRecord) {
    const auto& [fault, kind] = GetParam();
    Bytes bytes = CleanSave(kind);
    fault.Change(bytes, kind);
    const SaveCheck check = Check(bytes, kind);
    // Stops here on an empty list, since the loop further down would pass without testing
    // anything.
    ASSERT_FALSE(check.Findings.empty());
    const FileOffset at = fault.At(kind);
    const bool found = std::any_of(check.Findings.begin(), check.Findings.end(), [&](const CheckFinding& f) {
        return f.What == fault.What && f.Offset == at && f.Length == fault.Length;
    });
    EXPECT_TRUE(found) << "expected " << KindName(fault.What) << " at " << at << "+" << fault.Length << "\n"
                       << Listing(check);
    for (const CheckFinding& f : check.Findings) {
        EXPECT_EQ(f.Record.What, fault.Record) << f.Message;
        EXPECT_EQ(f.Record.Player, fault.Player) << f.Message;
        EXPECT_EQ(f.Record.Id, fault.Id) << f.Message;
        // A finding without a player counts as 0, the table's value for none.
        EXPECT_EQ(f.Player.value_or(0), fault.Player) << f.Message;
        // Each finding must cover at least one byte and end inside the file, so that its bytes can
        // be shown.
        EXPECT_GE(f.Length, 1);
        EXPECT_LE(f.Offset + f.Length, static_cast<FileOffset>(bytes.size()));
    }
}

// Combine runs every row once per kind.
INSTANTIATE_TEST_SUITE_P(OneFieldChanged, SaveFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kFaults),
                                            ::testing::Values(FileKind::Regular, FileKind::Campaign)),
                         [](const auto& info) {
                             // Gives names such as "CastleTypeAbove5_Campaign". The suffix keeps
                             // the two runs of a row apart, as names within a suite must be
                             // unique.
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) == FileKind::Regular ? "_Regular" : "_Campaign");
                         });

// The messages name the record and the value found, and say what an Update does.
TEST(SaveCheckTest, AMessageNamesTheRecordTheValueAndWhatAnUpdateDoes) {
    // Two faults in different records, one Refused and one Rewritten, so both forms of the message
    // are compared word for word.
    Bytes bytes = CleanSave(FileKind::Regular);
    PutDword(bytes, Hero(0, FileKind::Regular) + H::kExperience, 2000000);
    // Deathcastle is type 5, which allows no tavern. The word is 0x0004 with the tavern alone, and
    // clearing that bit gives the 0x0000 the message announces.
    PutWord(bytes, Castle(1, FileKind::Regular) + C::kBuildingFlags, 1 << castle_bits::kTavern);
    const SaveCheck check = Check(bytes, FileKind::Regular);
    // The count is asserted before the list is indexed. The indexes also fix the order: the hero's
    // finding comes before the castle's.
    ASSERT_EQ(check.Findings.size(), 2U) << Listing(check);
    EXPECT_EQ(check.Findings[0].Message,
              Tables().HeroNames.NameOf(0) +
                  ": Experience Points 2000000 lies outside 0 to 1000000; the hero editor refuses an Update until it "
                  "is corrected.");
    EXPECT_EQ(check.Findings[1].Message,
              "Deathcastle: a tavern is built, which a " + Tables().CastleTypes.NameOf(5) +
                  " castle does not allow; an Update writes the building word 0x0000 in place of 0x0004 and removes "
                  "the tavern.");
    // Castle ids start at 0 and players at 1, so Deathcastle is castle 1 of player 2. A castle's
    // finding leaves Hero empty.
    EXPECT_EQ(check.Findings[1].Castle, 1);
    EXPECT_EQ(check.Findings[1].Player, 2);
    EXPECT_FALSE(check.Findings[1].Hero);
}

// A hero listed by two kingdoms is checked once, under the first; the second listing is the fault.
TEST(SaveCheckTest, AHeroListedTwiceIsCheckedOnceUnderTheFirstPlayer) {
    Bytes bytes = CleanSave(FileKind::Regular);
    // Replaces Slayer's hero 2 with hero 0, which Ironfist lists already.
    Put(bytes, Entry(2, FileKind::Regular) + K::kEntryHeroIds, 0);
    // A second fault inside the shared hero shows how often the record is checked: under both
    // players it would give two experience findings and three in total.
    PutDword(bytes, Hero(0, FileKind::Regular) + H::kExperience, -1);
    const SaveCheck check = Check(bytes, FileKind::Regular);
    ASSERT_EQ(check.Findings.size(), 2U) << Listing(check);
    EXPECT_EQ(check.Findings[0].Record.What, RecordKind::Hero);
    EXPECT_EQ(check.Findings[0].Player, 1);
    EXPECT_EQ(check.Findings[1].Record.What, RecordKind::Kingdom);
    EXPECT_EQ(check.Findings[1].Player, 2);
    // The finding on the second listing names the hero concerned, although its record is the
    // kingdom entry.
    EXPECT_EQ(check.Findings[1].Hero, 0);
}

// Returns the fix worked out for one record of a regular save. The game is opened read-only, so
// the writes are compared as a list and not by reading the file back.
RecordFix Fix(const Bytes& bytes, const CheckedRecord& record) {
    MemoryFileAccess files;
    files.Put("SAVE1.GM1", bytes, false);
    SavedGame game(files);
    game.OpenReadOnly("SAVE1.GM1");
    return FixOf(game, record, Tables());
}

// Builds the record by hand instead of taking it from a check, so the fix is tested apart from the
// findings. The id counts from 0, the player from 1, and the offset is that of a regular save.
CheckedRecord CastleOf(int id, int player) {
    return {RecordKind::Castle, player, id, Castle(id, FileKind::Regular), ""};
}
CheckedRecord HeroOf(int id, int player) { return {RecordKind::Hero, player, id, Hero(id, FileKind::Regular), ""}; }

// Compares the writes and the names of removed things exactly, order included. The negative count
// is the case where bytes change and nothing is listed as removed; the last case has neither.
TEST(SaveFixTest, WritesOnlyTheBytesAnUpdateWouldChangeAndNamesWhatGoes) {
    struct Case {
        const char* Name;
        std::function<void(Bytes&)> Change;
        CheckedRecord Record;
        // Each entry is an offset and the bytes to put there, low byte first for words.
        std::vector<ByteSnapshot> Writes;
        std::vector<std::string> Removes;
    };
    const FileKind r = FileKind::Regular;
    // The second upgrade of type 0 falls back to the first: 0x4000 becomes 0x2000, written as 00
    // 20. The tavern case keeps the other building, 0x0005 becoming 0x0001. In the skill case code
    // 8 takes slot 1 from Pathfinding, whose level and slot bytes are cleared; the count stays 1,
    // as one skill is still held, and is not written.
    const Case cases[] = {
        {"a forbidden upgrade",
         [&](Bytes& b) {
             // Both upgrades make 0x2400. Type 5 does not allow the one of dwelling 6, so its bit
             // 13 gives way to the plain dwelling in bit 8, while the upgrade of dwelling 3 stays
             // in bit 10. The result is 0x0500, written as 00 05.
             PutWord(b, Castle(1, r) + C::kDwellingFlags,
                     (1 << castle_bits::UpgradeBit(6)) | (1 << castle_bits::UpgradeBit(3)));
         },
         CastleOf(1, 2),
         {{Castle(1, r) + C::kDwellingFlags, {0x00, 0x05}}},
         {"the upgrade of Troop 6"}},
        {"a second upgrade type 0 does not allow: the first stays",
         [&](Bytes& b) { PutWord(b, Castle(0, r) + C::kDwellingFlags, 1 << castle_bits::kSecondUpgrade); },
         CastleOf(0, 1),
         {{Castle(0, r) + C::kDwellingFlags, {0x00, 0x20}}},
         {"the second upgrade of Troop 6"}},
        {"a tavern",
         [&](Bytes& b) { PutWord(b, Castle(1, r) + C::kBuildingFlags, 0x0005); },
         CastleOf(1, 2),
         {{Castle(1, r) + C::kBuildingFlags, {0x01, 0x00}}},
         {"the tavern"}},
        {"two skills in one slot, the first with a level",
         [&](Bytes& b) { Put(b, Hero(0, r) + H::kSkillSlots + 7, 1); },
         HeroOf(0, 1),
         {{Hero(0, r) + H::kSkillLevels, {0}}, {Hero(0, r) + H::kSkillSlots, {0}}},
         {"the skill " + Tables().Skills.NameOf(kPathfinding)}},
        {"a negative troop count",
         [&](Bytes& b) { PutWord(b, Hero(0, r) + H::kTroopCounts, -4); },
         HeroOf(0, 1),
         {{Hero(0, r) + H::kTroopCounts, {0, 0}}},
         {}},
        {"nothing to mend", [](Bytes&) {}, HeroOf(1, 1), {}, {}},
    };
    // Each case starts from a fresh clean save, so changes do not add up from one case to the
    // next.
    for (const Case& c : cases) {
        Bytes bytes = CleanSave(r);
        c.Change(bytes);
        const RecordFix fix = Fix(bytes, c.Record);
        EXPECT_EQ(fix.Writes, c.Writes) << c.Name;
        EXPECT_EQ(fix.Removes, c.Removes) << c.Name;
        EXPECT_FALSE(fix.Refusal) << c.Name;
    }
}

// An Update refused for one value writes nothing, and neither does Fix.
TEST(SaveFixTest, WritesNothingWhereTheEditorWouldRefuseTheUpdate) {
    const FileKind r = FileKind::Regular;
    Bytes bytes = CleanSave(r);
    // Slot 2 alone could be mended by writing a zero count. It is here to show that one refused
    // value holds back the mendable ones too.
    PutWord(bytes, Hero(0, r) + H::kTroopCounts + 2, -4);
    // Slot 5 gets an unknown creature with the positive count 3, so the slot is not empty and its
    // code matters.
    Put(bytes, Hero(0, r) + H::kTroopCodes + 4, 70);
    PutWord(bytes, Hero(0, r) + H::kTroopCounts + 8, 3);
    const RecordFix fix = Fix(bytes, HeroOf(0, 1));
    EXPECT_TRUE(fix.Writes.empty());
    // Asserted before the text is read, since an empty optional must not be dereferenced.
    ASSERT_TRUE(fix.Refusal);
    EXPECT_NE(fix.Refusal->find("troop slot 5"), std::string::npos) << *fix.Refusal;
}

}  // namespace
}  // namespace oskelin::testing
