#pragma once

#include <QWidget>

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
    // Hides the editor and says it has finished.
    void Finish(bool written);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    EditTarget target_;
};

}  // namespace oskelin
