// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/compare_form.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "records/save_compare.h"
#include "ui/path_text.h"

namespace oskelin {

namespace {

// Lists the differences between the open save and another one under player and record headings,
// and lets the user open a record or take values from the other save. ShowFor builds the lines and
// parts_ side by side: a line for a record or field that an editor covers keeps its index into
// parts_ under kPartRole. PartsOf turns a line, or the lines below a heading, back into parts, and
// the slots hand these to the callbacks, which do the work. otherPath_ carries the other file's
// path from ShowFor to TakeSelected.
constexpr int kPartRole = Qt::UserRole + 1;

// The record of the outline a difference belongs to, when an editor opens it: a hero, a castle, or
// a player's resources (the bytes inside the player's resource block); none for a kingdom entry or
// a record under no player.
std::optional<RecordIdentity> RecordOf(const SaveDifference& difference, const SaveScan& scan, FileKind kind) {
    if (difference.What != SaveDifference::Kind::Value || !difference.Player) {
        return std::nullopt;
    }
    const int player = difference.Player->Number;
    if (difference.Hero) {
        return RecordIdentity{RecordIdentity::Kind::Hero, difference.Hero->Number, player};
    }
    if (difference.Castle) {
        return RecordIdentity{RecordIdentity::Kind::Castle, difference.Castle->Number, player};
    }
    // Resources have no number of their own, so the player's number serves both as the record's
    // number and as its owner.
    const RecordIdentity resources{RecordIdentity::Kind::Resources, player, player};
    const ByteRange block = RecordBytes(resources, scan, kind);
    // Only the start of the first range is tested, and Bytes has to hold at least one range for
    // front() to be valid.
    const FileOffset first = difference.Bytes.front().First;
    // The end is exclusive: a block at 1000 of length 28 takes in 1000 to 1027, and a value at
    // 1028 belongs to no resources record.
    if (first >= block.First && first < block.First + block.Length) {
        return resources;
    }
    return std::nullopt;
}

QTreeWidgetItem* Line(QTreeWidgetItem* parent, const SaveDifference& difference, const QString& field) {
    auto* line = new QTreeWidgetItem(
        parent, {field, QString::fromStdString(difference.Old), QString::fromStdString(difference.New)});
    for (int column = 0; column < 3; ++column) {
        line->setToolTip(column, line->text(column));
        // A blank cell would give a screen reader nothing to say, so it gets a spoken text while
        // the cell stays blank. The word is looked up in the form's translation context, as a free
        // function has none.
        if (line->text(column).isEmpty()) {
            // An empty name, as a castle without one shows.
            line->setData(column, Qt::AccessibleTextRole, CompareForm::tr("empty"));
        }
    }
    return line;
}

}  // namespace

CompareForm::CompareForm(QWidget* mainWindow, OpenRecord open, TakeParts take)
    : ReportWindow(mainWindow, QStringLiteral("CompareForm"), tr("Compare Saves       Oskelin Ver %1"), 6000, 5400),
      openRecord_(std::move(open)),
      takeParts_(std::move(take)) {
    summary_ = AddSummary(QStringLiteral("CompareSummary"));
    list_ = AddTree(QStringLiteral("CompareList"), tr("&Differences, by player and record:"),
                    tr("Differences, by player and record"), 3600, 2600);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    take_ = AddButton(QStringLiteral("CompareTake"), tr("&Take"), 4335);
    open_ = AddButton(QStringLiteral("CompareOpen"), tr("&Open"), 5970);
    take_->setAccessibleName(tr("Take the selected differences from the other save"));
    open_->setAccessibleName(tr("Open the record's editor"));
    setTabOrder(list_, take_);
    setTabOrder(take_, open_);
    AddClose(QStringLiteral("CompareClose"), tr("Close"), open_, false);
    connect(take_, &QPushButton::clicked, this, &CompareForm::TakeSelected);
    connect(open_, &QPushButton::clicked, this, &CompareForm::OpenCurrent);
    // Both signals are needed: Take depends on the selected lines and Open on the current one, and
    // with extended selection either can change without the other.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CompareForm::FollowSelection);
    connect(list_, &QTreeWidget::currentItemChanged, this, &CompareForm::FollowSelection);
    // No test is needed here, since OpenCurrent ignores a line that does not stand for exactly one
    // part.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &CompareForm::OpenCurrent);
}

// A line with an index gives just its own part and is not descended into, so a record counts once
// as a whole and not again for each field. A line without one gives the parts of the lines below
// it, gathered recursively. Loose bytes and the file size have neither index nor children and give
// nothing.
std::vector<TakenPart> CompareForm::PartsOf(const QTreeWidgetItem* item) const {
    if (item == nullptr) {
        return {};
    }
    bool ok = false;
    const int index = item->data(0, kPartRole).toInt(&ok);
    if (ok && index >= 0 && index < static_cast<int>(parts_.size())) {
        return {parts_[static_cast<std::size_t>(index)]};
    }
    // A player's line: the records below it.
    std::vector<TakenPart> below;
    for (int i = 0; i < item->childCount(); ++i) {
        for (const TakenPart& part : PartsOf(item->child(i))) {
            below.push_back(part);
        }
    }
    return below;
}

std::vector<TakenPart> CompareForm::SelectedParts() const {
    std::vector<TakenPart> parts;
    for (const QTreeWidgetItem* item : list_->selectedItems()) {
        for (const TakenPart& part : PartsOf(item)) {
            // Selected lines can overlap: a player heading and a record under it, both selected,
            // give that record only once. The order of first appearance is kept.
            if (std::find(parts.begin(), parts.end(), part) == parts.end()) {
                parts.push_back(part);
            }
        }
    }
    return parts;
}

void CompareForm::FollowSelection() {
    const std::vector<TakenPart> current = PartsOf(list_->currentItem());
    // A player heading can pass this test too: with a single hero below it, it yields one part and
    // Open works; with two heroes it yields two and Open stays off.
    open_->setEnabled(current.size() == 1);
    take_->setEnabled(!SelectedParts().empty());
}

void CompareForm::OpenCurrent() {
    const std::vector<TakenPart> current = PartsOf(list_->currentItem());
    if (current.size() != 1) {
        return;
    }
    const RecordIdentity record = current.front().Record;
    // The window closes first, so that the editor stands over the main window alone.
    reject();
    openRecord_(record);
}

void CompareForm::TakeSelected() {
    const std::vector<TakenPart> parts = SelectedParts();
    if (!parts.empty()) {
        takeParts_(parts, otherPath_);
    }
}

void CompareForm::ShowFor(const SaveComparison& comparison, const std::string& openPath, const std::string& otherPath,
                          const SaveScan& scan, FileKind kind) {
    // Kept because TakeSelected runs later, when the user presses the button, and has to name the
    // file these differences came from.
    otherPath_ = otherPath;
    // Emptied before the tree is, so that if clearing the tree raises a selection signal, PartsOf
    // finds the old indexes out of range and gives no parts.
    parts_.clear();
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
                // This continues the loop over the differences, not the switch. The line stands at
                // the top level without a part, and the current group is left as it was.
                continue;
        }
        // Headings are told apart by their text alone, so differences of one player have to arrive
        // together; otherwise the player gets a second heading.
        if (group == nullptr || groupNow != groupText) {
            group = Heading(list_->invisibleRootItem(), groupNow);
            groupText = groupNow;
            // Without this reset, a record with the same name under the next player would be added
            // to the previous player's heading.
            record = nullptr;
        }
        if (difference.What == SaveDifference::Kind::OtherBytes) {
            Line(group, difference, tr("Offset %1").arg(difference.Bytes.front().First));
            continue;
        }
        const QString recordNow = QString::fromStdString(difference.Record);
        const std::optional<RecordIdentity> identity = RecordOf(difference, scan, kind);
        if (record == nullptr || recordNow != recordText) {
            record = Heading(group, recordNow);
            recordText = recordNow;
            // Only the first difference of a record gives its heading a part. If that one has no
            // identity, PartsOf falls back to the field lines below.
            if (identity) {
                record->setData(0, kPartRole, static_cast<int>(parts_.size()));
                // A part without a field name stands for the whole record. For a first hero with
                // two differing fields, the heading gets index 0 and the fields get 1 and 2.
                parts_.push_back({*identity, std::nullopt});
            }
        }
        QTreeWidgetItem* field = Line(record, difference, QString::fromStdString(difference.Field));
        if (identity) {
            field->setData(0, kPartRole, static_cast<int>(parts_.size()));
            parts_.push_back({*identity, difference.Field});
        }
    }
    list_->expandAll();
    if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    // An empty tree sets no current line, so the buttons are updated here directly and both end up
    // disabled.
    FollowSelection();
    ShowInFront(list_);
}

}  // namespace oskelin
