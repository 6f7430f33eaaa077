// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/edit.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "cli/command_line.h"
#include "cli/json_writer.h"
#include "cli/version.h"
#include "records/save_compare.h"
#include "records/save_text.h"
#include "records/shown_values.h"

namespace oskelin {

namespace {

using recipe::RecipePlan;
using recipe::RecordRefusal;
using recipe::ValueChange;

// The player a changed record is listed under, as oskelin-diff names it.
std::optional<ComparedItem> PlayerOf(const RecordIdentity& record, const SaveScan& scan) {
    if (record.Player < 1 || record.Player > kMaxPlayers) {
        return std::nullopt;
    }
    return ComparedItem{record.Player, Latin1ToUtf8(scan.Kingdoms.Player(record.Player).KingdomName)};
}

const char* KindWord(RecordIdentity::Kind kind) {
    switch (kind) {
        case RecordIdentity::Kind::Hero:
            return "hero";
        case RecordIdentity::Kind::Castle:
            return "castle";
        case RecordIdentity::Kind::Resources:
            return "resources";
    }
    return "";
}

void WriteRecord(dump::JsonWriter& json, const RecordIdentity& record, const std::string& name) {
    json.Field("kind", std::string_view(KindWord(record.What)));
    json.Field("id", record.Id);
    json.Field("player", record.Player);
    json.Field("record", name);
}

}  // namespace

void WriteEditText(std::string& out, const RecipePlan& plan, const SaveScan& scan) {
    // The same line as a difference of two saves: one home for its shape.
    for (const ValueChange& change : plan.Changes) {
        SaveDifference difference;
        difference.Player = PlayerOf(change.Record, scan);
        difference.Record = change.RecordName;
        difference.Field = change.Field;
        difference.Old = change.Old;
        difference.New = change.New;
        out += dump::Printable(difference.Text());
        out += '\n';
    }
}

void WriteEditJson(std::string& out, const RecipePlan& plan, bool written) {
    dump::JsonWriter json(out);
    json.BeginObject();
    json.Field("format", kEditJsonFormat);
    json.Field("written", written);
    json.Key("changes");
    json.BeginArray();
    for (const ValueChange& change : plan.Changes) {
        json.BeginObject(true);
        WriteRecord(json, change.Record, change.RecordName);
        json.Field("field", change.Field);
        json.Field("old", change.Old);
        json.Field("new", change.New);
        json.EndObject();
    }
    json.EndArray();
    json.Key("refusals");
    json.BeginArray();
    for (const RecordRefusal& refusal : plan.Refusals) {
        json.BeginObject(true);
        WriteRecord(json, refusal.Record, refusal.RecordName);
        json.Field("message", refusal.Message);
        json.EndObject();
    }
    json.EndArray();
    json.Key("writes");
    json.BeginArray();
    for (const ByteSnapshot& run : plan.Writes) {
        json.BeginObject(true);
        json.Field("offset", run.Offset);
        json.Field("length", run.Bytes.size());
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.Finish();
}

namespace {

constexpr const char* kUsage =
    "Usage: oskelin-edit [--write] [--json] SAVE (RECIPE-FILE | -e LINE)...\n"
    "Changes many records of a saved game (.GM1 or .GMC) at once, by a recipe: lines such as\n"
    "  resources of player 1: gold = max, lumber += 5\n"
    "  heroes of player 1: spell \"Magic Arrow\" = on\n"
    "each read from a file (\"-\" for standard input) or given after -e, in order. Every change goes\n"
    "through the rules of the record's editor, as typing the values and pressing Update would.\n"
    "Prints each value that changes: its player, record and field, before and after. Without\n"
    "--write the save is opened read-only and never changed.\n"
    "\n"
    "  --write    write the changes: only the bytes that differ, and nothing when an editor\n"
    "             refuses a record, or the save is read-only, was replaced or changed since it\n"
    "             was read\n"
    "  -e LINE    a line of the recipe\n"
    "  --json     print one JSON object instead of text\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 done (or nothing to change), 1 the save could not be read or written,\n"
    "2 usage error or an error in the recipe (with its line and column), 4 an editor refused a\n"
    "record: nothing was written, and each refusal is on standard error.\n";

constexpr cli::Companion kCompanion = {.Name = "oskelin-edit",
                                       .Version = cli::kVersionText,
                                       .Usage = kUsage,
                                       .Answered = kEditDone,
                                       .OutputFailed = kEditTrouble,
                                       .UsageFailed = kEditUsageError};

// A piece of the recipe as the command line gives it: a file's text or a line after -e.
struct RecipePiece {
    std::string Source;  // the file's name, or "-e"
    std::string Text;
    int FirstLine = 1;  // its first line in the whole recipe
};

struct EditLine {
    cli::CommandLine Line;  // help, version, an unknown option, --json; Files holds the save
    bool Write = false;
    std::vector<RecipePiece> Pieces;  // in order; the text of a file read later
    std::vector<bool> FromFile;       // per piece: a file's name in Text until it is read
    std::optional<std::string> Problem;
};

// The companions' grammar, with --write and -e LINE besides: the first non-option is the save,
// every other one a recipe file.
EditLine ReadEditLine(const std::vector<std::string>& args) {
    EditLine edit;
    std::vector<std::string> shared;
    bool optionsEnded = false;
    bool saveSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool option = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (option && arg == "--write") {
            edit.Write = true;
        } else if (option && arg == "-e") {
            if (i + 1 == args.size()) {
                edit.Problem = "-e needs a recipe line after it";
                break;
            }
            edit.Pieces.push_back({"-e", args[++i]});
            edit.FromFile.push_back(false);
        } else if (option && arg == "--") {
            optionsEnded = true;
        } else if (option) {
            shared.push_back(arg);
        } else if (!saveSeen) {
            saveSeen = true;
            edit.Line.Files.push_back(arg);
        } else {
            edit.Pieces.push_back({arg, arg});
            edit.FromFile.push_back(true);
        }
    }
    const cli::CommandLine options = cli::ReadCommandLine(shared);
    edit.Line.What = options.What;
    edit.Line.Unknown = options.Unknown;
    edit.Line.Json = options.Json;
    return edit;
}

int Trouble(std::ostream& err, const std::string& message) {
    err << "oskelin-edit: " << message << "\n";
    return kEditTrouble;
}

// The whole recipe, each piece on lines of its own.
std::string Joined(std::vector<RecipePiece>& pieces) {
    std::string text;
    int line = 1;
    for (RecipePiece& piece : pieces) {
        piece.FirstLine = line;
        text += piece.Text;
        if (text.empty() || text.back() != '\n') {
            text += '\n';
        }
        line = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    return text;
}

// A recipe's error, its line counted in the piece it stands in.
std::string ErrorWhere(const recipe::RecipeError& error, const std::vector<RecipePiece>& pieces) {
    const RecipePiece* in = &pieces.front();
    for (const RecipePiece& piece : pieces) {
        if (piece.FirstLine <= error.Line) {
            in = &piece;
        }
    }
    recipe::RecipeError local = error;
    local.Line = error.Line - in->FirstLine + 1;
    return in->Source + ": " + recipe::ErrorText(local);
}

// What stands in the way of writing the save as it was read, or nothing: the checks the windows
// make before every write, without a question to ask, since nobody is there to answer it.
std::optional<std::string> WriteRefusal(const SavedGame& game, const FileStamp& read) {
    if (game.IsReadOnly()) {
        return game.Path() + " is read-only";
    }
    switch (game.CheckPath()) {
        case PathState::Same:
            break;
        case PathState::Removed:
            return game.Path() + " was removed or renamed since it was read";
        case PathState::Replaced:
            return "another file stands at " + game.Path() + " since it was read";
    }
    if (game.Stamp() != read) {
        return game.Path() + " changed since it was read";
    }
    return std::nullopt;
}

}  // namespace

int RunEdit(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    EditLine edit = ReadEditLine(args);
    if (const std::optional<int> answered = cli::AnswerWithoutRunning(kCompanion, edit.Line, out, err)) {
        return *answered;
    }
    if (edit.Problem) {
        return cli::UsageError(kCompanion, err, *edit.Problem);
    }
    if (edit.Line.Files.empty()) {
        return cli::UsageError(kCompanion, err, "no save given");
    }
    if (edit.Pieces.empty()) {
        return cli::UsageError(kCompanion, err, "no recipe given: a recipe file or -e LINE");
    }
    // The recipe is read whole, and every name in it resolved, before the save is opened.
    for (std::size_t i = 0; i < edit.Pieces.size(); ++i) {
        if (!edit.FromFile[i]) {
            continue;
        }
        RecipePiece& piece = edit.Pieces[i];
        if (piece.Source == "-") {
            piece.Text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            continue;
        }
        std::ifstream file(piece.Source, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (!file || file.bad()) {
            return Trouble(err, piece.Source + ": the recipe file cannot be read");
        }
        piece.Text = text.str();
    }
    const Vocabulary tables;
    const std::string text = Joined(edit.Pieces);
    const recipe::ParsedRecipe parsed = recipe::ParseRecipe(text, tables);
    if (parsed.Error) {
        err << "oskelin-edit: " << ErrorWhere(*parsed.Error, edit.Pieces) << "\n";
        return kEditUsageError;
    }

    const std::string& path = edit.Line.Files.front();
    std::string shown;
    recipe::RecipePlan plan;
    bool written = false;
    try {
        SavedGame game;
        if (edit.Write) {
            game.Open(path);
        } else {
            game.OpenReadOnly(path);
        }
        // Taken before the save is read: a change while it is read shows as a change. The save is
        // read whole, at once, and planned in memory: the editors' rules read field by field, and a
        // read of the file for each would cost more than the rest of the run.
        const FileStamp read = game.Stamp();
        SavedGame copy;
        copy.OpenCopy(game.ReadBytes(0, static_cast<std::size_t>(game.Size())), game.Kind(), game.Path());
        const SaveScan scan = ScanOpenedSave(copy);
        recipe::PlannedRecipe planned = recipe::PlanRecipe(*parsed.Parsed, copy, scan, tables);
        if (planned.Error) {
            err << "oskelin-edit: " << ErrorWhere(*planned.Error, edit.Pieces) << "\n";
            return kEditUsageError;
        }
        plan = std::move(planned.Plan);
        if (plan.Refused()) {
            for (const RecordRefusal& refusal : plan.Refusals) {
                err << "oskelin-edit: " << dump::Printable(refusal.RecordName) << ": "
                    << dump::Printable(refusal.Message) << "\n";
            }
        } else if (edit.Write && !plan.Writes.empty()) {
            if (const std::optional<std::string> refusal = WriteRefusal(game, read)) {
                return Trouble(err, *refusal + ": nothing was written");
            }
            try {
                for (const ByteSnapshot& run : plan.Writes) {
                    for (std::size_t i = 0; i < run.Bytes.size(); ++i) {
                        game.WriteByte(run.Offset + static_cast<FileOffset>(i), run.Bytes[i]);
                    }
                }
            } catch (const FileError& error) {
                return Trouble(
                    err, std::string(error.what()) +
                             (game.BytesWritten() > 0 ? ": the save was written in part" : ": nothing was written"));
            }
            written = true;
        }
        if (edit.Line.Json) {
            WriteEditJson(shown, plan, written);
        } else {
            WriteEditText(shown, plan, scan);
        }
    } catch (const FileError& error) {
        return Trouble(err, error.what());
    }
    out.write(shown.data(), static_cast<std::streamsize>(shown.size()));
    out.flush();
    if (!out) {
        return Trouble(err, "cannot write to standard output");
    }
    return plan.Refused() ? kEditRefused : kEditDone;
}

}  // namespace oskelin
