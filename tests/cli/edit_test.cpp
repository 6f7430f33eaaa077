// SPDX-License-Identifier: GPL-3.0-or-later
// oskelin-edit called as the command: a recipe printed without writing, written with --write byte
// for byte, a refused record or a read-only save writing nothing, and a recipe's error placed in
// the file or -e line it stands in. On a copy of the demo save, whose records all pass the
// editors' checks.

#include "cli/edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "support/save_builder.h"
#include "vocabulary/vocabulary.h"

namespace oskelin {
namespace {

using testing::TempSave;
using Bytes = std::vector<std::uint8_t>;

Bytes DemoSave() {
    std::ifstream file(std::string(OSKELIN_DEMO_DIR) + "/DEMO.GM1", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct EditRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};
EditRun Edit(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEdit(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::size_t At(FileOffset offset) { return static_cast<std::size_t>(offset); }
std::uint32_t ReadLittle(const Bytes& bytes, FileOffset offset, int length) {
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) {
        value = (value << 8) | bytes[At(offset) + static_cast<std::size_t>(i)];
    }
    return value;
}
void WriteLittle(Bytes& bytes, FileOffset offset, int length, std::uint32_t value) {
    for (int i = 0; i < length; ++i) {
        bytes[At(offset) + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The two recipes, written: exactly the bytes of the values they name change.
TEST(EditCommand, WritesExactlyTheBytesOfTheValuesARecipeNames) {
    const Bytes before = DemoSave();
    ASSERT_FALSE(before.empty());
    const TempSave save(before, "DEMO.GM1");
    const EditRun run = Edit({"--write", save.Path(), "-e", "resources of player 1: gold = max, lumber += 5", "-e",
                              "heroes of player 1: spell \"Magic Arrow\" = on"});
    EXPECT_EQ(run.Status, kEditDone) << run.Err;
    EXPECT_EQ(run.Err, "");

    Bytes expected = before;
    const FileOffset block = ResourceBlockOffset(1, FileKind::Regular);
    WriteLittle(expected, block + resource_layout::kGold, 4, 1000000);
    const FileOffset lumber = block + resource_layout::kLumber;
    WriteLittle(expected, lumber, 2, ReadLittle(before, lumber, 2) + 5);
    // Every hero the first player lists learns the spell: its flag byte in the record is set.
    SavedGame game;
    game.OpenReadOnly(save.Path());
    const SaveScan scan = ScanOpenedSave(game);
    const Vocabulary tables;
    const auto& names = tables.CombatSpells.Names();
    const int code = tables.CombatSpells.FirstCode() +
                     static_cast<int>(std::find(names.begin(), names.end(), "Magic Arrow") - names.begin());
    int heroes = 0;
    WalkOutline(scan, [&](const OutlineStep& step) {
        if (step.What == OutlineStep::Kind::Hero && step.Player == 1) {
            const std::optional<FileOffset> hero = scan.Heroes.OffsetOf(step.Record.Id);
            ASSERT_TRUE(hero.has_value());
            std::uint8_t& flag = expected[At(*hero + hero_layout::kCombatSpells + code)];
            flag = flag == 0 ? 1 : flag;
            ++heroes;
        }
    });
    ASSERT_GT(heroes, 0);
    EXPECT_EQ(save.Read(), expected);
    EXPECT_NE(run.Out.find("Gold: "), std::string::npos) << run.Out;

    // The same recipe again changes nothing but the lumber, and exits 0.
    const EditRun again = Edit({save.Path(), "-e", "heroes of player 1: spell \"Magic Arrow\" = on"});
    EXPECT_EQ(again.Status, kEditDone);
    EXPECT_EQ(again.Out, "");
}

// Without --write the save is never written, whatever the recipe changes.
TEST(EditCommand, WithoutWritePrintsEveryChangeAndWritesNothing) {
    const Bytes before = DemoSave();
    const TempSave save(before, "DEMO.GM1");
    const auto time = std::filesystem::last_write_time(save.FilePath());
    const EditRun run = Edit({save.Path(), "-e", "resources of player 1: gold = 1234"});
    EXPECT_EQ(run.Status, kEditDone);
    EXPECT_NE(run.Out.find("Player 1 - "), std::string::npos);
    EXPECT_NE(run.Out.find("Gold: "), std::string::npos);
    EXPECT_NE(run.Out.find(" \u2192 1234\n"), std::string::npos) << run.Out;
    EXPECT_EQ(save.Read(), before);
    EXPECT_EQ(std::filesystem::last_write_time(save.FilePath()), time);

    const EditRun json = Edit({"--json", save.Path(), "-e", "resources of player 1: gold = 1234"});
    EXPECT_EQ(json.Status, kEditDone);
    EXPECT_EQ(
        json.Out.rfind("{\n  \"format\": 1,\n  \"written\": false,\n  \"changes\": [\n    {\"kind\": \"resources\", "
                       "\"id\": 1, \"player\": 1, ",
                       0),
        0u)
        << json.Out;
}

// A refusal anywhere writes nothing, and each refusal is on standard error; a read-only save is
// not written; each status is the one the usage names.
TEST(EditCommand, RefusesAndWritesNothingWhenARecordOrTheSaveStandsInTheWay) {
    const Bytes before = DemoSave();
    const TempSave save(before, "DEMO.GM1");
    const EditRun refused = Edit({"--write", save.Path(), "-e", "resources of player 1: lumber = 5", "-e",
                                  "resources of player 1: gold = 2000000"});
    EXPECT_EQ(refused.Status, kEditRefused);
    EXPECT_NE(refused.Err.find("oskelin-edit: Resources of Player 1"), std::string::npos) << refused.Err;
    EXPECT_NE(refused.Err.find("Gold"), std::string::npos) << refused.Err;
    EXPECT_EQ(save.Read(), before);

    std::filesystem::permissions(save.FilePath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const EditRun readOnly = Edit({"--write", save.Path(), "-e", "resources of player 1: lumber = 5"});
    std::filesystem::permissions(save.FilePath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    if (readOnly.Status != kEditDone) {  // root writes a file without write permission
        EXPECT_EQ(readOnly.Status, kEditTrouble);
        EXPECT_NE(readOnly.Err.find("is read-only: nothing was written"), std::string::npos) << readOnly.Err;
        EXPECT_EQ(save.Read(), before);
    }

    const EditRun missing = Edit({"--write", save.Path() + ".missing", "-e", "resources of player 1: lumber = 5"});
    EXPECT_EQ(missing.Status, kEditTrouble);
}

// A recipe's error names the piece it stands in, and its line there; nothing is read or written.
TEST(EditCommand, PlacesARecipesErrorInItsFileOrLine) {
    const Bytes before = DemoSave();
    const TempSave save(before, "DEMO.GM1");
    const std::filesystem::path recipe = save.FilePath().parent_path() / "max.recipe";
    std::ofstream(recipe) << "# every resource\nresources of player 1: all = max\n";
    struct Case {
        std::vector<std::string> Args;
        int Status;
        std::string Err;
    };
    const std::vector<Case> cases = {
        {{save.Path(), recipe.string(), "-e", "hero 0: atack = 1"},
         kEditUsageError,
         "oskelin-edit: -e: Line 1, column 9: "},
        {{save.Path(), "-", "-e", "hero 0: attack = 1"}, kEditUsageError, "oskelin-edit: -: Line 2, column "},
        {{save.Path(), "-e", "hero \"Nobody\": attack = 1"}, kEditUsageError, "oskelin-edit: -e: Line 1, column "},
        {{save.Path()}, kEditUsageError, "oskelin-edit: no recipe given: a recipe file or -e LINE\nUsage: "},
        {{}, kEditUsageError, "oskelin-edit: no save given\nUsage: "},
        {{save.Path(), "-e"}, kEditUsageError, "oskelin-edit: -e needs a recipe line after it\nUsage: "},
        {{"--force", save.Path()}, kEditUsageError, "oskelin-edit: unknown option --force\nUsage: "},
        {{save.Path(), recipe.string() + ".missing"}, kEditTrouble, "oskelin-edit: "},
    };
    for (const Case& c : cases) {
        const EditRun run = Edit(c.Args, "hero 0: attack = 1\nhero 0: skil Luck = 1\n");
        EXPECT_EQ(run.Status, c.Status) << run.Err;
        EXPECT_EQ(run.Err.rfind(c.Err, 0), 0u) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
    // Pieces are read in order, as one recipe: the file's line, then the -e line.
    const EditRun both = Edit({save.Path(), recipe.string(), "-e", "resources of player 1: gold = 7"});
    EXPECT_EQ(both.Status, kEditDone) << both.Err;
    EXPECT_NE(both.Out.find("Gold: "), std::string::npos);
    EXPECT_NE(both.Out.find(" \u2192 7\n"), std::string::npos) << both.Out;
    EXPECT_EQ(save.Read(), before);
}

}  // namespace
}  // namespace oskelin
