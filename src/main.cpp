#include <QApplication>

#include "app/main_window.h"
#include "app/program_state.h"
#include "ui/no_settings.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    oskelin::KeepNoSettings();
    oskelin::ProgramState state;
    oskelin::MainForm mainForm(state);
    mainForm.show();
    return QApplication::exec();
}
