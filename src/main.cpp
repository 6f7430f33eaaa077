// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/main_window.h"
#include "app/program_setup.h"
#include "app/program_state.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    oskelin::SetUpProgram();
    oskelin::UseSystemLanguage();
    // Declared before the window built on it, so that on return the window is destroyed first and
    // the state after it.
    oskelin::ProgramState state;
    oskelin::MainForm mainForm(state);
    mainForm.show();
    return QApplication::exec();
}
