// SPDX-License-Identifier: GPL-3.0-or-later
// How long the user waits on the main window's paths, in one process run as a user meets them:
// File > Open of a save until its outline is filled and drawn, and a double click on a hero, a
// castle and a resources line until that editor is shown and drawn, the first time (the window
// is built then) and later times (it is only shown again). Prints one line per path in
// milliseconds; bench/window_paths.sh runs it several times and takes the medians.
//   window_paths_bench SAVE [LATER_SHOWS]
// Run it on the offscreen platform. The save is only read: every editor is left with Cancel.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/main_window.h"
#include "app/program_setup.h"
#include "app/program_state.h"

namespace {

double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// The window shown on its own that is visible now, other than the main window.
QWidget* ShownEditor() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() != QStringLiteral("MainForm") && w->isWindow()) {
            return w;
        }
    }
    return nullptr;
}

// Double-clicks the line and gives the time until the editor it opens is shown and drawn.
double OpenEditor(QTreeWidget& outline, QTreeWidgetItem* line) {
    outline.scrollToItem(line);
    const QPoint at = outline.visualItemRect(line).center();
    QTest::mouseClick(outline.viewport(), Qt::LeftButton, {}, at);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseDClick(outline.viewport(), Qt::LeftButton, {}, at);
    QWidget* editor = ShownEditor();
    QApplication::processEvents();  // the first frame
    const double taken = Milliseconds(timer);
    if (editor == nullptr) {
        std::fprintf(stderr, "no editor opened for %s\n", qPrintable(line->text(0)));
        std::exit(1);
    }
    for (QAbstractButton* button : editor->findChildren<QAbstractButton*>()) {
        if (button->objectName().startsWith(QStringLiteral("Cancel"))) {
            button->click();
        }
    }
    QApplication::processEvents();
    return taken;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SAVE [LATER_SHOWS]\n", argv[0]);
        return 2;
    }
    const int later = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    oskelin::SetUpProgram();
    oskelin::ProgramState state;
    oskelin::MainForm form(state);
    form.show();
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    form.OpenPath(QString::fromLocal8Bit(argv[1]));
    QApplication::processEvents();
    std::printf("open to outline filled: %.2f\n", Milliseconds(timer));

    auto* outline = form.findChild<QTreeWidget*>(QStringLiteral("Outline1"));
    QTreeWidgetItem* player = outline->topLevelItem(0);
    player->setExpanded(true);
    QTreeWidgetItem* heroes = player->child(0);
    QTreeWidgetItem* castles = player->child(1);
    heroes->setExpanded(true);
    castles->setExpanded(true);
    QApplication::processEvents();
    const struct {
        const char* name;
        QTreeWidgetItem* line;
    } paths[] = {{"hero", heroes->child(0)}, {"castle", castles->child(0)}, {"resources", player->child(2)}};
    for (const auto& path : paths) {
        std::printf("%s editor, first show: %.2f\n", path.name, OpenEditor(*outline, path.line));
        std::vector<double> times;
        for (int i = 0; i < later; ++i) {
            times.push_back(OpenEditor(*outline, path.line));
        }
        std::sort(times.begin(), times.end());
        std::printf("%s editor, later shows: %.2f\n", path.name, times[times.size() / 2]);
    }
    return 0;
}
