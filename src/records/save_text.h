// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "records/save_view.h"

namespace oskelin::dump {

// Appends the text form of the view to `out`: one line per value, indented by level, for reading in a
// terminal. Control characters in names show as "?".
void WriteText(std::string& out, const SaveView& view);

// Appends the text form of the records the pick takes, as WriteText shows them: for the whole
// save all of WriteText; for a player its lines from "Player 1 - Ironfist" on; for a heading the
// heading's line with its records; for one record its lines.
void WritePickedText(std::string& out, const SaveView& view, const RecordPick& pick);

// "Troop 2, upgraded": a built dwelling, as the text form lists it.
std::string DwellingText(const DwellingView& dwelling);

// UTF-8 text with its control characters (C0, DEL and the C1 range of Latin-1) shown as "?": they
// would move a terminal's cursor or start an escape sequence.
std::string Printable(const std::string& utf8);

}  // namespace oskelin::dump
