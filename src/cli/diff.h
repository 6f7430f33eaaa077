// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "records/save_compare.h"

namespace oskelin {

// Appends the text form of a comparison: one line per difference, in its order (by player and
// record, then the bytes outside every field, then the size), for reading in a terminal. Control
// characters in names show as "?". Nothing for two saves that are the same.
void WriteDiffText(std::string& out, const SaveComparison& comparison);

// Appends the JSON form: {"format": 1, "differences": [...]}, one difference per line with its
// keys always present, in the same order. README.md documents the shape.
inline constexpr int kDiffJsonFormat = 1;
void WriteDiffJson(std::string& out, const SaveComparison& comparison);

// Exit statuses of the command, as diff's.
inline constexpr int kDiffSame = 0;
inline constexpr int kDiffDifferent = 1;
inline constexpr int kDiffTrouble = 2;

// The command `oskelin-diff [--json] OLD NEW` with its arguments (without the program's name):
// opens both files read-only, compares them, prints the differences to `out` and gives the exit
// status; messages go to `err`.
int RunDiff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace oskelin
