#pragma once

#include <QWidget>
#include <functional>

#include "editing/edit_target.h"

namespace oskelin {

// The shape every editor window shares. Edit() hands it a target and shows it; it reads its
// values from the file each time it is shown (ReadFromFile), and on Update gathers its boxes,
// checks them with widget-free rules (Gather, Check) and writes (WriteToFile). It leaves through
// Update or Cancel by hiding and saying so (editFinished); the window that opened it decides
// what shows next. A close from the window system (Alt+F4, the title bar) counts as Cancel.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    EditorWindow();

    // Takes what to edit and shows the editor, which reads it from the file as it shows.
    void Edit(const EditTarget& target);
    const EditTarget& Target() const { return target_; }

signals:
    // The editor has hidden itself; `written` tells whether it wrote to the file.
    void editFinished(bool written);

protected:
    // Fills every control from the file; runs on every showing. May throw on a failed read.
    virtual void ReadFromFile() = 0;
    // Hides the editor and says it has finished; `written` is also true when a failed Update
    // of this visit left part of its values in the file.
    void Finish(bool written);
    // Runs the Update's writes to the game. When one fails, the user is told which file, the
    // system's reason and whether part of the Update reached the file; gives whether it all went
    // through. No exception escapes, so the editor and the main window stay usable.
    bool WriteOrSay(const SavedGame& game, const std::function<void()>& write);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    EditTarget target_;
    bool partlyWritten_ = false;  // a failed Update of this visit reached the file
};

}  // namespace oskelin
