// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_form.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <chrono>

#include "format/saved_game.h"
#include "records/update_history.h"
#include "ui/twips.h"
#include "ui/version.h"

namespace oskelin {

namespace {

// "14:02:11  Highcastle - Knight (undone): Castle type: Knight → Wizard; Garrison slot 1: None → Goblin 5"
QString LineFor(const JournalEntry& entry, FileKind kind, const Vocabulary& tables) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(entry.When.time_since_epoch()).count();
    QString line = QDateTime::fromMSecsSinceEpoch(millis).toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
                   QString::fromStdString(entry.What);
    if (entry.Undone()) {
        line += HistoryForm::tr(" (undone)");
    } else if (!entry.Done()) {
        line += HistoryForm::tr(" (partly undone)");
    }
    QStringList changes;
    for (const std::string& change : DescribeUpdate(entry, kind, tables)) {
        changes.append(QString::fromStdString(change));
    }
    return line + QStringLiteral(": ") +
           (changes.isEmpty() ? HistoryForm::tr("no value changed") : changes.join(QStringLiteral("; ")));
}

}  // namespace

HistoryForm::HistoryForm(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("HistoryForm"));
    //: The History window's caption; %1 is the version. The spaces set the text apart on the title bar.
    setWindowTitle(tr("History of Updates       Oskelin Ver %1").arg(QLatin1String(kVersionText)));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(TwipsToPixels(9300), TwipsToPixels(4800));
    UseGreyBackground(this);
    setFont(SansSerif(7.8, true));

    auto* label = new QLabel(tr("&Updates since the file was opened, oldest first:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(label, 120, 120, 9060, 312);
    lines_ = new QListWidget(this);
    lines_->setObjectName(QStringLiteral("HistoryList"));
    lines_->setFont(SansSerif(7.8, false));
    PlaceTwips(lines_, 120, 480, 9060, 3540);
    label->setBuddy(lines_);
    // A list takes no name from its label for assistive technology.
    lines_->setAccessibleName(tr("Updates since the file was opened, oldest first"));

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CloseButtonH"));
    PlaceTwips(close, 7605, 4140, 1575, 495);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(lines_, close);
}

void HistoryForm::ShowFor(const SavedGame& game, const Vocabulary& tables) {
    lines_->clear();
    for (const JournalEntry& entry : game.Journal().Entries()) {
        auto* item = new QListWidgetItem(LineFor(entry, game.Kind(), tables), lines_);
        item->setToolTip(item->text());
    }
    if (lines_->count() > 0) {
        lines_->setCurrentRow(lines_->count() - 1);
    }
    show();
    raise();
    activateWindow();
    lines_->setFocus();
}

}  // namespace oskelin
