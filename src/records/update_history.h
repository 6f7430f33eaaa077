// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "format/saved_game.h"
#include "format/update_journal.h"
#include "vocabulary/vocabulary.h"

namespace oskelin {

// What one Update of the journal changed, one text per field, record by record, with the value
// before and after as the editors show it: "Gold: 5000 → 9999", "Castle type: Knight → Wizard",
// "Troop slot 2: Archer 12 → Ranger 12", "Skill slot 1: Pathfinding Basic → Pathfinding Expert",
// "Spell: Bless learned". The fields and their names are those of the record layouts, the value
// names those of the vocabulary tables. Bytes that no named field covers are shown by their
// offset, old and new bytes in hex: "Offset 900: 01 02 → 03 04". A field written with the value
// it had is no change. UTF-8 text.
//
// The values are read from the record as it was before the Update and as the Update left it,
// rebuilt from the entry's context and changes, through the same readers the editors use.
std::vector<std::string> DescribeUpdate(const JournalEntry& entry, FileKind kind, const Vocabulary& tables);

}  // namespace oskelin
