// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/saved_game.h"
#include "format/update_journal.h"
#include "vocabulary/vocabulary.h"

// A whole save checked against the file's layout and against the rules an Update applies: what
// breaks the layout, what the editors would refuse to write until it is corrected, and what an
// Update with nothing changed would write otherwise. Only what the outline shows is checked: the
// player names, each listed player's kingdom entry, heroes, castles and resources, and the owner,
// type and name of every named castle. It knows the editors' rules, not the game's every rule.
// Reads only. UTF-8 text.
namespace oskelin {

// The record a finding belongs to, as the outline shows it.
struct CheckedRecord {
    enum class Kind {
        PlayerNames,   // the six name places
        Kingdom,       // a player's kingdom entry
        CastlePlaces,  // the castle places as a whole: which of them hold a name
        Hero,
        Castle,
        Resources,
    };
    Kind What = Kind::PlayerNames;
    int Player = 0;         // 1 to 6, the player the outline shows it under; 0 for none
    int Id = 0;             // hero id, castle id, or the player number for a kingdom and resources
    FileOffset Offset = 0;  // the hero or castle record's start
    std::string Name;       // "Lord Kilburn", "Highcastle", "Resources", "Kingdom", "Player names"

    bool operator==(const CheckedRecord&) const = default;
    // Whether the record has an editor that the outline opens.
    bool Opens() const { return What == Kind::Hero || What == Kind::Castle || What == Kind::Resources; }
};

struct CheckFinding {
    enum class Kind {
        Structure,  // the file's layout is broken
        Refused,    // the editor refuses an Update of the record until the value is corrected
        Rewritten,  // an Update with nothing changed writes something else
    };
    Kind What = Kind::Structure;
    FileOffset Offset = 0;  // absolute in the file
    FileOffset Length = 1;  // at least 1
    std::optional<int> Player;
    std::optional<int> Hero;
    std::optional<int> Castle;
    CheckedRecord Record;
    std::string Message;  // names the player, hero or castle, the value found and what an Update does
};

// "structure", "refused", "rewritten".
const char* KindName(CheckFinding::Kind kind);

struct SaveCheck {
    FileKind Kind = FileKind::Regular;
    FileOffset Size = 0;
    // The file is shorter than the smallest save of its kind: nothing is checked.
    bool Short = false;
    // By player in the outline's order (names, kingdom, heroes, castles, resources), then what
    // the outline shows under no player.
    std::vector<CheckFinding> Findings;
    std::vector<std::string> PlayerNames;  // the listed players' names, player 1 first

    bool Sound() const { return !Short && Findings.empty(); }
    int Count(CheckFinding::Kind kind) const;
};

// Checks the open save. Reads it whole once; throws FileError when the read fails.
SaveCheck CheckSave(const SavedGame& game, const Vocabulary& tables);

// What Fix does to a hero or castle record: exactly the bytes an Update with nothing changed
// would write that differ from the file, and what that takes away, in words ("the skill
// Pathfinding", "the tavern"). `Refusal` holds the message of a value the editor refuses, when
// there is one: the Update would write nothing then, and neither does Fix.
struct RecordFix {
    std::vector<ByteSnapshot> Writes;
    std::vector<std::string> Removes;
    std::optional<std::string> Refusal;
};
// Throws FileError when the save cannot be read.
RecordFix FixOf(const SavedGame& game, const CheckedRecord& record, const Vocabulary& tables);

}  // namespace oskelin
