#pragma once

#include <string>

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

// Opens a save the way the main window's open does: the tables, the file, the directories and
// the three scans. `State` is an OpenedSave or the program's own state, which has the same parts.
template <typename State>
void OpenForEditing(State& state, const std::string& path) {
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
