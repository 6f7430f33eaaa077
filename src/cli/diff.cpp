// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/diff.h"

#include <algorithm>
#include <ostream>

#include "cli/command_line.h"
#include "cli/json_writer.h"
#include "cli/version.h"
#include "records/recipe.h"
#include "records/save_text.h"
#include "records/save_view.h"

namespace oskelin {

// Compares two saved games and prints their differences as text, JSON or a recipe. RunDiff settles
// the command line first, then opens both saves read-only, compares them and renders the chosen
// form into a string, which goes to the output stream only once it is complete. Both writers
// append to the string they are given, so they can be used without a stream. The exit status comes
// from the comparison, whichever form was printed.
void WriteDiffText(std::string& out, const SaveComparison& comparison) {
    // Only capacity: ten differences reserve 800 more bytes, and longer lines still make the
    // string grow.
    out.reserve(out.size() + 80 * comparison.Differences.size());
    for (const SaveDifference& difference : comparison.Differences) {
        // Marks where this line begins, so that the check and the rewrite below leave the earlier
        // lines alone.
        const std::size_t start = out.size();
        difference.AppendText(out);
        // Most lines hold no control character and stay as they are.
        const bool plain = std::none_of(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), [](char c) {
            // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a
            // control character without the cast.
            const auto b = static_cast<unsigned char>(c);
            // 0xC2 leads the UTF-8 form of U+0080 to U+00BF, which includes the control characters
            // up to U+009F. A harmless sign such as U+00A9 is caught too, which only costs the
            // slower path.
            return b < 0x20 || b == 0x7F || b == 0xC2;
        });
        if (!plain) {
            // Copied out first, because the resize cuts this text off the string.
            const std::string line = out.substr(start);
            out.resize(start);
            out += dump::Printable(line);
        }
        // Added after the check: a newline is below 0x20 and would make every line fail it.
        out += '\n';
    }
}

namespace {

// The key is written before the item is looked at, so a missing item gives null rather than no
// key. The number's own key varies: "number" for a player, "id" for a hero or castle.
void WriteItem(dump::JsonWriter& json, const char* key, const std::optional<ComparedItem>& item,
               const char* numberKey) {
    json.Key(key);
    if (!item) {
        json.Null();
        return;
    }
    json.BeginObject(true);
    json.Field(numberKey, item->Number);
    json.Field("name", item->Name);
    json.EndObject();
}

}  // namespace

void WriteDiffJson(std::string& out, const SaveComparison& comparison) {
    dump::JsonWriter json(out);
    json.BeginObject();
    json.Field("format", kDiffJsonFormat);
    json.Key("differences");
    json.BeginArray();
    for (const SaveDifference& difference : comparison.Differences) {
        json.BeginObject(true);
        // The top-level offset and length repeat the first run only, not the whole span: runs at
        // 100 (length 2) and 110 (length 1) give 100 and 2. Each difference must hold at least one
        // run, since front() on an empty list is undefined.
        json.Field("offset", difference.Bytes.front().First);
        json.Field("length", difference.Bytes.front().Length);
        json.Key("runs");
        json.BeginArray();
        for (const ByteRange& run : difference.Bytes) {
            json.BeginObject(true);
            json.Field("offset", run.First);
            json.Field("length", run.Length);
            json.EndObject();
        }
        json.EndArray();
        WriteItem(json, "player", difference.Player, "number");
        WriteItem(json, "hero", difference.Hero, "id");
        WriteItem(json, "castle", difference.Castle, "id");
        json.Key("field");
        // Bytes outside every field have no field name to give, so the key gets null.
        if (difference.What == SaveDifference::Kind::OtherBytes) {
            json.Null();
        } else {
            json.Value(difference.Field);
        }
        json.Field("old", difference.Old);
        json.Field("new", difference.New);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.Finish();
}

namespace {

constexpr const char* kUsage =
    "Usage: oskelin-diff [--json | --recipe] OLD NEW\n"
    "Prints what differs between two saved games of one kind (.GM1 or .GMC): each value by its\n"
    "player, record and field with both values as the editor shows them, then the bytes outside\n"
    "every field, then the size. Both files are opened read-only and never changed.\n"
    "\n"
    "  --json     print one JSON object instead of text\n"
    "  --recipe   print the recipe that makes OLD's editable values NEW's, one line per record,\n"
    "             with a comment line (#) for each difference it leaves: what no editor sets\n"
    "             (a hero's class, an emptied artifact slot, a name, bytes outside every field)\n"
    "             and the records whose editor refuses the change\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 the saves are the same, 1 they differ, 2 trouble (a file that cannot be\n"
    "read, a usage error, or a regular and a campaign save).\n";

// Both failures are set to 2, because Companion's default of 1 for a failed output would here mean
// that the saves differ.
constexpr cli::Companion kCompanion = {.Name = "oskelin-diff",
                                       .Version = cli::kVersionText,
                                       .Usage = kUsage,
                                       .Answered = kDiffSame,
                                       .OutputFailed = kDiffTrouble,
                                       .UsageFailed = kDiffTrouble};

constexpr std::string_view kRecipeOption = "--recipe";

// Leaves out the usage text, unlike cli::UsageError, though both end in the same status.
int Trouble(std::ostream& err, const std::string& message) {
    err << "oskelin-diff: " << message << "\n";
    return kDiffTrouble;
}

}  // namespace

int RunDiff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const cli::CommandLine line = cli::ReadCommandLine(args, {kRecipeOption});
    // Comes before the checks on forms and files, so that --help works without any file.
    if (const std::optional<int> answered = cli::AnswerWithoutRunning(kCompanion, line, out, err)) {
        return *answered;
    }
    const std::vector<std::string>& files = line.Files;
    const bool asJson = line.Json;
    const bool asRecipe = line.Has(kRecipeOption);
    if (asJson && asRecipe) {
        return cli::UsageError(kCompanion, err, "--json and --recipe are two forms: one at a time");
    }
    if (files.size() != 2) {
        return cli::UsageError(
            kCompanion, err,
            files.size() < 2 ? "two files are needed, the old one and the new one" : "two files at a time");
    }

    // Declared outside the try block: both saves are gone by the time the text is written out.
    std::string text;
    bool same = false;
    try {
        SavedGame older;
        older.OpenReadOnly(files[0]);
        SavedGame newer;
        newer.OpenReadOnly(files[1]);
        if (older.Kind() != newer.Kind()) {
            return Trouble(err, files[0] + " is a " + dump::KindText(older.Kind()) + " save and " + files[1] + " a " +
                                    dump::KindText(newer.Kind()) +
                                    " save: a regular and a campaign save are not compared");
        }
        const Vocabulary tables;
        const SaveComparison comparison = CompareSaves(older, newer, tables);
        // The recipe is worked out from the saves themselves, but the exit status needs this
        // comparison in every form.
        same = comparison.Same();
        if (asRecipe) {
            text = recipe::DiffRecipe(older, newer, tables);
        } else if (asJson) {
            WriteDiffJson(text, comparison);
        } else {
            WriteDiffText(text, comparison);
        }
    } catch (const FileError& error) {
        // Nothing has been printed yet at this point, so a failed read leaves standard output
        // empty.
        return Trouble(err, error.what());
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Buffered output may fail only when flushed, so the stream is tested after this.
    out.flush();
    if (!out) {
        return Trouble(err, "cannot write to standard output");
    }
    return same ? kDiffSame : kDiffDifferent;
}

}  // namespace oskelin
