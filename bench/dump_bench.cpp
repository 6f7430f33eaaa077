// SPDX-License-Identifier: GPL-3.0-or-later
// How long oskelin-dump takes for a full-size save, from opening the file to the finished text or
// JSON (the process start and the tables aside).

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/dump.h"
#include "format/kingdoms.h"
#include "support/save_builder.h"
#include "vocabulary/castle_types.h"

namespace {

using namespace oskelin;
using oskelin::testing::TempSave;

// Six players with eight heroes each (ids 0 to 47) and all 36 castles named and owned; every
// record holds random bytes, so that slots, artifacts and spells are full of values to print.
const TempSave& FullSave() {
    // Never destroyed while benchmarks may still run; the folder goes with the process's end.
    static const TempSave* save = new TempSave(testing::FullSave(7), "BENCH.GM1");
    return *save;
}

// Where the output goes: counted and dropped, as a terminal or a pipe takes it, so that the
// benchmark measures the dump and not a growing string of its own.
class CountingBuffer : public std::streambuf {
public:
    std::size_t Count() const { return count_; }

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count_ += static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        ++count_;
        return traits_type::not_eof(c);
    }

private:
    std::size_t count_ = 0;
};

void DumpFullSave(benchmark::State& state) {
    const DumpFormat format = state.range(0) == 0 ? DumpFormat::Text : DumpFormat::Json;
    const std::string path = FullSave().Path();
    const Vocabulary tables;
    CountingBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        DumpFile(path, tables, out, format);
    }
    state.counters["output_bytes_per_dump"] =
        state.iterations() == 0 ? 0.0 : static_cast<double>(sink.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(DumpFullSave)
    ->Name("dump of a full-size save")
    ->ArgName("json")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
