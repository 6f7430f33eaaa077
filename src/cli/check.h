// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "records/save_check.h"

namespace oskelin {

// Appends the text form of a check: one line per finding, under its player (or "Under no
// player") and its record, for reading in a terminal. Control characters in names show as "?".
// Nothing for a sound save.
void WriteCheckText(std::string& out, const SaveCheck& check);

// Appends the JSON form: {"format": 1, "findings": [...]}, one finding per line with its keys
// always present. README.md documents the shape.
inline constexpr int kCheckJsonFormat = 1;
void WriteCheckJson(std::string& out, const SaveCheck& check);

// Exit statuses of the command.
inline constexpr int kCheckSound = 0;
inline constexpr int kCheckUnreadable = 1;
inline constexpr int kCheckUsageError = 2;
inline constexpr int kCheckShortFile = 3;
inline constexpr int kCheckFindings = 4;

// The command `oskelin-check [--json] FILE` with its arguments (without the program's name):
// opens the file read-only, checks it, prints the findings to `out` and gives the exit status;
// messages go to `err`.
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace oskelin
