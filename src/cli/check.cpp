// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/check.h"

#include <ostream>

#include "cli/command_line.h"
#include "cli/json_writer.h"
#include "cli/version.h"
#include "format/kingdoms.h"
#include "records/save_text.h"
#include "records/save_view.h"

namespace oskelin {

namespace {

// Players count from 1 and names from 0: player 3 takes PlayerNames[2]. A number without a name
// there still gets its heading, with nothing after the dash.
std::string PlayerHeading(const SaveCheck& check, const CheckFinding& finding) {
    if (!finding.Player) {
        return "Under no player";
    }
    const auto index = static_cast<std::size_t>(*finding.Player - 1);
    const std::string name = index < check.PlayerNames.size() ? check.PlayerNames[index] : std::string();
    return "Player " + std::to_string(*finding.Player) + " - " + name;
}

}  // namespace

// Compares each finding only with the one before it, so the findings must come grouped by player
// and record; a player met again later gets a second heading.
void WriteCheckText(std::string& out, const SaveCheck& check) {
    std::string player;
    std::string record;
    bool first = true;
    for (const CheckFinding& finding : check.Findings) {
        const std::string playerNow = PlayerHeading(check, finding);
        if (first || playerNow != player) {
            out += dump::Printable(playerNow) + "\n";
            player = playerNow;
            // Forgets the record, so that one of the same name under the next player gets its own
            // line.
            record.clear();
        }
        if (first || finding.Record.Name != record) {
            out += "  " + dump::Printable(finding.Record.Name) + "\n";
            record = finding.Record.Name;
        }
        first = false;
        // A finding of one byte at offset 120 reads "at 120 (1 byte): ", one of two bytes "at 120
        // (2 bytes): ", each followed by the message.
        out += "    " + std::string(KindName(finding.What)) + " at " + std::to_string(finding.Offset) + " (" +
               std::to_string(finding.Length) + (finding.Length == 1 ? " byte): " : " bytes): ") +
               dump::Printable(finding.Message) + "\n";
    }
}

void WriteCheckJson(std::string& out, const SaveCheck& check) {
    dump::JsonWriter json(out);
    json.BeginObject();
    json.Field("format", kCheckJsonFormat);
    json.Key("findings");
    json.BeginArray();
    // Writes null for a missing number instead of leaving the key out, so each finding has the
    // same keys.
    const auto number = [&json](const char* key, const std::optional<int>& value) {
        json.Key(key);
        if (value) {
            json.Value(static_cast<std::int64_t>(*value));
        } else {
            json.Null();
        }
    };
    for (const CheckFinding& finding : check.Findings) {
        json.BeginObject(true);
        json.Field("kind", std::string_view(KindName(finding.What)));
        json.Field("offset", finding.Offset);
        json.Field("length", finding.Length);
        number("player", finding.Player);
        number("hero", finding.Hero);
        number("castle", finding.Castle);
        // The message goes to the writer as it is, not through dump::Printable as in the text
        // form.
        json.Field("message", finding.Message);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.Finish();
}

namespace {

// The exit statuses are written out here as numbers and must stay in step with the kCheck
// constants in check.h.
constexpr const char* kUsage =
    "Usage: oskelin-check [--json] FILE\n"
    "Checks a saved game (.GM1 or .GMC) as the editor's outline shows it: the player names and\n"
    "kingdoms, their heroes, castles and resources. Prints one line per finding, under the player\n"
    "and record it belongs to, with the offset and length of the bytes at fault. The file is\n"
    "opened read-only and never changed. The check knows the rules the editor applies, not every\n"
    "rule of the game: a save with no findings can still hold values the game does not expect.\n"
    "\n"
    "Kinds of finding:\n"
    "  structure  the file's layout is broken: a count, code or name the layout does not allow\n"
    "  refused    the editor refuses an Update of the record until the value is corrected\n"
    "  rewritten  an Update with nothing changed would write something else\n"
    "\n"
    "  --json     print one JSON object instead of text\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 no findings, 1 the file could not be read, 2 usage error, 3 the file is\n"
    "shorter than any save of its kind (nothing checked), 4 findings.\n";

// A failed output shares its status with an unreadable file, as at the end of RunCheck.
constexpr cli::Companion kCompanion = {.Name = "oskelin-check",
                                       .Version = cli::kVersionText,
                                       .Usage = kUsage,
                                       .Answered = kCheckSound,
                                       .OutputFailed = kCheckUnreadable,
                                       .UsageFailed = kCheckUsageError};

}  // namespace

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const cli::CommandLine line = cli::ReadCommandLine(args);
    // Comes before the files are counted, so a command line answered here is not refused for
    // naming no file.
    if (const std::optional<int> answered = cli::AnswerWithoutRunning(kCompanion, line, out, err)) {
        return *answered;
    }
    if (line.Files.empty()) {
        return cli::UsageError(kCompanion, err, "no file given");
    }
    if (line.Files.size() > 1) {
        return cli::UsageError(kCompanion, err, "one file at a time");
    }
    const std::string& path = line.Files.front();

    // Both outlive the try block: the whole text is built before any of it is written, so a file
    // that fails to read leaves nothing on `out`.
    SaveCheck check;
    std::string text;
    try {
        SavedGame game;
        game.OpenReadOnly(path);
        const Vocabulary tables;
        check = CheckSave(game, tables);
        if (line.Json) {
            WriteCheckJson(text, check);
        } else {
            WriteCheckText(text, check);
        }
    } catch (const FileError& error) {
        // Only a FileError becomes a message and a status; any other exception passes to the
        // caller.
        err << "oskelin-check: " << error.what() << "\n";
        return kCheckUnreadable;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A buffered stream may fail only when flushed, so the state is tested after this.
    out.flush();
    if (!out) {
        err << "oskelin-check: cannot write to standard output\n";
        return kCheckUnreadable;
    }
    // Tested after the output, so with --json a short file still gets its JSON object on `out`,
    // while the reason goes to `err`. Its status comes before the one for findings.
    if (check.Short) {
        const FileOffset smallest = SmallestSaveSize(check.Kind);
        err << "oskelin-check: " << path << " has " << check.Size << " bytes, fewer than the " << smallest
            << " of the smallest " << dump::KindText(check.Kind) << " save; nothing was checked\n";
        return kCheckShortFile;
    }
    // The status depends on there being findings at all, not on their kind: a single "rewritten"
    // one gives 4.
    return check.Findings.empty() ? kCheckSound : kCheckFindings;
}

}  // namespace oskelin
