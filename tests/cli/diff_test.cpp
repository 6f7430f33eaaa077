// SPDX-License-Identifier: GPL-3.0-or-later
// oskelin-diff's two forms and its command: the lines and the JSON a comparison prints, and the
// exit statuses with two saves on disk.

#include "cli/diff.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "support/json_check.h"
#include "support/save_builder.h"

namespace oskelin {
namespace {

using testing::SaveBuilder;
using testing::TempSave;
using Bytes = std::vector<std::uint8_t>;

// Player 1's lumber, a two-byte word in that player's resource block. The offsets come from the
// layout functions, so the expected JSON below is built from them too, not from fixed numbers.
const FileOffset kLumber = ResourceBlockOffset(1, FileKind::Regular) + resource_layout::kLumber;
// Codes take one byte a slot and counts two, so the second slot is at +1 here and at +2 in the
// counts.
const FileOffset kTroop2 = HeroRecordOffset(0, FileKind::Regular) + hero_layout::kTroopCodes + 1;
const FileOffset kTroop2Count = HeroRecordOffset(0, FileKind::Regular) + hero_layout::kTroopCounts + 2;

// A player whose name holds a control character, with Lord Kilburn.
Bytes Save() {
    // The builder's filler has to come out the same on each call, because Turned() starts from a
    // second Save() and the tests expect no differences beyond the pokes.
    SaveBuilder builder(FileKind::Regular);
    // The hex escape ends at the n, which is not a hex digit; a letter from a to f there would be
    // read as part of the escape.
    builder.Player("An\x1bn", {0});
    // These places are set explicitly because they would otherwise hold filler, and the old values
    // 10, Archer 10 and 00 are spelled out in the expected output.
    builder.Word(kLumber, 10).Byte(kTroop2, 1).Word(kTroop2Count, 10).Byte(900, 0);
    return builder.Bytes();
}

// The same save after a turn: lumber, the second troop slot's creature and count, a byte outside
// every field, and two more bytes at the end.
Bytes Turned() {
    Bytes bytes = Save();
    const auto poke = [&bytes](FileOffset at, std::uint8_t value) { bytes[static_cast<std::size_t>(at)] = value; };
    // Words are stored low byte first: 0x0309 is 3 * 256 + 9 = 777. The old 10 is 0A 00, so both
    // bytes change.
    poke(kLumber, 0x09);  // 777
    poke(kLumber + 1, 0x03);
    poke(kTroop2, 2);
    // Only the low byte needs a write, since the old count of 10 left the high byte at 0.
    poke(kTroop2Count, 12);
    poke(900, 0xAB);
    bytes.push_back(1);
    bytes.push_back(2);
    return bytes;
}

struct CommandRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs the command in-process with string streams in place of standard output and error. The
// arguments start after the program's name.
CommandRun RunWith(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.Status = RunDiff(args, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

// GoogleTest builds a new fixture for each test, so every test gets its own pair of files. Both
// names end in .GM1, which makes them regular saves.
class DiffCommand : public ::testing::Test {
protected:
    TempSave old_{Save(), "OLD.GM1"};
    TempSave new_{Turned(), "NEW.GM1"};
};

TEST_F(DiffCommand, TextHasOneLineForEachDifferenceWithControlCharactersAsQuestionMarks) {
    const CommandRun run = RunWith({old_.Path(), new_.Path()});
    EXPECT_EQ(run.Status, kDiffDifferent);
    EXPECT_EQ(run.Err, "");
    // The order is not by offset alone: 900 lies before hero 0's record at 1958, yet its line
    // follows the player's. The creature and its count make one line, although their bytes lie
    // apart.
    EXPECT_EQ(run.Out,
              "Player 1 - An?n, Lord Kilburn, Troop slot 2: Archer 10 \u2192 Ranger 12\n"
              "Player 1 - An?n, Resources, Lumber: 10 \u2192 777\n"
              "Offset 900: 00 \u2192 AB\n"
              "File size: 20000 bytes \u2192 20002 bytes\n");
}

TEST_F(DiffCommand, JsonHasEveryKeyOfEveryDifferenceOnItsLine) {
    const CommandRun run = RunWith({"--json", old_.Path(), new_.Path()});
    EXPECT_EQ(run.Status, kDiffDifferent);
    EXPECT_TRUE(testing::IsJson(run.Out)) << run.Out;
    const std::string troop = std::to_string(kTroop2);
    const std::string count = std::to_string(kTroop2Count);
    const std::string lumber = std::to_string(kLumber);
    // The troop slot is one difference with two runs, and its outer offset and length repeat the
    // first run. The count's run is the whole two-byte word, though only its low byte changed.
    // Keys that do not apply are null instead of missing, and the control character is escaped
    // here, not replaced by a question mark. The file size difference starts at 20000, the first
    // added byte.
    EXPECT_EQ(
        run.Out,
        "{\n"
        "  \"format\": 1,\n"
        "  \"differences\": [\n"
        "    {\"offset\": " +
            troop + ", \"length\": 1, \"runs\": [{\"offset\": " + troop + ", \"length\": 1}, {\"offset\": " + count +
            ", \"length\": 2}], \"player\": {\"number\": 1, \"name\": \"An\\u001Bn\"}, \"hero\": {\"id\": 0, "
            "\"name\": \"Lord Kilburn\"}, \"castle\": null, \"field\": \"Troop slot 2\", \"old\": \"Archer 10\", "
            "\"new\": \"Ranger 12\"},\n"
            "    {\"offset\": " +
            lumber + ", \"length\": 2, \"runs\": [{\"offset\": " + lumber +
            ", \"length\": 2}], \"player\": {\"number\": 1, \"name\": \"An\\u001Bn\"}, \"hero\": null, "
            "\"castle\": null, \"field\": \"Lumber\", \"old\": \"10\", \"new\": \"777\"},\n"
            "    {\"offset\": 900, \"length\": 1, \"runs\": [{\"offset\": 900, \"length\": 1}], \"player\": null, "
            "\"hero\": null, \"castle\": null, \"field\": null, \"old\": \"00\", \"new\": \"AB\"},\n"
            "    {\"offset\": 20000, \"length\": 2, \"runs\": [{\"offset\": 20000, \"length\": 2}], \"player\": "
            "null, \"hero\": null, \"castle\": null, \"field\": \"File size\", \"old\": \"20000 bytes\", "
            "\"new\": \"20002 bytes\"}\n"
            "  ]\n"
            "}\n");
}

TEST_F(DiffCommand, TheSameSavePrintsNoDifferenceAndExitsZero) {
    const CommandRun text = RunWith({old_.Path(), old_.Path()});
    EXPECT_EQ(text.Status, kDiffSame);
    EXPECT_EQ(text.Out, "");
    // The option stands between the files here, so its place does not matter. Unlike the text
    // form, JSON prints a complete document even with nothing to list.
    const CommandRun json = RunWith({old_.Path(), "--json", old_.Path()});
    EXPECT_EQ(json.Status, kDiffSame);
    EXPECT_EQ(json.Out, "{\n  \"format\": 1,\n  \"differences\": []\n}\n");
}

// --recipe: a line for the resources, whose editor takes the new lumber; Lord Kilburn's record of
// random bytes holds values its editor refuses, so his line is left out, commented out after the
// editor's message; what no line sets follows as comments, as the text form names it.
TEST_F(DiffCommand, RecipeSetsWhatAnEditorSetsAndNamesTheRestInComments) {
    namespace R = resource_layout;
    const FileOffset block = ResourceBlockOffset(1, FileKind::Regular);
    Bytes before = Save();
    // Filler in these words could be refused by the resource editor, which would turn the expected
    // lumber line into a comment. Each gets the small value 5; lumber already holds 10 from
    // Save().
    for (const FileOffset word : {R::kMercury, R::kOre, R::kSulfur, R::kCrystal, R::kGems}) {
        before[static_cast<std::size_t>(block + word)] = 5;
        before[static_cast<std::size_t>(block + word + 1)] = 0;
    }
    // Gold is four bytes wide, unlike the two-byte words above.
    std::fill_n(before.begin() + block + R::kGold, 4, std::uint8_t{0});
    Bytes after = Turned();
    // Turned() still has filler in this block, so without the copy every resource set above would
    // differ as well. The copy also puts lumber back to 10, which is why 777 is written again
    // after it.
    std::copy_n(before.begin() + block, R::kBlockSize, after.begin() + block);
    after[static_cast<std::size_t>(kLumber)] = 0x09;  // 777
    after[static_cast<std::size_t>(kLumber + 1)] = 0x03;
    const TempSave older(before, "OLD.GM1");
    const TempSave newer(after, "NEW.GM1");

    const CommandRun run = RunWith({"--recipe", older.Path(), newer.Path()});
    EXPECT_EQ(run.Status, kDiffDifferent);
    EXPECT_EQ(run.Err, "");
    EXPECT_THAT(run.Out, ::testing::StartsWith("resources of player 1: lumber = 777\n# Lord Kilburn - "));
    // The editor's own message follows this text and is left unchecked.
    EXPECT_THAT(run.Out, ::testing::HasSubstr(" is left out, its editor refuses it: "));
    EXPECT_THAT(run.Out,
                ::testing::HasSubstr("\n# hero 0: troop 2 = Ranger 12\n# These differences stay as they are:\n"
                                     "# Player 1 - An?n, Lord Kilburn, Troop slot 2: Archer 10 \u2192 Ranger 12\n"));
    EXPECT_THAT(run.Out,
                ::testing::EndsWith("\n# Offset 900: 00 \u2192 AB\n# File size: 20000 bytes \u2192 20002 bytes\n"));

    const CommandRun same = RunWith({"--recipe", older.Path(), older.Path()});
    EXPECT_EQ(same.Status, kDiffSame);
    EXPECT_EQ(same.Out, "");
}

TEST_F(DiffCommand, TroubleExitsTwoWithAMessageAndNothingPrinted) {
    // The bytes are those of a regular save; the .GMC name alone makes it count as a campaign
    // save.
    const TempSave campaign(Save(), "NEW.GMC");
    // A folder stands in for a file that cannot be read. Its message depends on the system, so the
    // last case checks only the program's prefix.
    const std::string folder = std::filesystem::path(old_.Path()).parent_path().string();
    // Each message is the start of the expected error text. Where it ends in "Usage: ", the usage
    // has to follow the complaint, as it does for wrong arguments.
    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{old_.Path()}, "oskelin-diff: two files are needed, the old one and the new one\nUsage: "},
        {{old_.Path(), new_.Path(), new_.Path()}, "oskelin-diff: two files at a time\nUsage: "},
        {{"--text", old_.Path(), new_.Path()}, "oskelin-diff: unknown option --text\nUsage: "},
        {{"--recipe", "--json", old_.Path(), new_.Path()},
         "oskelin-diff: --json and --recipe are two forms: one at a time\nUsage: "},
        {{old_.Path(), campaign.Path()},
         "oskelin-diff: " + old_.Path() + " is a regular save and " + campaign.Path() +
             " a campaign save: a regular and a campaign save are not compared\n"},
        {{folder, new_.Path()}, "oskelin-diff: "},
    };
    for (const auto& c : cases) {
        const CommandRun run = RunWith(c.Args);
        EXPECT_EQ(run.Status, kDiffTrouble) << c.Message;
        EXPECT_EQ(run.Out, "");
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with check.
        EXPECT_EQ(run.Err.rfind(c.Message, 0), 0U) << run.Err;
    }
}

}  // namespace
}  // namespace oskelin
