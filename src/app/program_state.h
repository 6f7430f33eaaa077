// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "vocabulary/vocabulary.h"

namespace oskelin {

// What the outline's double click hands to an editor. Each kind of line sets its own fields;
// the others keep their earlier values.
struct EditContext {
    int PlayerNumber = 0;  // 1 to 6
    std::string HeroName;  // from the hero name table
    FileOffset HeroRecordOffset = 0;
    std::string CastleName;  // the file's single-byte text
    FileOffset CastleRecordOffset = 0;
};

// The program-wide records: the open save, the fixed tables, the directories built from the
// save, and the edit hand-over. The program makes one and hands it to its windows by
// reference; a test makes a fresh one each time.
struct ProgramState {
    SavedGame Game;
    Vocabulary Tables;
    KingdomTable Kingdoms;
    HeroDirectory Heroes;
    CastleDirectory Castles;
    EditContext Edit;
};

}  // namespace oskelin
