// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/report_window.h"

class QLabel;
class QTreeWidget;

namespace oskelin {

struct SaveComparison;

// What differs between the open save and another, a modal window over the main window: a summary
// (how many values differ and how many other bytes, or that the saves are the same) and a tree
// shaped like the outline: player, then record, then one line per field with its value in the
// open save and in the other, the bytes outside every field and the sizes last. Close (or Escape)
// leaves it.
class CompareForm : public ReportWindow {
    Q_OBJECT
public:
    explicit CompareForm(QWidget* mainWindow);

    // Fills the summary and the tree from the comparison, the column headers naming the two files
    // (their paths as the file layer takes them), and shows the window.
    void ShowFor(const SaveComparison& comparison, const std::string& openPath, const std::string& otherPath);

private:
    QLabel* summary_;
    QTreeWidget* list_;
};

}  // namespace oskelin
