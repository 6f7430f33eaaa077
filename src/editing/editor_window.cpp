// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/editor_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <exception>

#include "editing/status_texts.h"
#include "ui/message_box.h"
#include "ui/path_text.h"
#include "ui/refusal_mark.h"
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
    filled_ = false;
    try {
        // What the editor shows is remembered before it is read, so that a change on disk in
        // between makes Update ask rather than write over it.
        seen_.Remember(game_, ShownBytes());
        if (status_ != nullptr) {
            status_->SetText(StatusPanel::Player, CurrentPlayerText(target_.PlayerName));
            status_->SetText(StatusPanel::File, CurrentFileText(game_));
        }
        ReadFromFile();
        filled_ = true;
        ShowRefusalMarks();
    } catch (const std::exception& error) {
        // The file could not be read: say so and go back rather than show stale values.
        ShowMessage(this, ShownError(error));
        Finish(false);
    }
}

WriteOutcome EditorWindow::WriteUnlessRefused(const std::function<void()>& write) {
    GuardedWrite update = GuardedWrite::Update(target_.UpdateName, seen_, write);
    update.HearOwnWrites([this](const FileStamp& before, const FileStamp& after) { ownWrites_.Add(before, after); });
    update.HearPathFollowed([this] {
        if (status_ != nullptr) {
            // A save renamed over the open one may have opened read-only.
            status_->SetText(StatusPanel::File, CurrentFileText(game_));
        }
    });
    const WriteOutcome outcome = WriteWithPrompt(this, game_, update);
    partlyWritten_ = partlyWritten_ || outcome == WriteOutcome::FailedPartway;
    return outcome;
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
        case WriteOutcome::FailedPartway:
            EndUnwrittenUpdate();
            return;
        case WriteOutcome::Written:
            Finish(true);
            return;
    }
}

void EditorWindow::WatchBoxes(QWidget* area) {
    const auto changed = [this] { ShowRefusalMarks(); };
    for (QLineEdit* box : area->findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::textChanged, this, changed);
    }
    for (QComboBox* box : area->findChildren<QComboBox*>()) {
        connect(box, &QComboBox::currentTextChanged, this, changed);
    }
    for (QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
        if (button->isCheckable()) {
            connect(button, &QAbstractButton::toggled, this, changed);
        }
    }
}

void EditorWindow::ShowRefusalMarks() {
    if (!filled_) {
        return;  // the boxes are being filled
    }
    std::vector<RefusalMark> marks;
    try {
        marks = LiveRefusals();
    } catch (const std::exception&) {
        marks.clear();  // a mark is only a hint: Update says what went wrong
    }
    std::vector<QPointer<QWidget>> now;
    for (const RefusalMark& mark : marks) {
        QWidget* box = findChild<QWidget*>(mark.Box);
        if (box == nullptr || std::find(now.begin(), now.end(), box) != now.end()) {
            continue;  // a box not made yet, or marked with its first refusal already
        }
        SetRefusalMark(box, mark.Message);
        now.emplace_back(box);
    }
    for (const QPointer<QWidget>& box : marked_) {
        if (box != nullptr && std::find(now.begin(), now.end(), box) == now.end()) {
            ClearRefusalMark(box);
        }
    }
    marked_ = std::move(now);
}

void EditorWindow::UseCancelButton(QPushButton* cancel) { cancel_ = cancel; }

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    if (cancel_ != nullptr && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Finish(false);
}

}  // namespace oskelin
