// SPDX-License-Identifier: GPL-3.0-or-later
// A caption too narrow for its text is widened just enough, away from the side its text keeps
// to, or the other way where that would cover a neighbour; a caption whose text fits keeps its
// place to the pixel.

#include "ui/widen_to_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace oskelin::testing {

// Checks which edges of a caption move when WidenToFit resizes it. Each data row builds a fresh
// window holding one control 60 pixels wide, so rows share nothing. The test compares the call's
// return value and the new geometry with the row's expected direction. It then calls again, at the
// resulting width and at one pixel less, to pin that width down.
class WidenToFitTest : public QObject {
    Q_OBJECT

private slots:
    void aCaptionGrowsJustEnoughAndOnlyWhereItMay_data() {
        QTest::addColumn<QString>("kind");
        // Held as int and cast back to Qt::Alignment below; QFETCH must name the same type as the
        // column.
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("neighbourRight");
        QTest::addColumn<QString>("grows");  // "none", "right", "left", "both"
        QTest::newRow("a label that fits stays") << "label fits" << int(Qt::AlignLeft) << false << "none";
        QTest::newRow("a left-aligned label grows right") << "label" << int(Qt::AlignLeft) << false << "right";
        QTest::newRow("a right-aligned label grows left") << "label" << int(Qt::AlignRight) << false << "left";
        QTest::newRow("a label with a box to its right grows left") << "label" << int(Qt::AlignLeft) << true << "left";
        QTest::newRow("a check box grows right") << "check box" << int(Qt::AlignLeft) << false << "right";
        QTest::newRow("a push button grows to both sides") << "button" << int(Qt::AlignHCenter) << false << "both";
    }
    void aCaptionGrowsJustEnoughAndOnlyWhereItMay() {
        QFETCH(QString, kind);
        QFETCH(int, align);
        QFETCH(bool, neighbourRight);
        QFETCH(QString, grows);
        QWidget window;
        window.resize(600, 100);
        const QString text =
            kind == QLatin1String("label fits") ? QStringLiteral("Ore:") : QStringLiteral("Самоцветы и кристаллы:");
        QWidget* control = nullptr;
        // The prefix also matches "label fits", so both label kinds take this branch; the
        // alignment column is applied here alone.
        if (kind.startsWith(QLatin1String("label"))) {
            auto* label = new QLabel(text, &window);
            label->setAlignment(Qt::Alignment(align) | Qt::AlignVCenter);
            control = label;
        } else if (kind == QLatin1String("check box")) {
            control = new QCheckBox(text, &window);
        } else {
            control = new QPushButton(text, &window);
        }
        // QRect::right() is left + width - 1, here 309, so the neighbour starts at 310 and touches
        // the control without overlapping it.
        const QRect placed(250, 10, 60, 24);
        control->setGeometry(placed);
        if (neighbourRight) {
            (new QWidget(&window))->setGeometry(placed.right() + 1, 10, 100, 24);
        }

        QCOMPARE(WidenToFit(control), grows != QLatin1String("none"));
        const QRect now = control->geometry();
        QCOMPARE(now.top(), placed.top());
        QCOMPARE(now.height(), placed.height());
        if (grows == QLatin1String("none")) {
            QCOMPARE(now, placed);
            return;
        }
        QVERIFY(now.width() > placed.width());
        // Each line compares two truths, so an edge must stay or move as the row says; for "both",
        // neither edge may stay.
        QCOMPARE(now.left() == placed.left(), grows == QLatin1String("right"));
        QCOMPARE(now.right() == placed.right(), grows == QLatin1String("left"));
        // Just enough: a second call finds nothing lacking.
        QVERIFY(!WidenToFit(control));
        // One pixel narrower must be too narrow again, which rules out spare width in the first
        // result.
        control->setGeometry(now.adjusted(0, 0, -1, 0));
        QVERIFY(WidenToFit(control));
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::WidenToFitTest)
#include "widen_to_fit_test.moc"
