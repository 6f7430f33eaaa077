// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "app/report_window.h"
#include "records/save_check.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace oskelin {

// The check of the open save, a modal window over the main window: a summary (no problems, or how
// many findings of each kind) and a tree shaped like the outline: player, then hero, castle or
// resources, then one line per finding. Open (Enter, or a double click on a finding or record
// line) closes the window and opens the record's editor; Fix mends a record as an Update with
// nothing changed would; Close (or Escape) leaves it. The main window does the opening and the
// fixing, through the callbacks it gives.
class CheckForm : public ReportWindow {
    Q_OBJECT
public:
    using RecordAction = std::function<void(const CheckedRecord&)>;
    CheckForm(QWidget* mainWindow, RecordAction open, RecordAction fix);

    // Fills the summary and the tree from the check and shows the window; the line of the same
    // record stays selected when the check is shown again.
    void ShowFor(const SaveCheck& check);

private:
    // What a line of the tree stands for: a record line, or one finding under it.
    struct LineTarget {
        CheckedRecord Record;
        bool Finding = false;
        bool Rewritten = false;   // a rewritten finding, or a record line with one
        bool RecordLine = false;  // the record's own line
    };
    const LineTarget* TargetOf(const QTreeWidgetItem* item) const;
    void FollowSelection();
    void OpenCurrent();
    void FixCurrent();

    QLabel* summary_;
    QTreeWidget* list_;
    QPushButton* open_;
    QPushButton* fix_;
    QPushButton* close_;
    RecordAction openRecord_;
    RecordAction fixRecord_;
    std::vector<LineTarget> targets_;  // by the index each line keeps in its data
};

}  // namespace oskelin
