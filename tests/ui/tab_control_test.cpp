// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tab_control.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace oskelin {

namespace {

// A caption's position here is its tab index. The accessibility test compares the tab names with
// this same list, in this order.
const QStringList kCaptions{"Artifacts", "Attributes", "Troops", "Non-Combat Spells", "Combat Spells", "Skills"};

// A hero-editor-like window: the six tabs, each page with a box to type in, and a button below.
struct TabWindow {
    // The window comes first because the two initialisers below take its address as parent.
    QWidget window;
    TabControl* tabs = new TabControl(3, &window);
    QLineEdit* below = new QLineEdit(&window);

    // The window is left hidden, so each test shows it and waits for it when ready. The box below
    // starts at y = 350, clear of the tab control, which ends at 340.
    TabWindow() {
        tabs->setGeometry(0, 0, 620, 340);
        below->setGeometry(10, 350, 100, 25);
        for (const QString& caption : kCaptions) {
            auto* page = new QWidget;
            // Each page holds exactly one line edit, which is why the tests can find it by type
            // alone.
            page->setObjectName(caption);
            (new QLineEdit(page))->setGeometry(10, 10, 100, 25);
            tabs->addTab(page, caption);
        }
        window.resize(620, 390);
    }
};

}  // namespace

class TabControlTest : public QObject {
    Q_OBJECT

private slots:
    void standsInRowsAndShowsTheChosenPage() {
        TabControl tabs(3);
        tabs.resize(620, 340);
        const QStringList captions{"Artifacts", "Attributes", "Troops", "Non-Combat Spells", "Combat Spells", "Skills"};
        for (const QString& caption : captions) {
            tabs.addTab(new QLabel(caption), caption);
        }
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        // The first tab added comes to the front by itself, with no call to choose it.
        QCOMPARE(tabs.currentIndex(), 0);

        // Three to a row: tab 3 stands under tab 0, and every caption fits its tab.
        QCOMPARE(tabs.TabRect(3).left(), tabs.TabRect(0).left());
        QVERIFY(tabs.TabRect(3).top() > tabs.TabRect(0).top());
        QCOMPARE(tabs.TabRect(2).top(), tabs.TabRect(0).top());
        for (int i = 0; i < captions.size(); ++i) {
            QVERIFY(tabs.fontMetrics().horizontalAdvance(captions[i]) < tabs.TabRect(i).width());
        }

        // The spy starts after the tabs are added, so it counts the clicks alone. Each of 5, 1 and
        // 3 differs from the tab in front before it, which gives exactly three signals.
        QSignalSpy changed(&tabs, &TabControl::currentChanged);
        for (const int i : {5, 1, 3}) {
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(i).center());
            QCOMPARE(tabs.currentIndex(), i);
            QVERIFY(tabs.widget(i)->isVisible());
            // Every page is checked, so a page left visible behind the chosen one is caught too.
            for (int other = 0; other < tabs.count(); ++other) {
                QCOMPARE(tabs.widget(other)->isVisible(), other == i);
            }
        }
        QCOMPARE(changed.count(), 3);
        // Rows keep their places when a tab of the first row is chosen.
        QVERIFY(tabs.TabRect(3).top() > tabs.TabRect(1).top());

