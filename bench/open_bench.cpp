// SPDX-License-Identifier: GPL-3.0-or-later
// How long opening a full-size save and building its tables takes, and how long reading one
// hero's whole record takes. Every value is a positioned access to the file, so besides the
// time each benchmark reports how many file accesses one run makes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "format/hero_record.h"
#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "support/save_builder.h"
#include "vocabulary/castle_types.h"

namespace {

using namespace oskelin;
using oskelin::testing::TempSave;

// A full game: six players with eight heroes each (ids 0 to 47) and all 36 castles named and
// owned, so that every scan runs to its longest.
const TempSave& FullSave(FileKind kind) {
    auto make = [](FileKind k) {
        return new TempSave(testing::FullSave(7, false, k), k == FileKind::Regular ? "BENCH.GM1" : "BENCH.GMC");
    };
    // Never destroyed while benchmarks may still run; the folder goes with the process's end.
    static const TempSave* regular = make(FileKind::Regular);
    static const TempSave* campaign = make(FileKind::Campaign);
    return kind == FileKind::Regular ? *regular : *campaign;
}

FileKind KindOf(const benchmark::State& state) { return state.range(0) == 0 ? FileKind::Regular : FileKind::Campaign; }

void OpenAndAllScans(benchmark::State& state) {
    const std::string path = FullSave(KindOf(state)).Path();
    SavedGame game;
    SaveScan scan;
    for (auto _ : state) {
        game.Open(path);
        scan = ScanOpenedSave(game);
        benchmark::DoNotOptimize(scan);
        benchmark::ClobberMemory();
    }
    if (scan.Kingdoms.PlayerCount != kMaxPlayers || scan.Castles.CastleCount != kCastleCount) {
        state.SkipWithError("the synthetic save did not scan as six players and 36 castles");
    }
    // Open resets the count, so this is what one open and its scans cost.
    state.counters["file_accesses_per_open"] = static_cast<double>(game.AccessCount());
}
BENCHMARK(OpenAndAllScans)->Name("open and all scans")->ArgName("campaign")->Arg(0)->Arg(1);

void FullHeroRead(benchmark::State& state) {
    const FileKind kind = KindOf(state);
    SavedGame game;
    game.Open(FullSave(kind).Path());
    const FileOffset hero = HeroRecordOffset(47, kind);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadHeroAttributes(game, hero));
        benchmark::DoNotOptimize(ReadHeroSkills(game, hero));
        benchmark::DoNotOptimize(ReadHeroTroops(game, hero));
        benchmark::DoNotOptimize(ReadHeroArtifacts(game, hero));
        benchmark::DoNotOptimize(ReadHeroSpells(game, hero));
    }
    state.counters["file_accesses_per_read"] =
        state.iterations() == 0 ? 0.0
                                : static_cast<double>(game.AccessCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(FullHeroRead)->Name("full hero read")->ArgName("campaign")->Arg(0)->Arg(1);

}  // namespace
