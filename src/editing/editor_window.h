// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "editing/edit_target.h"
#include "editing/seen_on_disk.h"
#include "editing/write_prompt.h"
#include "records/refusal.h"

class QPushButton;

namespace oskelin {

class StatusPanels;

// The shape every editor window shares. Edit() hands it a target and shows it; it reads its
// values from the file each time it is shown (ReadFromFile). Update is the same for every editor:
// it gathers the controls and checks them with widget-free rules (CheckControls), checks that
// every byte it may write lies inside the file (ShownBytes), writes through WriteUnlessRefused,
// which writes nothing to a read-only save nor, unless the user says so, to one that changed on
// disk since the editor read it, and finishes. It leaves through Update or Cancel by hiding and
// saying so (editFinished); the window that opened it decides what shows next. A close from the
// window system (Alt+F4, the title bar) counts as Cancel.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    // Every editor's client area, without the title bar and frame the window system adds, in twips.
    static constexpr int kWidthTwips = 9300;
    static constexpr int kHeightTwips = 6168;

    // How Update ends when it writes nothing because of the values or the file: a refused check,
    // a record that does not lie wholly inside the file, or a read or write that failed. Either
    // way the user has been told why. A save the editor may not write to (read-only, or changed
    // on disk and the user chose Cancel) keeps every editor open, with what the user typed.
    enum class AfterUnwrittenUpdate {
        StayOpen,  // the user corrects the value and presses Update again
        Close,     // the editor finishes without writing; the next visit reads the file again
    };

    explicit EditorWindow(SavedGame& game, AfterUnwrittenUpdate afterUnwritten = AfterUnwrittenUpdate::StayOpen);

    // Takes what to edit and shows the editor, which reads it from the file as it shows.
    void Edit(const EditTarget& target);
    const EditTarget& Target() const { return target_; }
    // The file's stamps around this showing's own writes, for the window that opened it.
    const OwnWrites& Written() const { return ownWrites_; }

signals:
    // The editor has hidden itself; `written` tells whether it wrote to the file.
    void editFinished(bool written);

protected:
    // What an Update's checks found: the write of the values that passed, or the refusal's
    // message and the control to put the focus on (its objectName; empty leaves the focus).
    struct CheckedWrite {
        std::function<void()> Write;  // empty after a refusal
        QString Message;
        QString Focus;
    };
    // Binds a model's plan to the write of its values: a refusal is put in the editor's words
    // (`say`), with the control to correct (`focus`, which may be left empty).
    template <typename Values, typename Writer>
    static CheckedWrite Checked(Planned<Values> planned, const std::function<QString(const Refusal&)>& say,
                                Writer write, const std::function<QString(const Refusal&)>& focus = {}) {
        if (!planned) {
            return {{}, say(planned.First()), focus ? focus(planned.First()) : QString()};
        }
        return {[values = std::move(planned.Write), write = std::move(write)] { write(values); }, {}, {}};
    }

    // A box an Update would refuse now, by its objectName, and the message the Update would show.
    struct RefusalMark {
        QString Box;
        QString Message;
    };
    // What an Update would refuse of what the boxes hold now, every refusal the model finds, for
    // the marks the boxes show as the user types. Nothing is written. Called only after a read.
    virtual std::vector<RefusalMark> LiveRefusals() const = 0;
    // Marks the boxes whose text an Update would refuse, and clears the marks of the others: on
    // every change of a box below `area` (its text, a check or an option), and after each read.
    void WatchBoxes(QWidget* area);
    void ShowRefusalMarks();
    // Escape presses `cancel`, as a user presses the window's Cancel button.
    void UseCancelButton(QPushButton* cancel);

    // Fills every control from the file; runs on every showing, after the status bar's player
    // and file panels. May throw on a failed read.
    virtual void ReadFromFile() = 0;
    // Gathers what the user left in the controls and checks it; may read the file, and throw.
    virtual CheckedWrite CheckControls() = 0;
    // The bytes the editor shows from the file: the record it edits, which holds every byte its
    // Update may write. Remembered as each showing reads the file.
    virtual std::vector<ByteRange> ShownBytes() const = 0;
    // For an Update whose checks passed: writes through the program's one check before every
    // write (GuardedWrite, put to the user by WriteWithPrompt), as an Update of the shown bytes.
    // So it writes nothing into a save removed from its path, follows one renamed over it, writes
    // nothing to a read-only save, and asks ("Write Anyway" / "Cancel") when the file's size or the
    // shown bytes differ from what the editor read or last wrote. When a write fails, the user is
    // told which file, the system's reason and whether part of the Update reached the file; no
    // exception escapes. After a refusal the editor stays open with what the user typed.
    WriteOutcome WriteUnlessRefused(const std::function<void()>& write);
    // Hides the editor and says it has finished; `written` is also true when a failed Update
    // of this visit left part of its values in the file.
    void Finish(bool written);
    // Checks, writes and finishes as the class comment says; every editor's Update button runs it.
    void Update();
    // Gives the window every editor's client area: fixed, or as the starting size of a window
    // the user may resize.
    void UseEditorSize(bool resizable);
    // The status bar whose player and file panels show the target's player and the save on every showing.
    void UseStatusPanels(StatusPanels* panels) { status_ = panels; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape, which no box of the editor takes for itself, presses Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // After an Update that wrote nothing because of the values or the file.
    void EndUnwrittenUpdate();
    // Whether every byte the editor shows, and so every byte it may write, lies inside the file.
    bool ShownBytesInsideFile() const;

    SavedGame& game_;
    AfterUnwrittenUpdate afterUnwritten_;
    StatusPanels* status_ = nullptr;
    EditTarget target_;
    SeenOnDisk seen_;
    OwnWrites ownWrites_;
    bool partlyWritten_ = false;  // a failed Update of this visit reached the file
    bool filled_ = false;         // the controls hold what a read put there, changed or not
    std::vector<QPointer<QWidget>> marked_;
    QPushButton* cancel_ = nullptr;
};

}  // namespace oskelin
