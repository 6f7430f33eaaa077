// SPDX-License-Identifier: GPL-3.0-or-later
// The message box as the user sees it, and the seam through which tests answer it.

#include "ui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace oskelin {

// Checks message boxes in two ways: as real modal boxes, and through a seam that answers them
// without showing any. A real box holds up the call that opens it, so PressWhenShown() has to be
// called first; its timer fires inside the box's own event loop, notes what the box shows and
// closes it. The seam test needs no timer, because queued or default answers come back at once and
// the boxes are read from Shown() afterwards.
class MessageBoxTest : public QObject {
    Q_OBJECT

private:
    // Presses a button of the next real box once it shows, recording what it showed.
    struct Seen {
        QString Caption;
        QString Text;
        QStringList Buttons;
        QString Default;  // the button Enter presses
        // Starts as true so that the checks for no icon fail if the timer never filled this in.
        bool HasIcon = true;
    };
    // The timer keeps a reference to `seen`, so that object must live until the box has closed;
    // the button text is copied.
    static void PressWhenShown(const QString& button, Seen& seen) {
        QTimer::singleShot(0, [button, &seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seen.Caption = box->windowTitle();
            seen.Text = box->text();
            seen.HasIcon = box->icon() != QMessageBox::NoIcon;
            seen.Default = box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
            QAbstractButton* press = nullptr;
            // The loop goes on after a match, so that Buttons lists the whole box.
            for (QAbstractButton* b : box->buttons()) {
                seen.Buttons.append(b->text());
                if (b->text() == button) {
                    press = b;
                }
            }
            if (press != nullptr) {
                press->click();
            } else {
                // Without a matching button the box must still be closed, or the call that opened
                // it would not return.
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
    }

private slots:
    void aMessageHasTheProgramTitleOneButtonAndNoIcon() {
        Seen seen;
        PressWhenShown(QStringLiteral("OK"), seen);
        ShowMessage(nullptr, QStringLiteral("Slot 1 Error - No Troop Type"));
        QCOMPARE(seen.Caption, QStringLiteral("Oskelin"));
        QCOMPARE(seen.Text, QStringLiteral("Slot 1 Error - No Troop Type"));
        QCOMPARE(seen.Buttons.size(), 1);
        QVERIFY(!seen.HasIcon);
    }

    void aQuestionGivesThePressedButtonAndEscapePressesTheLast() {
        const QStringList buttons{QStringLiteral("Write Anyway"), QStringLiteral("Cancel")};
        Seen pressed;
        PressWhenShown(QStringLiteral("Write Anyway"), pressed);
        QCOMPARE(AskQuestion(nullptr, QStringLiteral("Write?"), buttons), QStringLiteral("Write Anyway"));
        QCOMPARE(pressed.Buttons, buttons);
        QCOMPARE(pressed.Default, QStringLiteral("Write Anyway"));
        QVERIFY(!pressed.HasIcon);

        // A question that must not be answered by a stray Enter makes its last button the default.
        Seen safe;
        PressWhenShown(QString(), safe);
        // The index counts from 0, so 1 makes Cancel the default. The answer alone would not prove
        // that, since Escape gives Cancel too; the recorded Default does.
        QCOMPARE(AskQuestion(nullptr, QStringLiteral("Write?"), buttons, 1), QStringLiteral("Cancel"));
        QCOMPARE(safe.Default, QStringLiteral("Cancel"));

        Seen escaped;
        PressWhenShown(QString(), escaped);
        // The default here is Write Anyway, so getting Cancel shows that Escape picks the last
        // button and not the default.
        QCOMPARE(AskQuestion(nullptr, QStringLiteral("Write?"), buttons), QStringLiteral("Cancel"));
    }

    void theSeamRecordsEachBoxAndAnswersFromItsQueue() {
        MessageBoxSeam seam;
        seam.QueueAnswer(QStringLiteral("Cancel"));
        const QStringList buttons{QStringLiteral("Write Anyway"), QStringLiteral("Cancel")};
        QCOMPARE(AskQuestion(nullptr, QStringLiteral("first"), buttons), QStringLiteral("Cancel"));
        // Nothing queued: the default, the first button unless another is named.
        QCOMPARE(AskQuestion(nullptr, QStringLiteral("second"), buttons), QStringLiteral("Write Anyway"));
        QCOMPARE(AskQuestion(nullptr, QStringLiteral("second"), buttons, 1), QStringLiteral("Cancel"));
        ShowMessage(nullptr, QStringLiteral("third"));
        // ShowMessage came back with no timer set to close a box, and no modal box is left open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        QCOMPARE(seam.Shown().size(), std::size_t{4});
        QCOMPARE(seam.Shown()[0].Text, QStringLiteral("first"));
        QCOMPARE(seam.Shown()[0].Buttons, buttons);
        // Entry 2 is the second question asked with an explicit default; entry 3 is the plain
        // message.
        QCOMPARE(seam.Shown()[2].DefaultButton, 1);
        QCOMPARE(seam.Shown()[3].Caption, QStringLiteral("Oskelin"));
        QCOMPARE(seam.Shown()[3].Buttons, QStringList{QStringLiteral("OK")});
    }
};

}  // namespace oskelin

// Runs the private slots as tests; PressWhenShown is no slot and so is not run as one.
QTEST_MAIN(oskelin::MessageBoxTest)
#include "message_box_test.moc"
