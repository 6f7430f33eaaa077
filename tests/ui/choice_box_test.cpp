// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/choice_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

namespace oskelin {

namespace {

// One notch of the mouse wheel over a point of a window, delivered as the window system
// delivers it: to the control under the pointer, from where Qt passes it on to the parents
// that do not take it, and with the focus going to a control that takes it from the wheel.
void TurnWheel(QWidget* window, QPoint at, int notches) {
    QWidget* target = window->childAt(at);
    QVERIFY(target != nullptr);
    const QPoint global = window->mapToGlobal(at);
    QWheelEvent wheel(target->mapFromGlobal(global), global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Straight to notify, as Qt Test delivers key presses: sendEvent would drop the mark that the
    // event came from the window system.
    QApplication::instance()->notify(target, &wheel);
}

}  // namespace

class ChoiceBoxTest : public QObject {
    Q_OBJECT

private slots:
    void theWheelStepsOnlyABoxThatHasTheFocus() {
        // A box high up in a page taller than the window, which the wheel scrolls.
        QScrollArea window;
        window.resize(300, 200);
        auto* page = new QWidget;
        page->resize(280, 1000);
        auto* other = new QLineEdit(page);
        other->setGeometry(10, 10, 100, 25);
        auto* box = new ChoiceBox(page);
        box->setGeometry(10, 50, 200, 25);
        box->SetEntries({"Sword", "Shield", "Helmet"});
        box->ShowText(QStringLiteral("Shield"), false);
        window.setWidget(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        QVERIFY(window.isActiveWindow());
        QScrollBar* scroll = window.verticalScrollBar();
        QCOMPARE(scroll->value(), 0);

        other->setFocus();
        const QPoint overBox = box->mapTo(&window, box->rect().center());
        TurnWheel(&window, overBox, -1);
        QCOMPARE(box->currentText(), QStringLiteral("Shield"));
        QCOMPARE(box->ChosenIndex(), -1);
        QVERIFY(!box->hasFocus());
        QVERIFY(other->hasFocus());
        QVERIFY(scroll->value() > 0);  // the turn went to the window behind the box

        // With the focus, a turn steps the entry as the Down and Up keys do, and marks it chosen.
        window.ensureWidgetVisible(box);
        box->setFocus();
        QVERIFY(box->hasFocus());
        const int scrolled = scroll->value();
        TurnWheel(&window, box->mapTo(&window, box->rect().center()), -1);
        QCOMPARE(box->currentText(), QStringLiteral("Helmet"));
        QCOMPARE(box->ChosenIndex(), 2);
        QCOMPARE(scroll->value(), scrolled);
        TurnWheel(&window, box->mapTo(&window, box->rect().center()), 1);
        QCOMPARE(box->currentText(), QStringLiteral("Shield"));
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->currentText(), QStringLiteral("Sword"));
        QCOMPARE(box->ChosenIndex(), 0);

        // A name the program showed is where the wheel and the keys start from.
        box->ShowText(QStringLiteral("Shield"), false);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QStringLiteral("Helmet"));
        box->ShowText(QStringLiteral("Shield"), false);
        TurnWheel(&window, box->mapTo(&window, box->rect().center()), 1);
        QCOMPARE(box->currentText(), QStringLiteral("Sword"));
        QCOMPARE(box->ChosenIndex(), 0);
        // At the end of the list a step goes nowhere, and the shown name stays unchosen.
        box->ShowText(QStringLiteral("Helmet"), false);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QStringLiteral("Helmet"));
        QCOMPARE(box->ChosenIndex(), -1);
    }

    void theEditFieldCarriesTheBoxsName_data() {
        QTest::addColumn<QString>("accessibleName");  // given to the box, or none
        QTest::addColumn<QString>("label");           // a label whose buddy the box is, or none
        QTest::addColumn<bool>("shown");              // on a page in front, or one never shown
        QTest::addColumn<QString>("expected");
        QTest::newRow("its label, shown") << QString() << "Slot &3" << true << "Slot 3";
        QTest::newRow("its label, on a page never shown") << QString() << "Slot 3" << false << "Slot 3";
        QTest::newRow("its own name before its label's") << "Artifact 1"
                                                         << "Slot 1" << false << "Artifact 1";
    }
    void theEditFieldCarriesTheBoxsName() {
        QFETCH(QString, accessibleName);
        QFETCH(QString, label);
        QFETCH(bool, shown);
        QFETCH(QString, expected);
        QWidget window;
        auto* page = new QWidget(&window);
        auto* box = new ChoiceBox(page);
        box->setAccessibleName(accessibleName);
        (new QLabel(label, page))->setBuddy(box);
        box->SetEntries({"Peasant", "Archer"});
        page->setVisible(shown);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->lineEdit()->accessibleName(), expected);
    }
};

}  // namespace oskelin

QTEST_MAIN(oskelin::ChoiceBoxTest)
#include "choice_box_test.moc"
