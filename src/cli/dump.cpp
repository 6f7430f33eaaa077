// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dump.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/json_form.h"
#include "cli/version.h"
#include "format/kingdoms.h"
#include "records/record_tables.h"
#include "records/save_text.h"
#include "records/save_view.h"

namespace oskelin {

// Prints a saved game's records as text, JSON, CSV or HTML. RunDump takes --format out of the
// arguments, lets the shared grammar read the rest, and gives the file and form to DumpFile.
// DumpFile dumps a small file from a copy in memory and a larger one from the disk. Either way the
// save is first read into one view and rendered into a string, and only then written to the
// stream. CSV and HTML are built from the same record tables, text and JSON straight from the
// view.
void DumpSave(const SavedGame& game, const Vocabulary& tables, std::string& out, DumpFormat format) {
    const dump::SaveView view = dump::ReadSave(game, tables);
    switch (format) {
        case DumpFormat::Json:
            dump::WriteJson(out, view);
            break;
        case DumpFormat::Csv:
            out += dump::CommaSeparated(dump::RecordTables(view, {}));
            break;
        case DumpFormat::Html:
            out += dump::HtmlTables(dump::RecordTables(view, {}), dump::Printable(view.Path));
            break;
        case DumpFormat::Text:
            dump::WriteText(out, view);
            break;
    }
}

// Neither flushes nor tests the stream; RunDump does both once the dump is done.
void DumpSave(const SavedGame& game, const Vocabulary& tables, std::ostream& out, DumpFormat format) {
    // Written whole or not at all: a read that fails throws before anything reaches `out`.
    std::string text;
    text.reserve(64 * 1024);
    // The string argument selects the overload above, so this is no recursion.
    DumpSave(game, tables, text, format);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

DumpedFile DumpFile(const std::string& path, const Vocabulary& tables, std::ostream& out, DumpFormat format) {
    SavedGame disk;
    disk.OpenReadOnly(path);
    // Taken once, so that the limit test, the length of the copy and the size returned agree even
    // if the file grows meanwhile.
    const FileOffset size = disk.Size();
    const DumpedFile dumped{disk.Kind(), size};
    // A file of exactly 1048576 bytes is still copied; one byte more and it is read from the disk.
    if (size > kSnapshotLimit) {
        DumpSave(disk, tables, out, format);
        return dumped;
    }
    // The copy keeps the kind the path told and shows the same name.
    SavedGame snapshot;
    // The limit test has bounded the size, so the cast to size_t loses nothing.
    snapshot.OpenCopy(disk.ReadBytes(0, static_cast<std::size_t>(size)), disk.Kind(), path);
    // The copy holds all the bytes by now, so the file need not stay open while they are rendered.
    disk.Close();
    DumpSave(snapshot, tables, out, format);
    return dumped;
}

namespace {

constexpr const char* kUsage =
    "Usage: oskelin-dump [--json | --format FORM] FILE\n"
    "Prints the players, heroes, castles and resources of a saved game (.GM1 or .GMC).\n"
    "The file is opened read-only and never changed.\n"
    "\n"
    "  --json         print one JSON object instead of text (the same as --format json)\n"
    "  --format FORM  text (the default), json, csv or html: csv and html print a table\n"
    "                 per kind of record (heroes, castles, resources), a row per record\n"
    "  --help         print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Exit status: 0 printed, 1 the file could not be read, 2 usage error,\n"
    "3 printed, but the file is shorter than any save of its kind.\n";

// An unreadable file and a failed output share status 1.
constexpr cli::Companion kCompanion = {.Name = "oskelin-dump",
                                       .Version = cli::kVersionText,
                                       .Usage = kUsage,
                                       .Answered = kDumpPrinted,
                                       .OutputFailed = kDumpUnreadable,
                                       .UsageFailed = kDumpUsageError};

// The forms --format names.
struct FormName {
    std::string_view Name;
    DumpFormat Format;
};
// The error messages in ReadFormatOption and the usage text spell these names out again, so a new
// form must be added there and to the switch in DumpSave as well.
constexpr FormName kFormNames[] = {
    {"text", DumpFormat::Text},
    {"json", DumpFormat::Json},
    {"csv", DumpFormat::Csv},
    {"html", DumpFormat::Html},
};

// What the dump's own option, "--format FORM" or "--format=FORM", asks for, taken out of the
// arguments before the companions' shared grammar reads the rest; "--" ends the options here too.
struct FormatChoice {
    // Stays empty without --format, which lets RunDump tell the default text form from one that
    // was asked for.
    std::optional<DumpFormat> Format;
    // Keeps the order given; after an error it holds only the arguments before it.
    std::vector<std::string> Rest;
    std::string Error;  // a usage error, when there is one
};

FormatChoice ReadFormatOption(const std::vector<std::string>& args) {
    FormatChoice choice;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> form;
        if (!optionsEnded && arg == "--format") {
            if (i + 1 == args.size()) {
                choice.Error = "--format needs a form: text, json, csv or html";
                return choice;
            }
            // Takes the next argument whatever it looks like: "--format --json" ends as the
            // unknown form "--json".
            form = args[++i];
        } else if (!optionsEnded && arg.starts_with("--format=")) {
            // "--format=" alone gives an empty form, which matches no name and is refused below.
            form = arg.substr(std::string_view("--format=").size());
        } else {
            // "--" is passed on as well, because ReadCommandLine must also learn that the options
            // have ended.
            optionsEnded = optionsEnded || arg == "--";
            choice.Rest.push_back(arg);
            continue;
        }
        const FormName* known = nullptr;
        for (const FormName& name : kFormNames) {
            known = name.Name == *form ? &name : known;
        }
        if (known == nullptr) {
            choice.Error = "unknown form " + *form + ": text, json, csv or html";
            return choice;
        }
        // Naming the same form twice is accepted; only two different ones are an error.
        if (choice.Format && *choice.Format != known->Format) {
            choice.Error = "one --format at a time";
            return choice;
        }
        choice.Format = known->Format;
    }
    return choice;
}

}  // namespace

int RunDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const FormatChoice choice = ReadFormatOption(args);
    const cli::CommandLine line = cli::ReadCommandLine(choice.Rest);
    // Answered before the format error is reported: "--help --format pdf" prints the help.
    // "--format pdf --help" is a usage error, since reading stopped before --help reached Rest.
    if (const std::optional<int> answered = cli::AnswerWithoutRunning(kCompanion, line, out, err)) {
        return *answered;
    }
    if (!choice.Error.empty()) {
        return cli::UsageError(kCompanion, err, choice.Error);
    }
    // Without --format the fallback is Json, so --json alone raises no conflict, while "--json
    // --format text" does.
    if (line.Json && choice.Format.value_or(DumpFormat::Json) != DumpFormat::Json) {
        return cli::UsageError(kCompanion, err, "--json and --format ask for two forms");
    }
    const std::vector<std::string>& files = line.Files;
    const DumpFormat format = line.Json ? DumpFormat::Json : choice.Format.value_or(DumpFormat::Text);
    if (files.empty()) {
        return cli::UsageError(kCompanion, err, "no file given");
    }
    if (files.size() > 1) {
        return cli::UsageError(kCompanion, err, "one file at a time");
    }

    // Outlives the try block because the short-file check needs its kind and size.
    DumpedFile dumped;
    try {
        const Vocabulary tables;
        dumped = DumpFile(files.front(), tables, out, format);
    } catch (const FileError& error) {
        err << "oskelin-dump: " << error.what() << "\n";
        return kDumpUnreadable;
    }
    out.flush();
    // Also catches a write that failed inside DumpSave, since the stream keeps its failed state.
    if (!out) {
        err << "oskelin-dump: cannot write to standard output\n";
        return kDumpUnreadable;
    }
    // Printed first, so that what the file holds is there to see; then the warning.
    const FileOffset smallest = SmallestSaveSize(dumped.Kind);
    // A file of exactly the smallest size draws no warning.
    if (dumped.Size < smallest) {
        // Goes to standard error, which keeps JSON or CSV on standard output whole.
        err << "oskelin-dump: warning: " << files.front() << " has " << dumped.Size << " bytes, fewer than the "
            << smallest << " of the smallest " << dump::KindText(dumped.Kind)
            << " save; what lies past its end is shown without values\n";
        return kDumpShortFile;
    }
    return kDumpPrinted;
}

}  // namespace oskelin
