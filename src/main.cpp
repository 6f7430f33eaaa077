// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>

#include "app/main_window.h"
#include "app/program_state.h"
#include "ui/no_settings.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    oskelin::KeepNoSettings();
    // Every window takes the program's icon; the desktop entry of the same name is the program's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/oskelin.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.oskelin.Oskelin"));
    oskelin::ProgramState state;
    oskelin::MainForm mainForm(state);
    mainForm.show();
    return QApplication::exec();
}
