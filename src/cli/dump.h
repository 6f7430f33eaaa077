// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "format/saved_game.h"
#include "vocabulary/vocabulary.h"

namespace oskelin {

// Text and JSON show every value; CSV and HTML the tables of the records (record_tables.h), one
// per kind of record.
enum class DumpFormat { Text, Json, Csv, Html };

// Writes what the editor shows of an open save: every player with its heroes, castles and
// resources, and the castles that the outline files under no player. Only reads the file. Codes
// outside the tables appear as the editor's placeholders ("Unknown (code 200)"), beside their
// number; names from the file, single-byte Latin-1 text, come out as UTF-8. The hero names must be
// filled. Throws FileError when a read fails; nothing is written to `out` then.
void DumpSave(const SavedGame& game, const Vocabulary& tables, std::ostream& out, DumpFormat format);
// The same, appended to a string: nothing is appended when a read fails.
void DumpSave(const SavedGame& game, const Vocabulary& tables, std::string& out, DumpFormat format);

// Opens the file read-only and dumps it. A file of up to kSnapshotLimit bytes (a save has some
// 20 KB) is read whole in one go and dumped from that copy in memory: one read of the disk
// instead of thousands, and one consistent picture should the game write the file meanwhile. A
// larger file is dumped where it lies. Throws FileError with the file's name and the reason.
// Gives the kind and size of the file it dumped.
inline constexpr FileOffset kSnapshotLimit = 1024 * 1024;
struct DumpedFile {
    FileKind Kind = FileKind::Regular;
    FileOffset Size = 0;
};
DumpedFile DumpFile(const std::string& path, const Vocabulary& tables, std::ostream& out, DumpFormat format);

// Exit statuses of the command.
inline constexpr int kDumpPrinted = 0;
inline constexpr int kDumpUnreadable = 1;
inline constexpr int kDumpUsageError = 2;
// Printed, but the file is shorter than the smallest save of its kind (SmallestSaveSize): an empty
// or cut-off file, or no save at all. A one-line warning on standard error says so.
inline constexpr int kDumpShortFile = 3;

// The command `oskelin-dump [--json | --format FORM] FILE` with its arguments (without the program's name): opens
// the file read-only, prints it to `out` and gives the exit status; messages and the warning for a
// short file go to `err`.
int RunDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace oskelin
