// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

namespace oskelin {

namespace {

// Shows message and question boxes, or answers them without showing any. Both free functions look
// at this pointer first: while a seam is registered, they hand it a description of the box and
// return at once. Otherwise they build a QMessageBox on the stack and block in exec().
MessageBoxSeam* activeSeam = nullptr;

}  // namespace

MessageBoxSeam::MessageBoxSeam() {
    if (activeSeam != nullptr) {
        // Throwing here leaves the first seam registered, since the destructor of an object whose
        // constructor threw does not run.
        throw std::logic_error("a message box seam is already in place");
    }
    activeSeam = this;
}

MessageBoxSeam::~MessageBoxSeam() { activeSeam = nullptr; }

void MessageBoxSeam::QueueAnswer(const QString& button) { answers_.append(button); }

QString MessageBoxSeam::Answer(ShownMessage box) {
    // The default caption has to be read before the box is moved into the record below.
    QString answer = answers_.isEmpty() ? box.Buttons.value(box.DefaultButton) : answers_.takeFirst();
    shown_.push_back(std::move(box));
    return answer;
}

void ShowMessage(QWidget* parent, const QString& message) {
    if (activeSeam != nullptr) {
        activeSeam->Answer({QString::fromLatin1(kProgramTitle), message, {QStringLiteral("OK")}, 0, false});
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

QString AskQuestion(QWidget* parent, const QString& message, const QStringList& buttons, int defaultButton) {
    if (activeSeam != nullptr) {
        return activeSeam->Answer({QString::fromLatin1(kProgramTitle), message, buttons, defaultButton, false});
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), message, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    QList<QPushButton*> pushButtons;
    for (const QString& caption : buttons) {
        pushButtons.append(box.addButton(caption, QMessageBox::ActionRole));
    }
    if (!pushButtons.isEmpty()) {
        box.setDefaultButton(pushButtons.value(defaultButton, pushButtons.constFirst()));
        box.setEscapeButton(pushButtons.constLast());
    }
    box.exec();
    const auto index = pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // A button not in the list gives -1 and so the last caption; with no captions at all,
    // value(-1) gives an empty string.
    return index >= 0 ? buttons.at(index) : buttons.value(buttons.size() - 1);
}

}  // namespace oskelin
