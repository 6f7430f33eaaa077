// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/check_form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/widen_to_fit.h"

namespace oskelin {

namespace {

// Shows the findings of a save check as a tree and passes the chosen record to one of two
// callbacks, which do the opening or the fixing. ShowFor rebuilds the tree and targets_ together:
// a record or finding line keeps its index into targets_ under kTargetRole, while a player heading
// keeps none. TargetOf turns a line back into its entry, and the button slots and FollowSelection
// all go through it, so the tree and the vector must change in step.
constexpr int kTargetRole = Qt::UserRole + 1;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The kind's name as the records code marks it for translation ("structure", ...).
QString KindText(CheckFinding::Kind kind) { return QCoreApplication::translate("Check", KindName(kind)); }

}  // namespace

CheckForm::CheckForm(QWidget* mainWindow, RecordAction open, RecordAction fix)
    : ReportWindow(mainWindow, QStringLiteral("CheckForm"), tr("Check Save       Oskelin Ver %1"), 6000, 5400),
      openRecord_(std::move(open)),
      fixRecord_(std::move(fix)) {
    summary_ = AddSummary(QStringLiteral("CheckSummary"));
    summary_->setWordWrap(true);
    list_ = AddTree(QStringLiteral("CheckList"), tr("F&indings, by player and record:"),
                    tr("Findings, by player and record"), 6600, 1100);
    list_->setHeaderLabels({tr("Finding"), tr("Kind"), tr("Offset")});

    open_ = AddButton(QStringLiteral("CheckOpen"), tr("&Open"), 4335);
    open_->setDefault(true);
    fix_ = AddButton(QStringLiteral("CheckFix"), tr("&Fix"), 5970);
    setTabOrder(list_, open_);
    setTabOrder(open_, fix_);
    close_ = AddClose(QStringLiteral("CheckClose"), tr("Close"), fix_, false);
    open_->setAccessibleName(tr("Open the record's editor"));
    fix_->setAccessibleName(tr("Fix the record as an Update would"));

    connect(open_, &QPushButton::clicked, this, &CheckForm::OpenCurrent);
    connect(fix_, &QPushButton::clicked, this, &CheckForm::FixCurrent);
    connect(list_, &QTreeWidget::currentItemChanged, this, &CheckForm::FollowSelection);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const LineTarget* target = TargetOf(item);
        if (target != nullptr && target->Record.Opens()) {
            OpenCurrent();
        }
    });
    // A caption longer in the windows' language than its place is widened; English keeps its layout.
    WidenCaptionsToFit(this);
}

// Null means no line or a line without an entry. The pointer aims into targets_, so it holds only
// until ShowFor next clears or grows that vector.
const CheckForm::LineTarget* CheckForm::TargetOf(const QTreeWidgetItem* item) const {
    if (item == nullptr) {
        return nullptr;
    }
    bool ok = false;
    const int index = item->data(0, kTargetRole).toInt(&ok);
    // A player heading has no data under the role, so toInt gives 0 with ok false; without the ok
    // test it would pass for entry 0.
    if (!ok || index < 0 || index >= static_cast<int>(targets_.size())) {
        return nullptr;
    }
    return &targets_[static_cast<std::size_t>(index)];
}

void CheckForm::FollowSelection() {
    const LineTarget* target = TargetOf(list_->currentItem());
    open_->setEnabled(target != nullptr && target->Record.Opens());
    fix_->setEnabled(target != nullptr && target->Rewritten);
}

void CheckForm::OpenCurrent() {
    const LineTarget* target = TargetOf(list_->currentItem());
    if (target == nullptr || !target->Record.Opens()) {
        return;
    }
    // Copied out of targets_ so that the record outlives the entry. The window is closed before
    // the callback runs.
    const CheckedRecord record = target->Record;
    accept();
    openRecord_(record);
}

void CheckForm::FixCurrent() {
    const LineTarget* target = TargetOf(list_->currentItem());
    if (target == nullptr || !target->Rewritten) {
        return;
    }
    // The copy matters most here: the window stays open, and a callback that leads back to ShowFor
    // clears targets_ while its argument may still be in use.
    const CheckedRecord record = target->Record;
    fixRecord_(record);
}

void CheckForm::ShowFor(const SaveCheck& check) {
    // The record whose line was selected, to select it again after a Fix checks the save anew.
    std::optional<CheckedRecord> selected;
    // This has to be read before the tree and targets_ are emptied below. The record is kept and
    // not its index, because indexes shift when a finding goes away.
    if (const LineTarget* target = TargetOf(list_->currentItem())) {
        selected = target->Record;
    }

    if (check.Sound()) {
        summary_->setText(tr("No problems found."));
    } else {
        summary_->setText(tr("Findings: %1 structure, %2 refused, %3 rewritten.")
                              .arg(check.Count(CheckFinding::Kind::Structure))
                              .arg(check.Count(CheckFinding::Kind::Refused))
                              .arg(check.Count(CheckFinding::Kind::Rewritten)));
    }

    list_->clear();
    targets_.clear();
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* recordLine = nullptr;
    std::optional<int> groupPlayer;
    bool firstGroup = true;
    std::size_t recordTarget = 0;
    QTreeWidgetItem* reselect = nullptr;
    for (const CheckFinding& finding : check.Findings) {
        const int player = finding.Player.value_or(0);
        if (firstGroup || groupPlayer != player) {
            // Player 1 is at index 0. For player 0 the cast wraps to a huge value, which the other
            // branch of the text never uses.
            const auto index = static_cast<std::size_t>(player - 1);
            const QString text =
                player == 0
                    ? tr("Under no player")
                    : tr("Player  %1 - %2")
                          .arg(player)
                          .arg(index < check.PlayerNames.size() ? FromUtf8(check.PlayerNames[index]) : QString());
            group = Heading(list_->invisibleRootItem(), text);
            groupPlayer = player;
            firstGroup = false;
            recordLine = nullptr;
        }
        // The null test comes first because recordTarget is meaningful only once a record line
        // stands under the present player. Findings of one record have to follow each other; a
        // record that comes back after another gets a second line.
        if (recordLine == nullptr || targets_[recordTarget].Record != finding.Record) {
            recordLine = Heading(group, FromUtf8(finding.Record.Name));
            recordTarget = targets_.size();
            targets_.push_back({finding.Record, false, false, true});
            recordLine->setData(0, kTargetRole, static_cast<int>(recordTarget));
            // The first match wins, and the selection returns to the record's line even if one of
            // its findings was selected before.
            if (selected && *selected == finding.Record && reselect == nullptr) {
                reselect = recordLine;
            }
        }
        const bool rewritten = finding.What == CheckFinding::Kind::Rewritten;
        if (rewritten) {
            targets_[recordTarget].Rewritten = true;
        }
        auto* line = new QTreeWidgetItem(recordLine, {FromUtf8(finding.Message), KindText(finding.What),
                                                      tr("%1 (%2)").arg(finding.Offset).arg(finding.Length)});
        line->setToolTip(0, line->text(0));
        // The size before the push is the index the new entry will get, so this has to come before
        // push_back.
        line->setData(0, kTargetRole, static_cast<int>(targets_.size()));
        targets_.push_back({finding.Record, true, rewritten, false});
    }
    list_->expandAll();
    if (reselect != nullptr) {
        list_->setCurrentItem(reselect);
    } else if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    // With no findings no line becomes current and no signal need arrive, so the buttons are set
    // directly; both are then disabled.
    FollowSelection();
    ShowInFront(list_);
}

}  // namespace oskelin
