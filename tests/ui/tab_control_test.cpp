#include "ui/tab_control.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace oskelin {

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
        QCOMPARE(tabs.currentIndex(), 0);

        // Three to a row: tab 3 stands under tab 0, and every caption fits its tab.
        QCOMPARE(tabs.TabRect(3).left(), tabs.TabRect(0).left());
        QVERIFY(tabs.TabRect(3).top() > tabs.TabRect(0).top());
        QCOMPARE(tabs.TabRect(2).top(), tabs.TabRect(0).top());
        for (int i = 0; i < captions.size(); ++i) {
            QVERIFY(tabs.fontMetrics().horizontalAdvance(captions[i]) < tabs.TabRect(i).width());
        }

        QSignalSpy changed(&tabs, &TabControl::currentChanged);
        for (const int i : {5, 1, 3}) {
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(i).center());
            QCOMPARE(tabs.currentIndex(), i);
            QVERIFY(tabs.widget(i)->isVisible());
            for (int other = 0; other < tabs.count(); ++other) {
                QCOMPARE(tabs.widget(other)->isVisible(), other == i);
            }
        }
        QCOMPARE(changed.count(), 3);
        // Rows keep their places when a tab of the first row is chosen.
        QVERIFY(tabs.TabRect(3).top() > tabs.TabRect(1).top());

        tabs.setFocus();
        QTest::keyClick(&tabs, Qt::Key_Right);
        QCOMPARE(tabs.currentIndex(), 4);
        QTest::keyClick(&tabs, Qt::Key_Left);
        QTest::keyClick(&tabs, Qt::Key_Left);
        QCOMPARE(tabs.currentIndex(), 2);
    }
};

}  // namespace oskelin

QTEST_MAIN(oskelin::TabControlTest)
#include "tab_control_test.moc"
