// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "format/record_field.h"
#include "format/saved_game.h"

namespace oskelin {

inline constexpr int kGarrisonSlots = 5;

// The fields of a castle record that the program reads or writes, in file order, relative to
// the record start S. The owner and the name are read by the directory scan only. Bytes not
// listed here are never read or written.
namespace castle_layout {
inline constexpr FileOffset kOwner = 2;            // byte: player number - 1, 255 for none
inline constexpr FileOffset kType = 4;             // byte: castle type code, also written by the editor
inline constexpr FileOffset kGarrisonCodes = 9;    // 5 bytes: creature code of slot n (0 to 4) at +9 + n
inline constexpr FileOffset kGarrisonCounts = 14;  // 5 words: count of slot n at +14 + 2 * n
inline constexpr FileOffset kBuildingFlags = 25;   // word, one bit per building
inline constexpr FileOffset kDwellingFlags = 27;   // word, one bit per dwelling and upgrade
inline constexpr FileOffset kMageGuildLevel = 29;  // byte, meaningful while building bit 0 is set
inline constexpr FileOffset kName = 88;            // text of up to 12 bytes, +88 to +99; ends at a 0 byte
inline constexpr FileOffset kNameMaxBytes = 12;
inline constexpr FileOffset kRecordSize = 100;  // the records lie back to back

// The castle record's fields in file order, with the names the windows show, the dump's keys and
// the editor's limits. A garrison slot spans two rows, read together.
// clang-format off
inline constexpr RecordField kFields[] = {
    {QT_TRANSLATE_NOOP("RecordField", "Owner"),            "owner",            kOwner},
    {QT_TRANSLATE_NOOP("RecordField", "Castle type"),      "type",             kType,           1, 1, Holds::Code, CodeTable::CastleTypes},
    {QT_TRANSLATE_NOOP("RecordField", "Garrison slot"),    "garrison",         kGarrisonCodes,  1, kGarrisonSlots, Holds::Code, CodeTable::Creatures},
    {QT_TRANSLATE_NOOP("RecordField", "Garrison slot"),    "garrison",         kGarrisonCounts, 2, kGarrisonSlots, Holds::Signed, CodeTable::None, FieldLimits{-32768, 32767}},
    {QT_TRANSLATE_NOOP("RecordField", "Building"),         "buildings",        kBuildingFlags,  2, 1, Holds::Flags},
    {QT_TRANSLATE_NOOP("RecordField", "Dwelling"),         "dwellings",        kDwellingFlags,  2, 1, Holds::Flags},
    {QT_TRANSLATE_NOOP("RecordField", "Mage guild level"), "mage_guild_level", kMageGuildLevel},
    {QT_TRANSLATE_NOOP("RecordField", "Name"),             "name",             kName,           kNameMaxBytes, 1, Holds::Text},
};
// clang-format on
static_assert(InFileOrder(kFields));
}  // namespace castle_layout

struct GarrisonSlot {
    std::optional<std::uint8_t> CreatureCode;  // none: the stored code is neither read nor written
    std::int16_t Count = 0;

    bool operator==(const GarrisonSlot&) const = default;
};
using Garrison = std::array<GarrisonSlot, kGarrisonSlots>;

// The two flag words are 16-bit patterns; bit 15 makes the stored word negative.
struct CastleBuildings {
    std::uint16_t BuildingFlags = 0;
    std::uint16_t DwellingFlags = 0;
    std::optional<std::uint8_t> MageGuildLevel;  // present only while BuildingFlags bit 0 is set

    bool operator==(const CastleBuildings&) const = default;
};

// The whole castle record: what the editor may touch, an Update of the castle rewrites and the
// comparison reads.
constexpr ByteRange CastleRecordSpan(FileOffset castleRecord) { return {castleRecord, castle_layout::kRecordSize}; }

// Whether the whole castle record lies inside the file.
bool CastleRecordFits(const SavedGame& game, FileOffset castleRecord);

void WriteCastleTypeCode(SavedGame& game, FileOffset castleRecord, std::uint8_t code);

// A slot whose count is 0 is empty: its creature byte is not read.
Garrison ReadCastleGarrison(const SavedGame& game, FileOffset castleRecord);
// Writes a slot's creature byte only when the slot supplies one; always writes its count.
void WriteCastleGarrison(SavedGame& game, FileOffset castleRecord, const Garrison& entries);

CastleBuildings ReadCastleBuildings(const SavedGame& game, FileOffset castleRecord);
// Writes the mage guild level (only while bit 0 is set), then the building and dwelling words.
void WriteCastleBuildings(SavedGame& game, FileOffset castleRecord, const CastleBuildings& buildings);

}  // namespace oskelin
