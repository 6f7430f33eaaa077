// SPDX-License-Identifier: GPL-3.0-or-later
// How long the outline's filter takes to answer a keystroke over the largest outline: six players,
// each with all eight heroes its kingdom entry holds, and all 36 castles owned, every record of
// random bytes. Each step types the next character of a word or of a condition into the real
// main window's filter box (the box's text goes from "s" to "skill Luck and attack >= 10", then
// from "k" to "kilb", then is cleared), so that a step is the work a user's keystroke starts: the
// conditions read, every record matched, the outline's lines hidden, shown and expanded. Drawn
// adds the drawing of the outline that follows. Run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/outline_filter_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/program_state.h"
#include "format/kingdoms.h"
#include "support/save_builder.h"
#include "vocabulary/castle_types.h"

namespace {

using namespace oskelin;
using oskelin::testing::FullSave;
using oskelin::testing::TempSave;

// The box's texts, one keystroke apart.
std::vector<QString> Keystrokes() {
    std::vector<QString> texts;
    for (const QString& typed : {QStringLiteral("skill Luck and attack >= 10"), QStringLiteral("kilb")}) {
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            texts.push_back(typed.left(n));
        }
        texts.emplace_back();
    }
    return texts;
}

void FilterKeystroke(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    static const TempSave save(FullSave(3), "LARGEST.GM1");
    ProgramState program;
    MainForm form(program);
    form.show();
    form.OpenPath(QString::fromStdString(save.Path()));
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("OutlineFilter"));
    auto* outline = form.findChild<QTreeWidget*>(QStringLiteral("Outline1"));
    if (box == nullptr || outline == nullptr || outline->topLevelItemCount() != kMaxPlayers) {
        state.SkipWithError("the largest save did not open");
        return;
    }
    const std::vector<QString> texts = Keystrokes();
    std::size_t next = 0;
    for (auto _ : state) {
        box->setText(texts[next]);
        next = (next + 1) % texts.size();
        if (drawn) {
            outline->repaint();
        }
    }
    state.counters["players"] = static_cast<double>(outline->topLevelItemCount());
}
BENCHMARK(FilterKeystroke)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
