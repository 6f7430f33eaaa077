// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <vector>

#include "ui/message_box.h"
#include "ui/tab_control.h"

namespace oskelin::testing {

// Clicks every tab of a tab control in turn, as a user looking through the pages does, and then
// the tab that was in front. A window may make a page's controls only when it first shows it.
inline void ClickEveryTab(TabControl& tabs) {
    const int front = tabs.currentIndex();
    for (int i = 0; i < tabs.count(); ++i) {
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(i).center());
    }
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(front).center());
}

// Finds a child by its objectName, failing loudly when it is missing.
template <typename T>
T* Child(const QObject* parent, const QString& name) {
    T* child = parent->findChild<T*>(name);
    if (child == nullptr) {
        throw std::runtime_error("no child named " + name.toStdString());
    }
    return child;
}

// Answers the program's message boxes while it lives, through the message box's seam: each box
// is recorded as it would have shown (text, caption, buttons) and answered with the next queued
// answer, or with its default button (OK for a message).
class MessageCatcher {
public:
    QStringList Messages() const;
    QStringList Captions() const;
    // True when every box had no icon and exactly one button.
    bool AllPlain() const;
    // The caption of the button the next question is answered with.
    void QueueAnswer(const QString& button) { seam_.QueueAnswer(button); }
    const std::vector<ShownMessage>& Shown() const { return seam_.Shown(); }

private:
    MessageBoxSeam seam_;
};

// Answers the next real file dialog as a user does: types the path into its file name box and
// presses Enter, or cancels it when the path is empty. For the test that drives the real
// dialog; the others hand the path over through the dialog's seam.
class FileDialogAnswer : public QObject {
public:
    explicit FileDialogAnswer(QString path);
    bool Answered() const { return answered_; }
    QString Title() const { return title_; }
    QStringList Filters() const { return filters_; }

private:
    void Poll();

    QTimer timer_;
    QString path_;
    bool answered_ = false;
    int waits_ = 0;
    QString title_;
    QStringList filters_;
};

// For a look at a layout: when OSKELIN_SCREENSHOTS names a folder, saves a picture of the
// window there as NAME.png. Does nothing otherwise.
void SaveScreenshot(QWidget* window, const QString& name);

// Replaces a text box's content as a user does: select all, then type.
void TypeInto(QWidget* box, const QString& text);

}  // namespace oskelin::testing
