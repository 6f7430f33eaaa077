// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/compare_form.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "records/save_compare.h"
#include "ui/path_text.h"
#include "ui/twips.h"
#include "ui/version.h"

namespace oskelin {

namespace {

// Width and height are in twips, the unit of every PlaceTwips call below. A control 9060 wide at
// 120 ends at 9180 and leaves 120 free at the right, so a new width means new placements too.
constexpr int kWidth = 9300;
constexpr int kHeight = 6000;

// A player's or a record's line: its text across the columns. Assistive technology reads every
// cell of a row, so the cells the text spans give its text as well.
QTreeWidgetItem* Heading(QTreeWidgetItem* parent, const QString& text) {
    // The item is made inside its parent first: spanning is a setting of the tree view and has no
    // effect on an item that is in no tree yet.
    auto* heading = new QTreeWidgetItem(parent, {text});
    heading->setFirstColumnSpanned(true);
    // Column 0 holds the text already. The bound 3 must match the column count that the
    // constructor sets.
    for (int column = 1; column < 3; ++column) {
        heading->setData(column, Qt::AccessibleTextRole, text);
    }
    return heading;
}

// Adds one difference below the given parent, which owns the new item: field in column 0, old
// value in 1, new value in 2.
QTreeWidgetItem* Line(QTreeWidgetItem* parent, const SaveDifference& difference, const QString& field) {
    auto* line = new QTreeWidgetItem(
        parent, {field, QString::fromStdString(difference.Old), QString::fromStdString(difference.New)});
    for (int column = 0; column < 3; ++column) {
        // The window cannot be resized, so the tooltip is where a value too long for its column
        // can be read in full.
        line->setToolTip(column, line->text(column));
        if (line->text(column).isEmpty()) {
            // An empty name, as a castle without one shows.
            line->setData(column, Qt::AccessibleTextRole, CompareForm::tr("empty"));
        }
    }
    return line;
}

}  // namespace

CompareForm::CompareForm(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("CompareForm"));
    setWindowTitle(tr("Compare Saves       Oskelin Ver %1").arg(QLatin1String(kVersionText)));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
    UseGreyBackground(this);
    setFont(SansSerif(7.8, true));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("CompareSummary"));
    PlaceTwips(summary_, 120, 120, 9060, 480);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* label = new QLabel(tr("&Differences, by player and record:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(label, 120, 660, 9060, 312);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("CompareList"));
    list_->setFont(SansSerif(7.8, false));
    list_->setColumnCount(3);
    // The tree then measures one row and uses its height for all, which holds only while every row
    // is a single line in the same font.
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(true);
    PlaceTwips(list_, 120, 1020, 9060, 4260);
    // The first two columns take 6200 of the 9060 twips; the stretched last one gets what remains.
    list_->setColumnWidth(0, TwipsToPixels(3600));
    list_->setColumnWidth(1, TwipsToPixels(2600));
    label->setBuddy(list_);
    // A tree takes no name from its label for assistive technology.
    list_->setAccessibleName(tr("Differences, by player and record"));

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CompareClose"));
    PlaceTwips(close, 7605, 5400, 1575, 495);
    close->setDefault(true);
    // Accepting hides the dialog without deleting it, so the same form can be filled and shown
    // again.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(list_, close);
}

// Rebuilds the summary, headers and tree on each call, copying all it shows into strings and
// items. Nothing keeps a reference to the comparison, so the caller may drop it on return, even
// though the window is still open then.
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
    // For example, a/GAME.GM1 and b/GAME.GM1 would give two equal headers, so both switch to their
    // paths. The tooltips give the paths in either case.
    if (openName == otherName) {
        openName = openShown;
        otherName = otherShown;
    }
    list_->setHeaderLabels({tr("Field"), tr("Open save %1").arg(openName), tr("Other save %1").arg(otherName)});
    list_->headerItem()->setToolTip(1, openShown);
    list_->headerItem()->setToolTip(2, otherShown);

    // Player, record, field: a new heading wherever the player or the record changes.
    list_->clear();
    // These point to the headings that lines currently go under; null means that the next line
    // must make one. The tree owns the items.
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
                // The size line stands at the top level, beside the players. The continue goes on
                // with the loop, not the switch, and leaves the current headings as they are.
                Line(list_->invisibleRootItem(), difference, tr("File size"));
                continue;
        }
        // Only the previous heading is compared, so the differences must arrive grouped: a player
        // that came back after another would get a second heading.
        if (group == nullptr || groupNow != groupText) {
            group = Heading(list_->invisibleRootItem(), groupNow);
            groupText = groupNow;
            // Two players may have records with the same text. Without this reset, the second
            // player's lines would land under the first player's record.
            record = nullptr;
        }
        // These bytes belong to no record, so their lines hang directly under the group. Bytes
        // must not be empty here, as front() needs an element.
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
    // This comes after the loop because it opens only the items that are in the tree by then.
    list_->expandAll();
    // A comparison without differences leaves the tree empty, with no first item to select.
    if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    show();
    raise();
    activateWindow();
    list_->setFocus();
}

}  // namespace oskelin
