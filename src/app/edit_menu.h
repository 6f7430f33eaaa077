// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

#include "editing/seen_on_disk.h"
#include "format/update_journal.h"

class QAction;
class QMainWindow;

namespace oskelin {

class SavedGame;
class HistoryForm;
struct Vocabulary;

// The main window's Edit menu: Undo and Redo of the Updates in the open save's journal, Copy of
// the selected records, and the History window. Undo and Redo write through the same checks as an Update
// (GuardedWrite): they ask before writing over bytes the game or another program changed since the program wrote them,
// and a failing disk gets an Update's messages. They leave the outline to the window, which hears
// of the bytes each step wrote.
class EditMenu : public QObject {
    Q_OBJECT
public:
    // What an Undo or a Redo wrote: the step, the Update it took back or did again (none when it
    // wrote nothing) and that Update's changes.
    using StepWritten = std::function<void(JournalStep, const JournalEntry*, const std::vector<ByteChange>&)>;
    // Adds "&Edit" at the end of the window's menu bar. `ownWrites` hears of the stamps around
    // each Undo's or Redo's writes, so that the window does not take them for another program's;
    // `written` hears, after each step, which bytes it wrote: none when there was no step to take
    // or the checks let none through. `commands` are what the menu's other items do.
    struct Commands {
        std::function<void()> Copy;   // "&Copy" the selected records
        std::function<void()> Paste;  // "&Paste" a recipe
        std::function<void()> Find;   // "&Find": to the outline's filter
    };
    EditMenu(QMainWindow& window, SavedGame& game, const Vocabulary& tables,
             std::function<void(const OwnWrites&)> ownWrites, StepWritten written, Commands commands);

    // "&Copy" and "&Paste", which the window enables while a save is open.
    QAction* CopyItem() const { return copy_; }
    QAction* PasteItem() const { return paste_; }

    // Shows the journal as it is now: "&Undo" and "&Redo" followed by what they would take back
    // or do again, disabled with no name when there is nothing. The window calls it whenever it
    // sets its menus, also after each step.
    void Refresh();

    void Undo() { Take(JournalStep::Undo); }
    void Redo() { Take(JournalStep::Redo); }
    void ShowHistory();

private:
    void Take(JournalStep step);

    QMainWindow& window_;
    SavedGame& game_;
    const Vocabulary& tables_;
    std::function<void(const OwnWrites&)> ownWrites_;
    StepWritten written_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    HistoryForm* history_ = nullptr;  // made when first shown
};

}  // namespace oskelin
