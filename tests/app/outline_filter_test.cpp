// SPDX-License-Identifier: GPL-3.0-or-later
// The filter over the outline and its context menu through the real window: a word keeps the
// lines that hold it, a condition the records it holds for, each with its player and heading
// lines; clearing brings every line back as it was; Edit > Find, Escape, Enter on a kept line, and
// Expand All and Collapse All from the mouse and the keyboard.

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "app/main_window.h"
#include "editors/hero/hero_session.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"

namespace oskelin::testing {

namespace {

// Two players: Ann with Lord Kilburn (0) and Ambrose (5), Bob with Thundax (9) and Crag Hack (12).
// Ambrose and Crag Hack know Luck; Lord Kilburn knows Logistics, whose name begins with "L" too.
std::vector<std::uint8_t> TwoPlayerSave() {
    SaveBuilder builder(FileKind::Regular);
    builder.Player("Ann", {0, 5}).Player("Bob", {9, 12});
    builder.Castle("Highmoor", 0, 0).Castle("Lowfen", 1, 2);
    for (const int hero : {0, 5, 9, 12}) {
        HeroFields fields;
        if (hero == 5 || hero == 12) {
            fields.Skill(10, 1, 2);  // Luck
        }
        if (hero == 0) {
            fields.Skill(3, 1, 1);  // Logistics
        }
        const FileOffset h = HeroRecordOffset(hero, FileKind::Regular);
        WriteHeroFields(builder, h, fields);
        builder.Byte(h + hero_layout::kClass, 0);
    }
    return builder.Bytes();
}

// The texts of the lines the outline shows (not hidden, below lines that are expanded), in order.
QStringList ShownLines(QTreeWidget& outline) {
    QStringList shown;
    for (QTreeWidgetItemIterator it(&outline); *it != nullptr; ++it) {
        bool seen = !(*it)->isHidden();
        for (QTreeWidgetItem* above = (*it)->parent(); seen && above != nullptr; above = above->parent()) {
            seen = !above->isHidden() && above->isExpanded();
        }
        if (seen) {
            shown << (*it)->text(0);
        }
    }
    return shown;
}

// Every line's expansion, by its text.
QStringList Expansions(QTreeWidget& outline) {
    QStringList expansions;
    for (QTreeWidgetItemIterator it(&outline); *it != nullptr; ++it) {
        expansions << (*it)->text(0) + ((*it)->isExpanded() ? QStringLiteral(" +") : QStringLiteral(" -")) +
                          ((*it)->isHidden() ? QStringLiteral(" hidden") : QString());
    }
    return expansions;
}

}  // namespace

class OutlineFilterTest : public MainWindowHarness {
    Q_OBJECT

    QLineEdit* Filter() const { return Child<QLineEdit>(form_.get(), QStringLiteral("OutlineFilter")); }
    void Type(const QString& text) {
        Filter()->setFocus();
        QTest::keyClicks(Filter(), text);
    }

private slots:
    void init() {
        ShowMainWindow();
        save_ = std::make_unique<TempSave>(TwoPlayerSave(), "SAVE1.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
    }
    void cleanup() { CloseMainWindow(); }

    void aTextKeepsTheLinesItMatchesWithTheirPlayerAndHeadingLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        const QString ann = QStringLiteral("Player  1 - Ann");
        const QString bob = QStringLiteral("Player  2 - Bob");
        const QString heroes = QStringLiteral("Heroes");
        QTest::newRow("a word's beginning, in another case")
            << "kilb" << QStringList{ann, heroes, QStringLiteral("Lord Kilburn - Knight")};
        QTest::newRow("two words, each held")
            << "knight AMB" << QStringList{ann, heroes, QStringLiteral("Ambrose - Knight")};
        QTest::newRow("a condition: exactly the heroes with Luck")
            << "skill Luck" << QStringList{ann, heroes, QStringLiteral("Ambrose - Knight"),
                                           bob, heroes, QStringLiteral("Crag Hack - Knight")};
        QTest::newRow("a condition of castles")
            << "type = Sorceress" << QStringList{bob, QStringLiteral("Castles"), QStringLiteral("Lowfen - Sorceress")};
        // "skill L" names more than one skill: no condition, and no line holds both words.
        QTest::newRow("no valid condition is taken as words") << "skill L" << QStringList{};
        QTest::newRow("a player's name keeps the player's lines, closed") << "bob" << QStringList{bob};
    }
    void aTextKeepsTheLinesItMatchesWithTheirPlayerAndHeadingLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QTreeWidget* outline = Outline();
        ExpandLine(*outline, outline->topLevelItem(1));
        const QStringList before = Expansions(*outline);
        const qsizetype lines = OutlineLines(*outline).size();

