// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/branch_signs.h"

#include <QTest>
#include <QTreeWidget>

namespace oskelin {

namespace {

bool Dark(const QImage& image, QPoint at) { return qGray(image.pixel(at)) < 128; }

// Whether a box edge stands beside `from`, within `reach` pixels in the direction `step`: a pixel
// darker than the white that fills the box and the tree's background.
bool EdgeBeside(const QImage& image, QPoint from, int step, int reach) {
    for (int i = 1; i <= reach; ++i) {
        if (qGray(image.pixel(from + QPoint(step * i, 0))) < 230) {
            return true;
        }
    }
    return false;
}

}  // namespace

class BranchSignsTest : public QObject {
    Q_OBJECT

private slots:
    void closedLinesShowPlusAndOpenLinesMinus() {
        QTreeWidget tree;
        tree.setHeaderHidden(true);
        UsePlusMinusSigns(&tree);
        auto* parent = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Player  1 - Ann")});
        new QTreeWidgetItem(parent, QStringList{QStringLiteral("Heroes")});
        auto* leaf = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Player  2 - Bob")});
        tree.resize(300, 200);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));

        // The sign stands in the middle of the indentation left of the line's text.
        const auto signCentre = [&](QTreeWidgetItem* item) {
            const QRect line = tree.visualItemRect(item);
            return QRect(line.left() - tree.indentation(), line.top(), tree.indentation(), line.height()).center();
        };
        const auto look = [&](QTreeWidgetItem* item) {
            const QImage image = tree.viewport()->grab().toImage();
            const QPoint c = signCentre(item);
            // The middle, the vertical stroke above and below it, the horizontal stroke beside it,
            // and the box's edges left and right of a point below the horizontal stroke.
            const int reach = tree.indentation() / 2 - 1;
            const QPoint below = c + QPoint(0, 2);
            return QStringList{Dark(image, c) ? "+" : " ",
                               Dark(image, c + QPoint(0, -2)) ? "|" : " ",
                               Dark(image, c + QPoint(0, 2)) ? "|" : " ",
                               Dark(image, c + QPoint(-2, 0)) && Dark(image, c + QPoint(2, 0)) ? "-" : " ",
                               EdgeBeside(image, below, -1, reach) ? "[" : " ",
                               EdgeBeside(image, below + QPoint(0, 0), 1, reach) ? "]" : " "}
                .join(QString());
        };
        tree.setCurrentItem(parent);
        tree.setFocus();
        QCOMPARE(look(parent), QStringLiteral("+||-[]"));  // a boxed plus
        QTest::keyClick(&tree, Qt::Key_Plus);
        QVERIFY(parent->isExpanded());
        QCOMPARE(look(parent), QStringLiteral("+  -[]"));  // a boxed minus
        QTest::keyClick(&tree, Qt::Key_Minus);
        QVERIFY(!parent->isExpanded());
        QCOMPARE(look(parent), QStringLiteral("+||-[]"));
        QCOMPARE(look(leaf), QStringLiteral("      "));  // no sign without sub-lines
    }
};

}  // namespace oskelin

QTEST_MAIN(oskelin::BranchSignsTest)
#include "branch_signs_test.moc"
