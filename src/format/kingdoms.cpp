// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/kingdoms.h"

#include <algorithm>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"

namespace oskelin {

namespace {

namespace L = kingdom_layout;

FileOffset Shift(FileKind kind) { return kind == FileKind::Campaign ? kCampaignShift : 0; }

// Text that ends before the first byte for which `ends` holds, at most `maxBytes` long.
template <typename EndsName>
std::string ReadName(const SavedGame& game, FileOffset offset, std::size_t maxBytes, EndsName ends) {
    const std::vector<std::uint8_t> bytes = game.ReadBytes(offset, maxBytes);
    // Without an ending byte, find_if returns the end and the name keeps all bytes read. An ending
    // byte in first place gives an empty string, which the scans below take as the end of their
    // list.
    const auto end = std::find_if(bytes.begin(), bytes.end(), ends);
    return std::string(bytes.begin(), end);
}

}  // namespace

std::optional<FileOffset> HeroDirectory::OffsetOf(int heroId) const {
    // Hero ids come from single bytes of the file, so values up to 255 can arrive here. 53 is the
    // last id with a record.
    if (heroId < 0 || heroId >= kHeroCount) {
        return std::nullopt;
    }
    return Offsets[static_cast<std::size_t>(heroId)];
}

SaveScan ScanOpenedSave(const SavedGame& game) {
    SaveScan scan;
    // The order matters: ReadCastleNames needs the offsets set by BuildCastleDirectory and sets
    // the CastleCount that AssignCastlesToKingdoms loops over. ScanKingdoms resets whole rows, so
    // run after the assignment it would drop the castle ids.
    BuildHeroDirectory(game, scan.Heroes);
    BuildCastleDirectory(game, scan.Castles);
    ScanKingdoms(game, scan.Kingdoms);
    ReadCastleNames(game, scan.Castles);
    AssignCastlesToKingdoms(game, scan.Castles, scan.Kingdoms);
    return scan;
}

FileOffset KingdomOffset(int playerNumber, FileKind kind) {
    // Players count from 1, hence the - 1; the hero and castle ids below count from 0.
    return L::kKingdomEntries + Shift(kind) + L::kKingdomEntryStep * (playerNumber - 1);
}

std::string ReadPlayerName(const SavedGame& game, int playerNumber) {
    // A space ends the name too: "Red Knight" is read as "Red".
    return ReadName(game, PlayerNamePlace(playerNumber).First, L::kPlayerNameMaxBytes,
                    [](std::uint8_t b) { return b == 0 || b == ' '; });
}

FileOffset HeroRecordOffset(int heroId, FileKind kind) {
    return L::kHeroRecords + Shift(kind) + L::kHeroRecordStep * heroId;
}

FileOffset CastleRecordOffset(int castleId, FileKind kind) {
    return L::kCastleRecords + Shift(kind) + castle_layout::kRecordSize * castleId;
}

FileOffset SmallestSaveSize(FileKind kind) {
    const FileOffset lastCastleEnd = CastleRecordSpan(CastleRecordOffset(kCastleCount - 1, kind)).End();
    const FileOffset lastHeroEnd = HeroRecordSpan(HeroRecordOffset(kHeroCount - 1, kind)).End();
    const FileOffset lastKingdomEnd = ResourceBlockSpan(kMaxPlayers, kind).End();
    // Taking the largest end avoids relying on the order of the tables. In a regular save the last
    // hero's span ends at 1958 + 236 * 53 + 217 = 14683, the last resource block at 1911.
    return std::max({lastCastleEnd, lastHeroEnd, lastKingdomEnd});
}

void BuildHeroDirectory(const SavedGame& game, HeroDirectory& directory) {
    for (int h = 0; h < kHeroCount; ++h) {
        // Offsets are calculated from the id and the kind of save alone; no byte of the file is
        // read.
        directory.Offsets[static_cast<std::size_t>(h)] = HeroRecordOffset(h, game.Kind());
    }
}

void BuildCastleDirectory(const SavedGame& game, CastleDirectory& directory) {
    for (int c = 0; c < kCastleCount; ++c) {
        // Only the offset is set here; ReadCastleNames fills in the names and the count.
        directory.Entries[static_cast<std::size_t>(c)].Offset = CastleRecordOffset(c, game.Kind());
    }
}

void ScanKingdoms(const SavedGame& game, KingdomTable& kingdoms) {
    // Every row starts empty, so nothing of an earlier file is left in it.
    kingdoms = KingdomTable{};
    for (int player = 1; player <= kMaxPlayers; ++player) {
        std::string name = ReadPlayerName(game, player);
        // The first empty name ends the list: with names at places 1, 2 and 4, PlayerCount is 2
        // and row 4 stays empty.
        if (name.empty()) {
            break;
        }
        kingdoms.Rows[static_cast<std::size_t>(player - 1)].KingdomName = std::move(name);
        kingdoms.PlayerCount = player;
    }

    for (int player = 1; player <= kingdoms.PlayerCount; ++player) {
        const FileOffset entry = KingdomOffset(player, game.Kind());
        // A damaged count above 8 gives at most the 8 hero cells a kingdom has.
        const int count = std::min<int>(game.ReadByte(entry + L::kEntryHeroCount), kHeroCellsPerKingdom);
        if (count == 0) {
            continue;
        }
        // Only the first count cells are read, and ids are stored unchecked; OffsetOf turns away
        // those without a record.
        const std::vector<std::uint8_t> ids = game.ReadBytes(entry + L::kEntryHeroIds, static_cast<std::size_t>(count));
        kingdoms.Rows[static_cast<std::size_t>(player - 1)].HeroIds.assign(ids.begin(), ids.end());
    }
}

void ReadCastleNames(const SavedGame& game, CastleDirectory& directory) {
    int c = 0;
    for (; c < kCastleCount; ++c) {
        CastleDirectoryEntry& entry = directory.Entries[static_cast<std::size_t>(c)];
        std::string name = ReadName(game, entry.Offset + castle_layout::kName, castle_layout::kNameMaxBytes,
                                    [](std::uint8_t b) { return b == 0; });
        // The first castle without a name ends the list. If that is castle 3, c stays 3, which is
        // both the count of castles 0 to 2 and the place where clearing starts.
        if (name.empty()) {
            break;
        }
        entry.Name = std::move(name);
    }
    directory.CastleCount = c;
    // Names left by an earlier scan of the same directory are removed.
    for (; c < kCastleCount; ++c) {
        directory.Entries[static_cast<std::size_t>(c)].Name.clear();
    }
}

void AssignCastlesToKingdoms(const SavedGame& game, const CastleDirectory& directory, KingdomTable& kingdoms) {
    // Clearing first lets a repeated call replace the lists rather than append to them.
    for (KingdomRow& row : kingdoms.Rows) {
        row.CastleIds.clear();
    }
    for (int c = 0; c < directory.CastleCount; ++c) {
        const std::uint8_t owner = ReadCastleOwner(game, directory, c);
        // 255 is no owner; codes 6 to 254 name no kingdom row and are skipped.
        if (owner >= kMaxPlayers) {
            continue;
        }
        // Owner codes count from 0, so code 0 is player 1 and indexes Rows directly. The row may
        // lie beyond PlayerCount. Going through castles in rising order keeps each list ascending.
        kingdoms.Rows[owner].CastleIds.push_back(c);
    }
}

std::uint8_t ReadCastleOwner(const SavedGame& game, const CastleDirectory& directory, int castleId) {
    // An id outside 0 to 35 makes at() throw, whereas OffsetOf returns nothing for a bad hero id.
    // CastleCount is not consulted.
    return game.ReadByte(directory.Entries.at(static_cast<std::size_t>(castleId)).Offset + castle_layout::kOwner);
}

std::uint8_t ReadCastleTypeCode(const SavedGame& game, FileOffset castleRecord) {
    return game.ReadByte(castleRecord + castle_layout::kType);
}

std::optional<std::uint8_t> ReadHeroClassCode(const SavedGame& game, const HeroDirectory& directory, int heroId) {
    const std::optional<FileOffset> record = directory.OffsetOf(heroId);
    // An id such as 60 from a kingdom's hero cell stops here, before any read.
    if (!record) {
        return std::nullopt;
    }
    return game.ReadByte(*record + hero_layout::kClass);
}

}  // namespace oskelin
