// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "cli/save_view.h"

namespace oskelin::dump {

// Writes the text form of the view: one line per value, indented by level, for reading in a
// terminal. Control characters in names show as "?".
void WriteText(std::ostream& out, const SaveView& view);

}  // namespace oskelin::dump
