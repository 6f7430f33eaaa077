#pragma once

#include <QWidget>

namespace oskelin {

// The shape every editor window shares. It reads its values from the file each time it is
// shown (Activate), and leaves through Update or Cancel back to the main window. A close from
// the window system (Alt+F4, the title bar) counts as Cancel, so the main window always returns.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* mainWindow);

protected:
    // Fills every control from the file; runs on every showing.
    virtual void Activate() = 0;
    // Hides the editor and shows the main window again.
    void ReturnToMainWindow();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* mainWindow_;
};

}  // namespace oskelin
