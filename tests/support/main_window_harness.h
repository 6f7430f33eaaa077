// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app/main_window.h"
#include "app/program_state.h"
#include "support/file_access_doubles.h"
#include "support/gui_driver.h"
#include "support/save_builder.h"
#include "ui/status_panels.h"

namespace oskelin::testing {

// What a test of the main window starts from: a program state of its own with the main window on
// it, shown as at start-up; and, for the tests that need them, a save on disk and a disk that fails
// when told. The members go in the reverse order of their declaration: the window, then the
// state, then the disk the state's save was opened through, then the save's file.
class MainWindowHarness : public QObject {
protected:
    std::unique_ptr<TempSave> save_;
    std::unique_ptr<FailingFileAccess> disk_;
    std::unique_ptr<ProgramState> state_;
    std::unique_ptr<MainForm> form_;

    enum class Disk { Real, FailingWhenTold };

    // A new main window on a new state, shown; on `Disk::FailingWhenTold` the state's saved game
    // reads and writes through `disk_`, which a test tells which call to fail.
    void ShowMainWindow(Disk disk = Disk::Real) {
        state_ = std::make_unique<ProgramState>();
        if (disk == Disk::FailingWhenTold) {
            disk_ = std::make_unique<FailingFileAccess>();
            state_->Game.UseFileAccess(*disk_);
        }
        form_ = std::make_unique<MainForm>(*state_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void CloseMainWindow() {
        form_.reset();
        state_.reset();
        disk_.reset();
        save_.reset();
    }

    QTreeWidget* Outline() const { return Child<QTreeWidget>(form_.get(), QStringLiteral("Outline1")); }
    StatusPanels* Status() const { return Child<StatusPanels>(form_.get(), QStringLiteral("StatusBar1")); }
};

}  // namespace oskelin::testing