        Type(text);
        QCOMPARE(ShownLines(*outline), shown);
        SaveScreenshot(form_.get(), QStringLiteral("outline-filter-") + QTest::currentDataTag());
        // Hidden, not removed.
        QCOMPARE(OutlineLines(*outline).size(), lines);

        Filter()->clear();
        QCOMPARE(Expansions(*outline), before);
    }

    void enterOnAKeptLineOpensItsEditor() {
        Type(QStringLiteral("crag"));
        QTest::keyClick(Filter(), Qt::Key_Down);
        QTreeWidget* outline = Outline();
        QVERIFY(outline->hasFocus());
        QCOMPARE(outline->currentItem()->text(0), QStringLiteral("Crag Hack - Knight"));
        QTest::keyClick(outline, Qt::Key_Return);
        QTRY_VERIFY(Visible(QStringLiteral("HeroTabForm")));
    }

    void findPutsTheCursorInTheBoxAndEscapeEmptiesIt() {
        QTreeWidget* outline = Outline();
        outline->setFocus();
        QTest::keyClick(outline, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(Filter()->hasFocus());
        QTest::keyClicks(Filter(), QStringLiteral("kilb"));
        QCOMPARE(ShownLines(*outline).size(), 3);
        QTest::keyClick(Filter(), Qt::Key_Escape);
        QVERIFY(Filter()->text().isEmpty());
        QCOMPARE(ShownLines(*outline),
                 (QStringList{QStringLiteral("Player  1 - Ann"), QStringLiteral("Player  2 - Bob")}));
        // The box comes before the outline in the keyboard's order.
        QTest::keyClick(Filter(), Qt::Key_Tab);
        QVERIFY(outline->hasFocus());
    }

    void expandAllAndCollapseAllFromTheMenuAndTheKeyboard() {
        QTreeWidget* outline = Outline();
        outline->setFocus();
        outline->setCurrentItem(outline->topLevelItem(0));
        const qsizetype lines = OutlineLines(*outline).size();

        for (const bool shiftF10 : {false, true}) {
            QTest::keyClick(outline, shiftF10 ? Qt::Key_F10 : Qt::Key_Menu,
                            shiftF10 ? Qt::ShiftModifier : Qt::NoModifier);
            auto* menu = Child<QMenu>(form_.get(), QStringLiteral("OutlineMenu"));
            QTRY_VERIFY(menu->isVisible());
            auto* expand = Child<QAction>(menu, QStringLiteral("OutlineExpandAll"));
            auto* collapse = Child<QAction>(menu, QStringLiteral("OutlineCollapseAll"));
            (shiftF10 ? collapse : expand)->trigger();
            menu->close();
            QCOMPARE(ShownLines(*outline).size(), shiftF10 ? 2 : lines);
            QCOMPARE(outline->currentItem(), outline->topLevelItem(0));
        }
        // The items' own shortcuts, while the outline has the focus.
        QTest::keyClick(outline, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ShownLines(*outline).size(), lines);
        QTest::keyClick(outline, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(ShownLines(*outline).size(), 2);
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::OutlineFilterTest)
#include "outline_filter_test.moc"
