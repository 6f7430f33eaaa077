// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/program_state.h"

namespace oskelin::testing {

// Opens a save the way the program does: what File > Open does. Editor tests hand the state's
// parts to the editor under test.
inline void OpenForEditing(ProgramState& state, const std::string& path) { OpenAndScan(state, path); }

}  // namespace oskelin::testing
