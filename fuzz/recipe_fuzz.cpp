// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for recipes, read and planned against a save. The input is
//   byte 0     bit 0: the ground's records hold values an Update writes back unchanged (else the
//              builder's random bytes, which the editors refuse now and then)
//   the rest   the recipe's text
// The ground is a full save: six players of eight heroes each and all 36 castles owned.
// The target reads the recipe, plans it, and checks what must hold for any text:
// - nothing crashes, throws, leaks or hits undefined behaviour (the sanitizers watch for that);
// - a recipe that does not read, or names no record of the save, has an error at a line and a
//   column inside the text, and plans nothing;
// - a planned recipe writes only inside the records it lists, each a record the outline lists,
//   and writes nothing once any record is refused;
// - planning changes nothing in the save.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "format/hero_record.h"
#include "format/kingdoms.h"
#include "records/recipe.h"
#include "support/save_builder.h"

namespace {

using namespace oskelin;
using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "recipe_fuzz: %s\n", what);
    std::abort();
}

void Require(bool holds, const char* what) {
    if (!holds) {
        Broken(what);
    }
}

struct Ground {
    Bytes Save;
    SavedGame Game;
    SaveScan Scan;

    explicit Ground(bool sound) : Save(testing::FullSave(11, sound)) {
        Game.OpenCopy(Save, FileKind::Regular);
        Scan = ScanOpenedSave(Game);
    }
};

// The lines of the text, as the recipe counts them.
int LineCount(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

void RequirePosition(const recipe::RecipeError& error, std::string_view text) {
    Require(error.Line >= 1 && error.Line <= LineCount(text), "an error's line lies outside the text");
    Require(error.Column >= 1 && static_cast<std::size_t>(error.Column) <= text.size() + 1,
            "an error's column lies outside its line");
    Require(!error.Message.empty(), "an error without a message");
}

// The bytes an Update of the record may touch.
ByteRange Span(const RecordIdentity& record, const SaveScan& scan) {
    if (record.What == RecordIdentity::Kind::Hero) {
        return HeroRecordSpan(*scan.Heroes.OffsetOf(record.Id));
    }
    return RecordBytes(record, scan, FileKind::Regular);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Vocabulary tables;
    static Ground sound(true);
    static Ground random(false);
    if (size < 1) {
        return 0;
    }
    Ground& ground = (data[0] & 1) != 0 ? sound : random;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const recipe::ParsedRecipe parsed = recipe::ParseRecipe(text, tables);
    if (parsed.Error) {
        Require(!parsed.Parsed, "a recipe with an error was read");
        RequirePosition(*parsed.Error, text);
        return 0;
    }
    Require(parsed.Parsed != nullptr, "a recipe without an error was not read");
    recipe::PlannedRecipe planned;
    try {
        planned = recipe::PlanRecipe(*parsed.Parsed, ground.Game, ground.Scan, tables);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Broken("planning threw on a save in memory");
    }
    if (planned.Error) {
        RequirePosition(*planned.Error, text);
        Require(planned.Plan.Writes.empty(), "a recipe with an error plans writes");
        return 0;
    }
    std::vector<RecordIdentity> listed;
    WalkOutline(ground.Scan, [&listed](const OutlineStep& step) {
        if (step.What == OutlineStep::Kind::Hero || step.What == OutlineStep::Kind::Castle ||
            step.What == OutlineStep::Kind::Resources) {
            listed.push_back(step.Record);
        }
    });
    for (const RecordIdentity& record : planned.Plan.Records) {
        Require(std::find(listed.begin(), listed.end(), record) != listed.end(), "a record the outline lists not");
    }
    Require(!planned.Plan.Refused() || planned.Plan.Writes.empty(), "a refused recipe plans writes");
    for (const ByteSnapshot& write : planned.Plan.Writes) {
        Require(!write.Bytes.empty(), "an empty write");
        const FileOffset end = write.Offset + static_cast<FileOffset>(write.Bytes.size());
        const bool inside = std::any_of(planned.Plan.Records.begin(), planned.Plan.Records.end(), [&](const auto& r) {
            const ByteRange span = Span(r, ground.Scan);
            return write.Offset >= span.First && end <= span.First + span.Length;
        });
        Require(inside, "a write outside the records the recipe lists");
        for (std::size_t i = 0; i < write.Bytes.size(); ++i) {
            Require(ground.Save[static_cast<std::size_t>(write.Offset) + i] != write.Bytes[i],
                    "a write of a byte that does not differ");
        }
    }
    Require(ground.Game.ReadBytes(0, ground.Save.size()) == ground.Save, "planning changed the save");
    return 0;
}
