// SPDX-License-Identifier: GPL-3.0-or-later
// How long the check of a whole save takes, from opening the file to the findings, and to the
// finished text or JSON (the process start and the tables aside): the demo save, a sound game,
// and the worst case, six players with eight heroes each and all 36 castles owned, every record
// holding random bytes, so that every check runs and most find something.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/check.h"
#include "format/kingdoms.h"
#include "support/save_builder.h"
#include "vocabulary/castle_types.h"

namespace {

using namespace oskelin;
using oskelin::testing::FullSave;
using oskelin::testing::TempSave;

std::vector<std::uint8_t> DemoSave() {
    std::ifstream in(std::filesystem::path(OSKELIN_DEMO_DIR) / "DEMO.GM1", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Never destroyed while benchmarks may still run; the folders go with the process's end.
const TempSave& Demo() {
    static const TempSave* save = new TempSave(DemoSave(), "DEMO.GM1");
    return *save;
}
const TempSave& Worst() {
    static const TempSave* save = new TempSave(FullSave(3), "WORST.GM1");
    return *save;
}

void CheckWholeSave(benchmark::State& state) {
    const TempSave& save = state.range(0) == 0 ? Demo() : Worst();
    const int form = static_cast<int>(state.range(1));  // 0 the findings alone, 1 text, 2 JSON
    const Vocabulary tables;
    std::string out;
    std::size_t findings = 0;
    for (auto _ : state) {
        SavedGame game;
        game.OpenReadOnly(save.Path());
        const SaveCheck check = CheckSave(game, tables);
        out.clear();
        if (form == 1) {
            WriteCheckText(out, check);
        } else if (form == 2) {
            WriteCheckJson(out, check);
        }
        findings = check.Findings.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
    state.counters["output_bytes"] = static_cast<double>(out.size());
}
BENCHMARK(CheckWholeSave)
    ->Name("check of a whole save")
    ->ArgNames({"worst", "form"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
