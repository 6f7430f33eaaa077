// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/castle_record.h"

namespace oskelin {

namespace {

namespace L = castle_layout;

// Reads and writes the type code, garrison and buildings of one castle record, at offsets added to
// its start s. Each writer first passes the whole record span to RequireRecord, while the readers
// go straight to the game's read calls. CastleRecordFits lets a caller ask the same question
// beforehand.
FileOffset GarrisonCode(int slot) { return L::kGarrisonCodes + slot; }
// Counts are two bytes wide and codes one: slot 2 has its count at 14 + 2 * 2 = 18 and its code at
// 9 + 2 = 11.
FileOffset GarrisonCount(int slot) { return L::kGarrisonCounts + 2 * slot; }

constexpr std::uint16_t kMageGuildBit = 0x0001;

}  // namespace

bool CastleRecordFits(const SavedGame& game, FileOffset castleRecord) {
    const ByteRange span = CastleRecordSpan(castleRecord);
    return game.Contains(span.First, span.Length);
}

namespace {

// Covers all 100 bytes even when the caller writes only one, so the check does not depend on which
// field follows.
void RequireRecord(const SavedGame& game, FileOffset castleRecord) {
    const ByteRange span = CastleRecordSpan(castleRecord);
    game.RequireInside(span.First, span.Length, QT_TRANSLATE_NOOP("FileError", "the castle's record"));
}

}  // namespace

void WriteCastleTypeCode(SavedGame& game, FileOffset s, std::uint8_t code) {
    RequireRecord(game, s);
    game.WriteByte(s + L::kType, code);
}

Garrison ReadCastleGarrison(const SavedGame& game, FileOffset s) {
    Garrison entries{};
    for (int n = 0; n < kGarrisonSlots; ++n) {
        GarrisonSlot& slot = entries[static_cast<std::size_t>(n)];
        slot.Count = game.ReadWord(s + GarrisonCount(n));
        // Only zero means empty; a negative count still has its creature code read.
        if (slot.Count != 0) {
            slot.CreatureCode = game.ReadByte(s + GarrisonCode(n));
        }
    }
    return entries;
}

void WriteCastleGarrison(SavedGame& game, FileOffset s, const Garrison& entries) {
    RequireRecord(game, s);
    for (int n = 0; n < kGarrisonSlots; ++n) {
        const GarrisonSlot& slot = entries[static_cast<std::size_t>(n)];
        // A slot read as empty carries no code, so writing it back leaves the stored creature byte
        // as it was.
        if (slot.CreatureCode) {
            game.WriteByte(s + GarrisonCode(n), *slot.CreatureCode);
        }
        game.WriteWord(s + GarrisonCount(n), slot.Count);
    }
}

CastleBuildings ReadCastleBuildings(const SavedGame& game, FileOffset s) {
    CastleBuildings buildings;
    buildings.BuildingFlags = static_cast<std::uint16_t>(game.ReadWord(s + L::kBuildingFlags));
    if ((buildings.BuildingFlags & kMageGuildBit) != 0) {
        buildings.MageGuildLevel = game.ReadByte(s + L::kMageGuildLevel);
    }
    buildings.DwellingFlags = static_cast<std::uint16_t>(game.ReadWord(s + L::kDwellingFlags));
    return buildings;
}

void WriteCastleBuildings(SavedGame& game, FileOffset s, const CastleBuildings& buildings) {
    RequireRecord(game, s);
    // With the guild bit clear, a supplied level is ignored and the stored byte stays.
    if ((buildings.BuildingFlags & kMageGuildBit) != 0 && buildings.MageGuildLevel) {
        game.WriteByte(s + L::kMageGuildLevel, *buildings.MageGuildLevel);
    }
    // The cast keeps the bit pattern: flags of 0x8000 are passed as -32768, and the reader's cast
    // turns them back.
    game.WriteWord(s + L::kBuildingFlags, static_cast<std::int16_t>(buildings.BuildingFlags));
    game.WriteWord(s + L::kDwellingFlags, static_cast<std::int16_t>(buildings.DwellingFlags));
}

}  // namespace oskelin
