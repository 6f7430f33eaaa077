#pragma once

#include <string>

#include "app/program_state.h"

namespace oskelin::testing {

// Opens a save into a fresh program state the way the main window's open does: the tables,
// the file, the directories and the three scans.
inline void OpenForEditing(ProgramState& state, const std::string& path) {
    state.Tables.FillAtStartUp();
    state.Game.Open(path);
    state.Tables.HeroNames.Fill();
    BuildHeroDirectory(state.Game, state.Heroes);
    BuildCastleDirectory(state.Game, state.Castles);
    ScanKingdoms(state.Game, state.Kingdoms);
    ReadCastleNames(state.Game, state.Castles);
    AssignCastlesToKingdoms(state.Game, state.Castles, state.Kingdoms);
}

}  // namespace oskelin::testing
