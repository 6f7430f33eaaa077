// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/editor_window.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <exception>
#include <optional>

#include "editing/status_texts.h"
#include "ui/message_box.h"
#include "ui/path_text.h"

namespace oskelin {

EditorWindow::EditorWindow(SavedGame& game) : QWidget(nullptr), game_(game) {}

void EditorWindow::Edit(const EditTarget& target) {
    target_ = target;
    partlyWritten_ = false;
    show();
}

void EditorWindow::Finish(bool written) {
    hide();
    emit editFinished(written || partlyWritten_);
}

void EditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show is the window system restoring the window, not a new visit.
    if (event->spontaneous()) {
        return;
    }
    ownWrites_.Clear();
    try {
        // What the editor shows is remembered before it is read, so that a change on disk in
        // between makes Update ask rather than write over it.
        seen_.Remember(game_, ShownBytes());
        ReadFromFile();
    } catch (const std::exception& error) {
        // The file could not be read: say so and go back rather than show stale values.
        ShowMessage(this, ShownError(error));
        Finish(false);
    }
}

EditorWindow::WriteOutcome EditorWindow::WriteUnlessRefused(const std::function<void()>& write) {
    if (game_.IsReadOnly()) {
        ShowMessage(this, ReadOnlyText(game_));
        return WriteOutcome::Refused;
    }
    const std::uint64_t bytesBefore = game_.BytesWritten();
    std::optional<FileStamp> before;
    // What this editor writes is its own: remembered as seen, whether the writes end or fail
    // part-way. A file that cannot even be read back keeps what was seen before, so that the
    // next Update asks.
    const auto rememberOwnWrite = [this, &before] {
        try {
            ownWrites_.Add(*before, game_.Stamp());
            seen_.RememberAgain(game_);
        } catch (const FileError&) {
        }
    };
    try {
        // Reading the file to compare can fail too: that is reported as a write that wrote nothing.
        if (seen_.ChangedOnDisk(game_) &&
            AskQuestion(this, ChangedOnDiskText(game_), {WriteAnywayText(), CancelText()}, 1) != WriteAnywayText()) {
            return WriteOutcome::Refused;
        }
        before = game_.Stamp();
        write();
    } catch (const std::exception& error) {
        if (before) {
            rememberOwnWrite();
        }
        const bool partly = game_.BytesWritten() != bytesBefore;
        partlyWritten_ = partlyWritten_ || partly;
        ShowMessage(this, FailedUpdateText(ShownError(error), partly));
        return WriteOutcome::Failed;
    }
    rememberOwnWrite();
    return WriteOutcome::Written;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Finish(false);
}

}  // namespace oskelin
