// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "format/saved_game.h"
#include "vocabulary/vocabulary.h"

namespace oskelin {

// One field of a record that reads differently in two states of a save, named as the record's
// table names it and with both values as the editors show them. UTF-8 text.
struct FieldChange {
    std::string Field;   // "Lumber", "Troop slot 2", "Spell"
    std::string Before;  // "10", "Archer 12", "not known"
    std::string After;   // "777", "Ranger 12", "known"
    // What happened, for a field that is a set of flags rather than a value: "Bless learned",
    // "Tavern built". Empty for a value.
    std::string Event;
    // The flag's name, for a field that is a set of flags: "Bless", "Tavern". Empty for a value.
    std::string Subject;

    // "Lumber: 10 → 777", or for a flag "Spell: Bless learned".
    std::string Text() const;
};

// What differs between the same record in two saves of one kind, field by field in the order of
// the record's editor. A field whose shown value is the same is no change, whatever its bytes.
std::vector<FieldChange> ResourceChanges(const SavedGame& before, const SavedGame& after, int playerNumber);
std::vector<FieldChange> HeroChanges(const SavedGame& before, const SavedGame& after, FileOffset heroRecord,
                                     const Vocabulary& tables);
std::vector<FieldChange> CastleChanges(const SavedGame& before, const SavedGame& after, FileOffset castleRecord,
                                       const Vocabulary& tables);

}  // namespace oskelin
