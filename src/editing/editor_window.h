// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "editing/edit_target.h"
#include "editing/seen_on_disk.h"

namespace oskelin {

// The shape every editor window shares. Edit() hands it a target and shows it; it reads its
// values from the file each time it is shown (ReadFromFile), and on Update gathers its boxes,
// checks them with widget-free rules (Gather, Check) and writes (WriteToFile) through
// WriteUnlessRefused, which writes nothing to a read-only save nor, unless the user says so, to
// one that changed on disk since the editor read it. It leaves through Update or Cancel by hiding
// and saying so (editFinished); the window that opened it decides what shows next. A close from
// the window system (Alt+F4, the title bar) counts as Cancel.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditorWindow(SavedGame& game);

    // Takes what to edit and shows the editor, which reads it from the file as it shows.
    void Edit(const EditTarget& target);
    const EditTarget& Target() const { return target_; }
    // The file's stamps around this showing's own writes, for the window that opened it.
    const OwnWrites& Written() const { return ownWrites_; }

signals:
    // The editor has hidden itself; `written` tells whether it wrote to the file.
    void editFinished(bool written);

protected:
    // Fills every control from the file; runs on every showing. May throw on a failed read.
    virtual void ReadFromFile() = 0;
    // The bytes the editor shows from the file: the record it edits, which holds every byte its
    // Update may write. Remembered as each showing reads the file.
    virtual std::vector<ByteRange> ShownBytes() const = 0;
    // What became of an Update's writes.
    enum class WriteOutcome {
        Refused,  // the save is read-only, or the user would not write over a change on disk
        Failed,   // a write failed; the user was told the file, the reason and whether part of it landed
        Written,
    };
    // For an Update whose checks passed, before its first write: says so and refuses when no file
    // stands at the save's path any more; reopens the file at the path when another file was
    // put there (renamed over the save); says so and refuses when the save is read-only; asks
    // ("Write Anyway" / "Cancel") when the file's size or the shown bytes differ from what the
    // editor read, and refuses on Cancel; otherwise runs `write`.
    // When a write fails, the user is told which file, the system's reason and whether part of
    // the Update reached the file; no exception escapes. After a refusal the editor stays open
    // with what the user typed.
    WriteOutcome WriteUnlessRefused(const std::function<void()>& write);
    // Hides the editor and says it has finished; `written` is also true when a failed Update
    // of this visit left part of its values in the file.
    void Finish(bool written);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Makes sure the open file is the one at the save's path: reopens it when another file stands
    // there now, and says so and gives false when none does. Throws FileError.
    bool FollowPath();

    SavedGame& game_;
    EditTarget target_;
    SeenOnDisk seen_;
    OwnWrites ownWrites_;
    bool partlyWritten_ = false;  // a failed Update of this visit reached the file
};

}  // namespace oskelin
