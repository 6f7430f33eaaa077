// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/gui_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace oskelin::testing {

// Drives windows and dialogs from a test and reports what they showed. Message texts and captions
// are copied from the seam's record in the order it holds them. The file dialog is answered from a
// timer, since a modal dialog keeps the test's own code waiting while its event loop runs; polling
// types the path once, then falls back to choosing the file directly. Typing and screenshots are
// plain helper functions.
QStringList MessageCatcher::Messages() const {
    QStringList texts;
    for (const ShownMessage& box : seam_.Shown()) {
        texts.append(box.Text);
    }
    return texts;
}

QStringList MessageCatcher::Captions() const {
    QStringList captions;
    for (const ShownMessage& box : seam_.Shown()) {
        captions.append(box.Caption);
    }
    return captions;
}

// Also true when no box was shown, so a test that expects one must check the count as well.
bool MessageCatcher::AllPlain() const {
    for (const ShownMessage& box : seam_.Shown()) {
        if (box.HasIcon || box.Buttons.size() != 1) {
            return false;
        }
    }
    return true;
}

// Must exist before the dialog is opened modally, as the timer fires inside the dialog's event
// loop.
FileDialogAnswer::FileDialogAnswer(QString path) : path_(std::move(path)) {
    connect(&timer_, &QTimer::timeout, this, &FileDialogAnswer::Poll);
    timer_.start(5);
}

void FileDialogAnswer::Poll() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
        return;
    }
    if (answered_) {
        // The dialog is still open well after the user clicked "Open" (its completer can take
        // the click): choose the file directly rather than hang the test.
        if (++waits_ > 40) {
            // Reached on the 41st poll after the answer, about 200 ms at 5 ms each, and again
            // after 41 more if the dialog stays open. The accept is queued, so it runs after this
            // poll has returned.
            dialog->selectFile(path_);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            waits_ = 0;
        }
        return;
    }
    // Set before the dialog is driven, so later polls only wait and do not type the path again.
    answered_ = true;
    // Copied now because the dialog may be gone when the test asks.
    title_ = dialog->windowTitle();
    filters_ = dialog->nameFilters();
    if (path_.isEmpty()) {
        timer_.stop();
        dialog->reject();
        return;
    }
    auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (nameBox == nullptr) {
        return;  // the next polls choose the file directly
    }
    nameBox->setFocus();
    nameBox->selectAll();
    QTest::keyClicks(nameBox, path_);
    // The name box's completer may have opened its list while typing; the user clicks "Open".
    if (nameBox->completer() != nullptr && nameBox->completer()->popup() != nullptr) {
        nameBox->completer()->popup()->hide();
    }
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QAbstractButton* open = buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
    // A click on a disabled button does nothing, so Enter in the name box takes its place.
    if (open != nullptr && open->isEnabled()) {
        QTest::mouseClick(open, Qt::LeftButton);
    } else {
        QTest::keyClick(nameBox, Qt::Key_Return);
    }
}

void SaveScreenshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("OSKELIN_SCREENSHOTS");
    if (!folder.isEmpty()) {
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

// For an editable combo box the keys go to its inner line edit. Only a line edit has its content
// selected first, so that typing replaces it.
void TypeInto(QWidget* box, const QString& text) {
    QWidget* target = box;
    if (auto* combo = qobject_cast<QComboBox*>(box); combo != nullptr && combo->lineEdit() != nullptr) {
        target = combo->lineEdit();
    }
    target->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->selectAll();
    }
    // Typing an empty text would send no key at all, so Delete clears the selection instead.
    if (text.isEmpty()) {
        QTest::keyClick(target, Qt::Key_Delete);
    } else {
        QTest::keyClicks(target, text);
    }
}

}  // namespace oskelin::testing
