// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "vocabulary/vocabulary.h"

namespace oskelin {

// The program-wide records: the open save, the fixed tables (full from the start) and what the
// scans that follow an open found in the save: its kingdoms and its hero and castle directories.
// What an editor is handed is an EditTarget, made afresh for each line opened. The program makes
// one and hands it to its windows by reference; a test makes a fresh one each time.
struct ProgramState {
    SavedGame Game;
    Vocabulary Tables;
    SaveScan Scan;
};

// What File > Open does to the state, free of widgets: opens the save at `path`, its kind told by
// the file's name, then runs the scans that follow an open. Gives the file's stamp taken before
// the scans, so that a change during them shows as a change later. Throws FileError; the state
// may then hold part of the open, and the caller closes the save.
inline FileStamp OpenAndScan(ProgramState& state, const std::string& path) {
    state.Game.Open(path);
    const FileStamp stamp = state.Game.Stamp();
    state.Scan = ScanOpenedSave(state.Game);
    return stamp;
}

}  // namespace oskelin
