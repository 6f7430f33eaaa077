// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_identity.h"

#include "format/castle_record.h"
#include "format/kingdom_resources.h"
#include "records/shown_values.h"

namespace oskelin {

namespace {

// Turns a RecordIdentity into its names and its byte range, and walks a save's records in outline
// order. Names and offsets come from the SaveScan, while a hero's class and a castle's type are
// read from the SavedGame, so the two must describe the same file. Castle ids index the directory
// through a checked lookup that throws when the id is out of range, whereas a hero without a
// record is an expected case with its own result.
const CastleDirectoryEntry& CastleEntry(const SaveScan& scan, int castle) {
    return scan.Castles.Entries.at(static_cast<std::size_t>(castle));
}

// The range is tested before the lookup, so player 0 or one above kMaxPlayers gives an empty name
// and Player() is not called.
std::string KingdomName(const SaveScan& scan, int player) {
    return player >= 1 && player <= kMaxPlayers ? Latin1ToUtf8(scan.Kingdoms.Player(player).KingdomName)
                                                : std::string();
}

}  // namespace

std::string CastleName(const SaveScan& scan, int castle) { return Latin1ToUtf8(CastleEntry(scan, castle).Name); }

std::string RecordName(const RecordIdentity& record, const SaveScan& scan, const Vocabulary& tables) {
    switch (record.What) {
        case RecordIdentity::Kind::Hero:
            return tables.HeroNames.NameOf(record.Id);
        case RecordIdentity::Kind::Castle:
            return CastleName(scan, record.Id);
        case RecordIdentity::Kind::Resources:
            break;
    }
    return {};
}

std::string OutlineName(const RecordIdentity& record, const SavedGame& game, const SaveScan& scan,
                        const Vocabulary& tables) {
    switch (record.What) {
        case RecordIdentity::Kind::Hero: {
            const std::optional<std::uint8_t> code = ReadHeroClassCode(game, scan.Heroes, record.Id);
            //: A hero's class that the file does not name
            return Latin1ToUtf8(tables.HeroNames.NameOf(record.Id)) + " - " +
                   (code ? tables.CastleTypes.NameOf(*code) : RecordText("Outline", "Unknown"));
        }
        case RecordIdentity::Kind::Castle: {
            // The scan supplies the offset and the game the type at that offset, so a type edited
            // since the scan shows at once.
            return CastleName(scan, record.Id) + " - " +
                   tables.CastleTypes.NameOf(ReadCastleTypeCode(game, CastleEntry(scan, record.Id).Offset));
        }
        case RecordIdentity::Kind::Resources:
            break;
    }
    return RecordText("Outline", "Resources");
}

// A hero or castle keeps its outline line unchanged. For resources the record's Id is the player
// number, which serves both as text and to look up the kingdom.
std::string UpdateName(const RecordIdentity& record, const std::string& outlineName, const SaveScan& scan) {
    if (record.What != RecordIdentity::Kind::Resources) {
        return outlineName;
    }
    //: The name of an Update of a player's resources: %1 the player's number, %2 the kingdom
    return WithArgs(RecordText("oskelin::MainForm", "Resources of Player %1 - %2"),
                    {std::to_string(record.Id), KingdomName(scan, record.Id)});
}

ByteRange RecordBytes(const RecordIdentity& record, const SaveScan& scan, FileKind kind) {
    switch (record.What) {
        case RecordIdentity::Kind::Hero: {
            const std::optional<FileOffset> offset = scan.Heroes.OffsetOf(record.Id);
            // An absent hero gives an empty range, so callers should test the length before using
            // the offset.
            return offset ? ByteRange{*offset, kingdom_layout::kHeroRecordStep} : ByteRange{};
        }
        case RecordIdentity::Kind::Castle:
            return {CastleEntry(scan, record.Id).Offset, castle_layout::kRecordSize};
        case RecordIdentity::Kind::Resources:
            break;
    }
    // Only the resource block needs `kind`, as its place depends on the kind of file as well as on
    // the player.
    return {ResourceBlockOffset(record.Id, kind), resource_layout::kBlockSize};
}

std::string PlayerLineName(int player, const SaveScan& scan) {
    //: A player's line in the outline: %1 is the player's number, %2 the kingdom's name
    return WithArgs(RecordText("Outline", "Player  %1 - %2"), {std::to_string(player), KingdomName(scan, player)});
}

// A player with hero 4 and castle 7 gives six steps: Player, Heroes, Hero 4, Castles, Castle 7,
// Resources. Both headings are visited even when their lists are empty, and a castle that no
// player lists is not visited.
void WalkOutline(const SaveScan& scan, const std::function<void(const OutlineStep&)>& visit) {
    using K = OutlineStep::Kind;
    using R = RecordIdentity::Kind;
    for (int p = 1; p <= scan.Kingdoms.PlayerCount; ++p) {
        const KingdomRow& row = scan.Kingdoms.Player(p);
        // The empty Record of a line or heading defaults to the kind Resources with Id 0, so a
        // visitor must look at the step's own What before it uses Record.
        visit({K::Player, p, {}});
        visit({K::Heroes, p, {}});
        for (const int hero : row.HeroIds) {
            visit({K::Hero, p, {R::Hero, hero, p}});
        }
        visit({K::Castles, p, {}});
        for (const int castle : row.CastleIds) {
            visit({K::Castle, p, {R::Castle, castle, p}});
        }
        visit({K::Resources, p, {R::Resources, p, p}});
    }
}

}  // namespace oskelin