        // Tab 3 is in front here. Right goes to 4, then Left twice goes through 3 to 2, which
        // crosses from the second row back into the first.
        tabs.setFocus();
        QTest::keyClick(&tabs, Qt::Key_Right);
        QCOMPARE(tabs.currentIndex(), 4);
        QTest::keyClick(&tabs, Qt::Key_Left);
        QTest::keyClick(&tabs, Qt::Key_Left);
        QCOMPARE(tabs.currentIndex(), 2);
    }

    void assistiveTechnologySeesThePageTabsAndCanPressThem() {
        TabWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        TabControl& tabs = *w.tabs;
        // The last tab is chosen so that the selected state below cannot pass merely because tab 0
        // is the default.
        tabs.setCurrentIndex(5);

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&tabs);
        QVERIFY(list != nullptr);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        // The six tabs, then the page area, through which the page's own controls are reached.
        QCOMPARE(list->childCount(), 7);
        QStringList names;
        for (int i = 0; i < 6; ++i) {
            // The interfaces are compared by pointer here and below, so the control has to hand
            // out the same object each time it is asked for the same tab.
            QAccessibleInterface* tab = list->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->parent(), list);
            QCOMPARE(list->indexOfChild(tab), i);
            names << tab->text(QAccessible::Name);
            // Accessible rectangles are in screen coordinates while TabRect is relative to the
            // control, so the corner is mapped and the size is kept.
            const QRect onScreen(tabs.mapToGlobal(tabs.TabRect(i).topLeft()), tabs.TabRect(i).size());
            QCOMPARE(tab->rect(), onScreen);
            QCOMPARE(list->childAt(onScreen.center().x(), onScreen.center().y()), tab);
            QVERIFY(tab->state().focusable);
            QVERIFY(tab->state().selectable);
            QCOMPARE(tab->state().selected, i == 5);
            QVERIFY(!tab->state().invisible);
        }
        QCOMPARE(names, kCaptions);
        QAccessibleInterface* pageArea = list->child(6);
        QCOMPARE(pageArea->parent(), list);
        QCOMPARE(list->indexOfChild(pageArea), 6);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(tabs.widget(5)->findChild<QLineEdit*>());
        // The box's parent is its page and the page's parent is the page area, so walking up from
        // a control leads back to the tab list.
        QCOMPARE(box->parent()->parent(), pageArea);

        // The press action brings its tab to the front, as a click does.
        QSignalSpy changed(&tabs, &TabControl::currentChanged);
        // The front tab goes from 5 to 2, 0 and 4. Each press is a real change, so three signals
        // are expected afterwards.
        for (const int i : {2, 0, 4}) {
            QAccessibleActionInterface* actions = list->child(i)->actionInterface();
            QVERIFY(actions != nullptr);
            QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            actions->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(tabs.currentIndex(), i);
            QVERIFY(tabs.widget(i)->isVisible());
            // Counting the selected tabs shows that the one in front before has lost the state,
            // not just that the new one has gained it.
            int selected = 0;
            for (int t = 0; t < 6; ++t) {
                selected += list->child(t)->state().selected ? 1 : 0;
            }
            QCOMPARE(selected, 1);
            QVERIFY(list->child(i)->state().selected);
        }
        QCOMPARE(changed.count(), 3);

        // With the keyboard focus on the tab control, the tab in front has it.
        QApplication::setActiveWindow(&w.window);
        // The window has to be active first, since a widget in an inactive window does not report
        // the keyboard focus. Tab 4 is the one pressed last.
        tabs.setFocus();
        QVERIFY(tabs.hasFocus());
        QCOMPARE(list->focusChild(), list->child(4));
        QVERIFY(list->child(4)->state().focused);
    }

    void controlKeysStepThroughTheTabsFromAnywhereInTheWindow() {
        TabWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QApplication::setActiveWindow(&w.window);
        // Without an active window there would be no focus widget to send the keys to, so the test
        // stops here if activation failed.
        QVERIFY(w.window.isActiveWindow());
        w.tabs->widget(0)->findChild<QLineEdit*>()->setFocus();

        // Each key, pressed in whatever control has the focus, and the tab in front after it.
        const struct {
            // Shift with Tab can arrive as Backtab or as Tab with the Shift modifier, so the table
            // has a row for each form.
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int front;
        } steps[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1},
            {Qt::Key_PageDown, Qt::ControlModifier, 2},
            {Qt::Key_Tab, Qt::ControlModifier, 3},
            {Qt::Key_Tab, Qt::ControlModifier, 4},
            {Qt::Key_PageDown, Qt::ControlModifier, 5},
            {Qt::Key_Tab, Qt::ControlModifier, 0},                          // wraps forward
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 5},  // wraps back
            {Qt::Key_PageUp, Qt::ControlModifier, 4},
            {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 3},
            {Qt::Key_PageUp, Qt::ControlModifier, 2},
        };
        // The steps build on one another: from tab 0 the front runs 1, 2, 3, 4, 5, wraps to 0,
        // wraps back to 5, then goes 4, 3, 2. Adding or moving a row changes what the later rows
        // must expect.
        for (const auto& step : steps) {
            // The focus widget is looked up anew at each step, because changing the page hides the
            // box that had the focus.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            QTest::keyClick(focus, step.key, step.modifiers);
            QCOMPARE(w.tabs->currentIndex(), step.front);
            QVERIFY(w.tabs->widget(step.front)->isVisible());
        }
        // Also from a control outside the tab control.
        w.below->setFocus();
        // The table left tab 2 in front, so one step back gives 1. The box's text must stay empty,
        // as the key belongs to the tabs and not to the box.
        QTest::keyClick(w.below, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(w.tabs->currentIndex(), 1);
        QCOMPARE(w.below->text(), QString());
    }
};

}  // namespace oskelin

QTEST_MAIN(oskelin::TabControlTest)
#include "tab_control_test.moc"
