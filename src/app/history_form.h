// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/report_window.h"

class QListWidget;

namespace oskelin {

class SavedGame;
struct Vocabulary;

// The history of the Updates in the open save's journal, a modal window over the main window:
// one line per Update, oldest first, with its time, what it was and every field it changed with
// the old and the new value; Updates taken back are marked so. Close (or Escape) leaves it.
class HistoryForm : public ReportWindow {
    Q_OBJECT
public:
    explicit HistoryForm(QWidget* mainWindow);

    // Fills the lines from the journal as it is now and shows the window.
    void ShowFor(const SavedGame& game, const Vocabulary& tables);

private:
    QListWidget* lines_;
};

}  // namespace oskelin
