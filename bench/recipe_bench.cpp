// SPDX-License-Identifier: GPL-3.0-or-later
// How long a recipe takes to read and to plan against a full save: six players of eight heroes
// each (every hero a kingdom can list) and all 36 castles owned, with a recipe that changes every
// listed record (every hero, castle and player's resources), the values to write and the changes
// listed record by record.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "records/recipe.h"
#include "support/save_builder.h"

namespace {

using namespace oskelin;

constexpr const char* kEveryRecord =
    "resources: all = max\n"
    "heroes: attack = 12, knowledge += 2, skill Luck = 3, troop 1 = Archer 40, artifact 1 = \"Dragon Sword\",\n"
    "  spells combat = all\n"
    "castles: garrison 1 = Pikemen 20, buildings = all, dwellings = all\n";

void PlanEveryRecord(benchmark::State& state) {
    const Vocabulary tables;
    SavedGame game;
    game.OpenCopy(oskelin::testing::FullSave(3, true), FileKind::Regular);
    const SaveScan scan = ScanOpenedSave(game);
    const recipe::ParsedRecipe parsed = recipe::ParseRecipe(kEveryRecord, tables);
    std::size_t records = 0;
    for (auto _ : state) {
        const recipe::PlannedRecipe planned = recipe::PlanRecipe(*parsed.Parsed, game, scan, tables);
        records = planned.Plan.Records.size();
        if (planned.Error || planned.Plan.Refused() || planned.Plan.Writes.empty()) {
            state.SkipWithError("the recipe did not plan every record");
            break;
        }
        benchmark::DoNotOptimize(planned);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(PlanEveryRecord)->Unit(benchmark::kMillisecond);

void ReadRecipe(benchmark::State& state) {
    const Vocabulary tables;
    for (auto _ : state) {
        benchmark::DoNotOptimize(recipe::ParseRecipe(kEveryRecord, tables));
    }
}
BENCHMARK(ReadRecipe)->Unit(benchmark::kMicrosecond);

}  // namespace
