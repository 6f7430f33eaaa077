// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/editor_window.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <exception>
#include <optional>

#include "editing/status_texts.h"
#include "ui/message_box.h"
#include "ui/path_text.h"
#include "ui/status_panels.h"
#include "ui/twips.h"

namespace oskelin {

EditorWindow::EditorWindow(SavedGame& game, AfterUnwrittenUpdate afterUnwritten)
    : QWidget(nullptr), game_(game), afterUnwritten_(afterUnwritten) {}

void EditorWindow::UseEditorSize(bool resizable) {
    const QSize size(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
    if (resizable) {
        resize(size);
    } else {
        setFixedSize(size);
    }
}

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
        if (status_ != nullptr) {
            status_->SetText(3, CurrentPlayerText(target_.PlayerName));
            status_->SetText(4, CurrentFileText(game_));
        }
        ReadFromFile();
    } catch (const std::exception& error) {
        // The file could not be read: say so and go back rather than show stale values.
        ShowMessage(this, ShownError(error));
        Finish(false);
    }
}

EditorWindow::WriteOutcome EditorWindow::WriteUnlessRefused(const std::function<void()>& write) {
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
        // Checking the path, reopening and reading the file to compare can fail too: each is
        // reported as a write that wrote nothing.
        if (!FollowPath()) {
            return WriteOutcome::Refused;
        }
        if (game_.IsReadOnly()) {
            ShowMessage(this, ReadOnlyText(game_));
            return WriteOutcome::Refused;
        }
        if (seen_.ChangedOnDisk(game_) &&
            AskQuestion(this, ChangedOnDiskText(game_), {WriteAnywayText(), CancelText()}, 1) != WriteAnywayText()) {
            return WriteOutcome::Refused;
        }
        before = game_.Stamp();
        // Every write of the Update is kept in the save's journal, for Undo, Redo and the history.
        const RecordedUpdate recorded(game_, target_.UpdateName, ShownBytes());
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

bool EditorWindow::ShownBytesInsideFile() const {
    for (const ByteRange& range : ShownBytes()) {
        if (!game_.Contains(range.First, range.Length)) {
            return false;
        }
    }
    return true;
}

void EditorWindow::EndUnwrittenUpdate() {
    if (afterUnwritten_ == AfterUnwrittenUpdate::Close) {
        Finish(false);
    }
}

void EditorWindow::Update() {
    std::function<void()> write;
    try {
        CheckedWrite checked = CheckControls();
        if (!checked.Write) {
            ShowMessage(this, checked.Message);
            QWidget* focus = checked.Focus.isEmpty() ? nullptr : findChild<QWidget*>(checked.Focus);
            if (focus != nullptr) {
                focus->setFocus();
            }
            EndUnwrittenUpdate();
            return;
        }
        // The size query reaches the disk too, so it belongs inside the handler.
        if (!ShownBytesInsideFile()) {
            ShowMessage(this, RecordPastEndText());
            EndUnwrittenUpdate();
            return;
        }
        write = std::move(checked.Write);
    } catch (const std::exception& error) {
        // A read for the checks or of the file's size failed before the first write.
        ShowMessage(this, FailedUpdateText(ShownError(error), false));
        EndUnwrittenUpdate();
        return;
    }
    switch (WriteUnlessRefused(write)) {
        case WriteOutcome::Refused:
            return;  // read-only, or the user would not write over a changed file: stays open
        case WriteOutcome::Failed:
            EndUnwrittenUpdate();
            return;
        case WriteOutcome::Written:
            Finish(true);
            return;
    }
}

bool FollowSavePath(QWidget* parent, SavedGame& game) {
    switch (game.CheckPath()) {
        case PathState::Same:
            return true;
        case PathState::Removed:
            ShowMessage(parent, SaveGoneText(game, true));
            return false;
        case PathState::Replaced:
            // The save at the path is the one the user means: what the program left or read there
            // is compared with it next, as for a save the game rewrote in place.
            game.Reopen();
            return true;
    }
    return false;
}

bool EditorWindow::FollowPath() {
    if (!FollowSavePath(this, game_)) {
        return false;
    }
    if (status_ != nullptr) {
        status_->SetText(4, CurrentFileText(game_));  // a save renamed over it may have opened read-only
    }
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Finish(false);
}

}  // namespace oskelin
