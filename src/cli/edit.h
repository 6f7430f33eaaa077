// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "format/kingdoms.h"
#include "records/recipe.h"

namespace oskelin {

// Appends what a plan changes, one line per value, as oskelin-diff prints a difference: "Lord
// Kilburn - Knight, Attack Skill: 10 → 12". Control characters in names show as "?".
void WriteEditText(std::string& out, const recipe::RecipePlan& plan, const SaveScan& scan);

// Appends the JSON form: {"format": 1, "written": ..., "changes": [...], "refusals": [...],
// "writes": [...]}, each change and refusal on a line with its keys always present. README.md
// documents the shape.
inline constexpr int kEditJsonFormat = 1;
void WriteEditJson(std::string& out, const recipe::RecipePlan& plan, bool written);

// Exit statuses of the command.
inline constexpr int kEditDone = 0;        // written, or nothing to write
inline constexpr int kEditTrouble = 1;     // the save could not be read or written
inline constexpr int kEditUsageError = 2;  // the command line or a recipe is wrong
inline constexpr int kEditRefused = 4;     // an editor refused a record: nothing written

// The command `oskelin-edit [--write] [--json] SAVE (RECIPE-FILE | -e LINE)...` with its
// arguments (without the program's name): reads the save and the recipe, plans it through the
// editors' rules and prints what changes; with --write, writes the bytes that differ, after the
// checks the editor's windows make before every write. Messages go to `err`; a recipe file "-" is
// read from `in`.
int RunEdit(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace oskelin
