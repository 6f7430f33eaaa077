// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "app/recipe_text.h"
#include "app/report_window.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace oskelin {

struct SaveComparison;

// What differs between the open save and another, a modal window over the main window: a summary
// (how many values differ and how many other bytes, or that the saves are the same) and a tree
// shaped like the outline: player, then record, then one line per field with its value in the
// open save and in the other, the bytes outside every field and the sizes last. Take copies the
// selected lines (a field, a record, a player; several with Shift or Ctrl) from the other save into
// the open one, through the editors' rules and after the recipe window's preview; Open (or a
// double click on a record's line) closes the window and opens the record's editor; Close (or
// Escape) leaves it. The main window does the taking and the opening, through the callbacks it
// gives.
class CompareForm : public ReportWindow {
    Q_OBJECT
public:
    using OpenRecord = std::function<void(const RecordIdentity&)>;
    using TakeParts = std::function<void(const std::vector<TakenPart>&, const std::string& otherPath)>;
    CompareForm(QWidget* mainWindow, OpenRecord open, TakeParts take);

    // Fills the summary and the tree from the comparison, the column headers naming the two files
    // (their paths as the file layer takes them), and shows the window. `scan` is the open save's,
    // which tells the records the differences belong to.
    void ShowFor(const SaveComparison& comparison, const std::string& openPath, const std::string& otherPath,
                 const SaveScan& scan, FileKind kind);

    const std::string& OtherPath() const { return otherPath_; }

private:
    // The part of the save a line stands for; a player's line stands for the records below it.
    std::vector<TakenPart> PartsOf(const QTreeWidgetItem* item) const;
    std::vector<TakenPart> SelectedParts() const;
    void FollowSelection();
    void OpenCurrent();
    void TakeSelected();

    QLabel* summary_;
    QTreeWidget* list_;
    QPushButton* take_;
    QPushButton* open_;
    OpenRecord openRecord_;
    TakeParts takeParts_;
    std::vector<TakenPart> parts_;  // by the index each record's and field's line keeps in its data
    std::string otherPath_;
};

}  // namespace oskelin
