// SPDX-License-Identifier: GPL-3.0-or-later
// How long the comparison of two full-size saves takes, from opening both files to the list of
// differences, and to the finished text or JSON (the process start and the tables aside): two
// saves a turn apart, and two saves in which every record differs, the most a comparison names.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "cli/diff.h"
#include "format/kingdoms.h"
#include "support/save_builder.h"
#include "vocabulary/castle_types.h"

namespace {

using namespace oskelin;
using oskelin::testing::FullSave;
using oskelin::testing::TempSave;

// The same save after a turn: some two hundred bytes changed here and there.
std::vector<std::uint8_t> AfterATurn(std::vector<std::uint8_t> save) {
    std::mt19937 random(11);
    for (int i = 0; i < 200; ++i) {
        save[random() % save.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
    }
    return save;
}

// Never destroyed while benchmarks may still run; the folders go with the process's end.
const TempSave& Old() {
    static const TempSave* save = new TempSave(FullSave(3), "OLD.GM1");
    return *save;
}
const TempSave& Turned() {
    static const TempSave* save = new TempSave(AfterATurn(FullSave(3)), "TURNED.GM1");
    return *save;
}
const TempSave& Other() {
    static const TempSave* save = new TempSave(FullSave(4), "OTHER.GM1");
    return *save;
}

void CompareFullSaves(benchmark::State& state) {
    const TempSave& newer = state.range(0) == 0 ? Turned() : Other();
    const int form = static_cast<int>(state.range(1));  // 0 the list alone, 1 text, 2 JSON
    const Vocabulary tables;
    std::string out;
    std::size_t differences = 0;
    for (auto _ : state) {
        SavedGame older;
        older.OpenReadOnly(Old().Path());
        SavedGame is;
        is.OpenReadOnly(newer.Path());
        const SaveComparison comparison = CompareSaves(older, is, tables);
        out.clear();
        if (form == 1) {
            WriteDiffText(out, comparison);
        } else if (form == 2) {
            WriteDiffJson(out, comparison);
        }
        differences = comparison.Differences.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["differences"] = static_cast<double>(differences);
    state.counters["output_bytes"] = static_cast<double>(out.size());
}
BENCHMARK(CompareFullSaves)
    ->Name("comparison of two full-size saves")
    ->ArgNames({"every_record", "form"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
