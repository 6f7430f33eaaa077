// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "vocabulary/vocabulary.h"

// Which record of a save a line of the outline stands for, and its name as the outline shows it,
// read from the file as it is now: the outline, the names of Updates, the check, the comparison
// and the dump all name a record and walk the outline's order here. UTF-8 text.
namespace oskelin {

struct RecordIdentity {
    enum class Kind { Resources, Castle, Hero };
    Kind What = Kind::Resources;
    int Id = 0;      // hero id, castle id, or the player number for the resources
    int Player = 0;  // 1 to 6, the player the outline lists the record under

    bool operator==(const RecordIdentity&) const = default;
};

// The record's own name: "Lord Kilburn" (from the table of hero names), "Highcastle" (from the
// castle's directory entry, the file's single-byte text converted); empty for the resources.
std::string RecordName(const RecordIdentity& record, const SaveScan& scan, const Vocabulary& tables);

// A castle's name from its directory entry, as RecordName gives it.
std::string CastleName(const SaveScan& scan, int castle);

// The record's outline line: "Lord Kilburn - Knight" with the class the hero record holds,
// "Highcastle - Knight" with the type the castle record holds, "Resources" for the resources. A
// hero id with no record has no class to read: it shows as "Unknown".
std::string OutlineName(const RecordIdentity& record, const SavedGame& game, const SaveScan& scan,
                        const Vocabulary& tables);

// What an Update of the record is called in the Edit menu and the history: its outline line
// (`outlineName`, as OutlineName gave it), and for the resources "Resources of Player 1 - Ironfist".
std::string UpdateName(const RecordIdentity& record, const std::string& outlineName, const SaveScan& scan);

// The bytes of the record in the file: a hero or a castle record whole, a player's resource
// block. Nothing (a length of 0) for a hero id that has no record.
ByteRange RecordBytes(const RecordIdentity& record, const SaveScan& scan, FileKind kind);

// "Player  1 - Ironfist", as the outline heads a player's records: two spaces between "Player"
// and the number, as the game's own lists show it.
std::string PlayerLineName(int player, const SaveScan& scan);

// One step of the outline's order.
struct OutlineStep {
    enum class Kind {
        Player,   // a player's line
        Heroes,   // the heading over the player's heroes
        Hero,     // a hero the kingdom entry lists; Record.Id may have no hero record
        Castles,  // the heading over the player's castles
        Castle,
        Resources,  // the player's resources
    };
    Kind What = Kind::Player;
    int Player = 0;
    RecordIdentity Record;  // for Hero, Castle and Resources
};

// Walks the players the kingdom table holds, in order, and for each its line, "Heroes" and the
// heroes as its kingdom entry lists them, "Castles" and its castles in ascending id, then its
// resources: the order of the outline, which the check, the comparison and the dump follow.
void WalkOutline(const SaveScan& scan, const std::function<void(const OutlineStep&)>& visit);

}  // namespace oskelin
