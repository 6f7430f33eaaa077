#pragma once

#include <string>
#include <utility>

#include "app/program_state.h"

namespace oskelin::testing {

// Opens a save into a fresh program state the way the main window's open does: the tables,
// the file, then the scans that follow an open.
inline void OpenForEditing(ProgramState& state, const std::string& path) {
    state.Tables.FillAtStartUp();
    state.Game.Open(path);
    state.Tables.HeroNames.Fill();
    SaveScan scan = ScanOpenedSave(state.Game);
    state.Kingdoms = std::move(scan.Kingdoms);
    state.Heroes = scan.Heroes;
    state.Castles = std::move(scan.Castles);
}

}  // namespace oskelin::testing
