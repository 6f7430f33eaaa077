// SPDX-License-Identifier: GPL-3.0-or-later
// How long a recipe takes to read and to plan against a full save: six players of eight heroes
// each (every hero a kingdom can list) and all 36 castles owned, with a recipe that changes every
// listed record (every hero, castle and player's resources), the values to write and the changes
// listed record by record.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdoms.h"
#include "records/recipe.h"
#include "support/save_builder.h"
#include "vocabulary/castle_types.h"

namespace {

using namespace oskelin;
using oskelin::testing::SaveBuilder;

// Records whose values an Update writes back unchanged, so that the recipe is planned through.
std::vector<std::uint8_t> FullSave() {
    SaveBuilder builder(FileKind::Regular, SaveBuilder::kDefaultSize, 3);
    for (int p = 0; p < kMaxPlayers; ++p) {
        std::vector<std::uint8_t> heroes;
        for (int h = 0; h < kHeroCellsPerKingdom; ++h) {
            heroes.push_back(static_cast<std::uint8_t>(p * kHeroCellsPerKingdom + h));
        }
        builder.Player("Player" + std::to_string(p + 1), heroes);
    }
    for (int c = 0; c < kCastleCount; ++c) {
        builder.Castle("Castle " + std::to_string(c), static_cast<std::uint8_t>(c % kMaxPlayers),
                       static_cast<std::uint8_t>(c % CastleTypeTable::kSize));
    }
    for (int h = 0; h < kHeroCount; ++h) {
        const FileOffset record = HeroRecordOffset(h, FileKind::Regular);
        for (FileOffset at = hero_layout::kFirstByte; at < hero_layout::kEndByte; ++at) {
            builder.Byte(record + at, at >= hero_layout::kArtifacts ? kEmptyArtifactSlot : 0);
        }
    }
    for (int c = 0; c < kCastleCount; ++c) {
        const FileOffset record = CastleRecordOffset(c, FileKind::Regular);
        for (FileOffset at = castle_layout::kGarrisonCodes; at <= castle_layout::kMageGuildLevel; ++at) {
            builder.Byte(record + at, 0);
        }
    }
    return builder.Bytes();
}

constexpr const char* kEveryRecord =
    "resources: all = max\n"
    "heroes: attack = 12, knowledge += 2, skill Luck = 3, troop 1 = Archer 40, artifact 1 = \"Dragon Sword\",\n"
    "  spells combat = all\n"
    "castles: garrison 1 = Pikemen 20, buildings = all, dwellings = all\n";

void PlanEveryRecord(benchmark::State& state) {
    const Vocabulary tables;
    SavedGame game;
    game.OpenCopy(FullSave(), FileKind::Regular);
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
