// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_form.h"

#include <QDateTime>
#include <QListWidget>
#include <chrono>

#include "format/saved_game.h"
#include "records/update_history.h"

namespace oskelin {

namespace {

// "14:02:11  Highcastle - Knight (undone): Castle type: Knight → Wizard; Garrison slot 1: None → Goblin 5"
QString LineFor(const JournalEntry& entry, FileKind kind, const Vocabulary& tables) {
    // Qt counts milliseconds from the start of 1970 UTC and shows local time, so the entry's clock
    // must count from the same moment.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(entry.When.time_since_epoch()).count();
    QString line = QDateTime::fromMSecsSinceEpoch(millis).toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
                   QString::fromStdString(entry.What);
    // A done Update gets no mark; one that is neither undone nor done was taken back in part.
    if (entry.Undone()) {
        line += HistoryForm::tr(" (undone)");
    } else if (!entry.Done()) {
        line += HistoryForm::tr(" (partly undone)");
    }
    QStringList changes;
    for (const std::string& change : DescribeUpdate(entry, kind, tables)) {
        changes.append(QString::fromStdString(change));
    }
    // An Update without described changes still gets its line, ending in ": no value changed".
    return line + QStringLiteral(": ") +
           (changes.isEmpty() ? HistoryForm::tr("no value changed") : changes.join(QStringLiteral("; ")));
}

}  // namespace

HistoryForm::HistoryForm(QWidget* mainWindow)
    : ReportWindow(mainWindow, QStringLiteral("HistoryForm"),
                   //: The History window's caption; %1 is the version. The spaces set the text apart on the title bar.
                   tr("History of Updates       Oskelin Ver %1"), 4800, 4140) {
    // The list has to exist before AddClose, which is given it.
    lines_ = AddList(QStringLiteral("HistoryList"), tr("&Updates since the file was opened, oldest first:"),
                     tr("Updates since the file was opened, oldest first"), 120, 3540);
    AddClose(QStringLiteral("CloseButtonH"), tr("Close"), lines_, true);
}

void HistoryForm::ShowFor(const SavedGame& game, const Vocabulary& tables) {
    // The window is reused, so lines from the last showing would otherwise stay above the new
    // ones.
    lines_->clear();
    for (const JournalEntry& entry : game.Journal().Entries()) {
        // Constructed with the list as its parent, the item appends itself and belongs to the
        // list, whose clear() deletes it.
        auto* item = new QListWidgetItem(LineFor(entry, game.Kind(), tables), lines_);
        item->setToolTip(item->text());
    }
    if (lines_->count() > 0) {
        // Selects the newest Update, which is last: with three entries, row 2. An empty journal
        // selects nothing.
        lines_->setCurrentRow(lines_->count() - 1);
    }
    ShowInFront(lines_);
}

}  // namespace oskelin
