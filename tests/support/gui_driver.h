#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

namespace oskelin::testing {

// Finds a child by its objectName, failing loudly when it is missing.
template <typename T>
T* Child(const QObject* parent, const QString& name) {
    T* child = parent->findChild<T*>(name);
    if (child == nullptr) {
        throw std::runtime_error("no child named " + name.toStdString());
    }
    return child;
}

// Answers the program's message boxes while it lives: each box that opens is recorded (text
// and caption) and closed with its OK button, as a user would.
class MessageCatcher : public QObject {
public:
    MessageCatcher();

    const QStringList& Messages() const { return messages_; }
    const QStringList& Captions() const { return captions_; }
    // True when every box shown had no icon and exactly one button.
    bool AllPlain() const { return allPlain_; }

private:
    void Poll();

    QTimer timer_;
    QStringList messages_;
    QStringList captions_;
    bool allPlain_ = true;
};

// Answers the next file dialog: types the path into its file name box and presses Enter, or
// cancels it when the path is empty.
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
