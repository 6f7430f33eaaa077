// SPDX-License-Identifier: GPL-3.0-or-later
// The outline driven from the keyboard: "*" opens a line and every line below it without moving
// the selection, so that Enter opens the line the user selected and no other.

#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app/main_window.h"
#include "app/outline.h"
#include "app/program_state.h"
#include "editing/editor_window.h"
#include "one_player_save.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"

namespace oskelin::testing {

// Each case selects a line, presses "*", moves down a number of lines and presses Enter, then
// checks which editor opened. It starts with the one-player save already open, so the tests deal
// with the outline alone.
class OutlineKeysTest : public MainWindowHarness {
    Q_OBJECT

private slots:
    void init() {
        ShowMainWindow();
        // Kept in save_ and not in a local, so that the file outlives init and is still there when
        // a test opens an editor on it.
        save_ = std::make_unique<TempSave>(OnePlayerSave(), "SAVE1.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
    }
    void cleanup() { CloseMainWindow(); }

    void starOpensEveryLineBelowAndEnterOpensTheSelectedLine_data() {
        QTest::addColumn<int>("line");        // the line the user selects, by index
        QTest::addColumn<bool>("expanded");   // opened with "+" before "*"
        QTest::addColumn<int>("downs");       // Down presses after "*"
        QTest::addColumn<QString>("editor");  // the editor Enter opens, or none
        // Lines: 0 player, 1 "Heroes", 2 and 3 heroes, 4 "Castles", 5 and 6 castles, 7 "Resources".
        QTest::newRow("a closed player line") << 0 << false << 0 << QString();
        QTest::newRow("an open player line") << 0 << true << 0 << QString();
        // The first hero is two lines below the player because the "Heroes" heading lies between:
        // 0 + 2 = 2. From the castles heading one step is enough: 4 + 1 = 5.
        QTest::newRow("an open player line, then down to its first hero") << 0 << true << 2 << "HeroTabForm";
        QTest::newRow("the castles heading") << 4 << false << 0 << QString();
        QTest::newRow("the castles heading, then down to its first castle") << 4 << false << 1 << "CastleEditForm";
    }
    void starOpensEveryLineBelowAndEnterOpensTheSelectedLine() {
        QFETCH(int, line);
        QFETCH(bool, expanded);
        QFETCH(int, downs);
        QFETCH(QString, editor);
        QTreeWidget* outline = Outline();
        QTreeWidgetItem* player = outline->topLevelItem(0);
        // Lines other than the player's are hidden until the player line is open, so it is opened
        // first.
        if (line != 0) {
            ExpandLine(*outline, player);
        }
        QTreeWidgetItem* chosen = OutlineLine(*outline, line);
        if (expanded) {
            ExpandLine(*outline, chosen);
        }
        outline->setCurrentItem(chosen);
        outline->setFocus();

        QTest::keyClick(outline, Qt::Key_Asterisk);
        QVERIFY(chosen->isExpanded());
        // Looking one level down is enough, as the tree has three levels. Lines without children,
        // such as Resources, have nothing to open and pass.
        for (int i = 0; i < chosen->childCount(); ++i) {
            QVERIFY(chosen->child(i)->childCount() == 0 || chosen->child(i)->isExpanded());
        }
        QCOMPARE(outline->currentItem(), chosen);

        for (int i = 0; i < downs; ++i) {
            QTest::keyClick(outline, Qt::Key_Down);
        }
        const int selected = OutlineLineIndex(outline->currentItem());
        QCOMPARE(selected, line + downs);
        QTest::keyClick(outline, Qt::Key_Return);
        if (editor.isEmpty()) {
            // Gives a wrongly opened editor time to appear before the checks that none did.
            QTest::qWait(20);
            QVERIFY(form_->isVisible());
            QVERIFY(!Visible(QStringLiteral("HeroTabForm")));
            QVERIFY(!Visible(QStringLiteral("CastleEditForm")));
            QVERIFY(!Visible(QStringLiteral("HResForm")));
        } else {
            QTRY_VERIFY(Visible(editor));
            // The editor is the selected line's.
            const OutlineTag& tag = form_->Tags().at(static_cast<std::size_t>(selected));
            QCOMPARE(qobject_cast<EditorWindow*>(TopLevel(editor))->Target().ItemName,
                     editor == QStringLiteral("HeroTabForm")
                         ? state_->Tables.HeroNames.NameOf(tag.ItemId)
                         : state_->Scan.Castles.Entries.at(static_cast<std::size_t>(tag.ItemId)).Name);
        }
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::OutlineKeysTest)
#include "outline_keys_test.moc"
