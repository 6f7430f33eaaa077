// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace oskelin {

inline constexpr const char* kProgramTitle = "Oskelin";

// Tells the user of a failure they can correct: the program's title as caption, the message,
// one OK button and no icon. Returns when the user has pressed OK.
void ShowMessage(QWidget* parent, const QString& message);

// Asks the user to choose: the program's title as caption, the message, no icon and one button
// per caption, left to right. The button at `defaultButton` is the default (Enter presses it);
// Escape or closing the box presses the last. Gives the caption of the button pressed.
QString AskQuestion(QWidget* parent, const QString& message, const QStringList& buttons, int defaultButton = 0);

// What a message box shows.
struct ShownMessage {
    QString Caption;
    QString Text;
    QStringList Buttons;  // captions, left to right
    int DefaultButton = 0;
    bool HasIcon = false;
};

// The seam tests use instead of pressing buttons on a modal box. While one lives, no message
// box is shown: each is recorded as it would have shown, and answered at once with the next
// queued answer (a button caption), or with its default button when none is queued. Only one
// lives at a time.
class MessageBoxSeam {
public:
    MessageBoxSeam();
    ~MessageBoxSeam();
    MessageBoxSeam(const MessageBoxSeam&) = delete;
    MessageBoxSeam& operator=(const MessageBoxSeam&) = delete;

    // The caption of the button the next box is answered with.
    void QueueAnswer(const QString& button);
    const std::vector<ShownMessage>& Shown() const { return shown_; }

    // Records a box and gives the button it is answered with. For the message box code only.
    QString Answer(ShownMessage box);

private:
    QStringList answers_;
    std::vector<ShownMessage> shown_;
};

}  // namespace oskelin
