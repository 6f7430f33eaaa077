// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/edit_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include "app/history_form.h"
#include "editing/write_prompt.h"
#include "format/saved_game.h"
#include "ui/message_box.h"

namespace oskelin {

namespace {

// The step's name with no access key mark, which Take hands to the GuardedWrite; the menu's own
// texts come from Caption.
QString StepName(JournalStep step) { return step == JournalStep::Undo ? EditMenu::tr("Undo") : EditMenu::tr("Redo"); }

// A menu caption: "&Undo" and, when there is one, what it takes back, its ampersands doubled so
// that they show rather than mark an access key.
QString Caption(JournalStep step, const JournalEntry* entry) {
    const bool undo = step == JournalStep::Undo;
    if (entry == nullptr) {
        return undo ? EditMenu::tr("&Undo") : EditMenu::tr("&Redo");
    }
    // Only the name is doubled, before it goes into the caption: "A & B" gives "&Undo A && B",
    // whose first ampersand still marks the U.
    const QString what = QString::fromStdString(entry->What).replace(QLatin1Char('&'), QStringLiteral("&&"));
    //: The Edit menu's Undo with what it takes back: "&Undo Resources of Player 1 - Ironfist"
    return (undo ? EditMenu::tr("&Undo %1") : EditMenu::tr("&Redo %1")).arg(what);
}

}  // namespace

// The window is the QObject parent and deletes the menu with itself; window, game and tables are
// kept as references and must outlive it. Undo and Redo start with an empty text, so Refresh has
// to run before the menu is first seen.
EditMenu::EditMenu(QMainWindow& window, SavedGame& game, const Vocabulary& tables,
                   std::function<void(const OwnWrites&)> ownWrites, StepWritten written, Commands commands)
    : QObject(&window),
      window_(window),
      game_(game),
      tables_(tables),
      ownWrites_(std::move(ownWrites)),
      written_(std::move(written)) {
    QMenu* menu = window.menuBar()->addMenu(tr("&Edit"));
    menu->setObjectName(QStringLiteral("MenuEditMain"));
    undo_ = menu->addAction(QString(), this, &EditMenu::Undo);
    undo_->setObjectName(QStringLiteral("MenuEditUndo"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = menu->addAction(QString(), this, &EditMenu::Redo);
    redo_->setObjectName(QStringLiteral("MenuEditRedo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu->addSeparator();
    copy_ = menu->addAction(tr("&Copy"), this, std::move(commands.Copy));
    copy_->setObjectName(QStringLiteral("MenuEditCopy"));
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    paste_ = menu->addAction(tr("&Paste"), this, std::move(commands.Paste));
    paste_->setObjectName(QStringLiteral("MenuEditPaste"));
    paste_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    menu->addSeparator();
    QAction* history = menu->addAction(tr("&History..."), this, &EditMenu::ShowHistory);
    history->setObjectName(QStringLiteral("MenuEditHistory"));
    menu->addSeparator();
    QAction* find = menu->addAction(tr("&Find"), this, std::move(commands.Find));
    find->setObjectName(QStringLiteral("MenuEditFind"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
}

void EditMenu::Refresh() {
    for (const JournalStep step : {JournalStep::Undo, JournalStep::Redo}) {
        const JournalEntry* entry = game_.Journal().Next(step);
        QAction* action = step == JournalStep::Undo ? undo_ : redo_;
        action->setText(Caption(step, entry));
        // Disabling the item also silences its shortcuts, so Ctrl+Z does nothing when the journal
        // has no step to take back.
        action->setEnabled(entry != nullptr);
    }
}

void EditMenu::Take(JournalStep step) {
    const JournalEntry* entry = game_.Journal().Next(step);
    if (entry == nullptr) {
        // Undo and Redo are public and can be called with the items disabled. The window is still
        // told, with no entry and no changes, so it follows the same path as after a real step.
        written_(step, nullptr, {});
        return;
    }
    // Copied before the write, so that the list given to written_ does not depend on what the
    // write does to the journal. The entry is passed on as the journal's own pointer and has to
    // stay valid until then.
    const std::vector<ByteChange> changes = entry->Changes;
    // The checks and the counting of an Update's writes: the step asks before writing over bytes
    // that no longer hold what the program itself left there.
    GuardedWrite taken = GuardedWrite::Step(step, StepName(step));
    taken.HearOwnWrites([this](const FileStamp& before, const FileStamp& after) {
        OwnWrites writes;
        writes.Add(before, after);
        ownWrites_(writes);
    });
    // Every outcome but Refused counts as written, so the window names its lines afresh even when
    // the outcome is not a plain Written.
    const bool wrote = WriteWithPrompt(&window_, game_, taken) != WriteOutcome::Refused;
    written_(step, wrote ? entry : nullptr, wrote ? changes : std::vector<ByteChange>{});
}

void EditMenu::ShowHistory() {
    // Made once and owned by the window; later calls reuse it, and ShowFor fills it again.
    if (history_ == nullptr) {
        history_ = new HistoryForm(&window_);
    }
    history_->ShowFor(game_, tables_);
}

}  // namespace oskelin
