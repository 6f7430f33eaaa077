// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the main window as a software centre shows it: a save open and its first player
// expanded, saved as a PNG picture. Run it on the offscreen platform (tools/screenshot/
// make_screenshot.sh does), so that the picture holds the window alone, in the program's fonts.
//   oskelin_screenshot SAVE PICTURE.png

#include <QApplication>
#include <QTreeWidget>
#include <cstdio>

#include "app/main_window.h"
#include "app/program_setup.h"
#include "app/program_state.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SAVE PICTURE.png\n", argv[0]);
        return 2;
    }
    oskelin::SetUpProgram();
    oskelin::ProgramState state;
    oskelin::MainForm form(state);
    form.show();
    form.OpenPath(QString::fromLocal8Bit(argv[1]));
    auto* outline = form.findChild<QTreeWidget*>(QStringLiteral("Outline1"));
    if (!state.Game.IsOpen() || outline == nullptr || outline->topLevelItemCount() == 0) {
        std::fprintf(stderr, "%s: no player to show\n", argv[1]);
        return 1;
    }
    outline->topLevelItem(0)->setExpanded(true);
    QApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
