// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spin_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "support/gui_driver.h"

namespace oskelin {

class SpinButtonTest : public QObject {
    Q_OBJECT

private slots:
    void takesTheFocusFromTheKeyboardShowsItAndStepsWithTheArrowKeys() {
        QWidget window;
        auto* box = new QLineEdit(QStringLiteral("5"), &window);
        auto* spin = new SpinButton(&window);
        auto* next = new QLineEdit(&window);
        box->setGeometry(10, 10, 80, 25);
        spin->setGeometry(95, 10, 33, 25);
        next->setGeometry(140, 10, 80, 25);
        spin->Steps(box, 7);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        QVERIFY(window.isActiveWindow());

        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        const QImage unfocused = spin->grab().toImage();
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(spin->hasFocus());
        QVERIFY(spin->grab().toImage() != unfocused);
        testing::SaveScreenshot(&window, QStringLiteral("spin-button-focused"));

        // Each key and each arrow, in turn, with the box's text after it: keys and arrows send
        // the same signals, and the limits hold for both.
        QSignalSpy ups(spin, &SpinButton::UpClicked);
        QSignalSpy downs(spin, &SpinButton::DownClicked);
        const struct {
            const char* action;
            const char* text;
        } steps[] = {
            {"key up", "6"},     {"key up", "7"}, {"arrow up", "7"}, {"key down", "6"},
            {"arrow down", "5"}, {"key up", "6"}, {"key down", "5"},
        };
        for (const auto& step : steps) {
            const QString action = QString::fromLatin1(step.action);
            if (action == QStringLiteral("key up")) {
                QTest::keyClick(spin, Qt::Key_Up);
            } else if (action == QStringLiteral("key down")) {
                QTest::keyClick(spin, Qt::Key_Down);
            } else if (action == QStringLiteral("arrow up")) {
                QTest::mouseClick(spin->UpArrow(), Qt::LeftButton);
            } else {
                QTest::mouseClick(spin->DownArrow(), Qt::LeftButton);
            }
            QCOMPARE(box->text(), QString::fromLatin1(step.text));
        }
        QCOMPARE(ups.count(), 4);
        QCOMPARE(downs.count(), 3);

        // A modified arrow key is not a step, and Tab goes on to the next control.
        QTest::keyClick(spin, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("5"));
        QTest::keyClick(spin, Qt::Key_Tab);
        QVERIFY(next->hasFocus());
        QVERIFY(spin->grab().toImage() == unfocused);

        // A click on an arrow steps the box and leaves the focus in it, so the user types on.
        box->setFocus();
        QTest::mouseClick(spin->UpArrow(), Qt::LeftButton);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->text(), QStringLiteral("6"));
    }
};

}  // namespace oskelin

QTEST_MAIN(oskelin::SpinButtonTest)
#include "spin_button_test.moc"
