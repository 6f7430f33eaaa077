#include "editing/editor_window.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <exception>

#include "editing/status_texts.h"
#include "ui/message_box.h"

namespace oskelin {

EditorWindow::EditorWindow() : QWidget(nullptr) {}

void EditorWindow::Edit(const EditTarget& target) {
    target_ = target;
    partlyWritten_ = false;
    show();
}

void EditorWindow::Finish(bool written) {
    hide();
    emit editFinished(written || partlyWritten_);
}

bool EditorWindow::WriteOrSay(const SavedGame& game, const std::function<void()>& write) {
    const std::uint64_t before = game.BytesWritten();
    try {
        write();
        return true;
    } catch (const std::exception& error) {
        const bool partly = game.BytesWritten() != before;
        partlyWritten_ = partlyWritten_ || partly;
        ShowMessage(this, FailedUpdateText(QString::fromLocal8Bit(error.what()), partly));
        return false;
    }
}

void EditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show is the window system restoring the window, not a new visit.
    if (event->spontaneous()) {
        return;
    }
    try {
        ReadFromFile();
    } catch (const std::exception& error) {
        // The file could not be read: say so and go back rather than show stale values.
        ShowMessage(this, QString::fromLocal8Bit(error.what()));
        Finish(false);
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Finish(false);
}

}  // namespace oskelin
