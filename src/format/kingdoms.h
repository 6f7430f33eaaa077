// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/record_field.h"
#include "format/saved_game.h"

namespace oskelin {

inline constexpr int kMaxPlayers = 6;
inline constexpr int kHeroCellsPerKingdom = 8;
inline constexpr int kHeroCount = 54;
inline constexpr int kCastleCount = 36;
inline constexpr std::uint8_t kNoOwner = 255;

// Where the directory scans find the players, their kingdom entries and the hero and castle
// records, for a regular save. Everything but the player names lies kCampaignShift bytes later
// in a campaign save. The fields the scans read inside a record (the hero's class, the castle's
// owner, type and name) are listed with the record's own layout.
namespace kingdom_layout {
inline constexpr FileOffset kPlayerNames = 500;  // name of player p at 500 + 21 * (p - 1)
inline constexpr FileOffset kPlayerNameStep = 21;
inline constexpr std::size_t kPlayerNameMaxBytes = 22;  // read over 22 bytes, one more than the step
inline constexpr FileOffset kKingdomEntries = 706;      // entry of player p at 706 + 207 * (p - 1)
inline constexpr FileOffset kKingdomEntryStep = 207;
inline constexpr FileOffset kEntryHeroCount = 0;  // byte: number of heroes
inline constexpr FileOffset kEntryHeroIds = 3;    // one byte per hero id
// A player's name place, relative to its start, and the fields of a kingdom entry the program
// reads, relative to the entry. The player's resource block lies inside the entry too.
inline constexpr RecordField kNameFields[] = {
    {QT_TRANSLATE_NOOP("RecordField", "Player name"), "name", 0, kPlayerNameStep, 1, Holds::Text},
};
inline constexpr RecordField kEntryFields[] = {
    {QT_TRANSLATE_NOOP("RecordField", "Hero count"), "hero_count", kEntryHeroCount},
    {QT_TRANSLATE_NOOP("RecordField", "Hero"), "heroes", kEntryHeroIds, 1, kHeroCellsPerKingdom, Holds::Code,
     CodeTable::Heroes},
};
static_assert(InFileOrder(kEntryFields));
inline constexpr FileOffset kHeroRecords = 1958;  // record of hero h at 1958 + 236 * h
inline constexpr FileOffset kHeroRecordStep = 236;
// Record of castle c at 14745 + 100 * c: the records lie back to back, castle_layout::kRecordSize
// bytes each.
inline constexpr FileOffset kCastleRecords = 14745;
}  // namespace kingdom_layout

struct KingdomRow {
    std::string KingdomName;     // single-byte text, kept as the file's bytes
    std::vector<int> HeroIds;    // at most 8, as stored (an id above 53 has no record)
    std::vector<int> CastleIds;  // ascending
};

struct KingdomTable {
    int PlayerCount = 0;
    std::array<KingdomRow, kMaxPlayers> Rows;  // row of player p is Rows[p - 1]

    const KingdomRow& Player(int p) const { return Rows.at(static_cast<std::size_t>(p - 1)); }
};

struct HeroDirectory {
    std::array<FileOffset, kHeroCount> Offsets{};
    // The record start of a hero id, or nothing for an id that has no record (above 53).
    std::optional<FileOffset> OffsetOf(int heroId) const;
};

struct CastleDirectoryEntry {
    FileOffset Offset = 0;
    std::string Name;
};

struct CastleDirectory {
    std::array<CastleDirectoryEntry, kCastleCount> Entries;
    int CastleCount = 0;
};

// What the scans that follow an open find: the kingdom table and the two directories.
struct SaveScan {
    KingdomTable Kingdoms;
    HeroDirectory Heroes;
    CastleDirectory Castles;
};

// Runs every scan that follows an open, in the program's order: BuildHeroDirectory,
// BuildCastleDirectory, ScanKingdoms, ReadCastleNames, AssignCastlesToKingdoms. Reads only.
SaveScan ScanOpenedSave(const SavedGame& game);

FileOffset KingdomOffset(int playerNumber, FileKind kind);
// The name place of player p (1 to 6), the same in either kind of save: kPlayerNameStep bytes,
// the width of kNameFields' row. The scan reads one byte past it (ReadPlayerName).
constexpr ByteRange PlayerNamePlace(int playerNumber) {
    return {kingdom_layout::kPlayerNames + kingdom_layout::kPlayerNameStep * (playerNumber - 1),
            kingdom_layout::kPlayerNameStep};
}
// The name at the place of player p (1 to 6) as the scan reads it: at most 22 bytes, ending
// before the first byte 0 or 32 (space); empty when the place holds no name. Single-byte text,
// kept as the file's bytes.
std::string ReadPlayerName(const SavedGame& game, int playerNumber);
// The size of the smallest save of a kind: the end of the last record the program reads, so that
// every kingdom entry, hero record, castle record and resource block lies inside a file of at
// least this size. A shorter file is no whole save.
FileOffset SmallestSaveSize(FileKind kind);
FileOffset HeroRecordOffset(int heroId, FileKind kind);
FileOffset CastleRecordOffset(int castleId, FileKind kind);

void BuildHeroDirectory(const SavedGame& game, HeroDirectory& directory);
void BuildCastleDirectory(const SavedGame& game, CastleDirectory& directory);

void ScanKingdoms(const SavedGame& game, KingdomTable& kingdoms);
void ReadCastleNames(const SavedGame& game, CastleDirectory& directory);
void AssignCastlesToKingdoms(const SavedGame& game, const CastleDirectory& directory, KingdomTable& kingdoms);

std::uint8_t ReadCastleOwner(const SavedGame& game, const CastleDirectory& directory, int castleId);
// The castle type code (castle record +4) and the hero class code (hero record +13) share one
// table of names, which lives with the game's other code tables.
std::uint8_t ReadCastleTypeCode(const SavedGame& game, FileOffset castleRecord);
// Nothing for a hero id that has no record (above 53).
std::optional<std::uint8_t> ReadHeroClassCode(const SavedGame& game, const HeroDirectory& directory, int heroId);

}  // namespace oskelin
