// How long oskelin-dump takes for a full-size save, from opening the file to the finished text or
// JSON (the process start aside), and how many file accesses one dump makes.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/dump.h"
#include "format/kingdoms.h"
#include "support/save_builder.h"

namespace {

using namespace oskelin;
using oskelin::testing::SaveBuilder;
using oskelin::testing::TempSave;

// Six players with eight heroes each (ids 0 to 47) and all 36 castles named and owned; every
// record holds random bytes, so that slots, artifacts and spells are full of values to print.
const TempSave& FullSave() {
    static const TempSave* save = [] {
        SaveBuilder builder(FileKind::Regular);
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
        // Never destroyed while benchmarks may still run; the folder goes with the process's end.
        return new TempSave(builder.Bytes(), "BENCH.GM1");
    }();
    return *save;
}

void DumpFullSave(benchmark::State& state) {
    const DumpFormat format = state.range(0) == 0 ? DumpFormat::Text : DumpFormat::Json;
    const std::string path = FullSave().Path();
    Vocabulary tables;
    tables.FillAtStartUp();
    tables.HeroNames.Fill();
    SavedGame game;
    std::size_t bytes = 0;
    for (auto _ : state) {
        game.OpenReadOnly(path);
        std::ostringstream out;
        DumpSave(game, tables, out, format);
        bytes = out.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
    // Opening resets the count, so this is what one dump costs.
    state.counters["file_accesses_per_dump"] = static_cast<double>(game.AccessCount());
}
BENCHMARK(DumpFullSave)
    ->Name("dump of a full-size save")
    ->ArgName("json")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
