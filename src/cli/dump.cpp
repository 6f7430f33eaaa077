// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dump.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/json_form.h"
#include "cli/version.h"
#include "format/kingdoms.h"
#include "records/save_text.h"
#include "records/save_view.h"

namespace oskelin {

void DumpSave(const SavedGame& game, const Vocabulary& tables, std::string& out, DumpFormat format) {
    const dump::SaveView view = dump::ReadSave(game, tables);
    if (format == DumpFormat::Json) {
        dump::WriteJson(out, view);
    } else {
        dump::WriteText(out, view);
    }
}

void DumpSave(const SavedGame& game, const Vocabulary& tables, std::ostream& out, DumpFormat format) {
    // Written whole or not at all: a read that fails throws before anything reaches `out`.
    std::string text;
    text.reserve(64 * 1024);
    DumpSave(game, tables, text, format);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

DumpedFile DumpFile(const std::string& path, const Vocabulary& tables, std::ostream& out, DumpFormat format) {
    SavedGame disk;
    disk.OpenReadOnly(path);
    const FileOffset size = disk.Size();
    const DumpedFile dumped{disk.Kind(), size};
    if (size > kSnapshotLimit) {
        DumpSave(disk, tables, out, format);
        return dumped;
    }
    // The copy keeps the kind the path told and shows the same name.
    SavedGame snapshot;
    snapshot.OpenCopy(disk.ReadBytes(0, static_cast<std::size_t>(size)), disk.Kind(), path);
    disk.Close();
    DumpSave(snapshot, tables, out, format);
    return dumped;
}

namespace {

constexpr const char* kUsage =
    "Usage: oskelin-dump [--json] FILE\n"
    "Prints the players, heroes, castles and resources of a saved game (.GM1 or .GMC).\n"
    "The file is opened read-only and never changed.\n"
    "\n"
    "  --json     print one JSON object instead of text\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 printed, 1 the file could not be read, 2 usage error,\n"
    "3 printed, but the file is shorter than any save of its kind.\n";

constexpr cli::Companion kCompanion = {.Name = "oskelin-dump",
                                       .Version = cli::kVersionText,
                                       .Usage = kUsage,
                                       .Answered = kDumpPrinted,
                                       .OutputFailed = kDumpUnreadable,
                                       .UsageFailed = kDumpUsageError};

}  // namespace

int RunDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const cli::CommandLine line = cli::ReadCommandLine(args);
    if (const std::optional<int> answered = cli::AnswerWithoutRunning(kCompanion, line, out, err)) {
        return *answered;
    }
    const std::vector<std::string>& files = line.Files;
    const DumpFormat format = line.Json ? DumpFormat::Json : DumpFormat::Text;
    if (files.empty()) {
        return cli::UsageError(kCompanion, err, "no file given");
    }
    if (files.size() > 1) {
        return cli::UsageError(kCompanion, err, "one file at a time");
    }

    DumpedFile dumped;
    try {
        const Vocabulary tables;
        dumped = DumpFile(files.front(), tables, out, format);
    } catch (const FileError& error) {
        err << "oskelin-dump: " << error.what() << "\n";
        return kDumpUnreadable;
    }
    out.flush();
    if (!out) {
        err << "oskelin-dump: cannot write to standard output\n";
        return kDumpUnreadable;
    }
    // Printed first, so that what the file holds is there to see; then the warning.
    const FileOffset smallest = SmallestSaveSize(dumped.Kind);
    if (dumped.Size < smallest) {
        err << "oskelin-dump: warning: " << files.front() << " has " << dumped.Size << " bytes, fewer than the "
            << smallest << " of the smallest " << dump::KindText(dumped.Kind)
            << " save; what lies past its end is shown without values\n";
        return kDumpShortFile;
    }
    return kDumpPrinted;
}

}  // namespace oskelin
