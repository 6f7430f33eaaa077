// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/compare_form.h"

#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>

#include "records/save_compare.h"
#include "ui/path_text.h"

namespace oskelin {

namespace {

QTreeWidgetItem* Line(QTreeWidgetItem* parent, const SaveDifference& difference, const QString& field) {
    auto* line = new QTreeWidgetItem(
        parent, {field, QString::fromStdString(difference.Old), QString::fromStdString(difference.New)});
    for (int column = 0; column < 3; ++column) {
        line->setToolTip(column, line->text(column));
        if (line->text(column).isEmpty()) {
            // An empty name, as a castle without one shows.
            line->setData(column, Qt::AccessibleTextRole, CompareForm::tr("empty"));
        }
    }
    return line;
}

}  // namespace

CompareForm::CompareForm(QWidget* mainWindow)
    : ReportWindow(mainWindow, QStringLiteral("CompareForm"), tr("Compare Saves       Oskelin Ver %1"), 6000, 5400) {
    summary_ = AddSummary(QStringLiteral("CompareSummary"));
    list_ = AddTree(QStringLiteral("CompareList"), tr("&Differences, by player and record:"),
                    tr("Differences, by player and record"), 3600, 2600);
    AddClose(QStringLiteral("CompareClose"), tr("Close"), list_, true);
}

void CompareForm::ShowFor(const SaveComparison& comparison, const std::string& openPath, const std::string& otherPath) {
    QString summary;
    if (comparison.Same()) {
        summary = tr("The saves are the same.");
    } else {
        summary = tr("Values that differ: %1. Other bytes that differ: %2.")
                      .arg(comparison.ValueCount())
                      .arg(comparison.OtherByteCount());
        if (comparison.SizesDiffer()) {
            summary += QLatin1Char('\n') + tr("The files' sizes differ: %1 bytes in the open save, %2 in the other.")
                                               .arg(comparison.OldSize)
                                               .arg(comparison.NewSize);
        }
    }
    summary_->setText(summary);

    // The files by name; by their whole paths when the names are the same.
    const QString openShown = ShownPath(openPath);
    const QString otherShown = ShownPath(otherPath);
    QString openName = QFileInfo(openShown).fileName();
    QString otherName = QFileInfo(otherShown).fileName();
    if (openName == otherName) {
        openName = openShown;
        otherName = otherShown;
    }
    list_->setHeaderLabels({tr("Field"), tr("Open save %1").arg(openName), tr("Other save %1").arg(otherName)});
    list_->headerItem()->setToolTip(1, openShown);
    list_->headerItem()->setToolTip(2, otherShown);

    // Player, record, field: a new heading wherever the player or the record changes.
    list_->clear();
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* record = nullptr;
    QString groupText;
    QString recordText;
    for (const SaveDifference& difference : comparison.Differences) {
        QString groupNow;
        switch (difference.What) {
            case SaveDifference::Kind::Value:
                groupNow = difference.Player ? QString::fromStdString(difference.PlayerText()) : tr("Under no player");
                break;
            case SaveDifference::Kind::OtherBytes:
                groupNow = tr("Bytes outside every field");
                break;
            case SaveDifference::Kind::Size:
                Line(list_->invisibleRootItem(), difference, tr("File size"));
                continue;
        }
        if (group == nullptr || groupNow != groupText) {
            group = Heading(list_->invisibleRootItem(), groupNow);
            groupText = groupNow;
            record = nullptr;
        }
        if (difference.What == SaveDifference::Kind::OtherBytes) {
            Line(group, difference, tr("Offset %1").arg(difference.Bytes.front().First));
            continue;
        }
        const QString recordNow = QString::fromStdString(difference.Record);
        if (record == nullptr || recordNow != recordText) {
            record = Heading(group, recordNow);
            recordText = recordNow;
        }
        Line(record, difference, QString::fromStdString(difference.Field));
    }
    list_->expandAll();
    if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    ShowInFront(list_);
}

}  // namespace oskelin
