// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "vocabulary/vocabulary.h"

namespace oskelin::testing {

// What the program holds once a save is open: the save, the fixed tables and the directories
// built from the save. Editor tests hand its parts to the editor under test.
struct OpenedSave {
    SavedGame Game;
    Vocabulary Tables;
    KingdomTable Kingdoms;
    HeroDirectory Heroes;
    CastleDirectory Castles;
};

// Opens a save the way the main window's open does: the tables, the file, then the scans
// that follow an open. `State` is an OpenedSave or the program's own state, which has the same parts.
template <typename State>
void OpenForEditing(State& state, const std::string& path) {
    state.Tables.FillAtStartUp();
    state.Game.Open(path);
    state.Tables.HeroNames.Fill();
    SaveScan scan = ScanOpenedSave(state.Game);
    state.Kingdoms = std::move(scan.Kingdoms);
    state.Heroes = scan.Heroes;
    state.Castles = std::move(scan.Castles);
}

}  // namespace oskelin::testing
