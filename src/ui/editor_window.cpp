#include "ui/editor_window.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <exception>

#include "ui/message_box.h"

namespace oskelin {

EditorWindow::EditorWindow(QWidget* mainWindow) : QWidget(nullptr), mainWindow_(mainWindow) {}

void EditorWindow::ReturnToMainWindow() {
    hide();
    if (mainWindow_ != nullptr) {
        mainWindow_->show();
    }
}

void EditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show is the window system restoring the window, not a new visit.
    if (event->spontaneous()) {
        return;
    }
    try {
        Activate();
    } catch (const std::exception& error) {
        // The file could not be read: say so and go back rather than show stale values.
        ShowMessage(this, QString::fromLocal8Bit(error.what()));
        ReturnToMainWindow();
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    ReturnToMainWindow();
}

}  // namespace oskelin
